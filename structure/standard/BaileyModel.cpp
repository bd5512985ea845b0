#include "standard/BaileyModel.h"

#include "bars/BaileyMembers.h"
#include "builders/BaileyBuilders.h"
#include "builders/BeamBuilders.h"
#include "canvas/Canvas.h"
#include "kernel/TextObjects.h"
#include "tables/TableProcess.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

void Set(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

TOLines OneLine(const TLine& l) { return TOLines{TLine{}, l}; }

// A vertical support 0.4 long hanging from p.
TOLines SupportAt(const TUserDefPoint& p, int type)
{
    TLine l = GetLineFromTwoPoint(p, {p.X, p.Y - 0.4});
    l.LineGroupUseType = kSupportKind;
    l.LineColor = 255;
    Set(l, "r1=", 1);
    Set(l, "r2=", 1);
    Set(l, "supportType=", type);
    return OneLine(l);
}

bool IsHorizontal(const TLine& l) { return std::fabs(l.Points[0].Y - l.Points[1].Y) <= 1e-6; }

// Weight of a Bailey line per metre (kN/m): 270 kg a panel of 3 m and layer,
// 80 kg a reinforcing chord of a panel (the outer top and bottom chord).
double LineWeight(bool reinforced, bool doubleLayer)
{
    const double panel = 2.7 / 3, chord = 0.8 / 3;
    return (doubleLayer ? 2 : 1) * panel + (reinforced ? 2 * chord : 0);
}

} // namespace

TOLinesSet BuildBaileyTrussModel(const TUserDefPoint& basePt, const TBaileyInputs& in)
{
    TLine keys;
    Set(keys, "BlpCount=", std::max(1, in.panels));
    Set(keys, "Two=", in.doubleLayer ? 2 : 0);
    Set(keys, "UP=", in.topReinforced ? 1 : 0);
    Set(keys, "DOWN=", in.bottomReinforced ? 1 : 0);
    Set(keys, "q=", in.q);
    const TOLinesSet built = CreateBeiLeiBeamModelOlinesSet(basePt, keys);
    TOLines ele = built[1];
    // The section-steel description of every member: chords two channels
    // 0.08 apart, web members one I-beam; no plate dimensions.
    for (qsizetype i = 1; i < ele.size(); ++i) {
        TLine& l = ele[i];
        if (!IsHorizontal(l)) {
            Set(l, "nSec=", 1);
            Set(l, "JianJu=", 0);
        }
        for (const char* k : {"W1=", "H1=", "W2=", "H2="})
            Set(l, k, 0);
    }

    TOLinesSet out{TOLines{}};
    if (built.size() > 2)
        for (qsizetype i = 1; i < built[2].size(); ++i)
            out.append(OneLine(built[2][i]));
    const TOlinesLimit box = GetOlinesLimit(ele);
    const double x0 = box.MinX, y0 = box.MinY, length = 3.0 * std::max(1, in.panels);
    if (in.leftSupport)
        out.append(SupportAt({x0 + 0.1, y0}, 2));
    if (in.midSupport)
        out.append(SupportAt({x0 + length / 2, y0}, 1));
    if (in.rightSupport)
        out.append(SupportAt({x0 + length - 0.1, y0}, 1));
    out.append(ele);
    return out;
}

TEquivalentSection BaileyEquivalentSection(bool topReinforced, bool bottomReinforced, bool doubleLayer)
{
    if (topReinforced != bottomReinforced)
        throw TarvolaError(QStringLiteral("相当梁模型其上下弦杆必须均加强或均不加强，不支持一根加强一根不加强。"));
    const bool r = topReinforced;
    TEquivalentSection s;
    s.iy = r ? (doubleLayer ? 0.022981276 : 0.005774344) : (doubleLayer ? 0.010742944 : 0.002504972);
    s.a = LineWeight(r, doubleLayer) / 78.5;
    return s;
}

TOLinesSet BuildBaileyEquivalentBeam(const TUserDefPoint& b, const TBaileyInputs& in)
{
    const TEquivalentSection sec = BaileyEquivalentSection(in.topReinforced, in.bottomReinforced, in.doubleLayer);
    const double length = 3.0 * std::max(1, in.panels);
    const TLine beam = GetLineFromTwoPoint(b, {b.X + length, b.Y});
    TOLines supports{TLine{}};
    auto vertical = [&](double x) { supports.append(GetLineFromTwoPoint({x, b.Y + 1}, {x, b.Y - 1})); };
    if (in.midSupport)
        vertical(b.X + length / 2);
    if (in.leftSupport)
        vertical(b.X + 0.1);
    if (in.rightSupport)
        vertical(b.X + length - 0.1);
    const TOLinesSet built = TELECreator().GetELEOlinesSetFromHorLineAndVerOlinesOfEnvenLoad(
        beam, supports, in.q, beam, TOLines{}, false, 0.5, 0.2, 0.3);
    TOLinesSet out{TOLines{}};
    TOLines ele;
    for (qsizetype i = 1; i < built.size(); ++i) {
        const TOLines& o = built[i];
        if (o.size() > 1 && o[1].LineGroupUseType == kEleObjectKind) {
            if (ele.isEmpty())
                ele = o;
            continue;
        }
        out.append(o);
    }
    for (qsizetype i = 1; i < ele.size(); ++i) {
        TLine& l = ele[i];
        Set(l, "ww=", 0);
        Set(l, "hh=", 0);
        Set(l, "em=", 2.06e8);
        Set(l, "r=", 78.5);
        Set(l, "iy=", sec.iy);
        Set(l, "ix=", sec.iy);
        Set(l, "a=", sec.a);
        Set(l, "a1=", sec.a);
        Set(l, "iy1=", sec.iy);
    }
    if (!ele.isEmpty())
        out.append(ele);
    return out;
}

QList<QStringList> BaileyMemberTableCells() { return BaileyMemberTable(); }

QString BaileyMemberTableTitle() { return QStringLiteral("                  贝雷架杆件参数表               "); }

TOLines BuildBaileyMemberTableObject(const TUserDefPoint& basePt, double h)
{
    static TCanvas canvas;
    QList<QStringList> cells;
    const QList<QStringList> all = BaileyMemberTableCells();
    for (qsizetype r = 1; r < all.size(); ++r)
        cells.append(all[r].mid(1, 5));
    const QList<double> rows(5, -1.2 * h);
    const QList<double> cols{5.6 * h, 8.4 * h, 8.4 * h, 8.4 * h, 8.4 * h};
    TOLines table;
    CreateStringTableOlines(canvas, basePt, rows, table, cells, cols, h);
    const TOlinesLimit box = GetOlinesLimit(table);
    const TUserDefPoint e{box.MaxX, box.MaxY + 1.3 * h};
    const QString title = BaileyMemberTableTitle();
    const double w = GetTextLength(canvas, title + QStringLiteral("ssss"), h);
    const TOLines text = CreateTextOlinesAtPoint(canvas, {e.X - 1.2 * w, e.Y}, title, 0, h);
    for (qsizetype i = 1; i < text.size(); ++i)
        table.append(text[i]);
    return table;
}
