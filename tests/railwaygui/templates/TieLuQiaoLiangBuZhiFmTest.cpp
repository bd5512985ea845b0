// The railway bridge layout form over a project page: the abutment's two
// merged rows, appending piers, type cells, templates that stay with their
// supports, the page changed only by OK and the calculation (whose result
// object carries the packed set), and command 104 placing the layout object.
#include "../../railway/templates/BridgeLayoutFixture.h"

#include "LibreOfficeSupport.h"
#include "ModalDialog.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "services/JwExportFuncP.h"

#include "piers/CreateQiaoHanJieGouWuFrm.h"
#include "piers/TieLuMoBan.h"
#include "templates/TieLuQiaoLiangBuZhi.h"
#include "templates/TieLuQiaoLiangBuZhiFm.h"
#include "templates/TieLuQiaoLiangJiSuanChengGuoFrm.h"

#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "excel/GridExchange.h"
#include "forms/JwGridP.h"
#include "forms/ShellDialogsForm.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "persist/OlinesStream.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "streams/LineStreams.h"
#include "workbook/WorkbookReader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QStyledItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace beambody;

namespace {

TLine Record(int type, const QString& name, double dk, const QString& jc = QString())
{
    TLine l = GetLineFromTwoPoint({0, 0}, {64, 0});
    l.lsDeleted = true;
    l.tag1 = type;
    Parse(l.lineStr, QStringLiteral("DTName="), name);
    Parse(l.lineStr, QStringLiteral("DTLX="), TTLQLBuZhi::TypeText(type));
    Parse(l.lineStr, QStringLiteral("DK="), FloatToStr(dk));
    Put(l, "ZE=", 0.1);
    Put(l, "E=", 0.2);
    Put(l, "RightLF=", 0.05);
    if (type == kQLAbutment) {
        Parse(l.lineStr, QStringLiteral("DK1="), FloatToStr(dk + 1));
        Put(l, "ZE1=", 0.3);
        Put(l, "E1=", 0.4);
    }
    for (const auto& [k, v] : {std::pair{"JCMBName=", jc.isEmpty() ? QStringLiteral("J") : jc},
                               {"DSMBName=", QStringLiteral("D")},
                               {"DMMBName=", QStringLiteral("M")},
                               {"LTMBName=", QStringLiteral("L")}})
        Parse(l.lineStr, QString::fromLatin1(k), v);
    Put(l, "ZhuangJiH=", 20);
    Put(l, "DSH=", 8);
    return l;
}

TOLines LayoutObject(std::initializer_list<TLine> records, int rows)
{
    TLine head = GetLineFromTwoPoint({0, 0}, {64, 0});
    head.LineGroupUseType = kRailwayBridgeLayoutKind;
    Parse(head.lineStr, QStringLiteral("QLName="), QStringLiteral("桥A"));
    Parse(head.lineStr, QStringLiteral("RowCount="), QString::number(rows));
    Parse(head.lineStr, QStringLiteral("H3="), QStringLiteral("0.7"));
    TLine side = GetLineFromTwoPoint({0, 0}, {0, -3});
    side.LineGroupUseType = kRailwayBridgeLayoutKind;
    TOLines o{TLine(), head, side};
    for (TLine r : records) {
        r.LineGroupUseType = kRailwayBridgeLayoutKind;
        o.append(r);
    }
    return o;
}

using bridgelayout::OfKind;

QAction* MenuItem(const QTableWidget* g, const char* text)
{
    for (QAction* a : g->actions())
        if (a->text() == QString::fromUtf8(text))
            return a;
    return nullptr;
}

void Select(QTableWidget* g, int top, int left, int bottom, int right)
{
    g->clearSelection();
    g->setCurrentCell(top, left);
    g->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
}

class TLQLBuZhiForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(dir.filePath(QStringLiteral("工程1.zeri")));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        SetAllPagesObjectsSource([](int kind) { return GetMylinesOlinesSetOfUseType(kind); });
        RouteProject::SetPagesProvider([] {
            TOLinesSet page = GetMylinesOlinesSet();
            for (qsizetype i = 1; i < page.size(); ++i)
                for (qsizetype k = 1; k < page[i].size(); ++k)
                    page[i][k].ControlValue = 1;
            return TOlinesSetSet{TOLinesSet(), page};
        });
        m_runner = SetFormRunner([](QDialog&) { return int(QDialog::Rejected); });
    }
    void TearDown() override
    {
        SetFormRunner(m_runner);
        RouteProject::SetPagesProvider({});
        SetAllPagesObjectsSource({});
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    // The route, its vertical section and one template of each kind on the page.
    void AddRouteAndTemplates()
    {
        AppendOlinesToMylines(NorthRoute(500));
        AppendOlinesToMylines(OfKind(Grades({{0, 100}, {500, 100}}), kVerticalSectionKind));
        int k = 0;
        for (const TOLines& t : bridgelayout::TemplateObjects()) {
            ASSERT_GT(t.size(), 1);
            AppendOlinesToMylines(MoveOlinesByOffset(t, 100 + 50 * ++k, 0));
        }
    }
    // The result object of a calculated abutment–pier–abutment bridge.
    TOLines Calculated()
    {
        AddRouteAndTemplates();
        AppendOlinesToMylines(
            LayoutObject({Record(kQLAbutment, QStringLiteral("0#"), 100), Record(kQLPier, QStringLiteral("1#"), 133),
                          Record(kQLAbutment, QStringLiteral("2#"), 165)},
                         5));
        TTLQLBuZhiFm fm;
        fm.Olines = GetMylinesOlinesSetOfUseType(kRailwayBridgeLayoutKind)[1];
        fm.FormInitialize();
        EXPECT_TRUE(fm.CalculateClick());
        const TOLinesSet r = GetMylinesOlinesSetOfUseType(kRailwayBridgeResultKind);
        return r.size() > 1 ? r[1] : TOLines();
    }
    static QString Cell(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

    QTemporaryDir dir;
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TMainFormDrawing drawing{form};
    TFormRunner m_runner;
};

} // namespace

