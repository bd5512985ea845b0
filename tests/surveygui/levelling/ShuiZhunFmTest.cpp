// The levelling form opened from the tools gallery: its tabs and first
// example, the record modes, the manual families with their record files,
// and the extraction of the examples into a COSA text with its known
// points, saved and opened again.
#include "WorkbookExportScope.h"
#include "GalleryPick.h"
#include "LibreOfficeSupport.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "formhost/FormRunner.h"
#include "formhost/TextReport.h"
#include "mainwindow/MainUnit.h"

#include "levelling/ShuiZhunU1.h"
#include "levelling/ShuiZhunU2.h"
#include "levelling/ShuiZhunU4.h"

#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "persist/AnsiTextFile.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "workbook/WorkbookReader.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

QString Cell(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* it = g->item(r, c);
    return it ? it->text() : QString();
}

void Put(QTableWidget* g, int r, int c, const QString& text) { g->setItem(r, c, new QTableWidgetItem(text)); }

bool TabShown(const Tshuizhunfm1& fm, QWidget* tab)
{
    return fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(tab));
}

class LevellingForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_old = SetFormRunner([this](QDialog& d) {
            if (auto* prompt = dynamic_cast<Tshuizhunfm4*>(&d))
                return onPrompt ? onPrompt(*prompt) : int(QDialog::Rejected);
            auto* fm = dynamic_cast<Tshuizhunfm1*>(&d);
            EXPECT_NE(fm, nullptr);
            ++shown;
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
        m_open = Tshuizhunfm1::OpenFileName();
        m_save = Tshuizhunfm1::SaveFileName();
    }
    void TearDown() override
    {
        Tshuizhunfm1::OpenFileName() = m_open;
        Tshuizhunfm1::SaveFileName() = m_save;
        SetFormRunner(m_old);
        UnregisterUIRibbonCommandManger();
    }
    void Pick() { PickGalleryItem(118, QStringLiteral("水准网平差"), 4); }

    TProjectManager pm;
    TMainForm form{pm};
    std::function<int(Tshuizhunfm1&)> drive;
    std::function<int(Tshuizhunfm4&)> onPrompt;
    int shown = 0;
    QTemporaryDir dir;

private:
    TFormRunner m_old;
    std::function<QString(QWidget*, const QString&, const QString&)> m_open;
    std::function<QString(QWidget*, const QString&, const QString&, const QString&)> m_save;
};

} // namespace

TEST_F(LevellingForm, OpensFromTheGalleryWithTheFirstExampleAndSwitchesRecordModes)
{
    drive = [](Tshuizhunfm1& fm) {
        EXPECT_EQ(shuizhunfm1(), &fm);
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("水准测量数据处理"));
        EXPECT_EQ(fm.MyTag, 100);
        EXPECT_FALSE(fm.GroupBox1->isEnabled());
        EXPECT_FALSE(fm.Button1->isEnabled() && fm.GroupBox1->isEnabled());
        EXPECT_EQ(fm.PageControl1->count(), 5);
        // "算例一": the backward run DBM5045 to DBM5042 of 12 stations.
        EXPECT_EQ(fm.StringGrid1->rowCount(), 13);
        EXPECT_EQ(Cell(fm.StringGrid1, 0, 11), QStringLiteral("前视读数2"));
        EXPECT_EQ(Cell(fm.StringGrid1, 1, 2), QStringLiteral("DBM5045"));
        EXPECT_EQ(Cell(fm.StringGrid1, 12, 3), QStringLiteral("DBM5042"));
        EXPECT_TRUE(fm.Edit1->text().endsWith(QStringLiteral("DBM5042-DBM5045返测.GSI")));
        EXPECT_TRUE(TabShown(fm, fm.tsDaoRu));
        EXPECT_FALSE(TabShown(fm, fm.tsRenGong));
        fm.ComboBox6->setCurrentIndex(1);
        EXPECT_FALSE(TabShown(fm, fm.tsDaoRu));
        EXPECT_TRUE(TabShown(fm, fm.tsRenGong));
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.tsRenGong);
        for (QWidget* t : {fm.tsShuJuFenXi, fm.TabSheet1, fm.TabSheet2})
            EXPECT_TRUE(TabShown(fm, t));
        fm.ComboBox6->setCurrentIndex(0);
        EXPECT_TRUE(TabShown(fm, fm.tsDaoRu));
        // The first family's first example is loaded.
        EXPECT_TRUE(fm.RadioButton3->isChecked());
        EXPECT_EQ(fm.SpinEdit1->value(), 4);
        EXPECT_EQ(Cell(fm.strngrdYiErDengLuRu, 1, 2), QStringLiteral("BM1"));
        EXPECT_EQ(fm.ComboBox1->currentText(), QStringLiteral("aBFFB"));
        EXPECT_EQ(fm.ComboBox5->itemText(1), QStringLiteral("天宝DINI03"));
        return int(QDialog::Rejected);
    };
    Pick();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(shuizhunfm1(), nullptr);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());

    // Opened from elsewhere (MyTag 0) the hand-over group stays enabled.
    Tshuizhunfm1 fm;
    fm.FormInitialize();
    EXPECT_TRUE(fm.GroupBox1->isEnabled());
}

