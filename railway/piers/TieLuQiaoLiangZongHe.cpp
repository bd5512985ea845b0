#include "piers/TieLuQiaoLiangZongHe.h"

#include "piers/TieLuDunMao.h"
#include "piers/TieLuPierPlan.h"

#include "setout/ProfileHeight.h"
#include "tempsupport/BeamZDM.h"

#include "frames/BoundFrames.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <algorithm>
#include <cmath>

const QString kBisectedMidOrdinate = QStringLiteral("平分中矢法");

namespace {

void AppendObject(TOLinesSet& set, const TOLines& o)
{
    if (o.size() > 1)
        set.append(o);
}

void AppendLinesAsObjects(TOLinesSet& set, const TOLines& o, int kind = 0)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        TOLines one{TLine(), o[i]};
        if (kind != 0)
            SetOlinesUseTypeExceptTextAndArrow(kind, one);
        set.append(one);
    }
}

double Cell(const TStringGridData& g, int col, int row, bool required = false)
{
    return ReadTableNumber(g, col, row, ZongHeJointHeadings().value(col), required);
}

// Values of a one-column table stored in a type object.
QStringList StoredValues(const TOLines& type, int table, int rows)
{
    TStringGridData g(2, rows + 1);
    LoadStringGridFromOlines(type, g, table);
    QStringList v;
    for (int r = 1; r < g.RowCount(); ++r)
        v << g.Cells(1, r);
    return v;
}

// A pier type as its dialog lays it out: the plan and its track.
struct TPierTypeData
{
    TOLines plan;
    bool single = false;
};

TPierTypeData PierTypeData(const TOLines& stored)
{
    TPierTypeData d;
    const TTieLuPierDims dims = ReadTieLuPierDims(StoredValues(stored, 2, 9));
    TOLines o = stored;
    DeleteOlinesHiddenLines(o);
    const TLine& first = stored[1];
    d.plan = CreateTieLuQiaoDun(o, dims, int(GetLineValue(first, QStringLiteral("RD3="))),
                                int(GetLineValue(first, QStringLiteral("RD4="))));
    d.single = GetLineValue(first, QStringLiteral("RD1=")) == 1;
    return d;
}

// A cap type as its dialog lays it out: outline and pads, bearing table,
// bearing mode and track.
struct TCapTypeData
{
    TOLines cap;
    QList<double> bearing;
    int mode = 0;
    bool single = false;
};

TCapTypeData CapTypeData(const TOLines& stored)
{
    TCapTypeData d;
    int type = 0;
    TOLines o;
    if (stored.size() > 1) {
        const TLine& first = stored[1];
        type = std::clamp(int(GetLineValue(first, QStringLiteral("TYP="))), 0, 5);
        d.mode = std::clamp(int(GetLineValue(first, QStringLiteral("TYP2="))), 0, 1);
        d.single = GetLineValue(first, QStringLiteral("SINGLE=")) == 1;
    }
    const QStringList labels = DunMaoDimLabels(type), bearingLabels = ZhiZuoDimLabels(d.mode);
    QStringList values = DunMaoDimDefaults(type), bearing = ZhiZuoDimDefaults(d.mode);
    if (stored.size() > 1) {
        const QStringList v = StoredValues(stored, 2, int(labels.size()));
        const QStringList b = StoredValues(stored, 3, int(bearingLabels.size()));
        if (v.size() == labels.size())
            values = v;
        if (b.size() == bearingLabels.size())
            bearing = b;
        o = stored;
        DeleteOlinesHiddenLines(o);
    }
    const QString name = stored.size() > 1 ? GetLineAngleBracketText(stored[1]) : QString();
    d.cap =
        GetDunMaoOlinesAndDianShiOlines(o, type, ReadDimensionCells(values, labels, QStringLiteral("墩帽垫石尺寸表")));
    if (d.cap.size() > 1)
        SetLineAngleBracketText(d.cap[1], name.isEmpty() ? QStringLiteral("DM-1") : name);
    d.bearing = ReadDimensionCells(bearing, bearingLabels, QStringLiteral("支座尺寸表"));
    return d;
}

// Rows i − 1, i and i + 1 as the pier or cap layout reads them.
QList<TPierJointRow> ThreeJoints(const TStringGridData& g, int i, bool pier)
{
    QList<TPierJointRow> rows;
    for (int r = i - 1; r <= i + 1; ++r) {
        TPierJointRow j;
        j.K = Cell(g, kZhChainage, r, true);
        j.XE = Cell(g, kZhXE, r);
        j.E = Cell(g, kZhE, r) + (pier ? Cell(g, kZhPreE, r) : 0.0);
        j.Ze = Cell(g, kZhZe, r);
        if (!pier)
            j.LF1 = j.LF2 = Cell(g, kZhHalfJoint, r);
        j.Name = g.Cells(kZhCode, r).trimmed();
        rows << j;
    }
    return rows;
}

} // namespace

