#include "sections/report/YaGanEWordFm.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString N(double v) { return FloatToStr(v); }

// The sign that stands between a value and its limit.
QString Sign(double value, double limit)
{
    return value < limit ? QStringLiteral("<") : value > limit ? QStringLiteral(">") : QStringLiteral("=");
}

// A divisor or a root's argument of a report: positive and finite, else the report stops.
double Positive(double v, const QString& what)
{
    if (!std::isfinite(v) || v <= 0)
        throw TarvolaError(QStringLiteral("%1为0或负值，无法计算！").arg(what));
    return v;
}

double Finite(double v)
{
    if (!std::isfinite(v))
        throw TarvolaError(QStringLiteral("计算结果不是有限数值，无法生成计算书！"));
    return v;
}

} // namespace

double TYaGanEWordFm::myround(double value, int count) { return RoundToPlaces(count, value); }

void TYaGanEWordFm::connectword(TWordApp& app) { StartWordDocument(app, true); }

// Always the form's own document, whatever the caller hands in.
void TYaGanEWordFm::moveend(TWordApp&) { WordApplication1.Selection().MoveToEnd(); }

void TYaGanEWordFm::writetext(TWordApp& app, const QString& text)
{
    moveend(app);
    app.Selection().TypeText(text);
}

void TYaGanEWordFm::addgenhao(TWordApp& app, const QString& a, const QString& b)
{
    moveend(app);
    app.Selection().AddField(QStringLiteral("EQ \\r(") + a + QLatin1Char(',') + b + QLatin1Char(')'));
}

void TYaGanEWordFm::addfenhao(TWordApp& app, const QString& a, const QString& b)
{
    moveend(app);
    app.Selection().AddField(QStringLiteral("EQ \\f(") + a + QLatin1Char(',') + b + QLatin1Char(')'));
}

void TYaGanEWordFm::addshangxiabiao(TWordApp& app, const QString& up, const QString& down)
{
    moveend(app);
    app.Selection().AddField(QStringLiteral("EQ \\s(") + up + QStringLiteral(" ,") + down + QLatin1Char(')'));
}

void TYaGanEWordFm::setduanluogeshi(TWordApp& app, int duiqi, int count)
{
    moveend(app);
    TWordParagraphFormat& f = app.Selection().ParagraphFormat;
    if (duiqi >= 0 && duiqi <= 3)
        f.Alignment = duiqi;
    f.FirstLineIndent = 2;
    f.LeftIndent = 0;
    f.RightIndent = 0;
    f.LinesBefore = count;
    f.LinesAfter = count;
}

void TYaGanEWordFm::setfont(TWordApp& app, const QString& name, float size, int color, int bold, int italic)
{
    SetWordFont(app, name, color, size, bold, italic);
}

void TYaGanEWordFm::setyemeiyejiao(TWordApp& app, const QString& yemei)
{
    TWordDocument& d = app.Selection();
    d.HeaderText = yemei;
    d.HeaderFont = d.Font;
    d.FooterPageNumber = true;
    d.FooterAlignment = 1;
}

void TYaGanEWordFm::writetitle1(TWordApp& app, const QString& title)
{
    TWordDocument& d = app.Selection();
    setfont(app, QStringLiteral("宋体"), 16, 0, 0, 0);
    TWordParagraphFormat& f = d.ParagraphFormat;
    f.Alignment = 1;
    f.LeftIndent = 0;
    f.RightIndent = 0;
    f.LinesBefore = 1;
    f.LinesAfter = 1;
    d.TypeText(title + kCrLf);
}

void TYaGanEWordFm::IintialWord(const QString& name) { OpenReport(QStringLiteral("计算书"), name); }

void TYaGanEWordFm::OpenReport(const QString& header, const QString& title)
{
    connectword(WordApplication1);
    setyemeiyejiao(WordApplication1, header);
    writetitle1(WordApplication1, title);
    setfont(WordApplication1, QStringLiteral("宋体"), 12, 0, 0, 0);
    setduanluogeshi(WordApplication1, 0, 1);
}

bool TYaGanEWordFm::WriteSlenderness(const QString& label, const QString& L, const QString& axis, double Lval, double i,
                                     double l, qint64 allowed, const QString& ok, const QString& bad)
{
    TWordApp& w = WordApplication1;
    const double lam = double(allowed);
    writetext(w, label);
    addfenhao(w, L, QStringLiteral("i\\s( ,") + axis + QLatin1Char(')'));
    writetext(w, QStringLiteral("="));
    addfenhao(w, N(Lval), N(i));
    writetext(w, QStringLiteral("=") + N(l));
    const bool pass = l <= lam;
    writetext(w, QStringLiteral("  ") + Sign(l, lam) + QStringLiteral(" 【λ】=") + QString::number(allowed) +
                     (pass ? ok : bad) + kCrLf);
    return pass;
}

void TYaGanEWordFm::Finish()
{
    moveend(WordApplication1);
    ShowWordDocument(WordApplication1);
}

