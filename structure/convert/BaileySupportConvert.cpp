#include "convert/BaileySupportConvert.h"

#include "frames/OlinesFrames.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/GouJianLookup.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

TBaileySupportMaker& Maker()
{
    static TBaileySupportMaker m;
    return m;
}

// The line at the same middle point with the given length.
TLine WithLengthAtMiddle(const TLine& l, double length)
{
    const TUserDefPoint m = GetLineMiddlePoint(l);
    const double len = GetLineLength(l);
    const double ux = len > 0 ? (l.Points[1].X - l.Points[0].X) / len : 1,
                 uy = len > 0 ? (l.Points[1].Y - l.Points[0].Y) / len : 0;
    TLine r = l;
    r.Points[0] = {m.X - ux * length / 2, m.Y - uy * length / 2};
    r.Points[1] = {m.X + ux * length / 2, m.Y + uy * length / 2};
    return r;
}

TLine Lengthened(const TLine& l, double d) { return WithLengthAtMiddle(l, GetLineLength(l) + 2 * d); }

void SortByStartX(TOLines& o, bool byY)
{
    if (o.size() > 2)
        std::stable_sort(o.begin() + 1, o.end(), [byY](const TLine& a, const TLine& b) {
            return byY ? std::min(a.Points[0].Y, a.Points[1].Y) < std::min(b.Points[0].Y, b.Points[1].Y)
                       : std::min(a.Points[0].X, a.Points[1].X) < std::min(b.Points[0].X, b.Points[1].X);
        });
}

// Puts the page back as it was when a later step fails.
class TPageRollback
{
public:
    TPageRollback() : m_saved(GetMylinesOlinesSet()) {}
    ~TPageRollback()
    {
        if (!m_done)
            SetMylinesOlinesSet(m_saved);
    }
    void Done() { m_done = true; }

private:
    TOLinesSet m_saved;
    bool m_done = false;
};

} // namespace

void SetBaileySupportMaker(TBaileySupportMaker maker) { Maker() = std::move(maker); }

std::unique_ptr<IBaileySupportCalculation> NewBaileySupportCalculation()
{
    if (!Maker())
        throw TarvolaError(QStringLiteral("钢管贝雷支架计算模块未加载，不能进行贝雷支架转化，操作失败！"));
    auto c = Maker()();
    if (!c)
        throw TarvolaError(QStringLiteral("钢管贝雷支架计算模块未加载，不能进行贝雷支架转化，操作失败！"));
    return c;
}

