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
// Height of the crawler diagram and number of its load arrows.
constexpr double kCrawlerHeight = 1.0;
constexpr int kCrawlerArrows = 5;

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
    DeleteOlinesSetFromMylines(removed);
    AddOlinesSetToMylines(added);
}

} // namespace

TOLinesSet GetTrailerOlinesSet(const TLine& line, double len, double p, double width, double dl)
{
    const TLine base = GetLineFromLeftToRight(line);
    const TUserDefPoint m = GetLineMiddlePoint(base);
    const TUserDefPoint a{m.X - len / 2, m.Y}, b{m.X + len / 2, m.Y};
    TOLines o{TLine()};
    o.append(GetLineFromTwoPoint(a, b));
    o.append(GetLineFromTwoPoint({a.X, a.Y + kCrawlerHeight}, {b.X, b.Y + kCrawlerHeight}));
    for (int k = 0; k < kCrawlerArrows; ++k) {
        const double x = a.X + len * k / (kCrawlerArrows - 1);
        o.append(GetLineFromTwoPoint({x, a.Y + kCrawlerHeight}, {x, a.Y}));
    }
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kCrawlerLoadKind;
        o[i].LineColor = 255;
    }
    SetLineValue(o[1], QStringLiteral("q="), len > 0 ? p / len : 0);
    Q_UNUSED(width);
    Q_UNUSED(dl);
    return {TOLines(), o};
}

TOLinesSet GetCarOlinesSet(const TOLines& loadLines, double width, double dl)
{
    Q_UNUSED(width);
    TOLinesSet s{TOLines()};
    for (qsizetype i = 1; i < loadLines.size(); ++i) {
        const TLine load = loadLines[i];
        const TUserDefPoint p = load.ExtractPoint(0), q = load.ExtractPoint(1);
        const TUserDefPoint low = p.Y < q.Y ? p : q;
        TOLines o{TLine(), load, GetLineFromTwoPoint({low.X - dl / 2, low.Y}, {low.X + dl / 2, low.Y})};
        for (qsizetype k = 1; k < o.size(); ++k) {
            o[k].LineGroupUseType = kVehicleLoadKind;
            o[k].LineColor = 255;
        }
        SetLineValue(o[1], QStringLiteral("p="), GetLineValue(load, QStringLiteral("p=")));
        s.append(o);
    }
    return s;
}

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
        TOLines loads{TLine()};
        removed = {TOLines()};
        for (qsizetype k = 1; k < objects.size(); ++k) {
            const TOLines& o = objects[k];
            if (o.size() == 2 && o[1].LineGroupUseType == kJointLoadKind && IsVerticalLine(o[1])) {
                loads.append(o[1]);
                removed.append(o);
            }
        }
        if (loads.size() < 2)
            refuse(u"所选对象中必须包含集中荷载");
        added = GetCarOlinesSet(loads, in.Width, in.DL);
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
