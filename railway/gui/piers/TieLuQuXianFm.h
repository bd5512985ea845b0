#pragma once
// "铁路简支梁桥平分中矢法墩帽垫石平面类型对象": the editor of a pier-cap and
// bearing-pad plan type (kind 1638): the type and its dimension table, the
// bearing mode and its table, and on pages driven by code the layout of the
// caps at the beam joints of a curve (plan page, cap page, coordinate table),
// the bearing centres (kind 1640) and the stake-out of the railway pier types
// on the caps. Opened by the object dispatcher.
#include "piers/TieLuPierLayout.h"

#include "records/PubTypes.h"
#include "tables/StringGridData.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TTieLuQuXianFm : public QDialog
{
public:
    explicit TTieLuQuXianFm(QWidget* parent = nullptr);

    TOLines OLines;
    // The results of the last cap layout (placed caps in DunMaoLunKuoOlinesSet).
    TCapLayout Layout;
    TOLinesSet SupCenOlinesSet{TOLines()};
    bool NotSuccess = false;
    int isForTieLuQiaoLiangZongHeFm = 0;

    QTabWidget* PageControl1 = nullptr;
    QTableWidget *StringGrid1 = nullptr, *StringGrid2 = nullptr, *StringGrid3 = nullptr;
    QComboBox* ComboBox1 = nullptr; // 墩帽类型：
    QComboBox* ComboBox2 = nullptr; // 支座中心模式
    QButtonGroup* RadioGroup1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button8 = nullptr, *Button12 = nullptr,
                *Button9 = nullptr, *Button6 = nullptr, *Button6Table = nullptr, *Button7 = nullptr,
                *Button7Table = nullptr, *Button10 = nullptr, *Button10Table = nullptr;

    void FormInitialize();
    // Replaces the type on the page by the one built from the dialog and
    // closes; false (page unchanged, dialog open) after a message.
    bool Button3Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void RadioGroup1Click();
    void SpinEdit1Change();
    void EXCELLI1Click();
    void EXCELLO1Click();

    // The cap layout alone; false after a message.
    bool CreateQiaoDunDianShiOlinesSet();
    void QuXianPingMianBuZhi();
    void DunMaoDianShiBuZhiTu(int tag);
    TOLinesSet DunMaoDianShiBuZhiTuEx(int tag);
    void ExportDunMaoDianShiQiaoDunCenterExcellTable();
    void ZhiZuoLuoSuanKongBuzhi(int tag);
    void ExportZhiZuoLuoSuanKongExcellTable();
    // Stake-out of the railway pier types on the caps: a page (tag 0) or the
    // coordinate table (100). False after a message (no page changed).
    bool StakeOutPiers(int tag);
    void Button9Click();
    void Button6Click(int tag);
    void Button10Click(int tag);
    void Button7Click(int tag);

    TStringGridData Grid(int table) const;

private:
    QTableWidget* Table(int t) const;
    TLine m_oldFirst;
    bool m_hasObject = false;
};

// The railway pier type among the kind-1218 objects whose layout table holds
// the chainage (within 1 mm): empty after the duplicate message or when none.
TOLines GetSeledetedQiaoDunOlines(double k, const TOLinesSet& piers, bool& duplicate);

void InstallTieLuQuXianEditor();
void UninstallTieLuQuXianEditor();
