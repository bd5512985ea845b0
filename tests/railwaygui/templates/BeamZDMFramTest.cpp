// The girder-profile frame over a girder calculator: web columns, values
// kept in full behind their 3-decimal display, the equal-section flag, new
// web cells, and the design dialog for both girder kinds.
#include "HelpOffer.h"
#include "WorkbookExportScope.h"
#include "templates/BaseForm.h"
#include "templates/BeamZDMFram.h"
#include "templates/BeamZDMFramP.h"
#include "templates/TLLTZDMSJFrm.h"
#include "templates/TieLuLiangTiMoBanP.h"
#include "tempsupport/BeamZDM.h"

#include "LibreOfficeSupport.h"
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "kernel/LineConstruct.h"
#include "forms/JwGridP.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "workbook/WorkbookReader.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TBeamZDMSegRow Row(double len, int webs, double web = 0.45)
{
    TBeamZDMSegRow r;
    const double v[7] = {len, 3.123456, 0.3, 0.5, 3.2, 0.3, 0.5};
    std::copy(v, v + 7, r.Values);
    for (int j = 0; j < webs; ++j) {
        r.Left.append(web + j * 0.1);
        r.Right.append(web + j * 0.1 + 0.01);
    }
    return r;
}

TOLines Profile(const QList<TBeamZDMSegRow>& rows, bool equal = false)
{
    TBeamZDMHeader h;
    h.IsEqualSec = equal;
    h.TopBaseDis = 0.123456;
    return BuildBeamZDMOlines(rows, h, {});
}

class BeamZDMFramTest : public ::testing::Test
{
protected:
    void Load(const TOLines& profile)
    {
        z.SetBeamZdmOlines(profile);
        fram.BeamZDM = &z;
        fram.FormInitialize();
    }
    TBeamZDM z;
    TBeamZDMFram fram;
    MessageRecorder messages;
};

TEST_F(BeamZDMFramTest, WebColumnsFollowTheWebCount)
{
    Load(Profile({Row(10, 3), Row(12.5, 3)}));
    EXPECT_EQ(fram.SpinEdit2->value(), 3);
    ASSERT_EQ(fram.StringGrid1->columnCount(), 14);
    EXPECT_EQ(fram.Cell(9, 0), QStringLiteral("左腹板2"));
    EXPECT_EQ(fram.Cell(12, 0), QStringLiteral("右腹板2"));
    EXPECT_EQ(fram.Cell(9, 1), QStringLiteral("0.55"));
    EXPECT_EQ(fram.Cell(12, 1), QStringLiteral("0.56"));
    EXPECT_EQ(fram.StringGrid1->rowCount(), 3);
    EXPECT_EQ(fram.SpinEdit1->value(), 2);

    // Fewer webs keep each web's widths under its own number; more webs
    // get their headers and 0.5 at once.
    fram.SpinEdit2->setValue(2);
    ASSERT_EQ(fram.StringGrid1->columnCount(), 12);
    EXPECT_EQ(fram.Cell(11, 0), QStringLiteral("右腹板2"));
    EXPECT_EQ(fram.Cell(11, 1), QStringLiteral("0.56"));
    EXPECT_EQ(fram.Cell(10, 1), QStringLiteral("0.46"));
    fram.SpinEdit2->setValue(4);
    ASSERT_EQ(fram.StringGrid1->columnCount(), 16);
    EXPECT_EQ(fram.Cell(11, 0), QStringLiteral("左腹板4"));
    for (int c : {10, 11, 14, 15})
        EXPECT_EQ(fram.Cell(c, 2), QStringLiteral("0.5")) << c;
    EXPECT_EQ(fram.Cell(13, 2), QStringLiteral("0.56"));
    const TOLines saved = fram.SaveForm();
    const TOLinesSet segs = TBeamZDM::GetSegOlinesSet(saved);
    ASSERT_EQ(segs.size(), 3);
    EXPECT_DOUBLE_EQ(GetDouble(segs[2][1].lineStr, QStringLiteral("RightFuBanH2="), 0), 0.56);
    EXPECT_DOUBLE_EQ(GetDouble(segs[2][1].lineStr, QStringLiteral("RightFuBanH4="), 0), 0.5);

    // More segments: numbered rows whose web cells hold 0.5.
    fram.SpinEdit1->setValue(3);
    EXPECT_EQ(fram.Cell(0, 3), QStringLiteral("3"));
    EXPECT_EQ(fram.Cell(8, 3), QStringLiteral("0.5"));
}

