#pragma once
// The buckle-cable dialog "扣索设计", opened by the object dispatcher on a
// buckle cable (kind 91) or a fixed-support continuous-segment model (kind
// 93): it shows the material, position, force and length keys of line 1 and
// writes nothing back.
#include "records/PubTypes.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TkousuoFm : public QDialog
{
public:
    explicit TkousuoFm(QWidget* parent = nullptr);

    TOLines Olines;

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* Edit[20] = {};       // Edit1..Edit19, each tagged with its number
    QCheckBox* CheckBox1 = nullptr; // 自定义
    QComboBox* ComboBox1 = nullptr; // material list (no entries)
    QComboBox* ComboBox2 = nullptr; // 阶段选择 (no entries)
    QPushButton* Button1 = nullptr; // 确定(&O)
    QPushButton* Button2 = nullptr; // 取消(&C)
    QPushButton* Button3 = nullptr; // 帮助(&H)

    void FormInitialize();
    // Remembers the number of a clicked edit (1..11) as the value to restore.
    void Edit1MouseDown(QLineEdit* edit);
    // A modulus that is no number or lies outside [0, 1e15] puts the old value back.
    void Edit1Change();
    void Button1Click();
    void Button3Click();

    double Em() const { return m_em; }
    double SuoLen0() const { return m_suoLen0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double m_oldValue = 0;
    double m_em = 0;
    double m_suoLen0 = 0;
};

// The general text of a value with 5 significant digits.
QString KousuoValueText(double value);

void InstallKousuoForm();
void UninstallKousuoForm();
