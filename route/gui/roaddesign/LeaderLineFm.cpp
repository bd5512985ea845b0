#include "LeaderLineFm.h"
#include "forms/EditorDialog.h"
#include "RouteHelp.h"

#include "forms/GridWidgetAdapter.h"
#include "forms/DialogSupport.h"
#include "DenGaoXianFm.h"
#include "JimufaFm.h"
#include "formhost/WindowHost.h"
#include "MeasureToolFm.h"
#include "formhost/FormRunner.h"

#include "alignment/BrokenLinkP.h"
#include "alignment/RouteGeometry.h"
#include "roaddesign/JDPolylineBuilders.h"
#include "roaddesign/JDRouteBuild.h"
#include "roaddesign/OlinesLength.h"
#include "roaddesign/RouteAnnotations.h"
#include "stakes/RouteLineHelpers.h"

#include "excel/ExcelOutput.h"
#include "forms/remain.h"
#include "kernel/AngleText.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "lines/PolylineEdit.h"
#include "edit/OlinesEdit.h"
#include "tables/StringGridData.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTests.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

QString Short(double v) { return FloatToStr(RoundToDigits(v, 6)); }

int TableId(const TOLines& t) { return t.size() > 1 ? TBrokenLink::TableIdOf(t) : -1; }

// A stored or typed whole number; values out of range count as 0.
int ToInt(double v) { return std::fabs(v) < 1e9 ? int(std::trunc(v)) : 0; }

} // namespace

