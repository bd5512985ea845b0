#include "bars/EleMergeSplit.h"

#include "edit/OlinesEdit.h"
#include "builders/BaileyBuilders.h"
#include "builders/EleNumbering.h"
#include "model/FrameModel.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

const QString kRelease = QStringLiteral("!=");
const QString kJY = QStringLiteral("JY=");

int CodeOf(const TLine& l) { return TruncToInt(GetLineValue(l, kRelease)); }

bool Near(const TUserDefPoint& a, const TUserDefPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y) < 1e-4; }

// Where a template is laid on a joint.
TUserDefPoint TemplateReferencePoint(int k, const TOLines& t)
{
    if (k == 2) {
        const TLine top = GetOlinesTopLine(t);
        return GetMidPoint(top.ExtractPoint(0), top.ExtractPoint(1));
    }
    if (k == 8)
        return GetOlinesBottomLine(t).ExtractPoint(0);
    return GetOlinesTopLeftPoint(t);
}

// The first element object with a line through p (at an end or along it).
const TOLines* ObjectThrough(const TOLinesSet& objects, const TUserDefPoint& p)
{
    for (qsizetype i = 1; i < objects.size(); ++i)
        if (objects[i].size() > 1 && !FrameGeo::LinesAtPoint(p, objects[i]).mid(1).isEmpty())
            return &objects[i];
    return nullptr;
}

TEleObjectEdit Rebuild(const TOLines& object, const TLine& replaced, const TOLines& pieces, const TLine* dropped)
{
    TOLines o{object.value(0)};
    for (qsizetype i = 1; i < object.size(); ++i) {
        const TLine& l = object[i];
        if (IsGeometricSameLine(l, replaced)) {
            for (qsizetype k = 1; k < pieces.size(); ++k)
                if (GetLineLength(pieces[k]) >= 1e-6)
                    o.append(pieces[k]);
            continue;
        }
        if (dropped && IsGeometricSameLine(l, *dropped))
            continue;
        if (GetLineLength(l) >= 1e-6)
            o.append(l);
    }
    return {object[1], SortAndNumberEleOlines(o, false)};
}

} // namespace

TOLines DefineMilitaryBeamElements(const TOLines& elements, bool reinforced, int& unfitted)
{
    TOLines list = elements;
    for (qsizetype i = 1; i < list.size(); ++i)
        SetLineValue(list[i], kJY, 0);
    const TPointsSet joints = GetOlinesNoSameEndPoints(list);
    const TOLinesSet templates = CreateMilitaryBeamMemberOlinesSet(reinforced);
    for (qsizetype j = 1; j < joints.size(); ++j)
        for (qsizetype k = 1; k < templates.size(); ++k) {
            const TOLines laid = MoveOlines(templates[k], TemplateReferencePoint(int(k), templates[k]), joints[j]);
            bool whole = false;
            const TOLines given = CopyElementPropertiesToSameLines(laid, list, whole);
            if (whole)
                list = given;
        }
    unfitted = 0;
    for (qsizetype i = 1; i < list.size(); ++i)
        unfitted += GetLineValue(list[i], kJY) == 0;
    return list;
}

int SplitPieceReleaseCode(int f, int index, int count)
{
    if (count <= 1)
        return f;
    const bool first = index == 1, last = index == count;
    if (!first && !last)
        return 2;
    switch (f) {
    case 0: return first ? 3 : 5;
    case 1: return first ? 4 : 6;
    case 2: return 2;
    case 3:
    case 4: return first ? f : 2;
    case 5:
    case 6: return last ? f : 2;
    default: return f;
    }
}

