#include "piers/TieluQiaoLiangZongHeP.h"
#include "RailwayHelp.h"

#include "piers/TieLuPierFm.h"
#include "piers/TieLuQiaoLiangZongHe.h"

#include "alignment/RouteProject.h"
#include "setout/ProfileHeight.h"
#include "stakes/RouteLineHelpers.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"
#include "forms/DialogSupport.h"
#include "forms/GridWidgetAdapter.h"

#include "edit/OlinesEdit.h"
#include "excel/ExcelOutput.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "select/OlinesSelect.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "tables/OlinesTables.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Tarvola 2017");

void SetRows(QTableWidget* grid, int rows)
{
    grid->setRowCount(rows);
    NumberTableWidgetRows(*grid);
}

QSpinBox* Spin(int min, int max)
{
    auto* s = new QSpinBox;
    s->setRange(min, max);
    return s;
}

// The objects of the kind on all pages, those of the shown page first.
TOLinesSet TypesShownPageFirst(int kind)
{
    const TOLinesSet all = ::GetAllPagesOlinesSetOfUseType(kind);
    const int shown = ProjectManager().PageIndex();
    TOLinesSet first{TOLines()}, rest;
    for (qsizetype i = 1; i < all.size(); ++i)
        (all[i].size() > 0 && all[i][0].ControlValue == shown ? first : rest).append(all[i]);
    first.append(rest);
    return first;
}

} // namespace

TTieLuQiaoLiangZongHeFm::TTieLuQiaoLiangZongHeFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TTieLuQiaoLiangZongHeFm"));
    setWindowTitle(QStringLiteral("铁路简支梁桥平分中矢法总体布置与坐标计算对象"));
    resize(900, 560);
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    root->addWidget(PageControl1);

    auto* joints = new QWidget;
    auto* l1 = new QVBoxLayout(joints);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("桥梁总数:")));
    SpinEdit1 = Spin(1, 1000);
    top->addWidget(SpinEdit1);
    auto* kind = new QGroupBox(QStringLiteral("铁路类型"));
    auto* kl = new QHBoxLayout(kind);
    auto* dbl = new QRadioButton(QStringLiteral("双线铁路"));
    dbl->setChecked(true);
    kl->addWidget(dbl);
    kl->addWidget(new QRadioButton(QStringLiteral("单线铁路")));
    top->addWidget(kind);
    top->addStretch();
    l1->addLayout(top);
    StringGrid1 = new QTableWidget(1, kZhColumns - 1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels(ZongHeJointHeadings().mid(1));
    NumberTableWidgetRows(*StringGrid1);
    l1->addWidget(StringGrid1);
    PageControl1->addTab(joints, QStringLiteral("桥墩布置数据"));

    auto* runs = new QWidget;
    auto* g = new QGridLayout(runs);
    Button7 = new QPushButton(QStringLiteral("桥墩平面模拟放样图(&F)"));
    Button7Table = new QPushButton(QStringLiteral(" 桥墩特征点坐标EXCELL表(&X)"));
    Button3 = new QPushButton(QStringLiteral("墩帽垫石平面放样图(&T)"));
    Button3Table = new QPushButton(QStringLiteral("墩帽垫石坐标EXCELL表(&Z)"));
    Button10 = new QPushButton(QStringLiteral("支座中心平面放样图(&Z)"));
    Button10Table = new QPushButton(QStringLiteral("支座布置坐标EXCELL表(&X)"));
    Button9 = new QPushButton(QStringLiteral("桥梁平面布置简图(&P)"));
    Button5 = new QPushButton(QStringLiteral("桥梁立面布置简图(&M)"));
    g->addWidget(Button7, 0, 0);
    g->addWidget(Button7Table, 0, 1);
    g->addWidget(Button3, 1, 0);
    g->addWidget(Button3Table, 1, 1);
    g->addWidget(Button10, 2, 0);
    g->addWidget(Button10Table, 2, 1);
    g->addWidget(Button9, 3, 0);
    g->addWidget(Button5, 3, 1);
    // The stake-out forms of the three groups have no action.
    int row = 4;
    for (const char16_t* group : {u"桩基放样与检查表", u"承台放样与检查表", u"墩帽垫石放样与检查表"}) {
        auto* box = new QGroupBox(QString::fromUtf16(group));
        auto* bl = new QHBoxLayout(box);
        for (const char16_t* caption : {u"放样与检查表单生成(&B)", u"放样与检查表单 打印(&B)"}) {
            auto* b = new QPushButton(QString::fromUtf16(caption));
            b->setEnabled(false);
            bl->addWidget(b);
        }
        g->addWidget(box, row++, 0, 1, 2);
    }
    PageControl1->addTab(runs, QStringLiteral("布置与坐标计算"));

    auto* info = new QWidget;
    auto* l3 = new QVBoxLayout(info);
    auto* it = new QHBoxLayout;
    it->addWidget(new QLabel(QStringLiteral("信息总数:")));
    SpinEdit3 = Spin(1, 1000);
    it->addWidget(SpinEdit3);
    it->addStretch();
    l3->addLayout(it);
    StringGrid3 = new QTableWidget(8, 2);
    StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
    GridToTableWidget(ZongHeInfoGrid(), *StringGrid3);
    l3->addWidget(StringGrid3);
    PageControl1->addTab(info, QStringLiteral("工程信息"));

    Button18 = new QPushButton(QStringLiteral("保存(&S)"));
    Button1 = new QPushButton(QStringLiteral("关闭(&C)"));
    Button2 = new QPushButton(QStringLiteral("帮助(&H)"));
    root->addLayout(ButtonRow({Button18, Button2, Button1}));
    {
        const QSignalBlocker b1(SpinEdit1), b3(SpinEdit3);
        SpinEdit1->setValue(1);
        SpinEdit3->setValue(8);
    }
    PageControl1->setCurrentIndex(0);

    auto* menu = new QMenu(this);
    connect(menu->addAction(QStringLiteral("导入EXCELL表(&I)")), &QAction::triggered, this,
            [this] { EXCELLI1Click(QGuiApplication::clipboard()->text()); });
    connect(menu->addAction(QStringLiteral("导出到EXCELL表(&X)")), &QAction::triggered, this,
            [this] { EXCELLO1Click(); });
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(StringGrid1->viewport()->mapToGlobal(p)); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) { SetRows(StringGrid1, v); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int v) { SetRows(StringGrid3, v); });
    connect(Button18, &QPushButton::clicked, this, [this] { Button18Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(0); });
    connect(Button7Table, &QPushButton::clicked, this, [this] { Button7Click(100); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(0); });
    connect(Button3Table, &QPushButton::clicked, this, [this] { Button3Click(100); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(0); });
    connect(Button10Table, &QPushButton::clicked, this, [this] { Button10Click(100); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [] { ShowFormHelp(kRailwayHelp); });
}

