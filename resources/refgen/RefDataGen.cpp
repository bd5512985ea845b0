// Makes the reference files the program reads beside itself from the data
// kept in the repository (resources/refdata): the reference project
// "<name>.zeri.txt" → "<name>.zeri" and the reference workbooks
// "<name>.xlsx.txt" → "<name>.xlsx".
//
//   tarvola_refgen <data file> <output file>
//
// Data file, one statement a line ("#" starts a comment):
//   page <number> <name>                      following objects go to this page
//   object kind=<k> goujian=<n> [color=<clName>] [style=<psName>] [width=<w>]
//   line <x1> <y1> <x2> <y2>
//   arc <x1> <y1> <xm> <ym> <x2> <y2>         through three points
//   circle <cx> <cy> <r>
//   key <name>=<value>                        a delimited entry on the object's first line
//   value <name>=<number>                     a numeric entry on the object's first line
//   name <text>                               the object's name, "<text>" on its first line
//   object ... section=1                      the outline's lines made into a section
//                                             object (kind 153) by the section builder
//   object ... profile=1                      the drawn segment ends (vertical lines) and
//                                             girder lines made into a girder profile
//                                             object (kind 156) by its conversion
//   beambody <LTMode>                         the railway beam-body template (member
//                                             7656) of the design dialog's defaults
//                                             (1 continuous, 2 simply supported), with
//                                             the page's section member 153
//   phicurve b                                the class-b φ–λ curve of the steel code
//   object kind=<k> table=1 x=<x> y=<y>       a drawn table (its top-left corner at x, y)
//   cells <cell>|<cell>|...                   of rows given one by one
//   object kind=7714 members=1 x=<x> y=<y>    the member table of the member rows
//   member <name>|<material kind>|<ρ>|<E>|<allowables>|<section kind>|<arguments>
//                                             a member as the member table form
//                                             stores it: "MaterialLX=", "SecLX="
//                                             (the section kind's name) and
//                                             "SecArg=" (the arguments, mm, "," between)
// Plane frame models, built by the program's own builders so that an example
// calculates as a model drawn by hand would:
//   object kind=20 ... numbered=1             element lines, ordered and numbered,
//                                             with the default element properties
//   support <type> <x> <y> <length>           a support object (1 roller, 2 fixed
//                                             hinge, 3 fixed) hanging from (x, y)
//   uniformload <q> <x1> <y1> <x2> <y2> <h>   a uniform load q (kN/m) on the
//                                             element line, arrows h high
//   traverse closed                           the adjusted traverse object of the
//                                             traverse dialog's closed example
// Live-load diagrams of a steel trestle (longitudinal and transverse, the
// transverse one moved to its bottom-left corner at tx, ty; "TZX=" 33 and 32):
//   vehicle <y> <width> <dl> <tx> <ty> <x>:<p> ...   axle loads p at x
//   crawler <x1> <x2> <y> <length> <weight> <width> <dl> <tx> <ty>
// A steel-pipe Bailey support under a one-cell box girder (section, profile,
// its load and control tables, scaffold rows across and along, three Bailey
// groups in section and plan, four big cross beams, two steel-pipe columns
// and the support elevation), in the frame (-50, -60) to (250, 140); with
// "noscaffold" the girder's formwork rests on the small cross beams without
// a scaffold: the rows across are its longitudinal ribs, 0.3 apart and
// 0.15 high on the small cross beams, the rows along are the small cross
// beams, 0.6 apart, and the Bailey groups and columns stand right below:
//   ggblsupport [noscaffold]
// The result table of a steel-pipe Bailey layout (empty until its first
// calculation), its top-left corner at x, y:
//   ggblresult <x> <y>
// A row of n vertical single-line objects of a kind (scaffold poles and
// timbers), x0, x0 + dx, ..., from y0 to y1, numbered "Id=" 1 to n:
//   poles <kind> <x0> <dx> <n> <y0> <y1>
// A workbook of lookup tables instead of drawings, one statement a line:
//   sheet <name>                              following rows go to this sheet
//   row <cell>|<cell>|...                     a row of cells; numbers are number cells
// Page 1 carries the member number in the numeric property text, every other
// page in the delimited form; workbooks have no pages. Every page gets the
// window settings of a new page (end-point snapping on) and is shown whole
// when first opened.
#include "bars/GouJianGridP.h"
#include "builders/EleNumbering.h"
#include "sections/SteelStability.h"
#include "excel/DataXlsReader.h"
#include "loads/LoadObjects.h"
#include "traverse/PinChaCalc.h"
#include "excel/ExcelOutput.h"
#ifdef TARVOLA_REFGEN_TEMPWORKS
#include "falsework/bailey/GGBeiLeiCalculate.h"
#endif
#include "featurelines/TrestleLoadDiagrams.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/LineStyleNames.h"
#include "table/DrawGridP.h"
#include "project/LineDataBase.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "records/ObjectKinds.h"
#include "sections/ClosedOutlines.h"
#include "tables/TableProcess.h"
#include "tempsupport/BeamZDM.h"
#include "tempsupport/XgProcess.h"
#include "templates/TieLuLiangTiMoBanP.h"
#include "workbook/WorkbookWriter.h"

