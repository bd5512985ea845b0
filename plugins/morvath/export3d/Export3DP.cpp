#include "Export3DP.h"

#include "alignment/SurveyServices.h"
#include "cad/ExportACAD3D.h"
#include "kernel/ScreenDrawHelpers.h"
#include "kernel/TextObjects.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/KestrinInf.h"
#include "services/QPluginsEx.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

const QString kLineType = QStringLiteral("LineType=");
const QString kToolsFolder = QStringLiteral("Services/Tools");
const QString kServiceName = QStringLiteral("ElementServices");

QString Fixed(double v) { return FormatFixed(v, 15); }
QString Bool(bool v) { return v ? QStringLiteral("-1") : QStringLiteral("0"); }

// The page's u rounded to single precision, as the route planes 2 and 3 use it.
double Single(double v) { return double(float(v)); }

TUserDefPoint Rotate(double x, double y, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return {x * c - y * s, x * s + y * c};
}

TLine ArrowLine(const TUserDefPoint& a, const TUserDefPoint& b, double len, TColor color)
{
    TLine l = SetArrowProperty(TLineHelper::GetLineFromTwoPoint(a, b), 1, false, len / 12);
    l.LineColor = color;
    Parse(l.lineStr, kLineType, QStringLiteral("2"));
    return l;
}

// A label on a short line from a through b, fitted to the text.
TLine Label(const TUserDefPoint& a, const TUserDefPoint& b, const QString& text, int align, double len)
{
    TLine l = GetTextLineOnLine(TLineHelper::GetLineFromTwoPoint(a, b), text, align, 1, len / 6, true);
    Parse(l.lineStr, kLineType, QStringLiteral("1"));
    return l;
}

std::shared_ptr<ILineFormat> LineFormat()
{
    auto fmt = GetServiceByPathAndIID<ILineFormat>(PATH_LineFormatJson);
    if (!fmt)
        throw TarvolaError(QStringLiteral("未找到服务%1").arg(PATH_LineFormatJson));
    return fmt;
}

// The anchor of a section by "LeftSecBase=" (points of its bounding rectangle).
bool SectionAnchor(const TUserDefRect& r, int base, TUserDefPoint& p)
{
    const double cx = (r.Left + r.Right) / 2, cy = (r.Bottom + r.Top) / 2;
    switch (base) {
    case 1: p = {cx, cy}; return true;
    case 2: p = {cx, r.Top}; return true;
    case 3: p = {cx, r.Bottom}; return true;
    case 4: p = {r.Left, r.Top}; return true;
    case 5: p = {r.Left, cy}; return true;
    case 6: p = {r.Left, r.Bottom}; return true;
    case 7: p = {r.Right, r.Top}; return true;
    case 8: p = {r.Right, cy}; return true;
    case 9: p = {r.Right, r.Bottom}; return true;
    default: return false;
    }
}

} // namespace

TExport3D::TExport3D(const QUuid& id, const QString& name) : TQService(id, name)
{
    FCenterLine =
        GetServiceByPathAndIID<ICenterLineCalculate>(kSurveyServicePath + QLatin1Char('/') + kCenterLineServiceName);
    if (!FCenterLine)
        throw TarvolaError(QStringLiteral("未找到服务ICenterLineCalculate"));
    FVerSec = GetServiceByPathAndIID<IVerticalSection>(kSurveyServicePath + QLatin1Char('/') + kVerticalSecServiceName);
    if (!FVerSec)
        throw TarvolaError(QStringLiteral("未找到服务IVerticalSection"));
}

TExport3D::~TExport3D() = default;

