#pragma once
// The rigorous adjustment dialog of a connecting traverse: the traverse in a
// grid and edit boxes, three worked examples, the COSA ".in2" file read and
// written, and the button that runs the least-squares adjustment and shows
// its report. A standalone tool: it writes nothing to the page or the project.
#include "traverse/RigorousTraverse.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

class TPinChaYanMiFm1 : public QDialog
{
public:
    explicit TPinChaYanMiFm1(QWidget* parent = nullptr);

    QSpinBox *SpinEdit1 = nullptr, *SpinEdit2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
              *Edit11 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label13 = nullptr;
    QGroupBox* SideBox = nullptr; // 测边精度, titled with the unit of Si
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr,
                 *RadioButton5 = nullptr, *RadioButton6 = nullptr, *RadioButton9 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button8 = nullptr,
                *Button9 = nullptr;
    // The last report shown.
    QStringList reportLines;

    void SpinEdit1Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void SideFormClick();
    void ComboBox1Change(int index);
    void Button2Click();
    void Button4Click();
    // "打开平差文件(&O)": reads a ".in2" file into the dialog; a file that
    // cannot be read, or holds no connecting traverse, changes nothing.
    void Button8Click();
    // "保存科傻平差文件(&K)": writes the dialog's traverse as a ".in2" file.
    void Button9Click();

    // The file dialogs (tests put their own in place): the chosen file, or
    // empty when cancelled.
    using TFileNameAsk = std::function<QString(QWidget* owner, const QString& filter)>;
    static TFileNameAsk& OpenFileName();
    static TFileNameAsk& SaveFileName();

    // What the controls hold.
    TRigorousTraverseInput Input() const;
    // Throws EConvertError naming the first field or cell that holds no
    // usable value.
    void CheckFields() const;
    // Puts a traverse into the controls (the station count re-forms the grid).
    void SetInput(const TRigorousTraverseInput& in);
};

// Opens the dialog modally over `owner` (the tools gallery).
void RunPinChaYanMiTool(QWidget* owner);
