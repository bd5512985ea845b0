#pragma once
// The single-span cable-crane dialog "单跨缆索吊装计算", opened by the object
// dispatcher on a cable object (kind 101 "缆索吊装计算") and, without an
// object, from the modelling tool window. All inputs live in two string
// grids, filled from the wire-rope catalogue by "<修改"; the form runs the
// cable calculation into the result window, writes the Word report, and
// draws the cable with its two supports as new page objects.
#include "records/PubTypes.h"
#include "tables/StringGridData.h"

#include <QDialog>

class QAction;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TlsuoFm : public QDialog
{
public:
    explicit TlsuoFm(QWidget* parent = nullptr);

    TOLines Olines;

    QTabWidget* PageControl1 = nullptr;
    QTableWidget* StringGrid1 = nullptr; // table 1: the three ropes
    QTableWidget* StringGrid2 = nullptr; // table 2: span, loads and the rest
    QComboBox* ComboBox2 = nullptr;      // 主索型号 (rope 1)
    QComboBox* ComboBox3 = nullptr;      // 起重索型号 (rope 2)
    QComboBox* ComboBox4 = nullptr;      // 牵引索型号 (rope 3)
    QPushButton* Button5 = nullptr;      // <修改
    QButtonGroup* RadioGroup1 = nullptr; // 计算方式
    QLineEdit* Edit1 = nullptr;          // 最大垂度(m)：
    QPushButton* Button4 = nullptr;      // 计算(&J)
    QPushButton* Button3 = nullptr;      // 创建缆索(&S)
    QPushButton* Button6 = nullptr;      // 生成WORD文挡(&W)
    QPushButton* Button1 = nullptr;      // 关闭(&C)
    QPushButton* Button2 = nullptr;      // 帮助(&H)
    QMenu* PopupMenu1 = nullptr;
    QAction* N1 = nullptr; // 输出材料参数到EXCELL表(&X)
    QAction* N2 = nullptr; // 输出荷载参数到EXCELL表(&B)

    // Per-rope catalogue state (index 1 main cable, 2 hoisting, 3 traction).
    double A[4] = {}, Ek[4] = {}, g[4] = {}, ekxiu[4] = {}, gongChengQiangDu[4] = {}, huanSuanXishu[4] = {},
           diameter[4] = {}, poDuanLi[4] = {};
    int GangSuoIndex[4] = {-1, -1, -1, -1};
    bool isAnZuidaChuiDuJisuan = false;

    void FormInitialize();
    int GetZhusuoIndex(const QString& text) const;
    int GetQizhongSuoIndex(const QString& text) const;
    int GetQianyinSuoIndex(const QString& text) const;
    // The change of the list of rope `tag`: its catalogue row, the grids untouched.
    void ComboBox2Change(int tag);
    // Writes the chosen model of each rope into its column of grid 1; a model
    // without a catalogue row stops with a message and writes nothing.
    void Button5Click();
    void RadioGroup1Click();
    // tag 0: the result lines shown in the result window; tag 100: the
    // result window filled and the Word report written.
    void Button4Click(int tag);
    void Button3Click();
    void Button2Click();
    void N1Click();
    void N2Click();

    // The grids as data (row 0 and column 0 the labels).
    TStringGridData Grid1() const;
    TStringGridData Grid2() const;

private:
    bool m_chosen[4] = {};
    bool m_found[4] = {};
    QComboBox* List(int tag) const;
    void ShowGrids(const TStringGridData& g1, const TStringGridData& g2);
    double GivenSag() const;
};

void InstallLanSuoForm();
void UninstallLanSuoForm();