TOLines TExport3D::GenerateOlines(const TUserDefPoint& p, double len, int plane, bool axisReverse)
{
    static const char* const kLetters[3][3] = {{"X", "Y", "Z"}, {"Y", "Z", "X"}, {"X", "Z", "Y"}};
    const int k = plane == 2 ? 1 : plane == 3 ? 2 : 0;
    const QString first = QLatin1String(kLetters[k][0]), second = QLatin1String(kLetters[k][1]),
                  third = QLatin1String(kLetters[k][2]);
    const double h = len / 2;
    const double tiny = 0.0001;
    TOLines o{TLine()};
    o.append(ArrowLine({p.X - h, p.Y}, {p.X + h, p.Y}, len, 255));
    o.append(Label({p.X + h, p.Y}, {p.X + h + tiny, p.Y}, first, 0, len));
    o.append(Label({p.X - 1, p.Y}, {p.X + 1, p.Y}, QStringLiteral("O"), 1, len));
    o.append(ArrowLine({p.X, p.Y - h}, {p.X, p.Y + h}, len, 255));
    o.append(Label({p.X, p.Y + h}, {p.X, p.Y + h + tiny}, second, 0, len));
    // The third axis points to the upper right when exactly one of "reversed"
    // and "plane 3" holds, else to the lower left; its label reads from the
    // lower left in both cases, beyond the axis end.
    const bool upRight = axisReverse != (plane == 3);
    const double d = upRight ? len / 2.5 : -len / 2.5;
    const TUserDefPoint end{p.X + d, p.Y + d};
    const double t = tiny / std::sqrt(2.0);
    o.append(ArrowLine(p, end, len, TColor(0xFF0000)));
    if (upRight)
        o.append(Label(end, {end.X + t, end.Y + t}, third, 0, len));
    else
        o.append(Label({end.X - t, end.Y - t}, end, third, 2, len));

    const TUserDefPoint tl = TOlinesHelper::GetTopLeftPoint(o);
    TLine& l1 = o[1];
    Parse(l1.lineStr, QStringLiteral("cenPtX="), Fixed(p.X - tl.X));
    Parse(l1.lineStr, QStringLiteral("cenPtY="), Fixed(p.Y - tl.Y));
    Parse(l1.lineStr, QStringLiteral("Plane="), QString::number(plane));
    Parse(l1.lineStr, QStringLiteral("AxisReverse="), Bool(axisReverse));
    TOlinesHelper::SetOlinesFunction(o, kFeatureBaseKind);
    return o;
}

void TExport3D::LoadFromOlines(const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const QString& s = olines[1].lineStr;
    const TUserDefPoint tl = TOlinesHelper::GetTopLeftPoint(olines);
    BasePt = {tl.X + GetDouble(s, QStringLiteral("cenPtX="), 0), tl.Y + GetDouble(s, QStringLiteral("cenPtY="), 0)};
    Plane = int(std::trunc(GetDouble(s, QStringLiteral("Plane="), 1)));
    if (Plane < 1 || Plane > 3)
        Plane = 1;
    AxisReverse = GetBoolean(s, QStringLiteral("AxisReverse="), false);
    IsUsePoint3D = GetBoolean(s, QStringLiteral("IsUsePoint3D="), true);
    ACADBasePt = {GetDouble(s, QStringLiteral("ACADBasePtX="), 0), GetDouble(s, QStringLiteral("ACADBasePtY="), 0),
                  GetDouble(s, QStringLiteral("ACADBasePtZ="), 0)};
    RoadBasePt.K = GetString(s, QStringLiteral("RoadBasePtK="), QStringLiteral("0"));
    RoadBasePt.L = GetDouble(s, QStringLiteral("RoadBasePtL="), 0);
    RoadBasePt.A = GetDouble(s, QStringLiteral("RoadBasePtA="), M_PI / 2);
    RoadBasePt.DH = GetDouble(s, QStringLiteral("RoadBasePtDH="), 0);
    SectionLen = GetDouble(s, QStringLiteral("SectionLen="), 0);
    IsDoubleK = GetBoolean(s, QStringLiteral("IsDoubleK="), false);
    RealTimeUpdate = GetBoolean(s, QStringLiteral("RealTimeUpdate="), false);

    TOLines arrows{TLine()};
    for (qsizetype i = 1; i < olines.size(); ++i)
        if (int(std::trunc(GetDouble(olines[i].lineStr, kLineType, 0))) == 2)
            arrows.append(olines[i]);
    if (arrows.size() > 1)
        Size = TOlinesHelper::GetLimit(arrows).Width();

    FHasCenterLine = FHasVerSec = false;
    try {
        FCenterLine->GetFromActiveCs1605Olines();
        FHasCenterLine = true;
    } catch (const TarvolaError&) {}
    try {
        FVerSec->GetDataFromActiveZdmOlines();
        FHasVerSec = true;
    } catch (const TarvolaError&) {}
}

