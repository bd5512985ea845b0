// Every command the ribbon offers enabled and every enabled item of its
// galleries, pressed one after the other from a new project as a user would:
// whatever dialog opens is closed at once, a drawing mode gets the clicks
// that finish it and is then escaped, and the page is emptied before the
// next one; then the same on a page with a selected rectangle, every button
// on every tab of each window a press opens, and every button of the editor
// a double click opens on the object a press leaves on the page. Each press
// and each click must do something a user sees: open a window, change the
// project, the view or the clipboard, start a mode that prompts, change the
// form it was clicked on, or say something; and nothing may be refused as
// missing or not yet done. A press that acts on the new page must act on the
// selected rectangle too (a conversion converts it); a plane frame's member,
// load or support is framed before its editor opens; buttons whose defaults
// change nothing get a typed value that does, those whose work needs the
// project's objects or values read off the route get them, and one refused
// for a field left empty gets its form's empty fields filled and is pressed
// again; a
// button or press that only ever answers with a warning must name the state
// of the page that forbids its work; an editor's confirmation that has
// nothing new to store must close the editor and keep its object; a button
// that does nothing counts only where it has no action, where the list
// beside it or the frame about its object holds nothing it acts on, or for
// a state of the walk's own that is named; each button is pressed again
// after each radio button or check box on its page is switched, so that the
// branch behind it is taken, and a button that a click makes reachable (on
// a page the click shows) is pressed after that click; a press that draws
// must leave the objects of its kind, as many as the walk's clicks make; the
// calculation-mode buttons must place their mode's shipped template page,
// the scale of the framed distributed loads must scale them, and each model
// button of a hanging basket, worked out over a box girder drawn under it,
// must place its models. A section's editor is opened also on a steel box;
// the sections whose editors the walk opens hold what a user gives them
// first, and what a button stores as it closes its editor is read back once
// the editor's host has stored it, a cell of an explorer object's
// attribute grid too.
#include "../WindowWalkTest.h"
#include "TestSupport.h"
#include "WalkDataFile.h"
#include "WidgetOverlap.h"

#include "desktop/DefaultProgram.h"
#include "frames/OlinesFrames.h"
#include "kinds/ObjectDispatcher.h"
#include "kinds/ObjectTypeName.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"
#include "workbook/WorkbookReader.h"
#include "falsework/JiSuanMoShi.h"
#include "explorer/InformationExploreFrm.h"
#include "explorer/InformationExploreP.h"
#include "canvas/Canvas.h"
#include "frames/BoundFrames.h"
#include "records/GEOUnit.h"
#include "kernel/TextObjects.h"
#include "objects/GeoObjects.h"
#include "../../tempworks/basket/BasketFixture.h"
#include "kernel/LineConstruct.h"
#include "sections/CrossSectionP.h"
#include "tunnel/TunelSecP.h"
#include "earthwork/EarthworkRender.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreHelpers.h"
#include "alignment/CenterLineCalculate.h"
#include "stakes/ControlStakeP.h"
#include "tables/OlinesTables.h"
#include "roaddesign/MeasureToolFm.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QChartView>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QFileDialog>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// How the program says that what a command needs is not there, or that it
// does not do what it offers.
const QRegularExpression kRefusal(QStringLiteral("尚未安装|未安装|没有安装|尚未提供|未找到接口|没找到\\S*接口|"
                                                 "未找到服务|载入失败|未能载入|未加载|插件|编辑窗口尚未|"
                                                 "未实现|暂不支持|暂未|敬请期待|开发中|无帮助文件|没有帮助"));

// Everything a user could see change: the project's pages and lines, the
// drawing as rendered, the ribbon's toggles and the clipboard.
QByteArray Look(QWidget* w)
{
    const QImage image = w->grab().toImage();
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

// The state of a form as its controls show it, and as it is drawn.
QByteArray FormState(QWidget* w)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(Look(w));
    h.addData(w->windowTitle().toUtf8());
    for (QWidget* c : w->findChildren<QWidget*>())
        h.addData(QByteArray::number(c->isVisibleTo(w)) + QByteArray::number(c->isEnabled()));
    // What a grid holds, also in the rows its height leaves out of view.
    for (QTableWidget* g : w->findChildren<QTableWidget*>())
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                if (const QTableWidgetItem* it = g->item(r, c))
                    h.addData(QByteArray::number(r) + ',' + QByteArray::number(c) + it->text().toUtf8());
    return h.result();
}

// Presses that have nothing to act on where the walk makes them, each with
// its reason, matched whole; any other that does nothing fails.
const QStringList kNothingToActOn{
    QStringLiteral("16 粘贴"), // nothing was copied
    QStringLiteral("21 全选"), // the one rectangle is selected already
    QStringLiteral("55 编辑"), // vertices are edited on a polyline, not a rectangle
    QStringLiteral("58 组合"), // combining takes two objects
    QStringLiteral("23 确定"), // no mode to confirm
    // A result table that may not be edited opens nothing.
    QStringLiteral("功能表格 › 钢管贝雷计算成果表 (钢管贝雷支架成果表)"),
};

// Presses that act on a new page and have nothing to do with a selected
// rectangle, each with its reason, matched whole.
const QStringList kNothingToConvert{};

// A button of a window: the window's caption, and the button's tabs and
// caption as the walk names them.
struct TButtonOf
{
    QString Window;
    QString Caption;
    bool operator==(const TButtonOf&) const = default;
};

// Buttons that do nothing a user sees whatever the form holds, matched
// whole by their window and caption, each group with its reason.
const QList<TButtonOf> kQuietButtons{
    // The button has no action.
    {QStringLiteral("典型截面"), QStringLiteral("型钢、圆管、圆与矩形截面 › …")},
    {QStringLiteral("典型截面"), QStringLiteral("型钢、圆管、圆与矩形截面 › 允许轴力(&Z)")},
    {QStringLiteral("参数化路基横断面设计"), QStringLiteral("右设计线 › 道路板块设置")},
    {QStringLiteral("参数化路基横断面设计"), QStringLiteral("左设计线 › 道路板块设置")},
    {QStringLiteral("强制转化"), QStringLiteral("转化1   › 斜杆水平均布荷载(&A)")},
    {QStringLiteral("纵断面图形对象"), QStringLiteral("横隔板设置 › 创建截面组(&J)")},
    {QStringLiteral("钢吊箱计算对象"), QStringLiteral("基本功能 › MIDAS命令流生成(&M)")},
    {QStringLiteral("钢板桩计算模式"), QStringLiteral("功能1 › 抗隆起稳定性计算(&N)")},
    {QStringLiteral("钢板桩计算模式"), QStringLiteral("功能2 › 抗隆起计算(&L)")},
    {QStringLiteral("钢板桩计算模式"), QStringLiteral("水平压力 › 水平压力计算(&C)")},
    {QStringLiteral("钢筋编辑"), QStringLiteral("融接、大样 › 提取钢筋长度(&T)")},
    {QStringLiteral("钢管混凝土拱桥设计与计算工具"), QStringLiteral("三钢管截面 › 展开(&Z)")},
    {QStringLiteral("铁路右线资料"), QStringLiteral("左线中线间距变化点模式 › 创建线路右线(&Y)")},
    // Keeps the beam body for the Revit add-in to fetch; nothing shows.
    {QStringLiteral("主梁纵断面"), QStringLiteral("主梁纵断面 › Revit")},
    // The formatting buttons act on the selected text; a report is shown unselected and left-aligned.
    {QStringLiteral("文档"), QStringLiteral("")},
    {QStringLiteral("文档"), QStringLiteral("左")},
};

// Buttons that do nothing in one state of their form, each with that state
// and how it is seen on the form before the click: where the state does not
// hold, the button must act.
struct TQuietWhere
{
    TButtonOf Button;
    const char* State;
    std::function<bool(QWidget*)> Holds;
};
const QList<TQuietWhere>& QuietInTheWalk()
{
    static const QList<TQuietWhere> quiet{
        // It puts the text typed beside it into the selected entry of the rule list.
        {{QStringLiteral("水准测量数据处理"), QStringLiteral("<<")},
         "no entry of the rule list is selected",
         [](QWidget* w) {
             const auto lists = w->findChildren<QListWidget*>();
             return std::none_of(lists.cbegin(), lists.cend(), [](const QListWidget* l) {
                 return l->currentItem() && l->currentItem()->isSelected();
             });
         }},
        // It joins the first and last leader lines of the curve the tool was opened on at their crossing.
        {{QStringLiteral("平曲线转折线"), QStringLiteral("回头曲线 ›  交点转折线(&D)")},
         "the tool holds no curve of three leader lines, or its first and last leader lines meet already",
         [](QWidget* w) {
             const auto* tool = dynamic_cast<TMeasureToolFm*>(w);
             if (!tool)
                 return false;
             const TOLines& o = tool->Olines;
             return o.size() < 4 || GetLineStartPoint(o[1]).EqualsTo(GetLineEndPoint(o[3]), 1e-6);
         }},
    };
    return quiet;
}
bool QuietWhere(QWidget* w, const TButtonOf& button)
{
    return std::any_of(QuietInTheWalk().cbegin(), QuietInTheWalk().cend(),
                       [&](const TQuietWhere& q) { return q.Button == button && q.Holds(w); });
}

// Buttons whose work is to close their window, though their caption does
// not say so: judged by the window closing.
const QList<TButtonOf> kClosing{
    {QStringLiteral("制式结构"), QStringLiteral("军用梁 › 创建军用梁特性表(&B)")},
    {QStringLiteral("制式结构"), QStringLiteral("贝雷梁 › 力学特性查询(&V)")},
    // Ends the known points' entry; with nothing typed there is nothing more to enter.
    {QStringLiteral("已知点数据输入"), QStringLiteral("结束")},
};

// Buttons that act on other objects in their form's frame, by the window
// and the tab (or the whole caption) they are on: a click that does nothing
// counts only while the frame about the edited object (the page, for a
// window no double click opened) holds at most Most objects of the kinds they
// act on (by kind name; with none given, objects other than the one edited
// and the walk's frames).
// Each with what is missing.
struct TActsOnOthers
{
    QString Window;
    QString Caption; // the tabs, or the whole caption
    QString Kinds = {};
    int Most = 0;
};
const QList<TActsOnOthers> kActsOnOthers{
    // The tendons of the frame, the edited one the page's only tendon: nothing to change, cut, delete,
    // renumber, extract or tidy.
    {QStringLiteral("预应力钢束对象"), QString(), QStringLiteral("^预应力钢束对象$"), 1},
    // The tendons of a rebar object's frame.
    {QStringLiteral("普通钢筋对象"), QStringLiteral("功能 1 › "), QStringLiteral("^预应力钢束对象$"), 0},
    // The objects of the frame whose progress is edited, planned or extracted.
    {QStringLiteral("工程信息"), QStringLiteral("基本属性 › 提取(&E)")},
    {QStringLiteral("工程信息"), QStringLiteral("框选对象工程进度编辑 › ")},
    {QStringLiteral("工程信息"), QStringLiteral("框选对象进度规划 › ")},
    // The notice marks of the frame.
    {QStringLiteral("连续梁节段高程对象"), QStringLiteral("立模标高通知单 › ")},
    // The other boundary lines of the frame, given a type other than theirs.
    {QStringLiteral("分界线对象"), QStringLiteral("功能1  › 批量边界线类型定义(&A)"),
     QStringLiteral("^多指示线$|边界线$"), 1},
    // The ribs and walings of the frame.
    {QStringLiteral("钢吊箱计算对象"), QStringLiteral("基本功能 › 围囹位置微调(&T)")},
    // The cross-beam members of the frame.
    {QStringLiteral("大横梁型钢对象"), QStringLiteral("横梁(型钢)平面组中心间距 › ")},
    // The supports and loads of the frame.
    {QStringLiteral("空间特征加载"), QStringLiteral("约束与荷载 › <数据提取(&T)")},
    // The objects of the page to stretch.
    {QStringLiteral("钢筋编辑"), QStringLiteral("对象拉伸 › 当前页面拉伸(&L)")},
    // The check points and structure lines of the section.
    {QStringLiteral("连续隧道断面"), QStringLiteral("其他 › ")},
    // The section a point load's count is taken from, the elements a distributed load is split over.
    {QStringLiteral("荷载"), QStringLiteral("集中荷载 › 个数提取>"), QStringLiteral("^截面对象$")},
    {QStringLiteral("荷载"), QStringLiteral("一般分布荷载 › 分解(&D)"), QStringLiteral("单元$")},
    // The supports of the layout.
    {QStringLiteral("铁路桥梁综合布置与计算"), QStringLiteral("偏心试算")},
};

// Captions of buttons that move, remove, release, clear or sort the entries
// of the list or grid beside them: with the list empty they have nothing to
// act on.
const QRegularExpression kOnEntries(QStringLiteral("删除|清空|清除|释放|排序|^>>|^<<"));

// Refusals that name a state of the walk's page which forbids the work
// whatever is typed: the objects the work needs are not there. A button
// that only ever refuses counts as done only where its refusal names one of
// these; one that refuses for what was typed or left empty fails.
struct TForbidding
{
    QRegularExpression Said;
    const char* State;
};
const QList<TForbidding>& Forbidding()
{
    static const QList<TForbidding> states{
        {QRegularExpression(QStringLiteral("[线路]+中线对象|需要创建线路中线|交点转折线")),
         "no route centre line on the page"},
        {QRegularExpression(QStringLiteral("^没有(找到线路)?纵断面对象")), "no vertical profile on the page"},
        {QRegularExpression(QStringLiteral("^窗口中没有边界线对象")), "no boundary line on the page"},
        {QRegularExpression(QStringLiteral("主梁纵断面|主梁平面对象")), "no girder profile or plan in the frame"},
        {QRegularExpression(QStringLiteral("截面对象|组合截面计算")),
         "no section object, or not the one, in the frame"},
        {QRegularExpression(QStringLiteral("杆件有限元|单元节段对象|单元线段")), "no frame members in the frame"},
        {QRegularExpression(QStringLiteral("钢筋对象|点筋对象|钢筋弯[起接]")), "no rebar on the page"},
        {QRegularExpression(QStringLiteral("钢束")), "no tendon, or not of its kind, on the page"},
        {QRegularExpression(QStringLiteral("指示线|指引线|边界线不能|折线，定义失败|捕捉到|捕作到")),
         "no guide or indicator line drawn on the object"},
        {QRegularExpression(QStringLiteral("铅直线|铅直的箭|竖向线段|箭头线|水平线或铅直线|一条铅直线和水平线")),
         "no vertical or horizontal guide line in the frame"},
        {QRegularExpression(QStringLiteral("不是单线段|只能针对两个对象|不能转化为所需要的特征线|组合线|"
                                           "不符合桥梁平面对象条件|线段数不等于1")),
         "the selection is one rectangle (no girder lies between its lines)"},
        {QRegularExpression(QStringLiteral("没有选中桩线对象")), "no stake line on the page"},
        {QRegularExpression(QStringLiteral("特征线，操作失败|矩形包容器|吊厢轮廓|布板信息对象|支架荷载取值")),
         "the mode's frame holds none of the objects it computes"},
        {QRegularExpression(QStringLiteral("^结构尚未计算|无任何约束状态|无效约束")),
         "the frame has no supports, so nothing was solved"},
        {QRegularExpression(QStringLiteral("平差后图形|沉降观测数据|工程信息对象|铁路基础模板|没有螺栓")),
         "the project holds no such object or data"},
        {QRegularExpression(QStringLiteral("文件列表中没有文件")), "no file was chosen"},
        {QRegularExpression(QStringLiteral("^面积为0|轮廓线不封闭|没有作用在隧道轮廓线上")),
         "the outline acted on encloses nothing"},
        {QRegularExpression(QStringLiteral("^开挖轮廓线不能释放")), "the excavation outline is never released"},
        {QRegularExpression(QStringLiteral("^钢管立柱对象缺少")), "the columns are outlines without pipe data"},
        {QRegularExpression(QStringLiteral("^必须是实心截面|^圆形截面直径<")),
         "the section is hollow, or no circle as wide as the code asks"},
    };
    return states;
}
bool Forbids(const QString& refusal)
{
    return std::any_of(Forbidding().cbegin(), Forbidding().cend(),
                       [&](const TForbidding& f) { return f.Said.match(refusal).hasMatch(); });
}

// Buttons that only refuse where the walk clicks them, for a state of the
// object or form it opens them on that no typed value of the walk's mends,
// matched whole, each group with that state.
const QList<TButtonOf> kRefusing{};

// What a switch of a form's branch left before the click: the form, the
// fields the switch showed and the labels it renamed.
struct TSwitched
{
    QWidget* Form = nullptr;
    QList<QPointer<QLineEdit>> Shown;
    QStringList Relabelled; // the labels the switch renamed, as they read before
};
// Refusals after a switch of its form's branch for the state the switch
// left the form in, each with that state and how it is seen before the
// click: where the state does not hold, the refusal fails.
struct TRefusedWhere
{
    QRegularExpression Said;
    const char* State;
    std::function<bool(const TSwitched&)> Holds;
};
const QList<TRefusedWhere>& RefusedAfterSwitch()
{
    static const QList<TRefusedWhere> refused{
        // The branch reads a quantity above 0 from a field of its own.
        {QRegularExpression(QStringLiteral("<=?0，操作失败|^数据有错误，操作失败|的值“0”必须大于0")),
         "a field the switch showed holds the 0 a field not used is given",
         [](const TSwitched& s) {
             return std::any_of(s.Shown.cbegin(), s.Shown.cend(), [](const QPointer<QLineEdit>& e) {
                 bool number = false;
                 return e && e->text().toDouble(&number) == 0 && number;
             });
         }},
        // A field whose label the switch renamed (a coordinate become an
        // azimuth) keeps what it held under its former name.
        {QRegularExpression(QStringLiteral("不是有效的数字$|未收敛")),
         "a field the switch renamed holds what it held under its former name",
         [](const TSwitched& s) { return !s.Relabelled.isEmpty(); }},
        {QRegularExpression(QStringLiteral("^没有要计算的桩号")), "no kind of stake is ticked",
         [](const TSwitched& s) {
             const QList<QCheckBox*> boxes = s.Form->findChildren<QCheckBox*>();
             return std::none_of(boxes.cbegin(), boxes.cend(), [](const QCheckBox* c) {
                 return (c->text() == QStringLiteral("逐桩点") || c->text() == QStringLiteral("竖曲线主点")) &&
                        c->isChecked();
             });
         }},
        {QRegularExpression(QStringLiteral("^相当梁模型其上下弦杆必须均加强或均不加强")),
         "one chord strengthened and the other not",
         [](const TSwitched& s) {
             QList<bool> ticked;
             for (const QCheckBox* c : s.Form->findChildren<QCheckBox*>())
                 if (c->text() == QStringLiteral("上弦杆加强") || c->text() == QStringLiteral("下弦杆加强"))
                     ticked << c->isChecked();
             return ticked.size() == 2 && ticked[0] != ticked[1];
         }},
    };
    return refused;
}
bool RefusedWhere(const TSwitched& s, const QString& refusal)
{
    return std::any_of(RefusedAfterSwitch().cbegin(), RefusedAfterSwitch().cend(),
                       [&](const TRefusedWhere& r) { return r.Said.match(refusal).hasMatch() && r.Holds(s); });
}

// Presses that only refuse on a new page and on a selected rectangle, for a
// state of those pages that the refusal does not name, matched whole, each
// with that state.
const QStringList kRefusingPresses{};

