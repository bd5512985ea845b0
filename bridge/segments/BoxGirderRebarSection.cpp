#include "segments/BoxGirderRebarSection.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/TypeBoxSection.h"

#include <cmath>

namespace {

const char* const kKeys[] = {
    "topPlateH=", "SecH=",        "btmWidth=",    "btmPlateH=",    "flangeW=",  "flangeH=", "upGenleiA=",
    "upGenleiB=", "downGenleiA=", "downGenleiB=", "outerGenLeiH=", "SideWebW=", "midWebW=", "cellCount="};

double Key(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

} // namespace

TOLines ExtractTypeSecOlinesFromBoxGirderPlaneOlines(const TOLines& BoxGirderOlines)
{
    if (BoxGirderOlines.size() < 2)
        throw TarvolaError(QStringLiteral("没有箱梁平面对象，操作失败"));
    const TLine& p = BoxGirderOlines[1];
    const double topPlateH = Key(p, "topPlateH="), SecH = Key(p, "SecH="), btmWidth = Key(p, "btmWidth=");
    const double btmPlateH = Key(p, "btmPlateH="), flangeW = Key(p, "flangeW="), flangeH = Key(p, "flangeH=");
    const double outer = Key(p, "outerGenLeiH="), side = Key(p, "SideWebW="), mid = Key(p, "midWebW=");
    const int cellCount = int(std::lround(Key(p, "cellCount=")));
    const double W = 2 * flangeW + btmWidth;
    const TOlinesLimit box = GetOlinesLimit(BoxGirderOlines);
    const TUserDefPoint O{box.MinX, box.MinY - 15};

    TOLines s{TLine()};
    TUserDefPoint at = O;
    const double web = SecH - flangeH - outer;
    for (const TUserDefPoint& d : {TUserDefPoint{W, 0},
                                   {0, -flangeH},
                                   {-flangeW, -outer},
                                   {0, -web},
                                   {-btmWidth, 0},
                                   {0, web},
                                   {-flangeW, outer},
                                   {0, flangeH}}) {
        const TUserDefPoint next{at.X + d.X, at.Y + d.Y};
        s.append(GetLineFromTwoPoint(at, next));
        at = next;
    }
    if (cellCount > 0) {
        const double cellW = (btmWidth - 2 * side - (cellCount - 1) * mid) / cellCount;
        const double cellH = SecH - topPlateH - btmPlateH;
        for (int k = 0; k < cellCount; ++k) {
            TOLines cell{TLine()};
            GetCellOLines({O.X + flangeW + side + k * (cellW + mid), O.Y - topPlateH}, cell, Key(p, "upGenleiA="),
                          Key(p, "upGenleiB="), Key(p, "downGenleiA="), Key(p, "downGenleiB="), cellW, cellH);
            s.append(cell.mid(1));
        }
    }
    SetOlinesUseTypeExceptTextAndArrow(kBoxSectionOutlineKind, s);
    for (const char* k : kKeys)
        SetLineValue(s[1], QString::fromLatin1(k), Key(p, k));
    SetLineValue(s[1], QStringLiteral("cellCount="), cellCount);
    SetLineValue(s[1], QStringLiteral("typeSec="), 1);
    return s;
}

TBoxGirderRebarSection CreateBoxGirderRebarSection(const TOLines& plan, bool endSection, const TTypeSecGjData& data)
{
    TBoxGirderRebarSection out;
    out.section = ExtractTypeSecOlinesFromBoxGirderPlaneOlines(plan);
    if (endSection) {
        const TOlinesLimit box = GetOlinesLimit(out.section);
        TUserDefPoint P{box.MaxX + 8, box.MaxY};
        const TUserDefPoint P0 = GetLineStartPoint(out.section[1]);
        CreateTypeSectionOfParameterOlines(P, out.section, out.drawing);
        if (out.drawing.size() < 2)
            throw TarvolaError(QStringLiteral("端部横断面不能生成，操作失败"));
        P = GetLineStartPoint(out.drawing[1]);
        SetLineValue(out.section[1], QStringLiteral("endSec="), 1);
        SetLineValue(out.drawing[1], QStringLiteral("typeSec="), 1);
        out.section = MoveOlines(out.section, P0, P);
    }
    const TTypeSecGjLayout l = LayOutTypeSectionGj(MeasuringCanvas(), out.section, data, kRebarSectionFontSize);
    out.bars = l.bars;
    out.dimensions = l.dimensions;
    return out;
}