TLeaderLineForm::TLeaderLineForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("线路交点转折线"));
    setObjectName(QStringLiteral("TLeaderLineForm"));
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("转折点数")));
    PointCount = new QSpinBox(this);
    PointCount->setRange(1, 1500);
    top->addWidget(PointCount);
    InsertButton = new QPushButton(QStringLiteral(" 增加(&J)"), this);
    DeleteButton = new QPushButton(QStringLiteral("删除(&D)"), this);
    SymmetricButton = new QPushButton(QStringLiteral("对称型平曲线(&D)"), this);
    top->addWidget(InsertButton);
    top->addWidget(DeleteButton);
    top->addWidget(SymmetricButton);
    top->addStretch();
    Pages = new QTabWidget(this);
    root->addWidget(Pages);
    auto* page1 = new QWidget;
    Pages->addTab(page1, QStringLiteral("坐标与曲线要素"));
    auto* p1 = new QVBoxLayout(page1);
    p1->addLayout(top);
    leaderLineParaGrid = new QTableWidget(2, 6, this);
    leaderLineParaGrid->verticalHeader()->setVisible(false);
    leaderLineParaGrid->setToolTip(QStringLiteral("输入线路交点转折线坐标，平曲线前后缓和曲线长度和曲线半径。"));
    p1->addWidget(leaderLineParaGrid);
    KeepColumnsFitted(*leaderLineParaGrid);

    // Legs as steps (geometric mode).
    auto* page2 = new QWidget;
    Pages->addTab(page2, QStringLiteral("转折线参数2"));
    auto* p2 = new QVBoxLayout(page2);
    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(new QLabel(QStringLiteral("线段数")));
    StepCount = new QSpinBox(page2);
    StepCount->setRange(1, 100000);
    stepRow->addWidget(StepCount);
    StepEndFlag = new QCheckBox(QStringLiteral("显示线段端点标记"), page2);
    StepEndFlag->setChecked(true);
    stepRow->addWidget(StepEndFlag);
    StepButton = new QPushButton(QStringLiteral("创建或修改(&J)"), page2);
    stepRow->addWidget(StepButton);
    p2->addLayout(stepRow);
    StepGrid = new QTableWidget(1, 3, page2);
    StepGrid->setHorizontalHeaderLabels({QStringLiteral("序号"), QStringLiteral(" a"), QStringLiteral(" b")});
    StepGrid->verticalHeader()->setVisible(false);
    p2->addWidget(StepGrid);
    KeepColumnsFitted(*StepGrid);

    // Legs as lengths and turning angles (road mode).
    auto* page3 = new QWidget;
    Pages->addTab(page3, QStringLiteral("长度和转向角"));
    auto* p3 = new QGridLayout(page3);
    p3->addWidget(new QLabel(QStringLiteral("线段数:")), 0, 0);
    AngleCount = new QSpinBox(page3);
    AngleCount->setRange(1, 1000);
    p3->addWidget(AngleCount, 0, 1);
    AngleGrid = new QTableWidget(1, 3, page3);
    AngleGrid->setHorizontalHeaderLabels({QStringLiteral("序号"), QStringLiteral(" L"), QStringLiteral("alfa")});
    AngleGrid->verticalHeader()->setVisible(false);
    p3->addWidget(AngleGrid, 1, 0, 4, 2);
    KeepColumnsFitted(*AngleGrid);
    auto* az = new QGroupBox(QStringLiteral("转折线起点方位"), page3);
    auto* azl = new QHBoxLayout(az);
    AzDeg = new QLineEdit(QStringLiteral("0"), az);
    AzMin = new QLineEdit(QStringLiteral("0"), az);
    AzSec = new QLineEdit(QStringLiteral("0"), az);
    for (const auto& [label, edit] : {std::pair{"度:", AzDeg}, {"分:", AzMin}, {"秒:", AzSec}}) {
        azl->addWidget(new QLabel(QString::fromUtf8(label)));
        azl->addWidget(edit);
    }
    p3->addWidget(az, 1, 2);
    auto* base = new QGroupBox(QStringLiteral("起点坐标"), page3);
    auto* bl = new QHBoxLayout(base);
    BaseN = new QLineEdit(QStringLiteral("0"), base);
    BaseE = new QLineEdit(QStringLiteral("0"), base);
    bl->addWidget(new QLabel(QStringLiteral("N:")));
    bl->addWidget(BaseN);
    bl->addWidget(new QLabel(QStringLiteral("E:")));
    bl->addWidget(BaseE);
    p3->addWidget(base, 2, 2);
    AngleButton = new QPushButton(QStringLiteral("按长度和转向角创建(&J)"), page3);
    p3->addWidget(AngleButton, 3, 2);
    auto* move = new QGroupBox(QStringLiteral(" 转折线平移"), page3);
    auto* mvl = new QHBoxLayout(move);
    MoveLeft = new QRadioButton(QStringLiteral("左移"), move);
    MoveLeft->setChecked(true);
    mvl->addWidget(MoveLeft);
    mvl->addWidget(new QRadioButton(QStringLiteral("右移"), move));
    mvl->addWidget(new QLabel(QStringLiteral("平移量(m):")));
    MoveDistance = new QLineEdit(QStringLiteral("1"), move);
    mvl->addWidget(MoveDistance);
    MoveAllButton = new QPushButton(QStringLiteral("全部线段平移(&Q)"), move);
    mvl->addWidget(MoveAllButton);
    mvl->addWidget(new QLabel(QStringLiteral("指定线段序号:")));
    MoveLegNumber = new QSpinBox(move);
    MoveLegNumber->setRange(1, 1500);
    mvl->addWidget(MoveLegNumber);
    MoveLegButton = new QPushButton(QStringLiteral("指定线段平移(&P)"), move);
    mvl->addWidget(MoveLegButton);
    p3->addWidget(move, 4, 2);
    ReverseButton = new QPushButton(QStringLiteral("转向(&Z)"), page3);
    p3->addWidget(ReverseButton, 5, 2);

    auto* first = new QGroupBox(QStringLiteral("第一平曲线："), this);
    auto* g = new QGridLayout(first);
    g->addWidget(new QLabel(QStringLiteral("交点编号:")), 0, 0);
    JdPrefix = new QLineEdit(QStringLiteral("JD"), first);
    JdNumber = new QLineEdit(QStringLiteral("2"), first);
    g->addWidget(JdPrefix, 0, 1);
    g->addWidget(JdNumber, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("直缓(圆)点桩号:")), 1, 0);
    StartKm = new QLineEdit(QStringLiteral("10"), first);
    StartM = new QLineEdit(QStringLiteral("100"), first);
    g->addWidget(StartKm, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("+")), 1, 2);
    g->addWidget(StartM, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("大小:")), 2, 0);
    LabelSize = new QLineEdit(QStringLiteral("2"), first);
    g->addWidget(LabelSize, 2, 1);
    LabelButton = new QPushButton(QStringLiteral("交点符号(&F)"), first);
    // The first number and the labels' size, refused by caption.
    GuardNumberEdit(JdNumber, QStringLiteral("交点编号"), {-1e9, 1e9, true});
    GuardNumberEdit(LabelSize, QStringLiteral("大小"), kPositiveNumber);
    g->addWidget(LabelButton, 2, 2);
    root->addWidget(first);
    auto* chain = new QGroupBox(QStringLiteral("断链"), this);
    auto* cl = new QHBoxLayout(chain);
    DuanLianCombo = new QComboBox(chain);
    cl->addWidget(DuanLianCombo);
    root->addWidget(chain);
    Tolerance = new QLineEdit(QStringLiteral("0.05"), this);
    Tolerance->setVisible(false);

    ShowDirection = new QCheckBox(QStringLiteral("显示线段方位"), this);
    ShowLength = new QCheckBox(QStringLiteral("显示线段长度"), this);
    ToRoad = new QCheckBox(QStringLiteral("转换成线路交点转折线"), this);
    Button4 = new QPushButton(QStringLiteral("创建或修改(&G)"), this);
    auto* close = new QPushButton(QStringLiteral("关闭(&C)"), this);
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"), this);
    root->addLayout(ButtonRow({ShowDirection, ShowLength, ToRoad}, {Button4, close, help}));

    connect(PointCount, &QSpinBox::valueChanged, this, [this] { PointCountChange(); });
    connect(InsertButton, &QPushButton::clicked, this, [this] { InsertClick(); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteClick(); });
    connect(SymmetricButton, &QPushButton::clicked, this, [this] { SymmetricClick(); });
    connect(leaderLineParaGrid, &QTableWidget::cellChanged, this, [this](int r, int c) { CellEdited(r + 1, c); });
    connect(leaderLineParaGrid, &QTableWidget::currentCellChanged, this, [this](int r) {
        if (r >= 0)
            selectedRowNumber = r + 1;
    });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Pages, &QTabWidget::currentChanged, this, [this](int page) { LegPageShown(page); });
    connect(StepButton, &QPushButton::clicked, this, [this] { StepBuildClick(); });
    connect(AngleButton, &QPushButton::clicked, this, [this] { AngleBuildClick(); });
    connect(MoveAllButton, &QPushButton::clicked, this, [this] { MoveAllClick(); });
    connect(MoveLegButton, &QPushButton::clicked, this, [this] { MoveLegClick(); });
    connect(ReverseButton, &QPushButton::clicked, this, [this] { ReverseClick(); });
    connect(LabelButton, &QPushButton::clicked, this, [this] { LabelClick(); });
    auto rows = [](QTableWidget* t, int n) {
        t->setRowCount(n);
        for (int r = 0; r < n; ++r)
            t->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
    };
    connect(StepCount, &QSpinBox::valueChanged, this, [this, rows](int n) { rows(StepGrid, n); });
    connect(AngleCount, &QSpinBox::valueChanged, this, [this, rows](int n) { rows(AngleGrid, n); });
    auto* menu = new QMenu(this);
    connect(menu->addAction(QStringLiteral("插入EXELL表格数据(&B) ")), &QAction::triggered, this,
            [this] { PasteRowsClick(); });
    connect(menu->addAction(QStringLiteral("追加EXELL表数据(&Z)")), &QAction::triggered, this,
            [this] { AppendRowsClick(); });
    connect(menu->addAction(QStringLiteral("插入EXCELL表中的一列(&L)")), &QAction::triggered, this,
            [this] { PasteColumnClick(); });
    connect(menu->addAction(QStringLiteral("变换成文本数据(&T)")), &QAction::triggered, this,
            [this] { TableToTextClick(); });
    connect(menu->addAction(QStringLiteral("输出EXCELL表(&B)")), &QAction::triggered, this, [this] {
        const QTableWidget* t = ShownTable();
        TStringGridData grid(t->columnCount(), t->rowCount() + 1);
        for (int c = 0; c < t->columnCount(); ++c) {
            grid.SetCells(c, 0, t->horizontalHeaderItem(c) ? t->horizontalHeaderItem(c)->text() : QString());
            for (int r = 0; r < t->rowCount(); ++r)
                grid.SetCells(c, r + 1, t->item(r, c) ? t->item(r, c)->text() : QString());
        }
        try {
            // Named after the form and the page whose table it holds.
            ShowStringGridInExcelFromCol1(grid,
                                          windowTitle() + QLatin1Char('-') + Pages->tabText(Pages->currentIndex()));
        } catch (const TarvolaError& e) {
            ShowMessageBox(e.message());
        }
    });
    for (QTableWidget* t : {leaderLineParaGrid, StepGrid, AngleGrid}) {
        t->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(t, &QWidget::customContextMenuRequested, this,
                [t, menu](const QPoint& p) { menu->popup(t->viewport()->mapToGlobal(p)); });
        connect(t, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
            if (r >= 0) {
                selectedRowNumber = r + 1;
                SelectedColNumber = c;
            }
        });
    }
    connect(close, &QPushButton::clicked, this, [this] { reject(); });
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kRouteHelp); });
}