TOLines TExport3D::SaveToOlines() const
{
    TOLines o = GenerateOlines(BasePt, Size, Plane, AxisReverse);
    QString& s = o[1].lineStr;
    Parse(s, QStringLiteral("IsUsePoint3D="), Bool(IsUsePoint3D));
    Parse(s, QStringLiteral("ACADBasePtX="), Fixed(ACADBasePt.X));
    Parse(s, QStringLiteral("ACADBasePtY="), Fixed(ACADBasePt.Y));
    Parse(s, QStringLiteral("ACADBasePtZ="), Fixed(ACADBasePt.Z));
    Parse(s, QStringLiteral("RoadBasePtK="), RoadBasePt.K);
    Parse(s, QStringLiteral("RoadBasePtL="), Fixed(RoadBasePt.L));
    Parse(s, QStringLiteral("RoadBasePtA="), Fixed(RoadBasePt.A));
    Parse(s, QStringLiteral("RoadBasePtDH="), Fixed(RoadBasePt.DH));
    Parse(s, QStringLiteral("SectionLen="), Fixed(SectionLen));
    Parse(s, QStringLiteral("IsDoubleK="), Bool(IsDoubleK));
    Parse(s, QStringLiteral("RealTimeUpdate="), Bool(RealTimeUpdate));
    return o;
}

namespace {
// A design height above 1e29 stands for none.
double OrZero(double h) { return h > 1e29 ? 0 : h; }

void RotateLine(TLine& l, double angle, const TUserDefPoint& c)
{
    for (int k = 0; k < 2; ++k)
        l.SetPoint(k, TUserDefPointHelper::GetRotatedPoint(l.ExtractPoint(k), angle, c));
    if (l.GetLineType() != ltStraight)
        l.po = TUserDefPointHelper::GetRotatedPoint(l.po, angle, c);
}
} // namespace

double TExport3D::DesignHeight(const QString& k) const
{
    return FHasVerSec ? OrZero(FVerSec->CalculateDesignHeight(k, false)) : 0;
}

double TExport3D::DesignHeight(double lenDis) const
{
    return FHasVerSec ? OrZero(FVerSec->CalculateDesignHeight(lenDis, false)) : 0;
}

TExport3D::TPlacement TExport3D::CalculatePlacement(const TRoadBasePt& r) const
{
    TPlacement at;
    at.Road = r;
    if (IsUsePoint3D) {
        at.Base = ACADBasePt;
        return at;
    }
    if (!FHasCenterLine)
        throw TarvolaError(QStringLiteral("未找到当前线路中线，无法进行线路计算"));
    const TLine stake = FCenterLine->GetStakeLineEx(r.K, r.L, r.A);
    if (stake.lsDeleted)
        throw TarvolaError(QStringLiteral("在里程：%1处，桩线计算失败.").arg(r.K));
    const TUserDefPoint p1 = stake.ExtractPoint(0);
    at.Base = {p1.X, p1.Y, DesignHeight(r.K) + r.DH};
    double angle = GetLineValue(stake, QStringLiteral("DirAngle="));
    if (Plane == 3 && IsDoubleK) {
        const double len = std::fabs(SectionLen);
        const double d2 = FCenterLine->RoutePosOf(TChainage(r.K)).Metres() + (AxisReverse ? -len : len);
        const TLine stake2 = FCenterLine->GetStakeLineEx(d2, r.L, r.A);
        if (stake2.lsDeleted)
            throw TarvolaError(
                QStringLiteral("在里程：%1处，桩线计算失败.").arg(FCenterLine->ChainageOf(TRoutePos(d2)).Text()));
        const TUserDefPoint p2 = stake2.ExtractPoint(0);
        angle = M_PI / 2 - p1.CartesianAngle(p2);
        at.TwoPointLen = p1.LineL(p2) - len;
    }
    at.Angle = angle + r.A - M_PI / 2;
    return at;
}

TUserDefPoint3D TExport3D::MapPoint(const TPlacement& at, const TUserDefPoint& rel) const
{
    TUserDefPoint3D p = at.Base;
    const double u = rel.X, v = rel.Y;
    if (IsUsePoint3D) {
        switch (Plane) {
        case 2: p.Offset(0, u, v); break;
        case 3: p.Offset(u, 0, v); break;
        default: p.Offset(u, v, 0); break;
        }
        return p;
    }
    const double turn = 2 * M_PI - at.Angle;
    switch (Plane) {
    case 2: {
        const TUserDefPoint q = Rotate(0, Single(u), turn);
        p.Offset(q.X, q.Y, v);
        break;
    }
    case 3: {
        const TUserDefPoint q = Rotate(Single(u), 0, turn);
        p.Offset(q.X, q.Y, v);
        break;
    }
    default: {
        const TUserDefPoint q = Rotate(u, v, turn);
        p.Offset(q.X, q.Y, 0);
        break;
    }
    }
    return p;
}

