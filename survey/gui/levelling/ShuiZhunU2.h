#pragma once
// "提取平差数据": which points of the station table are section ends
// (automatically, from a point-number file, or by rules), then the sections
// between them go into the COSA text of the levelling workbench and the
// heights of the known points are asked for. Shown without blocking the
// levelling form, its owner.
#include "LevelWorkbench.h"
#include "levelling/CosaIn1File.h"

#include <QDialog>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class Tshuizhunfm2 : public QDialog
{
public:
    explicit Tshuizhunfm2(ILevelWorkbench* workbench, QWidget* parent = nullptr);

    QGroupBox* rgShiBieMoShi = nullptr;
    QRadioButton* rbZiDong = nullptr;  // 自动识别
    QRadioButton* rbDianHao = nullptr; // 点号文件
    QRadioButton* rbRenGong = nullptr; // 人工识别
    QGroupBox* grpZiDongShiBie = nullptr;
    QRadioButton* rbShouZiMu = nullptr; // 首位为字母
    QRadioButton* rbAll = nullptr;      // 全部提取
    QGroupBox* grpDianHaoWenJian = nullptr;
    QLineEdit* Edit3 = nullptr; // path of the point-number file
    QPushButton* btnLiuLan = nullptr;
    QGroupBox* grpRenGong = nullptr;
    QListWidget* ListBox1 = nullptr; // 识别规则
    QListWidget* ListBox2 = nullptr; // 点号列举
    QLineEdit* Edit1 = nullptr;      // 标识符
    QPushButton* Button1 = nullptr;  // << (identifier)
    QPushButton* Button2 = nullptr;  // >>
    QPushButton* Button3 = nullptr;  // 删除
    QLineEdit* Edit2 = nullptr;      // 编辑
    QPushButton* Button6 = nullptr;  // << (edit)
    QPushButton* btnClear = nullptr; // 清空
    QCheckBox* CheckBox1 = nullptr;  // 清空 the COSA text first
    QPushButton* Button4 = nullptr;  // 提取
    QPushButton* Button5 = nullptr;  // 取消

    // Enables the group of the chosen mode.
    void rgShiBieMoShiClick();
    // Reads the point-number list from a file chosen in the open dialog.
    void btnLiuLanClick();
    void Button1Click();
    void Button2Click();
    void ListBox2DblClick();
    void ListBox1Click();
    void Button6Click();
    void Button3Click();
    void btnClearClick();
    // "提取": the sections go into the workbench's COSA text and the
    // known-point prompt opens over the owner; false (shown) when a rule or
    // a cell is bad.
    bool Button4Click();
    // The recognition the controls describe.
    TIn1Recognition Recognition() const;

    // The point-number list read last; kept for the rest of the run.
    static QStringList& PointNumberList();
    // The open dialog of "浏览"; tests replace it.
    static std::function<QString(QWidget*)>& OpenFileName();

private:
    ILevelWorkbench* m_workbench;
};
