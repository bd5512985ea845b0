#pragma once
// The sheet-pile calculation mode "钢板桩计算模式": opened by the object
// dispatcher on the mode object (kind 1953). Each calculation button makes
// one sheet-pile calculation from the feature lines, waling elements and
// options of the mode object's frame, appends its objects to the page next
// to the nearest rectangle and closes the form; a refusal shows its message
// and leaves the form open. The form writes nothing back to the mode object.
#include "records/PubTypes.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;

class TGangBanZhuangFmm : public QDialog
{
public:
    explicit TGangBanZhuangFmm(QWidget* parent = nullptr);

    TOLines Olines;

    QTabWidget* PageControl1 = nullptr;
    QTextBrowser* RichEdit1 = nullptr;
    QTextBrowser* RichEdit2 = nullptr;
    QPushButton* Button1 = nullptr; // 关闭
    QPushButton* Button2 = nullptr; // 帮助
    // 等值梁法: combined pressures (tag 1), equivalent beam (2), walings (3),
    // component pressures (4), stability checks (5).
    QPushButton *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr, *Button6 = nullptr, *Button7 = nullptr;
    // 弹性支点法: component pressures (4), combined (1), elastic model (6),
    // walings (3), stability checks (5).
    QPushButton *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr, *Button11 = nullptr, *Button12 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // y = αh
    QCheckBox* CheckBox2 = nullptr; // passive enlargement coefficient
    QCheckBox* CheckBox3 = nullptr; // Word report
    QLineEdit* Edit1 = nullptr;     // α
    QLineEdit* Edit2 = nullptr;     // vb, mm

    // The mode text into both description boxes.
    void FormInitiallize();
    void FormInitialize() { FormInitiallize(); }
    // The handler of every calculation button, told apart by their tags.
    void Button3Click(int tag);
    // The objects one button's calculation appends (in the drawing frame
    // where the calculation turns them back); TarvolaError on a refusal.
    TOLinesSet CalculateObjects(int tag);
};

// The mode text beside the executable.
inline const char16_t kSheetPileModeText[] = u"Rtf/钢板桩计算模式.html";

// The mode form with the dispatcher.
void InstallGangBanZhuangForm();
void UninstallGangBanZhuangForm();
