// The layout, material and load chapters of the scaffold report, the text
// of one pole and the pole summary with the conclusion.
#include "ManTang1.h"

#include "WordReportP.h"

#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace {

double NumberOf(const QString& text, const QString& key) { return ReportNumber(text, key); }

// The key's number rounded to three decimals, as the report compares and
// writes it.
double Rounded(const QString& text, const QString& key, int digits = 3)
{
    double v = 0;
    TryStrToFloat(ReportDisplayValue(text, key, digits), v);
    return v;
}

QString Shortest(double v)
{
    double r = 0;
    TryStrToFloat(FormatFixed(v, 3), r);
    return FloatToStr(r);
}

// Area (mm²) and second moments (mm⁴; Ix about the horizontal axis, the
// one the member checks bend about) of a member: the closed forms of the
// member table's rectangles, rounds and rings from "SecArg=", exact where
// the section object's stored moments keep six digits; other sections from
// the section object.
struct TMemberSection
{
    double A = 0, Ix = 0, Iy = 0;
};

TMemberSection MemberSectionOf(IElement& ele, ICommonService& com, const TOLines& member)
{
    const QString last = member.size() > 1 ? member.last().lineStr : QString();
    const QString kind = GetString(last, QStringLiteral("SecLX="));
    const QList<double> a =
        com.GetFloatArrayBySplitStr(GetString(last, QStringLiteral("SecArg=")), QStringLiteral(","));
    constexpr double pi = 3.14159265358979323846;
    if (kind == QStringLiteral("矩形截面") && a.size() >= 2 && a[0] > 0 && a[1] > 0) {
        const double b = a[0], h = a[1];
        return {b * h, b * h * h * h / 12, h * b * b * b / 12};
    }
    if ((kind == QStringLiteral("圆截面") || kind == QStringLiteral("圆环截面")) && !a.isEmpty() && a[0] > 0) {
        const double d = a[0],
                     di = kind == QStringLiteral("圆环截面") && a.size() >= 2 ? std::max(0.0, d - 2 * a[1]) : 0;
        const double i = pi * (std::pow(d, 4) - std::pow(di, 4)) / 64;
        return {pi * (d * d - di * di) / 4, i, i};
    }
    TOLines section = member;
    if (section.size() > 1)
        section.removeLast();
    const TSectionData s = ele.ExtractSectionData(section);
    return {s.Area * 1e6, s.Iyc * 1e12, s.Ixc * 1e12};
}

// The section's dimensions: "SecArg=" numbers from the first; 0 for the
// ones the text does not hold.
QList<double> SectionArgs(ICommonService& com, const QString& text, int atLeast)
{
    QList<double> a = com.GetFloatArrayBySplitStr(GetString(text, QStringLiteral("SecArg=")), QStringLiteral(","));
    while (a.size() < atLeast)
        a.append(0);
    return a;
}

void TypeAt(TWordApp& app, const QString& bookmark, const QString& text)
{
    WordGoToBookmark(app, bookmark);
    WordTypeText(app, text);
}

void DeleteAt(TWordApp& app, const QString& bookmark)
{
    WordGoToBookmark(app, bookmark);
    app.Selection().DeleteSelection();
}

// A formula in place of the bookmark's placeholder.
void FormulaAt(TWordApp& app, const QString& bookmark)
{
    DeleteAt(app, bookmark);
    WordAddMathZone(app);
}

void ToggleBold(TWordDocument& d) { d.Font.Bold = !d.Font.Bold; }

void SetColorIndex(TWordDocument& d, int index) { d.Font.Color = WordColorOfIndex(index); }

// A pass or fail statement at the bookmark: green or red, bold and italic
// toggled.
void Verdict(TWordApp& app, const QString& bookmark, bool pass, const QString& passText, const QString& failText)
{
    WordGoToBookmark(app, bookmark);
    TWordDocument& d = app.Selection();
    SetColorIndex(d, pass ? 11 : 6);
    ToggleBold(d);
    d.Font.Italic = !d.Font.Italic;
    WordTypeText(app, pass ? passText : failText);
}

// A note on a new line after the formula, in violet with bold toggled.
void Note(TWordApp& app, const QString& text)
{
    TWordDocument& d = app.Selection();
    d.EndOfLine();
    WordTypeText(app, QStringLiteral("\r\n"));
    SetColorIndex(d, 12);
    ToggleBold(d);
    WordTypeText(app, text);
}

