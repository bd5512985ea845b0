#include "EngineeringModes.h"

#include "forms/remain.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "kernel/TextObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QTextEdit>

#include <cmath>

namespace {
constexpr TColor kBlue = 0xFF0000;

// The object of the page with a line through p (empty when none).
TOLines ObjectAtPoint(const TUserDefPoint& p)
{
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype k = 1; k < page.size(); ++k)
        for (qsizetype i = 1; i < page[k].size(); ++i)
            if (IsPointOnLineOrArc(p, page[k][i]))
                return page[k];
    return {};
}

QString Num(double v) { return FloatToStr(v); }

double Round(double v, int digits) { return RoundToDigits(v, digits); }
} // namespace

void FinishPolyLineByDoubleClick(TDrawingModes& modes, TProjectManager& manager)
{
    const TPageStoreRollback keepPage;
    if (modes.FinishCurveGuideLine())
        return;
    const int parameter = modes.ModeParameter;
    if (modes.CreatePolyLineOlines()) {
        TOLines o = GetLastOlinesOfMylines();
        const TLine old = o.size() > 1 ? o[1] : TLine{};
        TWindowData* w = manager.GetActiveWindowData();
        if (o.size() > 1 && w && w->enviromentStyleType == 2) {
            SetLineValue(o[1], QStringLiteral("LineCount="), double(o.size() - 1));
            SetLineValue(o[1], QStringLiteral("isRoad="), 1);
        }
        if (o.size() > 1 && parameter == 123456789) {
            ClearLineStrAndTags(o[1]);
            SetOlinesUseTypeExceptTextAndArrow(1919, o);
            const TUserDefPoint start = o[1].ExtractPoint(0);
            // The object the indicator starts on, other than itself.
            DeleteMylinesOlinesOfLine(old);
            const TOLines base = ObjectAtPoint(start);
            if (base.size() > 1) {
                if (base[1].LineGroupUseType == 1619)
                    SetLineValue(o[1], QStringLiteral("ShowH="), 1);
                if (base[1].LineGroupUseType == 7661 || (base.size() > 2 && base[2].LineGroupUseType == 7661)) {
                    SetLineValue(o[1], QStringLiteral("NAM="), 1);
                    SetLineAngleBracketText(o[1], FormatText(QStringLiteral("H:%.4f"), {start.Y}));
                }
            }
            SetLineValue(o[1], QStringLiteral("IsNotShow="), 1);
            SetLineValue(o[1], QStringLiteral("ShowH="),
                         w ? GetLineValue(w->measureLine, QStringLiteral("ShowH=")) : 0);
            SetOlinesLineColor(kBlue, o);
            AppendOlinesToMylines(o);
        } else if (o.size() > 1) {
            ReplaceMylinesOlinesOfLine(old, o);
        }
    }
    modes.ResetDrawingModes();
    if (parameter == 123456789)
        modes.StartIndicatorLineMode();
}

void FinishBoundaryLineByDoubleClick(TDrawingModes& modes)
{
    if (!modes.CreatePolyLineOlines()) {
        modes.ResetDrawingModesAndSelection();
        return;
    }
    TOLines o = GetLastOlinesOfMylines();
    DeleteLastOlinesFromMylines();
    if (o.size() > 1) {
        SetLineValue(o[1], QStringLiteral("JX="), 4);
        SetOlinesUseTypeExceptTextAndArrow(152, o);
        SetOlinesLineColor(kBlue, o);
        AppendOlinesToMylines(o);
    }
    modes.ResetDrawingModesAndSelection();
}

void PlacePendingOlinesAtPoint(TDrawingModes& modes, const TUserDefPoint& u)
{
    if (modes.TempDrawOlines.size() > 1)
        AppendOlinesToMylines(MoveOlines(modes.TempDrawOlines, modes.TempDrawOlines[1].ExtractPoint(0), u));
    modes.TempDrawOlines.clear();
    modes.ResetDrawingModesAndSelection();
}

