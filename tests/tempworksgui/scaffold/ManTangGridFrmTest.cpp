// The full-hall scaffold form: new tables from the function-table gallery,
// the transverse poles rebuilt from the spacing and densification tables
// after a double click, and the initial layout that keeps the old poles when
// a step fails.
#include "WorkbookExportScope.h"
#include "ClosedOutlineFixture.h"
#include "DispatchedFormFixture.h"
#include "GalleryPick.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "LibreOfficeSupport.h"
#include "ReportServicesScope.h"
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "falsework/scaffold/ManTangQuery.h"
#include "forms/VirtualTreesExP.h"
#include "scaffold/ManTangGridFrm.h"
#include "services/QPluginsEx.h"
#include "services/SondrelInf.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "services/JwExportFuncP.h"
#include "workbook/WorkbookReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QJsonArray>
#include <QLineEdit>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

TOLines Chain(const QList<TUserDefPoint>& pts, int kind)
{
    TOLines o{TLine()};
    for (qsizetype i = 0; i < pts.size(); ++i) {
        TLine l = GetLineFromTwoPoint(pts[i], pts[(i + 1) % pts.size()]);
        l.LineGroupUseType = kind;
        o.append(l);
    }
    return o;
}

TOLines Section()
{
    TOLines o = Chain({{0, 0}, {6, 0}, {6, 2}, {0, 2}}, kSectionKind);
    o.append(Chain({{1.5, 0.3}, {4.5, 0.3}, {4.5, 1.7}, {1.5, 1.7}}, kSectionKind).mid(1));
    return o;
}

TOLines Table(int kind, const QStringList& values) { return DrawnValueTable(kind, values, {20, 10}); }

TLine Member(const QString& name, const QString& arg)
{
    TLine l = CreateDefaultLine();
    Parse(l.lineStr, QStringLiteral("GouJianName="), name);
    ParseFloat(l.lineStr, QStringLiteral("MaterialR="), kPropSeparator, 6, kPropTerminator, 15);
    ParseFloat(l.lineStr, QStringLiteral("MaterialE="), kPropSeparator, 1e7, kPropTerminator, 15);
    Parse(l.lineStr, QStringLiteral("MaterialArg="), arg);
    return l;
}

TOLines MemberSection(int lx, double a1, double a2)
{
    TLine arg = CreateDefaultLine();
    Parse(arg.lineStr, QStringLiteral("Arg1="), FloatToStr(a1));
    Parse(arg.lineStr, QStringLiteral("Arg2="), FloatToStr(a2));
    return TGouJianGrid::GetTypeSection(lx, arg);
}

// With the section keys the member-table form writes.
void AddMember(TGouJianGrid& g, const QString& name, const QString& arg, int lx, double a1, double a2)
{
    TLine l = Member(name, arg);
    Parse(l.lineStr, QStringLiteral("SecLX="), lx == 4 ? QStringLiteral("圆环截面") : QStringLiteral("矩形截面"));
    Parse(l.lineStr, QStringLiteral("SecArg="), FloatToStr(a1) + QLatin1Char(',') + FloatToStr(a2));
    g.AddGouJian(l, MemberSection(lx, a1, a2));
}

TOLines Members()
{
    TGouJianGrid g;
    AddMember(g, QStringLiteral("Φ48×3.5"), QStringLiteral("205,125,400"), 4, 48, 3.5);
    AddMember(g, QStringLiteral("10×10方木"), QStringLiteral("12,1.3,400"), 5, 100, 100);
    AddMember(g, QStringLiteral("15×15方木"), QStringLiteral("12,1.3,400"), 5, 150, 150);
    AddMember(g, QStringLiteral("竹胶板"), QStringLiteral("50,1.5,400"), 5, 1000, 15);
    TOLines o = g.GetOlines();
    return MoveOlinesByOffset(o, 30, 5);
}

QStringList LayoutValues(const QString& lh = QStringLiteral("0.45"), const QString& order = QStringLiteral("上纵下横"))
{
    return {QStringLiteral("Φ48×3.5"),
            QStringLiteral("1.2"),
            lh,
            QStringLiteral("竹胶板"),
            order,
            QStringLiteral("10×10方木"),
            QStringLiteral("15×15方木"),
            QStringLiteral("0"),
            QStringLiteral("0.3"),
            QStringLiteral("0.9"),
            QStringLiteral("0.85")};
}

