#include "temporary/Unitlansuodiao.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "temporary/LanSuoCalculation.h"

#include <cmath>
#include <numbers>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kSymC1 = QStringLiteral("E\\s( ,k)A\\s( ,n)cos\\s(2, )β");
const QString kSymC3 = QStringLiteral("G\\s(2, )E\\s( ,k)A\\s( ,n)cos\\s(2, )β");

QString N(double v) { return FloatToStr(v == 0 ? 0.0 : v); }

} // namespace

double TLansuoWordFm::myround(int n, double v) { return RoundToDigits(v, n); }

void TLansuoWordFm::connectword()
{
    StartWordDocument(WordApplication1, true);
    TWordDocument& d = WordApplication1.Selection();
    d.CheckSpellingAsYouType = false;
    d.CheckGrammarAsYouType = false;
    d.MarginTop = d.MarginBottom = 72.571426;
    d.MarginLeft = d.MarginRight = 71.428574;
    d.Gutter = 0;
    d.HeaderDistance = 42.857143;
    d.FooterDistance = 50;
}

void TLansuoWordFm::setyemeiyejiao(const QString& text)
{
    TWordDocument& d = WordApplication1.Selection();
    d.HeaderText = text;
    d.HeaderFont = d.Font;
    d.FooterPageNumber = true;
    d.FooterAlignment = 1;
}

void TLansuoWordFm::moveend() { WordApplication1.Selection().MoveToEnd(); }

void TLansuoWordFm::writetext(const QString& text)
{
    moveend();
    WordApplication1.Selection().TypeText(text);
}

void TLansuoWordFm::addfenhao(const QString& a, const QString& b)
{
    moveend();
    WordApplication1.Selection().AddField(QStringLiteral("EQ \\f(") + a + QLatin1Char(',') + b + QLatin1Char(')'));
}

void TLansuoWordFm::addgenhao(const QString& a, const QString& b)
{
    moveend();
    WordApplication1.Selection().AddField(QStringLiteral("EQ \\r(") + a + QLatin1Char(',') + b + QLatin1Char(')'));
}

void TLansuoWordFm::addshangxiabiao(const QString& a, const QString& b)
{
    moveend();
    WordApplication1.Selection().AddField(QStringLiteral("EQ \\s(") + a + QStringLiteral(" ,") + b + QLatin1Char(')'));
}

void TLansuoWordFm::setfont(const QString& name, bool italic, bool bold, int color, double size)
{
    TWordFont& f = WordApplication1.Selection().Font;
    f.Name = name;
    f.Size = size;
    f.Color = unsigned(color);
    f.Bold = bold;
    f.Italic = italic;
}

void TLansuoWordFm::setduanluogeshi(double lines)
{
    moveend();
    TWordParagraphFormat& f = WordApplication1.Selection().ParagraphFormat;
    f.Alignment = 0;
    f.FirstLineIndent = 2;
    f.LeftIndent = 0;
    f.RightIndent = 0;
    f.LinesBefore = lines;
    f.LinesAfter = lines;
}

void TLansuoWordFm::writetitle1(const QString& text)
{
    setfont(QStringLiteral("宋体"), false, false, 0, 16);
    TWordParagraphFormat& f = WordApplication1.Selection().ParagraphFormat;
    f.Alignment = 1;
    f.LeftIndent = 0;
    f.RightIndent = 0;
    f.LinesBefore = f.LinesAfter = 1;
    writetext(text + kCrLf);
}

void TLansuoWordFm::writetitle2(const QString& text)
{
    setfont(QStringLiteral("宋体"), false, false, 0, 14);
    TWordParagraphFormat& f = WordApplication1.Selection().ParagraphFormat;
    f.Alignment = 0;
    f.FirstLineIndent = 0;
    f.LeftIndent = 1;
    f.RightIndent = 0;
    f.LinesBefore = f.LinesAfter = 1;
    writetext(text + kCrLf);
}

void TLansuoWordFm::writeTitle3(const QString& text)
{
    setfont(QStringLiteral("宋体"), false, false, 0, 12);
    TWordParagraphFormat& f = WordApplication1.Selection().ParagraphFormat;
    f.Alignment = 3;
    f.FirstLineIndent = 1;
    f.LeftIndent = 0;
    f.RightIndent = 0;
    f.LinesBefore = f.LinesAfter = 0;
    writetext(text);
}