// What a user enters beside a button before pressing it, where the form's
// defaults leave the button nothing to change: a text typed into the line
// edit beside it, or an entry picked in the list beside it.
struct TUserInput
{
    TButtonOf Button;
    QString Text;
    int Pick = -1;
    QString Edit = {}; // the line edit typed into, where it is not the first beside the button
};
const QList<TUserInput> kUserInput{
    {{QStringLiteral("等高线"), QStringLiteral("表格参数 › 高程修改(&G)")}, QStringLiteral("12.5")},
    // A height shift and a scale factor that change the values they act on.
    {{QStringLiteral("线路纵断面"), QStringLiteral("设计线数据 › 修改")}, QStringLiteral("1.5")},
    {{QStringLiteral("荷载"), QStringLiteral("均布荷载 › 修改(&X)")}, QStringLiteral("2")},
    {{QStringLiteral("约束"), QStringLiteral("约束反力计算 › 所有约束长度修改(&G)")}, QStringLiteral("2.5")},
    {{QStringLiteral("制式结构"), QStringLiteral("典型刚架 › 跨间距(&M)")},
     QStringLiteral("3.5"),
     -1,
     QStringLiteral("Edit6")},
    {{QStringLiteral("制式结构"), QStringLiteral("典型刚架 › 层间距(&D)")},
     QStringLiteral("3.5"),
     -1,
     QStringLiteral("Edit7")},
    // A spiral from a radius of 1000 at its start, of parameter 300, from 0 to 100.
    {{QStringLiteral("积木法"), QStringLiteral("线元参数查询 › 计算线元端点半径(&B)")},
     QStringLiteral("1000"),
     -1,
     QStringLiteral("Edit15")},
    {{QStringLiteral("积木法"), QStringLiteral("线元参数查询 › 计算线元端点半径(&B)")},
     QStringLiteral("0"),
     -1,
     QStringLiteral("Edit16")},
    {{QStringLiteral("积木法"), QStringLiteral("线元参数查询 › 计算线元端点半径(&B)")},
     QStringLiteral("300"),
     -1,
     QStringLiteral("Edit17")},
    {{QStringLiteral("积木法"), QStringLiteral("线元参数查询 › 计算线元端点半径(&B)")},
     QStringLiteral("100"),
     -1,
     QStringLiteral("Edit6")},
    {{QStringLiteral("导线近似平差"), QStringLiteral("附合导线 › 拷贝算例数据(&S)")}, {}, 1},
    // A boundary type other than the one the lines hold.
    {{QStringLiteral("分界线对象"), QStringLiteral("功能1  › 边界线类型定义(&D)")}, {}, 1},
    {{QStringLiteral("分界线对象"), QStringLiteral("功能1  › 批量边界线类型定义(&A)")}, {}, 1},
    {{QStringLiteral("附合导线对象"), QStringLiteral("附合导线 › 拷贝算例数据(&S)")}, {}, 1},
    // A main rope of another type than the object's.
    {{QStringLiteral("单跨缆索吊装计算"), QStringLiteral("材料与荷载 › <修改")}, {}, 1},
};

// What a user puts in a form before pressing a button where the walk's page
// and the form's defaults leave it nothing to work on: values typed into
// named fields, rows typed into the grid beside the button (under its
// header row: number, name, values), a column copied from a workbook, and a
// text typed into the window's first text box and selected.
struct TTyped
{
    TButtonOf Button;
    QList<QPair<QString, QString>> Fields = {};
    QStringList Rows = {}; // cells separated by tabs
    QString Clipboard = {};
    QString Text = {};
    bool Current = false; // the first row under the header (typed, where rows are) made the grid's current one
    bool Change = false;  // the first number shown on the button's page raised by one
};
const QList<TTyped>& Typed()
{
    // Two points out of name order, with offsets and heights.
    static const QStringList points{QStringLiteral("1\tP2\t2.5\t1.2"), QStringLiteral("2\tP1\t-1.5\t0.8")};
    static const QString column = QStringLiteral("32.5\n33\n33.5\n34\n");
    // A structure placed at two chainages, on the centre line and 2 m off it.
    static const QStringList placings{QStringLiteral("1\t100\t0"), QStringLiteral("2\t120\t2")};
    // A tendon's vertical curve as its table is copied: three points, the
    // middle one rounded.
    static const QString curve = QStringLiteral("钢束竖弯信息\nX(m),Y(m),R(m)\n[1]\na0,0,0\na10,-1,20\na20,0,0\n");
    static const QString text = QStringLiteral("AB");
    static const QList<TTyped> typed{
        {{QStringLiteral("预应钢束曲线创建"), QStringLiteral("预应力曲线 › 创建成预应力钢束(&P)")}, {}, {}, {}, curve},
        {{QStringLiteral("预应钢束曲线创建"), QStringLiteral("预应力曲线 › 创建曲线几何图形(&J)")}, {}, {}, {}, curve},
        {{QStringLiteral("文本对象"), QStringLiteral("文本框图(&K)")}, {}, {}, {}, text},
        {{QStringLiteral("文本对象"), QStringLiteral("文本创建和修改 › 剪切")}, {}, {}, {}, text},
        {{QStringLiteral("文本对象"), QStringLiteral("文本创建和修改 › 复制")}, {}, {}, QStringLiteral("CD"), text},
        {{QStringLiteral("文本对象"), QStringLiteral("文本创建和修改 › 粘贴")}, {}, {}, QStringLiteral("CD"), text},
        {{QStringLiteral("水准测量数据处理"), QStringLiteral("水准平差计算 › 清空数据(&L)")}, {}, {}, {}, text},
        // Stakes from a chainage and an offset, with and without an angle.
        {{QStringLiteral("线路中线"), QStringLiteral("正、反算  › 正算1：创建坐标(X,Y)EXCELL表(&X)")},
         {},
         {},
         {},
         QStringLiteral("1,10,2,90:0:0")},
        {{QStringLiteral("线路中线"), QStringLiteral("正、反算  › 正算2：创建坐标(X,Y)EXCELL表(&X)")},
         {},
         {},
         {},
         QStringLiteral("1,10,2")},
        {{QStringLiteral("层编辑"), QStringLiteral("删除")}, {}, {QStringLiteral("1\tA\t1.5")}, {}, {}, true},
        // A value raised on the button's page that it stores.
        {{QStringLiteral("铁路右线资料"), QStringLiteral("左、右线转折线间距模式 › 数据保存(&S)")},
         {},
         {},
         {},
         {},
         false,
         true},
        {{QStringLiteral("铁路右线资料"), QStringLiteral("左线中线间距变化点模式 › 数据保存(&S)")},
         {},
         {},
         {},
         {},
         false,
         true},
        // A left side unlike the right one: copied over, or overwritten.
        {{QStringLiteral("参数法隧道断面"), QStringLiteral("参数法隧道断面 › 左=>右")},
         {},
         {QStringLiteral("1\t3\t45\t0.2")}},
        {{QStringLiteral("参数法隧道断面"), QStringLiteral("参数法隧道断面 › 右=>左")},
         {},
         {QStringLiteral("1\t3\t45\t0.2")}},
        {{QStringLiteral("连续隧道断面"), QStringLiteral("参数法隧道断面 › 左=>右")},
         {},
         {QStringLiteral("1\t3\t45\t0.2")}},
        {{QStringLiteral("连续隧道断面"), QStringLiteral("参数法隧道断面 › 右=>左")},
         {},
         {QStringLiteral("1\t3\t45\t0.2")}},
        // The example's data typed over, so that copying the example puts it back.
        {{QStringLiteral("导线近似平差"), QStringLiteral("闭合导线 › 拷贝算例数据(&S)")},
         {},
         {QStringLiteral("9\tQ\t9\t9")}},
        {{QStringLiteral("桥涵结构物计算"), QStringLiteral("批量计算 › Excel坐标表")}, {}, placings},
        {{QStringLiteral("桥涵结构物计算"), QStringLiteral("批量计算 › 计算机模拟放样")}, {}, placings},
        {{QStringLiteral("空间特征加载"), QStringLiteral("斜面指示线 › 确定(&Q)")},
         {{QStringLiteral("Edit17"), QStringLiteral("1")},
          {QStringLiteral("Edit18"), QStringLiteral("2")},
          {QStringLiteral("Edit19"), QStringLiteral("3")}}},
        {{QStringLiteral("空间特征加载"), QStringLiteral("基准面指示线 › 确定(&O)")},
         {{QStringLiteral("Edit8"), QStringLiteral("1")},
          {QStringLiteral("Edit9"), QStringLiteral("2")},
          {QStringLiteral("Edit10"), QStringLiteral("3")}}},
        // A design moment the sections carry.
        {{QStringLiteral("截面对象"), QStringLiteral("受弯构件 › 计算(&S)")},
         {{QStringLiteral("Edit11"), QStringLiteral("50")}}},
        // The enabled ground line given to the section picked in its grid.
        {{QStringLiteral("单一横断面"), QStringLiteral("地面线及施工线 › >>地面线释放(&S)")}, {}, {}, {}, {}, true},
        {{QStringLiteral("单一横断面"), QStringLiteral("地面线及施工线 › 地面线删除(&S)")}, {}, {}, {}, {}, true},
        // A base point shifted by 1 across.
        {{QStringLiteral("连续隧道断面"), QStringLiteral("设计轮廓线 › 基准点平移(&P)")},
         {{QStringLiteral("基准点定义修改水平"), QStringLiteral("1")}}},
        // A range whose end lies past the start the walk raises.
        {{QStringLiteral("连续隧道断面"), QStringLiteral("确定(&O)")},
         {{QStringLiteral("终止桩号"), QStringLiteral("10")}}},
        {{QStringLiteral("高铁布板"), QStringLiteral("左线梁孔信息 › 插入EXCELL的一列(&I)")}, {}, {}, column},
        {{QStringLiteral("高铁布板"), QStringLiteral("左线梁孔信息 › 插入EXCELL列中单数行(&S)")}, {}, {}, column},
        {{QStringLiteral("高铁布板"), QStringLiteral("左线梁孔信息 › 插入EXCELL列中偶数行(&O)")}, {}, {}, column},
        {{QStringLiteral("高铁布板"), QStringLiteral("右线梁孔信息 › 插入EXCELL的一列(&I)")}, {}, {}, column},
        {{QStringLiteral("高铁布板"), QStringLiteral("右线梁孔信息 › 插入EXCELL列中单数行(&S)")}, {}, {}, column},
        {{QStringLiteral("高铁布板"), QStringLiteral("右线梁孔信息 › 插入EXCELL列中偶数行(&O)")}, {}, {}, column},
        {{QStringLiteral("连续横断面"), QStringLiteral("三维坐标计算 › 按点名排序")}, {}, points},
        {{QStringLiteral("连续横断面"), QStringLiteral("三维坐标计算 › 计算点清空")}, {}, points},
        {{QStringLiteral("单一横断面"), QStringLiteral("三维坐标计算 › 按点名排序")}, {}, points},
        {{QStringLiteral("单一横断面"), QStringLiteral("三维坐标计算 › 计算点清空")}, {}, points},
        {{QStringLiteral("连续隧道断面"), QStringLiteral("三维坐标计算 › 按点名排序")}, {}, points},
        {{QStringLiteral("连续隧道断面"), QStringLiteral("三维坐标计算 › 计算点清空")}, {}, points},
        {{QStringLiteral("单一隧道断面"), QStringLiteral("三维坐标计算 › 按点名排序")}, {}, points},
        {{QStringLiteral("单一隧道断面"), QStringLiteral("三维坐标计算 › 计算点清空")}, {}, points},
        {{QStringLiteral("桥涵结构物计算"), QStringLiteral("计算点定义 › 指示线点清空")}, {}, points},
        {{QStringLiteral("桥涵结构物计算"), QStringLiteral("计算点定义 › 按点名排序")}, {}, points},
        {{QStringLiteral("铁路桥梁基础模板"), QStringLiteral("平面计算点定义 › 指示线点清空")}, {}, points},
        {{QStringLiteral("铁路桥梁基础模板"), QStringLiteral("平面计算点定义 › 按点名排序")}, {}, points},
        {{QStringLiteral("铁路桥梁墩帽模板"), QStringLiteral("平面计算点定义 › 指示线点清空")}, {}, points},
        {{QStringLiteral("铁路桥梁墩帽模板"), QStringLiteral("平面计算点定义 › 按点名排序")}, {}, points},
        {{QStringLiteral("铁路桥梁墩身模板"), QStringLiteral("平面计算点定义 › 指示线点清空")}, {}, points},
        {{QStringLiteral("铁路桥梁墩身模板"), QStringLiteral("平面计算点定义 › 按点名排序")}, {}, points},
    };
    return typed;
}

// The model buttons of the hanging basket, each with the element models it
// places.
const std::pair<const char*, int> kBasketModels[] = {{"挂篮计算 › 主桁架计算模型(&Z)", 1},
                                                     {"挂篮计算 › 前横梁计算模型(&J)", 1},
                                                     {"挂篮计算 › 后下横梁计算模型(&H)", 1},
                                                     {"挂篮计算 › 所有构件计算模型(&A)", 8},
                                                     {"挂篮计算 ›  混凝土浇筑时外滑梁模型(&W)", 1},
                                                     {"挂篮计算 › 走行时外滑梁模型(&N)", 1},
                                                     {"挂篮计算 › 走行时内滑梁模型(&H)", 1},
                                                     {"挂篮计算 ›  混凝土浇筑时内滑梁模型(&X)", 1},
                                                     {"挂篮计算 › 底模纵梁模型(&M)", 1}};

// Kinds whose editor is opened also on an object of another shape that a
// user draws, for the buttons of the editor that take only that shape: the
// check of a steel member under bending and thrust takes a section of thin
// steel plates, which no girder the walk's presses make is: a steel box of
// 1 by 0.6 m in plates of 12 mm, whose transverse load and bending bars are
// also worked out. The phase opening it is named by the kind and the shape
// ("一般截面特性 › 钢箱").
struct TAlsoOn
{
    QString Kind;
    QString Shape;
    std::function<TOLines()> Make;
};
const QList<TAlsoOn>& AlsoOn()
{
    static const QList<TAlsoOn> also{
        {QStringLiteral("一般截面特性"), QStringLiteral("钢箱"), [] {
             TOLines o = basket::Poly({{0, 0}, {1, 0}, {1, 0.6}, {0, 0.6}});
             o.append(basket::Poly({{0.012, 0.012}, {0.988, 0.012}, {0.988, 0.588}, {0.012, 0.588}}).mid(1));
             return CreateSectionOlinesFromOutline(o, false);
         }}};
    return also;
}
QString AlsoOnKind(const TAlsoOn& a) { return a.Kind + QStringLiteral(" › ") + a.Shape; }
const TAlsoOn* AlsoOnOf(const QString& phaseKind)
{
    for (const TAlsoOn& a : AlsoOn())
        if (AlsoOnKind(a) == phaseKind)
            return &a;
    return nullptr;
}

// A hanging basket is worked out over the box girder it casts: a section of
// 6 by 2 with one cell, under the basket, and the boundary lines of its
// flanges, webs and slabs between them.
void PutGirderUnderBasket(const TOLines& basket)
{
    const TOlinesLimit b = GetOlinesLimit(basket);
    const double dx = (b.MinX + b.MaxX) / 2 - 3, dy = b.MinY - 3.5;
    AppendOlinesToMylines(MoveOlinesByOffset(basket::BoxSection(), dx, dy));
    for (double x : {0.0, 0.5, 1.0, 5.0, 5.5, 6.0})
        AppendOlinesToMylines(MoveOlinesByOffset(basket::BoundaryLine(x), dx, dy));
}

// A button whose outcome can be read: what it reads before the click gives
// the judge of what the click left, which names the fault found, or nothing.
struct TJudged
{
    TButtonOf Button;
    std::function<std::function<QString()>(QWidget*)> Before;
};

// The objects of a set as kinds, line counts and points: what a placed
// template shows.
QStringList Shapes(const TOLinesSet& set)
{
    QStringList shapes;
    for (qsizetype i = 1; i < set.size(); ++i) {
        if (set[i].size() < 2)
            continue;
        QString s = QStringLiteral("%1/%2:").arg(set[i][1].LineGroupUseType).arg(set[i].size() - 1);
        for (qsizetype l = 1; l < set[i].size(); ++l)
            for (int e = 0; e < 2; ++e)
                s += QStringLiteral(" %1,%2")
                         .arg(set[i][l].Points[e].X, 0, 'f', 4)
                         .arg(set[i][l].Points[e].Y, 0, 'f', 4);
        shapes << s;
    }
    return shapes;
}

// A column of a form's grid, named by its heading (in the header or in the
// grid's first row), and the texts of the cells below the heading.
struct TColumn
{
    QPointer<QTableWidget> Grid;
    int Column = -1;
    int FirstRow = 0;
    QStringList Texts;
};
QStringList Cells(const TColumn& c)
{
    QStringList texts;
    for (int r = c.FirstRow; c.Grid && r < c.Grid->rowCount(); ++r)
        texts << (c.Grid->item(r, c.Column) ? c.Grid->item(r, c.Column)->text().trimmed() : QString());
    return texts;
}
TColumn ColumnOf(QWidget* w, const QString& heading)
{
    TColumn column;
    for (QTableWidget* g : w->findChildren<QTableWidget*>())
        for (int c = 0; g->isVisible() && !column.Grid && c < g->columnCount(); ++c) {
            const QTableWidgetItem* head = g->horizontalHeaderItem(c);
            const QTableWidgetItem* first = g->item(0, c);
            if (head && head->text().trimmed() == heading && !g->horizontalHeader()->isHidden())
                column = {g, c, 0, {}};
            else if (first && first->text().trimmed() == heading)
                column = {g, c, 1, {}};
        }
    column.Texts = Cells(column);
    return column;
}

// The distributed loads of the page, each by its place: its load per metre.
QMap<QString, double> DistributedLoads()
{
    QMap<QString, double> loads;
    for (const TOLines& o : GetMylinesOlinesSet()) {
        if (o.size() < 2 || o[1].LineGroupUseType != kDistributedLoadKind)
            continue;
        QString at;
        for (qsizetype l = 1; l < o.size(); ++l)
            for (int e = 0; e < 2; ++e)
                at += QStringLiteral("%1,%2 ").arg(o[l].Points[e].X, 0, 'f', 4).arg(o[l].Points[e].Y, 0, 'f', 4);
        loads.insert(at, GetLineValue(o[1], QStringLiteral("q=")));
    }
    return loads;
}

// The field a form's label names ("混凝土龄期："), as a user finds it beside
// its label.
QLineEdit* FieldLabelled(QWidget* w, const QString& label)
{
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->text() == label)
            if (auto* e = qobject_cast<QLineEdit*>(l->buddy()))
                return e;
    return nullptr;
}

// The grid of a form whose header names a column, shown or not, and that
// column (none: a null grid).
std::pair<QTableWidget*, int> GridColumn(QWidget* w, const QString& heading)
{
    for (QTableWidget* g : w->findChildren<QTableWidget*>())
        for (int c = 0; c < g->columnCount(); ++c)
            if (const QTableWidgetItem* head = g->horizontalHeaderItem(c); head && head->text().trimmed() == heading)
                return {g, c};
    return {nullptr, -1};
}
QString CellText(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* it = g ? g->item(r, c) : nullptr;
    return it ? it->text().trimmed() : QString();
}
void SetCellText(QTableWidget* g, int r, int c, const QString& text)
{
    if (QTableWidgetItem* it = g->item(r, c))
        it->setText(text);
    else
        g->setItem(r, c, new QTableWidgetItem(text));
}

// The objects of a kind on the page, without the set's unused slot 0.
TOLinesSet OfKind(int kind)
{
    const TOLinesSet set = GetMylinesOlinesSetOfUseType(kind);
    return set.isEmpty() ? set : set.mid(1);
}