TEST_F(LevellingForm, ManualFamiliesAskBeforeReplacingTypedRowsAndRecordsReopen)
{
    drive = [this](Tshuizhunfm1& fm) {
        // The second family loads its own example.
        fm.RadioButton4->setChecked(true);
        fm.RadioButton4Click();
        EXPECT_FALSE(fm.strngrdYiErDengLuRu->isVisible() && fm.StringGrid5->isHidden());
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("4787"));
        EXPECT_EQ(Cell(fm.StringGrid5, 1, 3), QStringLiteral("5"));
        fm.cbbRenGongSuanLi->setCurrentIndex(1);
        fm.cbbRenGongSuanLiChange();
        EXPECT_EQ(fm.SpinEdit1->value(), 6); // "算例二.dat2"
        EXPECT_EQ(fm.StringGrid5->columnCount(), 14);

        // Typed rows: switching asks; "No" keeps them.
        MessageRecorder::current()->clear();
        Put(fm.StringGrid5, 2, 2, QStringLiteral("typed"));
        fm.RadioButton3->setChecked(true);
        fm.RadioButton3Click();
        fm.RadioButton4->setChecked(true);
        MessageRecorder::current()->queueAnswer(IDNO);
        fm.RadioButton4Click();
        EXPECT_EQ(Cell(fm.StringGrid5, 2, 2), QStringLiteral("typed"));
        EXPECT_EQ(MessageRecorder::current()->entries().value(0).text,
                  QStringLiteral("表格中有录入的数据，是否用所选算例的数据替换？"));

        // Saved and opened again.
        const QString path = dir.filePath(QStringLiteral("手簿"));
        Tshuizhunfm1::SaveFileName() = [&](QWidget*, const QString&, const QString&, const QString&) { return path; };
        EXPECT_TRUE(fm.btnSaveLuRuClick());
        fm.SpinEdit1->setValue(2);
        Put(fm.StringGrid5, 1, 4, QStringLiteral("changed"));
        Tshuizhunfm1::OpenFileName() = [&](QWidget*, const QString&, const QString&) { return path + ".dat2"; };
        EXPECT_TRUE(fm.btnOpenLuRuClick());
        EXPECT_EQ(fm.SpinEdit1->value(), 6);
        EXPECT_EQ(Cell(fm.StringGrid5, 2, 2), QStringLiteral("typed"));
        EXPECT_NE(Cell(fm.StringGrid5, 1, 4), QStringLiteral("changed"));

        // A short record line clears the rest of its row.
        WriteTextFileLines(dir.filePath(QStringLiteral("short.dat2")),
                           {QStringLiteral("1,1,A,5"), QStringLiteral("2,1,B")});
        EXPECT_TRUE(fm.OpenLuRuFile(dir.filePath(QStringLiteral("short.dat2"))));
        EXPECT_EQ(fm.SpinEdit1->value(), 2);
        EXPECT_EQ(Cell(fm.StringGrid5, 1, 3), QStringLiteral("5"));
        EXPECT_TRUE(Cell(fm.StringGrid5, 1, 4).isEmpty());
        EXPECT_TRUE(Cell(fm.StringGrid5, 2, 3).isEmpty());
        // A file that cannot be read says so and leaves the rows.
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.OpenLuRuFile(dir.filePath(QStringLiteral("none.dat2"))));
        EXPECT_FALSE(MessageRecorder::current()->entries().isEmpty());
        EXPECT_EQ(fm.SpinEdit1->value(), 2);

        // A bad staff number stops the station table with the message.
        MessageRecorder::current()->clear();
        EXPECT_EQ(fm.btnTiQuShuJuClick(), nullptr);
        EXPECT_FALSE(MessageRecorder::current()->entries().isEmpty());
        EXPECT_EQ(MessageRecorder::current()->entries().value(0).text, QStringLiteral("数据录入有误或不完整！"));

        // A pasted block with blank lines gives one row per filled line.
        fm.EXCELLI2Click(QStringLiteral("1\t1\tA\t5\n\n\n2\t1\tB\t6\r\n"));
        EXPECT_EQ(fm.SpinEdit1->value(), 2);
        EXPECT_EQ(Cell(fm.StringGrid5, 2, 3), QStringLiteral("6"));
        return int(QDialog::Rejected);
    };
    Pick();
    EXPECT_EQ(shown, 1);
}

TEST_F(LevellingForm, ExtractsTheExampleRunIntoCosaTextWithKnownPointsOnTop)
{
    drive = [this](Tshuizhunfm1& fm) {
        // "算例二": the forward run DBM5042 to DBM5045.
        fm.cbbDaoRuSuanLi->setCurrentIndex(1);
        fm.cbbDaoRuSuanLiChange(1);
        Tshuizhunfm2* d = fm.Button5Click();
        if (!d) {
            ADD_FAILURE();
            return int(QDialog::Rejected);
        }
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->rbRenGong->isChecked());
        EXPECT_EQ(d->ListBox2->count(), 13);
        d->Edit1->setText(QStringLiteral("DBM"));
        d->Button1Click();
        EXPECT_EQ(d->ListBox1->count(), 1);
        EXPECT_EQ((d->ListBox1->count() ? d->ListBox1->item(0)->text() : QString()), QStringLiteral("3,DBM"));
        QStringList prompted;
        onPrompt = [&](Tshuizhunfm4& p) {
            for (int i = 0; i < p.ComboBox1->count(); ++i)
                prompted << p.ComboBox1->itemText(i);
            p.ComboBox1->setCurrentText(QStringLiteral("K1"));
            p.Edit1->setText(QStringLiteral("1256.312"));
            p.Button1Click();
            p.ComboBox1->setCurrentText(QStringLiteral("K2"));
            p.Edit1->setText(QStringLiteral("1259.4"));
            p.Button2Click();
            return int(QDialog::Accepted);
        };
        EXPECT_TRUE(d->Button4Click());
        EXPECT_EQ(prompted, (QStringList{"DBM5042", "DBM5043", "DBM5044", "DBM5045"}));
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.tsShuJuFenXi);
        const QStringList lines = fm.CosaLines();
        EXPECT_EQ(lines.size(), 5);
        EXPECT_EQ(lines.value(0), QStringLiteral("K2,1259.4"));
        EXPECT_EQ(lines.value(1), QStringLiteral("K1,1256.312"));
        // The sections equal those of the example file built from the same run.
        const QStringList example =
            ReadTextFileLines(Tshuizhunfm1::ExampleFolder() + QStringLiteral("DBM5042-DBM5045往测.in1"));
        EXPECT_EQ(example.size(), 4);
        for (int k = 1; k < 4; ++k) {
            const QStringList a = lines.value(k + 1).split(QLatin1Char(',')),
                              b = example.value(k).split(QLatin1Char(','));
            EXPECT_EQ(a.size(), 4);
            EXPECT_EQ(a.mid(0, 2), b.mid(0, 2));
            EXPECT_NEAR(StrToFloat(a.value(2)), StrToFloat(b.value(2)), 1e-9);
            EXPECT_NEAR(StrToFloat(a.value(3)), StrToFloat(b.value(3)), 1e-9);
        }

        // Saved beside the imported file under its name, and read back.
        QString proposed;
        Tshuizhunfm1::SaveFileName() = [&](QWidget*, const QString&, const QString& p, const QString&) {
            proposed = p;
            return dir.filePath(QStringLiteral("run"));
        };
        EXPECT_TRUE(fm.btnSavePongChaFileClick());
        EXPECT_TRUE(proposed.endsWith(QStringLiteral("算例文件/DBM5042-DBM5045往测")));
        fm.btnClearClick();
        EXPECT_TRUE(fm.CosaLines().isEmpty());
        Tshuizhunfm1::OpenFileName() = [&](QWidget*, const QString&, const QString&) {
            return dir.filePath(QStringLiteral("run.in1"));
        };
        EXPECT_TRUE(fm.btnOpenPingChaFileClick());
        EXPECT_EQ(fm.CosaLines(), lines);
        fm.RichEditToStringGrid();
        EXPECT_EQ(fm.StringGrid4->rowCount(), 3);
        EXPECT_EQ(fm.StringGrid3->rowCount(), 4);

        // A file that cannot be written or read says so and keeps the text.
        MessageRecorder::current()->clear();
        Tshuizhunfm1::SaveFileName() = [&](QWidget*, const QString&, const QString&, const QString&) {
            return dir.filePath(QStringLiteral("no/such/run.in1"));
        };
        EXPECT_FALSE(fm.btnSavePongChaFileClick());
        EXPECT_EQ(MessageRecorder::current()->entries().size(), 1);
        EXPECT_FALSE(fm.OpenPingChaFileToRichEdit(dir.filePath(QStringLiteral("none.in1"))));
        EXPECT_EQ(fm.CosaLines(), lines);

        // The comparison tables read the example runs.
        fm.cbbShuJuFenXiSuanLiChange(0);
        EXPECT_EQ(fm.StringGrid7->rowCount(), 4);
        EXPECT_EQ(Cell(fm.StringGrid8, 1, 1), QStringLiteral("DBM5045"));
        return int(QDialog::Rejected);
    };
    Pick();
    EXPECT_EQ(shown, 1);
}