void SetSplitPieceReleases(TOLines& pieces, const TLine& element)
{
    const int f = CodeOf(element);
    const int n = int(pieces.size() - 1);
    double iy = 0;
    if (n > 1 && (f == 0 || f == 1) && GetLineValue(element, QStringLiteral("iy=")) == 0) {
        const double a = GetLineValue(element, QStringLiteral("a="));
        iy = GetLineValue(element, QStringLiteral("ix="));
        if (iy <= 0)
            iy = a * a / 12;
    }
    for (int k = 1; k <= n; ++k) {
        SetLineValue(pieces[k], kRelease, SplitPieceReleaseCode(f, k, n));
        if (iy > 0) {
            SetLineValue(pieces[k], QStringLiteral("iy="), iy);
            SetLineValue(pieces[k], QStringLiteral("iy1="), iy);
        }
    }
}

int MergedReleaseCode(int a, int b)
{
    if (a < 0 || a > 6 || b < 0 || b > 6)
        return a;
    const bool truss = a <= 1 && b <= 1;
    if (truss)
        return a;
    const bool iHinge = a == 0 || a == 1 || a == 3 || a == 4;
    const bool jHinge = b == 0 || b == 1 || b == 5 || b == 6;
    const bool second = a == 1 || a == 4 || a == 6 || (a == 2 && (b == 1 || b == 4 || b == 6));
    if (iHinge && jHinge)
        return second ? 1 : 0;
    if (iHinge)
        return second ? 4 : 3;
    if (jHinge)
        return second ? 6 : 5;
    return 2;
}

TEleObjectEdit MergeTwoEleLines(const TOLinesSet& eleObjects, const TOLines& selection)
{
    if (selection.size() != 3)
        throw TarvolaError(kMergeCountMessage);
    const TLine& l1 = selection[1];
    const TLine& l2 = selection[2];
    const TUserDefPoint S1 = l1.ExtractPoint(0), E1 = l1.ExtractPoint(1);
    const TUserDefPoint S2 = l2.ExtractPoint(0), E2 = l2.ExtractPoint(1);
    TLine merged = l1;
    if (Near(E1, S2)) {
        merged.SetPoint(0, S1);
        merged.SetPoint(1, E2);
        SetLineValue(merged, kRelease, MergedReleaseCode(CodeOf(l1), CodeOf(l2)));
    } else if (Near(E2, S1)) {
        merged.SetPoint(0, S2);
        merged.SetPoint(1, E1);
        SetLineValue(merged, kRelease, MergedReleaseCode(CodeOf(l2), CodeOf(l1)));
    } else {
        throw TarvolaError(kMergeApartMessage);
    }
    if (l1.IsArc() || l2.IsArc())
        throw TarvolaError(kMergeApartMessage);
    const TOLines* object = ObjectThrough(eleObjects, S1);
    if (!object)
        throw TarvolaError(kNoEleObjectMessage);
    return Rebuild(*object, l1, {TLine(), merged}, &l2);
}

TEleObjectEdit SplitEleLineByLengths(const TOLinesSet& eleObjects, const TOLines& selection,
                                     const QStringList& lengthTexts)
{
    if (selection.size() != 2)
        throw TarvolaError(kSplitCountMessage);
    const TLine& line = selection[1];
    const TOLines* object = ObjectThrough(eleObjects, line.ExtractPoint(0));
    if (!object)
        throw TarvolaError(kNoEleObjectMessage);
    QList<double> lengths{0.0};
    double sum = 0;
    for (const QString& text : lengthTexts) {
        const double v = StrToFloat(text.trimmed());
        if (v < 0)
            throw TarvolaError(QStringLiteral("单元分段长度不能为负数,修改后再操作"));
        lengths.append(v);
        sum += v;
    }
    if (RoundToDigits(std::abs(sum - GetLineLength(line)), 5) != 0)
        throw TarvolaError(kSplitSumMessage);
    // Pieces of no length are left out before the ends take the releases,
    // so the last piece that remains carries the element's j end.
    const TOLines all = SplitLineByLengths(line, lengths);
    TOLines pieces{TLine()};
    for (qsizetype k = 1; k < all.size(); ++k)
        if (GetLineLength(all[k]) >= 1e-6)
            pieces.append(all[k]);
    SetSplitPieceReleases(pieces, line);
    return Rebuild(*object, line, pieces, nullptr);
}
