#include "GouJianGridFrm.h"
#include "TempworksHelp.h"

#include "forms/DialogSupport.h"
#include "commands/RibbonDev.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "NewTableForm.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"
#include "formhost/WindowHost.h"
#include "forms/EditorDialog.h"
#include "services/JwExportFuncP.h"

#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pictures/OlinesPictures.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SteelShapes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <QBitmap>

#include <algorithm>
#include <cmath>

namespace {

constexpr quint32 kFunctionTableGallery = 77;
constexpr int kMemberTableTag = 3;

struct TMaterial
{
    const char16_t* name;
    double density, modulus, bending, shear;
};

// Material kinds and their defaults; "自定义" keeps what is typed. The
// allowable shear stress of steel is that of GB 50017-2003 for Q235 up to
// 16 mm (125 MPa), the code the shape catalogues follow.
const TMaterial kMaterials[] = {
    {u"木材", 7.5, 9000000, 15, 1.5}, {u"钢材", 78, 206000000, 205, 125}, {u"竹胶板", 7.5, 7600000, 80, 8}};
const QStringList kMaterialNames{QStringLiteral("木材"), QStringLiteral("钢材"), QStringLiteral("竹胶板"),
                                 QStringLiteral("自定义")};
const QStringList kSectionNames{QStringLiteral("型钢截面"), QStringLiteral("组合截面"), QStringLiteral("圆截面"),
                                QStringLiteral("圆环截面"), QStringLiteral("矩形截面")};
const QStringList kFamilyNames{
    QStringLiteral("热扎普通工字钢（GB50017-2003）"),        QStringLiteral("热扎普通槽钢(GB50017-2003)"),
    QStringLiteral("热扎等边角钢（GB50017-2003）"),          QStringLiteral("热扎H型钢(GB/T11263-2010)"),
    QStringLiteral("热扎不等边角钢,长边水平(GB5001702003)"), QStringLiteral("热扎不等边角钢,短边水平(GB5001702003)")};
const QStringList kHeaders{QStringLiteral("序号"),
                           QStringLiteral("构件名称"),
                           QStringLiteral("材料类型"),
                           QStringLiteral("材料容重(kN/m³)"),
                           QStringLiteral("材料弹性模量(kN/㎡)"),
                           QStringLiteral("材料强度限定值"),
                           QStringLiteral("截面类型"),
                           QStringLiteral("截面参数")};

QString Key(const TLine& l, const char* key) { return GetString(l.lineStr, QString::fromLatin1(key)); }

void SetKey(TLine& l, const char* key, const QString& value) { Parse(l.lineStr, QString::fromLatin1(key), value); }

QString Decimals15(double v) { return FormatFixed(v, 15); }

double KeyNumber(const TLine& l, const char* key)
{
    double v = 0;
    return TryStrToFloat(Key(l, key), v) ? v : 0;
}

QLineEdit* NumberEdit(const QString& text) { return new QLineEdit(text); }

// Metres of an outline to the member table's millimetres, without the
// float noise of the conversion.
double Millimetres(double metres) { return RoundToDigits(metres * 1000, 6); }

// The section list position and "SecArg=" of a member stored without
// "SecLX=", read from its section outline: one circle a round section, two a
// ring, four sides of its extent a rectangle; -1 for any other outline.
int SectionKindOfOutline(const TOLines& sec, QString& secArg)
{
    QList<double> diameters;
    int straight = 0;
    for (qsizetype i = 1; i < sec.size(); ++i) {
        if (sec[i].IsCircle()) {
            const TOlinesLimit c = GetOlinesLimit(TOLines{TLine(), sec[i]});
            const double d = Millimetres(c.MaxX - c.MinX);
            if (!diameters.contains(d))
                diameters.append(d);
        } else {
            ++straight;
        }
    }
    std::sort(diameters.begin(), diameters.end());
    if (straight == 0 && diameters.size() == 1) {
        secArg = FloatToStr(diameters[0]);
        return 2;
    }
    if (straight == 0 && diameters.size() == 2) {
        secArg = FloatToStr(diameters[1]) + u',' + FloatToStr(RoundToDigits((diameters[1] - diameters[0]) / 2, 6));
        return 3;
    }
    if (straight != 4 || !diameters.isEmpty())
        return -1;
    const TOlinesLimit box = GetOlinesLimit(sec);
    const auto onCorner = [&box](const TUserDefPoint& p) {
        return (std::abs(p.X - box.MinX) < 1e-9 || std::abs(p.X - box.MaxX) < 1e-9) &&
               (std::abs(p.Y - box.MinY) < 1e-9 || std::abs(p.Y - box.MaxY) < 1e-9);
    };
    for (qsizetype i = 1; i < sec.size(); ++i)
        if (!onCorner(GetLineStartPoint(sec[i])) || !onCorner(GetLineEndPoint(sec[i])))
            return -1;
    secArg = FloatToStr(Millimetres(box.MaxX - box.MinX)) + u',' + FloatToStr(Millimetres(box.MaxY - box.MinY));
    return 4;
}

} // namespace