double TLansuoWordFm::cos2() const
{
    const double c = std::cos(m_in.beta * std::numbers::pi / 180);
    return c * c;
}

double TLansuoWordFm::Base() const
{
    const double G = m_v.G, P = m_v.P, H = m_v.H;
    return cos2() * m_in.Ek * m_in.An / (24 * H * H) * (3 * P * (P + G) + G * G) - H;
}

double TLansuoWordFm::C2Of(double P, double x) const
{
    const double L = m_in.L;
    return myround(4, cos2() * m_in.Ek * m_in.An * P * (P + m_v.G) * x * (L - x) / (2 * L * L));
}

void TLansuoWordFm::Compute()
{
    const TIn& in = m_in;
    if (!(in.L > 0))
        throw TarvolaError(QStringLiteral("主索长度必须大于0！"));
    if (!(in.K > 0) || !(in.Tn > 0))
        throw TarvolaError(QStringLiteral("破断拉力和安全系数必须大于0！"));
    TValues& v = m_v;
    const double L = in.L, cb = std::cos(in.beta * std::numbers::pi / 180);
    v.G = myround(3, in.q * L);
    v.P = myround(3, (in.P1 + in.P2 + in.P3 + in.P4) * in.mu);
    v.P0 = in.P1 + in.P2 + in.P3;
    v.H = myround(3, in.Tn / in.K);
    const auto sag = [&](double P, double H) { return myround(3, (v.G / 2 + P) * L / (4 * H)); };
    v.f = sag(v.P, v.H);
    const double base = Base();
    v.C1 = myround(4, base);
    v.C3 = myround(2, v.G * v.G * in.Ek * in.An * cos2() / 24);
    v.C2 = C2Of(v.P0, myround(3, L / 2));
    v.H0 = LanSuoReportTension(v.C1, v.C2 + v.C3);
    v.f0 = sag(v.P0, v.H0);
    v.C2x = C2Of(v.P, in.x);
    v.Hx = LanSuoReportTension(v.C1, v.C2x + v.C3);
    v.fx = myround(3, (v.G / (2 * L) + v.P / L) * in.x * (L - in.x) / v.Hx);
    v.tgGamma = myround(5, (L - 2 * in.x) * (v.P + v.G) / (2 * v.Hx * L));
    // The temperature strain shortens the chord L/cos β, so its term carries
    // cos β where the load terms carry cos²β.
    v.C1t = myround(4, base + cb * in.eps * (in.T2 - in.T1) * in.Ek * in.An);
    v.C2t = C2Of(v.P, L / 2);
    v.Ht = LanSuoReportTension(v.C1t, v.C2t + v.C3);
    v.ft = sag(v.P, v.Ht);
    v.C1d = myround(4, base + cos2() * in.An * in.Ek * in.dlt / L);
    v.Hd = LanSuoReportTension(v.C1d, v.C2t + v.C3);
    v.fd = sag(v.P, v.Hd);
}

void TLansuoWordFm::WriteXiShiC1Head()
{
    writetext(QStringLiteral("令 C1= "));
    addfenhao(kSymC1, QStringLiteral("24H\\s(2, )"));
    writetext(QStringLiteral("+[3P(P+G)+G"));
    addshangxiabiao(QStringLiteral("2"), QStringLiteral(" "));
    writetext(QStringLiteral("]-H"));
}

void TLansuoWordFm::WriteXiShiC1Numbers()
{
    const TValues& v = m_v;
    writetext(QStringLiteral("="));
    addfenhao(N(m_in.Ek) + QStringLiteral("×") + N(m_in.An) + QStringLiteral("×") +
                  N(std::cos(m_in.beta * std::numbers::pi / 180)) + QStringLiteral("\\s(2, )"),
              QStringLiteral("24×") + N(v.H) + QStringLiteral("\\s(2, )"));
    writetext(QStringLiteral("×[3×") + N(v.P) + QStringLiteral("(") + N(v.P) + QStringLiteral("+") + N(v.G) +
              QStringLiteral(")+") + N(v.G));
    addshangxiabiao(QStringLiteral("2"), QStringLiteral(" "));
    writetext(QStringLiteral("]-") + N(v.H));
}