namespace {

struct TInputs
{
    double F, A, Lx, Ly, Ix, Iy, f, faix, faiy;
    int64_t lambda;
};

TInputs ReadInputs(const TYaGanEWordFm& fm)
{
    TInputs in;
    in.F = StrToFloat(fm.EditF);
    in.A = StrToFloat(fm.EditA) * 10000;
    in.Lx = StrToFloat(fm.EditLx) * 100;
    in.Ly = StrToFloat(fm.Editly) * 100;
    in.Ix = StrToFloat(fm.EditIx) * 1e8;
    in.Iy = StrToFloat(fm.EditIy) * 1e8;
    in.f = StrToFloat(fm.EditRongXuSigma);
    in.faix = StrToFloat(fm.Editfaix);
    in.faiy = StrToFloat(fm.EditFaiy);
    in.lambda = StrToInt(fm.EditrongxuRamDa);
    Positive(in.A, QStringLiteral("截面面积A"));
    Positive(in.faix, QStringLiteral("稳定系数φx"));
    Positive(in.faiy, QStringLiteral("稳定系数φy"));
    Positive(in.Ix, QStringLiteral("截面惯性矩Ix"));
    Positive(in.Iy, QStringLiteral("截面惯性矩Iy"));
    return in;
}

// A radius of gyration rounded to `places`, which must stay above 0.
double Radius(double I, double A, int places, const QString& what)
{
    return Positive(TYaGanEWordFm::myround(std::sqrt(I / A), places), what);
}

} // namespace

void TYaGanEWordFm::Button1Click()
{
    const TInputs in = ReadInputs(*this);
    const double ix = Radius(in.Ix, in.A, 2, QStringLiteral("回转半径ix"));
    const double iy = Radius(in.Iy, in.A, 2, QStringLiteral("回转半径iy"));
    const double lx = Finite(myround(in.Lx / ix, 1)), ly = Finite(myround(in.Ly / iy, 1));
    const double sx = Finite(myround(in.F * 1000 / (in.faix * in.A * 100), 1));
    const double sy = Finite(myround(in.F * 1000 / (in.faiy * in.A * 100), 1));
    const QString lamText = QString::number(in.lambda);

    TWordApp& w = WordApplication1;
    OpenReport(QStringLiteral("计算书"), QStringLiteral("压杆稳定计算书"));
    writetext(w, QStringLiteral("轴心压力设计值=") + N(in.F) + QStringLiteral("kN") + kCrLf);
    writetext(w, QStringLiteral("截面面积A=") + N(in.A) + QStringLiteral("cm2") + kCrLf);
    writetext(w, QStringLiteral("绕X轴弯曲的计算长度Lx=") + N(in.Lx) + QStringLiteral("cm") + kCrLf);
    writetext(w, QStringLiteral("绕Y轴方向计算长度Ly=") + N(in.Ly) + QStringLiteral("cm") + kCrLf);
    writetext(w, QStringLiteral("绕X轴方向上截面惯性矩Ix=") + N(in.Ix) + QStringLiteral("cm4") + kCrLf);
    writetext(w, QStringLiteral("绕Y轴方向上截面惯性矩Iy=") + N(in.Iy) + QStringLiteral("cm4") + kCrLf);
    writetext(w, QStringLiteral("材料抗压强度设计值f=") + N(in.f) + QStringLiteral("MPa") + kCrLf);
    writetext(w, QStringLiteral("容许长细比【λ】=") + lamText + kCrLf);
    setduanluogeshi(w, 0, 1);

    bool fails = false;
    auto radius = [&](const QString& label, const QString& I, double Ival, double i) {
        writetext(w, label);
        addgenhao(w, QString(), QStringLiteral("\\f(") + I + QStringLiteral(",A)"));
        writetext(w, QStringLiteral("="));
        addgenhao(w, QString(), QStringLiteral("\\f(") + N(Ival) + QLatin1Char(',') + N(in.A) + QLatin1Char(')'));
        writetext(w, QStringLiteral("=") + N(i) + QStringLiteral("cm") + kCrLf);
    };
    radius(QStringLiteral("绕X轴的回转半径ix="), QStringLiteral("Ix"), in.Ix, ix);
    radius(QStringLiteral("绕Y轴的回转半径iy="), QStringLiteral("Iy"), in.Iy, iy);
    // Slenderness up to its limit passes.
    auto slender = [&](const QString& label, const QString& L, const QString& axis, double Lval, double i, double l,
                       const QString& ok, const QString& bad) {
        fails |= !WriteSlenderness(label, L, axis, Lval, i, l, in.lambda, ok, bad);
    };
    slender(QStringLiteral("绕X轴的长细比λx="), QStringLiteral("Lx"), QStringLiteral("x"), in.Lx, ix, lx,
            QStringLiteral(", 刚度条件满足要求！"), QStringLiteral(", 刚度条件不满足要求！"));
    slender(QStringLiteral("绕Y轴的长细比λy="), QStringLiteral("Ly"), QStringLiteral("y"), in.Ly, iy, ly,
            QStringLiteral("    刚度条件满足要求！"), QStringLiteral("    刚度条件不满足要求！"));
    writetext(w, QStringLiteral("根据λx查表得稳定系数φx=") + N(in.faix) + kCrLf);
    writetext(w, QStringLiteral("根据λy查表得稳定系数φy=") + N(in.faiy) + kCrLf);
    // A stress that reaches the design strength fails, as in the check itself.
    auto stress = [&](const QString& label, const QString& phiName, double phi, double s) {
        writetext(w, label);
        addfenhao(w, QStringLiteral("F"), phiName + QLatin1Char('A'));
        writetext(w, QStringLiteral("="));
        addfenhao(w, N(in.F) + QStringLiteral("×1000"),
                  N(phi) + QStringLiteral("×") + N(in.A) + QStringLiteral("×100"));
        writetext(w, QStringLiteral("=") + N(s) + QStringLiteral("MPa"));
        const bool pass = s < in.f;
        fails |= !pass;
        writetext(
            w,
            QStringLiteral("  ") + Sign(s, in.f) + QStringLiteral("f=") + N(in.f) + QStringLiteral("MPa,") + kCrLf +
                (pass ? QStringLiteral("结论:满足压杆稳定性要求！") : QStringLiteral("结论:不满足压杆稳定性要求！")) +
                kCrLf);
    };
    stress(QStringLiteral("绕X轴的稳定性检算：σ="), QStringLiteral("φx"), in.faix, sx);
    stress(QStringLiteral("绕Y轴的稳定性检算：σ="), QStringLiteral("φy"), in.faiy, sy);
    writetext(w, (fails ? QStringLiteral("【总体结论】:不满足压杆稳定性要求！")
                        : QStringLiteral("【总体结论】:满足压杆稳定性要求！")) +
                     kCrLf);
    Finish();
}

