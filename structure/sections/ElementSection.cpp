#include "sections/ElementSection.h"

#include "objects/GeoObjects.h"
#include "objects/ObjectUtils.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "sections/SectionData.h"
#include "sections/SteelSections.h"
#include "sections/SteelShapes.h"
#include "select/OlinesSelect.h"

#include <cmath>

namespace {

// The one table of the element shape codes: the kind the combined-section
// builder takes, the name of the section table and the shape word of the
// steel section names.
struct TShapeCode
{
    int code;
    int combinedKind;
    const char16_t* name;
    const char16_t* word;
};
constexpr TShapeCode kShapeCodes[] = {
    {1, 1, u"工字钢", u"工字钢"}, {2, 2, u"槽钢", u"槽钢"},       {3, 0, u"等边角钢", u"等边角钢"},
    {4, 3, u"H型钢", u"H型钢"},   {5, 0, nullptr, u"不等边角钢"}, {6, 0, nullptr, u"不等边角钢"},
    {500, 0, u"园截面", nullptr}, {501, 0, u"园环", nullptr},     {502, 0, u"矩形", nullptr},
};

bool IsZero(double v) { return std::fabs(v) <= 1e-6; }

const TShapeCode* FindShapeCode(int code)
{
    for (const TShapeCode& c : kShapeCodes)
        if (c.code == code)
            return &c;
    return nullptr;
}

QString Num(double v) { return FloatToStr(v); }

} // namespace

int CombinedSteelKindOfShapeCode(int code)
{
    const TShapeCode* c = FindShapeCode(code);
    return c ? c->combinedKind : 0;
}

QString SectionTypeNameOfShapeCode(int code)
{
    if (IsCustomSectionCode(code))
        return QStringLiteral("自定义截面");
    const TShapeCode* c = FindShapeCode(code);
    return c && c->name ? QString::fromUtf16(c->name) : QString::number(code);
}

QString SteelShapeWordOfShapeCode(int code)
{
    const TShapeCode* c = FindShapeCode(code);
    return c && c->word ? QString::fromUtf16(c->word) : QString();
}

TElementSection::TElementSection() : allSecOlinesSet(GetObjectsOfKindOnAllPages(kSectionKind)) {}

TElementSection::TElementSection(TOLinesSet catalogue) : allSecOlinesSet(std::move(catalogue)) {}

TOLines TElementSection::GetSelDefinitionByForce(int code) const
{
    for (qsizetype i = 1; i < allSecOlinesSet.size(); ++i)
        if (allSecOlinesSet[i].size() > 1 && GetLineValue(allSecOlinesSet[i][1], QStringLiteral("xgLx=")) == code)
            return allSecOlinesSet[i];
    return {};
}

TOLines TElementSection::GetSimpleSectionOlinesOfElement(const TLine& element) const
{
    const double nSec = GetLineValue(element, QStringLiteral("nSec="));
    const double jianJu = GetLineValue(element, QStringLiteral("JianJu="));
    const double type = GetLineValue(element, QStringLiteral("xgLx="));
    const double index = GetLineValue(element, QStringLiteral("xgGg="));
    TOLines o = CreateSteelShapeSecOlines(int(std::lround(type)), int(std::lround(index)), int(std::lround(nSec)),
                                          TUserDefPoint(0, 0), jianJu);
    if (o.size() < 2)
        return {};
    SetLineValue(o[1], QStringLiteral("nSec="), nSec);
    SetLineValue(o[1], QStringLiteral("JianJu="), jianJu);
    SetLineValue(o[1], QStringLiteral("xgLx="), type);
    SetLineValue(o[1], QStringLiteral("xgGg="), index);
    return o;
}

