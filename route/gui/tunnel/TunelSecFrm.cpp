#include "TunelSecFrm.h"
#include "forms/GridWidgetAdapter.h"
#include "forms/EditorDialog.h"
#include "RouteHelp.h"

#include "forms/DialogSupport.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"
#include "commands/RibbonDev.h"
#include "formhost/FormRunner.h"

#include "tunnel/ImpTunelSec.h"
#include "tunnel/TunelSecP.h"
#include "tunnel/TunelSecSheets.h"
#include "tunnel/TunelSecWordP.h"

#include "alignment/BrokenLinkP.h"
#include "alignment/CenterLineCalculate.h"
#include "alignment/RouteProject.h"
#include "cad/ExportACAD3D.h"
#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "kernel/CadMirror.h"
#include "kernel/LineConstruct.h"
#include "excel/ExcelOutput.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/ObjectUtils.h"
#include "sections/CrossSectionP.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "sections/CrossSectionArrayP.h"
#include "services/QPluginsEx.h"
#include "records/GEOUnit.h"
#include "forms/JwDraw.h"
#include "forms/JwGridP.h"
#include "pagestore/PageLineStore.h"
#include "records/DrawContext.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/JwExportFuncP.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLineEdit* NewEdit(const QString& name, const QString& text)
{
    auto* e = new QLineEdit(text);
    e->setObjectName(name);
    return e;
}

QPushButton* NewButton(const QString& caption, QWidget* owner)
{
    auto* b = new QPushButton(caption, owner);
    b->setObjectName(caption);
    return b;
}

TJwAdvGrid* NewArgumentGrid(const QString& name)
{
    auto* g = new TJwAdvGrid;
    g->setObjectName(name);
    g->setColumnCount(5);
    g->setRowCount(4);
    g->FixedColCount = true;
    const QStringList heads = {QString(), QStringLiteral("d(m)"), QStringLiteral("h(m)"), QStringLiteral("R(m)"),
                               QStringLiteral("a")};
    for (int c = 0; c < heads.size(); ++c)
        g->SetCell(c, 0, heads[c]);
    return g;
}

const QString kArgumentHelp =
    QStringLiteral("每一行为一个区段，自拱顶开始，依次与上一区段相接：\n"
                   "d、h为区段起点到终点的水平和竖向距离（向左d为负，向右为正；向下h为负）；\n"
                   "d、h为数值而R为空：直线；d、h、R均为数值：圆弧（弦长确定）；\n"
                   "d或h为空而R为数值：与上一区段相切的圆弧，a为圆心角（度或“度:分:秒”）。");

} // namespace

TTunelSecFrm::TTunelSecFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TTunelSecFrm"));
    setWindowTitle(QStringLiteral("隧道断面分析"));
    auto* root = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    root->addWidget(PageControl);
    auto page = [&](QWidget*& w, const QString& caption) {
        w = new QWidget;
        w->setObjectName(caption);
        m_pages.append({w, caption});
    };
    page(RangePage, QStringLiteral("设计轮廓线"));
    page(SinglePage, QStringLiteral("设计轮廓线"));
    page(PointPage, QStringLiteral("三维坐标计算"));
    page(MeasurePage, QStringLiteral("实测轮廓线及超欠挖分析"));
    page(SheetPage, QStringLiteral("断面图排列及输出"));
    page(OtherPage, QStringLiteral("其他"));
    page(OffsetPage, QStringLiteral("隧道结构基准点偏移表"));
    page(ArgumentPage, QStringLiteral("参数法隧道断面"));

    // ---- 参数法隧道断面 ----
    auto* al = new QGridLayout(ArgumentPage);
    TemplateBox = new QComboBox;
    TemplateBox->setObjectName(QStringLiteral("断面样板"));
    for (const TTunelSecTemplate& t : TunelSecTemplates())
        TemplateBox->addItem(t.Name);
    LeftCount = new QSpinBox;
    LeftCount->setObjectName(QStringLiteral("左侧区段数"));
    RightCount = new QSpinBox;
    RightCount->setObjectName(QStringLiteral("右侧区段数"));
    for (QSpinBox* s : {LeftCount, RightCount}) {
        s->setRange(1, 100);
        s->setValue(3);
    }
    JwAdvGridLeft = NewArgumentGrid(QStringLiteral("JwAdvGridLeft"));
    JwAdvGridRight = NewArgumentGrid(QStringLiteral("JwAdvGridRight"));
    for (TJwAdvGrid* g : {JwAdvGridLeft, JwAdvGridRight}) {
        auto* menu = new TJwGridPopuMenu(g);
        menu->SetActionSet({raPaste, raCopy, raDel, raExportExcel});
        menu->SetGrid(g);
    }
    LeftToRightButton = NewButton(QStringLiteral("左=>右"), ArgumentPage);
    RightToLeftButton = NewButton(QStringLiteral("右=>左"), ArgumentPage);
    ArgumentHelp = new QPlainTextEdit(kArgumentHelp);
    ArgumentHelp->setReadOnly(true);
    LocationGroup = new QGroupBox(QStringLiteral("定位"));
    auto* ll = new QGridLayout(LocationGroup);
    LocationBox = new QComboBox;
    LocationBox->addItems({QStringLiteral("拱顶"), QStringLiteral("中心")});
    LocationXEdit = NewEdit(QStringLiteral("水平偏移"), QStringLiteral("0"));
    LocationYEdit = NewEdit(QStringLiteral("竖直偏移"), QStringLiteral("0"));
    ll->addWidget(new QLabel(QStringLiteral("定位")), 0, 0);
    ll->addWidget(LocationBox, 0, 1);
    ll->addWidget(new QLabel(QStringLiteral("水平偏移")), 1, 0);
    ll->addWidget(LocationXEdit, 1, 1);
    ll->addWidget(new QLabel(QStringLiteral("竖直偏移")), 2, 0);
    ll->addWidget(LocationYEdit, 2, 1);
    al->addWidget(new QLabel(QStringLiteral("断面样板")), 0, 0);
    al->addWidget(TemplateBox, 0, 1);
    al->addWidget(new QLabel(QStringLiteral("左侧区段数")), 1, 0);
    al->addWidget(LeftCount, 1, 1);
    al->addWidget(new QLabel(QStringLiteral("右侧区段数")), 1, 2);
    al->addWidget(RightCount, 1, 3);
    al->addWidget(JwAdvGridLeft, 2, 0, 1, 2);
    al->addWidget(JwAdvGridRight, 2, 2, 1, 2);
    al->addWidget(LeftToRightButton, 3, 0);
    al->addWidget(RightToLeftButton, 3, 2);
    al->addWidget(ArgumentHelp, 4, 0, 1, 3);
    al->addWidget(LocationGroup, 4, 3);

    // ---- 设计轮廓线 (range): the contour preview ----
    auto* rl = new QVBoxLayout(RangePage);
    ProfileDraw = new TJwDraw(RangePage);
    ProfileDraw->SetBackgroundColor(clWhite);
    ProfileDraw->setMinimumSize(240, 200);
    rl->addWidget(ProfileDraw);

    OkButton = new QPushButton(QStringLiteral("确定(&O)"));
    OkButton->setDefault(true);
    CloseButton = new QPushButton(QStringLiteral("关闭(&C)"));
    HelpButton = new QPushButton(QStringLiteral("帮助(&H)"));
    QObject::connect(HelpButton, &QPushButton::clicked, this, [] { ShowFormHelp(kRouteHelp); });
    root->addLayout(ButtonRow({OkButton, CloseButton, HelpButton}));

    connect(TemplateBox, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_loading && i >= 0)
            LoadTemplate(TemplateBox->itemText(i));
    });
    connect(LeftCount, &QSpinBox::valueChanged, this, [this](int n) { SetRowCount(JwAdvGridLeft, n); });
    connect(RightCount, &QSpinBox::valueChanged, this, [this](int n) { SetRowCount(JwAdvGridRight, n); });
    JwAdvGridLeft->OnGridSizeChanged = [this](QObject*, int, int rows) { LeftCount->setValue(std::max(1, rows - 1)); };
    JwAdvGridRight->OnGridSizeChanged = [this](QObject*, int, int rows) {
        RightCount->setValue(std::max(1, rows - 1));
    };
    connect(LeftToRightButton, &QPushButton::clicked, this, [this] { CopySide(true); });
    connect(RightToLeftButton, &QPushButton::clicked, this, [this] { CopySide(false); });
    connect(OkButton, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    BuildSectionPages();
    BuildContourEditor();
    BuildOutputPages();
    BuildPointPage();
    BuildPointGroups();
}