// The densified zones of "LGJM=": the object the scaffold form writes, with
// members "1", "2", … in row order, or an array of the same items.
QList<QJsonObject> DensifiedZones(const QString& text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    QList<QJsonObject> zones;
    if (doc.isArray()) {
        for (const QJsonValue& v : doc.array())
            zones.append(v.toObject());
    } else if (doc.isObject()) {
        const QJsonObject o = doc.object();
        QList<std::pair<int, QString>> keys;
        for (const QString& k : o.keys()) {
            bool ok = false;
            const int n = k.toInt(&ok);
            keys.append({ok ? n : INT_MAX, k});
        }
        std::sort(keys.begin(), keys.end());
        for (const auto& [n, k] : keys)
            zones.append(o.value(k).toObject());
    }
    return zones;
}

bool ZoneFlag(const QJsonObject& o, const QString& name)
{
    const QJsonValue v = o.value(name);
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
    return v.toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ||
           v.toString() == QLatin1String("-1");
}

} // namespace

QString TManTangWordEx::DensificationText(const QString& argText)
{
    const QList<QJsonObject> zones = DensifiedZones(GetString(argText, QStringLiteral("LGJM=")));
    if (zones.isEmpty())
        return {};
    const QString l2 = Shortest(Rounded(argText, QStringLiteral("L2=")) / 2);
    const QString l3 = Shortest(Rounded(argText, QStringLiteral("L3=")) / 2);
    QString text = QStringLiteral("根据主梁荷载情况，需要对以下区域进行加密：");
    for (int i = 0; i < zones.size(); ++i) {
        if (i > 0)
            text += QStringLiteral("；");
        const QJsonObject& z = zones[i];
        const bool zx = ZoneFlag(z, QStringLiteral("ZX")), sp = ZoneFlag(z, QStringLiteral("SP"));
        QString zone;
        if (zx)
            zone = QStringLiteral("纵向加密，纵向步距为%1m").arg(l2);
        if (sp)
            zone += (zx ? QStringLiteral("，") : QString()) + QStringLiteral("横杆水平加密，横杆水平步距为%1m").arg(l3);
        QString id = z.value(QStringLiteral("LGID")).toVariant().toString();
        id.replace(QLatin1Char('-'), QStringLiteral("至"));
        text += QStringLiteral("\r\n（%1）第%2号立杆，%3").arg(i + 1).arg(id, zone);
    }
    return text + QStringLiteral("。");
}

QString TManTangWordEx::LayoutText(const TOLinesSet& groups)
{
    QStringList parts;
    for (int i = 1; i < groups.size(); ++i) {
        const QString dis = groups[i].size() > 1 ? groups[i][1].lineStr : QString();
        parts.append(QStringLiteral("%1×%2")
                         .arg(std::max<qsizetype>(0, groups[i].size() - 1))
                         .arg(ReportDisplayValue(dis, QStringLiteral("Dis="), 3)));
    }
    const QString first = groups.size() > 1 && groups[1].size() > 1 ? groups[1][1].lineStr : QString();
    return QStringLiteral("横向具体布置方案为：(%1)m 共%2根，左侧第1根距梁截面左边界%3m。")
        .arg(parts.join(QLatin1Char('+')))
        .arg(qint64(std::trunc(NumberOf(first, QStringLiteral("Count=")))))
        .arg(ReportDisplayValue(first, QStringLiteral("FirstLeftDis="), 3));
}

