#include "analysis/FrameResults.h"

#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "place/OlinesPlace.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "select/OlinesSelect.h"

#include <algorithm>
#include <array>

namespace {

const std::array<const char*, 6> kF = {"f1=", "f2=", "f3=", "f4=", "f5=", "f6="};
const std::array<const char*, 6> kD = {"d1=", "d2=", "d3=", "d4=", "d5=", "d6="};

double Get(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
void Set(TLine& l, const char* k, double v) { SetLineValue(l, QString::fromLatin1(k), v); }

TOLines Scaled(const TOLines& o, double f)
{
    TOLines r = o;
    for (qsizetype k = 1; k < r.size(); ++k)
        for (const auto* keys : {&kF, &kD})
            for (const char* key : *keys)
                Set(r[k], key, f * Get(r[k], key));
    return r;
}

// The six end forces with the j end's signs reversed.
std::array<double, 6> Internal(const TLine& l, const std::array<const char*, 6>& keys)
{
    std::array<double, 6> v{};
    for (int i = 0; i < 6; ++i)
        v[i] = (i < 3 ? 1 : -1) * Get(l, keys[i]);
    return v;
}

void SetElementKeys(TOLinesSet& s, double fdIndex, double mark)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        for (qsizetype k = 1; k < s[i].size(); ++k)
            if (s[i][k].LineGroupUseType == kEleObjectKind) {
                Set(s[i][k], "fdIndex=", fdIndex);
                Set(s[i][k], "elementMark=", mark);
            }
}

} // namespace

TOLines SuperposeEleResults(const TOLines& a, const TOLines& b, double fB, double fA)
{
    if (a.size() < 2 && b.size() < 2)
        return {};
    if (b.size() < 2)
        return Scaled(a, fA);
    if (a.size() < 2)
        return Scaled(b, fB);
    TOLines r = a;
    for (qsizetype k = 1; k < r.size(); ++k)
        for (const auto* keys : {&kF, &kD})
            for (const char* key : *keys)
                Set(r[k], key, fA * Get(a[k], key) + (k < b.size() ? fB * Get(b[k], key) : 0));
    return r;
}

TOLines CombineEleResultsOfCases(const TOLines& a, const TOLines& b)
{
    if (a.size() < 2)
        return {};
    TOLines r = a;
    for (qsizetype k = 1; k < r.size(); ++k) {
        const std::array<double, 6> fa = Internal(a[k], kF);
        // A line without a partner in B (models of unequal size) is its own
        // envelope.
        const std::array<double, 6> fb = k < b.size() ? Internal(b[k], kF) : fa;
        std::array<double, 6> hi{}, lo{};
        for (int i = 0; i < 6; ++i) {
            hi[i] = std::max(fa[i], fb[i]);
            lo[i] = std::min(fa[i], fb[i]);
        }
        if (Get(a[k], "bt=") == 1) {
            const std::array<double, 6> da = Internal(a[k], kD);
            for (int i = 0; i < 6; ++i)
                lo[i] = std::min(lo[i], da[i]);
        }
        for (int i = 0; i < 6; ++i) {
            Set(r[k], kF[i], (i < 3 ? 1 : -1) * hi[i]);
            Set(r[k], kD[i], (i < 3 ? 1 : -1) * lo[i]);
        }
        Set(r[k], "bt=", 1);
    }
    return r;
}

void AddModelResultPages(const TOLinesSet& solved)
{
    TOLinesSet m = solved;
    SetElementKeys(m, 0, 0);
    m = PlaceOlinesSetOnNearestRectangle(m, 1, 6);
    AppendOlinesSetToMylines(m);
    DeleteOlinesOfUseTypeFromSet(m, kDistributedLoadKind);
    DeleteOlinesOfUseTypeFromSet(m, kJointLoadKind);
    m = MoveOlinesSetRightByWidth(m, 1);
    SetElementKeys(m, 3, 5);
    AppendOlinesSetToMylines(m);
    m = MoveOlinesSetRightByWidth(m, 1);
    SetElementKeys(m, 0, 6);
    AppendOlinesSetToMylines(m);
}

int MakeOlinesNamesUnique(TOLinesSet& set)
{
    int code = 0;
    for (qsizetype i = 1; i + 1 < set.size(); ++i) {
        if (set[i].size() < 2)
            continue;
        const QString name = GetLineAngleBracketText(set[i][1]);
        int k = 0;
        for (qsizetype j = i + 1; j < set.size(); ++j)
            if (set[j].size() > 1 && GetLineAngleBracketText(set[j][1]) == name) {
                SetLineAngleBracketText(set[j][1], name + u'-' + QString::number(++k));
                code = -100;
            }
    }
    return code;
}
