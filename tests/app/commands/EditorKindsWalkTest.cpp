// Every kind the object dispatcher or a plug-in opens an editor for, and the way a
// user on a new project makes the first object of it: a ribbon command, a gallery
// item, or the form of a kind made that way. The walk fails for a kind the
// table does not name, for an entry the window does not offer, and for a
// chain of forms that does not start at the window. Then the paths run as a
// user runs them, through the ribbon, the dialogs' tabs and buttons and the
// mouse on the drawing window, and a double click on what they made opens
// its editor: every conversion, the support templates, the arch axis and
// its model. (The objects the other commands leave on a new page are double
// clicked by the command walk.)
#include "../OrvixWindow.h"

#include "commands/UIRibbonCommandManger.h"
#include "kinds/ObjectDispatcher.h"
#include "kinds/ObjectTypeName.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "services/TarvolaObjectTypeListP.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTimer>

namespace {

enum class TWay
{
    Ribbon,  // a ribbon command (`entry`), then the steps
    Gallery, // an item (`item`) of the ribbon gallery `entry`
    Form,    // the form of the kind `item` makes it (the steps say how)
    Opens,   // no object of the kind is made; its form opens from the form of `item`
    None,    // no user path makes it yet
};

struct TPath
{
    const char16_t* Kind;
    TWay Way;
    quint32 Entry;
    const char16_t* Item;
    const char16_t* Steps;
};

constexpr quint32 kConvert = 74;
constexpr quint32 kToolWindow = 69; // the guide line opens the modelling tool window
constexpr quint32 kFunctionTables = 77;
constexpr quint32 kCommonTools = 118;

// clang-format off
const TPath kPaths[] = {
    {u"钢板桩特征线", TWay::Ribbon, kConvert, nullptr, u"钢板桩 › 特征线转化(&T)"},
    {u"钢便桥计算模式", TWay::Ribbon, kConvert, nullptr, u"钢便桥 › 转化为钢便桥计算模式(&B)"},
    {u"挂篮计算模式", TWay::Ribbon, kConvert, nullptr, u"挂篮 › 转化为挂篮计算模式(&G)"},
    {u"吊厢轮廓线对象", TWay::Ribbon, kConvert, nullptr, u"吊箱结构 › 转化成特征线(&T)"},
    {u"线路纵断面", TWay::Ribbon, 93, nullptr, u"创建纵断面: the form's object on OK"},
    {u"钢板桩计算模式", TWay::Ribbon, kConvert, nullptr, u"钢板桩 › 对象转化为钢板桩计算模式(&M)"},
    {u"桥梁临时结构计算模式", TWay::Ribbon, 75, nullptr, u"a support template page"},
    {u"钢管立柱对象", TWay::Ribbon, 75, nullptr, u"the steel-pipe Bailey support template"},
    {u"模板水平荷载", TWay::Ribbon, kConvert, nullptr, u"转化1 › 模板水平荷载(&L)"},
    {u"贝雷梁对象", TWay::Ribbon, 75, nullptr, u"the steel-pipe Bailey support template"},
    {u"钢管贝雷支架对象", TWay::Ribbon, 75, nullptr, u"the steel-pipe Bailey support template"},
    {u"桥梁纵断面计算对象", TWay::Ribbon, kConvert, nullptr, u"转化2 › 一般主梁纵断面对象(&Z)"},
    {u"图片附件", TWay::None, 0, nullptr, u"no command makes one; 资源信息 makes a 资源管理器"},
    {u"资源管理器", TWay::Ribbon, 127, nullptr, u"资源信息: the selected objects, or a picture when none is selected"},
    {u"普通桁架对象", TWay::Ribbon, kToolWindow, nullptr, u"standard truss"},
    {u"桥涵结构物", TWay::Ribbon, 91, nullptr, u"the selection, or the creation dialog"},
    {u"平分中矢布置", TWay::None, 0, nullptr, u"no command makes one; its form has no actions"},
    {u"铁路桥梁布置", TWay::Ribbon, 104, nullptr, u"the layout template, placed by a click"},
    {u"铁路桥梁基础模板", TWay::Ribbon, 105, nullptr, u"the foundation template"},
    {u"铁路桥梁墩身模板", TWay::Ribbon, 106, nullptr, u"the pier-body template"},
    {u"铁路桥梁顶帽模板", TWay::Ribbon, 107, nullptr, u"the top-cap template"},
    {u"铁路桥梁梁体模板", TWay::Ribbon, 108, nullptr, u"the beam-body template"},
    {u"铁路桥梁计算成果", TWay::Form, 0, u"铁路桥梁布置", u"its calculation"},
    {u"断链对象", TWay::Ribbon, 84, nullptr, u"the chainage-break form, placed on OK"},
    {u"路基横断面", TWay::Ribbon, 95, nullptr, u"the cross-section design form, placed on OK"},
    {u"一般路基横断面1", TWay::Ribbon, 96, nullptr, u"the selected outlines"},
    {u"隧道断面1", TWay::Ribbon, 99, nullptr, u"the selected outline"},
    {u"隧道中桩点偏移表", TWay::Ribbon, 98, nullptr, u"the offset-table form, placed on OK"},
    {u"参数化隧道轮廓线", TWay::Ribbon, 99, nullptr, u"nothing selected: the parametric page, placed on OK"},
    {u"地面线数据库", TWay::Ribbon, 101, nullptr, u"the measured ground-line form, placed on OK"},
    {u"坐标正反算数据", TWay::Ribbon, 114, nullptr, u"the coordinate form's object"},
    {u"风荷载计算", TWay::Form, 0, u"满堂支架布置表", u"its wind table"},
    {u"满堂支架布置表", TWay::Gallery, kFunctionTables, u"满堂支架布置表", nullptr},
    {u"基本荷载取值表", TWay::Gallery, kFunctionTables, u"标准荷载取值表", nullptr},
    {u"满堂支架计算书表", TWay::Form, 0, u"满堂支架布置表", u"its calculation"},
    {u"纵向方木", TWay::Form, 0, u"满堂支架布置表", u"its layout"},
    {u"横向立杆", TWay::Ribbon, kConvert, nullptr, u"转化2 › 碗扣支架横向立杆(&W)"},
    {u"纵向立杆", TWay::Ribbon, kConvert, nullptr, u"转化2 › 碗扣支架纵向立杆(&N)"},
    {u"构件表", TWay::Form, 0, u"满堂支架布置表", u"its layout"},
    {u"钢管贝雷布置表", TWay::Gallery, kFunctionTables, u"钢管贝雷布置表", nullptr},
    {u"横向贝雷组", TWay::Form, 0, u"钢管贝雷布置表", u"its layout"},
    {u"平面贝雷组", TWay::Form, 0, u"钢管贝雷布置表", u"its layout"},
    {u"平面大横梁", TWay::Form, 0, u"钢管贝雷布置表", u"its layout"},
    {u"立面钢管贝雷支架", TWay::Form, 0, u"钢管贝雷布置表", u"its layout"},
    {u"钢管贝雷支架成果表", TWay::Form, 0, u"钢管贝雷布置表", u"its calculation"},
    {u"钢管纵梁布置表", TWay::Form, 0, u"钢管贝雷布置表", u"its calculation"},
    {u"表格对象", TWay::Ribbon, 44, nullptr, u"the table designer, placed on OK"},
    {u"线荷载", TWay::Form, 0, u"一般截面特性", u"its line loads"},
    {u"桥墩立面数据库对象", TWay::Form, 0, u"点坐标标注对象", u"铁路曲线桥墩类型(&Q)"},
    {u"铁路右线资料", TWay::Form, 0, u"点坐标标注对象", u"铁路曲线桥墩类型(&Q)"},
    {u"坐标正反算数据库", TWay::None, 0, nullptr, u"no command makes one; 坐标正反算 makes 坐标正反算数据"},
    {u"桥墩立面对象", TWay::Form, 0, u"桥墩立面数据库对象", u"its placing"},
    {u"连续梁纵断面模型", TWay::Gallery, kCommonTools, u"线形监测", u"nothing selected: the model workbook, placed by a click"},
    {u"铁路桥墩", TWay::Form, 0, u"点坐标标注对象", u"铁路曲线桥墩类型(&Q)"},
    {u"铁路曲线桥平分中矢法对象", TWay::Form, 0, u"点坐标标注对象", u"铁路曲线桥墩类型(&Q)"},
    {u"铁路曲线平面布置", TWay::Form, 0, u"点坐标标注对象", u"铁路曲线桥墩类型(&Q)"},
    {u"主梁节段模型", TWay::None, 0, nullptr, u"made only by its own form"},
    {u"桥梁施工阶段规划对象", TWay::Form, 0, u"连续梁单元节段", u"its stage planning"},
    {u"铁路模型数据对象", TWay::Form, 0, u"点坐标标注对象", u"铁路模型数据对象(&U)"},
    {u"地铁车站主体结构", TWay::Ribbon, kConvert, nullptr, u"转化2 › 地铁车站计算对象(&T)"},
    {u"铁路布板对象", TWay::Form, 0, u"点坐标标注对象", u"线路梁孔(&T) or 梁孔布板(&K)"},
    {u"施工监测对象", TWay::Ribbon, kConvert, nullptr, u"转化2 › 施工监控信息(&S)"},
    {u"沉降观测处理", TWay::Form, 0, u"点坐标标注对象", u"沉降观测对象(&J)"},
    {u"钢板桩对象", TWay::Ribbon, kConvert, nullptr, u"转化2 › 钢板桩对象(&G)"},
    {u"预应力钢束几何对象", TWay::Ribbon, kToolWindow, nullptr, u"创建预应力钢束曲线"},
    {u"缆索吊装计算", TWay::Ribbon, kToolWindow, nullptr, u"cable crane"},
    {u"螺栓群对象", TWay::Ribbon, kConvert, nullptr, u"转化1 › 螺栓连接(&Q)"},
    {u"桥墩单元节段", TWay::Ribbon, kConvert, nullptr, u"转化2 › 桥墩单元(&Q)"},
    {u"三维节点约束", TWay::Ribbon, kConvert, nullptr, u"转化1 › 三维节点约束(&S)"},
    {u"型钢对象", TWay::Ribbon, 75, nullptr, u"the cross beams of the steel-pipe Bailey support template"},
    {u"挂蓝对象", TWay::Ribbon, kConvert, nullptr, u"转化2 › 挂蓝计算(&A)"},
    {u"信息管理对象", TWay::None, 0, nullptr, u"its form's 转化为信息对象(&X) does nothing"},
    {u"空间杆件有限元连接线", TWay::Ribbon, kConvert, nullptr, u"转化1 › 杆元指示线(&G)"},
    {u"轴心压杆", TWay::Opens, 0, u"一般截面特性", u"压杆稳定性计算(&A)"},
    {u"箭头对象", TWay::Ribbon, 43, nullptr, u"two clicks"},
    {u"多指示线", TWay::Ribbon, 73, nullptr, u"the boundary line"},
    {u"基本桥涵对象", TWay::Form, 0, u"点坐标标注对象", u"典型桥涵(&X)"},
    {u"文本框对象", TWay::Form, 0, u"文本对象", u"its frame"},
    {u"表格", TWay::Gallery, kCommonTools, u"钢筋明细表", nullptr},
    {u"连续梁单元节段", TWay::Ribbon, kConvert, nullptr, u"转化1 › 梁结构计算模型（&B）"},
    {u"点坐标标注对象", TWay::Ribbon, 119, nullptr, u"clicks, ended by a double click"},
    {u"普通钢筋横断面", TWay::Gallery, kCommonTools, u"钢筋旁点筋", nullptr},
    {u"点钢筋标注对象", TWay::Form, 0, u"普通钢筋横断面", u"its marks"},
    {u"普通钢筋符号标注", TWay::Gallery, kCommonTools, u"钢筋编号", nullptr},
    {u"荷载组合对象", TWay::None, 0, nullptr, u"no command makes one; its form stores into one"},
    {u"箱梁平面对象", TWay::Gallery, kCommonTools, u"等宽箱梁平面", nullptr},
    {u"变截面箱梁纵对象", TWay::Ribbon, kToolWindow, nullptr, u"girder elevation"},
    {u"单元空间荷载", TWay::Ribbon, kToolWindow, nullptr, u"element space load"},
    {u"支座对象", TWay::Ribbon, kConvert, nullptr, u"转化1 › 固定铰支座(&J)"},
    {u"钢管横断面", TWay::Gallery, kCommonTools, u"钢管混凝土拱桥设计与计算工具", nullptr},
    {u"线路纵断面计算对象", TWay::Form, 0, u"铁路模型数据对象", u"its profile"},
    {u"对象选择器", TWay::Ribbon, kToolWindow, nullptr, u"the section copied to a selector"},
    {u"圆", TWay::Ribbon, 39, nullptr, nullptr},
    {u"矩形", TWay::Ribbon, 38, nullptr, nullptr},
    {u"圆弧", TWay::Ribbon, 40, nullptr, nullptr},
    {u"里程桩号", TWay::Ribbon, 88, nullptr, u"a line on the route"},
    {u"桥台对象", TWay::None, 0, nullptr, u"the stake-line form shows one; none of its commands makes one"},
    {u"桥桩对象", TWay::Form, 0, u"里程桩号", u"its pile"},
    {u"斜涵对象", TWay::Form, 0, u"里程桩号", u"its culvert"},
    {u"斜涵正交对象", TWay::Form, 0, u"里程桩号", u"its culvert"},
    {u"测量控制桩", TWay::Form, 0, u"导线平差对象", u"创建控制桩(&K)"},
    {u"隧道炮眼", TWay::Form, 0, u"点坐标标注对象", u"隧道炮眼(&P)"},
    {u"基本缓和曲线段", TWay::None, 0, nullptr, u"no command makes one"},
    {u"线路计算对象", TWay::Ribbon, 87, nullptr, u"the selected chain"},
    {u"文本对象", TWay::Ribbon, 42, nullptr, u"two clicks"},
    {u"一般截面特性", TWay::Ribbon, 68, nullptr, u"the selected outline"},
    {u"箱型截面", TWay::Ribbon, 67, nullptr, u"the typical-section mode"},
    {u"组合线", TWay::Ribbon, 37, nullptr, nullptr},
    {u"导线平差对象", TWay::Gallery, kCommonTools, u"导线近似平差", nullptr},
    {u"预应力钢束对象", TWay::Ribbon, kConvert, nullptr, u"转化2 › 预应力钢束对象(&U)"},
    {u"节点荷载", TWay::Ribbon, kConvert, nullptr, u"转化1 › 荷载转化(&T)"},
    {u"单元集中荷载", TWay::Form, 0, u"一般平面单元单元", u"its loads"},
    {u"单元均布荷载", TWay::Form, 0, u"一般平面单元单元", u"its loads"},
    {u"平面刚架网格对象", TWay::Ribbon, kToolWindow, nullptr, u"standard frame"},
    {u"平面桁架及刚架单元对象", TWay::Ribbon, kConvert, nullptr, u"转化1 › 梁结构计算模型（&B）"},
    {u"一般平面单元单元", TWay::Ribbon, kConvert, nullptr, u"转化1 › 梁结构计算模型（&B）"},
    {u"拱轴线", TWay::Ribbon, kToolWindow, nullptr, u"arch axis"},
    {u"钢管吊装扣索", TWay::Form, 0, u"拱轴线", u"its segment models' buckle cables"},
    {u"钢管吊装连续段计算模型，支点铰支", TWay::Form, 0, u"拱轴线", u"its segment models"},
    {u"钢管吊装连续段计算模型，支点固定", TWay::Form, 0, u"拱轴线", u"创建连续段(&M)"},
    {u"尺寸线", TWay::Ribbon, 41, nullptr, u"the dimension mode"},
    {u"影响线加载对象", TWay::Form, 0, u"对象选择器", u"an element's influence line"},
    // The kinds of the plug-ins.
    {u"图表对象", TWay::Ribbon, 45, nullptr, u"the sample chart, placed by a click"},
    {u"特征建模基准", TWay::Gallery, 133, u"三维特征建模基准", u"placed by a click"},
    {u"特征建模杆件", TWay::None, 0, nullptr, u"no command makes one; the feature-modelling form only lists them"},
};
// clang-format on

QString Text(const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); }

} // namespace

