#include "sections/CrossSectionP.h"

#include "alignment/CenterLineCalculate.h"
#include "alignment/VerticalSectionP.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kinds/ObjectTypeName.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kOrg = QStringLiteral("org=");
const QString kCenX = QStringLiteral("cenPtX=");
const QString kCenY = QStringLiteral("cenPtY=");
constexpr double kDefaultAlfa = -1.5707963267948966;
constexpr int kDesignColor = 255;

int IntKey(const TLine& line, const QString& key) { return TruncToInt(GetDouble(line.lineStr, key, 0)); }

QString Fixed(double v) { return FormatFixed(v, 15); }

// The point a point mark stands for: the centre of its circle.
TUserDefPoint MarkPoint(const TLine& line)
{
    return line.IsCircle() || line.IsArc() ? line.po : GetLineMiddlePoint(line);
}

TLine PointMark(const TUserDefPoint& p, const QString& name)
{
    TLine c = CreateCircleLine(p, 0.5);
    Parse(c.lineStr, QStringLiteral("PtName="), name);
    return c;
}

// The topmost crossing of the vertical line through the middle of the top
// edge of o with o's lines; false when nothing is crossed.
bool TopCrossingAtMiddle(const TOLines& o, TUserDefPoint& top)
{
    const TUserDefPoint mid = GetOlinesTopMidPoint(o);
    TPointsSet cross, chained;
    GetLineOlinesCrossPoints(GetVerticalLineOfPoint(mid, 100000), o, cross);
    if (cross.size() < 2)
        return false;
    GetChainedPointsSetReversed(cross, chained);
    if (chained.size() < 2)
        return false;
    top = chained[1];
    return true;
}

void SetSectionKind(TOLines& o) { SetOlinesUseTypeExceptTextAndArrow(kCrossSectionKind, o); }

// A key with its separator (`first`) and with a terminator in front (`inner`).
struct TKeyNeedle
{
    explicit TKeyNeedle(const QString& k) : key(k), first(k + kPropSeparator), inner(kPropTerminator + first) {}
    QString key, first, inner;
};

// Whether the value under the key reads 1, where that needs no parsing: the
// entry is found where GetString finds it (at the start or after a
// terminator); a text without it reads 0 (0), a value of just "1" reads 1
// (1). Any other value gives -1, for the caller to parse.
int PlainOne(const QString& s, const TKeyNeedle& k)
{
    qsizetype p = 0;
    if (!s.startsWith(k.first)) {
        p = s.indexOf(k.inner);
        if (p < 0)
            return 0;
        ++p;
    }
    const qsizetype from = p + k.first.size();
    const qsizetype end = s.indexOf(kPropTerminator, from);
    return end >= 0 && QStringView(s).sliced(from, end - from) == u"1" ? 1 : -1;
}

// True when the integer key of the line reads 1, as IntKey(l, key) == 1.
bool IntKeyIsOne(const TLine& l, const TKeyNeedle& k)
{
    const int r = PlainOne(l.lineStr, k);
    return r >= 0 ? r == 1 : IntKey(l, k.key) == 1;
}

// True when the line's "org=" value truncates to 1, as GetDouble reads it.
bool IsOrgLine(const TLine& l)
{
    static const TKeyNeedle org(QStringLiteral("org="));
    const int r = PlainOne(l.lineStr, org);
    return r >= 0 ? r == 1 : std::trunc(GetDouble(l.lineStr, org.key, 0)) == 1;
}

} // namespace

double SectionDesignHeightOfK(const TZDMCalculate& zdm, const QString& k)
{
    const double h = zdm.GetZdmDesighHeightOfK(k, true);
    // No elevation is ever stored as a number: outside the vertical section
    // the computation stops with its message.
    if (!std::isfinite(h) || std::abs(h) >= 1e29)
        throw TarvolaError(QStringLiteral("桩号超出范围，纵断面高程计算失败"));
    return h;
}

void* TCrossSection::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<ICrossSection>(this, iid))
        return p;
    return TJwService::QueryInterface(iid);
}

std::shared_ptr<TCrossSection> TCrossSection::CreateFromOLines(const TOLines& olines)
{
    auto s = std::make_shared<TCrossSection>();
    s->SetDataOLines(olines);
    return s;
}

