#include "scaffold/ManTangGridFrm.h"
#include "forms/EditorDialog.h"
#include "TempworksHelp.h"

#include "forms/DialogSupport.h"
#include "tempsupport/BeamZDM.h"
#include "NewTableForm.h"
#include "falsework/JiSuanMoShi.h"
#include "commands/RibbonRegisterCommand.h"
#include "formhost/FormEditorWiring.h"
#include "forms/JwGridP.h"
#include "forms/VirtualTreesExP.h"

#include "frames/BoundFrames.h"
#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "select/OlinesSelect.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr quint32 kFunctionTableGallery = 77;
constexpr int kLoadTableTag = 1;
constexpr int kLayoutTableTag = 4;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x008000;
constexpr TColor kMagenta = 0xFF00FF;

const char16_t* const kLayoutCaptions[] = {
    u"立杆构件", u"横杆步距(m)",     u"立杆自由长度(m)", u"底模构件",         u"大小楞布置方式",  u"小楞构件",
    u"大楞构件", u"横梁计算长度(m)", u"横梁布置间距(m)", u"立杆偏斜折减系数", u"立杆使用折减系数"};
const char16_t* const kLayoutDefaults[] = {u"", u"0.9", u"0.45", u"",    u"上纵下横", u"",
                                           u"", u"0",   u"0.3",  u"0.9", u"0.85"};
const char16_t* const kLoadCaptions[] = {u"计算模板及小楞时 施工人员、材料、机具荷载(kN/㎡)",
                                         u"计算大楞时 施工人员、材料、机具荷载(kN/㎡)",
                                         u"计算立杆时 施工人员、材料、机具荷载(kN/㎡)",
                                         u"混凝土振捣与冲击荷载(kN/㎡)",
                                         u"内外模自重荷载(kN/㎡)",
                                         u"大小楞自重荷载(kN/㎡)",
                                         u"混凝土容重(kN/m³)",
                                         u"恒载组合系数",
                                         u"活载组合系数",
                                         u"立杆自重扩大系数",
                                         u"地基承载扩大系数"};
const char16_t* const kLoadDefaults[] = {u"2.5", u"1.5", u"1.0", u"2.5",  u"1.5", u"1",
                                         u"26",  u"1.2", u"1.4", u"1.05", u"1.5"};

QString U(const char16_t* s) { return QString::fromUtf16(s); }

QString Fixed15(double v) { return QString::asprintf("%.15f", v); }

void Redraw()
{
    if (ObjectDispatchHost().RedrawMainWindow)
        ObjectDispatchHost().RedrawMainWindow();
}

// The project's grid (copy, paste and workbook exchange in its menu).
QTableWidget* NewTable(int rows, int cols)
{
    auto* t = new TJwAdvGrid;
    t->setRowCount(rows);
    t->setColumnCount(cols);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    return t;
}

const QString kSecMessage = QStringLiteral("矩形框中只能有一个截面对象，多于一个或没有将不能计算，操作失败！");

} // namespace