QStringList ZongHeJointHeadings()
{
    return {QStringLiteral("序号"),      QStringLiteral("墩台编号"),     QStringLiteral("梁缝里程"),
            QStringLiteral("平面类型"),  QStringLiteral("墩帽类型"),     QStringLiteral("立面类型"),
            QStringLiteral("墩台偏心E"), QStringLiteral("桥墩预偏心"),   QStringLiteral("纵向偏心"),
            QStringLiteral("线间距"),    QStringLiteral("1/2梁缝"),      QStringLiteral("垫石加宽"),
            QStringLiteral("端距"),      QStringLiteral("墩帽布置方式"), QStringLiteral("简支梁高")};
}

TStringGridData ZongHeJointGrid(int joints)
{
    TStringGridData g(kZhColumns, joints + 1);
    const QStringList heads = ZongHeJointHeadings();
    for (int c = 0; c < kZhColumns; ++c)
        g.SetCells(c, 0, heads[c]);
    for (int r = 1; r <= joints; ++r)
        g.SetCells(0, r, QString::number(r));
    return g;
}

TStringGridData ZongHeInfoGrid(int rows)
{
    static const char16_t* labels[8] = {u"建设单位", u"监理单位", u"施工单位", u"项目名称",
                                        u"桥梁名称", u"施工地点", u"计算：",   u"复核："};
    TStringGridData g(3, rows + 1);
    g.SetCells(0, 0, QStringLiteral("序号"));
    g.SetCells(1, 0, QStringLiteral("工程信息类型"));
    g.SetCells(2, 0, QStringLiteral("信息值"));
    for (int r = 1; r <= rows; ++r) {
        g.SetCells(0, r, QString::number(r));
        if (r <= 8)
            g.SetCells(1, r, QString::fromUtf16(labels[r - 1]));
    }
    return g;
}

TOLines CreateFirstZongHeObject(const TUserDefPoint& p, const QString& pier, const QString& cap)
{
    TOLines o = CreateRectOlines(p, 4, 0.4);
    SetOlinesUseTypeExceptTextAndArrow(kRailwayZongHeKind, o);
    TStringGridData g = ZongHeJointGrid(5);
    for (int r = 1; r <= 5; ++r) {
        const bool abutment = r == 1 || r == 5;
        const QStringList row{QString::number(r - 1) + (abutment ? QStringLiteral("#台") : QStringLiteral("#墩")),
                              FloatToStr(32.6 * (r - 1)),
                              pier,
                              cap,
                              QString(),
                              QStringLiteral("0.3"),
                              QStringLiteral("0"),
                              QStringLiteral("0"),
                              QStringLiteral("5"),
                              QStringLiteral("0.05"),
                              QStringLiteral("0"),
                              QStringLiteral("0.55"),
                              abutment ? QStringLiteral("桥台") : kBisectedMidOrdinate,
                              QStringLiteral("2.8")};
        for (int c = 1; c < kZhColumns; ++c)
            g.SetCells(c, r, row[c - 1]);
    }
    const TLine templ = o[1];
    o.append(SaveStringGridToOlines(templ, g, 1).mid(1));
    o.append(SaveStringGridToOlines(templ, ZongHeInfoGrid(), 2).mid(1));
    return o;
}

TOLines GetSelectedDunMaoOlines(const QString& name, const TOLinesSet& set)
{
    const QString wanted = name.trimmed();
    for (qsizetype i = 1; i < set.size(); ++i)
        if (set[i].size() > 1 && GetLineAngleBracketText(set[i][1]).trimmed() == wanted)
            return set[i];
    return {};
}