// What the buttons given what a user has (GiveWhatAUserHas) did: the texts
// of the page deleted and nothing else; the outline across the guide line's
// start wider by the length typed; every framed pier segment given the age typed,
// or numbered from the first element number typed; the design camber copied
// over the construction camber; the construction camber and the basket's
// deformation at the notice's section taken into the notice; the right
// design line made the left one's; the observed curve's values shown or
// hidden.
QList<TJudged> JudgedWhereGiven()
{
    QList<TJudged> judged;
    // The objects of the page other than texts, by kind.
    const auto others = [] {
        QStringList kinds;
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() >= 2 && o[1].LineGroupUseType != kTextKind)
                kinds << GetOlinesTypeName(o);
        kinds.sort();
        return kinds.join(u' ');
    };
    judged.append(
        {{QStringLiteral("文本对象"), QStringLiteral("其它功能 ›  删除所有文本(&D)")}, [others](QWidget*) {
             return std::function<QString()>([others, before = others()] {
                 if (const qsizetype left = OfKind(kTextKind).size())
                     return QStringLiteral("%1 texts are left").arg(left);
                 return others() == before
                            ? QString()
                            : QStringLiteral("the objects other than texts, %1, became %2").arg(before, others());
             });
         }});
    // The widths (or heights) of the page's rectangles, in page order.
    const auto widths = [](bool vertical) {
        QList<double> w;
        for (const TOLines& o : OfKind(kRectangleKind)) {
            const TUserDefRect box = TOlinesHelper::GetLimit(o);
            w << (vertical ? std::abs(box.Top - box.Bottom) : box.Right - box.Left);
        }
        return w;
    };
    judged.append({{QStringLiteral("钢筋编辑"), QStringLiteral("对象拉伸 › 多页面拉伸(&D)")}, [widths](QWidget* w) {
                       const QLineEdit* length = FieldLabelled(w, QStringLiteral("拉伸长度："));
                       // Stretched across, or upward where the direction is 竖向.
                       bool vertical = false;
                       for (const QRadioButton* r : w->findChildren<QRadioButton*>())
                           vertical = vertical || (r->text() == QStringLiteral("竖向") && r->isChecked());
                       return std::function<QString()>(
                           [widths, vertical, by = length ? length->text().toDouble() : 0, before = widths(vertical)] {
                               const QList<double> now = widths(vertical);
                               if (now.size() != before.size())
                                   return QStringLiteral("%1 rectangles became %2").arg(before.size()).arg(now.size());
                               int stretched = 0;
                               for (qsizetype i = 0; i < now.size(); ++i)
                                   if (std::abs(now[i] - before[i] - by) < 1e-6)
                                       ++stretched;
                                   else if (std::abs(now[i] - before[i]) > 1e-6)
                                       return QStringLiteral("a rectangle %1 wide became %2, not stretched by %3")
                                           .arg(before[i])
                                           .arg(now[i])
                                           .arg(by);
                               return stretched > 0 ? QString() : QStringLiteral("no rectangle was stretched");
                           });
                   }});
    // The segments' values by key, in page order.
    const auto segmentValues = [](const char* key) {
        QList<double> values;
        for (const TOLines& o : OfKind(kPierSegmentKind))
            values << GetLineValue(o[1], QString::fromLatin1(key));
        return values;
    };
    judged.append({{QStringLiteral("桥墩节段"), QStringLiteral("功能1 › 设置(&S)")}, [segmentValues](QWidget* w) {
                       const QLineEdit* age = FieldLabelled(w, QStringLiteral("混凝土龄期："));
                       return std::function<QString()>([segmentValues, typed = age ? age->text().toDouble() : -1] {
                           const QList<double> ages = segmentValues("lq=");
                           if (ages.isEmpty())
                               return QStringLiteral("no pier segment is left");
                           for (double a : ages)
                               if (a != typed)
                                   return QStringLiteral("a segment's age is %1, not %2").arg(a).arg(typed);
                           return QString();
                       });
                   }});
    judged.append({{QStringLiteral("桥墩节段"), QStringLiteral("功能1 › 编码(&E)")}, [segmentValues](QWidget* w) {
                       const QLineEdit* first = FieldLabelled(w, QStringLiteral("起始单元号："));
                       return std::function<QString()>([segmentValues, from = first ? first->text().toInt() : -1] {
                           QList<double> numbers = segmentValues("dyh=");
                           std::sort(numbers.begin(), numbers.end());
                           if (numbers.isEmpty())
                               return QStringLiteral("no pier segment is left");
                           for (qsizetype i = 0; i < numbers.size(); ++i)
                               if (numbers[i] != from + i)
                                   return QStringLiteral("the segments are numbered %1, not from %2")
                                       .arg(QString::number(numbers[0]))
                                       .arg(from);
                           return QString();
                       });
                   }});
    judged.append(
        {{QStringLiteral("连续梁节段高程对象"), QStringLiteral("节段高程信息 › 设计预拱度>施工采用预拱度(&Y)")},
         [](QWidget* w) {
             return std::function<QString()>([w = QPointer<QWidget>(w)] {
                 const auto [grid, design] = GridColumn(w, QStringLiteral("设计预拱度(mm)"));
                 const int construction = GridColumn(w, QStringLiteral("施工预拱度(mm)")).second;
                 if (!grid || grid->rowCount() == 0)
                     return QStringLiteral("no section's camber is shown");
                 for (int r = 0; r < grid->rowCount(); ++r)
                     if (CellText(grid, r, construction) != CellText(grid, r, design))
                         return QStringLiteral("the construction camber %1 is not the design camber %2")
                             .arg(CellText(grid, r, construction), CellText(grid, r, design));
                 return QString();
             });
         }});
    judged.append(
        {{QStringLiteral("连续梁节段高程对象"), QStringLiteral("立模标高通知单 › 提取预拱度(&X)")}, [](QWidget* w) {
             return std::function<QString()>([w = QPointer<QWidget>(w)] {
                 const auto [notice, camber] = GridColumn(w, QStringLiteral("预拱度"));
                 const QString taken = CellText(notice, 0, camber);
                 return taken == QStringLiteral("20") ? QString()
                                                      : QStringLiteral("took the camber %1, not 15 + 5").arg(taken);
             });
         }});
    judged.append(
        {{QStringLiteral("参数化路基横断面设计"), QStringLiteral("右设计线 › 与左设计线对称(&D)")}, [](QWidget* w) {
             return std::function<QString()>([w = QPointer<QWidget>(w)] {
                 const auto tabs = w ? w->findChild<QTabWidget*>(QStringLiteral("PageControl1")) : nullptr;
                 if (!tabs || tabs->count() < 2)
                     return QStringLiteral("no design line is shown");
                 const auto* left = tabs->widget(0)->findChild<QTableWidget*>();
                 const auto* right = tabs->widget(1)->findChild<QTableWidget*>();
                 if (!left || !right || left->rowCount() != right->rowCount() ||
                     left->columnCount() != right->columnCount())
                     return QStringLiteral("the right design line's table is not the left one's size");
                 for (int r = 2; r < left->rowCount(); ++r)
                     for (int c = 1; c < left->columnCount(); ++c)
                         if (CellText(left, r, c) != CellText(right, r, c))
                             return QStringLiteral("the right side holds %1 where the left holds %2")
                                 .arg(CellText(right, r, c), CellText(left, r, c));
                 return QString();
             });
         }});
    judged.append({{QStringLiteral("沉降观测对象"), QStringLiteral("图表 › 标记")}, [](QWidget* w) {
                       const auto* chart = w->findChild<QChartView*>();
                       auto* curve = chart && !chart->chart()->series().isEmpty()
                                         ? qobject_cast<QLineSeries*>(chart->chart()->series().first())
                                         : nullptr;
                       return std::function<QString()>([curve = QPointer<QLineSeries>(curve),
                                                        shown = curve && curve->pointLabelsVisible()] {
                           if (!curve || curve->count() == 0)
                               return QStringLiteral("no observed curve is drawn");
                           return curve->pointLabelsVisible() != shown ? QString()
                                                                       : QStringLiteral("the values are as they were");
                       });
                   }});
    return judged;
}

// What a user has before pressing a button whose work needs more than the
// walk's page and typed fields give: values typed into the form's grids,
// the objects of the project it reads (made on the page where the walk's
// page holds none) and values read off the form or its route and typed
// back. Each readies the form before the
// press, and the judge after it reads what the press made of them.
struct TReadied
{
    TButtonOf Button;
    std::function<void(QWidget*)> Ready;
};

// The files handed to the desktop, in order.
QStringList& HandedFiles()
{
    static QStringList files;
    return files;
}

// The texts down the column below the first cell that reads heading, in
// the last file handed to the desktop if it is a workbook handed after the
// first before: none where no file was handed since.
std::optional<QStringList> HandedColumn(qsizetype before, const QString& heading)
{
    if (HandedFiles().size() <= before)
        return std::nullopt;
    TWorkbook book;
    try {
        book = ReadWorkbookFile(HandedFiles().last());
    } catch (const TarvolaError&) {
        return std::nullopt;
    }
    for (const TWorkSheet& sheet : book.Sheets)
        for (const auto& [at, cell] : sheet.Cells()) {
            if (cell.Text.trimmed() != heading)
                continue;
            QStringList below;
            for (const auto& [at2, cell2] : sheet.Cells())
                if (at2.second == at.second && at2.first > at.first)
                    below << cell2.Text.trimmed();
            return below;
        }
    return QStringList();
}

// The last object of a kind on the page (none: empty).
TOLines LastOfKind(int kind)
{
    const TOLinesSet set = OfKind(kind);
    return set.isEmpty() ? TOLines() : set.last();
}

// The values of a key of the page's objects of a kind, in page order.
QList<double> ValuesOfKind(int kind, const QString& key)
{
    QList<double> values;
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kind))
        if (o.size() >= 2)
            values << GetLineValue(o[1], key);
    return values;
}

// The project table of a slab layout: track slab and base dimensions (m),
// rows 6 to 11.
const QStringList kSlabProject{QStringLiteral("2.5"),   QStringLiteral("0.6412"), QStringLiteral("0.8744"),
                               QStringLiteral("0.248"), QStringLiteral("0.532"),  QStringLiteral("2.9")};
void TypeSlabProject(QWidget* w)
{
    if (auto* g = w->findChild<QTableWidget*>(QStringLiteral("StringGrid4")))
        for (int r = 0; r < kSlabProject.size() && 5 + r < g->rowCount(); ++r)
            g->setItem(5 + r, 1, new QTableWidgetItem(kSlabProject[r]));
}

// Values typed into a column of a named grid of the form, from its first
// row down.
void TypeColumn(QWidget* w, const QString& grid, int column, const QString& values)
{
    auto* g = w->findChild<QTableWidget*>(grid);
    const QStringList v = values.split(u' ');
    for (int r = 0; g && r < v.size() && r < g->rowCount(); ++r)
        g->setItem(r, column, new QTableWidgetItem(v[r]));
}

const QList<TReadied>& Readied()
{
    static const QList<TReadied> readied = [] {
        QList<TReadied> readied{
            // Another range of the project, over spans 1 to 3, and its span 2 typed
            // as the right line's first.
            {{QStringLiteral("高铁布板"), QStringLiteral("超高信息 › 其它布板信息查询(&T)")},
             [](QWidget* w) {
                 TOLines range = CreateRailSlabLayoutMarkOlines(TOLines{TLine(), TLine()});
                 const TLine templ = range[1];
                 SetOlinesUseTypeExceptTextAndArrow(1921, range); // a slab layout over a range of spans
                 SetLineValue(range[1], QStringLiteral("Control="), 1);
                 SetLineValue(range[1], QStringLiteral("XH1="), 1);
                 SetLineValue(range[1], QStringLiteral("XH2="), 3);
                 TStringGridData spans(7, 4);
                 for (int r = 1; r <= 3; ++r) {
                     spans.SetCells(1, r, QString::number(r));
                     spans.SetCells(2, r, QString::number(100 + 32 * r));
                     for (int c = 3; c < 7; ++c)
                         spans.SetCells(c, r, QStringLiteral("0"));
                 }
                 range.append(SaveStringGridToOlines(templ, spans, 3).mid(1));
                 AppendOlinesToMylines(range);
                 if (auto* g = w->findChild<QTableWidget*>(QStringLiteral("StringGrid5")); g && g->rowCount() > 0)
                     g->setItem(0, 0, new QTableWidgetItem(QStringLiteral("2")));
             }},
            // A superelevation rising from 10 to 20 mm on the left, on a project's track.
            {{QStringLiteral("高铁布板"), QStringLiteral("超高信息 › 创建区段超高表(&B)")},
             [](QWidget* w) {
                 TypeSlabProject(w);
                 if (auto* g = w->findChild<QTableWidget*>(QStringLiteral("StringGrid8")); g && g->rowCount() > 0) {
                     const QStringList row{QStringLiteral("100"), QStringLiteral("0.01"), QStringLiteral("200"),
                                           QStringLiteral("0.02"), QStringLiteral("左")};
                     for (int c = 0; c < row.size() && c < g->columnCount(); ++c)
                         g->setItem(0, c, new QTableWidgetItem(row[c]));
                 }
             }},
            // A slab type of 4.856 m with three bolt rows, picked, on a project's track.
            {{QStringLiteral("高铁布板"), QStringLiteral("轨道板信息 ›  创建板对象(&B)")},
             [](QWidget* w) {
                 TypeSlabProject(w);
                 if (auto* e = w->findChild<QTextEdit*>(QStringLiteral("RichEdit1"))) {
                     e->setPlainText(QStringLiteral("1, 4856, 300, 650, 650"));
                     e->moveCursor(QTextCursor::End);
                 }
             }},
            // An end transition longer than the start one.
            {{QStringLiteral("线路交点转折线"), QStringLiteral("坐标与曲线要素 › 对称型平曲线(&D)")},
             [](QWidget* w) {
                 const TColumn ls1 = ColumnOf(w, QStringLiteral("ls1")), ls2 = ColumnOf(w, QStringLiteral("ls2"));
                 if (!ls2.Grid || ls2.Texts.isEmpty())
                     return;
                 const int r = ls2.FirstRow + (ls2.Texts.size() > 2 ? 1 : 0);
                 const QString longer = QString::number(ls1.Texts.value(r - ls2.FirstRow).toDouble() + 20);
                 if (QTableWidgetItem* it = ls2.Grid->item(r, ls2.Column))
                     it->setText(longer);
                 else
                     ls2.Grid->setItem(r, ls2.Column, new QTableWidgetItem(longer));
             }},
            // Two stakes 1 m apart from the route's start, as the form shows its start chainage.
            {{QStringLiteral("桩线对象"), QStringLiteral("连续桩线创建 › 创建(&J)")},
             [](QWidget* w) {
                 const auto field = [w](const char* name) {
                     return w->findChild<QLineEdit*>(QString::fromLatin1(name));
                 };
                 if (!field("Edit1") || !field("Edit5") || !field("Edit6") || !field("Edit7") || !field("Edit3"))
                     return;
                 field("Edit1")->setText(field("Edit6")->text());
                 field("Edit5")->setText(field("Edit7")->text());
                 field("Edit3")->setText(QStringLiteral("1"));
                 if (auto* count = w->findChild<QSpinBox*>(QStringLiteral("SpinEdit1")))
                     count->setValue(2);
             }},
            // The route's own points three and six tenths along it (off its corners),
            // as "点序号,X,Y,H" (X the northing).
            {{QStringLiteral("线路中线"), QStringLiteral("正、反算  › 反算：创建平距桩号Excell表(&B)")},
             [](QWidget* w) {
                 TCenterLineCalculate centre;
                 auto* text = w->findChild<QPlainTextEdit*>(QStringLiteral("PointData"));
                 if (!text || !centre.GetFromCs1605Olines(LastOfKind(kRouteCentreLineKind)))
                     return;
                 QStringList lines;
                 for (int i = 1; i <= 2; ++i) {
                     TUserDefPoint p;
                     double heading = 0;
                     if (centre.GetPointAtLenDis(0.3 * i * centre.GetEndLenDis(), p, heading))
                         lines << QStringLiteral("%1,%2,%3,0").arg(i).arg(p.Y, 0, 'f', 6).arg(p.X, 0, 'f', 6);
                 }
                 text->setPlainText(lines.join(u'\n'));
             }},
            // The page's first control point as the station, its second as the
            // back-sight; three made where the page holds fewer.
            {{QStringLiteral("三维坐标点"), QStringLiteral("极坐标放样计算 › 放样计算(&F)")},
             [](QWidget* w) {
                 TOLinesSet points;
                 ExtractOlinesSetByUseTypeFromActivePage(kControlStakeKind, QString(), points);
                 for (qsizetype i = points.size(); i <= 3; ++i)
                     AppendOlinesToMylines(
                         CreateControlPointOlines({10.0 * i, 5.0 * i * i}, QStringLiteral("G%1").arg(i), 0, 0, true));
                 points.clear();
                 ExtractOlinesSetByUseTypeFromActivePage(kControlStakeKind, QString(), points);
                 const auto field = [w](const QString& name) { return w->findChild<QLineEdit*>(name); };
                 if (points.size() < 4 || !field(QStringLiteral("站点名称：")) ||
                     !field(QStringLiteral("后视点名称：")))
                     return;
                 field(QStringLiteral("站点名称："))->setText(ControlPointName(points, 1));
                 field(QStringLiteral("后视点名称："))->setText(ControlPointName(points, 2));
             }},
        };
        // The model buttons of the hanging basket get its dimensions and
        // loads: a 2, b 5, c 1.5, d 1, DL1 1, DL2 3, DH 4, H1 = H2 = 2;
        // hangers 1, 1, 0.8 from the axis, beams 8 long; formwork 8, 10, 20
        // kN, concrete 26, segments 3.
        for (const auto& [model, models] : kBasketModels)
            readied.append({{QStringLiteral("挂篮计算"), QString::fromUtf8(model)}, [](QWidget* w) {
                                TypeColumn(w, QStringLiteral("StringGrid9"), 0, QStringLiteral("2 5 1.5 1 1 3 4 2 2"));
                                TypeColumn(w, QStringLiteral("StringGrid10"), 0,
                                           QStringLiteral("1 1 0.8 1.5 0 6 5 8 0.3 0.3 3 3 1"));
                                TypeColumn(w, QStringLiteral("StringGrid11"), 1,
                                           QStringLiteral("8 10 20 2.5 26 3 3 0 12 1.2 1.4 4"));
                            }});
        return readied;
    }();
    return readied;
}

