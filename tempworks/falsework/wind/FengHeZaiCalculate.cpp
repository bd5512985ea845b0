#include "falsework/wind/FengHeZaiCalculate.h"

#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

namespace {

const QString kVwKey = QStringLiteral("Vw=");
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kRed = 255;

QString V(double v) { return FloatToStr(v); }

// The formula steps of the report at the document's cursor.
struct TPen
{
    TWordApp& app;
    void Z() { WordAddMathZone(app); }
    void T(const QString& s) { WordTypeText(app, s); }
    void Br() { WordTypeText(app, QStringLiteral("\r")); }
    void Sub(const QString& a, const QString& b) { WordAddSubscript(app, a, b); }
    // Leaves the formula: what is typed next is text of the paragraph.
    void Out() { app.Selection().MoveToEnd(); }
    // A formula of one subscripted symbol, then the text after it.
    void Symbol(const QString& a, const QString& b, const QString& text)
    {
        Z();
        Sub(a, b);
        Out();
        T(text);
    }
};

} // namespace

double TFengHeZaiCalculateClass::CalculateW0(double Vw)
{
    FVw = Vw;
    FW0 = Vw * Vw / 1600;
    return RoundToDigits(FW0, 3);
}

double TFengHeZaiCalculateClass::CalculateWk() const { return RoundToDigits(FK1 * FK2 * FK3 * FK4 * FW0, 3); }

bool TFengHeZaiCalculateClass::SpeedGivesW0() const
{
    return FVw != 0 && RoundToDigits(FVw * FVw / 1600, 3) == RoundToDigits(FW0, 3);
}

void TFengHeZaiCalculateClass::AcceptW0(double w0)
{
    FW0 = w0;
    if (!SpeedGivesW0())
        FVw = 0;
}

void TFengHeZaiCalculateClass::SetData(const TOLines& Olines)
{
    FShowGrid.SetGridOlines(Olines);
    FW0 = StrToFloat(FShowGrid.GetCells(1, 2));
    FK1 = StrToFloat(FShowGrid.GetCells(2, 2));
    FK2 = StrToFloat(FShowGrid.GetCells(3, 2));
    FK3 = StrToFloat(FShowGrid.GetCells(4, 2));
    FK4 = StrToFloat(FShowGrid.GetCells(5, 2));
    FVw = 0;
    if (Olines.size() > 1) {
        double v = 0;
        if (TryStrToFloat(GetString(Olines[1].lineStr, kVwKey), v))
            FVw = v;
    }
}

TOLines TFengHeZaiCalculateClass::GetData()
{
    FShowGrid.SetRowCount(6);
    FShowGrid.SetColCount(2);
    if (FShowGrid.TextH() == 0) {
        FShowGrid.SetDefaultRowHeight(0.6);
        FShowGrid.SetTextH(0.48);
    }
    FShowGrid.SetLineColor(kBlue);
    FShowGrid.SetTextColor(kBlue);
    const QString names[6] = {QStringLiteral("基本风压值(kN/㎡)"),  QStringLiteral("设计风速重现期换算系数"),
                              QStringLiteral("风载阻力系数"),       QStringLiteral("风压高度变化系数"),
                              QStringLiteral("地形、地理条件系数"), QStringLiteral("风荷载标准值(kN/㎡)")};
    const double values[6] = {FW0, FK1, FK2, FK3, FK4, CalculateWk()};
    for (int r = 1; r <= 6; ++r) {
        FShowGrid.SetCells(r, 1, names[r - 1]);
        FShowGrid.SetCells(r, 2, V(values[r - 1]));
    }
    TGridTitle title;
    title.Title = QStringLiteral("风荷载标准值计算");
    title.TextH = FShowGrid.TextH() * 1.5;
    title.Align = 2;
    title.Color = kBlue;
    FShowGrid.SetCentreTitLe(title);
    FShowGrid.SetCellTextColor(6, 1, kRed);
    FShowGrid.SetCellTextColor(6, 2, kRed);
    FShowGrid.AutoColSize();

    TOLines o = FShowGrid.GetGridOlines();
    SetOlinesUseTypeExceptTextAndArrow(kFengHeZaiKind, o);
    if (o.size() > 1)
        ParseFloat(o[1].lineStr, kVwKey, kPropSeparator, FVw, kPropTerminator, 15);
    return o;
}

