// The chart object as a user meets it: the ribbon's chart command opens the
// plug-in's editor on the sample, the confirmed chart follows the mouse until
// a click places it, and a double-click on it edits it in place.
#include "../OrvixWindow.h"

#include "ModalDialog.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ChartObjectUse : public OrvixWindowTest
{
protected:
    static TOLines Chart()
    {
        const TOLinesSet page = GetMylinesOlinesSet();
        for (qsizetype i = 1; i < page.size(); ++i)
            if (page[i].size() > 1 && page[i][1].LineGroupUseType == 7691)
                return page[i];
        return {};
    }
};

} // namespace

TEST_F(ChartObjectUse, CommandPlacesTheSampleOnTheMouseAndDoubleClickEditsItInPlace)
{
    QString title;
    WhenModal<QDialog>([&](QDialog& d) {
        title = d.windowTitle();
        d.findChild<QPushButton*>("btnOk")->click();
    });
    Exec(45);
    ASSERT_EQ(title, QStringLiteral("图表"));
    const QPoint at(420, 310);
    Move(at);
    Click(at);
    TOLines chart = Chart();
    ASSERT_GT(chart.size(), 2);
    const TUserDefPoint mouse = run.MainForm->ViewerToUser(TUserDefPoint{double(at.x()), double(at.y())});
    const TUserDefPoint centre = TOlinesHelper::GetCenterPoint(chart);
    EXPECT_NEAR(centre.X, mouse.X, 1e-6);
    EXPECT_NEAR(centre.Y, mouse.Y, 1e-6);

    // Seen whole, the chart draws its axes, grid, line and labels.
    Exec(33);
    QApplication::processEvents();
    const QImage shot = Surface()->grab().toImage();
    int inked = 0;
    const QRgb background = shot.pixel(1, 1);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            inked += shot.pixel(x, y) != background;
    EXPECT_GT(inked, 500);
    const QString dir = QDir::current().absoluteFilePath(QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    shot.save(dir + QStringLiteral("/chart-object.png"));

    // A double-click on the horizontal axis opens the chart in the editor.
    TLine axis;
    for (qsizetype i = 1; i < chart.size(); ++i)
        if (GetDouble(chart[i].lineStr, QStringLiteral("AxisId="), 0) == 1 &&
            GetDouble(chart[i].lineStr, QStringLiteral("LineType="), 0) == 2) {
            axis = chart[i];
            break;
        }
    const TUserDefPoint mid = TLineHelper::GetMiddlePoint(axis);
    const QPoint onAxis = run.MainForm->UserToViewerInteger(mid);
    QString opened;
    WhenModal<QDialog>([&](QDialog& d) {
        opened = d.findChild<QLineEdit*>("edtTitle")->text();
        d.findChild<QLineEdit*>("edtTitle")->setText(QStringLiteral("挠度曲线"));
        d.findChild<QPushButton*>("btnOk")->click();
    });
    ExecuteRibbonCommand(25);
    Move(onAxis);
    DoubleClick(onAxis);
    EXPECT_EQ(opened, QStringLiteral("图表"));
    const TOLines edited = Chart();
    ASSERT_GT(edited.size(), 2);
    EXPECT_EQ(GetMylinesOlinesSet().size(), 2); // replaced, not added
    const TUserDefPoint kept = TOlinesHelper::GetCenterPoint(edited);
    EXPECT_NEAR(kept.X, centre.X, 1e-6);
    EXPECT_NEAR(kept.Y, centre.Y, 1e-6);
    bool retitled = false;
    for (const TLine& l : edited)
        retitled |= l.lineStr.contains(QStringLiteral("挠度曲线"));
    EXPECT_TRUE(retitled);
}