QString TLeaderLineForm::Cell(int row, int col) const
{
    const QTableWidgetItem* item = leaderLineParaGrid->item(row - 1, col);
    return item ? item->text().trimmed() : QString();
}

void TLeaderLineForm::SetCell(int row, int col, const QString& text)
{
    const QSignalBlocker block(leaderLineParaGrid);
    if (QTableWidgetItem* item = leaderLineParaGrid->item(row - 1, col)) {
        item->setText(text);
        return;
    }
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    leaderLineParaGrid->setItem(row - 1, col, item);
}

bool TLeaderLineForm::FormInitialize()
{
    if (Olines.size() < 2)
        return false;
    const TLine& head = Olines[1];
    if (std::lround(Key(head, "DengGaoXian=")) == 1) {
        TdenGaoXianFm fm(HostDialogParent());
        fm.Olines = Olines;
        fm.FormInitialize();
        ShowFormModal(fm);
        return false;
    }
    if (Key(head, "isPlaneLine=") >= 1) {
        OpenPlaneCurveToolOnObject(Olines, int(std::lround(Key(head, "isPlaneLine="))));
        return false;
    }
    Road = ToInt(Key(head, "isRoad=")) == 1;
    const int n = int(Olines.size()) - 1;
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        w->enviromentStyleType = Road ? 2 : 0;
    ShowDirection->setChecked(std::lround(Key(head, "ShDir=")) == 1);
    ShowLength->setChecked(std::lround(Key(head, "ShLen=")) == 1);
    ToRoad->setVisible(!Road);
    SymmetricButton->setVisible(Road);
    if (!Road)
        setWindowTitle(QStringLiteral("几何转折线"));
    if (Road) {
        leaderLineParaGrid->setColumnCount(6);
        leaderLineParaGrid->setHorizontalHeaderLabels({QStringLiteral("序号"), QStringLiteral(" N"),
                                                       QStringLiteral(" E"), QStringLiteral(" r"),
                                                       QStringLiteral(" ls1"), QStringLiteral(" ls2")});
    } else {
        leaderLineParaGrid->setColumnCount(3);
        leaderLineParaGrid->setHorizontalHeaderLabels(
            {QStringLiteral("序号"), QStringLiteral(" x"), QStringLiteral(" y")});
    }
    {
        const QSignalBlocker block(PointCount);
        PointCount->setValue(n + 1);
    }
    leaderLineParaGrid->setRowCount(n + 1);
    for (int i = 1; i <= n; ++i) {
        const TLine& l = Olines[i];
        const TUserDefPoint s = GetLineStartPoint(l), e = GetLineEndPoint(l);
        auto fill = [&](int row, const TUserDefPoint& p, double r, double ls1, double ls2) {
            SetCell(row, 0, QString::number(row));
            SetCell(row, 1, Short(Road ? p.Y : p.X));
            SetCell(row, 2, Short(Road ? p.X : p.Y));
            if (Road) {
                SetCell(row, 3, FloatToStr(r));
                SetCell(row, 4, FloatToStr(ls1));
                SetCell(row, 5, FloatToStr(ls2));
            }
        };
        fill(i, s, Key(l, "r1="), Key(l, "ls1="), Key(l, "ls21="));
        fill(i + 1, e, Key(l, "r2="), Key(l, "ls2="), Key(l, "ls22="));
    }
    // The legs as steps and as lengths with turning angles.
    QList<TUserDefPoint> points;
    for (int i = 1; i <= n; ++i)
        points.append(GetLineStartPoint(Olines[i]));
    points.append(GetLineEndPoint(Olines[n]));
    FillLegs(points);
    for (QTableWidget* t : {leaderLineParaGrid, StepGrid, AngleGrid})
        t->resizeColumnsToContents();
    MoveLegNumber->setMaximum(std::max(1, n));
    Pages->setTabVisible(1, !Road);
    Pages->setTabVisible(2, Road);

    if (std::lround(Key(head, "JdX=")) != 0)
        JdNumber->setText(FloatToStr(Key(head, "JdX=")));

    // Chainage-equation tables of all pages; the polyline's own is chosen.
    DuanLianOLinesSet = {TOLines()};
    DuanLianCombo->addItem(QStringLiteral("无断链"));
    TOLines active;
    TBrokenLink::GetBrokenLinkList(DuanLianOLinesSet, active, 0);
    const int id = ToInt(Key(head, "DuanLianID="));
    for (qsizetype i = 1; i < DuanLianOLinesSet.size(); ++i)
        DuanLianCombo->addItem(GetString(DuanLianOLinesSet[i][1].lineStr, QStringLiteral("Name="), QString()));
    // The polyline's own table; when it names none that exists, the
    // project's one table ("无断链" only when chosen so, id -1).
    if (id != -1)
        for (const int want : {id, TableId(active)}) {
            qsizetype found = 0;
            for (qsizetype i = 1; i < DuanLianOLinesSet.size() && !found; ++i)
                if (want != 0 && TableId(DuanLianOLinesSet[i]) == want)
                    found = i;
            if (found) {
                DuanLianCombo->setCurrentIndex(int(found));
                break;
            }
        }

    // The centre line made from this polyline: it starts where the polyline
    // starts and ends where it ends (a route of another polyline from the
    // same start is not this one's, and is left alone).
    if (Road) {
        const TUserDefPoint start = GetLineStartPoint(Olines[1]), end = GetLineEndPoint(Olines[n]);
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType == kRouteCentreLineKind &&
                IsSamePoint(GetLineStartPoint(o[1]), start) && IsSamePoint(GetLineEndPoint(o.last()), end)) {
                LinkedCs1605Olines = o;
                break;
            }
        // Without a centre line yet, the first build zooms to everything.
        if (LinkedCs1605Olines.size() < 2)
            if (TWindowData* w = ProjectManager().GetActiveWindowData())
                SetLineValue(w->workLine, QStringLiteral("ALL="), 1);
        // Its first curve's chainage goes to the chainage edits.
        if (LinkedCs1605Olines.size() > 1) {
            const TLine& r = LinkedCs1605Olines[1];
            const TBrokenLink br = TBrokenLink::CreateFromCs1605Olines(LinkedCs1605Olines);
            const QString km =
                (std::lround(Key(r, "lich0H=")) == 1 ? QStringLiteral("#") : QString()) + FloatToStr(Key(r, "lich0="));
            const double d0 = br.GetNotBrokenLinkK(km, FloatToStr(Key(r, "m0=")), 0);
            const double along =
                GetLengthOfPointOnOlines(GetFirstCurveStartPointOfOlines(LinkedCs1605Olines), LinkedCs1605Olines);
            QString k, m;
            br.GetWithBrokenLinkK(k, m, 0, d0 + along);
            StartKm->setText(k);
            StartM->setText(FloatToStr(RoundToDigits(StrToFloat(m), 4)));
        }
    }
    return true;
}

