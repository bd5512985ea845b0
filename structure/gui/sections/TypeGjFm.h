#pragma once
// "典型截面钢筋布置": the diameters, spacings and covers of the ordinary
// reinforcement of a typical section I; "创建(&J)" lays it out on
// typeSecOlines and puts the bars, dots, marks and dimensions on the current
// page. Opened by the typical-section dialog's "钢筋布置(&B)".
#include "forms/EditorDialog.h"
#include "records/PubTypes.h"

#include <QList>

struct TTypeSecGjData;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TTypeGjFm : public TEditorDialog
{
public:
    explicit TTypeGjFm(QWidget* parent = nullptr);

    TOLines typeSecOlines; // the type-I section to reinforce

    QTabWidget* PageControl1 = nullptr;
    QLineEdit *NetDisEdit = nullptr, *OutDisEdit = nullptr;
    QComboBox *FlangeHor = nullptr, *FlangeBtmSec = nullptr;
    QComboBox *TpUpSec = nullptr, *TpUpHor = nullptr, *TpBtmSec = nullptr, *TpBtmHor = nullptr;
    QLineEdit* TpSegEdit = nullptr;
    QComboBox *BpUpSec = nullptr, *BpUpHor = nullptr, *BpBtmSec = nullptr, *BpBtmHor = nullptr;
    QLineEdit* BpSegEdit = nullptr;
    QSpinBox* WebCount = nullptr;
    QComboBox* WebUpSec = nullptr;
    QLineEdit* WebSideSegEdit = nullptr;
    QComboBox *WebSideSec = nullptr, *GuJin = nullptr;
    QPushButton *Button3 = nullptr, *Button1 = nullptr, *HelpButton = nullptr;

    // The dialog's values (diameters in metres).
    TTypeSecGjData Data() const;
    void Button3Click(); // "创建(&J)"
};