void TLansuoWordFm::writeXiShiC1()
{
    WriteXiShiC1Head();
    WriteXiShiC1Numbers();
    writetext(QStringLiteral("=") + N(m_v.C1) + kCrLf);
}

void TLansuoWordFm::WriteXiShuC1IncludeT()
{
    WriteXiShiC1Head();
    writetext(QStringLiteral("+εΔtE"));
    Sub(QStringLiteral("k"));
    writetext(QStringLiteral("A"));
    Sub(QStringLiteral("n"));
    writetext(QStringLiteral("cosβ"));
    WriteXiShiC1Numbers();
    writetext(kCrLf);
    writetext(QStringLiteral("+(") + N(m_in.eps) + QStringLiteral(")×") + N(m_in.T2 - m_in.T1) + QStringLiteral("×") +
              N(m_in.Ek) + QStringLiteral("×") + N(m_in.An) + QStringLiteral("×") +
              N(std::cos(m_in.beta * std::numbers::pi / 180)));
    writetext(QStringLiteral("=") + N(m_v.C1t) + kCrLf);
}

void TLansuoWordFm::WriteXiShuC1IncludeDeta()
{
    WriteXiShiC1Head();
    writetext(QStringLiteral("+Δ"));
    writetext(QStringLiteral("cos"));
    addshangxiabiao(QStringLiteral("2"), QStringLiteral("β"));
    addfenhao(QStringLiteral("E\\s( ,k)A\\s( ,n)"), QStringLiteral("L"));
    WriteXiShiC1Numbers();
    writetext(kCrLf);
    writetext(QStringLiteral("+") + N(m_in.dlt) + QStringLiteral("×") +
              N(std::cos(m_in.beta * std::numbers::pi / 180)));
    addshangxiabiao(QStringLiteral("2"), QStringLiteral(" "));
    writetext(QStringLiteral("×"));
    addfenhao(N(m_in.Ek) + QStringLiteral("×") + N(m_in.An), N(m_in.L));
    writetext(QStringLiteral("=") + N(m_v.C1d) + kCrLf);
}

void TLansuoWordFm::writeXiShiC2(bool xiabiao0, double P, double x)
{
    const double L = m_in.L;
    writetext(QStringLiteral("令 C2= "));
    addfenhao(QStringLiteral("x(L-x)"), QStringLiteral("2L\\s(2, )"));
    writetext(QStringLiteral("P"));
    if (xiabiao0)
        Sub(QStringLiteral("0"));
    writetext(QStringLiteral("(P"));
    if (xiabiao0)
        Sub(QStringLiteral("0"));
    writetext(QStringLiteral("+G)E"));
    Sub(QStringLiteral("k"));
    writetext(QStringLiteral("A"));
    Sub(QStringLiteral("n"));
    writetext(QStringLiteral("cos"));
    addshangxiabiao(QStringLiteral("2"), QStringLiteral("β"));
    writetext(QStringLiteral("="));
    addfenhao(N(x) + QStringLiteral("×(") + N(L) + QStringLiteral("-") + N(x) + QStringLiteral(")"),
              QStringLiteral("2×") + N(L) + QStringLiteral("\\s(2, )"));
    writetext(QStringLiteral("×") + N(m_in.Ek) + QStringLiteral("×") + N(m_in.An) + QStringLiteral("×") + N(P) +
              QStringLiteral("(") + N(P) + QStringLiteral("+") + N(m_v.G) + QStringLiteral(")×") +
              N(std::cos(m_in.beta * std::numbers::pi / 180)));
    addshangxiabiao(QStringLiteral("2"), QStringLiteral(" "));
    writetext(QStringLiteral("=") + N(C2Of(P, x)) + kCrLf);
}

void TLansuoWordFm::WriteXiShiC3()
{
    writetext(QStringLiteral("令 C3= "));
    addfenhao(kSymC3, QStringLiteral("24"));
    writetext(QStringLiteral("="));
    addfenhao(N(m_v.G) + QStringLiteral("\\s(2, )×") + N(m_in.Ek) + QStringLiteral("×") + N(m_in.An) +
                  QStringLiteral("×") + N(std::cos(m_in.beta * std::numbers::pi / 180)) + QStringLiteral("\\s(2, )"),
              QStringLiteral("24"));
    writetext(QStringLiteral("=") + N(m_v.C3) + kCrLf);
}