void TLeaderLineForm::FillLegs(const QList<TUserDefPoint>& points)
{
    FLegPoints = points;
    const int n = std::max(1, int(points.size()) - 1);
    {
        const QSignalBlocker b1(StepCount), b2(AngleCount);
        StepCount->setValue(n);
        AngleCount->setValue(n);
    }
    StepGrid->setRowCount(n);
    AngleGrid->setRowCount(n);
    double previous = 0;
    for (int i = 1; i < points.size(); ++i) {
        const TUserDefPoint s = points[i - 1], e = points[i];
        const QString cells[] = {QString::number(i), Short(e.X - s.X), Short(e.Y - s.Y)};
        for (int c = 0; c < 3; ++c)
            StepGrid->setItem(i - 1, c, new QTableWidgetItem(cells[c]));
        const double az = RouteGeo::Azimuth(s, e);
        double turn = i == 1 ? 0 : az - previous;
        while (turn > M_PI)
            turn -= 2 * M_PI;
        while (turn <= -M_PI)
            turn += 2 * M_PI;
        previous = az;
        // Lengths to the precision of the step table beside it, not 15 digits.
        const QString acells[] = {QString::number(i), Short(std::hypot(e.X - s.X, e.Y - s.Y)),
                                  RadianToDmsColonPaddedStr(turn)};
        for (int c = 0; c < 3; ++c)
            AngleGrid->setItem(i - 1, c, new QTableWidgetItem(acells[c]));
        if (i == 1) {
            const QStringList dms = RadianToDmsColonStr(az).split(QLatin1Char(':'));
            AzDeg->setText(dms.value(0));
            AzMin->setText(dms.value(1));
            AzSec->setText(dms.value(2));
            BaseN->setText(Short(s.Y));
            BaseE->setText(Short(s.X));
        }
    }
    StepGrid->resizeColumnsToContents();
    AngleGrid->resizeColumnsToContents();
}