TGouJianGrid_Frm::TGouJianGrid_Frm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("构件表"));
    setObjectName(QStringLiteral("GouJianGrid_Frm"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    TabSheet1 = new QWidget;
    auto* tablePage = new QVBoxLayout(TabSheet1);
    AdvStringGrid1 = new QTableWidget(0, kHeaders.size(), TabSheet1);
    AdvStringGrid1->setObjectName(QStringLiteral("AdvStringGrid1"));
    AdvStringGrid1->setHorizontalHeaderLabels(kHeaders);
    AdvStringGrid1->verticalHeader()->hide();
    AdvStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AdvStringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    tablePage->addWidget(AdvStringGrid1);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("构件数：")));
    SpinEdit1 = new QSpinBox;
    SpinEdit1->setRange(1, 200);
    countRow->addWidget(SpinEdit1);
    countRow->addStretch();
    tablePage->addLayout(countRow);
    PageControl1->addTab(TabSheet1, QStringLiteral("构件表"));

    TabSheet2 = new QWidget;
    auto* design = new QHBoxLayout(TabSheet2);
    auto* left = new QVBoxLayout;
    design->addLayout(left);
    auto* nameRow = new QFormLayout;
    Edit1 = new QLineEdit;
    nameRow->addRow(QStringLiteral("构件名称："), Edit1);
    left->addLayout(nameRow);
    auto* material = new QGroupBox(QStringLiteral("材料参数"));
    auto* materialForm = new QFormLayout(material);
    ComboBox1 = new QComboBox;
    materialForm->addRow(QStringLiteral("材料类型："), ComboBox1);
    Edit2 = NumberEdit(QStringLiteral("78"));
    materialForm->addRow(QStringLiteral("容重："), Edit2);
    Edit3 = NumberEdit(QStringLiteral("206000000"));
    materialForm->addRow(QStringLiteral("弹性模量："), Edit3);
    auto* strength = new QGroupBox(QStringLiteral("材料强度限定值"));
    auto* strengthForm = new QFormLayout(strength);
    Edit4 = NumberEdit(QStringLiteral("205"));
    strengthForm->addRow(QStringLiteral("抗弯："), Edit4);
    Edit5 = NumberEdit(QStringLiteral("125"));
    strengthForm->addRow(QStringLiteral("抗剪："), Edit5);
    materialForm->addRow(strength);
    Edit12 = NumberEdit(QStringLiteral("400"));
    materialForm->addRow(QStringLiteral("挠度限定值：     1/"), Edit12);
    left->addWidget(material);

    auto* section = new QGroupBox(QStringLiteral("截面参数"));
    auto* sectionLayout = new QVBoxLayout(section);
    auto* kindRow = new QFormLayout;
    ComboBox2 = new QComboBox;
    ComboBox2->addItems(kSectionNames);
    kindRow->addRow(QStringLiteral("截面类型："), ComboBox2);
    sectionLayout->addLayout(kindRow);

    ShapeGroup = new QGroupBox(QStringLiteral("型钢截面"));
    auto* shapeForm = new QFormLayout(ShapeGroup);
    ComboBox6 = new QComboBox;
    ComboBox6->addItems(kFamilyNames);
    ComboBox3 = new QComboBox;
    SpinEdit2 = new QSpinBox;
    SpinEdit2->setRange(1, 2);
    Edit7 = NumberEdit(QStringLiteral("10"));
    shapeForm->addRow(QStringLiteral("型钢截面类型："), ComboBox6);
    shapeForm->addRow(QStringLiteral("截面规格："), ComboBox3);
    shapeForm->addRow(QStringLiteral("截面数："), SpinEdit2);
    shapeForm->addRow(QStringLiteral("截面水平间距(mm)："), Edit7);
    sectionLayout->addWidget(ShapeGroup);

    CombinedGroup = new QGroupBox(QStringLiteral("型钢组合截面"));
    auto* combinedForm = new QFormLayout(CombinedGroup);
    ComboBox5 = new QComboBox;
    ComboBox5->addItems(kFamilyNames.mid(0, 2));
    ComboBox4 = new QComboBox;
    SpinEdit3 = new QSpinBox;
    SpinEdit3->setRange(1, 2);
    CheckBox1 = new QCheckBox(QStringLiteral("槽口相对"));
    Edit13 = NumberEdit(QStringLiteral("10"));
    Edit8 = NumberEdit(QStringLiteral("120"));
    Edit9 = NumberEdit(QStringLiteral("10"));
    Edit10 = NumberEdit(QStringLiteral("120"));
    Edit11 = NumberEdit(QStringLiteral("10"));
    combinedForm->addRow(QStringLiteral("型钢截面类型："), ComboBox5);
    combinedForm->addRow(QStringLiteral("截面规格："), ComboBox4);
    combinedForm->addRow(QStringLiteral("截面数："), SpinEdit3);
    combinedForm->addRow(CheckBox1);
    combinedForm->addRow(QStringLiteral("截面水平间距(mm)："), Edit13);
    combinedForm->addRow(QStringLiteral("顶板加强宽度(mm)："), Edit8);
    combinedForm->addRow(QStringLiteral("顶板加强高度(mm)："), Edit9);
    combinedForm->addRow(QStringLiteral("底板加强宽度(mm)："), Edit10);
    combinedForm->addRow(QStringLiteral("底板加强高度(mm)："), Edit11);
    sectionLayout->addWidget(CombinedGroup);

    SimpleGroup = new QGroupBox(QStringLiteral("圆环截面"));
    auto* simpleForm = new QGridLayout(SimpleGroup);
    Label14 = new QLabel(QStringLiteral("直径(mm)"));
    Label15 = new QLabel(QStringLiteral("壁厚(mm)"));
    Edit14 = NumberEdit(QStringLiteral("48"));
    Edit15 = NumberEdit(QStringLiteral("3.5"));
    simpleForm->addWidget(Label14, 0, 0);
    simpleForm->addWidget(Edit14, 0, 1);
    simpleForm->addWidget(Label15, 1, 0);
    simpleForm->addWidget(Edit15, 1, 1);
    sectionLayout->addWidget(SimpleGroup);
    left->addWidget(section);

    auto* previewBox = new QVBoxLayout;
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(240, 240);
    Image1->setFrameShape(QFrame::Panel);
    Image1->setAlignment(Qt::AlignCenter);
    previewBox->addWidget(Image1);
    Button5 = new QPushButton(QStringLiteral("更新预览图(&U)"));
    previewBox->addWidget(Button5);
    previewBox->addStretch();
    design->addLayout(previewBox);
    PageControl1->addTab(TabSheet2, QStringLiteral("构件设计"));

    Button1 = new QPushButton(QStringLiteral("确定(&O)"));
    Button2 = new QPushButton(QStringLiteral("关闭(&C)"));
    Button3 = new QPushButton(QStringLiteral("帮助(&H)"));
    root->addLayout(ButtonRow({Button1, Button2, Button3}));

    FillSizeList(ComboBox3, 1);
    FillSizeList(ComboBox4, 1);
    SectionKindChanged(3);
    ComboBox2->setCurrentIndex(3);

    connect(AdvStringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (column >= 1)
            ShowGouJian(row + 1);
    });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int n) { SetMemberCount(n); });
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) { MaterialChanged(i); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int i) { SectionKindChanged(i); });
    connect(ComboBox6, &QComboBox::activated, this, [this](int i) { FillSizeList(ComboBox3, i + 1); });
    connect(ComboBox5, &QComboBox::activated, this, [this](int i) { FillSizeList(ComboBox4, i + 1); });
    connect(Button5, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            QString arg;
            ShowSecPreview(GetSecOlinesOfDesign(arg));
        });
    });
    connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [] { ShowFormHelp(kTempworksHelp); });
}