void TYaGanEWordFm::Button3Click()
{
    const TInputs in = ReadInputs(*this);
    const double A1 = StrToFloat(EditSideA) * 10000;
    StrToFloat(EditSideIx);
    const double Iy1 = StrToFloat(EditSideIy) * 1e8;
    const double l01 = StrToFloat(lo1);
    double lambda1 = StrToFloat(rmta1);
    const bool battens = lambda1 > 0;
    const double ix = Radius(in.Ix, in.A, 4, QStringLiteral("回转半径ix"));
    const double iy = Radius(in.Iy, in.A, 2, QStringLiteral("回转半径iy"));
    const double lx = Finite(myround(in.Lx / ix, 1)), ly = Finite(myround(in.Ly / iy, 1));
    const double sx = Finite(myround(in.F * 1000 / (in.faix * in.A * 100), 1));
    const double sy = Finite(myround(in.F * 1000 / (in.faiy * in.A * 100), 1));
    double i1 = 0;
    if (battens) {
        Positive(A1, QStringLiteral("单肢截面面积A1"));
        Positive(Iy1, QStringLiteral("单肢惯性矩Iy1"));
        i1 = Radius(Iy1, A1, 2, QStringLiteral("单肢回转半径i1"));
        lambda1 = myround(l01 * 100 / std::sqrt(Iy1 / A1), 2);
    }
    const bool equivalentByLimb = lambda1 != 0;
    double lambda0 = 0;
    if (equivalentByLimb) {
        lambda1 = myround(lambda1, 3);
        lambda0 = RoundToDigits(std::sqrt(ly * ly + lambda1 * lambda1), 1);
    } else {
        Positive(A1, QStringLiteral("缀条截面面积A1"));
        lambda0 = myround(std::sqrt(27 * in.A / (2 * A1) + ly * ly), 1);
    }
    Finite(lambda0);
    const QString lamText = QString::number(in.lambda);

    TWordApp& w = WordApplication1;
    OpenReport(QStringLiteral("格构式轴心压杆稳定性计算书"), QStringLiteral("格构式轴心压稳定性计算书"));
    auto line = [&](const QString& label, double v, const QString& unit) { writetext(w, label + N(v) + unit + kCrLf); };
    line(QStringLiteral("轴心压力设计值="), in.F, QStringLiteral("kN"));
    line(QStringLiteral("截面面积A="), in.A, QStringLiteral("cm2"));
    line(QStringLiteral("构件对X轴(实轴)的计算长度Lx="), in.Lx, QStringLiteral("cm"));
    line(QStringLiteral("构件对Y轴(虚轴)的计算长度Ly="), in.Ly, QStringLiteral("cm"));
    line(QStringLiteral("构件对X轴(实轴)的截面惯性矩Ix="), in.Ix, QStringLiteral("cm4"));
    line(QStringLiteral("构件对Y轴(虚轴)的截面惯性矩Iy="), in.Iy, QStringLiteral("cm4"));
    line(QStringLiteral("缀件对平行虚轴的惯性矩Iy="), Iy1, QStringLiteral("cm4"));
    line(QStringLiteral("垂直于实轴各斜缀条的毛截面之和A1="), A1, QStringLiteral("cm2"));
    line(QStringLiteral("材料抗压强度设计值f="), in.f, QStringLiteral("MPa"));
    writetext(w, QStringLiteral("容许长细比【λ】=") + lamText + kCrLf);
    setduanluogeshi(w, 0, 1);

    auto root = [&](const QString& label, const QString& symbolic, const QString& numeric, double v,
                    const QString& tail) {
        writetext(w, label);
        if (!symbolic.isEmpty()) {
            addgenhao(w, QString(), symbolic);
            writetext(w, QStringLiteral("="));
        }
        addgenhao(w, QString(), numeric);
        writetext(w, QStringLiteral("=") + N(v) + tail);
    };
    auto slender = [&](const QString& label, const QString& L, const QString& axis, double Lval, double i, double l,
                       const QString& ok,
                       const QString& bad) { WriteSlenderness(label, L, axis, Lval, i, l, in.lambda, ok, bad); };
    auto stress = [&](const QString& label, double phi, double s, const QString& ok, const QString& bad) {
        writetext(w, label);
        addfenhao(w, QStringLiteral("F"), QStringLiteral("φA"));
        writetext(w, QStringLiteral("="));
        addfenhao(w, N(in.F) + QStringLiteral("×1000"),
                  N(phi) + QStringLiteral("×") + N(in.A) + QStringLiteral("×100"));
        writetext(w, QStringLiteral("=") + N(s) + QStringLiteral("MPa"));
        writetext(w, QStringLiteral("  ") + Sign(s, in.f) + QStringLiteral("f=") + N(in.f) + QStringLiteral("MPa,") +
                         kCrLf + (s < in.f ? ok : bad) + kCrLf);
    };

    root(QStringLiteral("构件对实轴X轴的回转半径ix="), QStringLiteral("\\f(Ix,A)"),
         QStringLiteral("\\f(") + N(in.Ix) + QLatin1Char(',') + N(in.A) + QLatin1Char(')'), ix,
         QStringLiteral("cm") + kCrLf);
    slender(QStringLiteral("绕X轴的长细比λx="), QStringLiteral("Lx"), QStringLiteral("x"), in.Lx, ix, lx,
            QStringLiteral(", 刚度条件满足要求！"), QStringLiteral(", 刚度条件不满足要求！"));
    writetext(w, QStringLiteral("构件对实轴稳定系数：φ=") + N(in.faix) + kCrLf);
    stress(QStringLiteral("构件对实轴稳定性检算：σ="), in.faix, sx,
           QStringLiteral("结论:满足构件对实轴稳定性条件要求！"),
           QStringLiteral("结论:不满足构件对实轴稳定性条件要求！"));

    moveend(w);
    writetext(w, QStringLiteral("===对虚轴的稳定性计算===") + kCrLf);
    line(QStringLiteral("轴心压力设计值="), in.F, QStringLiteral("kN"));
    line(QStringLiteral("构件截面面积A="), in.A, QStringLiteral("cm2"));
    line(QStringLiteral("构件对Y轴(虚轴)的计算长度Ly="), in.Ly, QStringLiteral("cm"));
    line(QStringLiteral("构件对Y轴(虚轴)的截面惯性矩Iy="), in.Iy, QStringLiteral("cm4"));
    line(QStringLiteral("钢材的抗压强度设计值f="), in.f, QStringLiteral("MPa"));
    writetext(w, QStringLiteral("容许长细比【λ】=") + lamText + kCrLf);
    root(QStringLiteral("构件对Y轴的回转半径iy="), QStringLiteral("\\f(Iy,A)"),
         QStringLiteral("\\f(") + N(in.Iy) + QLatin1Char(',') + N(in.A) + QLatin1Char(')'), iy,
         QStringLiteral("cm") + kCrLf);
    slender(QStringLiteral("绕Y轴的长细比λy="), QStringLiteral("Ly"), QStringLiteral("y"), in.Ly, iy, ly,
            QStringLiteral("    刚度条件满足构件对虚轴要求！"), QStringLiteral("    刚度条件不满足构件对虚轴要求！"));
    if (battens) {
        writetext(w, kCrLf);
        line(QStringLiteral("构件单肢截面面积A1="), A1, QStringLiteral("cm2"));
        line(QStringLiteral("构件单肢对Y轴(虚轴)的计算长度lo="), l01 * 100, QStringLiteral("cm"));
        line(QStringLiteral("构单肢件对Y轴(虚轴)的截面惯性矩Iy1="), Iy1, QStringLiteral("cm4"));
        root(QStringLiteral("构件单肢对Y轴的回转半径i1="), QString(),
             QStringLiteral("\\f(") + N(Iy1) + QLatin1Char(',') + N(A1) + QLatin1Char(')'), i1,
             QStringLiteral("cm") + kCrLf);
        slender(QStringLiteral("缀板静距范围内单肢绕Y轴的长细比λ1="), QStringLiteral("lo"), QStringLiteral("1"),
                l01 * 100, i1, lambda1, QStringLiteral("    刚度条件满足构件对虚轴要求！"),
                QStringLiteral("    刚度条件不满足构件对虚轴要求！"));
    }
    if (equivalentByLimb) {
        root(QStringLiteral(" 绕虚轴长细比λ0y="), QStringLiteral("λ\\s(2,y)+λ\\s(2 ,1)"),
             N(ly) + QStringLiteral("×") + N(ly) + QStringLiteral("+") + N(lambda1) + QStringLiteral("×") + N(lambda1),
             lambda0, QStringLiteral(";") + kCrLf);
    } else {
        line(QStringLiteral("一缀条垂直于实轴的毛截面A1="), A1, QStringLiteral("cm2"));
        line(QStringLiteral("两条缀条截面面积="), 2 * A1, QStringLiteral("cm2"));
        writetext(w, QStringLiteral("构件对Y轴的换算长细比:") + kCrLf);
        root(QStringLiteral(" λ0y="), QStringLiteral("λy×λy+27\\f(A ,A1)"),
             N(ly) + QStringLiteral("×") + N(ly) + QStringLiteral("+27×\\f(") + N(in.A) + QLatin1Char(',') + N(2 * A1) +
                 QLatin1Char(')'),
             lambda0, kCrLf);
    }
    writetext(w, QStringLiteral("构件对虚轴稳定系数：φ=") + N(in.faiy) + kCrLf);
    stress(QStringLiteral("构件对虚轴稳定性检算：σ="), in.faiy, sy,
           QStringLiteral("结论:满足构件对虚轴轴稳定性条件要求！"),
           QStringLiteral("结论:不满足构件对虚轴轴稳定性条件要求！"));
    Finish();
}

