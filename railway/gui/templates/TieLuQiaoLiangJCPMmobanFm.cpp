#include "templates/TieLuQiaoLiangJCPMmobanFm.h"
#include "forms/EditorDialog.h"
#include "RailwayHelp.h"
#include "templates/PointNameGrid.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"
#include "piers/CreateQiaoHanJieGouWuFrm.h"
#include "piers/QHJGWSketch.h"
#include "forms/DialogSupport.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/CalcWarnings.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "select/OlinesSelect.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QString U(const char16_t* s) { return QString::fromUtf16(s); }
const QString kCaption = QStringLiteral("程序提示");

void Warn(const QString& text) { ShowMessageBox(text, MB_OK | MB_ICONWARNING, kCaption); }

QPixmap Fit(const QImage& image) { return QPixmap::fromImage(image); }

} // namespace

TTLQLJCPMFrm::TTLQLJCPMFrm(QWidget* parent) : QDialog(parent)
{
    BindPointLists(T.OrgOlines, T.CirOlines, T.PtOlines, kCaption);
    SetupUi();
}

void TTLQLJCPMFrm::SetupUi()
{
    setWindowTitle(U(u"铁路桥梁基础模板"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    auto* props = new QWidget;
    auto* pl = new QGridLayout(props);
    Edit5 = new QLineEdit;
    Edit4 = new QLineEdit;
    pl->addWidget(new QLabel(U(u"名称:")), 0, 0);
    pl->addWidget(Edit5, 0, 1);
    pl->addWidget(new QLabel(U(u"字体大小:")), 1, 0);
    pl->addWidget(Edit4, 1, 1);
    auto* axis = new QGroupBox(U(u"横轴方向"));
    auto* al = new QHBoxLayout(axis);
    ModeVertical = new QRadioButton(U(u"横轴竖直"));
    ModeHorizontal = new QRadioButton(U(u"横轴水平"));
    ModeVertical->setChecked(true);
    al->addWidget(ModeVertical);
    al->addWidget(ModeHorizontal);
    pl->addWidget(axis, 2, 0, 1, 2);
    CheckBox3 = new QCheckBox(U(u"高级选项"));
    pl->addWidget(CheckBox3, 3, 0, 1, 2);
    BasePointGroup = new QGroupBox(U(u"基点定义修改"));
    auto* bl = new QGridLayout(BasePointGroup);
    Edit6 = new QLineEdit(QStringLiteral("0"));
    Edit7 = new QLineEdit(QStringLiteral("0"));
    bl->addWidget(new QLabel(U(u"水平:")), 0, 0);
    bl->addWidget(Edit6, 0, 1);
    bl->addWidget(new QLabel(U(u"竖向:")), 1, 0);
    bl->addWidget(Edit7, 1, 1);
    Button7 = new QPushButton(U(u"基点平移(&P)"));
    Button1 = new QPushButton(U(u"基点居中(&J)"));
    Button2 = new QPushButton(U(u"基点定义(&D)"));
    bl->addWidget(Button7, 2, 0);
    bl->addWidget(Button1, 2, 1);
    bl->addWidget(Button2, 2, 2);
    Button10C = new QPushButton(U(u"底截面定义(&C)(中心点)"));
    Button10P = new QPushButton(U(u"底截面定义(&P)(指定点)"));
    Button12 = new QPushButton(U(u"底截面清除(&D)"));
    bl->addWidget(Button10C, 3, 0);
    bl->addWidget(Button10P, 3, 1);
    bl->addWidget(Button12, 3, 2);
    pl->addWidget(BasePointGroup, 4, 0, 1, 2);
    ElevationGroup = new QGroupBox(U(u"承台参数"));
    auto* el = new QVBoxLayout(ElevationGroup);
    AdvStringGrid4 = new QTableWidget(1, 2);
    AdvStringGrid4->horizontalHeader()->hide();
    AdvStringGrid4->verticalHeader()->hide();
    el->addWidget(AdvStringGrid4);
    ForcedPierNote = new QLabel(U(u"强制转化的墩身不支持变截面"));
    ForcedPierNote->hide();
    el->addWidget(ForcedPierNote);
    pl->addWidget(ElevationGroup, 0, 2, 5, 1);
    auto* sketches = new QHBoxLayout;
    PlanSketch = new QLabel;
    ElevationSketch = new QLabel;
    sketches->addWidget(PlanSketch);
    sketches->addWidget(ElevationSketch);
    pl->addLayout(sketches, 5, 0, 1, 3);
    PageControl1->addTab(props, U(u"模板属性"));

    auto* points = new QWidget;
    auto* ptl = new QGridLayout(points);
    auto* ptGroup = new QGroupBox(U(u"指示线点"));
    auto* pgl = new QVBoxLayout(ptGroup);
    CentrePointGroup = new QGroupBox(U(u"圆心点"));
    auto* cgl = new QVBoxLayout(CentrePointGroup);
    Points.Create(ptGroup, CentrePointGroup);
    AdvStringGrid1 = Points.PtGrid;
    AdvStringGrid2 = Points.ZGrid;
    pgl->addWidget(AdvStringGrid1);
    cgl->addWidget(AdvStringGrid2);
    ptl->addWidget(ptGroup, 0, 0);
    ptl->addWidget(CentrePointGroup, 0, 1);
    Button6 = new QPushButton(U(u"指示线点定义"));
    Button8 = new QPushButton(U(u"指示线点追加"));
    Button9 = new QPushButton(U(u"指示线点清空"));
    Button11 = new QPushButton(U(u"按点名排序"));
    CheckBox1 = new QCheckBox(U(u"计算圆心点"));
    CheckBox2 = new QCheckBox(U(u"显示点名称"));
    auto* row = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Button6, Button8, Button9, Button11, CheckBox1, CheckBox2})
        row->addWidget(w);
    ptl->addLayout(row, 1, 0, 1, 2);
    PageControl1->addTab(points, U(u"平面计算点定义"));

    Button13 = new QPushButton(U(u"参数法创建修改"));
    Button3 = new QPushButton(U(u"确定(&O)"));
    Button4 = new QPushButton(U(u"关闭(&C)"));
    auto* help = new QPushButton(U(u"帮助(&H)"));
    root->addLayout(ButtonRow({Button13}, {Button3, Button4, help}));
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kRailwayHelp); });

    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button10C, &QPushButton::clicked, this, [this] { Button10Click(0); });
    connect(Button10P, &QPushButton::clicked, this, [this] { Button10Click(1); });
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { CheckBox3Click(); });
}