void TGouJianGrid_Frm::FillSizeList(QComboBox* sizes, int family)
{
    sizes->clear();
    int count = 0;
    switch (family) {
    case sstIBeam: count = IBeamCount(); break;
    case sstChannel: count = ChannelSteelCount(); break;
    case sstEqualAngle: count = EqualAngleCount(); break;
    case sstHBeam: count = HBeamCount(); break;
    case sstUnequalAngleLongHorizontal:
    case sstUnequalAngleLongVertical: count = UnequalAngleCount(); break;
    default: break;
    }
    for (int i = 1; i <= count; ++i) {
        const QString name = GetSteelShapeName(family, i);
        sizes->addItem(family == sstHBeam ? QStringLiteral("%1:%2").arg(i).arg(name) : name);
    }
    const int preferred = family == sstIBeam || family == sstChannel ? 13 : 20;
    sizes->setCurrentIndex(std::min(preferred, count) - 1);
}

void TGouJianGrid_Frm::FormInitialize()
{
    PageControl1->setTabVisible(1, false);
    PageControl1->setCurrentIndex(0);
    FDesigning = false;
    ComboBox1->clear();
    ComboBox1->addItems(kMaterialNames);
    FPropertyOlines = TOLines{TLine()};
    FSecOlinesSet = TOLinesSet{TOLines()};
    if (Olines.size() > 1) {
        GouJianGrid.SetOlines(Olines);
        FPropertyOlines = GouJianGrid.PropertyOlines();
        FSecOlinesSet = GouJianGrid.SecOLinesSet();
        BasePt = FPropertyOlines.size() > 1 ? GetLineStartPoint(FPropertyOlines[1]) : TUserDefPoint{0.2, -0.2};
    } else {
        BasePt = {0.2, -0.2};
    }
    if (FPropertyOlines.size() < 2) {
        TLine line;
        TOLines sec;
        CreateDefaultGouJian(1, line, sec);
        FPropertyOlines.append(line);
        FSecOlinesSet.append(sec);
    }
    const int count = int(FPropertyOlines.size()) - 1;
    AdvStringGrid1->setRowCount(count);
    {
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(count);
    }
    for (int id = 1; id <= count; ++id)
        UpdateGouJianRow(id);
}