void TManTangWordEx::WriteLayoutSection(TWordApp& app)
{
    const QString& arg = FArgLine.lineStr;
    const QString dm = LastLineText(FDMSecOlines);
    if (const QString kind = GetString(dm, QStringLiteral("SecLX=")); kind != QStringLiteral("矩形截面")) {
        // The member table's row, as the member lookup numbers it.
        const int row = FDMSecOlines.size() > 1 ? int(FDMSecOlines.last().tag1) : 0;
        const QString where = row > 0 ? QStringLiteral("构件表第%1行").arg(row) : QStringLiteral("构件表中");
        throw TarvolaError(QStringLiteral("底模截面类型错误：%1“%2”的截面类型为“%3”，底模须为矩形截面")
                               .arg(where, GetString(dm, QStringLiteral("GouJianName=")), kind));
    }
    const bool isFirstHeng = ReportBoolean(arg, QStringLiteral("IsFirstHeng="), false);
    // The name service counts the dimensions from 1.
    auto shapeName = [&](const QString& text, QList<double> a) {
        a.prepend(0);
        return FEleSrv->GetXingGangName(FEleSrv->GetSecLxOfSecLxName(GetString(text, QStringLiteral("SecLX="))), a);
    };
    // A beam's words: a rectangle of timber (width, height as the member
    // table stores them), else the steel shape's name.
    auto beamText = [&](const QString& what, const TOLines& sec) {
        const QString t = LastLineText(sec);
        const QList<double> a = SectionArgs(*FComSrv, t, 2);
        if (GetString(t, QStringLiteral("SecLX=")) == QStringLiteral("矩形截面"))
            return QStringLiteral("%1采用高 %2mm × 宽 %3mm方木，").arg(what, FloatToStr(a[1]), FloatToStr(a[0]));
        return QStringLiteral("%1采用 %2，").arg(what, shapeName(t, a));
    };
    TypeAt(app, QStringLiteral("B21"),
           QStringLiteral("采用") + GetString(arg, QStringLiteral("ZhiJiaName=")) + QStringLiteral("满堂支架，") +
               (isFirstHeng ? QStringLiteral("横纵梁布置方式为：上横梁下纵梁。")
                            : QStringLiteral("横纵梁布置方式为：上纵梁下横梁。")));
    TypeAt(app, QStringLiteral("B22"),
           QStringLiteral("底模采用%1mm厚竹胶板。").arg(FloatToStr(SectionArgs(*FComSrv, dm, 2)[1])));
    const TOLines& longitudinal = isFirstHeng ? FDLSecOLines : FXLSecOLines;
    const TOLines& transverse = isFirstHeng ? FXLSecOLines : FDLSecOLines;
    TypeAt(app, QStringLiteral("B23"),
           beamText(QStringLiteral("纵梁"), longitudinal) +
               (isFirstHeng ? QStringLiteral("纵梁直接置于立杆顶托之上，间距和根数与立杆横向布置相同。")
                            : LayoutText(FZFMVerOLinesSet)));
    TypeAt(app, QStringLiteral("B24"),
           beamText(QStringLiteral("横梁"), transverse) +
               (isFirstHeng ? QStringLiteral("该梁段范围内，横梁以间距%1m 铺设于纵向方木之上。")
                                  .arg(ReportDisplayValue(arg, QStringLiteral("L5="), 3))
                            : QStringLiteral("横梁直接置于立杆顶托之上，间距和根数与立杆纵向布置相同。")));
    const QString lg = LastLineText(FLGSecOLines);
    const QList<double> a = SectionArgs(*FComSrv, lg, 2);
    const QString pole = GetString(lg, QStringLiteral("SecLX=")) == QStringLiteral("圆环截面")
                             ? QStringLiteral("立杆采用钢管，规格为Φ%1×%2mm，钢管壁厚不得小于3.5-0.025mm。")
                                   .arg(FloatToStr(a[0]), FloatToStr(a[1]))
                             : QStringLiteral("立杆采用 %1。").arg(shapeName(lg, a));
    TypeAt(app, QStringLiteral("B25"),
           pole + LayoutText(FLGVerOlinesSet) +
               QStringLiteral("立杆纵向步距为%1m，横杆水平步距为%2m。")
                   .arg(ReportDisplayValue(arg, QStringLiteral("L2="), 3),
                        ReportDisplayValue(arg, QStringLiteral("L3="), 3)));
    if (const QString dense = DensificationText(arg); !dense.isEmpty()) {
        TWordDocument& d = app.Selection();
        SetColorIndex(d, 12);
        ToggleBold(d);
        WordTypeText(app, dense);
    }
    TypeAt(app, QStringLiteral("F1"), Shortest(Rounded(arg, QStringLiteral("Lh=")) * 100) + QStringLiteral("cm"));
    if (Rounded(arg, QStringLiteral("L4=")) < 4.8)
        DeleteAt(app, QStringLiteral("F2"));
    WordGoToBookmark(app, QStringLiteral("B26"));
    const QString file = GetTempBmpFileName();
    TLine view;
    FGrpSrv->GetBmpToFile(file, FBZOLinesSet, 450, 450, view, true, 1.1, 0, 0, 0, 0);
    WordAddPicture(app, file);
    WordTypeText(app, QStringLiteral("\r\n"));
}