void TLansuoWordFm::WriteChuiduf(int LeiXing, double f, double P, double H, double x, double Hx)
{
    const double L = m_in.L, G = m_v.G;
    if (LeiXing == 2) {
        writetext(QStringLiteral("f"));
        Sub(QStringLiteral("x"));
        writetext(QStringLiteral("="));
        addfenhao(QStringLiteral("x(L-x)"), QStringLiteral("H\\s( ,x)L"));
        writetext(QStringLiteral("("));
        addfenhao(QStringLiteral("G"), QStringLiteral("2"));
        writetext(QStringLiteral("+P)="));
        addfenhao(N(x) + QStringLiteral("×(") + N(L) + QStringLiteral("-") + N(x) + QStringLiteral(")"),
                  N(Hx) + QStringLiteral("×") + N(L));
        writetext(QStringLiteral("("));
        addfenhao(N(G), QStringLiteral("2"));
        writetext(QStringLiteral("+") + N(P) + QStringLiteral(")=") + N(f) + QStringLiteral("m") + kCrLf);
        return;
    }
    QString d;
    switch (LeiXing) {
    case 0:
        d = QStringLiteral("4H\\s( ,0)");
        writetext(QStringLiteral("f"));
        break;
    case 1:
        d = QStringLiteral("4H");
        writetext(QStringLiteral("f"));
        break;
    case 3:
        d = QStringLiteral("4H\\s( ,t)");
        writetext(QStringLiteral("f"));
        Sub(QStringLiteral("t"));
        break;
    case 4:
        d = QStringLiteral("4H\\s( ,Δ)");
        writetext(QStringLiteral("f"));
        Sub(QStringLiteral("Δ"));
        break;
    default: return;
    }
    writetext(QStringLiteral("="));
    addfenhao(QStringLiteral("L"), d);
    writetext(QStringLiteral("("));
    addfenhao(QStringLiteral("G"), QStringLiteral("2"));
    writetext(QStringLiteral("+P"));
    if (LeiXing == 0)
        Sub(QStringLiteral("0"));
    writetext(QStringLiteral(")="));
    addfenhao(N(L), QStringLiteral("4×") + N(H));
    writetext(QStringLiteral("("));
    addfenhao(N(G), QStringLiteral("2"));
    writetext(QStringLiteral("+") + N(P) + QStringLiteral(")=") + N(f) + QStringLiteral("m") + kCrLf);
}

void TLansuoWordFm::WriteEquationLine(const QString& s)
{
    writetext(QStringLiteral("H"));
    addshangxiabiao(QStringLiteral("3"), s);
    writetext(QStringLiteral("+C1 H"));
    addshangxiabiao(QStringLiteral("2"), s);
    writetext(QStringLiteral("-C2-C3=0") + kCrLf);
}

void TLansuoWordFm::WriteEquationNumbers(const QString& s, double C1, double C23)
{
    writetext(QStringLiteral("H"));
    addshangxiabiao(QStringLiteral("3"), s);
    writetext(s == QStringLiteral("0") ? QStringLiteral("+") + N(C1) + QStringLiteral("H")
                                       : QStringLiteral("+(") + N(C1) + QStringLiteral(")H"));
    addshangxiabiao(QStringLiteral("2"), s);
    writetext(QStringLiteral("-") + N(C23) + QStringLiteral("=0") + kCrLf);
}

void TLansuoWordFm::WriteGeneralEquation(const QString& s, bool p0)
{
    writetext(QStringLiteral("H"));
    addshangxiabiao(QStringLiteral("3"), s);
    writetext(QStringLiteral("+H"));
    addshangxiabiao(QStringLiteral("2"), s);
    writetext(QStringLiteral("{"));
    addfenhao(kSymC1, QStringLiteral("24H\\s(2, )"));
    writetext(QStringLiteral("[3P(P+G)+G "));
    addshangxiabiao(QStringLiteral("2"), QStringLiteral(" "));
    writetext(QStringLiteral("]-H}-\r\n"));
    addfenhao(QStringLiteral("x(L-x)"), QStringLiteral("2L\\s(2, )"));
    if (p0) {
        writetext(QStringLiteral("P"));
        Sub(QStringLiteral("0"));
        writetext(QStringLiteral("(P"));
        Sub(QStringLiteral("0"));
        writetext(QStringLiteral("+G)E"));
    } else {
        writetext(QStringLiteral("P(P+G)E"));
    }
    Sub(QStringLiteral("k"));
    writetext(QStringLiteral("A"));
    Sub(QStringLiteral("n"));
    writetext(QStringLiteral("cos"));
    addshangxiabiao(QStringLiteral("2"), QStringLiteral("β"));
    writetext(QStringLiteral("-"));
    addfenhao(kSymC3, QStringLiteral("24"));
    writetext(QStringLiteral("=0"));
}

