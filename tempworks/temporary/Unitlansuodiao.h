#pragma once
// The check calculation of the main cable of a single-span cable crane as a
// Word report ("缆索吊装计算书"): loads, allowable tension and sag, the
// installation state from the cable state equation, the trolley near the
// tower, a temperature change and a tower-top displacement. Formulas are
// Word equation fields followed by the same formula with numbers. The writer
// is never shown: the cable-crane form fills its inputs, runs Button1Click
// and drops it; the report is a .docx of the export folder, opened with the
// desktop's program when it is complete.
#include "docx/WordOMaths.h"

#include <QString>

class TLansuoWordFm
{
public:
    TWordApp WordApplication1;

    // Inputs as number texts: loads kN/m and kN, lengths m, breaking force
    // kN, modulus MPa (the report works in GPa), area mm², β degrees,
    // temperatures °C.
    QString Editjunbu = QStringLiteral("0.44761");
    QString EditJiZhongp1 = QStringLiteral("30");
    QString EditJiZhongp2 = QStringLiteral("30");
    QString EditJiZhongp3 = QStringLiteral("1.592");
    QString EditJiZhongp4 = QStringLiteral("211");
    QString EditZhuSuoChang = QStringLiteral("258");
    QString EditRongPoDuanLaLi = QStringLiteral("5829");
    QString EditTanMo = QStringLiteral("75600");
    QString EditZhuSuoArea = QStringLiteral("4182.48");
    QString Editbeida = QStringLiteral("0");
    QString Editxianpengzhangxishu = QStringLiteral("1.2E-5");
    QString EditSafeFactor = QStringLiteral("3.5");
    QString Editxmin = QStringLiteral("13");
    QString EditT1 = QStringLiteral("0");
    QString EditT2 = QStringLiteral("15");
    QString EditDeta = QStringLiteral("0.08");
    // The impact factor of the trolley load: P = (P1 + P2 + P3 + P4)·μ.
    QString EditChongJi = QStringLiteral("1");

    // The values the report computed last.
    struct TValues
    {
        double G = 0, P = 0, P0 = 0, H = 0, f = 0, C1 = 0, C2 = 0, C3 = 0, H0 = 0, f0 = 0;
        double C2x = 0, Hx = 0, fx = 0, tgGamma = 0, C1t = 0, C2t = 0, Ht = 0, ft = 0, C1d = 0, Hd = 0, fd = 0;
    };
    const TValues& Values() const { return m_v; }

    // Writes the whole report. Every input is converted first, and input
    // without an answer (no span, no allowable tension, a tension equation
    // without a root above 0) stops with a TarvolaError before the
    // document is started.
    void Button1Click();

    void connectword();
    void setyemeiyejiao(const QString& text);
    void moveend();
    void writetext(const QString& text);
    void addfenhao(const QString& a, const QString& b);
    void addgenhao(const QString& a, const QString& b);
    void addshangxiabiao(const QString& a, const QString& b);
    void setfont(const QString& name, bool italic, bool bold, int color, double size);
    void setduanluogeshi(double lines);
    void writetitle1(const QString& text);
    void writetitle2(const QString& text);
    void writeTitle3(const QString& text);
    // Round(v·10ⁿ)/10ⁿ, halves to even.
    static double myround(int n, double v);

private:
    struct TIn
    {
        double q, P1, P2, P3, P4, L, Tn, Ek, An, beta, eps, K, x, T1, T2, dlt, mu;
    };
    TIn m_in{};
    TValues m_v;
    double cos2() const;
    double Base() const; // cos²β·Ek·An/(24·H²)·(3·P·(P + G) + G²) − H
    double C2Of(double P, double x) const;
    void Compute();
    void Sub(const QString& b) { addshangxiabiao(QString(), b); }
    void WriteXiShiC1Head();
    void WriteXiShiC1Numbers();
    void writeXiShiC1();
    void writeXiShiC2(bool xiabiao0, double P, double x);
    void WriteXiShiC3();
    void WriteXiShuC1IncludeT();
    void WriteXiShuC1IncludeDeta();
    void WriteChuiduf(int LeiXing, double f, double P, double H, double x, double Hx);
    void WriteEquationLine(const QString& s);
    void WriteEquationNumbers(const QString& s, double C1, double C23);
    void WriteGeneralEquation(const QString& s, bool p0);
};
