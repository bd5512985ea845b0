#include "forms/LineDivisionFm.h"

#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "tools/LineDivision.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TLineDivisionFm::TLineDivisionFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("LineDivisionFm"));
    setWindowTitle(QStringLiteral("线段分段"));
    SpinEdit1 = new QSpinBox;
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 20000);
    CheckBox1 = new QCheckBox(QStringLiteral("圆弧或圆拉直处理"));
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) { segCount = v; });
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("线段分段总数："), SpinEdit1);
    form->addRow(CheckBox1);
    auto* ok = new QPushButton(QStringLiteral("确定(&O)"));
    auto* cancel = new QPushButton(QStringLiteral("取消(&C)"));
    connect(ok, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(ButtonRow({ok, cancel}));
}

void TLineDivisionFm::Button1Click()
{
    if (segCount > 1 && OLines.size() == 2) {
        const TOLines divided = DivideOneLineOlines(OLines, segCount, CheckBox1->isChecked());
        ReplaceMylinesOlinesOfLine(OLines[1], divided);
        RedrawMainWindow();
    }
    accept();
}
