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
class QComboBox;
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
    QComboBox* ComboBox1 = nullptr; // 放样页面：
    QCheckBox *PlanJC = nullptr, *PlanDS = nullptr, *PlanDM = nullptr, *PlanLT = nullptr, *PlanCs = nullptr;
    QPushButton *Button5 = nullptr, *Button9 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button11 = nullptr, *Button8 = nullptr, *Button8b = nullptr,
                *Button4 = nullptr;

    void FormInitialize();
    // The height typed into "距墩底高：" takes effect when the editing ends.
    void Edit2Change();
    void CheckBox1Click();
    // Saves the options into the object and closes; false after a message.
    bool Button1Click();
    // "输出CAD三维图(&A)": the bridge model through the AutoCAD 3D export
    // service; false after a message (no service, a model that does not hold).
    bool Button11Click();
    // "输出Excel(&E)": the plan table (tag 0) or the elevation table (tag 1),
    // header row included, into the export workbook, which is then opened.
    bool Button8Click(int tag);
    // "项目信息管理(I)": the options saved, one project-information member
    // (kind 7800) per cap, pier, pile-cap layer, pile row, pile and beam on
    // the new page "项目信息管理", then the form closes with result 8.
    bool Button4Click();
    // "计算机模拟放样(&F)": the chosen plans onto the chosen page (or a new
    // one), then the options saved and the form closed.
    bool Button5Click();
    // "立面放样(&L)": the elevations of every support (kind 7661) with their
    // axis arrows on a new page, then saved and closed. A support whose
    // elevation has no base point ("IsCenPtLine=") stops it with a message.
    bool Button9Click();
    // The members the page gets: the elevation collection, then the plans.
    TOLinesSet ProjectInformationOlinesSet() const;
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
    // Writes the options into the object on the page; false after a message.
    bool SaveOptions();
    void ShowPlanRows();
    void MergeNames(QTableWidget* g);
    QList<PlanRow> m_rows;
    int m_builds = 0;
};

void InstallTLQHJiSuanEditor();
void UninstallTLQHJiSuanEditor();
