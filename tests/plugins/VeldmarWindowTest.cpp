// The rail tool's window, its import of trolley files and its sleeper
// numbering: reading both layouts, the import dialog, the step, clear and
// set commands, the cell appearance and the project and configuration
// files. The window runs headless; its file dialogs answer from a queue.
#include "VeldmarFixtures.h"
#include "rail/Veldmar.h"
#include "rail/VeldmarRead.h"
#include "rail/VeldmarSet.h"
#include "rail/Veldmar_U_Import.h"

#include "forms/GridWidgetAdapter.h"
#include "rail/Veldmar_U_Main.h"

#include "ModalDialog.h"
#include "forms/JwGridP.h"
#include "project/LineDataBase.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"
#include "services/HostPaths.h"
#include "services/QPluginsEx.h"
#include "services/Serviceinitialize.h"
#include "services/TarvolaObjectTypeListP.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <gtest/gtest.h>

namespace {

QString ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}

TStringGridData GridOf(const QStringList& lines, QChar sep, int startRow)
{
    return SplitMeasurementLines(lines, sep, startRow);
}

TVeldmar AmbergRecord(const TTrolleyFixture& f, double ddk = 0)
{
    TVeldmar v;
    v.GetFormGrid(GridOf(f.AmbergLines(), QLatin1Char(' '), 3), ddk);
    return v;
}

// Answers the window's file dialogs in order: (file, filter index); an
// empty file cancels. Counts the dialogs shown.
struct DialogQueue
{
    QList<QPair<QString, int>> Answers;
    QStringList Titles;
    TVeldmarFileDialogHook Old;
    DialogQueue()
    {
        Old = TVeldmar_frmMain::FileDialog();
        TVeldmar_frmMain::FileDialog() = [this](QWidget*, TVeldmarFileDialog& d) {
            Titles << d.Title;
            if (Answers.isEmpty())
                return QString();
            const auto a = Answers.takeFirst();
            d.FilterIndex = a.second;
            return a.first;
        };
    }
    ~DialogQueue() { TVeldmar_frmMain::FileDialog() = Old; }
};

class VeldmarWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetUserConfigPath(dir.path() + QStringLiteral("/config"));
        MessageRecorder::current()->clear();
    }
    void TearDown() override { SetUserConfigPath(QString()); }
    QString File(const QString& name) const { return dir.filePath(name); }
    // A window holding the Amberg fixture's rows.
    std::unique_ptr<TVeldmar_frmMain> WindowWithRows(int rows = 20)
    {
        auto w = std::make_unique<TVeldmar_frmMain>();
        TTrolleyFixture f;
        f.Rows = rows;
        w->Veldmar->GetFormGrid(GridOf(f.AmbergLines(), QLatin1Char(' '), 3), 0);
        w->ImportDone(QStringLiteral("fixture.txt"));
        return w;
    }
    void SelectRows(TVeldmar_frmMain& w, int first, int last)
    {
        w.AdvStringGrid1->clearSelection();
        w.AdvStringGrid1->setRangeSelected(QTableWidgetSelectionRange(first, 0, last, 52), true);
    }
    QTemporaryDir dir;
    DialogQueue dialogs;
};

} // namespace

// ---- reading the trolley layouts --------------------------------------------

TEST(VeldmarRead, AmbergColumnsChainageCorrectionAndEmptyCells)
{
    TTrolleyFixture f;
    f.Cells[{2, 25}] = QStringLiteral("X25X");
    f.Cells[{3, 4}] = QString(); // empty elevation deviation
    f.Cells[{3, 9}] = QString(); // empty 5 m chord
    // Two blanks make an empty field: the row keeps its 51 fields.
    const TVeldmar v = AmbergRecord(f, 2.5);
    ASSERT_EQ(v.Count(), 20);
    EXPECT_EQ(v.GetLine(0)->GetLineInteger(QStringLiteral("RowCount")), 20);
    EXPECT_EQ(v.GetLine(0)->GetLineInteger(QStringLiteral("ColCount")), kVeldmarPreviewColumns);
    for (int i = 0; i <= v.Count(); ++i)
        EXPECT_FALSE(v.GetLine(i)->LineStr.contains(QStringLiteral("X25X"))) << i;
    EXPECT_EQ(v.Text(37, 2), QStringLiteral("备注2"));
    EXPECT_EQ(v.Text(38, 2), QStringLiteral("ID2"));
    EXPECT_EQ(v.Text(3, 1), QStringLiteral("1002.500000000000000"));
    EXPECT_DOUBLE_EQ(v.Value(3, 20), f.Chainage(20) + 2.5);
    EXPECT_EQ(v.Text(4, 3), QStringLiteral("0"));
    EXPECT_EQ(v.Text(9, 3), QStringLiteral("-"));
    EXPECT_EQ(v.Text(24, 3), QStringLiteral("-"));
    EXPECT_EQ(v.ShortID(), 8);
    EXPECT_EQ(v.GetLine(1)->Tag1, 8);
    EXPECT_DOUBLE_EQ(v.Value(34, 5), v.Value(7, 5)); // recalculated

    // Only the header row: an empty record with its counts.
    TVeldmar empty;
    empty.GetFormGrid(GridOf(f.AmbergLines().mid(0, 2), QLatin1Char(' '), 3), 0);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.GetLine(0)->GetLineInteger(QStringLiteral("RowCount")), 0);
    EXPECT_EQ(empty.ShortID(), 0);
}

