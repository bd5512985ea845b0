#include "BeiLeiFm.h"
#include "forms/EditorDialog.h"

#include "SupportElevation.h"
#include "SupportFormParts.h"

#include "falsework/bailey/BeiLeiGroupLayout.h"
#include "tempsupport/BeileiProcess.h"
#include "tempsupport/BoxSectionLoad.h"

#include "formhost/FormEditorWiring.h"

#include "excel/ExcelOutput.h"
#include "frames/BoundFrames.h"
#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "kinds/ObjectDispatcher.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "place/OlinesPlace.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

double Round3(double v) { return std::round(v * 1000) / 1000; }

int Hor(const TOLines& o) { return o.size() > 1 ? int(std::lround(GetLineValue(o[1], u"Hor="_s))) : -1; }

QTableWidget* SpacingGrid(QWidget* parent, const QString& heading)
{
    auto* g = new QTableWidget(2, 2, parent);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setItem(0, 0, new QTableWidgetItem(u"序号"_s));
    g->setItem(0, 1, new QTableWidgetItem(heading));
    return g;
}

void FillSpacingGrid(QTableWidget* g, const QList<double>& spacings)
{
    g->setRowCount(std::max<int>(2, int(spacings.size()) + 1));
    for (int r = 1; r < g->rowCount(); ++r) {
        g->setItem(r, 0, new QTableWidgetItem(QString::number(r)));
        g->setItem(r, 1, new QTableWidgetItem(r <= spacings.size() ? FloatToStr(Round3(spacings[r - 1])) : QString()));
    }
}

TOLinesSet Moved(TOLinesSet s, double dx, double dy) { return MoveOlinesSetByOffset(s, dx, dy); }

TOLines OfKind(TOLines o, int kind, TColor colour)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kind;
        o[i].LineColor = colour;
    }
    return o;
}

TLine WithKey(TLine l, const QString& key, double v)
{
    SetLineValue(l, key, v);
    return l;
}

} // namespace