TEST_F(TLQLBuZhiForm, AbutmentRowsRoundTripAndAppendedPiers)
{
    const TOLines layout =
        LayoutObject({Record(kQLAbutment, QStringLiteral("0#"), 1000), Record(kQLPier, QStringLiteral("1#"), 1033)}, 3);
    TTLQLBuZhiFm fm;
    fm.Olines = layout;
    fm.FormInitialize();
    QTableWidget* g = fm.AdvStringGrid1;
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_EQ(g->rowSpan(1, 1), 2);
    EXPECT_EQ(g->rowSpan(1, 6), 2);
    EXPECT_EQ(g->rowSpan(1, 3), 1);
    EXPECT_EQ(Cell(g, 2, 3), QStringLiteral("1001"));
    EXPECT_EQ(Cell(g, 2, 4), QStringLiteral("0.3000"));
    EXPECT_EQ(Cell(g, 3, 1), QStringLiteral("1#"));
    const TOLines saved = TTLQLBuZhi::SupportRecords(fm.SaveForm());
    const TOLines before = TTLQLBuZhi::SupportRecords(layout);
    ASSERT_EQ(saved.size(), 3);
    for (const char* key : {"DTName=", "DTLX=", "DK=", "DK1=", "JCMBName=", "LTMBName="})
        EXPECT_EQ(GetString(saved[1].lineStr, QString::fromLatin1(key)),
                  GetString(before[1].lineStr, QString::fromLatin1(key)))
            << key;
    for (const char* key : {"ZE=", "ZE1=", "E=", "E1=", "RightLF=", "ZhuangJiH=", "DSH="})
        EXPECT_DOUBLE_EQ(K(saved[1], key), K(before[1], key)) << key;
    EXPECT_EQ(saved[1].tag1, kQLAbutment);

    // "追加" three piers 32.7 apart after the last chainage, typed in the K
    // form the program shows.
    g->item(3, 3)->setText(QStringLiteral("K1+000"));
    fm.SpinEdit3->setValue(3);
    ASSERT_TRUE(fm.AppendClick());
    ASSERT_EQ(g->rowCount(), 7);
    EXPECT_EQ(Cell(g, 4, 3), QStringLiteral("1032.7"));
    EXPECT_EQ(Cell(g, 5, 3), QStringLiteral("1065.4"));
    EXPECT_EQ(Cell(g, 6, 3), QStringLiteral("1098.1"));
    EXPECT_EQ(Cell(g, 6, 2), QStringLiteral("简支梁桥墩"));
    EXPECT_EQ(Cell(g, 6, 5), QStringLiteral("0.05"));
    EXPECT_EQ(fm.SpinEdit1->value(), 6);

    // "导出Excel" of the popup menu: header row, the abutment's merged name.
    QStringList opened;
    SetOutputWorkbookFolder(dir.path());
    const TDefaultProgramOpener opener = SetDefaultProgramOpener([&](const QString& f) {
        opened << f;
        return true;
    });
    ASSERT_TRUE(MenuItem(g, "导出Excel"));
    MenuItem(g, "导出Excel")->trigger();
    SetDefaultProgramOpener(opener);
    SetOutputWorkbookFolder(QString());
    ASSERT_EQ(opened.size(), 1);
    const TWorkSheet sheet = ReadWorkbookFile(opened[0]).Sheets.value(0);
    EXPECT_EQ(sheet.Text(0, 3), QStringLiteral("梁缝中心桩号"));
    EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("0#"));
    EXPECT_EQ(sheet.Text(2, 3), QStringLiteral("1001"));
    EXPECT_EQ(sheet.Text(6, 3), QStringLiteral("1098.1"));
}

