#include "featurelines/TrestleBasketFeatures.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kTzx = QStringLiteral("TZX=");
[[noreturn]] void refuse(const char16_t* text) { throw TarvolaError(QString::fromUtf16(text)); }

void requireSelection(const TOLinesSet& objects)
{
    if (objects.size() < 2)
        refuse(u"没有选择对象，操作失败!");
}

void requireOneObject(const TOLinesSet& objects)
{
    requireSelection(objects);
    if (objects.size() > 2)
        refuse(u"所选对象不能多于一个");
}

void requireSingleLines(const TOLinesSet& objects, bool vertical)
{
    requireSelection(objects);
    for (qsizetype k = 1; k < objects.size(); ++k) {
        if (objects[k].size() != 2)
            refuse(u"所选对象的线段根数必须为1");
        if (vertical ? !IsVerticalLine(objects[k][1]) : !IsHorizontalLine(objects[k][1]))
            refuse(vertical ? u"所选对象必须是铅直线" : u"所选对象必须是水平线");
    }
}

TOLines marked(TOLines o, int kind, int code)
{
    SetOlinesUseTypeExceptTextAndArrow(kind, o);
    SetLineValue(o[1], kTzx, code);
    return o;
}

void markEveryLine(TOLinesSet& s, int code)
{
    for (qsizetype k = 1; k < s.size(); ++k)
        for (qsizetype i = 1; i < s[k].size(); ++i)
            SetLineValue(s[k][i], kTzx, code);
}

// The objects left to right by their top-left corners.
TOLinesSet orderedFromLeft(const TOLinesSet& objects)
{
    TOLinesSet s = objects.mid(1);
    std::stable_sort(s.begin(), s.end(), [](const TOLines& a, const TOLines& b) {
        return GetOlinesTopLeftPoint(a).X < GetOlinesTopLeftPoint(b).X;
    });
    s.prepend(TOLines());
    return s;
}

void replaceOnPage(const TOLinesSet& removed, const TOLinesSet& added)
{
    const TPageStoreRollback keepPage;
    DeleteOlinesSetFromMylines(removed);
    AddOlinesSetToMylines(added);
}

} // namespace

void ConvertTrestleFeature(const TOLinesSet& objects, int item, const TTrestleFeatureInputs& in)
{
    if (item < 0 || item >= kTrestleFeatureItems)
        refuse(u"特征线类型不正确");
    const int t = item + 21;
    TOLinesSet removed = objects, added{TOLines()};
    if (t <= 27) {
        requireOneObject(objects);
        if (objects[1].size() < 2 || objects[1][1].LineGroupUseType != kEleObjectKind)
            refuse(u"所选对象必须为一个杆件有限元对象");
        added.append(marked(objects[1], kEleObjectKind, t));
    } else if (t <= 31) {
        requireSingleLines(objects, true);
        added = orderedFromLeft(objects);
        for (qsizetype k = 1; k < added.size(); ++k)
            added[k] = marked(added[k], kTrestleFeatureKind, t);
        if (t <= 30) {
            SetLineValue(added[1][1], QStringLiteral("SH="), 1);
            SetLineValue(added.last()[1], QStringLiteral("SH="), 1);
        }
    } else if (t == 32 || t == 34) {
        requireOneObject(objects);
        requireSingleLines(objects, false);
        if (t == 34) {
            TOLines o = marked(objects[1], kTrestleFeatureKind, t);
            SetLineValue(o[1], QStringLiteral("HouDu="), in.First);
            SetLineValue(o[1], QStringLiteral("RongZhong="), in.Second);
            added.append(o);
        } else {
            added = GetTrailerOlinesSet(objects[1][1], in.Second, in.First, in.Width, in.DL);
            markEveryLine(added, t);
            for (qsizetype k = 1; k < added.size(); ++k) {
                SetLineValue(added[k][1], QStringLiteral("P="), in.First);
                SetLineValue(added[k][1], QStringLiteral("Len="), in.Second);
                SetLineValue(added[k][1], QStringLiteral("Width="), in.Width);
                SetLineValue(added[k][1], QStringLiteral("DL="), in.DL);
            }
        }
    } else { // 33: vehicle wheel loads from the selected concentrated loads
        requireSelection(objects);
        // Only the load objects are replaced; other selected objects stay.
        removed = {TOLines()};
        for (qsizetype k = 1; k < objects.size(); ++k) {
            const TOLines& o = objects[k];
            if (o.size() == 2 && o[1].LineGroupUseType == kJointLoadKind && IsVerticalLine(o[1]))
                removed.append(o);
        }
        if (removed.size() < 2)
            refuse(u"所选对象中必须包含集中荷载");
        added = GetCarOlinesSet(removed, in.Width, in.DL);
        markEveryLine(added, t);
        for (qsizetype k = 1; k < added.size(); ++k) {
            SetLineValue(added[k][1], QStringLiteral("Width="), in.Width);
            SetLineValue(added[k][1], QStringLiteral("DL="), in.DL);
        }
    }
    replaceOnPage(removed, added);
}

void ConvertBasketFeature(const TOLinesSet& objects, int item, const TBasketWeights& w)
{
    if (item < 0 || item >= kBasketFeatureItems)
        refuse(u"特征线类型不正确");
    const int t = item + 1;
    TOLinesSet added{TOLines()};
    if (t <= 8) {
        requireOneObject(objects);
        if (objects[1].size() < 2 || objects[1][1].LineGroupUseType != kEleObjectKind)
            refuse(u"所选对象必须是杆件有限元对象");
        added.append(marked(objects[1], kEleObjectKind, t));
    } else {
        if (t <= 14)
            requireSingleLines(objects, true);
        else
            requireSelection(objects);
        for (qsizetype k = 1; k < objects.size(); ++k) {
            if (objects[k].size() < 2)
                continue;
            TOLines o = marked(objects[k], kBasketFeatureKind, t);
            if (t == 15) {
                SetLineValue(o[1], QStringLiteral("GLW="), w.Total);
                SetLineValue(o[1], QStringLiteral("GLOutW="), w.Outer);
                SetLineValue(o[1], QStringLiteral("GLInW="), w.Inner);
                SetLineValue(o[1], QStringLiteral("GLBtmW="), w.Bottom);
            }
            added.append(o);
        }
    }
    replaceOnPage(objects, added);
}