TManTangGrid_Frm::TManTangGrid_Frm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("满堂支架布置表"));
    auto* top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    top->addWidget(PageControl1);

    TabSheet1 = new QWidget;
    auto* l1 = new QHBoxLayout(TabSheet1);
    AdvStringGrid1 = NewTable(12, 2);
    l1->addWidget(AdvStringGrid1, 1);
    auto* note = new QVBoxLayout;
    note->addWidget(new QLabel(QStringLiteral("简要说明：")));
    Memo1 = new QPlainTextEdit;
    Memo1->setReadOnly(true);
    Memo1->setPlainText(
        QStringList{QStringLiteral("1、满堂支架类型为碗扣式。"), QStringLiteral("2、横梁布置间距只有在上横下纵布"),
                    QStringLiteral("置时有效。"), QStringLiteral("3、横梁计算长度：表示计算横梁时"),
                    QStringLiteral("，有限元模型的长度值。当输入0时"),
                    QStringLiteral("，表示取截面底板宽度；当大于梁截"), QStringLiteral("面宽度时，取梁截面宽度。 ")}
            .join(QLatin1Char('\n')));
    note->addWidget(Memo1);
    Button4 = new QPushButton(QStringLiteral("横向初始化布置(&B)"));
    note->addWidget(Button4);
    l1->addLayout(note);
    PageControl1->addTab(TabSheet1, QStringLiteral("碗扣满堂支架布置"));

    TabSheet2 = new QWidget;
    auto* l2 = new QVBoxLayout(TabSheet2);
    AdvStringGrid2 = NewTable(12, 2);
    l2->addWidget(AdvStringGrid2);
    PageControl1->addTab(TabSheet2, QStringLiteral("荷载取值"));

    TabSheet4 = new QWidget;
    auto* l4 = new QVBoxLayout(TabSheet4);
    auto* row = new QHBoxLayout;
    Label2 = new QLabel(QStringLiteral("立杆间距数:"));
    SpinEdit2 = new QSpinBox;
    SpinEdit2->setRange(0, 100000);
    CheckBox1 = new QCheckBox(QStringLiteral("分组"));
    row->addWidget(Label2);
    row->addWidget(SpinEdit2);
    row->addWidget(CheckBox1);
    l4->addLayout(row);
    AdvStringGrid3 = NewTable(1, 2);
    l4->addWidget(AdvStringGrid3);
    auto* show = new QHBoxLayout;
    CheckBox2 = new QCheckBox(QStringLiteral("每                  根显示编号"));
    SpinEdit3 = new QSpinBox;
    SpinEdit3->setRange(1, 1000);
    SpinEdit3->setValue(5);
    show->addWidget(CheckBox2);
    show->addWidget(SpinEdit3);
    l4->addLayout(show);
    auto* box = new QGroupBox(QStringLiteral("布置方式"));
    RadioGroup1Box = box;
    auto* bl = new QVBoxLayout(box);
    RadioGroup1 = new QButtonGroup(this);
    auto* r0 = new QRadioButton(QStringLiteral("以左侧第一根为基准"));
    auto* r1 = new QRadioButton(QStringLiteral("对称布置于截面位置"));
    RadioGroup1->addButton(r0, 0);
    RadioGroup1->addButton(r1, 1);
    r1->setChecked(true);
    bl->addWidget(r0);
    bl->addWidget(r1);
    l4->addWidget(box);
    Button5 = new QPushButton(QStringLiteral("横向初始化布置(&I)"));
    Button17 = new QPushButton(QStringLiteral("当前立杆对应截面和横向布置(&B)"));
    Button6 = new QPushButton(QStringLiteral("用当前位置截面替换基准截面(&R)"));
    l4->addWidget(Button5);
    l4->addWidget(Button17);
    l4->addWidget(Button6);
    PageControl1->addTab(TabSheet4, QStringLiteral("满堂横向立杆布置"));

    TabSheet5 = new QWidget;
    auto* l5 = new QVBoxLayout(TabSheet5);
    auto* extra = new QGroupBox(QStringLiteral("附加参数"));
    auto* el = new QHBoxLayout(extra);
    Edit3 = new QLineEdit(QStringLiteral("0.6"));
    Edit2 = new QLineEdit(QStringLiteral("10"));
    // A step and a height are lengths: above 0.
    GuardNumberEdit(Edit3, QStringLiteral("纵向步距"), kPositiveNumber);
    GuardNumberEdit(Edit2, QStringLiteral("高度"), kPositiveNumber);
    el->addWidget(new QLabel(QStringLiteral("纵向步距：")));
    el->addWidget(Edit3);
    el->addWidget(new QLabel(QStringLiteral("高度：")));
    el->addWidget(Edit2);
    l5->addWidget(extra);
    auto* dense = new QGroupBox(QStringLiteral("立杆加密"));
    auto* dl = new QVBoxLayout(dense);
    auto* cnt = new QHBoxLayout;
    SpinEdit1 = new QSpinBox;
    SpinEdit1->setRange(0, 1000);
    cnt->addWidget(new QLabel(QStringLiteral("个数：")));
    cnt->addWidget(SpinEdit1);
    dl->addLayout(cnt);
    AdvStringGrid4 = NewTable(1, 4);
    dl->addWidget(AdvStringGrid4);
    dl->addWidget(
        new QLabel(QStringLiteral("注意：立杆序号以“,”分割，“-”表示连续。如：3,7,10-14      表示 3,7,10,11,12,13,14")));
    l5->addWidget(dense);
    auto* query = new QGroupBox(QStringLiteral("满堂支架计算查询"));
    auto* ql = new QVBoxLayout(query);
    cbbQueryModel = new QComboBox;
    for (const char16_t* item : {u"单位长横向线荷载", u"底模", u"小楞", u"大楞", u"立杆", u"Word计算书"})
        cbbQueryModel->addItem(QString::fromUtf16(item));
    vrtlstrngtr1 = new QTreeWidget;
    QueryTree = new TCheckAndEditorsVirtualTreeEx(this, vrtlstrngtr1);
    btnQuery = new QPushButton;
    ql->addWidget(cbbQueryModel);
    ql->addWidget(vrtlstrngtr1);
    ql->addWidget(btnQuery);
    l5->addWidget(query);
    PageControl1->addTab(TabSheet5, QStringLiteral("碗扣满堂支架计算"));

    Button1 = new QPushButton(QStringLiteral("确定(&O)"));
    Button2 = new QPushButton(QStringLiteral("关闭(&C)"));
    Button3 = new QPushButton(QStringLiteral("帮助(&H)"));
    top->addLayout(ButtonRow({Button1, Button2, Button3}));

    BuildTables();
    Button6->setEnabled(true);
    Button17->setEnabled(true);

    connect(Button1, &QPushButton::clicked, this, [this] {
        if (RunFormCommand([this] { SaveForm(); }))
            accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [] { ShowFormHelp(kTempworksHelp); });
    connect(Button4, &QPushButton::clicked, this, [this] { RunFormCommand([this] { Button4Click(100); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { RunFormCommand([this] { Button4Click(0); }); });
    connect(Button6, &QPushButton::clicked, this, [this] { RunFormCommand([this] { Button6Click(); }); });
    connect(Button17, &QPushButton::clicked, this, [this] { RunFormCommand([this] { Button17Click(); }); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(cbbQueryModel, &QComboBox::currentIndexChanged, this, [this] { cbbQueryModelChange(); });
    connect(btnQuery, &QPushButton::clicked, this, [this] { btnQueryClick(); });
    // The pole outputs are exclusive, like radio buttons.
    connect(vrtlstrngtr1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int) {
        if (cbbQueryModel->currentIndex() != 4 || node->checkState(0) != Qt::Checked)
            return;
        const QSignalBlocker block(vrtlstrngtr1);
        for (const TVirtualNodeRec& n : QueryTree->NodeList())
            if (n.Node != node) {
                n.Node->setCheckState(0, Qt::Unchecked);
                n.Data->CheckState = csUncheckedNormal;
            }
    });
    cbbQueryModelChange();
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinEdit2Change(); });
}

QString TManTangGrid_Frm::Cell(QTableWidget* g, int row, int col) const
{
    if (QWidget* w = g->cellWidget(row, col))
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

void TManTangGrid_Frm::SetCell(QTableWidget* g, int row, int col, const QString& text)
{
    if (QWidget* w = g->cellWidget(row, col))
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            const int i = c->findText(text);
            if (i >= 0)
                c->setCurrentIndex(i);
            return;
        }
    if (QTableWidgetItem* it = g->item(row, col))
        it->setText(text);
    else
        g->setItem(row, col, new QTableWidgetItem(text));
}

void TManTangGrid_Frm::SetListEditor(int row, const QStringList& items)
{
    const QString was = Cell(AdvStringGrid1, row, 1);
    auto* c = new QComboBox;
    c->addItems(items);
    AdvStringGrid1->setCellWidget(row, 1, c);
    const int i = c->findText(was);
    c->setCurrentIndex(i >= 0 ? i : (items.isEmpty() ? -1 : 0));
    if (i < 0 && !was.isEmpty() && items.isEmpty())
        c->setCurrentIndex(-1);
}

void TManTangGrid_Frm::BuildTables()
{
    for (QTableWidget* g : {AdvStringGrid1, AdvStringGrid2}) {
        SetCell(g, 0, 0, QStringLiteral("项目"));
        SetCell(g, 0, 1, QStringLiteral("数值"));
    }
    for (int r = 1; r <= 11; ++r) {
        SetCell(AdvStringGrid1, r, 0, U(kLayoutCaptions[r - 1]));
        SetCell(AdvStringGrid2, r, 0, U(kLoadCaptions[r - 1]));
    }
    const QStringList heads{QStringLiteral("序号"), QStringLiteral("距前一根间距(m)"), QStringLiteral("根数")};
    for (int c = 0; c < 3; ++c)
        SetCell(AdvStringGrid3, 0, c, heads[c]);
    const QStringList dense{QStringLiteral("序号"), QStringLiteral("立杆序号"), QStringLiteral("纵向加密"),
                            QStringLiteral("水平加密")};
    for (int c = 0; c < 4; ++c)
        SetCell(AdvStringGrid4, 0, c, dense[c]);
    // The captions whole; the values take the rest of the width.
    for (QTableWidget* g : {AdvStringGrid1, AdvStringGrid2}) {
        g->resizeColumnToContents(0);
        g->horizontalHeader()->setStretchLastSection(true);
    }
}

void TManTangGrid_Frm::FormInitialize()
{
    const bool hasObject = Olines.size() > 1;
    if (hasObject)
        FunType = Olines[1].LineGroupUseType - 7710;
    if (FunType == 0)
        FunType = 1;
    for (int r = 1; r <= 11; ++r) {
        if (FunType == 1)
            SetCell(AdvStringGrid1, r, 1, U(kLayoutDefaults[r - 1]));
        if (FunType == 2)
            SetCell(AdvStringGrid2, r, 1, U(kLoadDefaults[r - 1]));
    }
    if (hasObject && (FunType == 1 || FunType == 2)) {
        Grid1.SetGridOlines(Olines);
        TextColor = Olines[1].LineColor;
        TStringGridData data;
        Grid1.ExportToAdvstringGrid(data, 0, 0, true);
        QTableWidget* g = FunType == 1 ? AdvStringGrid1 : AdvStringGrid2;
        for (int r = 0; r < std::min(data.RowCount(), g->rowCount()); ++r)
            for (int c = 0; c < std::min(data.ColCount(), g->columnCount()); ++c)
                SetCell(g, r, c, data.Cells(c, r));
    }
    if (hasObject && (FunType == 12 || FunType == 13 || FunType == 14)) {
        if (FunType == 14)
            Mb.SetBeamZdmOlines(OnlyGirderProfileInFrame(Olines));
        const TOLines sec = OnlyObjectOfKindInFrame(Olines, kSectionKind, kSecMessage);
        if (FunType != 14)
            Mb.SetIsEqualSec(true);
        Mb.SetSectionOlines(sec);
        const TOLinesSet indicators = GetOlinesSetOfUseTypeInFrame(Olines, kMultiIndicatorLineKind);
        Mb.DiBanBianJieXianOlines =
            MergeOlinesSetToOlines(FilterOlinesSetByValue(indicators, QStringLiteral("JX="), 6));
        OldHFMOlinesSet = GetOlinesSetOfUseTypeInFrame(Olines, kTransverseTimberKind);
        Mb.SetBZOlines(OnlyObjectOfKindInFrame(Olines, kScaffoldLayoutTableKind,
                                               QStringLiteral("框选范围内必须有且只能有1个满堂支架布置表")));
        Mb.SetHZOlines(OnlyObjectOfKindInFrame(Olines, kStandardLoadTableKind,
                                               QStringLiteral("框选范围内必须有且只能有1个标准荷载取值表")));
        const TOLinesSet feng = GetOlinesSetOfUseTypeInFrame(Olines, kFengHeZaiKind);
        if (feng.size() > 2)
            throw TarvolaError(QStringLiteral("风荷载计算表只能有1个"));
        Mb.SetFengOlines(feng.size() == 2 ? feng[1] : TOLines());
        OldFMOlinesSet = GetOlinesSetOfUseTypeInFrame(Olines, kLongitudinalTimberKind);
        OldLGOLinesSet = GetOlinesSetOfUseTypeInFrame(Olines, kTransversePoleKind);
        VerFMOlines = VerMiddleLinesOfObjects(OldFMOlinesSet);
        VerLGOlines = VerMiddleLinesOfObjects(OldLGOLinesSet);
        if (FunType == 12) {
            VerOlines = VerFMOlines;
            VerOlinesSet = TManTangCalculate::GetGroupVerLine(VerOlines);
        } else if (FunType == 13) {
            VerOlines = VerLGOlines;
            VerOlinesSet = TManTangCalculate::GetGroupVerLine(VerOlines);
        } else {
            Mb.BDOlinesSet = FilterOlinesSetByValue(indicators, QStringLiteral("JX="), 3);
            if (Mb.BDOlinesSet.isEmpty())
                Mb.BDOlinesSet.append(TOLines());
            const TOLinesSet ground = GetOlinesSetOfUseTypeInFrame(Olines, kPolyLineKind);
            Mb.DMXOlines = ground.size() > 1 ? MergeOlinesSetToOlines(ground) : TOLines();
            OldZLGOLinesSet = GetOlinesSetOfUseTypeInFrame(Olines, kLongitudinalPoleKind);
            VerZLGOlines = VerMiddleLinesOfObjects(OldZLGOLinesSet);
            VerOlines = VerZLGOlines;
            VerOlinesSet = TManTangCalculate::GetGroupVerLine(VerOlines);
            Mb.ZLGVerOlines = VerOlines;
        }
        const QString& keys = Olines[1].lineStr;
        CheckBox1->setChecked(GetBoolean(keys, QStringLiteral("IsGroup="), false));
        CheckBox1Click();
        CheckBox2->setChecked(GetBoolean(keys, QStringLiteral("IsShowId="), false));
        SpinEdit3->setValue(int(std::trunc(GetDouble(keys, QStringLiteral("Count="), 5))));
        Edit3->setText(QString::asprintf("%.3f", GetDouble(keys, QStringLiteral("LGZongJu="), 0.6)));
        Edit2->setText(QString::asprintf("%.3f", GetDouble(keys, QStringLiteral("LGH="), 10)));
        if (const QString ids = GetString(keys, QStringLiteral("LGCalculateIds=")); !ids.isEmpty())
            LGCalculateIds = ids;
        const QJsonDocument doc = QJsonDocument::fromJson(GetString(keys, QStringLiteral("LGJM=")).toUtf8());
        const QJsonObject members = doc.isObject() ? doc.object() : QJsonObject();
        // Members in their numbered order ("10" after "9").
        QStringList names = members.keys();
        std::stable_sort(names.begin(), names.end(),
                         [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        SpinEdit1->setValue(int(names.size()));
        SpinEdit1Change();
        for (int k = 1; k <= names.size(); ++k) {
            const QJsonObject m = members.value(names[k - 1]).toObject();
            SetCell(AdvStringGrid4, k, 1, m.value(QStringLiteral("LGID")).toString());
            SetCell(AdvStringGrid4, k, 2,
                    m.value(QStringLiteral("ZX")).toBool() ? QStringLiteral("是") : QStringLiteral("否"));
            SetCell(AdvStringGrid4, k, 3,
                    m.value(QStringLiteral("SP")).toBool() ? QStringLiteral("是") : QStringLiteral("否"));
        }
        if (FunType == 14) {
            const TOLines atPole = Mb.ExtractBoxSecOlines(Olines[1]);
            Mb.SetSectionOlines(atPole);
            Edit3->setText(QString::asprintf("%.3f", Mb.GetZDMVerLenOfVerLine(Olines[1])));
            const TLine& l = Olines[1];
            Edit2->setText(
                QString::asprintf("%.3f", std::hypot(l.Points[1].X - l.Points[0].X, l.Points[1].Y - l.Points[0].Y)));
        }
    }
    if (!hasObject) {
        TextColor = kBlue;
        Button4->hide();
    }
    const bool layoutKind = FunType == 12 || FunType == 13 || FunType == 14;
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet1), FunType == 1);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), FunType == 2);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet4), layoutKind);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet5), layoutKind);
    if (FunType != 14) {
        Button17->hide();
        Button6->hide();
    }
    if (layoutKind) {
        PageControl1->setCurrentWidget(TabSheet4);
        const int i = PageControl1->indexOf(TabSheet4);
        if (FunType == 12) {
            PageControl1->setTabText(i, QStringLiteral("纵梁布置"));
            Button5->hide();
        } else if (FunType == 13) {
            PageControl1->setTabText(i, QStringLiteral("横向立杆布置"));
        } else {
            PageControl1->setTabText(i, QStringLiteral("纵向立杆布置"));
            Edit2->setReadOnly(true);
            Edit3->setReadOnly(true);
            RadioGroup1Box->hide();
            Button17->show();
            Button6->show();
            Button5->hide();
            PageControl1->setTabText(PageControl1->indexOf(TabSheet5), QStringLiteral("当前位置满堂计算"));
        }
    }
    if (FunType == 1 || layoutKind) {
        if (hasObject) {
            const TOLines gj = OnlyObjectOfKindInFrame(
                Olines, kGouJianGridKind,
                QStringLiteral("矩形框中只能有一个构件表对象，多于一个或没有将不能计算，操作失败！"));
            Mb.SetGJOlines(gj);
            GouJianList = Mb.GouJianGrid().GetGouJianNameList();
        } else {
            GouJianList = NewTableMemberNames();
        }
    }
    if (FunType == 1) {
        for (int r : {1, 4, 6, 7})
            SetListEditor(r, GouJianList);
        SetListEditor(2, {QStringLiteral("0.3"), QStringLiteral("0.6"), QStringLiteral("0.9"), QStringLiteral("1.2")});
        SetListEditor(5, {QStringLiteral("上纵下横"), QStringLiteral("上横下纵")});
    }
    // Titled by the table it edits: the caption of its page shown.
    setWindowTitle(PageControl1->tabText(PageControl1->currentIndex()));
}