void TTunelSecFrm::BuildPointGroups()
{
    auto group = [&](const QString& caption, QLineEdit*& dx, QLineEdit*& dy, const QStringList& buttons,
                     const std::function<void(int)>& run) {
        auto* g = new QGroupBox(caption);
        auto* l = new QGridLayout(g);
        for (int i = 0; i < buttons.size(); ++i) {
            QPushButton* b = NewButton(buttons[i], g);
            connect(b, &QPushButton::clicked, this, [run, i] { run(i); });
            l->addWidget(b, 0, i);
        }
        dx = NewEdit(caption + QStringLiteral("水平"), QStringLiteral("0"));
        dy = NewEdit(caption + QStringLiteral("竖向"), QStringLiteral("0"));
        l->addWidget(new QLabel(QStringLiteral("水平")), 1, 0);
        l->addWidget(dx, 1, 1);
        l->addWidget(new QLabel(QStringLiteral("竖向")), 1, 2);
        l->addWidget(dy, 1, 3);
        return g;
    };
    CommonBox->layout()->addWidget(
        group(QStringLiteral("基准点定义修改"), BaseDxEdit, BaseDyEdit,
              {QStringLiteral("基准点定义(&D)"), QStringLiteral("基准点居中(&J)"), QStringLiteral("基准点平移(&P)")},
              [this](int t) { BasePointClick(t); }));
    auto* ol = qobject_cast<QVBoxLayout*>(OtherPage->layout());
    ol->insertWidget(
        0, group(QStringLiteral("检测点"), CheckDxEdit, CheckDyEdit,
                 {QStringLiteral("检测点定义(&D)"), QStringLiteral("检测点平移(&P)"), QStringLiteral("检测点清除(&C)")},
                 [this](int t) { CheckPointClick(t); }));
}

TOLines TTunelSecFrm::OneIndicator() const
{
    const TOLinesSet found = ExtractCanUseOlinesSetInRange(kPointAnnotationKind, Olines);
    if (found.size() < 2) {
        ShowMessageBox(QStringLiteral("没有发现与该对象相交的指示线，定义失败！"));
        return {};
    }
    if (found.size() > 2) {
        ShowMessageBox(QStringLiteral("只能有一条指示线与该对象相交，定义失败！"));
        return {};
    }
    return found[1];
}

bool TTunelSecFrm::SaveAndTake(const TOLines& indicator)
{
    const TPageStoreRollback keepPage;
    if (!btnOKClick())
        return false;
    if (indicator.size() > 1)
        DeleteMylinesOlinesOfLine(indicator[1]);
    return true;
}

bool TTunelSecFrm::BasePointClick(int tag)
{
    TTunelSectionModel& m = Model();
    const TUserDefPoint saved = m.BasePt();
    TOLines indicator;
    if (tag == 0) {
        indicator = OneIndicator();
        if (indicator.size() < 2)
            return false;
        m.SetBasePt(indicator[1].ExtractPoint(0));
    } else if (tag == 1) {
        m.SetBasePtToCenter();
    } else {
        double dx = 0, dy = 0;
        if (!Run([&] {
                dx = FieldValue(BaseDxEdit);
                dy = FieldValue(BaseDyEdit);
            }))
            return false;
        m.OffsetBasePt(dx, dy);
    }
    if (SaveAndTake(indicator))
        return true;
    m.SetBasePt(saved);
    return false;
}

bool TTunelSecFrm::CheckPointClick(int tag)
{
    if (!IsMode)
        return false;
    TTunelSecRange& r = TunelSecRange;
    const TUserDefPoint savedPt = r.CheckPt();
    const bool savedHas = r.HasCheckPt();
    TOLines indicator;
    if (tag == 0) {
        indicator = OneIndicator();
        if (indicator.size() < 2)
            return false;
        r.SetCheckPt(indicator[1].ExtractPoint(0));
        r.SetHasCheckPt(true);
    } else if (tag == 1) {
        if (!r.HasCheckPt())
            return false;
        double dx = 0, dy = 0;
        if (!Run([&] {
                dx = FieldValue(CheckDxEdit);
                dy = FieldValue(CheckDyEdit);
            }))
            return false;
        r.SetCheckPt(r.CheckPt() + TUserDefPoint(dx, dy));
    } else {
        r.SetHasCheckPt(false);
    }
    if (SaveAndTake(indicator))
        return true;
    r.SetCheckPt(savedPt);
    r.SetHasCheckPt(savedHas);
    return false;
}

void TTunelSecFrm::BuildPointPage()
{
    auto* pl = new QGridLayout(PointPage);
    PointGrid = new TJwAdvGrid;
    PointGrid->setObjectName(QStringLiteral("PointGrid"));
    PointGrid->setColumnCount(2);
    PointGrid->setRowCount(1);
    PointGrid->FixedColCount = true;
    PointGrid->SetCell(0, 0, QStringLiteral("序号"));
    PointGrid->SetCell(1, 0, QStringLiteral("点名称"));
    StakeDisEdit = NewEdit(QStringLiteral("桩间距"), QStringLiteral("10"));
    pl->addWidget(PointGrid, 0, 0, 1, 2);
    pl->addWidget(new QLabel(QStringLiteral("桩间距")), 1, 0);
    pl->addWidget(StakeDisEdit, 1, 1);
    const struct
    {
        const char16_t* caption;
        std::function<void()> run;
    } buttons[] = {{u"设计轮廓线点追加", [this] { AppendContourPoints(); }},
                   {u"计算点清空", [this] { ClearPoints(); }},
                   {u"三维坐标表（Excel）(&S)", [this] { CoordinateTable(true); }},
                   {u"三维坐标表（页面表）", [this] { CoordinateTable(false); }}};
    int r = 2;
    for (const auto& b : buttons) {
        QPushButton* button = NewButton(QString::fromUtf16(b.caption), PointPage);
        connect(button, &QPushButton::clicked, this, b.run);
        pl->addWidget(button, r++, 0, 1, 2);
    }
    BuildPointCommands();
    BuildCreateFields();
}

TTunelSectionModel& TTunelSecFrm::Model()
{
    if (IsMode)
        return TunelSecRange;
    return TunelSecSingle;
}

void TTunelSecFrm::LoadPointGrid(const TOLines& points)
{
    PointGrid->setRowCount(int(std::max<qsizetype>(1, points.size())));
    for (qsizetype i = 1; i < points.size(); ++i) {
        PointGrid->SetCell(0, int(i), QString::number(i));
        PointGrid->SetCell(
            1, int(i),
            GetString(points[i].lineStr, QStringLiteral("PtName="), QStringLiteral("P") + QString::number(i)));
    }
}

TOLines TTunelSecFrm::SavePtOlines() const
{
    const TOLines& points = const_cast<TTunelSecFrm*>(this)->Model().PtOlines();
    TOLines out;
    for (int r = 1; r < PointGrid->rowCount(); ++r) {
        bool ok = false;
        const int index = PointGrid->Cell(0, r).trimmed().toInt(&ok);
        if (!ok || index < 1 || index >= points.size())
            continue;
        TLine l = points[index];
        Parse(l.lineStr, QStringLiteral("PtName="), PointGrid->Cell(1, r));
        TOlinesHelper::AddLine(out, l);
    }
    return out;
}