TEST_F(LevellingForm, BadElectronicRecordsNeitherImportNorOpenTheExtraction)
{
    drive = [this](Tshuizhunfm1& fm) {
        const int rows = fm.StringGrid1->rowCount();
        const QString gsi = dir.filePath(QStringLiteral("bad.GSI"));
        WriteTextFileLines(gsi, {QStringLiteral("110001+00000A12 32...8+0001x345 331.08+00145741 ")});
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.ImportFiles({gsi}));
        EXPECT_EQ(MessageRecorder::current()->entries().size(), 1);
        EXPECT_EQ(fm.StringGrid1->rowCount(), rows);
        EXPECT_EQ(Cell(fm.StringGrid1, 1, 2), QStringLiteral("DBM5045"));

        // Bytes that are no record, picked through "导入数据": the example rows
        // stay and the message names the file.
        const QString noise = dir.filePath(QStringLiteral("noise.GSI"));
        {
            QFile f(noise);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            QByteArray bytes;
            quint32 x = 12345;
            for (int i = 0; i < 4096; ++i) {
                x = x * 1103515245u + 12345u;
                bytes.append(char(x >> 24));
            }
            f.write(bytes);
        }
        const auto previous = Tshuizhunfm1::OpenFileNames();
        Tshuizhunfm1::OpenFileNames() = [&](QWidget*, const QString&, const QString&) { return QStringList{noise}; };
        const QString shownFile = fm.Edit1->text();
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.btnDaoRuShuJuClick());
        Tshuizhunfm1::OpenFileNames() = previous;
        EXPECT_EQ(MessageRecorder::current()->entries().size(), 1);
        EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QDir::toNativeSeparators(noise)))
            << MessageRecorder::current()->lastText().toStdString();
        EXPECT_EQ(fm.StringGrid1->rowCount(), rows);
        EXPECT_EQ(Cell(fm.StringGrid1, 1, 2), QStringLiteral("DBM5045"));
        EXPECT_EQ(Cell(fm.StringGrid1, 12, 3), QStringLiteral("DBM5042"));
        EXPECT_EQ(fm.Edit1->text(), shownFile);

        fm.StringGrid1->item(3, 5)->setText(QStringLiteral("?"));
        MessageRecorder::current()->clear();
        EXPECT_EQ(fm.Button5Click(), nullptr);
        EXPECT_EQ(MessageRecorder::current()->entries().size(), 1);
        EXPECT_EQ(MessageRecorder::current()->entries().value(0).text, QStringLiteral("数据有误！"));
        EXPECT_TRUE(fm.findChildren<Tshuizhunfm2*>().isEmpty());
        return int(QDialog::Rejected);
    };
    Pick();
}

namespace {

// Section rows (序号, 起点点号, 终点点号, 观测高差(m), 观测距离(KM)) below the headings.
void FillRuns(QTableWidget* g, const QList<QStringList>& rows)
{
    g->setRowCount(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            Put(g, r + 1, c, rows[r][c]);
}

// The border styles of the cells and the page margins of a written sheet.
class TSheetBorders
{
public:
    TSheetBorders(const QByteArray& styles, const QByteArray& sheet)
    {
        m_styles.load_buffer(styles.constData(), size_t(styles.size()));
        m_sheet.load_buffer(sheet.constData(), size_t(sheet.size()));
    }
    // "thin", "medium" or "" for the side ("top", "left", ...) of a cell.
    std::string Side(const char* cell, const char* side) const
    {
        const pugi::xml_node c =
            m_sheet.select_node((std::string("//*[local-name()='c'][@r='") + cell + "']").c_str()).node();
        const int xf = c.attribute("s").as_int();
        const pugi::xml_node xfs = m_styles.select_node("//*[local-name()='cellXfs']").node();
        int i = 0, borderId = 0;
        for (pugi::xml_node x : xfs.children())
            if (i++ == xf)
                borderId = x.attribute("borderId").as_int();
        const pugi::xml_node borders = m_styles.select_node("//*[local-name()='borders']").node();
        i = 0;
        for (pugi::xml_node b : borders.children())
            if (i++ == borderId)
                return b.child(side).attribute("style").as_string();
        return {};
    }
    double Margin(const char* which) const
    {
        return m_sheet.select_node("//*[local-name()='pageMargins']").node().attribute(which).as_double();
    }

private:
    pugi::xml_document m_styles, m_sheet;
};

// The first sheet of a written workbook as a spreadsheet program shows it.
QList<QStringList> OfficeRows(const QString& workbook, const QString& folder)
{
    return ReadCsvRows(
        ConvertWithLibreOffice(workbook, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), folder));
}

double OfficeNumber(const QList<QStringList>& rows, int r, int c)
{
    bool ok = false;
    const double v = rows.value(r).value(c).toDouble(&ok);
    EXPECT_TRUE(ok) << r << "," << c << " '" << rows.value(r).value(c).toStdString() << "'";
    return ok ? v : std::nan("");
}

double NumberAt(const TWorkSheet& s, int r, int c)
{
    const TCell* cell = s.Find(r, c);
    EXPECT_TRUE(cell && cell->Kind == TCellKind::Number) << r << "," << c;
    return cell && cell->Kind == TCellKind::Number ? cell->Number : std::nan("");
}

} // namespace