QStringList TManTangGrid_Frm::NewTableMemberNames()
{
    // The member table of the active page when it holds one, else the
    // members the program ships (the support tables of the reference
    // project), so that a new table's lists are never empty.
    TOLinesSet tables = GetMylinesOlinesSetOfUseType(kGouJianGridKind);
    if (tables.size() != 2) {
        tables = TOLinesSet{TOLines()};
        try {
            const TOLinesSet shipped = LoadCalculationModeTemplate(kSupportTablesPage);
            for (qsizetype k = 1; k < shipped.size(); ++k)
                if (shipped[k].size() > 1 && shipped[k][1].LineGroupUseType == kGouJianGridKind)
                    tables.append(shipped[k]);
        } catch (const TarvolaError&) {
            return {};
        }
    }
    if (tables.size() != 2)
        return {};
    TManTangCalculate members;
    members.SetGJOlines(tables[1]);
    return members.GouJianGrid().GetGouJianNameList();
}

void TManTangGrid_Frm::CheckBox1Click()
{
    const bool grouped = CheckBox1->isChecked();
    AdvStringGrid3->setColumnCount(grouped ? 3 : 2);
    const QString what = IsPoleKind() ? QStringLiteral("立杆") : QStringLiteral("方木");
    Label2->setText(what + (grouped ? QStringLiteral("分组数:") : QStringLiteral("间距数:")));
    QSignalBlocker block(SpinEdit2);
    if (grouped) {
        const int n = int(std::max<qsizetype>(0, VerOlinesSet.size() - 1));
        SpinEdit2->setValue(n);
        SpinEdit2Change();
        for (int i = 1; i <= n; ++i) {
            const TOLines& g = VerOlinesSet[i];
            SetCell(AdvStringGrid3, i, 1,
                    QString::asprintf("%.3f", g.size() > 1 ? GetDouble(g[1].lineStr, QStringLiteral("Dis="), 0) : 0.0));
            SetCell(AdvStringGrid3, i, 2, QString::number(g.size() - 1));
        }
    } else {
        const int n = int(std::max<qsizetype>(0, VerOlines.size() - 2));
        SpinEdit2->setValue(n);
        SpinEdit2Change();
        for (int i = 1; i <= n; ++i)
            SetCell(AdvStringGrid3, i, 1,
                    QString::asprintf("%.3f", GetDouble(VerOlines[i + 1].lineStr, QStringLiteral("Dis="), 0)));
    }
}