QList<QStringList> BuildElementInternalForceTable(int kind, const TOLines& elements)
{
    const auto v = [](const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); };
    QStringList titles{QStringLiteral("单元号")};
    switch (kind) {
    case 1:
        titles << " Ni(kN)"
               << " Qi(kN)"
               << " Mi(kN.m)"
               << " Nj(kN)"
               << " Qj(kN)"
               << " Mj(kN.m)";
        break;
    case 2:
        titles << " Ui(*1000)"
               << " Vi(*1000)" << QStringLiteral(" θi(*1000)") << " Uj(*1000)"
               << " Vj(*1000)" << QStringLiteral(" θj(*1000)");
        break;
    case 3:
        titles << QStringLiteral("节点i") << QStringLiteral("节点j") << QStringLiteral("弹模(kN/m2)")
               << QStringLiteral("长度(m)") << QStringLiteral("面积(m2)") << QStringLiteral("惯性矩(m4)")
               << QStringLiteral("容重(kN/m3)");
        break;
    case 6:
        titles << " Ni(kN)" << QStringLiteral(" σ(Mpa)") << QStringLiteral(" σmax(Mpa)") << QStringLiteral("安全系数");
        break;
    case 7:
        titles << " Cigma_is(MPa)"
               << " Cigma_ix(MPa)"
               << " Cigma_js(MPa)"
               << " Cigma_jx(MPa)";
        break;
    default: return {};
    }
    QList<QStringList> table{titles};
    for (qsizetype i = 1; i < elements.size(); ++i) {
        const TLine& l = elements[i];
        QStringList row{QString::number(l.LineGroupTag)};
        if (kind == 1 || kind == 2) {
            const char* keys1[] = {"f1=", "f2=", "f3=", "f4=", "f5=", "f6="};
            const char* keys2[] = {"d1=", "d2=", "d3=", "d4=", "d5=", "d6="};
            for (int k = 0; k < 6; ++k)
                row << Num(v(l, kind == 1 ? keys1[k] : keys2[k]));
        } else if (kind == 3) {
            const auto small = [](double x) { return x > 0.1 ? RoundToDigits(x, 3) : x; };
            row << QString::number(l.tag1) << QString::number(l.tag2) << Num(v(l, "em="))
                << Num(Round(GetLineLength(l), 3)) << Num(small(v(l, "a="))) << Num(small(v(l, "iy=")))
                << Num(v(l, "r="));
        } else if (kind == 6) {
            const double flag = v(l, "!=");
            if (flag != 0 && flag != 1)
                continue;
            const double n = v(l, "f4="), a = v(l, "a=");
            const double sigma = a != 0 ? Round(n / a / 1000, 3) : 0;
            const double sigmaMax = v(l, "sigmMax=");
            row << Num(n) << Num(sigma) << Num(sigmaMax) << Num(sigma != 0 ? Round(sigmaMax / sigma, 2) : 0);
        } else {
            const double ni = v(l, "f1="), mi = v(l, "f3="), nj = v(l, "f4="), mj = v(l, "f6=");
            const double a = v(l, "a="), in = v(l, "iy="), yc = v(l, "yc="), yb = v(l, "h=") - yc;
            if (a == 0 || in == 0) {
                row << "0"
                    << "0"
                    << "0"
                    << "0";
            } else {
                row << Num(Round((-ni / a + mi * yc / in) / 1000, 2)) << Num(Round((-ni / a - mi * yb / in) / 1000, 2))
                    << Num(Round((nj / a - mj * yc / in) / 1000, 2)) << Num(Round((nj / a + mj * yb / in) / 1000, 2));
            }
        }
        table.append(row);
    }
    return table;
}

void CreateTextOlinesInMyRichEdit(TCanvas& canvas, TProjectManager& manager, const TUserDefPoint& p, double h,
                                  const QStringList& lines)
{
    for (int k = 0; k < lines.size(); ++k) {
        QString text = lines[k];
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        if (text.isEmpty())
            continue;
        TOLines o = CreateTextOlinesAtPoint(canvas, {p.X, p.Y - h * k}, text, 0, h);
        if (o.size() < 2)
            continue;
        o[1].tag1 = 0;
        if (TWindowData* w = manager.GetActiveWindowData())
            w->activeTextLine = o[1];
        AppendOlinesToMylines(o);
    }
}

bool ArmResultTextPlacement(TProjectManager& manager)
{
    TWindowData* w = manager.GetActiveWindowData();
    if (!w || w->activeTextLine.tag1 != 10001)
        return false;
    w->activeTextLine.tag2 = 10002;
    return true;
}

bool PlaceResultTextAtPoint(TProjectManager& manager, const TUserDefPoint& p)
{
    TWindowData* w = manager.GetActiveWindowData();
    if (!w || w->activeTextLine.tag1 != 10001 || w->activeTextLine.tag2 != 10002)
        return false;
    w->activeTextLine.tag1 = 0;
    w->activeTextLine.tag2 = 0;
    TCanvas measure;
    CreateTextOlinesInMyRichEdit(measure, manager, p, ViewerLengthToUser(17), GetWordForm()->Lines());
    GetWordForm()->wordEditor->clear();
    return true;
}