void TTunelSecFrm::AppendContourPoints()
{
    TTunelSectionModel& m = Model();
    // The grid's order and names first.
    TOLines points = SavePtOlines();
    auto has = [&](const TUserDefPoint& p) {
        for (qsizetype i = 1; i < points.size(); ++i)
            if (points[i].po.EqualsTo(p, 1e-4))
                return true;
        return false;
    };
    const int last = IsMode ? m.ProfileCount() : 1;
    for (int k = 0; k < last; ++k) {
        const TTunelSectionProfile* p = m.Profile(k);
        if (!p || !p->Enbaled())
            continue;
        const TOLines& c = p->ProfileLine();
        for (qsizetype i = 1; i < c.size(); ++i)
            for (int e = 0; e < 2; ++e) {
                const TUserDefPoint v = c[i].ExtractPoint(e);
                if (has(v))
                    continue;
                TLine circle = CreateCircleLine(v, 0.04);
                circle.tag1 = 100;
                Parse(circle.lineStr, QStringLiteral("PtName="),
                      QStringLiteral("S") + QString::number(points.size() > 0 ? points.size() : 1));
                TOlinesHelper::AddLine(points, circle);
            }
    }
    m.SetPtOlines(points);
    LoadPointGrid(points);
}

void TTunelSecFrm::ClearPoints() { PointGrid->setRowCount(1); }

QList<QStringList> TTunelSecFrm::CoordinateRows(TOLinesSet computed) const
{
    SortOlinesSetByLineStr(computed, QStringLiteral("LenDis="), 1, 1);
    QList<QStringList> t;
    t.append(QStringList(8));
    t.append(QStringList{QString(), QStringLiteral("桩号"), QStringLiteral("点序号"), QStringLiteral("点名"),
                         QStringLiteral("平距"), QStringLiteral("坐标X"), QStringLiteral("坐标Y"),
                         QStringLiteral("高程H")});
    for (qsizetype s = 1; s < computed.size(); ++s) {
        const TOLines& pts = computed[s];
        for (qsizetype j = 1; j < pts.size(); ++j) {
            const QString& ps = pts[j].lineStr;
            auto f = [&](const char* key) {
                return FormatText(QStringLiteral("%.4f"), {GetDouble(ps, QString::fromLatin1(key), 0)});
            };
            QString k = GetString(pts[1].lineStr, QStringLiteral("K="));
            if (k.isEmpty())
                k = QStringLiteral("0");
            t.append(QStringList{QString(), j == 1 ? TBrokenLink::GetKStringFromK(k) : QString(), QString::number(j),
                                 GetString(ps, QStringLiteral("PtName=")), f("DisX="), f("PtY="), f("PtX="),
                                 f("PtH=")});
        }
    }
    return t;
}

bool TTunelSecFrm::CoordinateTable(bool toExcel)
{
    const TOLines saved = FormSave();
    if (saved.size() < 2)
        return false;
    Olines = saved;
    TOLinesSet sections = ScopeSections(CalcScopeBox->currentIndex(), IsMode);
    sections.append(saved);
    TOLinesSet computed{TOLines()};
    if (!Run([&] {
            const double dis = IsMode ? FieldValue(StakeDisEdit, TFieldKind::Size) : 0;
            for (qsizetype s = 1; s < sections.size(); ++s) {
                if (IsMode) {
                    TTunelSecRange r;
                    r.LoadFromOlines(sections[s]);
                    const TOLinesSet all = r.CalculateSectionCoordinate(dis);
                    for (qsizetype i = 1; i < all.size(); ++i)
                        computed.append(all[i]);
                } else {
                    TTunelSecSingle one;
                    one.LoadFromOlines(sections[s]);
                    computed.append(one.CalculateSectionCoordinate());
                }
            }
        }))
        return false;
    const QList<QStringList> t = CoordinateRows(computed);
    if (toExcel)
        // The header row and every point row: a count of rows that fills a
        // block of 50 exactly must not cut the last points off.
        return Run([&] { ShowStrArrayInExcel(t, int(t.size()), 8, QStringLiteral("隧道断面三维坐标")); });
    TMyDrawGrid g;
    g.SetColCount(7);
    g.SetRowCount(int(t.size()) - 1);
    g.SetDefaultRowHeight(1.0);
    g.SetTextH(0.6);
    for (int r = 1; r < t.size(); ++r)
        for (int c = 1; c <= 7; ++c)
            g.SetCells(r, c, t[r][c]);
    // The chainage cell over the rows of its section.
    for (int r = 2; r < t.size();) {
        int n = 1;
        while (r + n < t.size() && t[r + n][1].isEmpty())
            ++n;
        if (n > 1)
            g.MergeCell(r, 1, 1, n);
        r += n;
    }
    g.AutoColSize();
    g.LeftTopPoint = {0, 0};
    TempDrawOlines = g.GetGridOlines();
    TemOrgPt = {0, 0};
    IsAddGrid = true;
    accept();
    return true;
}

