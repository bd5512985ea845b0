#include "CaseSymbolFm.h"
#include "StructureHelp.h"

#include "boundary/BoundaryBeamModel.h"
#include "boundary/SectionSplit.h"
#include "edit/OlinesEdit.h"
#include "sections/SectionData.h"
#include "forms/DialogSupport.h"
#include "frames/OlinesFrames.h"
#include "forms/GridWidgetAdapter.h"
#include "kernel/LineMeasure.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageStoreUpdates.h"
#include "pagestore/PageLineStore.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"
#include "table/GridAndExcelP.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString Num(double v) { return FloatToStr(v); }

QGroupBox* Group(QWidget* page, const QString& title)
{
    auto* g = new QGroupBox(title, page);
    page->layout()->addWidget(g);
    return g;
}

QLineEdit* LabelledEdit(QGridLayout* lay, int row, const QString& label, const char* name, const QString& text)
{
    auto* l = new QLabel(label);
    lay->addWidget(l, row, 0);
    QLineEdit* e = NewEdit(nullptr, name, text);
    lay->addWidget(e, row, 1);
    l->setBuddy(e);
    return e;
}

void HideTab(QTabWidget* tabs, QWidget* page) { tabs->setTabVisible(tabs->indexOf(page), false); }

} // namespace

