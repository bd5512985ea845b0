#include "bars/EleEditing.h"

#include "bars/BaileyMembers.h"
#include "appf/Appf.h"
#include "builders/EleNumbering.h"
#include "model/FrameModel.h"
#include "analysis/FrameResults.h"
#include "influence/InfluenceLines.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "objects/GeoEquality.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
void Set(TLine& l, const char* k, double v) { SetLineValue(l, QString::fromLatin1(k), v); }
bool IsElementLine(const TLine& l) { return l.LineGroupUseType >= 20 && l.LineGroupUseType <= 25; }
bool IsTruss(const TLine& l)
{
    const double c = std::round(Key(l, "!="));
    return c == 0 || c == 1;
}
void ClearBending(TLine& l)
{
    Set(l, "iy=", 0);
    Set(l, "iy1=", 0);
}

} // namespace

TEleObjectEdit SplitEleLinesEqually(const TOLinesSet& objectsAtStart, const TOLines& picked, int n)
{
    if (picked.size() < 2)
        throw TarvolaError(kSplitNoElementMessage);
    if (objectsAtStart.size() != 2)
        throw TarvolaError(kSplitManyObjectsMessage);
    const TOLines& model = objectsAtStart[1];
    TOLines rebuilt{model.value(0)};
    for (qsizetype i = 1; i < picked.size(); ++i) {
        TOLines pieces = GetEvenDividedOlinesOfLine(picked[i], std::max(n, 1));
        for (qsizetype k = 1; k < pieces.size(); ++k) {
            const TLine geometry = pieces[k];
            pieces[k] = picked[i];
            pieces[k].SetPoint(0, geometry.ExtractPoint(0));
            pieces[k].SetPoint(1, geometry.ExtractPoint(1));
            pieces[k].r = geometry.r;
        }
        SetSplitPieceReleases(pieces, picked[i]);
        rebuilt.append(pieces.mid(1));
    }
    for (qsizetype i = 1; i < model.size(); ++i)
        if (!IsLineInOlines(model[i], picked))
            rebuilt.append(model[i]);
    return {model[1], SortAndNumberEleOlinesII(rebuilt)};
}

TEleObjectEdit RemoveEleLines(const TOLines& model, const TOLines& selected)
{
    TOLines kept{model.value(0)};
    for (qsizetype i = 1; i < model.size(); ++i) {
        bool same = false;
        for (qsizetype k = 1; k < selected.size() && !same; ++k)
            same = IsGeometricSameLine(model[i], selected[k]);
        if (!same)
            kept.append(model[i]);
    }
    return {model.value(1), SortAndNumberEleOlines(kept, false)};
}

TOLines MergeEleModels(const TOLinesSet& models)
{
    if (models.size() < 3)
        throw TarvolaError(kFewModelsMessage);
    TOLines joined{TLine()};
    for (qsizetype i = 1; i < models.size(); ++i)
        joined.append(models[i].mid(1));
    TOLines o = SortAndNumberEleOlines(joined, false);
    if (o.size() > 1 && Key(o[1], "BLJ=") == 1)
        HingeBaileyLinks(o);
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].LineGroupUseType != 110 && o[i].LineGroupUseType != 59)
            o[i].LineGroupUseType = 20;
    return o;
}

TOLines SetEleReleaseCode(const TOLines& lines, int c)
{
    TOLines out = lines;
    for (qsizetype i = 1; i < out.size(); ++i) {
        if (!IsElementLine(out[i]))
            continue;
        Set(out[i], "!=", c);
        if (c == 0 || c == 1)
            ClearBending(out[i]);
    }
    return out;
}

TOLines ModifyEleParameters(const TOLines& lines, const TEleParameters& p)
{
    TOLines out = lines;
    for (qsizetype i = 1; i < out.size(); ++i) {
        TLine& l = out[i];
        if (!IsElementLine(l))
            continue;
        if (p.setModulus)
            Set(l, "em=", p.modulus);
        if (p.setUnitWeight)
            Set(l, "r=", p.unitWeight);
        if (p.setInertia) {
            Set(l, "iy=", p.inertia);
            Set(l, "iy1=", p.inertia);
        }
        if (p.setArea) {
            Set(l, "a=", p.area);
            Set(l, "a1=", p.area);
        }
        // A new modulus or unit weight leaves the section, and so the edge
        // stresses of every element, as it was.
        if (p.setArea || p.setInertia)
            for (const char* k : {"ys=", "yx=", "ys1=", "yx1="})
                Set(l, k, p.sectionHeight / 2);
        if (IsTruss(l))
            ClearBending(l);
    }
    return out;
}

TOLines SetStandardMaterial(const TOLines& lines, int item)
{
    static const double table[4][2] = {{78, 206000000}, {25, 35000000}, {7.5, 9000000}, {7.5, 3100000}};
    TOLines out = lines;
    if (item < 0 || item > 3)
        return out;
    for (qsizetype i = 1; i < out.size(); ++i)
        if (IsElementLine(out[i])) {
            Set(out[i], "r=", table[item][0]);
            Set(out[i], "em=", table[item][1]);
        }
    return out;
}

TOLines SuperposeModels(const TOLinesSet& models)
{
    if (models.size() < 3)
        throw TarvolaError(kFewModelsMessage);
    TOLines r = models[1];
    for (qsizetype i = 2; i < models.size(); ++i)
        r = SuperposeEleResults(r, models[i], 1, 1);
    return r;
}

TOLines ElementInfluenceLine(const TOLines& model, int element, const TOLines& supports, TOLinesSet& page)
{
    const QList<int> joints = GetDeckLoadedJoints(model);
    if (joints.size() < 2)
        throw TarvolaError(kInflNoDeckMessage);
    Tappf s;
    s.eleOlines = model;
    s.SDBOlines = SetSameDisplacementDofNumbers(model, page);
    s.supOlines = supports;
    s.isInfluenceLineCalculation = true;
    return s.GetInflunceLineOfPlaneFrame(element, joints);
}