// Records what the scaffold report service is handed.
class TRecordingManTangWord : public TJwService, public IManTangWord
{
public:
    void* QueryInterface(const QUuid& iid) override
    {
        if (void* p = QueryInterfaceOf<IManTangWord>(this, iid))
            return p;
        return TJwService::QueryInterface(iid);
    }
    void ExportToWord(TLine& argLine, TOlinesSetSet& results) override
    {
        Arg = argLine;
        ResultCount = int(results.size());
    }
    static inline TLine Arg;
    static inline int ResultCount = 0;
};

QTreeWidgetItem* Node(const TManTangGrid_Frm& fm, int position) { return fm.QueryTree->NodeList()[position].Node; }

class ScaffoldForm : public DispatchedFormTest<TManTangGrid_Frm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_placement = SetPagePlacementHandler([this](const TOLines& o, const TUserDefPoint&) { placed = o; });
    }
    void TearDown() override
    {
        SetPagePlacementHandler(m_placement);
        UnregisterUIRibbonCommandManger();
        DispatchedFormTest::TearDown();
    }
    // Section, tables, member table and n poles 0.5 apart inside a frame.
    void PutScaffold(int n, const QString& lh = QStringLiteral("0.45"),
                     const QString& order = QStringLiteral("上纵下横"))
    {
        TOLinesSet page{TOLines(),
                        Chain({{-5, -10}, {60, -10}, {60, 30}, {-5, 30}}, kRectangleKind),
                        Section(),
                        Table(kScaffoldLayoutTableKind, LayoutValues(lh, order)),
                        MoveOlinesByOffset(Table(kStandardLoadTableKind,
                                                 {QStringLiteral("2.5"), QStringLiteral("1.5"), QStringLiteral("1"),
                                                  QStringLiteral("2"), QStringLiteral("1.5"), QStringLiteral("1"),
                                                  QStringLiteral("26"), QStringLiteral("1.2"), QStringLiteral("1.4"),
                                                  QStringLiteral("1.05"), QStringLiteral("1.5")}),
                                           0, 10),
                        Members()};
        for (int i = 0; i < n; ++i) {
            TLine p = GetLineFromTwoPoint({0.25 + 0.5 * i, 0}, {0.25 + 0.5 * i, -4});
            p.LineGroupUseType = kTransversePoleKind;
            Parse(p.lineStr, QStringLiteral("Id="), QString::number(i + 1));
            page.append(TOLines{TLine(), p});
        }
        AddOlinesSetToMylines(page);
    }
    TOLines placed;

private:
    TPagePlacementHandler m_placement;
};

} // namespace