// What the readied buttons made: the tables of the range covering the span
// typed, the superelevation workbook, the slab drawn, the symmetric curves,
// the stakes along the route, the route's own points computed back, the
// setting-out table of the target point.
QList<TJudged> ReadiedJudged()
{
    QList<TJudged> judged;
    judged.append({{QStringLiteral("高铁布板"), QStringLiteral("超高信息 › 其它布板信息查询(&T)")}, [](QWidget* w) {
                       return std::function<QString()>(
                           [g = QPointer<QTableWidget>(w->findChild<QTableWidget*>(QStringLiteral("StringGrid3")))] {
                               if (!g)
                                   return QStringLiteral("no grid shows the left line's spans");
                               QStringList spans;
                               for (int r = 0; r < g->rowCount(); ++r)
                                   spans << (g->item(r, 0) ? g->item(r, 0)->text().trimmed() : QString());
                               return spans ==
                                              QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}
                                          ? QString()
                                          : QStringLiteral("the left line shows the spans %1, not 1|2|3 of the range "
                                                           "over span 2")
                                                .arg(spans.join(u'|'));
                           });
                   }});
    judged.append({{QStringLiteral("高铁布板"), QStringLiteral("超高信息 › 创建区段超高表(&B)")}, [](QWidget*) {
                       return std::function<QString()>([before = HandedFiles().size()] {
                           const std::optional<QStringList> heights = HandedColumn(before, QStringLiteral("超高"));
                           if (!heights)
                               return QStringLiteral("handed no workbook");
                           const QStringList steps{QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"),
                                                   QStringLiteral("20")};
                           return *heights == steps ? QString()
                                                    : QStringLiteral("the superelevations of the table read %1, not "
                                                                     "5|10|15|20 (mm)")
                                                          .arg(heights->join(u'|'));
                       });
                   }});
    judged.append({{QStringLiteral("高铁布板"), QStringLiteral("轨道板信息 ›  创建板对象(&B)")}, [](QWidget*) {
                       const auto slabs = [] {
                           QList<qsizetype> lines;
                           for (const TOLines& o : GetMylinesOlinesSet())
                               if (o.size() >= 2 &&
                                   std::abs(GetLineValue(o[1], QStringLiteral("BanL=")) - 4.856) < 1e-9)
                                   lines << o.size() - 1;
                           return lines;
                       };
                       return std::function<QString()>([slabs, before = slabs().size()] {
                           const QList<qsizetype> now = slabs();
                           if (now.size() != before + 1)
                               return QStringLiteral("drew %1 slabs of 4.856 m, not one").arg(now.size() - before);
                           return now.last() == 4 + 12 ? QString()
                                                       : QStringLiteral("drew a slab of %1 lines, not its outline and "
                                                                        "12 bolt holes")
                                                             .arg(now.last());
                       });
                   }});
    judged.append(
        {{QStringLiteral("线路交点转折线"), QStringLiteral("坐标与曲线要素 › 对称型平曲线(&D)")}, [](QWidget* w) {
             return std::function<QString()>([w = QPointer<QWidget>(w)] {
                 if (!w)
                     return QStringLiteral("closed the form");
                 const QStringList ls1 = ColumnOf(w, QStringLiteral("ls1")).Texts;
                 const QStringList ls2 = ColumnOf(w, QStringLiteral("ls2")).Texts;
                 return !ls1.isEmpty() && ls1 == ls2
                            ? QString()
                            : QStringLiteral("the end transitions read %1, not the start ones %2")
                                  .arg(ls2.join(u'|'), ls1.join(u'|'));
             });
         }});
    judged.append({{QStringLiteral("桩线对象"), QStringLiteral("连续桩线创建 › 创建(&J)")}, [](QWidget* w) {
                       // Both sides ticked: a stake line on either side at each chainage.
                       bool bothSides = false;
                       for (const QCheckBox* c : w->findChildren<QCheckBox*>())
                           bothSides = bothSides || (c->text() == QStringLiteral("同时创建两侧桩线") && c->isChecked());
                       const QStringList expected = bothSides ? QStringList{QStringLiteral("1"), QStringLiteral("1"),
                                                                            QStringLiteral("2"), QStringLiteral("2")}
                                                              : QStringList{QStringLiteral("1"), QStringLiteral("2")};
                       return std::function<QString()>(
                           [before = ValuesOfKind(kStakeLineKind, QStringLiteral("lenDis=")), expected] {
                               QList<double> made = ValuesOfKind(kStakeLineKind, QStringLiteral("lenDis="));
                               for (double s : before)
                                   made.removeOne(s);
                               std::sort(made.begin(), made.end());
                               QStringList at;
                               for (double s : made)
                                   at << QString::number(s);
                               return at == expected ? QString()
                                                     : QStringLiteral("made stakes at %1, not at %2 m along the route")
                                                           .arg(at.join(u'|'), expected.join(u'|'));
                           });
                   }});
    judged.append(
        {{QStringLiteral("线路中线"), QStringLiteral("正、反算  › 反算：创建平距桩号Excell表(&B)")}, [](QWidget*) {
             TCenterLineCalculate centre;
             centre.GetFromCs1605Olines(LastOfKind(kRouteCentreLineKind));
             return std::function<QString()>([before = HandedFiles().size(), apart = 0.3 * centre.GetEndLenDis()] {
                 const std::optional<QStringList> chainages = HandedColumn(before, QStringLiteral("桩号"));
                 const std::optional<QStringList> offsets = HandedColumn(before, QStringLiteral("平距(m)"));
                 if (!chainages || !offsets)
                     return QStringLiteral("handed no workbook");
                 if (chainages->size() != 2 || offsets->size() != 2)
                     return QStringLiteral("computed back %1 points, not 2").arg(chainages->size());
                 const double between = chainages->last().toDouble() - chainages->first().toDouble();
                 if (std::abs(between - apart) > 0.0015)
                     return QStringLiteral("the route's points %1 m apart lie at %2 and %3")
                         .arg(apart)
                         .arg(chainages->first(), chainages->last());
                 return std::abs(offsets->first().toDouble()) < 0.0015 && std::abs(offsets->last().toDouble()) < 0.0015
                            ? QString()
                            : QStringLiteral("the route's points lie %1 and %2 off it")
                                  .arg(offsets->first(), offsets->last());
             });
         }});
    judged.append({{QStringLiteral("三维坐标点"), QStringLiteral("极坐标放样计算 › 放样计算(&F)")}, [](QWidget*) {
                       TOLinesSet points;
                       ExtractOlinesSetByUseTypeFromActivePage(kControlStakeKind, QString(), points);
                       const QString target = points.size() > 3 ? ControlPointName(points, 3) : QString();
                       return std::function<QString()>([target, before = GetMylinesOlinesSet().size()] {
                           const TOLinesSet page = GetMylinesOlinesSet();
                           if (page.size() != before + 1)
                               return QStringLiteral("made %1 objects, not one table").arg(page.size() - before);
                           for (const TLine& l : page.last())
                               if (l.lineStr.trimmed() == target || l.pageName.trimmed() == target ||
                                   GetLineAngleBracketText(l).trimmed() == target)
                                   return QString();
                           return QStringLiteral("the table made names no target %1").arg(target);
                       });
                   }});
    return judged;
}

// What a user has given the sections whose editors the walk opens, where the
// object a press leaves lacks what some of the editor's buttons work on: a
// cross section an enabled ground line across it, as one defined and saved
// before; a single tunnel section a measured outline over its crown (by
// offset and height, which the form reads without a route) and a second
// section beside it on the page, which the layout buttons arrange; a tunnel
// range its base point off the crown of its outline, where centring puts it
// back. The object edited stays the last of its kind on the page.
namespace given {

TOLines Polyline(const QList<TUserDefPoint>& points)
{
    TOLines o;
    for (qsizetype i = 1; i < points.size(); ++i)
        TOlinesHelper::AddLine(o, GetLineFromTwoPoint(points[i - 1], points[i]));
    return o;
}

// The last section of the page of the kind and mode ("IsMode="); none where
// the page holds none.
TOLines LastSection(int kind, bool isMode)
{
    const TOLinesSet sections = OfKind(kind);
    for (qsizetype k = sections.size() - 1; k >= 0; --k)
        if (GetBoolean(sections[k][1].lineStr, QStringLiteral("IsMode="), false) == isMode)
            return sections[k];
    return {};
}

// The points of an outline, each once.
int Vertices(const TOLines& o)
{
    QList<TUserDefPoint> seen;
    for (qsizetype i = 1; i < o.size(); ++i)
        for (int e = 0; e < 2; ++e) {
            const TUserDefPoint p = o[i].ExtractPoint(e);
            if (std::none_of(seen.cbegin(), seen.cend(), [&](const TUserDefPoint& q) { return q.EqualsTo(p, 1e-6); }))
                seen << p;
        }
    return int(seen.size());
}

// The vertices of the enabled ground lines of a cross section.
int GroundVertices(const TOLines& section)
{
    TOLines joined;
    const TOLinesSet grounds = TCrossSection::CreateFromOLines(section)->DiMianOLinesSet();
    for (qsizetype g = 1; g < grounds.size(); ++g)
        if (grounds[g].size() > 1 && GetBoolean(grounds[g][1].lineStr, QStringLiteral("IsEnable="), false))
            for (qsizetype i = 1; i < grounds[g].size(); ++i)
                TOlinesHelper::AddLine(joined, grounds[g][i]);
    return Vertices(joined);
}

int MeasuredVertices(const TOLines& section)
{
    TTunelSecSingle s;
    s.LoadFromOlines(section);
    return Vertices(s.ActualMeasurement());
}

TUserDefPoint BasePtOf(const TOLines& range)
{
    TTunelSecRange r;
    r.LoadFromOlines(range);
    return r.BasePt();
}

QString Text(const TUserDefPoint& p) { return QStringLiteral("(%1, %2)").arg(p.X, 0, 'f', 4).arg(p.Y, 0, 'f', 4); }

void GiveWhatAUserHas(const QString& kind)
{
    const TOLinesSet page = GetMylinesOlinesSet();
    qsizetype k = page.size() - 1;
    while (k >= 1 && (page[k].size() < 2 || GetOlinesTypeName(page[k]) != kind))
        --k;
    const int number = k >= 1 ? page[k][1].LineGroupUseType : 0;
    if (number != kCrossSectionKind && number != kTunnelSectionKind)
        return;
    const TOLines& o = page[k];
    const bool isMode = GetBoolean(o[1].lineStr, QStringLiteral("IsMode="), false);
    try {
        if (number == kCrossSectionKind) {
            const std::shared_ptr<TCrossSection> cs = TCrossSection::CreateFromOLines(o);
            const TUserDefRect r = TOlinesHelper::GetLimit(cs->DesignOLines());
            const double w = r.Right - r.Left, h = r.Top - r.Bottom, mid = (r.Bottom + r.Top) / 2;
            TOLines ground =
                Polyline({{r.Left - 0.2 * w, mid}, {r.Left + 0.5 * w, mid + 0.1 * h}, {r.Right + 0.2 * w, mid}});
            Parse(ground[1].lineStr, QStringLiteral("IsEnable="), QStringLiteral("-1"));
            TOLinesSet grounds = cs->DiMianOLinesSet();
            if (grounds.isEmpty())
                grounds.append(TOLines());
            grounds.append(ground);
            cs->SetDiMianOLinesSet(grounds);
            ReplaceMylinesOlinesOfLine(o[1], cs->GetDataOlines());
        } else if (!isMode) {
            TTunelSecSingle s;
            s.LoadFromOlines(o);
            if (!s.GetProfile() || !s.GetProfile()->Enbaled() || s.ActualMeasurement().size() > 1)
                return;
            const TUserDefRect r = TOlinesHelper::GetLimit(s.GetProfile()->ProfileLine());
            const double w = r.Right - r.Left, h = r.Top - r.Bottom;
            TOLines measured = Polyline({{r.Left - 0.05 * w, r.Bottom + 0.3 * h},
                                         {r.Left + 0.2 * w, r.Top + 0.05 * h},
                                         {r.Right - 0.2 * w, r.Top + 0.05 * h},
                                         {r.Right + 0.05 * w, r.Bottom + 0.3 * h}});
            Parse(measured[1].lineStr, QStringLiteral("DataFormat="), QStringLiteral("1"));
            s.SetActualMeasurement(measured);
            const TOLines made = s.SaveToOlines();
            const TUserDefRect whole = TOlinesHelper::GetLimit(made);
            TOLines beside = made;
            TOlinesHelper::MoveBy(beside, whole.Right - whole.Left + 20, (whole.Top - whole.Bottom) / 2);
            AppendOlinesToMylines(beside);
            ReplaceMylinesOlinesOfLine(o[1], made);
        } else {
            TTunelSecRange s;
            s.LoadFromOlines(o);
            const TTunelSectionProfile* p = s.ActiveProfile();
            if (!p || !p->Enbaled())
                return;
            const TUserDefRect r = TOlinesHelper::GetLimit(p->ProfileLine());
            s.SetBasePt({r.Left + 0.25 * (r.Right - r.Left), (r.Bottom + r.Top) / 2});
            ReplaceMylinesOlinesOfLine(o[1], s.SaveToOlines());
        }
    } catch (const TarvolaError& e) {
        ADD_FAILURE() << kind.toStdString() << ": not given what a user has: " << e.message().toStdString();
    }
}

// A collection of points appends to the grid beside it one row per point
// it collects (expected), each named by its prefix D and its index.
std::function<QString()> AppendsPoints(QWidget* w, int expected)
{
    const TColumn names = ColumnOf(w, QStringLiteral("点名称"));
    return [names, expected] {
        if (!names.Grid)
            return QStringLiteral("no grid shows the point names");
        if (expected < 1)
            return QStringLiteral("the section holds nothing to collect points of");
        const QStringList now = Cells(names);
        if (now.size() != names.Texts.size() + expected)
            return QStringLiteral("%1 points were appended, not %2").arg(now.size() - names.Texts.size()).arg(expected);
        for (qsizetype r = names.Texts.size(); r < now.size(); ++r) {
            const QTableWidgetItem* index = names.Grid->item(names.FirstRow + int(r), 0);
            const QString name = QStringLiteral("D") + (index ? index->text().trimmed() : QString());
            if (now[r] != name)
                return QStringLiteral("the point appended as %1 is named %2").arg(name, now[r]);
        }
        return QString();
    };
}

// The single tunnel sections of the page laid out in one line, across
// (columns from the left, 10 apart) or up (rows from the bottom, 5 apart),
// each position centred on the line's axis.
std::function<QString()> LaysOutSections(bool across)
{
    return [across] {
        QList<TUserDefRect> placed;
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType == kTunnelSectionKind &&
                !GetBoolean(o[1].lineStr, QStringLiteral("IsMode="), false))
                placed << TOlinesHelper::GetLimit(o);
        if (placed.size() < 2)
            return QStringLiteral("the page holds %1 single sections").arg(placed.size());
        std::sort(placed.begin(), placed.end(), [across](const TUserDefRect& a, const TUserDefRect& b) {
            return across ? a.Left < b.Left : a.Bottom < b.Bottom;
        });
        for (qsizetype i = 1; i < placed.size(); ++i) {
            const TUserDefRect &a = placed[i - 1], &b = placed[i];
            const double gap = across ? b.Left - a.Right : b.Bottom - a.Top;
            const double off =
                across ? (b.Bottom + b.Top - a.Bottom - a.Top) / 2 : (b.Left + b.Right - a.Left - a.Right) / 2;
            if (std::abs(gap - (across ? 10 : 5)) > 1e-3 || std::abs(off) > 1e-3)
                return QStringLiteral("section %1 lies %2 past the one before and %3 off its axis")
                    .arg(i + 1)
                    .arg(gap, 0, 'f', 4)
                    .arg(off, 0, 'f', 4);
        }
        return QString();
    };
}

// A field an editor's confirmation is to store: its name, the number it
// showed, the number typed in its place, and how near a stored number must
// come to count as either (half the last digit shown).
struct TChanged
{
    QString Field;
    double Was = 0;
    double Typed = 0;
    double Near = 1e-9;
};
double Tolerance(const QString& shown)
{
    const qsizetype dot = shown.indexOf(u'.');
    const qsizetype digits = dot < 0 ? 0 : shown.size() - dot - 1;
    return std::max(1e-9, 0.5 * std::pow(10.0, -double(std::min<qsizetype>(digits, 9))));
}

// The numbers an object holds, by key: the entries of each line's numeric
// and delimited property texts, and the line's own numbers.
QMap<QString, QList<double>> Keys(const TOLines& o)
{
    static const QRegularExpression numeric(
        QStringLiteral("([^=\\x{3}\\x{4}]+?)=([-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[Ee][-+]?\\d+)?)"));
    static const QRegularExpression delimited(QStringLiteral("\\x{4}([^\\x{3}\\x{4}]+)\\x{3}([^\\x{4}]*)"));
    static const QRegularExpression dms(QStringLiteral("^(\\d+):(\\d+)(?::(\\d+(?:\\.\\d*)?))?$"));
    static const QRegularExpression label(QStringLiteral("<([-+]?\\d+(?:\\.\\d*)?)>"));
    QMap<QString, QList<double>> keys;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        for (auto m = numeric.globalMatch(NumericText(l)); m.hasNext();) {
            const QRegularExpressionMatch n = m.next();
            keys[n.captured(1).trimmed()] << n.captured(2).toDouble();
        }
        for (auto m = delimited.globalMatch(l.lineStr); m.hasNext();) {
            const QRegularExpressionMatch n = m.next();
            bool number = false;
            const QString text = n.captured(2).trimmed();
            if (const double v = text.toDouble(&number); number)
                keys[n.captured(1).trimmed()] << v;
            // An angle in degrees, minutes and seconds ("91:00:00").
            else if (const QRegularExpressionMatch d = dms.match(text); d.hasMatch())
                keys[n.captured(1).trimmed()]
                    << (d.captured(1).toDouble() + d.captured(2).toDouble() / 60 + d.captured(3).toDouble() / 3600);
        }
        // A label in angle brackets ("<2>").
        for (auto m = label.globalMatch(NumericText(l)); m.hasNext();)
            keys[QStringLiteral("<>")] << m.next().captured(1).toDouble();
        const std::pair<const char*, double> own[] = {{"@X0", l.Points[0].X},
                                                      {"@Y0", l.Points[0].Y},
                                                      {"@X1", l.Points[1].X},
                                                      {"@Y1", l.Points[1].Y},
                                                      {"@r", l.r},
                                                      {"@poX", l.po.X},
                                                      {"@poY", l.po.Y},
                                                      {"@LineWidth", double(l.LineWidth)},
                                                      {"@tagD", l.tagD},
                                                      {"@tag1", double(l.tag1)},
                                                      {"@tag2", double(l.tag2)}};
        for (const auto& [key, v] : own)
            keys[QString::fromLatin1(key)] << v;
    }
    return keys;
}
QString Described(const TOLines& o)
{
    QString s;
    for (qsizetype i = 1; i < o.size(); ++i)
        s += o[i].lineStr + u'|' + o[i].pageName + u'|' + QString::number(o[i].Points[0].X) + u',' +
             QString::number(o[i].Points[0].Y) + u',' + QString::number(o[i].Points[1].X) + u',' +
             QString::number(o[i].Points[1].Y) + u',' + QString::number(o[i].r) + u'\n';
    return s;
}

// What the host stored for a field an editor's confirmation took: the last
// object of the kind on the page holds the number typed under a key that
// held the number shown, or under one that did not hold it before; where no
// key held the number shown, the object is stored changed.
// What one object of the kind holds of the field: the number typed under a
// key that held the number shown, or under one that did not hold it before.
QString ReadBack(const TChanged& c, const TOLines& edited, const TOLines& now)
{
    const auto holds = [&c](const QList<double>& values, double v) {
        return std::any_of(values.cbegin(), values.cend(), [&](double x) { return std::abs(x - v) <= c.Near; });
    };
    const QMap<QString, QList<double>> before = Keys(edited), after = Keys(now);
    for (auto k = after.cbegin(); k != after.cend(); ++k)
        if (holds(k.value(), c.Typed) && !holds(before.value(k.key()), c.Typed))
            return QString();
    QStringList keys, found;
    for (auto k = before.cbegin(); k != before.cend(); ++k)
        if (holds(k.value(), c.Was)) {
            keys << k.key();
            if (holds(after.value(k.key()), c.Typed))
                return QString();
            QStringList values;
            for (double v : after.value(k.key()))
                values << QString::number(v);
            found << QStringLiteral("%1 %2").arg(k.key(), values.join(u','));
        }
    if (keys.isEmpty())
        return QStringLiteral("stored nothing: %1 typed into %2, and the object is as it was")
            .arg(c.Typed)
            .arg(c.Field);
    return QStringLiteral("did not store %1 typed into %2 (was %3): its keys hold %4")
        .arg(c.Typed)
        .arg(c.Field, QString::number(c.Was), found.join(QStringLiteral("; ")));
}

