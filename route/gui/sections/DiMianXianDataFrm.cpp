#include "DiMianXianDataFrm.h"
#include "forms/EditorDialog.h"
#include "RouteHelp.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"
#include "formhost/FormRunner.h"

#include "alignment/BrokenLinkP.h"
#include "sections/ArgumentCrossSectionP.h"
#include "sections/CrossSectionArrayP.h"
#include "sections/CrossSectionP.h"
#include "alignment/CenterLineCalculate.h"
#include "tunnel/TunelCheckPoints.h"
#include "tunnel/TunelSecP.h"
#include "tunnel/TunelSecSheets.h"

#include "GeometryInstall.h"
#include "edit/OlinesEdit.h"
#include "excel/ExcelOutput.h"
#include "forms/DialogSupport.h"
#include "forms/MemoFrame.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoPrimitives.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "records/MessageBox.h"
#include "objects/GeoObjects.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "records/ObjectKinds.h"
#include "services/JwExportFuncP.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QDate kDayZero(1899, 12, 30);

QLineEdit* NewEdit(const QString& name, const QString& text)
{
    auto* e = new QLineEdit(text);
    e->setObjectName(name);
    return e;
}

// The project's page names in page order, the shown page selected.
void FillPages(QComboBox* box)
{
    TProjectManager& pm = ProjectManager();
    box->clear();
    for (int p = 1; p <= pm.PageCount(); ++p)
        box->addItem(pm.GetPageName(p));
    box->setCurrentIndex(std::max(0, pm.PageIndex() - 1));
}

// The group "桩号处理" of the capping and the tunnel page, each with its own
// fields (named by prefix).
QGroupBox* StationGroup(const QString& prefix, QLineEdit*& sameLimit, QCheckBox*& round, QLineEdit*& roundStep,
                        QLineEdit*& singleLimit)
{
    auto* group = new QGroupBox(QStringLiteral("桩号处理"));
    auto* sl = new QGridLayout(group);
    sameLimit = NewEdit(prefix + QStringLiteral("SameLimit"), QStringLiteral("2"));
    round = new QCheckBox(QStringLiteral("桩号按：                   m 归整"));
    round->setChecked(true);
    roundStep = NewEdit(prefix + QStringLiteral("RoundStep"), QStringLiteral("5"));
    singleLimit = NewEdit(prefix + QStringLiteral("SingleLimit"), QStringLiteral("2"));
    sl->addWidget(new QLabel(QStringLiteral("同一断面桩号限差")), 0, 0);
    sl->addWidget(sameLimit, 0, 1);
    sl->addWidget(round, 1, 0);
    sl->addWidget(roundStep, 1, 1);
    sl->addWidget(new QLabel(QStringLiteral("单断面桩号匹配限差")), 2, 0);
    sl->addWidget(singleLimit, 2, 1);
    return group;
}

TOLinesSet PageObjects(const QComboBox* box)
{
    const TOlinesSetSet pages = ProjectPagesWithShownPage();
    const int i = box->currentIndex();
    return i >= 0 && i < pages.size() ? pages[i] : TOLinesSet{TOLines()};
}

// The tunnel sections (kind 7685) of the chosen page that are models
// ("IsModel=", true when missing).
TOLinesSet ModelTunnelSections(const QComboBox* box)
{
    const TOLinesSet objects = PageObjects(box);
    TOLinesSet sections{TOLines()};
    for (qsizetype i = 1; i < objects.size(); ++i) {
        const TOLines& o = objects[i];
        if (o.size() > 1 && o[1].LineGroupUseType == kTunnelSectionKind &&
            GetBoolean(o[1].lineStr, QStringLiteral("IsModel="), true))
            sections.append(o);
    }
    return sections;
}

QString Num4(const TLine& l, const char* key)
{
    double v = 0;
    if (!TryStrToFloat(GetString(l.lineStr, QString::fromLatin1(key), QStringLiteral("0")), v))
        v = 0;
    return FormatText(QStringLiteral("%.4f"), {v});
}

} // namespace

