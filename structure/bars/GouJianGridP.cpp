#include "bars/GouJianGridP.h"

#include "bars/MctBlocks.h"
#include "builders/BeamBuilders.h"
#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "sections/ShearCoefficient.h"
#include "sections/SteelSections.h"

#include <cmath>

namespace {

const QChar kQuote = u'"';

QString Prop(const TLine& l, const char* key)
{
    return TLineStringHelper::GetString(l.lineStr, QString::fromLatin1(key));
}

double PropNumber(const TLine& l, const char* key)
{
    return TLineStringHelper::GetDouble(l.lineStr, QString::fromLatin1(key), 0);
}

// "Arg1=", "Arg2=", ... of the argument line; unreadable values are 0.
double Arg(const TLine& l, int i)
{
    return TLineStringHelper::GetDouble(l.lineStr, QStringLiteral("Arg%1=").arg(i), 0);
}

bool ArgBool(const TLine& l, int i)
{
    const QString s = TLineStringHelper::GetString(l.lineStr, QStringLiteral("Arg%1=").arg(i));
    double v = 0;
    if (TryStrToFloat(s, v))
        return v != 0;
    bool b = false;
    return TryStrToBool(s, b) && b;
}

TOLines Placed(const TOLines& o, const TUserDefPoint& to)
{
    if (o.size() < 2)
        return o;
    const TUserDefPoint tl = GetOlinesTopLeftPoint(o);
    return MoveOlinesByOffset(o, to.X - tl.X, to.Y - tl.Y);
}

TOLines Shape(int kind, int index, int count, double spacing, const TUserDefPoint& base)
{
    if (kind >= 1 && kind <= 6)
        return CreateSteelShapeSecOlines(kind, index, count, base, spacing);
    return {};
}

const QStringList kHeaders{QStringLiteral("序号"),
                           QStringLiteral("构件名称"),
                           QStringLiteral("材料类型"),
                           QStringLiteral("材料容重(kN/m³)"),
                           QStringLiteral("材料弹性模量(kN/㎡)"),
                           QStringLiteral("材料强度限定值"),
                           QStringLiteral("截面类型"),
                           QStringLiteral("截面参数")};

} // namespace

TGouJianGrid::TGouJianGrid() = default;

void TGouJianGrid::Clear()
{
    FSecOlinesSet = TOLinesSet{TOLines()};
    FPropertyOlines = TOLines{TLine()};
}

int TGouJianGrid::AddGouJian(const TLine& PropertyLine, const TOLines& SecOlines)
{
    if (SecOlines.size() < 2)
        return 0;
    const QString name = Prop(PropertyLine, "GouJianName=");
    for (qsizetype i = 1; i < FPropertyOlines.size(); ++i)
        if (Prop(FPropertyOlines[i], "GouJianName=") == name)
            throw TarvolaError(QStringLiteral("构件名称") + kQuote + name + kQuote + QStringLiteral("已经存在"));
    TLine p = PropertyLine;
    p.Points[0] = SecOlines[1].Points[0];
    p.Points[1] = SecOlines[1].Points[1];
    p.po = SecOlines[1].po;
    p.r = SecOlines[1].r;
    FPropertyOlines.append(p);
    FSecOlinesSet.append(SecOlines);
    return Count();
}

TOLines TGouJianGrid::GetGouJianOfId(int Id, TLine& PropertyLine) const
{
    if (Id < 1 || Id > Count())
        throw TarvolaError(QStringLiteral("构件序号") + kQuote + QString::number(Id) + kQuote + QStringLiteral("无效"));
    PropertyLine = FPropertyOlines[Id];
    return FSecOlinesSet[Id];
}

TOLines TGouJianGrid::GetGouJianOfName(const QString& Name, TLine& PropertyLine) const
{
    for (int i = 1; i <= Count(); ++i)
        if (Prop(FPropertyOlines[i], "GouJianName=") == Name) {
            PropertyLine = FPropertyOlines[i];
            PropertyLine.tag1 = i;
            return FSecOlinesSet[i];
        }
    throw TarvolaError(QStringLiteral("构件名称") + kQuote + Name + kQuote + QStringLiteral("不存在"));
}

QStringList TGouJianGrid::GetGouJianNameList() const
{
    QStringList names;
    for (int i = 1; i <= Count(); ++i)
        names << Prop(FPropertyOlines[i], "GouJianName=");
    return names;
}

TOLines TGouJianGrid::GetTypeSection(int Lx, const TLine& ArgLine)
{
    const TUserDefPoint base = ArgLine.Points[0].GetPoint2D();
    auto whole = [&](int i) { return int(std::trunc(Arg(ArgLine, i))); };
    switch (Lx) {
    case 1: {
        const int kind = whole(1);
        return Shape(kind, whole(2), whole(3), Arg(ArgLine, 4) / 1000, base);
    }
    case 2: {
        const TOLines o = CreateCombinedSteelSecOlines(
            whole(1), whole(2), whole(3), Arg(ArgLine, 5) / 1000, Arg(ArgLine, 9) / 1000, Arg(ArgLine, 8) / 1000,
            Arg(ArgLine, 7) / 1000, Arg(ArgLine, 6) / 1000, ArgBool(ArgLine, 4) ? 1 : 0);
        return Placed(o, base);
    }
    case 3:
    case 4: {
        const double d = Arg(ArgLine, 1), t = Arg(ArgLine, 2);
        TOLines circles{TLine(), CreateCircleLine(base, d / 2000)};
        if (t > 0.001)
            circles.append(CreateCircleLine(base, (d - 2 * t) / 2000));
        return CreateSectionOlinesFromOutline(circles, true);
    }
    case 5:
        return CreateSectionOlinesFromOutline(CreateRectOlines(base, Arg(ArgLine, 1) / 1000, Arg(ArgLine, 2) / 1000),
                                              true);
    default: return {};
    }
}