void TManTangWordEx::WriteMaterialSection(TWordApp& app)
{
    TWordDocument& doc = app.Selection();
    const bool isFirstHeng = ReportBoolean(FArgLine.lineStr, QStringLiteral("IsFirstHeng="), false);
    // Bottom form, longitudinal beams, transverse beams, poles.
    const TOLines members[4] = {FDMSecOlines, isFirstHeng ? FDLSecOLines : FXLSecOLines,
                                isFirstHeng ? FXLSecOLines : FDLSecOLines, FLGSecOLines};
    auto cell = [&](int t, int row, int col, const QString& text) { doc.SetCellText(t - 1, row - 1, col - 1, text); };
    auto value = [](const QString& text, const QString& key) { return ReportDisplayValue(text, key, 15); };
    cell(1, 2, 2, value(FArgLine.lineStr, QStringLiteral("Rou1=")));
    for (int m = 0; m < 4; ++m) {
        const QString last = LastLineText(members[m]);
        // Column 2 is the unit weight (容重), column 3 the modulus.
        cell(1, m + 3, 2, value(last, QStringLiteral("MaterialR=")));
        cell(1, m + 3, 3, value(last, QStringLiteral("MaterialE=")));
    }
    auto precise = [&](double v) { return Shortest(FComSrv->GetValueOfPrecision(v, 2)); };
    for (int m = 0; m < 4; ++m) {
        const TMemberSection s = MemberSectionOf(*FEleSrv, *FComSrv, members[m]);
        const int row = m + 2;
        if (m < 3)
            cell(2, row, 2, precise(s.A));
        cell(2, row, 3, precise(s.Ix));
        cell(2, row, 4, precise(s.Iy));
    }
    const QString& arg = FArgLine.lineStr;
    cell(2, 5, 2, value(arg, QStringLiteral("LGSecA=")));
    cell(2, 5, 5, value(arg, QStringLiteral("LGSecW=")));
    cell(2, 5, 6, value(arg, QStringLiteral("LGSecR=")));
}

void TManTangWordEx::WriteLoadSection(TWordApp& app)
{
    TWordDocument& doc = app.Selection();
    const QString& arg = FArgLine.lineStr;
    auto value = [&](const QString& key) { return ReportDisplayValue(arg, key, 15); };
    auto cell = [&](int row, int col, const QString& key) { doc.SetCellText(2, row - 1, col - 1, value(key)); };
    cell(2, 3, QStringLiteral("P11="));
    cell(3, 3, QStringLiteral("P12="));
    cell(4, 3, QStringLiteral("P13="));
    cell(5, 2, QStringLiteral("P2="));
    cell(6, 2, QStringLiteral("P3="));
    cell(7, 2, QStringLiteral("K1="));
    cell(8, 2, QStringLiteral("K2="));
    if (ReportBoolean(arg, QStringLiteral("IsCheckFeng="), false)) {
        if (NumberOf(arg, QStringLiteral("FengVw=")) != 0) {
            TypeAt(app, QStringLiteral("B43"), value(QStringLiteral("FengVw=")));
            TypeAt(app, QStringLiteral("B44"), value(QStringLiteral("FengVw=")));
            TypeAt(app, QStringLiteral("B45"), value(QStringLiteral("FengW0=")));
        } else {
            DeleteAt(app, QStringLiteral("B41"));
        }
        TypeAt(app, QStringLiteral("B46"), value(QStringLiteral("FengW0=")));
        TypeAt(app, QStringLiteral("B47"), value(QStringLiteral("FengK1=")));
        TypeAt(app, QStringLiteral("B48"), value(QStringLiteral("FengK2=")));
        TypeAt(app, QStringLiteral("B49"), value(QStringLiteral("FengK3=")));
        TypeAt(app, QStringLiteral("B410"), value(QStringLiteral("FengK4=")));
        TypeAt(app, QStringLiteral("B411"),
               QStringList{value(QStringLiteral("FengK1=")), value(QStringLiteral("FengK2=")),
                           value(QStringLiteral("FengK3=")), value(QStringLiteral("FengK4=")),
                           value(QStringLiteral("FengW0="))}
                       .join(QStringLiteral("×")) +
                   QStringLiteral("=") + value(QStringLiteral("FengWk=")));
    } else {
        DeleteAt(app, QStringLiteral("B42"));
    }
    auto r = [&](const char* key, int digits) { return ReportDisplayValue(arg, QString::fromUtf8(key), digits); };
    const QString width = r("BeamSecWidth=", 3), l2 = r("L2=", 3);
    FormulaAt(app, QStringLiteral("B412"));
    WordAddFraction(app,
                    r("HFMArea=", 6) + QStringLiteral("×") + width + QStringLiteral("×") + r("HFMCount=", 2) +
                        QStringLiteral("×") + r("HFMRou=", 3) + QStringLiteral("+") + r("ZFMArea=", 6) +
                        QStringLiteral("×") + l2 + QStringLiteral("×") + r("ZFMCount=", 2) + QStringLiteral("×") +
                        r("ZFMRou=", 3),
                    width + QStringLiteral("×") + l2);
    WordTypeText(app, QStringLiteral("=") + r("P4=", 3));
}