void TFengHeZaiCalculateClass::ExportToWord(TWordApp& wordApp) const
{
    TPen p{wordApp};
    SetWordFont(wordApp, QStringLiteral("宋体"), 0, 12, 0, 0);
    SetWordParagraphFormat(wordApp, 0, 2, 0, 0, 1, 1);
    const QString w = QStringLiteral("w");
    if (SpeedGivesW0()) {
        p.T(QStringLiteral("基本风压值计算："));
        p.Br();
        // w₀ = v_w²/1600
        p.Z();
        p.Sub(w, QStringLiteral("0"));
        p.T(QStringLiteral("="));
        WordAddFraction(wordApp, QString(), QStringLiteral("1600"));
        wordApp.Selection().MoveLeft(1, 1);
        wordApp.Selection().MoveUp(5, 1);
        WordAddSubSuperscript(wordApp, QStringLiteral("v"), QStringLiteral("2"), w);
        p.Out();
        p.Br();
        p.T(QStringLiteral("式中："));
        p.Br();
        p.Symbol(w, QStringLiteral("0"), QStringLiteral("——基本风压值，kN/㎡；"));
        p.Br();
        p.Symbol(QStringLiteral("v"), w,
                 QStringLiteral("——风速，系按平坦空旷地面，离地面 10m高，30年一遇10min平均最大风速，取") + V(FVw) +
                     QStringLiteral("m/s；"));
        p.Br();
        // w₀ = (v)²/1600 = w₀ kN/㎡
        p.Z();
        p.Sub(w, QStringLiteral("0"));
        p.T(QStringLiteral("="));
        WordAddFraction(wordApp, QString(), QStringLiteral("1600"));
        wordApp.Selection().MoveLeft(1, 1);
        wordApp.Selection().MoveUp(5, 1);
        WordAddSuperscript(wordApp, QStringLiteral("(") + V(FVw) + QStringLiteral(")"), QStringLiteral("2"));
        p.Out();
        p.T(QStringLiteral("=") + V(FW0) + QStringLiteral("kN/㎡"));
        p.Br();
    }
    p.T(QStringLiteral("横桥方向风荷载假定水平地垂直作用于桥梁各部分迎风面积的形心上，其标准值可按下式计算："));
    p.Br();
    // w_k = k₁k₂k₃k₄w₀
    p.Z();
    p.Sub(w, QStringLiteral("k"));
    p.T(QStringLiteral("="));
    const QString k = QStringLiteral("k");
    for (const char* n : {"1", "2", "3", "4"})
        p.Sub(k, QString::fromLatin1(n));
    p.Sub(w, QStringLiteral("0"));
    p.Out();
    p.Br();
    p.T(QStringLiteral("式中："));
    p.Br();
    p.Symbol(w, k, QStringLiteral("——风荷载标准值，kN/㎡；"));
    p.Br();
    p.Symbol(w, QStringLiteral("0"), QStringLiteral("——基本风压值，取") + V(FW0) + QStringLiteral("kN/㎡；"));
    p.Br();
    const QString texts[4] = {QStringLiteral("——设计风速重现期换算系数，取"), QStringLiteral("——风载阻力系数，取"),
                              QStringLiteral("——风压高度变化系数，取"), QStringLiteral("——地形、地理条件系数，取")};
    const double ks[4] = {FK1, FK2, FK3, FK4};
    for (int i = 0; i < 4; ++i) {
        p.Symbol(k, QString::number(i + 1), texts[i] + V(ks[i]) + QStringLiteral("；"));
        p.Br();
    }
    p.Symbol(w, k,
             QStringLiteral("=") + V(FK1) + QStringLiteral("×") + V(FK2) + QStringLiteral("×") + V(FK3) +
                 QStringLiteral("×") + V(FK4) + QStringLiteral("×") + V(FW0) + QStringLiteral("=") + V(CalculateWk()) +
                 QStringLiteral("kN/㎡"));
    p.Br();
}