void TManTangGrid_Frm::SpinEdit2Change()
{
    AdvStringGrid3->setRowCount(SpinEdit2->value() + 1);
    for (int r = 1; r < AdvStringGrid3->rowCount(); ++r)
        SetCell(AdvStringGrid3, r, 0, QString::number(r));
}

void TManTangGrid_Frm::SpinEdit1Change()
{
    const int old = AdvStringGrid4->rowCount();
    AdvStringGrid4->setRowCount(SpinEdit1->value() + 1);
    for (int r = 1; r < AdvStringGrid4->rowCount(); ++r) {
        SetCell(AdvStringGrid4, r, 0, QString::number(r));
        if (r >= old)
            for (int c : {2, 3}) {
                auto* box = new QComboBox;
                box->addItems({QStringLiteral("是"), QStringLiteral("否")});
                AdvStringGrid4->setCellWidget(r, c, box);
            }
    }
}

QList<int> TManTangGrid_Frm::ParseLiGanIds(const QString& text)
{
    QList<int> ids;
    auto add = [&](int n) {
        std::sort(ids.begin(), ids.end());
        if (!ids.contains(n))
            ids.append(n);
    };
    for (const QString& part : text.split(QLatin1Char(','))) {
        if (part.contains(QLatin1Char('-'))) {
            const QStringList ab = part.split(QLatin1Char('-'));
            if (ab.size() != 2)
                throw TarvolaError(QStringLiteral("“%1” 输入错误").arg(part));
            const int a = int(StrToInt(ab[0].trimmed())), b = int(StrToInt(ab[1].trimmed()));
            for (int n = a; n <= b; ++n)
                add(n);
        } else {
            add(int(StrToInt(part.trimmed())));
        }
    }
    return ids;
}