void TManTangWordEx::WritePoleText(TWordApp& app, int pole)
{
    TOLines object = pole >= 1 && pole < FLGResultOlinesSet.size() ? FLGResultOlinesSet[pole] : TOLines();
    const int types = std::max(1, int(object.size()) - 1);
    TOLinesSet groups = TOlinesHelper::ExtractOlinesSetByLineString(object, QStringLiteral("LineType="), 1, types);
    // The pole line is the first line of type 1; a pole object without one
    // reads as a pole of missing keys.
    TLine line = TLineHelper::GetDefaultLine();
    if (groups.size() > 1 && groups[1].size() > 1 &&
        int(std::trunc(NumberOf(groups[1][1].lineStr, QStringLiteral("LineType=")))) == 1) {
        line = groups[1][1];
        groups.removeAt(1);
    }
    const QString& in = line.lineStr;
    const QString& out = line.pageName;
    // The keys the pole check writes into pageName; the others are its inputs.
    static const QStringList kResults{
        "NQ1=",  "NQ2=", "NG1=",  "NG2=",    "NG3=",   "NG4=", "N0=",  "L30=", "N=",  "Xgm=",  "IsXgm=",  "L0=", "Lmd=",
        "Fai1=", "Fai=", "Xgm1=", "IsXgm1=", "LGRN1=", "IsN=", "Nw0=", "Nw=",  "Mw=", "Xgm2=", "IsXgm2=", "Pd="};
    auto src = [&](const QString& key) -> const QString& { return kResults.contains(key) ? out : in; };
    auto v = [&](const char* key, int digits = 3) {
        const QString k = QString::fromUtf8(key);
        return ReportDisplayValue(src(k), k, digits);
    };
    auto b = [&](const char* key) {
        const QString k = QString::fromUtf8(key);
        return ReportBoolean(src(k), k, false);
    };
    const QString x = QStringLiteral("×");
    auto comparison = [&](const char* stress, const char* flag) {
        return QStringLiteral("=") + v(stress) + QStringLiteral("MPa") +
               (b(flag) ? QStringLiteral("<") : QStringLiteral(">")) + v("LGRN=") + QStringLiteral("MPa");
    };
    const bool isCheckFeng = ReportBoolean(FArgLine.lineStr, QStringLiteral("IsCheckFeng="), false);
    const bool isJiChu = ReportBoolean(FPoleArgText, QStringLiteral("IsJiChu="), true);

    TypeAt(app, QStringLiteral("B82"), QString::number(pole));
    // The pole with the scaffold layout.
    WordGoToBookmark(app, QStringLiteral("B83"));
    for (int i = 1; i < FBZOLinesSet.size(); ++i)
        TOlinesSetHelper::AppendOlines(groups, FBZOLinesSet[i]);
    const QString file = GetTempBmpFileName();
    TLine view;
    FGrpSrv->GetBmpToFile(file, groups, 500, 500, view, true, 1.1, 0, 0, 0, 0);
    WordAddPicture(app, file);
    WordTypeText(app, QStringLiteral("\r\n"));
    const QString l1l2 = x + v("L1=") + x + v("L2=") + QStringLiteral("=");
    TypeAt(app, QStringLiteral("B84"), v("P13=") + l1l2 + v("NQ1="));
    TypeAt(app, QStringLiteral("B85"), v("P2=") + l1l2 + v("NQ2="));
    TypeAt(app, QStringLiteral("B86"), v("Area=", 6) + x + v("L2=") + x + v("Rou1=") + QStringLiteral("=") + v("NG1="));
    TypeAt(app, QStringLiteral("B87"), v("P3=") + l1l2 + v("NG2="));
    TypeAt(app, QStringLiteral("B88"), v("P4=") + l1l2 + v("NG3="));
    FormulaAt(app, QStringLiteral("B89"));
    WordTypeText(app, QStringLiteral("[") + v("LGSecA=") + x);
    WordAddSuperscript(app, QStringLiteral("10"), QStringLiteral("-6"));
    WordTypeText(app, x + v("L4=") + QStringLiteral("+"));
    WordAddFraction(app, v("L4="), v("L3="));
    WordTypeText(app, QStringLiteral("×(") + v("L1=") + QStringLiteral("+") + v("L2=") + QStringLiteral(")×") +
                          v("LGSecA=") + x);
    WordAddSuperscript(app, QStringLiteral("10"), QStringLiteral("-6"));
    WordTypeText(app, QStringLiteral("]×") + v("LGRou=") + x + v("Rk=") + QStringLiteral("=") + v("NG4="));
    const QString sums = QStringLiteral("(") + v("NG1=") + QStringLiteral("+") + v("NG2=") + QStringLiteral("+") +
                         v("NG3=") + QStringLiteral("+") + v("NG4=") + QStringLiteral(")×") + v("K1=") +
                         QStringLiteral("+(") + v("NQ1=") + QStringLiteral("+") + v("NQ2=") + QStringLiteral(")×") +
                         v("K2=");
    TypeAt(app, QStringLiteral("B810"), sums + QStringLiteral("=") + v("N0="));
    if (b("LGZXJM="))
        Note(app, QStringLiteral("因在该立杆位置进行纵向加密，故N=") + v("N0=") + QStringLiteral("/2=") + v("N=") +
                      QStringLiteral("kN"));
    TypeAt(app, QStringLiteral("B811"), v("N="));
    // The stresses in MPa: forces in kN times 1000 over areas in mm².
    const QString thousand = QStringLiteral("×1000");
    FormulaAt(app, QStringLiteral("B812"));
    WordAddFraction(app, v("N=") + thousand, v("LGSecA="));
    WordTypeText(app, comparison("Xgm=", "IsXgm="));
    Verdict(app, QStringLiteral("B813"), b("IsXgm="), QStringLiteral("符合要求。"), QStringLiteral("不符合要求。"));
    TypeAt(app, QStringLiteral("B814"), v("L3="));
    if (b("LGSPJM="))
        Note(app, QStringLiteral("因在该立杆位置进行横杆水平加密，故h需要修改，h=") + v("L3=") + QStringLiteral("/2=") +
                      v("L30=") + QStringLiteral("m"));
    TypeAt(app, QStringLiteral("B8141"), v("Lh="));
    auto fixed3 = [&](const char* key) {
        double d = 0;
        TryStrToFloat(v(key), d);
        return FormatFixed(d, 3);
    };
    TypeAt(app, QStringLiteral("B8142"),
           QStringLiteral("%1+2×%2=%3m").arg(fixed3("L30="), fixed3("Lh="), fixed3("L0=")));
    // The slenderness of a length in m over a radius in mm.
    FormulaAt(app, QStringLiteral("B815"));
    WordAddFraction(app, v("L0=") + thousand, v("LGSecR="));
    WordTypeText(app, QStringLiteral("=") + v("Lmd="));
    TypeAt(app, QStringLiteral("B816"), v("Fai1="));
    TypeAt(app, QStringLiteral("B816_1"), v("LGK1="));
    TypeAt(app, QStringLiteral("B816_2"), v("LGK2="));
    TypeAt(app, QStringLiteral("B816_3"),
           QStringLiteral("LGK1×LGK2×%1=%2×%3×%4=%5").arg(v("Fai1="), v("LGK1="), v("LGK2="), v("Fai1="), v("Fai=")));
    FormulaAt(app, QStringLiteral("B817"));
    WordAddFraction(app, v("N=") + thousand, v("Fai=") + x + v("LGSecA="));
    WordTypeText(app, comparison("Xgm1=", "IsXgm1="));
    Verdict(app, QStringLiteral("B818"), b("IsXgm1="), QStringLiteral("符合要求"), QStringLiteral("不符合要求"));
    // φ·A (mm²)·f (MPa) in N, over 1000 for kN.
    TypeAt(app, QStringLiteral("B816_5"),
           v("Fai=") + x + v("LGSecA=") + x + v("LGRN=") + QStringLiteral("/1000=") + v("LGRN1=") +
               QStringLiteral("kN"));
    TypeAt(app, QStringLiteral("B816_6"),
           v("N=") + QStringLiteral("kN") + (b("IsN=") ? QStringLiteral("<") : QStringLiteral(">")));
    Verdict(app, QStringLiteral("B816_7"), b("IsN="), QStringLiteral("符合要求"), QStringLiteral("不符合要求"));
    if (isCheckFeng) {
        TypeAt(app, QStringLiteral("B820"), sums + QStringLiteral("×0.9=") + v("Nw0="));
        if (b("LGZXJM=")) {
            Note(app, QStringLiteral("因在该立杆位置进行纵向加密，故"));
            WordAddMathZone(app);
            WordAddSubscript(app, QStringLiteral("N"), QStringLiteral("w"));
            WordTypeText(app,
                         QStringLiteral("=") + v("Nw0=") + QStringLiteral("/2=") + v("Nw=") + QStringLiteral("kN"));
        }
        // The wind moment with the bar step the pole uses (h/2 where the bars
        // are densified).
        FormulaAt(app, QStringLiteral("B821"));
        WordTypeText(app, QStringLiteral("1.4×") + v("Wk=") + x + v("L2=") + x);
        WordAddSuperscript(app, v("L30="), QStringLiteral("2"));
        WordTypeText(app, QStringLiteral("/10=") + v("Mw=", 6) + QStringLiteral("kN·m=") + v("Mw="));
        FormulaAt(app, QStringLiteral("B822"));
        WordAddFraction(app, v("Nw=") + thousand, v("Fai=") + x + v("LGSecA="));
        WordTypeText(app, QStringLiteral("+"));
        // The moment as the stress uses it, not its 3-decimal display.
        WordAddFraction(app, v("Mw=", 6) + thousand, v("LGSecW="));
        WordTypeText(app, comparison("Xgm2=", "IsXgm2="));
        Verdict(app, QStringLiteral("B823"), b("IsXgm2="), QStringLiteral("符合要求"), QStringLiteral("不符合要求"));
    } else {
        DeleteAt(app, QStringLiteral("B819"));
    }
    if (isJiChu) {
        FormulaAt(app, QStringLiteral("B824"));
        WordAddFraction(app, v("N="), v("L1=") + x + v("L2="));
        WordTypeText(app, x + v("Pk=") + QStringLiteral("=") + v("Pd="));
        TypeAt(app, QStringLiteral("B825"), v("Pd="));
    } else {
        DeleteAt(app, QStringLiteral("D1"));
    }
}