TEST_F(TLQLBuZhiForm, PopupItemsOfBothTablesAndTheDecimals)
{
    TTLQLBuZhiFm fm;
    fm.Olines = LayoutObject({Record(kQLAbutment, QStringLiteral("0#"), 1000),
                              Record(kQLPier, QStringLiteral("1#"), 1033), Record(kQLPier, QStringLiteral("2#"), 1066)},
                             4);
    fm.FormInitialize();
    QTableWidget* g = fm.AdvStringGrid1;
    QTableWidget* t = fm.AdvStringGrid2;
    const QStringList items{"在Excel中编辑", "导出Excel", "Excel导入", "复制", "粘贴", "清空", "撤销", "恢复"};
    for (const QTableWidget* table : {g, t}) {
        QStringList captions;
        for (QAction* a : table->actions())
            captions << a->text();
        EXPECT_EQ(captions, items);
    }

    // "复制" and "粘贴": 1#'s chainage and eccentricity onto 2#.
    Select(g, 3, 3, 3, 4);
    MenuItem(g, "复制")->trigger();
    Select(g, 4, 3, 4, 3);
    MenuItem(g, "粘贴")->trigger();
    EXPECT_EQ(Cell(g, 4, 3), QStringLiteral("1033"));
    EXPECT_EQ(Cell(g, 4, 4), QStringLiteral("0.1000"));
    EXPECT_EQ(g->columnCount(), 10);
    // A pasted text that is no support type is refused.
    QApplication::clipboard()->setText(QStringLiteral("墩\n"));
    Select(g, 4, 2, 4, 2);
    MenuItem(g, "粘贴")->trigger();
    EXPECT_EQ(Cell(g, 4, 2), QStringLiteral("简支梁桥墩"));

    // "清空" is one step that "撤销" takes back and "恢复" redoes; the
    // abutment stays merged throughout.
    Select(g, 3, 3, 4, 4);
    MenuItem(g, "清空")->trigger();
    EXPECT_EQ(Cell(g, 3, 3), QString());
    EXPECT_EQ(Cell(g, 4, 4), QString());
    MenuItem(g, "撤销")->trigger();
    EXPECT_EQ(Cell(g, 3, 3), QStringLiteral("1033"));
    EXPECT_EQ(Cell(g, 4, 4), QStringLiteral("0.1000"));
    MenuItem(g, "恢复")->trigger();
    EXPECT_EQ(Cell(g, 3, 3), QString());
    MenuItem(g, "撤销")->trigger();
    MenuItem(g, "撤销")->trigger(); // the paste goes too; the refused one was no step
    EXPECT_EQ(Cell(g, 4, 3), QStringLiteral("1066"));
    EXPECT_EQ(g->rowSpan(1, 1), 2);
    EXPECT_EQ(fm.SpinEdit1->value(), 4);

    // "导出Excel", changed cells, "Excel导入" of the exported workbook.
    QStringList opened;
    SetOutputWorkbookFolder(dir.path());
    const TDefaultProgramOpener opener = SetDefaultProgramOpener([&](const QString& f) {
        opened << f;
        return true;
    });
    MenuItem(g, "导出Excel")->trigger();
    ASSERT_EQ(opened.size(), 1);
    g->item(4, 3)->setText(QStringLiteral("999"));
    auto& dialog = TJwAdvGrid::OpenFileDialog();
    const auto previousDialog = dialog;
    QString title;
    dialog = [&](QWidget*, const QString& caption, const QString&) {
        title = caption;
        return opened[0];
    };
    MenuItem(g, "Excel导入")->trigger();
    dialog = previousDialog;
    EXPECT_EQ(title, QStringLiteral("由Excel导入"));
    EXPECT_EQ(Cell(g, 4, 3), QStringLiteral("1066"));
    EXPECT_EQ(Cell(g, 1, 1), QStringLiteral("0#"));
    EXPECT_EQ(g->rowSpan(1, 2), 2);
    EXPECT_EQ(fm.SpinEdit1->value(), 4);
    EXPECT_EQ(TTLQLBuZhi::SupportRecords(fm.SaveForm()).size(), 4);
    MenuItem(g, "撤销")->trigger();
    EXPECT_EQ(Cell(g, 4, 3), QStringLiteral("999"));

    // "在Excel中编辑": the user changes 2#'s chainage in the workbook and saves it.
    const TDefaultProgramOpener recording = SetDefaultProgramOpener([](const QString& path) {
        TStringGridData d = ReadGridWorkbook(path, QString::fromUtf16(kGridSheetName));
        d.SetCells(3, 4, QStringLiteral("1070"));
        WriteGridWorkbook(path, QString::fromUtf16(kGridSheetName), d);
        return true;
    });
    WhenModal<TFileEditFrm>([](TFileEditFrm& w) { w.close(); });
    MenuItem(g, "在Excel中编辑")->trigger();
    SetDefaultProgramOpener(recording);
    EXPECT_EQ(Cell(g, 4, 3), QStringLiteral("1070"));
    EXPECT_EQ(g->rowSpan(1, 1), 2);

    // The template table: its rows follow the supports; clear and undo.
    fm.RefreshTemplateGrid();
    ASSERT_EQ(t->rowCount(), 4);
    Select(t, 2, 1, 2, 1);
    MenuItem(t, "清空")->trigger();
    EXPECT_EQ(Cell(t, 2, 1), QString());
    EXPECT_EQ(Cell(t, 2, 0), QStringLiteral("1#"));
    MenuItem(t, "撤销")->trigger();
    EXPECT_EQ(Cell(t, 2, 1), QStringLiteral("J"));
    opened.clear();
    MenuItem(t, "导出Excel")->trigger();
    SetDefaultProgramOpener(opener);
    SetOutputWorkbookFolder(QString());
    ASSERT_EQ(opened.size(), 1);
    const TWorkSheet sheet = ReadWorkbookFile(opened[0]).Sheets.value(0);
    EXPECT_EQ(sheet.Text(0, 1), QStringLiteral("基础模板"));
    EXPECT_EQ(sheet.Text(3, 0), QStringLiteral("2#"));

    // "小数位数：" sets the decimals the layout table's numbers show with.
    auto* numbers = dynamic_cast<QStyledItemDelegate*>(g->itemDelegateForColumn(4));
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->displayText(QStringLiteral("0.1000"), QLocale()), QStringLiteral("0.100"));
    fm.SpinEdit2->setValue(1);
    EXPECT_EQ(numbers->displayText(QStringLiteral("0.1000"), QLocale()), QStringLiteral("0.1"));
    EXPECT_EQ(numbers->displayText(QStringLiteral("DK1+000"), QLocale()), QStringLiteral("DK1+000"));
    EXPECT_EQ(Cell(g, 3, 4), QStringLiteral("0.1000")); // the cell keeps its value
    EXPECT_FALSE(g->itemDelegateForColumn(1));
}

TEST_F(TLQLBuZhiForm, TypeCellsAndTemplatesStayWithTheirSupports)
{
    TTLQLBuZhiFm fm;
    fm.Olines = LayoutObject({Record(kQLPier, QStringLiteral("A"), 100, QStringLiteral("JA")),
                              Record(kQLPier, QStringLiteral("B"), 133, QStringLiteral("JB")),
                              Record(kQLPier, QStringLiteral("C"), 166, QStringLiteral("JC"))},
                             3);
    fm.FormInitialize();
    QTableWidget* g = fm.AdvStringGrid1;
    // A text that is no type is refused, the cell keeps its type.
    EXPECT_FALSE(fm.SetRowType(2, QStringLiteral("墩")));
    EXPECT_EQ(Cell(g, 2, 2), QStringLiteral("简支梁桥墩"));
    // The first pier becomes an abutment: a second row, merged, one support still.
    ASSERT_TRUE(fm.SetRowType(1, QStringLiteral("桥台")));
    EXPECT_EQ(g->rowCount(), 5);
    EXPECT_EQ(g->rowSpan(1, 2), 2);
    EXPECT_EQ(fm.SpinEdit1->value(), 4);
    EXPECT_EQ(Cell(g, 4, 0), QStringLiteral("4"));
    fm.RefreshTemplateGrid();
    // Remove support B: C keeps its own foundation.
    g->removeRow(3);
    fm.SpinEdit1->setValue(3);
    fm.RefreshTemplateGrid();
    ASSERT_EQ(fm.AdvStringGrid2->rowCount(), 3);
    EXPECT_EQ(Cell(fm.AdvStringGrid2, 2, 0), QStringLiteral("C"));
    EXPECT_EQ(Cell(fm.AdvStringGrid2, 2, 1), QStringLiteral("JC"));
    // Back to a pier: the second row goes.
    ASSERT_TRUE(fm.SetRowType(1, QStringLiteral("连续梁主墩")));
    EXPECT_EQ(g->rowCount(), 3);
    // Typing a text that is no type is refused with a message.
    MessageRecorder::current()->clear();
    g->item(2, 2)->setText(QStringLiteral("x"));
    EXPECT_EQ(Cell(g, 2, 2), QStringLiteral("简支梁桥墩"));
    EXPECT_EQ(MessageRecorder::current()->entries().size(), 1);
    // A cell that got past the editor stops OK with its message.
    g->blockSignals(true);
    g->item(2, 2)->setText(QStringLiteral("x"));
    g->blockSignals(false);
    MessageRecorder::current()->clear();
    EXPECT_FALSE(fm.OKClick());
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(MessageRecorder::current()->entries()[0].text,
              QStringLiteral("表格数据有误\r第2行 \"x\" 不是一个可用的墩台类型,请修改!"));
}