TEST_F(ScaffoldForm, GalleryMakesNewLayoutAndLoadTables)
{
    QStringList titles;
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TManTangGrid_Frm&>(d);
        EXPECT_TRUE(fm.Button4->isHidden());
        // One page: the layout table's or the load table's.
        const bool layout = fm.FunType == 1;
        titles << fm.windowTitle();
        EXPECT_EQ(fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(fm.TabSheet1)), layout);
        EXPECT_EQ(fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(fm.TabSheet2)), !layout);
        if (layout) {
            // The member rows offer the shipped members before any member
            // table is drawn.
            for (int row : {1, 4, 6, 7}) {
                auto* list = qobject_cast<QComboBox*>(fm.AdvStringGrid1->cellWidget(row, 1));
                EXPECT_TRUE(list && list->findText(QStringLiteral("Φ48×3.5")) >= 0) << row;
                EXPECT_TRUE(list && list->findText(QStringLiteral("15×15方木")) >= 0) << row;
            }
            auto* pole = qobject_cast<QComboBox*>(fm.AdvStringGrid1->cellWidget(1, 1));
            EXPECT_EQ(pole ? pole->currentText() : QString(), QStringLiteral("Φ48×3.5"));
        }
        // Every caption shows whole ("计算模板及小楞时 施工人员、材料、机具荷载(kN/㎡)").
        QTableWidget* grid = layout ? fm.AdvStringGrid1 : fm.AdvStringGrid2;
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (const QTableWidgetItem* caption = grid->item(r, 0)) {
                EXPECT_GE(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance(caption->text()))
                    << caption->text().toStdString();
            }
        }
        fm.Button1->click();
        return fm.result();
    };
    PickGalleryItem(77, QStringLiteral("满堂支架布置表"), 4);
    ASSERT_GT(placed.size(), 1);
    EXPECT_EQ(placed[1].LineGroupUseType, kScaffoldLayoutTableKind);
    EXPECT_EQ(placed[1].LineColor, TColor(0xFF0000));
    TMyDrawGrid g;
    g.SetGridOlines(placed);
    EXPECT_DOUBLE_EQ(g.TextH(), 0.48);
    EXPECT_DOUBLE_EQ(g.GetRowHeight(2), 0.6);
    // The table reads back through the calculation: ten value rows and the
    // two reduction factors.
    TManTangCalculate c;
    c.SetBZOlines(placed);
    EXPECT_EQ(GetString(c.GeneralArgLine().lineStr, QStringLiteral("L3=")), QStringLiteral("0.900000000000000"));
    EXPECT_EQ(GetString(c.GeneralArgLine().lineStr, QStringLiteral("Lh=")), QStringLiteral("0.450000000000000"));
    EXPECT_EQ(GetDouble(c.GeneralArgLine().lineStr, QStringLiteral("LGK1="), 0), 0.9);
    EXPECT_EQ(GetDouble(c.GeneralArgLine().lineStr, QStringLiteral("LGK2="), 0), 0.85);

    placed.clear();
    PickGalleryItem(77, QStringLiteral("标准荷载取值表"), 1);
    ASSERT_GT(placed.size(), 1);
    EXPECT_EQ(placed[1].LineGroupUseType, kStandardLoadTableKind);
    c.SetHZOlines(placed);
    EXPECT_EQ(GetDouble(c.GeneralArgLine().lineStr, QStringLiteral("P11="), 0), 2.5);
    EXPECT_EQ(GetDouble(c.GeneralArgLine().lineStr, QStringLiteral("Pk="), 0), 1.5);
    // Each form is titled by the table it edits.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("碗扣满堂支架布置"), QStringLiteral("荷载取值")}));
}

// A pole spacing or a step that is no length is refused by its cell or
// field: the window stays with the text typed and the poles stay as they were.
TEST_F(ScaffoldForm, ASpacingThatIsNoLengthLeavesThePolesAsTheyWere)
{
    PutScaffold(12);
    const auto poles = [] {
        QStringList texts;
        for (const TOLines& o : GetMylinesOlinesSet())
            for (qsizetype k = 1; k < o.size(); ++k)
                texts << o[k].lineStr;
        return texts;
    };
    const QStringList before = poles();
    QStringList said;
    OpenKind(kTransversePoleKind, [&](TManTangGrid_Frm& fm) {
        for (const char* typed : {"-5", "0", "1e308", "abc"}) {
            fm.AdvStringGrid3->item(2, 1)->setText(QString::fromLatin1(typed));
            MessageRecorder::current()->clear();
            fm.Button1->click();
            said << MessageRecorder::current()->lastText();
            EXPECT_EQ(fm.result(), 0) << typed; // still open
            EXPECT_EQ(ItemText(fm.AdvStringGrid3, 2, 1), QString::fromLatin1(typed));
        }
        fm.AdvStringGrid3->item(2, 1)->setText(QStringLiteral("0.5"));
        fm.Edit3->setText(QStringLiteral("-5"));
        MessageRecorder::current()->clear();
        fm.Button1->click();
        said << MessageRecorder::current()->lastText();
        EXPECT_EQ(fm.result(), 0);
        fm.reject();
    });
    EXPECT_EQ(said, (QStringList{QStringLiteral("第2行“距前一根间距(m)”列的值“-5”必须大于0，请重新输入！"),
                                 QStringLiteral("第2行“距前一根间距(m)”列的值“0”必须大于0，请重新输入！"),
                                 QStringLiteral("第2行“距前一根间距(m)”列的值“1e308”超出范围（0至1E15），请重新输入！"),
                                 QStringLiteral("第2行“距前一根间距(m)”列的值“abc”不是有效数值，请重新输入！"),
                                 QStringLiteral("“纵向步距”的值“-5”必须大于0，请重新输入！")}));
    EXPECT_EQ(poles(), before);
}

