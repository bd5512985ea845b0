#include "GuaLanData.h"

#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SteelSections.h"
#include "sections/SteelShapes.h"
#include "segments/ZeroFilledTables.h"
#include "tables/OlinesTables.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QStringList kTable9Rows = {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"DL1"_s, u"DL2"_s, u"DH"_s, u"H1"_s, u"H2"_s};
const QStringList kTable10Rows = {u"a1"_s, u"a2"_s,  u"a3"_s,  u"b1"_s, u"b2"_s, u"L1"_s, u"L2"_s,
                                  u"L3"_s, u"DL1"_s, u"DL2"_s, u"n1"_s, u"n2"_s, u"H"_s};
const QStringList kTable11Rows = {u"两侧外模总重(kN)"_s,
                                  u"内模总重(kN)"_s,
                                  u"底模总重(kN)"_s,
                                  u"人群机具及混凝土振捣(kN/m2)"_s,
                                  u"混凝土容重(kN/m3)"_s,
                                  u"外滑梁计算节段长度(m)"_s,
                                  u"内滑梁计算节段长度(m)"_s,
                                  u"内滑梁计算顶板重量(kN)"_s,
                                  u"走行时滑梁总长(m)"_s,
                                  u"静载系数"_s,
                                  u"活载系数"_s,
                                  u"内滑梁计算时箱室顶板宽度(m)"_s};
struct MemberRow
{
    const char16_t* name;
    const char16_t* type;
    const char16_t* spec;
};
const MemberRow kMembers[] = {
    {u"前上横梁(双截面)", u"工字钢", u"I45a"},       {u"前下横梁(双截面)", u"工字钢", u"I40a"},
    {u"后下横梁(双截面)", u"工字钢", u"I40a"},       {u"外滑梁(双截面)", u"槽钢(口相对)", u"[32a"},
    {u"内滑梁(双截面)", u"槽钢(口相对)", u"[32a"},   {u"底模纵梁(单截面)", u"工字钢", u"I40a"},
    {u"主桁斜杆(双截面)", u"槽钢(口相对)", u"[36a"}, {u"主桁水平杆(双截面)", u"槽钢(口相对)", u"[36a"},
    {u"主桁竖杆(双截面)", u"槽钢(口相对)", u"[36a"}};
const QStringList kTable12Header = {u"序号"_s,         u"杆件类型"_s,     u"型钢类型"_s,    u"型钢规格"_s,
                                    u"加强板宽(cm)"_s, u"加强板厚(cm)"_s, u"截面静距(cm)"_s};

void Header(TStringGridData& g, const QStringList& captions)
{
    if (g.ColCount() < captions.size())
        g.SetColCount(int(captions.size()));
    for (int c = 0; c < captions.size(); ++c)
        g.SetCells(c, 0, captions[c]);
}

// A spacing table of `rows` rows.
void Spacings(TStringGridData& g, const QStringList& values)
{
    g = TStringGridData(2, int(values.size()) + 1);
    Header(g, {u"序号"_s, u"间距"_s});
    for (int r = 0; r < values.size(); ++r) {
        g.SetCells(0, r + 1, QString::number(r + 1));
        g.SetCells(1, r + 1, values[r]);
    }
}

void Spans(TStringGridData& g)
{
    g = TStringGridData(2, 3);
    Header(g, {u" L"_s, u"数值"_s});
    g.SetCells(1, 1, u"0.5"_s);
    g.SetCells(1, 2, u"0.5"_s);
}

int RowOf(const QStringList& rows, const QString& caption)
{
    const qsizetype i = rows.indexOf(caption);
    if (i < 0)
        throw TarvolaError(u"挂篮表格中没有项目"_s + caption);
    return int(i) + 1;
}

QStringList Names(int count, void (*spec)(int, QString&, QString&))
{
    QStringList out;
    for (int i = 1; i <= count; ++i) {
        QString name, text;
        spec(i, name, text);
        out << name;
    }
    return out;
}

const QString kKeyD = u"D"_s;

} // namespace

void SetGuaLanRowCaptions(TGuaLanData& d)
{
    for (int t : {5, 6, 7}) {
        d.T(t).SetCells(0, 1, u"L1"_s);
        d.T(t).SetCells(0, 2, u"L2"_s);
    }
    d.T(10).SetRowCount(14);
    d.T(11).SetRowCount(13);
    for (int r = 0; r < kTable9Rows.size(); ++r)
        d.T(9).SetCells(0, r + 1, kTable9Rows[r]);
    for (int r = 0; r < kTable10Rows.size(); ++r)
        d.T(10).SetCells(0, r + 1, kTable10Rows[r]);
    for (int r = 0; r < kTable11Rows.size(); ++r) {
        d.T(11).SetCells(0, r + 1, QString::number(r + 1));
        d.T(11).SetCells(1, r + 1, kTable11Rows[r]);
    }
}