#include <QDate>
#include <QGuiApplication>
#include <QFile>
#include <QMap>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

struct TObjectData
{
    TOLines Lines{TLine()};
    int Kind = 0;
    double GouJian = 0;
    TColor Color = 0;
    TLineStyle Style = psSolid;
    int Width = 0;
    QStringList Keys;
    QStringList Values;    // numeric entries "name=number"
    QString Name;          // written as "<name>" after the entries
    bool Numbered = false; // element lines numbered with the default properties
    bool Built = false;    // made whole by a builder: attributes kept as built
    bool Section = false;  // the lines are an outline, made into a section object
    bool Profile = false;  // the lines are a drawn girder profile, converted
    bool Table = false;    // a drawn table of Rows
    bool Members = false;  // a member table of Rows (one member each)
    TUserDefPoint At;      // top-left corner of a table
    QList<QStringList> Rows;
};

[[noreturn]] void fail(const QString& where, const QString& what)
{
    throw TarvolaError(where + QStringLiteral(": ") + what);
}

double number(const QString& where, const QString& text)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        fail(where, QStringLiteral("not a number: ") + text);
    return v;
}

// A drawn table or member table of the object's rows.
TOLines tableOf(const QString& where, const TObjectData& d)
{
    if (d.Members) {
        static const QStringList kinds{QStringLiteral("型钢截面"), QStringLiteral("组合截面"), QStringLiteral("圆截面"),
                                       QStringLiteral("圆环截面"), QStringLiteral("矩形截面")};
        TGouJianGrid g;
        for (const QStringList& m : d.Rows) {
            if (m.size() != 7)
                fail(where, QStringLiteral("a member takes 7 cells"));
            const int kind = int(kinds.indexOf(m[5])) + 1;
            if (kind < 1)
                fail(where, QStringLiteral("no section kind: ") + m[5]);
            TLine l = TLineHelper::GetDefaultLine();
            Parse(l.lineStr, QStringLiteral("GouJianName="), m[0]);
            Parse(l.lineStr, QStringLiteral("MaterialLX="), m[1]);
            Parse(l.lineStr, QStringLiteral("MaterialR="), m[2]);
            Parse(l.lineStr, QStringLiteral("MaterialE="), m[3]);
            Parse(l.lineStr, QStringLiteral("MaterialArg="), m[4]);
            Parse(l.lineStr, QStringLiteral("SecLX="), m[5]);
            Parse(l.lineStr, QStringLiteral("SecArg="), m[6]);
            TLine arg = TLineHelper::GetDefaultLine();
            const QStringList args = m[6].split(QLatin1Char(','));
            for (int i = 0; i < args.size(); ++i)
                Parse(arg.lineStr, QStringLiteral("Arg%1=").arg(i + 1), FormatFixed(number(where, args[i]), 15));
            const TOLines sec = TGouJianGrid::GetTypeSection(kind, arg);
            if (sec.size() < 2)
                fail(where, QStringLiteral("the arguments build no section: ") + m[6]);
            Parse(l.lineStr, QStringLiteral("SecQtK="), FormatFixed(TGouJianGrid::GetQieYingLiKOfCenterLine(sec), 15));
            g.AddGouJian(l, sec);
        }
        const TOLines o = g.GetOlines();
        const TUserDefPoint tl = GetOlinesTopLeftPoint(o);
        return MoveOlinesByOffset(o, d.At.X - tl.X, d.At.Y - tl.Y);
    }
    TMyDrawGrid g;
    int cols = 0;
    for (const QStringList& r : d.Rows)
        cols = std::max(cols, int(r.size()));
    g.SetRowCount(int(d.Rows.size()));
    g.SetColCount(cols);
    g.SetTextH(0.48);
    g.SetDefaultRowHeight(0.6);
    g.SetTextColor(d.Color);
    g.SetLineColor(d.Color);
    for (int r = 0; r < d.Rows.size(); ++r)
        for (int c = 0; c < d.Rows[r].size(); ++c)
            g.SetCells(r + 1, c + 1, d.Rows[r][c]);
    // Widths by the longest cell (no font metrics here).
    for (int c = 0; c < cols; ++c) {
        qsizetype chars = 1;
        for (const QStringList& r : d.Rows)
            chars = std::max(chars, c < r.size() ? r[c].size() : 0);
        g.SetColWidth(c + 1, 0.6 * double(chars) + 0.6);
    }
    g.LeftTopPoint = d.At;
    TOLines o = g.GetGridOlines();
    SetOlinesUseTypeExceptTextAndArrow(d.Kind, o);
    return o;
}

