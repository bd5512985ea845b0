#include "HelpOffer.h"
#include "traverse/PinChaFm.h"
#include "PrintQString.h"
#include "formhost/TextReport.h"
#include "TestSupport.h"

#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "kernel/AngleText.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Records the reports and the objects handed to the page instead of showing
// a window or touching a page.
class PinChaFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        m_oldReport = SetReportHandler([this](const QStringList& lines) { reports.append(lines); });
        m_oldStore = SetPinChaStoreHandler([this](const TOLines& o, const TOLines&) {
            stored.append(o);
            return true;
        });
    }
    void TearDown() override
    {
        SetReportHandler(m_oldReport);
        SetPinChaStoreHandler(m_oldStore);
    }
    QStringList Column(const QTableWidget* g, int col) const
    {
        QStringList c;
        for (int r = 1; r < g->rowCount(); ++r)
            c << GridCell(g, r, col);
        return c;
    }
    QList<QStringList> reports;
    QList<TOLines> stored;

private:
    TReportHandler m_oldReport;
    TPinChaStoreHandler m_oldStore;
};

} // namespace

TEST_F(PinChaFixture, GalleryDialogShowsFirstExampleAndReportsIt)
{
    TPinChaFm fm;
    fm.MyTag = 100;
    ASSERT_TRUE(fm.FormInitialize());
    EXPECT_EQ(fm.windowTitle(), QStringLiteral("导线近似平差"));
    EXPECT_EQ(fm.SpinEdit6->value(), 9);
    EXPECT_EQ(fm.StringGrid5->rowCount(), 10);
    EXPECT_EQ(Column(fm.StringGrid5, 1), QStringList({"A", "1", "2", "3", "4", "5", "6", "7", "C"}));
    EXPECT_EQ(GridCell(fm.StringGrid5, 9, 3), QString());
    EXPECT_EQ(fm.Edit1->text(), QStringLiteral("287:24:51"));
    EXPECT_FALSE(fm.Edit2->isVisibleTo(&fm)); // BY hidden in azimuth mode
    EXPECT_FALSE(fm.Button22->isEnabled());
    EXPECT_FALSE(fm.Button16->isEnabled());

    fm.ComboBox1->setCurrentIndex(1);
    fm.Button20->click();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0][5], QStringLiteral("角度闭合差fb=-10  <允许闭合差fb容=48"));
    EXPECT_EQ(fm.name, QStringLiteral("(导线等级：二级)"));
    EXPECT_EQ(fm.jsResult[2], 48);
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_EQ(fm.result(), 0); // the report keeps the dialog open

    // Another example, with its own input mode, and "CD=AB".
    fm.ComboBox2->setCurrentIndex(3);
    fm.Button9->click();
    EXPECT_EQ(fm.SpinEdit6->value(), 5);
    EXPECT_EQ(fm.RadioGroup1->ItemIndex(), 0);
    EXPECT_TRUE(fm.Edit2->isVisibleTo(&fm));
    EXPECT_EQ(fm.Edit1->text(), QStringLiteral("8566.975"));
    fm.Button8->click();
    EXPECT_EQ(fm.Edit5->text(), QStringLiteral("8640.97"));
    EXPECT_EQ(fm.Edit16->text(), QStringLiteral("3001.332"));

    // Entering the open tab of a dialog without an object shows its example.
    fm.PageControl1->setCurrentWidget(fm.TabSheet3);
    EXPECT_EQ(fm.SpinEdit1->value(), 5);
    EXPECT_EQ(fm.StringGrid2->rowCount(), 6);
    EXPECT_EQ(GridCell(fm.StringGrid2, 1, 2), QStringLiteral("99:01"));
    EXPECT_FALSE(fm.Button12->isEnabled());
    fm.PageControl1->setCurrentWidget(fm.TabSheet4);
    EXPECT_EQ(fm.StringGrid3->item(1, 2)->flags(), Qt::NoItemFlags);
}

