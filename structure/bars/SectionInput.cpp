#include "bars/SectionInput.h"

#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/EleSecProperty.h"
#include "sections/SectionData.h"
#include "sections/ShearCoefficient.h"
#include "sections/SteelSections.h"
#include "sections/SteelShapes.h"

#include <cmath>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
void Set(TLine& l, const char* k, double v) { SetLineValue(l, QString::fromLatin1(k), v); }
QString F(double v) { return FloatToStr(v == 0 ? 0.0 : v); }
bool IsElementLine(const TLine& l) { return l.LineGroupUseType >= 20 && l.LineGroupUseType <= 25; }

// Element lines of `lines`, for a writer that takes whole objects; their
// positions so that the result goes back in place.
TOLines ElementsOf(const TOLines& lines, QList<qsizetype>& at)
{
    TOLines e{TLine()};
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (IsElementLine(lines[i])) {
            e.append(lines[i]);
            at << i;
        }
    return e;
}

TOLines PutBack(const TOLines& lines, const TOLines& e, const QList<qsizetype>& at)
{
    TOLines out = lines;
    for (qsizetype k = 0; k < at.size(); ++k)
        out[at[k]] = e[k + 1];
    return out;
}

int TypeOfItem(int item) { return item + 1; }

} // namespace

int CatalogueEntryCount(int item)
{
    switch (item) {
    case 0: return IBeamCount();
    case 1: return ChannelSteelCount();
    case 2: return EqualAngleCount();
    case 3: return HBeamCount();
    case 4:
    case 5: return UnequalAngleCount();
    default: return 0;
    }
}

QStringList CatalogueDesignations(int item)
{
    static const int types[6] = {1, 2, 3, 4, 5, 5};
    QStringList r;
    if (item < 0 || item > 5)
        return r;
    for (int i = 1; i <= CatalogueEntryCount(item); ++i) {
        const QString name = GetSteelShapeName(types[item], i);
        r << (item == 3 ? QString::number(i) + u':' + name : name);
    }
    return r;
}

TOLines BuildCatalogueSection(int item, int entry, int count, double spacing)
{
    TOLines s = CreateSteelShapeSecOlines(TypeOfItem(item), entry, count, {0, 0}, spacing);
    if (s.size() > 1) {
        Set(s[1], "JianJu=", spacing);
        SetOlinesQieYingLiK(s);
    }
    return s;
}

TOLines ApplyCatalogueSection(const TOLines& lines, int item, int entry, int count, double spacing)
{
    if (BuildCatalogueSection(item, entry, count, spacing).size() < 2)
        throw TarvolaError(QStringLiteral("没有找到所选型钢规格，操作失败！"));
    TLine definition;
    SetSecDefinitionKeys(definition, count, spacing, TypeOfItem(item), entry, 0, 0, 0, 0);
    QList<qsizetype> at;
    TOLines e = ElementsOf(lines, at);
    ApplySecDefinitionToEleOlines(e, definition);
    return PutBack(lines, e, at);
}

QList<QStringList> CatalogueSectionTable(int item, int entry, int count, double spacing)
{
    const TOLines s = BuildCatalogueSection(item, entry, count, spacing);
    QList<QStringList> t{QStringList(),
                         {QString(), QStringLiteral("名称"), QStringLiteral("惯性矩Ix(cm4)"),
                          QStringLiteral("惯性矩Iy(cm4)"), QStringLiteral("面积A(cm2)"), QStringLiteral("形心Yc(cm)"),
                          QStringLiteral("形心Xc(cm)"), QStringLiteral("截面高H(cm)")}};
    if (s.size() < 2)
        return t;
    const TSectionData d = GetSectionDataOfSecOlines(s);
    t << QStringList{QString(),
                     GetLineAngleBracketText(s[1]),
                     F(d.Iyc * 1e8),
                     F(d.Ixc * 1e8),
                     F(d.Area * 1e4),
                     F(d.secYx * 100),
                     F(Key(s[1], "x0=") * 100),
                     F((d.secYx + d.secYs) * 100)};
    return t;
}

TOLines BuildCombinedSection(int kind, const QString& designation, int count, double spacing, double w1, double h1,
                             double w2, double h2, bool facing)
{
    const int index = GetSteelShapeIndex(designation);
    if (index == 0)
        throw TarvolaError(QStringLiteral("型钢规格") + designation + QStringLiteral("不能用于组合截面，操作失败！"));
    const int builder = kind + 1; // 1 I-beam, 2 channel, 3 H-beam
    const bool plates = w1 + h1 != 0 || w2 + h2 != 0;
    TOLines s = CreateCombinedSteelSecOlines(builder, index, count, spacing, h2, w2, h1, w1, facing ? 1 : 0);
    if (s.size() < 2)
        throw TarvolaError(QStringLiteral("组合截面创建失败，操作失败！"));
    SetOlinesQieYingLiK(s);
    const int code = builder == 3 && !plates ? 4 : builder;
    SetSecDefinitionKeys(s[1], count, spacing, code, index, w1, h1, w2, h2);
    Set(s[1], "DuiQ=", facing ? 1 : 0);
    return s;
}

TOLines ApplySectionObject(const TOLines& section, const TOLines& lines)
{
    QList<qsizetype> at;
    TOLines e = ElementsOf(lines, at);
    SetSecPropertyToEleOlines(section, e);
    return PutBack(lines, e, at);
}

TOLines CopySectionObjectToElements(const TOLines& section, const TOLines& lines)
{
    if (section.size() < 2)
        return lines;
    TOLines sec = section;
    SetOlinesQieYingLiK(sec);
    const TSectionData d = GetSectionDataOfSecOlines(sec);
    const TLine& s = sec[1];
    const double em = Key(s, "em=") != 0 ? Key(s, "em=") : 2e8;
    const double r = Key(s, "r=") != 0 ? Key(s, "r=") : 78;
    const QString name = GetLineAngleBracketText(s);
    TOLines out = lines;
    for (qsizetype i = 1; i < out.size(); ++i) {
        TLine& l = out[i];
        if (l.LineGroupUseType != 20)
            continue;
        Set(l, "a=", d.Area);
        Set(l, "iy=", d.Iyc);
        Set(l, "ix=", d.Ixc);
        Set(l, "yx=", d.secYx);
        Set(l, "ys=", d.secYs);
        Set(l, "a1=", d.Area);
        Set(l, "iy1=", d.Iyc);
        Set(l, "yx1=", d.secYx);
        Set(l, "ys1=", d.secYs);
        Set(l, "em=", em);
        Set(l, "qm=", 0);
        Set(l, "top=", 0);
        Set(l, "r=", r);
        // The section's definition keys go along, so that a rolled shape
        // keeps its catalogue index and no keys of an earlier section stay.
        for (const char* k : {"xgLx=", "xgGg=", "nSec=", "JianJu=", "W1=", "H1=", "W2=", "H2=", "DuiQ="})
            Set(l, k, Key(s, k));
        Set(l, "uQ=", Key(s, "uQ="));
        Set(l, "asmNum=", 1);
        Set(l, "lk=", 0);
        SetLineAngleBracketText(l, name);
        const int code = int(std::round(Key(l, "!=")));
        if (code == 0 || code == 1 || code == 8)
            Set(l, "iy=", 0);
    }
    return out;
}