TDiMianXianData_Frm::TDiMianXianData_Frm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TDiMianXianData_Frm"));
    setWindowTitle(QStringLiteral("横断面实测数据"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    // ---- 实测数据 ----
    auto* data = new QWidget;
    auto* dl = new QGridLayout(data);
    FormatBox = new QComboBox;
    FormatBox->addItems({QStringLiteral("三维坐标（X,Y,H）"), QStringLiteral("桩号平距高程（K,L,H）"),
                         QStringLiteral("桩号平距高差（K,L,DH）")});
    MidHLabel = new QLabel(QStringLiteral("距纵断面高差"));
    MidHEdit = NewEdit(QStringLiteral("MidHEdit"), QStringLiteral("0"));
    NameEdit = NewEdit(QStringLiteral("NameEdit"), QStringLiteral("第1期采集数据"));
    DateEdit = new QDateEdit(QDate::currentDate());
    DateEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    ColorEdit = NewEdit(QStringLiteral("ColorEdit"), QStringLiteral("0"));
    dl->addWidget(new QLabel(QStringLiteral("数据格式")), 0, 0);
    dl->addWidget(FormatBox, 0, 1);
    dl->addWidget(MidHLabel, 1, 0);
    dl->addWidget(MidHEdit, 1, 1);
    dl->addWidget(new QLabel(QStringLiteral("名称")), 2, 0);
    dl->addWidget(NameEdit, 2, 1);
    dl->addWidget(new QLabel(QStringLiteral("日期")), 3, 0);
    dl->addWidget(DateEdit, 3, 1);
    dl->addWidget(new QLabel(QStringLiteral("颜色")), 4, 0);
    dl->addWidget(ColorEdit, 4, 1);
    Memo = new TMemoFrame(data);
    dl->addWidget(Memo, 5, 0, 1, 2);
    PlotButton = new QPushButton(QStringLiteral("平面展点(&P)"));
    ExportButton = new QPushButton(QStringLiteral("数据输出(&E)"));
    dl->addWidget(PlotButton, 6, 0);
    dl->addWidget(ExportButton, 6, 1);
    PageControl1->addTab(data, QStringLiteral("实测数据"));

    // ---- 横断面戴帽 ----
    auto* cap = new QWidget;
    auto* cl = new QVBoxLayout(cap);
    CapHelp = new QTextBrowser;
    CapHelp->setHtml(QStringLiteral(
        "<p>横断面戴帽：按实测数据的桩号把采集的地面线分成断面，戴到所选页面的横断面或参数化路基横断面设计表上，"
        "结果放到新页面。</p><p>同一断面桩号限差：桩号相差不超过该值的点属于同一断面；单断面桩号匹配限差："
        "实测断面与设计断面桩号相差不超过该值时戴帽。</p>"));
    cl->addWidget(CapHelp);
    auto* objects = new QGroupBox(QStringLiteral("戴帽对象"));
    auto* ol = new QGridLayout(objects);
    ArgCheck = new QCheckBox(QStringLiteral("参数化路基横断面设计表"));
    SecCheck = new QCheckBox(QStringLiteral("单一横断面或连续横断面"));
    SecCheck->setChecked(true);
    CapPages = new QComboBox;
    ol->addWidget(ArgCheck, 0, 0, 1, 2);
    ol->addWidget(SecCheck, 1, 0, 1, 2);
    ol->addWidget(new QLabel(QStringLiteral("搜索页面")), 2, 0);
    ol->addWidget(CapPages, 2, 1);
    cl->addWidget(objects);
    cl->addWidget(StationGroup(QStringLiteral("Cap"), CapSameLimit, CapRound, CapRoundStep, CapSingleLimit));
    auto* settings = new QGroupBox(QStringLiteral("戴帽设置"));
    auto* tl = new QGridLayout(settings);
    ExtensionBox = new QComboBox;
    ExtensionBox->addItems({QStringLiteral("不延伸"), QStringLiteral("坡度延伸"), QStringLiteral("水平延伸")});
    ExtensionBox->setCurrentIndex(1);
    KeepEdit = NewEdit(QStringLiteral("KeepEdit"), QStringLiteral("1"));
    tl->addWidget(new QLabel(QStringLiteral("地面线延伸")), 0, 0);
    tl->addWidget(ExtensionBox, 0, 1);
    tl->addWidget(new QLabel(QStringLiteral("坡口脚外保留")), 1, 0);
    tl->addWidget(KeepEdit, 1, 1);
    cl->addWidget(settings);
    CapButton = new QPushButton(QStringLiteral("横断面戴帽(&D)"));
    cl->addWidget(CapButton);
    PageControl1->addTab(cap, QStringLiteral("横断面戴帽"));

    // ---- 隧道断面分析 ----
    auto* tunnel = new QWidget;
    auto* tnl = new QGridLayout(tunnel);
    TunnelHelp = new QTextBrowser;
    TunnelHelp->setHtml(QStringLiteral(
        "<p>隧道断面超欠挖分析：按实测数据的桩号把采集的断面轮廓分成断面，连续隧道断面在所在桩号生成单一隧道断面，"
        "单一隧道断面取桩号相近的实测断面，分析超欠挖，结果放到新页面。</p>"));
    tnl->addWidget(TunnelHelp, 0, 0, 1, 2);
    TunnelPages = new QComboBox;
    tnl->addWidget(new QLabel(QStringLiteral("连续(单一)隧道断面所在页面")), 1, 0);
    tnl->addWidget(TunnelPages, 1, 1);
    tnl->addWidget(
        StationGroup(QStringLiteral("Tunnel"), TunnelSameLimit, TunnelRound, TunnelRoundStep, TunnelSingleLimit), 2, 0,
        1, 2);
    ProfileBox = new QComboBox;
    ProfileBox->addItems({QStringLiteral("开挖轮廓"), QStringLiteral("初支轮廓"), QStringLiteral("二衬轮廓")});
    tnl->addWidget(new QLabel(QStringLiteral("连续断面轮廓")), 3, 0);
    tnl->addWidget(ProfileBox, 3, 1);
    TunnelButton = new QPushButton(QStringLiteral("隧道断面超欠挖分析(&T)"));
    CheckPointButton = new QPushButton(QStringLiteral("检测点偏移计算(&P)"));
    // The check point deviation is not part of the system yet.
    tnl->addWidget(TunnelButton, 4, 0);
    tnl->addWidget(CheckPointButton, 4, 1);
    tnl->setRowStretch(5, 1);
    PageControl1->addTab(tunnel, QStringLiteral("隧道断面分析"));

    OkButton = new QPushButton(QStringLiteral("确定(&O)"));
    OkButton->setDefault(true);
    CloseButton = new QPushButton(QStringLiteral("关闭(&C)"));
    HelpButton = new QPushButton(QStringLiteral("帮助(&H)"));
    root->addLayout(ButtonRow({OkButton, CloseButton, HelpButton}));
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowFormHelp(kRouteHelp); });

    connect(FormatBox, &QComboBox::currentIndexChanged, this, [this](int i) { FormatChange(i); });
    connect(PlotButton, &QPushButton::clicked, this, [this] { PlotClick(); });
    connect(ExportButton, &QPushButton::clicked, this, [this] { ExportClick(); });
    connect(CapButton, &QPushButton::clicked, this, [this] { CapClick(); });
    connect(TunnelButton, &QPushButton::clicked, this, [this] { TunnelClick(); });
    connect(CheckPointButton, &QPushButton::clicked, this, [this] { CheckPointClick(); });
    connect(OkButton, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { reject(); });
}