TEST_F(LevellingForm, ComparisonWorkbookPairsEachForwardSectionWithItsReverseAndJudgesIt)
{
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    drive = [&](Tshuizhunfm1& fm) {
        EXPECT_TRUE(fm.btnShuJuFenXi->isEnabled());
        EXPECT_TRUE(fm.btnShuJuFenXi->toolTip().isEmpty());
        EXPECT_EQ(fm.cbbDengJi->currentText(), QStringLiteral("二等"));
        EXPECT_EQ(fm.Edit6->text(), QStringLiteral("4"));
        fm.cbbDengJi->setCurrentIndex(3);
        emit fm.cbbDengJi->activated(3);
        EXPECT_EQ(fm.Edit6->text(), QStringLiteral("20"));
        fm.cbbDengJi->setCurrentIndex(1);
        emit fm.cbbDengJi->activated(1);
        EXPECT_EQ(fm.Edit6->text(), QStringLiteral("4"));

        // A-B differs by 4 mm over 1 km (on the limit 4·√1), B-C by 8 mm
        // over 0.25 km (limit 2), C-D by 0.1 mm over 0.04 km (limit 0.8).
        FillRuns(fm.StringGrid7, {{"1", "A", "B", "1.23456", "1.0"},
                                  {"2", "B", "C", "-0.50000", "0.25"},
                                  {"3", "C", "D", "0.10000", "0.04"}});
        FillRuns(fm.StringGrid8, {{"1", "D", "C", "-0.09990", "0.04"},
                                  {"2", "C", "B", "0.50800", "0.25"},
                                  {"3", "B", "A", "-1.23056", "1.0"}});
        fm.btnShuJuFenXi->click();

        // A hand-typed factor is written as typed; a backward run one
        // section short leaves the first forward section without a partner.
        fm.Edit6->setText(QStringLiteral("3.5"));
        FillRuns(fm.StringGrid8, {{"1", "D", "C", "-0.09990", "0.04"}, {"2", "C", "B", "0.50800", "0.25"}});
        fm.btnShuJuFenXi->click();

        // No forward sections: the count 0 and the factor only.
        fm.StringGrid7->setRowCount(1);
        fm.btnShuJuFenXi->click();
        return int(QDialog::Rejected);
    };
    Pick();
    ASSERT_EQ(opened.size(), 3);
    EXPECT_TRUE(QFileInfo(opened[0]).fileName().startsWith(QStringLiteral("往返测较差分析表")));
    EXPECT_EQ(MessageRecorder::current()->entries().size(), 0);

    const TWorkSheet s = ReadWorkbookFile(opened[0]).Sheets.value(0);
    EXPECT_EQ(s.Text(0, 5), QStringLiteral("往返测较差"));
    EXPECT_DOUBLE_EQ(NumberAt(s, 2, 11), 3);
    EXPECT_DOUBLE_EQ(NumberAt(s, 3, 11), 4);
    struct Row
    {
        const char* from;
        const char* to;
        double hf, hb, lf, lb, tol;
        const char* verdict;
    };
    const Row rows[3] = {{"A", "B", 1.23456, -1.23056, 1.0, 1.0, 4.0, "合格"},
                         {"B", "C", -0.5, 0.508, 0.25, 0.25, 2.0, "超限"},
                         {"C", "D", 0.1, -0.0999, 0.04, 0.04, 0.8, "合格"}};
    for (int i = 0; i < 3; ++i) {
        const int r = i + 2;
        const Row& w = rows[i];
        EXPECT_DOUBLE_EQ(NumberAt(s, r, 0), i + 1);
        EXPECT_EQ(s.Text(r, 1), QString::fromUtf8(w.from)) << i;
        EXPECT_EQ(s.Text(r, 2), QString::fromUtf8(w.to)) << i;
        EXPECT_DOUBLE_EQ(NumberAt(s, r, 3), w.hf);
        EXPECT_DOUBLE_EQ(NumberAt(s, r, 4), w.hb);
        EXPECT_NEAR(NumberAt(s, r, 5), (w.hf + w.hb) * 1000, 1e-9);
        EXPECT_DOUBLE_EQ(NumberAt(s, r, 6), w.lf);
        EXPECT_DOUBLE_EQ(NumberAt(s, r, 7), w.lb);
        EXPECT_NEAR(NumberAt(s, r, 8), w.tol, 1e-12);
        EXPECT_EQ(s.Text(r, 9), QString::fromUtf8(w.verdict)) << i;
    }
    EXPECT_EQ(s.Find(5, 1), nullptr);

    const TWorkSheet shorter = ReadWorkbookFile(opened[1]).Sheets.value(0);
    EXPECT_EQ(shorter.Text(3, 11), QStringLiteral("3.5"));
    EXPECT_TRUE(shorter.Text(2, 4).isEmpty());
    EXPECT_TRUE(shorter.Text(2, 7).isEmpty());
    EXPECT_EQ(shorter.Text(2, 9), QStringLiteral("无法判定"));
    // B-C now meets C-B, C-D meets D-C.
    EXPECT_DOUBLE_EQ(NumberAt(shorter, 3, 4), 0.508);
    EXPECT_DOUBLE_EQ(NumberAt(shorter, 4, 4), -0.0999);
    EXPECT_NEAR(NumberAt(shorter, 3, 8), 3.5 * 0.5, 1e-12);

    const TWorkSheet empty = ReadWorkbookFile(opened[2]).Sheets.value(0);
    EXPECT_DOUBLE_EQ(NumberAt(empty, 2, 11), 0);
    EXPECT_EQ(empty.Text(3, 11), QStringLiteral("3.5"));
    EXPECT_EQ(empty.Find(2, 1), nullptr);

    // A spreadsheet program reads the first table with the differences the
    // sections give by hand: 1.23456 − 1.23056 = 4 mm, −0.5 + 0.508 = 8 mm,
    // 0.1 − 0.0999 = 0.1 mm; limits 4·√1, 4·√0.25, 4·√0.04 mm.
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    const QList<QStringList> lo = OfficeRows(opened[0], dir.path());
    ASSERT_GE(lo.size(), 5);
    EXPECT_EQ(lo[0].value(5), QStringLiteral("往返测较差"));
    EXPECT_NEAR(OfficeNumber(lo, 2, 11), 3, 1e-12);
    const double diff[3] = {4, 8, 0.1}, limit[3] = {4, 2, 0.8};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(OfficeNumber(lo, i + 2, 5), diff[i], 1e-6) << i;
        EXPECT_NEAR(OfficeNumber(lo, i + 2, 8), limit[i], 1e-6) << i;
        EXPECT_EQ(lo[i + 2].value(9), QString::fromUtf8(i == 1 ? "超限" : "合格")) << i;
    }
}