void TCrossSection::SetDataOLines(const TOLines& olines)
{
    FDesignOLines.clear();
    FPtOLines.clear();
    FDiMianOLinesSet.clear();
    FOtherOLines.clear();
    const qsizetype n = olines.size();
    QList<bool> used(n, false);
    bool anyOrg = false;
    for (qsizetype i = 1; i < n; ++i)
        anyOrg = anyOrg || IntKey(olines[i], kOrg) == 1;
    auto take = [&](TOLines& target, qsizetype i) {
        if (target.isEmpty())
            target.append(TLine());
        target.append(olines[i]);
        used[i] = true;
    };
    for (qsizetype i = 1; i < n; ++i)
        if ((!anyOrg || IntKey(olines[i], kOrg) == 1) && IntKey(olines[i], QStringLiteral("IsNoCalculateLine=")) == 0)
            take(FDesignOLines, i);
    for (qsizetype i = 1; i < n; ++i)
        if (IntKey(olines[i], QStringLiteral("PtOlines=")) == 1)
            take(FPtOLines, i);
    for (int number = 1;; ++number) {
        TOLines ground;
        for (qsizetype i = 1; i < n; ++i)
            if (IntKey(olines[i], QStringLiteral("DMX=")) == 1 &&
                IntKey(olines[i], QStringLiteral("DiMianXianXH=")) == number)
                take(ground, i);
        if (ground.isEmpty())
            break;
        if (FDiMianOLinesSet.isEmpty())
            FDiMianOLinesSet.append(TOLines());
        FDiMianOLinesSet.append(ground);
    }
    for (qsizetype i = 1; i < n; ++i)
        if (!used[i])
            take(FOtherOLines, i);
}

TOLines TCrossSection::DesignPart() const
{
    TOLines out;
    out.reserve(FDesignOLines.size());
    static const TKeyNeedle pt(QStringLiteral("PtOlines=")), dmx(QStringLiteral("DMX="));
    auto isGroupLine = [](const TLine& l) { return IntKeyIsOne(l, pt) || IntKeyIsOne(l, dmx); };
    for (qsizetype k = 1; k < FDesignOLines.size(); ++k)
        if (k == 1 || !isGroupLine(FDesignOLines[k]))
            AppendLineToOlinesKeepZero(out, FDesignOLines[k]);
    return out;
}

TOLines TCrossSection::GetDataOlines() const
{
    TOLines out = GetDataOlinesOfDesignAndDiMianAndPtOLines(FDiMianOLinesSet, FPtOLines);
    if (out.size() < 2)
        return {};
    // Lines in none of the groups come back unchanged; the summary table is
    // rebuilt by the assembly.
    for (qsizetype k = 1; k < FOtherOLines.size(); ++k)
        if (IntKey(FOtherOLines[k], QStringLiteral("ShowGrid=")) != 1)
            out.append(FOtherOLines[k]);
    SetSectionKind(out);
    return out;
}

// ---- keys ------------------------------------------------------------------

QString TCrossSection::Key(const QString& key, const QString& def) const
{
    return IsLoaded() ? GetString(FDesignOLines[1].lineStr, key, def) : def;
}

void TCrossSection::SetKey(const QString& key, const QString& value)
{
    if (IsLoaded())
        Parse(FDesignOLines[1].lineStr, key, value);
}

double TCrossSection::Float(const QString& key, double def) const
{
    double v = 0;
    return IsLoaded() && TryStrToFloat(GetString(FDesignOLines[1].lineStr, key, QString()), v) ? v : def;
}

void TCrossSection::SetFloat(const QString& key, double value) { SetKey(key, Fixed(value)); }

bool TCrossSection::Bool(const QString& key) const
{
    return IsLoaded() && GetBoolean(FDesignOLines[1].lineStr, key, false);
}

void TCrossSection::SetBool(const QString& key, bool value)
{
    SetKey(key, value ? QStringLiteral("-1") : QStringLiteral("0"));
}

namespace {

// As GetOlinesOrgPoint(o, keyX, keyY), without copying the "org=" lines out:
// the limit of the same lines (value 1 under "org=", not shorter than 1e-6,
// or all lines when there is none) taken in the same order.
TUserDefPoint OrgPointOfOlines(const TOLines& o, const QString& keyX, const QString& keyY)
{
    if (o.size() < 2)
        return {};
    bool any = false;
    TUserDefRect r;
    for (qsizetype k = 1; k < o.size(); ++k) {
        const TLine& l = o[k];
        if (!IsOrgLine(l) || GetLineLength(l) < 1e-6)
            continue;
        r = any ? TUserDefRect::Union(r, TLineHelper::GetLimit(l), false) : TLineHelper::GetLimit(l);
        any = true;
    }
    if (!any)
        r = TOlinesHelper::GetLimit(o);
    return TUserDefPoint{r.Left, r.Top} +
           TUserDefPoint{GetDouble(o[1].lineStr, keyX, 0), GetDouble(o[1].lineStr, keyY, 0)};
}

} // namespace