void TTunelSecFrm::BuildOutputPages()
{
    auto row = [](QGridLayout* l, int r, const QString& caption, QWidget* w) {
        l->addWidget(new QLabel(caption), r, 0);
        l->addWidget(w, r, 1);
    };
    auto* ml = qobject_cast<QGridLayout*>(MeasurePage->layout());
    KLimitEdit = NewEdit(QStringLiteral("桩号限差"), QStringLiteral("2"));
    WordButton = NewButton(QStringLiteral("Word成果表(&E)"), MeasurePage);
    WordBatchButton = NewButton(QStringLiteral("Word成果表(&W)"), MeasurePage);
    KLimitLabel = new QLabel(QStringLiteral("桩号限差"), MeasurePage);
    ml->addWidget(KLimitLabel, 3, 0);
    ml->addWidget(KLimitEdit, 3, 1);
    ml->addWidget(WordButton, 4, 0);
    ml->addWidget(WordBatchButton, 4, 1);
    connect(DataFormatBox, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The tolerance applies to points given by coordinates only: the
        // field and its caption go together.
        KLimitEdit->setVisible(i == 0);
        KLimitLabel->setVisible(i == 0);
        if (m_loading || IsMode || TunelSecSingle.ActualMeasurement().size() < 2)
            return;
        QString memo;
        if (Run([&] {
                memo = TunelSecSingle.FormatDiMianXianData(i == 1 ? kOutlineLH : kOutline3D).join(QLatin1Char('\n'));
            }))
            MeasureMemo->setPlainText(memo);
    });
    BuildMeasureButtons();
    connect(SanDianBox, &QCheckBox::toggled, this, [this](bool on) {
        CQWRBox->setEnabled(!on);
        WordButton->setEnabled(!on);
    });
    connect(WordButton, &QPushButton::clicked, this, [this] { WordReport(false); });
    connect(WordBatchButton, &QPushButton::clicked, this, [this] { WordReport(true); });

    auto* sl = new QGridLayout(SheetPage);
    RowCountSpin = new QSpinBox;
    RowCountSpin->setObjectName(QStringLiteral("行数"));
    ColCountSpin = new QSpinBox;
    ColCountSpin->setObjectName(QStringLiteral("列数"));
    for (QSpinBox* b : {RowCountSpin, ColCountSpin})
        b->setRange(1, 100);
    SheetTextHEdit = NewEdit(QStringLiteral("字体大小"), QStringLiteral("1"));
    ScaleEdit = NewEdit(QStringLiteral("比例"), QStringLiteral("500"));
    SheetSizeBox = new QComboBox;
    SheetSizeBox->addItems({"A0", "A1", "A2", "A3", "A4"});
    SheetSizeBox->setCurrentIndex(kSheetA3);
    SheetUnitBox = new QComboBox;
    SheetUnitBox->addItems({QStringLiteral("米（m）"), QStringLiteral("厘米（cm）"), QStringLiteral("毫米（mm）")});
    ProjectNameEdit = NewEdit(QStringLiteral("工程名称"), QStringLiteral("XX高速公路XX段"));
    OwnerEdit = NewEdit(QStringLiteral("建设单位"), QStringLiteral("XX建设单位"));
    BuilderEdit = NewEdit(QStringLiteral("施工单位"), QStringLiteral("XX施工单位"));
    DrawingNoEdit = NewEdit(QStringLiteral("图号"), QStringLiteral("SV-5"));
    row(sl, 0, QStringLiteral("行数"), RowCountSpin);
    row(sl, 1, QStringLiteral("列数"), ColCountSpin);
    row(sl, 2, QStringLiteral("字体大小"), SheetTextHEdit);
    row(sl, 3, QStringLiteral("比例 1 ： "), ScaleEdit);
    row(sl, 4, QStringLiteral("图纸大小"), SheetSizeBox);
    row(sl, 5, QStringLiteral("图纸单位"), SheetUnitBox);
    row(sl, 6, QStringLiteral("工程名称"), ProjectNameEdit);
    row(sl, 7, QStringLiteral("建设单位"), OwnerEdit);
    row(sl, 8, QStringLiteral("施工单位"), BuilderEdit);
    row(sl, 9, QStringLiteral("图号"), DrawingNoEdit);
    const struct
    {
        const char16_t* caption;
        std::function<void()> run;
    } buttons[] = {{u"按行排列", [this] { ArrangeSections(0); }},
                   {u"按列排列", [this] { ArrangeSections(100); }},
                   {u"字体大小修改", [this] { ArrangeSections(200); }},
                   {u"输出到新页面", [this] { ExportSheets(false); }},
                   {u"输出到AutoCAD", [this] { ExportSheets(true); }}};
    int r = 10;
    for (const auto& b : buttons) {
        QPushButton* button = NewButton(QString::fromUtf16(b.caption), SheetPage);
        connect(button, &QPushButton::clicked, this, b.run);
        sl->addWidget(button, r++, 0, 1, 2);
    }

    auto* ol = new QVBoxLayout(OtherPage);
    LoftBox = new QCheckBox(QStringLiteral("放样输出"));
    LoftBox->setChecked(true);
    ExportACADButton = NewButton(QStringLiteral("输出AutoCAD三维"), OtherPage);
    ol->addWidget(LoftBox);
    ol->addWidget(ExportACADButton);
    ol->addStretch();
    connect(ExportACADButton, &QPushButton::clicked, this, [this] { ExportACAD3DClick(); });
    BuildStructureGroup();
    BuildScopeFields();
}

QString TTunelSecFrm::Folder() const { return ExportFolder.isEmpty() ? TExportACAD3D::DefaultFolder() : ExportFolder; }

TOLinesSet TTunelSecFrm::PageSingleSections() const
{
    TOLinesSet out{TOLines()};
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i) {
        const TOLines& o = page[i];
        if (o.size() > 1 && o[1].LineGroupUseType == kTunnelSectionKind &&
            GetBoolean(o[1].lineStr, QStringLiteral("IsModel="), true) &&
            !GetBoolean(o[1].lineStr, QStringLiteral("IsMode="), false))
            out.append(o);
    }
    return out;
}

bool TTunelSecFrm::ArrangeSections(int tag)
{
    const TPageStoreRollback keepPage;
    TOLinesSet sections = PageSingleSections();
    TOLinesSet arranged;
    if (!Run([&] {
            if (tag == 200) {
                arranged = sections;
                TTunelSectionArray::GetModifyTextH(FieldValue(SheetTextHEdit, TFieldKind::Size), arranged);
            } else if (tag == 0) {
                arranged = TTunelSectionArray::GetArrangedByRow(sections, RowCountSpin->value(), 10, 5);
            } else {
                arranged = TTunelSectionArray::GetArrangedByCol(sections, ColCountSpin->value(), 10, 5);
            }
        }))
        return false;
    // Built first, then swapped on the page.
    for (qsizetype i = 1; i < sections.size(); ++i)
        DeleteMylinesOlinesOfLine(sections[i][1]);
    for (qsizetype i = 1; i < arranged.size(); ++i)
        AppendOlinesToMylines(arranged[i]);
    RedrawMainWindow();
    reject();
    return true;
}

