#pragma once
// "属性": the project object's chainage, name, building direction, fill
// spacing, key-project tick, description and memo, docked in the explorer
// window's plug-in panel.
#include "explorer/JwDudOzaloreInf.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TfrmPrjProperty : public QWidget, public TDudOzaPluginForm
{
public:
    explicit TfrmPrjProperty(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    QString Caption() const override { return QStringLiteral("属性"); }
    void FormInitialze() override;
    // Checks the spacing first: a spacing that is no number or lies below
    // the fill's limit raises before anything is written.
    void FormSave() override;

    QLineEdit *edtK, *edtName, *edtSpilteDis;
    QComboBox* ComboBox1;
    QCheckBox* CheckBox1;
    QPlainTextEdit *SynEdit2, *SynEdit1;
    QPushButton* btnGetK;

private:
    // The spacing as typed is refused (with a message) and the last good
    // value comes back when it is no number or too small.
    void CheckSpacingTyped();
    QString m_lastGoodSpacing = QStringLiteral("1.00");
};

// The spacing text as a number; false with the reason when it is not
// accepted.
bool AcceptSplitDisText(const QString& text, double& value, QString& reason);