void TGouJianGrid_Frm::CreateDefaultGouJian(int n, TLine& propertyLine, TOLines& secOlines) const
{
    const auto taken = [this](const QString& name) {
        for (qsizetype i = 1; i < FPropertyOlines.size(); ++i)
            if (Key(FPropertyOlines[i], "GouJianName=") == name)
                return true;
        return false;
    };
    QString name = QStringLiteral("构件%1").arg(n);
    for (int k = n + 1; taken(name); ++k)
        name = QStringLiteral("构件%1").arg(k);
    const TUserDefPoint end{BasePt.X + 0.01, BasePt.Y};
    propertyLine = GetLineFromTwoPoint(BasePt, end);
    SetKey(propertyLine, "GouJianName=", name);
    SetKey(propertyLine, "MaterialLX=", QStringLiteral("钢材"));
    SetKey(propertyLine, "MaterialR=", QStringLiteral("78"));
    SetKey(propertyLine, "MaterialE=", QStringLiteral("206000000"));
    SetKey(propertyLine, "MaterialArg=", QStringLiteral("205,125,400"));
    SetKey(propertyLine, "SecLX=", QStringLiteral("圆环截面"));
    SetKey(propertyLine, "SecArg=", QStringLiteral("48,3.5"));
    TLine arg = GetLineFromTwoPoint(BasePt, end);
    SetKey(arg, "Arg1=", QStringLiteral("48"));
    SetKey(arg, "Arg2=", Decimals15(3.5));
    secOlines = TGouJianGrid::GetTypeSection(4, arg);
    SetKey(propertyLine, "SecQtK=", Decimals15(TGouJianGrid::GetQieYingLiKOfCenterLine(secOlines)));
}