TEST_F(OrvixWindowTest, EveryEditorKindIsMadeFromTheWindow)
{
    QMap<QString, const TPath*> paths;
    for (const TPath& p : kPaths) {
        EXPECT_FALSE(paths.contains(Text(p.Kind))) << Text(p.Kind).toStdString();
        paths.insert(Text(p.Kind), &p);
    }
    // The dispatcher's kinds and those the plug-ins loaded at start-up register with an editor.
    const QStringList pluginKinds = RegisteredEditorTypeNames();
    const QStringList kinds = EditorKindNames() + pluginKinds;
    for (const QString& k : kinds) {
        EXPECT_TRUE(paths.contains(k)) << "no user path names " << k.toStdString();
        // The start-up installs the editor of every kind of the dispatcher.
        EXPECT_TRUE(pluginKinds.contains(k) || HasObjectEditor(EditorFormOfKindName(k))) << k.toStdString();
    }
    for (const QString& k : paths.keys())
        EXPECT_TRUE(kinds.contains(k)) << "not a kind of the dispatcher or a plug-in: " << k.toStdString();

    auto* ribbon = dynamic_cast<TUIRibbonCommandManger*>(GetUIRibbonCommandManger().get());
    ASSERT_NE(ribbon, nullptr);
    const auto galleryHas = [&](quint32 gallery, const QString& caption) {
        const TUIRibbonCommandCollectionItems items = ribbon->CollectionItems(gallery);
        for (int i = 0; i < items.size(); ++i)
            if (items[i].Description.trimmed() == caption)
                return true;
        return false;
    };
    // Where the chain of forms of a kind starts: a ribbon command or gallery
    // item the window offers, or nothing.
    const std::function<bool(const QString&, int)> reached = [&](const QString& kind, int depth) {
        const TPath* p = paths.value(kind);
        if (!p || depth > 8)
            return false;
        switch (p->Way) {
        case TWay::Ribbon: return Enabled(p->Entry);
        case TWay::Gallery: return Enabled(p->Entry) && galleryHas(p->Entry, Text(p->Item));
        case TWay::Form:
        case TWay::Opens: return reached(Text(p->Item), depth + 1);
        case TWay::None: return false;
        }
        return false;
    };

    QStringList none;
    for (const TPath& p : kPaths) {
        const QString kind = Text(p.Kind);
        if (p.Way == TWay::None) {
            none << kind;
            continue;
        }
        EXPECT_TRUE(reached(kind, 0)) << kind.toStdString() << ": " << Text(p.Steps).toStdString();
    }
    // The kinds still without a user path, named here so that a new one fails.
    const QStringList knownNone{"图片附件",     "平分中矢布置", "坐标正反算数据库", "主梁节段模型", "信息管理对象",
                                "荷载组合对象", "桥台对象",     "基本缓和曲线段",   "特征建模杆件"};
    EXPECT_EQ(none, knownNone);
}