TEST(VeldmarRead, TrimbleTransfersAndGuideRail)
{
    TTrolleyFixture f;
    f.Cells[{4, 7}] = QString();                // empty superelevation deviation
    f.Cells[{5, 5}] = QStringLiteral("1.2500"); // shortest text
    TVeldmar v;
    v.GetFormGrid2(GridOf(f.TrimbleLines(), QLatin1Char(','), 2), 2.5, -1);
    ASSERT_EQ(v.Count(), 20);
    EXPECT_EQ(v.Text(6, 4), QStringLiteral("0"));
    EXPECT_EQ(v.Text(39, 5), QStringLiteral("1.25"));
    EXPECT_EQ(v.Text(15, 1), QStringLiteral("-")); // empty chords
    EXPECT_EQ(v.Text(46, 1), QStringLiteral("-"));
    EXPECT_EQ(v.Text(8, 15), QStringLiteral("-")); // no partner near the end
    EXPECT_EQ(v.Text(8, 1), QStringLiteral("P9"));
    EXPECT_EQ(v.Text(16, 7), QStringLiteral("-1"));
    EXPECT_EQ(v.Text(17, 7), QStringLiteral("0.000000000000000"));
    EXPECT_EQ(v.Text(2, 7), QString());
    for (int i = 1; i <= 20; ++i)
        EXPECT_DOUBLE_EQ(v.Value(3, i), f.Chainage(i) + 2.5) << i;
}

TEST(VeldmarRead, AFileThatCannotBeReadLeavesTheOpenRecordAsItWas)
{
    TTrolleyFixture good;
    TVeldmar v = AmbergRecord(good);
    v.SetValue(19, 4, 0.5);
    v.Update(4, 4);
    const TVeldmar before = v;
    struct Case
    {
        int Row, Col;
        const char* Text;
        bool Trimble;
    };
    for (const Case c : {Case{7, 3, "K1+000", false}, Case{5, 9, "0.4x", false}, Case{6, 18, "1e999", false},
                         Case{4, 0, "P4>17<5", false}, Case{7, 2, "abc", true}, Case{3, 14, "zz", true},
                         // numeric cells of the Trimble layout are refused as the Amberg layout's are
                         Case{4, 3, "1O.5", true}, Case{6, 4, "inf", true}, Case{2, 10, "NaN", true}}) {
        TTrolleyFixture bad;
        bad.Cells[{c.Row, c.Col}] = QString::fromUtf8(c.Text);
        const QString error = ErrorOf([&] {
            if (c.Trimble)
                v.GetFormGrid2(GridOf(bad.TrimbleLines(), QLatin1Char(','), 2), 0, 1);
            else
                v.GetFormGrid(GridOf(bad.AmbergLines(), QLatin1Char(' '), 3), 0);
        });
        EXPECT_TRUE(error.contains(QStringLiteral("第%1行").arg(c.Row))) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.Text))) << error.toStdString();
        ASSERT_EQ(v.Count(), before.Count());
        for (int i = 0; i <= v.Count(); ++i)
            ASSERT_EQ(v.GetLine(i)->LineStr, before.GetLine(i)->LineStr) << c.Text << " row " << i;
    }
}

TEST(VeldmarRead, SplitKeepsEmptyFieldsAndStartsAtTheStartRow)
{
    const QStringList lines{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("1,,3"), QStringLiteral("4,5")};
    const TStringGridData g = SplitMeasurementLines(lines, QLatin1Char(','), 3);
    ASSERT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.ColCount(), kVeldmarPreviewColumns);
    EXPECT_EQ(g.Row(1).mid(0, 3), (QStringList{"1", "", "3"}));
    EXPECT_EQ(g.Cells(1, 2), QStringLiteral("5"));
    EXPECT_EQ(g.Cells(58, 0), QStringLiteral("58"));
    EXPECT_EQ(SplitMeasurementLines(lines, QLatin1Char(','), 9).RowCount(), 1);
    // A line wider than the preview widens it; nothing is cut off.
    QStringList wide(70, QStringLiteral("x"));
    wide[69] = QStringLiteral("last");
    const TStringGridData w = SplitMeasurementLines({wide.join(QLatin1Char(' '))}, QLatin1Char(' '), 1);
    EXPECT_EQ(w.Cells(69, 1), QStringLiteral("last"));
}

// ---- sleeper numbering ------------------------------------------------------

namespace {

TVeldmar RowsAt(const QList<double>& chainages)
{
    TTrolleyFixture f;
    f.Rows = int(chainages.size());
    for (int r = 1; r <= f.Rows; ++r)
        f.Cells[{r, 3}] = FormatFixed(chainages[r - 1], 3);
    return AmbergRecord(f);
}

TMyOLines NumberingList(int mode, int col, const QList<QPair<QString, double>>& sleepers,
                        const QList<QPair<QString, double>>& controls, double limit = 0.1)
{
    TMyOLines list;
    TMyLine* p = list.PropertyLine();
    p->SetLineValue(QStringLiteral("Mode="), mode);
    p->SetLineValue(QStringLiteral("Col="), col);
    p->SetLineValue(QStringLiteral("SCount="), int(sleepers.size()));
    p->SetLineValue(QStringLiteral("CCount="), int(controls.size()));
    p->SetLineValue(QStringLiteral("Limit="), limit, 15);
    for (int i = 0; i < std::max(sleepers.size(), controls.size()); ++i) {
        TMyLine l;
        if (i < sleepers.size()) {
            l.SetLineValue(QStringLiteral("SleeperNumber="), sleepers[i].first);
            l.SetLineValue(QStringLiteral("SleeperNumberDK="), sleepers[i].second, 4);
        }
        if (i < controls.size()) {
            l.SetLineValue(QStringLiteral("ControlPoint="), controls[i].first);
            l.SetLineValue(QStringLiteral("ControlPointDK="), controls[i].second, 4);
        }
        list.Add(l);
    }
    return list;
}

} // namespace