TUserDefPoint TCrossSection::GetBasePt() const
{
    return IsLoaded() ? OrgPointOfOlines(FDesignOLines, kCenX, kCenY) : TUserDefPoint();
}

void TCrossSection::SetBasePt(const TUserDefPoint& pt)
{
    if (IsLoaded())
        SetOlinesOrgPoint(FDesignOLines, pt, kCenX, kCenY);
}

void TCrossSection::SetBasetPtToCenter()
{
    TUserDefPoint top;
    if (IsLoaded() && TopCrossingAtMiddle(FDesignOLines, top))
        SetBasePt(top);
}

void TCrossSection::MovedBasePt(double disX, double disY) { SetBasePt(GetBasePt() + TUserDefPoint{disX, disY}); }

QString TCrossSection::GetK() const { return Key(QStringLiteral("K="), QStringLiteral("0")); }
void TCrossSection::SetK(const QString& value) { SetKey(QStringLiteral("K="), value); }
QString TCrossSection::GetStartK() const { return Key(QStringLiteral("StartK="), GetK()); }
void TCrossSection::SetStartK(const QString& value) { SetKey(QStringLiteral("StartK="), value); }
QString TCrossSection::GetEndK() const { return Key(QStringLiteral("EndK="), GetK()); }
void TCrossSection::SetEndK(const QString& value) { SetKey(QStringLiteral("EndK="), value); }
double TCrossSection::GetACADSpliteDis() const { return Float(QStringLiteral("ACADSpliteDis="), 5); }
void TCrossSection::SetACADSpliteDis(double value) { SetFloat(QStringLiteral("ACADSpliteDis="), value); }
double TCrossSection::GetMidH() const { return Float(QStringLiteral("MidH="), 0); }
void TCrossSection::SetMidH(double value) { SetFloat(QStringLiteral("MidH="), value); }
double TCrossSection::GetDesignH() const { return Float(QStringLiteral("DesignH="), 0); }
void TCrossSection::SetDesignH(double value) { SetFloat(QStringLiteral("DesignH="), value); }
double TCrossSection::GetTextH() const { return Float(QStringLiteral("TextH="), 0); }
void TCrossSection::SetTextH(double value) { SetFloat(QStringLiteral("TextH="), value); }
// The kept length is a whole number of metres.
double TCrossSection::GetDMXBaoLiu() const { return std::trunc(Float(QStringLiteral("DMXBaoLiu="), 3)); }
void TCrossSection::SetDMXBaoLiu(double value) { SetFloat(QStringLiteral("DMXBaoLiu="), value); }
int TCrossSection::GetDMXYanShenMode() const { return int(std::trunc(Float(QStringLiteral("DMXYanShenMode="), 1))); }
void TCrossSection::SetDMXYanShenMode(int value) { SetKey(QStringLiteral("DMXYanShenMode="), QString::number(value)); }
double TCrossSection::GetAlfa() const { return Float(QStringLiteral("Alfa="), kDefaultAlfa); }
bool TCrossSection::GetIsMode() const { return Bool(QStringLiteral("IsMode=")); }
void TCrossSection::SetIsMode(bool value) { SetBool(QStringLiteral("IsMode="), value); }
bool TCrossSection::GetIsShowPt() const { return Bool(QStringLiteral("IsShowPt=")); }
void TCrossSection::SetIsShowPt(bool value) { SetBool(QStringLiteral("IsShowPt="), value); }
bool TCrossSection::GetIsShowPtName() const { return Bool(QStringLiteral("IsShowPtName=")); }
void TCrossSection::SetIsShowPtName(bool value) { SetBool(QStringLiteral("IsShowPtName="), value); }
bool TCrossSection::GetIsShowPtHAndL() const { return Bool(QStringLiteral("IsShowPtHAndL=")); }
void TCrossSection::SetIsShowPtHAndL(bool value) { SetBool(QStringLiteral("IsShowPtHAndL="), value); }
bool TCrossSection::GetIsShowPoDu() const { return Bool(QStringLiteral("IsShowPoDu=")); }
void TCrossSection::SetIsShowPoDu(bool value) { SetBool(QStringLiteral("IsShowPoDu="), value); }
bool TCrossSection::GetIsCaculatePoint() const { return Bool(QStringLiteral("IsCaculatePoint=")); }
void TCrossSection::SetIsCaculatePoint(bool value) { SetBool(QStringLiteral("IsCaculatePoint="), value); }
bool TCrossSection::GetIsAlwaysTrimedOrg() const { return Bool(QStringLiteral("IsAlwaysTrimedOrg=")); }
void TCrossSection::SetIsAlwaysTrimedOrg(bool value) { SetBool(QStringLiteral("IsAlwaysTrimedOrg="), value); }
bool TCrossSection::GetIsTrimedDiMianXian() const { return Bool(QStringLiteral("IsTrimedDiMianXian=")); }
void TCrossSection::SetIsTrimedDiMianXian(bool value) { SetBool(QStringLiteral("IsTrimedDiMianXian="), value); }
bool TCrossSection::GetIsShowSanDian() const { return Bool(QStringLiteral("IsShowSanDian=")); }
void TCrossSection::SetIsShowSanDian(bool value) { SetBool(QStringLiteral("IsShowSanDian="), value); }

