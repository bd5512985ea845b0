#include "ShuiZhunU4.h"

#include "ShuiZhunU1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Tshuizhunfm4::Tshuizhunfm4(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tshuizhunfm4"));
    setWindowTitle(QStringLiteral("已知点数据输入"));
    auto* grid = new QGridLayout(this);
    ComboBox1 = new QComboBox;
    ComboBox1->setEditable(true);
    Edit1 = new QLineEdit;
    grid->addWidget(new QLabel(QStringLiteral("点名：")), 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("高程：")), 1, 0);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("m")), 1, 2);
    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("继续"));
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("结束"));
    Button3 = new QPushButton(QStringLiteral("取消"));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    grid->addLayout(buttons, 2, 0, 1, 3);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void Tshuizhunfm4::InsertLine()
{
    if (Tshuizhunfm1* fm = shuizhunfm1())
        fm->InsertCosaLineAtTop(ComboBox1->currentText() + QLatin1Char(',') + Edit1->text());
}

void Tshuizhunfm4::Button1Click() { InsertLine(); }

void Tshuizhunfm4::Button2Click()
{
    InsertLine();
    accept();
    if (Tshuizhunfm1* fm = shuizhunfm1())
        fm->raise();
}

void Tshuizhunfm4::Button3Click() { reject(); }
