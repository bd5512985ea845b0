#pragma once
// "铁路桥梁计算成果": the editor of a railway bridge calculation result
// (kind 7660). It unpacks the result set attached to the object, shows the
// plan points of every support (filtered by point type, the pier-body points
// at a chosen height above the pier bottom) and the levels of every support,
// and saves its options into the object. Opened by the object dispatcher;
// the form writes the object back itself.
#include "records/PubTypes.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TTLQHJiSuanFrm : public QDialog
{
public:
    explicit TTLQHJiSuanFrm(QWidget* parent = nullptr);

    TOLines Olines;
    TOLinesSet OlinesSet;
    TOLines OrgOlines;
    TOLines Cs1605Olines;
    TOLines StakeOlines;
    TOLinesSet QLOlinesSet;
    TOlinesSetSet QLOlinesSetSet;
    TOlinesSetSet QLOlinesSetSet11;
    double DunSecH = 0;

    QTabWidget* PageControl1 = nullptr;
    QTableWidget* AdvStringGrid1 = nullptr; // 平面成果
    QTableWidget* AdvStringGrid2 = nullptr; // 立面成果
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox5 = nullptr,
              *CheckBox11 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

    void FormInitialize();
    // The height typed into "距墩底高：" takes effect when the editing ends.
    void Edit2Change();
    void CheckBox1Click();
    // Saves the options into the object and closes; false after a message.
    bool Button1Click();
    void UpdateDunSecOlinesSetSet(double x);
    void FillPingMianGrid();
    // The number of times the pier-body sections were rebuilt.
    int SectionBuilds() const { return m_builds; }

private:
    struct PlanRow
    {
        QString support, type, name;
        double x = 0, y = 0;
    };
    void SetupUi();
    void ShowPlanRows();
    void MergeNames(QTableWidget* g);
    QList<PlanRow> m_rows;
    int m_builds = 0;
};

void InstallTLQHJiSuanEditor();
void UninstallTLQHJiSuanEditor();