// A chainage or a number cell that cannot be used stops 确定 and 计算 with
// its row, its column's heading and the text, and nothing is stored.
TEST_F(TLQLBuZhiForm, BadChainagesAndNumbersAreRefusedByTheirCells)
{
    AddRouteAndTemplates();
    AppendOlinesToMylines(
        LayoutObject({Record(kQLAbutment, QStringLiteral("0#"), 100), Record(kQLPier, QStringLiteral("1#"), 133),
                      Record(kQLAbutment, QStringLiteral("2#"), 165)},
                     5));
    const QStringList page = [] {
        QStringList texts;
        for (const TOLines& o : GetMylinesOlinesSet())
            for (qsizetype i = 1; i < o.size(); ++i)
                texts << o[i].lineStr;
        return texts;
    }();
    TTLQLBuZhiFm fm;
    fm.Olines = GetMylinesOlinesSetOfUseType(kRailwayBridgeLayoutKind)[1];
    fm.FormInitialize();
    QTableWidget* g = fm.AdvStringGrid1;
    const struct
    {
        int row, column;
        const char* text;
        const char* message;
    } bad[] = {{3, 3, "NAN", "第3行“梁缝中心桩号”列：“NAN”不是可用桩号，请修改！"},
               {3, 3, "abc", "第3行“梁缝中心桩号”列：“abc”不是可用桩号，请修改！"},
               {3, 3, "", "第3行“梁缝中心桩号”列：“”不是可用桩号，请修改！"},
               {2, 3, "1e308x", "第2行“梁缝中心桩号”列：“1e308x”不是可用桩号，请修改！"},
               {3, 8, "1e308", "第3行“横向偏心”列的值“1e308”超出范围（-1E15至1E15），请重新输入！"},
               {1, 4, "x", "第1行“纵向偏心”列的值“x”不是有效数值，请重新输入！"}};
    for (const auto& b : bad) {
        const QString kept = Cell(g, b.row, b.column);
        g->blockSignals(true);
        g->item(b.row, b.column)->setText(QString::fromUtf8(b.text));
        g->blockSignals(false);
        for (const auto& press : {&TTLQLBuZhiFm::OKClick, &TTLQLBuZhiFm::DrawClick}) {
            MessageRecorder::current()->clear();
            EXPECT_FALSE((fm.*press)()) << b.text;
            ASSERT_EQ(MessageRecorder::current()->entries().size(), 1) << b.text;
            EXPECT_EQ(MessageRecorder::current()->entries()[0].text, QString::fromUtf8(b.message));
            EXPECT_EQ(Cell(g, b.row, b.column), QString::fromUtf8(b.text));
        }
        g->blockSignals(true);
        g->item(b.row, b.column)->setText(kept);
        g->blockSignals(false);
    }
    QStringList after;
    for (const TOLines& o : GetMylinesOlinesSet())
        for (qsizetype i = 1; i < o.size(); ++i)
            after << o[i].lineStr;
    EXPECT_EQ(after, page);
    // The K form and a chainage below -1000 m are chainages of the column.
    for (const char* k : {"K0+165", "-K1+500"}) {
        g->item(3, 3)->setText(QString::fromLatin1(k));
        MessageRecorder::current()->clear();
        EXPECT_TRUE(fm.OKClick()) << k;
        EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty()) << k;
    }
}

TEST_F(TLQLBuZhiForm, OnlyOkAndTheCalculationChangeThePage)
{
    AddRouteAndTemplates();
    AppendOlinesToMylines(
        LayoutObject({Record(kQLAbutment, QStringLiteral("0#"), 100), Record(kQLPier, QStringLiteral("1#"), 133),
                      Record(kQLAbutment, QStringLiteral("2#"), 165)},
                     5));
    const int objects = int(GetMylinesOlinesSet().size());
    // Opened by the dispatcher and closed: nothing changes.
    TOLines layout = GetMylinesOlinesSetOfUseType(kRailwayBridgeLayoutKind)[1];
    ActiveOlinesForm(layout);
    EXPECT_EQ(GetMylinesOlinesSet().size(), objects);

    TTLQLBuZhiFm fm;
    fm.Olines = layout;
    fm.FormInitialize();
    fm.Edit1->setText(QStringLiteral("桥B"));
    ASSERT_TRUE(fm.TrialClick()); // a straight: every eccentricity 0
    EXPECT_EQ(Cell(fm.AdvStringGrid1, 2, 8), QStringLiteral("0.000"));
    EXPECT_EQ(GetMylinesOlinesSet().size(), objects);
    ASSERT_TRUE(fm.CalculateClick()) << (MessageRecorder::current()->entries().isEmpty()
                                             ? std::string()
                                             : MessageRecorder::current()->entries()[0].text.toStdString());
    const TOLinesSet results = GetMylinesOlinesSetOfUseType(kRailwayBridgeResultKind);
    ASSERT_EQ(results.size(), 2);
    const TOLines& result = results[1];
    EXPECT_EQ(result[1].LineGroupTag, kPackedResultTag);
    EXPECT_EQ(GetString(result[1].lineStr, QStringLiteral("QLName=")), QStringLiteral("桥B"));
    EXPECT_EQ(
        GetString(GetMylinesOlinesSetOfUseType(kRailwayBridgeLayoutKind)[1][1].lineStr, QStringLiteral("QLName=")),
        QStringLiteral("桥B"));
    // The attachment read by a reader of its own: n + 3 elements.
    QByteArray bytes;
    bool picture = true;
    ASSERT_TRUE(GetLineStream(result[1], bytes, picture));
    EXPECT_FALSE(picture);
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i)
        n |= uint32_t(uint8_t(bytes[i])) << (8 * i);
    QByteArray raw(qsizetype(n), '\0');
    uLongf len = n;
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &len,
                         reinterpret_cast<const Bytef*>(bytes.constData() + 4), uLong(bytes.size() - 4)),
              Z_OK);
    QBuffer b(&raw);
    b.open(QIODevice::ReadOnly);
    TOLinesSet set;
    LoadOlinesSetFromStream(&b, set);
    ASSERT_EQ(set.size(), 3 + 3);
    for (qsizetype i = 1; i < set[3].size(); ++i) {
        EXPECT_TRUE(set[3][i].lsDeleted);
        EXPECT_FALSE(GetString(set[3][i].lineStr, QStringLiteral("LineLsDeleted=")).isEmpty());
    }
    EXPECT_EQ(SplitOlinesByIndexKey(set[3], QStringLiteral("DunFenBu=")).size(), 9);
}