void TTieLuQiaoLiangZongHeFm::FormInitialize()
{
    CopyOlines = Olines;
    TStringGridData joints = ZongHeJointGrid(1), info = ZongHeInfoGrid();
    LoadStringGridFromOlines(Olines, joints, 1);
    LoadStringGridFromOlines(Olines, info, 2);
    const QStringList heads = ZongHeJointHeadings();
    for (int c = 0; c < kZhColumns; ++c)
        joints.SetCells(c, 0, heads[c]);
    GridToTableWidget(joints, *StringGrid1);
    GridToTableWidget(info, *StringGrid3);
    NumberTableWidgetRows(*StringGrid1);
    {
        const QSignalBlocker b1(SpinEdit1), b3(SpinEdit3);
        SpinEdit1->setValue(std::max(StringGrid1->rowCount(), 1));
        // The count follows the stored rows, so none is cut off.
        SpinEdit3->setValue(std::max(StringGrid3->rowCount(), 1));
    }
    DeleteOlinesHiddenLines(Olines);
}

bool TTieLuQiaoLiangZongHeFm::Button18Click()
{
    const TPageStoreRollback keepPage;
    if (Olines.size() < 2)
        return false;
    TOLines o = Olines;
    SetOlinesUseTypeExceptTextAndArrow(kRailwayZongHeKind, o);
    const TLine templ = o[1];
    o.append(SaveStringGridToOlines(templ, *StringGrid1, 1).mid(1));
    o.append(SaveStringGridToOlines(templ, *StringGrid3, 2).mid(1));
    DeleteMylinesOlinesOfLine(CopyOlines.size() > 1 ? CopyOlines[1] : Olines[1]);
    AppendOlinesToMylines(o);
    CopyOlines = o;
    if (IWindowHost* host = ActiveWindowHost())
        host->RedrawActivePage();
    accept();
    return true;
}

bool TTieLuQiaoLiangZongHeFm::Run(TZongHeRun run, int tag)
{
    const TOLines route = ProjectCentreLine();
    if (run == TZongHeRun::Plan && route.size() < 2) {
        ShowMessageBox(QStringLiteral(" 需要创建线路中线后再操作，操作失败！"), MB_OK | MB_ICONWARNING, kCaption);
        return false;
    }
    TZongHeResult result;
    try {
        const TStringGridData joints = GridFromTableWidget(*StringGrid1);
        const TOLinesSet pierTypes =
            run == TZongHeRun::Piers ? TypesShownPageFirst(kRailwayPierKind) : TOLinesSet{TOLines()};
        const TOLinesSet capTypes = run == TZongHeRun::Caps || run == TZongHeRun::Bearings
                                        ? TypesShownPageFirst(kRailwayCapKind)
                                        : TOLinesSet{TOLines()};
        result = RunZongHeLayout(joints, run, route, pierTypes, capTypes);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, QString());
        return false;
    }
    if (tag == 100) {
        const TOLines list = ZongHePointList(result);
        if (list.size() > 1 && !RunFormCommand([&] { ShowPointCoordinateTableInExcel(list); }))
            return false;
    } else
        AppendOlinesSetAsNewPage(ZongHeDrawingPage(result, route));
    accept();
    return true;
}