TEST(VeldmarSleepers, OwnNumberingMatchesWithinTheTolerance)
{
    TVeldmar v = RowsAt({100.05, 100.15, 100.4, 100.65});
    v.SleeperNumber(NumberingList(0, 37, {{"S1", 100.0}, {"S2", 100.3}, {"S3", 100.62}, {"S4", 100.68}}, {}));
    EXPECT_EQ(v.Text(37, 1), QStringLiteral("S1")); // 0.05 before the first point
    EXPECT_EQ(v.Text(37, 2), QStringLiteral(""));   // 0.15 from both neighbours
    EXPECT_EQ(v.Text(37, 3), QStringLiteral("S2")); // exactly the tolerance away
    EXPECT_EQ(v.Text(37, 4), QStringLiteral("S3")); // S3 and S4 both fit: the first listed
    // A negative tolerance acts as its size.
    TVeldmar w = RowsAt({100.05});
    w.SleeperNumber(NumberingList(0, 1, {{"S1", 100.0}}, {}, -0.1));
    EXPECT_EQ(w.Text(1, 1), QStringLiteral("S1"));
}

TEST(VeldmarSleepers, ControlPointNumberingAndRefusedTargets)
{
    TVeldmar v = RowsAt({99.4, 100.0, 100.6, 101.2, 101.8, 102.4, 103.0});
    const QString kept99 = v.Text(1, 1), kept103 = v.Text(1, 7);
    v.SleeperNumber(NumberingList(1, 1, {}, {{"A", 100}, {"B", 103}}));
    EXPECT_EQ(v.Text(1, 1), kept99);
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(v.Text(1, i), QStringLiteral("A00%1").arg(i - 1)) << i;
    EXPECT_EQ(v.Text(1, 7), kept103); // B is the last control point

    // Columns the recalculation writes would lose the numbers: refused.
    for (int col : {36, 21, 51}) {
        TVeldmar w = RowsAt({100.0});
        const QString before = w.GetLine(1)->LineStr;
        EXPECT_FALSE(ErrorOf([&] { w.SleeperNumber(NumberingList(0, col, {{"S1", 100.0}}, {})); }).isEmpty()) << col;
        EXPECT_EQ(w.GetLine(1)->LineStr, before);
    }
    // Without "Mode=" nothing happens.
    TVeldmar w = RowsAt({100.0});
    TMyOLines none;
    w.SleeperNumber(none);
    EXPECT_EQ(w.Text(1, 1), QStringLiteral("1001"));
}

// ---- the window ---------------------------------------------------------------

TEST(VeldmarPlugin, TheGalleryServiceOpensTheWindow)
{
    QTemporaryDir user;
    SetHostAppPath(QStringLiteral(TARVOLA_PROGRAM_DIR));
    SetUserConfigPath(user.path());
    InitializeHostServices();
    StartPluginHost();
    // As gallery 118 item 6 asks for it.
    const auto form = GetServiceByPathAndIID<IQFormService>(QStringLiteral("/Services/Survey/VeldmarForm"));
    ASSERT_TRUE(form);
    QString shown, caption;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (w) {
            shown = w->objectName();
            caption = w->windowTitle();
            w->close();
        }
    });
    form->ShowModal();
    EXPECT_EQ(shown, QStringLiteral("Veldmar_frmMain"));
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Veldmar - "))) << caption.toStdString();
    EXPECT_TRUE(caption.endsWith(QStringLiteral("新建工程.vdp"))) << caption.toStdString();
    // Closing the window wrote the sets to the user's configuration file.
    EXPECT_TRUE(QFileInfo::exists(user.filePath(QStringLiteral("RailConfiguretion.rts"))));
    StopPluginHost();
    EXPECT_FALSE(GetServiceByPathAndIID<IQFormService>(QStringLiteral("/Services/Survey/VeldmarForm")));
    FinalizeHostServices();
    SetHostAppPath(QString());
    SetUserConfigPath(QString());
}

TEST_F(VeldmarWindow, StepAndClearCommands)
{
    TVeldmar_frmMain empty;
    empty.IsSaved = true;
    empty.actLeftAdd->trigger();
    EXPECT_TRUE(empty.IsSaved);
    EXPECT_EQ(empty.Veldmar->Count(), 0);

    auto w = WindowWithRows();
    w->VeldmarSet->SetMode(1);
    w->VeldmarSet->SetStep(0.5);
    w->IsSaved = true;
    const TVeldmar before = *w->Veldmar;
    SelectRows(*w, 5, 7);
    w->actLeftDecrease->trigger();
    for (int i = 1; i <= 20; ++i) {
        const double expect = i >= 5 && i <= 7 ? -0.5 : 0;
        EXPECT_DOUBLE_EQ(w->Veldmar->Value(19, i), expect) << i;
        for (int key : {17, 18, 20})
            EXPECT_EQ(w->Veldmar->Text(key, i), before.Text(key, i)) << key;
    }
    EXPECT_FALSE(w->IsSaved);
    EXPECT_EQ(w->AdvStringGrid1->Cell(19, 6), QStringLiteral("-0.500000000000000"));
    EXPECT_EQ(w->AdvStringGrid1->Cell(26, 6), w->Veldmar->Text(26, 6));

    // "全部选定区域" in mode 2 writes "0" into both elevation keys.
    w->VeldmarSet->SetMode(2);
    w->Veldmar->SetValue(17, 6, 1.5);
    w->Veldmar->SetValue(18, 6, -1);
    w->Action21->trigger();
    for (int i = 5; i <= 7; ++i) {
        EXPECT_EQ(w->Veldmar->Text(17, i), QStringLiteral("0"));
        EXPECT_EQ(w->Veldmar->Text(18, i), QStringLiteral("0"));
    }
    EXPECT_DOUBLE_EQ(w->Veldmar->Value(19, 6), -0.5);

    // A row that cannot be stepped leaves every row as it was.
    w->Veldmar->SetText(17, 7, QStringLiteral("-"));
    const TVeldmar kept = *w->Veldmar;
    w->IsSaved = true;
    w->actLeftAdd->trigger();
    for (int i = 1; i <= 20; ++i)
        ASSERT_EQ(w->Veldmar->GetLine(i)->LineStr, kept.GetLine(i)->LineStr) << i;
    EXPECT_TRUE(w->IsSaved);
    EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
}