void ConvertBaileyProfile(const TOLinesSet& selection)
{
    const TPageStoreRollback keepPage;
    const TOLines merged = MergeOlinesSetToOlines(selection);
    TOLines ver{TLine()}, hor{TLine()};
    for (qsizetype i = 1; i < merged.size(); ++i) {
        if (IsVerticalLine(merged[i]))
            ver.append(merged[i]);
        else if (IsHorizontalLine(merged[i]))
            hor.append(merged[i]);
    }
    if (ver.size() < 3)
        throw TarvolaError(QStringLiteral("所选择的对象中至少需要两条铅直线，操作失败！"));
    if (hor.size() < 2)
        throw TarvolaError(QStringLiteral("所选择的对象中没有水平线，操作失败！"));
    SortByStartX(ver, false);
    TLine bl = GetOlinesTopLine(hor);
    const int n = int(std::trunc((GetLineLength(bl) + 0.4) / 3));
    Parse(bl.lineStr, QStringLiteral("BeiLeiCount="), QString::number(n));
    const TOLines first = selection.value(1);
    TOLinesSet framed;
    GetMylinesOlinesSetInEnclosingFrame(first, framed);
    // The reference page and the calculation come before any change.
    const TOLinesSet model = LoadReferencePageOlinesSet(kBaileyTablesPage);
    auto c = NewBaileySupportCalculation();

    TPageRollback rollback;
    TOLinesSet tables = c->ExtractBasicTableOlinesSet(framed, model);
    // The calculation reads its tables from the page, inside the frame: the
    // reference tables go in a row from the frame's top-left corner.
    const TOlinesLimit frame = GetOlinesLimit(GetEnclosingFrameOlines(first));
    if (!frame.IsEmpty()) {
        double x = frame.MinX + 1;
        for (qsizetype i = 1; i < tables.size(); ++i) {
            const TOlinesLimit t = GetOlinesLimit(tables[i]);
            tables[i] = MoveOlinesByOffset(tables[i], x - t.MinX, frame.MaxY - 1 - t.MaxY);
            x += t.MaxX - t.MinX + 1;
        }
    }
    AddOlinesSetToMylines(tables);
    c->ExtractInitializeData(first);
    const TOLinesSet elevation = c->UpdataZDMBZ(bl, ver);
    // The Bailey beam's elevation object (the set also holds the poles).
    TOLines bailey = elevation.value(1);
    for (qsizetype i = 1; i < elevation.size(); ++i)
        if (elevation[i].size() > 1 && elevation[i][1].LineGroupUseType == kPipeBaileyElevationKind) {
            bailey = elevation[i];
            break;
        }
    const TLine h = GetOlinesBottomLine(bailey);
    const double lh = GetLineLength(h);

    const int count = c->CalculateBeiLeiByEqualBeamModel(h, ver);
    TOLines groups = c->GetInitializeHorBZ(count, 2.0);
    TOLines plan = groups;
    const TOLinesSet transverse = c->GetHorBZOfBeiLei(groups);

    plan = RotateOlines(GetOlinesTopLeftPoint(plan), plan, std::numbers::pi / 2);
    SortByStartX(plan, true);
    const TUserDefPoint hm = GetLineMiddlePoint(h);
    const TUserDefPoint pc = GetOlinesCenterPoint(plan);
    const double drop = GetLineLength(GetOlinesLeftLine(plan)) + 2;
    plan = MoveOlinesByOffset(plan, hm.X - pc.X, hm.Y - drop - pc.Y);
    for (qsizetype i = 1; i < plan.size(); ++i) {
        plan[i] = WithLengthAtMiddle(plan[i], lh);
        Parse(plan[i].lineStr, QStringLiteral("BeiLeiCount="), QString::number(n));
    }
    const TOLines planObject = c->GetBeiLeiPlaneOlines(plan);

    const TUserDefPoint centre = GetOlinesCenterPoint(plan);
    TLine axis = GetOlinesTopLine(plan);
    const TUserDefPoint am = GetLineMiddlePoint(axis);
    axis = Lengthened(MoveOlinesByOffset({TLine(), axis}, centre.X - am.X, centre.Y - am.Y)[1], 1000);
    const TPointsSet cross = GetExtendedLinesIntersection(axis, Lengthened(ver[1], 1000));
    // The crossing is element 1 (element 0 is the list's placeholder).
    if (cross.size() < 2)
        throw TarvolaError(QStringLiteral("贝雷梁平面与铅直线不相交，操作失败！"));
    const TUserDefPoint vm = GetLineMiddlePoint(ver[1]);
    TOLines beams = MoveOlinesByOffset(ver, cross[1].X - vm.X, cross[1].Y - vm.Y);
    const double width = GetLineLength(GetOlinesBottomLine(c->SectionOlines())) + 1;
    for (qsizetype i = 1; i < beams.size(); ++i)
        beams[i] = WithLengthAtMiddle(beams[i], width);
    SortByStartX(beams, false);
    const TOLinesSet bigBeams = c->GetPMBZOfDHL(beams);

    AddOlinesSetToMylines(elevation);
    AddOlinesSetToMylines(transverse);
    AppendOlinesToMylines(planObject);
    AddOlinesSetToMylines(bigBeams);
    DeleteOlinesSetFromMylines(selection);
    rollback.Done();
}

void ConvertBaileyBigCrossBeamPlan(const TOLinesSet& selection)
{
    const TPageStoreRollback keepPage;
    const TOLines first = selection.value(1);
    const TOLinesSet members = GetOlinesSetOfUseTypeInFrame(first, kGouJianGridKind);
    if (members.size() != 2)
        throw TarvolaError(QStringLiteral("矩形框中只能有一个构件表对象，多于一个或没有将不能计算，操作失败！"));
    const TOLinesSet tables = GetOlinesSetOfUseTypeInFrame(first, kPipeBaileyLayoutTableKind);
    if (tables.size() != 2)
        throw TarvolaError(
            QStringLiteral("矩形框中只能有一个钢管贝雷布置表对象，多于一个或没有将不能计算，操作失败！"));
    auto c = NewBaileySupportCalculation();
    c->SetGJOlines(members[1]);
    c->SetGGBLBZOlines(tables[1]);
    TOLines columns{TLine()};
    TOLinesSet marks{TOLines()};
    TOLinesSet used{TOLines()};
    for (qsizetype i = 1; i < selection.size(); ++i) {
        if (selection[i].size() != 2)
            continue;
        TLine l = selection[i][1];
        if (l.Points[0].Y < l.Points[1].Y)
            std::swap(l.Points[0], l.Points[1]);
        columns.append(l);
        TOLines m{TLine()};
        for (double k : {0.25, 0.5, 0.75}) {
            const TUserDefPoint p = GetPointOfLineAtRatio(l, k);
            m.append(GetLineFromTwoPoint(p, {p.X + 0.2, p.Y}));
        }
        marks.append(m);
        used.append(selection[i]);
    }
    const TOLinesSet plan = c->UpdataPMBZOfDHLAndGGLZ(columns, marks);
    DeleteOlinesSetFromMylines(used);
    AddOlinesSetToMylines(plan);
}
