#pragma once
// The reinforced-concrete check pages of the section object form: bending
// ("受弯构件"), eccentric compression ("偏心受压1") and eccentric
// compression of circular sections ("圆截面偏心"). The form hands each page
// its current section (object and record) when the page becomes active;
// the page's buttons run the checks, show the report in the result window
// and can write the last report as a Word document.
#include "sections/SectionData.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TBoxSecFm;

class TSectionCheckPage : public QWidget
{
public:
    explicit TSectionCheckPage(QWidget* parent = nullptr);
    // The section object and its record; the record's layers give the
    // reinforcement of the bending checks.
    virtual void SetSection(const TOLines& section, const TSectionData& data);
    // Asked before every check for the current section (the form refreshes
    // it from its fields); false stops the check.
    std::function<bool(TOLines& section, TSectionData& data)> SectionSource;
    // The grade of bar layer 1 as the reinforcement grid shows it.
    std::function<QString()> BarTextSource;
    const QStringList& LastReport() const { return m_report; }
    // "输出Word(&W)": the last report as a .docx opened with the desktop's
    // program; false when there is none or it cannot be written.
    bool WordButtonClick();
    QPushButton* ButtonWord = nullptr;

protected:
    // Runs a check: its warnings and its refusal are shown, its report goes
    // to the result window.
    void RunCheck(const QString& title, const std::function<QStringList()>& check);
    TOLines m_section;
    TSectionData m_data;

private:
    QString m_title;
    QStringList m_report;
};

class TFlexureCheckPage : public TSectionCheckPage
{
public:
    explicit TFlexureCheckPage(QWidget* parent = nullptr);
    // Also puts the grade of the capacity checks at the section's grade.
    void SetSection(const TOLines& section, const TSectionData& data) override;
    QString BarText = QStringLiteral("HRB335");
    void Button7Click();
    void Button11Click();
    void Button8Click();
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button11 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    QLineEdit* Edit19 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLineEdit* Edit25 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QPushButton* Button8 = nullptr;
};

class TEccentricCheckPage : public TSectionCheckPage
{
public:
    explicit TEccentricCheckPage(QWidget* parent = nullptr);
    void PianXinShouYaJiSuan2();
    QLineEdit* Edit14 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QLineEdit* Edit18 = nullptr;
    QLineEdit* Edit16 = nullptr;
    QComboBox* ComboBox17 = nullptr;
    QComboBox* ComboBox19 = nullptr;
    QComboBox* ComboBox18 = nullptr;
    QSpinBox* SpinEdit3 = nullptr;
    QLineEdit* Edit20 = nullptr;
    QComboBox* ComboBox21 = nullptr;
    QSpinBox* SpinEdit4 = nullptr;
    QLineEdit* Edit22 = nullptr;
    QComboBox* ComboBox9 = nullptr;
    QPushButton* ButtonCalc = nullptr;
};

class TCircularCheckPage : public TSectionCheckPage
{
public:
    explicit TCircularCheckPage(QWidget* parent = nullptr);
    void Button15Click();
    QLineEdit* Edit24 = nullptr;
    QLineEdit* Edit27 = nullptr;
    QLineEdit* Edit26 = nullptr;
    QComboBox* ComboBox20 = nullptr;
    QComboBox* ComboBox23 = nullptr;
    QComboBox* ComboBox22 = nullptr;
    QSpinBox* SpinEdit5 = nullptr;
    QLineEdit* Edit28 = nullptr;
    QComboBox* ComboBox10 = nullptr;
    QLineEdit* Edit23 = nullptr;
    QPushButton* Button15 = nullptr;
};

// Puts the three check pages into the section form's tabs "受弯构件",
// "偏心受压1" and "圆截面偏心": the pages take over the form's fields of
// those tabs (the bar fields preset from the section's dots, the concrete
// grade and the reinforcement grid's layers) and wire its buttons.
void InstallSectionCheckPages(TBoxSecFm& form);
