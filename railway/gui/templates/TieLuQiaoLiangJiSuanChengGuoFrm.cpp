#include "templates/TieLuQiaoLiangJiSuanChengGuoFrm.h"
#include "forms/EditorDialog.h"

#include "piers/TieLuMoBan.h"
#include "templates/BridgeTableGrid.h"
#include "templates/TieLuQiaoLiangBuZhi.h"
#include "templates/TieLuQiaoLiangJiSuanChengGuoP.h"

#include "cad/ExportACAD3D.h"
#include "formhost/FormEditorWiring.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "project/ProjectManagerEx.h"
#include "records/GEOUnit.h"
#include "records/ObjectKinds.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/PackedStream.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "services/KestrinInf.h"
#include "services/QPluginsEx.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "streams/LineStreams.h"
#include "forms/DialogSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {

QString K(const char* key) { return QString::fromLatin1(key); }
double Num(const QString& s, const char* key, double def = 0) { return GetDouble(s, K(key), def); }
const QString kNone = QStringLiteral("无");

QList<TLine> FullCircles(const TOLines& part)
{
    QList<TLine> out;
    for (qsizetype i = 1; i < part.size(); ++i)
        if (part[i].IsCircle())
            out.append(part[i]);
    return out;
}

QString PageNameOf(const TOLines& part, int line) { return part.size() > line ? part[line].pageName : QString(); }

void Put(QTableWidget* g, int r, int c, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    g->setItem(r, c, item);
}

} // namespace

TTLQHJiSuanFrm::TTLQHJiSuanFrm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("铁路桥梁计算成果"));
    SetupUi();
}

void TTLQHJiSuanFrm::SetupUi()
{
    auto* top = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    Edit1 = new QLineEdit;
    Edit2 = new QLineEdit(QStringLiteral("0.0000"));
    CheckBox1 = new QCheckBox(QStringLiteral("基础坐标"));
    CheckBox2 = new QCheckBox(QStringLiteral("墩身坐标"));
    CheckBox3 = new QCheckBox(QStringLiteral("顶帽坐标"));
    CheckBox5 = new QCheckBox(QStringLiteral("桩基坐标"));
    CheckBox11 = new QCheckBox(QStringLiteral("支座坐标"));
    head->addWidget(new QLabel(QStringLiteral("名称：")), 0, 0);
    head->addWidget(Edit1, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("距墩底高：")), 0, 2);
    head->addWidget(Edit2, 0, 3);
    int c = 0;
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox5, CheckBox11})
        head->addWidget(b, 1, c++);
    top->addLayout(head);
    auto* stake = new QHBoxLayout;
    ComboBox1 = new QComboBox;
    PlanJC = new QCheckBox(QStringLiteral("基础平面"));
    PlanDS = new QCheckBox(QStringLiteral("墩身平面"));
    PlanDM = new QCheckBox(QStringLiteral("顶帽平面"));
    PlanLT = new QCheckBox(QStringLiteral("梁体平面"));
    PlanCs = new QCheckBox(QStringLiteral("线路中线"));
    Button5 = new QPushButton(QStringLiteral("计算机模拟放样(&F)"));
    Button9 = new QPushButton(QStringLiteral("立面放样(&L)"));
    stake->addWidget(new QLabel(QStringLiteral("计算机模拟放样  放样页面：")));
    stake->addWidget(ComboBox1);
    for (QWidget* w : std::initializer_list<QWidget*>{PlanJC, PlanDS, PlanDM, PlanLT, PlanCs, Button5, Button9})
        stake->addWidget(w);
    top->addLayout(stake);
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    PageControl1 = new QTabWidget;
    AdvStringGrid1 = new QTableWidget(1, 6);
    AdvStringGrid1->setHorizontalHeaderLabels({QStringLiteral("序号"), QStringLiteral("墩台号"),
                                               QStringLiteral("点类型"), QStringLiteral("点名"),
                                               QStringLiteral("坐标X"), QStringLiteral("坐标Y")});
    AdvStringGrid2 = new QTableWidget(1, 4);
    AdvStringGrid2->setHorizontalHeaderLabels(
        {QStringLiteral("序号"), QStringLiteral("墩台号"), QStringLiteral("点部位"), QStringLiteral("高程")});
    for (QTableWidget* g : {AdvStringGrid1, AdvStringGrid2}) {
        g->verticalHeader()->hide();
        g->setRowHidden(0, true); // row 0 stands for the header row
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    PageControl1->addTab(AdvStringGrid1, QStringLiteral("平面成果"));
    PageControl1->addTab(AdvStringGrid2, QStringLiteral("立面成果"));
    top->addWidget(PageControl1);
    Button1 = new QPushButton(QStringLiteral("确定(&O)"));
    Button2 = new QPushButton(QStringLiteral("关闭(&C)"));
    Button11 = new QPushButton(QStringLiteral("输出CAD三维图(&A)"));
    Button8 = new QPushButton(QStringLiteral("输出Excel(&E)"));
    Button8b = new QPushButton(QStringLiteral("输出Excel(&E)"));
    Button4 = new QPushButton(QStringLiteral("项目信息管理(I)"));
    top->addLayout(ButtonRow({Button8, Button8b, Button4, Button11}, {Button1, Button2}));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(0); });
    connect(Button8b, &QPushButton::clicked, this, [this] { Button8Click(1); });
    // One export button per tab.
    Button8b->hide();
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        Button8->setVisible(i == 0);
        Button8b->setVisible(i == 1);
    });
    // Each section rebuild runs the template conversion of every support:
    // once when the typing ends, not per keystroke.
    connect(Edit2, &QLineEdit::editingFinished, this, [this] { Edit2Change(); });
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox5, CheckBox11})
        connect(b, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
}