void TLansuoWordFm::Button1Click()
{
    const QString* const edits[] = {&Editjunbu,
                                    &EditJiZhongp1,
                                    &EditJiZhongp2,
                                    &EditJiZhongp3,
                                    &EditJiZhongp4,
                                    &EditZhuSuoChang,
                                    &EditRongPoDuanLaLi,
                                    &EditTanMo,
                                    &EditZhuSuoArea,
                                    &Editbeida,
                                    &Editxianpengzhangxishu,
                                    &EditSafeFactor,
                                    &Editxmin,
                                    &EditT1,
                                    &EditT2,
                                    &EditDeta,
                                    &EditChongJi};
    double* const fields[] = {&m_in.q,  &m_in.P1, &m_in.P2, &m_in.P3,   &m_in.P4,  &m_in.L,
                              &m_in.Tn, &m_in.Ek, &m_in.An, &m_in.beta, &m_in.eps, &m_in.K,
                              &m_in.x,  &m_in.T1, &m_in.T2, &m_in.dlt,  &m_in.mu};
    for (int i = 0; i < 17; ++i)
        *fields[i] = StrToFloat(*edits[i]);
    m_in.Ek /= 1000;
    Compute();

    const TIn& in = m_in;
    const TValues& v = m_v;
    const double dt = in.T2 - in.T1;
    // 1.
    connectword();
    setyemeiyejiao(QStringLiteral("计算书"));
    writetitle1(QStringLiteral("缆索吊装计算书"));
    writetitle2(QStringLiteral("一、主索计算"));
    writeTitle3(QStringLiteral("1、主索荷载 \r\n"));
    writeTitle3(QStringLiteral("（1）均布荷载\r\n"));
    moveend();
    setfont(QStringLiteral("宋体"), false, false, 0, 12);
    setduanluogeshi(0);
    // 2.
    writetext(QStringLiteral("主索均布荷载集度q=") + N(in.q) + QStringLiteral("KN/m") + kCrLf);
    writetext(QStringLiteral("均布荷载重力G=ql=") + N(in.q) + QStringLiteral("×") + N(in.L) + QStringLiteral("=") +
              N(v.G) + QStringLiteral("KN") + kCrLf);
    // 3.
    writeTitle3(QStringLiteral("（2）集中荷载 \r\n"));
    setduanluogeshi(0);
    writetext(QStringLiteral("主索集中荷载由四部分组成：\r\n"));
    writetext(QStringLiteral("行车及定滑轮重力：    P1=") + N(in.P1) + QStringLiteral("KN") + kCrLf);
    writetext(QStringLiteral("吊点动滑轮及配重重力：P2=") + N(in.P2) + QStringLiteral("KN") + kCrLf);
    writetext(QStringLiteral("起重索重力：          P3=") + N(in.P3) + QStringLiteral("KN") + kCrLf);
    writetext(QStringLiteral("拱肋重力：            P4=") + N(in.P4) + QStringLiteral("KN") + kCrLf);
    if (in.mu == 1)
        writetext(QStringLiteral("总集中重力：P=P1+ P2+P3+P4=") + N(v.P) + QStringLiteral("KN") + kCrLf);
    else
        writetext(QStringLiteral("总集中重力：P=μ(P1+ P2+P3+P4)=") + N(in.mu) + QStringLiteral("×(") + N(in.P1) +
                  QStringLiteral("+") + N(in.P2) + QStringLiteral("+") + N(in.P3) + QStringLiteral("+") + N(in.P4) +
                  QStringLiteral(")=") + N(v.P) + QStringLiteral("KN") + kCrLf);
    // 4.
    writeTitle3(QStringLiteral("2、主索最大张力和相应的垂度 \r\n"));
    setduanluogeshi(0);
    writetext(QStringLiteral("当跑车吊重位于跨中时，主索张力最大，控制主索的设计，取控制主索张力的安全系数K=") +
              N(in.K));
    writetext(QStringLiteral("，求主索的容许张力T"));
    Sub(QStringLiteral("max"));
    writetext(QStringLiteral("和相应的跨中垂度f。\r\nT"));
    Sub(QStringLiteral("max"));
    writetext(QStringLiteral("="));
    addfenhao(QStringLiteral("Tn"), QStringLiteral("K"));
    writetext(QStringLiteral("="));
    addfenhao(N(in.Tn), N(in.K));
    writetext(QStringLiteral("=") + N(v.H) + QStringLiteral("KN") + kCrLf);
    writetext(QStringLiteral("取H≈T"));
    Sub(QStringLiteral("max"));
    writetext(QStringLiteral("则跨中垂度\r\n"));
    WriteChuiduf(1, v.f, v.P, v.H, 0, 0);
    writetext(QStringLiteral("则相对垂度\r\n"));
    addfenhao(QStringLiteral("f"), QStringLiteral("L"));
    writetext(QStringLiteral("="));
    addfenhao(N(v.f), N(in.L));
    writetext(QStringLiteral("="));
    addfenhao(QStringLiteral("1"), N(myround(2, in.L / v.f)));
    // 5.
    writeTitle3(QStringLiteral("\r\n3、主索安装张力和安装垂度\r\n"));
    writetext(QStringLiteral("为了保证假设的主索在吊重时的最大张力不超过容许值，则须求出主索的按装张力H0"
                             "及安装垂度f0，以便用f0控制主索的张力和标高。\r\n"
                             "这时，作用于主索上的集中荷载为不计拱肋重力和跑车空载重力P0，位于跨中的主索张力由张力方程"
                             "求得\r\n"));
    WriteGeneralEquation(QStringLiteral("0"), true);
    writetext(QStringLiteral("\r\n式中E"));
    Sub(QStringLiteral("k"));
    writetext(QStringLiteral("为主索弹性模量,E"));
    Sub(QStringLiteral("k"));
    writetext(QStringLiteral("=") + N(in.Ek) + QStringLiteral("GPa") + kCrLf);
    writetext(QStringLiteral("主索截面面积A"));
    Sub(QStringLiteral("n"));
    writetext(QStringLiteral("=") + N(in.An) + QStringLiteral("mm2") + kCrLf);
    writetext(QStringLiteral("主索容许拉力H"));
    Sub(QStringLiteral("max"));
    writetext(QStringLiteral("=") + N(v.H) + QStringLiteral("KN") + kCrLf);
    writetext(QStringLiteral("P"));
    Sub(QStringLiteral("0"));
    writetext(QStringLiteral("=P"));
    Sub(QStringLiteral("1"));
    writetext(QStringLiteral("+P"));
    Sub(QStringLiteral("2"));
    writetext(QStringLiteral("+P"));
    Sub(QStringLiteral("3"));
    writetext(QStringLiteral("=") + N(in.P1) + QStringLiteral("+") + N(in.P2) + QStringLiteral("+") + N(in.P3) +
              QStringLiteral("=") + N(v.P0) + QStringLiteral("KN") + kCrLf);
    writetext(QStringLiteral("β=") + N(in.beta) + QStringLiteral("°   ，") + QStringLiteral("x="));
    addfenhao(QStringLiteral("L"), QStringLiteral("2"));
    writetext(QStringLiteral("\r\n代入上式得: \r\n"));
    writeXiShiC1();
    writeXiShiC2(true, v.P0, myround(3, in.L / 2));
    WriteXiShiC3();
    writetext(QStringLiteral("得简化张力方程得：\r\n"));
    WriteEquationLine(QStringLiteral("0"));
    writetext(QStringLiteral("代入数据得张力方程：\r\n"));
    WriteEquationNumbers(QStringLiteral("0"), v.C1, v.C2 + v.C3);
    writetext(QStringLiteral("解方程得到H0=") + N(v.H0) + QStringLiteral("KN") + kCrLf);
    writetext(QStringLiteral("相应的跨中垂度\r\n"));
    WriteChuiduf(0, v.f0, v.P0, v.H0, 0, 0);
    // 6.
    writeTitle3(QStringLiteral("4、靠近塔架安装拱肋时主索的张力和垂度\r\n"));
    writetext(QStringLiteral("安装边孔端部拱肋时，设跑车离塔顶的最小水平距离x=") + N(in.x) +
              QStringLiteral("m，根据张力方程") + kCrLf);
    WriteGeneralEquation(QStringLiteral("x"), false);
    writetext(QStringLiteral("\r\n由x=") + N(in.x) + QStringLiteral("m ，") + QStringLiteral("β=") + N(in.beta) +
              QStringLiteral("°   ，") + QStringLiteral("代入上式得: \r\n"));
    writeXiShiC2(false, v.P, in.x);
    writetext(QStringLiteral("则张力方程为\r\n"));
    WriteEquationLine(QStringLiteral("x"));
    writetext(QStringLiteral("代入数据得张力方程：\r\n"));
    WriteEquationNumbers(QStringLiteral("x"), v.C1, v.C2x + v.C3);
    writetext(QStringLiteral("解方程得到Hx=") + N(v.Hx) + QStringLiteral("KN") + kCrLf);
    writetext(QStringLiteral("相应的跨中垂度\r\n"));
    WriteChuiduf(2, v.fx, v.P, v.Hx, in.x, v.Hx);
    writetext(QStringLiteral("主索升角\r\n"));
    writetext(QStringLiteral("tgγ="));
    addfenhao(QStringLiteral("L-2x"), QStringLiteral("2H\\s( ,x)L"));
    writetext(QStringLiteral("(P+G)="));
    addfenhao(N(in.L) + QStringLiteral("-2×") + N(in.x),
              QStringLiteral("2×") + N(v.Hx) + QStringLiteral("×") + N(in.L));
    writetext(QStringLiteral("(") + N(v.P) + QStringLiteral("+") + N(v.G) + QStringLiteral(")=") + N(v.tgGamma) +
              kCrLf);
    writetext(QStringLiteral("γ=") + N(std::atan(v.tgGamma) * 180 / std::numbers::pi) + QStringLiteral("°") + kCrLf);
    // 7.
    writeTitle3(QStringLiteral("5、温度改变对主索的影响时的张力和垂度\r\n"));
    if (dt > 0)
        writetext(QStringLiteral("主索架设和安装温度升高") + N(dt) + QStringLiteral("℃") + kCrLf);
    else
        writetext(QStringLiteral("主索架设和安装温度降低") + N(-dt) + QStringLiteral("℃") + kCrLf);
    writetext(QStringLiteral("求跑车吊重于跨中,主索的张力和垂度\r\n"));
    writetext(QStringLiteral("根据张力普遍方程,钢丝的线膨胀系数ε=") + N(in.eps) + kCrLf);
    writetext(QStringLiteral("Δt=") + N(dt) + QStringLiteral("℃") + kCrLf);
    WriteXiShuC1IncludeT();
    writetext(QStringLiteral("得到张力方程\r\n"));
    WriteEquationLine(QStringLiteral("t"));
    writeXiShiC2(false, v.P, in.L / 2);
    writetext(QStringLiteral("代入数据得张力方程：\r\n"));
    WriteEquationNumbers(QStringLiteral("t"), v.C1t, v.C2t + v.C3);
    writetext(QStringLiteral("解方程得到Ht=") + N(v.Ht) + QStringLiteral("KN") + kCrLf);
    WriteChuiduf(3, v.ft, v.P, v.Ht, 0, 0);
    // 8.
    writeTitle3(QStringLiteral("6、塔顶位移对主索的影响时的张力和垂度\r\n"));
    writetext(QStringLiteral("塔顶位移△=") + N(in.dlt) + QStringLiteral("m"));
    writetext(QStringLiteral("\r\n得到张力方程\r\n"));
    WriteEquationLine(QStringLiteral("Δ"));
    WriteXiShuC1IncludeDeta();
    writeXiShiC2(false, v.P, in.L / 2);
    writetext(QStringLiteral("代入数据得张力方程：\r\n"));
    WriteEquationNumbers(QStringLiteral("Δ"), v.C1d, v.C2t + v.C3);
    writetext(QStringLiteral("解方程得到HΔ=") + N(v.Hd) + QStringLiteral("KN") + kCrLf);
    WriteChuiduf(4, v.fd, v.P, v.Hd, 0, 0);
    // 9.
    moveend();
    ShowWordDocument(WordApplication1);
}
