#include "templates/TieLuQiaoLiangJiSuanChengGuoP.h"

#include "piers/TieLuMoBan.h"
#include "templates/TieLuLiangTiMoBanP.h"

#include "cad/ExportACAD3D.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "objects/ObjectUtils.h"
#include "plot/PlotLine.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

void WriteAlong(TCanvas& canvas, TLine line, const QString& text, double h, TColor colour, bool selected)
{
    SetLineValue(line, QStringLiteral("textH="), h);
    line.LineColor = colour;
    line.lsSelected = selected;
    canvas.Font.Color = colour;
    DrawTextAlongLine(canvas, line, text);
}

} // namespace

void TTLQLJSCG::Show7660Olines(TCanvas& TheCan, const TOLines& Olines)
{
    if (Olines.size() < 2)
        return;
    const TCanvasPen saved = TheCan.Pen;
    TOLines shown{TLine()};
    for (qsizetype i = 1; i < Olines.size(); ++i)
        if (!Olines[i].lsDeleted)
            shown.append(Olines[i]);
    if (shown.size() > 1) {
        const TUserDefRect box = TOlinesHelper::GetLimit(shown);
        const TLine title = GetLineFromTwoPoint({box.Left, box.Bottom - 1.0}, {box.Right, box.Bottom - 1.0});
        WriteAlong(TheCan, title, GetString(Olines[1].lineStr, QStringLiteral("QLName=")), 0.7, 0xFF00FF,
                   Olines[1].lsSelected);
        for (qsizetype i = 1; i < shown.size(); ++i) {
            SetCanvasPenStyleOfLine(TheCan, shown[i]);
            PlotLine(TheCan, shown[i]);
        }
    }
    TheCan.Pen = saved;
}

void TTLQLJSCG::Show7661Olines(TCanvas& TheCan, const TOLines& Olines)
{
    if (Olines.size() < 2)
        return;
    const TCanvasPen saved = TheCan.Pen;
    for (qsizetype i = 1; i < Olines.size(); ++i) {
        if (GetDouble(Olines[i].lineStr, QStringLiteral("LineType="), 0) > 1)
            continue;
        TLine l = Olines[i];
        if (GetDouble(l.lineStr, QStringLiteral("IsArrow="), 0) == 1) {
            l.LineColor = 0x0000FF;
            l.lsDeleted = false;
            l.lsSelected = Olines[1].lsSelected;
            SetCanvasPenStyleOfLine(TheCan, l);
            DrawArrowLineOnCanvas(TheCan, l);
        } else if (!l.lsDeleted) {
            SetCanvasPenStyleOfLine(TheCan, l);
            PlotLine(TheCan, l);
        }
    }
    const TUserDefRect box = TOlinesHelper::GetLimit(Olines);
    const double up = 0.6 + 0.6;
    const TLine title = GetLineFromTwoPoint({box.Left, box.Top + up}, {box.Right, box.Top + up});
    WriteAlong(TheCan, title, GetString(Olines[1].lineStr, QStringLiteral("DTName=")), ViewerLengthToUser(20), 0,
               Olines[1].lsSelected);
    TheCan.Pen = saved;
}

TOLinesSet TTLQLJSCG::SupportParts(const TOLines& support)
{
    TOLinesSet parts{TOLines()};
    for (int k = 1;; ++k) {
        TOLines part{TLine()};
        for (qsizetype i = 1; i < support.size(); ++i)
            if (int(std::trunc(GetDouble(support[i].lineStr, QStringLiteral("DunFenBu="), 0))) == k)
                part.append(support[i]);
        if (part.size() < 2)
            break;
        parts.append(part);
    }
    return parts;
}

// ---- 3D model of the bridge -----------------------------------------------------------