TEST_F(VeldmarWindow, CellColoursFormatsAndColumns)
{
    auto w = WindowWithRows();
    TMyLine* def = w->VeldmarSet->GetLine(5); // column 4
    def->SetLineValue(QStringLiteral("Limited="), 0);
    def->SetLineValue(QStringLiteral("LimitIMin="), -5.0, 2);
    def->SetLineValue(QStringLiteral("LimitIMax="), 5.0, 2);
    def->SetLineValue(QStringLiteral("LimitIIMin="), -10.0, 2);
    def->SetLineValue(QStringLiteral("LimitIIMax="), 10.0, 2);
    def->SetLineValue(QStringLiteral("DecimalPlaces="), 2);
    struct Case
    {
        const char* Text;
        QColor Colour;
        const char* Shown;
    };
    for (const Case c : {Case{"7", Qt::yellow, "7.00"}, Case{"-12", Qt::red, "-12.00"}, Case{"5", QColor(), "5.00"},
                         Case{"-10", Qt::yellow, "-10.00"}, Case{"-", QColor(), "-"}, Case{"*", QColor(), "*"}}) {
        w->AdvStringGrid1->SetCell(4, 3, QString::fromUtf8(c.Text));
        EXPECT_EQ(w->CellColor(4, 3), c.Colour) << c.Text;
        EXPECT_EQ(w->CellText(4, 3), QString::fromUtf8(c.Shown)) << c.Text;
    }
    // The grid paints what the rules say: row 3's cell yellow, row 11 (the
    // 5 m partner of the selected row 3) bold, the diagram beside it.
    w->AdvStringGrid1->SetCell(4, 3, QStringLiteral("7"));
    def->SetLineValue(QStringLiteral("Displayed="), 0);
    w->ApplySet();
    w->resize(1400, 800);
    w->show();
    SelectRows(*w, 2, 2);
    w->AdvStringGrid1->scrollToTop();
    const QImage shot = w->grab().toImage();
    shot.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("review/veldmar-window.png")));
    const QRect cell = w->AdvStringGrid1->visualRect(w->AdvStringGrid1->model()->index(3, 4));
    const QImage grid = w->AdvStringGrid1->viewport()->grab().toImage();
    EXPECT_EQ(grid.pixelColor(cell.left() + 2, cell.top() + 2), QColor(Qt::yellow));
    EXPECT_FALSE(w->Diagram().isNull());
    w->hide();

    def->SetLineValue(QStringLiteral("Limited="), 1);
    w->AdvStringGrid1->SetCell(4, 3, QStringLiteral("-12"));
    EXPECT_FALSE(w->CellColor(4, 3).isValid());

    w->VeldmarSet->GetLine(38)->SetLineValue(QStringLiteral("Displayed="), 1); // column 37
    w->ApplySet();
    EXPECT_TRUE(w->AdvStringGrid1->isColumnHidden(37));
    w->VeldmarSet->GetLine(38)->SetLineValue(QStringLiteral("Displayed="), 0);
    w->ApplySet();
    EXPECT_FALSE(w->AdvStringGrid1->isColumnHidden(37));
    EXPECT_EQ(w->actLeftDecrease->shortcut(), ShortCutToKeySequence(w->VeldmarSet->HotKey_Left_Decrease()));
    EXPECT_EQ(w->AdvStringGrid1->horizontalHeaderItem(51)->text(), QStringLiteral("轨距变化率"));
    // The titles are the data set's captions but for the shortened column 27.
    EXPECT_EQ(w->AdvStringGrid1->horizontalHeaderItem(26)->text(), QStringLiteral("平面位置"));
    EXPECT_EQ(w->AdvStringGrid1->horizontalHeaderItem(27)->text(), QStringLiteral("平面位置邻点递"));
    EXPECT_EQ(w->AdvStringGrid1->horizontalHeaderItem(50)->text(), QStringLiteral("实测150m轨向"));
    EXPECT_EQ(w->AdvStringGrid1->horizontalHeaderItem(52)->text(), QStringLiteral("三角坑"));
    EXPECT_EQ(w->AdvStringGrid1->Cell(52, 2), w->Veldmar->Text(152, 2));
}