void TDiMianXianData_Frm::FormInitialize()
{
    PageControl1->setCurrentIndex(0);
    FillPages(CapPages);
    FillPages(TunnelPages);
    const QSignalBlocker block(FormatBox);
    if (Olines.size() > 1) {
        DMXData.SetData(Olines);
        m_format = std::clamp(DMXData.DataFormat(), 1, 3);
        FormatBox->setCurrentIndex(m_format - 1);
        QStringList rows;
        DMXData.GetFormatData(m_format, rows);
        Memo->SetLines(rows);
        MidHEdit->setText(FloatToStr(DMXData.MidH()));
        NameEdit->setText(DMXData.DiMianXianName());
        DateEdit->setDate(kDayZero.addDays(qint64(std::floor(DMXData.Date()))));
        ColorEdit->setText(QString::number(DMXData.Color()));
    } else {
        Memo->Clear();
        m_format = 1;
        FormatBox->setCurrentIndex(0);
        DMXData.SetBasePt(BasePt);
        DateEdit->setDate(QDate::currentDate());
    }
    MidHLabel->setVisible(m_format == 3);
    MidHEdit->setVisible(m_format == 3);
}

void TDiMianXianData_Frm::GatherFormData()
{
    DMXData.SetDataFormat(FormatBox->currentIndex() + 1);
    DMXData.SetMidH(FieldValue(MidHEdit));
    DMXData.SetDiMianXianName(NameEdit->text());
    DMXData.SetDate(double(kDayZero.daysTo(DateEdit->date())));
    DMXData.SetColor(TColor(ColorEdit->text().trimmed().toLongLong()));
    DMXData.SetDMXData(Memo->Lines());
}