TEST_F(ScaffoldForm, PolesRebuiltWithNumbersAndDensifiedPoles)
{
    PutScaffold(12);
    OpenKind(kTransversePoleKind, [&](TManTangGrid_Frm& fm) {
        EXPECT_EQ(fm.FunType, 13);
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("横向立杆布置"));
        EXPECT_EQ(fm.SpinEdit2->value(), 11); // one row per spacing
        EXPECT_EQ(ItemText(fm.AdvStringGrid3, 1, 1), QStringLiteral("0.500"));
        fm.CheckBox2->setChecked(true);
        fm.SpinEdit3->setValue(5);
        fm.SpinEdit1->setValue(1);
        fm.AdvStringGrid4->setItem(1, 1, new QTableWidgetItem(QStringLiteral("3,7,10-14")));
        fm.Button1->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    QList<int> shown;
    QString jm;
    int poles = 0;
    for (const TOLines& o : GetMylinesOlinesSet())
        for (qsizetype k = 1; k < o.size(); ++k)
            if (o[k].LineGroupUseType == kTransversePoleKind &&
                !GetString(o[k].lineStr, QStringLiteral("Id=")).isEmpty()) {
                ++poles;
                if (GetString(o[k].lineStr, QStringLiteral("IsNeedShow=")) == QStringLiteral("-1"))
                    shown.append(GetString(o[k].lineStr, QStringLiteral("Id=")).toInt());
                jm = GetString(o[k].lineStr, QStringLiteral("LGJM="));
            }
    EXPECT_EQ(poles, 12);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (QList<int>{1, 5, 10, 12}));
    const QJsonObject m = QJsonDocument::fromJson(jm.toUtf8()).object().value(QStringLiteral("1")).toObject();
    EXPECT_EQ(m.value(QStringLiteral("LGID")).toString(), QStringLiteral("3,7,10-14"));
    QList<int> ids;
    for (const QJsonValue& v : m.value(QStringLiteral("LiGanIds")).toArray())
        ids.append(v.toInt());
    EXPECT_EQ(ids, (QList<int>{3, 7, 10, 11, 12, 13, 14}));
    EXPECT_TRUE(m.value(QStringLiteral("ZX")).toBool());
    EXPECT_TRUE(jm.startsWith(QStringLiteral("{\n  \"1\": {\n    \"LGID\"")));
}

TEST_F(ScaffoldForm, PoleNumberLists)
{
    struct Case
    {
        const char* text;
        QList<int> ids;
    };
    for (const Case& c :
         {Case{"3,7,10-14", {3, 7, 10, 11, 12, 13, 14}}, Case{"5-3", {}}, Case{"7,3", {7, 3}}, Case{"7,3,7", {3, 7}}})
        EXPECT_EQ(TManTangGrid_Frm::ParseLiGanIds(QString::fromLatin1(c.text)), c.ids) << c.text;
    try {
        TManTangGrid_Frm::ParseLiGanIds(QStringLiteral("2,1-2-3"));
        FAIL();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("“1-2-3” 输入错误"));
    }
}