// The measured rows shown as the program shows its grids (columns kept as
// wide as their texts): no chainage or deviation is cut by its column, as
// each cell is shown (its decimals, bold rows), after the set's widths.
TEST_F(VeldmarWindow, ShownCellsAreNotCutByTheirColumn)
{
    KeepEveryGridFitted();
    auto w = WindowWithRows();
    w->show();
    QApplication::processEvents();
    const QTableWidget& g = *w->AdvStringGrid1;
    int checked = 0;
    for (int c = 0; c < g.columnCount(); ++c) {
        if (g.isColumnHidden(c))
            continue;
        for (int r = 1; r < g.rowCount(); ++r) {
            QFont font = g.font();
            font.setBold(w->CellBold(r));
            const QString shown = w->CellText(c, r);
            ++checked;
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown) + 6, g.columnWidth(c))
                << g.horizontalHeaderItem(c)->text().toStdString() << " row " << r << ": " << shown.toStdString();
        }
    }
    EXPECT_GT(checked, 100);
    w->hide();
    StopKeepingEveryGridFitted();
}

TEST_F(VeldmarWindow, SetListsShortcutsAndSwitching)
{
    auto w = WindowWithRows();
    for (int k = 1; k <= 11; ++k) {
        TVeldmarSet s;
        s.GetDefaultSet();
        s.SetSetName(QStringLiteral("配置%1").arg(k));
        s.SetStep(k);
        w->VeldmarSets->Add(s);
    }
    w->BuildSetLists();
    for (QMenu* list : {w->mnuSets, w->pmnSets}) {
        ASSERT_EQ(list->actions().size(), 12);
        for (int k = 0; k < 12; ++k) {
            const QKeySequence expect = k <= 9 ? QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + k)) : QKeySequence();
            EXPECT_EQ(list->actions()[k]->shortcut(), expect) << k;
        }
        EXPECT_TRUE(list->actions()[0]->isChecked());
    }
    w->pmnSets->actions()[4]->trigger();
    EXPECT_EQ(w->VeldmarSets->Id(), 4);
    EXPECT_EQ(w->VeldmarSet, w->VeldmarSets->Set(4));
    EXPECT_DOUBLE_EQ(w->VeldmarSet->Step(), 4);
    EXPECT_TRUE(w->mnuSets->actions()[4]->isChecked());
    EXPECT_FALSE(w->mnuSets->actions()[0]->isChecked());

    // Modes: plane and elevation exclude each other and set the set's modes.
    w->actRightAdjust->trigger();
    EXPECT_EQ(w->VeldmarSet->Mode(), 2);
    EXPECT_FALSE(w->actLeftAdjust->isChecked());
    w->actDrawPlane->setChecked(false);
    w->actDrawElevation->setChecked(false);
    w->actDrawElevation->trigger();
    w->actDrawElevation->trigger();
    EXPECT_EQ(w->VeldmarSet->DrawMode(), 0);
}

TEST_F(VeldmarWindow, PartnerRowsAreMarkedByTheirOwnPartner)
{
    auto w = WindowWithRows();
    ASSERT_EQ(w->Veldmar->GetLine(3)->Tag1, 8);
    SelectRows(*w, 3, 3);
    EXPECT_TRUE(w->Veldmar->GetLine(3)->lsSelected);
    EXPECT_TRUE(w->Veldmar->GetLine(11)->lsSelected);
    EXPECT_TRUE(w->CellBold(11));
    EXPECT_FALSE(w->CellBold(3));
    SelectRows(*w, 5, 5);
    EXPECT_FALSE(w->CellBold(11));
    EXPECT_TRUE(w->CellBold(13));
    EXPECT_FALSE(w->Veldmar->GetLine(3)->lsSelected);
    // Rows 13 to 20 have no partner: selecting row 20 marks no other row
    // (row 10 is not its partner), nor the record's property line.
    SelectRows(*w, 20, 20);
    for (int i = 1; i < 20; ++i)
        EXPECT_FALSE(w->Veldmar->GetLine(i)->lsSelected || w->CellBold(i)) << i;
    EXPECT_FALSE(w->Veldmar->GetLine(0)->lsCopied);
}