void TTLQLJCPMFrm::FormInitialize()
{
    T = SplitJCPMTemplate(Olines);
    Points.PendingDeletes.clear();
    if (T.PingMianOlines.size() > 1) {
        const QString& s = T.PingMianOlines[1].lineStr;
        Edit5->setText(GetString(s, QStringLiteral("MBName="), QString()));
        Edit4->setText(FloatToStr(GetDouble(s, QStringLiteral("TextH="), 0.6)));
        (int(std::trunc(GetDouble(s, QStringLiteral("Mode="), 0))) == 1 ? ModeHorizontal : ModeVertical)
            ->setChecked(true);
        CheckBox1->setChecked(GetBoolean(s, QStringLiteral("IsCalculateCircle="), false));
        CheckBox2->setChecked(GetBoolean(s, QStringLiteral("IsShowPtName="), false));
    }
    Points.Fill(T.PtOlines, T.ZOlines);
    CentrePointGroup->setVisible(T.MBType == 1);
    CheckBox1->setVisible(T.MBType == 1);
    Button13->setVisible(T.IsForce == 0);
    UpdateSketches();
    if (!T.HasElevation()) {
        CheckBox3Click();
        return;
    }
    const TJCPMElevationGrid eg = JCPMElevationGrid(T);
    setWindowTitle(eg.Caption);
    ElevationGroup->setTitle(eg.GroupCaption);
    AdvStringGrid4->setRowCount(int(eg.Rows.size()) + 1);
    SetPointGridCell(AdvStringGrid4, 0, 0, eg.Header.value(0), false);
    SetPointGridCell(AdvStringGrid4, 0, 1, eg.Header.value(1), false);
    for (int r = 0; r < eg.Rows.size(); ++r) {
        SetPointGridCell(AdvStringGrid4, r + 1, 0, eg.Rows[r].first, false);
        SetPointGridCell(AdvStringGrid4, r + 1, 1, eg.Rows[r].second, !eg.ValueReadOnly);
    }
    ForcedPierNote->setVisible(T.MBType == 2 && T.IsForce == 1);
    CheckBox3Click();
}