TCaseSymbolFm::TCaseSymbolFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("CaseSymbolFm"));
    setWindowTitle(QStringLiteral("分界线对象"));
    auto* main = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    main->addWidget(PageControl1);

    // 功能1
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    new QVBoxLayout(TabSheet1);
    {
        QGroupBox* g = Group(TabSheet1, QStringLiteral("边界线定义与创建"));
        auto* lay = new QVBoxLayout(g);
        ComboBox1 = new QComboBox(g);
        ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
        ComboBox1->addItems(BoundaryLineTypeNames());
        ComboBox1->setPlaceholderText(QStringLiteral("支座边界线"));
        ComboBox1->setCurrentIndex(-1);
        Button11 = NewButton(g, "Button11", QStringLiteral("边界线类型定义(&D)"));
        Button19 = NewButton(g, "Button19", QStringLiteral("批量边界线类型定义(&A)"));
        lay->addWidget(ComboBox1);
        lay->addWidget(Button11);
        lay->addWidget(Button19);
    }
    {
        QGroupBox* g = Group(TabSheet1, QStringLiteral("连续梁模型自动创建"));
        auto* lay = new QGridLayout(g);
        Edit1 = LabelledEdit(lay, 0, QStringLiteral("单元最大长度:"), "Edit1", QStringLiteral("0.4"));
        Button10 = NewButton(g, "Button10", QStringLiteral("创建连续梁计算模型(&L)"));
        lay->addWidget(Button10, 1, 0, 1, 2);
    }
    {
        QGroupBox* g = Group(TabSheet1, QStringLiteral("边界线批量处理"));
        auto* lay = new QGridLayout(g);
        lay->addWidget(new QLabel(QStringLiteral("区间总数:")), 0, 0);
        SpinEdit1 = new QSpinBox(g);
        SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
        SpinEdit1->setRange(1, 1000);
        SpinEdit1->setValue(1);
        lay->addWidget(SpinEdit1, 0, 1);
        StringGrid1 = new QTableWidget(1, 1, g);
        StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
        StringGrid1->setHorizontalHeaderLabels({QStringLiteral("长度")});
        StringGrid1->setVerticalHeaderLabels({QStringLiteral("1")});
        StringGrid1->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
        StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
        lay->addWidget(StringGrid1, 1, 0, 1, 2);
        PopupMenu1 = new QMenu(StringGrid1);
        QAction* in = PopupMenu1->addAction(QStringLiteral(" 导入EXCELL表数据(&I)"));
        in->setObjectName(QStringLiteral("EXCELLI1"));
        QAction* col = PopupMenu1->addAction(QStringLiteral("插入EXCELL表中的一列(&L)"));
        col->setObjectName(QStringLiteral("EXCELLL1"));
        QAction* out = PopupMenu1->addAction(QStringLiteral("导出EXCELL表(&X)"));
        out->setObjectName(QStringLiteral("EXCELLX1"));
        connect(in, &QAction::triggered, this, [this] { RunGuarded([this] { EXCELLI1Click(); }); });
        connect(col, &QAction::triggered, this, [this] { RunGuarded([this] { EXCELLL1Click(); }); });
        connect(out, &QAction::triggered, this, [this] { RunGuarded([this] { EXCELLX1Click(); }); });
        connect(StringGrid1, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& p) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(p)); });
        Edit13 = LabelledEdit(lay, 2, QStringLiteral("长度："), "Edit13", QStringLiteral("5"));
        CheckBox2 = new QCheckBox(QStringLiteral("全为边界线"), g);
        CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
        lay->addWidget(CheckBox2, 3, 0);
        Button18 = NewButton(g, "Button18", QStringLiteral("创建(&J)"));
        lay->addWidget(Button18, 3, 1);
    }
    PageControl1->addTab(TabSheet1, QStringLiteral("功能1 "));

    // 功能2: the guide-line section tools.
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    {
        auto* lay = new QVBoxLayout(TabSheet2);
        Button1 = NewButton(TabSheet2, "Button1", QStringLiteral("杆件自重计算(&S)"));
        Button5 = NewButton(TabSheet2, "Button5", QStringLiteral("对象自重计算(&O)"));
        Button4 = NewButton(TabSheet2, "Button4", QStringLiteral("组合截面特性计算(&J)"));
        Button9 = NewButton(TabSheet2, "Button9", QStringLiteral("钢管混凝土组合截面(&G)"));
        Button9->setProperty("tag", 100);
        Button2 = NewButton(TabSheet2, "Button2", QStringLiteral("吊装旋转(&R)"));
        Button7 = NewButton(TabSheet2, "Button7", QStringLiteral("工况叠加(&A)"));
        Button8 = NewButton(TabSheet2, "Button8", QStringLiteral("工况包络型叠加(&B)"));
        Button13 = NewButton(TabSheet2, "Button13", QStringLiteral("指定位置截面应力表(&S)"));
        Button14 = NewButton(TabSheet2, "Button14", QStringLiteral("截面特性表(&X)"));
        Button16 = NewButton(TabSheet2, "Button16", QStringLiteral("桥梁剖截面(&Q)"));
        for (QPushButton* b :
             {Button1, Button5, Button4, Button9, Button2, Button7, Button8, Button13, Button14, Button16})
            lay->addWidget(b);
    }
    PageControl1->addTab(TabSheet2, QStringLiteral("功能2 "));

    // 功能3: the element stress diagram.
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    new QVBoxLayout(TabSheet3);
    {
        QGroupBox* g = Group(TabSheet3, QStringLiteral("创建单元正应力图"));
        auto* lay = new QGridLayout(g);
        Edit4 = LabelledEdit(lay, 0, QStringLiteral("箭头大小:"), "Edit4", QStringLiteral("1.6"));
        Edit5 = LabelledEdit(lay, 1, QStringLiteral("显示应力长度:"), "Edit5", QStringLiteral("4"));
        Edit6 = LabelledEdit(lay, 2, QStringLiteral("显示截面高度:"), "Edit6", QStringLiteral("4"));
        Edit7 = LabelledEdit(lay, 3, QStringLiteral("单元显示长度:"), "Edit7", QStringLiteral("5"));
        Button6 = NewButton(g, "Button6", QStringLiteral("创建(&J)"));
        lay->addWidget(Button6, 4, 0, 1, 2);
    }
    PageControl1->addTab(TabSheet3, QStringLiteral("功能3 "));

    // 截面区域荷载组合计算
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    new QVBoxLayout(TabSheet4);
    {
        QGroupBox* g = Group(TabSheet4, QStringLiteral("标准荷载取值"));
        auto* lay = new QGridLayout(g);
        Edit2 = LabelledEdit(lay, 0, QStringLiteral("模板荷载(kN/㎡)："), "Edit2", QStringLiteral("3"));
        Edit2->setToolTip(QStringLiteral("对于满堂钢管支架，模板荷载包括方木和钢管支架自重。\r\n"
                                         "胶合板+方木荷载可按：1kN/m2取值，钢管支架按每一米高取0.3kN/m2"));
        Edit9 = LabelledEdit(lay, 1, QStringLiteral("人群荷载(kN/㎡)："), "Edit9", QStringLiteral("2.5"));
        Edit8 = LabelledEdit(lay, 2, QStringLiteral("混凝土振捣荷载(kN/㎡)："), "Edit8", QStringLiteral("2"));
        Edit11 = LabelledEdit(lay, 3, QStringLiteral("梁段纵向长度(m)："), "Edit11", QStringLiteral("0.6"));
        Edit3 = LabelledEdit(lay, 4, QStringLiteral("恒载组合系数："), "Edit3", QStringLiteral("1.2"));
        Edit12 = LabelledEdit(lay, 5, QStringLiteral("活载组合系数："), "Edit12", QStringLiteral("1.4"));
        Edit10 = LabelledEdit(lay, 6, QStringLiteral("材料容重(kN/m³)："), "Edit10", QStringLiteral("26"));
        Edit15 = LabelledEdit(lay, 7, QStringLiteral("立杆总高度(m)："), "Edit15", QStringLiteral("0"));
        Edit15->setVisible(false);
        if (QWidget* label = lay->itemAtPosition(7, 0)->widget())
            label->setVisible(false);
    }
    {
        auto* box = new QWidget(TabSheet4);
        TabSheet4->layout()->addWidget(box);
        auto* lay = new QGridLayout(box);
        Button15 = NewButton(box, "Button15", QStringLiteral("区域集中荷载计算(&G)"));
        Button15->setProperty("tag", 0);
        Button17 = NewButton(box, "Button17", QStringLiteral("横向分布荷载计算(&Q)"));
        Button17->setProperty("tag", 100);
        CheckBox1 = new QCheckBox(QStringLiteral("上下区域分离"), box);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        CheckBox3 = new QCheckBox(QStringLiteral("计算文档输出"), box);
        CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
        CheckBox3->setChecked(true);
        lay->addWidget(Button15, 0, 0);
        lay->addWidget(Button17, 0, 1);
        lay->addWidget(CheckBox1, 1, 0);
        lay->addWidget(CheckBox3, 1, 1);
        auto* split = new QGroupBox(QStringLiteral("分割方式"), box);
        auto* sLay = new QHBoxLayout(split);
        RadioGroup1 = new QButtonGroup(split);
        auto* equalLoad = new QRadioButton(QStringLiteral("等荷载"), split);
        auto* equalArea = new QRadioButton(QStringLiteral("等面积"), split);
        RadioGroup1->addButton(equalLoad, 0);
        RadioGroup1->addButton(equalArea, 1);
        equalLoad->setChecked(true);
        sLay->addWidget(equalLoad);
        sLay->addWidget(equalArea);
        lay->addWidget(split, 2, 0, 1, 2);
        lay->addWidget(new QLabel(QStringLiteral("分割块数：")), 3, 0);
        SpinEdit2 = new QSpinBox(box);
        SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
        SpinEdit2->setRange(2, 100);
        SpinEdit2->setValue(12);
        lay->addWidget(SpinEdit2, 3, 1);
        Button20 = NewButton(box, "Button20", QStringLiteral("截面等荷载分割计算(E)"));
        lay->addWidget(Button20, 4, 0, 1, 2);
    }
    PageControl1->addTab(TabSheet4, QStringLiteral("截面区域荷载组合计算"));
    HideTab(PageControl1, TabSheet2);
    HideTab(PageControl1, TabSheet3);

    Button3 = NewButton(this, "Button3", QStringLiteral("关闭(&C)"));
    Button3->setDefault(true);
    Button12 = NewButton(this, "Button12", QStringLiteral("帮助(&H)"));
    main->addLayout(ButtonRow({Button12, Button3}));

    // The form's creation: first page, the calculation buttons enabled, the
    // grid at one interval of length 1.
    PageControl1->setCurrentWidget(TabSheet1);
    for (QPushButton* b : {Button15, Button17, Button10, Button20})
        b->setEnabled(true);

    connect(Button11, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button11Click(); }); });
    connect(Button19, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button19Click(); }); });
    connect(Button18, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button18Click(); }); });
    connect(Button10, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button10Click(); }); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(Button20, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button20Click(); }); });
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    ConnectRegionLoadPage();
    ConnectGuideLinePages();
}