TOLines sectionOf(const QString& where, const TObjectData& d)
{
    const TOLines s = CreateSectionOlinesFromOutline(d.Lines, true);
    if (s.size() < 2)
        fail(where, QStringLiteral("the outline is no section"));
    return s;
}

TOLines loopOf(const QList<TUserDefPoint>& p, int kind)
{
    TOLines o{TLine()};
    for (qsizetype i = 0; i < p.size(); ++i) {
        TLine l = TLineHelper::GetLineFromTwoPoint(p[i], p[(i + 1) % p.size()]);
        l.LineGroupUseType = kind;
        o.append(l);
    }
    return o;
}

TOLines rectOf(double x0, double y0, double x1, double y1, int kind)
{
    return loopOf({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, kind);
}

// The objects of the steel-pipe Bailey support of the "ggblsupport"
// statement, tables first. Across the girder X runs over the bottom flange
// [0, 4]; along it the profile runs from -2 to 26, the plan lies at Y -40.
QList<std::pair<TOLines, bool>> ggblSupportObjects(bool scaffold)
{
    const QDate date(2017, 1, 1);
    QList<std::pair<TOLines, bool>> out;
    out.append({TTableProcess::CreateLoadBasicParameterTableOlines({100, 120}, TLine(), date), true});
    out.append({TTableProcess::CreateGgblControlTableOlines({150, 120}, TLine(), date), true});
    const double w = 4, planY = -40;
    // Bottom flange [0, w], wings 1 m, webs 0.5, slabs 0.25, 2 deep.
    TOLines sec =
        loopOf({{-1, 2}, {w + 1, 2}, {w + 1, 1.8}, {w, 1.8}, {w, 0}, {0, 0}, {0, 1.8}, {-1, 1.8}}, kSectionKind);
    sec.append(
        loopOf({{0.5, 0.25}, {w - 0.5, 0.25}, {w - 0.5, 1.55}, {w - 1.1, 1.75}, {1.1, 1.75}, {0.5, 1.55}}, kSectionKind)
            .mid(1));
    out.append({sec, false});
    // One profile segment 2 deep from -2 to 26, in the segment-design keys.
    TOLines profile{TLine()};
    for (double y : {0.0, 0.25, 1.75, 2.0}) {
        TLine l = TLineHelper::GetLineFromTwoPoint({-2, y}, {26, y});
        l.LineGroupUseType = kGirderProfileKind;
        SetLineValue(l, QStringLiteral("SegXh="), 1);
        profile.append(l);
    }
    for (const auto& [k, v] : {std::pair{"SegL=", 28.0}, {"SegCount=", 1.0}, {"WebW=", 0.5}, {"WebW1=", 0.5}})
        SetLineValue(profile[1], QString::fromLatin1(k), v);
    out.append({profile, false});
    const auto pole = [&out](TUserDefPoint a, TUserDefPoint b, int hor) {
        TLine l = TLineHelper::GetLineFromTwoPoint(a, b);
        l.LineGroupUseType = kScaffoldPoleKind;
        SetLineValue(l, QStringLiteral("Hor="), hor);
        out.append({TOLines{TLine(), l}, false});
    };
    // Poles 0.6 apart across the section, 0.8 apart along the girder; without
    // the scaffold, ribs 0.3 apart across the whole section (centred on it,
    // as the poles are when calculated) and small cross beams 0.6 apart.
    const double top = scaffold ? 0 : -0.15; // the Bailey tops in section
    if (scaffold) {
        for (int i = 0; - 0.9 + 0.6 * i < w + 1 - 1e-9; ++i)
            pole({-0.9 + 0.6 * i, 0}, {-0.9 + 0.6 * i, -4}, 1);
        for (int i = 0; i <= 30; ++i)
            pole({0.8 * i, 20}, {0.8 * i, -20}, 0);
    } else {
        for (int i = 0; i < 20; ++i)
            pole({-0.85 + 0.3 * i, 0}, {-0.85 + 0.3 * i, top}, 1);
        for (int i = 0; i <= 40; ++i)
            pole({0.6 * i, 0}, {0.6 * i, top}, 0);
    }
    // Three groups of two panels 0.45 apart, equally spaced across the flange.
    for (double x : {0.0, w / 2, w}) {
        TOLines symbol = rectOf(x - 0.25, top - 1.5, x + 0.25, top, kBeiLeiKind);
        SetLineValue(symbol[1], QStringLiteral("Hor="), 1);
        out.append({symbol, false});
        TOLines plan = rectOf(0, planY + x - 0.225, 24, planY + x + 0.225, kBeiLeiKind);
        SetLineValue(plan[1], QStringLiteral("Hor="), 0);
        SetLineValue(plan[1], QStringLiteral("BlpCount="), 8);
        out.append({plan, false});
    }
    TLine xgData = TLineHelper::GetLineFromTwoPoint({0, 0}, {1, 0});
    for (const auto& [k, v] : {std::pair{"xgLx=", 1.0}, {"xgGg=", 25.0}, {"JianJu=", 0.1}})
        SetLineValue(xgData, QString::fromLatin1(k), v);
    for (double x : {1.5, 8.5, 15.5, 22.5})
        out.append(
            {TXgProcess::GetXgOlines(TLineHelper::GetLineFromTwoPoint({x, planY - 1}, {x, planY + w + 1}), xgData),
             false});
    const double cap = scaffold ? -4 : top - 1.5; // the columns' tops in section
    for (double x : {0.0, w})
        out.append({rectOf(x - 0.3, cap - 8, x + 0.3, cap, kGangGuanLiZhuKind), false});
    out.append({rectOf(0, -10, 24, -8.5, kBeiLeiZdmKind), false});
    return out;
}

QMap<int, QList<TObjectData>> readData(const QString& file, QMap<int, QString>& pageNames)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(file, QStringLiteral("cannot be read"));
    QMap<int, QList<TObjectData>> pages;
    int page = 1;
    int lineNo = 0;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        ++lineNo;
        const QString text = in.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
        if (text.isEmpty())
            continue;
        const QString where = QStringLiteral("%1:%2").arg(file).arg(lineNo);
        const QStringList w = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        auto current = [&]() -> TObjectData& {
            if (pages[page].isEmpty())
                fail(where, QStringLiteral("a shape before the first object"));
            return pages[page].last();
        };
        auto at = [&](int i) {
            return i < w.size() ? number(where, w[i]) : (fail(where, QStringLiteral("too few numbers")), 0.0);
        };
        if (w[0] == QLatin1String("page")) {
            page = int(at(1));
            pageNames[page] = w.mid(2).join(QLatin1Char(' '));
        } else if (w[0] == QLatin1String("object")) {
            TObjectData o;
            for (const QString& a : w.mid(1)) {
                const QString key = a.section(QLatin1Char('='), 0, 0);
                const QString value = a.section(QLatin1Char('='), 1);
                if (key == QLatin1String("kind"))
                    o.Kind = int(number(where, value));
                else if (key == QLatin1String("goujian"))
                    o.GouJian = number(where, value);
                else if (key == QLatin1String("color"))
                    o.Color = StrToLineColor(value);
                else if (key == QLatin1String("style"))
                    o.Style = StrToLineStyle(value);
                else if (key == QLatin1String("width"))
                    o.Width = int(number(where, value));
                else if (key == QLatin1String("numbered"))
                    o.Numbered = number(where, value) != 0;
                else if (key == QLatin1String("section"))
                    o.Section = number(where, value) != 0;
                else if (key == QLatin1String("profile"))
                    o.Profile = number(where, value) != 0;
                else if (key == QLatin1String("table"))
                    o.Table = number(where, value) != 0;
                else if (key == QLatin1String("members"))
                    o.Members = number(where, value) != 0;
                else if (key == QLatin1String("x"))
                    o.At.X = number(where, value);
                else if (key == QLatin1String("y"))
                    o.At.Y = number(where, value);
                else
                    fail(where, QStringLiteral("unknown attribute ") + key);
            }
            pages[page].append(o);
        } else if (w[0] == QLatin1String("line")) {
            current().Lines.append(TLineHelper::GetLineFromTwoPoint({at(1), at(2)}, {at(3), at(4)}));
        } else if (w[0] == QLatin1String("arc")) {
            current().Lines.append(TLineHelper::GetArcFromThreePoint({at(1), at(2)}, {at(3), at(4)}, {at(5), at(6)}));
        } else if (w[0] == QLatin1String("circle")) {
            current().Lines.append(TLineHelper::GetCircleLine({at(1), at(2)}, at(3)));
        } else if (w[0] == QLatin1String("support")) {
            TObjectData o;
            o.Built = true;
            const TUserDefPoint p{at(2), at(3)};
            o.Lines = CreateSupportOlines(int(at(1)), TLineHelper::GetLineFromTwoPoint(p, {p.X, p.Y - at(4)}));
            if (o.Lines.size() < 2)
                fail(where, QStringLiteral("no support of type ") + w[1]);
            o.Kind = o.Lines[1].LineGroupUseType;
            pages[page].append(o);
        } else if (w[0] == QLatin1String("uniformload")) {
            TObjectData o;
            o.Built = true;
            const TLine base = TLineHelper::GetLineFromTwoPoint({at(2), at(3)}, {at(4), at(5)});
            const double length = TLineHelper::GetLength(base);
            // One arrow a metre, as the load editor draws them.
            CreateEvenLoadOlinesOnLine(base, o.Lines, std::max(2.0, std::round(length)), at(1), at(6), 1, 1, 0);
            if (o.Lines.size() < 2)
                fail(where, QStringLiteral("no load on that line"));
            o.Kind = o.Lines[1].LineGroupUseType;
            pages[page].append(o);
        } else if (w[0] == QLatin1String("vehicle") || w[0] == QLatin1String("crawler")) {
            const bool vehicle = w[0] == QLatin1String("vehicle");
            TOLinesSet diagrams;
            double tx = 0, ty = 0;
            if (vehicle) {
                TOLinesSet axles{TOLines()};
                for (qsizetype i = 6; i < w.size(); ++i) {
                    const double x = number(where, w[i].section(QLatin1Char(':'), 0, 0));
                    TLine l = TLineHelper::GetLineFromTwoPoint({x, at(1)}, {x, at(1) - 1});
                    SetLineValue(l, QStringLiteral("p="), number(where, w[i].section(QLatin1Char(':'), 1)));
                    axles.append(TOLines{TLine(), l});
                }
                diagrams = GetCarOlinesSet(axles, at(2), at(3));
                tx = at(4);
                ty = at(5);
            } else {
                diagrams = GetTrailerOlinesSet(TLineHelper::GetLineFromTwoPoint({at(1), at(3)}, {at(2), at(3)}), at(4),
                                               at(5), at(6), at(7));
                tx = at(8);
                ty = at(9);
            }
            if (diagrams.size() != 3)
                fail(where, QStringLiteral("no load diagrams"));
            const TOlinesLimit lim = GetOlinesLimit(diagrams[2]);
            diagrams[2] = MoveOlinesByOffset(diagrams[2], tx - lim.MinX, ty - lim.MinY);
            for (qsizetype k = 1; k < diagrams.size(); ++k) {
                TObjectData o;
                o.Built = true;
                o.Lines = diagrams[k];
                for (qsizetype i = 1; i < o.Lines.size(); ++i)
                    SetLineValue(o.Lines[i], QStringLiteral("TZX="), vehicle ? 33 : 32);
                o.Kind = o.Lines[1].LineGroupUseType;
                pages[page].append(o);
            }
        } else if (w[0] == QLatin1String("ggblsupport")) {
            if (w.size() > 2 || (w.size() == 2 && w[1] != QLatin1String("noscaffold")))
                fail(where, QStringLiteral("ggblsupport takes only \"noscaffold\""));
            for (const auto& [lines, table] : ggblSupportObjects(w.size() == 1)) {
                TObjectData o;
                o.Built = true;
                o.Table = table; // a table's first line holds the table
                o.Lines = lines;
                o.Kind = lines[1].LineGroupUseType;
                pages[page].append(o);
            }
#ifdef TARVOLA_REFGEN_TEMPWORKS
        } else if (w[0] == QLatin1String("ggblresult")) {
            TGGBeiLeiCalculate c;
            const TOLines grid = c.CreateResultGrid(TOLines(), TOlinesSetSet());
            const TUserDefPoint tl = GetOlinesTopLeftPoint(grid);
            TObjectData o;
            o.Built = true;
            o.Table = true;
            o.Lines = MoveOlinesByOffset(grid, at(1) - tl.X, at(2) - tl.Y);
            o.Kind = o.Lines[1].LineGroupUseType;
            pages[page].append(o);
#endif
        } else if (w[0] == QLatin1String("poles")) {
            const int n = int(at(4));
            if (n < 1)
                fail(where, QStringLiteral("a row needs one object or more"));
            for (int i = 0; i < n; ++i) {
                const double x = at(2) + i * at(3);
                TLine l = TLineHelper::GetLineFromTwoPoint({x, at(5)}, {x, at(6)});
                l.LineGroupUseType = int(at(1));
                Parse(l.lineStr, QStringLiteral("Id="), QString::number(i + 1));
                TObjectData o;
                o.Built = true;
                o.Table = true; // no member number: the kind says what it is
                o.Lines = {TLine(), l};
                o.Kind = l.LineGroupUseType;
                pages[page].append(o);
            }
        } else if (w[0] == QLatin1String("traverse")) {
            if (w.size() != 2 || w[1] != QLatin1String("closed"))
                fail(where, QStringLiteral("only the closed traverse example is known"));
            const TPinChaInput in = ClosedTraverseExample().input;
            TObjectData o;
            o.Built = true;
            o.Lines = BuildPinChaObject(in, AdjustTraverse(in));
            o.Kind = kPinChaObjectKind;
            pages[page].append(o);
        } else if (w[0] == QLatin1String("phicurve")) {
            // The class-b stability factor of the steel code as a polyline,
            // X = λ from 0 at whole λ up to the table's end, Y = φ.
            if (w.size() != 2 || w[1] != QLatin1String("b"))
                fail(where, QStringLiteral("only the class-b curve is known"));
            TObjectData& o = current();
            for (int l = 0; l < 250; ++l)
                o.Lines.append(TLineHelper::GetLineFromTwoPoint({double(l), GetWendingXishuB(l)},
                                                                {double(l + 1), GetWendingXishuB(l + 1)}));
        } else if (w[0] == QLatin1String("beambody")) {
            const TObjectData* section = nullptr;
            for (const TObjectData& d : std::as_const(pages[page]))
                if (d.Section && d.GouJian == kSectionKind)
                    section = &d;
            if (!section)
                fail(where, QStringLiteral("no section member 153 before the beam body"));
            TObjectData o;
            o.Built = true;
            o.GouJian = kBeamBodyTemplateKind;
            o.Kind = kBeamBodyTemplateKind;
            o.Lines = TTieLuLiangTi::CreateDefaultTieLuLiangTiMoBan(TTieLuLiangTi::GetDefaultArgumentLine(int(at(1))),
                                                                    sectionOf(where, *section));
            pages[page].append(o);
        } else if (w[0] == QLatin1String("cells") || w[0] == QLatin1String("member")) {
            TObjectData& o = current();
            if (!o.Table && !o.Members)
                fail(where, w[0] + QStringLiteral(" outside a table"));
            o.Rows.append(text.section(QLatin1Char(' '), 1).trimmed().split(QLatin1Char('|')));
            o.Built = true;
            o.Lines = tableOf(where, o);
        } else if (w[0] == QLatin1String("key")) {
            current().Keys.append(w.mid(1).join(QLatin1Char(' ')));
        } else if (w[0] == QLatin1String("name")) {
            current().Name = w.mid(1).join(QLatin1Char(' '));
        } else if (w[0] == QLatin1String("value")) {
            if (w.size() != 2 || !w[1].contains(QLatin1Char('=')))
                fail(where, QStringLiteral("value needs one name=number"));
            number(where, w[1].section(QLatin1Char('='), 1));
            current().Values.append(w[1]);
        } else {
            fail(where, QStringLiteral("unknown statement ") + w[0]);
        }
    }
    return pages;
}