void TGouJianGrid_Frm::UpdateGouJianRow(int id)
{
    if (id < 1 || id >= FPropertyOlines.size())
        return;
    const TLine& l = FPropertyOlines[id];
    const QStringList cells{QString::number(id),
                            Key(l, "GouJianName="),
                            Key(l, "MaterialLX="),
                            FormatFixed(KeyNumber(l, "MaterialR="), 3),
                            FloatToStr(RoundToDigits(KeyNumber(l, "MaterialE="), 3)),
                            Key(l, "MaterialArg="),
                            Key(l, "SecLX="),
                            Key(l, "SecArg=")};
    for (int c = 0; c < cells.size(); ++c)
        AdvStringGrid1->setItem(id - 1, c, new QTableWidgetItem(cells[c]));
}

void TGouJianGrid_Frm::SetMemberCount(int count)
{
    const int before = int(FPropertyOlines.size()) - 1;
    if (count < before) {
        FPropertyOlines.resize(count + 1);
        FSecOlinesSet.resize(count + 1);
    }
    for (int n = before + 1; n <= count; ++n) {
        TLine line;
        TOLines sec;
        CreateDefaultGouJian(n, line, sec);
        FPropertyOlines.append(line);
        FSecOlinesSet.append(sec);
    }
    AdvStringGrid1->setRowCount(count);
    for (int id = before + 1; id <= count; ++id)
        UpdateGouJianRow(id);
}

void TGouJianGrid_Frm::MaterialChanged(int index)
{
    if (index < 0 || index >= int(std::size(kMaterials)))
        return; // "自定义" keeps the values typed
    const TMaterial& m = kMaterials[index];
    Edit2->setText(FloatToStr(m.density));
    Edit3->setText(FloatToStr(m.modulus));
    Edit4->setText(FloatToStr(m.bending));
    Edit5->setText(FloatToStr(m.shear));
}

void TGouJianGrid_Frm::SectionKindChanged(int index)
{
    ShapeGroup->setVisible(index == 0);
    CombinedGroup->setVisible(index == 1);
    SimpleGroup->setVisible(index >= 2);
    if (index < 2)
        return;
    SimpleGroup->setTitle(kSectionNames.value(index));
    const bool rectangle = index == 4;
    Label14->setText(rectangle ? QStringLiteral("宽度(mm)") : QStringLiteral("直径(mm)"));
    Label15->setText(rectangle ? QStringLiteral("高度(mm)") : QStringLiteral("壁厚(mm)"));
    Label15->setVisible(index != 2);
    Edit15->setVisible(index != 2);
}

void TGouJianGrid_Frm::ShowGouJian(int id)
{
    if (id < 1 || id >= FPropertyOlines.size())
        return;
    ActiveID = id;
    ActivePropertyLine = FPropertyOlines[id];
    ActiveSecOLines = FSecOlinesSet.value(id);
    const TLine& l = ActivePropertyLine;
    Edit1->setText(Key(l, "GouJianName="));
    ComboBox1->setCurrentIndex(ComboBox1->findText(Key(l, "MaterialLX=")));
    Edit2->setText(FormatFixed(KeyNumber(l, "MaterialR="), 3));
    Edit3->setText(FloatToStr(RoundToDigits(KeyNumber(l, "MaterialE="), 3)));
    const QStringList strength = Key(l, "MaterialArg=").split(u',');
    Edit4->setText(strength.value(0));
    Edit5->setText(strength.value(1));
    Edit12->setText(strength.value(2));
    QString secArg = Key(l, "SecArg=");
    int kind = kSectionNames.indexOf(Key(l, "SecLX="));
    if (Key(l, "SecLX=").isEmpty())
        kind = SectionKindOfOutline(ActiveSecOLines, secArg);
    ComboBox2->setCurrentIndex(kind);
    SectionKindChanged(kind);
    // Nothing of the member shown before stays in the fields.
    Edit14->clear();
    Edit15->clear();
    QList<double> a;
    for (const QString& part : secArg.split(u',')) {
        double v = 0;
        if (TryStrToFloat(part, v))
            a.append(v);
    }
    const auto arg = [&a](int i) { return a.value(i - 1); };
    const auto position = [&arg](int i) { return int(std::trunc(arg(i))) - 1; };
    if (kind == 0) {
        ComboBox6->setCurrentIndex(position(1));
        FillSizeList(ComboBox3, position(1) + 1);
        ComboBox3->setCurrentIndex(position(2));
        SpinEdit2->setValue(int(std::trunc(arg(3))));
        Edit7->setText(FloatToStr(arg(4)));
    } else if (kind == 1) {
        ComboBox5->setCurrentIndex(position(1));
        FillSizeList(ComboBox4, position(1) + 1);
        ComboBox4->setCurrentIndex(position(2));
        SpinEdit3->setValue(int(std::trunc(arg(3))));
        CheckBox1->setChecked(arg(4) != 0);
        for (auto [edit, i] : {std::pair{Edit13, 5}, {Edit8, 6}, {Edit9, 7}, {Edit10, 8}, {Edit11, 9}})
            edit->setText(FloatToStr(arg(i)));
    } else if (kind >= 2) {
        Edit14->setText(FloatToStr(arg(1)));
        if (kind > 2)
            Edit15->setText(FloatToStr(arg(2)));
    }
    ShowSecPreview(ActiveSecOLines);
    FDesigning = true;
    PageControl1->setTabVisible(1, true);
    PageControl1->setTabVisible(0, false);
    PageControl1->setCurrentIndex(1);
}

