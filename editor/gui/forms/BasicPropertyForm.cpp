#include "forms/BasicPropertyForm.h"
#include "forms/EditorDialog.h"

#include "forms/DialogSupport.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "tools/BasicProperty.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Item index of the style list → pen style (psDashDotDot is not offered).
constexpr TLineStyle kStyles[] = {psSolid, psDash, psDot, psDashDot, psDashDotDotations, psClear, psInsideFrame};
} // namespace

TBasicPropertyForm::TBasicPropertyForm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("basicPropertyForm"));
    setWindowTitle(QStringLiteral("对象基本属性设置"));
    PageControl1 = new QTabWidget(this);
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    Edit1 = new QLineEdit(QStringLiteral("1"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(QStringLiteral("0"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("psSolid\t"), QStringLiteral("psDash"), QStringLiteral("psDot"),
                         QStringLiteral("psDashDot"), QStringLiteral("psDashDotDotations. "), QStringLiteral("psClear"),
                         QStringLiteral("psInsideFrame")});
    ColorBox1 = new QComboBox;
    ColorBox1->setObjectName(QStringLiteral("ColorBox1"));
    FillColorBox(ColorBox1);
    CheckBox1 = new QCheckBox(QStringLiteral("对象颜色不修改"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    form->addRow(QStringLiteral("缩放比例："), Edit1);
    form->addRow(QStringLiteral("线条粗细："), Edit2);
    form->addRow(QStringLiteral("线条样式："), ComboBox1);
    form->addRow(QStringLiteral("对象颜色："), ColorBox1);
    form->addRow(CheckBox1);
    PageControl1->addTab(page, QStringLiteral("基本属性1"));
    GuardNumberEdit(Edit1, -1e30, 1e30);
    GuardNumberEdit(Edit2, 0, 2000);
    connect(Edit2, &QLineEdit::textEdited, this, [this] { m_widthTouched = true; });
    connect(ComboBox1, &QComboBox::activated, this, [this] { m_styleTouched = true; });

    auto* ok = new QPushButton(QStringLiteral("确定(&O)"));
    ok->setObjectName(QStringLiteral("Button1"));
    auto* close = new QPushButton(QStringLiteral("关闭(&C)"));
    close->setObjectName(QStringLiteral("Button2"));
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("Button3"));
    connect(ok, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog has no help file of its own.
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kDrawingHelp); });
    auto* main = new QVBoxLayout(this);
    main->addWidget(PageControl1);
    main->addLayout(ButtonRow({ok, close, help}));
}

void TBasicPropertyForm::FormInitialLize()
{
    for (int i = 1; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, false);
    PageControl1->setCurrentIndex(0);
}

void TBasicPropertyForm::Button1Click()
{
    if (!CheckNumberEdits({{Edit1, QStringLiteral("缩放比例：")}, {Edit2, QStringLiteral("线条粗细：")}}))
        return;
    try {
        TBasicPropertySettings s;
        s.Scale = FieldValue(Edit1);
        if (m_widthTouched)
            s.LineWidth = LineWidthOfText(Edit2->text());
        const int style = ComboBox1->currentIndex();
        if (m_styleTouched && style >= 0 && style < int(std::size(kStyles)))
            s.LineStyle = kStyles[style];
        if (!CheckBox1->isChecked())
            s.LineColor = TColor(ColorBox1->currentData().toUInt());
        ApplyBasicPropertyToSelection(s);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return;
    }
    accept();
}