TBeiLeiFm::TBeiLeiFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"BeiLeiFm"_s);
    setWindowTitle(u"贝雷组对象"_s);
    auto* top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    top->addWidget(PageControl1);
    const QStringList types{u"贝雷片横向间距0.45m"_s, u"贝雷片横向间距0.9m"_s, u"贝雷片横向间距1.35m"_s, u"独立"_s};

    TabSheet1 = new QWidget(PageControl1);
    auto* l1 = new QVBoxLayout(TabSheet1);
    l1->addWidget(new QLabel(u"相邻贝雷片组横断面间距"_s, TabSheet1));
    StringGrid1 = SpacingGrid(TabSheet1, u"贝雷组间距"_s);
    l1->addWidget(StringGrid1);
    auto* menu = new QMenu(StringGrid1);
    QAction* toExcel = menu->addAction(u"输出到EXCELL表(&O)"_s);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& at) { menu->popup(StringGrid1->viewport()->mapToGlobal(at)); });
    connect(toExcel, &QAction::triggered, this, [this] { ExportSpacingsToExcel(); });
    Button3 = PlainFormButton(TabSheet1, u"按给定间距调整贝雷组间距(&T)"_s);
    l1->addWidget(Button3);
    auto* typeGroup = new QGroupBox(u"贝雷组类型调整"_s, TabSheet1);
    auto* tf = new QFormLayout(typeGroup);
    ComboBox1 = new QComboBox(typeGroup);
    ComboBox1->addItems(types);
    tf->addRow(u"贝雷组类型："_s, ComboBox1);
    CheckBox1 = new QCheckBox(u"针对所有贝雷同类型贝雷组"_s, typeGroup);
    CheckBox1->setChecked(true);
    tf->addRow(CheckBox1);
    Button4 = PlainFormButton(typeGroup, u"贝雷组类型修改(&T)"_s);
    tf->addRow(Button4);
    l1->addWidget(typeGroup);
    auto* layoutGroup = new QGroupBox(u"贝雷组自动布置"_s, TabSheet1);
    auto* lf = new QFormLayout(layoutGroup);
    SpinEdit1 = new QSpinBox(layoutGroup);
    SpinEdit1->setRange(1, 10000);
    SpinEdit1->setValue(12);
    lf->addRow(u"拟布置的贝雷组数量:"_s, SpinEdit1);
    ComboBox2 = new QComboBox(layoutGroup);
    ComboBox2->addItems({u"按等荷载分割布置"_s, u"按等面积分割布置"_s});
    lf->addRow(u"布置方式:"_s, ComboBox2);
    Button5 = PlainFormButton(layoutGroup, u"布置贝雷组(&B)"_s);
    lf->addRow(Button5);
    l1->addWidget(layoutGroup);
    Button6 = PlainFormButton(TabSheet1, u"贝雷组对称布置于截面上(&B)"_s);
    Button7 = PlainFormButton(TabSheet1, u"贝雷片支座边界线(&X)"_s);
    l1->addWidget(Button6);
    l1->addWidget(Button7);
    PageControl1->addTab(TabSheet1, u"贝雷组横断面"_s);

    TabSheet2 = new QWidget(PageControl1);
    auto* l2 = new QVBoxLayout(TabSheet2);
    auto* pf = new QFormLayout;
    ComboBox3 = new QComboBox(TabSheet2);
    ComboBox3->addItems(types);
    pf->addRow(u"贝雷组类型："_s, ComboBox3);
    SpinEdit2 = new QSpinBox(TabSheet2);
    SpinEdit2->setRange(1, 1500);
    SpinEdit2->setValue(1);
    pf->addRow(u"总向贝雷片数："_s, SpinEdit2);
    Edit1 = new QLineEdit(u"0.1"_s, TabSheet2);
    pf->addRow(u"距离最左型钢平面距离(m)："_s, Edit1);
    l2->addLayout(pf);
    l2->addWidget(new QLabel(u"相邻贝雷梁平面间距"_s, TabSheet2));
    StringGrid2 = SpacingGrid(TabSheet2, u"贝雷组平面间距"_s);
    l2->addWidget(StringGrid2);
    CheckBox2 = new QCheckBox(u"针对所有贝雷组"_s, TabSheet2);
    CheckBox2->setChecked(true);
    l2->addWidget(CheckBox2);
    Button8 = PlainFormButton(TabSheet2, u"贝雷组平面图调整(&T)"_s);
    Button9 = PlainFormButton(TabSheet2, u"贝雷组左对齐型钢平面(&B)"_s);
    Button10 = PlainFormButton(TabSheet2, u"贝雷组对称布置于型钢平面(&X)"_s);
    Button11 = PlainFormButton(TabSheet2, u"根据贝雷横断面布置调整(&Z)"_s);
    Button12 = PlainFormButton(TabSheet2, u"贝雷立面布置图(&L)"_s);
    for (QPushButton* b : {Button8, Button9, Button10, Button11, Button12})
        l2->addWidget(b);
    PageControl1->addTab(TabSheet2, u"贝雷组平面布置"_s);
    PageControl1->setCurrentIndex(0);
    AddCloseHelpRow(this, top, Button1, Button2);

    const auto wire = [this](QPushButton* b, void (TBeiLeiFm::*action)()) {
        connect(b, &QPushButton::clicked, this, [this, action] { RunFormCommand([&] { (this->*action)(); }); });
    };
    wire(Button3, &TBeiLeiFm::RespaceGroups);
    wire(Button4, &TBeiLeiFm::ChangeGroupType);
    wire(Button5, &TBeiLeiFm::LayOutGroups);
    wire(Button6, &TBeiLeiFm::CentreGroupsOnSection);
    wire(Button7, &TBeiLeiFm::DrawSupportLines);
    wire(Button8, &TBeiLeiFm::RedrawPlans);
    wire(Button9, &TBeiLeiFm::AlignPlansLeft);
    wire(Button10, &TBeiLeiFm::CentrePlansOnSteel);
    wire(Button11, &TBeiLeiFm::PlansFromCrossSection);
    wire(Button12, &TBeiLeiFm::DrawElevation);
}

TOLinesSet TBeiLeiFm::Groups(int hor) const
{
    return GetOlinesSetOfUseTypeInFrameByValue(Olines, kBeiLeiKind, u"Hor="_s, hor);
}

void TBeiLeiFm::FillCrossSpacings(const TOLinesSet& groups)
{
    const TOLinesSet g = GetArrangedOlinesSetFromLeft(groups);
    QList<double> s;
    for (qsizetype i = 2; i < g.size(); ++i)
        s.append(GetOlinesTopMidPoint(g[i]).X - GetOlinesTopMidPoint(g[i - 1]).X);
    FillSpacingGrid(StringGrid1, s);
}

