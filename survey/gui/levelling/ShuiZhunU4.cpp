#include "ShuiZhunU4.h"

#include "records/MessageBox.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"

#include <QAbstractItemView>
#include <cmath>
#include <QComboBox>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Tshuizhunfm4::Tshuizhunfm4(ILevelWorkbench* workbench, QWidget* parent) : QDialog(parent), m_workbench(workbench)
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
    // Return in the name box goes on to the height, not to "继续".
    ComboBox1->installEventFilter(this);
    if (ComboBox1->lineEdit())
        ComboBox1->lineEdit()->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

bool Tshuizhunfm4::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == ComboBox1 || watched == ComboBox1->lineEdit())) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !ComboBox1->view()->isVisible()) {
            Edit1->setFocus();
            Edit1->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

Tshuizhunfm4::TInsert Tshuizhunfm4::InsertLine(bool heightMayBeEmpty)
{
    const QString name = ComboBox1->currentText().trimmed();
    const QString heightText = Edit1->text().trimmed();
    // The height this point has in the text already.
    QString entered;
    double enteredHeight = 0;
    if (m_workbench) {
        for (const TLevelKnownPoint& k : m_workbench->LevelNetwork().Known)
            if (k.Name == name && k.Height.IsNumber) {
                entered = k.Height.Text;
                enteredHeight = k.Height.Value;
                break;
            }
    }
    if (heightMayBeEmpty && heightText.isEmpty() && (name.isEmpty() || !entered.isEmpty()))
        return TInsert::AlreadyEntered;
    if (name.isEmpty()) {
        ShowMessageBox(QStringLiteral("请输入已知点的点名！"), MB_OK | MB_ICONWARNING);
        ComboBox1->setFocus();
        return TInsert::Refused;
    }
    double height = 0;
    if (!TryStrToFloat(heightText, height) || std::fabs(height) > kNumberLimit) {
        ShowMessageBox(heightText.isEmpty()
                           ? QStringLiteral("请输入已知点“%1”的高程！").arg(name)
                           : QStringLiteral("已知点“%1”的高程“%2”不是有效数值，请重新输入！").arg(name, heightText),
                       MB_OK | MB_ICONWARNING);
        Edit1->setFocus();
        Edit1->selectAll();
        return TInsert::Refused;
    }
    if (!entered.isEmpty()) {
        if (enteredHeight == height)
            return TInsert::AlreadyEntered;
        ShowMessageBox(
            QStringLiteral("已知点“%1”已输入高程%2，不能再输入高程%3！如需修改，请在平差数据中改正该点的高程。")
                .arg(name, entered, heightText),
            MB_OK | MB_ICONWARNING);
        ComboBox1->setFocus();
        return TInsert::Refused;
    }
    if (m_workbench)
        m_workbench->AddKnownPoint({name, TLevelNumber::FromText(heightText)});
    return TInsert::Inserted;
}

void Tshuizhunfm4::Button1Click()
{
    if (InsertLine(false) == TInsert::Refused)
        return;
    // Ready for the next point: no height is carried over to it.
    Edit1->clear();
    ComboBox1->setFocus();
    ComboBox1->lineEdit()->selectAll();
}

void Tshuizhunfm4::Button2Click()
{
    if (InsertLine(true) == TInsert::Refused)
        return;
    accept();
    if (QWidget* owner = parentWidget())
        owner->raise();
}

void Tshuizhunfm4::Button3Click() { reject(); }
