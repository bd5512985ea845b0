#include "templates/BeamZDMFramP.h"

#include "templates/TieLuLiangTiMoBanP.h"
#include "tempsupport/BeamZDM.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

constexpr TColor kFuchsia = 0xFF00FF;

const QString kLeftWebs = QStringLiteral("LeftFuBanH");
const QString kRightWebs = QStringLiteral("RightFuBanH");

void PutFixed(TLine& l, const QString& key, double v) { Parse(l.lineStr, key, FormatFixed(v, 15)); }

// A 1-based array of the widths (index 0 a placeholder).
QList<double> OneBased(const QList<double>& v)
{
    QList<double> a{0.0};
    a.append(v);
    return a;
}

QList<double> ZeroBased(const QList<double>& v) { return v.size() > 1 ? v.mid(1) : QList<double>(); }

void RequireSection(const TBeamZDM& z)
{
    if (z.SectionOlines().size() < 2)
        throw TarvolaError(QStringLiteral("缺少截面对象"));
}

} // namespace

const QStringList& BeamZDMSegKeys()
{
    static const QStringList keys{QStringLiteral("SegL="),     QStringLiteral("LeftH="),  QStringLiteral("LeftTopH="),
                                  QStringLiteral("LeftBtmH="), QStringLiteral("RightH="), QStringLiteral("RightTopH="),
                                  QStringLiteral("RightBtmH=")};
    return keys;
}

TBeamZDMSegRow BeamZDMSegRowOfLine(const TLine& seg)
{
    TBeamZDMSegRow r;
    for (int c = 0; c < 7; ++c)
        r.Values[c] = GetDouble(seg.lineStr, BeamZDMSegKeys()[c], 0);
    r.Left = ZeroBased(GetLineDoubleArray(seg, kLeftWebs));
    r.Right = ZeroBased(GetLineDoubleArray(seg, kRightWebs));
    return r;
}

TLine BeamZDMSegLineOfRow(const TBeamZDMSegRow& row)
{
    TLine l = GetLineFromTwoPoint({0, 0}, {10, 0});
    for (int c = 0; c < 7; ++c)
        PutFixed(l, BeamZDMSegKeys()[c], row.Values[c]);
    SetLineDoubleArray(l, kLeftWebs, OneBased(row.Left));
    SetLineDoubleArray(l, kRightWebs, OneBased(row.Right));
    return l;
}

TBeamZDMHeader ReadBeamZDMHeader(const TOLines& profile)
{
    TBeamZDMHeader h;
    if (profile.size() < 2)
        return h;
    const TLine& l = profile[1];
    h.TopBaseId = TruncToInt(GetDouble(l.lineStr, QStringLiteral("TopBaseId="), 0));
    h.TopBaseDis = GetDouble(l.lineStr, QStringLiteral("TopBaseDis="), 0);
    h.PM = TruncToInt(GetDouble(l.lineStr, QStringLiteral("PM="), 0));
    h.PMH = GetDouble(l.lineStr, QStringLiteral("PMH="), 0);
    bool b = false;
    h.IsEqualSec = TryStrToBool(GetString(l.lineStr, QStringLiteral("IsEqualSec=")), b) && b;
    return h;
}

TOLines BuildBeamZDMOlines(const QList<TBeamZDMSegRow>& rows, const TBeamZDMHeader& header, const TOLines& current)
{
    TOLines segs{TLine()};
    for (const TBeamZDMSegRow& r : rows)
        segs.append(BeamZDMSegLineOfRow(r));
    const TOLinesSet contours = TTieLuLiangTi::GetJieDuanZongDuanMianOLinesSet(segs);
    TOLines o = MergeOlinesSetWithIndexKey(contours, QStringLiteral("SegXH="));
    if (o.size() < 2)
        return o;
    TLine& h = o[1];
    Parse(h.lineStr, QStringLiteral("SegCount="), QString::number(rows.size()));
    Parse(h.lineStr, QStringLiteral("TopBaseId="), QString::number(header.TopBaseId));
    PutFixed(h, QStringLiteral("TopBaseDis="), header.TopBaseDis);
    Parse(h.lineStr, QStringLiteral("PM="), QString::number(header.PM));
    PutFixed(h, QStringLiteral("PMH="), header.PMH);
    Parse(h.lineStr, QStringLiteral("IsEqualSec="), header.IsEqualSec ? QStringLiteral("-1") : QStringLiteral("0"));
    SetOlinesUseTypeExceptTextAndArrow(kGirderProfileKind, o);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineColor = kFuchsia;
    if (current.size() > 1) {
        const TUserDefRect to = TOlinesHelper::GetLimit(current), from = TOlinesHelper::GetLimit(o);
        o = MoveOlines(o, {from.Left, from.Top}, {to.Left, to.Top});
    }
    return o;
}

