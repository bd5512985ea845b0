#include "forms/DimPasFm.h"

#include "forms/DialogSupport.h"
#include "kernel/CanvasDraw.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LineMeasure.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
QLineEdit* SizeEdit()
{
    auto* e = new QLineEdit;
    GuardNumberEdit(e, 0, 1e12);
    return e;
}
} // namespace

TdimPasFm::TdimPasFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("dimPasFm"));
    setWindowTitle(QStringLiteral("尺寸样式"));
    PageControl1 = new QTabWidget(this);

    auto* page1 = new QWidget;
    auto* p1 = new QVBoxLayout(page1);
    auto* bounds = new QGroupBox(QStringLiteral("尺寸界限"));
    auto* bf = new QFormLayout(bounds);
    bf->addRow(QStringLiteral("超出尺寸线:"), DimHEdit = SizeEdit());
    bf->addRow(QStringLiteral("起点偏移量:"), DimOffsetEdit = SizeEdit());
    auto* arrows = new QGroupBox(QStringLiteral("箭头"));
    auto* af = new QFormLayout(arrows);
    af->addRow(QStringLiteral("大小:"), ArrowSizeEdit = SizeEdit());
    ArrowTypeBox = new QComboBox;
    ArrowTypeBox->addItems({QStringLiteral("三角形实心"), QStringLiteral("实心圆点"), QStringLiteral("斜杠")});
    af->addRow(QStringLiteral("样式:"), ArrowTypeBox);
    ColorBox = new QComboBox;
    FillColorBox(ColorBox);
    // The dimension keeps its own colour unless another one is chosen here.
    connect(ColorBox, &QComboBox::currentIndexChanged, this,
            [this] { Style.clor = TColor(ColorBox->currentData().toUInt()); });
    auto* colourRow = new QFormLayout;
    colourRow->addRow(QStringLiteral("尺寸颜色:"), ColorBox);
    RememberStyle = new QCheckBox(QStringLiteral("尺寸样式记忆"));
    p1->addWidget(bounds);
    p1->addWidget(arrows);
    p1->addLayout(colourRow);
    p1->addWidget(RememberStyle);
    PageControl1->addTab(page1, QStringLiteral("尺寸界限与箭头"));

    auto* page2 = new QWidget;
    auto* p2 = new QVBoxLayout(page2);
    auto* text = new QGroupBox(QStringLiteral("文本"));
    auto* tf = new QFormLayout(text);
    tf->addRow(QStringLiteral("高度："), TextHEdit = SizeEdit());
    tf->addRow(QStringLiteral("从尺寸线偏移:"), TextVoffSetEdit = SizeEdit());
    tf->addRow(QStringLiteral("横向偏移:"), TextHoffsetEdit = SizeEdit());
    auto* precision = new QGroupBox(QStringLiteral("精度"));
    auto* pf = new QFormLayout(precision);
    PrecisionBox = new QComboBox;
    PrecisionBox->addItem(QStringLiteral("0"));
    for (int i = 1; i <= 6; ++i)
        PrecisionBox->addItem(QStringLiteral("0.") + QString(i, QLatin1Char('0')));
    pf->addRow(QStringLiteral("精度:"), PrecisionBox);
    auto* scaleRow = new QHBoxLayout;
    // Named by its guard: its label stands beside a row of buttons, not
    // beside the edit itself.
    scaleRow->addWidget(ScaleEdit = new QLineEdit);
    GuardNumberEdit(ScaleEdit, QStringLiteral("比例"), {0, 1e12, true});
    auto* up = new QToolButton;
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton;
    down->setArrowType(Qt::DownArrow);
    scaleRow->addWidget(up);
    scaleRow->addWidget(down);
    connect(up, &QToolButton::clicked, this, [this] { ScaleUp(); });
    connect(down, &QToolButton::clicked, this, [this] { ScaleDown(); });
    pf->addRow(QStringLiteral("比例:"), scaleRow);
    auto* custom = new QGroupBox(QStringLiteral("自定义文本"));
    auto* cl = new QHBoxLayout(custom);
    cl->addWidget(SelfText = new QLineEdit);
    cl->addWidget(SelfDefinition = new QCheckBox(QStringLiteral("自定义")));
    // The text is written only when 自定义 is ticked.
    SelfText->setEnabled(false);
    connect(SelfDefinition, &QCheckBox::toggled, SelfText, &QLineEdit::setEnabled);
    auto* position = new QGroupBox(QStringLiteral("文本位置"));
    auto* pl = new QHBoxLayout(position);
    TextPosition = new QButtonGroup(this);
    int id = 0;
    for (const QString& t : {QStringLiteral("中间"), QStringLiteral("左端外"), QStringLiteral("右端外")}) {
        auto* b = new QRadioButton(t);
        pl->addWidget(b);
        TextPosition->addButton(b, id++);
    }
    TextPosition->button(0)->setChecked(true);
    p2->addWidget(text);
    p2->addWidget(precision);
    p2->addWidget(custom);
    p2->addWidget(position);
    PageControl1->addTab(page2, QStringLiteral("文本与精度"));

    ApplyToAll = new QCheckBox(QStringLiteral("适用于所有尺寸"));
    auto* adaptive = new QPushButton(QStringLiteral("尺寸参数自适应(&Z)"));
    auto* ok = new QPushButton(QStringLiteral("确定(&O)"));
    auto* cancel = new QPushButton(QStringLiteral("取消(&C)"));
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"));
    connect(adaptive, &QPushButton::clicked, this, [this] { AdaptiveClick(); });
    connect(ok, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kDrawingHelp); });
    auto* buttons = ButtonRow({ApplyToAll}, {adaptive, ok, cancel, help});
    auto* main = new QVBoxLayout(this);
    main->addWidget(PageControl1);
    main->addLayout(buttons);
}