bool TLeaderLineForm::TablePoints(QList<TUserDefPoint>& points) const
{
    points.clear();
    for (int r = 1; r <= leaderLineParaGrid->rowCount(); ++r) {
        double a = 0, b = 0;
        if (!TryStrToFloat(Cell(r, 1), a) || !TryStrToFloat(Cell(r, 2), b))
            return false;
        points.append(Road ? TUserDefPoint{b, a} : TUserDefPoint{a, b});
    }
    return points.size() >= 2;
}

void TLeaderLineForm::LegPageShown(int page)
{
    QList<TUserDefPoint> points;
    if (page == 0 || !TablePoints(points))
        return;
    bool same = points.size() == FLegPoints.size();
    for (qsizetype i = 0; same && i < points.size(); ++i)
        same = IsSamePoint(points[i], FLegPoints[i]);
    if (!same)
        FillLegs(points);
}

void TLeaderLineForm::PointCountChange()
{
    if (!isNeedChange)
        return;
    const int n = PointCount->value();
    leaderLineParaGrid->setRowCount(n);
    for (int r = 1; r <= n; ++r)
        SetCell(r, 0, QString::number(r));
}

void TLeaderLineForm::InsertClick()
{
    isNeedChange = false;
    const int n = leaderLineParaGrid->rowCount();
    const int at = std::clamp(selectedRowNumber, 1, n);
    leaderLineParaGrid->insertRow(at - 1);
    for (int c = 1; c < leaderLineParaGrid->columnCount(); ++c)
        SetCell(at, c, QStringLiteral("0"));
    for (int r = 1; r <= n + 1; ++r)
        SetCell(r, 0, QString::number(r));
    PointCount->setValue(n + 1);
    isNeedChange = true;
}