// What the host stored for a field an editor's confirmation took: an
// object of the kind on the page (the edited one, wherever the store put
// it) holds it. Where no key held the number shown, the edited object is
// no longer on the page as it was.
std::function<QString()> ReadsBack(const TChanged& c, const TOLines& edited, const QString& kind)
{
    return [c, edited, kind] {
        QString fault = QStringLiteral("left no %1 on the page").arg(kind);
        bool asItWas = false;
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() >= 2 && GetOlinesTypeName(o) == kind) {
                fault = ReadBack(c, edited, o);
                if (fault.isEmpty())
                    return fault;
                asItWas = asItWas || Described(o) == Described(edited);
            }
        return fault.startsWith(QStringLiteral("stored nothing")) && !asItWas ? QString() : fault;
    };
}

// A cell of an explorer object's attribute grid an editor's confirmation is
// to store: the grid's id, the cell, and the text typed into it.
struct TCellChanged
{
    QString Grid;
    int Column = 0;
    int Row = 0;
    QString Typed;
};

// What the host stored for a cell of the attribute grid: an object of the
// kind on the page whose stream gives the grid back with the text typed.
std::function<QString()> ReadsBackCell(const TCellChanged& c, const QString& kind)
{
    return [c, kind] {
        QString fault = QStringLiteral("left no %1 on the page").arg(kind);
        for (const TOLines& o : GetMylinesOlinesSet()) {
            if (o.size() < 2 || GetOlinesTypeName(o) != kind)
                continue;
            TBaseDudOzalore stored;
            TDudOzaGridData grid;
            if (!stored.LoadFromOlines(o, false) || stored.RestoreGrid(c.Grid, &grid) != 0) {
                fault = QStringLiteral("stored no grid %1").arg(c.Grid);
                continue;
            }
            if (grid.Cell(c.Column, c.Row) == c.Typed)
                return QString();
            fault = QStringLiteral("did not store %1 typed into cell %2,%3 of grid %4: it holds %5")
                        .arg(c.Typed)
                        .arg(c.Column)
                        .arg(c.Row)
                        .arg(c.Grid, grid.Cell(c.Column, c.Row));
        }
        return fault;
    };
}

} // namespace given

// Each calculation-mode button places the shipped template page of its mode
// onto a new page: the page shown holds that page's objects, shape for shape.
// The scale of the framed distributed loads multiplies each by the factor
// typed (2): a load of the frame is left as it is only where it is 0.
QList<TJudged> Judged()
{
    struct TMode
    {
        const char* Caption;
        int Page;
    };
    static const TMode kModes[] = {
        {"计算模式I › 单截面满堂计算模式(&M)", 13},
        {"计算模式I › 全桥满堂计算模式(&Q)", 12},
        {"计算模式I › 钢管贝雷满堂支架计算模式I(&B)", 15},
        {"计算模式I › 钢管贝雷满堂支架计算模式II(&E)", 19},
        {"计算模式I › 钢管贝雷无满堂支架计算模式(&W)", 20},
        {"计算模式I › 三角托架满堂计算模式(&S)", 21},
        {"计算模式I › 三角托架无满堂计算模式(&T)", 22},
        {"计算模式I › 楔形三角托架计算模式(&X)", 23},
        {"计算模式I › 梁柱式满堂支架计算模式(&U)", 17},
        {"计算模式I › 梁柱式无满堂支架计算模式(&L)", 18},
        {"计算模式II › 挂篮计算模式(&G)", 26},
        {"计算模式II › 钢板桩计算模式(&Z)", 24},
        {"计算模式II › 钢便桥计算模式(&B)", 25},
    };
    QList<TJudged> judged = JudgedWhereGiven();
    for (const TMode& m : kModes)
        judged.append(
            {{QStringLiteral("桥梁临时结构计算模式"), QString::fromUtf8(m.Caption)}, [page = m.Page](QWidget*) {
                 return std::function<QString()>([page] {
                     const QStringList shipped = Shapes(LoadCalculationModeTemplate(page));
                     if (shipped.isEmpty())
                         return QStringLiteral("the shipped page %1 is empty").arg(page);
                     const QStringList shown = Shapes(GetMylinesOlinesSet());
                     if (shown == shipped)
                         return QString();
                     // Another mode's page placed is named.
                     for (const TMode& other : kModes)
                         if (other.Page != page && Shapes(LoadCalculationModeTemplate(other.Page)) == shown)
                             return QStringLiteral("placed the shipped page %1, not %2").arg(other.Page).arg(page);
                     return QStringLiteral("the page shown is not the shipped page %1").arg(page);
                 });
             }});
    judged.append({{QStringLiteral("荷载"), QStringLiteral("均布荷载 › 修改(&X)")}, [](QWidget*) {
                       return std::function<QString()>([before = DistributedLoads()] {
                           const QMap<QString, double> after = DistributedLoads();
                           int scaled = 0;
                           for (auto l = before.cbegin(); l != before.cend(); ++l) {
                               const double q = after.value(l.key(), l.value());
                               if (l.value() != 0 && std::abs(q - 2 * l.value()) < 0.006)
                                   ++scaled;
                               else if (std::abs(q - l.value()) > 1e-9)
                                   return QStringLiteral("a load of %1 became %2, not %3")
                                       .arg(l.value())
                                       .arg(q)
                                       .arg(2 * l.value());
                           }
                           const bool any =
                               std::any_of(before.cbegin(), before.cend(), [](double q) { return q != 0; });
                           return scaled > 0 || !any ? QString() : QStringLiteral("no load was scaled");
                       });
                   }});
    // Each model button of the hanging basket places its element model onto
    // the page, the button of all members the eight of them.
    for (const auto& basket : kBasketModels)
        judged.append(
            {{QStringLiteral("挂篮计算"), QString::fromUtf8(basket.first)}, [models = basket.second](QWidget*) {
                 const auto modelsOn = [](const TOLinesSet& page) {
                     int n = 0;
                     for (const TOLines& o : page)
                         n += o.size() > 1 && o[1].LineGroupUseType == kEleObjectKind;
                     return n;
                 };
                 // On the page shown, or on the pages the button added (where
                 // its models go on a new page).
                 const auto count = [modelsOn](int pagesBefore) {
                     int n = modelsOn(GetMylinesOlinesSet());
                     const TPageOlinesSet& pages = ProjectManager().PageSetData().pageOlinesSet;
                     for (qsizetype p = pagesBefore + 1; p < pages.size(); ++p)
                         n += modelsOn(pages[p]);
                     return n;
                 };
                 const int pages = ProjectManager().PageCount();
                 return std::function<QString()>([models, count, pages, before = count(pages)] {
                     const int made = count(pages) - before;
                     return made == models ? QString()
                                           : QStringLiteral("placed %1 element models, not %2").arg(made).arg(models);
                 });
             }});
    // The steel member check, once done (its form closed), keeps the moments,
    // the thrust and the length it was given with the section it checked
    // (on the section's second line).
    judged.append({{QStringLiteral("截面对象"), QStringLiteral("功能2 › 计算文档(&J)")}, [](QWidget* w) {
                       QList<double> given;
                       for (const char* edit : {"Edit8", "Edit9", "Edit30", "Edit31"})
                           if (const auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(edit)))
                               given << e->text().toDouble();
                       return std::function<QString()>([given, form = QPointer<QWidget>(w)] {
                           if (form && form->isVisible())
                               return QString();
                           for (const TOLines& o : GetMylinesOlinesSet()) {
                               if (o.size() < 3 || o[1].LineGroupUseType != kSectionKind)
                                   continue;
                               QList<double> kept;
                               for (const char* key : {"V1=", "V2=", "V3=", "V4="})
                                   kept << GetLineValue(o[2], QString::fromLatin1(key));
                               if (kept == given)
                                   return QString();
                           }
                           return QStringLiteral("no section keeps the values it was given");
                       });
                   }});
    // The girder line loads, once done, have put the skew section with its
    // transverse load onto the page.
    judged.append({{QStringLiteral("截面对象"), QStringLiteral("功能2 › 线性分布荷载(&F)")}, [](QWidget* w) {
                       const auto count = [](int kind) {
                           int n = 0;
                           for (const TOLines& o : GetMylinesOlinesSet())
                               n += o.size() > 1 && o[1].LineGroupUseType == kind;
                           return n;
                       };
                       return std::function<QString()>([count, form = QPointer<QWidget>(w),
                                                        sections = count(kSectionKind), loads = count(kLineLoadKind)] {
                           if (form && form->isVisible())
                               return QString();
                           if (count(kSectionKind) != sections + 1 || count(kLineLoadKind) < loads + 2)
                               return QStringLiteral("placed %1 sections and %2 line loads, not the skew section "
                                                     "and the transverse loads")
                                   .arg(count(kSectionKind) - sections)
                                   .arg(count(kLineLoadKind) - loads);
                           return QString();
                       });
                   }});
    // The height shift typed (1.5) raises every design elevation of the grid.
    judged.append({{QStringLiteral("线路纵断面"), QStringLiteral("设计线数据 › 修改")}, [](QWidget* w) {
                       const TColumn heights = ColumnOf(w, QStringLiteral("高程"));
                       return std::function<QString()>([heights] {
                           if (!heights.Grid)
                               return QStringLiteral("no grid shows the elevations");
                           const QStringList now = Cells(heights);
                           if (now.isEmpty())
                               return QStringLiteral("the grid holds no elevations");
                           for (qsizetype r = 0; r < now.size(); ++r)
                               if (std::abs(now[r].toDouble() - heights.Texts.value(r).toDouble() - 1.5) > 1e-6)
                                   return QStringLiteral("the elevation %1 became %2, not raised by 1.5")
                                       .arg(heights.Texts.value(r), now[r]);
                           return QString();
                       });
                   }});
    // The points of the section's enabled ground line, or of its measured outline, appended; the
    // page's single sections laid out.
    for (const char* window : {"连续横断面", "单一横断面"})
        judged.append({{QString::fromUtf8(window), QStringLiteral("三维坐标计算 › 地面线点追加")}, [](QWidget* w) {
                           return given::AppendsPoints(
                               w, given::GroundVertices(given::LastSection(
                                      kCrossSectionKind, w->windowTitle() == QStringLiteral("连续横断面"))));
                       }});
    judged.append({{QStringLiteral("单一隧道断面"), QStringLiteral("三维坐标计算 › 实测轮廓线点追加")}, [](QWidget* w) {
                       return given::AppendsPoints(
                           w, given::MeasuredVertices(given::LastSection(kTunnelSectionKind, false)));
                   }});
    judged.append({{QStringLiteral("单一隧道断面"), QStringLiteral("断面图排列及输出 › 按行排列")},
                   [](QWidget*) { return given::LaysOutSections(true); }});
    judged.append({{QStringLiteral("单一隧道断面"), QStringLiteral("断面图排列及输出 › 按列排列")},
                   [](QWidget*) { return given::LaysOutSections(false); }});
    return judged;
}

// Buttons that close their object's editor for its host to store the
// object, and what the object stored must hold: judged once the editor has
// closed. The range's base point moved by the shift typed (1, 0), or
// centred at the crown of its outline; the range's chainages typed stored.
QList<TJudged> StoredJudged()
{
    QList<TJudged> judged;
    judged.append({{QStringLiteral("连续隧道断面"), QStringLiteral("设计轮廓线 › 基准点平移(&P)")}, [](QWidget* w) {
                       const auto* dx = w->findChild<QLineEdit*>(QStringLiteral("基准点定义修改水平"));
                       const auto* dy = w->findChild<QLineEdit*>(QStringLiteral("基准点定义修改竖向"));
                       const TUserDefPoint want =
                           given::BasePtOf(given::LastSection(kTunnelSectionKind, true)) +
                           TUserDefPoint(dx ? dx->text().toDouble() : 0, dy ? dy->text().toDouble() : 0);
                       return std::function<QString()>([want] {
                           const TUserDefPoint now = given::BasePtOf(given::LastSection(kTunnelSectionKind, true));
                           return now.EqualsTo(want, 1e-3) ? QString()
                                                           : QStringLiteral("stored the base point at %1, not %2")
                                                                 .arg(given::Text(now), given::Text(want));
                       });
                   }});
    judged.append({{QStringLiteral("连续隧道断面"), QStringLiteral("设计轮廓线 › 基准点居中(&J)")}, [](QWidget*) {
                       TTunelSecRange r;
                       r.LoadFromOlines(given::LastSection(kTunnelSectionKind, true));
                       const TTunelSectionProfile* p = r.ActiveProfile();
                       const TUserDefRect outline = p ? TOlinesHelper::GetLimit(p->ProfileLine()) : TUserDefRect();
                       // The crown of the walk's rectangle: the middle of its top.
                       const TUserDefPoint crown{(outline.Left + outline.Right) / 2, outline.Top};
                       const bool there = r.BasePt().EqualsTo(crown, 1e-3);
                       return std::function<QString()>([crown, there] {
                           if (there)
                               return QStringLiteral("the base point stood at the crown already");
                           const TUserDefPoint now = given::BasePtOf(given::LastSection(kTunnelSectionKind, true));
                           return now.EqualsTo(crown, 1e-3) ? QString()
                                                            : QStringLiteral("stored the base point at %1, not %2")
                                                                  .arg(given::Text(now), given::Text(crown));
                       });
                   }});
    judged.append(
        {{QStringLiteral("连续隧道断面"), QStringLiteral("确定(&O)")}, [](QWidget* w) {
             const auto* start = w->findChild<QLineEdit*>(QStringLiteral("起始桩号"));
             const auto* end = w->findChild<QLineEdit*>(QStringLiteral("终止桩号"));
             const QStringList typed{start ? start->text().trimmed() : QString(),
                                     end ? end->text().trimmed() : QString()};
             const auto stored = [] {
                 TTunelSecRange r;
                 r.LoadFromOlines(given::LastSection(kTunnelSectionKind, true));
                 return QStringList{r.StartK(), r.EndK()};
             };
             return std::function<QString()>([typed, stored, before = stored()] {
                 if (typed == before)
                     return QStringLiteral("the chainages typed, %1, are those stored").arg(typed.join(u'~'));
                 const QStringList now = stored();
                 return now == typed
                            ? QString()
                            : QStringLiteral("stored the chainages %1, not %2").arg(now.join(u'~'), typed.join(u'~'));
             });
         }});
    judged.append(ReadiedJudged());
    return judged;
}

// Presses that draw, and the objects each leaves on a new page once the
// walk's clicks have finished its mode: kind and count, in kind order.
const QMap<QString, QString> kDraws{
    {QStringLiteral("104 桥梁布置方案"), QStringLiteral("铁路桥梁布置×1")},
    {QStringLiteral("108 梁体模板"), QStringLiteral("铁路桥梁梁体模板×1")},
    {QStringLiteral("112 控制桩"), QStringLiteral("测量控制桩×3")},
    {QStringLiteral("119 绘制指示线"), QStringLiteral("点坐标标注对象×1")},
    {QStringLiteral("127 资源信息"), QStringLiteral("资源管理器×1")},
    {QStringLiteral("37 折线"), QStringLiteral("组合线×1")},
    {QStringLiteral("38 矩形"), QStringLiteral("矩形×1")},
    {QStringLiteral("39 圆"), QStringLiteral("圆×1")},
    {QStringLiteral("40 圆弧"), QStringLiteral("圆弧×1")},
    {QStringLiteral("43 箭头"), QStringLiteral("箭头对象×1")},
    {QStringLiteral("70 绘制交选对象"), QStringLiteral("对象选择器×1")},
    {QStringLiteral("71 绘制框选对象"), QStringLiteral("对象选择器×1")},
    {QStringLiteral("73 绘制边界线对象"), QStringLiteral("多指示线×1")},
    {QStringLiteral("85 交点法"), QStringLiteral("组合线×1")},
    {QStringLiteral("功能表格 › 钢管贝雷计算成果表"), QStringLiteral("钢管贝雷支架成果表×1")},
    {QStringLiteral("安全计算算例 › 连续梁算例"),
     QStringLiteral("一般平面单元单元×1 单元均布荷载×3 支座对象×4 矩形×4")},
    {QStringLiteral("常用工具 › 线形监测"), QStringLiteral("连续梁纵断面模型×1")},
    {QStringLiteral("常用工具 › 钢筋旁点筋"), QStringLiteral("普通钢筋横断面×1")},
    {QStringLiteral("平曲线 › 等高线"), QStringLiteral("组合线×1")},
    {QStringLiteral("更多 › 三维特征建模基准"), QStringLiteral("特征建模基准×1")},
    {QStringLiteral("测量计算算例 › 导线测量算例"), QStringLiteral("导线平差对象×1")},
    {QStringLiteral("铁路桥梁计算 › 桥梁布置方案"), QStringLiteral("铁路桥梁布置×1")},
    {QStringLiteral("铁路桥梁计算 › 梁体模板"), QStringLiteral("铁路桥梁梁体模板×1")},
};

struct TSaid
{
    QString Command;
    QString Text;
};

struct TPress
{
    QString Name;
    QPointer<QAction> Item;
};

// A click on button Button of the window numbered Window among those the
// step's previous click (or its press, or its double click) opened; with a
// Toggle, after checking that radio button or flipping that check box of the
// window (the branch behind it); with a Then, followed by a click on the
// button so named that the click made reachable in its window (on a page it
// showed, or enabled).
struct TClick
{
    int Window;
    int Button;
    int Toggle = -1;
    QString Then = {};
};

// A part of a step: the press, or the double click on the last object of
// the kind Kind on the page, then the clicks on the windows it opens.
struct TPhase
{
    QString Kind;
    QList<TClick> Clicks;
};

// What the page holds before a press: nothing, a selected rectangle, or a
// selected line (what a conversion of single lines takes).
enum class TPage
{
    Empty,
    Rectangle,
    Line,
};

// One run of the walk from a new page: a press (on the page the step
// prepares) and its clicks, then each double click on an object the step
// made before and its clicks.
struct TStep
{
    int Press = -1;
    TPage Page = TPage::Empty;
    QList<TPhase> Phases{TPhase{}};
};

TStep PressStep(int press, TPage page = TPage::Empty)
{
    TStep s;
    s.Press = press;
    s.Page = page;
    return s;
}

// Confirmation buttons: on a dialog with nothing to do, closing is all.
bool Confirms(const QString& caption)
{
    QString plain = caption.trimmed();
    plain.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
    return plain == QStringLiteral("确定") || plain == QStringLiteral("OK");
}

// How deep the walk goes through windows that buttons open, and through
// objects that editors make.
constexpr int kClickDepth = 3;
constexpr int kPhases = 3;

// Buttons whose purpose is to close their window: closing is what they do.
bool ClosesItsWindow(const QString& caption)
{
    static const QRegularExpression closing(QStringLiteral("^(取消|关闭|退出|返回|放弃|Cancel|Close)"));
    QString plain = caption.trimmed();
    plain.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
    return closing.match(plain).hasMatch();
}