TEST_F(ScaffoldForm, InitialLayoutKeepsTheOldPolesWhenAStepFails)
{
    PutScaffold(12, QStringLiteral("0.45"));
    // A free length that is not a number: the layout table cannot be read.
    OpenKind(kScaffoldLayoutTableKind, [&](TManTangGrid_Frm& fm) {
        EXPECT_FALSE(fm.Button4->isHidden());
        fm.AdvStringGrid1->item(3, 1)->setText(QStringLiteral("abc"));
        fm.Button4->click();
        EXPECT_NE(fm.result(), QDialog::Accepted);
    });
    EXPECT_FALSE(MessageRecorder::current()->entries().isEmpty());
    EXPECT_EQ(CountOfKind(kTransversePoleKind), 12);

    MessageRecorder::current()->clear();
    OpenKind(kScaffoldLayoutTableKind, [&](TManTangGrid_Frm& fm) {
        fm.Button4->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    // The initial layout under the 6 m section replaces the 12 poles.
    EXPECT_GT(CountOfKind(kTransversePoleKind), 0);
    const TOLines first = PageObjectOfKind(kTransversePoleKind);
    EXPECT_FALSE(GetString(first[1].lineStr, QStringLiteral("IsGroup=")).isEmpty());
}

TEST_F(ScaffoldForm, TimberSpacingGroupsAndAnEmptyTable)
{
    PutScaffold(12);
    TOLinesSet timbers{TOLines()};
    for (double x : {0.5, 1.0, 1.5, 2.3, 3.1}) {
        TLine t = GetLineFromTwoPoint({x, 0}, {x, -1});
        t.LineGroupUseType = kLongitudinalTimberKind;
        timbers.append(TOLines{TLine(), t});
    }
    AddOlinesSetToMylines(timbers);
    OpenKind(kLongitudinalTimberKind, [&](TManTangGrid_Frm& fm) {
        EXPECT_EQ(fm.FunType, 12);
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("纵梁布置"));
        EXPECT_TRUE(fm.Button5->isHidden());
        EXPECT_EQ(fm.PageControl1->tabText(fm.PageControl1->indexOf(fm.TabSheet4)), QStringLiteral("纵梁布置"));
        // Grouped: a run of 0.5 (two spacings) and one of 0.8 (two).
        fm.CheckBox1->setChecked(true);
        fm.CheckBox1Click();
        EXPECT_EQ(fm.AdvStringGrid3->columnCount(), 3);
        ASSERT_EQ(fm.SpinEdit2->value(), 2);
        EXPECT_EQ(ItemText(fm.AdvStringGrid3, 1, 1), QStringLiteral("0.500"));
        EXPECT_EQ(ItemText(fm.AdvStringGrid3, 2, 1), QStringLiteral("0.800"));
        EXPECT_EQ(ItemText(fm.AdvStringGrid3, 2, 2), QStringLiteral("2"));
        // Back to one row per spacing, whatever was typed.
        fm.AdvStringGrid3->item(1, 1)->setText(QStringLiteral("9"));
        fm.CheckBox1->setChecked(false);
        fm.CheckBox1Click();
        ASSERT_EQ(fm.SpinEdit2->value(), 4);
        EXPECT_EQ(ItemText(fm.AdvStringGrid3, 3, 1), QStringLiteral("0.800"));
        // An empty table rebuilds one timber.
        fm.SpinEdit2->setValue(0);
        fm.Button1->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    int rebuilt = 0, old = 0;
    for (const TOLines& o : GetMylinesOlinesSet())
        for (qsizetype k = 1; k < o.size(); ++k)
            if (o[k].LineGroupUseType == kLongitudinalTimberKind)
                ++(o[k].LineColor == TColor(0xFF00FF) ? rebuilt : old);
    EXPECT_GE(rebuilt, 1);
    EXPECT_EQ(old, 0); // the five drawn timbers are gone
}

TEST_F(ScaffoldForm, QueryTreesFollowTheChosenQuery)
{
    PutScaffold(12);
    OpenKind(kTransversePoleKind, [&](TManTangGrid_Frm& fm) {
        ASSERT_EQ(fm.cbbQueryModel->count(), 6);
        auto* group = qobject_cast<QGroupBox*>(fm.cbbQueryModel->parentWidget());
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), QStringLiteral("满堂支架计算查询"));
        EXPECT_EQ(fm.btnQuery->text(), QStringLiteral("创建线荷载"));
        ASSERT_EQ(fm.QueryTree->NodeList().size(), 5u);
        EXPECT_EQ(Node(fm, 0)->checkState(0), Qt::PartiallyChecked);
        EXPECT_EQ(fm.LoadCombinOfTree(), lcPeople | lcStrike | lcTemplate);
        // The root sets its children: ticked all four loads, unticked none.
        Node(fm, 0)->setCheckState(0, Qt::Checked);
        EXPECT_EQ(fm.LoadCombinOfTree(), kAllLoads);
        Node(fm, 0)->setCheckState(0, Qt::Unchecked);
        EXPECT_EQ(fm.LoadCombinOfTree(), 0);
        Node(fm, 4)->setCheckState(0, Qt::Checked);
        EXPECT_EQ(fm.LoadCombinOfTree(), lcBigSmallRib);

        fm.cbbQueryModel->setCurrentIndex(4);
        EXPECT_EQ(fm.btnQuery->text(), QStringLiteral("查询立杆"));
        Node(fm, 2)->setCheckState(0, Qt::Checked); // the pole outputs exclude each other
        EXPECT_EQ(Node(fm, 0)->checkState(0), Qt::Unchecked);
        EXPECT_EQ(Node(fm, 1)->checkState(0), Qt::Unchecked);

        // The report's pole numbers outlive the tree.
        fm.cbbQueryModel->setCurrentIndex(5);
        ASSERT_EQ(fm.QueryTree->NodeList().size(), 3u);
        EXPECT_EQ(fm.NodeValue(2), QStringLiteral("1,2"));
        fm.QueryTree->StoreEditedValue(Node(fm, 2), QStringLiteral("1,a,3"));
        fm.cbbQueryModel->setCurrentIndex(1);
        EXPECT_EQ(fm.LGCalculateIds, QStringLiteral("1,a,3"));
        EXPECT_EQ(fm.btnQuery->text(), QStringLiteral("查询底模"));
        fm.reject();
    });
}

TEST_F(ScaffoldForm, LineLoadAndMemberQueriesOnThePage)
{
    PutScaffold(12, QStringLiteral("0.45"), QStringLiteral("上横下纵"));
    const auto count = [] { return GetMylinesOlinesSet().size() - 1; };
    const auto nothing = [&] {
        OpenKind(kTransversePoleKind, [&](TManTangGrid_Frm& fm) {
            fm.cbbQueryModel->setCurrentIndex(1);
            Node(fm, 1)->setCheckState(0, Qt::Unchecked);
            Node(fm, 2)->setCheckState(0, Qt::Unchecked);
            fm.btnQuery->click();
            EXPECT_EQ(fm.result(), QDialog::Accepted); // the settings are saved, the form closes
            EXPECT_FALSE(fm.IsAddGrid);
        });
    };
    // Neither drawings nor table: nothing is made (saving the form lays the
    // poles out again).
    const int pages = pm.PageCount();
    nothing();
    const qsizetype objects = count();
    nothing();
    EXPECT_EQ(count(), objects);
    EXPECT_EQ(pm.PageCount(), pages);

    OpenKind(kTransversePoleKind, [&](TManTangGrid_Frm& fm) {
        Node(fm, 0)->setCheckState(0, Qt::Checked);
        fm.btnQuery->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    EXPECT_EQ(count(), objects + 1);

    // The table alone is left for the user to place.
    OpenKind(kTransversePoleKind, [&](TManTangGrid_Frm& fm) {
        fm.cbbQueryModel->setCurrentIndex(1);
        Node(fm, 0)->setCheckState(0, Qt::Unchecked);
        Node(fm, 1)->setCheckState(0, Qt::Unchecked);
        fm.btnQuery->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
        EXPECT_TRUE(fm.IsAddGrid);
        TMyDrawGrid g;
        g.SetGridOlines(fm.TempDrawOlines);
        EXPECT_EQ(g.GetCells(1, 3), QStringLiteral("强度设计值"));
        EXPECT_EQ(g.GetCells(3, 1), QStringLiteral("最大剪应力(MPa)"));
        EXPECT_TRUE(g.GetCells(4, 2).startsWith(QStringLiteral("1/")));
    });
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    EXPECT_EQ(count(), objects + 1);

    // Drawings and table on a new page: three copies of the model and the table.
    OpenKind(kTransversePoleKind, [&](TManTangGrid_Frm& fm) {
        fm.cbbQueryModel->setCurrentIndex(1);
        fm.btnQuery->click();
    });
    EXPECT_EQ(pm.PageCount(), pages + 1);
}

TEST_F(ScaffoldForm, PoleTableWithoutWindReadsBackInLibreOffice)
{
    TOLinesSet poles{TOLines()};
    for (int i = 0; i < 2; ++i) {
        TLine l = GetLineFromTwoPoint({0.5 * i, 0}, {0.5 * i, -4});
        Parse(l.pageName, QStringLiteral("N="), QStringLiteral("12.34567"));
        // Width and area are written beside the pole's inputs.
        Parse(l.lineStr, QStringLiteral("L1="), QStringLiteral("0.5"));
        Parse(l.lineStr, QStringLiteral("Area="), QStringLiteral("0.000489"));
        Parse(l.pageName, QStringLiteral("Xgm2="), QStringLiteral("99"));
        for (const char* k : {"IsXgm=", "IsXgm1="})
            Parse(l.pageName, QString::fromLatin1(k), QStringLiteral("-1"));
        Parse(l.pageName, QStringLiteral("IsXgm2="), i == 0 ? QStringLiteral("-1") : QStringLiteral("0"));
        poles.append({TLine(), l});
    }
    const QList<QStringList> rows = LiGanTableRows(poles, false);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].size(), 15);
    EXPECT_EQ(rows[1], (QStringList{"1", "0.500", "0.000489", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000",
                                    "12.346", "0.000", "0.000", "-", "0.000", QStringLiteral("符合要求")}));
    // Without the wind check the combined-wind verdict still counts.
    EXPECT_EQ(rows[2][14], QStringLiteral("不符合要求"));
    EXPECT_EQ(LiGanTableRows(poles, true)[1][12], QStringLiteral("99.000"));

    // The form writes the table of its own poles; a spreadsheet reads it back.
    PutScaffold(12);
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    OpenKind(kTransversePoleKind, [&](TManTangGrid_Frm& fm) {
        fm.cbbQueryModel->setCurrentIndex(4);
        Node(fm, 2)->setCheckState(0, Qt::Checked);
        fm.btnQuery->click();
        EXPECT_NE(fm.result(), QDialog::Accepted); // the form stays open
        fm.reject();
    });
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(opened.size(), 1);
    // The numbers are number cells (shown with the decimals written, as the
    // spreadsheet's text below says); the headings, "-" and the verdicts
    // stay texts.
    const TWorkSheet sheet = ReadWorkbookFile(opened[0]).Sheets.value(0);
    EXPECT_EQ(sheet.Find(0, 1)->Kind, TCellKind::Text);
    for (const auto& [col, value] : {std::pair{0, 1.0}, {1, 0.5}, {2, 1.0}}) {
        const TCell* cell = sheet.Find(1, col);
        ASSERT_TRUE(cell) << col;
        EXPECT_EQ(cell->Kind, TCellKind::Number) << col;
        EXPECT_DOUBLE_EQ(cell->Number, value) << col;
    }
    for (int c : {9, 10, 11, 13})
        EXPECT_EQ(sheet.Find(1, c)->Kind, TCellKind::Number) << c;
    EXPECT_EQ(sheet.Find(1, 12)->Kind, TCellKind::Text);
    EXPECT_EQ(sheet.Find(1, 14)->Kind, TCellKind::Text);
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString csv =
        ConvertWithLibreOffice(opened[0], QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
    ASSERT_FALSE(csv.isEmpty());
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("组合风时稳定性(MPa)")));
    const QStringList first = lines[1].trimmed().split(QLatin1Char(','));
    ASSERT_EQ(first.size(), 15);
    EXPECT_EQ(first[12], QStringLiteral("-"));
    for (int c : {1, 9, 10, 11, 13})
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?\\d+\\.\\d{3}$")).match(first[c]).hasMatch())
            << first[c].toStdString();
    // The tributary widths and section areas of the poles 0.5 m apart under
    // the 6 m × 2 m box with its 3 m × 1.4 m cell: the first pole's strip
    // 0 to 0.5 m is solid (0.5 × 2), the fourth's 1.5 to 2 m crosses the cell
    // (0.5 × (2 − 1.4)).
    const QStringList fourth = lines[4].trimmed().split(QLatin1Char(','));
    ASSERT_EQ(fourth.size(), 15);
    EXPECT_EQ(first[1], QStringLiteral("0.500"));
    EXPECT_EQ(first[2], QStringLiteral("1.000000"));
    EXPECT_EQ(fourth[1], QStringLiteral("0.500"));
    EXPECT_EQ(fourth[2], QStringLiteral("0.300000"));
}