namespace {

// The window a user drives through a path: each dialog that comes up gets
// the next press of the path when it has that button (on any of its tabs),
// and is closed otherwise, its title kept.
class KindPathTest : public OrvixWindowTest
{
protected:
    struct TStep
    {
        QString Tab;     // the tab the button is on (empty: any)
        QString Caption; // without its accelerator mark
    };

    void SetUp() override
    {
        OrvixWindowTest::SetUp();
        m_messages = SetMessageBoxHandler([this](const QString& text, unsigned short, const QString&) {
            said << text;
            return int(IDOK);
        });
        driver.setInterval(1);
        QObject::connect(&driver, &QTimer::timeout, [this] { Drive(); });
        driver.start();
    }
    void TearDown() override
    {
        driver.stop();
        Modes().ResetDrawingModesAndSelection();
        ClearMylinesStore();
        OrvixWindowTest::TearDown();
        SetMessageBoxHandler(m_messages);
    }

    static QString Plain(QString caption)
    {
        static const QRegularExpression mark(QStringLiteral("\\(?&(\\w)\\)?|（&\\w）"));
        return caption.remove(mark).trimmed();
    }
    static QString TabOf(QWidget* c, QWidget* w, QTabWidget** tabs, QWidget** page)
    {
        for (QWidget* x = c; x && x != w; x = x->parentWidget())
            if (auto* t = qobject_cast<QTabWidget*>(x->parentWidget() ? x->parentWidget()->parentWidget() : nullptr);
                t && t->indexOf(x) >= 0) {
                *tabs = t;
                *page = x;
                return t->tabText(t->indexOf(x));
            }
        return {};
    }
    // The next step's button in w (on any of its tabs, brought to the
    // front), taken from the path; null when w has none.
    QAbstractButton* Pressable(QWidget* w)
    {
        if (steps.isEmpty())
            return nullptr;
        const TStep step = steps.first();
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            QTabWidget* tabs = nullptr;
            QWidget* page = nullptr;
            const QString tab = TabOf(b, w, &tabs, &page);
            if (Plain(b->text()) != step.Caption || (!step.Tab.isEmpty() && Plain(tab) != step.Tab))
                continue;
            steps.removeFirst();
            if (tabs)
                tabs->setCurrentWidget(page);
            return b;
        }
        return nullptr;
    }
    // The next step's tool-bar action in w.
    QAction* PressableAction(QWidget* w)
    {
        if (steps.isEmpty() || !steps.first().Tab.isEmpty())
            return nullptr;
        for (QAction* a : w->findChildren<QAction*>())
            if (Plain(a->text()) == steps.first().Caption) {
                steps.removeFirst();
                return a;
            }
        return nullptr;
    }
    void Drive()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->property("pathBusy").toBool())
            return;
        if (!w->property("pathSeen").toBool()) {
            w->setProperty("pathSeen", true);
            shown << w->windowTitle();
        }
        w->setProperty("pathBusy", true);
        const QPointer<QWidget> p(w);
        if (QAbstractButton* b = Pressable(w)) {
            QTimer::singleShot(0, w, [p, b = QPointer<QAbstractButton>(b)] {
                if (b)
                    b->click();
                if (p)
                    p->setProperty("pathBusy", false);
            });
            return;
        }
        if (QAction* a = PressableAction(w)) {
            QTimer::singleShot(0, w, [p, a = QPointer<QAction>(a)] {
                if (a)
                    a->trigger();
                if (p)
                    p->setProperty("pathBusy", false);
            });
            return;
        }
        // Nothing of the path here: closed, and seen anew when shown again.
        QTimer::singleShot(0, w, [p] {
            if (!p)
                return;
            p->setProperty("pathSeen", false);
            if (auto* d = qobject_cast<QDialog*>(p.data()))
                d->reject();
            else
                p->close();
            p->setProperty("pathBusy", false);
        });
    }
    void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }

    static TOLines LastOfKind(int kind) { return ObjectsOnPage(kind).value(ObjectsOnPage(kind).size() - 1); }
    // The title of the window a double click on an object of the kind
    // opens (empty: none opened).
    QString DoubleClickOn(int kind)
    {
        Modes().ResetDrawingModesAndSelection();
        const TOLinesSet objects = ObjectsOnPage(kind);
        for (qsizetype i = objects.size() - 1; i >= 0; --i) {
            const QPoint p = PointOn(objects[i]);
            if (p.x() < 0)
                continue;
            const qsizetype before = shown.size();
            DoubleClick(p);
            Settle();
            return shown.size() > before ? shown[before] : QString();
        }
        ADD_FAILURE() << "no point picks one of the " << objects.size() << " objects of kind " << kind;
        return {};
    }
    // A horizontal or vertical two-point polyline, or a rectangle, drawn
    // and selected.
    enum class TShape
    {
        Line,
        Rectangle,
        Vertical
    };
    void DrawSelected(TShape shape)
    {
        const QPoint c = Surface()->rect().center();
        if (shape == TShape::Rectangle) {
            Exec(38);
            Click(c - QPoint(80, 50));
            Click(c + QPoint(80, 50));
        } else {
            const QPoint d = shape == TShape::Line ? QPoint(80, 0) : QPoint(0, 80);
            Exec(37);
            Click(c - d);
            Click(c + d);
            DoubleClick(c + d);
        }
        Settle();
        Modes().ResetDrawingModesAndSelection();
        Exec(21);
    }

    QTimer driver;
    QList<TStep> steps;
    QStringList shown;
    QStringList said;