// ---- coordinates along the route ---------------------------------------------

void TCrossSection::CalculateSectionCoordinate(TOLines& ptOlines, const TCenterLineCalculate* centerLine,
                                               const TZDMCalculate* zdm)
{
    if (!IsLoaded() || !centerLine || !zdm)
        return;
    const QString k = GetK();
    const double alfa = GetAlfa();
    const double lenDis = centerLine->RoutePosOf(TChainage(k)).Metres();
    SetFloat(QStringLiteral("LenDis="), lenDis);
    if (ptOlines.size() < 2)
        return;
    const double h0 = SectionDesignHeightOfK(*zdm, k) + GetMidH();
    const TUserDefPoint b = GetBasePt();
    for (qsizetype i = 1; i < ptOlines.size(); ++i) {
        const TUserDefPoint p = MarkPoint(ptOlines[i]);
        const double dx = p.X - b.X, dy = p.Y - b.Y;
        const TLine stake = centerLine->GetStakeLine(lenDis, dx, -alfa);
        if (stake.lsDeleted)
            throw TarvolaError(
                FormatText(QStringLiteral("里程：%s 平距 %.3f 平面坐标计算失败，可能里程超出线路中线范围。"), {k, dx}));
        const TUserDefPoint side = GetLineStartPoint(stake);
        QString& s = ptOlines[i].lineStr;
        Parse(s, QStringLiteral("PtX="), Fixed(side.X));
        Parse(s, QStringLiteral("PtY="), Fixed(side.Y));
        Parse(s, QStringLiteral("PtH="), Fixed(h0 + dy));
        Parse(s, QStringLiteral("DisX="), Fixed(dx));
        Parse(s, QStringLiteral("DisY="), Fixed(dy));
    }
    QString& s = ptOlines[1].lineStr;
    Parse(s, QStringLiteral("K="), k);
    Parse(s, QStringLiteral("LenDis="), Fixed(lenDis));
    Parse(s, QStringLiteral("Alfa="), Fixed(alfa));
}

void TCrossSection::CalculateSectionCoordinateForActive1605And1602(TOLines& ptOlines)
{
    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    CalculateSectionCoordinate(ptOlines, &centerLine, &zdm);
}

