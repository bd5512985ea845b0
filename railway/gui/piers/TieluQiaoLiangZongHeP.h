#pragma once
// "铁路简支梁桥平分中矢法总体布置与坐标计算对象": the dialog of a railway
// curved-bridge synthesis object (kind 1634). Its table lists the beam
// joints of the whole bridge with the pier and cap types of each; the runs
// lay out all piers, caps, bearing centres or the plan sketch on a new page
// (or list their points in a coordinate table), and the elevation sketch is
// a construction-monitoring object of the spans on a new page. Opened by
// the object dispatcher; "平分中矢布置" (kind 7651) opens `TTLPFZSFrm`, a
// dialog without actions.
#include "records/PubTypes.h"

#include <QDialog>

class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

enum class TZongHeRun;

class TTieLuQiaoLiangZongHeFm : public QDialog
{
public:
    explicit TTieLuQiaoLiangZongHeFm(QWidget* parent = nullptr);

    TOLines Olines;
    TOLines CopyOlines;

    QTabWidget* PageControl1 = nullptr;
    QTableWidget* StringGrid1 = nullptr; // the joints
    QTableWidget* StringGrid3 = nullptr; // project information
    QSpinBox* SpinEdit1 = nullptr;       // 桥梁总数:
    QSpinBox* SpinEdit3 = nullptr;       // 信息总数:
    QPushButton *Button18 = nullptr, *Button7 = nullptr, *Button7Table = nullptr, *Button3 = nullptr,
                *Button3Table = nullptr, *Button10 = nullptr, *Button10Table = nullptr, *Button9 = nullptr,
                *Button5 = nullptr, *Button1 = nullptr, *Button2 = nullptr;

    void FormInitialize();
    // Replaces the object on the page by the one with both tables and closes.
    bool Button18Click();
    // The runs: tag 0 a drawing page, 100 the coordinate table; each closes
    // when done and leaves the dialog open after a message.
    bool Button7Click(int tag);
    bool Button3Click(int tag);
    bool Button10Click(int tag);
    bool Button9Click();
    // The elevation sketch on a new page, then closes.
    bool Button5Click();
    void EXCELLI1Click(const QString& text);
    void EXCELLO1Click();

private:
    bool Run(TZongHeRun run, int tag);
};

// "铁路桥梁平分中矢计算": shown, no control has an action.
class TTLPFZSFrm : public QDialog
{
public:
    explicit TTLPFZSFrm(QWidget* parent = nullptr);
    TOLines Olines;
    void FormInitialize() {}
};

void InstallTieLuQiaoLiangZongHeEditor();
void UninstallTieLuQiaoLiangZongHeEditor();