void TDiMianXianData_Frm::FormatChange(int index)
{
    const int next = index + 1;
    const bool converted = Run([&] {
        // The memo is read in the format it was written in, then rewritten.
        DMXData.SetDataFormat(m_format);
        DMXData.SetMidH(FieldValue(MidHEdit));
        DMXData.SetDMXData(Memo->Lines());
        QStringList rows;
        DMXData.GetFormatData(next, rows);
        Memo->SetLines(rows);
    });
    if (!converted) {
        // The memo is still written in the old format: keep showing it, so that a
        // later save does not read it in the new one.
        const QSignalBlocker block(FormatBox);
        FormatBox->setCurrentIndex(m_format - 1);
        return;
    }
    m_format = next;
    MidHLabel->setVisible(next == 3);
    MidHEdit->setVisible(next == 3);
}

bool TDiMianXianData_Frm::Run(const std::function<void()>& f) { return RunFormCommand(f); }

bool TDiMianXianData_Frm::OkClick()
{
    if (!Run([this] {
            GatherFormData();
            Olines = DMXData.GetData();
        }))
        return false;
    accept();
    return true;
}

QList<QStringList> TDiMianXianData_Frm::ExportTable() const
{
    QList<QStringList> t{QStringList(7),
                         {QString(), QStringLiteral("桩号"), QStringLiteral("平距L"), QStringLiteral("坐标X"),
                          QStringLiteral("坐标Y"), QStringLiteral("高程H"), QStringLiteral("高差DH")}};
    const TOLines& pts = DMXData.DataOlines();
    for (qsizetype i = 1; i < pts.size(); ++i) {
        const TLine& l = pts[i];
        t.append({QString(),
                  TBrokenLink::GetKStringFromK(GetString(l.lineStr, QStringLiteral("K="), QStringLiteral("0"))),
                  Num4(l, "L="), Num4(l, "X="), Num4(l, "Y="), Num4(l, "H="), Num4(l, "DH=")});
    }
    return t;
}

bool TDiMianXianData_Frm::ExportClick()
{
    return Run([this] {
        GatherFormData();
        const QList<QStringList> t = ExportTable();
        ShowStrArrayInExcel(t, int(t.size()), int(t[1].size()), QStringLiteral("地面线数据"));
    });
}

bool TDiMianXianData_Frm::PlotClick()
{
    if (!Run([this] {
            GatherFormData();
            Olines = DMXData.GetData();
            const TOLines& pts = DMXData.DataOlines();
            TOLinesSet page{TOLines()};
            for (qsizetype i = 1; i < pts.size(); ++i) {
                const TLine& p = pts[i];
                // The survey X is the drawing's north axis.
                TLine c = CreateCircleLine(
                    {GetDouble(p.lineStr, QStringLiteral("Y="), 0), GetDouble(p.lineStr, QStringLiteral("X="), 0)},
                    0.2);
                SetLineAngleBracketText(c, QString::number(i));
                SetLineValue(c, QStringLiteral("ShowName="), 1);
                SetLineValue(c, QStringLiteral("H="), GetDouble(p.lineStr, QStringLiteral("H="), 0));
                SetLineValue(c, QStringLiteral("PointType="), 0);
                c.LineGroupUseType = kControlStakeKind;
                page.append(TOLines{TLine(), c});
            }
            AppendOlinesSetAsNewPage(page);
        }))
        return false;
    accept();
    return true;
}