void TTLQHJiSuanFrm::FormInitialize()
{
    PageControl1->setCurrentIndex(0);
    ComboBox1->clear();
    ComboBox1->addItem(QStringLiteral("追加页面"));
    for (int i = 1; i <= ProjectManager().PageCount(); ++i)
        ComboBox1->addItem(ProjectManager().GetPageName(i));
    ComboBox1->setCurrentIndex(0);
    OlinesSet = {TOLines()};
    if (Olines.size() < 2)
        return;
    if (Olines[1].LineGroupTag == kPackedResultTag) {
        QByteArray bytes;
        bool picture = false;
        TOLinesSet set;
        if (!GetLineStream(Olines[1], bytes, picture) || !UnpackOlinesSet(bytes, set) || set.size() < 3) {
            ShowMessageBox(QStringLiteral("计算成果的附件数据无法读取，不能显示计算成果！"), MB_OK | MB_ICONWARNING,
                           QStringLiteral("程序提示"));
            set = {TOLines()};
        }
        OlinesSet = set;
        OlinesSet.insert(1, Olines);
    } else {
        OlinesSet = SplitOlinesByIndexKey(Olines, K("DunNumber="));
    }
    if (OlinesSet.size() < 2)
        return;
    OrgOlines = OlinesSet[1];
    const QString& opts = OrgOlines[1].lineStr;
    Edit1->setText(GetString(opts, K("QLName=")));
    DunSecH = Num(opts, "H=");
    Edit2->setText(QString::asprintf("%.4f", DunSecH));
    DunSecH = FieldValue(Edit2);
    CheckBox1->setChecked(GetBoolean(opts, K("CheckBox1="), true));
    CheckBox2->setChecked(GetBoolean(opts, K("CheckBox2="), true));
    CheckBox3->setChecked(GetBoolean(opts, K("CheckBox3="), true));
    CheckBox5->setChecked(GetBoolean(opts, K("CheckBox5="), true));
    CheckBox11->setChecked(GetBoolean(opts, K("CheckBox11="), false));
    QLOlinesSet = {TOLines()};
    for (qsizetype i = 2; i < OlinesSet.size(); ++i) {
        TOLines o = OlinesSet[i];
        for (qsizetype k = 1; k < o.size(); ++k) {
            const QString d = GetString(o[k].lineStr, K("LineLsDeleted="));
            if (!d.isEmpty())
                o[k].lsDeleted = d != QLatin1String("0");
        }
        if (i == 2)
            Cs1605Olines = o;
        else if (i == 3)
            StakeOlines = o;
        if (o.size() > 1)
            QLOlinesSet.append(o);
    }
    QLOlinesSetSet = {TOLinesSet()};
    for (qsizetype i = 4; i < OlinesSet.size(); ++i)
        QLOlinesSetSet.append(TTLQLJSCG::SupportParts(QLOlinesSet.value(i - 1)));
    UpdateDunSecOlinesSetSet(DunSecH);
    FillPingMianGrid();

    // Elevation table.
    struct Level
    {
        QString support, name;
        double h;
    };
    QList<Level> levels;
    for (qsizetype s = 1; s < QLOlinesSetSet.size(); ++s) {
        const TOLinesSet& p = QLOlinesSetSet[s];
        if (p.size() < 7)
            continue;
        const QString name = GetString(PageNameOf(p[1], 2), K("DTName="));
        const QList<TLine> c4 = FullCircles(p[4]);
        const qsizetype m = c4.size();
        if (m > 0) {
            const bool piles = Num(PageNameOf(p[4], 1), "ZhuangCount=") != 0;
            qsizetype i = m;
            if (piles && m >= 2) {
                levels.append({name, QStringLiteral("桩基底高程"), c4[m - 1].po.Y});
                --i;
            }
            levels.append({name, QStringLiteral("承台底高程"), c4[i - 1].po.Y});
            int k = 1;
            for (qsizetype j = i - 1; j >= 1; --j)
                levels.append({name, QString::number(k++) + QStringLiteral("级承台顶高程"), c4[j - 1].po.Y});
        }
        const QList<TLine> c5 = FullCircles(p[5]);
        if (!c5.isEmpty())
            levels.append({name, QStringLiteral("墩颈处高程"), c5[0].po.Y});
        const QList<TLine> c6 = FullCircles(p[6]);
        if (!c6.isEmpty()) {
            const double zz = Num(PageNameOf(p[6], 1), "ZhiZuoH=");
            levels.append({name, QStringLiteral("垫石顶高程"), c6.last().po.Y - zz});
            levels.append({name, QStringLiteral("轨顶高程"), c6.last().po.Y});
        }
    }
    AdvStringGrid2->clearSpans();
    AdvStringGrid2->setRowCount(int(levels.size()) + 1);
    for (int r = 0; r < levels.size(); ++r) {
        Put(AdvStringGrid2, r + 1, 0, QString::number(r + 1));
        Put(AdvStringGrid2, r + 1, 1, levels[r].support);
        Put(AdvStringGrid2, r + 1, 2, levels[r].name);
        Put(AdvStringGrid2, r + 1, 3, QString::asprintf("%.4f", levels[r].h));
    }
    MergeNames(AdvStringGrid2);
}