bool TTunelSecFrm::ExportSheets(bool toCad)
{
    LastFiles.clear();
    TLine arg = CreateDefaultLine();
    Parse(arg.lineStr, QStringLiteral("Text1="), OwnerEdit->text());
    Parse(arg.lineStr, QStringLiteral("Text2="), ProjectNameEdit->text());
    Parse(arg.lineStr, QStringLiteral("Text3="), QStringLiteral("隧 道 横 断 面 图"));
    Parse(arg.lineStr, QStringLiteral("Text5="), QStringLiteral("图号: ") + DrawingNoEdit->text());
    Parse(arg.lineStr, QStringLiteral("Text6="), BuilderEdit->text());
    Parse(arg.lineStr, QStringLiteral("Text7="), DateToStr(QDate::currentDate()));
    const double units[] = {1, 100, 1000};
    TOLinesSet sheets;
    if (!Run([&] {
            sheets = TTunelSectionArray::ExportToAutoCadOfFenFu(
                PageSingleSections(), FieldValue(ScaleEdit, TFieldKind::Size),
                units[std::clamp(SheetUnitBox->currentIndex(), 0, 2)], SheetSizeBox->currentIndex(), arg);
        }))
        return false;
    if (toCad) {
        TDxfCadMirror doc(Folder(), QStringLiteral("隧道横断面图_") +
                                        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
        ExportOlinesSetToCad(sheets, doc);
        if (!Run([&] { doc.Finish(); }))
            return false;
        LastFiles = QStringList{doc.DxfFileName(), doc.ScriptFileName()};
        ShowMessageBox(QStringLiteral("断面图已导出：\n") + QDir::toNativeSeparators(LastFiles.join(QLatin1Char('\n'))),
                       MB_OK | MB_ICONINFORMATION);
    } else {
        TProjectManager& pm = ProjectManager();
        const QString name = pm.NextDefaultPageName();
        pm.AppendOlinesSetToPageOlinesSet(sheets, name, false);
        ShowMessageBox(FormatText(QStringLiteral("断面图已输出到新页面“%s”，请打开该页面查看。"), {name}),
                       MB_OK | MB_ICONINFORMATION);
    }
    accept();
    return true;
}

bool TTunelSecFrm::ExportACAD3DClick()
{
    LastFiles.clear();
    if (!IsMode)
        return false;
    const TOLines saved = SaveKeepOpen();
    if (saved.size() < 2)
        return false;
    TOLinesSet sections = ScopeSections(ExportScopeBox->currentIndex(), true);
    sections.append(saved);
    TExportACAD3D exporter(Folder());
    exporter.AppendSetView(-1, -1, 1, QStringLiteral("设置西南视口"));
    if (!Run([&] {
            // The common value holds whenever ticked, also for the current section alone.
            const bool common = CommonSplitBox->isChecked();
            const double split = common ? FieldValue(CommonSplitEdit) : 0;
            for (qsizetype i = 1; i < sections.size(); ++i) {
                TTunelSecRange r;
                r.LoadFromOlines(sections[i]);
                r.ExportACAD3D(common ? split : r.ACADSpliteDis(), &exporter, LoftBox->isChecked());
            }
        }))
        return false;
    exporter.AppendSetView(QStringLiteral("ZoomExtents"), QStringLiteral("全显"));
    if (!exporter.Execute(QString())) {
        ShowMessageBox(exporter.LastError());
        return false;
    }
    LastFiles = QStringList{exporter.XmlFileName(), exporter.DxfFileName(), exporter.ScriptFileName()};
    ShowMessageBox(QStringLiteral("三维模型已导出：\n") + QDir::toNativeSeparators(LastFiles.join(QLatin1Char('\n'))),
                   MB_OK | MB_ICONINFORMATION);
    return true;
}

bool TTunelSecFrm::WordReport(bool batch)
{
    LastFiles.clear();
    if (IsMode)
        return false;
    TOLinesSet sections{TOLines()};
    if (batch)
        sections = ScopeSections(WordFrameRadio->isChecked() ? kScopeFrame : kScopePage, false);
    // The current section in its edited form; a failed save (shown) leaves it out.
    const TOLines saved = FormSave();
    if (saved.size() > 1) {
        Olines = saved;
        sections.append(saved);
    }
    if (sections.size() < 2)
        return false;
    TWordDocument doc = TunelSecReportTemplate();
    TTunelSecReportSettings settings;
    settings.ConstructionUnit = BuilderEdit->text();
    if (BuildTunelSecReport(doc, sections, settings) == 0) {
        ShowMessageBox(QStringLiteral("所选断面没有超欠挖分析成果，无法生成Word成果表！"));
        return false;
    }
    const QString file = QDir(Folder()).filePath(
        QStringLiteral("隧道断面成果表_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
        QStringLiteral(".docx"));
    QDir().mkpath(Folder());
    if (!Run([&] { doc.SaveToFile(file); }))
        return false;
    LastFiles = QStringList{file};
    // Written either way: a file no program opens is shown by its path.
    Run([&] { ShowExportedFile(file); });
    return true;
}

void TTunelSecFrm::BuildSectionPages()
{
    auto row = [](QGridLayout* l, int r, const QString& caption, QWidget* w) {
        l->addWidget(new QLabel(caption), r, 0);
        l->addWidget(w, r, 1);
    };
    // Fields of both section modes, put on the page of the mode shown.
    CommonBox = new QWidget;
    auto* cl = new QGridLayout(CommonBox);
    TextHEdit = NewEdit(QStringLiteral("字体大小"), QStringLiteral("0.6"));
    RockBox = new QComboBox;
    RockBox->setObjectName(QStringLiteral("围岩等级"));
    for (int i = 0; i <= 5; ++i)
        RockBox->addItem(TTunelSectionModel::GetRockStr(i));
    ShowGridBox = new QCheckBox(QStringLiteral("网格线显示"));
    ShowPtBox = new QCheckBox(QStringLiteral("显示计算点标记"));
    ShowPtNameBox = new QCheckBox(QStringLiteral("显示计算点名称"));
    row(cl, 0, QStringLiteral("字体大小"), TextHEdit);
    row(cl, 1, QStringLiteral("围岩等级"), RockBox);
    cl->addWidget(ShowGridBox, 2, 0, 1, 2);
    cl->addWidget(ShowPtBox, 3, 0);
    cl->addWidget(ShowPtNameBox, 3, 1);
    connect(ShowPtBox, &QCheckBox::toggled, ShowPtNameBox, &QWidget::setEnabled);

    auto* rl = qobject_cast<QVBoxLayout*>(RangePage->layout());
    auto* rg = new QGridLayout;
    StartKEdit = NewEdit(QStringLiteral("起始桩号"), QStringLiteral("0"));
    EndKEdit = NewEdit(QStringLiteral("终止桩号"), QStringLiteral("0"));
    GridNameBox = new QComboBox;
    GridNameBox->setObjectName(QStringLiteral("隧道结构基准点偏移表"));
    LeaveStockEdit = NewEdit(QStringLiteral("预留量"), QStringLiteral("0"));
    SplitEdit = NewEdit(QStringLiteral("当前断面分割精度"), QStringLiteral("5"));
    row(rg, 0, QStringLiteral("起始桩号"), StartKEdit);
    row(rg, 1, QStringLiteral("终止桩号"), EndKEdit);
    row(rg, 2, QStringLiteral("隧道结构基准点偏移表"), GridNameBox);
    row(rg, 3, QStringLiteral("预留量"), LeaveStockEdit);
    row(rg, 4, QStringLiteral("当前断面分割精度"), SplitEdit);
    rl->addLayout(rg);

    auto* sl = new QVBoxLayout(SinglePage);
    auto* sg = new QGridLayout;
    KEdit = NewEdit(QStringLiteral("断面桩号"), QStringLiteral("0"));
    ProfileNameEdit = NewEdit(QStringLiteral("轮廓名称"), QString());
    row(sg, 0, QStringLiteral("断面桩号"), KEdit);
    row(sg, 1, QStringLiteral("轮廓名称"), ProfileNameEdit);
    sl->addLayout(sg);

    auto* ml = new QGridLayout(MeasurePage);
    DataFormatBox = new QComboBox;
    DataFormatBox->setObjectName(QStringLiteral("数据格式"));
    DataFormatBox->addItems({QStringLiteral("X,Y,H"), QStringLiteral("L,H")});
    MeasureMemo = new QPlainTextEdit;
    MeasureMemo->setObjectName(QStringLiteral("实测轮廓线"));
    SanDianBox = new QCheckBox(QStringLiteral("散点显示"));
    CQWRBox = new QCheckBox(QStringLiteral("显示超欠挖径向值"));
    row(ml, 0, QStringLiteral("数据格式"), DataFormatBox);
    ml->addWidget(MeasureMemo, 1, 0, 1, 2);
    ml->addWidget(SanDianBox, 2, 0);
    ml->addWidget(CQWRBox, 2, 1);

    auto* ol = new QGridLayout(OffsetPage);
    OffsetNameEdit = NewEdit(QStringLiteral("名称"), QString());
    OffsetCount = new QSpinBox;
    OffsetCount->setObjectName(QStringLiteral("变化点数"));
    OffsetCount->setRange(1, 1000);
    OffsetGrid = new TJwAdvGrid;
    OffsetGrid->setObjectName(QStringLiteral("OffsetGrid"));
    OffsetGrid->setColumnCount(4);
    OffsetGrid->FixedColCount = true;
    KeepColumnsInView(*OffsetGrid);
    auto* menu = new TJwGridPopuMenu(OffsetGrid);
    menu->SetActionSet({raPaste, raCopy, raDel, raExportExcel});
    menu->SetGrid(OffsetGrid);
    auto* help = new QPlainTextEdit(
        QStringLiteral("水平偏移值：线路中桩至隧道结构基准点的水平距离，基准点在线路左侧为负，右侧为正；\n"
                       "竖向偏移值：隧道结构基准点高出中桩的高度，高于中桩为正，低于为负；\n"
                       "第一个变化点之前按第一行取值，最后一个变化点之后按最后一行取值；\n"
                       "偏移值突变时输入两个相距很近（例如0.001m）的变化点，前一点为突变前的值，后一点为突变后的值。"));
    help->setReadOnly(true);
    row(ol, 0, QStringLiteral("名称"), OffsetNameEdit);
    row(ol, 1, QStringLiteral("变化点数"), OffsetCount);
    ol->addWidget(OffsetGrid, 2, 0, 1, 2);
    ol->addWidget(help, 3, 0, 1, 2);
    connect(OffsetCount, &QSpinBox::valueChanged, this, [this](int n) {
        if (!m_loading)
            SetOffsetRowCount(n);
    });
    OffsetGrid->OnGridSizeChanged = [this](QObject*, int, int rows) {
        const QSignalBlocker block(OffsetCount);
        OffsetCount->setValue(std::max(1, rows - 1));
        for (int r = 1; r < OffsetGrid->rowCount(); ++r)
            OffsetGrid->SetCell(0, r, QString::number(r));
    };
}

void TTunelSecFrm::SetOffsetRowCount(int rows)
{
    OffsetGrid->setRowCount(rows + 1);
    const QStringList heads = {QStringLiteral("序号"), QStringLiteral("变化点桩号"), QStringLiteral("水平偏移值(m)"),
                               QStringLiteral("竖向偏移值(m)")};
    for (int c = 0; c < 4; ++c)
        OffsetGrid->SetCell(c, 0, heads[c]);
    for (int r = 1; r <= rows; ++r)
        OffsetGrid->SetCell(0, r, QString::number(r));
    if (OffsetCount->value() != rows) {
        const QSignalBlocker block(OffsetCount);
        OffsetCount->setValue(rows);
    }
}

QString NewTunelOffsetTableName()
{
    QStringList used;
    const TOLinesSet tables = RouteProject::GetAllPagesOlinesSetOfUseType(kTunnelOffsetTableKind);
    for (qsizetype i = 1; i < tables.size(); ++i)
        if (tables[i].size() > 1)
            used << GetString(tables[i][1].lineStr, QStringLiteral("Name="));
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("偏移表") + QString::number(n);
        if (!used.contains(name))
            return name;
    }
}

void TTunelSecFrm::InitializeOffsetTable()
{
    setWindowTitle(QStringLiteral("隧道结构基准点偏移表"));
    ShowPages({OffsetPage});
    m_loading = true;
    if (Olines.size() > 1) {
        RunShowingMessages([&] { TunelSecGrid.SetData(Olines, true); }); // a table of the old sign rule is said
        OffsetNameEdit->setText(TunelSecGrid.Name());
        TStringGridData data;
        TunelSecGrid.ShowGrid().ExportToAdvstringGrid(data, 0, 0, true);
        const int rows = std::max(2, TunelSecGrid.ShowGrid().GetRowCount());
        SetOffsetRowCount(rows - 1);
        for (int r = 2; r <= TunelSecGrid.ShowGrid().GetRowCount(); ++r)
            for (int c = 2; c <= 4; ++c)
                OffsetGrid->SetCell(c - 1, r - 1, TunelSecGrid.ShowGrid().GetCells(r, c));
    } else {
        TunelSecGrid.Clear();
        TunelSecGrid.ShowGrid().LeftTopPoint = BasePt;
        OffsetNameEdit->setText(NewTunelOffsetTableName());
        SetOffsetRowCount(1);
        for (int c = 1; c <= 3; ++c)
            OffsetGrid->SetCell(c, 1, QStringLiteral("0"));
    }
    m_loading = false;
}

TOLines TTunelSecFrm::SaveOffsetTable()
{
    const QString name = OffsetNameEdit->text().trimmed();
    OffsetNameEdit->setText(name);
    if (name.isEmpty()) {
        ShowMessageBox(QStringLiteral("名称不能为空，请重新输入！"));
        return {};
    }
    if (name == QStringLiteral("无")) {
        ShowMessageBox(QStringLiteral("名称不能为“无”，“无”为系统预设值，请重新输入！"));
        return {};
    }
    const TOLinesSet tables = RouteProject::GetAllPagesOlinesSetOfUseType(kTunnelOffsetTableKind);
    for (qsizetype i = 1; i < tables.size(); ++i) {
        const TOLines& t = tables[i];
        if (t.size() < 2 || (Olines.size() > 1 && t[1].lineStr == Olines[1].lineStr &&
                             t[1].ExtractPoint(0).EqualsTo(Olines[1].ExtractPoint(0), 1e-9)))
            continue;
        if (GetString(t[1].lineStr, QStringLiteral("Name=")) == name) {
            ShowMessageBox(FormatText(QStringLiteral("名称：“%s”在该工程中已经存在，请选择其他名称！"), {name}));
            return {};
        }
    }
    TMyDrawGrid& g = TunelSecGrid.ShowGrid();
    g.SetColCount(4);
    g.SetRowCount(OffsetGrid->rowCount());
    for (int r = 0; r < OffsetGrid->rowCount(); ++r)
        for (int c = 0; c < 4; ++c)
            g.SetCells(r + 1, c + 1, OffsetGrid->Cell(c, r));
    TunelSecGrid.SetName(name);
    TOLines o;
    if (!Run([&] { o = TunelSecGrid.GetDataFromGrid(); }))
        return {};
    // Empty offsets were written back as "0".
    for (int r = 1; r < OffsetGrid->rowCount(); ++r)
        for (int c = 2; c <= 3; ++c)
            OffsetGrid->SetCell(c, r, g.GetCells(r + 1, c + 1));
    return o;
}

void TTunelSecFrm::InitializeSection()
{
    m_stored = Olines;
    IsMode = Olines.size() > 1 && GetBoolean(Olines[1].lineStr, QStringLiteral("IsMode="), false);
    m_loading = true;
    const TTunelSectionModel* model = nullptr;
    if (IsMode) {
        setWindowTitle(QStringLiteral("连续隧道断面"));
        ShowPages({RangePage, PointPage, OtherPage});
        RangePage->layout()->addWidget(CommonBox);
        TunelSecRange.LoadFromOlines(Olines);
        model = &TunelSecRange;
        StartKEdit->setText(TunelSecRange.StartK());
        EndKEdit->setText(TunelSecRange.EndK());
        GridNameBox->clear();
        GridNameBox->addItem(QStringLiteral("无"));
        TOLinesSet list;
        TOLines active;
        const QString stored = TunelSecRange.CenPtGridName();
        const int at = TTunelSecCenPtGrid::GetGridList(list, active, stored);
        for (qsizetype i = 1; i < list.size(); ++i)
            GridNameBox->addItem(list[i].size() > 1 ? GetString(list[i][1].lineStr, QStringLiteral("Name="))
                                                    : QString());
        GridNameBox->setCurrentIndex(std::max(0, at));
        const TTunelSectionProfile* p = TunelSecRange.ActiveProfile();
        LeaveStockEdit->setText(FloatToStr(p ? p->LeaveStock() : 0));
        SplitEdit->setText(FloatToStr(RoundByFormat(TunelSecRange.ACADSpliteDis(), 4)));
        ProfileBox->setCurrentIndex(0);
        ShowActiveProfile(0, false);
    } else {
        setWindowTitle(QStringLiteral("单一隧道断面"));
        ShowPages({SinglePage, PointPage, MeasurePage, SheetPage});
        SinglePage->layout()->addWidget(CommonBox);
        TunelSecSingle.LoadFromOlines(Olines);
        model = &TunelSecSingle;
        KEdit->setText(TunelSecSingle.K());
        ProfileNameEdit->setText(TunelSecSingle.GetProfile() ? TunelSecSingle.GetProfile()->Name() : QString());
        const TOLines& m = TunelSecSingle.ActualMeasurement();
        const int fmt = m.size() > 1 ? TruncToInt(GetDouble(m[1].lineStr, QStringLiteral("DataFormat="), 0)) : 0;
        DataFormatBox->setCurrentIndex(fmt == 1 ? 1 : 0);
        QString memo;
        if (m.size() > 1)
            Run([&] {
                memo = TunelSecSingle.FormatDiMianXianData(fmt == 1 ? kOutlineLH : kOutline3D).join(QLatin1Char('\n'));
            });
        MeasureMemo->setPlainText(memo);
        m_writtenMemo = {};
        if (m.size() > 1)
            m_writtenMemo = {MeasureMemo->toPlainText(), TunelSecSingle.K(), KLimitEdit->text(),
                             DataFormatBox->currentIndex()};
        SanDianBox->setChecked(TunelSecSingle.IsShowSanDian());
        CQWRBox->setChecked(TunelSecSingle.IsShowCQWRValue());
    }
    LoadPointGrid(model->PtOlines());
    MeasuredPointsButton->setVisible(!IsMode);
    CreateGroup->setVisible(IsMode);
    if (IsMode)
        CreateKEdit->setText(TunelSecRange.StartK());
    if (auto* b = findChild<QPushButton*>(QStringLiteral("三维坐标表（页面表）")))
        b->setVisible(!IsMode);
    TextHEdit->setText(FloatToStr(model->TextH()));
    RockBox->setCurrentIndex(std::clamp(model->Rock(), 0, 5));
    ShowGridBox->setChecked(model->IsShowGrid());
    ShowPtBox->setChecked(model->IsShowPt());
    ShowPtNameBox->setChecked(model->IsShowPtName());
    ShowPtNameBox->setEnabled(model->IsShowPt());
    m_loading = false;
}

namespace {

// A chainage field: a number, optionally after "#".
bool ReadChainage(const QString& text, double& value, bool& hashed)
{
    QString t = text.trimmed();
    hashed = t.startsWith(QLatin1Char('#'));
    if (hashed)
        t = t.mid(1);
    return TryStrToFloat(t, value);
}

} // namespace

void TTunelSecFrm::AtTypedChainage(const std::function<void()>& f)
{
    TTunelSecSingle& s = TunelSecSingle;
    const QString oldK = s.K();
    const double oldH = s.DesignH();
    double k = 0;
    bool hashed = false;
    if (ReadChainage(KEdit->text(), k, hashed)) {
        s.SetK(KEdit->text().trimmed());
        try {
            s.CalculateDesignH();
        } catch (const TarvolaError&) {
            s.SetK(oldK);
            s.SetDesignH(oldH);
        }
    }
    const auto restore = qScopeGuard([&] {
        s.SetK(oldK);
        s.SetDesignH(oldH);
    });
    f();
}

TOLines TTunelSecFrm::SaveRange()
{
    double a = 0, b = 0;
    bool ha = false, hb = false;
    if (!ReadChainage(StartKEdit->text(), a, ha)) {
        ShowMessageBox(FormatText(QStringLiteral("起始桩号：“%s”不是一个可用桩号，请修改！"), {StartKEdit->text()}));
        return {};
    }
    if (!ReadChainage(EndKEdit->text(), b, hb)) {
        ShowMessageBox(FormatText(QStringLiteral("终止桩号：“%s”不是一个可用桩号，请修改！"), {EndKEdit->text()}));
        return {};
    }
    if (ha || hb) {
        // Chainages of a long chain compare by their distances along the
        // route; without a route they cannot be compared and nothing is saved.
        if (!Run([&] {
                TCenterLineCalculate centerLine;
                centerLine.GetFromActiveCs1605Olines();
                a = centerLine.RoutePosOf(TChainage(StartKEdit->text().trimmed())).Metres();
                b = centerLine.RoutePosOf(TChainage(EndKEdit->text().trimmed())).Metres();
            }))
            return {};
    }
    if (a > b) {
        ShowMessageBox(QStringLiteral("终止桩号小于起始桩号，请修改！"));
        return {};
    }
    double textH = 0, leave = 0, split = 0;
    if (!Run([&] {
            textH = FieldValue(TextHEdit, TFieldKind::Size);
            leave = FieldValue(LeaveStockEdit);
            split = FieldValue(SplitEdit);
        }))
        return {};
    TTunelSecRange& r = TunelSecRange;
    r.SetStartK(StartKEdit->text().trimmed());
    r.SetEndK(EndKEdit->text().trimmed());
    r.SetTextH(textH);
    r.SetRock(RockBox->currentIndex());
    r.SetIsShowGrid(ShowGridBox->isChecked());
    r.SetCenPtGridName(GridNameBox->currentIndex() < 1 ? QStringLiteral("无") : GridNameBox->currentText());
    if (TTunelSectionProfile* p = r.ActiveProfile())
        p->SetLeaveStock(leave);
    r.SetIsShowPt(ShowPtBox->isChecked());
    r.SetIsShowPtName(ShowPtNameBox->isChecked());
    r.SetPtOlines(SavePtOlines());
    r.SetACADSpliteDis(split);
    TOLines o;
    if (!Run([&] { o = r.SaveToOlines(); }))
        return {};
    return o;
}

TOLines TTunelSecFrm::SaveSingle()
{
    double k = 0;
    bool hashed = false;
    if (!ReadChainage(KEdit->text(), k, hashed)) {
        ShowMessageBox(FormatText(QStringLiteral("桩号：“%s”不是一个可用桩号，请修改！"), {KEdit->text()}));
        return {};
    }
    double textH = 0;
    if (!Run([&] { textH = FieldValue(TextHEdit, TFieldKind::Size); }))
        return {};
    TTunelSecSingle& s = TunelSecSingle;
    const QString oldK = s.K();
    const double oldH = s.DesignH();
    s.SetK(KEdit->text().trimmed());
    if (!Run([&] { s.CalculateDesignH(); })) {
        s.SetK(oldK);
        s.SetDesignH(oldH);
        return {};
    }
    s.SetTextH(textH);
    s.SetRock(RockBox->currentIndex());
    s.SetIsShowGrid(ShowGridBox->isChecked());
    if (s.GetProfile())
        s.GetProfile()->SetName(ProfileNameEdit->text());
    s.SetIsShowSanDian(SanDianBox->isChecked());
    s.SetIsShowCQWRValue(CQWRBox->isChecked());
    const int fmt = DataFormatBox->currentIndex() == 1 ? kOutlineLH : kOutline3D;
    const QStringList rows = MeasureMemo->toPlainText().split(QLatin1Char('\n'));
    double kLimit = 0;
    if (!Run([&] { kLimit = fmt == kOutline3D ? FieldValue(KLimitEdit) : 0; }))
        return {};
    const bool memoAsWritten = m_writtenMemo.Format >= 0 && m_writtenMemo.Memo == MeasureMemo->toPlainText() &&
                               m_writtenMemo.K == oldK && s.K() == oldK && m_writtenMemo.KLimit == KLimitEdit->text() &&
                               m_writtenMemo.Format == DataFormatBox->currentIndex();
    try {
        if (!memoAsWritten)
            s.GetDiMianXianDataFromStrings(rows, fmt, kLimit, false);
        if (s.ActualMeasurement().size() > 1) {
            TOLines m = s.ActualMeasurement();
            Parse(m[1].lineStr, QStringLiteral("DataFormat="), QString::number(DataFormatBox->currentIndex()));
            s.SetActualMeasurement(m);
        }
    } catch (const TarvolaError& e) {
        // Coordinates that yield no point leave the section without outline.
        if (e.message() == QStringLiteral("地面线数据有误，反算为空！"))
            s.SetActualMeasurement({});
        else {
            ShowMessageBox(e.message());
            return {};
        }
    }
    // From here on the contour is the memo's reading.
    if (!memoAsWritten)
        m_writtenMemo = {};
    if (s.ActualMeasurement().size() < 2 && !MeasureMemo->toPlainText().trimmed().isEmpty()) {
        ShowMessageBox(QStringLiteral("实测轮廓线数据错误，当前桩号实测点反算为空"));
        return {};
    }
    s.SetIsShowPt(ShowPtBox->isChecked());
    s.SetIsShowPtName(ShowPtNameBox->isChecked());
    s.SetPtOlines(SavePtOlines());
    TOLines o;
    if (!Run([&] { o = s.SaveToOlines(); }))
        return {};
    return o;
}

TOLines TTunelSecFrm::FormSave()
{
    if (Tag == 100)
        return SaveOffsetTable();
    return IsMode ? SaveRange() : SaveSingle();
}

TTunelSecFrm::~TTunelSecFrm() = default;

bool TTunelSecFrm::Run(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    } catch (const std::exception& e) {
        ShowMessageBox(QString::fromUtf8(e.what()));
    }
    return false;
}