// The objects of a page with their attributes; page 1 uses the numeric key.
TOLinesSet buildPage(const QList<TObjectData>& objects, int page)
{
    TOLinesSet set{TOLines()};
    for (int k = 0; k < objects.size(); ++k) {
        const TObjectData& d = objects[k];
        TOLines o = d.Numbered ? SortAndNumberEleOlines(d.Lines, true) : d.Lines;
        if (d.Section)
            o = sectionOf(QStringLiteral("page %1").arg(page), d);
        if (d.Profile)
            o = TBeamZDM::ForceOlinesToBeamZDM(d.Lines);
        const bool keep = d.Built || d.Section || d.Profile;
        if (o.size() < 2)
            throw TarvolaError(QStringLiteral("object without lines on page %1").arg(page));
        for (qsizetype i = 1; i < o.size() && keep; ++i)
            o[i].LineGroupXh = k + 1;
        for (qsizetype i = 1; i < o.size() && !keep; ++i) {
            o[i].LineGroupXh = k + 1;
            o[i].LineGroupUseType = d.Kind;
            o[i].LineColor = d.Color;
            o[i].LineStyle = d.Style;
            o[i].LineWidth = d.Width;
        }
        // Tables are found by their kind; their first line holds the table.
        if (!d.Table && !d.Members) {
            if (page == 1)
                SetLineValue(o[1], QStringLiteral("GOUJIAN="), d.GouJian);
            else
                Parse(o[1].lineStr, QStringLiteral("GOUJIAN="), FloatToStr(d.GouJian));
        }
        for (const QString& entry : d.Keys)
            Parse(o[1].lineStr, entry.section(QLatin1Char('='), 0, 0) + QLatin1Char('='),
                  entry.section(QLatin1Char('='), 1));
        for (const QString& entry : d.Values)
            SetLineValue(o[1], entry.section(QLatin1Char('='), 0, 0) + QLatin1Char('='),
                         entry.section(QLatin1Char('='), 1).toDouble());
        if (!d.Name.isEmpty())
            o[1].lineStr += QLatin1Char('<') + d.Name + QLatin1Char('>');
        set.append(o);
    }
    return set;
}