namespace {

const QString kEq = QStringLiteral("   = ");

// The friction angle of the sheet-pile formulas in radians: degrees in the
// full presentation, radians in the short one; 0 to 90° (exclusive).
double FrictionAngle(double fay, int Zhu)
{
    const double r = Zhu == 2 ? fay * std::numbers::pi / 180 : fay;
    if (!std::isfinite(r) || r < 0 || r >= std::numbers::pi / 2)
        throw TarvolaError(QStringLiteral("内摩擦角φ=%1%2不在0°到90°之间，无法计算土压力系数！")
                               .arg(N(fay), Zhu == 2 ? QStringLiteral("°") : QString()));
    return r;
}

void RequireFiniteInputs(std::initializer_list<double> values)
{
    for (double v : values)
        Finite(v);
}

// The stacked subscript of a symbol: K\s( ,a).
QString SubField(const QString& s) { return QStringLiteral("\\s( ,") + s + QLatin1Char(')'); }

} // namespace

void TYaGanEWordFm::StartFormulaBlock(const QString& heading)
{
    TWordApp& w = WordApplication1;
    moveend(w);
    setfont(w, QStringLiteral("宋体"), 12, 0, 0, 0);
    setduanluogeshi(w, 0, 0);
    w.Selection().ParagraphFormat.LeftIndent = -0.01;
    writetext(w, heading);
    setduanluogeshi(w, 0, 1);
}