TOLines TGouJianGrid_Frm::GetSecOlinesOfDesign(QString& secArg) const
{
    const int kind = ComboBox2->currentIndex() + 1;
    QList<double> args;
    switch (kind) {
    case 1:
        args = {double(ComboBox6->currentIndex() + 1), double(ComboBox3->currentIndex() + 1),
                double(SpinEdit2->value()), FieldValue(Edit7, TFieldKind::Size)};
        break;
    case 2:
        args = {double(ComboBox5->currentIndex() + 1),
                double(ComboBox4->currentIndex() + 1),
                double(SpinEdit3->value()),
                CheckBox1->isChecked() ? 1.0 : 0.0,
                FieldValue(Edit13, TFieldKind::Size),
                FieldValue(Edit8, TFieldKind::Size),
                FieldValue(Edit9, TFieldKind::Size),
                FieldValue(Edit10, TFieldKind::Size),
                FieldValue(Edit11, TFieldKind::Size)};
        break;
    case 3: args = {FieldValue(Edit14)}; break;
    case 4:
    case 5: args = {FieldValue(Edit14), FieldValue(Edit15)}; break;
    default: break;
    }
    TLine line = GetLineFromTwoPoint(BasePt, {BasePt.X + 0.01, BasePt.Y});
    QStringList texts;
    for (int i = 0; i < args.size(); ++i) {
        Parse(line.lineStr, QStringLiteral("Arg%1=").arg(i + 1), Decimals15(args[i]));
        texts << FloatToStr(args[i]);
    }
    secArg = texts.join(u',');
    // A section that cannot be built would store a member without area or
    // shear factor, which every later check would read as passing.
    // The plate kinds' first four arguments may be 0; a kind without
    // arguments has none to skip.
    const qsizetype from = std::min<qsizetype>(kind <= 2 ? 4 : 0, args.size());
    const bool positive =
        std::all_of(args.begin() + from, args.end(), [kind](double v) { return kind == 2 ? v >= 0 : v > 0; });
    const bool ringWall = kind != 4 || args.value(1) < args.value(0) / 2;
    TOLines sec = kind >= 1 && positive && ringWall ? TGouJianGrid::GetTypeSection(kind, line) : TOLines();
    const double qtK = sec.size() > 1 ? TGouJianGrid::GetQieYingLiKOfCenterLine(sec) : 0;
    if (sec.size() < 2 || !std::isfinite(qtK) || qtK <= 0)
        throw TarvolaError(QStringLiteral("截面参数“%1”不能生成截面，请修改！").arg(secArg));
    return sec;
}

