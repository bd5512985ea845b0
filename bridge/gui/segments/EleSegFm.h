#pragma once
// The girder segment dialog "主梁节段" of a girder segment object (kind 95):
// the current segment's numbers and concrete data, the display of segment
// labels, the automatic segment types of the framed segments, the two end
// sections, the weight table and the plane bar model. Opened by the object
// dispatcher on a double click.
#include "records/PubTypes.h"

#include <QDialog>
#include <QMap>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TeleSegFm : public QDialog
{
public:
    explicit TeleSegFm(QWidget* parent = nullptr);

    TOLines Olines;
    int isInitialProcess = 0;
    int isNeedChange = 0;
    TOLinesSet initialBeamOlinesSet;

    QTabWidget* PageControl1 = nullptr;
    QButtonGroup* RadioGroup1 = nullptr; // 显示控制
    // 当前节段
    QComboBox* ComboBox1 = nullptr; // concrete grade
    QSpinBox* SpinEdit1 = nullptr;  // casting number
    QLineEdit* Edit1 = nullptr;     // concrete age
    QLineEdit* Edit2 = nullptr;     // element number
    QLineEdit* Edit3 = nullptr;     // left joint
    QLineEdit* Edit4 = nullptr;     // right joint
    QComboBox* ComboBox3 = nullptr; // segment type
    // 框选节段信息批量设置
    QComboBox* ComboBox2 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QLineEdit* Edit5 = nullptr;
    // 其它钢束1
    QLineEdit* Edit27 = nullptr;
    QLineEdit* Edit62 = nullptr;
    QLineEdit* Edit64 = nullptr;
    QLineEdit* Edit66 = nullptr;
    // Girder-wide values kept in the page's window data.
    QLineEdit* Edit57 = nullptr;
    QLineEdit* Edit58 = nullptr;
    QLineEdit* Edit97 = nullptr;
    QLineEdit* Edit98 = nullptr;
    QLineEdit* Edit99 = nullptr;

    // Pages whose fields come back from the page's window data when shown.
    QLineEdit* Edit90 = nullptr;      // 功能3, 施工步批量设置
    QLineEdit* SideSpanEdits[9] = {}; // 边跨底板钢束布置: Edit53, 46, 45, 54, 51, 48, 50, 49, 47
    QLineEdit* MidSpanEdits[5] = {};  // 中跨底板钢束布置: Edit41, 42, 39, 40, 43
    QLineEdit* NegativeEdits[6] = {}; // 负弯矩钢束: Edit21, 35, 36, 22, 37, 20

    QPushButton* Button47 = nullptr; // 1、单元节段类型定义自动化(&A)
    QPushButton* Button6 = nullptr;  // 创建节段左截面(&L)
    QPushButton* Button7 = nullptr;  // 创建节段右截面(&R)
    QPushButton* Button10 = nullptr; // 框选节段重量(&W)
    QPushButton* Button8 = nullptr;  // 创建结构有限元模型(&M)
    QPushButton* Button1 = nullptr;  // 关闭(&C)

    // Loads, supports and batch commands.
    QPushButton* Button3 = nullptr;    // 设置左端合龙段荷载(&L)
    QPushButton* Button5 = nullptr;    // 设置右端合龙段荷载(&Y)
    QPushButton* Button40 = nullptr;   // 悬臂端挂篮荷载设置: 设置(&Z)
    QCheckBox* CheckLeft = nullptr;    // 左端
    QCheckBox* CheckRight = nullptr;   // 右端
    QCheckBox* CheckCurrent = nullptr; // 当前对象
    QPushButton* Button41 = nullptr;   // 施工步批量设置: 增量修改(&X), increment in Edit90
    QPushButton* Button45 = nullptr;   // 框选单元参数批量修改: 修改(&G)
    QComboBox* ComboBox4 = nullptr;    // grade
    QCheckBox* CheckGrade = nullptr;   // 选择
    QLineEdit* Edit91 = nullptr;       // age
    QCheckBox* CheckAge = nullptr;     // 选择
    QPushButton* Button49 = nullptr;   // 6、约束定义自动化(&B)
    QPushButton* Button50 = nullptr;   // 平行节段偏心设置: 设置(&J)
    QLineEdit* Edit92 = nullptr;       // 距离中线距离：
    QPushButton* Button51 = nullptr;   // 7、桥梁施工阶段规划对象(&H)
    QPushButton* Button53 = nullptr;   // 4、钢束编码唯一性处理(&W)
    QPushButton* Button9 = nullptr;    // 删除所有节段对象(&D)
    QPushButton* Button4 = nullptr;    // 帮助(&H)
    // Tendon layouts.
    QLineEdit* Edit38 = nullptr;           // 负弯矩钢束: jdX
    QCheckBox* CheckNegOuter = nullptr;    // 最外单根束
    QCheckBox* CheckTopStraight = nullptr; // 顶板直线钢束
    QPushButton* Button12 = nullptr;       // 负弯矩钢束: 钢束布置(&B)
    QLineEdit* MidSpanRightEdits[4] = {};  // 中跨底板钢束布置: Edit23, 84, 86, 85 (RD1, RD2, RH1, RH2)
    QCheckBox* CheckMidOuter = nullptr;    // 最外单根束
    QPushButton* Button17 = nullptr;       // 中跨底板钢束布置: 钢束布置(&B)
    QCheckBox* CheckBox7 = nullptr;        // 边跨底板钢束布置: 最外单根束
    QButtonGroup* RadioGroup2 = nullptr;   // 边跨位置: 左边跨, 右边跨
    QPushButton* Button23 = nullptr;       // 边跨底板钢束布置: 钢束布置(&B)
    QPushButton* Button32 = nullptr;       // 数据对调(&T)
    // 其它钢束1: the edits of 类型I and 类型II by key ("LW1=" .. "R1=").
    QMap<QString, QLineEdit*> TypeIEdits, TypeIIEdits;
    QPushButton* Button18 = nullptr; // 类型I: 钢束布置(&B)
    QPushButton* Button29 = nullptr; // 类型II: 钢束布置(&B)
    QPushButton* Button35 = nullptr; // 功能1: 梁体外钢束定位(&W)
    QPushButton* Button25 = nullptr; // 功能1: 框选梁体钢束删除(&O)
    QPushButton* Button20 = nullptr; // 功能2: 3、 全桥钢束布置自动化(&Y)
    QPushButton* Button33 = nullptr; // 功能2: 5、钢束张拉序号自动化(&I)
    QString keptTopStraight[4];      // H1, R, D2, DH while 顶板直线钢束 is checked

    // Numbering, attribute edits and checks.
    QPushButton* Button31 = nullptr; // 2、单元、节点编码自动化(&G)
    QPushButton* Button14 = nullptr; // 当前节段: 修改(&X)
    QPushButton* Button11 = nullptr; // 框选节段信息批量设置: 设置(&S)
    QCheckBox* CheckBox20 = nullptr; // 选 grade
    QCheckBox* CheckBox21 = nullptr; // 选 pour number
    QCheckBox* CheckBox22 = nullptr; // 选 age
    QCheckBox* CheckBox5 = nullptr;  // 等浇筑序号
    QPushButton* Button16 = nullptr; // 框选主梁节段自动编码(&E)
    bool isSecTuBian = false;
    // Segment types, loads, moves and construction steps in the frame.
    QPushButton* Button34[3] = {};          // 0#块 (tag 0), 边直段 (100), 悬浇段 (200)
    QPushButton* Button27 = nullptr;        // 节段湿重效应(&H)
    QPushButton* TravellerButton = nullptr; // 施工阶段挂篮荷载加载(&J), Button1Click
    QLineEdit* Edit87 = nullptr;            // 梁体左上角点坐标设置: X
    QLineEdit* Edit88 = nullptr;            // Y
    QPushButton* Button36 = nullptr;        // 设置(&Z)
    QPushButton* Button38 = nullptr;        // 约束节点精确捕捉(&Y)
    QPushButton* Button39 = nullptr;        // 施工步批量设置: 设置(&S), the step in Edit90
    // 批量生成施工阶段结构图
    QSpinBox* SpinEdit9 = nullptr;   // 页面最大阶段数：
    QPushButton* Button26 = nullptr; // 创建(&I)

    // Construction-stage collectors: the writers fill these sets (objects
    // of all pages with their page numbers) before calling them.
    TOLinesSet AllBeamOlinesSet, AllPierOlinesSet, allPageSupOlinesSet, savedAllSupOlinesSet;
    TOLinesSet savedAllLoadOlinesSet;
    int bridgeJointCount = 0;
    TOlinesSetSet BeamSegOlinesSetSet;
    TOLinesSet CopyInPsbOlineesSet;
    // Set by the model extraction, read by the command-stream writers.
    double maxTimeCount = 0;
    bool isOldVersion = false;
    // The extraction's raw data lines as written into the result window, and
    // line 3 of each girder segment from the left, for the Midas writer.
    QStringList rawDataLines;
    TOLines SecOlines;

    // Model extraction: MCT命令流提取(&T) (tag 0) on 功能2, 提取(&T) (tag 100) on
    // 功能3, and the hidden 原始数据 (tag 100); ComboBox7 chooses the source.
    QComboBox* ComboBox7 = nullptr;
    QPushButton* Button24 = nullptr;
    QPushButton* btn2 = nullptr;
    QPushButton* Button13 = nullptr;
    void Button24Click(int tag);
    void CreateMctDataByPlanObject(int tag);

    // Second step of the command-stream buttons: read the raw data lines the
    // extraction wrote into the result window and replace them with the
    // Midas (MCT) or ANSYS command stream.
    void CreateMidasMCT();
    void BridgeAnsysProcess();

    void FormInitialize();
    void PageControl1Change();
    void RadioGroup1Click(int index);
    void Button47Click();
    void Button6Click();
    void Button7Click();
    void Button10Click();
    void Button8Click();
    void Button3Click();
    void Button5Click();
    void Button40Click();
    void Button41Click();
    void Button45Click();
    void Button49Click();
    void Button50Click();
    void Button51Click();
    void Button53Click();
    void Button9Click();
    void Button4Click();
    void Button12Click();
    void Button17Click();
    // Side-span bottom-slab tendons, the exchange of their two ends' values,
    // the type I and II tendons over the framed girder and the positioning
    // of the external tendons.
    void Button23Click();
    void Button32Click();
    void Button18Click();
    void Button29Click();
    void Button35Click();
    // The type I (bent-up) or type II tendon over the framed girder.
    void LayTypeTendon(bool typeTwo);
    // The whole-bridge layout, the tension order and the deletion of the
    // girder's tendons.
    void Button20Click();
    void Button33Click();
    void Button25Click();
    // 顶板直线钢束: checking keeps H1, R, D2 and DH and sets them to 0,
    // unchecking writes them back.
    void CheckBox4Click(bool checked);
    // Runs family 1 (negative-moment), 2 (side-span) or 3 (mid-span) on the
    // given segments instead of the framed ones.
    void InitialProcessOfBeamOlinesSet(const TOLinesSet& segments, int family);
    void Button31Click();
    void Button14Click();
    void Button11Click();
    void Button16Click();
    void Button34Click(int tag);
    void Button27Click();
    void Button1Click();
    void Button36Click();
    void Button38Click();
    void Button39Click();
    void Button26Click();

    TOLinesSet GetTotalSupOlinesSet() const;
    TOLinesSet GetTotalLoadOlinesSet() const;
    int GetSupportJointItemIndex(const TOLines& supOlines) const;
    // The restraint and load records of the active page, appended to the
    // result window.
    void LoadAndRestrainProcessing();
    // All tendons of the girder of the active page on its main row; fills
    // BeamSegOlinesSetSet and CopyInPsbOlineesSet afresh.
    TOLinesSet GetNeededPsbOlinesSetForConstructionCalculation(TOLinesSet& outPsbOlinesSet, TOLinesSet& InPsbOlinesSet);
    // The tendon node records, appended to the result window.
    void BridgePsbOlinesSetProcessing(const TOLines& stakeOlines, const TOLinesSet& eleSegOlinesSet);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void AppendEndSection(bool left);
    void ClosureLoads(bool left);
    TOLinesSet LayoutSegments() const;
    void StoreGirderValues();
    void AddExtractionControls();
};

// Registers the dialog with the object dispatcher.
void InstallEleSegEditor();