TEST_F(TLQLBuZhiForm, Command104PlacesTheLayoutObjectAtTheViewOrigin)
{
    EXPECT_EQ(UICommandCaption(104), QStringLiteral("桥梁布置方案"));
    const TObjectDispatchHost saved = ObjectDispatchHost();
    TObjectDispatchHost host = saved;
    TOLines placed;
    TUserDefPoint at{-1, -1};
    host.BeginPlacement = [&](const TOLines& o, const TUserDefPoint& p) {
        placed = o;
        at = p;
    };
    SetObjectDispatchHost(host);
    DrawContext().X0 = 12;
    DrawContext().Y0 = 34;
    auto* m = dynamic_cast<TUIRibbonCommandManger*>(GetUIRibbonCommandManger().get());
    ASSERT_NE(m, nullptr);
    m->OnCommandExecute(104);
    SetObjectDispatchHost(saved);
    ASSERT_GT(placed.size(), 1);
    EXPECT_EQ(placed[1].LineGroupUseType, kRailwayBridgeLayoutKind);
    EXPECT_EQ(GetString(placed[1].lineStr, QStringLiteral("QLName=")), QStringLiteral("桥梁1"));
    EXPECT_EQ(at, (TUserDefPoint{12, 34}));
    const TUserDefRect box = TOlinesHelper::GetLimit(placed);
    EXPECT_NEAR(box.Left, 12, 1e-9);
    EXPECT_NEAR(box.Top, 34, 1e-9);
}

TEST_F(TLQLBuZhiForm, ResultFormTablesFiltersAndOptions)
{
    TOLines result = Calculated();
    ASSERT_GT(result.size(), 1);
    const TLine stored = result[1];
    Parse(result[1].lineStr, QStringLiteral("H="), QStringLiteral("1.23456"));
    ReplaceMylinesOlinesOfLine(stored, result);
    TTLQHJiSuanFrm fm;
    fm.Olines = result;
    fm.FormInitialize();
    EXPECT_EQ(fm.Edit2->text(), QStringLiteral("1.2346"));
    EXPECT_DOUBLE_EQ(fm.DunSecH, 1.2346);
    ASSERT_EQ(fm.QLOlinesSetSet.size(), 4);
    EXPECT_EQ(fm.QLOlinesSetSet[1].size(), 9);
    EXPECT_EQ(fm.QLOlinesSetSet[3].size(), 7);
    // Levels of every support, top cap last.
    QTableWidget* e = fm.AdvStringGrid2;
    ASSERT_GT(e->rowCount(), 3);
    QStringList labels;
    for (int r = 1; r < e->rowCount(); ++r)
        if (Cell(e, r, 1) == QStringLiteral("1#") || (e->item(r, 1) == nullptr))
            labels << Cell(e, r, 2);
    // Piles: the pile tip first, then the cap bottom and the cap top.
    EXPECT_EQ(Cell(e, 1, 2), QStringLiteral("桩基底高程"));
    EXPECT_EQ(Cell(e, 2, 2), QStringLiteral("承台底高程"));
    EXPECT_EQ(Cell(e, 3, 2), QStringLiteral("1级承台顶高程"));
    EXPECT_LT(Cell(e, 1, 3).toDouble(), Cell(e, 2, 3).toDouble());
    EXPECT_TRUE(labels.contains(QStringLiteral("轨顶高程")));
    // Default filters: the marked points of the plans, with their type.
    ASSERT_GT(fm.AdvStringGrid1->rowCount(), 1);
    EXPECT_EQ(Cell(fm.AdvStringGrid1, 1, 1), QStringLiteral("0#"));
    EXPECT_EQ(Cell(fm.AdvStringGrid1, 1, 2), QStringLiteral("桩基点"));
    EXPECT_EQ(fm.AdvStringGrid1->rowSpan(1, 1), 3); // three piles under one merged name
    // Filters: nothing checked shows nothing; the plan rows follow the boxes.
    for (QCheckBox* b : {fm.CheckBox1, fm.CheckBox2, fm.CheckBox3, fm.CheckBox5})
        b->setChecked(false);
    fm.CheckBox1Click();
    EXPECT_EQ(fm.AdvStringGrid1->rowCount(), 1);
    fm.CheckBox11->setChecked(true);
    fm.CheckBox1Click();
    EXPECT_FALSE(fm.CheckBox1->isEnabled());
    for (int r = 1; r < fm.AdvStringGrid1->rowCount(); ++r)
        EXPECT_EQ(Cell(fm.AdvStringGrid1, r, 2), QStringLiteral("支座点"));
    // Typing does not rebuild the sections; ending the edit does once.
    const int builds = fm.SectionBuilds();
    fm.Edit2->setText(QStringLiteral("2"));
    fm.Edit2->setText(QStringLiteral("2.5"));
    EXPECT_EQ(fm.SectionBuilds(), builds);
    fm.Edit2Change();
    EXPECT_EQ(fm.SectionBuilds(), builds + 1);
    EXPECT_DOUBLE_EQ(fm.DunSecH, 2.5);
    // OK saves the options into the object on the page.
    fm.Edit1->setText(QStringLiteral("桥C"));
    ASSERT_TRUE(fm.Button1Click());
    const TOLines saved = GetMylinesOlinesSetOfUseType(kRailwayBridgeResultKind)[1];
    EXPECT_EQ(GetString(saved[1].lineStr, QStringLiteral("QLName=")), QStringLiteral("桥C"));
    EXPECT_DOUBLE_EQ(GetDouble(saved[1].lineStr, QStringLiteral("H="), 0), 2.5);
    EXPECT_EQ(GetString(saved[1].lineStr, QStringLiteral("CheckBox11=")), QStringLiteral("-1"));
    EXPECT_EQ(GetString(saved[1].lineStr, QStringLiteral("CheckBox1=")), QStringLiteral("0"));

    // The elevation table into the export workbook, read back by LibreOffice.
    QStringList opened;
    SetOutputWorkbookFolder(dir.path());
    const TDefaultProgramOpener opener = SetDefaultProgramOpener([&](const QString& f) {
        opened << f;
        return true;
    });
    TTLQHJiSuanFrm again;
    again.Olines = GetMylinesOlinesSetOfUseType(kRailwayBridgeResultKind)[1];
    again.FormInitialize();
    const bool exported = again.Button8Click(1);
    SetDefaultProgramOpener(opener);
    SetOutputWorkbookFolder(QString());
    ASSERT_TRUE(exported);
    ASSERT_EQ(opened.size(), 1);
    const TWorkSheet sheet = ReadWorkbookFile(opened[0]).Sheets.value(0);
    EXPECT_EQ(sheet.Text(0, 2), QStringLiteral("点部位"));
    EXPECT_EQ(sheet.Text(1, 2), QStringLiteral("桩基底高程"));
    // Named after what it holds; the heights are numbers; every row's support
    // is named, in the row or at the head of the merged block holding it.
    EXPECT_TRUE(QFileInfo(opened[0]).fileName().startsWith(QStringLiteral("铁路桥梁立面成果_")))
        << opened[0].toStdString();
    const TCell* height = sheet.Find(1, 3);
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->Kind, TCellKind::Number);
    EXPECT_NEAR(height->Number, Cell(again.AdvStringGrid2, 1, 3).toDouble(), 1e-9);
    for (int r = 1; r < sheet.RowCount(); ++r) {
        int head = r;
        for (const TCellRange& m : sheet.Merges)
            if (m.FirstCol <= 1 && 1 <= m.LastCol && m.FirstRow <= r && r <= m.LastRow)
                head = m.FirstRow;
        EXPECT_FALSE(sheet.Text(head, 1).isEmpty()) << "row " << r << " of " << sheet.RowCount();
    }
    // The merged 墩台号 blocks are the runs of one support's rows, one block
    // each, none running into the next support's rows.
    QList<QPair<int, int>> runs, merged;
    QTableWidget* levels = again.AdvStringGrid2;
    for (int r = 1; r < levels->rowCount();) {
        int last = r;
        while (last + 1 < levels->rowCount() && Cell(levels, last + 1, 1) == Cell(levels, r, 1))
            ++last;
        if (last > r)
            runs.append({r, last});
        r = last + 1;
    }
    for (const TCellRange& m : sheet.Merges)
        if (m.FirstCol == 1 && m.LastCol == 1)
            merged.append({m.FirstRow, m.LastRow});
    std::sort(merged.begin(), merged.end());
    EXPECT_FALSE(runs.isEmpty());
    EXPECT_EQ(merged, runs);
    if (!LibreOfficeProgram().isEmpty()) {
        const QString csv = ConvertWithLibreOffice(
            opened[0], QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false"), dir.path());
        ASSERT_FALSE(csv.isEmpty());
        int rails = 0;
        for (const QStringList& r : ReadCsvRows(csv))
            rails += r.contains(QStringLiteral("轨顶高程"));
        EXPECT_EQ(rails, 3);
    }

    // An attachment that cannot be read is reported.
    TOLines broken = saved;
    broken[1].tagD = 987654;
    Parse(broken[1].lineStr, QStringLiteral("LineStreamID="), QStringLiteral("987654"));
    MessageRecorder::current()->clear();
    TTLQHJiSuanFrm bad;
    bad.Olines = broken;
    bad.FormInitialize();
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(MessageRecorder::current()->entries()[0].text,
              QStringLiteral("计算成果的附件数据无法读取，不能显示计算成果！"));
    EXPECT_EQ(bad.AdvStringGrid1->rowCount(), 1);
}