private:
    MessageBoxHandler m_messages;
};

} // namespace

// The calculation-mode dialog of command 75 puts the Bailey support
// template on a new page; its mode object, Bailey groups, cross beams,
// columns and the support elevation open their editors on a double click.
TEST_F(KindPathTest, BaileyTemplateObjectsOpenTheirEditors)
{
    steps = {{{}, QStringLiteral("钢管贝雷满堂支架计算模式II")}};
    const int pages = run.Manager->PageCount();
    Exec(75);
    Settle();
    ASSERT_TRUE(steps.isEmpty()) << shown.join(u'|').toStdString();
    ASSERT_EQ(run.Manager->PageCount(), pages + 1);
    for (const auto& [kind, title] : {std::pair{kBeiLeiKind, QStringLiteral("贝雷组对象")},
                                      {kXgMemberKind, QStringLiteral("大横梁型钢对象")},
                                      {kGangGuanLiZhuKind, QStringLiteral("钢管立柱")},
                                      {kBeiLeiZdmKind, QStringLiteral("钢管贝雷支架")}})
        EXPECT_EQ(DoubleClickOn(kind).toStdString(), title.toStdString()) << kind;
    // The beam-column template's mode object opens the mode form.
    steps = {{{}, QStringLiteral("梁柱式满堂支架计算模式")}};
    Exec(75);
    Settle();
    ASSERT_TRUE(steps.isEmpty()) << shown.join(u'|').toStdString();
    EXPECT_EQ(DoubleClickOn(kBridgeTemStructureCalcKind).toStdString(), "桥梁临时结构模式");
    EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
}