void writeProject(const QString& data, const QString& out)
{
    QMap<int, QString> names;
    const QMap<int, QList<TObjectData>> pages = readData(data, names);
    const int count = pages.isEmpty() ? 1 : pages.lastKey();
    TPageOlinesSetData d;
    d.WindowDataSet.resize(count + 1);
    d.pageOlinesSet.resize(count + 1);
    for (int p = 1; p <= count; ++p) {
        TWindowData& w = d.WindowDataSet[p];
        w.pageName = names.value(p, QStringLiteral("页面%1").arg(p));
        // A new page's settings: snapping to end points on, so what the user
        // draws meets the model's joints. The view stays unset (scale 0), so
        // the page is shown whole when first drawn.
        w.CharacteristicPointSnaped = true;
        w.isEndPointSnaped = true;
        w.fontSize = 1.0;
        w.arrowSize = 0.5;
        w.jrSize = 0.4;
        w.surpportSize = 2.0;
        w.activeTextLine.tagD = 0.5;
        d.pageOlinesSet[p] = buildPage(pages.value(p), p);
    }
    const QString part = out + QStringLiteral(".part");
    QFile::remove(part);
    {
        TLineFDBase db(part);
        db.SavePageOlinesSetData(d, {}, 1);
    }
    QFile::remove(out);
    if (!QFile::rename(part, out))
        throw TarvolaError(QStringLiteral("cannot write ") + out);
}