void TCaseSymbolFm::FormInitialLize()
{
    BoundaryOlinesSet.clear();
    Olines = DirectionOlines;
    if (DirectionOlines.size() < 2)
        return;
    const TLine& first = DirectionOlines[1];
    ComboBox1->setCurrentIndex(BoundaryLineTypeChoice(first));
    const QList<double> v = RememberedBoundaryValues(first);
    QLineEdit* fields[] = {Edit1, Edit2, Edit9, Edit8, Edit11, Edit3, Edit12, Edit10};
    for (int i = 0; i < 8; ++i)
        fields[i]->setText(Num(v[i]));
    Edit13->setText(Num(RoundToDigits(GetLineLength(first), 3)));
    BoundaryOlinesSet = BoundaryLinesInFrame(DirectionOlines);
    if (BoundaryOlinesSet.size() < 3)
        return;
    const QList<double> spacings = BoundaryLineSpacings(BoundaryOlinesSet);
    SpinEdit1->setValue(int(spacings.size()));
    StringGrid1->setRowCount(int(spacings.size()));
    for (int r = 0; r < spacings.size(); ++r)
        StringGrid1->setItem(r, 0, new QTableWidgetItem(Num(spacings[r])));
}

TBoundaryLoadValues TCaseSymbolFm::ReadLoadValues() const
{
    TBoundaryLoadValues v;
    v.maxElementLength = FieldValue(Edit1, TFieldKind::Size);
    v.formwork = FieldValue(Edit2);
    v.crowd = FieldValue(Edit9);
    v.vibration = FieldValue(Edit8);
    v.segmentLength = FieldValue(Edit11, TFieldKind::Size);
    v.deadFactor = FieldValue(Edit3);
    v.liveFactor = FieldValue(Edit12);
    v.density = FieldValue(Edit10);
    return v;
}