void TLeaderLineForm::DeleteClick()
{
    const int n = leaderLineParaGrid->rowCount();
    if (n <= 1)
        return;
    isNeedChange = false;
    leaderLineParaGrid->removeRow(std::clamp(selectedRowNumber, 1, n) - 1);
    for (int r = 1; r < n; ++r)
        SetCell(r, 0, QString::number(r));
    PointCount->setValue(n - 1);
    selectedRowNumber = std::min(selectedRowNumber, n - 1);
    isNeedChange = true;
}

void TLeaderLineForm::SymmetricClick()
{
    for (int r = 1; r <= leaderLineParaGrid->rowCount(); ++r)
        SetCell(r, 5, Cell(r, 4));
}

void TLeaderLineForm::CellEdited(int row, int col)
{
    QString v = Cell(row, col);
    if (v.contains(QLatin1Char('#'))) {
        v = v.left(v.indexOf(QLatin1Char('#')));
        SetCell(row, col, v);
    }
    if (v.isEmpty() || v == QStringLiteral("+") || !Road)
        return;
    if (col == 4)
        SetCell(row, 5, v);
    if (col == 3)
        for (int r = 1; r <= leaderLineParaGrid->rowCount(); ++r)
            for (int c = 3; c <= 5; ++c) {
                double x = 0;
                if (TryStrToFloat(Cell(r, c), x) && x < 0)
                    SetCell(r, c, FloatToStr(-x));
            }
}

bool TLeaderLineForm::Button4Click()
{
    try {
        QList<TJDPoint> rows;
        for (int r = 1; r <= leaderLineParaGrid->rowCount(); ++r) {
            auto num = [&](int c) {
                const QString t = Cell(r, c);
                return t.isEmpty() ? 0.0 : StrToFloat(t);
            };
            TJDPoint p;
            p.x = Road ? num(2) : num(1);
            p.y = Road ? num(1) : num(2);
            if (Road) {
                p.r = std::fabs(num(3));
                p.ls1 = std::fabs(num(4));
                p.ls2 = std::fabs(num(5));
            }
            rows.append(p);
        }
        TJDRouteOptions options;
        options.Road = Road || ToRoad->isChecked();
        options.StartKm = StartKm->text();
        options.StartM = StartM->text();
        const int item = DuanLianCombo->currentIndex();
        if (Road && item >= 1 && item < DuanLianOLinesSet.size()) {
            options.DuanLianObject = DuanLianOLinesSet[item];
            options.DuanLianID = TableId(options.DuanLianObject);
        }
        options.JdX = ToInt(FieldValue(JdNumber));
        options.Tsize = FieldValue(LabelSize);
        options.ShDir = ShowDirection->isChecked();
        options.ShLen = ShowLength->isChecked();
        const double h = std::round(ViewerLengthToUser(60));
        options.StakeHalfLength = h == 0 ? 5 : h;
        options.Tolerance = FieldValue(Tolerance);
        options.MoveLeg = MoveLeg;
        options.MoveBy = MoveBy;
        if (!Road) {
            // A plain polyline only gets its points; its curve data stay out.
            for (TJDPoint& p : rows)
                p.r = p.ls1 = p.ls2 = 0;
        }
        const TJDRouteResult result = BuildRouteFromJDTable(rows, Olines[0], LinkedCs1605Olines, options);
        if (isForTieLuYouXian) {
            TieLuYouxianOlines = result.Route;
            TieluYouXianLeaderOlines = result.Polyline;
            TieluSakeOliensSet.clear();
            for (qsizetype i = 1; i < result.Stakes.size(); ++i)
                TieluSakeOliensSet.append(TOLines{TLine(), result.Stakes[i]});
            AppendOlinesLinesAsOlinesToMylines(result.EquationStakes);
            ResetDrawingModesAndSelection();
            return true;
        }
        const bool wasEmpty = GetMylinesOlinesSet().size() < 2;
        const TUserDefRect before = wasEmpty ? TUserDefRect() : RefreshMylinesExtent();
        PlaceJDRoute(result, Olines, LinkedCs1605Olines, Road);
        ZoomWhenMoved(wasEmpty, before);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return false;
    }
    ClearStakeLinesOffRoutes();
    RedrawMainWindow();
    accept();
    return true;
}

void TLeaderLineForm::ZoomWhenMoved(bool wasEmpty, const TUserDefRect& before)
{
    TWindowData* w = ProjectManager().GetActiveWindowData();
    if (w)
        SetLineValue(w->workLine, QStringLiteral("ALL="), 0);
    // A page that was empty, or whose objects moved far off the view, is
    // shown whole.
    const TUserDefRect after = RefreshMylinesExtent();
    const double dx = std::round((after.Left + after.Right) / 2) - std::round((before.Left + before.Right) / 2);
    const double dy = std::round((after.Bottom + after.Top) / 2) - std::round((before.Bottom + before.Top) / 2);
    if (!wasEmpty && UserLengthToViewer(std::hypot(dx, dy)) <= 400)
        return;
    if (w)
        SetLineValue(w->workLine, QStringLiteral("ALL="), 1);
    if (IWindowHost* host = ActiveWindowHost())
        host->ZoomAll();
    if (w)
        SetLineValue(w->workLine, QStringLiteral("ALL="), wasEmpty ? 1 : 0);
}