void TTLQHJiSuanFrm::UpdateDunSecOlinesSetSet(double x)
{
    ++m_builds;
    QLOlinesSetSet11 = {TOLinesSet()};
    for (qsizetype s = 1; s < QLOlinesSetSet.size(); ++s) {
        TOLinesSet p = QLOlinesSetSet[s];
        if (p.size() > 5) {
            const QString args = PageNameOf(p[5], 1);
            const double h = Num(args, "H="), n = Num(args, "N="), n1 = Num(args, "N1=");
            TOLines section = TTieLuMoBan::GetDunShenJieMianOfH(p[2], std::max(h - x, 0.0), n, n1);
            TOLines plan{TLine()};
            for (qsizetype i = 1; i < section.size(); ++i)
                if (int(std::trunc(Num(section[i].lineStr, "LineType="))) == 1)
                    plan.append(section[i]);
            if (plan.size() > 1)
                p[2] = plan;
        }
        QLOlinesSetSet11.append(p);
    }
}

void TTLQHJiSuanFrm::FillPingMianGrid()
{
    m_rows.clear();
    const QStringList types{QString(), QStringLiteral("基础点"), QStringLiteral("墩身点"), QStringLiteral("顶帽点")};
    for (qsizetype s = 1; s < QLOlinesSetSet11.size(); ++s) {
        const TOLinesSet& p = QLOlinesSetSet11[s];
        if (p.size() < 4)
            continue;
        const QString name = GetString(PageNameOf(p[1], 2), K("DTName="));
        const auto add = [&](const TOLines& part, const QString& marked, const QString& other) {
            for (const TLine& c : FullCircles(part))
                m_rows.append(
                    {name, c.tag1 == 100 ? marked : other, GetString(c.lineStr, K("PtName=")), c.po.X, c.po.Y});
        };
        for (int k = 1; k <= 3; ++k)
            add(p[k], types[k], k == 1 ? QStringLiteral("桩基点") : QString());
        if (p.size() == 9)
            add(p[8], QStringLiteral("支座点"), QString());
    }
    ShowPlanRows();
}