int TBeiLeiFm::FormInitiallize()
{
    if (Olines.size() < 2)
        return 0;
    const int hor = Hor(Olines);
    const int type = int(std::lround(GetLineValue(Olines[1], u"BlpType="_s)));
    if (hor == 1) {
        PageControl1->setTabVisible(1, false);
        ComboBox1->setCurrentIndex(type >= 0 && type <= 3 ? type : -1);
        const TOLinesSet groups = Groups(1);
        FillCrossSpacings(groups);
        SpinEdit1->setValue(std::max<int>(1, int(groups.size()) - 1));
    } else if (hor == 0) {
        PageControl1->setTabVisible(0, false);
        PageControl1->setCurrentIndex(1);
        ComboBox3->setCurrentIndex(type >= 0 && type <= 3 ? type : -1);
        SpinEdit2->setValue(int(std::lround(GetLineValue(Olines[1], u"BlpCount="_s))));
        const TOLinesSet g = GetArrangedOlinesSetFromBottom(Groups(0));
        QList<double> s;
        for (qsizetype i = 2; i < g.size(); ++i)
            s.append(GetOlinesLeftMidPoint(g[i]).Y - GetOlinesLeftMidPoint(g[i - 1]).Y);
        FillSpacingGrid(StringGrid2, s);
    }
    return 0;
}

void TBeiLeiFm::Replace(const TOLinesSet& old, const TOLinesSet& fresh)
{
    ReplaceMylinesObjectsChecked(old, fresh);
    accept();
}

void TBeiLeiFm::ExportSpacingsToExcel()
{
    // The widget's row 0 and column 0 are the grid's title row and serial column.
    TStringGridData grid(StringGrid1->columnCount(), StringGrid1->rowCount());
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < StringGrid1->columnCount(); ++c)
            if (const QTableWidgetItem* item = StringGrid1->item(r, c))
                grid.SetCells(c, r, item->text());
    RunFormCommand([&] { ShowStringGridInExcelFromCol1(grid, u"贝雷组间距"_s); });
}

void TBeiLeiFm::RespaceGroups()
{
    const TOLinesSet old = GetArrangedOlinesSetFromLeft(Groups(1));
    const QList<double> spacing = GridColumnNumbers(StringGrid1, 1); // the conversion error stops here
    if (old.size() < 2)
        return;
    TOLinesSet fresh{TOLines(), old[1]};
    const TUserDefPoint first = GetOlinesTopMidPoint(old[1]);
    double x = first.X;
    for (qsizetype i = 2; i < old.size(); ++i) {
        x += i - 2 < spacing.size() ? spacing[i - 2] : 0;
        const TUserDefPoint t = GetOlinesTopMidPoint(old[i]);
        fresh.append(MoveOlinesByOffset(old[i], x - t.X, first.Y - t.Y));
    }
    const TUserDefPoint a = GetLineMiddlePoint(GetOlinesSetTopLine(old));
    const TUserDefPoint b = GetLineMiddlePoint(GetOlinesSetTopLine(fresh));
    Replace(old, Moved(fresh, a.X - b.X, a.Y - b.Y));
}

void TBeiLeiFm::ChangeGroupType()
{
    const TLine data =
        WithKey(TBeileiProcess::GetGgblCalculationControlOrgDataline(Olines), u"BlpType="_s, ComboBox1->currentIndex());
    TOLinesSet targets{TOLines()};
    if (CheckBox1->isChecked()) {
        const double own = GetLineValue(Olines[1], u"BlpType="_s);
        for (const TOLines& g : Groups(1).mid(1))
            if (g.size() > 1 && GetLineValue(g[1], u"BlpType="_s) == own)
                targets.append(g);
    } else {
        targets.append(Olines);
    }
    TOLinesSet fresh{TOLines()};
    for (const TOLines& g : targets.mid(1))
        fresh.append(AlignOlinesTopCenterTo(TBeileiProcess::GetBlpHdmOlines(data), g));
    Replace(targets, fresh);
}

