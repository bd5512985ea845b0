// The 3D hand-over of a placed beam body: sections cut at both ends of every
// segment, as an object set for the AutoCAD add-in or as lofted elements of
// the 3D export.
#include "templates/TieLuLiangTiMoBanP.h"

#include "cad/ExportACAD3D.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "objects/SmallGeometry.h"
#include "persist/OlinesStream.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "tempsupport/BeamZDM.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

QString K(const char* key) { return QString::fromLatin1(key); }
double Num(const TLine& l, const char* key) { return GetDouble(l.lineStr, K(key), 0); }

TOLines LinesOfType(const TOLines& o, int type)
{
    TOLines part{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (int(std::trunc(Num(o[i], "LineType="))) == type)
            part.append(o[i]);
    return part;
}

// The girder calculator of a placed beam body.
std::unique_ptr<TBeamZDM> Girder(const TOLines& lt)
{
    TOLines section = LinesOfType(lt, 2);
    for (qsizetype i = 1; i < section.size(); ++i)
        section[i].lsDeleted = false;
    if (section.size() > 1) {
        const TUserDefRect box = TOlinesHelper::GetLimit(section);
        section = MoveOlines(section, {(box.Left + box.Right) / 2, box.Top}, {0, 0});
    }
    auto z = std::make_unique<TBeamZDM>();
    z->SetBeamZdmOlines(LinesOfType(lt, 1));
    z->SetSectionOlines(section);
    return z;
}

// The section 0.001 inside the segment at its start (or end).
TOLines Cut(const TBeamZDM& z, const TLine& seg, bool atStart, int number)
{
    const TUserDefPoint p = atStart ? GetLineStartPoint(seg) : GetLineEndPoint(seg);
    const double dx = atStart ? 0.001 : -0.001;
    const TLine v = GetLineFromTwoPoint({p.X + dx, p.Y}, {p.X + dx, p.Y - 1});
    TOLines s = z.ExtractBoxSecOlines(v);
    if (s.size() < 2)
        throw TarvolaError(QStringLiteral("第") + QString::number(number) +
                           QStringLiteral("节段的截面切线没有切到梁体，不能输出三维模型！"));
    return s;
}

TUserDefPoint3D P(const TLine& seg, const char* x, const char* y, const char* z)
{
    return {Num(seg, x), Num(seg, y), Num(seg, z)};
}

TLine Plain(const TLine& l)
{
    TLine p = l;
    p.lineStr.clear();
    p.pageName.clear();
    p.tag1 = p.tag2 = 0;
    p.tagD = 0;
    p.LineGroupTag = p.LineGroupXh = p.LineGroupUseType = 0;
    p.lsSelected = p.lsDeleted = p.lsCopied = false;
    return p;
}

} // namespace

