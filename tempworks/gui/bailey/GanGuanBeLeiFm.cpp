#include "GanGuanBeLeiFm.h"

#include "SupportFormParts.h"

#include "tempsupport/BeileiProcess.h"
#include "tempsupport/XgProcess.h"

#include "formhost/FormEditorWiring.h"

#include "frames/OlinesFrames.h"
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
constexpr TColor kMagenta = 0xFF00FF; // the columns under the elevation
} // namespace

TBeiLeiPianCount GetBeiLeiPianCount(double maxM1, double maxQ1, double two, double jiaQiang)
{
    if (two > 2)
        throw TarvolaError(u"贝雷梁排数(Two=)只能为1或2，操作失败！"_s);
    if (jiaQiang != 0 && jiaQiang != 1)
        throw TarvolaError(u"贝雷梁加强弦杆(JiaQiang=)只能为0或1，操作失败！"_s);
    const bool twoRows = two == 2;
    TBeiLeiPianCount c;
    c.PermitMaxM = jiaQiang == 1 ? (twoRows ? 3378.0 : 1576.4) : (twoRows ? 1632.7 : 788.2);
    c.PermitMaxQ = 245.2;
    c.n1 = int(std::floor(1.2 * std::abs(maxM1) / c.PermitMaxM)) + 1;
    c.n2 = int(std::floor(1.2 * std::abs(maxQ1) / c.PermitMaxQ)) + 1;
    c.n = std::max(c.n1, c.n2);
    c.BlpCount = (c.n + 1) / 2;
    return c;
}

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
    Button8 = PlainFormButton(page, u"纵断面更新处理(&D)"_s);
    l->addWidget(Button8);
    PageControl1->addTab(page, u"功能1"_s);
    AddCloseHelpRow(this, top, Button1, Button2);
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
        throw TarvolaError(u"截面下没有满堂支架立杆的横向布置，系统初始化布置后，请您适当调整后再计算！"_s);
    const TOLinesSet zong = GetOlinesSetOfUseTypeInFrameByValue(oLINES, kScaffoldPoleKind, u"Hor="_s, 0);
    if (zong.size() < 3)
        throw TarvolaError(u"矩形框中没有满堂支架的立杆纵向布置(必须两根以上)，操作失败！"_s);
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
    OrgDataLoadLine = data;
}

bool TGanGuanBeLeiFm::InitializeBasicOlinesSet()
{
    try {
        CheckBasicOlinesSet();
        return true;
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
    }
    return false;
}

void TGanGuanBeLeiFm::Button8Click()
{
    RunFormCommand([this] {
        // The middle group from the bottom (the only one when there is one).
        const TOLinesSet plane =
            GetArrangedOlinesSetFromBottom(GetOlinesSetOfUseTypeInFrameByValue(oLINES, kBeiLeiKind, u"Hor="_s, 0));
        if (plane.size() < 2)
            throw TarvolaError(u"无贝雷平面，操作失败！"_s);
        const TOLines& middle = plane[(plane.size()) / 2];
        TLine data = TBeileiProcess::GetGgblCalculationControlOrgDataline(oLINES);
        SetLineValue(data, u"BlpCount="_s, GetLineValue(middle[1], u"BlpCount="_s));
        const TOLines beams = AlignOlinesTopCenterTo(TBeileiProcess::GetBeiLeiZdmOlines(data), middle);
        const TOLinesSet columns = GetOlinesSetOfUseTypeInFrame(oLINES, kGangGuanLiZhuKind);
        if (columns.size() < 2)
            throw TarvolaError(u"无钢管立柱平面，操作失败！"_s);
        const TOLinesSet xg = GetArrangedOlinesSetFromLeft(GetOlinesSetOfUseTypeInFrame(oLINES, kXgMemberKind));
        if (xg.size() < 2)
            throw TarvolaError(u"无型钢平面，操作失败！"_s);
        const TLine reference = GetParallelLine(GetOlinesSetTopLine(xg), 3);
        TPointsSet points{TUserDefPoint()};
        TOLines columnData{TLine()};
        for (qsizetype i = 1; i < xg.size(); ++i) {
            if (xg[i].size() < 2 || columns[1].size() < 2)
                continue;
            AppendNoSamePoint(GetLineMiddlePoint(xg[i][1]), points);
            columnData.append(columns[1][1]);
        }
        if (points.size() < 2)
            throw TarvolaError(u"条件不合适，操作失败！"_s);
        TOLines pipes = TBeileiProcess::GetGangGuanZdmOlines(columnData, points);
        pipes =
            MoveOlinesByOffset(pipes, 0, GetOlinesBottomLine(beams).Points[0].Y - GetOlinesTopLine(pipes).Points[0].Y);
        SetOlinesLineColor(kMagenta, pipes);
        TOLines fresh = ConcatOlines(beams, pipes);
        fresh = MoveOlinesByOffset(fresh, 0, reference.Points[0].Y - GetOlinesBottomLine(fresh).Points[0].Y);
        SetOlinesUseTypeExceptTextAndArrow(kBeiLeiZdmKind, fresh);
        DeleteMylinesOlinesOfLine(oLINES[1]);
        AppendOlinesToMylines(fresh);
        accept();
    });
}

void InstallGanGuanBeLeiForm()
{
    RegisterModalFormEditor<TGanGuanBeLeiFm, &TGanGuanBeLeiFm::FormInitialize, &TGanGuanBeLeiFm::oLINES>(
        u"TGanGuanBeLeiFm"_s);
}

void UninstallGanGuanBeLeiForm() { UnregisterObjectEditor(u"TGanGuanBeLeiFm"_s); }