namespace {

QString Key(const char* k) { return QString::fromLatin1(k); }
double PageNum(const TOLines& part, const char* key, double def = 0)
{
    return part.size() > 1 ? GetDouble(part[1].pageName, Key(key), def) : def;
}

TOLines Marked(const TOLines& part, const char* key, int value)
{
    TOLines out{TLine()};
    for (qsizetype i = 1; i < part.size(); ++i)
        if (int(std::trunc(GetDouble(part[i].lineStr, Key(key), 0))) == value)
            out.append(part[i]);
    return PlainSectionOlines(out);
}

QList<TUserDefPoint> CircleCentres(const TOLines& part)
{
    QList<TUserDefPoint> out;
    for (qsizetype i = 1; i < part.size(); ++i)
        if (part[i].IsCircle())
            out.append(part[i].po);
    return out;
}

// Foundation levels from the lowest cap bottom upwards (the pile tip left out).
QList<TUserDefPoint> FoundationLevels(const TOLines& part)
{
    QList<TUserDefPoint> c = CircleCentres(part);
    if (PageNum(part, "ZhuangCount=") != 0 && !c.isEmpty())
        c.removeLast();
    QList<TUserDefPoint> out;
    for (qsizetype i = c.size() - 1; i >= 0; --i) {
        bool seen = false;
        for (const TUserDefPoint& p : out)
            seen = seen || (std::fabs(p.X - c[i].X) < 1e-4 && std::fabs(p.Y - c[i].Y) < 1e-4);
        if (!seen)
            out.append(c[i]);
    }
    return out;
}

bool SameGeometry(const TLine& a, const TLine& b)
{
    const auto near = [](const TUserDefPoint& p, const TUserDefPoint& q) {
        return std::fabs(p.X - q.X) < 1e-6 && std::fabs(p.Y - q.Y) < 1e-6;
    };
    const TUserDefPoint a0 = GetLineStartPoint(a), a1 = GetLineEndPoint(a), b0 = GetLineStartPoint(b),
                        b1 = GetLineEndPoint(b);
    return std::fabs(std::fabs(a.r) - std::fabs(b.r)) < 1e-6 &&
           ((near(a0, b0) && near(a1, b1)) || (near(a0, b1) && near(a1, b0)));
}

// Horizontal inset at height h of the fillet arc of radius r from (0, 0) to
// (−d, hn), the centre on the side the sign of r gives.
double FilletInset(double r, double h, double hn, double d)
{
    const double R = std::fabs(r);
    const double cx = -d / 2, cy = hn / 2;
    const double half = std::hypot(d, hn) / 2;
    if (half < 1e-12 || R < half)
        return 0;
    const double k = std::sqrt(R * R - half * half) / (2 * half);
    const double sgn = r > 0 ? 1 : -1;
    const TUserDefPoint c{cx - sgn * hn * k, cy - sgn * d * k};
    const double dy = h - c.Y;
    if (std::fabs(dy) > R)
        return 0;
    const double dx = std::sqrt(R * R - dy * dy);
    double best = -1e300;
    for (double x : {c.X + dx, c.X - dx})
        if (x >= -10000 && x <= 1e-9 && x > best)
            best = x;
    return best < -1e299 ? 0 : std::fabs(best);
}

// The elements of the model, appended only when the whole model holds.
class TBuffer : public IExportACAD3D
{
public:
    std::vector<std::function<void(IExportACAD3D&)>> ops;
    bool GetRealTimeUpdate() const override { return true; }
    void SetRealTimeUpdate(bool) override {}
    void AppendSingleSectionElement(const TUserDefPoint3D& s, const TUserDefPoint3D& e, const TOLines& sec, int plane,
                                    double angle, const QString& name, bool f) override
    {
        ops.push_back([=](IExportACAD3D& x) { x.AppendSingleSectionElement(s, e, sec, plane, angle, name, f); });
    }
    void AppendSingleSectionElement(const TOLines& sec, double h1, double h2, const QString& name, bool f) override
    {
        ops.push_back([=](IExportACAD3D& x) { x.AppendSingleSectionElement(sec, h1, h2, name, f); });
    }
    void AppendDoubleSectionElement(const TUserDefPoint3D& s, const TUserDefPoint3D& e, const TOLines& l,
                                    const TOLines& r, int plane, double angle, const QString& name, bool f) override
    {
        ops.push_back([=](IExportACAD3D& x) { x.AppendDoubleSectionElement(s, e, l, r, plane, angle, name, f); });
    }
    void AppendDoubleSectionElement(const TUserDefPoint3D& s, const TUserDefPoint3D& e, const TOLines& l,
                                    const TOLines& r, const QString& name, bool f) override
    {
        ops.push_back([=](IExportACAD3D& x) { x.AppendDoubleSectionElement(s, e, l, r, name, f); });
    }
    void AppendDoubleSectionElement(const TOLines& l, const TOLines& r, double h1, double h2, const QString& name,
                                    bool f) override
    {
        ops.push_back([=](IExportACAD3D& x) { x.AppendDoubleSectionElement(l, r, h1, h2, name, f); });
    }
    void AppendSetView(const QString& a, const QString& n) override
    {
        ops.push_back([=](IExportACAD3D& x) { x.AppendSetView(a, n); });
    }
    void AppendSetView(double dx, double dy, double dz, const QString& n) override
    {
        ops.push_back([=](IExportACAD3D& x) { x.AppendSetView(dx, dy, dz, n); });
    }
    bool Execute(const QString&) override { return false; }
};

} // namespace