TEST_F(PinChaFixture, StoredObjectsReopenAsTyped)
{
    struct Case
    {
        const char* what;
        TPinChaExample example;
        int grade;
    };
    TPinChaExample azimuthExample = ConnectingTraverseExample(0);
    TPinChaExample rightExample = ConnectingTraverseExample(2);
    const Case cases[] = {
        {"connecting, azimuths", azimuthExample, 7},
        {"connecting, coordinates", rightExample, 2},
        {"closed", ClosedTraverseExample(), 4},
        {"open", OpenTraverseExample(), 0},
        {"non-oriented", NonOrientedTraverseExample(), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stored.clear();
        const int kind = c.example.input.kind;
        {
            TPinChaFm fm;
            fm.FormInitialize();
            fm.PageControl1->setCurrentIndex(kind - 1);
            if (kind == pcConnecting) {
                fm.ComboBox2->setCurrentIndex(c.example.input.azimuthInput ? 0 : 2);
                fm.Button9Click();
            }
            fm.ComboBox1->setCurrentIndex(c.grade);
            fm.SpinEdit4->setValue(6);
            fm.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg((kind - 1) * 3 + 2))->setChecked(true);
            QPushButton* store = kind == pcConnecting ? fm.Button19
                                 : kind == pcClosed   ? fm.Button5
                                 : kind == pcOpen     ? fm.Button11
                                                      : fm.Button13;
            store->click();
            ASSERT_EQ(stored.size(), 1);
            EXPECT_EQ(fm.result(), int(QDialog::Accepted));
        }
        const TOLines& o = stored[0];
        EXPECT_EQ(o[1].LineGroupUseType, kPinChaObjectKind);
        EXPECT_EQ(GetLineValue(o[1], QStringLiteral("PinCha=")), kind);

        TPinChaFm fm;
        fm.Olines = o;
        ASSERT_TRUE(fm.FormInitialize());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(fm.PageControl1->isTabVisible(i), i == kind - 1) << i;
        const TPinChaInput back = fm.ReadInput(kind);
        const TPinChaInput& in = c.example.input;
        ASSERT_EQ(back.count(), in.count());
        for (int i = 0; i < in.count(); ++i) {
            EXPECT_EQ(back.rows[i].name, in.rows[i].name) << i;
            if (!(kind == pcNonOriented && i == 0)) {
                EXPECT_DOUBLE_EQ(DmsStrToRadian(back.rows[i].angle), DmsStrToRadian(in.rows[i].angle)) << i;
            }
            if (!in.rows[i].length.isEmpty()) {
                EXPECT_DOUBLE_EQ(back.rows[i].length.toDouble(), in.rows[i].length.toDouble()) << i;
            }
        }
        EXPECT_EQ(back.rows.last().length.isEmpty(), kind == pcConnecting || kind == pcClosed);
        EXPECT_EQ(back.azimuthInput, in.azimuthInput);
        if (in.azimuthInput) {
            EXPECT_EQ(back.BX, in.BX);
        } else {
            EXPECT_NEAR(back.BX.toDouble(), in.BX.toDouble(), 1e-6);
        }
        EXPECT_NEAR(back.AX.toDouble(), in.AX.toDouble(), 1e-6);
        EXPECT_TRUE(back.showAngle);
        EXPECT_FALSE(back.showLength);
        EXPECT_EQ(back.gradeIndex, kind == pcOpen ? -1 : c.grade);
        EXPECT_EQ(back.decimals, 6); // as set before storing, whatever the kind
        if (kind == pcOpen) {
            // Minutes and seconds in two digits, as the reports show them.
            EXPECT_EQ(GridCell(fm.StringGrid2, 1, 2), QStringLiteral("99:01:00"));
            EXPECT_EQ(GridCell(fm.StringGrid2, 4, 2), QStringLiteral("189:20:36"));
        }
        // The connecting table is drawn for a stored traverse only.
        EXPECT_TRUE(fm.Button16->isEnabled());
        if (kind == pcConnecting) {
            EXPECT_EQ(fm.windowTitle(), QStringLiteral("附合导线对象"));
        }
        // The reopened traverse adjusts to the same result.
        if (kind != pcOpen) {
            const TPinChaResult a = AdjustTraverse(in), b = AdjustTraverse(back);
            EXPECT_NEAR(a.fx, b.fx, 1e-6);
            EXPECT_NEAR(a.fy, b.fy, 1e-6);
        }
    }
}

TEST_F(PinChaFixture, AnObjectStoredWithoutItsDecimalsReopensWithTheDefault)
{
    TPinChaExample open = OpenTraverseExample();
    TOLines o = BuildPinChaObject(open.input, AdjustTraverse(open.input));
    SetLineValue(o[1], QStringLiteral("SE4="), 0); // as an object without the key reads
    TPinChaFm fm;
    fm.Olines = o;
    ASSERT_TRUE(fm.FormInitialize());
    EXPECT_EQ(fm.SpinEdit4->value(), 4);
}