void TTLQHJiSuanFrm::ShowPlanRows()
{
    QStringList shown;
    if (CheckBox11->isChecked()) {
        shown << QStringLiteral("支座点");
    } else {
        const QStringList names{QStringLiteral("基础点"), QStringLiteral("墩身点"), QStringLiteral("顶帽点"),
                                QStringLiteral("桩基点")};
        int i = 0;
        for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox5})
            if (b->isChecked())
                shown << names[i++];
            else
                ++i;
    }
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox5})
        b->setEnabled(!CheckBox11->isChecked());
    AdvStringGrid1->clearSpans();
    AdvStringGrid1->setRowCount(1);
    int r = 1;
    for (const PlanRow& row : m_rows) {
        if (row.type.isEmpty() || !shown.contains(row.type))
            continue;
        AdvStringGrid1->setRowCount(r + 1);
        Put(AdvStringGrid1, r, 0, QString::number(r));
        Put(AdvStringGrid1, r, 1, row.support);
        Put(AdvStringGrid1, r, 2, row.type);
        Put(AdvStringGrid1, r, 3, row.name);
        // Surveying tables list the drawing's Y under "X".
        Put(AdvStringGrid1, r, 4, QString::asprintf("%.4f", row.y));
        Put(AdvStringGrid1, r, 5, QString::asprintf("%.4f", row.x));
        const QColor colour = row.type == QStringLiteral("基础点")   ? QColor(0xA6, 0xCA, 0xF0)
                              : row.type == QStringLiteral("墩身点") ? QColor(0xC0, 0xDC, 0xC0)
                              : row.type == QStringLiteral("顶帽点") ? QColor(0x00, 0xFF, 0xFF)
                                                                     : QColor(0xFF, 0xFF, 0x00);
        for (int c = 2; c < 6; ++c)
            AdvStringGrid1->item(r, c)->setBackground(colour);
        ++r;
    }
    MergeNames(AdvStringGrid1);
}

void TTLQHJiSuanFrm::MergeNames(QTableWidget* g)
{
    int start = 1;
    for (int r = 2; r <= g->rowCount(); ++r) {
        const auto text = [&](int row) {
            return row < g->rowCount() && g->item(row, 1) ? g->item(row, 1)->text() : QString();
        };
        if (r == g->rowCount() || text(r) != text(start)) {
            if (r - start > 1)
                g->setSpan(start, 1, r - start, 1);
            start = r;
        }
    }
}

void TTLQHJiSuanFrm::CheckBox1Click() { ShowPlanRows(); }

void TTLQHJiSuanFrm::Edit2Change()
{
    double v = 0;
    if (!TryStrToFloat(Edit2->text().trimmed(), v) || v == DunSecH)
        return;
    DunSecH = v;
    UpdateDunSecOlinesSetSet(DunSecH);
    FillPingMianGrid();
}

bool TTLQHJiSuanFrm::SaveOptions()
{
    if (OrgOlines.size() < 2)
        return false;
    return RunFormCommand([&] {
        const double h = FieldValue(Edit2);
        TLine old = OrgOlines[1];
        QString& s = OrgOlines[1].lineStr;
        Parse(s, K("QLName="), Edit1->text());
        Parse(s, K("H="), QString::number(h, 'f', 15));
        const QStringList keys{K("CheckBox1="), K("CheckBox2="), K("CheckBox3="), K("CheckBox5="), K("CheckBox11=")};
        int i = 0;
        for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox5, CheckBox11})
            Parse(s, keys[i++], b->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
        if (OrgOlines[1].LineGroupTag != kPackedResultTag) {
            // An object of the earlier form gets the packed result set.
            const QByteArray packed = PackOlinesSet(QLOlinesSet);
            for (qsizetype k = 2; k < OrgOlines.size(); ++k)
                OrgOlines[k].LineGroupTag = 0;
            OrgOlines[1].LineGroupTag = kPackedResultTag;
            OrgOlines[1].tagD = 0;
            AppendLineStream(OrgOlines[1], &packed, false);
        }
        ReplaceMylinesOlinesOfLine(old, OrgOlines);
        Olines = OrgOlines;
        RedrawMainWindow();
    });
}

bool TTLQHJiSuanFrm::Button1Click()
{
    if (!SaveOptions())
        return false;
    accept();
    return true;
}

