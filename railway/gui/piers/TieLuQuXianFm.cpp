#include "piers/TieLuQuXianFm.h"
#include "RailwayHelp.h"

#include "forms/DialogSupport.h"
#include "piers/TieLuDunMao.h"
#include "piers/TieLuPierFm.h"
#include "piers/TieLuPierPlan.h"

#include "alignment/RouteProject.h"
#include "stakes/RouteLineHelpers.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"
#include "formhost/WindowHost.h"
#include "forms/GridWidgetAdapter.h"

#include "edit/OlinesEdit.h"
#include "excel/ExcelOutput.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/TextObjects.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "place/OlinesPlace.h"
#include "project/ProjectManagerEx.h"
#include "records/GEOUnit.h"
#include "select/OlinesSelect.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {

QStringList LayoutHeader(bool single)
{
    return {QStringLiteral("梁缝里程"),   single ? QStringLiteral("梁宽") : QStringLiteral("线间距XE"),
            QStringLiteral("左线偏心E"),  QStringLiteral("前梁缝"),
            QStringLiteral("后梁缝"),     QStringLiteral("梁长L"),
            QStringLiteral("纵向偏心Ze"), QStringLiteral("垫石加宽d"),
            QStringLiteral("墩编码")};
}

void NumberRows(QTableWidget& t)
{
    QStringList labels;
    for (int r = 1; r <= t.rowCount(); ++r)
        labels << QString::number(r);
    t.setVerticalHeaderLabels(labels);
}

QPushButton* Button(QWidget* parent, QLayout* into, const QString& caption, bool shown = true)
{
    auto* b = new QPushButton(caption, parent);
    into->addWidget(b);
    b->setVisible(shown);
    return b;
}

// Chainages of a layout table and of the placed objects match within 1 mm.
constexpr double kChainageTolerance = 1e-3;

TOLines AsObject(const TLine& l) { return {TLine(), l}; }

} // namespace