TUserDefPoint3D TExport3D::SectionEnd(const TPlacement& at, const TUserDefPoint3D& start) const
{
    const double e = AxisReverse ? -std::fabs(SectionLen) : std::fabs(SectionLen);
    TUserDefPoint3D end = start;
    if (IsUsePoint3D) {
        switch (Plane) {
        case 2: end.Offset(e, 0, 0); break;
        case 3: end.Offset(0, e, 0); break;
        default: end.Offset(0, 0, e); break;
        }
        return end;
    }
    const double turn = 2 * M_PI - at.Angle;
    switch (Plane) {
    case 2: {
        const TUserDefPoint q = Rotate(Single(e), 0, turn);
        end.Offset(q.X, q.Y, 0);
        break;
    }
    case 3: {
        double f = e, dz = 0;
        if (IsDoubleK) {
            f = (e < 0 ? -1 : 1) * at.TwoPointLen + e;
            if (FHasVerSec) {
                const double d = FCenterLine->RoutePosOf(TChainage(at.Road.K)).Metres() + e;
                dz = DesignHeight(d) + at.Road.DH - start.Z;
            }
        }
        const TUserDefPoint q = Rotate(0, Single(f), turn);
        end.Offset(q.X, q.Y, dz);
        break;
    }
    default: end.Offset(0, 0, e); break;
    }
    return end;
}

void TExport3D::ExportPass(IExportACAD3D& exporter, const TOLinesSet& set, int mode, const TPlacement& at) const
{
    if (mode == 0) {
        for (qsizetype i = 1; i < set.size(); ++i) {
            const TOLines& obj = set[i];
            const TUserDefPoint anchor = TOlinesHelper::GetLimit(obj).CenterPoint();
            TUserDefPoint3D start = MapPoint(at, anchor - BasePt);
            TUserDefPoint3D end = SectionEnd(at, start);
            if (Plane == 1 && end.Z < start.Z)
                std::swap(start, end);
            TOLines outline = obj;
            // In route mode the plane-1 outline turns with the plane.
            if (!IsUsePoint3D && Plane == 1)
                for (qsizetype k = 1; k < outline.size(); ++k)
                    RotateLine(outline[k], 2 * M_PI - at.Angle, BasePt);
            const TUserDefPoint a = !IsUsePoint3D && Plane == 1
                                        ? TUserDefPointHelper::GetRotatedPoint(anchor, 2 * M_PI - at.Angle, BasePt)
                                        : anchor;
            TOlinesHelper::MoveBy(outline, -a.X, -a.Y);
            exporter.AppendSingleSectionElement(start, end, outline, 1, Plane == 1 ? 0 : M_PI / 2,
                                                QStringLiteral("截面:%1").arg(i), true);
        }
        return;
    }
    const std::shared_ptr<ILineFormat> fmt = LineFormat();
    for (qsizetype q = 1; q < set.size(); ++q) {
        const TOLines& obj = set[q];
        for (qsizetype r = 1; r < obj.size(); ++r) {
            const TLine& line = obj[r];
            const QString name = QStringLiteral("杆件:%1-%2").arg(q).arg(r);
            TOLines section;
            fmt->LoadFromStr(section, GetString(line.lineStr, QStringLiteral("LeftSec=")));
            if (section.size() < 2)
                throw TarvolaError(name + QStringLiteral("没有截面，无法输出."));
            const int base = int(std::trunc(GetDouble(line.lineStr, QStringLiteral("LeftSecBase="), 1)));
            TUserDefPoint anchor;
            if (!SectionAnchor(TOlinesHelper::GetLimit(section), base, anchor))
                throw TarvolaError(QStringLiteral("%1的截面定位点%2不在1到9之间，无法输出.").arg(name).arg(base));
            anchor.Offset(GetDouble(line.lineStr, QStringLiteral("LeftSecOffsetX="), 0),
                          GetDouble(line.lineStr, QStringLiteral("LeftSecOffsetY="), 0));
            TOlinesHelper::MoveBy(section, -anchor.X, -anchor.Y);
            exporter.AppendSingleSectionElement(MapPoint(at, line.ExtractPoint(0) - BasePt),
                                                MapPoint(at, line.ExtractPoint(1) - BasePt), section, Plane, 0, name,
                                                true);
        }
    }
}

void TExport3D::ExportACAD(const TOLinesSet& set, int mode) { ExportACAD(set, QJsonArray(), mode); }