TEST_F(VeldmarWindow, ImportDialogDefaultsPreviewAndConfirm)
{
    TVeldmar_frmMain w;
    w.show();
    TTrolleyFixture f;
    TTrolleyFixture::Write(File(QStringLiteral("amberg.txt")), f.AmbergLines());
    TTrolleyFixture::Write(File(QStringLiteral("trimble.csv")), f.TrimbleLines());
    bool checked = false;
    WhenModal<TVeldmar_frmImport>([&](TVeldmar_frmImport& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("导入数据"));
        EXPECT_TRUE(d.rbBlank->isChecked());
        EXPECT_EQ(d.spnStartRow->value(), 3);
        EXPECT_FALSE(d.cmbGuide->isEnabled());
        d.rbTrimble->click();
        EXPECT_TRUE(d.rbComma->isChecked());
        EXPECT_EQ(d.spnStartRow->value(), 2);
        EXPECT_TRUE(d.cmbGuide->isEnabled());
        d.rbAmberg->click();
        EXPECT_TRUE(d.rbBlank->isChecked());
        EXPECT_EQ(d.spnStartRow->value(), 3);
        EXPECT_FALSE(d.cmbGuide->isEnabled());
        // Without a file, "确定" says what is missing and imports nothing.
        MessageRecorder::current()->clear();
        d.OkClick();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(w.Veldmar->Count(), 0);
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("没有可导入的测量数据，请先用“浏览”选择有数据的文件。"));
        // The comma keeps an empty field between two others.
        TTrolleyFixture::Write(File(QStringLiteral("commas.csv")), {QStringLiteral("1,,3")});
        d.rbComma->setChecked(true);
        d.spnStartRow->setValue(1);
        d.LoadFile(File(QStringLiteral("commas.csv")));
        EXPECT_EQ(d.grdPreview->Cell(0, 1), QStringLiteral("1"));
        EXPECT_EQ(d.grdPreview->Cell(1, 1), QString());
        EXPECT_EQ(d.grdPreview->Cell(2, 1), QStringLiteral("3"));
        // A file that cannot be read leaves the preview as it was.
        d.LoadFile(File(QStringLiteral("no-such-file.csv")));
        EXPECT_EQ(d.grdPreview->Cell(2, 1), QStringLiteral("3"));
        EXPECT_EQ(d.edtFile->text(), File(QStringLiteral("commas.csv")));
        d.rbBlank->setChecked(true);
        d.spnStartRow->setValue(3);
        // The file's third line stands in grid row 1.
        dialogs.Answers.append({File(QStringLiteral("amberg.txt")), 1});
        d.BrowseClick();
        EXPECT_EQ(d.grdPreview->Cell(0, 1), QStringLiteral("P1"));
        EXPECT_EQ(d.grdPreview->rowCount(), 21);
        EXPECT_EQ(d.grdPreview->Cell(7, 0), QStringLiteral("7"));
        // A chainage correction that is not a number: the dialog stays.
        d.edtDDK->setText(QStringLiteral("x"));
        d.OkClick();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(w.Veldmar->Count(), 0);
        d.edtDDK->setText(QStringLiteral("2.5"));
        d.OkClick();
        checked = true;
    });
    w.Action6->trigger();
    ASSERT_TRUE(checked);
    ASSERT_EQ(w.Veldmar->Count(), 20);
    EXPECT_DOUBLE_EQ(w.Veldmar->Value(3, 1), 1002.5);
    EXPECT_EQ(w.AdvStringGrid1->Cell(0, 20), QStringLiteral("P20"));
    EXPECT_EQ(w.DataFileName, File(QStringLiteral("amberg.txt")));
    EXPECT_FALSE(w.IsSaved);

    // Trimble through the dialog, with the guide rail "-1".
    WhenModal<TVeldmar_frmImport>([&](TVeldmar_frmImport& d) {
        d.rbTrimble->click();
        d.cmbGuide->setCurrentIndex(1);
        d.LoadFile(File(QStringLiteral("trimble.csv")));
        d.OkClick();
    });
    w.Action6->trigger();
    EXPECT_EQ(w.Veldmar->Text(16, 3), QStringLiteral("-1"));
    EXPECT_EQ(w.Veldmar->Text(1, 3), QStringLiteral("2003"));

    // An empty file: said with its name; the project keeps its rows.
    const int rows = w.Veldmar->Count();
    TTrolleyFixture::Write(File(QStringLiteral("empty.csv")), {});
    QString said;
    WhenModal<TVeldmar_frmImport>([&](TVeldmar_frmImport& d) {
        MessageRecorder::current()->clear();
        dialogs.Answers.append({File(QStringLiteral("empty.csv")), 1});
        d.BrowseClick();
        said = MessageRecorder::current()->lastText();
        d.OkClick();
        d.reject();
    });
    w.Action6->trigger();
    EXPECT_EQ(said, QStringLiteral("文件“%1”从第3行起没有测量数据，无法导入。")
                        .arg(QDir::toNativeSeparators(File(QStringLiteral("empty.csv")))));
    EXPECT_EQ(w.Veldmar->Count(), rows);

    // Closing after an import asks; Cancel keeps the window open.
    MessageRecorder::current()->clear();
    MessageRecorder::current()->queueAnswer(IDCANCEL);
    w.close();
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("是否保存当前工程?"));
    EXPECT_TRUE(w.isVisible());
    MessageRecorder::current()->queueAnswer(IDNO);
    w.close();
    EXPECT_FALSE(w.isVisible());
}

// A chainage no record can label by whole metres (1E15 m and more) is refused
// at "确定" naming its row and text, in both layouts; nothing is imported.
TEST_F(VeldmarWindow, ImportRefusesAChainageBeyondTheRange)
{
    TVeldmar_frmMain w;
    w.show();
    struct Case
    {
        const char* Text;
        bool Trimble;
    };
    for (const Case c : {Case{"1e19", false}, Case{"1e308", false}, Case{"1e15", true}, Case{"-1e19", true}}) {
        TTrolleyFixture f;
        f.Cells[{5, c.Trimble ? 2 : 3}] = QString::fromLatin1(c.Text);
        const QString file = File(c.Trimble ? QStringLiteral("far.csv") : QStringLiteral("far.txt"));
        TTrolleyFixture::Write(file, c.Trimble ? f.TrimbleLines() : f.AmbergLines());
        QString said;
        bool stayed = false;
        WhenModal<TVeldmar_frmImport>([&](TVeldmar_frmImport& d) {
            if (c.Trimble)
                d.rbTrimble->click();
            dialogs.Answers.append({file, 1});
            d.BrowseClick();
            MessageRecorder::current()->clear();
            d.OkClick();
            said = MessageRecorder::current()->lastText();
            stayed = d.isVisible();
            d.reject();
        });
        w.Action6->trigger();
        EXPECT_TRUE(stayed) << c.Text;
        EXPECT_EQ(said, QStringLiteral("测量数据第5行的里程“%1”超出里程的范围（绝对值须小于1E15米），数据未导入。")
                            .arg(QString::fromLatin1(c.Text)));
        EXPECT_EQ(w.Veldmar->Count(), 0) << c.Text;
    }
}