TTieLuQuXianFm::TTieLuQuXianFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TTieLuQuXianFm"));
    setWindowTitle(QStringLiteral("铁路简支梁桥平分中矢法墩帽垫石平面类型对象"));
    resize(760, 540);
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    auto* page1 = new QWidget;
    PageControl1->addTab(page1, QStringLiteral("墩帽垫石布置"));
    auto* l1 = new QHBoxLayout(page1);
    auto* left = new QVBoxLayout;
    Image1 = new QLabel(page1);
    Image1->setMinimumSize(300, 200);
    Image1->setScaledContents(true);
    left->addWidget(Image1);
    left->addWidget(new QLabel(QStringLiteral("e,d为可变数据，需在曲线布置页面中输入"), page1));
    l1->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("墩帽类型："), page1));
    ComboBox1 = new QComboBox(page1);
    for (int i = 1; i <= 6; ++i)
        ComboBox1->addItem(QStringLiteral("墩帽垫石%1").arg(i));
    right->addWidget(ComboBox1);
    StringGrid2 = new QTableWidget(0, 1, page1);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setHorizontalHeaderLabels({QStringLiteral("数值")});
    right->addWidget(StringGrid2);
    Edit1 = new QLineEdit(QStringLiteral("DM-1"), page1);
    right->addWidget(Edit1);
    Button8 = Button(page1, right, QStringLiteral("创建或修改(&J)"));
    l1->addLayout(right);

    auto* page2 = new QWidget;
    PageControl1->addTab(page2, QStringLiteral("曲线布置"));
    auto* l2 = new QVBoxLayout(page2);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("桩号数:"), page2));
    SpinEdit1 = new QSpinBox(page2);
    SpinEdit1->setRange(1, 1000);
    top->addWidget(SpinEdit1);
    auto* box = new QGroupBox(page2);
    auto* bl = new QHBoxLayout(box);
    RadioGroup1 = new QButtonGroup(box);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(i ? QStringLiteral("单线") : QStringLiteral("双线"), box);
        RadioGroup1->addButton(b, i);
        bl->addWidget(b);
    }
    top->addWidget(box);
    top->addWidget(new QLabel(QStringLiteral("  线间距为XE=0时为单线"), page2));
    top->addStretch();
    l2->addLayout(top);
    StringGrid1 = new QTableWidget(8, 9, page2);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    l2->addWidget(StringGrid1);
    auto* b2 = new QHBoxLayout;
    Button9 = Button(page2, b2, QStringLiteral("桥梁平面置简图(&P)"));
    Button6 = Button(page2, b2, QStringLiteral("墩帽垫石布置图(&T)"));
    Button6Table = Button(page2, b2, QStringLiteral("墩帽垫石坐标EXCELL表(&Z)"));
    Button7 = Button(page2, b2, QStringLiteral("桥墩桩基计算机放样(&F)"));
    Button7Table = Button(page2, b2, QStringLiteral("桥墩桩基与特征点坐标(&B)"));
    Button3 = Button(page2, b2, QStringLiteral("创建或修改(&J)"));
    l2->addLayout(b2);

    auto* page3 = new QWidget;
    PageControl1->addTab(page3, QStringLiteral("支座布置"));
    auto* l3 = new QHBoxLayout(page3);
    Image2 = new QLabel(page3);
    Image2->setMinimumSize(300, 200);
    Image2->setScaledContents(true);
    l3->addWidget(Image2);
    auto* r3 = new QVBoxLayout;
    r3->addWidget(new QLabel(QStringLiteral("支座中心模式"), page3));
    ComboBox2 = new QComboBox(page3);
    ComboBox2->addItems({QStringLiteral("支座中心模式1"), QStringLiteral("支座中心模式2")});
    r3->addWidget(ComboBox2);
    StringGrid3 = new QTableWidget(0, 1, page3);
    StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
    StringGrid3->setHorizontalHeaderLabels({QStringLiteral("数值")});
    r3->addWidget(StringGrid3);
    Button12 = Button(page3, r3, QStringLiteral("修改(&G)"));
    Button10 = Button(page3, r3, QStringLiteral("支座中心布置图(&Z)"), false);
    Button10Table = Button(page3, r3, QStringLiteral("支座布置坐标EXCELL表(&X)"), false);
    l3->addLayout(r3);
    PageControl1->setTabVisible(1, false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = Button(this, buttons, QStringLiteral("关闭(&C)"));
    Button2 = Button(this, buttons, QStringLiteral("帮助(&H)"));
    root->addLayout(buttons);

    // FormCreate: type 1, mode 1, double track.
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
    RadioGroup1->button(0)->setChecked(true);
    StringGrid1->setHorizontalHeaderLabels(LayoutHeader(false));
    NumberRows(*StringGrid1);
    SpinEdit1->setValue(8);
    ComboBox1Change();
    ComboBox2Change();
    PageControl1->setCurrentIndex(0);

    auto* menu = new QMenu(this);
    connect(menu->addAction(QStringLiteral("导入EXCELL数据(&I)")), &QAction::triggered, this,
            [this] { EXCELLI1Click(); });
    connect(menu->addAction(QStringLiteral("导出到EXCELL表(&X)")), &QAction::triggered, this,
            [this] { EXCELLO1Click(); });
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(StringGrid1->viewport()->mapToGlobal(p)); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [] { ShowFormHelp(kRailwayHelp); });
    for (QPushButton* b : {Button3, Button8, Button12})
        connect(b, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(0); });
    connect(Button6Table, &QPushButton::clicked, this, [this] { Button6Click(100); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(0); });
    connect(Button7Table, &QPushButton::clicked, this, [this] { Button7Click(100); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(0); });
    connect(Button10Table, &QPushButton::clicked, this, [this] { Button10Click(100); });
}

QTableWidget* TTieLuQuXianFm::Table(int t) const { return t == 1 ? StringGrid1 : t == 2 ? StringGrid2 : StringGrid3; }

TStringGridData TTieLuQuXianFm::Grid(int table) const { return GridFromTableWidget(*Table(table)); }

void TTieLuQuXianFm::ComboBox1Change()
{
    const int t = ComboBox1->currentIndex();
    Image1->setPixmap(
        QPixmap(QDir(GetExePath())
                    .filePath(QStringLiteral("bmp/墩帽垫石") + (t >= 0 ? QString::number(t + 1) : QStringLiteral("I")) +
                              QStringLiteral(".png"))));
    FillValueTable(*StringGrid2, DunMaoDimLabels(t), DunMaoDimDefaults(t));
}

void TTieLuQuXianFm::ComboBox2Change()
{
    const int m = ComboBox2->currentIndex();
    Image2->setPixmap(
        QPixmap(QDir(GetExePath())
                    .filePath(QStringLiteral("bmp/支座中心") + (m >= 0 ? QString::number(m + 1) : QStringLiteral("I")) +
                              QStringLiteral(".png"))));
    FillValueTable(*StringGrid3, ZhiZuoDimLabels(m), ZhiZuoDimDefaults(m));
}