void TYaGanEWordFm::IndentFormula() { WordApplication1.Selection().ParagraphFormat.LeftIndent = 4; }

void TYaGanEWordFm::StartLegend(const QString& heading)
{
    TWordApp& w = WordApplication1;
    setduanluogeshi(w, 0, 1);
    w.Selection().ParagraphFormat.LeftIndent = 1;
    writetext(w, heading);
    w.Selection().ParagraphFormat.LeftIndent = 3;
}

// The legend line "K_a=value----主动土压力系数" (or K_p, 被动) under a formula block.
void TYaGanEWordFm::WriteCoefficientLegend(bool passive, double value)
{
    TWordApp& w = WordApplication1;
    writetext(w, QStringLiteral("K"));
    addshangxiabiao(w, QStringLiteral(" "), passive ? QStringLiteral("p") : QStringLiteral("a"));
    writetext(w, QStringLiteral("=") + N(value) +
                     (passive ? QStringLiteral("----被动土压力系数") : QStringLiteral("----主动土压力系数")) + kCrLf);
}

// Writes the Rankine coefficient block tg²(45° ∓ φ/2) of the active (Ka) or passive (Kp) pressure.
// Returns false where Zhu asks for no block (nothing past the heading is written).
bool TYaGanEWordFm::WriteEarthPressureCoefficient(bool passive, double fay, int Zhu, double& value)
{
    TWordApp& w = WordApplication1;
    const bool block = Zhu == 0 || Zhu == 2;
    const double sign = passive ? 1.0 : -1.0;
    if (block) {
        const double t = std::tan(std::numbers::pi / 4 + sign * FrictionAngle(fay, Zhu) / 2);
        value = t * t;
    }
    StartFormulaBlock((passive ? QStringLiteral("被动土压力系数计算：") : QStringLiteral("主动土压力系数计算：")) +
                      kCrLf);
    if (!block)
        return false;
    const QString open = passive ? QStringLiteral("(45°+ ") : QStringLiteral("(45°- ");
    IndentFormula();
    writetext(w, passive ? QStringLiteral("Kp = ") : QStringLiteral("Ka = "));
    const QString angles[] = {QStringLiteral("φ"), Zhu == 2 ? N(fay) + QStringLiteral("°") : N(fay)};
    for (const QString& angle : angles) {
        if (&angle != &angles[0])
            writetext(w, kCrLf + kEq);
        writetext(w, QStringLiteral("tg"));
        addshangxiabiao(w, QStringLiteral("2"), QStringLiteral(" "));
        writetext(w, open);
        addfenhao(w, angle, QStringLiteral("2"));
        writetext(w, QStringLiteral(")"));
    }
    writetext(w, kCrLf + kEq + N(myround(value, 2)) + kCrLf);
    if (Zhu != 2)
        return true;
    StartLegend(QStringLiteral("其中：") + kCrLf);
    writetext(w, QStringLiteral("K"));
    addshangxiabiao(w, QStringLiteral(" "), passive ? QStringLiteral("p") : QStringLiteral("a"));
    writetext(w, (passive ? QStringLiteral("----被动土压力系数") : QStringLiteral("----主动土压力系数")) + kCrLf +
                     QStringLiteral("φ=") + N(fay) + QStringLiteral("°----土内摩擦角") + kCrLf);
    return true;
}