TEST_F(LevellingForm, AdjustmentReportsFromItsButtonAndKeepsEarlierResultsOnBadData)
{
    QList<QStringList> reports;
    const TReportHandler oldReport = SetReportHandler([&](const QStringList& lines) { reports << lines; });
    drive = [&](Tshuizhunfm1& fm) {
        EXPECT_TRUE(fm.btnPingChaJiSuan->isEnabled());
        EXPECT_TRUE(fm.btnPingChaJiSuan->toolTip().isEmpty());
        fm.SetCosaLines({QStringLiteral("A,100"), QStringLiteral("A,B,1.0,1.0"), QStringLiteral("B,C,2.0,2.0"),
                         QStringLiteral("C,A,-2.994,3.0")});
        fm.btnPingChaJiSuan->click();
        EXPECT_EQ(fm.Pname, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        EXPECT_NEAR(fm.H[2], 100.999, 1e-9);
        EXPECT_NEAR(fm.H[3], 102.997, 1e-9);
        EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());

        // A height difference that is not a number: a message, no report, and
        // the heights of the last adjustment stay.
        fm.SetCosaLines({QStringLiteral("A,100"), QStringLiteral("A,B,1.0x,1.0"), QStringLiteral("B,A,-1,1")});
        fm.btnPingChaJiSuan->click();
        EXPECT_NEAR(fm.H[3], 102.997, 1e-9);
        return int(QDialog::Rejected);
    };
    Pick();
    SetReportHandler(oldReport);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].first().trimmed(), QStringLiteral("水准网平差成果"));
    EXPECT_TRUE(reports[0].first().startsWith(QStringLiteral("      ")));
    const auto msgs = MessageRecorder::current()->entries();
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_EQ(msgs[0].text, QStringLiteral("数据有误，请检查！"));
}

// Known points typed as a user does: Return in the name box goes to the
// height, Return there is "继续"; a point typed again with another height is
// refused with both heights named, the same height is not entered twice, and
// the adjustment counts each point once.
TEST_F(LevellingForm, KnownPointTypedTwiceIsEnteredOnce)
{
    QList<QStringList> reports;
    const TReportHandler oldReport = SetReportHandler([&](const QStringList& lines) { reports << lines; });
    QStringList afterRefusal, messages;
    bool heightFocused = false;
    drive = [&](Tshuizhunfm1& fm) {
        fm.cbbDaoRuSuanLi->setCurrentIndex(1);
        fm.cbbDaoRuSuanLiChange(1);
        Tshuizhunfm2* d = fm.Button5Click();
        if (!d) {
            ADD_FAILURE();
            return int(QDialog::Rejected);
        }
        d->Edit1->setText(QStringLiteral("DBM"));
        d->Button1Click();
        onPrompt = [&](Tshuizhunfm4& p) {
            p.show();
            QApplication::setActiveWindow(&p);
            const auto type = [&](const QString& name, const QString& height) {
                QLineEdit* nameEdit = p.ComboBox1->lineEdit();
                nameEdit->setFocus();
                nameEdit->selectAll();
                QTest::keyClicks(nameEdit, name);
                p.ComboBox1->setCurrentText(name); // past any completion
                QTest::keyClick(nameEdit, Qt::Key_Return);
                heightFocused = heightFocused || p.Edit1->hasFocus();
                QTest::keyClicks(p.Edit1, height);
                QTest::keyClick(p.Edit1, Qt::Key_Return);
            };
            type(QStringLiteral("DBM5042"), QStringLiteral("100.000"));
            EXPECT_TRUE(p.Edit1->text().isEmpty()); // no height carried to the next point
            MessageRecorder::current()->clear();
            type(QStringLiteral("DBM5042"), QStringLiteral("100.504"));
            for (const auto& e : MessageRecorder::current()->entries())
                messages << e.text;
            afterRefusal = fm.CosaLines().mid(0, 2);
            p.Edit1->clear();
            type(QStringLiteral("DBM5042"), QStringLiteral("100.000"));
            p.ComboBox1->setCurrentText(QStringLiteral("DBM5045"));
            p.Edit1->setText(QStringLiteral("101.2"));
            QTest::mouseClick(p.Button2, Qt::LeftButton);
            p.hide();
            return p.result();
        };
        EXPECT_TRUE(d->Button4Click());
        fm.btnPingChaJiSuan->click();
        return int(QDialog::Rejected);
    };
    Pick();
    SetReportHandler(oldReport);
    EXPECT_TRUE(heightFocused);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("DBM5042")) && messages[0].contains(QStringLiteral("100.000")) &&
                messages[0].contains(QStringLiteral("100.504")))
        << messages[0].toStdString();
    EXPECT_EQ(afterRefusal.value(0), QStringLiteral("DBM5042,100.000"));
    EXPECT_EQ(afterRefusal.value(1).count(QLatin1Char(',')), 3); // the first observation
    ASSERT_EQ(reports.size(), 1);
    QString count;
    for (const QString& l : reports[0])
        if (l.contains(QStringLiteral("已知点数:")))
            count = l.section(QLatin1Char(':'), 1).trimmed();
    EXPECT_EQ(count, QStringLiteral("2"));
}