bool TGouJianGrid_Frm::SaveGouJian()
{
    const QString name = Edit1->text();
    for (qsizetype i = 1; i < FPropertyOlines.size(); ++i)
        if (i != ActiveID && Key(FPropertyOlines[i], "GouJianName=") == name) {
            ShowMessageBox(QStringLiteral("构件名称：") + name + QStringLiteral(" 已存在，请修改！"));
            return false;
        }
    // Everything is read before anything is stored.
    const double density = FieldValue(Edit2);
    const double modulus = FieldValue(Edit3);
    // A member stored without a section kind, whose outline is none of the
    // list's simple kinds, keeps its own outline until a kind is chosen.
    QString secArg = Key(ActivePropertyLine, "SecArg=");
    const bool ownSection = ComboBox2->currentIndex() < 0 && Key(ActivePropertyLine, "SecLX=").isEmpty();
    const TOLines sec = ownSection ? ActiveSecOLines : GetSecOlinesOfDesign(secArg);
    TLine l = ActivePropertyLine;
    SetKey(l, "GouJianName=", name);
    SetKey(l, "MaterialLX=", ComboBox1->currentText());
    SetKey(l, "MaterialR=", Decimals15(density));
    SetKey(l, "MaterialE=", Decimals15(modulus));
    SetKey(l, "MaterialArg=", Edit4->text() + u',' + Edit5->text() + u',' + Edit12->text());
    SetKey(l, "SecLX=", ComboBox2->currentText());
    SetKey(l, "SecArg=", secArg);
    SetKey(l, "SecQtK=", Decimals15(TGouJianGrid::GetQieYingLiKOfCenterLine(sec)));
    FPropertyOlines[ActiveID] = l;
    FSecOlinesSet[ActiveID] = sec;
    ActivePropertyLine = l;
    ActiveSecOLines = sec;
    Button2Click();
    UpdateGouJianRow(ActiveID);
    return true;
}

void TGouJianGrid_Frm::ShowSecPreview(const TOLines& secOlines)
{
    Image1->clear();
    if (secOlines.size() < 2)
        return;
    TOLines shown = secOlines;
    SetLineValue(shown[1], QStringLiteral("SH="), 1);
    SetOlinesUseTypeExceptTextAndArrow(153, shown);
    const TOlinesLimit box = GetOlinesLimit(shown);
    TLine view;
    try {
        QImage picture = GetOlinesSetBitmap({TOLines(), shown}, Image1->width(), Image1->height(), 0,
                                            box.MaxX - box.MinX, 0, 0, 1.2, false, view);
        if (picture.isNull())
            return;
        // White shows the dialog's background.
        QPixmap pixmap = QPixmap::fromImage(picture);
        pixmap.setMask(pixmap.createMaskFromColor(Qt::white, Qt::MaskInColor));
        Image1->setPixmap(pixmap);
    } catch (const std::exception&) {
        // A section that cannot be drawn leaves the preview empty.
    }
}

void TGouJianGrid_Frm::Button1Click()
{
    if (FDesigning) {
        SaveGouJian();
        return;
    }
    GouJianGrid.PropertyOlines() = FPropertyOlines;
    GouJianGrid.SecOLinesSet() = FSecOlinesSet;
    Olines = GouJianGrid.GetOlines();
    accept();
}

void TGouJianGrid_Frm::Button2Click()
{
    if (!FDesigning) {
        reject();
        return;
    }
    FDesigning = false;
    PageControl1->setTabVisible(0, true);
    PageControl1->setTabVisible(1, false);
    PageControl1->setCurrentIndex(0);
}

namespace {
void RegisterGouJianGridCommands()
{
    RegisterRibbonCollectionItem(
        kFunctionTableGallery, QStringLiteral("构件表"), QString(), kMemberTableTag,
        [](quint32, const QString&, int, const QString&) { RunNewTableForm<TGouJianGrid_Frm>(); });
}
} // namespace

void InstallGouJianGridForm()
{
    RegisterModalFormEditor<TGouJianGrid_Frm>(QStringLiteral("TGouJianGrid_Frm"));
    // The gallery item "构件表" takes the place the shell holds for it.
    AddUICommandRegistrar(QStringLiteral("tempworks.members"), [] { RegisterGouJianGridCommands(); });
}

void UninstallGouJianGridForm()
{
    RemoveUICommandRegistrar(QStringLiteral("tempworks.members"));
    UnregisterObjectEditor(QStringLiteral("TGouJianGrid_Frm"));
}