TEST_F(TLQLBuZhiForm, ProjectInformationPageKeepsTheOptions)
{
    const TOLines result = Calculated();
    ASSERT_GT(result.size(), 1);
    TTLQHJiSuanFrm fm;
    fm.Olines = result;
    fm.FormInitialize();
    fm.Edit1->setText(QStringLiteral("桥D"));
    const TOLinesSet members = fm.ProjectInformationOlinesSet();
    QStringList names;
    for (qsizetype i = 1; i < members.size(); ++i) {
        EXPECT_EQ(members[i][1].LineGroupUseType, kLineTypeObjectKind);
        EXPECT_EQ(GetString(members[i][1].lineStr, QStringLiteral("ObjectTypeName=")), QStringLiteral("工程信息"));
        names << GetString(members[i][1].lineStr, QStringLiteral("Name="));
    }
    for (const char* n : {"0#-顶帽", "1#-墩身", "1#-基础-承台1", "0#-简支梁", "1#-承台", "2#-桩基-"})
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const QString& x) {
            return x.startsWith(QString::fromUtf8(n));
        })) << n;
    EXPECT_FALSE(names.contains(QStringLiteral("2#-简支梁"))); // the last support has no beam
    ASSERT_TRUE(fm.Button4Click());
    EXPECT_EQ(fm.result(), 8);
    // The name typed before the button is kept in the result object.
    bool found = false;
    for (const TOLinesSet& page : pm.PageSetData().pageOlinesSet)
        for (const TOLines& o : page)
            if (o.size() > 1 && o[1].LineGroupUseType == kRailwayBridgeResultKind)
                found = found || GetString(o[1].lineStr, QStringLiteral("QLName=")) == QStringLiteral("桥D");
    found = found || GetString(GetMylinesOlinesSetOfUseType(kRailwayBridgeResultKind).value(1).value(1).lineStr,
                               QStringLiteral("QLName=")) == QStringLiteral("桥D");
    EXPECT_TRUE(found);
}