// The same point twice in the text of the adjustment: once with one height,
// refused with two.
TEST_F(LevellingForm, AdjustmentRefusesAKnownPointWithTwoHeights)
{
    QList<QStringList> reports;
    const TReportHandler oldReport = SetReportHandler([&](const QStringList& lines) { reports << lines; });
    drive = [&](Tshuizhunfm1& fm) {
        const QStringList obs{QStringLiteral("A,B,1.0,1.0"), QStringLiteral("B,C,2.0,2.0"),
                              QStringLiteral("C,A,-2.994,3.0")};
        fm.SetCosaLines(QStringList{QStringLiteral("A,100"), QStringLiteral("A,100.000")} + obs);
        fm.btnPingChaJiSuan->click();
        EXPECT_EQ(fm.Pname.size(), 3);
        fm.SetCosaLines(QStringList{QStringLiteral("A,100"), QStringLiteral("A,100.504")} + obs);
        fm.btnPingChaJiSuan->click();
        return int(QDialog::Rejected);
    };
    Pick();
    SetReportHandler(oldReport);
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("已知点“A”有两个不同的高程（100和100.504），请删除其中一个后再平差！"));
}

// 提取 from a form low on the screen: the extraction dialog opens whole on
// the screen, not partly below it.
TEST_F(LevellingForm, ExtractionDialogOpensWholeOnTheScreen)
{
    QRect shown, screen;
    drive = [&](Tshuizhunfm1& fm) {
        fm.show();
        screen = fm.screen()->availableGeometry();
        fm.resize(700, 500);
        fm.move(screen.left(), screen.bottom() - 200);
        fm.cbbDaoRuSuanLi->setCurrentIndex(1);
        fm.cbbDaoRuSuanLiChange(1);
        if (Tshuizhunfm2* d = fm.Button5Click()) {
            shown = d->geometry();
            d->close();
        }
        fm.hide();
        return int(QDialog::Rejected);
    };
    Pick();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(screen.contains(shown)) << shown.y() << "+" << shown.height() << " on " << screen.height();
}