void TTunelSecFrm::ShowPages(const QList<QWidget*>& pages)
{
    PageControl->clear();
    for (const auto& [w, caption] : m_pages)
        if (pages.contains(w))
            PageControl->addTab(w, caption);
    PageControl->setCurrentIndex(0);
}

void TTunelSecFrm::FormInitialize()
{
    if (Tag == 100) {
        InitializeOffsetTable();
        return;
    }
    if (Tag < 200) {
        InitializeSection();
        return;
    }
    if (Tag == 201) {
        setWindowTitle(QStringLiteral("参数法隧道断面"));
        ShowPages({ArgumentPage});
        LocationGroup->setVisible(false);
        m_loading = true;
        TemplateBox->setCurrentIndex(0);
        m_loading = false;
        TTunelArgumentRows left, right;
        if (Olines.size() > 1 && ParseArgumentJsonText(Olines[1].pageName, left, right)) {
            BasePt = ParametricContourCrown(Olines);
            SetArgumentRows(JwAdvGridLeft, left);
            SetArgumentRows(JwAdvGridRight, right);
        } else {
            LoadTemplate(TemplateBox->currentText());
        }
        return;
    }
}

void TTunelSecFrm::SetRowCount(TJwAdvGrid* grid, int rows)
{
    grid->setRowCount(rows + 1);
    // The sections' numbers are the grid's own, not the user's to type.
    for (int r = 1; r <= rows; ++r) {
        grid->SetCell(0, r, QString::number(r));
        if (QTableWidgetItem* it = grid->item(r, 0))
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    }
    QSpinBox* spin = grid == JwAdvGridLeft ? LeftCount : RightCount;
    if (spin->value() != rows) {
        const QSignalBlocker block(spin);
        spin->setValue(rows);
    }
}