void TExport3D::ExportACAD(const TOLinesSet& set, const QJsonArray& offsetList, int mode)
{
    if (mode < 0 || mode > 2)
        return;
    if (mode == 0 && std::fabs(SectionLen) <= 1e-8)
        throw TarvolaError(QStringLiteral("截面拉伸长度为0，无法输出."));
    const auto exporter = GetServiceByPathAndIID<IExportACAD3D>(PATH_ExportACAD3D);
    if (!exporter)
        throw TarvolaError(QStringLiteral("未找到服务%1").arg(PATH_ExportACAD3D));
    if (mode != 0)
        LineFormat(); // checked before anything is appended

    // Every placement is computed first, so a failing one sends nothing. In
    // coordinate mode the items' spacings add up; in route mode each item is
    // a route base point of its own.
    QList<TPlacement> placements{CalculatePlacement(RoadBasePt)};
    TUserDefPoint3D moved = ACADBasePt;
    for (const QJsonValue& v : offsetList) {
        const QJsonObject item = v.toObject();
        const auto num = [&item](const char* key) { return item.value(QLatin1String(key)).toDouble(); };
        if (IsUsePoint3D) {
            moved.Offset(num("Arg1"), num("Arg2"), num("Arg3"));
            TPlacement at;
            at.Base = moved;
            placements.append(at);
        } else {
            const QJsonValue k = item.value(QStringLiteral("Arg1"));
            TRoadBasePt road;
            road.K = k.isString() ? k.toString() : k.isDouble() ? FloatToStr(k.toDouble()) : QStringLiteral("0");
            road.L = num("Arg2");
            road.A = num("Arg3");
            road.DH = num("Arg4");
            placements.append(CalculatePlacement(road));
        }
    }

    exporter->AppendSetView(-1, -1, 1, QStringLiteral("设置西南视口"));
    exporter->SetRealTimeUpdate(RealTimeUpdate);
    for (const TPlacement& at : placements)
        ExportPass(*exporter, set, mode, at);
    exporter->AppendSetView(QStringLiteral("ZoomExtents"), QStringLiteral("全显"));
    if (!exporter->Execute(QString())) {
        const auto* doc = dynamic_cast<const TExportACAD3D*>(exporter.get());
        throw TarvolaError(doc && !doc->LastError().isEmpty() ? doc->LastError()
                                                              : QStringLiteral("AutoCAD三维导出失败."));
    }
}

TExport3DService::TExport3DService() : TQService(QUuid::createUuid(), kServiceName) {}

TQServicePtr TExport3DService::GetInstance()
{
    try {
        return std::make_shared<TExport3D>(QUuid::createUuid(), QStringLiteral("Morvath"));
    } catch (const TarvolaError&) {
        return nullptr; // the route services are missing
    }
}

void RegisterExport3DService() { RegisterServiceObjects(kToolsFolder, {std::make_shared<TExport3DService>()}); }

void UnregisterExport3DService() { UnregisterServiceNames(kToolsFolder, {kServiceName}); }

QString GetMemberLineStr(const TOLines& section)
{
    const std::shared_ptr<ILineFormat> fmt = LineFormat();
    TOLines sec = section;
    if (sec.size() < 2) {
        sec = {TLine()};
        const TUserDefPoint c[] = {{0, 0}, {0.1, 0}, {0.1, 0.1}, {0, 0.1}};
        for (int i = 0; i < 4; ++i)
            sec.append(TLineHelper::GetLineFromTwoPoint(c[i], c[(i + 1) % 4]));
        TOlinesHelper::SetOlinesFunctionAndColor(sec, kSectionKind, TColor(0xFF0000));
    }
    QString s;
    Parse(s, QStringLiteral("LeftSec="), fmt->Formater(sec));
    Parse(s, QStringLiteral("LeftSecBase="), QStringLiteral("1"));
    Parse(s, QStringLiteral("LeftSecOffsetX="), QStringLiteral("0"));
    Parse(s, QStringLiteral("LeftSecOffsetY="), QStringLiteral("0"));
    Parse(s, QStringLiteral("LeftSecAngle="), QStringLiteral("0"));
    return s;
}

QString OffsetListToText(const QJsonArray& list)
{
    QStringList items;
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        QStringList members;
        for (const char* key : {"Arg2", "Arg1", "Arg3", "Arg4"}) {
            const QJsonValue m = o.value(QLatin1String(key));
            if (m.isUndefined())
                continue;
            // A value alone in an array gives its JSON text with escapes.
            QByteArray text = QJsonDocument(QJsonArray{m}).toJson(QJsonDocument::Compact);
            if (m.isDouble())
                text = FloatToStr(m.toDouble()).toUtf8();
            else
                text = text.mid(1, text.size() - 2);
            members << QStringLiteral("\"%1\":%2").arg(QLatin1String(key), QString::fromUtf8(text));
        }
        items << QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

QJsonArray OffsetListFromText(const QString& text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    return doc.isArray() ? doc.array() : QJsonArray();
}