// What is wrong with a workbook handed to the desktop: it cannot be read,
// or it holds no rows of values below its heading. Other files are not read.
QString WorkbookFault(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix != QStringLiteral("xlsx") && suffix != QStringLiteral("xls"))
        return {};
    const QString name = QFileInfo(file).fileName();
    TWorkbook book;
    try {
        book = ReadWorkbookFile(file);
    } catch (const TarvolaError& e) {
        return QStringLiteral("handed %1, which cannot be read: %2").arg(name, e.message());
    }
    int rows = 0;
    for (const TWorkSheet& sheet : book.Sheets) {
        QSet<int> filled;
        for (const auto& [at, cell] : sheet.Cells())
            if (!cell.Text.trimmed().isEmpty())
                filled.insert(at.first);
        rows = std::max(rows, int(filled.size()));
    }
    return rows < 2 ? QStringLiteral("handed %1, which holds %2 rows").arg(name).arg(rows) : QString();
}

// Buttons that hand the desktop a workbook with no rows of values where the
// walk presses them, matched by their tab and caption, each with its reason.
const QStringList kEmptyWorkbooks{
    // A new table has no values: it is edited in, and exported from, the
    // workbook as it stands.
    QStringLiteral("表格设计 › 在Excel中编辑"),
    QStringLiteral("表格设计 › 导出到Excel"),
    // No point was computed: the table is its heading.
    QStringLiteral("坐标正反算 › 输出Excel"),
};

class CommandWalkTest : public WindowWalkTest
{
protected:
    void SetUp() override
    {
        WindowWalkTest::SetUp();
        // The pointer's coordinates the status bar follows are not said by a press.
        m_status =
            QObject::connect(run.MainForm->StatusBar1(), &QStatusBar::messageChanged, [this](const QString& text) {
                if (!text.isEmpty() && !text.startsWith(QStringLiteral("X=")) &&
                    !text.startsWith(QStringLiteral("光标位置")))
                    Said(text);
            });
        if (TWindowData* w = run.Manager->GetActiveWindowData())
            m_view = w->Line24;
        // No caret blinks between two looks at a form.
        m_flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
    }
    void TearDown() override
    {
        QObject::disconnect(m_status);
        WindowWalkTest::TearDown();
        QApplication::setCursorFlashTime(m_flash);
    }

    // A file handed to the desktop counts only when it is there.
    bool OpenFile(const QString& file) override
    {
        HandedFiles() << file;
        // A page may be opened at a section ("page.html#route").
        const bool there = file.startsWith(QStringLiteral("http")) || QFileInfo::exists(file.section(u'#', 0, 0));
        if (there)
            m_acted = true;
        else
            said.append({m_command, QStringLiteral("未实现: 打开不存在的文件 ") + file});
        if (const QString fault = WorkbookFault(file);
            there && !fault.isEmpty() && !kEmptyWorkbooks.contains(m_command.section(QStringLiteral(" › "), -2)))
            misjudged << QStringLiteral("%1: %2").arg(m_command, fault);
        return there;
    }
    // Every message is kept with the press that showed it; a question is
    // answered No (keep things as they are), so no closing asks again.
    int Answer(const QString& text, unsigned short flags) override
    {
        const unsigned short icon = flags & 0xF0;
        Said(text, (flags & 0x0F) == MB_OK && (icon == MB_ICONWARNING || icon == MB_ICONERROR));
        return AnswerKeepingThings(flags);
    }

    // A warning that asks nothing, where nothing else changed, is a refusal:
    // the button said why it did not do its work.
    void Said(const QString& text, bool warning = false)
    {
        said.append({m_command, text});
        if (!m_imported.isEmpty())
            m_importSaid << text;
        if (kRefusal.match(text).hasMatch() && !text.startsWith(QStringLiteral("已写入")))
            return;
        if (warning) {
            if (m_refusal.isEmpty())
                m_refusal = text;
        } else {
            m_acted = true;
        }
    }

    // The commands, each once, in the ribbon's order, then the items of
    // every gallery. Items shown but disabled are kept with their tips.
    QList<TPress> Presses()
    {
        QList<TPress> presses;
        QList<QAction*> galleries;
        QSet<int> seen;
        for (QAction* a : run.Ribbon->Items()) {
            const int id = a->property("Tag").toInt();
            if (id <= 0 || seen.contains(id))
                continue;
            seen.insert(id);
            if (!a->isVisible())
                continue;
            if (!a->isEnabled()) {
                disabled << QStringLiteral("%1 %2").arg(id).arg(a->text());
                continue;
            }
            if (id != 10) // 退出 ends the program
                presses.append({QStringLiteral("%1 %2").arg(id).arg(a->text()), a});
            if (QToolButton* b = run.Ribbon->ButtonOf(a); b && b->menu())
                galleries << a;
        }
        for (QAction* g : galleries)
            for (QAction* entry : run.Ribbon->ButtonOf(g)->menu()->actions()) {
                if (entry->isSeparator() || entry->menu())
                    continue;
                const QString name = QStringLiteral("%1 › %2").arg(g->text(), entry->text().trimmed());
                if (entry->isEnabled())
                    presses.append({name, entry});
                else
                    disabled << name;
            }
        return presses;
    }