TOLinesSet TCaseSymbolFm::FrameOrPageObjectsOfKind(int kind) const { return FrameOrPageObjects(DirectionOlines, kind); }

bool TCaseSymbolFm::Button11Click()
{
    const TPageStoreRollback keepPage;
    if (DirectionOlines.size() < 2)
        return false;
    DeleteMylinesOlinesOfLine(DirectionOlines[1]);
    SetBoundaryLineType(DirectionOlines[1], ComboBox1->currentIndex());
    AppendOlinesToMylines(DirectionOlines);
    RedrawMainWindow();
    accept();
    return true;
}

bool TCaseSymbolFm::Button19Click()
{
    const TPageStoreRollback keepPage;
    TOLinesSet set = BoundaryOlinesSet;
    DeleteOlinesSetFromMylines(set);
    for (qsizetype i = 1; i < set.size(); ++i)
        if (set[i].size() > 1)
            SetBoundaryLineType(set[i][1], ComboBox1->currentIndex());
    AppendOlinesSetToMylines(set);
    RedrawMainWindow();
    accept();
    return true;
}

void TCaseSymbolFm::SpinEdit1Change()
{
    const int n = SpinEdit1->value();
    StringGrid1->setRowCount(n);
    NumberTableWidgetHeaders(*StringGrid1);
}

QList<double> TCaseSymbolFm::GridSpacings() const
{
    QList<double> d;
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        d.append(TableCellNumber(StringGrid1, r, 0, TFieldKind::Size));
    }
    return d;
}

bool TCaseSymbolFm::Button18Click()
{
    // Every spacing and the length are read before the old row is removed.
    const QList<double> spacings = GridSpacings();
    const double length = FieldValue(Edit13, TFieldKind::Length);
    if (!CreateBoundaryLineRow(DirectionOlines, spacings, length, CheckBox2->isChecked())) {
        ShowMessageBox(kNoBoundaryInFrameMessage, MB_OK | MB_ICONWARNING, kCaseSymbolWarningCaption);
        return false;
    }
    RedrawMainWindow();
    accept();
    return true;
}