void TTLQLJCPMFrm::CheckBox3Click()
{
    const bool advanced = CheckBox3->isChecked();
    const bool parametricPier = T.MBType == 2 && T.IsForce == 0;
    CheckBox3->setVisible(!parametricPier);
    BasePointGroup->setVisible(advanced && !parametricPier);
    const bool underside = advanced && T.MBType == 3;
    Button10C->setVisible(underside);
    Button10P->setVisible(underside);
    Button12->setVisible(underside);
    for (QPushButton* b : {Button6, Button8})
        b->setVisible(!parametricPier);
}

void TTLQLJCPMFrm::UpdateSketches()
{
    PlanSketch->setPixmap(Fit(DrawQHJGWSketch(T.PingMianOlines, 240, 180, U(u"平面"))));
    PlanSketch->setProperty("sketchLines", int(T.PingMianOlines.size()));
    TOLines elevation;
    for (qsizetype i = 1; i < Olines.size(); ++i)
        if (int(std::trunc(GetDouble(Olines[i].lineStr, QStringLiteral("LineType="), 0))) == 2)
            elevation.append(Olines[i]);
    if (!elevation.isEmpty())
        elevation.prepend(TLine());
    ElevationSketch->setPixmap(Fit(DrawQHJGWSketch(elevation, 240, 180, U(u"立面"))));
}

TJCPMSettings TTLQLJCPMFrm::Settings() const
{
    TJCPMSettings s;
    s.Name = Edit5->text().trimmed();
    s.TextH = Edit4->text();
    s.Mode = ModeHorizontal->isChecked() ? 1 : 0;
    s.IsCalculateCircle = CheckBox1->isChecked();
    s.IsShowPtName = CheckBox2->isChecked();
    s.ZRows = PointNameRows(AdvStringGrid2);
    s.PtRows = PointNameRows(AdvStringGrid1);
    if (T.HasElevation())
        for (int r = 1; r < AdvStringGrid4->rowCount(); ++r)
            s.ElevationValues.append(PointGridCell(AdvStringGrid4, r, 1));
    return s;
}

bool TTLQLJCPMFrm::Save(const TJCPMTemplate& t, const TOLinesSet& used)
{
    const TOLinesSet pendingBefore = Points.PendingDeletes;
    AppendOlinesSetToSet(used, Points.PendingDeletes);
    if (SaveNow(t))
        return true;
    Points.PendingDeletes = pendingBefore;
    return false;
}

bool TTLQLJCPMFrm::SaveNow(const TJCPMTemplate& t)
{
    const TJCPMSettings s = Settings();
    const QString refusal = JCPMNameRefusal(s.Name, Olines, GetAllPagesOlinesSetOfUseType(JCPMKind(t.MBType)));
    if (!refusal.isEmpty()) {
        Warn(refusal);
        return false;
    }
    TOLines built;
    if (!RunShowingMessages([&] { built = BuildJCPMTemplate(t, s); }))
        return false;
    Points.CommitToPage(Olines, built);
    accept();
    return true;
}

bool TTLQLJCPMFrm::Button3Click() { return Save(T); }

void TTLQLJCPMFrm::Button4Click() { reject(); }

bool TTLQLJCPMFrm::Button1Click()
{
    TJCPMTemplate t = T;
    if (t.OrgOlines.size() < 2)
        return false;
    SetOlinesOrgPoint(t.OrgOlines, TOlinesHelper::GetCenterPoint(t.OrgOlines), QStringLiteral("cenPtX="),
                      QStringLiteral("cenPtY="));
    return Save(t);
}

