// Model objects made on a new project the way a user makes the first one (a
// conversion button, a button of the tool window, a gallery tool) and opened
// by a double click on the object made.
#include "OrvixWindow.h"

#include "ModalDialog.h"
#include "PageKindCount.h"

#include "bars/SupportToolFm.h"
#include "convert/ForceTransformFm.h"
#include "segments/LianXuLiangJieDuanFm.h"
#include "segments/PsbLineFm.h"
#include "standard/CheZhanZhutiFm.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QButtonGroup>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

class FirstModelObjects : public OrvixWindowTest
{
protected:
    void OpenAt(const QPoint& p)
    {
        Exec(25);
        Move(p);
        DoubleClick(p);
    }
    QPoint Screen(const TUserDefPoint& p) { return run.MainForm->UserToViewerInteger(p); }
    // The screen point of the middle of the first drawn line of o.
    QPoint OnObject(const TOLines& o)
    {
        for (qsizetype k = 1; k < o.size(); ++k)
            if (!o[k].lsDeleted)
                return Screen(GetLineMiddlePoint(o[k]));
        return {};
    }
};

} // namespace

// "地铁车站计算对象(&T)" of 对象强制转化 (page 转化2) turns the selected line
// into the first station object; its double click opens the station form.
TEST_F(FirstModelObjects, StationFromTheConversionOpensTheStationForm)
{
    Exec(37);
    Click({300, 300});
    Click({420, 300});
    DoubleClick({420, 300});
    Exec(21);
    bool pressed = false;
    WhenShown<TForceTransformFm>([&](TForceTransformFm& fm) {
        fm.PageControl1->setCurrentWidget(fm.TabSheet4);
        ASSERT_TRUE(fm.Button19->isVisibleTo(fm.TabSheet4));
        pressed = true;
        QTest::mouseClick(fm.Button19, Qt::LeftButton);
    });
    Exec(74);
    ASSERT_TRUE(pressed) << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(CountOfKind(kStationKind), 1) << MessageRecorder::current()->lastText().toStdString();
    const TOLines station = PageObjectOfKind(kStationKind);
    EXPECT_EQ(GetLineValue(station[1], QStringLiteral("CHU=")), 100);

    QString title;
    WhenShown<TCheZhanZhutiFm>([&](TCheZhanZhutiFm& fm) {
        title = fm.windowTitle();
        EXPECT_EQ(fm.Olines.size(), station.size());
    });
    OpenAt(OnObject(station));
    EXPECT_EQ(title, QStringLiteral("车站主体结构计算对象"));
}

// The tool window's "创建预应力钢束曲线" on a guide line opens the tendon
// curve form with no object; its curve of line elements is the first tendon
// geometry object, which a double click opens in the same form.
TEST_F(FirstModelObjects, TendonGeometryFromTheToolWindowOpensItsForm)
{
    bool created = false;
    WhenShown<TsupportFm>([&](TsupportFm& tool) {
        WhenShown<TpsbLineFm>([&](TpsbLineFm& fm) {
            EXPECT_EQ(fm.windowTitle(), QStringLiteral("预应钢束曲线创建"));
            fm.rg1->button(2)->setChecked(true);
            QTest::mouseClick(fm.btn3, Qt::LeftButton);
            created = true;
        });
        tool.ButtonOf(QStringLiteral("创建预应力钢束曲线"))->click();
    });
    Exec(69);
    Click({200, 300});
    Click({400, 200});
    ASSERT_TRUE(created);
    ASSERT_EQ(CountOfKind(kPsbGeometryKind), 1) << MessageRecorder::current()->lastText().toStdString();
    const TOLines curve = PageObjectOfKind(kPsbGeometryKind);
    // Placed at the end of the guide line.
    const QPoint start = Screen(GetLineStartPoint(curve[1]));
    EXPECT_LE((start - QPoint(400, 200)).manhattanLength(), 2);

    int option = -1, rows = 0;
    WhenShown<TpsbLineFm>([&](TpsbLineFm& fm) {
        option = fm.rg1->checkedId();
        rows = fm.strngrd1->rowCount();
    });
    OpenAt(OnObject(curve));
    EXPECT_EQ(option, 2);
    EXPECT_EQ(rows, 5);
}

// 线形监测 of 常用工具 with no placed girder selected gives the ready-made
// continuous-girder profile model, placed by the next click; its double
// click opens the girder section table.
TEST_F(FirstModelObjects, ContinuousGirderModelFromLineMonitoringOpensItsTable)
{
    QMenu* tools = run.Ribbon->ButtonOf(run.Ribbon->ItemOfCommand(118))->menu();
    ASSERT_NE(tools, nullptr);
    for (QAction* a : tools->actions())
        if (a->text().trimmed() == QStringLiteral("线形监测"))
            a->trigger();
    ASSERT_TRUE(Modes().isPlaceObjectMode);
    Move({400, 300});
    Click({400, 300});
    ASSERT_EQ(CountOfKind(kContinuousGirderModelKind), 1);
    const TOLines model = PageObjectOfKind(kContinuousGirderModelKind);
    EXPECT_EQ(GetLineAngleBracketText(model[1]), QStringLiteral("连续梁纵断面模型"));

    QString title;
    int sections = 0;
    WhenShown<TLianXuLiangJieDuanFm>([&](TLianXuLiangJieDuanFm& fm) {
        title = fm.windowTitle();
        sections = fm.SpinEdit1->value();
    });
    OpenAt(OnObject(model));
    EXPECT_EQ(title, QStringLiteral("连续梁节段数据库对象"));
    EXPECT_EQ(sections, 1);
}
