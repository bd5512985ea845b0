#pragma once
// "已知点数据输入": the heights of the known points of an extraction. Each
// point entered goes on top of the COSA text of the levelling workbench as
// "name,height"; a point is entered once (Return in the name box moves to
// the height, a name already entered with another height is refused).
#include "LevelWorkbench.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class Tshuizhunfm4 : public QDialog
{
public:
    explicit Tshuizhunfm4(ILevelWorkbench* workbench, QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr; // 点名
    QLineEdit* Edit1 = nullptr;     // 高程 (m)
    QPushButton* Button1 = nullptr; // 继续
    QPushButton* Button2 = nullptr; // 结束
    QPushButton* Button3 = nullptr; // 取消

    // "继续": inserts the line and stays open for the next point.
    void Button1Click();
    // "结束": inserts the line (if one is typed), closes and brings the
    // owner forward.
    void Button2Click();
    // "取消": closes without inserting.
    void Button3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TInsert
    {
        Inserted,
        AlreadyEntered,
        Refused,
    };
    // Checks the typed point against those already in the text; the user is
    // told why a point is refused.
    TInsert InsertLine(bool heightMayBeEmpty);

    ILevelWorkbench* m_workbench;
};