void TBeiLeiFm::LayOutGroups()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet sections = GetOlinesSetOfUseTypeInFrame(Olines, kSectionKind);
    if (sections.size() != 2) {
        ShowMessageBox(u"没有截面对象,或有多个截面对象，操作失败！"_s, MB_OK | MB_ICONWARNING);
        return;
    }
    const int n = SpinEdit1->value();
    const TLine data = TBeileiProcess::GetGgblCalculationControlOrgDataline(Olines);
    TOLines section = sections[1];
    if (ComboBox2->currentIndex() == 0)
        SetLineValue(section[1], u"Load="_s, 1);
    TOLines outline{TLine()};
    for (const TLine& l : TBoxSectionLoad::GetHorDistributedAreaOlines(section, data).mid(1))
        if (GetLineValue(l, u"Ver="_s) == 0)
            outline.append(l);
    const TOLines area = CreateSectionOlinesFromOutline(outline, true);
    if (area.size() < 2)
        throw TarvolaError(u"截面分割线不是封闭的轮廓，操作失败！"_s);
    const QList<TUserDefPoint> points = GetEqualShareDivisionPoints(outline, n, GetLineValue(area[1], u"area="_s));

    TOLines divisions{TLine()};
    for (const TUserDefPoint& p : points)
        divisions.append(GetLineFromTwoPoint({p.X, p.Y + 3}, {p.X, p.Y + 1}));
    divisions = OfKind(divisions, kSectionHeightKind, 0x8000);
    TOLines symbols[4];
    for (int t = 0; t < 4; ++t)
        symbols[t] = TBeileiProcess::GetBlpHdmOlines(WithKey(data, u"BlpType="_s, t));
    TOLinesSet groups{TOLines()};
    for (qsizetype i = 2; i < divisions.size(); ++i) {
        const TUserDefPoint a = GetLineStartPoint(divisions[i - 1]), b = GetLineStartPoint(divisions[i]);
        const TOLines& s = symbols[GetBlpTypeOfWidth(b.X - a.X)];
        const TUserDefPoint t = GetOlinesTopMidPoint(s);
        groups.append(MoveOlinesByOffset(s, (a.X + b.X) / 2 - t.X, (a.Y + b.Y) / 2 - t.Y));
    }
    const TOLinesSet old = Groups(1);
    if (old.size() > 1 && groups.size() > 1)
        groups = Moved(groups, 0, GetOlinesSetBottomLine(old).Points[0].Y - GetOlinesSetBottomLine(groups).Points[0].Y);

    for (qsizetype i = 1; i < groups.size(); ++i)
        if (!IsDrawableObject(groups[i]))
            throw TarvolaError(kMsgReplacementNotDrawable);
    // Everything is built: the page changes only now.
    TOLinesSet stale = old;
    for (int kind : {kSectionHeightKind, kSectionSplitKind})
        stale.append(GetOlinesSetOfUseTypeInFrame(Olines, kind).mid(1));
    for (qsizetype i = 1; i < stale.size(); ++i)
        if (stale[i].size() > 1)
            DeleteMylinesOlinesOfLine(stale[i][1]);
    AppendOlinesToMylines(MoveOlinesByOffset(OfKind(outline, kSectionSplitKind, 255), 0, 4));
    for (qsizetype i = 1; i < divisions.size(); ++i)
        AppendOlinesToMylines(MoveOlinesByOffset(TOLines{TLine(), divisions[i]}, 0, 3));
    AddOlinesSetToMylines(groups);
    accept();
}

void TBeiLeiFm::CentreGroupsOnSection()
{
    const TOLinesSet sections = GetOlinesSetOfUseTypeInFrame(Olines, kSectionKind);
    if (sections.size() != 2) {
        ShowMessageBox(u"没有截面对象,或有多个截面对象，操作失败！"_s, MB_OK | MB_ICONWARNING);
        return;
    }
    const TOLinesSet old = Groups(1);
    if (old.size() < 2)
        return;
    const double topY = GetOlinesSetTopLine(old).Points[0].Y;
    TOLinesSet fresh{TOLines()};
    for (const TOLines& g : old.mid(1))
        fresh.append(MoveOlinesByOffset(g, 0, topY - GetOlinesTopMidPoint(g).Y));
    const double x = GetOlinesTopMidPoint(sections[1]).X - GetLineMiddlePoint(GetOlinesSetTopLine(fresh)).X;
    Replace(old, Moved(fresh, x, 0));
}

void TBeiLeiFm::DrawSupportLines()
{
    const TOLines lines = TBeileiProcess::ExtractBlpHdmVerOlines(GetArrangedOlinesSetFromLeft(Groups(1)));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        TOLines o{TLine(), WithKey(lines[i], u"JX="_s, 1)};
        AppendOlinesToMylines(OfKind(o, kMultiIndicatorLineKind, 0xFF0000));
    }
    accept();
}

void TBeiLeiFm::RedrawPlans()
{
    TOLinesSet targets = CheckBox2->isChecked() ? Groups(0) : TOLinesSet{TOLines(), Olines};
    TOLinesSet fresh{TOLines()};
    for (const TOLines& g : targets.mid(1)) {
        const TOLines plan = TBeileiProcess::GetBlpPlaneOlines(WithKey(g[1], u"BlpCount="_s, SpinEdit2->value()));
        const TUserDefPoint a = GetOlinesTopLeftPoint(g), b = GetOlinesTopLeftPoint(plan);
        fresh.append(MoveOlinesByOffset(plan, a.X - b.X, a.Y - b.Y));
    }
    Replace(targets, fresh);
}