QString TManTangGrid_Frm::JiMiLiGanText() const
{
    const int rows = AdvStringGrid4->rowCount() - 1;
    if (rows < 1)
        return QString();
    // Written by hand: the members keep the table's order and their own
    // order ("LGID", "LiGanIds", "ZX", "SP"), indented by two.
    auto quoted = [](const QString& s) {
        const QByteArray j = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(j.mid(1, j.size() - 2));
    };
    QStringList members;
    for (int r = 1; r <= rows; ++r) {
        const QString lgid = Cell(AdvStringGrid4, r, 1);
        QStringList ids;
        for (int n : ParseLiGanIds(lgid))
            ids.append(QStringLiteral("      ") + QString::number(n));
        const bool zx = Cell(AdvStringGrid4, r, 2) == QStringLiteral("是");
        const bool sp = Cell(AdvStringGrid4, r, 3) == QStringLiteral("是");
        QString m = QStringLiteral("  \"%1\": {\n    \"LGID\": %2,\n").arg(r).arg(quoted(lgid));
        m += ids.isEmpty() ? QStringLiteral("    \"LiGanIds\": [],\n")
                           : QStringLiteral("    \"LiGanIds\": [\n") + ids.join(QStringLiteral(",\n")) +
                                 QStringLiteral("\n    ],\n");
        m += QStringLiteral("    \"ZX\": %1,\n    \"SP\": %2\n  }")
                 .arg(zx ? QStringLiteral("true") : QStringLiteral("false"))
                 .arg(sp ? QStringLiteral("true") : QStringLiteral("false"));
        members.append(m);
    }
    return QStringLiteral("{\n") + members.join(QStringLiteral(",\n")) + QStringLiteral("\n}");
}