TTunelArgumentRows TTunelSecFrm::ArgumentRows(const TJwAdvGrid* grid) const
{
    TTunelArgumentRows rows;
    for (int r = 1; r < grid->rowCount(); ++r)
        rows.append({grid->Cell(1, r).trimmed(), grid->Cell(2, r).trimmed(), grid->Cell(3, r).trimmed(),
                     grid->Cell(4, r).trimmed()});
    return rows;
}

void TTunelSecFrm::SetArgumentRows(TJwAdvGrid* grid, const TTunelArgumentRows& rows)
{
    SetRowCount(grid, std::max<int>(1, int(rows.size())));
    for (int r = 1; r < grid->rowCount(); ++r) {
        const TTunelArgumentRow row = r - 1 < rows.size() ? rows[r - 1] : TTunelArgumentRow{};
        grid->SetCell(1, r, row.d);
        grid->SetCell(2, r, row.h);
        grid->SetCell(3, r, row.r);
        grid->SetCell(4, r, row.a);
    }
}

void TTunelSecFrm::LoadTemplate(const QString& name)
{
    SetArgumentRows(JwAdvGridLeft, TunelSecTemplateRows(name, false));
    SetArgumentRows(JwAdvGridRight, TunelSecTemplateRows(name, true));
}

bool TTunelSecFrm::CopySide(bool leftToRight)
{
    TJwAdvGrid* from = leftToRight ? JwAdvGridLeft : JwAdvGridRight;
    TJwAdvGrid* to = leftToRight ? JwAdvGridRight : JwAdvGridLeft;
    return Run([&] { SetArgumentRows(to, MirrorArgumentRows(ArgumentRows(from))); });
}