double TGouJianGrid::GetQieYingLiKOfCenterLine(const TOLines& SecOlines)
{
    return ::GetQieYingLiKOfCenterLine(SecOlines);
}

double TGouJianGrid::GetQieYingLiKOfHLine(const TOLines& SecOlines, const TLine& HLine)
{
    return ::GetQieYingLiKOfHLine(SecOlines, HLine.Points[0].Y);
}

void TGouJianGrid::CreateMCT(TMCTManger* MctMgr)
{
    if (!MctMgr)
        return;
    for (int i = 1; i <= Count(); ++i) {
        TLine& p = FPropertyOlines[i];
        const QString type = Prop(p, "MaterialLX=");
        const double E = PropNumber(p, "MaterialE="), R = PropNumber(p, "MaterialR=");
        const int mat = MctMgr->AddMaterial(type, E, R, MctPoissonRatio(E, 0, type));
        TLineStringHelper::Parse(p.lineStr, QStringLiteral("MatId="), QString::number(mat));
        MctMgr->AddSection(i, Prop(p, "GouJianName="), FSecOlinesSet[i]);
        TLineStringHelper::Parse(p.lineStr, QStringLiteral("SecId="), QString::number(i));
    }
}

TOLines TGouJianGrid::GetOlines()
{
    const bool fresh = FGrid.GetColCount() != 8;
    if (fresh) {
        FGrid.SetColCount(8);
        FGrid.SetRowCount(2);
        for (int c = 1; c <= 8; ++c)
            FGrid.SetCells(1, c, kHeaders[c - 1]);
    }
    FGrid.SetRowCount(Count() + 1);
    for (int i = 1; i <= Count(); ++i) {
        const TLine& p = FPropertyOlines[i];
        const QString r = Prop(p, "MaterialR=");
        const QString e = Prop(p, "MaterialE=");
        double rv = 0, ev = 0;
        TryStrToFloat(r.isEmpty() ? QStringLiteral("0") : r, rv);
        TryStrToFloat(e, ev);
        const QStringList row{QString::number(i),
                              Prop(p, "GouJianName="),
                              Prop(p, "MaterialLX="),
                              FormatFixed(rv, 3),
                              FloatToStr(RoundToDigits(ev, 3)),
                              Prop(p, "MaterialArg="),
                              Prop(p, "SecLX="),
                              Prop(p, "SecArg=")};
        for (int c = 1; c <= 8; ++c)
            FGrid.SetCells(i + 1, c, row[c - 1]);
    }
    if (fresh) {
        FGrid.SetDefaultRowHeight(0.6);
        for (int r = 1; r <= FGrid.GetRowCount(); ++r)
            FGrid.SetRowHeight(r, 0.6);
        FGrid.SetTextH(0.48);
        const TColor blue = 0xFF0000;
        TGridTitle title;
        title.Title = QStringLiteral("构件表");
        title.TextH = 0.48 * 1.5;
        title.Align = 2;
        title.Color = blue;
        FGrid.SetCentreTitLe(title);
        FGrid.SetTextColor(blue);
        FGrid.SetLineColor(blue);
    } else {
        for (int r = 2; r <= FGrid.GetRowCount(); ++r)
            FGrid.SetRowHeight(r, FGrid.GetRowHeight(1));
    }
    FGrid.AutoColSize();

    TOLines o{TLine()};
    TOLines table = FGrid.GetGridOlines();
    for (qsizetype k = 1; k < table.size(); ++k) {
        table[k].tag2 = 1;
        o.append(table[k]);
    }
    for (qsizetype i = 1; i < FPropertyOlines.size(); ++i) {
        FPropertyOlines[i].tag2 = 2;
        FPropertyOlines[i].lsDeleted = true;
        o.append(FPropertyOlines[i]);
    }
    TOLines sections = MergeOlinesSetByTag1(FSecOlinesSet);
    for (qsizetype k = 1; k < sections.size(); ++k) {
        sections[k].tag2 = 3;
        sections[k].lsDeleted = true;
        o.append(sections[k]);
    }
    SetOlinesUseTypeExceptTextAndArrow(kGouJianGridKind, o);
    return o;
}

void TGouJianGrid::SetOlines(const TOLines& Value)
{
    if (Value.size() < 2)
        return;
    TOLines table{TLine()}, props{TLine()}, sections{TLine()};
    for (qsizetype k = 1; k < Value.size(); ++k) {
        TLine l = Value[k];
        l.lsDeleted = false;
        if (l.tag2 == 1)
            table.append(l);
        else if (l.tag2 == 2)
            props.append(l);
        else if (l.tag2 == 3)
            sections.append(l);
    }
    if (table.size() > 1)
        FGrid.SetGridOlines(table);
    FPropertyOlines = props;
    FSecOlinesSet = SplitOlinesByTag1(sections);
    if (FSecOlinesSet.isEmpty())
        FSecOlinesSet = TOLinesSet{TOLines()};
    // The two arrays always pair up.
    while (FSecOlinesSet.size() < FPropertyOlines.size())
        FSecOlinesSet.append(TOLines());
    while (FPropertyOlines.size() < FSecOlinesSet.size())
        FSecOlinesSet.removeLast();
}

void TGouJianGrid::Show7714Olines(TCanvas& TheCan, const TOLines& Olines)
{
    TOLines table{TLine()};
    for (qsizetype k = 1; k < Olines.size(); ++k)
        if (Olines[k].tag2 == 1)
            table.append(Olines[k]);
    if (table.size() > 1)
        TMyDrawGrid::Show7690Olines(TheCan, table);
}