TOLines PlainSectionOlines(const TOLines& o)
{
    TOLines out{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        out.append(Plain(o[i]));
    return out;
}

namespace {

void PutAngle(QString& s, const char* key, double v)
{
    ParseFloat(s, K(key), QLatin1Char('<'), v, QLatin1Char('>'), 15);
}

} // namespace

TOLinesSet TTieLuLiangTi::GetArrangedSectionAndCell(const TOLines& SecOlines)
{
    TOLinesSet outlines = GetClosedPolygonsOfOlines(SecOlines);
    qsizetype biggest = 0;
    double area = 0;
    for (qsizetype i = 1; i < outlines.size(); ++i) {
        const TUserDefRect box = TOlinesHelper::GetLimit(outlines[i]);
        ParseFloat(outlines[i][1].lineStr, K("X="), kPropSeparator, (box.Left + box.Right) / 2, kPropTerminator, 15);
        const double a = GetArrangedClosedOlinesArea(outlines[i]);
        if (a > 0 && a > area) {
            area = a;
            biggest = i;
        }
    }
    TOLinesSet out{TOLines()};
    QList<TOLines> rest;
    for (qsizetype i = 1; i < outlines.size(); ++i)
        (i == biggest ? out : rest).append(outlines[i]);
    std::stable_sort(rest.begin(), rest.end(), [](const TOLines& a, const TOLines& b) {
        return GetDouble(a[1].lineStr, K("X="), 0) < GetDouble(b[1].lineStr, K("X="), 0);
    });
    out.append(rest);
    return out;
}

TOLinesSet TTieLuLiangTi::GetCAD3dOlinesSetFromLTOlines(const TOLines& LTOlines)
{
    const auto z = Girder(LTOlines);
    const TOLines& segs = z->SegOlines();
    TOLines axis{TLine()};
    TOLinesSet objects;
    for (qsizetype k = 1; k < segs.size(); ++k) {
        const TLine& seg = segs[k];
        axis.append(GetLine3DFromTwoPoint(P(seg, "Pt1X=", "Pt1Y=", "Pt1Z="), P(seg, "Pt2X=", "Pt2Y=", "Pt2Z=")));
        const TOLinesSet a = GetArrangedSectionAndCell(Cut(*z, seg, true, int(k)));
        const TOLinesSet b = GetArrangedSectionAndCell(Cut(*z, seg, false, int(k)));
        if (a.size() != b.size())
            throw TarvolaError(QStringLiteral("第") + QString::number(k) +
                               QStringLiteral("节段两端截面的轮廓数不同，不能输出三维模型！"));
        TOLines o{TLine()};
        for (qsizetype j = 1; j < a.size(); ++j)
            for (int end = 1; end <= 2; ++end) {
                const TOLines& outline = end == 1 ? a[j] : b[j];
                for (qsizetype i = 1; i < outline.size(); ++i) {
                    TLine l = Plain(outline[i]);
                    l.tag1 = int(j);
                    l.tag2 = end;
                    if (j == 1 && l.IsArc())
                        PutAngle(l.lineStr, "B", GetArcBulge(l));
                    if (i == 1) {
                        PutAngle(l.lineStr, "Angle1", Num(seg, end == 1 ? "Angle1=" : "Angle3="));
                        PutAngle(l.lineStr, "Angle2", Num(seg, end == 1 ? "Angle2=" : "Angle4="));
                    }
                    o.append(l);
                }
            }
        if (o.size() > 1)
            o[1].tagD = double(a.size() - 1);
        objects.append(o);
    }
    TOLinesSet out{TOLines(), axis};
    out.append(objects);
    return out;
}

QString TTieLuLiangTi::CreateAutoCad3dLT(const TOLines& LTOlines, const QString& folder)
{
    const TOLinesSet set = GetCAD3dOlinesSetFromLTOlines(LTOlines);
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("data")))
        throw TarvolaError(QStringLiteral("无法创建文件夹") + dir.filePath(QStringLiteral("data")));
    const QString xml = dir.filePath(QStringLiteral("data/bridge.xml"));
    SaveOlinesSetToXml(set, xml);
    QFile scr(dir.filePath(QStringLiteral("CreateBridge.scr")));
    if (!scr.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw TarvolaError(QStringLiteral("无法写入文件") + scr.fileName());
    scr.write((QStringLiteral("CreateBridge\n") + QDir::toNativeSeparators(xml) + QLatin1Char('\n')).toUtf8());
    return xml;
}

void TTieLuLiangTi::CreateAutoCAD3DLTEx(const TOLines& LTOlines, IExportACAD3D* ExpAcad)
{
    if (LTOlines.size() < 2 || !ExpAcad)
        return;
    const auto z = Girder(LTOlines);
    const TOLines& segs = z->SegOlines();
    struct Element
    {
        TUserDefPoint3D p1, p2;
        TOLines left, right;
    };
    QList<Element> elements;
    for (qsizetype k = 1; k < segs.size(); ++k)
        elements.append({P(segs[k], "Pt1X=", "Pt1Y=", "Pt1Z="), P(segs[k], "Pt2X=", "Pt2Y=", "Pt2Z="),
                         Cut(*z, segs[k], true, int(k)), Cut(*z, segs[k], false, int(k))});
    for (const Element& e : elements)
        ExpAcad->AppendDoubleSectionElement(e.p1, e.p2, e.left, e.right, QStringLiteral("梁体节段"), true);
}