TEST_F(TLQLBuZhiForm, StakeOutsAndTheMissingExportService)
{
    const TOLines result = Calculated();
    ASSERT_GT(result.size(), 1);
    const int pages = pm.PageCount();
    {
        // Without the tools plug-in the 3D model says which service is missing.
        TTLQHJiSuanFrm fm;
        fm.Olines = result;
        fm.FormInitialize();
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.Button11Click());
        ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
        EXPECT_EQ(MessageRecorder::current()->entries()[0].text,
                  QStringLiteral("未找到服务/Services/Tools/AutoCAD/ExportACAD3D"));
        EXPECT_EQ(fm.ComboBox1->itemText(0), QStringLiteral("追加页面"));
        EXPECT_EQ(fm.ComboBox1->count(), pages + 1);
    }
    {
        // An elevation without its base point stops the stake-out before any page is made.
        TTLQHJiSuanFrm fm;
        fm.Olines = result;
        fm.FormInitialize();
        for (int k : {4, 5, 6})
            for (TLine& l : fm.QLOlinesSetSet11[2][k])
                DeleteKey(l.lineStr, QStringLiteral("IsCenPtLine="));
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.Button9Click());
        ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
        EXPECT_EQ(MessageRecorder::current()->entries()[0].text,
                  QStringLiteral("墩台1#的立面没有基点，不能立面放样！"));
        EXPECT_EQ(pm.PageCount(), pages);
    }
    {
        // Elevations of the three supports and the two girders on a new page.
        TTLQHJiSuanFrm fm;
        fm.Olines = GetMylinesOlinesSetOfUseType(kRailwayBridgeResultKind)[1];
        fm.FormInitialize();
        ASSERT_TRUE(fm.Button9Click());
        ASSERT_EQ(pm.PageCount(), pages + 1);
        const TOLinesSet page = pm.GetPageData(pages + 1);
        int elevations = 0, arrows = 0;
        for (qsizetype i = 1; i < page.size(); ++i) {
            EXPECT_EQ(page[i][1].LineGroupUseType, kRailwayPierElevationKind);
            elevations += !GetString(page[i][1].lineStr, QStringLiteral("DTName=")).isEmpty();
            for (qsizetype k = 1; k < page[i].size(); ++k)
                arrows += GetDouble(page[i][k].lineStr, QStringLiteral("IsArrow="), 0) == 1;
        }
        EXPECT_EQ(page.size() - 1, 3 + 2);
        EXPECT_EQ(elevations, 3);
        EXPECT_EQ(arrows, 3);
    }
    {
        // Plans of the foundations with the centre line onto a new page.
        TTLQHJiSuanFrm fm;
        fm.Olines = GetMylinesOlinesSetOfUseType(kRailwayBridgeResultKind).value(1);
        if (fm.Olines.size() < 2)
            fm.Olines = result;
        fm.FormInitialize();
        fm.PlanJC->setChecked(true);
        fm.PlanCs->setChecked(true);
        ASSERT_TRUE(fm.Button5Click());
        EXPECT_EQ(pm.PageCount(), pages + 2);
    }
}

// A route that starts at K9+815.709 with its profile from that chainage on:
// "桥梁综合计算" of three piers finds each rail top on the profile at the
// pier's chainage (as the grade gives it, worked out here), and so do the
// saved result and a new calculation after the project is reopened.
TEST_F(TLQLBuZhiForm, RailTopsOfARouteOffK0AreOnTheProfileAtTheirChainagesAlsoAfterReopening)
{
    RouteProject::SetPagesProvider([] { return ProjectPagesWithShownPage(); });
    const double k0 = 9815.709, k1 = 11190.921, h0 = 100, grade = 0.02;
    TOLines route = NorthRoute(k1 - k0);
    for (qsizetype i = 1; i < route.size(); ++i) {
        SetLineValue(route[i], QStringLiteral("lich0="), 9);
        SetLineValue(route[i], QStringLiteral("m0="), 815.709);
    }
    AppendOlinesToMylines(route);
    AppendOlinesToMylines(OfKind(Grades({{k0, h0}, {k1, h0 + grade * (k1 - k0)}}), kVerticalSectionKind));
    int k = 0;
    for (const TOLines& t : bridgelayout::TemplateObjects())
        AppendOlinesToMylines(MoveOlinesByOffset(t, 100 + 50 * ++k, 0));
    const double piers[] = {10650, 10682.7, 10715.4};
    AppendOlinesToMylines(
        LayoutObject({Record(kQLPier, QStringLiteral("1#"), piers[0]), Record(kQLPier, QStringLiteral("2#"), piers[1]),
                      Record(kQLPier, QStringLiteral("3#"), piers[2])},
                     3));
    // "桥梁综合计算" of the page's layout object, which answers no message.
    const auto calculate = [&] {
        TTLQLBuZhiFm fm;
        fm.Olines = GetMylinesOlinesSetOfUseType(kRailwayBridgeLayoutKind).value(1);
        fm.FormInitialize();
        MessageRecorder::current()->clear();
        fm.BtnCalculate->click();
        EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
            << MessageRecorder::current()->lastText().toStdString();
    };
    // The rail tops of the result form's elevation table, which must be the
    // profile's at each pier's chainage and the record's ZE of 0.1 ahead.
    const auto expectRailTops = [&](const TOLines& resultObject, const char* when) {
        TTLQHJiSuanFrm result;
        result.Olines = resultObject;
        result.FormInitialize();
        QTableWidget* e = result.AdvStringGrid2;
        QList<double> rails;
        for (int r = 1; r < e->rowCount(); ++r)
            if (Cell(e, r, 2) == QStringLiteral("轨顶高程"))
                rails << Cell(e, r, 3).toDouble();
        ASSERT_EQ(rails.size(), 3) << when;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(rails[i], h0 + grade * (piers[i] + 0.1 - k0), 1e-3) << when << ' ' << piers[i];
    };
    calculate();
    ASSERT_EQ(GetMylinesOlinesSetOfUseType(kRailwayBridgeResultKind).size(), 2);
    expectRailTops(GetMylinesOlinesSetOfUseType(kRailwayBridgeResultKind)[1], "calculated");

    // Saved as a project file, the page emptied and the file opened again.
    const QString file = dir.filePath(QStringLiteral("铁路桥.zeri"));
    pm.Hooks().AskSaveFileName = [&](const QString&) { return file; };
    ASSERT_TRUE(pm.SaveProject());
    ClearMylinesStore();
    pm.OpenProject(file);
    ASSERT_EQ(pm.CurFileName(), file);
    const TOLinesSet reopened = GetMylinesOlinesSetOfUseType(kRailwayBridgeResultKind);
    ASSERT_EQ(reopened.size(), 2);
    expectRailTops(reopened[1], "reopened");
    calculate();
    const TOLinesSet again = GetMylinesOlinesSetOfUseType(kRailwayBridgeResultKind);
    ASSERT_EQ(again.size(), 3);
    expectRailTops(again[2], "calculated after reopening");
}

