#include "templates/BridgeZdmP.h"

#include "templates/TieLuLiangTiMoBanP.h"
#include "tempsupport/BeamZDM.h"

#include "cad/ExportACAD3D.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/KestrinInf.h"

#include <cmath>

namespace {

TUserDefRect Box(const TOLines& o) { return TOlinesHelper::GetLimit(o); }

void SetLineType(TOLines& o, int type)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        Parse(o[i].lineStr, QStringLiteral("LineType="), QString::number(type));
}

TLine VerticalAt(double x, const TUserDefRect& b) { return GetLineFromTwoPoint({x, b.Bottom - 1}, {x, b.Top + 1}); }

QString Length4(double v) { return FloatToStr(RoundByFormat(v, 4)); }

} // namespace

TOLines BeamTemplateProfile(const TOLines& t) { return ExtractOlinesByIntValue(t, QStringLiteral("LineType="), 1); }

TOLines BeamTemplateSection(const TOLines& t)
{
    TOLines s = ExtractOlinesByIntValue(t, QStringLiteral("LineType="), 2);
    for (qsizetype i = 1; i < s.size(); ++i) {
        s[i].lsDeleted = false;
        s[i].LineGroupUseType = kSectionKind;
    }
    return s;
}

TOLines JoinBeamBody(const TOLines& profile, const TOLines& section)
{
    TOLines p = profile.size() > 1 ? profile : TOLines{TLine()};
    TOLines s = section.size() > 1 ? section : TOLines{TLine()};
    if (p.size() > 1 && s.size() > 1) {
        const TUserDefRect pb = Box(p), sb = Box(s);
        s = MoveOlines(s, {sb.Left, sb.Top}, {pb.Left, pb.Top});
    }
    for (qsizetype i = 1; i < s.size(); ++i)
        s[i].lsDeleted = true;
    SetLineType(p, 1);
    SetLineType(s, 2);
    TOLines body = p;
    body.append(s.mid(1));
    return body;
}

TBeamTemplateKeys ReadBeamTemplateKeys(const TOLines& t)
{
    TBeamTemplateKeys k;
    if (t.size() < 2)
        return k;
    const QString& s = t[1].lineStr;
    k.Name = GetString(s, QStringLiteral("MBName="));
    k.Type = TruncToInt(GetDouble(s, QStringLiteral("LTType="), 0));
    k.A = GetDouble(s, QStringLiteral("LTPM_A="), 4.5);
    k.B = GetDouble(s, QStringLiteral("LTPM_B="), 0.5);
    k.C = GetDouble(s, QStringLiteral("LTPM_C="), 0.5);
    k.D = GetDouble(s, QStringLiteral("LTPM_D="), 0.5);
    return k;
}

QString BeamTemplateNameRefusal(const QString& name, const TOLinesSet& templates, const TLine& editedFirst,
                                int activePage)
{
    if (name.isEmpty())
        return QStringLiteral("模板名称不能为空,请选择其他名称！");
    for (qsizetype i = 1; i < templates.size(); ++i) {
        const TOLines& o = templates[i];
        if (o.size() < 2)
            continue;
        if (o[0].ControlValue == activePage && IsSameLineWithProperty(o[1], editedFirst))
            continue;
        if (TruncToInt(GetDouble(o[1].lineStr, QStringLiteral("TYP="), 0)) == 100)
            continue;
        if (GetString(o[1].lineStr, QStringLiteral("MBName=")) == name)
            return QStringLiteral("名称：") + name + QStringLiteral("\r在该工程中已经存在，请选择其他名称！");
    }
    return {};
}

TOLines BuildBeamTemplate(const TOLines& profile, const TOLines& section, const TBeamTemplateKeys& keys)
{
    TOLines t = JoinBeamBody(profile, section);
    if (t.size() < 2)
        throw TarvolaError(QStringLiteral("主梁纵断面没有节段，操作失败！"));
    SetOlinesUseTypeExceptTextAndArrow(kBeamBodyTemplateKind, t);
    TLine& h = t[1];
    Parse(h.lineStr, QStringLiteral("MBName="), keys.Name);
    Parse(h.lineStr, QStringLiteral("LTType="), QString::number(keys.Type));
    Parse(h.lineStr, QStringLiteral("LTPM_A="), FormatFixed(keys.A, 15));
    Parse(h.lineStr, QStringLiteral("LTPM_B="), FormatFixed(keys.B, 15));
    Parse(h.lineStr, QStringLiteral("LTPM_C="), FormatFixed(keys.C, 15));
    Parse(h.lineStr, QStringLiteral("LTPM_D="), FormatFixed(keys.D, 15));
    return t;
}

TOLines AlignBeamPlanToProfile(const TOLines& profile, const TOLines& plan)
{
    const TUserDefRect pb = Box(profile), qb = Box(plan);
    const double lp = pb.Right - pb.Left, lq = qb.Right - qb.Left;
    // Lengths agreeing to the fourth decimal (half a unit of it either way)
    // are the same girder.
    if (!(std::abs(lp - lq) < 5e-5 + 1e-9))
        throw TarvolaError(QStringLiteral("主梁纵断面长度为") + Length4(lp) + QStringLiteral(";  主梁平面长度为") +
                           Length4(lq) + QStringLiteral("  两者不相等;"));
    return MoveOlines(plan, {qb.Left, qb.Top}, {pb.Left, pb.Top});
}

TOLinesSet GirderSegmentObjects(const TBeamZDM& z, ILineFormat& format)
{
    const TOLinesSet segs = TBeamZDM::GetSegOlinesSet(z.BeamZdmOlines());
    TOLinesSet out{TOLines()};
    for (qsizetype k = 1; k < segs.size(); ++k) {
        TOLines seg = segs[k];
        if (seg.size() < 4)
            throw TarvolaError(QStringLiteral("主梁节段%1的线条不全，无法创建主梁节段").arg(k));
        const TUserDefRect b = Box(seg);
        // Cut just inside the segment: at the joint itself the profile lines of
        // both neighbours meet and the slabs cannot be told apart.
        const TOLines left = z.ExtractBoxSecOlines(VerticalAt(b.Left + 0.001, b));
        const TOLines right = z.ExtractBoxSecOlines(VerticalAt(b.Right - 0.001, b));
        if (left.size() < 2 || right.size() < 2)
            throw TarvolaError(QStringLiteral("主梁节段%1的端部截面提取失败，无法创建主梁节段").arg(k));
        for (qsizetype i = 1; i < seg.size(); ++i)
            seg[i].LineGroupUseType = kGirderSegmentKind;
        seg[3].lineStr = format.Formater(TOLinesSet{TOLines(), left, right});
        out.append(seg);
    }
    return out;
}

TOLines PlacedBeamBody(const TOLines& profile, const TOLines& section)
{
    return TTieLuLiangTi::GetLiangTiZongDuanMIanOLinesEx(JoinBeamBody(profile, section));
}

void AppendGirder3D(const TOLines& profile, const TOLines& section, IExportACAD3D& exporter)
{
    const TOLines placed = PlacedBeamBody(profile, section);
    exporter.AppendSetView(-1, -1, 1, QStringLiteral("设置西南视口"));
    TTieLuLiangTi::CreateAutoCAD3DLTEx(placed, &exporter);
    exporter.AppendSetView(QStringLiteral("ZoomExtents"), QStringLiteral("全显"));
}