TEST_F(ScaffoldForm, ReportGetsThePlaceholderAndTheWholePoleNumbers)
{
    PutScaffold(12, QStringLiteral("0.45"), QStringLiteral("上横下纵"));
    const QString path = QStringLiteral("/Services/Sondrel");
    RegisterServiceClass(path, QStringLiteral("ManTang"), JwServiceClass<TRecordingManTangWord>());
    TRecordingManTangWord::ResultCount = 0;
    OpenKind(kTransversePoleKind, [&](TManTangGrid_Frm& fm) {
        fm.cbbQueryModel->setCurrentIndex(5);
        fm.QueryTree->StoreEditedValue(Node(fm, 2), QStringLiteral("1,a,3"));
        fm.btnQuery->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    UnregisterServiceNames(path, {QStringLiteral("ManTang")});
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    const QString& keys = TRecordingManTangWord::Arg.lineStr;
    EXPECT_EQ(GetString(keys, QStringLiteral("Ids.0=")), QStringLiteral("0"));
    EXPECT_EQ(GetString(keys, QStringLiteral("Ids.1=")), QStringLiteral("1"));
    EXPECT_EQ(GetString(keys, QStringLiteral("Ids.2=")), QStringLiteral("3"));
    EXPECT_TRUE(GetString(keys, QStringLiteral("Ids.3=")).isEmpty());
    EXPECT_EQ(GetString(keys, QStringLiteral("IsJiChu=")), QStringLiteral("-1"));
    EXPECT_EQ(TRecordingManTangWord::ResultCount, 12);
    // The numbers typed are kept with the pole object.
    EXPECT_EQ(GetString(PageObjectOfKind(kTransversePoleKind)[1].lineStr, QStringLiteral("LGCalculateIds=")),
              QStringLiteral("1,a,3"));

    // Without the service (and without the chart service) the user is told.
    MessageRecorder::current()->clear();
    OpenKind(kTransversePoleKind, [&](TManTangGrid_Frm& fm) {
        fm.cbbQueryModel->setCurrentIndex(5);
        fm.btnQuery->click();
        EXPECT_NE(fm.result(), QDialog::Accepted);
        fm.cbbQueryModel->setCurrentIndex(4);
        Node(fm, 1)->setCheckState(0, Qt::Checked);
        fm.btnQuery->click();
        fm.reject();
    });
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 2);
    EXPECT_TRUE(MessageRecorder::current()->entries()[0].text.contains(QStringLiteral("/Services/Sondrel/ManTang")));
    EXPECT_TRUE(MessageRecorder::current()->entries()[1].text.contains(QStringLiteral("/Services/Tools/JwChart")));
}

// The report button after the real calculation, with the report service of
// the plug-in: the document LibreOffice reads shows the drawn scaffold's
// numbers. Pole 3 stands at x = 1.25 of the 6 m wide, 2 m deep girder, in
// its solid web: its strip is 0.5 wide and the concrete 0.5 × 2 = 1 m².
TEST_F(ScaffoldForm, WordReportOfTheRealCalculation)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    PutScaffold(12);
    // Longitudinal timbers 0.3 apart across the girder.
    TOLinesSet timbers{TOLines()};
    for (int i = 0; i < 20; ++i) {
        TLine t = GetLineFromTwoPoint({0.15 + 0.3 * i, 0}, {0.15 + 0.3 * i, -1});
        t.LineGroupUseType = kLongitudinalTimberKind;
        Parse(t.lineStr, QStringLiteral("Id="), QString::number(i + 1));
        timbers.append(TOLines{TLine(), t});
    }
    AddOlinesSetToMylines(timbers);
    TReportServicesScope services;
    OpenKind(kTransversePoleKind, [&](TManTangGrid_Frm& fm) {
        fm.Edit3->setText(QStringLiteral("0.9")); // the longitudinal step L2
        fm.cbbQueryModel->setCurrentIndex(5);
        fm.QueryTree->StoreEditedValue(Node(fm, 2), QStringLiteral("3"));
        fm.btnQuery->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    ASSERT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(services.Opened.size(), 1);
    const QString text = services.OfficeText(services.Opened[0]);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("立杆3号验算"))) << text.toStdString();
    // Crowd load P13·L1·L2 = 1 × 0.5 × 0.9 and concrete Area·L2·γ = 1 × 0.9 × 26.
    EXPECT_TRUE(text.contains(QStringLiteral("1×0.5×0.9=0.45"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1×0.9×26=23.4")));
    // Effective length h + 2a with the bar step h = 1.2 and a = 0.45.
    EXPECT_TRUE(text.contains(QStringLiteral("1.200+2×0.450=2.100m")));
    // The moduli as the member table stores them, in kN/m².
    EXPECT_TRUE(text.contains(QStringLiteral("弹性模量(kN/m²)")));
    EXPECT_TRUE(text.contains(QStringLiteral("10000000")));
}
