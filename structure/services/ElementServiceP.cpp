#include "services/ElementServiceP.h"

#include "analysis/FrameAnalysis.h"
#include "drawings/ModelMarks.h"
#include "frames/OlinesFrames.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ElementSection.h"
#include "sections/SteelShapes.h"
#include "session/Session.h"

#include <cmath>

namespace {

struct TBeamModelDimensionerSlot
{
    TBeamModelDimensioner Value;
};

TBeamModelDimensioner& Dimensioner() { return SessionSlot<TBeamModelDimensionerSlot>().Value; }

bool& Registered()
{
    static bool registered = false;
    return registered;
}

const char* const kSectionArgKeys[] = {
    "nSec=", "JianJu=", "xgLx=", "xgGg=", "W1=", "H1=", "W2=", "H2=", "DuiQ=", "JiaQiangSec="};

// Element secArg[i]; 0 beyond its end.
double Arg(const QList<double>& a, qsizetype i) { return i < a.size() ? a[i] : 0; }

// A length of a section name: value / 1000, no decimals.
QString Mm(double v) { return FormatFixed(v / 1000, 0); }

void AppendGroup(TOLinesSet& result, const TOLinesSet& group)
{
    for (qsizetype i = 1; i < group.size(); ++i)
        if (group[i].size() > 1)
            result.append(group[i]);
}

} // namespace

TBeamModelDimensioner SetBeamModelDimensioner(TBeamModelDimensioner dimensioner)
{
    TBeamModelDimensioner old = std::move(Dimensioner());
    Dimensioner() = std::move(dimensioner);
    return old;
}

QList<double> GetEleLineSectionArgs(const TLine& eleLine)
{
    QList<double> args;
    for (const char* key : kSectionArgKeys)
        args.append(GetLineValue(eleLine, QString::fromLatin1(key)));
    return args;
}

bool IsSameEleSectionArgs(const QList<double>& a, const QList<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!(std::fabs(a[i] - b[i]) <= 1e-6))
            return false;
    return true;
}

void* TElementService::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<IElement>(this, iid))
        return p;
    return TJwService::QueryInterface(iid);
}

TOLines TElementService::ExtractVerSupReactionForceOlines(const TOLinesSet& elementModelOlinesSet, double flLen)
{
    return GetVerticalReactionOlines(elementModelOlinesSet, flLen);
}

TOLines TElementService::ExtractSupReactionForceOlines(const TOLinesSet& elementModelOlinesSet, double flLen)
{
    return GetReactionForceOlines(elementModelOlinesSet, flLen);
}

TSectionData TElementService::ExtractSectionData(const TOLines& secOLines)
{
    return GetSectionDataOfSecOlines(secOLines);
}

int TElementService::GetSecLxOfSecLxName(const QString& secLxName)
{
    static const char16_t* const names[] = {u"型钢截面", u"组合截面", u"圆截面", u"圆环截面", u"矩形截面"};
    for (int i = 0; i < 5; ++i)
        if (secLxName == QString::fromUtf16(names[i]))
            return i + 1;
    return 0;
}

QString TElementService::GetXingGangName(int secLx, const QList<double>& secArg)
{
    if (secLx != 1 && secLx != 2)
        return {};
    const int code = int(std::trunc(Arg(secArg, 1)));
    const int index = int(std::trunc(Arg(secArg, 2)));
    const double count = Arg(secArg, 3);
    const bool facing = int(std::trunc(Arg(secArg, 4))) != 0;
    const QString spacing = Mm(Arg(secArg, 5));
    // Plates are built on I-beams, channels and H-beams only.
    const bool named = secLx == 1 || CombinedSteelKindOfShapeCode(code) != 0;
    const QString designation = named ? GetSteelShapeName(code, index) : QString();
    const QString word = named ? SteelShapeWordOfShapeCode(code) : QString();
    if (secLx == 1) {
        if (count <= 1)
            return designation + word;
        return QStringLiteral("双") + designation + QStringLiteral("（间距") + spacing + QStringLiteral("mm,") +
               (facing ? QStringLiteral("槽口相对") : QString()) + QStringLiteral("）") + word;
    }
    if (count <= 1)
        return designation + word + QStringLiteral("组合型钢");
    return QStringLiteral("双") + designation + QStringLiteral("（间距") + spacing + QStringLiteral("mm,") +
           (facing ? QStringLiteral("槽口相对,") : QString()) + QStringLiteral("顶板宽") + Mm(Arg(secArg, 6)) +
           QStringLiteral("mm×高") + Mm(Arg(secArg, 7)) + QStringLiteral("mm,底板宽") + Mm(Arg(secArg, 8)) +
           QStringLiteral("mm×高") + Mm(Arg(secArg, 9)) + QStringLiteral("mm") + QStringLiteral("）") + word;
}