QTableWidget* TLeaderLineForm::ShownTable() const
{
    switch (Pages->currentIndex()) {
    case 1: return StepGrid;
    case 2: return AngleGrid;
    default: return leaderLineParaGrid;
    }
}

void TLeaderLineForm::ReplacePolyline(const TOLines& polyline)
{
    if (Olines.size() > 1)
        ReplaceMylinesObjectChecked(Olines[1], polyline);
    else
        AppendOlinesToMylines(polyline);
    RedrawMainWindow();
}

bool TLeaderLineForm::RewritePolyline(const std::function<TOLines()>& build)
{
    try {
        const TOLines poly = build();
        if (poly.size() < 2)
            return false;
        ReplacePolyline(poly);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return false;
    }
    accept();
    return true;
}

bool TLeaderLineForm::StepBuildClick()
{
    return RewritePolyline([this] {
        QList<TUserDefPoint> steps;
        for (int r = 0; r < StepGrid->rowCount(); ++r) {
            auto num = [&](int c) {
                const QString t = StepGrid->item(r, c) ? StepGrid->item(r, c)->text().trimmed() : QString();
                return t.isEmpty() ? 0.0 : StrToFloat(t);
            };
            steps.append({num(1), num(2)});
        }
        return BuildPolylineFromSteps(GetLineStartPoint(Olines[1]), steps, Olines[0], Road, StepEndFlag->isChecked());
    });
}

bool TLeaderLineForm::AngleBuildClick()
{
    return RewritePolyline([this] {
        QList<double> lengths, angles;
        for (int r = 0; r < AngleGrid->rowCount(); ++r) {
            auto text = [&](int c) {
                return AngleGrid->item(r, c) ? AngleGrid->item(r, c)->text().trimmed() : QString();
            };
            angles.append(ParseTurningAngle(text(2)));
            lengths.append(text(1).isEmpty() ? 0.0 : StrToFloat(text(1)));
        }
        const double az = (FieldValue(AzDeg) + FieldValue(AzMin) / 60 + FieldValue(AzSec) / 3600) * M_PI / 180;
        const TUserDefPoint base{FieldValue(BaseE), FieldValue(BaseN)};
        return BuildPolylineFromSteps(base, StepsFromLengthsAndAngles(lengths, angles, az), Olines[0], Road, true);
    });
}

void TLeaderLineForm::MoveAllClick()
{
    double d = 0;
    if (const QString why = NumberRefusalText(MoveDistance->text(), NumberEditCaption(MoveDistance));
        !why.isEmpty() || !TryStrToFloat(MoveDistance->text().trimmed(), d)) {
        ShowMessageBox(why);
        return;
    }
    TOLines copy = Olines;
    const TOLines moved = OffsetOlines(copy, MoveLeft->isChecked() ? d : -d);
    if (moved.size() < 2)
        return;
    ReplacePolyline(moved);
    accept();
}

void TLeaderLineForm::MoveLegClick()
{
    double d = 0;
    if (const QString why = NumberRefusalText(MoveDistance->text(), NumberEditCaption(MoveDistance));
        !why.isEmpty() || !TryStrToFloat(MoveDistance->text().trimmed(), d)) {
        ShowMessageBox(why);
        return;
    }
    d = MoveLeft->isChecked() ? d : -d;
    TOLines old = Olines;
    for (qsizetype i = 1; i < old.size(); ++i)
        old[i].LineColor = 0xFF0000;
    if (Olines.size() == 2) {
        if (d != 0)
            AppendOlinesToMylines(TOLines{TLine(), GetParallelLine(Olines[1], d)});
        AppendOlinesToMylines(old);
        RedrawMainWindow();
        accept();
        return;
    }
    MoveLeg = MoveLegNumber->value();
    MoveBy = d;
    if (Button4Click())
        AppendOlinesToMylines(old);
}

void TLeaderLineForm::ReverseClick()
{
    TOLines reversed = GetReversedOlines(Olines);
    if (reversed.size() < 2)
        return;
    reversed[0] = Olines[0];
    ReplacePolyline(reversed);
    accept();
}

void TLeaderLineForm::LabelClick()
{
    double first = 0, size = 0;
    try {
        first = FieldValue(JdNumber);
        size = FieldValue(LabelSize);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return;
    }
    const QString prefix = JdPrefix->text().trimmed();
    if (prefix.isEmpty())
        return;
    const TPageStoreRollback keepPage;
    // Only this command's own labels (prefix and a number) are replaced.
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kTextKind && IsJDLabelText(o[1].pageName, prefix))
            DeleteMylinesOlinesOfLine(o[1]);
    AddOlinesSetToMylines(CreateJDLabels(Olines, prefix, ToInt(first), size));
    RedrawMainWindow();
    accept();
}

