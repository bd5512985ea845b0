#include "space/ElementSpaceLoad.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "pick/PickOlines.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "space/SpaceLinks.h"

namespace {

TLine MovedEndTo(const TLine& l, const TUserDefPoint& p)
{
    const TUserDefPoint e = GetLineEndPoint(l);
    return MoveLineByOffset(l, p.X - e.X, p.Y - e.Y);
}

} // namespace

const QStringList& ElementSpaceLoadKeys()
{
    static const QStringList keys{"Px=", "Py=", "Pz=", "px0=", "py0=", "pz0=", "mx=", "my=", "mz="};
    return keys;
}

double ElementSpaceLoadPz(const TLine& load)
{
    const QString key = QStringLiteral("Pz=");
    return NumericText(load).contains(key) ? GetLineValue(load, key) : 50;
}

TOLines ElementLinesUnderSpaceLoad(const TLine& load)
{
    const TOLines lines = GetMylinesLinesAtPointExcept(GetLineEndPoint(load), load);
    if (lines.size() < 2)
        throw TarvolaError(QStringLiteral("空间荷载符号的终点没有作用在单元上"));
    return lines;
}

TLine PlaceSpaceLoadOnElement(const TLine& load, const TLine& element, double leftDis)
{
    // Beyond the element the arrow's end would stand on nothing: the load
    // would belong to no element and could not be opened again.
    const double length = GetLineLength(element);
    if (!(leftDis >= 0 && leftDis <= length + 1e-9))
        throw TarvolaError(QStringLiteral("“LeftDis:”的值“%1”不在单元长度0～%2之内，荷载将离开单元，操作失败！")
                               .arg(FloatToStr(leftDis), FloatToStr(RoundToDigits(length, 6))));
    return MovedEndTo(load, GetPointOfLineAtLength(element, leftDis));
}

TLine CreateElementSpaceLoad(const TLine& drawn, const TLine& element, double arrowSize)
{
    TLine l = MovedEndTo(drawn, GetLineMiddlePoint(element));
    l.LineGroupUseType = kEleSpaceLoadKind;
    l.LineColor = 255;
    SetLineValue(l, QStringLiteral("p="), 50);
    SetLineValue(l, QStringLiteral("LeftDis="), GetLineLength(element) / 2);
    SetLineValue(l, QStringLiteral("arrowSize="), arrowSize);
    SetLineValue(l, QStringLiteral("is3DLoad="), 1);
    return l;
}