TZongHeResult RunZongHeLayout(const TStringGridData& joints, TZongHeRun run, const TOLines& route,
                              const TOLinesSet& pierTypes, const TOLinesSet& capTypes)
{
    if (route.size() < 2)
        throw TarvolaError(kMsgNoUniqueCentreLine);
    const int last = joints.RowCount() - 1;
    const bool pier = run == TZongHeRun::Piers;
    TZongHeResult out;
    // The plan sketch reads no type: the default cap type on double track.
    const TCapTypeData planType = run == TZongHeRun::Plan ? CapTypeData({}) : TCapTypeData();
    for (int i = 1; i <= last; ++i) {
        TOLines type;
        if (run != TZongHeRun::Plan) {
            const int col = pier ? kZhPierType : kZhCapType;
            type = GetSelectedDunMaoOlines(joints.Cells(col, i), pier ? pierTypes : capTypes);
            if (type.size() < 2)
                throw TarvolaError(QStringLiteral("第") + QString::number(i) +
                                   (pier ? QStringLiteral("号桥墩没有定义匹配的桥墩平面对象，请定义后再操作")
                                         : QStringLiteral("号桥墩没有定义匹配的桥墩墩帽对象，请定义后再操作")));
        }
        if (joints.Cells(kZhMethod, i).trimmed() != kBisectedMidOrdinate)
            continue;
        // A joint at an end of the bridge has no neighbour on one side.
        if (i == 1 || i == last)
            throw TarvolaError(QStringLiteral("第%1行是桥台（首行或末行），没有相邻梁缝，不能按平分中矢法布置，"
                                              "请改用其他布置方式")
                                   .arg(i));
        const QList<TPierJointRow> rows = ThreeJoints(joints, i, pier);
        for (const TPierJointRow& r : rows) {
            out.Smallest = std::min(out.Smallest, r.K);
            out.Largest = std::max(out.Largest, r.K);
        }
        const auto failed = [i](const QString& why) {
            return TarvolaError(QStringLiteral("第%1行布置失败：%2").arg(i).arg(why.trimmed()));
        };
        if (pier) {
            const TPierTypeData t = PierTypeData(type);
            const TPierLayout lay = LayoutPiersOnCurve(route, t.plan, rows, t.single);
            if (lay.NotSuccess)
                throw failed(lay.Warning);
            for (qsizetype k = 1; k < lay.QiaoDunOlinesSet.size(); ++k) {
                AppendObject(out.Drawing, lay.QiaoDunOlinesSet[k]);
                AppendObject(out.Points, lay.QiaoDunOlinesSet[k]);
            }
            AppendObject(out.Drawing, lay.workOLines1);
            AppendObject(out.Drawing, lay.workOLines2);
            AppendObject(out.Drawing, lay.RoadCenOlines);
            AppendLinesAsObjects(out.Drawing, lay.LiangFengStakeOlines);
        } else {
            const TCapTypeData t = run == TZongHeRun::Plan ? planType : CapTypeData(type);
            const TCapLayout lay = LayoutCapsOnCurve(route, t.cap, rows, t.bearing.value(0), t.bearing.value(1),
                                                     t.bearing.value(2), t.single);
            if (lay.NotSuccess)
                throw failed(lay.Warning);
            if (run == TZongHeRun::Caps) {
                for (qsizetype k = 1; k < lay.DunMaoLunKuoOlinesSet.size(); ++k) {
                    AppendObject(out.Drawing, lay.DunMaoLunKuoOlinesSet[k]);
                    AppendObject(out.Points, lay.DunMaoLunKuoOlinesSet[k]);
                }
            }
            AppendObject(out.Drawing, lay.workOLines1);
            AppendObject(out.Drawing, lay.workOLines2);
            if (run == TZongHeRun::Caps) {
                AppendObject(out.Drawing, lay.lfOlines);
                AppendObject(out.Drawing, lay.LiangDuanOlines);
            }
            if (run == TZongHeRun::Plan)
                AppendLinesAsObjects(out.Drawing, lay.lfOlines, kBeamJointLineKind);
            if (run != TZongHeRun::Bearings)
                AppendObject(out.Drawing, lay.RoadCenOlines);
            AppendLinesAsObjects(out.Drawing, lay.LiangFengStakeOlines);
            if (run == TZongHeRun::Bearings) {
                const TOLinesSet bearings = BearingCentreObjects(lay.SupCenOlines, t.mode);
                for (qsizetype k = 1; k < bearings.size(); ++k) {
                    AppendObject(out.Drawing, bearings[k]);
                    AppendObject(out.Points, bearings[k]);
                }
            }
        }
        ++out.Piers;
    }
    return out;
}

TOLinesSet ZongHeDrawingPage(const TZongHeResult& result, const TOLines& route)
{
    TOLinesSet page = result.Drawing;
    if (result.Piers > 0)
        AppendObject(page, RouteStretch(route, result.Smallest - 30, result.Largest + 30));
    return page;
}

TOLines ZongHePointList(const TZongHeResult& result)
{
    TOLinesSet points = result.Points;
    return NumberedPointList(points);
}

QList<QStringList> ZongHeElevationRows(const TStringGridData& joints, const TOLines& profile)
{
    const TProfileHeights heights(profile);
    const int n = joints.RowCount() - 1;
    if (n < 2)
        throw TarvolaError(QStringLiteral("桥梁立面布置简图至少需要两个梁缝"));
    const auto height = [&](double k, int row) {
        int status = 0;
        const double h = heights.At(k, status);
        if (status != 0)
            throw TarvolaError(
                QStringLiteral("第%1跨的桩号%2不在纵断面范围内，未生成桥梁立面布置简图").arg(row).arg(FloatToStr(k)));
        return RoundToDigits(h, 4);
    };
    QList<QStringList> rows;
    for (int k = 1; k < n; ++k) {
        const double a = Cell(joints, kZhChainage, k, true) + Cell(joints, kZhHalfJoint, k);
        const double b = Cell(joints, kZhChainage, k + 1, true) - Cell(joints, kZhHalfJoint, k + 1);
        const double H = Cell(joints, kZhBeamHeight, k + 1);
        if (!(b > a))
            throw TarvolaError(QStringLiteral("第%1跨的梁长不大于0（梁缝里程须递增），未生成桥梁立面布置简图").arg(k));
        const double ha = height(a, k), hb = height(b, k);
        rows.append({QString::number(2 * k - 1), FloatToStr(a), FloatToStr(ha), FloatToStr(H), FloatToStr(ha - H)});
        rows.append({QString::number(2 * k), FloatToStr(b), FloatToStr(hb), FloatToStr(H), FloatToStr(hb - H)});
    }
    return rows;
}

TOLines ZongHeElevationSketch(const TStringGridData& joints, const TOLines& profile)
{
    return BuildMonitoringSegmentObject(ZongHeElevationRows(joints, profile), true);
}