void TYaGanEWordFm::WordWriteKa(double& Ka, double& fay, int Zhu)
{
    double value = 0;
    if (WriteEarthPressureCoefficient(false, fay, Zhu, value))
        Ka = value;
}

void TYaGanEWordFm::WordWriteKp(double, double fay, int Zhu)
{
    double Kp = 0;
    WriteEarthPressureCoefficient(true, fay, Zhu, Kp);
}

void TYaGanEWordFm::WordWriteH(double& h, double f, double W, double gama, double Ka, int Zhu)
{
    TWordApp& w = WordApplication1;
    const bool block = Zhu == 0 || Zhu == 2;
    double value = 0;
    if (block) {
        RequireFiniteInputs({f, W, gama, Ka});
        Positive(gama * Ka, QStringLiteral("土体容重与主动土压力系数之积γ·Ka"));
        value = Finite(std::cbrt(6 * f * W / gama / Ka));
    }
    StartFormulaBlock(QStringLiteral("计算桩顶部悬臂部分的最大允许跨度：") + kCrLf);
    if (!block)
        return;
    IndentFormula();
    writetext(w, QStringLiteral("h = "));
    addgenhao(w, QStringLiteral("3"),
              QStringLiteral("\\f(6[f] W,γ·K") + SubField(QStringLiteral("a")) + QLatin1Char(')'));
    writetext(w, kCrLf + kEq);
    addgenhao(w, QStringLiteral("3"),
              QStringLiteral("\\f(6×") + N(f) + QStringLiteral("×") + N(W) + QLatin1Char(',') + N(gama) +
                  QStringLiteral("×") + N(Ka) + QLatin1Char(')'));
    h = value;
    writetext(w, kCrLf + kEq + N(myround(h, 2)) + QStringLiteral("cm") + kCrLf);
    if (Zhu != 2)
        return;
    StartLegend(QStringLiteral("其中：") + kCrLf);
    writetext(w, QStringLiteral("[f]=") + N(f) + QStringLiteral("MPa----板桩的抗弯强度设计值") + kCrLf +
                     QStringLiteral("γ=") + N(gama) + QStringLiteral("kN/m3----板桩墙后的土的容度"));
    writetext(w, kCrLf + QStringLiteral("K"));
    addshangxiabiao(w, QStringLiteral(" "), QStringLiteral("a"));
    writetext(w, QStringLiteral("=") + N(Ka) + QStringLiteral("----主动土压力系数") + kCrLf);
}

void TYaGanEWordFm::WordWriteEa(double, double gama, double H, double t, double Ka, double c, int Zhu)
{
    TWordApp& w = WordApplication1;
    const bool block = Zhu == 0 || Zhu == 2;
    double Ea = 0;
    if (block) {
        RequireFiniteInputs({gama, H, t, Ka, c});
        Positive(gama, QStringLiteral("土体容重γ"));
        if (Ka < 0)
            Positive(Ka, QStringLiteral("主动土压力系数Ka"));
        Ea = Finite(gama / 2 * (H + t) * (H + t) * Ka - 2 * c * (H + t) * std::sqrt(Ka) + 2 * c * c / gama);
    }
    StartFormulaBlock(QStringLiteral("主动土压力计算公式：") + kCrLf);
    if (!block)
        return;
    if (Zhu == 2)
        IndentFormula();
    writetext(w, QStringLiteral("Ea = "));
    addfenhao(w, QStringLiteral("1"), QStringLiteral("2"));
    writetext(w, QStringLiteral("γ(H + t)"));
    addshangxiabiao(w, QStringLiteral("2"), QStringLiteral(" "));
    writetext(w, QStringLiteral("K"));
    addshangxiabiao(w, QStringLiteral(" "), QStringLiteral("a"));
    writetext(w, QStringLiteral("- 2c(H + t)"));
    addgenhao(w, QString(), QStringLiteral("K") + SubField(QStringLiteral("a")));
    writetext(w, QStringLiteral(" + "));
    addfenhao(w, QStringLiteral("2c\\s(2, )"), QStringLiteral("γ"));
    writetext(w, kCrLf + kEq);
    addfenhao(w, QStringLiteral("1"), QStringLiteral("2"));
    writetext(w, QStringLiteral("×") + N(gama) + QStringLiteral("×(") + N(H) + QStringLiteral("+") + N(t) +
                     QStringLiteral(")"));
    addshangxiabiao(w, QStringLiteral("2"), QStringLiteral(" "));
    writetext(w, QStringLiteral("×") + N(Ka) + QStringLiteral("-2×") + N(c) + QStringLiteral("×(") + N(H) +
                     QStringLiteral("+") + N(t) + QStringLiteral(")×"));
    addgenhao(w, QString(), N(Ka));
    writetext(w, QStringLiteral("+"));
    addfenhao(w, QStringLiteral("2×") + N(c) + QStringLiteral("\\s(2, )"), N(gama));
    writetext(w, kCrLf + kEq + N(myround(Ea, 1)) + QStringLiteral("KN/m"));
    if (Zhu != 2)
        return;
    writetext(w, kCrLf);
    StartLegend(QStringLiteral("式中：") + kCrLf);
    writetext(w, QStringLiteral("Ea----主动土压力") + kCrLf + QStringLiteral("γ=") + N(gama) +
                     QStringLiteral("KN/m³----土体容重") + kCrLf);
    writetext(w, QStringLiteral("H=") + N(H) + QStringLiteral("m----基坑开挖深度") + kCrLf);
    writetext(w, QStringLiteral("t=") + N(t) + QStringLiteral("m----钢板桩入土深度") + kCrLf);
    WriteCoefficientLegend(false, Ka);
    writetext(w, QStringLiteral("c=") + N(c) + QStringLiteral("KPa----土体粘聚力") + kCrLf);
}

