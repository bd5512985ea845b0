// A railway bridge from a new project as an engineer lays it out: a route
// from its intersection points, its profile from 创建纵断面 (a grade change
// with a vertical curve), the four templates of the ribbon with their
// defaults, the layout scheme (桥梁布置方案) filled in its form and
// calculated (桥梁综合计算), the result opened by a double click: the rail
// tops at the piers, the elevation table's workbook read back, and the
// project-information page (项目信息管理) saved and reopened.
#include "TaskWindow.h"

#include "ModalDialog.h"
#include "PageKindCount.h"

#include "alignment/VerticalSectionFrmP.h"
#include "forms/GridFrameP.h"
#include "forms/MeasuePtFm.h"
#include "piers/CreateQiaoHanJieGouWuFrm.h"
#include "templates/TieLuQiaoLiangBuZhiFm.h"
#include "templates/TieLuQiaoLiangJiSuanChengGuoFrm.h"
#include "track/TieLuFm.h"

#include "desktop/DefaultProgram.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "excel/ExcelOutput.h"
#include "workbook/WorkbookReader.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>

#include <cmath>

namespace {

QString Cell(const QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

// The profile: K0 at 100, 2 % up to K0+200 at 104, then 1 % down; the
// change of grade rounded by a vertical curve of R 5000 (tangent 75).
double ProfileAt(double k)
{
    const double r = 5000, t = r * (0.02 + 0.01) / 2;
    double h = k <= 200 ? 100 + 0.02 * k : 104 - 0.01 * (k - 200);
    const double x = k - (200 - t);
    if (x > 0 && x < 2 * t)
        h -= x * x / (2 * r); // a crest
    return h;
}

class RailwayBridgeTask : public TaskWindowTest
{
protected:
    // An object of the ribbon command `id` placed by a click at `at`.
    void PlaceByCommand(quint32 id, const QPoint& at)
    {
        Modes().ResetDrawingModesAndSelection();
        Exec(id);
        Move(at);
        Click(at);
        Modes().ResetDrawingModesAndSelection();
    }
    static QStringList Said()
    {
        QStringList s;
        for (const MessageRecorder::Entry& e : MessageRecorder::current()->entries())
            s << e.text;
        return s;
    }
};

void SetCell(TGridFrame* f, int col, int row, const QString& text) { f->Grid()->SetCell(col, row, text); }

} // namespace

TEST_F(RailwayBridgeTask, TemplatesToRailTopsPierCapsAndProjectInformation)
{
    // The route from three intersection points (page 2), its first tangent
    // along X from K0.
    FromIndicator({300, 300}, [](TMeasuePtFm& fm) { fm.ButtonLineModel->click(); });
    bool built = false;
    WhenShown<TTieLuFm>([&](TTieLuFm& fm) {
        QApplication::clipboard()->setText(QStringLiteral("JD0\t0\t0\t0\t0\t0\n"
                                                          "JD1\t1000\t0\t500\t100\t100\n"
                                                          "JD2\t1000\t2000\t0\t0\t0\n"));
        fm.StringGridTag = 3;
        fm.EXCELLI1Click();
        fm.Edit2->setText(QStringLiteral("500"));
        fm.Button4->click();
        built = fm.result() == QDialog::Accepted;
    });
    OpenAt(Screen(PageObjectOfKind(kRailwayModelKind)[1].ExtractPoint(0)));
    ASSERT_TRUE(built) << Said().join(u'|').toStdString();
    OpenPage(2);
    WhenShown<TfrmVerticalSection>([](TfrmVerticalSection& fm) {
        fm.CheckBox1->setChecked(false);
        fm.SpinEdit1->setValue(3);
        for (auto [row, k, h, r] :
             {std::tuple{1, "0", "100", "0"}, std::tuple{2, "200", "104", "5000"}, std::tuple{3, "1000", "96", "0"}}) {
            SetCell(fm.GridFrame1, 1, row, QString::fromLatin1(k));
            SetCell(fm.GridFrame1, 2, row, QString::fromLatin1(h));
            SetCell(fm.GridFrame1, 3, row, QString::fromLatin1(r));
        }
        fm.Button1->click();
    });
    Exec(93);
    ASSERT_EQ(CountOfKind(kVerticalSectionKind), 1) << Said().join(u'|').toStdString();

    // The four templates as the ribbon makes them, each placed by a click.
    OpenPage(1);
    QStringList names;
    for (quint32 id : {105u, 106u, 107u, 108u}) {
        const int before = int(GetMylinesOlinesSet().size());
        // The beam template is placed without the dialog: a wait left for it
        // would act on the next test's dialog.
        if (id != 108u)
            WhenShown<TCreateQiaoHanJieGouWuFrm>([](TCreateQiaoHanJieGouWuFrm& fm) { fm.Button3->click(); });
        PlaceByCommand(id, QPoint(100 + 120 * int(id - 104), 500));
        ASSERT_EQ(int(GetMylinesOlinesSet().size()), before + 1) << id << Said().join(u'|').toStdString();
        names << GetString(GetMylinesOlinesSet().last()[1].lineStr, QStringLiteral("MBName="));
    }

    // 桥梁布置方案, placed, opened by a double click and filled in.
    PlaceByCommand(104, QPoint(500, 150));
    const TOLines layout = PageObjectOfKind(kRailwayBridgeLayoutKind);
    ASSERT_GT(layout.size(), 1);
    // Three piers from K0+100, 32.7 apart (桥墩自动生成 appends the two
    // after the first), with the templates just made, 20 piles and 8 pier
    // bodies; 桥梁综合计算.
    const double piers[] = {100, 132.7, 165.4};
    MessageRecorder::current()->clear();
    bool calculated = false;
    WhenShown<TTLQLBuZhiFm>([&](TTLQLBuZhiFm& fm) {
        fm.SpinEdit1->setValue(1);
        const QStringList first{QStringLiteral("1#"), QStringLiteral("简支梁桥墩"), QStringLiteral("100"),
                                QStringLiteral("0"),  QStringLiteral("0.05"),       QStringLiteral("0.05"),
                                QStringLiteral("0"),  QStringLiteral("0"),          QStringLiteral("0")};
        for (int c = 0; c < first.size(); ++c)
            fm.AdvStringGrid1->setItem(1, c + 1, new QTableWidgetItem(first[c]));
        fm.Edit3->setText(QStringLiteral("32.7"));
        fm.SpinEdit3->setValue(2);
        fm.BtnAppend->click();
        fm.PageControl1->setCurrentIndex(1);
        QTableWidget* t = fm.AdvStringGrid2;
        for (int r = 1; r < t->rowCount(); ++r) {
            const QStringList cells{names[0], QStringLiteral("20"), names[1], QStringLiteral("8"), names[2], names[3]};
            for (int c = 0; c < cells.size(); ++c)
                t->setItem(r, c + 1, new QTableWidgetItem(cells[c]));
        }
        fm.BtnCalculate->click();
        calculated = CountOfKind(kRailwayBridgeResultKind) == 1;
    });
    OpenAt(PointOn(layout));
    ASSERT_TRUE(calculated) << Said().join(u'|').toStdString();

    // The result opened by its double click: the rail top of each pier is
    // the profile's at its chainage; the elevation table into its workbook.
    const TOLines result = PageObjectOfKind(kRailwayBridgeResultKind);
    SetOutputWorkbookFolder(books.path());
    QList<double> rails;
    bool exported = false;
    WhenShown<TTLQHJiSuanFrm>([&](TTLQHJiSuanFrm& fm) {
        const QTableWidget* e = fm.AdvStringGrid2;
        for (int r = 1; r < e->rowCount(); ++r)
            if (Cell(e, r, 2) == QStringLiteral("轨顶高程"))
                rails << Cell(e, r, 3).toDouble();
        opened.clear();
        fm.Button8->click();
        fm.PageControl1->setCurrentIndex(1);
        fm.Button8b->click();
        exported = opened.size() == 2;
    });
    OpenAt(PointOn(result));
    SetOutputWorkbookFolder(QString());
    ASSERT_EQ(rails.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(rails[i], ProfileAt(piers[i]), 1e-3) << piers[i];
    ASSERT_TRUE(exported) << Said().join(u'|').toStdString();
    // The plan workbook: each pier's nine piles centred on the line (坐标Y
    // across it 0), the piers' centres 32.7 apart along it as laid out.
    const TWorkSheet plan = ReadWorkbookFile(opened[0]).Sheets.value(0);
    QMap<QString, QList<std::pair<double, double>>> piles;
    for (int r = 1; r < plan.RowCount(); ++r)
        if (plan.Text(r, 2) == QStringLiteral("桩基点")) {
            const TCell *x = plan.Find(r, 4), *y = plan.Find(r, 5);
            ASSERT_TRUE(x && y) << r;
            // The support's name stands at the head of its merged block.
            QString name = plan.Text(r, 1);
            for (int h = r; name.isEmpty() && h > 0; --h)
                name = plan.Text(h - 1, 1);
            piles[name] << std::pair{x->Number, y->Number};
        }
    ASSERT_EQ(piles.size(), 3) << opened[0].toStdString();
    QList<double> along;
    for (const QString& name : {QStringLiteral("1#"), QStringLiteral("2#"), QStringLiteral("3#")}) {
        ASSERT_EQ(piles[name].size(), 9) << name.toStdString();
        double sx = 0, sy = 0;
        for (const auto& [x, y] : piles[name]) {
            sx += x;
            sy += y;
        }
        EXPECT_NEAR(sy / 9, 0, 1e-4) << name.toStdString();
        along << sx / 9;
    }
    EXPECT_NEAR(along[1] - along[0], 32.7, 1e-4);
    EXPECT_NEAR(along[2] - along[1], 32.7, 1e-4);
    const TWorkSheet sheet = ReadWorkbookFile(opened[1]).Sheets.value(0);
    QList<double> booked;
    for (int r = 1; r < sheet.RowCount(); ++r)
        if (sheet.Text(r, 2) == QStringLiteral("轨顶高程"))
            if (const TCell* c = sheet.Find(r, 3))
                booked << c->Number;
    ASSERT_EQ(booked.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(booked[i], ProfileAt(piers[i]), 1e-3) << piers[i];

    // 项目信息管理(I): a new page of the members, the pile cap of each pier
    // its 4-line outline with the placed copy's keys.
    const int pages = ProjectManager().PageCount();
    WhenShown<TTLQHJiSuanFrm>([&](TTLQHJiSuanFrm& fm) { fm.Button4->click(); });
    OpenAt(PointOn(PageObjectOfKind(kRailwayBridgeResultKind)));
    ASSERT_EQ(ProjectManager().PageCount(), pages + 1) << Said().join(u'|').toStdString();
    ASSERT_EQ(ProjectManager().GetPageName(pages + 1), QStringLiteral("项目信息管理"));
    const auto caps = [](const TOLinesSet& page) {
        QStringList found;
        for (const TOLines& o : page)
            if (o.size() > 1 && GetString(o[1].lineStr, QStringLiteral("Name=")).endsWith(QStringLiteral("#-承台"))) {
                EXPECT_EQ(o.size() - 1, 4);
                EXPECT_EQ(GetString(o[1].lineStr, QStringLiteral("ObjectTypeName=")), QStringLiteral("工程信息"));
                for (const char* key : {"TYP=", "Angle=", "MBName="})
                    EXPECT_TRUE(QString(o[1].lineStr).contains(QString::fromLatin1(key))) << key;
                found << GetString(o[1].lineStr, QStringLiteral("Name="));
            }
        return found;
    };
    const QStringList expected{QStringLiteral("1#-承台"), QStringLiteral("2#-承台"), QStringLiteral("3#-承台")};
    EXPECT_EQ(caps(ProjectManager().GetPageData(pages + 1)), expected);

    // Saved (保存), reopened: the page and its members are there.
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("铁路桥.zeri"));
    run.Manager->Hooks().AskSaveFileName = [&](const QString&) { return file; };
    Exec(5);
    const QString written = run.Manager->CurFileName();
    ASSERT_TRUE(QFileInfo::exists(written)) << written.toStdString();
    TOLinesSet onDisk;
    run.Manager->OpenOnePageDataToOlinesSet(written, pages + 1, onDisk);
    EXPECT_EQ(caps(onDisk), expected);
    // The project opened again: the page is there, and the result object
    // opened from page 1 still gives the rail tops.
    run.Manager->OpenProject(written);
    ASSERT_EQ(run.Manager->CurFileName(), written);
    ASSERT_EQ(ProjectManager().PageCount(), pages + 1);
    EXPECT_EQ(ProjectManager().GetPageName(pages + 1), QStringLiteral("项目信息管理"));
    EXPECT_EQ(caps(ProjectManager().GetPageData(pages + 1)), expected);
    OpenPage(1);
    QList<double> again;
    WhenShown<TTLQHJiSuanFrm>([&](TTLQHJiSuanFrm& fm) {
        for (int r = 1; r < fm.AdvStringGrid2->rowCount(); ++r)
            if (Cell(fm.AdvStringGrid2, r, 2) == QStringLiteral("轨顶高程"))
                again << Cell(fm.AdvStringGrid2, r, 3).toDouble();
    });
    OpenAt(PointOn(PageObjectOfKind(kRailwayBridgeResultKind)));
    EXPECT_EQ(again, rails);
}