TOLines TTunelSecFrm::ReadArgumentGrid(const TJwAdvGrid* grid, bool* failed) const
{
    const TTunelArgumentReadResult r =
        ReadArgumentRows(ArgumentRows(grid), grid == JwAdvGridLeft ? QStringLiteral("左侧") : QStringLiteral("右侧"));
    if (!r.Error.isEmpty())
        ShowMessageBox(r.Error, MB_OK | MB_ICONQUESTION);
    if (failed)
        *failed = !r.Error.isEmpty();
    return r.Lines;
}

bool TTunelSecFrm::ArgumentOk()
{
    // A side with an unreadable angle builds no contour: the rows after it
    // would be missing from the outline. The dialog stays open.
    bool leftFailed = false, rightFailed = false;
    TOLines left = ReadArgumentGrid(JwAdvGridLeft, &leftFailed);
    const TOLines right = ReadArgumentGrid(JwAdvGridRight, &rightFailed);
    if (leftFailed || rightFailed)
        return false;
    if (!Run([&] {
            SetArgumentLocation(left, LocationBox->currentIndex(), FieldValue(LocationXEdit),
                                FieldValue(LocationYEdit));
        }))
        return false;
    if (Tag == 201) {
        Olines = CreateParametricContourOlines(BasePt, left, right);
        accept();
        return true;
    }
    return PlaceArgumentContour(left, right);
}

bool TTunelSecFrm::btnOKClick()
{
    if (Tag == 200 || Tag == 201)
        return ArgumentOk();
    const TOLines o = FormSave();
    if (o.size() < 2)
        return false;
    Olines = o;
    accept();
    return true;
}

void TTunelSecFrm::btnCloseClick()
{
    if (Tag == 200)
        LeaveArgumentPage();
    else
        reject();
}

void InstallTunelSecEditor()
{
    RegisterPlacingFormEditor<TTunelSecFrm>(QStringLiteral("TTunelSecFrm"),
                                            [](TTunelSecFrm& fm, const TObjectEditorRequest& q) { fm.Tag = q.Tag; });
}

void RunTunelSecCommand(bool isMode)
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() > 1) {
        try {
            // An object that already has a kind is converted when the user agrees.
            ForceOlinesSetToTunelSecs(selected, isMode, [](const QString& question) {
                return ShowMessageBox(question, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
            });
        } catch (const TarvolaError& e) {
            ShowMessageBox(e.message(), MB_OK | MB_ICONERROR, QStringLiteral("程序提示"));
        }
        return;
    }
    // Drawn outlines become sections only when selected (a rectangle is not
    // selected once drawn): say so before the new parametric contour opens.
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i) {
        const TOLines& o = page[i];
        if (o.size() < 2)
            continue;
        const bool closed = o[1].LineGroupUseType == kRectangleKind ||
                            (o[1].LineGroupUseType == kPolyLineKind && o.size() > 2 &&
                             IsSamePoint(GetLineStartPoint(o[1]), GetLineEndPoint(o.last())));
        if (closed) {
            ShowMessageBox(QStringLiteral("没有选中对象：画好的轮廓线须先选中，再点“%1”才转换为隧道断面。"
                                          "现在打开参数法隧道断面。")
                               .arg(isMode ? QStringLiteral("连续隧道断面") : QStringLiteral("单一隧道断面")),
                           MB_OK | MB_ICONINFORMATION);
            break;
        }
    }
    RunNewParametricTunelContour(RibbonWindow());
}

void RunNewTunelOffsetTable(QWidget* owner)
{
    TTunelSecFrm fm(owner);
    fm.Olines.clear();
    fm.Tag = 100;
    fm.BasePt = {DrawContext().X0, DrawContext().Y0};
    fm.FormInitialize();
    if (ShowFormModal(fm) != QDialog::Accepted || fm.Olines.size() < 2)
        return;
    TPageDataManagerService pages;
    pages.AppendOlinesToActivePageOfDraw(fm.Olines, TOlinesHelper::GetCenterPoint(fm.Olines));
}

void RunNewParametricTunelContour(QWidget* owner)
{
    TTunelSecFrm fm(owner);
    fm.Olines.clear();
    fm.Tag = 201;
    fm.BasePt = {DrawContext().X0, DrawContext().Y0};
    fm.FormInitialize();
    if (ShowFormModal(fm) != QDialog::Accepted || fm.Olines.size() < 2)
        return;
    TPageDataManagerService pages;
    pages.AppendOlinesToActivePageOfDraw(fm.Olines, fm.BasePt);
}
