// The batch edits and tools of the tendon dialog: parameters and value
// lists on the framed tendons, construction steps, names, positioning,
// alignment, cutting and deletion.
#include "LeaderLineYylFm.h"
#include "forms/EditorDialog.h"
#include "LeaderLineYylFmHelpers.h"

#include "BridgeFormSteps.h"
#include "formhost/TextReport.h"
#include "commands/UIRibbonCommandManger.h"
#include "pagestore/PageStoreHelpers.h"
#include "formhost/WindowHost.h"
#include "frames/OlinesFrames.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tendons/TendonObject.h"
#include "tendons/TendonPlacing.h"
#include "tendons/TendonBatchEdits.h"
#include "select/OlinesSelect.h"
#include "analysis/FrameResults.h"
#include "project/ProjectManagerEx.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "lines/OlinesIntersections.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"

#include <QPlainTextEdit>
#include <QMenu>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace LeaderLineYyl;

void TLeaderLineYylFm::BuildBatchEdits()
{
    // The batch edits and tools of 功能 1, 属性, 功能2 and the table pages.
    QWidget* page = m_pages[QStringLiteral("功能 1")];
    auto* row = new QHBoxLayout;
    auto* params = new QGroupBox(QStringLiteral("参数批量修改"), page);
    auto* pf = new QGridLayout(params);
    ComboBox7 = new QComboBox(params);
    ComboBox7->addItems({QStringLiteral("（1）张拉控制应力"), QStringLiteral("（2）钢绞线松弛系数"),
                         QStringLiteral("（3）孔道偏差系数"), QStringLiteral("（4）孔道摩阻系数"),
                         QStringLiteral("（5）锚具变形、钢筋回缩和接缝压缩值"), QStringLiteral("（6）一束钢束根数"),
                         QStringLiteral("（7）束数"), QStringLiteral("（8）相对梁顶定位距离"),
                         QStringLiteral("（9）相对梁底定位距离"), QStringLiteral("（10）孔道直径"),
                         QStringLiteral("（11）实际施工步"), QStringLiteral("（12）初始施工步"),
                         QStringLiteral("（13）一根钢束直径类型")});
    Label7 = new QLabel(QStringLiteral("数值:"), params);
    // The default control stress of a new tendon (0.75·fpk of its strand).
    Edit7 = new QLineEdit(QStringLiteral("1290"), params);
    Label28 = new QLabel(QStringLiteral("一根钢束直径类型:"), params);
    ComboBox9 = new QComboBox(params);
    ComboBox9->addItems(StrandDiameterTypeTexts());
    ComboBox9->setCurrentIndex(9);
    Button26 = new QPushButton(QStringLiteral("修改(&G)"), params);
    pf->addWidget(ComboBox7, 0, 0, 1, 2);
    pf->addWidget(Label7, 1, 0);
    pf->addWidget(Edit7, 1, 1);
    pf->addWidget(Label28, 2, 0);
    pf->addWidget(ComboBox9, 2, 1);
    pf->addWidget(Button26, 3, 1);
    ComboBox7Change();
    connect(ComboBox7, &QComboBox::currentIndexChanged, this, [this] { ComboBox7Change(); });
    connect(Button26, &QPushButton::clicked, this, [this] { Button26Click(); });
    row->addWidget(params);

    auto* list = new QGroupBox(QStringLiteral("钢束批量处理4"), page);
    auto* lf = new QGridLayout(list);
    ComboBox12 = new QComboBox(list);
    ComboBox12->addItems({QStringLiteral("距离梁顶距离"), QStringLiteral("距离梁底距离"), QStringLiteral("施工步"),
                          QStringLiteral("编号")});
    CheckBox3 = new QCheckBox(QStringLiteral("从下往上"), list);
    Edit8 = new QLineEdit(QStringLiteral("0.2"), list);
    Edit28 = new QLineEdit(QStringLiteral("0.17"), list);
    RichEdit1 = new QPlainTextEdit(list);
    Button16 = new QPushButton(QStringLiteral("处理(&L)"), list);
    Button8 = new QPushButton(QStringLiteral("批量设置(&P)"), list);
    lf->addWidget(new QLabel(QStringLiteral("选项:"), list), 0, 0);
    lf->addWidget(ComboBox12, 0, 1);
    lf->addWidget(CheckBox3, 0, 2);
    lf->addWidget(new QLabel(QStringLiteral("初值:"), list), 1, 0);
    lf->addWidget(Edit8, 1, 1);
    lf->addWidget(new QLabel(QStringLiteral("间距:"), list), 2, 0);
    lf->addWidget(Edit28, 2, 1);
    lf->addWidget(Button16, 1, 2);
    lf->addWidget(Button8, 2, 2);
    lf->addWidget(RichEdit1, 3, 0, 1, 3);
    connect(ComboBox12, &QComboBox::activated, this, [this] { ComboBox12Click(); });
    connect(Button16, &QPushButton::clicked, this, [this] { Button16Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    row->addWidget(list);

    auto* tools = new QGroupBox(QStringLiteral("钢束批量定义1"), page);
    auto* tf = new QGridLayout(tools);
    SpinEdit3 = new QSpinBox(tools);
    SpinEdit3->setRange(-1000, 100000);
    SpinEdit3->setValue(1);
    CheckBox5 = new QCheckBox(QStringLiteral("等施工步"), tools);
    btn2 = new QPushButton(QStringLiteral("施工步批量定义(&P)"), tools);
    Edit29 = new QLineEdit(QStringLiteral("N1"), tools);
    Button27 = new QPushButton(QStringLiteral("删除(&D)"), tools);
    Button10 = new QPushButton(QStringLiteral("删除框选预应力钢束(&G)"), tools);
    Button46 = new QPushButton(QStringLiteral("框选预应力钢束(&S)"), tools);
    tf->addWidget(new QLabel(QStringLiteral("最小施工步："), tools), 0, 0);
    tf->addWidget(SpinEdit3, 0, 1);
    tf->addWidget(CheckBox5, 1, 0);
    tf->addWidget(btn2, 1, 1);
    tf->addWidget(new QLabel(QStringLiteral("钢束编号:"), tools), 2, 0);
    tf->addWidget(Edit29, 2, 1);
    tf->addWidget(Button27, 3, 1);
    tf->addWidget(Button10, 4, 0, 1, 2);
    tf->addWidget(Button46, 5, 0, 1, 2);
    connect(btn2, &QPushButton::clicked, this, [this] { btn2Click(); });
    connect(Button27, &QPushButton::clicked, this, [this] { Button27Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(Button46, &QPushButton::clicked, this, [this] { Button46Click(); });
    row->addWidget(tools);
    static_cast<QBoxLayout*>(page->layout())->addLayout(row);

    QWidget* prop = m_pages[QStringLiteral("属性")];
    auto* pb = new QVBoxLayout;
    Button17 = new QPushButton(QStringLiteral("当前钢束修改(X)"), prop);
    Button21 = new QPushButton(QStringLiteral("框选钢束修改(&Q)"), prop);
    Button44 = new QPushButton(QStringLiteral("钢束编码唯一性处理(&W)"), prop);
    for (QPushButton* b : {Button17, Button21, Button44})
        pb->addWidget(b);
    pb->addStretch();
    static_cast<QBoxLayout*>(prop->layout())->addLayout(pb);
    connect(Button17, &QPushButton::clicked, this, [this] { Button17Click(); });
    connect(Button21, &QPushButton::clicked, this, [this] { Button21Click(); });
    connect(Button44, &QPushButton::clicked, this, [this] { Button44Click(); });

    QWidget* grid = m_pages[kPages[11]];
    auto* gb = new QHBoxLayout;
    Button41 = new QPushButton(QStringLiteral("框选钢束属性提取(&P)"), grid);
    Button42 = new QPushButton(QStringLiteral("框选钢束属性修改(&X)"), grid);
    Button43 = new QPushButton(QStringLiteral(" 重线清除(&Q)"), grid);
    for (QPushButton* b : {Button41, Button42, Button43})
        gb->addWidget(b);
    static_cast<QBoxLayout*>(grid->layout())->addLayout(gb);
    connect(Button41, &QPushButton::clicked, this, [this] { Button41Click(); });
    connect(Button42, &QPushButton::clicked, this, [this] { Button42Click(); });
    connect(Button43, &QPushButton::clicked, this, [this] { Button43Click(); });

    Button40 = new QPushButton(QStringLiteral("钢束参数整理(&Z)"), m_pages[kPages[12]]);
    m_pages[kPages[12]]->layout()->addWidget(Button40);
    connect(Button40, &QPushButton::clicked, this, [this] { Button40Click(); });
    Button45 = new QPushButton(QStringLiteral("编码自动化(&A)"), m_pages[kPages[15]]);
    m_pages[kPages[15]]->layout()->addWidget(Button45);
    connect(Button45, &QPushButton::clicked, this, [this] { Button45Click(); });
}

// ---- batch edits ------------------------------------------------------------------------------

void TLeaderLineYylFm::ComboBox7Change()
{
    const bool strand = ComboBox7->currentIndex() == 12;
    Label7->setVisible(!strand);
    Edit7->setVisible(!strand);
    Label28->setVisible(strand);
    ComboBox9->setVisible(strand);
}

void TLeaderLineYylFm::Button26Click()
{
    const TOLinesSet group = DrawnTendons(copyPsbOlines, false);
    const int item = ComboBox7->currentIndex();
    double v = 0;
    if (!RunFormStep([&] { v = item == 12 ? ComboBox9->currentIndex() : FieldValue(Edit7); }))
        return;
    TOLinesSet changed = group;
    for (qsizetype i = 1; i < changed.size(); ++i)
        SetTendonParameter(changed[i], item, v);
    ReplaceTendons(group, changed);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::ComboBox12Click()
{
    const int item = ComboBox12->currentIndex();
    for (QWidget* w : std::initializer_list<QWidget*>{Edit8, Edit28, Button16})
        w->setEnabled(item != 3);
    if (item == 3) {
        Edit8->clear();
        Edit28->clear();
        return;
    }
    Edit8->setText(item == 2 ? QStringLiteral("1") : QStringLiteral("0.2"));
    Edit28->setText(item == 2 ? QStringLiteral("1") : QStringLiteral("0.18"));
}

void TLeaderLineYylFm::Button8Click()
{
    TOLinesSet ordered = GetArrangedPsbOlinesSetFromDownToTop(DrawnTendons(copyPsbOlines, false));
    if (!CheckBox3->isChecked())
        std::reverse(ordered.begin() + 1, ordered.end());
    TOLinesSet changed;
    QList<int> which;
    if (!RunFormStep([&] {
            changed = ApplyTendonValueList(ordered, RichEdit1->toPlainText().split(QLatin1Char('\n')),
                                           ComboBox12->currentIndex(), &which);
        }))
        return;
    // Tendons beyond the last value stay as they are.
    TOLinesSet replaced{TOLines()};
    for (int k : which)
        replaced.append(ordered[k]);
    ReplaceTendons(replaced, changed);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button27Click()
{
    const TPageStoreRollback keepPage;
    const QString name = Edit29->text().trimmed();
    const TOLinesSet group = DrawnTendons(copyPsbOlines, false);
    for (qsizetype i = 1; i < group.size(); ++i)
        if (group[i].size() > 1 && GetLineAngleBracketText(group[i][1]) == name)
            DeleteMylinesOlinesOfLine(group[i][1]);
    RedrawBridgeMainWindow();
    accept();
}

// ---- batch tools ------------------------------------------------------------------------------

void TLeaderLineYylFm::btn2Click()
{
    const TOLinesSet group = DrawnTendons(copyPsbOlines, false);
    TOLinesSet plain{TOLines()}, dbPsb{TOLines()};
    for (qsizetype i = 1; i < group.size(); ++i)
        (group[i].size() > 1 && Key(group[i][1], "DBPSB=") == 1 ? dbPsb : plain).append(group[i]);
    const int v = SpinEdit3->value();
    if (plain.size() < 2) {
        if (copyPsbOlines.size() < 2) {
            ShowMessageBox(kMsgNoTendon, MB_OK | MB_ICONWARNING);
            return;
        }
        TOLines t = copyPsbOlines;
        SetLineValue(t[1], QString::fromLatin1(PsbKey::sgb), v);
        ReplaceTendons({TOLines(), copyPsbOlines}, {TOLines(), t});
    } else {
        for (const TOLinesSet* part : {&plain, &dbPsb})
            if (part->size() > 1)
                ReplaceTendons(*part, NumberTendonConstructionSteps(*part, v, CheckBox5->isChecked()));
    }
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button16Click()
{
    const int n = int(DrawnTendons(copyPsbOlines, false).size()) - 1;
    const int item = ComboBox12->currentIndex();
    if (n < 1) {
        ShowMessageBox(kMsgNoTendon, MB_OK | MB_ICONWARNING);
        return;
    }
    QStringList values;
    if (!RunFormStep([&] {
            values = item == 3 ? QStringList()
                               : BuildTendonValueList(n, item, FieldValue(Edit8), item == 2 ? 1 : FieldValue(Edit28));
        }))
        return;
    QFont f = RichEdit1->font();
    f.setPointSize(8);
    RichEdit1->setFont(f);
    RichEdit1->setPlainText(values.join(QLatin1Char('\n')));
}

void TLeaderLineYylFm::Button17Click()
{
    if (copyPsbOlines.size() < 2) {
        ShowMessageBox(kMsgNoTendon, MB_OK | MB_ICONWARNING);
        return;
    }
    TOLines t = copyPsbOlines;
    if (!RunFormStep([&] {
            const double h = FieldValue(Edit20);
            setPrestressedOlinesProperty(t);
            SetLineValue(t[1], QString::fromLatin1(PsbKey::sgb), SpinEdit9->value());
            SetLineValue(t[1], QStringLiteral("DisH="), h);
            SetLineValue(t[1], QStringLiteral("DingW="), rb3->isChecked() ? 0 : 1);
        }))
        return;
    ReplaceMylinesOlinesOfLine(copyPsbOlines[1], t);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button21Click()
{
    const TOLinesSet group = DrawnTendons(copyPsbOlines, false);
    TOLinesSet changed = group;
    if (!RunFormStep([&] {
            const double h = FieldValue(Edit20);
            for (qsizetype i = 1; i < changed.size(); ++i) {
                TOLines& t = changed[i];
                if (t.size() < 2)
                    continue;
                // The page's tendon data only: each tendon keeps its own
                // name, stage and colour.
                const TPsbData own = GetPsbDataOfOlines(t);
                const TColor colour = t[1].LineColor;
                setPrestressedOlinesProperty(t);
                TPsbData d = GetPsbDataOfOlines(t);
                d.psbName = own.psbName;
                d.zlStage = own.zlStage;
                SetPsbDataOfOlines(t, d);
                SetOlinesLineColor(colour, t);
                SetLineValue(t[1], QStringLiteral("DisH="), h);
                SetLineValue(t[1], QStringLiteral("DingW="), rb3->isChecked() ? 0 : 1);
            }
        }))
        return;
    for (qsizetype i = 1; i < group.size(); ++i)
        if (group[i].size() > 1)
            ReplaceMylinesOlinesOfLine(group[i][1], changed[i]);
    RedrawBridgeMainWindow();
    accept();
}

namespace {

// Columns 2.. of the tendon data table and the record keys they show.
const char* const kDataTableKeys[] = {PsbKey::gN,   PsbKey::gshuN,   PsbKey::kDia, PsbKey::gshD,   PsbKey::kzhiYingLi,
                                      PsbKey::mozu, PsbKey::pianCha, PsbKey::sChi, PsbKey::HuiSuo, PsbKey::psbClass};

} // namespace

void TLeaderLineYylFm::Button41Click()
{
    const TOLinesSet group = DrawnTendons(copyPsbOlines, false);
    StringGrid7->setRowCount(int(group.size()));
    for (qsizetype i = 1; i < group.size(); ++i) {
        const int row = int(i);
        StringGrid7->setItem(row, 0, new QTableWidgetItem(QString::number(row)));
        if (group[i].size() < 2)
            continue;
        const TLine& l = group[i][1];
        StringGrid7->setItem(row, 1, new QTableWidgetItem(GetLineAngleBracketText(l)));
        for (int c = 0; c < 10; ++c)
            StringGrid7->setItem(row, c + 2, new QTableWidgetItem(FloatToStr(Key(l, kDataTableKeys[c]))));
    }
}

void TLeaderLineYylFm::Button42Click()
{
    const TOLinesSet group = DrawnTendons(copyPsbOlines, false);
    TOLinesSet changed = group;
    if (!RunFormStep([&] {
            for (qsizetype i = 1; i < changed.size(); ++i) {
                if (changed[i].size() < 2)
                    continue;
                auto cell = [&](int c) {
                    const QTableWidgetItem* it =
                        int(i) < StringGrid7->rowCount() ? StringGrid7->item(int(i), c) : nullptr;
                    return it ? it->text() : QString();
                };
                TLine& l = changed[i][1];
                for (int c = 0; c < 10; ++c)
                    SetLineValue(l, QString::fromLatin1(kDataTableKeys[c]), StrToFloat(cell(c + 2)));
                SetLineAngleBracketText(l, cell(1));
            }
        }))
        return;
    ReplaceTendons(group, changed);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button43Click()
{
    const TOLinesSet group = DrawnTendons(copyPsbOlines, false);
    ReplaceTendons(group, DeleteRepeatedOlinesFromSet(group));
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button44Click()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet usable = GetMylinesOlinesSetOfUseTypeWithFlag(kTendonKind, QStringLiteral("CanUse="));
    TOLinesSet unique = DeleteRepeatedOlinesFromSet(usable);
    const bool renamed = MakeOlinesNamesUnique(unique) != 0;
    DeleteOlinesSetFromMylines(usable);
    if (renamed)
        ShowMessageBox(QStringLiteral("有钢束编码重名，现已处理,"), MB_OK | MB_ICONWARNING);
    AddOlinesSetToMylines(unique);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button45Click()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet group = GetSelectedBottomPsbOlinesSet();
    if (group.size() < 2) {
        ShowMessageBox(QStringLiteral("不是底板钢束，操作无意义"));
        return;
    }
    RemoveOlinesSetFromMylines(group);
    AddOlinesSetToMylines(GetArrangedPsbOlinesSetFromShortToLong(group));
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button40Click()
{
    // A tendon that cannot be measured (a level first line meets no top
    // level) stops it before the page changes, with its message.
    if (!RunFormStep([this] { GetModifiedPsbOlinesSet(GetMylinesOlinesSetOfUseType(kTendonKind)); }))
        return;
    RedrawBridgeMainWindow();
    accept();
}

namespace {

// The framed tendons, or after the user agreed every tendon of the page when
// the frame holds none; empty when the user declined.
TOLinesSet FramedOrAllTendons(const TOLines& edited, const QString& action)
{
    TOLinesSet s = GetOlinesSetOfUseTypeInFrame(edited, kTendonKind);
    if (s.size() > 1)
        return s;
    if (ShowMessageBox(QStringLiteral("框选范围内没有预应力钢束，是否%1当前页面的全部预应力钢束？").arg(action),
                       MB_YESNO | MB_ICONQUESTION) != IDYES)
        return {};
    return GetMylinesOlinesSetOfUseType(kTendonKind);
}

} // namespace

void TLeaderLineYylFm::Button46Click()
{
    const TOLinesSet group = FramedOrAllTendons(copyPsbOlines, QStringLiteral("选择"));
    if (group.size() < 2)
        return;
    TOLinesSet selected = group;
    SetOlinesSetSelected(true, selected);
    ReplaceTendons(group, selected);
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        SetLineValue(w->Line22, QStringLiteral("UnClear="), 1);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button10Click()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet group = FramedOrAllTendons(copyPsbOlines, QStringLiteral("删除"));
    if (group.size() < 2)
        return;
    DeleteOlinesSetFromMylines(group);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Buttont222Click()
{
    TOLinesSet group;
    TOLinesSet placed;
    if (!RunFormStep([&] {
            if (CheckBox2->isChecked()) {
                TOLines t = copyPsbOlines;
                if (t.size() < 2)
                    return;
                SetLineValue(t[1], QString::fromLatin1(PsbKey::sgb), SpinEdit9->value());
                SetLineValue(t[1], QStringLiteral("DisH="), FieldValue(Edit20));
                SetLineValue(t[1], QStringLiteral("DingW="), rb3->isChecked() ? 0 : 1);
                group = {TOLines(), t};
            } else {
                group = GetArrangedPsbOlinesSetFromDownToTop(DrawnTendons(copyPsbOlines, false));
            }
            const TLine v = GetReferenceVerticalLine(FramedPlainLines(copyPsbOlines), kMsgPositionNoVertical);
            TOLinesSet segs;
            ExtractOlinesSetByUseTypeFromActivePage(kGirderSegmentKind, QString(), segs);
            placed = PositionTendons(group, v, segs.size() > 1 ? MergeOlinesSetToOlines(segs) : TOLines());
        }))
        return;
    if (placed.size() < 2)
        return;
    // The placed tendons take the place of those they were made from.
    if (CheckBox2->isChecked())
        ReplaceTendons({TOLines(), copyPsbOlines}, placed);
    else
        ReplaceTendons(group, placed);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::btn5Click(int tag)
{
    const TOLinesSet group = DrawnTendons(copyPsbOlines, CheckBox2->isChecked());
    TOLinesSet moved;
    if (!RunFormStep([&] {
            const TLine v = GetReferenceVerticalLine(FramedPlainLines(copyPsbOlines), kMsgAlignNoVertical);
            moved = AlignTendons(GetArrangedPsbOlinesSetFromDownToTop(group), v, tag);
        }))
        return;
    if (tag == 300)
        AddOlinesSetToMylines(moved);
    else
        ReplaceTendons(group, moved);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::btn9Click() { CutTendonEnds(Edit25, true); }

void TLeaderLineYylFm::btn10Click() { CutTendonEnds(Edit26, false); }

void TLeaderLineYylFm::CutTendonEnds(const QLineEdit* distance, bool left)
{
    const TOLinesSet group = DrawnTendons(copyPsbOlines, CheckBox4->isChecked());
    TOLinesSet cut;
    if (!RunFormStep([&] { cut = CutTendons(group, FieldValue(distance), left); }))
        return;
    ReplaceTendons(group, cut);
    RedrawBridgeMainWindow();
    accept();
}