void CreateGuaLanTables(TGuaLanData& d)
{
    Spacings(d.T(1), {u"2.1"_s, u"1.8"_s});
    Spacings(d.T(2), {u"3.65"_s});
    Spacings(d.T(3), {u"1.2"_s});
    Spacings(d.T(8), {u"2.1"_s, u"1.8"_s});
    TStringGridData& t4 = d.T(4);
    t4 = TStringGridData(3, 3);
    Header(t4, {u"序号"_s, u"根数"_s, u"间距"_s});
    const char16_t* layout[2][2] = {{u"3", u"0.3"}, {u"6", u"0.6"}};
    for (int r = 0; r < 2; ++r) {
        t4.SetCells(0, r + 1, QString::number(r + 1));
        t4.SetCells(1, r + 1, QString::fromUtf16(layout[r][0]));
        t4.SetCells(2, r + 1, QString::fromUtf16(layout[r][1]));
    }
    for (int t : {5, 6, 7})
        Spans(d.T(t));
    d.T(9) = TStringGridData(2, 10);
    Header(d.T(9), {u"项目"_s, u"数值"_s});
    d.T(10) = TStringGridData(2, 14);
    Header(d.T(10), {u"项目"_s, u"数值"_s});
    d.T(11) = TStringGridData(3, 13);
    Header(d.T(11), {u"序号"_s, u"  项    目"_s, u"  数  值"_s});
    d.T(11).SetCells(2, 10, u"1.2"_s);
    d.T(11).SetCells(2, 11, u"1.4"_s);
    TStringGridData& t12 = d.T(12);
    t12 = TStringGridData(7, 10);
    Header(t12, kTable12Header);
    for (int r = 0; r < 9; ++r) {
        t12.SetCells(0, r + 1, QString::number(r + 1));
        t12.SetCells(1, r + 1, QString::fromUtf16(kMembers[r].name));
        t12.SetCells(2, r + 1, QString::fromUtf16(kMembers[r].type));
        t12.SetCells(3, r + 1, QString::fromUtf16(kMembers[r].spec));
        t12.SetCells(4, r + 1, u"20"_s);
        t12.SetCells(5, r + 1, u"1"_s);
        t12.SetCells(6, r + 1, u"5"_s);
    }
    SetGuaLanRowCaptions(d);
}

void InitialiseGuaLanData(TGuaLanData& d, const TOLines& object)
{
    CreateGuaLanTables(d);
    d.Olines = object;
    for (int t = 1; t <= kGuaLanTableCount; ++t)
        LoadStringGridFromOlines(d.Olines, d.T(t), t);
    const TLine first = d.Olines.size() > 1 ? d.Olines[1] : TLine();
    for (int i = 0; i < 13; ++i)
        d.Edits[i] = FloatToStr(GetLineValue(first, kKeyD + QString::number(i + 1) + u'='));
    d.BasketType = int(RoundHalfEven(GetLineValue(first, u"D14="_s)));
    for (int i = 0; i < 6; ++i) {
        d.IBeam[size_t(i)] = GetLineValue(first, u"T"_s + QString::number(i + 1) + u'=') == 1;
        d.SteelPos[size_t(i)] = int(RoundHalfEven(GetLineValue(first, u"C"_s + QString::number(i + 1) + u'=')));
    }
    DeleteOlinesHiddenLines(d.Olines);
    SetGuaLanRowCaptions(d);
}

TOLines BuildGuaLanObject(const TGuaLanData& d)
{
    if (d.Olines.size() < 2)
        throw TarvolaError(u"挂蓝对象没有图形线，无法保存"_s);
    TLine first = d.Olines[1];
    for (int i = 0; i < 13; ++i)
        SetLineValue(first, kKeyD + QString::number(i + 1) + u'=', StrToFloat(d.Edits[i]));
    SetLineValue(first, u"D14="_s, d.BasketType);
    for (int i = 0; i < 6; ++i) {
        SetLineValue(first, u"T"_s + QString::number(i + 1) + u'=', d.IBeam[size_t(i)] ? 1 : 0);
        SetLineValue(first, u"C"_s + QString::number(i + 1) + u'=', d.SteelPos[size_t(i)]);
    }
    SetLineValue(first, u"ChuShi="_s, 0);
    TOLines o = d.Olines;
    // The drawn lines only: cell lines of an earlier save never come back.
    RemoveOlinesHiddenLines(o);
    o[1] = first;
    for (int t = 1; t <= kGuaLanTableCount; ++t)
        o.append(SaveStringGridToOlinesFillingZeros(first, d.T(t), t).mid(1));
    return o;
}