namespace {

TOLines WithoutCircles(const TOLines& o)
{
    TOLines out{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (!o[i].IsCircle())
            out.append(o[i]);
    return out;
}

TOLines WithoutAxes(const TOLines& o)
{
    TOLines out{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (GetDouble(o[i].lineStr, K("IsArrow="), 0) != 1)
            out.append(o[i]);
    return out;
}

// The keys that mark a placed template copy ("TYP=" 100, its empty name, its
// skew angle) carried over to a cleared member made from it.
void KeepPlacedCopyKeys(const QString& placed, QString& member)
{
    const QString missing(kPropSeparator);
    for (const QString& key : {K("TYP="), K("Angle="), K("MBName=")}) {
        const QString v = GetString(placed, key, missing);
        if (v != missing)
            Parse(member, key, v);
    }
}

// Cleared (stake lines keep their kind), "LineType=" 1 on every line, the
// member keys on line 1 and one colour.
TOLines Member(TOLines o, bool clear, const QString& name, const QString& k, int direction, TColor colour)
{
    if (o.size() < 2)
        return o;
    if (clear)
        InitializeOlinesPropertyKeepStake(o);
    for (qsizetype i = 1; i < o.size(); ++i) {
        Parse(o[i].lineStr, K("LineType="), QStringLiteral("1"));
        o[i].LineColor = colour;
        o[i].lsDeleted = false;
    }
    o[1].LineGroupUseType = kLineTypeObjectKind;
    QString& s = o[1].lineStr;
    Parse(s, K("IsShowPic="), QStringLiteral("0"));
    Parse(s, K("Name="), name);
    Parse(s, K("K="), k);
    Parse(s, K("ObjectTypeName="), QStringLiteral("工程信息"));
    Parse(s, K("BuildDirection="), QString::number(direction));
    return o;
}

// The plan turned about its axes' crossing so that its longitudinal axis
// points up; unchanged without exactly two axis lines.
TOLines RotatePingMianToZongZhou(TOLines plan)
{
    QList<TLine> axes;
    for (qsizetype i = 1; i < plan.size(); ++i)
        if (GetDouble(plan[i].lineStr, K("IsArrow="), 0) == 1)
            axes.append(plan[i]);
    if (axes.size() != 2)
        return plan;
    const TLine& z = GetDouble(axes[0].lineStr, K("IsZongZhou="), 0) == 1 ? axes[0] : axes[1];
    const TLine& other = &z == &axes[0] ? axes[1] : axes[0];
    TUserDefPoint p;
    try {
        p = GetExtendedLinesCrossPoint(z, other);
    } catch (const TarvolaError&) {
        return plan;
    }
    const double dir = std::atan2(z.Points[1].Y - z.Points[0].Y, z.Points[1].X - z.Points[0].X);
    RotateOlinesAboutPoint(p, plan, std::numbers::pi / 2 - dir);
    return plan;
}

} // namespace

TOLinesSet TTLQHJiSuanFrm::ProjectInformationOlinesSet() const
{
    TOLinesSet elevation, plans;
    constexpr TColor green = 0x008000, magenta = 0xFF00FF, blue = 0xFF0000, red = 0x0000FF;
    for (qsizetype s = 1; s < QLOlinesSetSet11.size(); ++s) {
        const TOLinesSet& p = QLOlinesSetSet11[s];
        if (p.size() < 7)
            continue;
        const QString t = GetString(PageNameOf(p[1], 2), K("DTName="));
        const QString k = GetString(PageNameOf(p[1], 2), K("DK="));
        elevation.append(Member(WithoutCircles(p[6]), true, t + QStringLiteral("-顶帽"), k, 0, green));
        elevation.append(Member(WithoutCircles(p[5]), true, t + QStringLiteral("-墩身"), k, 0, green));
        if (p[4].size() > 1) {
            TLine arg = p[4][1];
            arg.lineStr = arg.pageName;
            const TUserDefRect box = TOlinesHelper::GetLimit(p[4]);
            int layers = 0;
            const TOLinesSet members = TTieLuMoBan::GetJiChuLiMianOlinesSet({box.Left, box.Top}, arg, layers);
            for (qsizetype i = 1; i < members.size(); ++i)
                elevation.append(Member(members[i], false,
                                        i <= layers ? t + QStringLiteral("-基础-承台") + QString::number(i)
                                                    : t + QStringLiteral("-基础-桩排") + QString::number(i - layers),
                                        k, 0, green));
            // The axes only turn the plan: the member is the cap's outline,
            // placed by its own extent.
            TOLines plan = WithoutAxes(RotatePingMianToZongZhou(p[1]));
            const TUserDefRect pb = TOlinesHelper::GetLimit(plan);
            plan = MoveOlines(plan, {(pb.Left + pb.Right) / 2, pb.Top}, {(box.Left + box.Right) / 2, 0});
            TOLines outline = Member(WithoutCircles(plan), true, t + QStringLiteral("-承台"), k, 2, magenta);
            if (outline.size() > 1 && p[1].size() > 1)
                KeepPlacedCopyKeys(p[1][1].lineStr, outline[1].lineStr);
            plans.append(outline);
            for (qsizetype i = 1; i < plan.size(); ++i)
                if (plan[i].IsCircle() && plan[i].tag1 == 0) {
                    TOLines pile =
                        Member({TLine(), plan[i]}, true,
                               t + QStringLiteral("-桩基-") + GetString(plan[i].lineStr, K("PtName=")), k, 2, blue);
                    Parse(pile[1].lineStr, K("SpliteDis="), QString::number(0.1, 'f', 15));
                    plans.append(pile);
                }
        }
        if (p.size() >= 8) {
            TOLines beam{TLine()};
            for (qsizetype i = 1; i < p[7].size(); ++i)
                if (GetDouble(p[7][i].lineStr, K("LineType="), 0) == 1)
                    beam.append(p[7][i]);
            if (beam.size() < 2)
                beam = p[7];
            if (GetDouble(p[7][1].lineStr, K("LTType="), 0) != 0) {
                TOLines m = Member(beam, true, t + QStringLiteral("-简支梁"), k, 2, red);
                Parse(m[1].lineStr, K("ObjectType="), QStringLiteral("0"));
                elevation.append(m);
            } else {
                const TOLinesSet segs = SplitOlinesByIndexKey(beam, K("SegXH="));
                for (qsizetype j = 1; j < segs.size(); ++j)
                    elevation.append(Member(
                        segs[j], true, t + QStringLiteral("-连续梁-") + QString::number(j) + QStringLiteral("#节段"), k,
                        2, red));
            }
        }
    }
    TOLinesSet out{TOLines()};
    TOLines all{TLine()};
    for (const TOLines& o : elevation)
        if (o.size() > 1) {
            out.append(o);
            all.append(o.mid(1));
        }
    const double shift = all.size() > 1 ? TOlinesHelper::GetLimit(all).Bottom - 5 : -5;
    for (TOLines o : plans)
        if (o.size() > 1)
            out.append(MoveOlinesByOffset(o, 0, shift));
    return out;
}

bool TTLQHJiSuanFrm::Button4Click()
{
    // The options typed so far go into the object first.
    if (!SaveOptions())
        return false;
    const bool ok = RunFormCommand([&] {
        const TOLinesSet members = ProjectInformationOlinesSet();
        if (members.size() < 2)
            throw TarvolaError(QStringLiteral("计算成果中没有可用的墩台，不能生成项目信息！"));
        ProjectManager().AppendOlinesSetToPageOlinesSet(members, QStringLiteral("项目信息管理"), true);
    });
    if (ok)
        done(8);
    return ok;
}

bool TTLQHJiSuanFrm::Button5Click()
{
    TOLinesSet set{TOLines()};
    for (qsizetype s = 1; s < QLOlinesSetSet11.size(); ++s) {
        const TOLinesSet& p = QLOlinesSetSet11[s];
        const std::pair<QCheckBox*, int> parts[] = {{PlanJC, 1}, {PlanDS, 2}, {PlanDM, 3}, {PlanLT, 8}};
        for (const auto& [box, k] : parts)
            if (box->isChecked() && k < p.size() && p[k].size() > 1) {
                TOLines o = p[k];
                for (qsizetype i = 1; i < o.size(); ++i)
                    o[i].lsDeleted = false;
                set.append(o);
            }
    }
    if (PlanCs->isChecked()) {
        if (Cs1605Olines.size() > 1)
            set.append(Cs1605Olines);
        for (qsizetype i = 1; i < StakeOlines.size(); ++i)
            set.append(TOLines{TLine(), StakeOlines[i]});
    }
    if (set.size() < 2) {
        ShowMessageBox(QStringLiteral("没有选择要放样的结构物！"), MB_OK | MB_ICONWARNING, QStringLiteral("程序提示"));
        return false;
    }
    const int page = ComboBox1->currentIndex();
    if (page > 0) {
        ProjectManager().AppendOlinesSetToPageOlinesSetAtGivenPage(set, page);
        ShowMessageBox(QStringLiteral("将结构物布置在 ") + ComboBox1->currentText() + QStringLiteral(" 页面上，请查询"),
                       MB_OK | MB_ICONWARNING, kAppCaption);
        return Button1Click();
    }
    if (!SaveOptions())
        return false;
    const bool ok = RunFormCommand([&] { ProjectManager().AppendOlinesSetToPageOlinesSet(set, true); });
    if (ok)
        accept();
    return ok;
}

bool TTLQHJiSuanFrm::Button9Click()
{
    TOLinesSet set{TOLines()};
    const bool built = RunFormCommand([&] {
        for (qsizetype s = 1; s < QLOlinesSetSet11.size(); ++s) {
            const TOLinesSet& p = QLOlinesSetSet11[s];
            if (p.size() < 7)
                continue;
            const QString name = GetString(PageNameOf(p[1], 2), K("DTName="));
            TOLines e{TLine()};
            for (int k : {6, 5, 4})
                e.append(p[k].mid(1));
            for (qsizetype i = 1; i < e.size(); ++i)
                e[i].LineColor = 0x008000;
            const TLine* base = nullptr;
            for (qsizetype i = 1; i < e.size() && !base; ++i)
                if (GetDouble(e[i].lineStr, K("IsCenPtLine="), 0) == 1)
                    base = &e[i];
            if (!base)
                throw TarvolaError(QStringLiteral("墩台") + name + QStringLiteral("的立面没有基点，不能立面放样！"));
            const TUserDefPoint c = base->po;
            const TUserDefRect box = TOlinesHelper::GetLimit(e);
            TLine arrow = GetLineFromTwoPoint(c, {c.X, box.Bottom - 1.2});
            Parse(arrow.lineStr, K("IsArrow="), QStringLiteral("1"));
            arrow.LineColor = 0x0000FF;
            e.append(arrow);
            SetOlinesUseTypeExceptTextAndArrow(kRailwayPierElevationKind, e);
            Parse(e[1].lineStr, K("DTName="), name);
            set.append(e);
            if (p.size() >= 8 && p[7].size() > 1) {
                TOLines beam = p[7];
                for (qsizetype i = 1; i < beam.size(); ++i)
                    beam[i].LineColor = 0x0000FF;
                SetOlinesUseTypeExceptTextAndArrow(kRailwayPierElevationKind, beam);
                set.append(beam);
            }
        }
        if (set.size() < 2)
            throw TarvolaError(QStringLiteral("计算成果中没有墩台立面，不能立面放样！"));
    });
    if (!built)
        return false;
    TCalcWarnings warnings;
    ProjectManager().AppendOlinesSetToPageOlinesSet(set, false);
    warnings.Show();
    return Button1Click();
}

bool TTLQHJiSuanFrm::Button8Click(int tag)
{
    return ExportBridgeTable(tag == 0 ? *AdvStringGrid1 : *AdvStringGrid2,
                             tag == 0 ? QStringLiteral("铁路桥梁平面成果") : QStringLiteral("铁路桥梁立面成果"));
}

bool TTLQHJiSuanFrm::Button11Click()
{
    const auto exporter = GetServiceByPathAndIID<IExportACAD3D>(PATH_ExportACAD3D);
    if (!exporter) {
        ShowMessageBox(QStringLiteral("未找到服务") + PATH_ExportACAD3D, MB_OK | MB_ICONWARNING,
                       QStringLiteral("程序提示"));
        return false;
    }
    return RunFormCommand([&] {
        TCalcWarnings warnings;
        CreateAutoCad3DQL(QLOlinesSetSet, Cs1605Olines, *exporter);
        ExecuteExportACAD3D(*exporter, QStringLiteral("BridgeExp.xml"));
        warnings.Show();
    });
}

void InstallTLQHJiSuanEditor()
{
    // The form writes the result object itself.
    RegisterModalFormEditor<TTLQHJiSuanFrm>(QStringLiteral("TTLQHJiSuanFrm"));
}

void UninstallTLQHJiSuanEditor() { UnregisterObjectEditor(QStringLiteral("TTLQHJiSuanFrm")); }