TEST_F(LevellingForm, RecordBooksCarryTheStationsTheGeneralInformationAndTheComputedChecks)
{
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    const QDate observed(2026, 3, 14);
    drive = [&](Tshuizhunfm1& fm) {
        EXPECT_TRUE(fm.Button4->isEnabled());
        EXPECT_TRUE(fm.btnToEXCEL->isEnabled());
        fm.DateTimePicker3->setDate(observed);
        fm.DateTimePicker1->setDate(QDate(2020, 1, 1));
        fm.ComboBox2->setCurrentText(QStringLiteral("多云"));

        // Electronic book of two stations.
        fm.StringGrid1->setRowCount(3);
        const QList<QStringList> rows = {
            {"1", "1", "A", "T1", "30.1", "30.3", "29.8", "29.6", "1.53412", "1.53418", "1.20001", "1.20011"},
            {"2", "1", "T1", "B", "25.0", "25.2", "25.4", "25.6", "0.98765", "0.98771", "1.41111", "1.41113"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 12; ++c)
                Put(fm.StringGrid1, r + 1, c, rows[r][c]);
        fm.btnToEXCEL->click();

        // Third and fourth order, two stations; station 2 has the fore staff
        // No. 6 with black 1234 and red 1334 mm differences.
        fm.ComboBox6->setCurrentIndex(1);
        fm.RadioButton4->click();
        fm.SpinEdit1->setValue(2);
        const QList<QStringList> manual = {
            {"1", "1", "A", "6", "1500", "1100", "1400", "6087", "T1", "5", "1600", "1190", "1300", "6087"},
            {"2", "1", "T1", "5", "1620", "1230", "2534", "7321", "B", "6", "1590", "1210", "1300", "5987"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 1; c < 14; ++c)
                Put(fm.StringGrid5, r + 1, c, manual[r][c]);
        fm.Button4->click();

        // A staff that is neither 5 nor 6: a message and no book.
        Put(fm.StringGrid5, 2, 9, QStringLiteral("7"));
        fm.Button4->click();
        return int(QDialog::Rejected);
    };
    Pick();
    ASSERT_EQ(opened.size(), 2);
    const auto msgs = MessageRecorder::current()->entries();
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_TRUE(msgs[0].text.contains(QStringLiteral("第2测站"))) << msgs[0].text.toStdString();

    // Sheet rows and columns count from 0: book row 8 is sheet row 7.
    const TWorkSheet e = ReadWorkbookFile(opened[0]).Sheets.value(0);
    EXPECT_EQ(e.Text(1, 1), QStringLiteral("A"));
    EXPECT_EQ(e.Text(1, 3), QStringLiteral("B"));
    EXPECT_EQ(e.Text(1, 5), QStringLiteral("2026/03/14"));
    EXPECT_EQ(e.Text(2, 1), QStringLiteral("多云"));
    EXPECT_DOUBLE_EQ(NumberAt(e, 7, 9), 2);
    EXPECT_EQ(e.Text(7, 1), QStringLiteral("A"));
    EXPECT_EQ(e.Text(8, 1), QStringLiteral("T1"));
    EXPECT_DOUBLE_EQ(NumberAt(e, 7, 4), 1.53412);
    EXPECT_DOUBLE_EQ(NumberAt(e, 8, 5), 1.20011);
    EXPECT_EQ(e.Text(10, 1), QStringLiteral("T1"));
    EXPECT_EQ(e.Text(11, 1), QStringLiteral("B"));
    EXPECT_DOUBLE_EQ(NumberAt(e, 10, 2), 25.0);
    EXPECT_DOUBLE_EQ(NumberAt(e, 11, 3), 25.6);
    // Differences of station 1: h1 0.33411, h2 0.33407, mean 0.33409.
    EXPECT_NEAR(NumberAt(e, 9, 4), 0.33411, 1e-12);
    EXPECT_NEAR(NumberAt(e, 9, 6), 0.04, 1e-9);
    EXPECT_NEAR(NumberAt(e, 9, 7), 0.33409, 1e-12);
    // Distance difference 30.2 − 29.7 and its running sum after station 2.
    EXPECT_NEAR(NumberAt(e, 9, 2), 0.5, 1e-12);
    EXPECT_NEAR(NumberAt(e, 12, 3), 0.5 + (25.1 - 25.5), 1e-12);

    const TWorkSheet m = ReadWorkbookFile(opened[1]).Sheets.value(0);
    EXPECT_EQ(m.Name, QStringLiteral("三、四等水准记录手簿"));
    EXPECT_EQ(m.Text(0, 0), QStringLiteral("三四等水准记录手簿"));
    EXPECT_EQ(m.Text(1, 5), QStringLiteral("2026/03/14"));
    // Station 2 on rows 12–15: distances (1620 − 1230) / 10 and
    // (1590 − 1210) / 10, difference 1, running sum C15 = B15 + C11.
    EXPECT_DOUBLE_EQ(NumberAt(m, 11, 0), 2);
    EXPECT_DOUBLE_EQ(NumberAt(m, 13, 1), 39);
    EXPECT_DOUBLE_EQ(NumberAt(m, 13, 2), 38);
    EXPECT_DOUBLE_EQ(NumberAt(m, 14, 1), 1);
    EXPECT_DOUBLE_EQ(NumberAt(m, 14, 2), NumberAt(m, 14, 1) + NumberAt(m, 10, 2));
    EXPECT_EQ(m.Text(11, 3), QStringLiteral("后5(T1)"));
    EXPECT_EQ(m.Text(12, 3), QStringLiteral("前6(B)"));
    EXPECT_DOUBLE_EQ(NumberAt(m, 13, 4), 1234);
    EXPECT_DOUBLE_EQ(NumberAt(m, 13, 5), 1334);
    // K + black − red: 4787 + 2534 − 7321 = 0 and 4687 + 1300 − 5987 = 0.
    EXPECT_DOUBLE_EQ(NumberAt(m, 11, 6), 0);
    EXPECT_DOUBLE_EQ(NumberAt(m, 12, 6), 0);
    EXPECT_NEAR(NumberAt(m, 14, 4), 1.234, 1e-12);
    EXPECT_EQ(m.Text(7, 7), QStringLiteral("K1=4787  K2=4687"));
    // The outline and the first line of every station are medium, the
    // lines inside thin; margins of 2 cm (footer, sides) and 3 cm.
    QFile book(opened[1]);
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    const QByteArray bytes = book.readAll();
    const TSheetBorders borders(ReadZipPart(bytes, QStringLiteral("xl/styles.xml")),
                                ReadZipPart(bytes, QStringLiteral("xl/worksheets/sheet1.xml")));
    struct Edge
    {
        const char* cell;
        const char *top, *left, *right;
    };
    for (const Edge& e : {Edge{"A4", "medium", "medium", "thin"}, Edge{"H5", "", "thin", "medium"},
                          Edge{"A8", "medium", "medium", "thin"}, Edge{"C9", "thin", "thin", "thin"},
                          Edge{"D12", "medium", "thin", "thin"}, Edge{"H12", "medium", "thin", "medium"},
                          Edge{"E16", "medium", "", ""}}) {
        EXPECT_EQ(borders.Side(e.cell, "top"), e.top) << e.cell;
        EXPECT_EQ(borders.Side(e.cell, "left"), e.left) << e.cell;
        EXPECT_EQ(borders.Side(e.cell, "right"), e.right) << e.cell;
    }
    EXPECT_NEAR(borders.Margin("left"), 2 / 0.035 / 72, 1e-9);
    EXPECT_NEAR(borders.Margin("right"), 2 / 0.035 / 72, 1e-9);
    EXPECT_NEAR(borders.Margin("footer"), 2 / 0.035 / 72, 1e-9);
    EXPECT_NEAR(borders.Margin("top"), 3 / 0.035 / 72, 1e-9);
    EXPECT_NEAR(borders.Margin("bottom"), 3 / 0.035 / 72, 1e-9);

    // A spreadsheet program reads the book as written.
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    const QString csv =
        ConvertWithLibreOffice(opened[1], QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    ASSERT_GE(rows.size(), 15);
    EXPECT_EQ(rows[0].value(0), QStringLiteral("三四等水准记录手簿"));
    EXPECT_EQ(rows[12].value(3), QStringLiteral("前6(B)"));
    EXPECT_EQ(rows[14].value(4), QStringLiteral("1.234"));

    // The electronic book there too, with station 1 worked by hand:
    // h1 = 1.53412 − 1.20001, h2 = 1.53418 − 1.20011, their mean, their
    // difference in mm, and the back − fore distance (30.1+30.3)/2 −
    // (29.8+29.6)/2 summed with station 2's (25.1 − 25.5).
    const QList<QStringList> eb = OfficeRows(opened[0], dir.path());
    ASSERT_GE(eb.size(), 13);
    EXPECT_EQ(eb[7].value(1), QStringLiteral("A"));
    EXPECT_NEAR(OfficeNumber(eb, 7, 4), 1.53412, 1e-9);
    EXPECT_NEAR(OfficeNumber(eb, 9, 4), 1.53412 - 1.20001, 1e-9);
    EXPECT_NEAR(OfficeNumber(eb, 9, 7), (1.53412 - 1.20001 + 1.53418 - 1.20011) / 2, 1e-9);
    EXPECT_NEAR(OfficeNumber(eb, 9, 6), ((1.53412 - 1.20001) - (1.53418 - 1.20011)) * 1000, 1e-6);
    EXPECT_NEAR(OfficeNumber(eb, 9, 2), (30.1 + 30.3) / 2 - (29.8 + 29.6) / 2, 1e-9);
    EXPECT_NEAR(OfficeNumber(eb, 12, 3), 0.5 + (25.0 + 25.2) / 2 - (25.4 + 25.6) / 2, 1e-9);
}

TEST_F(LevellingForm, AdjustmentWorkbooksHoldTheRawDataAndTheAdjustedHeights)
{
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    drive = [&](Tshuizhunfm1& fm) {
        EXPECT_FALSE(fm.btnOutToEXCEL->isHidden());
        EXPECT_FALSE(fm.Button6->isHidden());
        fm.SetCosaLines({QStringLiteral("A,100"), QStringLiteral("A,B,1.0,1.0"), QStringLiteral("B,C,2.0,2.0"),
                         QStringLiteral("C,A,-2.994,3.0")});
        fm.btnOutToEXCEL->click();
        fm.Button6->click();
        fm.SetCosaLines({QStringLiteral("A,B,1.0,1.0")});
        fm.btnOutToEXCEL->click();
        // No known point: the adjustment's message, no results workbook.
        fm.Button6->click();
        return int(QDialog::Rejected);
    };
    Pick();
    ASSERT_EQ(opened.size(), 3);
    const TWorkSheet raw = ReadWorkbookFile(opened[0]).Sheets.value(0);
    EXPECT_EQ(raw.Name, QStringLiteral("平差数据表"));
    EXPECT_EQ(raw.Text(0, 1), QStringLiteral("已知点数据"));
    EXPECT_EQ(raw.Text(2, 1), QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(NumberAt(raw, 2, 2), 100);
    EXPECT_EQ(raw.Text(4, 0), QStringLiteral("观测数据"));
    EXPECT_EQ(raw.Text(8, 0), QStringLiteral("C"));
    EXPECT_DOUBLE_EQ(NumberAt(raw, 8, 2), -2.994);

    const TWorkSheet res = ReadWorkbookFile(opened[1]).Sheets.value(0);
    EXPECT_EQ(res.Name, QStringLiteral("平差成果表"));
    EXPECT_EQ(res.Text(1, 3), QStringLiteral("中误差(mm)"));
    EXPECT_EQ(res.Text(2, 1), QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(NumberAt(res, 2, 3), 0);
    EXPECT_NEAR(NumberAt(res, 3, 2), 100.999, 1e-9);
    EXPECT_GT(NumberAt(res, 3, 3), 0);

    const TWorkSheet noKnown = ReadWorkbookFile(opened[2]).Sheets.value(0);
    EXPECT_EQ(noKnown.Text(0, 0), QStringLiteral("观测数据"));
    EXPECT_EQ(noKnown.Text(2, 0), QStringLiteral("A"));
    const auto msgs = MessageRecorder::current()->entries();
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_EQ(msgs[0].text, QStringLiteral("平差数据中没有已知点，无法平差！"));

    // A spreadsheet program reads both. By hand: the loop A-B-C-A closes by
    // 1 + 2 − 2.994 = +6 mm over 6 km, −1 mm a km, so B = 100 + 1 − 0.001
    // and C = B + 2 − 0.002.
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    const QList<QStringList> lraw = OfficeRows(opened[0], dir.path());
    ASSERT_GE(lraw.size(), 9);
    EXPECT_EQ(lraw[2].value(1), QStringLiteral("A"));
    EXPECT_NEAR(OfficeNumber(lraw, 2, 2), 100, 1e-9);
    EXPECT_NEAR(OfficeNumber(lraw, 8, 2), -2.994, 1e-9);
    const QList<QStringList> lres = OfficeRows(opened[1], dir.path());
    ASSERT_GE(lres.size(), 5);
    EXPECT_EQ(lres[2].value(1), QStringLiteral("A"));
    EXPECT_NEAR(OfficeNumber(lres, 2, 2), 100, 1e-9);
    EXPECT_NEAR(OfficeNumber(lres, 3, 2), 100 + 1 - 0.001, 1e-6);
    EXPECT_NEAR(OfficeNumber(lres, 4, 2), 100 + 1 - 0.001 + 2 - 0.002, 1e-6);
    EXPECT_NEAR(OfficeNumber(lres, 2, 3), 0, 1e-9);
}

// The records and the COSA text are the form's model: the grid and the text
// follow the model, what the user types into them is written back to it, and
// the station table and the adjustment run on the model.
namespace {

void CheckModelAndViews(Tshuizhunfm1& fm)
{
    {
        // The first example is in the model, as the grid shows it.
        ASSERT_EQ(fm.Records().Rows.size(), 12u);
        EXPECT_EQ(fm.Records().Rows[0].HouDian, QStringLiteral("DBM5045"));

        // Model to grid: a changed point name and a dropped station.
        TLevelRecords edited = fm.Records();
        edited.Rows[0].HouDian = QStringLiteral("BM1");
        edited.Rows.pop_back();
        fm.SetRecords(edited);
        EXPECT_EQ(fm.StringGrid1->rowCount(), 12);
        EXPECT_EQ(Cell(fm.StringGrid1, 1, 2), QStringLiteral("BM1"));

        // Grid to model: a reading typed into a cell.
        fm.StringGrid1->item(2, 8)->setText(QStringLiteral("1.23456"));
        EXPECT_EQ(fm.Records().Rows[1].HouDu1.Text, QStringLiteral("1.23456"));
        EXPECT_DOUBLE_EQ(fm.Records().Rows[1].HouDu1.Value, 1.23456);

        // The station table is built from the model: a bad reading set in the
        // model alone is refused, and mended it builds again.
        TLevelRecords bad = fm.Records();
        bad.Rows[2].QianDu2 = TLevelNumber::FromText(QStringLiteral("?"));
        fm.SetRecords(bad);
        EXPECT_EQ(Cell(fm.StringGrid1, 3, 11), QStringLiteral("?"));
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.CBCL());
        fm.SetRecords(edited);
        EXPECT_TRUE(fm.CBCL());
        EXPECT_EQ(fm.LevelStations().Rows.size(), 11u);

        // The COSA text: the model shown in the editor, the user's typing
        // written back, and the adjustment run on the model.
        fm.SetCosaLines({QStringLiteral("A,100"), QStringLiteral("A,B,1.5,1.0")});
        EXPECT_EQ(fm.RichEdit1->toPlainText(), QStringLiteral("A,100\nA,B,1.5,1.0"));
        // A loop closing 6 mm short over 6 km: 1 mm a kilometre is given back.
        fm.RichEdit1->setPlainText(QStringLiteral("A,100\nA,B,1.0,1.0\nB,C,2.0,2.0\nC,A,-2.994,3.0"));
        EXPECT_EQ(fm.CosaLines().size(), 4);
        EXPECT_TRUE(fm.btnPingChaJiSuanClick(false));
        ASSERT_EQ(fm.Pname.size(), 3);
        EXPECT_NEAR(fm.H[2], 100.999, 1e-9);
        fm.btnClear->click();
        EXPECT_TRUE(fm.CosaLines().isEmpty());
        EXPECT_TRUE(fm.RichEdit1->toPlainText().isEmpty());
    }
}

} // namespace

TEST_F(LevellingForm, GridAndTextAreViewsOfTheFormsModel)
{
    drive = [](Tshuizhunfm1& fm) {
        CheckModelAndViews(fm);
        return int(QDialog::Rejected);
    };
    Pick();
    EXPECT_EQ(shown, 1);
}