bool TTLQLJCPMFrm::Button2Click()
{
    const TOLines indicator = Points.Single(T.OrgOlines, kCaption);
    if (indicator.size() < 2)
        return false;
    TJCPMTemplate t = T;
    SetOlinesOrgPoint(t.OrgOlines, GetLineStartPoint(indicator[1]), QStringLiteral("cenPtX="),
                      QStringLiteral("cenPtY="));
    return Save(t, {TOLines(), indicator});
}

bool TTLQLJCPMFrm::Button7Click()
{
    TJCPMTemplate t = T;
    if (t.OrgOlines.size() < 2)
        return false;
    double dx = 0, dy = 0;
    if (!RunShowingMessages([&] {
            dx = FieldValue(Edit6);
            dy = FieldValue(Edit7);
        }))
        return false;
    TLine& first = t.OrgOlines[1];
    Parse(first.lineStr, QStringLiteral("cenPtX="),
          FormatFixed(GetDouble(first.lineStr, QStringLiteral("cenPtX="), 0) + dx, 15));
    Parse(first.lineStr, QStringLiteral("cenPtY="),
          FormatFixed(GetDouble(first.lineStr, QStringLiteral("cenPtY="), 0) + dy, 15));
    return Save(t);
}

bool TTLQLJCPMFrm::Button10Click(int tag)
{
    const TOLines indicator = Points.Single(T.OrgOlines, kCaption);
    if (indicator.size() < 2)
        return false;
    TOLinesSet others;
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i) {
        const TOLines& o = page[i];
        if (o.size() < 2 || (Olines.size() > 1 && IsSameLineWithProperty(o[1], Olines[1])) ||
            IsSameOlinesWithProperty(o, indicator))
            continue;
        AppendOlinesToSet(o, others);
    }
    const TOLinesSet sections = ExtractOlinesSetInRange(others, indicator);
    if (sections.size() < 2) {
        Warn(U(u"没有发现与指示线相交的几何截面，定义失败！"));
        return false;
    }
    if (sections.size() > 2) {
        Warn(U(u"只能有一个几何截面与指示线相交，定义失败！"));
        return false;
    }
    const TOLines& section = sections[1];
    const TUserDefPoint reference = tag == 1 ? GetLineStartPoint(indicator[1]) : TOlinesHelper::GetCenterPoint(section);
    TJCPMTemplate t = T;
    try {
        t.DingMaoSecOLines = JCPMUndersideOfSection(section, reference, T.BasePt);
    } catch (const TarvolaError& e) {
        Warn(e.message());
        return false;
    }
    return Save(t, {TOLines(), indicator, section});
}

bool TTLQLJCPMFrm::Button12Click()
{
    TJCPMTemplate t = T;
    t.DingMaoSecOLines.clear();
    return Save(t);
}

bool TTLQLJCPMFrm::Button13Click()
{
    if (T.IsForce != 0 || T.MBType < 1 || T.MBType > 3)
        return false;
    TCreateQiaoHanJieGouWuFrm fm(this);
    fm.Olines = T.PingMianOlines;
    InitTieLuMoBanDialog(fm, T.MBType);
    ShowFormModal(fm);
    if (fm.Olines.size() < 2)
        return false;
    TOLines made = TieLuMoBanOfDialogLines(fm.Olines, T.MBType);
    if (made.size() < 2)
        return false;
    Parse(made[1].lineStr, QStringLiteral("MBName="),
          T.PingMianOlines.size() > 1 ? GetString(T.PingMianOlines[1].lineStr, QStringLiteral("MBName=")) : QString());
    Points.CommitToPage(Olines, made);
    accept();
    return true;
}

void InstallTLQLJCPMEditor() { RegisterModalFormEditor<TTLQLJCPMFrm>(QStringLiteral("TTLQLJCPMFrm")); }

void UninstallTLQLJCPMEditor() { UnregisterObjectEditor(QStringLiteral("TTLQLJCPMFrm")); }