TOLines TElementSection::ExtractElementSecOlines(const TLine& element, bool definitionKeys) const
{
    auto v = [&](const char* key) { return GetLineValue(element, QString::fromLatin1(key)); };
    const double w1 = v("W1="), h1 = v("H1="), w2 = v("W2="), h2 = v("H2=");
    const int code = int(std::trunc(v("xgLx=")));
    TOLines o;
    if (code == 500)
        o = CreateCircleSecOlines(w1);
    else if (code == 501)
        o = CreateSteelTubeSecOlines(h1, w1);
    else if (code == 502)
        o = CreateRectangleSecOlines(h1, w1);
    else if (!IsCustomSectionCode(code) && IsZero(w1) && IsZero(h1) && IsZero(w2) && IsZero(h2))
        o = GetSimpleSectionOlinesOfElement(element);
    else if (!IsCustomSectionCode(code) && (w1 + h1 != 0 || w2 + h2 != 0)) {
        const int kind = CombinedSteelKindOfShapeCode(code);
        if (kind != 0)
            o = CreateCombinedSteelSecOlines(kind, int(std::lround(v("xgGg="))), int(std::lround(v("nSec="))),
                                             v("JianJu="), h2, w2, h1, w1, int(std::lround(v("DuiQ="))));
    } else if (IsCustomSectionCode(code))
        o = GetSelDefinitionByForce(code);
    if (o.size() < 2)
        return {};
    if (IsZero(v("JiaQiangSec=") - 1)) {
        // A strengthened section: the outline and a copy of it right below.
        const TOLinesSet parts =
            GetLineValue(o[1], QStringLiteral("COM=")) == 1 ? SplitOlinesByTag1(o) : TOLinesSet{TOLines(), o};
        const double h = GetOlinesLimit(o).MaxY - GetOlinesLimit(o).MinY;
        TOLinesSet all = parts;
        for (qsizetype i = 1; i < parts.size(); ++i)
            all.append(MoveOlinesByOffset(parts[i], 0, -h));
        o = CreateCompositeSecOlines(all);
        if (o.size() < 2)
            return {};
    }
    // The table and the exporters read the element's own definition from line 1
    // (the combined builder writes its own kind code there).
    if (definitionKeys && !IsCustomSectionCode(code))
        SetSecDefinitionKeys(o[1], v("nSec="), v("JianJu="), code, v("xgGg="), w1, h1, w2, h2);
    return o;
}

TOLinesSet TElementSection::ExtractAllElementSecOlinesSet() const
{
    TOLinesSet result{TOLines()};
    for (qsizetype i = 1; i < EleOlines.size(); ++i) {
        TOLines s = ExtractElementSecOlines(EleOlines[i]);
        if (s.size() < 2)
            continue;
        SetLineValue(s[1], QStringLiteral("IE="), EleOlines[i].LineGroupTag);
        result.append(s);
    }
    return result;
}

TOLinesSet TElementSection::ExtractAllSecOlinesSetInTarvola() { return GetAllPagesOlinesSetOfUseType(kSectionKind); }

TStrTable TElementSection::GetElementOlinesSectionTable() const
{
    const TOLinesSet sections = ExtractAllElementSecOlinesSet();
    const qsizetype n = sections.size() - 1;
    TStrTable t(n + 2, QStringList(16));
    const char16_t* headings[] = {u"单元号",
                                  u" 截面类型",
                                  u" 截面规格",
                                  u" 截面个数",
                                  u" 顶加强板宽(cm)",
                                  u" 顶加强板高(cm)",
                                  u" 底加强板宽(cm)",
                                  u" 底加强板高(cm)",
                                  u" 截面间静距(cm)",
                                  u" 截面面积（cm2）",
                                  u" 截面惯性矩Ix（cm4）",
                                  u" 截面宽(cm）",
                                  u" 截面高（cm）"};
    for (int c = 0; c < 13; ++c)
        t[1][c + 1] = QString::fromUtf16(headings[c]);
    for (qsizetype i = 1; i <= n; ++i) {
        const TOLines& s = sections[i];
        const TLine& l1 = s[1];
        auto v = [&](const char* key) { return GetLineValue(l1, QString::fromLatin1(key)); };
        QStringList& row = t[i + 1];
        const int code = int(std::lround(v("xgLx=")));
        row[1] = Num(std::lround(v("IE=")));
        row[2] = SectionTypeNameOfShapeCode(code);
        if (IsCustomSectionCode(code)) {
            for (int c = 3; c <= 9; ++c)
                row[c] = QStringLiteral("-");
        } else {
            row[3] = GetSteelShapeName(code, int(std::lround(v("xgGg="))));
            row[4] = Num(v("nSec="));
            row[5] = Num(v("W1=") * 100);
            row[6] = Num(v("H1=") * 100);
            row[7] = Num(v("W2=") * 100);
            row[8] = Num(v("H2=") * 100);
            row[9] = Num(v("JianJu=") * 100);
        }
        const TSectionData d = GetSectionDataOfSecOlines(s);
        const TOlinesLimit lim = GetOlinesLimit(s);
        row[10] = Num(RoundToSignificant(d.Area * 1e4, 12));
        row[11] = Num(RoundToSignificant(d.Iyc * 1e8, 12));
        row[12] = Num(RoundToDigits(lim.MaxX - lim.MinX, 5) * 100);
        row[13] = Num(RoundToSignificant((d.secYx + d.secYs) * 100, 12));
    }
    return t;
}

void TElementSection::CreateElementOlinesSectionExcellTable() const
{
    const TStrTable t = GetElementOlinesSectionTable();
    ShowStrArrayInExcel(t, int(t.size()), 14, QStringLiteral("单元截面表"));
}