void TYaGanEWordFm::WordWriteEp(double, double gama, double t, double Kp, double c, int Zhu)
{
    TWordApp& w = WordApplication1;
    const bool block = Zhu == 0 || Zhu == 2;
    double Ep = 0;
    if (block) {
        RequireFiniteInputs({gama, t, Kp, c});
        if (Kp < 0)
            Positive(Kp, QStringLiteral("被动土压力系数Kp"));
        Ep = Finite(gama / 2 * t * t * Kp + 2 * c * t * std::sqrt(Kp));
    }
    StartFormulaBlock(QStringLiteral("被动土压力公式：") + kCrLf);
    if (!block)
        return;
    IndentFormula();
    writetext(w, QStringLiteral("Ep = "));
    addfenhao(w, QStringLiteral("1"), QStringLiteral("2"));
    writetext(w, QStringLiteral("γt"));
    addshangxiabiao(w, QStringLiteral("2"), QStringLiteral(" "));
    writetext(w, QStringLiteral("K"));
    addshangxiabiao(w, QStringLiteral(" "), QStringLiteral("p"));
    writetext(w, QStringLiteral("+ 2ct"));
    addgenhao(w, QString(), QStringLiteral("K") + SubField(QStringLiteral("p")));
    writetext(w, kCrLf + kEq);
    addfenhao(w, QStringLiteral("1"), QStringLiteral("2"));
    writetext(w, QStringLiteral("×") + N(gama) + QStringLiteral("×") + N(t));
    addshangxiabiao(w, QStringLiteral("2"), QStringLiteral(" "));
    writetext(w, QStringLiteral("×") + N(Kp) + QStringLiteral("+2×") + N(c) + QStringLiteral("×") + N(t));
    addgenhao(w, QString(), N(Kp));
    writetext(w, kCrLf + kEq + N(myround(Ep, 1)) + QStringLiteral("KN/m") + kCrLf);
    if (Zhu != 2)
        return;
    StartLegend(QStringLiteral("式中：") + kCrLf);
    writetext(w, QStringLiteral("Ep----被动土压力") + kCrLf + QStringLiteral("γ=") + N(gama) +
                     QStringLiteral("KN/m³----土体容重") + kCrLf);
    writetext(w, QStringLiteral("t=") + N(t) + QStringLiteral("m----钢板桩入土深度") + kCrLf);
    WriteCoefficientLegend(true, Kp);
    writetext(w, QStringLiteral("c=") + N(c) + QStringLiteral("KPa----土体粘聚力") + kCrLf);
}

namespace {

// γ·(K·Kp − Ka), the divisor of the zero point and the embedment depth.
double NetCoefficient(double gama, double K, double Kp, double Ka)
{
    RequireFiniteInputs({gama, K, Kp, Ka});
    Positive(gama, QStringLiteral("土体容重γ"));
    if (!(K * Kp - Ka > 0))
        throw TarvolaError(QStringLiteral("K×Kp=%1不大于Ka=%2，无法计算！").arg(N(K * Kp), N(Ka)));
    return gama * (K * Kp - Ka);
}

} // namespace