void TManTangWordEx::WritePoleSummary(TWordApp& app, bool isJiChu)
{
    TWordDocument& doc = app.Selection();
    const bool isCheckFeng = ReportBoolean(FArgLine.lineStr, QStringLiteral("IsCheckFeng="), false);
    const int n = std::max(0, int(FLGResultOlinesSet.size()) - 1);
    auto lineOf = [&](int k) {
        const TOLines& o = FLGResultOlinesSet[k];
        return o.size() > 1 ? o[1] : TLineHelper::GetDefaultLine();
    };
    for (int t = 6; t <= 8; ++t)
        if (n > 1)
            doc.InsertRowsBelow(t, 1, n - 1);
    auto f = [](const QString& text, const char* key, int digits = 3) {
        return FormatFixed(NumberOf(text, QString::fromUtf8(key)), digits);
    };
    for (int k = 1; k <= n; ++k) {
        const TLine l = lineOf(k);
        const QString &in = l.lineStr, &out = l.pageName;
        const QString number = QString::number(k);
        doc.SetCellText(6, k, 0, number);
        doc.SetCellText(6, k, 1, f(in, "L1="));
        doc.SetCellText(6, k, 2, f(in, "Area=", 6));
        doc.SetCellText(7, k, 0, number);
        int c = 1;
        for (const char* key : {"NQ1=", "NQ2=", "NG1=", "NG2=", "NG3=", "NG4="})
            doc.SetCellText(7, k, c++, f(out, key));
        const bool zx = ReportBoolean(in, QStringLiteral("LGZXJM="), false);
        const bool sp = ReportBoolean(in, QStringLiteral("LGSPJM="), false);
        auto marked = [&](int col, const QString& text, bool violet) {
            doc.SetCellText(8, k, col, text);
            if (violet) {
                doc.SetCellFontColor(8, k, col, WordColorOfIndex(12));
                for (TWordParagraph& p : doc.Table(8).Rows[k][col].Paragraphs)
                    for (auto& run : p.Runs)
                        run.Font.Bold = !run.Font.Bold;
            }
        };
        doc.SetCellText(8, k, 0, number);
        marked(1, f(out, "N="), zx);
        marked(2, f(out, "Xgm="), false);
        marked(3, f(out, "Xgm1="), sp);
        marked(4, isCheckFeng ? f(out, "Xgm2=") : QStringLiteral("-"), sp);
        const bool pass = ReportBoolean(out, QStringLiteral("IsXgm="), false) &&
                          ReportBoolean(out, QStringLiteral("IsXgm1="), false) &&
                          ReportBoolean(out, QStringLiteral("IsXgm2="), false);
        SetVerdictCell(app, 9, k + 1, 6, pass);
        for (TWordParagraph& p : doc.Table(8).Rows[k][5].Paragraphs)
            for (auto& run : p.Runs)
                run.Font.Bold = !run.Font.Bold;
        if (isJiChu)
            doc.SetCellText(8, k, 6, f(out, "Pd="));
    }
    if (n == 0)
        return;
    const TLine first = lineOf(1);
    const QString l3 = ReportDisplayValue(first.lineStr, QStringLiteral("L3="), 3);
    QString capacity = QStringLiteral("横杆水平步距为%1m时，立杆稳定承载能力设计值为%2kN")
                           .arg(l3, ReportDisplayValue(first.pageName, QStringLiteral("LGRN2="), 3));
    if (Rounded(first.pageName, QStringLiteral("LGRN3=")) <= 0)
        capacity += QStringLiteral("。");
    else
        capacity = QStringLiteral("%1；当横杆水平步距加密为%2时，立杆稳定承载能力设计值为%3kN。")
                       .arg(capacity, Shortest(Rounded(first.lineStr, QStringLiteral("L3=")) / 2),
                            ReportDisplayValue(first.pageName, QStringLiteral("LGRN3="), 3));
    TypeAt(app, QStringLiteral("B816_8"), capacity);

    const int m = int(std::trunc(NumberOf(first.pageName, QStringLiteral("MaxId="))));
    if (m < 1 || m > n) {
        // No pole carries a positive axial force: no pole governs.
        DeleteAt(app, QStringLiteral("B830"));
        WordTypeText(app, QStringLiteral("所有立杆的轴力均不为正，没有控制立杆，不作立杆结论验算。\r\n"));
        return;
    }
    const QString& out = lineOf(m).pageName;
    const QString& in = lineOf(m).lineStr;
    auto check = [&](const char* stress, const char* flag) {
        return ReportDisplayValue(out, QString::fromUtf8(stress), 3) + QStringLiteral("MPa") +
               (ReportBoolean(out, QString::fromUtf8(flag), false) ? QStringLiteral("<") : QStringLiteral(">")) +
               ReportDisplayValue(in, QStringLiteral("LGRN="), 3) + QStringLiteral("MPa");
    };
    TypeAt(app, QStringLiteral("B831"), QString::number(m));
    TypeAt(app, QStringLiteral("B832"), ReportDisplayValue(out, QStringLiteral("N="), 3));
    TypeAt(app, QStringLiteral("B833"), check("Xgm=", "IsXgm="));
    TypeAt(app, QStringLiteral("B834"), check("Xgm1=", "IsXgm1="));
    if (isCheckFeng)
        TypeAt(app, QStringLiteral("B835"), check("Xgm2=", "IsXgm2="));
    else
        DeleteAt(app, QStringLiteral("B840"));
    const bool pass = ReportBoolean(out, QStringLiteral("IsXgm="), false) &&
                      ReportBoolean(out, QStringLiteral("IsXgm1="), false) &&
                      ReportBoolean(out, QStringLiteral("IsXgm2="), false);
    DeleteAt(app, pass ? QStringLiteral("B837") : QStringLiteral("B836"));
    if (isJiChu) {
        const QString pd = ReportDisplayValue(first.pageName, QStringLiteral("PdMax="), 3);
        TypeAt(app, QStringLiteral("B838"), pd);
        TypeAt(app, QStringLiteral("B839"), pd);
    } else {
        DeleteAt(app, QStringLiteral("D3"));
    }
}
