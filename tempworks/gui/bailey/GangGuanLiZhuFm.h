#pragma once
// The steel-pipe column form "钢管立柱": opened by the object dispatcher on a
// column (kind 112). It lists the centre spacings of the frame's columns,
// left to right, and redraws the whole row with the edited spacings and
// length, centred under the frame's girder section.
#include "records/PubTypes.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

class TGangGuanLiZhuFm : public QDialog
{
public:
    explicit TGangGuanLiZhuFm(QWidget* parent = nullptr);

    TOLines Olines;

    QTableWidget* StringGrid1 = nullptr; // 序号, 钢管间距(m)
    QLineEdit* Edit1 = nullptr;          // column length (m)
    QPushButton* Button3 = nullptr;      // 调整钢管中心间距(&T)
    QPushButton* Button1 = nullptr;      // 关闭(&C)
    QPushButton* Button2 = nullptr;      // 帮助(&H)

    void FormInitiallize();
    void Button3Click();

private:
    TOLinesSet Columns() const;
};

void InstallGangGuanLiZhuForm();
void UninstallGangGuanLiZhuForm();