QString TCrossSection::CalculateSectionCoordinateForActive1605And1602(TUserDefPoint& pt, double& hh)
{
    try {
        TCenterLineCalculate centerLine;
        centerLine.GetFromActiveCs1605Olines();
        TZDMCalculate zdm;
        zdm.GetDataFromActiveZdmOlines();
        const QString k = GetK();
        const double alfa = GetAlfa();
        const double lenDis = centerLine.RoutePosOf(TChainage(k)).Metres();
        SetFloat(QStringLiteral("LenDis="), lenDis);
        const double designH = SectionDesignHeightOfK(zdm, k) + GetMidH();
        SetDesignH(designH);
        const TUserDefPoint b = GetBasePt();
        const double dx = pt.X - b.X, dy = pt.Y - b.Y;
        const TLine stake = centerLine.GetStakeLine(lenDis, dx, -alfa);
        if (stake.lsDeleted)
            return FormatText(QStringLiteral("里程：%s 平距 %.3f 平面坐标计算失败"), {k, dx});
        pt = GetLineStartPoint(stake);
        hh = designH + dy;
        return QString();
    } catch (const TarvolaError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

TOLinesSet TCrossSection::CalculateAllSectionCoordinate(const TOLines& ptOlines, const TCenterLineCalculate* centerLine,
                                                        const TZDMCalculate* zdm, double dis)
{
    TOLinesSet result;
    if (!IsLoaded() || !centerLine || !zdm)
        return result;
    if (!std::isfinite(dis) || dis < 0)
        throw TarvolaError(QStringLiteral("桩间距不能小于0，请修改"));
    const double l0 = centerLine->RoutePosOf(TChainage(GetStartK())).Metres();
    const double l1 = centerLine->RoutePosOf(TChainage(GetEndK())).Metres();
    const double step = dis == 0 ? 1e30 : dis;
    TOLines work = ptOlines;
    auto at = [&](double l) {
        SetK(centerLine->ChainageOf(TRoutePos(l)).Text());
        CalculateSectionCoordinate(work, centerLine, zdm);
        AppendOlinesToSetKeepEmpty(work, result);
    };
    // Positions are counted from the start, so no rounding builds up.
    for (qint64 n = 0;; ++n) {
        const double l = l0 + double(n) * step;
        if (!(l < l1))
            break;
        at(l);
    }
    at(l1);
    return result;
}

TOLinesSet TCrossSection::CalculateAllSectionCoordinateForActive1605And1602(const TOLines& ptOlines, double dis)
{
    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    return CalculateAllSectionCoordinate(ptOlines, &centerLine, &zdm, dis);
}

void TCrossSection::CalculateSectionDesignH(const TZDMCalculate* zdm)
{
    if (!IsLoaded() || !zdm)
        return;
    SetDesignH(SectionDesignHeightOfK(*zdm, GetK()) + GetMidH());
}

void TCrossSection::CalculateSectionDesignHActive1602()
{
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    CalculateSectionDesignH(&zdm);
}

// ---- building sections -------------------------------------------------------

TOLines TCrossSection::CreateSectionFromArgument(const TLine& argLine)
{
    const QString& s = argLine.lineStr;
    const int count = TruncToInt(GetDouble(s, QStringLiteral("Count="), 0));
    const int leftCount = TruncToInt(GetDouble(s, QStringLiteral("LeftCount="), 0));
    TOLines design{TLine()};
    TOLines marks{TLine()};
    const TUserDefPoint centre{GetDouble(s, QStringLiteral("LeftDis="), 0), GetDouble(s, QStringLiteral("LeftDH="), 0)};
    TLine centreMark = PointMark(centre, QStringLiteral("中桩"));
    centreMark.tag1 = 100;
    marks.append(centreMark);
    TUserDefPoint cur{0, 0};
    for (int i = 1; i <= count; ++i) {
        const QString n = QString::number(i);
        const TUserDefPoint next = cur + TUserDefPoint{GetDouble(s, QStringLiteral("Dis") + n + QLatin1Char('='), 0),
                                                       GetDouble(s, QStringLiteral("DH") + n + QLatin1Char('='), 0)};
        design.append(GetLineFromTwoPoint(cur, next));
        marks.append(PointMark(i <= leftCount ? cur : next,
                               GetString(s, QStringLiteral("Name") + n + QLatin1Char('='), QString())));
        cur = next;
    }
    if (design.size() < 2)
        return {};
    SetOlinesLineColor(kDesignColor, design);
    SetSectionKind(design);
    SetLineStrOfOlines(design, kOrg, 1);
    SetOlinesOrgPoint(design, centre, kCenX, kCenY);
    Parse(design[1].lineStr, QStringLiteral("K="), GetString(s, QStringLiteral("K="), QString()));
    Parse(design[1].lineStr, QStringLiteral("MidH="), Fixed(GetDouble(s, QStringLiteral("MidH="), 0)));
    Parse(design[1].lineStr, QStringLiteral("Alfa="), Fixed(GetDouble(s, QStringLiteral("Alfa="), kDefaultAlfa)));
    SetOlinesDeleted(true, marks);
    SetLineStrOfOlines(marks, QStringLiteral("PtOlines="), 1);
    if (GetBoolean(s, QStringLiteral("IsCreatePt="), false)) {
        SetSectionKind(marks);
        for (qsizetype i = 1; i < marks.size(); ++i)
            design.append(marks[i]);
    }
    return design;
}

TOLines TCrossSection::ForceOlinesToCrossSectionOlines(const TOLines& olines1, const TOLinesSet& assiginOlinesSet,
                                                       bool isMode)
{
    if (olines1.size() < 2)
        return {};
    TOLines o;
    bool anyOrg = false;
    for (qsizetype i = 1; i < olines1.size(); ++i)
        anyOrg = anyOrg || IntKey(olines1[i], kOrg) == 1;
    o.append(TLine());
    for (qsizetype i = 1; i < olines1.size(); ++i)
        if (!anyOrg || IntKey(olines1[i], kOrg) == 1)
            o.append(olines1[i]);
    InitializeOlinesProperty(o);
    TUserDefPoint base;
    if (assiginOlinesSet.size() == 2 && assiginOlinesSet[1].size() > 1) {
        base = GetLineStartPoint(assiginOlinesSet[1][1]);
    } else if (!TopCrossingAtMiddle(o, base)) {
        base = GetOlinesTopMidPoint(o);
    }
    SetLineStrOfOlines(o, kOrg, 1);
    SetOlinesLineColor(kDesignColor, o);
    SetSectionKind(o);
    SetOlinesOrgPoint(o, base, kCenX, kCenY);
    QString& s = o[1].lineStr;
    Parse(s, QStringLiteral("K="), QStringLiteral("0.00"));
    Parse(s, QStringLiteral("MidH="), QStringLiteral("0"));
    Parse(s, QStringLiteral("Alfa="), Fixed(kDefaultAlfa));
    // 17 pixels of the view, but never more than a twentieth of the section:
    // on a page still at one unit a pixel, 17 units would cover the drawing.
    const TOlinesLimit box = GetOlinesLimit(o);
    const double extent = std::max(box.MaxX - box.MinX, box.MaxY - box.MinY);
    double textH = ViewerLengthToUser(17);
    if (extent > 0 && std::isfinite(extent))
        textH = std::min(textH, extent / 20);
    Parse(s, QStringLiteral("TextH="), Fixed(textH));
    Parse(s, QStringLiteral("IsTrimedDiMianXian="), QStringLiteral("-1"));
    Parse(s, QStringLiteral("IsAlwaysTrimedOrg="), QStringLiteral("-1"));
    Parse(s, QStringLiteral("IsMode="), isMode ? QStringLiteral("-1") : QStringLiteral("0"));
    return o;
}

int ConvertObjectsWithAnnotations(const TOLinesSet& olinesSet,
                                  const std::function<TOLines(const TOLines&, const TOLinesSet&)>& convert,
                                  const std::function<bool(const QString&)>& confirm)
{
    const TPageStoreRollback keepPage;
    int converted = 0;
    for (qsizetype i = 1; i < olinesSet.size(); ++i) {
        const TOLines& object = olinesSet[i];
        if (object.size() < 2)
            continue;
        if (object[1].LineGroupUseType != 0 && confirm &&
            !confirm(QStringLiteral("选择的对象是：") + GetOlinesTypeName(object) + QStringLiteral(",要继续吗")))
            continue;
        const TOLinesSet assigned = ExtractCanUseOlinesSetInRange(kPointAnnotationKind, object);
        const TOLines result = convert(object, assigned);
        if (result.size() < 2)
            continue;
        ReplaceMylinesOlinesOfLine(object[1], result);
        for (qsizetype a = 1; a < assigned.size(); ++a)
            if (assigned[a].size() > 1)
                DeleteMylinesOlinesOfLine(assigned[a][1]);
        ++converted;
    }
    RedrawMainWindow();
    return converted;
}

int TCrossSection::ForceSelectedObjectToCrossSection(const TOLinesSet& olinesSet, bool isMode,
                                                     const std::function<bool(const QString&)>& confirm)
{
    return ConvertObjectsWithAnnotations(
        olinesSet,
        [isMode](const TOLines& object, const TOLinesSet& assigned) {
            return ForceOlinesToCrossSectionOlines(object, assigned, isMode);
        },
        confirm);
}