void TTieLuQuXianFm::RadioGroup1Click()
{
    StringGrid1->setHorizontalHeaderLabels(LayoutHeader(RadioGroup1->checkedId() == 1));
}

void TTieLuQuXianFm::SpinEdit1Change()
{
    StringGrid1->setRowCount(SpinEdit1->value());
    NumberRows(*StringGrid1);
}

void TTieLuQuXianFm::EXCELLI1Click()
{
    PasteRowsIntoTable(*StringGrid1, SpinEdit1, QGuiApplication::clipboard()->text());
}

void TTieLuQuXianFm::EXCELLO1Click()
{
    TStringGridData g = Grid(1);
    const QStringList h = LayoutHeader(RadioGroup1->checkedId() == 1);
    for (int c = 1; c < g.ColCount(); ++c)
        g.SetCells(c, 0, h.value(c - 1));
    try {
        ShowStringGridInExcelFromCol1(g);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
    }
}

void TTieLuQuXianFm::FormInitialize()
{
    for (int t : {1, 2, 3}) {
        TStringGridData g = Grid(t);
        LoadStringGridFromOlines(OLines, g, t);
        GridToTableWidget(g, *Table(t));
    }
    int type = 0, mode = 0;
    if (OLines.size() > 1) {
        m_oldFirst = OLines[1];
        m_hasObject = true;
        const TLine& first = OLines[1];
        const QString name = GetLineAngleBracketText(first);
        Edit1->setText(name.isEmpty() ? QStringLiteral("DM-1") : name);
        type = std::clamp(int(GetLineValue(first, QStringLiteral("TYP="))), 0, 5);
        mode = std::clamp(int(GetLineValue(first, QStringLiteral("TYP2="))), 0, 1);
        RadioGroup1->button(GetLineValue(first, QStringLiteral("SINGLE=")) == 1 ? 1 : 0)->setChecked(true);
    }
    DeleteOlinesHiddenLines(OLines);
    {
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(std::max(StringGrid1->rowCount(), 1));
    }
    NumberRows(*StringGrid1);
    // The stored values stay; the labels follow the stored type and mode.
    const QStringList v2 = ValueTableTexts(*StringGrid2), v3 = ValueTableTexts(*StringGrid3);
    ComboBox1->setCurrentIndex(type);
    ComboBox2->setCurrentIndex(mode);
    ComboBox1Change();
    ComboBox2Change();
    if (m_hasObject && !v2.isEmpty() && v2.size() == DunMaoDimLabels(type).size())
        FillValueTable(*StringGrid2, DunMaoDimLabels(type), v2);
    if (m_hasObject && !v3.isEmpty() && v3.size() == ZhiZuoDimLabels(mode).size())
        FillValueTable(*StringGrid3, ZhiZuoDimLabels(mode), v3);
    RadioGroup1Click();
}

bool TTieLuQuXianFm::Button3Click()
{
    const int type = ComboBox1->currentIndex(), mode = ComboBox2->currentIndex();
    QList<double> v;
    try {
        v = ReadDimensionCells(ValueTableTexts(*StringGrid2), DunMaoDimLabels(type), QStringLiteral("墩帽垫石尺寸表"));
        ReadDimensionCells(ValueTableTexts(*StringGrid3), ZhiZuoDimLabels(mode), QStringLiteral("支座尺寸表"));
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return false;
    }
    TOLines o = GetDunMaoOlinesAndDianShiOlines(OLines, type, v);
    if (o.size() < 2)
        return false;
    const TLine templ = o[1];
    for (int t : {1, 2, 3})
        o.append(SaveStringGridToOlines(templ, *Table(t), t).mid(1));
    SetOlinesUseTypeExceptTextAndArrow(kRailwayCapKind, o);
    SetLineValue(o[1], QStringLiteral("TYP="), type);
    SetLineValue(o[1], QStringLiteral("TYP2="), mode);
    SetLineValue(o[1], QStringLiteral("SINGLE="), RadioGroup1->checkedId() == 1 ? 1 : 0);
    if (Edit1->text().isEmpty())
        Edit1->setText(QStringLiteral("DM-1"));
    SetLineAngleBracketText(o[1], Edit1->text());
    const TPageStoreRollback keepPage;
    if (m_hasObject)
        DeleteMylinesOlinesOfLine(m_oldFirst);
    AppendOlinesToMylines(o);
    m_oldFirst = o[1];
    m_hasObject = true;
    OLines = o;
    accept();
    return true;
}