void TBeiLeiFm::AlignPlansLeft()
{
    const TOLinesSet steel = GetArrangedOlinesSetFromLeft(GetOlinesSetOfUseTypeInFrame(Olines, kXgMemberKind));
    if (steel.size() < 2 || steel[1].size() < 2) {
        ShowMessageBox(u"没有型钢平面对象，操作失败！"_s, MB_OK | MB_ICONWARNING);
        return;
    }
    const double D = FieldValue(Edit1);
    const TLine reference = ExtendLine(steel[1][1], 100, 100);
    TOLinesSet targets = CheckBox2->isChecked() ? Groups(0) : TOLinesSet{TOLines(), Olines};
    TOLinesSet fresh{TOLines()};
    for (const TOLines& g : targets.mid(1)) {
        TLine m = GetOlinesHorMiddleLine(g);
        const TUserDefPoint left =
            GetLineStartPoint(m).X <= GetLineEndPoint(m).X ? GetLineStartPoint(m) : GetLineEndPoint(m);
        const TUserDefPoint cross = GetExtendedLinesCrossPoint(ExtendLine(m, 100, 100), reference);
        fresh.append(MoveOlinesByOffset(g, cross.X - D - left.X, cross.Y - left.Y));
    }
    Replace(targets, fresh);
}

void TBeiLeiFm::CentrePlansOnSteel()
{
    const TOLinesSet steel = GetOlinesSetOfUseTypeInFrame(Olines, kXgMemberKind);
    if (steel.size() < 2) {
        ShowMessageBox(u"没有型钢平面对象，操作失败！"_s, MB_OK | MB_ICONWARNING);
        return;
    }
    const TOLinesSet old = Groups(0);
    if (old.size() < 2)
        return;
    const double y =
        GetOlinesLeftMidPoint(MergeOlinesSetToOlines(steel)).Y - GetOlinesLeftMidPoint(MergeOlinesSetToOlines(old)).Y;
    Replace(old, Moved(old, 0, y));
}

void TBeiLeiFm::PlansFromCrossSection()
{
    const TOLinesSet groups = GetArrangedOlinesSetFromLeft(Groups(1));
    const double count = GetLineValue(Olines[1], u"BlpCount="_s);
    FillCrossSpacings(groups);
    const QList<double> spacing = GridColumnNumbers(StringGrid1, 1);
    TOLinesSet plans{TOLines()};
    for (const TOLines& g : groups.mid(1))
        plans.append(TBeileiProcess::GetBlpPlaneOlines(WithKey(g[1], u"BlpCount="_s, count)));
    plans = AlignOlinesSetLeft(plans);
    double y = 0;
    for (qsizetype i = 1; i < plans.size(); ++i) {
        if (i > 1)
            y += i - 2 < spacing.size() ? spacing[i - 2] : 0;
        const TUserDefPoint m = GetOlinesLeftMidPoint(plans[i]);
        plans[i] = MoveOlinesByOffset(plans[i], -m.X, y - m.Y);
    }
    const TOLinesSet old = Groups(0);
    if (old.size() > 1 && plans.size() > 1) {
        const TUserDefPoint a = GetOlinesLeftMidPoint(MergeOlinesSetToOlines(old));
        const TUserDefPoint b = GetOlinesLeftMidPoint(MergeOlinesSetToOlines(plans));
        plans = Moved(plans, a.X - b.X, a.Y - b.Y);
    }
    Replace(old, plans);
}

void TBeiLeiFm::DrawElevation()
{
    const TOLines middle = MiddlePlanGroup(Groups(0));
    AppendOlinesToMylines(BuildSupportElevation(middle[1], middle,
                                                GetOlinesSetOfUseTypeInFrame(Olines, kGangGuanLiZhuKind),
                                                GetOlinesSetOfUseTypeInFrame(Olines, kXgMemberKind)));
    accept();
}

void InstallBeiLeiForm()
{
    RegisterModalFormEditor<TBeiLeiFm, &TBeiLeiFm::FormInitiallize, &TBeiLeiFm::Olines>(u"TBeiLeiFm"_s);
}

void UninstallBeiLeiForm() { UnregisterObjectEditor(u"TBeiLeiFm"_s); }
