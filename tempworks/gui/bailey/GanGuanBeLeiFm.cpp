#include "GanGuanBeLeiFm.h"

#include "SupportElevation.h"
#include "SupportFormParts.h"

#include "falsework/bailey/BeiLeiAllowables.h"
#include "tempsupport/BeileiProcess.h"
#include "tempsupport/BoxSectionLoad.h"
#include "tempsupport/GgblCalation.h"
#include "tempsupport/ManTangCalation.h"
#include "tempsupport/XgProcess.h"

#include "analysis/FrameResults.h"
#include "drawings/FrameDisplayState.h"

#include "formhost/FormEditorWiring.h"

#include "edit/OlinesEdit.h"
#include "frames/OlinesFrames.h"
#include "select/OlinesSelect.h"
#include "tables/TableProcess.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "place/OlinesPlace.h"
#include "kinds/ObjectDispatcher.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesSorting.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
constexpr TColor kGreen = 0x008000;     // initial pole rows
constexpr double kArrowToPoleRow = 1.0; // farthest pole row an arrow stands for, m

// Thrown by the checks when no transverse pole row meets the section: the
// rows are laid out after the message.
struct TNoPoleRowsUnderSection : TarvolaError
{
    using TarvolaError::TarvolaError;
};
} // namespace

TGanGuanBeLeiFm::TGanGuanBeLeiFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"GanGuanBeLeiFm"_s);
    setWindowTitle(u"钢管贝雷支架"_s);
    auto* top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    top->addWidget(PageControl1);
    auto* page = new QWidget(PageControl1);
    auto* l = new QVBoxLayout(page);
    l->addWidget(new QLabel(u"贝雷梁:"_s, page));
    ComboBox2 = new QComboBox(page);
    l->addWidget(ComboBox2);
    l->addWidget(new QLabel(u"大横梁:"_s, page));
    ComboBox1 = new QComboBox(page);
    l->addWidget(ComboBox1);
    CheckBox1 = new QCheckBox(u"纵横布置缩略版"_s, page);
    CheckBox1->setChecked(true);
    l->addWidget(CheckBox1);
    Button15 = PlainFormButton(page, u"受最大荷载的贝雷梁计算(&B)"_s);
    Button7 = PlainFormButton(page, u"指定序号的贝雷梁计算(&L)"_s);
    Button16 = PlainFormButton(page, u"最不利小横梁计算(&X)"_s);
    Button25 = PlainFormButton(page, u"箭头指定位置的小横梁计算(&X)"_s);
    Button17 = PlainFormButton(page, u"最不利大横梁计算(&D)"_s);
    Button17->setProperty("tag", TGgblCalation::kMostLoaded);
    Button18 = PlainFormButton(page, u"指定序号的大横梁计算(&H)"_s);
    Button4 = PlainFormButton(page, u"贝雷片横向初始化布置(&H)"_s);
    Button8 = PlainFormButton(page, u"纵断面更新处理(&D)"_s);
    for (QPushButton* b : {Button15, Button7, Button16, Button25, Button17, Button18, Button4, Button8})
        l->addWidget(b);
    PageControl1->addTab(page, u"功能1"_s);
    AddCloseHelpRow(this, top, Button1, Button2);
    connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button16, &QPushButton::clicked, this, [this] { Button16Click(); });
    connect(Button25, &QPushButton::clicked, this, [this] { Button25Click(); });
    connect(Button17, &QPushButton::clicked, this, [this] { Button17Click(Button17); });
    connect(Button18, &QPushButton::clicked, this, [this] { Button17Click(Button18); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
}

int TGanGuanBeLeiFm::FormInitialize()
{
    ComboBox1->clear();
    ComboBox2->clear();
    const TOLines centres =
        TBeileiProcess::GetBlpHorCenterOlines(GetOlinesSetOfUseTypeInFrameByValue(oLINES, kBeiLeiKind, u"Hor="_s, 0));
    for (qsizetype i = 1; i < centres.size(); ++i)
        ComboBox2->addItem(u"第"_s + QString::number(i) + u"片贝雷梁"_s);
    const TOLinesSet beams = GetOlinesSetOfUseTypeInFrame(oLINES, kXgMemberKind);
    for (qsizetype i = 1; i < beams.size(); ++i)
        ComboBox1->addItem(u"第"_s + QString::number(i) + u"根大横梁"_s);
    // The second entry where there is one; a single entry starts selected.
    ComboBox2->setCurrentIndex(ComboBox2->count() > 1 ? 1 : ComboBox2->count() - 1);
    ComboBox1->setCurrentIndex(ComboBox1->count() > 1 ? 1 : ComboBox1->count() - 1);
    return 0;
}

namespace {

// Line 1 of each object lengthened by `ext` at both ends, kept when it
// crosses `target`.
TOLines RowsCrossing(const TOLinesSet& rows, double ext, const TOLines& target)
{
    TOLines kept{TLine()};
    for (qsizetype i = 1; i < rows.size(); ++i) {
        if (rows[i].size() < 2)
            continue;
        const TLine line = ExtendLine(rows[i][1], ext, ext);
        TPointsSet pts{TUserDefPoint()};
        GetLineOlinesCrossPoints(line, target, pts);
        if (pts.size() > 1)
            kept.append(line);
    }
    return kept;
}

} // namespace

void TGanGuanBeLeiFm::CheckBasicOlinesSet()
{
    const TOLinesSet sections = GetOlinesSetOfUseTypeInFrame(oLINES, kSectionKind);
    if (sections.size() != 2)
        throw TarvolaError(u"矩形框中只能有一个截面对象，多于一个或没有将不能计算，操作失败！"_s);
    const TOLinesSet profiles = GetOlinesSetOfUseTypeInFrame(oLINES, kGirderProfileKind);
    if (profiles.size() != 2)
        throw TarvolaError(u"矩形框中只能有一个主梁纵断面对象，多于一个或没有将不能计算，操作失败！"_s);
    if (GetOlinesSetOfUseTypeInFrameByValue(oLINES, kTableKind, u"TableType="_s, 2).size() != 2)
        throw TarvolaError(u"矩形框中只能有一个荷载组合表对象，多于一个或没有将不能计算，操作失败！"_s);
    if (GetOlinesSetOfUseTypeInFrameByValue(oLINES, kTableKind, u"TableType="_s, 1).size() != 2)
        throw TarvolaError(u"矩形框中只能有一个钢管贝雷支架设计控制参数表，多于一个或没有将不能计算，操作失败！"_s);
    const TOLinesSet hor = GetOlinesSetOfUseTypeInFrameByValue(oLINES, kScaffoldPoleKind, u"Hor="_s, 1);
    if (hor.size() < 3)
        throw TarvolaError(u"矩形框中没有满堂支架的立杆横向布置(必须两根以上)，操作失败！"_s);
    const TOLines horRows = RowsCrossing(hor, 100, sections[1]);
    if (horRows.size() < 2)
        throw TNoPoleRowsUnderSection(u"截面下没有满堂支架立杆的横向布置，系统初始化布置后，请您适当调整后再计算！"_s);
    const TOLinesSet zong = GetOlinesSetOfUseTypeInFrameByValue(oLINES, kScaffoldPoleKind, u"Hor="_s, 0);
    if (zong.size() < 3)
        throw TarvolaError(u"矩形框中没有满堂支架的立杆纵向布置(必须两根以上)，操作失败！"_s);
    const TOLines zongRows = RowsCrossing(zong, 1000, oLINES);
    const TOLinesSet hdm = GetOlinesSetOfUseTypeInFrameByValue(oLINES, kBeiLeiKind, u"Hor="_s, 1);
    if (hdm.size() < 3)
        throw TarvolaError(u"矩形框中没有贝雷组横断面对象，操作失败！"_s);
    const TOLinesSet plane = GetOlinesSetOfUseTypeInFrameByValue(oLINES, kBeiLeiKind, u"Hor="_s, 0);
    if (plane.size() < 3)
        throw TarvolaError(u"矩形框中没有贝雷平面对象，操作失败！"_s);
    const TOLinesSet xg = GetOlinesSetOfUseTypeInFrame(oLINES, kXgMemberKind);
    if (xg.size() < 3)
        throw TarvolaError(u"矩形框中没有大横梁型钢平面对象，操作失败！"_s);
    const TOLinesSet columns = GetOlinesSetOfUseTypeInFrame(oLINES, kGangGuanLiZhuKind);
    if (columns.size() < 3)
        throw TarvolaError(u"矩形框中少于两个钢管立柱对象，操作失败！"_s);
    // Every check passed: the form's inputs change only now.
    const TLine data = TBeileiProcess::GetGgblCalculationControlOrgDataline(oLINES);
    Sec153Olines = sections[1];
    O156Olines = profiles[1];
    BlpHdmOlinesSet = GetArrangedOlinesSetFromLeft(hdm);
    verHorBoundOlines = TBeileiProcess::ExtractBlpHdmVerOlines(BlpHdmOlinesSet);
    BlpPlaneOlinesSet = GetArrangedOlinesSetFromBottom(plane);
    xgPlaneOlinesSet = GetArrangedOlinesSetFromLeft(xg);
    xgBaseLineOlines = TXgProcess::GetXinGangBaseLineOlines(xgPlaneOlinesSet);
    GangGuanLizhuOlinesSet = columns;
    ManTangLiGanHorOlines = horRows;
    ManTangLiGanZongOlines = zongRows;
    OrgDataLoadLine = data;
}

bool TGanGuanBeLeiFm::InitializeBasicOlinesSet()
{
    try {
        CheckBasicOlinesSet();
        return true;
    } catch (const TNoPoleRowsUnderSection& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        ManTangLiganHorArrange();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
    }
    return false;
}

void TGanGuanBeLeiFm::ManTangLiganHorArrange()
{
    const TOLinesSet sections = GetOlinesSetOfUseTypeInFrame(oLINES, kSectionKind);
    if (sections.size() != 2) {
        ShowMessageBox(u"矩形框中只能有一个截面对象，多于一个或没有将不能计算，操作失败！"_s, MB_OK | MB_ICONWARNING);
        return;
    }
    RunFormCommand([&] {
        TManTangCalation c;
        c.ActiveSec153Olines = sections[1];
        TOLines rows = c.GetIntialManTangHorOlines();
        SetOlinesLineColor(kGreen, rows);
        AppendOlinesLinesAsOlinesToMylines(rows);
        accept();
    });
}

TGgblCalation TGanGuanBeLeiFm::Calation(bool bailey, bool columns) const
{
    TGgblCalation c;
    c.ModelSec153Olines = Sec153Olines;
    c.O156Olines = O156Olines;
    c.GgblZdmOlines = oLINES;
    c.GgblHorOlines = verHorBoundOlines;
    c.ManTangLiGanZongOlines = ManTangLiGanZongOlines;
    c.ManTangHorOlines = ManTangLiGanHorOlines;
    c.orgDataLoadLine = OrgDataLoadLine;
    if (bailey) {
        c.xgBaseLineOlines = xgBaseLineOlines;
        c.BlpHdmOlinesSet = BlpHdmOlinesSet;
        c.BlpPlaneOlinesSet = BlpPlaneOlinesSet;
    }
    if (columns)
        c.GangGuanLizhuOlinesSet = GangGuanLizhuOlinesSet;
    return c;
}

void TGanGuanBeLeiFm::RunModelCalculation(bool bailey, bool columns,
                                          const std::function<TOLinesSet(TGgblCalation&)>& op)
{
    if (!InitializeBasicOlinesSet())
        return;
    RunFormCommand([&] {
        TGgblCalation c = Calation(bailey, columns);
        TOLinesSet result = op(c);
        DeleteOlinesOfUseTypeFromSet(result, kReactionArrowKind);
        AddModelResultPages(result);
        accept();
    });
}

void TGanGuanBeLeiFm::Button15Click()
{
    RunModelCalculation(true, false,
                        [](TGgblCalation& c) { return c.GetBeiLeiLiangCalculationResult(TGgblCalation::kMostLoaded); });
}

void TGanGuanBeLeiFm::Button7Click()
{
    const int index = ComboBox2->currentIndex() + 1;
    RunModelCalculation(true, false, [index](TGgblCalation& c) { return c.GetBeiLeiLiangCalculationResult(index); });
}

void TGanGuanBeLeiFm::Button16Click()
{
    RunModelCalculation(false, false,
                        [](TGgblCalation& c) { return c.GetSmallHorBeamCalculationResult(TOLines(), TLine()); });
}

void TGanGuanBeLeiFm::Button25Click()
{
    if (!InitializeBasicOlinesSet())
        return;
    const TOLines arrows = MergeOlinesSetToOlines(GetOlinesSetOfUseTypeInFrame(oLINES, kArrowKind));
    if (arrows.size() != 2) {
        ShowMessageBox(u"矩形框中需要一绘制一条铅直的箭，多于一个或没有将不能计算，操作失败！"_s,
                       MB_OK | MB_ICONWARNING);
        return;
    }
    const TLine arrow = arrows[1];
    RunModelCalculation(false, false, [&](TGgblCalation& c) {
        // The pole loads are taken on a longitudinal pole row: an arrow drawn
        // by hand stands beside one, never on it to the millimetre, so the
        // small cross beam lies on the row nearest to the arrow.
        const TLine row = c.GetActiveLiGanLineOfManTangZdmOlines(arrow);
        if (row.lsDeleted || std::abs(GetLineStartPoint(row).X - GetLineStartPoint(arrow).X) > kArrowToPoleRow)
            throw TarvolaError(u"箭头附近1m内没有满堂支架的纵向立杆，操作失败！"_s);
        TBoxSectionLoad load;
        load.Sec153Olines = Sec153Olines;
        load.O156Olines = O156Olines;
        load.orgDataLoadLine = OrgDataLoadLine;
        load.IntialLizeBoxSectionLoad();
        const TOLines section = load.ExtractBoxSecOlines(row);
        // An empty section would silently calculate elsewhere.
        if (section.size() < 2)
            throw TarvolaError(u"箭头位置处没有主梁截面，操作失败！"_s);
        return c.GetSmallHorBeamCalculationResult(section, row);
    });
}

void TGanGuanBeLeiFm::Button17Click(const QPushButton* sender)
{
    const int index = sender->property("tag").toInt() == TGgblCalation::kMostLoaded ? TGgblCalation::kMostLoaded
                                                                                    : ComboBox1->currentIndex() + 1;
    RunModelCalculation(true, true, [index](TGgblCalation& c) { return c.GetBigHorBeamMaxCalculationResult(index); });
}

void TGanGuanBeLeiFm::Button4Click()
{
    if (!InitializeBasicOlinesSet())
        return;
    RunFormCommand([&] {
        const TOLinesSet model = Calation(true, false).GetBeiLeiInitializedHdmOlinesSet();
        TOLines ele;
        for (qsizetype i = 1; i < model.size() && ele.isEmpty(); ++i)
            if (model[i].size() > 1 && model[i][1].LineGroupUseType == kEleObjectKind)
                ele = model[i];
        if (ele.isEmpty()) {
            accept();
            return;
        }
        const auto extreme = [&](int fdIndex) {
            for (qsizetype i = 1; i < ele.size(); ++i)
                SetLineValue(ele[i], u"fdIndex="_s, fdIndex);
            PrepareInternalForceDiagramData(ele);
            return FrameDisplayState().DiagramExtreme;
        };
        const double maxM1 = extreme(3), maxQ1 = extreme(2);
        const TBeiLeiPianCount n = GetBeiLeiPianCount(maxM1, maxQ1, GetLineValue(OrgDataLoadLine, u"Two="_s),
                                                      GetLineValue(OrgDataLoadLine, u"JiaQiang="_s));
        TLine data = CreateDefaultLine();
        const std::pair<QString, double> values[] = {{u"PermitMaxM="_s, n.PermitMaxM},
                                                     {u"MaxM1="_s, maxM1},
                                                     {u"n1="_s, double(n.n1)},
                                                     {u"PermitMaxQ="_s, n.PermitMaxQ},
                                                     {u"MaxQ1="_s, maxQ1},
                                                     {u"n2="_s, double(n.n2)},
                                                     {u"n="_s, double(n.n)},
                                                     {u"BlpCount="_s, double(n.BlpCount)}};
        for (const auto& [k, v] : values)
            SetLineValue(data, k, v);
        TOLines table = TTableProcess::CreateBeiLeiPianCountCalculationTableOlines({0, 0}, data);
        table = AlignOlinesTopCenterTo(table, ele);
        TOLinesSet placed = PlaceOlinesSetOnNearestRectangle(TOLinesSet{TOLines(), table}, 1, 6);
        MoveOlinesSetByOffset(placed, 0, 3);
        AddOlinesSetToMylines(placed);
        accept();
    });
}

void TGanGuanBeLeiFm::Button8Click()
{
    RunFormCommand([this] {
        const TOLines middle = MiddlePlanGroup(GetOlinesSetOfUseTypeInFrameByValue(oLINES, kBeiLeiKind, u"Hor="_s, 0));
        TLine data = TBeileiProcess::GetGgblCalculationControlOrgDataline(oLINES);
        SetLineValue(data, u"BlpCount="_s, GetLineValue(middle[1], u"BlpCount="_s));
        const TOLines fresh =
            BuildSupportElevation(data, middle, GetOlinesSetOfUseTypeInFrame(oLINES, kGangGuanLiZhuKind),
                                  GetOlinesSetOfUseTypeInFrame(oLINES, kXgMemberKind));
        ReplaceMylinesObjectChecked(oLINES[1], fresh);
        accept();
    });
}

void InstallGanGuanBeLeiForm()
{
    RegisterModalFormEditor<TGanGuanBeLeiFm, &TGanGuanBeLeiFm::FormInitialize, &TGanGuanBeLeiFm::oLINES>(
        u"TGanGuanBeLeiFm"_s);
}

void UninstallGanGuanBeLeiForm() { UnregisterObjectEditor(u"TGanGuanBeLeiFm"_s); }