namespace {
// The clipboard's rows when every value pasted into a number column is a
// number (the angle column aside, which takes angle texts); otherwise says
// which cell of the grid would get which value, or that the clipboard holds
// no table, and answers no rows. firstRow: the grid row, as the user counts
// them, the first pasted row lands on.
QList<QStringList> PastableRows(const QTableWidget* t, int firstRow, bool angleColumn)
{
    const QList<QStringList> rows = ClipboardTableRows();
    if (rows.isEmpty()) {
        ShowMessageBox(QStringLiteral("剪贴板中没有表格数据（每行一组数据，各列以制表符分隔），未插入。"),
                       MB_OK | MB_ICONWARNING);
        return {};
    }
    for (qsizetype k = 0; k < rows.size(); ++k)
        for (qsizetype j = 0; j < rows[k].size() && j + 1 < t->columnCount(); ++j) {
            if (rows[k][j].isEmpty() || (angleColumn && j + 1 == 2))
                continue;
            const int column = int(j + 1);
            const QString heading =
                t->horizontalHeaderItem(column) ? t->horizontalHeaderItem(column)->text() : QString();
            const QString why = NumberRefusalText(rows[k][j], CellCaption(firstRow + int(k), column + 1, heading));
            if (!why.isEmpty()) {
                ShowMessageBox(why + QStringLiteral("（剪贴板数据未插入）"), MB_OK | MB_ICONWARNING);
                return {};
            }
        }
    return rows;
}
} // namespace

void TLeaderLineForm::PasteRowsClick()
{
    QTableWidget* t = ShownTable();
    const QList<QStringList> rows = PastableRows(t, 1, t == AngleGrid);
    if (rows.isEmpty())
        return;
    isNeedChange = false;
    t->setRowCount(int(rows.size()));
    for (int k = 0; k < rows.size(); ++k) {
        t->setItem(k, 0, new QTableWidgetItem(QString::number(k + 1)));
        for (int j = 0; j < rows[k].size() && j + 1 < t->columnCount(); ++j)
            if (!rows[k][j].isEmpty())
                t->setItem(k, j + 1, new QTableWidgetItem(rows[k][j]));
    }
    QSpinBox* spin = t == StepGrid ? StepCount : t == AngleGrid ? AngleCount : PointCount;
    {
        const QSignalBlocker block(spin);
        spin->setValue(int(rows.size()));
    }
    isNeedChange = true;
}

void TLeaderLineForm::PasteColumnClick()
{
    QTableWidget* t = ShownTable();
    if (SelectedColNumber < 1 || SelectedColNumber >= t->columnCount())
        return;
    const QList<QStringList> rows = ClipboardTableRows();
    for (int k = 0; k < t->rowCount(); ++k) {
        const QString f = k < rows.size() && !rows[k].isEmpty() ? rows[k][0] : QString();
        t->setItem(k, SelectedColNumber, new QTableWidgetItem(f.isEmpty() ? QStringLiteral("0") : f));
    }
}

void TLeaderLineForm::AppendRowsClick()
{
    const QList<QStringList> rows = PastableRows(leaderLineParaGrid, leaderLineParaGrid->rowCount() + 1, false);
    if (rows.isEmpty())
        return;
    // The pasted rows follow the last point, which is kept.
    const int first = leaderLineParaGrid->rowCount();
    const int n = first + int(rows.size());
    isNeedChange = false;
    {
        const QSignalBlocker block(leaderLineParaGrid);
        leaderLineParaGrid->setRowCount(n);
    }
    for (int k = 0; k < rows.size(); ++k) {
        SetCell(first + k + 1, 0, QString::number(first + k + 1));
        for (int j = 0; j < rows[k].size() && j + 1 < leaderLineParaGrid->columnCount(); ++j)
            if (!rows[k][j].isEmpty())
                SetCell(first + k + 1, j + 1, rows[k][j]);
    }
    {
        const QSignalBlocker block(PointCount);
        PointCount->setValue(n);
    }
    isNeedChange = true;
}

void TLeaderLineForm::TableToTextClick()
{
    TwordForm* w = GetWordForm();
    w->StartReport();
    for (int r = 1; r <= leaderLineParaGrid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c < leaderLineParaGrid->columnCount(); ++c)
            cells.append(Cell(r, c));
        w->AddLine(cells.join(QLatin1Char('\t')));
    }
    ShowFormModal(*w);
}

void InstallLeaderLineForm()
{
    RegisterObjectEditor(QStringLiteral("TLeaderLineForm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        TObjectEditorResult r;
        r.Olines = olines;
        TLeaderLineForm fm(HostDialogParent());
        fm.Olines = olines;
        r.Shown = fm.FormInitialize();
        if (r.Shown)
            r.ModalResult = ShowFormModal(fm);
        return r;
    });
}
