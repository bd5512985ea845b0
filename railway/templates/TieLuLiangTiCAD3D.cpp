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