// The pile-cap plan member of "项目信息管理(I)" from the templates as the
// ribbon makes them (105 to 108 with their defaults): the cap's outline alone
// (the 14 × 9.1 rectangle, its longitudinal axis up), keeping the placed
// copy's keys, centred over the foundation elevation with its top edge 5 below
// the elevation members; its nine piles inside it.
TEST_F(TLQLBuZhiForm, PileCapPlanMemberIsTheOutlineCentredUnderItsElevation)
{
    AppendOlinesToMylines(NorthRoute(500));
    AppendOlinesToMylines(OfKind(Grades({{0, 100}, {500, 100}}), kVerticalSectionKind));
    TOLines placed;
    const TPagePlacementHandler oldPlacement =
        SetPagePlacementHandler([&](const TOLines& o, const TUserDefPoint&) { placed = o; });
    const TObjectDispatchHost oldHost = ObjectDispatchHost();
    TObjectDispatchHost host = oldHost;
    host.BeginPlacement = [&](const TOLines& o, const TUserDefPoint&) { placed = o; };
    SetObjectDispatchHost(host);
    const TFormRunner oldRunner = SetFormRunner([](QDialog& d) {
        if (auto* fm = dynamic_cast<TCreateQiaoHanJieGouWuFrm*>(&d)) {
            EXPECT_TRUE(fm->Button3Click());
        }
        return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    auto* commands = dynamic_cast<TUIRibbonCommandManger*>(GetUIRibbonCommandManger().get());
    ASSERT_NE(commands, nullptr);
    QStringList names;
    for (quint32 id : {105u, 106u, 107u, 108u}) {
        placed.clear();
        commands->OnCommandExecute(id);
        ASSERT_GT(placed.size(), 1) << id;
        names << GetString(placed[1].lineStr, QStringLiteral("MBName="));
        AppendOlinesToMylines(MoveOlinesByOffset(placed, 100.0 + 60 * names.size(), 0));
    }
    SetFormRunner(oldRunner);
    SetObjectDispatchHost(oldHost);
    SetPagePlacementHandler(oldPlacement);
    TLine pier = Record(kQLPier, QStringLiteral("1#"), 133, names[0]);
    for (const auto& [k, v] : {std::pair{"DSMBName=", names[1]}, {"DMMBName=", names[2]}, {"LTMBName=", names[3]}})
        Parse(pier.lineStr, QString::fromLatin1(k), v);
    TLine a0 = Record(kQLAbutment, QStringLiteral("0#"), 100, names[0]), a2 = a0;
    Parse(a2.lineStr, QStringLiteral("DTName="), QStringLiteral("2#"));
    Parse(a2.lineStr, QStringLiteral("DK="), QStringLiteral("165"));
    Parse(a2.lineStr, QStringLiteral("DK1="), QStringLiteral("166"));
    for (TLine* l : {&a0, &a2})
        for (const auto& [k, v] : {std::pair{"DSMBName=", names[1]}, {"DMMBName=", names[2]}, {"LTMBName=", names[3]}})
            Parse(l->lineStr, QString::fromLatin1(k), v);
    AppendOlinesToMylines(LayoutObject({a0, pier, a2}, 5));
    {
        TTLQLBuZhiFm fm;
        fm.Olines = GetMylinesOlinesSetOfUseType(kRailwayBridgeLayoutKind)[1];
        fm.FormInitialize();
        ASSERT_TRUE(fm.CalculateClick()) << MessageRecorder::current()->lastText().toStdString();
    }
    TTLQHJiSuanFrm fm;
    fm.Olines = GetMylinesOlinesSetOfUseType(kRailwayBridgeResultKind)[1];
    fm.FormInitialize();
    const int pages = pm.PageCount();
    QTest::mouseClick(fm.Button4, Qt::LeftButton);
    ASSERT_EQ(pm.PageCount(), pages + 1);
    ASSERT_EQ(pm.GetPageName(pages + 1), QStringLiteral("项目信息管理"));
    const TOLinesSet members = pm.GetPageData(pages + 1);
    const TOLines* plan = nullptr;
    const TOLines* cap = nullptr;
    TOLinesSet piles;
    double elevationBottom = 1e300;
    for (qsizetype i = 0; i < members.size(); ++i) {
        if (members[i].size() < 2)
            continue;
        const QString n = GetString(members[i][1].lineStr, QStringLiteral("Name="));
        const double direction = GetDouble(members[i][1].lineStr, QStringLiteral("BuildDirection="), -1);
        if (direction == 0 || n.contains(QStringLiteral("梁")))
            elevationBottom = std::min(elevationBottom, TOlinesHelper::GetLimit(members[i]).Bottom);
        if (n == QStringLiteral("1#-承台"))
            plan = &members[i];
        if (n == QStringLiteral("1#-基础-承台1"))
            cap = &members[i];
        if (n.startsWith(QStringLiteral("1#-桩基-")))
            piles.append(members[i]);
    }
    ASSERT_NE(plan, nullptr);
    ASSERT_NE(cap, nullptr);
    // The outline's four sides, no axis.
    EXPECT_EQ(plan->size() - 1, 4);
    for (qsizetype i = 1; i < plan->size(); ++i)
        EXPECT_NE(GetDouble((*plan)[i].lineStr, QStringLiteral("IsArrow="), 0), 1) << i;
    // The placed copy's keys stay beside the member's.
    for (const char* key : {"TYP=", "Angle=", "MBName="})
        EXPECT_TRUE(QString((*plan)[1].lineStr).contains(QString::fromLatin1(key))) << key;
    EXPECT_EQ(GetDouble((*plan)[1].lineStr, QStringLiteral("TYP="), 0), 100);
    // The cap, W 14 across the line and H 9.1 along it (as its elevation
    // shows it), turned with the line's direction up.
    const TUserDefRect pb = TOlinesHelper::GetLimit(*plan), cb = TOlinesHelper::GetLimit(*cap);
    EXPECT_NEAR(pb.Right - pb.Left, 14, 1e-6);
    EXPECT_NEAR(pb.Top - pb.Bottom, 9.1, 1e-6);
    EXPECT_NEAR(cb.Right - cb.Left, 9.1, 1e-6);
    EXPECT_NEAR((pb.Left + pb.Right) / 2, (cb.Left + cb.Right) / 2, 1e-6);
    EXPECT_NEAR(pb.Top, elevationBottom - 5, 1e-6);
    ASSERT_EQ(piles.size(), 9);
    for (const TOLines& p : piles) {
        const TUserDefRect b = TOlinesHelper::GetLimit(p);
        EXPECT_GT(b.Left, pb.Left);
        EXPECT_LT(b.Right, pb.Right);
        EXPECT_GT(b.Bottom, pb.Bottom);
        EXPECT_LT(b.Top, pb.Top);
    }
}