void TManTangGrid_Frm::SaveForm()
{
    const TPageStoreRollback keepPage;
    if (FunType == 1 || FunType == 2) {
        QTableWidget* g = FunType == 1 ? AdvStringGrid1 : AdvStringGrid2;
        // A row whose value is a number (its default is one) must still
        // hold a number of the range, refused by its cell; the component
        // and layout rows take their texts.
        for (int r = 1; r <= 11; ++r) {
            double v = 0;
            if (TryStrToFloat(U(FunType == 1 ? kLayoutDefaults[r - 1] : kLoadDefaults[r - 1]), v))
                TableCellNumber(g, r, 1, kNonNegativeNumber);
        }
        TStringGridData data(2, 12);
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 2; ++c)
                data.SetCells(c, r, Cell(g, r, c));
        Grid1.ImportFromAdvstringGrid(data, 0, 0);
        Grid1.SetCentreTitLe(
            TGridTitle{FunType == 1 ? QStringLiteral("碗扣满堂支架布置") : QStringLiteral("标准荷载取值"), 0, 2, 0});
        if (Grid1.TextH() == 0) {
            Grid1.SetDefaultRowHeight(0.6);
            for (int r = 1; r <= Grid1.GetRowCount(); ++r)
                Grid1.SetRowHeight(r, 0.6);
            Grid1.SetTextH(0.48);
        } else {
            Grid1.SetDefaultRowHeight(Grid1.GetRowHeight(1));
        }
        TGridTitle t = Grid1.Title(1);
        t.TextH = 1.5 * Grid1.TextH();
        t.Color = TextColor;
        Grid1.SetCentreTitLe(t);
        Grid1.SetTextColor(TextColor);
        Grid1.SetLineColor(TextColor);
        Grid1.AutoColSize();
        Olines = Grid1.GetGridOlines();
        SetOlinesUseTypeExceptTextAndArrow(FunType + 7710, Olines);
        return;
    }
    // The calculation-book table (7713) has no page of its own here: it is
    // handed back as it came.
    if (FunType != 12 && FunType != 13 && FunType != 14)
        return;
    // Layout objects: everything is computed before the page changes.
    const QString jm = JiMiLiGanText();
    const bool grouped = CheckBox1->isChecked();
    const TOlinesLimit lim = GetOlinesLimit(VerOlines);
    const TUserDefPoint start = lim.IsEmpty() ? TUserDefPoint{0, 0} : TUserDefPoint{lim.MinX, lim.MaxY};
    const double d = VerOlines.size() > 1 ? std::hypot(VerOlines[1].Points[1].X - VerOlines[1].Points[0].X,
                                                       VerOlines[1].Points[1].Y - VerOlines[1].Points[0].Y) /
                                                2
                                          : 2;
    const double zongJu = FieldValue(Edit3), h = FieldValue(Edit2);
    TOLines lines{TLine(), GetLineFromTwoPoint({start.X, start.Y - d}, {start.X, start.Y + d})};
    double x = start.X;
    for (int r = 1; r < AdvStringGrid3->rowCount(); ++r) {
        // A pole stands after the one before it: the spacing is above 0.
        const double s = TableCellNumber(AdvStringGrid3, r, 1, kPositiveNumber);
        const int n = grouped ? int(TableCellNumber(AdvStringGrid3, r, 2, TNumberRange{1, 100000, false})) : 1;
        for (int k = 0; k < n; ++k) {
            x += s;
            lines.append(GetLineFromTwoPoint({x, start.Y - d}, {x, start.Y + d}));
        }
    }
    const int count = int(lines.size()) - 1;
    for (int i = 1; i <= count; ++i) {
        TLine& l = lines[i];
        Parse(l.lineStr, QStringLiteral("IsGroup="), grouped ? QStringLiteral("-1") : QStringLiteral("0"));
        Parse(l.lineStr, QStringLiteral("IsShowId="),
              CheckBox2->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
        Parse(l.lineStr, QStringLiteral("Count="), QString::number(SpinEdit3->value()));
        Parse(l.lineStr, QStringLiteral("LGZongJu="), Fixed15(zongJu));
        Parse(l.lineStr, QStringLiteral("LGH="), Fixed15(h));
        Parse(l.lineStr, QStringLiteral("LGCalculateIds="), LGCalculateIds);
        Parse(l.lineStr, QStringLiteral("LGJM="), jm);
        Parse(l.lineStr, QStringLiteral("Id="), QString::number(i));
        if (CheckBox2->isChecked() && (i == 1 || i == count || i % SpinEdit3->value() == 0))
            Parse(l.lineStr, QStringLiteral("IsNeedShow="), QStringLiteral("-1"));
        l.LineGroupUseType = FunType + 7710;
    }
    if (RadioGroup1->checkedId() == 1 && FunType != 14) {
        const TUserDefPoint from = GetOlinesTopMidPoint(lines), to = GetOlinesBottomMidPoint(Mb.SectionOlines());
        lines = MoveOlinesByOffset(lines, to.X - from.X, to.Y - from.Y);
    }
    VerOlines = lines;
    TOLinesSet old;
    if (FunType == 12) {
        SetOlinesLineColor(kMagenta, VerOlines);
        VerOlinesSet = Mb.UpdataBuZhiOfSec(VerLGOlines, VerOlines);
        old = {TOLines()};
        for (const TOLinesSet* o : {&OldFMOlinesSet, &OldHFMOlinesSet, &OldLGOLinesSet})
            old += o->mid(1);
    } else if (FunType == 13) {
        SetOlinesLineColor(kGreen, VerOlines);
        VerOlinesSet = Mb.UpdataBuZhiOfSec(VerOlines, VerFMOlines);
        old = {TOLines()};
        for (const TOLinesSet* o : {&OldFMOlinesSet, &OldHFMOlinesSet, &OldLGOLinesSet})
            old += o->mid(1);
    } else {
        VerOlinesSet = Mb.UpdataBuZhiOfZDM(VerOlines);
        old = {TOLines()};
        old += OldZLGOLinesSet.mid(1);
    }
    if (old.size() > 1)
        DeleteOlinesSetFromMylines(old);
    AddOlinesSetToMylines(VerOlinesSet);
    Olines.clear();
}