bool TTieLuQiaoLiangZongHeFm::Button7Click(int tag) { return Run(TZongHeRun::Piers, tag); }
bool TTieLuQiaoLiangZongHeFm::Button3Click(int tag) { return Run(TZongHeRun::Caps, tag); }
bool TTieLuQiaoLiangZongHeFm::Button10Click(int tag) { return Run(TZongHeRun::Bearings, tag); }
bool TTieLuQiaoLiangZongHeFm::Button9Click() { return Run(TZongHeRun::Plan, 0); }

bool TTieLuQiaoLiangZongHeFm::Button5Click()
{
    const TOLines profile = GetUniqueProfileForHeights();
    if (profile.size() < 2) {
        ShowMessageBox(QStringLiteral("没有纵断面对象,或者有多个纵断面对象而没有用矩形对象框选 "),
                       MB_OK | MB_ICONWARNING, QStringLiteral(" "));
        return false;
    }
    TOLines sketch;
    if (!RunFormCommand([&] { sketch = ZongHeElevationSketch(GridFromTableWidget(*StringGrid1), profile); }))
        return false;
    AppendOlinesSetAsNewPage({TOLines(), sketch});
    accept();
    return true;
}

void TTieLuQiaoLiangZongHeFm::EXCELLI1Click(const QString& text)
{
    PasteRowsIntoTable(*StringGrid1, SpinEdit1, text);
    NumberTableWidgetRows(*StringGrid1);
}

void TTieLuQiaoLiangZongHeFm::EXCELLO1Click()
{
    TStringGridData g = GridFromTableWidget(*StringGrid1);
    const QStringList heads = ZongHeJointHeadings();
    for (int c = 1; c < g.ColCount(); ++c)
        g.SetCells(c, 0, heads.value(c));
    RunFormCommand([&] { ShowStringGridInExcelFromCol1(g); });
}

TTLPFZSFrm::TTLPFZSFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TTLPFZSFrm"));
    setWindowTitle(QStringLiteral("铁路桥梁平分中矢计算"));
    auto* root = new QVBoxLayout(this);
    auto* tabs = new QTabWidget;
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("桥梁名称：")));
    head->addWidget(new QLineEdit);
    head->addWidget(new QLabel(QStringLiteral("行数：")));
    head->addWidget(Spin(0, 10000));
    l->addLayout(head);
    l->addWidget(new QTableWidget(1, 5));
    auto* buttons = new QHBoxLayout;
    for (const char16_t* c : {u"创建桥梁布置", u"曲线布置图", u"曲线计算表"})
        buttons->addWidget(new QPushButton(QString::fromUtf16(c)));
    l->addLayout(buttons);
    auto* spacing = new QGroupBox(QStringLiteral("线间距"));
    auto* sl = new QHBoxLayout(spacing);
    sl->addWidget(new QLabel(QStringLiteral("直线间距：")));
    sl->addWidget(new QLineEdit(QStringLiteral("4.8")));
    sl->addWidget(new QPushButton(QStringLiteral("计算")));
    l->addWidget(spacing);
    auto* ecc = new QGroupBox(QStringLiteral("偏心计算"));
    auto* el = new QHBoxLayout(ecc);
    el->addWidget(new QPushButton(QStringLiteral("偏心试算")));
    auto* choice = new QComboBox;
    choice->addItems({QStringLiteral("大跨"), QStringLiteral("小跨"), QStringLiteral("平分")});
    choice->setCurrentIndex(2);
    el->addWidget(new QLabel(QStringLiteral("不等跨")));
    el->addWidget(choice);
    l->addWidget(ecc);
    tabs->addTab(page, QStringLiteral("平分中矢"));
    root->addWidget(tabs);
    root->addLayout(ButtonRow({new QPushButton(QStringLiteral("确定")), new QPushButton(QStringLiteral("帮助")),
                               new QPushButton(QStringLiteral("关闭"))}));
}

void InstallTieLuQiaoLiangZongHeEditor()
{
    // Both dialogs store their own results; the dispatcher writes nothing back.
    RegisterModalFormEditor<TTieLuQiaoLiangZongHeFm>(QStringLiteral("TTieLuQiaoLiangZongHeFm"));
    RegisterModalFormEditor<TTLPFZSFrm>(QStringLiteral("TTLPFZSFrm"));
}

void UninstallTieLuQiaoLiangZongHeEditor()
{
    UnregisterObjectEditor(QStringLiteral("TTLPFZSFrm"));
    UnregisterObjectEditor(QStringLiteral("TTieLuQiaoLiangZongHeFm"));
}