double GuaLanCell(const TGuaLanData& d, int table, int row, int col) { return StrToFloat(d.T(table).Cells(col, row)); }

double GuaLanTable9(const TGuaLanData& d, const QString& caption)
{
    return GuaLanCell(d, 9, RowOf(kTable9Rows, caption));
}

double GuaLanTable10(const TGuaLanData& d, const QString& caption)
{
    return GuaLanCell(d, 10, RowOf(kTable10Rows, caption));
}

double GuaLanTable11(const TGuaLanData& d, int row) { return GuaLanCell(d, 11, row, 2); }

QStringList GuaLanIBeamNames() { return Names(45, GetIBeamSpec); }

QStringList GuaLanChannelNames() { return Names(41, GetChannelSteelSpec); }

QString GuaLanDesignationAfterTypeChange(const QString& oldType, const QString& newType, const QString& designation)
{
    const bool wasChannel = oldType.contains(u"槽钢"_s), isChannel = newType.contains(u"槽钢"_s);
    if (oldType == newType || wasChannel == isChannel)
        return designation;
    return isChannel ? u"[32a"_s : u"I32a"_s;
}

int GuaLanChannelArrangement(const QString& type) { return type == kChannelBackToBack ? 0 : 1; }

TOLinesSet GetGuaLanSectionOlinesSet(const TStringGridData& t12)
{
    TOLinesSet out{TOLines()};
    int family = 0;
    for (int r = 1; r <= 9; ++r) {
        const QString name = t12.Cells(1, r), type = t12.Cells(2, r), spec = t12.Cells(3, r);
        if (spec.contains(u'['))
            family = 2;
        else if (type.contains(u"槽钢"_s) || spec.contains(u'I'))
            family = 1;
        const int entry = GetSteelShapeIndex(spec);
        const bool single = name.contains(u"(单截面)"_s);
        const int count = single ? 1 : 2;
        TOLines sec = CreateCombinedSteelSecOlinesEqualPlates(
            family, entry, count, StrToFloat(t12.Cells(6, r)) / 100, StrToFloat(t12.Cells(5, r)) / 100,
            StrToFloat(t12.Cells(4, r)) / 100, family == 2 ? GuaLanChannelArrangement(type) : 1);
        QString label = name;
        const qsizetype open = label.indexOf(u'(');
        if (open >= 0)
            label = label.left(open);
        label += (single ? QString() : u"2"_s) + spec;
        const qsizetype gong = label.indexOf(u'工');
        if (gong >= 0) {
            const qsizetype close = label.indexOf(u')', gong);
            if (close >= 0)
                label.remove(gong, close - gong + 1);
        }
        if (sec.size() > 1) {
            SetLineAngleBracketText(sec[1], label);
            SetLineValue(sec[1], u"SH="_s, 1);
        }
        out.append(sec);
    }
    out.append(CreateCircleSecOlines(0.032));
    return out;
}

TOLinesSet ArrangeGuaLanSections(const TOLinesSet& sections)
{
    TOLinesSet out{TOLines()};
    double x = 0;
    for (qsizetype i = 1; i < sections.size(); ++i) {
        if (sections[i].size() < 2)
            continue;
        const TUserDefPoint tl = GetOlinesTopLeftPoint(sections[i]);
        TOLines o = MoveOlinesByOffset(sections[i], x - tl.X, -tl.Y);
        x = GetOlinesTopRightPoint(o).X + 1.5;
        out.append(o);
    }
    return out;
}

int ImportGuaLanSectionText(TStringGridData& t12, const QString& text)
{
    QList<QStringList> rows;
    for (const QString& line : text.split(u'\n')) {
        QStringList fields = QString(line).remove(u'\r').split(u'\t');
        bool blank = true;
        for (QString& f : fields) {
            f = f.trimmed();
            blank = blank && f.isEmpty();
        }
        // A copied header row is not data.
        if (blank || fields.value(1) == kTable12Header[1])
            continue;
        rows << fields;
    }
    if (rows.size() > t12.RowCount() - 1)
        throw TarvolaError(
            u"导入的数据有%1行，超过了杆件截面表的%2行，没有导入"_s.arg(rows.size()).arg(t12.RowCount() - 1));
    for (int r = 0; r < rows.size(); ++r) {
        t12.SetCells(0, r + 1, QString::number(r + 1));
        for (int c = 1; c < rows[r].size() && c < t12.ColCount(); ++c) {
            // Numbers as the table writes them, whatever format the sheet shows.
            QString f = rows[r][c];
            double v = 0;
            if (c >= 4 && TryStrToFloat(f, v))
                f = FloatToStr(v);
            if (!f.isEmpty())
                t12.SetCells(c, r + 1, f);
        }
    }
    return int(rows.size());
}