    // The tab pages between a control and its window: each is brought to
    // the front before the control is pressed, as a user clicks its tab. A
    // control hidden on its own page, or on a disabled or hidden tab, is not
    // pressable.
    static bool Reachable(QWidget* c, QWidget* w, QList<QPointer<QWidget>>* pages)
    {
        for (QWidget* x = c; x && x != w; x = x->parentWidget()) {
            auto* stack = qobject_cast<QStackedWidget*>(x->parentWidget());
            if (stack && stack->indexOf(x) >= 0) {
                auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
                if (tabs && (!tabs->isTabEnabled(tabs->indexOf(x)) || !tabs->isTabVisible(tabs->indexOf(x))))
                    return false;
                if (pages)
                    pages->prepend(x);
            } else if (x->isHidden()) {
                return false;
            }
        }
        return true;
    }
    static QString TabOf(const QList<QPointer<QWidget>>& pages)
    {
        QString s;
        for (const QPointer<QWidget>& p : pages)
            if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()))
                s += tabs->tabText(tabs->indexOf(p)) + QStringLiteral(" › ");
        return s;
    }
    static void Front(const QList<QPointer<QWidget>>& pages)
    {
        for (const QPointer<QWidget>& p : pages) {
            if (!p)
                continue;
            auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget());
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(p);
            else
                stack->setCurrentWidget(p);
        }
    }

    // What a user can press in a dialog or form, on every tab, in order:
    // its buttons, and the actions of its tool bars (those that do not fit
    // are in the bar's menu). Help counts when it hands the desktop a file
    // that is there (which page, the help walk checks).
    // Each brings its page to the front, presses where asked, and says
    // whether it is there to press; onPage: the page each is on (the window
    // where it is on none).
    static QList<std::function<bool(bool)>> ButtonsOf(QWidget* w, QStringList& names, QList<QWidget*>* onPage = nullptr)
    {
        QList<std::function<bool(bool)>> buttons;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            QList<QPointer<QWidget>> pages;
            if (!(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) ||
                qobject_cast<QToolBar*>(b->parentWidget()) || qobject_cast<QTabBar*>(b->parentWidget()) ||
                !Reachable(b, w, &pages) || !b->isEnabled())
                continue;
            names << TabOf(pages) + b->text();
            if (onPage)
                *onPage << (pages.isEmpty() ? w : pages.last().data());
            buttons << [b = QPointer<QAbstractButton>(b), pages](bool press) {
                Front(pages);
                const bool there = b && b->isVisible() && b->isEnabled();
                if (press && there)
                    b->click();
                return there;
            };
        }
        for (QToolBar* bar : w->findChildren<QToolBar*>()) {
            QList<QPointer<QWidget>> pages;
            if (!Reachable(bar, w, &pages))
                continue;
            for (QAction* a : bar->actions()) {
                if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
                    continue;
                names << TabOf(pages) + a->text();
                if (onPage)
                    *onPage << (pages.isEmpty() ? w : pages.last().data());
                buttons << [a = QPointer<QAction>(a), pages](bool press) {
                    Front(pages);
                    const bool there = a && a->isVisible() && a->isEnabled();
                    if (press && there)
                        a->trigger();
                    return there;
                };
            }
        }
        return buttons;
    }
    // What a user can switch in a dialog or form, on every tab, in order:
    // its radio buttons not checked and its check boxes, each with the page
    // it is on (the window where it is on none).
    static QList<QPointer<QAbstractButton>> TogglesOf(QWidget* w, QList<QWidget*>* onPage)
    {
        QList<QPointer<QAbstractButton>> toggles;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            QList<QPointer<QWidget>> pages;
            const auto* radio = qobject_cast<QRadioButton*>(b);
            if (!(radio || qobject_cast<QCheckBox*>(b)) || (radio && radio->isChecked()) || !Reachable(b, w, &pages) ||
                !b->isEnabled())
                continue;
            toggles << b;
            if (onPage)
                *onPage << (pages.isEmpty() ? w : pages.last().data());
        }
        return toggles;
    }

    // The user's input beside the button (none where nothing is beside it).
    static void Enter(QWidget* w, const TUserInput& in)
    {
        const QString caption = in.Button.Caption.section(QStringLiteral(" › "), -1);
        if (!in.Edit.isEmpty()) {
            if (auto* e = w->findChild<QLineEdit*>(in.Edit))
                e->setText(in.Text);
            return;
        }
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (b->text() != caption || !b->parentWidget())
                continue;
            if (auto* e = b->parentWidget()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
                e && !in.Text.isEmpty())
                e->setText(in.Text);
            if (auto* c = b->parentWidget()->findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly);
                c && in.Pick >= 0) {
                c->setCurrentIndex(in.Pick);
                emit c->activated(in.Pick);
            }
        }
    }
    // What the user puts in the form before the press: the fields typed
    // into, the rows typed into the grid nearest the button, the column
    // copied.
    static void Type(QWidget* w, const TTyped& t)
    {
        for (const auto& [name, text] : t.Fields) {
            if (auto* e = w->findChild<QLineEdit*>(name))
                e->setText(text);
            else if (auto* sp = w->findChild<QSpinBox*>(name))
                sp->setValue(text.toInt());
        }
        if (!t.Clipboard.isEmpty())
            QGuiApplication::clipboard()->setText(t.Clipboard);
        if (t.Change)
            ChangeAValue(w);
        const QString caption = t.Button.Caption.section(QStringLiteral(" › "), -1);
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (b->text() != caption)
                continue;
            // The text box nearest the button: on its page, or the window's.
            for (QWidget* x = b->parentWidget(); x && !t.Text.isEmpty(); x = x->parentWidget()) {
                if (auto* e = x->findChild<QPlainTextEdit*>(); e && e->isVisible()) {
                    e->setPlainText(t.Text);
                    e->selectAll();
                    break;
                }
                if (auto* r = x->findChild<QTextEdit*>(); r && r->isVisible()) {
                    r->setPlainText(t.Text);
                    r->selectAll();
                    break;
                }
            }
            if (t.Rows.isEmpty() && !t.Current)
                return;
            QTableWidget* grid = nullptr;
            for (QWidget* x = b->parentWidget(); x && !grid; x = x->parentWidget())
                for (QTableWidget* g : x->findChildren<QTableWidget*>())
                    if (g->isVisible() && !grid)
                        grid = g;
            if (!grid)
                return;
            grid->setRowCount(std::max(grid->rowCount(), 1 + int(t.Rows.size())));
            for (int r = 0; r < t.Rows.size(); ++r) {
                const QStringList cells = t.Rows[r].split(u'\t');
                for (int c = 0; c < grid->columnCount(); ++c)
                    grid->setItem(1 + r, c, new QTableWidgetItem(cells.value(c, QStringLiteral("0"))));
            }
            if (t.Current)
                grid->setCurrentCell(1, 0);
            return;
        }
    }
    // The form's empty fields, on every page, each given a 1 (whether there
    // was one).
    static bool FillEmptyFields(QWidget* w)
    {
        bool filled = false;
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            if (e->text().trimmed().isEmpty() && Reachable(e, w, nullptr) && e->isEnabled() && !e->isReadOnly() &&
                !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) && !qobject_cast<QComboBox*>(e->parentWidget())) {
                e->setText(QStringLiteral("1"));
                filled = true;
            }
        // The empty cells of the grids a user types into, under their headings.
        for (QTableWidget* g : w->findChildren<QTableWidget*>()) {
            if (!Reachable(g, w, nullptr) || !g->isEnabled() || g->editTriggers() == QAbstractItemView::NoEditTriggers)
                continue;
            for (int r = g->horizontalHeader()->isHidden() ? 1 : 0; r < g->rowCount(); ++r)
                for (int c = g->verticalHeader()->isHidden() ? 1 : 0; c < g->columnCount(); ++c) {
                    QTableWidgetItem* it = g->item(r, c);
                    if (it && (!it->text().trimmed().isEmpty() || !(it->flags() & Qt::ItemIsEditable)))
                        continue;
                    if (it)
                        it->setText(QStringLiteral("1"));
                    else
                        g->setItem(r, c, new QTableWidgetItem(QStringLiteral("1")));
                    filled = true;
                }
        }
        return filled;
    }
    // An editor's confirmation stores what the user changed: the first
    // number shown in a field is raised by one before it is pressed. Returns
    // the field changed, with the number it showed and the one typed.
    static std::optional<given::TChanged> ChangeAValue(QWidget* w)
    {
        // Fields whose number, raised by one, stands for the same object: the
        // ends of an arc lie on its circle about its centre, and a point moved
        // along the radius is the same end.
        static const QStringList same{QStringLiteral("ArcStartX"), QStringLiteral("ArcStartY"),
                                      QStringLiteral("ArcEndX"), QStringLiteral("ArcEndY")};
        for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
            if (same.contains(e->objectName()))
                continue;
            bool number = false;
            const QString shown = e->text().trimmed();
            const double v = shown.toDouble(&number);
            if (number && e->isVisible() && e->isEnabled() && !e->isReadOnly() &&
                !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) && !qobject_cast<QComboBox*>(e->parentWidget())) {
                const QString typed = QString::number(v + 1);
                e->setText(typed);
                return given::TChanged{w->windowTitle() + QStringLiteral(" › ") + e->objectName(), v, typed.toDouble(),
                                       std::max(given::Tolerance(shown), given::Tolerance(typed))};
            }
        }
        for (QSpinBox* sp : w->findChildren<QSpinBox*>())
            if (sp->isVisible() && sp->isEnabled() && sp->value() < sp->maximum() &&
                !sp->property("walkGridSize").toBool()) {
                const double v = sp->value();
                sp->setValue(sp->value() + 1);
                return given::TChanged{w->windowTitle() + QStringLiteral(" › ") + sp->objectName(), v,
                                       double(sp->value()), 1e-9};
            }
        return std::nullopt;
    }
    // An explorer object's attribute grid is stored in its stream: its first
    // grid is picked in the tree, as a user picks it, and a text typed into
    // the first cell under its headings after the numbering column.
    static std::optional<given::TCellChanged> ChangeAGridCell(QWidget* w)
    {
        auto* fm = dynamic_cast<TBaseDudOzaloreFrm*>(w);
        if (!fm || !fm->PageControl->isTabVisible(fm->PageControl->indexOf(fm->TabGrid)))
            return std::nullopt;
        QTreeWidgetItem* node = nullptr;
        for (int g = 0; !node && g < fm->GridTree->topLevelItemCount(); ++g)
            if (fm->GridTree->topLevelItem(g)->childCount() > 0)
                node = fm->GridTree->topLevelItem(g)->child(0);
        if (!node)
            return std::nullopt;
        fm->PageControl->setCurrentWidget(fm->TabGrid);
        fm->GridTree->setCurrentItem(node);
        QApplication::processEvents();
        QTableWidget* grid = fm->GridFrame->Grid();
        if (!fm->GridFrame->isVisibleTo(fm) || grid->rowCount() < 2 || grid->columnCount() < 2)
            return std::nullopt;
        // The grid's size spins are no field of the object's own.
        for (QSpinBox* sp : {fm->RowSpin, fm->ColSpin})
            sp->setProperty("walkGridSize", true);
        const QString typed = QStringLiteral("钢材7.5");
        SetCellText(grid, 1, 1, typed);
        return given::TCellChanged{node->data(0, Qt::UserRole).toString(), 1, 1, typed};
    }
    // Every modal dialog or popped-up menu is closed as soon as it is up (a
    // window a press opens may first have one of its buttons clicked), a
    // message box's text kept with what the command said.
    void PopupShown() override { m_acted = true; }
    void VisitModal(QWidget* w) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && !m_shown.contains(w))
            Said(box->text(), box->icon() == QMessageBox::Warning || box->icon() == QMessageBox::Critical);
        if (Closing(w))
            return;
        // An open dialog answered with a file is no outcome of itself: what
        // the file made is judged once the press or click is done.
        const bool acted = m_acted;
        if (Opened(w))
            return;
        if (auto* d = qobject_cast<QFileDialog*>(w); d && AnswerWithFile(d)) {
            m_acted = acted;
            return;
        }
        CloseModal(w, m_command);
    }
    // An open dialog gets a copy of a file of its kind from the tests' data
    // (whether there is one).
    bool AnswerWithFile(QFileDialog* d)
    {
        if (d->acceptMode() != QFileDialog::AcceptOpen || d->fileMode() == QFileDialog::Directory)
            return false;
        const QString data = DataFileFor(*d);
        if (data.isEmpty()) {
            cancelledFiles
                << QStringLiteral("%1 › %2 [%3]").arg(m_command, d->windowTitle(), d->nameFilters().join(u';'));
            return false;
        }
        const QString copy = m_files.filePath(QFileInfo(data).fileName());
        QFile::remove(copy);
        QFile::copy(data, copy);
        m_imported << QFileInfo(data).fileName();
        d->setProperty("walkClosing", true);
        QTimer::singleShot(0, d, [d = QPointer<QFileDialog>(d), copy] {
            if (!d)
                return;
            // Typed as its name, as the name field has the focus (selecting
            // a file leaves a focused field as it is).
            d->setDirectory(QFileInfo(copy).absolutePath());
            if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(copy);
            else
                d->selectFile(copy);
            QMetaObject::invokeMethod(d.data(), "accept");
            if (d && d->isVisible())
                d->reject();
        });
        return true;
    }
    // What a file given to an open dialog made: the form or what the
    // project shows changed, or a window of the program's own opened on it.
    void JudgeImport(const QString& name, bool changed)
    {
        if (!m_imported.isEmpty() && !changed && !m_importShown)
            misjudged << QStringLiteral("%1: given %2, changed nothing%3")
                             .arg(name, m_imported.join(QStringLiteral(", ")),
                                  m_importSaid.isEmpty() ? QString()
                                                         : QStringLiteral(" and said: ") + m_importSaid.join(u'|'));
        m_imported.clear();
        m_importSaid.clear();
        m_importShown = false;
    }
    // A window shown: what the press or click did. The windows each click
    // of the step's path (m_path) opens are numbered in the order they
    // show; the one the path names has its button clicked (true then: the
    // window stays for the click to act), and those of the last level have
    // their buttons counted (m_windows). Others are closed.
    bool Opened(QWidget* w)
    {
        if (m_shown.contains(w))
            return false;
        m_shown.append(w);
        w->setProperty("walkTries", 0); // a window kept for reuse is counted anew
        m_acted = true;
        const int level = m_level;
        if (level > m_path.size())
            return false;
        if (level == 0)
            opened.append({m_command, w->windowTitle()});
        while (m_count.size() <= level)
            m_count << 0;
        const int index = m_count[level]++;
        QStringList names;
        // The toolkit's own dialogs (files, message boxes, print preview) are
        // not walked.
        static const QStringList toolkit{
            QStringLiteral("QMessageBox"),      QStringLiteral("QFileDialog"),  QStringLiteral("QPrintPreviewDialog"),
            QStringLiteral("QPageSetupDialog"), QStringLiteral("QPrintDialog"), QStringLiteral("QInputDialog"),
            QStringLiteral("QColorDialog"),     QStringLiteral("QFontDialog"),  QStringLiteral("QProgressDialog")};
        const bool own = !toolkit.contains(QString::fromLatin1(w->metaObject()->className()));
        if (own && !m_imported.isEmpty())
            m_importShown = true;
        if (own)
            LookAtLayout(w);
        QList<QWidget*> pages;
        const QList<std::function<bool(bool)>> buttons =
            own ? ButtonsOf(w, names, &pages) : QList<std::function<bool(bool)>>();
        if (level == m_path.size()) {
            m_windows << int(buttons.size());
            m_windowTitles << w->windowTitle().trimmed();
            // The switches on each button's page.
            QList<QWidget*> togglePages;
            if (own)
                TogglesOf(w, &togglePages);
            QList<QList<int>> beside;
            for (QWidget* page : pages) {
                beside << QList<int>();
                for (int t = 0; t < togglePages.size(); ++t)
                    if (togglePages[t] == page)
                        beside.last() << t;
            }
            m_toggles << beside;
            return false;
        }
        const TClick& c = m_path[level];
        if (index != c.Window)
            return false;
        if (c.Button < 0 || c.Button >= buttons.size()) {
            lost << QStringLiteral("%1 › %2: no button %3").arg(m_command, w->windowTitle()).arg(c.Button);
            return false;
        }
        w->setProperty("walkClosing", true);
        // A window named after its page ("页面19") is named as any page.
        QString title = w->windowTitle().trimmed();
        title.replace(QRegularExpression(QStringLiteral("^页面\\d+$")), QStringLiteral("页面N"));
        const TButtonOf button{title, names[c.Button]};
        QPointer<QAbstractButton> toggle;
        if (c.Toggle >= 0) {
            const QList<QPointer<QAbstractButton>> toggles = TogglesOf(w, nullptr);
            if (c.Toggle >= toggles.size()) {
                lost << QStringLiteral("%1 › %2: no switch %3").arg(m_command, w->windowTitle()).arg(c.Toggle);
                return false;
            }
            toggle = toggles[c.Toggle];
        }
        QTimer::singleShot(
            0, w, [this, w = QPointer<QWidget>(w), click = buttons[c.Button], button, level, toggle, then = c.Then] {
                if (w)
                    ClickButton(w, click, button, level, toggle, then);
            });
        return true;
    }
    // Every page of a window as shown: no control over another or out of
    // its window. The pages shown before are shown again.
    void LookAtLayout(QWidget* w)
    {
        const QString title = w->windowTitle().trimmed();
        if (m_laidOut.contains(title))
            return;
        m_laidOut.insert(title);
        const auto look = [&](const QString& where) {
            for (const QString& f : overlap::Faults(*w))
                if (const QString line = where + QStringLiteral(": ") + f; !overlaps.contains(line))
                    overlaps << line;
        };
        QApplication::processEvents();
        look(title);
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible())
                continue;
            const int shown = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == shown || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                look(title + QStringLiteral(" › ") + tabs->tabText(i));
            }
            tabs->setCurrentIndex(shown);
        }
    }
    // What a user has before pressing a button where the walk's page and the
    // form's defaults leave it nothing to work on, given on the form the
    // button is clicked on: objects on the page, which the form reads when the
    // button is pressed (a text to delete, an outline to stretch, across the
    // guide line's start); values typed into its fields and grids, so that what the
    // button sets or copies differs from what is there (another age and first
    // element number for the framed pier segments, a design camber, the
    // notice's section, a right side unlike the left); a point's observations
    // opened through the form's own open button, from the tests' data. A
    // window shown meanwhile (the open dialog) is none of the click's.
    void GiveWhatAUserHas(QWidget* w, const TButtonOf& button)
    {
        // A point of the page by its offset from the surface's middle, where
        // the walk's clicks start a guide line.
        const auto at = [this](const QPoint& offset) {
            return run.Drawing->ScreenToUser(QPointF(Surface()->rect().center() + offset));
        };
        const auto type = [w](const QString& label, const QString& text) {
            if (QLineEdit* e = FieldLabelled(w, label))
                e->setText(text);
        };
        const QList<QPair<TButtonOf, std::function<void()>>> given{
            {{QStringLiteral("文本对象"), QStringLiteral("其它功能 ›  删除所有文本(&D)")},
             [&] {
                 AppendOlinesToMylines(
                     CreateTextOlinesAtPoint(MeasuringCanvas(), at({0, -80}), QStringLiteral("桥台"), 0, 2));
             }},
            {{QStringLiteral("钢筋编辑"), QStringLiteral("对象拉伸 › 多页面拉伸(&D)")},
             [&] {
                 const TUserDefPoint corner = at({-200, 40}), across = at({200, -40});
                 TOLines outline = CreateRectOlines(corner, across.X - corner.X, across.Y - corner.Y);
                 for (qsizetype i = 1; i < outline.size(); ++i)
                     outline[i].LineGroupUseType = kRectangleKind;
                 AppendOlinesToMylines(outline);
             }},
            {{QStringLiteral("桥墩节段"), QStringLiteral("功能1 › 设置(&S)")},
             [&] { type(QStringLiteral("混凝土龄期："), QStringLiteral("28")); }},
            {{QStringLiteral("桥墩节段"), QStringLiteral("功能1 › 编码(&E)")},
             [&] { type(QStringLiteral("起始单元号："), QStringLiteral("7")); }},
            {{QStringLiteral("连续梁节段高程对象"), QStringLiteral("节段高程信息 › 设计预拱度>施工采用预拱度(&Y)")},
             [&] {
                 const auto [grid, design] = GridColumn(w, QStringLiteral("设计预拱度(mm)"));
                 for (int r = 0; grid && r < grid->rowCount(); ++r)
                     SetCellText(grid, r, design, QString::number(12.5 + r));
             }},
            {{QStringLiteral("连续梁节段高程对象"), QStringLiteral("立模标高通知单 › 提取预拱度(&X)")},
             [&] {
                 const auto [design, stake] = GridColumn(w, QStringLiteral("桩号"));
                 const auto [notice, noticeStake] = GridColumn(w, QStringLiteral("截面桩号"));
                 if (!design || !notice)
                     return;
                 design->setRowCount(std::max(design->rowCount(), 1));
                 if (CellText(design, 0, stake).isEmpty())
                     SetCellText(design, 0, stake, QStringLiteral("0"));
                 SetCellText(design, 0, GridColumn(w, QStringLiteral("施工预拱度(mm)")).second, QStringLiteral("15"));
                 SetCellText(design, 0, GridColumn(w, QStringLiteral("挂篮变形(mm)")).second, QStringLiteral("5"));
                 notice->setRowCount(std::max(notice->rowCount(), 1));
                 SetCellText(notice, 0, noticeStake, CellText(design, 0, stake));
             }},
            {{QStringLiteral("参数化路基横断面设计"), QStringLiteral("右设计线 › 与左设计线对称(&D)")},
             [&] {
                 const auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
                 QTableWidget* right = tabs ? tabs->widget(1)->findChild<QTableWidget*>() : nullptr;
                 if (right && right->rowCount() > 2 && right->columnCount() > 2)
                     SetCellText(right, 2, 2, QString::number(CellText(right, 2, 2).toDouble() + 1.5));
             }},
            {{QStringLiteral("已知点数据输入"), QStringLiteral("继续")},
             [&] {
                 if (auto* name = w->findChild<QComboBox*>())
                     name->setCurrentText(QStringLiteral("BM1"));
                 if (auto* height = w->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
                     height->setText(QStringLiteral("12.5"));
             }},
            {{QStringLiteral("沉降观测对象"), QStringLiteral("图表 › 标记")},
             [&] {
                 for (QPushButton* b : w->findChildren<QPushButton*>())
                     if (b->text() == QStringLiteral("打开")) {
                         QList<QPointer<QWidget>> pages;
                         Reachable(b, w, &pages);
                         Front(pages);
                         b->click();
                     }
             }},
        };
        for (const auto& [which, give] : given) {
            if (which != button)
                continue;
            QList<QPair<QPointer<QTabWidget>, int>> shown;
            for (QTabWidget* t : w->findChildren<QTabWidget*>())
                shown.append({t, t->currentIndex()});
            const int level = m_level;
            m_level = std::numeric_limits<int>::max();
            give();
            Settle();
            m_level = level;
            // The button's page in front again.
            for (const auto& [tabs, index] : shown)
                if (tabs)
                    tabs->setCurrentIndex(index);
            m_imported.clear();
            m_importSaid.clear();
            m_importShown = false;
        }
    }
    // One click on a button of a window: it must open a window, say
    // something, change its form, or change what the project, the drawing or
    // the clipboard shows; a button that closes its window without any of
    // that did nothing, unless closing is what it is for. The form is not
    // closed by the walk meanwhile.
    // With a toggle, the radio button is checked or the check box flipped
    // first, as a user switches the branch of the work before pressing (a
    // switch that takes the button away leaves nothing to judge). With a
    // then, the button that the click made reachable in the window, among
    // those it made so, is clicked after it.
    void ClickButton(QWidget* window, const std::function<bool(bool)>& click, const TButtonOf& button, int level,
                     const QPointer<QAbstractButton>& toggle = {}, const QString& then = {})
    {
        const QPointer<QWidget> w(window);
        const QString toggleName = toggle ? QStringLiteral(" ‹%1›").arg(toggle->text()) : QString();
        const QString name = m_command + QStringLiteral(" › ") + button.Caption + toggleName;
        const QString outer = m_command;
        m_command = name;
        w->setProperty("walkClosing", true);
        QStringList reachable;
        ButtonsOf(w, reachable);
        // The button's tab is brought to the front first, as the user clicks
        // the tab before the button.
        click(false);
        Settle();
        TSwitched switched;
        if (toggle) {
            QList<QLineEdit*> hidden;
            for (QLineEdit* e : w->findChildren<QLineEdit*>())
                if (!e->isVisibleTo(w) || !e->isEnabled())
                    hidden << e;
            QList<QPair<QPointer<QLabel>, QString>> labels;
            for (QLabel* l : w->findChildren<QLabel*>())
                labels.append({l, l->text()});
            toggle->click();
            Settle();
            switched.Form = w;
            // The fields the switch showed: those left empty are typed into,
            // as a user types into what a switch opens.
            for (QLineEdit* e : hidden)
                if (e->isVisibleTo(w) && e->isEnabled()) {
                    switched.Shown << e;
                    if (e->text().trimmed().isEmpty() && !e->isReadOnly())
                        e->setText(QStringLiteral("1"));
                }
            for (const auto& [l, text] : labels)
                if (l && l->isVisibleTo(w) && l->text() != text)
                    switched.Relabelled << text;
            if (!w || !click(false)) {
                if (w)
                    w->setProperty("walkClosing", false);
                m_acted = true;
                m_command = outer;
                return;
            }
            Settle();
        }
        for (const TUserInput& in : kUserInput)
            if (in.Button == button)
                Enter(w, in);
        for (const TTyped& t : Typed())
            if (t.Button == button)
                Type(w, t);
        GiveWhatAUserHas(w, button);
        for (const TReadied& r : Readied())
            if (r.Button == button)
                r.Ready(w);
        std::optional<given::TChanged> changedField;
        std::optional<given::TCellChanged> changedCell;
        if (level == 0 && !m_editorName.isEmpty() && !toggle &&
            Confirms(button.Caption.section(QStringLiteral(" › "), -1))) {
            changedCell = ChangeAGridCell(w);
            changedField = ChangeAValue(w);
        }
        Settle();
        QByteArray form = FormState(w);
        const QByteArray view = View();
        // The state a quiet button is excused in, as the form holds it before the click.
        const bool quietWhere = QuietWhere(w, button);
        const int kept = KindsOnPage().value(m_editorKind);
        QList<std::function<QString()>> judges;
        for (const TJudged& j : Judged())
            if (j.Button == button)
                judges << j.Before(w);
        QList<std::function<QString()>> stored;
        for (const TJudged& j : StoredJudged())
            if (j.Button == button && level == 0 && !m_editorName.isEmpty())
                stored << j.Before(w);
        const auto press = [&] {
            m_acted = false;
            m_refusal.clear();
            m_imported.clear();
            m_level = level + 1;
            click(true);
            Settle();
            // Windows the click opened beside the modal ones.
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && t != run.Ribbon && !before.contains(t) && !m_shown.contains(t) && Opened(t))
                    Settle();
            m_level = level;
        };
        press();
        // A refusal of a field left empty is met as a user meets it: the
        // empty fields are filled and the button is pressed again.
        static const QRegularExpression emptyField(QStringLiteral("^[“\"][”\"]不是一个有效的|列请输入数值！$"));
        if (w && w->isVisible() && !m_acted && emptyField.match(m_refusal).hasMatch() && FillEmptyFields(w)) {
            Settle();
            form = FormState(w);
            press();
        }
        const bool closed = !w || !w->isVisible();
        const QString caption = button.Caption.section(QStringLiteral(" › "), -1);
        // A confirmation closes its window, but in an object's editor it
        // must store the object.
        const bool editor = level == 0 && !m_editorName.isEmpty();
        const bool closes = ClosesItsWindow(caption) || kClosing.contains(button) || (!editor && Confirms(caption));
        // Where the editor showed nothing the walk changed that it stores,
        // its confirmation can only store the object again in place: it must
        // close the editor and leave the object on the page.
        const bool storedAgain =
            editor && Confirms(caption) && closed && kept > 0 && KindsOnPage().value(m_editorKind) == kept;
        // One whose stored object is judged once the editor is closed.
        const bool storesJudged = closed && !stored.isEmpty();
        for (const std::function<QString()>& judge : storesJudged ? stored : QList<std::function<QString()>>())
            m_storedJudges.append({name, judge});
        // The field the walk changed is read back from the stored object.
        if (changedField && closed)
            m_storedJudges.append({name, given::ReadsBack(*changedField, m_edited, m_editorKind)});
        if (changedCell && closed)
            m_storedJudges.append({name, given::ReadsBackCell(*changedCell, m_editorKind)});
        const bool changed =
            (closed && closes) || storedAgain || storesJudged || (!closed && FormState(w) != form) || View() != view;
        const QString key = QStringLiteral("%1 | %2%3").arg(button.Window, button.Caption, toggleName);
        // A refusal is what the button did only where the state that forbids
        // its work is named.
        const auto forbidden = [&] {
            return kRefusing.contains(button) || Forbids(m_refusal) || (toggle && RefusedWhere(switched, m_refusal));
        };
        JudgeImport(name, (!closed && FormState(w) != form) || View() != view);
        if (m_acted || changed)
            actedButtons.insert(key);
        else if (!m_refusal.isEmpty()) {
            if (!forbidden())
                refusedButtons.insert(key, QStringLiteral("%1: %2").arg(name, m_refusal));
        } else if (!kQuietButtons.contains(button) && !quietWhere) {
            if (const std::optional<QString> why = NothingToActOn(w, button))
                quietClicks << QStringLiteral("%1  [%2 | %3]%4").arg(name, button.Window, button.Caption, *why);
        }
        for (const std::function<QString()>& judge : judges)
            if (const QString fault = judge(); !fault.isEmpty())
                misjudged << QStringLiteral("%1: %2").arg(name, fault);
        // The buttons the click made reachable in its window: kept where
        // the click ends the path, or the one the path names clicked.
        QStringList now;
        const QList<std::function<bool(bool)>> nowButtons =
            w && w->isVisible() && !toggle ? ButtonsOf(w, now) : QList<std::function<bool(bool)>>();
        if (then.isEmpty() && !toggle && level + 1 == m_path.size())
            for (const QString& b : now)
                if (!reachable.contains(b))
                    m_revealed << b;
        if (w)
            w->setProperty("walkClosing", false);
        m_acted = true;
        m_command = outer;
        if (const qsizetype i = then.isEmpty() ? -1 : now.indexOf(then); i >= 0)
            ClickButton(w, nowButtons[i], {button.Window, then}, level);
        else if (!then.isEmpty())
            lost << QStringLiteral("%1: left no button %2 to click").arg(name, then);
    }
    // A window a command left open beside the ribbon window: what it did,
    // and a mode it started is ended.
    void VisitLeftOpen(QWidget* w) override
    {
        if (Opened(w)) {
            Settle();
            EndMode();
        }
    }
    // A drawing mode gets the clicks that finish it and is then escaped. A
    // mode that says what to do is what its press did.
    void EndMode()
    {
        if (!Modes().Prompt().isEmpty())
            m_acted = true;
        FinishMode();
    }

    // What the project, the drawing, the ribbon's toggles and the clipboard
    // show.
    QByteArray View()
    {
        QCryptographicHash h(QCryptographicHash::Sha1);
        h.addData(Page().join(u'\n').toUtf8());
        h.addData(QByteArray::number(run.Manager->PageCount()) + ' ' + QByteArray::number(run.Manager->PageIndex()) +
                  ' ' + QByteArray::number(run.Manager->IsNeedSaveProject()) + ' ' +
                  QByteArray::number(run.Manager->ProjectSerial()));
        h.addData(run.Ribbon->windowTitle().toUtf8());
        h.addData(Look(Surface()));
        for (QAction* a : run.Ribbon->Items())
            h.addData(QByteArray::number(a->isChecked()));
        if (const QMimeData* m = QGuiApplication::clipboard()->mimeData()) {
            for (const QString& f : m->formats())
                h.addData(f.toUtf8() + m->data(f));
            // An image is held as an image, not as bytes of a format.
            if (m->hasImage()) {
                const QImage image = qvariant_cast<QImage>(m->imageData());
                h.addData(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
            }
        }
        return h.result();
    }

    // Why a click that did nothing fails (what it had to act on, where a
    // rule names it), or none where it had nothing: the list beside it is
    // empty, or its frame holds none of the objects it acts on.
    std::optional<QString> NothingToActOn(QWidget* w, const TButtonOf& button) const
    {
        QString caption = button.Caption.section(QStringLiteral(" › "), -1);
        for (const TActsOnOthers& r : kActsOnOthers) {
            if (r.Window != button.Window || !button.Caption.startsWith(r.Caption))
                continue;
            const QRegularExpression kinds(r.Kinds);
            // The frame holding the edited object: none, and the button has
            // nothing to act on.
            TOLinesSet around = GetMylinesOlinesSet();
            if (!m_editorKind.isEmpty()) {
                const TOLines frame = GetEnclosingFrameOlines(m_edited);
                around = frame.size() < 2 ? TOLinesSet{} : GetMylinesOlinesSetInsideFrame(frame);
            }
            int n = 0;
            for (const TOLines& o : around) {
                if (o.size() < 2)
                    continue;
                const QString kind = GetOlinesTypeName(o);
                n += r.Kinds.isEmpty() ? kind != m_editorKind && kind != QStringLiteral("矩形") &&
                                             kind != QStringLiteral("对象选择器")
                                       : kinds.match(kind).hasMatch();
            }
            if (n <= r.Most)
                return std::nullopt;
            return QStringLiteral(", though its frame holds %1 objects it acts on").arg(n);
        }
        if (kOnEntries.match(caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")))).hasMatch() && w)
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                if (b->text() != button.Caption.section(QStringLiteral(" › "), -1) || !b->isVisible())
                    continue;
                for (QWidget* x = b->parentWidget(); x; x = x->parentWidget()) {
                    for (QListWidget* l : x->findChildren<QListWidget*>()) {
                        if (!l->isVisible())
                            continue;
                        if (l->count() == 0)
                            return std::nullopt;
                        return QStringLiteral(", though its list holds entries");
                    }
                    for (QTableWidget* g : x->findChildren<QTableWidget*>())
                        if (g->isVisible()) {
                            // A grid without a header shows its headings in its first row.
                            for (int r = g->horizontalHeader()->isHidden() ? 1 : 0; r < g->rowCount(); ++r)
                                for (int c = 0; c < g->columnCount(); ++c)
                                    if (g->item(r, c) && !g->item(r, c)->text().trimmed().isEmpty())
                                        return QStringLiteral(", though its grid holds entries");
                            return std::nullopt;
                        }
                }
            }
        return QString();
    }

    // How many objects of each kind the page holds.
    static QMap<QString, int> KindsOnPage()
    {
        QMap<QString, int> kinds;
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() >= 2)
                ++kinds[GetOlinesTypeName(o)];
        return kinds;
    }

    // One run of a step from a new page: the press, the clicks that end the
    // mode it started, the clicks of its path, then everything it opened
    // closed; with a kind, the double click on the last object of that kind
    // and the clicks on what it opens. The press must have done something.
    // Kinds of objects with an editor that no step opened yet are kept with
    // the step that made them. The page is emptied for the next step.
    // Returns the number of buttons of each window of the path's last level.
    QList<int> Run(const TStep& step)
    {
        const TPress& press = presses[step.Press];
        if (!press.Item || !press.Item->isEnabled())
            return {};
        // Each run starts at the new page's view: picking an object zooms.
        if (TWindowData* w = run.Manager->GetActiveWindowData())
            w->Line24 = m_view;
        Surface()->update();
        if (step.Page == TPage::Rectangle)
            DrawSelectedRectangle();
        else if (step.Page == TPage::Line)
            DrawSelectedLine();
        Start(press.Name, step.Phases[0].Clicks);
        const QByteArray view = View();
        if (QToolButton* b = run.Ribbon->ButtonOf(press.Item); b && b->menu())
            b->showMenu(); // a gallery's button shows its items
        else
            press.Item->trigger();
        Settle();
        Finish();
        JudgeImport(press.Name, View() != view);
        if (judge && !m_acted && m_refusal.isEmpty() && View() == view)
            quiet << press.Name;
        // A press that draws leaves the objects of its kind, as many as the
        // walk's clicks make.
        if (judge && step.Page == TPage::Empty && kDraws.contains(press.Name)) {
            QStringList made;
            const QMap<QString, int> kinds = KindsOnPage();
            for (auto k = kinds.cbegin(); k != kinds.cend(); ++k)
                made << QStringLiteral("%1×%2").arg(k.key()).arg(k.value());
            if (made.join(u' ') != kDraws[press.Name])
                misjudged << QStringLiteral("%1: drew %2, not %3").arg(press.Name, made.join(u' '), kDraws[press.Name]);
        }
        // A press is judged as a button is: a refusal is what it did only
        // where the state that forbids its work is named. On the new page a
        // command that takes a selection refuses for want of one: its
        // refusal on the selected rectangle is what is judged.
        if (judge && (m_acted || View() != view))
            actedButtons.insert(press.Name);
        else if (judge && step.Page == TPage::Rectangle && !m_refusal.isEmpty() && !Forbids(m_refusal) &&
                 !kRefusingPresses.contains(press.Name))
            refusedButtons.insert(press.Name, QStringLiteral("%1: %2").arg(press.Name, m_refusal));
        Modes().ResetDrawingModesAndSelection();
        QList<int> windows = m_windows;
        QString name = press.Name;
        for (qsizetype i = 1; i < step.Phases.size(); ++i) {
            windows = OpenEditor(name, step, i);
            name += QStringLiteral(" › 双击");
        }
        m_met.insert(StepKey(step), m_windowTitles);
        m_togglesMet.insert(StepKey(step), m_toggles);
        m_revealedMet.insert(StepKey(step), m_revealed);
        // (Kinds are kept from the steps of the forms as they open.)
        const TClick* last = step.Phases.last().Clicks.isEmpty() ? nullptr : &step.Phases.last().Clicks.last();
        if (step.Phases.size() <= kPhases && (!last || (last->Toggle < 0 && last->Then.isEmpty())))
            KeepNewKinds(step);
        ClearMylinesStore();
        m_command.clear();
        m_editorName.clear();
        m_editorKind.clear();
        m_path.clear();
        return windows;
    }
    void Start(const QString& name, const QList<TClick>& path)
    {
        m_command = name;
        m_path = path;
        m_level = 0;
        m_count.clear();
        m_windows.clear();
        m_windowTitles.clear();
        m_toggles.clear();
        m_revealed.clear();
        m_shown.clear();
        m_acted = false;
        m_refusal.clear();
        // A text said again is said anew.
        run.MainForm->StatusBar1()->clearMessage();
    }
    static QString StepKey(const TStep& step)
    {
        QString key = QStringLiteral("%1|%2").arg(step.Press).arg(int(step.Page));
        for (const TPhase& ph : step.Phases)
            key += QStringLiteral("|%1 %2").arg(ph.Kind, PathName(ph.Clicks));
        return key;
    }
    // The name of a step's path of clicks, for messages.
    static QString PathName(const QList<TClick>& path)
    {
        QStringList parts;
        for (const TClick& c : path)
            parts << QStringLiteral("%1/%2").arg(c.Window).arg(c.Button) +
                         (c.Toggle < 0 ? QString() : QStringLiteral("~%1").arg(c.Toggle)) +
                         (c.Then.isEmpty() ? QString() : QStringLiteral("+") + c.Then);
        return parts.join(u' ');
    }
    void KeepNewKinds(const TStep& step)
    {
        for (const TOLines& o : GetMylinesOlinesSet()) {
            if (o.size() < 2 || !HasEditorForOlines(o))
                continue;
            const QString kind = GetOlinesTypeName(o);
            // Guide lines open the contour editor or the road's guide-line
            // form by the flags their first line holds. (A stored plane curve
            // opens the plane-curve tool, which the ribbon's gallery walks.)
            QString key = kind;
            for (const char* flag : {"DengGaoXian=", "isRoad="})
                key += QStringLiteral("|%1").arg(GetLineValue(o[1], QString::fromLatin1(flag)));
            if (m_kinds.contains(key))
                continue;
            m_kinds.insert(key);
            TStep open = step;
            open.Phases << TPhase{kind, {}};
            kinds << open;
            for (const TAlsoOn& a : AlsoOn())
                if (a.Kind == kind) {
                    TStep also = step;
                    also.Phases << TPhase{AlsoOnKind(a), {}};
                    kinds << also;
                }
        }
    }
    // The double click on the last object of the kind of the step's phase
    // on the page. It must open a window or say why not.
    QList<int> OpenEditor(const QString& name, const TStep& step, qsizetype phase)
    {
        const TPhase& ph = step.Phases[phase];
        // An object of another shape is drawn first, and its editor opened.
        const TAlsoOn* also = AlsoOnOf(ph.Kind);
        if (also)
            AppendOlinesToMylines(also->Make());
        const QString kindName = also ? also->Kind : ph.Kind;
        given::GiveWhatAUserHas(kindName);
        const TOLinesSet page = GetMylinesOlinesSet();
        qsizetype k = page.size() - 1;
        while (k >= 1 && (page[k].size() < 2 || GetOlinesTypeName(page[k]) != kindName))
            --k;
        const QString what = QStringLiteral("%1 [%2] (%3)").arg(name, PathName(step.Phases[phase - 1].Clicks), ph.Kind);
        if (k < 1) {
            lost << what + QStringLiteral(": made no object of its kind again");
            return {};
        }
        // A plane frame's member, load or support framed, as a user frames
        // the structure whose members, loads and supports its editor's batch
        // buttons act on; so is a pier segment, whose editor sets and numbers
        // the segments framed about it.
        if (const int kind = page[k][1].LineGroupUseType;
            kind == kEleObjectKind || (kind >= kJointLoadKind && kind <= kEleSpaceLoadKind) ||
            kind == kOrdinaryTrussKind || kind == kFrameGridKind || kind == kLineLoadKind ||
            (kind >= kSupportKind && kind <= kLastSupportKind) || kind == kPierSegmentKind)
            DrawFrame();
        if (page[k][1].LineGroupUseType == kBasketObjectKind) {
            PutGirderUnderBasket(page[k]);
            DrawFrame();
        }
        const QPoint p = PointOn(page[k]);
        if (p.x() < 0) {
            doubleClicks << what + QStringLiteral(": no point picks it");
            return {};
        }
        Start(name + QStringLiteral(" › 双击"), ph.Clicks);
        m_editorName = name;
        m_editorKind = kindName;
        m_edited = page[k];
        const qsizetype saidBefore = said.size();
        Move(p);
        DoubleClick(p);
        Settle();
        Finish();
        for (const auto& [clicked, judge] : std::exchange(m_storedJudges, {}))
            if (const QString fault = judge(); !fault.isEmpty())
                misjudged << QStringLiteral("%1: %2").arg(clicked, fault);
        Modes().ResetDrawingModesAndSelection();
        if (m_windows.isEmpty() && ph.Clicks.isEmpty() && said.size() == saidBefore && m_count.isEmpty())
            doubleClicks << what;
        return m_windows;
    }
    void Finish()
    {
        Settle();
        EndMode();
        CloseForms();
    }
    // A rectangle drawn about everything on the page, left unselected.
    void DrawFrame()
    {
        run.MainForm->ZoomAll();
        const QRect r = Surface()->rect().adjusted(6, 6, -6, -6);
        Exec(38);
        Click(r.topLeft());
        Click(r.bottomRight());
        Modes().ResetDrawingModesAndSelection();
    }
    void DrawSelectedLine()
    {
        Exec(37);
        const QPoint c = Surface()->rect().center();
        Click(c - QPoint(60, 0));
        DoubleClick(c + QPoint(60, 0));
        Modes().ResetDrawingModesAndSelection();
        Exec(21);
    }
    // Every button of every window the step opens, and of the windows those
    // open, down to kClickDepth clicks; windows: the button counts of the
    // windows of the step's last level. A window opened from a dialog that
    // was opened from a dialog is walked once, wherever it is met first.
    void Walk(const TStep& step, const QList<int>& windows)
    {
        const qsizetype depth = step.Phases.last().Clicks.size();
        if (depth >= kClickDepth)
            return;
        const QStringList titles = m_met.value(StepKey(step));
        for (int w = 0; w < windows.size(); ++w) {
            if (depth >= 2) {
                const QString key = QStringLiteral("%1|%2").arg(titles.value(w)).arg(windows[w]);
                if (m_walked.contains(key))
                    continue;
                m_walked.insert(key);
            }
            for (int b = 0; b < windows[w]; ++b) {
                TStep next = step;
                next.Phases.last().Clicks << TClick{w, b};
                Walk(next, Run(next));
                // Each button the click made reachable in its window, clicked after it.
                for (const QString& revealed : m_revealedMet.value(StepKey(next))) {
                    TStep then = step;
                    then.Phases.last().Clicks << TClick{w, b, -1, revealed};
                    Run(then);
                }
                // Each switch on the button's page turned before the click: the branch behind it.
                for (int t : m_togglesMet.value(StepKey(step)).value(w).value(b)) {
                    TStep switched = step;
                    switched.Phases.last().Clicks << TClick{w, b, t};
                    Run(switched);
                }
            }
        }
    }

    QList<TPress> presses;
    QList<TStep> kinds; // the first step that made each kind of object with an editor
    QStringList lost;   // steps whose replay did not meet what the first run met
    QList<TSaid> said;
    QList<TSaid> opened;
    QStringList disabled;
    QStringList quiet;                     // presses that did nothing a user sees
    QStringList quietClicks;               // clicks that did nothing a user sees, with their window and caption
    QStringList misjudged;                 // clicks whose outcome is not what their button offers
    bool judge = false;                    // whether the presses themselves are judged
    QStringList doubleClicks;              // objects whose double click opened no editor
    QStringList overlaps;                  // controls over each other or out of their window, by window and page
    QSet<QString> actedButtons;            // buttons, by window and caption, that did their work somewhere
    QMap<QString, QString> refusedButtons; // buttons that refused where they were clicked, and what they said
    QStringList cancelledFiles;            // open dialogs cancelled: the tests' data hold no file of their kind

private:
    QMetaObject::Connection m_status;
    QString m_command;
    QList<QPointer<QWidget>> m_shown;
    QList<int> m_windows;
    QStringList m_windowTitles;         // the captions of those windows
    QList<QList<QList<int>>> m_toggles; // the switches on each button's page of those windows, by window and button
    QStringList m_revealed;             // the buttons the path's last click made reachable in its window
    QMap<QString, QList<QList<QList<int>>>> m_togglesMet; // those of each step's run, by the step
    QMap<QString, QStringList> m_revealedMet;             // those of each step's run, by the step
    QMap<QString, QStringList> m_met;                     // those of each step's run, by the step
    QSet<QString> m_walked; // windows below a click of a dialog walked already, by caption and buttons
    QList<TClick> m_path;
    QList<int> m_count; // windows shown so far at each level of the path
    int m_level = 0;    // clicks of the path under way
    QSet<QString> m_kinds;
    QSet<QString> m_laidOut; // windows whose pages were looked at
    TLine m_view;            // the new page's view
    QString m_editorName;    // the double click's step, while its editor is walked
    QString m_editorKind;    // the kind of the object its editor was opened on
    TOLines m_edited;        // that object
    QList<QPair<QString, std::function<QString()>>> m_storedJudges; // judges of what its editor stores, by click
    bool m_acted = false;
    QString m_refusal; // the first warning said since the press or click began
    int m_flash = 0;
    QTemporaryDir m_files;      // copies of the data files given to open dialogs
    QStringList m_imported;     // the files given to open dialogs by the press or click under way
    QStringList m_importSaid;   // what was said after a file was given
    bool m_importShown = false; // whether a window of the program's own opened after it
};

} // namespace