// The refusal at "确定" is the window the user answers: the progress
// "正在计算..." is gone before it and does not come up while it waits.
TEST_F(VeldmarWindow, TheImportRefusalStandsWithoutItsProgress)
{
    TVeldmar_frmMain w;
    w.show();
    // Measurements that the calculation cannot take (their differences
    // overflow): refused after the calculation has started.
    TTrolleyFixture f;
    for (int c = 4; c <= 12; ++c) {
        f.Cells[{5, c}] = QStringLiteral("1.7e308");
        f.Cells[{6, c}] = QStringLiteral("-1.7e308");
    }
    const QString file = File(QStringLiteral("huge.txt"));
    TTrolleyFixture::Write(file, f.AmbergLines());
    QStringList said;
    int progressShown = 0;
    const MessageBoxHandler before = SetMessageBoxHandler([&](const QString& text, unsigned short, const QString&) {
        said << text;
        // As long as a user takes to read it.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 800)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QProgressDialog* p : top->findChildren<QProgressDialog*>())
                progressShown += p->isVisible();
        return int(IDOK);
    });
    bool stayed = false;
    WhenModal<TVeldmar_frmImport>([&](TVeldmar_frmImport& d) {
        dialogs.Answers.append({file, 1});
        d.BrowseClick();
        d.OkClick();
        stayed = d.isVisible();
        d.reject();
    });
    w.Action6->trigger();
    SetMessageBoxHandler(before);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("无效"))) << said[0].toStdString();
    EXPECT_EQ(progressShown, 0);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(w.Veldmar->Count(), 0);
}

TEST_F(VeldmarWindow, SleeperNumberingCommandReadsTheStoredSettings)
{
    auto w = WindowWithRows(5);
    {
        TLineFDBase db(w->SetsFileName);
        TMyOLines list = NumberingList(0, 37, {{"S1", 1000.0}, {"S3", 1001.25}}, {});
        db.PutObject(list, kVeldmarSleeperObject, 1, 1);
    }
    w->IsSaved = true;
    w->Action1->trigger();
    EXPECT_EQ(w->Veldmar->Text(37, 1), QStringLiteral("S1"));
    EXPECT_EQ(w->Veldmar->Text(37, 2), QString());
    EXPECT_EQ(w->Veldmar->Text(37, 3), QStringLiteral("S3"));
    EXPECT_EQ(w->AdvStringGrid1->Cell(37, 3), QStringLiteral("S3"));
    EXPECT_FALSE(w->IsSaved); // the numbers are saved with the project
}

TEST_F(VeldmarWindow, SaveSaveAsBackupAndReopen)
{
    auto w = WindowWithRows(200);
    w->resize(1200, 800);
    w->show();
    // "保存" on a new project opens the save dialog; cancelling keeps it new.
    w->actSaveProject->trigger();
    EXPECT_EQ(dialogs.Titles.value(0), QStringLiteral("另存工程"));
    EXPECT_TRUE(w->IsNew);
    EXPECT_FALSE(w->IsSaved);

    const QString file = File(QStringLiteral("轨道 工程.vdp"));
    dialogs.Answers.append({file, 1});
    w->SetTopVisibleRow(120);
    ASSERT_EQ(w->TopVisibleRow(), 120);
    w->actSaveProject->trigger();
    EXPECT_FALSE(w->IsNew);
    EXPECT_TRUE(w->IsSaved);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Veldmar - ") + file);
    ASSERT_TRUE(QFileInfo::exists(file));
    // A second "保存" writes nothing.
    QFile::remove(file);
    w->actSaveProject->trigger();
    EXPECT_FALSE(QFileInfo::exists(file));
    w->IsSaved = false;
    w->actSaveProject->trigger();
    ASSERT_TRUE(QFileInfo::exists(file));

    // A backup tick with changes writes the ".bak" and leaves the state.
    w->SetTopVisibleRow(3);
    w->Veldmar->SetValue(19, 2, 0.5);
    w->IsSaved = false;
    w->AutoSaveTick();
    EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".bak")));
    EXPECT_FALSE(w->IsSaved);
    EXPECT_FALSE(w->IsNew);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Veldmar - ") + file);
    EXPECT_EQ(w->ProjectFileName, file);
    QFile::remove(file + QStringLiteral(".bak"));
    w->IsSaved = true;
    w->AutoSaveTick();
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".bak")));

    // Save as onto an existing file: No writes nothing and keeps the name.
    const QString other = File(QStringLiteral("other.vdp"));
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    MessageRecorder::current()->clear();
    MessageRecorder::current()->queueAnswer(IDNO);
    dialogs.Answers.append({other, 1});
    w->actSaveAs->trigger();
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("文件已存在，是否替换?"));
    EXPECT_EQ(w->ProjectFileName, file);
    EXPECT_EQ(QFileInfo(other).size(), 3);
    // Yes with a save that fails (a data set of a row lacking its keys)
    // keeps the old file whole.
    const TLineString row1 = w->Veldmar->GetLine(1)->LineStr;
    w->Veldmar->GetLine(1)->LineStr = TLineString();
    MessageRecorder::current()->queueAnswer(IDYES);
    dialogs.Answers.append({other, 2});
    w->actSaveAs->trigger();
    w->Veldmar->GetLine(1)->LineStr = row1;
    EXPECT_EQ(QFileInfo(other).size(), 3);
    EXPECT_EQ(w->ProjectFileName, file);
    EXPECT_EQ(w->ProjectFileFormat, 1);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files).size(), 0);
    // Yes with a good save replaces it.
    MessageRecorder::current()->queueAnswer(IDYES);
    dialogs.Answers.append({other, 1});
    w->actSaveAs->trigger();
    EXPECT_EQ(w->ProjectFileName, other);
    EXPECT_GT(QFileInfo(other).size(), 3);

    // The project saved with row 120 at the top opens there, with its rows.
    MessageRecorder::current()->clear();
    TVeldmar_frmMain reopened(nullptr, {file});
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    reopened.resize(1200, 800);
    reopened.show();
    EXPECT_FALSE(reopened.IsNew);
    EXPECT_TRUE(reopened.IsSaved);
    ASSERT_EQ(reopened.Veldmar->Count(), 200);
    EXPECT_EQ(reopened.Veldmar->TopRow(), 120);
    EXPECT_EQ(reopened.TopVisibleRow(), 120);
    EXPECT_EQ(reopened.AdvStringGrid1->Cell(0, 200), QStringLiteral("P200"));
    // Scrolling changes the project.
    reopened.SetTopVisibleRow(1);
    reopened.AdvStringGrid1->verticalScrollBar()->setValue(40);
    EXPECT_FALSE(reopened.IsSaved);
    reopened.IsSaved = true;
    reopened.hide();
    w->hide();
}

