#pragma once
// Groups of the section object form's check pages: "压弯杆件计算" (the
// steel beam-column check written as a Word report, tab "功能2") and
// "截面特性表" (the section property table, drawn under the sections or
// listed in the result window). The form sets Olines to its section object
// and CloseForm to close itself; the groups do the rest.
#include "records/PubTypes.h"

#include <QGroupBox>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TBeamColumnGroup : public QGroupBox
{
public:
    explicit TBeamColumnGroup(QWidget* parent = nullptr);

    TOLines Olines;
    std::function<void()> CloseForm;

    QLineEdit* Edit8 = nullptr;  // 左端弯矩(kNm)
    QLineEdit* Edit9 = nullptr;  // 右端弯矩(kNm)
    QLineEdit* Edit30 = nullptr; // 杆件轴力
    QLineEdit* Edit31 = nullptr; // 杆件长度Lx(m)
    QComboBox* ComboBox24 = nullptr;
    QLineEdit* Edit32 = nullptr; // 缩性发展系数
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* Edit33 = nullptr; // 杆件长度Ly(m)
    QComboBox* ComboBox25 = nullptr;
    QComboBox* ComboBox26 = nullptr;
    QPushButton* Button22 = nullptr; // 计算文档(&J)

    // Shows the values stored on line 2 of Olines ("V1=" .. "V7=") when it has them.
    void ShowStoredValues();
    // "计算文档(&J)": the report; the object takes the entered values, goes
    // to the end of the page and the form closes. False when it stopped
    // with a message (the object is then unchanged).
    bool Button22Click();
};

class TSecPropertyGroup : public QGroupBox
{
public:
    explicit TSecPropertyGroup(QWidget* parent = nullptr);

    TOLines Olines;
    std::function<void()> CloseForm;

    QPushButton* Button5 = nullptr;  // 特性表(&B)
    QPushButton* Button13 = nullptr; // 特性文本(&I), tag 100
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;

    // Tag 100: the text form in the result window; else the drawn table
    // appended to the page, and the form closes. False after a message.
    bool Button5Click(int tag);
};