// The walk in shards of the ribbon's presses (every kWalkShards-th from the
// shard's number on), each a case of its own, so that they run side by
// side; each shard opens the kinds of object its own steps make.
constexpr int kWalkShards = 10;

class CommandWalkShard : public CommandWalkTest, public testing::WithParamInterface<int>
{};

TEST_P(CommandWalkShard, EveryCommandAndButtonDoesWhatItOffers)
{
    presses = Presses();
    ASSERT_GT(presses.size(), 100);
    const int shard = GetParam();
    const auto mine = [shard](int i) { return i % kWalkShards == shard; };
    // A new page, then a page with one drawn rectangle selected.
    // A press must act on one of them at least: a command that needs a
    // selection has nothing to do on the empty page.
    QList<QList<int>> windows;
    judge = true;
    for (int i = 0; i < presses.size(); ++i)
        windows << (mine(i) ? Run(PressStep(i)) : QList<int>());
    const QStringList onEmpty = quiet;
    quiet.clear();
    QList<QList<int>> windowsOnRectangle;
    for (int i = 0; i < presses.size(); ++i)
        windowsOnRectangle << (mine(i) ? Run(PressStep(i, TPage::Rectangle)) : QList<int>());
    // A press that acts on the new page and does nothing on the selection
    // took the selection as what to work on, and did no work on it.
    QStringList quietOnSelection;
    for (qsizetype i = quiet.size() - 1; i >= 0; --i)
        if (!onEmpty.contains(quiet[i])) {
            if (!kNothingToConvert.contains(quiet[i]))
                quietOnSelection << quiet[i];
            quiet.removeAt(i);
        }
    // A press that refused on both pages is tried on a selected line, what
    // a command working on one segment takes.
    const QStringList quietOnBoth = quiet;
    for (int i = 0; i < presses.size(); ++i)
        if (mine(i) && refusedButtons.contains(presses[i].Name) && !actedButtons.contains(presses[i].Name))
            Run(PressStep(i, TPage::Line));
    quiet = quietOnBoth;
    judge = false;
    // Every button on every tab of each window each one opens on a new
    // page, or on the page with the rectangle where it opens none on a new
    // one (a conversion needs an object), there also on a page with a
    // selected line; and of the windows those open.
    for (int i = 0; i < presses.size(); ++i) {
        if (!mine(i))
            continue;
        const bool onRectangle = windows[i].isEmpty();
        Walk(PressStep(i, onRectangle ? TPage::Rectangle : TPage::Empty),
             onRectangle ? windowsOnRectangle[i] : windows[i]);
        if (onRectangle && !windowsOnRectangle[i].isEmpty())
            Walk(PressStep(i, TPage::Line), Run(PressStep(i, TPage::Line)));
    }
    // Every kind of object with an editor that a press or a click made,
    // opened by a double click on the first step's object, and every button
    // of the windows that opens; new kinds those make are opened in turn.
    for (qsizetype k = 0; k < kinds.size(); ++k) {
        const TStep step = kinds[k];
        Walk(step, Run(step));
    }

    // An export that names the files it wrote is no refusal, though it says
    // that no AutoCAD runs here to take them.
    for (const TSaid& s : said)
        EXPECT_TRUE(!kRefusal.match(s.Text).hasMatch() || s.Text.startsWith(QStringLiteral("已写入")))
            << s.Command.toStdString() << ": " << s.Text.toStdString();
    quiet.removeDuplicates();
    const auto known = [](const QString& step) { return kNothingToActOn.contains(step); };
    quiet.removeIf(known);
    EXPECT_TRUE(quiet.isEmpty()) << "nothing seen:\n" << quiet.join(u'\n').toStdString();
    EXPECT_TRUE(quietOnSelection.isEmpty()) << "nothing seen on the selected rectangle:\n"
                                            << quietOnSelection.join(u'\n').toStdString();
    QStringList refusedOnly;
    for (auto r = refusedButtons.cbegin(); r != refusedButtons.cend(); ++r)
        if (!actedButtons.contains(r.key()))
            refusedOnly << QStringLiteral("%1  [%2]").arg(r.value(), r.key());
    EXPECT_TRUE(refusedOnly.isEmpty()) << "only refused:\n" << refusedOnly.join(u'\n').toStdString();
    quietClicks.removeDuplicates();
    EXPECT_TRUE(quietClicks.isEmpty()) << "nothing seen:\n" << quietClicks.join(u'\n').toStdString();
    EXPECT_TRUE(doubleClicks.isEmpty()) << "no editor:\n" << doubleClicks.join(u'\n').toStdString();
    misjudged.removeDuplicates();
    EXPECT_TRUE(misjudged.isEmpty()) << "not what it offers:\n" << misjudged.join(u'\n').toStdString();
    lost.removeDuplicates();
    EXPECT_TRUE(lost.isEmpty()) << "not met again:\n" << lost.join(u'\n').toStdString();
    EXPECT_TRUE(overlaps.isEmpty()) << "unreachable controls:\n" << overlaps.join(u'\n').toStdString();
    cancelledFiles.removeDuplicates();
    for (const QString& c : cancelledFiles)
        std::printf("walk %d: no data file for %s\n", shard, c.toUtf8().constData());
    std::printf("walk %d: %d kinds opened\n", shard, int(kinds.size()));
    if (shard != 0)
        return;
    // Shown but disabled: only what has nothing to do yet on a new project.
    EXPECT_EQ(disabled.join(u'|').toStdString(), "18 撤销|19 恢复");
    // No item of the window tells the user that its part is missing.
    for (QAction* a : run.Ribbon->findChildren<QAction*>())
        for (const QString& tip : {a->toolTip(), a->statusTip()})
            EXPECT_FALSE(kRefusal.match(tip).hasMatch()) << a->text().toStdString() << ": " << tip.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shards, CommandWalkShard, testing::Range(0, kWalkShards));