void TCaseSymbolFm::EXCELLI1Click()
{
    const int rows = PasteExcelTextToStringGrid(*StringGrid1, nullptr);
    if (rows > 0) {
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(rows);
    }
}

void TCaseSymbolFm::EXCELLL1Click()
{
    TStringGridData grid = GridFromTableWidget(*StringGrid1);
    InsertExcelColumnToGrid(grid, std::max(StringGrid1->currentColumn(), 0) + 1);
    GridToTableWidget(grid, *StringGrid1);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("长度")});
}

void TCaseSymbolFm::EXCELLX1Click() { ExportGridToExcel(GridFromTableWidget(*StringGrid1)); }

void TCaseSymbolFm::Button12Click() { ShowFormHelp(kStructureHelp); }

void TCaseSymbolFm::RadioGroup1Click()
{
    const QAbstractButton* b = RadioGroup1->checkedButton();
    if (b)
        Button20->setText(QStringLiteral("截面%1分割计算(&E)").arg(b->text()));
}

bool TCaseSymbolFm::Button10Click()
{
    TBoundaryBeamInput in;
    in.maxElementLength = FieldValue(Edit1, TFieldKind::Size);
    in.boundaries = GetOlinesSetOfUseTypeInFrame(Olines, kMultiIndicatorLineKind);
    in.supports = GetOlinesSetOfUseTypeInFrame(Olines, kSupportKind);
    in.loads = GetOlinesSetOfUseTypeInFrame(Olines, kJointLoadKind);
    in.elements = GetOlinesSetOfUseTypeInFrame(Olines, kEleObjectKind);
    TOLinesSet model;
    try {
        model = CreateBoundaryBeamModel(in);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING,
                       e.message() == kBoundaryBeamTooLongMessage ? QString() : kCaseSymbolWarningCaption);
        return false;
    }
    for (qsizetype i = 1; i < model.size(); ++i)
        AppendOlinesToMylines(model[i]);
    accept();
    RedrawMainWindow();
    return true;
}

bool TCaseSymbolFm::Button20Click()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet sections = FrameOrPageObjectsOfKind(kSectionKind);
    if (sections.size() != 2)
        throw TarvolaError(kOneSectionInFrameMessage);
    const TBoundaryLoadValues v = ReadLoadValues();
    const TSectionSplit split =
        SplitSectionByEqualLoadOrArea(sections[1], v, RadioGroup1->checkedId() == 1, SpinEdit2->value());
    if (DirectionOlines.size() > 1)
        DeleteMylinesOlinesOfLine(DirectionOlines[1]);
    DeleteOlinesSetFromMylines(GetOlinesSetOfUseTypeInFrame(DirectionOlines, kMultiIndicatorLineKind));
    for (qsizetype i = 1; i < split.parts.size(); ++i)
        AppendOlinesToMylines(split.parts[i]);
    AppendOlinesLinesAsOlinesToMylines(split.cuts);
    accept();
    RedrawMainWindow();
    return true;
}

void OpenCaseSymbolFmOnGuideLine(const TOLines& guide)
{
    {
        TCaseSymbolFm fm(EditorParentWindow());
        fm.DirectionOlines = guide;
        // The guide-line tools are made for this way of opening: their pages show.
        for (QWidget* page : {fm.TabSheet2, fm.TabSheet3})
            fm.PageControl1->setTabVisible(fm.PageControl1->indexOf(page), true);
        RunEditorForm(fm);
    }
    if (const auto& reset = ObjectDispatchHost().ResetDrawingModes)
        reset();
}

void InstallCaseSymbolEditor()
{
    RegisterObjectEditor(QStringLiteral("TCaseSymbolFm"), [](const TObjectEditorRequest& request, const TOLines& o) {
        return RunObjectEditorForm<TCaseSymbolFm>([&](TCaseSymbolFm& fm) {
            fm.DirectionOlines = o;
            fm.FormInitialLize();
            if (!request.Caption.isEmpty())
                fm.setWindowTitle(request.Caption);
        });
    });
}