void TdimPasFm::FormInitialize()
{
    PageControl1->setCurrentIndex(0);
    if (Olines.size() < 2)
        return;
    Line0 = Olines[0];
    fstLine = Olines[1];
    Style = ReadDimensionStyle(fstLine);
    const std::pair<QLineEdit*, double> edits[] = {
        {DimHEdit, Style.dimH},   {DimOffsetEdit, Style.dimOffset},     {ArrowSizeEdit, Style.arrowSize},
        {TextHEdit, Style.textH}, {TextVoffSetEdit, Style.textVoffSet}, {TextHoffsetEdit, Style.textHoffset},
        {ScaleEdit, Style.scale}};
    for (const auto& [edit, value] : edits)
        edit->setText(FloatToStr(value));
    const int colour = int(std::trunc(Style.ColorItemIndex));
    if (colour >= 0 && colour < ColorBox->count()) {
        const QSignalBlocker block(ColorBox);
        ColorBox->setCurrentIndex(colour);
    }
    PrecisionBox->setCurrentIndex(std::clamp(int(Style.precision), 0, 6));
    ArrowTypeBox->setCurrentIndex(std::clamp(int(Style.arrowType), 0, 2));
    RememberStyle->setChecked(GetLineValue(ActiveDimLine(), QStringLiteral("jiyi=")) == 1);
    const int wb = int(std::lround(GetLineValue(fstLine, QStringLiteral("WB="))));
    if (QAbstractButton* b = TextPosition->button(wb))
        b->setChecked(true);
    if (GetLineValue(fstLine, QStringLiteral("selfDefinition=")) != 0) {
        SelfText->setText(GetDimensionBracketText(fstLine));
        SelfDefinition->setChecked(true);
    } else {
        SelfText->setText(FloatToStr(RoundToDigits(GetLineLength(fstLine), int(Style.precision))));
        SelfDefinition->setChecked(false);
    }
    Style.clor = fstLine.LineColor;
}

void TdimPasFm::ScaleUp()
{
    double v = 0;
    NumberEditValue(ScaleEdit, v);
    ScaleEdit->setText(QString::number(v + 0.1, 'g', 5));
}

void TdimPasFm::ScaleDown()
{
    double v = 0;
    NumberEditValue(ScaleEdit, v);
    v -= 0.1;
    if (v < 0)
        v = 0.1;
    ScaleEdit->setText(QString::number(v, 'g', 5));
}

bool TdimPasFm::ReadEdits()
{
    const std::pair<QLineEdit*, const char16_t*> labels[] = {
        {DimHEdit, u"超出尺寸线:"}, {DimOffsetEdit, u"起点偏移量:"},     {ArrowSizeEdit, u"大小:"},
        {TextHEdit, u"高度："},     {TextVoffSetEdit, u"从尺寸线偏移:"}, {TextHoffsetEdit, u"横向偏移:"},
        {ScaleEdit, u"比例:"}};
    QList<QPair<QLineEdit*, QString>> edits;
    for (const auto& [edit, label] : labels)
        edits.append({edit, QString::fromUtf16(label)});
    if (!CheckNumberEdits(edits))
        return false;
    double* fields[] = {&Style.dimH,        &Style.dimOffset,   &Style.arrowSize, &Style.textH,
                        &Style.textVoffSet, &Style.textHoffset, &Style.scale};
    for (int i = 0; i < 7; ++i)
        NumberEditValue(edits[i].first, *fields[i]);
    Style.precision = PrecisionBox->currentIndex();
    Style.arrowType = ArrowTypeBox->currentIndex();
    Style.ColorItemIndex = ColorBox->currentIndex();
    return true;
}

void TdimPasFm::Apply()
{
    if (ApplyToAll->isChecked()) {
        ChangeAllDimensionOlines(Style);
    } else if (Olines.size() > 1) {
        Olines = RebuildDimensionOlines(Olines, Style);
        ActivePageArrowSize() = Style.arrowSize;
        TLine& d = Olines[1];
        if (SelfDefinition->isChecked()) {
            SetLineValue(d, QStringLiteral("selfDefinition="), 1);
            SetDimensionBracketText(d, SelfText->text());
        } else {
            SetLineValue(d, QStringLiteral("selfDefinition="), 0);
        }
        Olines[0] = Line0;
        SetLineValue(d, QStringLiteral("WB="), TextPosition->checkedId());
        ActiveDimLine() = d;
        SetLineValue(ActiveDimLine(), QStringLiteral("jiyi="), RememberStyle->isChecked() ? 1 : 0);
        ReplaceMylinesOlinesOfLine(fstLine, Olines);
        RedrawMainWindow();
    }
    ResetDrawingModesAndSelection();
    accept();
}

void TdimPasFm::Button1Click()
{
    if (ReadEdits())
        Apply();
}

void TdimPasFm::AdaptiveClick()
{
    if (!ReadEdits())
        return;
    Style.textH = ViewerLengthToUser(16);
    Style.dimOffset = ViewerLengthToUser(6);
    Style.textHoffset = ViewerLengthToUser(2);
    Style.arrowSize = ViewerLengthToUser(6);
    Style.dimH = ViewerLengthToUser(8);
    Style.precision = 2;
    Apply();
}

void RegisterDimPasEditor()
{
    RegisterObjectEditor(QStringLiteral("TdimPasFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        TdimPasFm form;
        form.Olines = olines;
        form.FormInitialize();
        TObjectEditorResult res;
        res.ModalResult = form.exec() == QDialog::Accepted ? mrOk : mrCancel;
        res.Olines = form.Olines;
        return res;
    });
}