void TYaGanEWordFm::WordWriteY(double, double Pb, double gama, double K, double Kp, double Ka, int Zhu)
{
    TWordApp& w = WordApplication1;
    const bool block = Zhu == 0 || Zhu == 2;
    double y = 0;
    if (block) {
        Finite(Pb);
        y = Finite(Pb / NetCoefficient(gama, K, Kp, Ka));
    }
    StartFormulaBlock(QStringLiteral("计算板桩墙上土压力强度等于零的点离挖土面的距离：") + kCrLf);
    if (!block)
        return;
    IndentFormula();
    writetext(w, QStringLiteral("y = "));
    addfenhao(w, QStringLiteral("P") + SubField(QStringLiteral("b")),
              QStringLiteral("γ (K·K") + SubField(QStringLiteral("p")) + QStringLiteral(" - K") +
                  SubField(QStringLiteral("a")) + QLatin1Char(')'));
    writetext(w, kCrLf + kEq);
    addfenhao(w, N(Pb),
              N(gama) + QStringLiteral("(") + N(K) + QStringLiteral("×") + N(Kp) + QStringLiteral("-") + N(Ka) +
                  QStringLiteral(")"));
    writetext(w, kCrLf + kEq + N(myround(y, 2)) + QStringLiteral("m") + kCrLf);
    if (Zhu != 2)
        return;
    StartLegend(QStringLiteral("式中：") + kCrLf);
    writetext(w, QStringLiteral("P"));
    addshangxiabiao(w, QStringLiteral(" "), QStringLiteral("b"));
    writetext(w, QStringLiteral("=") + N(Pb) + QStringLiteral("kN/m²----挖土面处板桩墙上的土压力强度") + kCrLf);
    writetext(w, QStringLiteral("γ=") + N(gama) + QStringLiteral("KN/m³----土体容重") + kCrLf);
    WriteCoefficientLegend(true, Kp);
    WriteCoefficientLegend(false, Ka);
}

void TYaGanEWordFm::WordWriteX(double, double Po, double gama, double K, double Kp, double Ka, int Zhu)
{
    TWordApp& w = WordApplication1;
    const bool block = Zhu == 0 || Zhu == 2;
    double x = 0;
    if (block) {
        Finite(Po);
        const double net = NetCoefficient(gama, K, Kp, Ka);
        if (Po < 0)
            Positive(Po, QStringLiteral("压力零点处剪力Po"));
        x = Finite(std::sqrt(6 * Po / net));
    }
    StartFormulaBlock(QStringLiteral("计算钢板桩入土深度：") + kCrLf);
    if (!block)
        return;
    IndentFormula();
    writetext(w, QStringLiteral("x = "));
    addgenhao(w, QString(),
              QStringLiteral("\\f(6P") + SubField(QStringLiteral("o")) + QStringLiteral(",γ (K·K") +
                  SubField(QStringLiteral("p")) + QStringLiteral(" - K") + SubField(QStringLiteral("a")) +
                  QStringLiteral("))"));
    writetext(w, kCrLf + kEq);
    addgenhao(w, QString(),
              QStringLiteral("\\f(6×") + N(Po) + QLatin1Char(',') + N(gama) + QStringLiteral("(") + N(K) +
                  QStringLiteral("×") + N(Kp) + QStringLiteral("-") + N(Ka) + QStringLiteral("))"));
    writetext(w, kCrLf + kEq + N(myround(x, 2)) + QStringLiteral("m") + kCrLf);
    if (Zhu != 2)
        return;
    StartLegend(QStringLiteral("式中：") + kCrLf);
    writetext(w, QStringLiteral("P"));
    addshangxiabiao(w, QStringLiteral(" "), QStringLiteral("o"));
    writetext(w, QStringLiteral("=") + N(Po) + QStringLiteral("kN----压力零点处剪力") + kCrLf);
    writetext(w, QStringLiteral("γ=") + N(gama) + QStringLiteral("kN/m³----土体容重") + kCrLf);
    WriteCoefficientLegend(true, Kp);
    WriteCoefficientLegend(false, Ka);
}

void TYaGanEWordFm::WordWriteEquat(double Kp, double Ka, double x, double H, double L5, int Zhu)
{
    TWordApp& w = WordApplication1;
    const bool block = Zhu == 0 || Zhu == 2;
    double root = x;
    if (Zhu == 0) {
        RequireFiniteInputs({Kp, Ka, H, L5});
        if (Kp - Ka == 0)
            throw TarvolaError(QStringLiteral("Kp与Ka相等，方程无法求解！"));
        const double disc = (Ka * H) * (Ka * H) + 4 * Ka * (Kp - Ka) * H * L5;
        if (disc < 0)
            Positive(disc, QStringLiteral("方程判别式"));
        root = Finite((Ka * H + std::sqrt(disc)) / (2 * (Kp - Ka)));
    } else if (Zhu == 2) {
        Finite(x);
    }
    StartFormulaBlock(QStringLiteral("方程：") + kCrLf);
    if (!block)
        return;
    IndentFormula();
    writetext(w, QStringLiteral("(K"));
    addshangxiabiao(w, QStringLiteral(" "), QStringLiteral("p"));
    writetext(w, QStringLiteral(" - K"));
    addshangxiabiao(w, QStringLiteral(" "), QStringLiteral("a"));
    writetext(w, QStringLiteral(")x"));
    addshangxiabiao(w, QStringLiteral("2"), QStringLiteral(" "));
    writetext(w, QStringLiteral("- K"));
    addshangxiabiao(w, QStringLiteral(" "), QStringLiteral("a"));
    writetext(w, QStringLiteral("H x - K"));
    addshangxiabiao(w, QStringLiteral(" "), QStringLiteral("a"));
    writetext(w, QStringLiteral("H L"));
    addshangxiabiao(w, QStringLiteral(" "), QStringLiteral("5"));
    writetext(w, QStringLiteral("=0"));
    writetext(w, kCrLf + QStringLiteral("  x = ") + N(myround(root, 2)) + kCrLf);
    if (Zhu == 2)
        StartLegend(QStringLiteral("式中：") + kCrLf);
}