bool TDiMianXianData_Frm::CapClick()
{
    if (!Run([this] {
            GatherFormData();
            Olines = DMXData.GetData();
            const TOLinesSet objects = PageObjects(CapPages);
            TOLinesSet sections{TOLines()};
            for (qsizetype i = 1; i < objects.size(); ++i) {
                const TOLines& o = objects[i];
                if (o.size() < 2)
                    continue;
                const QString& s = o[1].lineStr;
                if (ArgCheck->isChecked() && o[1].LineGroupUseType == kArgumentCrossSectionKind &&
                    GetBoolean(s, QStringLiteral("CanUse="), true))
                    sections.append(o);
                else if (SecCheck->isChecked() && o[1].LineGroupUseType == kCrossSectionKind &&
                         GetBoolean(s, QStringLiteral("IsModel="), true))
                    sections.append(o);
            }
            if (sections.size() < 2)
                throw TarvolaError(QStringLiteral("当前选中页面，单一横断面/连续横断面或横断面设计表，请重新选择页面"));
            const int mode = ExtensionBox->currentIndex();
            const double keep = FieldValue(KeepEdit);
            TDiMianData model;
            model.SetData(Olines);
            const TOLinesSet result =
                model.DaiMao(sections, FieldValue(CapSingleLimit), FieldValue(CapSameLimit), CapRound->isChecked(),
                             FieldValue(CapRoundStep), [mode, keep](TCrossSection& sec) {
                                 sec.SetDMXYanShenMode(mode);
                                 sec.SetDMXBaoLiu(keep);
                             });
            if (result.size() < 2)
                throw TarvolaError(QStringLiteral("当前戴帽结果为空，请检查实测数据或横断面模型定义"));
            TCrossSectionArray series;
            series.SetDataOlinesSet(result);
            AppendOlinesSetAsNewPage(series.GetArrangedByCol(4, 10, 10));
        }))
        return false;
    accept();
    return true;
}

bool TDiMianXianData_Frm::TunnelClick()
{
    if (!Run([this] {
            GatherFormData();
            Olines = DMXData.GetData();
            TOLinesSet sections = ModelTunnelSections(TunnelPages);
            if (sections.size() < 2)
                throw TarvolaError(QStringLiteral("当前选中页面，未找到连续/单一隧道断面，请重新选择页面"));
            // The contour ranges are analysed against, read by the capping
            // from the first object.
            Parse(sections[1][1].lineStr, QStringLiteral("ProfileId="), QString::number(ProfileBox->currentIndex()));
            TDiMianData model;
            model.SetData(Olines);
            const TOLinesSet result = model.DaiMao(sections, FieldValue(TunnelSingleLimit), FieldValue(TunnelSameLimit),
                                                   TunnelRound->isChecked(), FieldValue(TunnelRoundStep));
            if (result.size() < 2)
                throw TarvolaError(QStringLiteral("本次超欠挖分析结果为空，请检查实测数据或隧道断面模型定义"));
            AppendOlinesSetAsNewPage(TTunelSectionArray::GetArrangedByCol(result, 4, 10, 10));
        }))
        return false;
    accept();
    return true;
}

bool TDiMianXianData_Frm::CheckPointClick()
{
    return Run([this] {
        GatherFormData();
        Olines = DMXData.GetData();
        const TOLinesSet sections = ModelTunnelSections(TunnelPages);
        TCenterLineCalculate centerLine;
        centerLine.GetFromActiveCs1605Olines();
        const TStrTable t = CheckPointDeviationTable(sections, DMXData.DataOlines(), centerLine);
        ShowStrArrayInExcelAsText(t, int(t.size()), 7, QStringLiteral("测点偏差表"));
    });
}

void InstallDiMianXianDataEditor()
{
    RegisterModalFormEditor<TDiMianXianData_Frm>(QStringLiteral("TDiMianXianData_Frm"));
}

void RunNewDiMianXianData(QWidget* owner)
{
    TDiMianXianData_Frm fm(owner);
    fm.Olines.clear();
    TPageDataManagerService pages;
    fm.BasePt = {DrawContext().X0, DrawContext().Y0};
    fm.FormInitialize();
    if (ShowFormModal(fm) != QDialog::Accepted || fm.Olines.size() < 2)
        return;
    pages.AppendOlinesToActivePageOfDraw(fm.Olines, GetOlinesCenterPoint(fm.Olines));
}