// The conversion dialog of command 74 turns the selected line into a steel
// member (转化3) or a suspended-box outline (吊箱结构); each opens its editor.
TEST_F(KindPathTest, ConvertedMembersAndBoxOutlinesOpenTheirEditors)
{
    for (const auto& [tab, caption, kind, closed, title] :
         {std::tuple{QStringLiteral("转化3"), QStringLiteral("型钢转化"), kSteelMemberObjectKind, false,
                     "大横梁型钢对象"},
          {QStringLiteral("吊箱结构"), QStringLiteral("转化成特征线"), kHangingBoxLineKind, true, "钢吊箱计算对象"}}) {
        ClearMylinesStore();
        DrawSelected(closed ? TShape::Rectangle : TShape::Line);
        steps = {{tab, caption}};
        Exec(74);
        Settle();
        ASSERT_TRUE(steps.isEmpty()) << caption.toStdString() << " " << shown.join(u'|').toStdString();
        EXPECT_EQ(DoubleClickOn(kind).toStdString(), title) << kind << " " << said.join(u'|').toStdString();
    }
}

// The modelling tool window of a guide line draws an arch axis; its form,
// opened by a double click, makes the continuous fixed-support model, whose
// double click opens the cable form.
TEST_F(KindPathTest, ArchAxisMakesTheContinuousModel)
{
    steps = {{{}, QStringLiteral("拱结构模型")}, {{}, QStringLiteral("创建拱轴线")}};
    Exec(69);
    const QPoint c = Surface()->rect().center();
    Click(c - QPoint(150, 0));
    Click(c + QPoint(150, 0));
    Settle();
    ASSERT_TRUE(steps.isEmpty()) << shown.join(u'|').toStdString();
    ASSERT_GT(LastOfKind(kArchAxisKind).size(), 10);
    steps = {{{}, QStringLiteral("创建连续段")}};
    EXPECT_EQ(DoubleClickOn(kArchAxisKind).toStdString(), "拱轴线");
    ASSERT_TRUE(steps.isEmpty()) << shown.join(u'|').toStdString();
    EXPECT_EQ(DoubleClickOn(kArchFixedSegmentModelKind).toStdString(), "扣索设计");
}