bool TTieLuQuXianFm::CreateQiaoDunDianShiOlinesSet()
{
    Layout = TCapLayout();
    const int type = ComboBox1->currentIndex(), mode = ComboBox2->currentIndex();
    QList<TPierJointRow> rows;
    QList<double> v, b;
    try {
        v = ReadDimensionCells(ValueTableTexts(*StringGrid2), DunMaoDimLabels(type), QStringLiteral("墩帽垫石尺寸表"));
        b = ReadDimensionCells(ValueTableTexts(*StringGrid3), ZhiZuoDimLabels(mode), QStringLiteral("支座尺寸表"));
        rows = ReadJointRows(Grid(1), 7, 4, 5, 9);
    } catch (const TarvolaError& e) {
        NotSuccess = true;
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return false;
    }
    TOLines capType = GetDunMaoOlinesAndDianShiOlines(OLines, type, v);
    if (capType.size() > 1)
        SetLineAngleBracketText(capType[1], Edit1->text().isEmpty() ? QStringLiteral("DM-1") : Edit1->text());
    Layout = LayoutCapsOnCurve(ProjectCentreLine(), capType, rows, b.value(0), b.value(1), b.value(2),
                               RadioGroup1->checkedId() == 1);
    if (Layout.NotSuccess) {
        NotSuccess = true;
        ShowMessageBox(Layout.Warning, MB_OK | MB_ICONWARNING, QStringLiteral(" "));
        return false;
    }
    return true;
}

void TTieLuQuXianFm::QuXianPingMianBuZhi()
{
    NotSuccess = false;
    CreateQiaoDunDianShiOlinesSet();
    TOLinesSet set{TOLines(), Layout.workOLines1, Layout.workOLines2};
    for (qsizetype i = 1; i < Layout.lfOlines.size(); ++i) {
        TOLines joint = AsObject(Layout.lfOlines[i]);
        SetOlinesUseTypeExceptTextAndArrow(kBeamJointLineKind, joint);
        set.append(joint);
    }
    if (isForTieLuQiaoLiangZongHeFm != 100)
        set.append(Layout.trimedCsOlines);
    set.append(Layout.RoadCenOlines);
    for (qsizetype i = 1; i < Layout.LiangFengStakeOlines.size(); ++i)
        set.append(AsObject(Layout.LiangFengStakeOlines[i]));
    if (!NotSuccess && isForTieLuQiaoLiangZongHeFm == 0)
        AppendOlinesSetAsNewPage(set);
}

TOLinesSet TTieLuQuXianFm::DunMaoDianShiBuZhiTuEx(int tag)
{
    NotSuccess = false;
    CreateQiaoDunDianShiOlinesSet();
    TOLinesSet set = Layout.DunMaoLunKuoOlinesSet;
    for (const TOLines* o :
         {&Layout.workOLines1, &Layout.workOLines2, &Layout.lfOlines, &Layout.LiangDuanOlines, &Layout.RoadCenOlines})
        set.append(*o);
    for (qsizetype i = 1; i < Layout.LiangFengStakeOlines.size(); ++i)
        set.append(AsObject(Layout.LiangFengStakeOlines[i]));
    if (!NotSuccess && tag != 0)
        ExportDunMaoDianShiQiaoDunCenterExcellTable();
    return set;
}

void TTieLuQuXianFm::DunMaoDianShiBuZhiTu(int tag)
{
    TOLinesSet set = DunMaoDianShiBuZhiTuEx(tag);
    if (NotSuccess || tag != 0)
        return;
    set.insert(set.size(), Layout.trimedCsOlines);
    AppendOlinesSetAsNewPage(set);
}

void TTieLuQuXianFm::ExportDunMaoDianShiQiaoDunCenterExcellTable()
{
    TOLinesSet caps = Layout.DunMaoLunKuoOlinesSet;
    const TOLines list = NumberedPointList(caps);
    if (list.size() < 2)
        return;
    try {
        ShowPointCoordinateTableInExcel(list);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
    }
}