void TManTangGrid_Frm::Button4Click(int tag)
{
    const TPageStoreRollback keepPage;
    const TOLines sec = OnlyObjectOfKindInFrame(Olines, kSectionKind, kSecMessage);
    TOLinesSet old{TOLines()};
    for (int kind : {kTransversePoleKind, kTransverseTimberKind, kLongitudinalTimberKind})
        old += GetOlinesSetOfUseTypeInFrame(Olines, kind).mid(1);
    // The new layout first: the old one leaves the page only once it exists.
    if (tag == 100) {
        SaveForm();
        Mb.SetSectionOlines(sec);
        Mb.SetBZOlines(Olines);
    }
    const TOLinesSet layout = Mb.GetInitializeBuZhiOfSec();
    if (old.size() > 1)
        DeleteOlinesSetFromMylines(old);
    AddOlinesSetToMylines(layout);
    if (tag != 100)
        Olines.clear();
    accept();
}

void TManTangGrid_Frm::Button6Click()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet secs = GetOlinesSetOfUseTypeInFrame(Olines, kSectionKind);
    if (secs.size() > 1)
        DeleteOlinesSetFromMylines(secs);
    AppendOlinesToMylines(Mb.SectionOlines());
    Redraw();
    reject();
}

void TManTangGrid_Frm::Button17Click()
{
    const double zongJu = FieldValue(Edit3), h = FieldValue(Edit2);
    for (qsizetype i = 1; i < VerLGOlines.size(); ++i) {
        Parse(VerLGOlines[i].lineStr, QStringLiteral("LGZongJu="), Fixed15(zongJu));
        Parse(VerLGOlines[i].lineStr, QStringLiteral("LGH="), Fixed15(h));
    }
    TOLinesSet set = Mb.UpdataBuZhiOfSec(VerLGOlines, VerFMOlines);
    set.append(Mb.SectionOlines());
    for (const TOLines* o : {&Mb.GJOlines(), &Mb.BZOlines(), &Mb.HZOlines()})
        if (o->size() > 1)
            set.append(*o);
    TOLines all{TLine()};
    for (qsizetype i = 1; i < set.size(); ++i)
        all.append(set[i].mid(1));
    const TOlinesLimit lim = GetOlinesLimit(all);
    TOLines frame = CreateRectOlines({lim.MinX - 3, lim.MinY - 3}, lim.MaxX - lim.MinX + 6, lim.MaxY - lim.MinY + 6);
    SetOlinesUseTypeExceptTextAndArrow(kRectangleKind, frame);
    set.append(frame);
    ProjectManager().AppendOlinesSetToPageOlinesSet(set, false);
    accept();
}

namespace {
void RegisterManTangGridCommands()
{
    const auto open = [](int funType) {
        return [funType](quint32, const QString&, int, const QString&) {
            RunNewTableForm<TManTangGrid_Frm>([funType](TManTangGrid_Frm& fm) { fm.FunType = funType; });
        };
    };
    RegisterRibbonCollectionItem(kFunctionTableGallery, QStringLiteral("标准荷载取值表"), QString(), kLoadTableTag,
                                 open(2));
    RegisterRibbonCollectionItem(kFunctionTableGallery, QStringLiteral("满堂支架布置表"), QString(), kLayoutTableTag,
                                 open(1));
}
} // namespace

void InstallManTangGridForm()
{
    RegisterPlacingFormEditor<TManTangGrid_Frm>(QStringLiteral("TManTangGrid_Frm"));
    // The gallery items take the places the shell holds for them.
    AddUICommandRegistrar(QStringLiteral("tempworks.scaffold"), [] { RegisterManTangGridCommands(); });
}

void UninstallManTangGridForm()
{
    RemoveUICommandRegistrar(QStringLiteral("tempworks.scaffold"));
    UnregisterObjectEditor(QStringLiteral("TManTangGrid_Frm"));
}
