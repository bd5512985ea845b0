#include "bars/EleSelector.h"

#include "model/FrameModel.h"
#include "frames/OlinesFrames.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <cmath>

using namespace FrameGeo;

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
QString F(double v) { return FloatToStr(v == 0 ? 0.0 : v); }

TLine Marker(const TUserDefPoint& from, double p)
{
    TLine l = MakeLine(from, {from.X, from.Y - p});
    l.LineGroupUseType = 59;
    l.LineColor = 0x0000FF;
    return l;
}

TLine NoMarker()
{
    TLine l;
    l.lsDeleted = true;
    return l;
}

} // namespace

TOLines GetSelectorEleLines(const TOLines& selector)
{
    if (selector.size() < 2)
        return TOLines{TLine()};
    const int type = int(std::trunc(Key(selector[1], "selectObjectType=")));
    const TOLines taken = type != 0 ? GetMylinesLinesInRect(selector) : GetMylinesLinesInOrCrossingRect(selector);
    TOLines r{TLine()};
    for (qsizetype k = 1; k < taken.size(); ++k)
        if (taken[k].LineGroupUseType == kEleObjectKind)
            r.append(taken[k]);
    return r;
}

TOLines FilterEleLinesByRange(const TOLines& lines, int range)
{
    TOLines r{TLine()};
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const TUserDefPoint a = StartPoint(lines[k]), b = EndPoint(lines[k]);
        const bool h = std::abs(a.Y - b.Y) <= 1e-6, v = std::abs(a.X - b.X) <= 1e-6;
        if (range == 0 || (range == 1 && h) || (range == 2 && v) || (range == 3 && !h && !v))
            r.append(lines[k]);
    }
    return r;
}

QList<QStringList> CreateElementTable(int mode, const TOLines& ele)
{
    static const char* const heads[4][13] = {
        {},
        {"单元号", " Ni(kN)", " Qi(kN)", " Mi(kN.m)", " Nj(kN)", " Qj(kN)", " Mj(kN.m)"},
        {"单元号", " Ui(*1000)", " Vi(*1000)", " θi(*1000)", " Uj(*1000)", " Vj(*1000)", " θj(*1000)"},
        {"单元号", "节点i", "节点j", "i节点X(m)", "i节点Y(m)", "j节点X(m)", "j节点Y(m)", "弹模(kN/m2)", "长度(cm)",
         "面积(cm2)", "惯性矩Ix(cm4)", "容重(kN/m3)"}};
    const int cols = mode == 3 ? 12 : 7;
    QList<QStringList> t;
    t << QStringList();
    QStringList head{QString()};
    for (int c = 0; c < cols; ++c)
        head << QString::fromUtf8(heads[mode][c]);
    t << head;
    auto small = [](double v) { return v > 0.1 ? RoundToDigits(v, 3) : v; };
    for (qsizetype k = 1; k < ele.size(); ++k) {
        const TLine& l = ele[k];
        QStringList row{QString(), QString::number(l.LineGroupTag)};
        if (mode == 1 || mode == 2) {
            const char* const keys[2][6] = {{"f1=", "f2=", "f3=", "f4=", "f5=", "f6="},
                                            {"d1=", "d2=", "d3=", "d4=", "d5=", "d6="}};
            for (const char* key : keys[mode - 1])
                row << F(Key(l, key));
        } else {
            const TUserDefPoint a = StartPoint(l), b = EndPoint(l);
            row << QString::number(l.tag1) << QString::number(l.tag2) << F(RoundToDigits(a.X, 5))
                << F(RoundToDigits(a.Y, 5)) << F(RoundToDigits(b.X, 5)) << F(RoundToDigits(b.Y, 5)) << F(Key(l, "em="))
                << F(RoundToDigits(Length(l) * 100, 3)) << F(small(Key(l, "a=") * 10000))
                << F(small(Key(l, "iy=") * 100000000)) << F(Key(l, "r="));
        }
        t << row;
    }
    return t;
}

TEleExtreme FindMaxAxialForce(const TOLines& ele, double p)
{
    TEleExtreme e;
    e.marker = NoMarker();
    for (qsizetype k = 1; k < ele.size(); ++k) {
        const double n = Key(ele[k], "f4=");
        if (std::abs(n) > std::abs(e.value)) {
            e.value = n;
            e.element = ele[k].LineGroupTag;
            e.marker = Marker(MiddlePoint(ele[k]), p);
        }
    }
    return e;
}

TEleExtreme FindMaxVerticalDisplacement(const TOLines& ele, double p)
{
    TEleExtreme e;
    e.marker = NoMarker();
    for (qsizetype k = 1; k < ele.size(); ++k) {
        for (const auto& [key, end] : {std::pair{"d2=", false}, std::pair{"d5=", true}}) {
            const double v = Key(ele[k], key);
            if (std::abs(v) > std::abs(e.value)) {
                e.value = v;
                e.element = ele[k].LineGroupTag;
                e.marker = Marker(end ? EndPoint(ele[k]) : StartPoint(ele[k]), p);
            }
        }
    }
    return e;
}