TEST_F(PinChaFixture, InputThatCannotBeAdjustedGivesAMessageAndNoNumbers)
{
    TPinChaFm fm;
    fm.FormInitialize();
    fm.Button20->click();
    ASSERT_EQ(reports.size(), 1);
    SetGridCell(fm.StringGrid5, 4, 3, QStringLiteral("0"));
    fm.Button20->click();
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("第4行边长必须大于0，无法平差！"));
    EXPECT_TRUE(fm.pinChaOlines.isEmpty());
    EXPECT_TRUE(fm.pinChaAlfa.isEmpty());
    EXPECT_EQ(fm.jsResult, QList<double>(10, 0.0));

    SetGridCell(fm.StringGrid5, 4, 3, QStringLiteral("abc"));
    fm.Button19->click();
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_EQ(fm.result(), 0);
    EXPECT_EQ(MessageRecorder::current()->entries().size(), 2);

    fm.SpinEdit6->setValue(1);
    fm.Button20->click();
    EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("附合导线至少需要2个观测角")));
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(PinChaFixture, StoringWithoutAPageIsNotReportedAsDone)
{
    SetPinChaStoreHandler({});
    TPinChaFm fm;
    fm.FormInitialize();
    fm.Button19->click();
    EXPECT_EQ(fm.result(), 0);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("当前没有可写入的页面，导线平差对象未能保存！"));
    EXPECT_GT(High(fm.storedOlines), 0);
}

TEST_F(PinChaFixture, UnknownKindOpensNothing)
{
    TPinChaFm fm;
    fm.Olines = BuildPinChaObject(ConnectingTraverseExample(1).input,
                                  AdjustConnectingTraverse(ConnectingTraverseExample(1).input));
    SetLineValue(fm.Olines[1], QStringLiteral("PinCha="), 9);
    EXPECT_FALSE(fm.FormInitialize());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(fm.PageControl1->isTabVisible(i));
    EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("无法打开")));
}

TEST_F(PinChaFixture, PolylineFillsConnectingTabWithRightAngles)
{
    // B -> A -> 1 -> C -> D in drawing coordinates.
    const QList<TUserDefPoint> pts{{0, -100}, {0, 0}, {100, 0}, {100, 100}, {200, 200}};
    TPinChaFm fm;
    fm.Olines = {TLine()};
    for (int i = 0; i + 1 < pts.size(); ++i)
        fm.Olines.append(PinChaGeo::SideLine(pts[i], pts[i + 1]));
    ASSERT_TRUE(fm.FormInitialize());
    EXPECT_EQ(fm.SpinEdit6->value(), 3);
    EXPECT_EQ(Column(fm.StringGrid5, 1), QStringList({"1", "2", "C"}));
    EXPECT_EQ(Column(fm.StringGrid5, 2), QStringList({"90:00:00", "270:00:00", "135:00:00"}));
    EXPECT_EQ(Column(fm.StringGrid5, 3), QStringList({"100", "100", ""}));
    EXPECT_EQ(fm.RadioGroup3->ItemIndex(), 1);
    // Adjusted as right angles it closes exactly on the polyline.
    const TPinChaResult r = AdjustTraverse(fm.ReadInput(pcConnecting));
    EXPECT_EQ(r.jsResult[1], 0);
    EXPECT_NEAR(r.fD, 0, 1e-9);
    EXPECT_NEAR(r.pinChaOlines[3].Points[0].X, 100, 1e-9);
}

TEST_F(PinChaFixture, QueryHelpAndMaxL)
{
    TPinChaFm fm;
    fm.FormInitialize();
    fm.ComboBox1->setCurrentIndex(6);
    fm.Button3->click();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0][2], QStringLiteral("导线等级：国家三等"));
    fm.Button2->click();
    // The shipped help page, which no program opens here: its path and folder offered.
    EXPECT_TRUE(OffersHelpFolder(*MessageRecorder::current())) << MessageRecorder::current()->lastText().toStdString();
    EXPECT_EQ(fm.GetMaxL(), 1);
    SetGridCell(fm.StringGrid5, 2, 1, QStringLiteral("JD12345"));
    EXPECT_EQ(fm.GetMaxL(), 2); // 7 / 2 * 0.7 = 2.45
}