// Every kind the conversion dialog makes, from a selected line or, where it
// is refused, a selected rectangle or vertical line: the tab and button the
// table names leave an object of the kind (or, for a button that makes one
// of several kinds by what it is given, of one of them), whose double click
// opens a window.
TEST_F(KindPathTest, EveryConvertedKindOpensAWindow)
{
    QMap<QString, QStringList> byButton;
    for (const TPath& p : kPaths)
        if (p.Way == TWay::Ribbon && p.Entry == kConvert)
            byButton[Text(p.Steps)] << Text(p.Kind);
    QStringList failed;
    for (auto it = byButton.cbegin(); it != byButton.cend(); ++it) {
        const QStringList path = it.key().split(QStringLiteral(" › "));
        TOLines made;
        for (TShape shape : {TShape::Line, TShape::Rectangle, TShape::Vertical}) {
            ClearMylinesStore();
            DrawSelected(shape);
            steps = {{path[0].trimmed(), Plain(path[1])}};
            Exec(74);
            Settle();
            for (const TOLines& o : GetMylinesOlinesSet())
                if (o.size() > 1 && it.value().contains(GetOlinesTypeName(o)))
                    made = o;
            if (!steps.isEmpty() || made.size() > 1)
                break;
        }
        const QString kinds = it.value().join(u'/');
        if (!steps.isEmpty()) {
            failed << kinds + QStringLiteral(": no button ") + it.key();
            steps.clear();
            continue;
        }
        if (made.size() < 2) {
            failed << kinds + QStringLiteral(": not made; said ") + said.join(u'|');
            continue;
        }
        said.clear();
        const QPoint at = PointOn(made);
        const qsizetype before = shown.size();
        if (at.x() >= 0) {
            Modes().ResetDrawingModesAndSelection();
            DoubleClick(at);
            Settle();
        }
        if (shown.size() == before)
            failed << GetOlinesTypeName(made) + QStringLiteral(": ") + said.value(0, QStringLiteral("nothing"));
        said.clear();
    }
    // A scaffold pole opens its form only in a mode frame that holds the
    // section or girder profile it is calculated with; a lone pole says so.
    EXPECT_EQ(failed.join(u'\n').toStdString(),
              "横向立杆: 矩形框中只能有一个截面对象，多于一个或没有将不能计算，操作失败！\n"
              "纵向立杆: 框选范围内必须有且只能有1个主梁纵断面对象（找到0个）。主梁纵断面对象由画好的纵断面轮廓线和节段"
              "分界线经“对象强制转化”中的“一般主梁纵断面对象”得到，画计算模式框时把它框在框内。");
}