TOLines TTieLuLiangTi::GetBoxsectionOlinesForType10(const TLine& ArgumentLine)
{
    const auto v = [&](int k) { return GetDouble(ArgumentLine.lineStr, QStringLiteral("(%1)=").arg(k), 0); };
    const auto w = [&](int k) { return GetDouble(ArgumentLine.pageName, QStringLiteral("(%1)=").arg(k), 0); };
    const double H = w(1), tt = w(2), tw = w(3), tb = w(4);
    TOLines half{TLine()};
    TUserDefPoint at{0, 0};
    const auto by = [&](double dx, double dy) {
        const TUserDefPoint to{at.X + dx, at.Y + dy};
        half.append(GetLineFromTwoPoint(at, to));
        at = to;
    };
    const auto to = [&](const TUserDefPoint& p) {
        half.append(GetLineFromTwoPoint(at, p));
        at = p;
    };
    // Top surface and cantilever from the top centre outward.
    const double s = v(1) / 2 - v(2) - v(3);
    if (s != 0)
        by(-s, -s * v(14) / 100);
    if (v(3) != 0)
        by(-v(3), v(3) * v(15) / 100);
    if (v(2) != 0)
        by(-v(2), 0);
    if (v(11) != 0)
        by(0, -v(11));
    if (v(4) != 0 || v(12) != 0)
        by(v(4), -v(12));
    if (v(5) != 0 || v(13) != 0)
        by(v(5), -v(13));
    // Outer web face down to the bottom, and the bottom to the centre.
    const TUserDefPoint B = at, C{0, -H}, D{C.X - v(10) / 2, C.Y};
    to(D);
    to(C);
    // The inner web face: B–D moved by tw to its left, towards the centre.
    const double dx = D.X - B.X, dy = D.Y - B.Y, len = std::hypot(dx, dy);
    if (!(len > 0) || !(std::abs(dy) > 1e-12))
        throw TarvolaError(QStringLiteral("箱梁截面的腹板高度为0，无法生成截面"));
    const TUserDefPoint Bi{B.X - dy / len * tw, B.Y + dx / len * tw};
    const auto onInnerFace = [&](double y) { return TUserDefPoint{Bi.X + (y - Bi.Y) / dy * dx, y}; };
    // Top haunch and the underside of the top slab.
    const TUserDefPoint E = onInnerFace(-(tt + v(7)));
    at = E;
    by(v(6), v(7));
    to({0, -tt});
    // Inner web face, bottom haunch and the top of the bottom slab.
    const TUserDefPoint J = onInnerFace(-H + tb + v(9));
    at = E;
    to(J);
    by(v(8), -v(9));
    to({0, -H + tb});
    // The right half mirrored about the centre line x = 0.
    TOLines section = half;
    for (qsizetype i = 1; i < half.size(); ++i)
        section.append(GetLineFromTwoPoint({-half[i].Points[0].X, half[i].Points[0].Y},
                                           {-half[i].Points[1].X, half[i].Points[1].Y}));
    if (section.size() > 1)
        section[1].pageName = ArgumentLine.lineStr;
    return section;
}

namespace {

TOLines EndSection(const TOLines& JieDuanOlines, const TLine& SecLine, const char* end)
{
    TLine arg = SecLine;
    const QString from = JieDuanOlines.size() > 1 ? JieDuanOlines[1].pageName : QString();
    const char* names[] = {"JieMianH", "DingBanH", "FuBanH", "DiBanH"};
    for (int k = 0; k < 4; ++k) {
        const double value =
            GetDouble(from, QStringLiteral("%1%2=").arg(QLatin1String(names[k]), QLatin1String(end)), 0);
        Parse(arg.pageName, QStringLiteral("(%1)=").arg(k + 1), QString::number(value, 'f', 15));
    }
    return TTieLuLiangTi::GetBoxsectionOlinesForType10(arg);
}

} // namespace

TOLines TTieLuLiangTi::ExtractLeftSecOlines(const TOLines& JieDuanOlines, const TLine& SecLine)
{
    return EndSection(JieDuanOlines, SecLine, "1");
}

TOLines TTieLuLiangTi::ExtractRightSecOlines(const TOLines& JieDuanOlines, const TLine& SecLine)
{
    return EndSection(JieDuanOlines, SecLine, "2");
}