// The statements of a data file, comments and blank lines left out.
QStringList statements(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(file, QStringLiteral("cannot be read"));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    QStringList result;
    while (!in.atEnd()) {
        const QString text = in.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
        if (!text.isEmpty())
            result.append(text);
    }
    return result;
}

// A workbook of "sheet" and "row" statements: true when the file is one.
bool writeTableWorkbook(const QString& data, const QString& out)
{
    const QStringList st = statements(data);
    if (st.isEmpty() || !st.first().startsWith(QLatin1String("sheet ")))
        return false;
    TWorkbook book;
    int row = 0;
    for (const QString& s : st) {
        if (s.startsWith(QLatin1String("sheet "))) {
            book.Sheets.append(TWorkSheet(s.mid(6).trimmed()));
            row = 0;
            continue;
        }
        if (s == QLatin1String("row")) {
            ++row;
            continue;
        }
        if (!s.startsWith(QLatin1String("row ")))
            fail(data, QStringLiteral("unknown statement: ") + s);
        TWorkSheet& sheet = book.Sheets.last();
        const QStringList cells = s.mid(4).split(QLatin1Char('|'));
        for (int c = 0; c < cells.size(); ++c) {
            const QString cell = cells[c].trimmed();
            double v = 0;
            if (cell.isEmpty())
                continue;
            if (IsStrictNumber(cell) && TryStrToFloat(cell, v))
                sheet.SetNumber(row, c, v);
            else
                sheet.SetText(row, c, cell);
            sheet.ColumnWidths[c] = std::max(sheet.ColumnWidths.value(c, 8.0), cell.size() * 2.0 + 2);
        }
        ++row;
    }
    SaveWorkbookXlsx(book, out);
    return true;
}

void writeWorkbook(const QString& data, const QString& out)
{
    if (writeTableWorkbook(data, out))
        return;
    QMap<int, QString> names;
    const QMap<int, QList<TObjectData>> pages = readData(data, names);
    TOLinesSet set{TOLines()};
    for (const QList<TObjectData>& objects : pages) {
        const TOLinesSet page = buildPage(objects, 0);
        set.append(page.mid(1));
    }
    int rows = 0;
    const TStrTable table = DataXlsTableFromOlinesSet(set, rows);
    TWorkbook book;
    book.Sheets.append(BuildTextOutputSheet(table, rows, kDataXlsColumns));
    SaveWorkbookXlsx(book, out);
}

} // namespace

int main(int argc, char** argv)
{
    // Drawn tables measure their text.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: tarvola_refgen <data file> <output file>\n");
        return 2;
    }
    try {
        if (args[2].endsWith(QLatin1String(".zeri")))
            writeProject(args[1], args[2]);
        else
            writeWorkbook(args[1], args[2]);
    } catch (const TarvolaError& e) {
        std::fprintf(stderr, "tarvola_refgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