void CreateAutoCad3DQL(const TOlinesSetSet& QLOlinesSetSet, const TOLines& Cs1605Olines, IExportACAD3D& ExpAcad)
{
    Q_UNUSED(Cs1605Olines);
    TBuffer b;
    b.AppendSetView(-1, -1, 1, QStringLiteral("设置西南视口"));
    for (qsizetype s = 1; s < QLOlinesSetSet.size(); ++s) {
        const TOLinesSet& S = QLOlinesSetSet[s];
        const QString name =
            S.size() > 1 && S[1].size() > 2 ? GetString(S[1][2].pageName, Key("DTName=")) : QString::number(s);
        const auto refuse = [&](const QString& what) {
            throw TarvolaError(QStringLiteral("墩台") + name + what + QStringLiteral("，不能输出三维模型！"));
        };
        if (S.size() < 7)
            refuse(QStringLiteral("的平面或立面不全"));
        const QList<TUserDefPoint> p4 = FoundationLevels(S[4]);
        const QList<TUserDefPoint> p5 = CircleCentres(S[5]);
        const QList<TUserDefPoint> p6 = CircleCentres(S[6]);
        if (p4.isEmpty() || p5.isEmpty() || p6.size() < 2)
            refuse(QStringLiteral("的立面缺少标高点"));
        // Piles.
        const double zhuangH = PageNum(S[4], "ZhuangH=");
        if (zhuangH > 0.001)
            for (qsizetype i = 1; i < S[1].size(); ++i)
                if (int(std::trunc(GetDouble(S[1][i].lineStr, Key("ZhuangJi="), 0))) == 1)
                    b.AppendSingleSectionElement(PlainSectionOlines({TLine(), S[1][i]}), p4[0].Y - zhuangH, p4[0].Y,
                                                 QStringLiteral("桩基"), true);
        // Pile caps, the top layer first.
        TOLinesSet groups = SplitOlinesByIndexKey(S[1], Key("ChengTai="));
        QList<TOLines> caps;
        for (qsizetype i = groups.size() - 1; i >= 1; --i)
            caps.append(groups[i]);
        if (p4.size() != caps.size() + 1)
            refuse(QStringLiteral("的承台分层与基础立面标高不符"));
        for (qsizetype i = 0; i < caps.size(); ++i)
            b.AppendSingleSectionElement(PlainSectionOlines(caps[i]), p4[i + 1].Y, p4[i].Y, QStringLiteral("承台"),
                                         false);
        // Pier body.
        const double h = PageNum(S[5], "H=");
        const TOLines top = Marked(S[2], "DunJing=", 1);
        const double topZ = p5[0].Y;
        if (PageNum(S[2], "IsForce=", 1) == 1) {
            b.AppendSingleSectionElement(top, topZ - h, topZ, QStringLiteral("墩身"), true);
        } else {
            const TOLines bottom = Marked(
                TTieLuMoBan::GetDunShenJieMianOfH(S[2], h, PageNum(S[5], "N="), PageNum(S[5], "N1=")), "DunJing=", 1);
            b.AppendDoubleSectionElement(bottom, top, topZ - h, topZ, QStringLiteral("墩身"), true);
        }
        const bool byW = S[2].size() > 1 && GetDouble(S[2][1].lineStr, Key("Mode="), 0) != 0;
        const double v = byW ? PageNum(S[2], "W=") : PageNum(S[2], "H=");
        const double wd = byW ? PageNum(S[2], "H=") : PageNum(S[2], "W=");
        // Top cap.
        const double l = topZ, n = p6[0].Y;
        const bool twin = S[6].size() > 1 && GetBoolean(S[6][1].pageName, Key("IsDoubleDingMao="), false);
        if (twin && p6.size() < 3)
            refuse(QStringLiteral("的顶帽立面缺少标高点"));
        const TOLines cap1 = Marked(S[3], "DingMao=", 1), cap2 = Marked(S[3], "DingMao=", 2);
        if (twin) {
            b.AppendSingleSectionElement(cap1, p6[0].Y, p6[1].Y, QStringLiteral("顶帽1"), true);
            b.AppendSingleSectionElement(cap2, p6[0].Y, p6[2].Y, QStringLiteral("顶帽2"), true);
        } else {
            b.AppendSingleSectionElement(cap1, p6[0].Y, p6[1].Y, QString(), true);
        }
        // Pier neck.
        if (n - l > 0.01) {
            const TOLines under = Marked(S[3], "DingMaoDi=", 1);
            TOLines u;
            if (twin) {
                TOLines a = cap2, c = cap1;
                TOLines keepA{TLine()}, keepC{TLine()};
                for (qsizetype i = 1; i < a.size(); ++i) {
                    bool shared = false;
                    for (qsizetype j = 1; j < c.size(); ++j)
                        shared = shared || SameGeometry(a[i], c[j]);
                    if (!shared)
                        keepA.append(a[i]);
                }
                for (qsizetype j = 1; j < c.size(); ++j) {
                    bool shared = false;
                    for (qsizetype i = 1; i < a.size(); ++i)
                        shared = shared || SameGeometry(a[i], c[j]);
                    if (!shared)
                        keepC.append(c[j]);
                }
                u = keepA;
                u.append(keepC.mid(1));
            } else {
                u = cap1;
            }
            const QString neck = twin ? QStringLiteral("墩颈") : QString();
            if (under.size() > 1) {
                b.AppendDoubleSectionElement(top, under, l, n, QString(), true);
            } else if (PageNum(S[3], "IsForce=", 1) == 1) {
                b.AppendDoubleSectionElement(top, u, l, n, neck, true);
            } else {
                double w1 = PageNum(S[3], "W1="), w2 = PageNum(S[3], "W2=");
                if (w1 * w2 == 0) {
                    w1 = PageNum(S[5], "W=");
                    w2 = PageNum(S[5], "H=");
                }
                if (!twin)
                    w1 -= w2;
                const double dmH = PageNum(S[6], "DingMaoH="), r1 = PageNum(S[6], "R1="), r2 = PageNum(S[6], "R2=");
                const auto inRange = [](double r) { return r >= 0.001 && r <= 1e29; };
                if (!inRange(r1) && !inRange(r2)) {
                    b.AppendDoubleSectionElement(top, u, l, n, QString(), true);
                } else {
                    double q = 0.5, z = n;
                    TOLines current = u;
                    const double d1 = twin ? w1 - v : (w1 - v) / 2, d2 = twin ? w2 - wd : (w2 - wd) / 2;
                    while (twin ? q < dmH : dmH - 0.2 > q) {
                        const double a = FilletInset(r1, dmH - q, dmH, d1), c = FilletInset(r2, dmH - q, dmH, d2);
                        const TOLines next = Marked(TTieLuMoBan::GetDunShenJieMianOfNewWH(
                                                        S[3], twin ? v + a : v + 2 * a, twin ? wd + c : wd + 2 * c),
                                                    "DunJing=", 1);
                        if (next.size() > 1) {
                            b.AppendDoubleSectionElement(next, current, z - 0.5, z, QString(), true);
                            current = next;
                            z -= 0.5;
                        }
                        q += 0.5;
                    }
                    b.AppendDoubleSectionElement(top, current, l, z, QString(), true);
                }
            }
        }
        // Bearing pads.
        const TOLinesSet pads = SplitOlinesByIndexKey(S[3], Key("DianShi11="));
        for (qsizetype g = 1; g < pads.size(); ++g) {
            if (pads[g].size() < 2)
                continue;
            const int k = int(std::trunc(GetDouble(pads[g][1].lineStr, Key("DianShi="), 0)));
            const int lo = twin ? 2 * k + 2 : 2 * k + 1;
            if (k < 0 || lo + 1 > p6.size())
                refuse(QStringLiteral("的垫石立面缺少标高点"));
            b.AppendSingleSectionElement(PlainSectionOlines(pads[g]), p6[lo - 1].Y, p6[lo].Y,
                                         twin ? QStringLiteral("垫石") : QString(), true);
        }
        // Girder.
        if (S.size() == 9)
            TTieLuLiangTi::CreateAutoCAD3DLTEx(S[7], &b);
    }
    b.AppendSetView(QStringLiteral("ZoomExtents"), QStringLiteral("全显"));
    for (const auto& op : b.ops)
        op(ExpAcad);
}