TOLines BeamPlanAboveProfile(TBeamZDM& z)
{
    RequireSection(z);
    TOLines plan = z.CreateBeamPMOlines(true);
    if (plan.size() < 2 || z.BeamZdmOlines().size() < 2)
        return plan;
    const TUserDefRect p = TOlinesHelper::GetLimit(plan), g = TOlinesHelper::GetLimit(z.BeamZdmOlines());
    return MoveOlines(plan, {p.Left, p.Bottom}, {g.Left, g.Top + 1});
}

TOLinesSet BeamSectionsAtLines(const TBeamZDM& z, const TOLines& verOlines)
{
    RequireSection(z);
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < verOlines.size(); ++i) {
        const TLine& v = verOlines[i];
        const TOLines sec = z.ExtractBoxSecOlines(v);
        if (sec.size() < 2)
            continue;
        const TUserDefRect b = TOlinesHelper::GetLimit(sec);
        out.append(MoveOlines(sec, {(b.Left + b.Right) / 2, b.Top}, GetLineEndPoint(v)));
    }
    return out;
}

QList<double> BeamDesignDefaults(int grid)
{
    switch (grid) {
    case 1: return {2, 86, 74, 74, 0.5, 1.247, 0.5, 0.5, 2};
    case 2: return {2.4, 1.0, 5.2, 1.6, 1.6, 1.0, 1.8, 1.0, 15, 4.8, 11.7};
    case 3: return {1.6, 0.5, 0.3, 0.6, 3, 15, 10, 11.7};
    case 4: return {1.6, 1.6, 0.8, 1.8, 4.5, 5.2};
    case 5: return {1.6, 1.6, 0.8, 1.8, 31.5, 5.2, 0.5, 0.5, 1};
    default: return {};
    }
}

TLine BeamDesignArgumentLine(int mode, bool zeroBlockModeI, const QList<QList<double>>& grids)
{
    TLine a = GetLineFromTwoPoint({0, 0}, {10, 0});
    Parse(a.lineStr, QStringLiteral("LTMode="), QString::number(mode));
    const auto put = [&](int g) {
        const QList<double> v = grids.value(g);
        for (qsizetype r = 0; r < v.size(); ++r)
            PutFixed(a, QStringLiteral("Grid%1_%2=").arg(g).arg(r + 1), v[r]);
    };
    if (mode == 1) {
        put(1);
        Parse(a.lineStr, QStringLiteral("0#Mode="), zeroBlockModeI ? QStringLiteral("0") : QStringLiteral("1"));
        put(zeroBlockModeI ? 2 : 3);
        put(4);
    } else {
        put(5);
    }
    return a;
}

TOLines BeamDesignSketchOlines(int sheet)
{
    const TLine a = TTieLuLiangTi::GetDefaultArgumentLine(sheet == 4 ? 2 : 1);
    TOLines segs;
    if (sheet == 3) {
        segs = TTieLuLiangTi::GetSideSegJieDuanOlines(a);
    } else if (sheet == 1 || sheet == 2) {
        TLine b = a;
        Parse(b.lineStr, QStringLiteral("0#Mode="), sheet == 1 ? QStringLiteral("0") : QStringLiteral("1"));
        const TOLines cantilever = TTieLuLiangTi::GetXuanBiJieDuanOlines(b);
        if (cantilever.size() > 1)
            segs = TTieLuLiangTi::GetZeroBlockJieDuanOlines(b, cantilever.last());
    } else {
        segs = TTieLuLiangTi::GetJieDuanOlines(a);
    }
    const TOLines o =
        MergeOlinesSetWithIndexKey(TTieLuLiangTi::GetJieDuanZongDuanMianOLinesSet(segs), QStringLiteral("SegXH="));
    if (o.size() < 2)
        return o;
    const TUserDefRect b = TOlinesHelper::GetLimit(o);
    const double w = b.Right - b.Left, h = b.Top - b.Bottom;
    const double k = h > 0 && w > 3 * h ? w / 3 / h : 1;
    TOLines out{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i) {
        TLine l = o[i];
        for (auto& p : l.Points)
            p.Y *= k;
        out.append(l);
    }
    return out;
}

TOLines BeamBearingSketchOlines()
{
    // A, B, C, D of the template's defaults: 4.5, 0.5, 0.5, 0.5.
    const double A = 4.5, B = 0.5, C = 0.5, D = 0.5, width = 7;
    TOLines o = CreateRectOlines({0, 0}, 3, width);
    for (double y : {(width - A) / 2, (width + A) / 2}) {
        const TOLines pad = CreateRectOlines({B - D, y - C}, 2 * D, 2 * C);
        o.append(pad.mid(1));
        for (double dx : {-D / 2, D / 2})
            for (double dy : {-C / 2, C / 2}) {
                const TOLines hole = CreateRectOlines({B + dx - 0.05, y + dy - 0.05}, 0.1, 0.1);
                o.append(hole.mid(1));
            }
    }
    return o;
}

QString BeamDesignSketchFile(int sheet) { return QStringLiteral("bmp/主梁纵断面设计%1.bmp").arg(sheet + 1); }

QString BeamBearingSketchFile() { return QStringLiteral("bmp/梁体支座布置.bmp"); }
