#pragma once
// The report writer whose formulas are Word equation fields: a handful of
// writing steps that always type at the end of the document (text, square
// roots, fractions, stacked scripts, paragraph format, font, header with a
// page number, title), and the two compression-member reports built on them.
// It is never shown: the callers fill its number texts, run a report and
// drop it. The report is a .docx of the export folder, opened with the
// desktop's program when it is complete.
#include "docx/WordOMaths.h"

#include <QString>

class TYaGanEWordFm
{
public:
    TWordApp WordApplication1;

    // Report inputs as number texts (lengths m, second moments m⁴, areas m²,
    // strength MPa, force kN).
    QString EditLx = QStringLiteral("3");
    QString Editly = QStringLiteral("3");
    QString EditIx = QStringLiteral("9.39162e-4");
    QString EditIy = QStringLiteral("1.70055e-5");
    QString EditA = QStringLiteral("0.01549");
    QString EditRongXuSigma = QStringLiteral("200");
    QString Editfaix = QStringLiteral("0.71");
    QString EditFaiy = QStringLiteral("0.71");
    QString EditrongxuRamDa = QStringLiteral("150");
    QString EditF = QStringLiteral("10");
    QString EditSideA = QStringLiteral("0");
    QString EditSideIx = QStringLiteral("0");
    QString EditSideIy = QStringLiteral("0");
    QString lo1 = QStringLiteral("0");
    QString rmta1 = QStringLiteral("0");

    // Opens a new document with the report page set-up and proofing marks off.
    void connectword(TWordApp& app);
    // connectword, header "计算书" with the page number, the title, body font
    // and paragraph format.
    void IintialWord(const QString& name);
    void moveend(TWordApp& app);
    void writetext(TWordApp& app, const QString& text);
    // EQ fields: \r(a,b) (an empty a: square root), \f(a,b), \s(up ,down).
    void addgenhao(TWordApp& app, const QString& a, const QString& b);
    void addfenhao(TWordApp& app, const QString& a, const QString& b);
    void addshangxiabiao(TWordApp& app, const QString& up, const QString& down);
    // Alignment 0..3 (others leave it), first-line indent 2 characters, no
    // side indents, `count` lines before and after.
    void setduanluogeshi(TWordApp& app, int duiqi, int count);
    // Colour as Word gives it (red + green·256 + blue·65536).
    void setfont(TWordApp& app, const QString& name, float size, int color, int bold, int italic);
    // Header text and a centred page number in the footer.
    void setyemeiyejiao(TWordApp& app, const QString& yemei);
    void writetitle1(TWordApp& app, const QString& title);
    // Round(value·10^count)/10^count, 10^count in single precision, halves to even.
    static double myround(double value, int count);

    // The solid-web and the lattice compression-member reports. Every input
    // is converted before the document is started; an input that is not a
    // number, or a zero or negative area, second moment, coefficient or
    // radius, stops the report with a TarvolaError and writes nothing.
    void Button1Click();
    void Button3Click();

    // Sheet-pile formulas, each one titled block at the end of the open
    // report: the symbolic formula, the numbers substituted and the value.
    // Zhu 2 is the full presentation (φ in degrees, a legend of the inputs),
    // 0 the short one (φ in radians, no legend); any other value writes the
    // heading only and sets no result. Numbers that would make a value
    // undefined (a zero divisor, a root of a negative number, φ outside 0 to
    // 90°) stop the writer with a TarvolaError before it types anything.
    //
    // Units: γ kN/m³, c kPa, depths m, [f] MPa, W the section modulus in mm³
    // per metre of wall, so that the span h = ∛(6·[f]·W/(γ·Ka)) comes out in
    // cm (a table's cm³/m times 1000).
    void WordWriteKa(double& Ka, double& fay, int Zhu);
    void WordWriteKp(double Kp, double fay, int Zhu);
    void WordWriteH(double& h, double f, double W, double gama, double Ka, int Zhu);
    void WordWriteEa(double Ea, double gama, double H, double t, double Ka, double c, int Zhu);
    void WordWriteEp(double Ep, double gama, double t, double Kp, double c, int Zhu);
    void WordWriteY(double y, double Pb, double gama, double K, double Kp, double Ka, int Zhu);
    void WordWriteX(double x, double Po, double gama, double K, double Kp, double Ka, int Zhu);
    void WordWriteEquat(double Kp, double Ka, double x, double H, double L5, int Zhu);

private:
    void WriteCoefficientLegend(bool passive, double value);
    bool WriteEarthPressureCoefficient(bool passive, double fay, int Zhu, double& value);
    void Finish();
    // The heading of a sheet-pile formula block in the body font.
    void StartFormulaBlock(const QString& heading);
    // The formula's left indent of 4 characters.
    void IndentFormula();
    // The legend heading at 1 character, its items at 3.
    void StartLegend(const QString& heading);
    // connectword, the header, the title, body font and paragraph format.
    void OpenReport(const QString& header, const QString& title);
    // One slenderness l = L/i against the allowed one; true when it passes.
    bool WriteSlenderness(const QString& label, const QString& L, const QString& axis, double Lval, double i, double l,
                          qint64 allowed, const QString& ok, const QString& bad);
};