void TTieLuQuXianFm::ZhiZuoLuoSuanKongBuzhi(int tag)
{
    NotSuccess = false;
    CreateQiaoDunDianShiOlinesSet();
    Layout.DunMaoLunKuoOlinesSet = {TOLines(), Layout.workOLines1, Layout.workOLines2};
    if (isForTieLuQiaoLiangZongHeFm == 0)
        Layout.DunMaoLunKuoOlinesSet.append(Layout.trimedCsOlines);
    for (qsizetype i = 1; i < Layout.LiangFengStakeOlines.size(); ++i)
        Layout.DunMaoLunKuoOlinesSet.append(AsObject(Layout.LiangFengStakeOlines[i]));
    SupCenOlinesSet = BearingCentreObjects(Layout.SupCenOlines, ComboBox2->currentIndex());
    Layout.DunMaoLunKuoOlinesSet.append(SupCenOlinesSet.mid(1));
    if (!NotSuccess && tag == 0 && isForTieLuQiaoLiangZongHeFm == 0)
        AppendOlinesSetAsNewPage(Layout.DunMaoLunKuoOlinesSet);
}

void TTieLuQuXianFm::ExportZhiZuoLuoSuanKongExcellTable()
{
    TOLinesSet bearings = SupCenOlinesSet;
    const TOLines list = NumberedPointList(bearings);
    if (list.size() < 2)
        return;
    try {
        ShowPointCoordinateTableInExcel(list);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
    }
}

TOLines GetSeledetedQiaoDunOlines(double k, const TOLinesSet& piers, bool& duplicate)
{
    duplicate = false;
    TOLines found;
    int matches = 0;
    for (qsizetype i = 1; i < piers.size(); ++i) {
        TStringGridData g(6, 1);
        LoadStringGridFromOlines(piers[i], g, 1);
        for (int r = 1; r < g.RowCount(); ++r) {
            double v = 0;
            if (TryStrToFloat(g.Cells(1, r).trimmed(), v) && std::fabs(v - k) <= kChainageTolerance) {
                found = piers[i];
                ++matches;
                break;
            }
        }
    }
    if (matches > 1) {
        duplicate = true;
        ShowMessageBox(QStringLiteral("图形区域中有多个相同桩号的铁路桥墩对象"), MB_OK | MB_ICONWARNING);
        return {};
    }
    return found;
}

