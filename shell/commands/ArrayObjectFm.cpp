#include "ArrayObjectFm.h"
#include "forms/EditorDialog.h"

#include "forms/DialogSupport.h"
#include "edit/TrimArray.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

TArrayObjectFm::TArrayObjectFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ArrayObjectFm"));
    setWindowTitle(QStringLiteral("对象阵列"));
    auto* grid = new QGridLayout(this);
    m_rows = new QSpinBox(this);
    m_rows->setObjectName(QStringLiteral("SpinEdit1"));
    m_rows->setRange(1, 10000);
    m_cols = new QSpinBox(this);
    m_cols->setObjectName(QStringLiteral("SpinEdit2"));
    m_cols->setRange(1, 100000);
    const auto edit = [this](const char* name, const char* text) {
        auto* e = new QLineEdit(QString::fromLatin1(text), this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    m_rowH = edit("Edit1", "5");
    m_colW = edit("Edit2", "5");
    m_angle = edit("Edit3", "0");
    const QString labels[] = {QStringLiteral("行数："), QStringLiteral("列数："), QStringLiteral("行距："),
                              QStringLiteral("列距："), QStringLiteral("旋转角：")};
    QWidget* fields[] = {m_rows, m_cols, m_rowH, m_colW, m_angle};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(labels[i], this), i, 0);
        grid->addWidget(fields[i], i, 1);
    }
    auto* group = new QGroupBox(QStringLiteral("阵列方式"), this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    auto* groupLayout = new QVBoxLayout(group);
    m_kind = new QButtonGroup(this);
    // The array is always rectangular: a polar choice would do the same.
    auto* rectangular = new QRadioButton(QStringLiteral("矩形阵列"), group);
    groupLayout->addWidget(rectangular);
    m_kind->addButton(rectangular, 0);
    rectangular->setChecked(true);
    grid->addWidget(group, 0, 2, 5, 1);
    auto* ok = new QPushButton(QStringLiteral("确定(&O)"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    auto* cancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"), this);
    help->setObjectName(QStringLiteral("Button3"));
    QObject::connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kDrawingHelp); });
    grid->addWidget(ok, 5, 0);
    grid->addWidget(cancel, 5, 1);
    grid->addWidget(help, 5, 2);
    connect(ok, &QPushButton::clicked, this, [this] {
        try {
            Button1Click();
            done(1);
        } catch (const TarvolaError& e) {
            ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        }
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_rowH, &QLineEdit::textChanged, this, [this] { Edit1Change(m_rowH); });
    connect(m_angle, &QLineEdit::textChanged, this, [this] { Edit1Change(m_angle); });
}

void TArrayObjectFm::Edit1Change(QLineEdit* edit)
{
    const QString t = edit->text();
    double v = 0;
    if (t.isEmpty() || t == QStringLiteral("+") || TryStrToFloat(t, v))
        return;
    const QSignalBlocker block(edit);
    edit->setText(oldV);
}

void TArrayObjectFm::FormInitialize(TWindowData* windowData)
{
    m_window = windowData;
    if (!windowData)
        return;
    const TLine& l = windowData->Line12;
    const auto value = [&l](const char* key) { return GetLineValue(l, QString::fromLatin1(key)); };
    m_rows->setValue(int(std::trunc(value("rowCount="))));
    m_cols->setValue(int(std::trunc(value("colCount="))));
    m_rowH->setText(FloatToStr(value("rowH=")));
    m_colW->setText(FloatToStr(value("colW=")));
    m_angle->setText(FloatToStr(value("angle=")));
    for (QLineEdit* e : {m_rowH, m_colW})
        if (e->text() == QStringLiteral("0"))
            e->setText(QStringLiteral("5"));
}

void TArrayObjectFm::Button1Click()
{
    const int rows = m_rows->value(), cols = m_cols->value();
    const double rowH = FieldValue(m_rowH), colW = FieldValue(m_colW), angle = FieldValue(m_angle);
    ArrayOlinesInMylines(Olines, rows, cols, angle, rowH, colW);
    if (!m_window)
        return;
    TLine& l = m_window->Line12;
    SetLineValue(l, QStringLiteral("rowCount="), rows);
    SetLineValue(l, QStringLiteral("colCount="), cols);
    SetLineValue(l, QStringLiteral("rowH="), rowH);
    SetLineValue(l, QStringLiteral("colW="), colW);
    SetLineValue(l, QStringLiteral("angle="), angle);
}

void TArrayObjectFm::Run(const TOLines& o, TWindowData* windowData, QWidget* parent)
{
    TArrayObjectFm form(parent);
    form.Olines = o;
    form.FormInitialize(windowData);
    form.exec();
}
