#pragma once
// "桥墩立面数据库": the dialog of a pier elevation database object (kind
// 1643). Its table holds every pier's chainage, pier-top elevation,
// eccentricities and elevation dimensions; placing draws each row's
// elevation as a pier elevation object (kind 1619) at its chainage and
// elevation on a new page, then saves. Opened by the object dispatcher.
#include "records/PubTypes.h"

#include <QDialog>

class QPushButton;
class QSpinBox;
class QTableWidget;

class TQiaoDunLimianShujKuFm : public QDialog
{
public:
    explicit TQiaoDunLimianShujKuFm(QWidget* parent = nullptr);

    TOLines OLines;

    QTableWidget* StringGrid1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr; // 桥墩数:
    QPushButton *Button3 = nullptr, *Button4 = nullptr;

    void FormInitialize();
    // Replaces the object on the page by the one with its table and closes.
    bool Button3Click();
    // The elevations on a new page, then saves; false (nothing added) after a message.
    bool Button4Click();

private:
    TLine m_first;
};