bool TTieLuQuXianFm::StakeOutPiers(int tag)
{
    NotSuccess = false;
    TProjectManager& pm = ProjectManager();
    // The edits of the shown page are kept before any page is read or loaded.
    pm.SaveActivePageData();
    if (!CreateQiaoDunDianShiOlinesSet())
        return false;
    QList<TPierJointRow> rows;
    try {
        rows = ReadJointRows(Grid(1), 7, 4, 5, 9);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return false;
    }
    const TOLinesSet types = ::GetAllPagesOlinesSetOfUseType(kRailwayPierKind);
    // Every row is matched before any page is touched.
    struct Match
    {
        TOLines type;
        TLine axis, stake;
        bool hasStake = false;
    };
    QList<Match> matches;
    for (int i = 1; i + 1 < rows.size(); ++i) {
        const double K = rows[i].K;
        bool duplicate = false;
        Match m;
        m.type = GetSeledetedQiaoDunOlines(K, types, duplicate);
        if (m.type.size() < 2) {
            ShowMessageBox(QStringLiteral("表格中输入的桩号K") + FloatToStr(K) + QStringLiteral("没有铁路桥墩对象 "),
                           MB_OK | MB_ICONWARNING, QStringLiteral(" "));
            return false;
        }
        bool hasAxis = false;
        for (qsizetype a = 1; a < Layout.BridgeCenOlines.size() && !hasAxis; ++a)
            if (std::fabs(GetLineValue(Layout.BridgeCenOlines[a], QStringLiteral("StakeDis=")) - K) <=
                kChainageTolerance) {
                m.axis = Layout.BridgeCenOlines[a];
                hasAxis = true;
            }
        if (!hasAxis) {
            ShowMessageBox(QStringLiteral("桩号K") + FloatToStr(K) + QStringLiteral("没有桥墩轴线，无法放样 "),
                           MB_OK | MB_ICONWARNING, QStringLiteral(" "));
            return false;
        }
        for (qsizetype s = 1; s < Layout.LiangFengStakeOlines.size() && !m.hasStake; ++s)
            if (std::fabs(GetLineValue(Layout.LiangFengStakeOlines[s], QStringLiteral("StakeDis=")) - K) <=
                kChainageTolerance) {
                m.stake = Layout.LiangFengStakeOlines[s];
                m.hasStake = true;
            }
        matches << m;
    }

    const int current = pm.PageIndex();
    const TOLinesSet labels = ::GetAllPagesOlinesSetOfUseType(kPointAnnotationKind);
    TOLinesSet result{TOLines()};
    TOLines points{TLine()};
    for (int i = 0; i < matches.size(); ++i) {
        Match& m = matches[i];
        const TPierJointRow& row = rows[i + 1];
        TOLines type = m.type;
        const int page = type[0].ControlValue;
        int n = 0;
        for (qsizetype k = 1; k < type.size(); ++k)
            n += IsCircleLine(type[k]) ? 1 : 0;
        TOLinesSet store = pm.GetPageData(page);
        bool changed = false;
        for (qsizetype l = 1; l < labels.size(); ++l) {
            const TOLines& label = labels[l];
            if (label.size() < 2 || label[0].ControlValue != page)
                continue;
            const TUserDefPoint at = GetLineStartPoint(label[1]), end = GetLineEndPoint(label[1]);
            if (!IsPointOnOlines(at, type))
                continue;
            ++n;
            TLine c = CreateCircleLine(at, 0.1);
            c.tag1 = 88;
            c.tag2 = n;
            type.append(c);
            // The number at the label's end replaces the texts there.
            for (qsizetype o = store.size() - 1; o >= 1; --o)
                if (store[o].size() > 1 && store[o][1].LineGroupUseType == kTextKind && IsPointOnOlines(end, store[o]))
                    store.removeAt(o);
            TOLines mark = CreateTextOlinesAlongLine(GetLineFromTwoPoint({0, 0}, {0.5, 0}), QString::number(n), 0.5, 0);
            const TUserDefPoint centre = TOlinesHelper::GetCenterPoint(mark);
            mark.append(CreateCircleLine(centre, 0.5));
            const TUserDefRect box = TOlinesHelper::GetLimit(mark);
            mark = MoveOlines(mark, {box.Left, (box.Top + box.Bottom) / 2}, end);
            store.append(mark);
            changed = true;
        }
        if (changed)
            pm.SetPageData(page, store);
        DeleteOlinesHiddenLines(type);
        const TUserDefRect box = ExtentWithoutCircles(type);
        RotateOlinesAboutPoint({box.Right, box.Bottom}, type, std::numbers::pi / 2);
        TOLines copy = PlaceOlinesOnLine(type, m.axis, 1);
        SetOlinesUseTypeExceptTextAndArrow(kRailwayPierDisplayKind, copy);
        SetLineValue(copy[1], QStringLiteral("SHAXIS="), 1);
        int number = 0;
        for (qsizetype k = 1; k < copy.size(); ++k) {
            if (!IsCircleLine(copy[k]))
                continue;
            copy[k].tag1 = ++number;
            SetLineBraceText(copy[k], QStringLiteral("桥墩") + row.Name);
            SetLineValue(copy[k], QStringLiteral("StakeDis="), row.K);
            points.append(copy[k]);
        }
        result.append(copy);
        if (m.hasStake)
            result.append(AsObject(m.stake));
    }
    pm.SetPageIndex(current);
    result.append(Layout.trimedCsOlines);
    if (tag == 0)
        AppendOlinesSetAsNewPage(result);
    else if (points.size() > 1) {
        SetLineAngleBracketText(points[1], QStringLiteral("桥墩"));
        try {
            ShowPointCoordinateTableInExcel(points);
        } catch (const TarvolaError& e) {
            ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        }
    }
    return true;
}

void TTieLuQuXianFm::Button9Click()
{
    QuXianPingMianBuZhi();
    Button3Click();
}

void TTieLuQuXianFm::Button6Click(int tag)
{
    DunMaoDianShiBuZhiTu(tag);
    Button3Click();
}

void TTieLuQuXianFm::Button10Click(int tag)
{
    ZhiZuoLuoSuanKongBuzhi(tag);
    if (tag != 0 && !NotSuccess)
        ExportZhiZuoLuoSuanKongExcellTable();
    Button3Click();
}

void TTieLuQuXianFm::Button7Click(int tag)
{
    if (StakeOutPiers(tag))
        Button3Click();
}

void InstallTieLuQuXianEditor()
{
    // The form replaces the type on the page itself; the dispatcher writes nothing back.
    RegisterModalOLinesFormEditor<TTieLuQuXianFm>(QStringLiteral("TTieLuQuXianFm"));
}

void UninstallTieLuQuXianEditor() { UnregisterObjectEditor(QStringLiteral("TTieLuQuXianFm")); }