TEST_F(BeamZDMFramTest, SavingWritesTheValuesNotTheirDisplay)
{
    Load(Profile({Row(10.1234567, 2), Row(20, 2)}));
    EXPECT_EQ(fram.Cell(1, 1), QStringLiteral("10.123"));
    EXPECT_EQ(fram.Cell(2, 1), QStringLiteral("3.123"));
    EXPECT_EQ(fram.Edit1->text(), QStringLiteral("0.123"));
    TOLines saved = fram.SaveForm();
    TOLinesSet segs = TBeamZDM::GetSegOlinesSet(saved);
    ASSERT_EQ(segs.size(), 3);
    EXPECT_DOUBLE_EQ(GetDouble(segs[1][1].lineStr, QStringLiteral("SegL="), 0), 10.1234567);
    EXPECT_DOUBLE_EQ(GetDouble(segs[1][1].lineStr, QStringLiteral("LeftH="), 0), 3.123456);
    EXPECT_DOUBLE_EQ(GetDouble(saved[1].lineStr, QStringLiteral("TopBaseDis="), 0), 0.123456);
    EXPECT_EQ(GetString(saved[1].lineStr, QStringLiteral("SegCount=")), QStringLiteral("2"));
    EXPECT_EQ(saved[1].LineGroupUseType, kGirderProfileKind);
    // The second segment starts where the first ends.
    EXPECT_NEAR(GetLineStartPoint(segs[2][1]).X - GetLineStartPoint(segs[1][1]).X, 10.1234567, 1e-9);

    // A cell the user changes saves what it shows; one that does not read stops the save.
    fram.SetCell(1, 1, QStringLiteral("11"));
    saved = fram.SaveForm();
    EXPECT_DOUBLE_EQ(GetDouble(TBeamZDM::GetSegOlinesSet(saved)[1][1].lineStr, QStringLiteral("SegL="), 0), 11);
    fram.SetCell(3, 2, QStringLiteral("x"));
    EXPECT_THROW(fram.SaveForm(), EConvertError);
}