void TElementService::AppendDimVerLineToBeamMode(TOLinesSet& beamModeOlinesSet)
{
    if (!Dimensioner())
        throw TarvolaError(QStringLiteral("支架计算模块未安装，无法标注梁模型的支点间距"));
    Dimensioner()(beamModeOlinesSet);
}

void TElementService::ExtractAllSecOlinesSetInTarvola()
{
    FAllSecOlinesSet = TElementSection::ExtractAllSecOlinesSetInTarvola();
}

TOLines TElementService::ExtractSectionOlinesOfEleLine(const TLine& eleLine)
{
    TOLines o = TElementSection(FAllSecOlinesSet).ExtractElementSecOlines(eleLine, false);
    if (o.size() < 2)
        return {};
    SetOlinesUseTypeExceptTextAndArrow(kSectionKind, o);
    SetLineValue(o[1], QStringLiteral("SH="), 1);
    return o;
}

bool TElementService::TwoELeLineSectionIsSame(const TLine& eleLine1, const TLine& eleLine2)
{
    return IsSameEleSectionArgs(GetEleLineSectionArgs(eleLine1), GetEleLineSectionArgs(eleLine2));
}

TOLinesSet TElementService::ExtractELENoSameSectionList(const TOLines& eleOlines)
{
    ExtractAllSecOlinesSetInTarvola();
    // The first line of every distinct section.
    QList<QList<double>> args;
    QList<qsizetype> firstLines;
    for (qsizetype i = 1; i < eleOlines.size(); ++i) {
        const QList<double> a = GetEleLineSectionArgs(eleOlines[i]);
        bool known = false;
        for (const QList<double>& b : args)
            if (IsSameEleSectionArgs(a, b)) {
                known = true;
                break;
            }
        if (!known) {
            args.append(a);
            firstLines.append(i);
        }
    }
    TOLinesSet result{TOLines()};
    for (const qsizetype i : firstLines) {
        const TOLines s = ExtractSectionOlinesOfEleLine(eleOlines[i]);
        if (s.size() > 1)
            result.append(s);
    }
    return result;
}

TOLinesSet TElementService::ExtractELeOlinesAssignOlinesSet(const TOLines& eleOlines)
{
    TOLinesSet result{TOLines()};
    if (eleOlines.size() < 2)
        return result;
    result.append(eleOlines);
    TOLines supports;
    GetSupportOlinesOfEleOlines(eleOlines, Mylines(), supports);
    if (supports.size() > 1)
        result.append(supports);
    for (const int kind : {kJointLoadKind, kEleLoadKind, kDistributedLoadKind})
        AppendGroup(result, ExtractCanUseOlinesSetInRange(kind, eleOlines));
    AppendGroup(result, GetOlinesSetOfUseTypeInFrame(eleOlines, kDimensionKind));
    AppendGroup(result, GetOlinesSetOfUseTypeInFrame(eleOlines, kTextKind));
    return result;
}

void InitializeElementService()
{
    if (Registered())
        return;
    RegisterServiceClass(kSafeServicePath, kElementServiceName, JwServiceClass<TElementService>());
    Registered() = true;
}

void FinalizeElementService()
{
    if (!Registered())
        return;
    UnregisterServiceNames(kSafeServicePath, {kElementServiceName});
    Registered() = false;
}