TEST_F(VeldmarWindow, OpenFailuresAndTheConfigurationFile)
{
    // A deleted configuration file comes back with the default set only.
    {
        TVeldmar_frmMain w;
        EXPECT_EQ(w.VeldmarSets->Count(), 0);
        EXPECT_EQ(w.VeldmarSets->Id(), 0);
        EXPECT_EQ(w.VeldmarSet->SetName(), QStringLiteral("缺省配置"));
        w.VeldmarSet->SetStep(0.25);
    }
    {
        TVeldmar_frmMain w;
        EXPECT_DOUBLE_EQ(w.VeldmarSet->Step(), 0.25); // written when the window went
    }
    QFile::remove(UserConfigPath() + QStringLiteral("RailConfiguretion.rts"));
    {
        TVeldmar_frmMain w;
        EXPECT_EQ(w.VeldmarSets->Count(), 0);
        EXPECT_DOUBLE_EQ(w.VeldmarSet->Step(), 1);
    }
    EXPECT_TRUE(QFileInfo::exists(UserConfigPath() + QStringLiteral("RailConfiguretion.rts")));

    auto w = WindowWithRows(10);
    dialogs.Answers.append({File(QStringLiteral("missing.vdp")), 1});
    MessageRecorder::current()->queueAnswer(IDNO);
    w->actOpenProject->trigger();
    EXPECT_EQ(w->ProjectFileName, TVeldmar_frmMain::DefaultProjectFile());
    EXPECT_EQ(w->Veldmar->Count(), 10);
    // The new project's file lies in the user's documents, not in a hidden folder.
    EXPECT_EQ(QFileInfo(TVeldmar_frmMain::DefaultProjectFile()).absolutePath(),
              QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                  .filePath(QStringLiteral("Tarvola轨道精调")));
    // Not a database: the error is shown, name and rows stay.
    const QString text = File(QStringLiteral("text.vdp"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database at all, just some text that is long enough");
    }
    dialogs.Answers.append({text, 1});
    MessageRecorder::current()->clear();
    MessageRecorder::current()->queueAnswer(IDNO);
    w->actOpenProject->trigger();
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 2);
    EXPECT_EQ(MessageRecorder::current()->entries()[1].text, QStringLiteral("工程文件格式错误，请重新选择文件"));
    EXPECT_EQ(w->ProjectFileName, TVeldmar_frmMain::DefaultProjectFile());
    EXPECT_EQ(w->Veldmar->Count(), 10);

    // "新建" after the import asks; No empties the project.
    MessageRecorder::current()->clear();
    MessageRecorder::current()->queueAnswer(IDNO);
    w->actNewProject->trigger();
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("是否保存当前工程?"));
    EXPECT_EQ(w->Veldmar->Count(), 0);
    EXPECT_TRUE(w->IsNew);
    EXPECT_TRUE(w->DataFileName.isEmpty());
    MessageRecorder::current()->clear();
    w->actNewProject->trigger();
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
}

TEST(VeldmarImport, RecalculationReportsProgressAndAStopLeavesTheRecordAsItWas)
{
    TTrolleyFixture f;
    f.Rows = 9000;
    TVeldmar v = AmbergRecord([] {
        TTrolleyFixture small;
        small.Rows = 12;
        return small;
    }());
    const QString before = v.GetLine(5)->LineStr;
    QList<std::pair<int, int>> reports;
    v.Progress = [&](int done, int total) {
        reports.append({done, total});
        return reports.size() < 3;
    };
    EXPECT_EQ(ErrorOf([&] { v.GetFormGrid(GridOf(f.AmbergLines(), QLatin1Char(' '), 3), 0); }), kMsgVeldmarCancelled);
    EXPECT_EQ(v.Count(), 12);
    EXPECT_EQ(v.GetLine(5)->LineStr, before);
    ASSERT_EQ(reports.size(), 3);
    EXPECT_EQ(reports[0], std::pair(0, 18000));
    EXPECT_EQ(reports[1], std::pair(4096, 18000));

    // Let through, the steps run up to their number.
    reports.clear();
    v.Progress = [&](int done, int total) {
        reports.append({done, total});
        return true;
    };
    v.GetFormGrid(GridOf(f.AmbergLines(), QLatin1Char(' '), 3), 0);
    EXPECT_EQ(v.Count(), 9000);
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last(), std::pair(18000, 18000));
    for (qsizetype i = 1; i < reports.size(); ++i)
        EXPECT_LT(reports[i - 1].first, reports[i].first);
}