TEST_F(BeamZDMFramTest, ExportedTableKeepsTheFullValues)
{
    Load(Profile({Row(10.1234567, 2), Row(20, 2)}));
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    const QString file = fram.Excel1Click();
    ASSERT_EQ(opened, QStringList{file});
    const TWorkSheet sheet = ReadWorkbookFile(file).Sheets.value(0);
    EXPECT_EQ(sheet.Text(0, 1), QStringLiteral("节段长"));
    EXPECT_EQ(sheet.Text(0, 11), QStringLiteral("右腹板2"));
    EXPECT_DOUBLE_EQ(StrToFloat(sheet.Text(1, 1)), 10.1234567);
    if (!LibreOfficeProgram().isEmpty()) {
        const QString csv = ConvertWithLibreOffice(
            file, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false"), dir.path());
        ASSERT_FALSE(csv.isEmpty());
        const QList<QStringList> rows = ReadCsvRows(csv);
        ASSERT_GE(rows.size(), 3);
        EXPECT_EQ(rows[0].value(2), QStringLiteral("左截面高"));
        EXPECT_DOUBLE_EQ(StrToFloat(rows[2].value(1)), 20);
    }
}

TEST_F(BeamZDMFramTest, EqualSectionFlagRoundTrip)
{
    Load(Profile({Row(10, 0)}, true));
    EXPECT_TRUE(fram.CheckBox1->isChecked());
    EXPECT_EQ(fram.Edit1->text(), QStringLiteral("0.123"));
    fram.CheckBox1->setChecked(false);
    const TOLines saved = fram.SaveForm();
    EXPECT_EQ(GetString(saved[1].lineStr, QStringLiteral("IsEqualSec=")), QStringLiteral("0"));
    TBeamZDM other;
    other.SetBeamZdmOlines(saved);
    TBeamZDMFram again;
    again.BeamZDM = &other;
    again.FormInitialize();
    EXPECT_FALSE(again.CheckBox1->isChecked());
    // Without a custom distance the edit shows "0".
    TOLines plain = saved;
    DeleteKey(plain[1].lineStr, QStringLiteral("TopBaseDis="));
    other.SetBeamZdmOlines(plain);
    again.FormInitialize();
    EXPECT_EQ(again.Edit1->text(), QStringLiteral("0"));
    // The custom distance and the second web position enable their edits.
    EXPECT_FALSE(fram.Edit1->isEnabled());
    fram.ComboBox1->setCurrentIndex(3);
    EXPECT_TRUE(fram.Edit1->isEnabled());
    EXPECT_FALSE(fram.Edit2->isEnabled());
    fram.SetRadioGroup2Index(1);
    EXPECT_TRUE(fram.Edit2->isEnabled());
}

TEST_F(BeamZDMFramTest, DesignDialogForBothGirders)
{
    Load(Profile({Row(10, 2)}));
    bool seen = false;
    const auto old = TBeamZDMFram::SetDesignRunner([&](QDialog& d) {
        auto& dlg = dynamic_cast<TTLLTZDMSJFrm&>(d);
        seen = true;
        // The simply supported girder shows only its own sheet.
        EXPECT_TRUE(dlg.IsSheetVisible(4));
        for (int k = 0; k < 4; ++k)
            EXPECT_FALSE(dlg.IsSheetVisible(k)) << k;
        EXPECT_TRUE(dlg.RadioButton1->isHidden());
        // Its sketch is the one drawn beside the program from the builder.
        EXPECT_FALSE(dlg.Image[4]->pixmap().isNull());
        EXPECT_EQ(dlg.AdvStringGrid[4]->item(4, 1)->text(), QStringLiteral("31.5"));
        EXPECT_TRUE(dlg.Button1Click());
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(fram.Button4Click(2));
    EXPECT_TRUE(seen);
    const TOLines expected = TTieLuLiangTi::GetJieDuanOlines(TTieLuLiangTi::GetDefaultArgumentLine(2));
    EXPECT_EQ(fram.StringGrid1->rowCount(), expected.size());
    // The widths of the two webs stay in the table, 0.5 in every new cell.
    EXPECT_EQ(fram.StringGrid1->columnCount(), 12);
    EXPECT_EQ(fram.Cell(8, 1), QStringLiteral("0.5"));

    // The continuous girder hides the simply supported sheet; 关闭 keeps the table.
    const TOLines before = fram.SaveForm();
    TBeamZDMFram::SetDesignRunner([&](QDialog& d) {
        auto& dlg = dynamic_cast<TTLLTZDMSJFrm&>(d);
        EXPECT_FALSE(dlg.IsSheetVisible(4));
        EXPECT_TRUE(dlg.IsSheetVisible(0));
        EXPECT_TRUE(dlg.IsSheetVisible(1));
        EXPECT_FALSE(dlg.IsSheetVisible(2));
        dlg.RadioButton2->setChecked(true);
        dlg.RadioButton1Click();
        EXPECT_FALSE(dlg.IsSheetVisible(1));
        EXPECT_TRUE(dlg.IsSheetVisible(2));
        const TLine a = dlg.GetArgumentLineFromGrids();
        EXPECT_EQ(GetString(a.lineStr, QStringLiteral("0#Mode=")), QStringLiteral("1"));
        EXPECT_EQ(GetString(a.lineStr, QStringLiteral("Grid3_8=")), FormatFixed(11.7, 15));
        EXPECT_FALSE(a.lineStr.contains(QStringLiteral("Grid2_1=")));
        EXPECT_FALSE(a.lineStr.contains(QStringLiteral("Grid5_1=")));
        // A cell that is not a number keeps the dialog open.
        dlg.AdvStringGrid[0]->item(0, 1)->setText(QStringLiteral("x"));
        EXPECT_FALSE(dlg.Button1Click());
        EXPECT_FALSE(dlg.Result1);
        dlg.Button2Click();
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(fram.Button4Click(1));
    EXPECT_EQ(fram.SaveForm().size(), before.size());
    TBeamZDMFram::SetDesignRunner(old);
}

TEST_F(BeamZDMFramTest, PlanAndSectionsNeedASection)
{
    Load(Profile({Row(10, 2)}));
    for (auto f : {&TBeamZDMFram::Button2Click, &TBeamZDMFram::Button8Click}) {
        try {
            (fram.*f)();
            ADD_FAILURE() << "no refusal";
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("缺少截面对象"));
        }
    }
}

TEST(BaseFormTest, OkOnlyAfterASaveAndHelpOffersThePage)
{
    struct Refusing : TBaseForm
    {
        bool saves = false;
        bool FormSave() override { return saves; }
    } fm;
    MessageRecorder messages;
    EXPECT_FALSE(fm.Button1Click());
    EXPECT_EQ(fm.result(), int(QDialog::Rejected));
    fm.saves = true;
    EXPECT_TRUE(fm.Button1Click());
    EXPECT_EQ(fm.result(), int(QDialog::Accepted));
    fm.Button2Click();
    // The shipped help page, which no program opens here: its path and folder offered.
    EXPECT_TRUE(OffersHelpFolder(messages)) << messages.lastText().toStdString();
    EXPECT_EQ(fm.Button1->text(), QStringLiteral(" 确定(&O)"));
    EXPECT_EQ(fm.Button3->text(), QStringLiteral("关闭(&C)"));
}

} // namespace
