// Objects of old project files converted on opening. The first byte picks
// the object: a road profile of version 0 (its grade and ground tables as
// comma-separated rows, the tables parted by a line "=="; the first line
// the settings "ratio,gdx,gdy") or a tunnel section of versions 0 to 2
// (one line per text line, "x1,y1,x2,y2,r,cx,cy|property text"). Either
// gives an object of the current form, leaves it as it was (empty) or
// raises TarvolaError; a profile converted reads again.
#include "FuzzSupport.h"

#include "alignment/VerticalSectionP.h"
#include "alignment/VerticalSectionUpgrade.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"
#include "tables/StringGridData.h"
#include "tunnel/TunelSecObject.h"

namespace {

double Num(const QStringList& f, int i)
{
    double v = 0;
    return i < f.size() && TryStrToFloat(f[i], v) ? v : 0;
}

TLine Straight(double x1, double y1, double x2, double y2)
{
    TLine l;
    l.ControlValue = 1;
    l.SetPoint(0, {x1, y1});
    l.SetPoint(1, {x2, y2});
    return l;
}

void Profile(const QStringList& lines)
{
    const QStringList settings = lines.value(0).split(QLatin1Char(','));
    TLine head = Straight(0, 0, 100, 0);
    Parse(head.lineStr, QStringLiteral("LineType="), QStringLiteral("1"));
    SetLineValue(head, QStringLiteral("Ratio="), Num(settings, 0));
    SetLineValue(head, QStringLiteral("gdx="), Num(settings, 1));
    SetLineValue(head, QStringLiteral("gdy="), Num(settings, 2));
    SetLineValue(head, QStringLiteral("DuanLianID="), 3);
    TOLines o{TLine(), head};
    QList<QStringList> tables[2];
    int t = 0;
    for (qsizetype i = 1; i < lines.size() && i < 2000; ++i) {
        if (lines[i].trimmed() == QLatin1String("==")) {
            t = 1;
            continue;
        }
        tables[t].append(lines[i].split(QLatin1Char(',')).mid(0, 5));
    }
    for (int k = 0; k < 2; ++k) {
        TStringGridData g(5, int(tables[k].size()) + 1);
        for (int r = 0; r < tables[k].size(); ++r)
            for (int c = 0; c < tables[k][r].size(); ++c)
                g.SetCells(c + 1, r + 1, tables[k][r][c]);
        const TOLines cells = SaveStringGridToOlines(Straight(0, 0, 1, 0), g, k + 1);
        for (qsizetype i = 1; i < cells.size(); ++i)
            o.append(cells[i]);
    }
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kRoadProfileKind;
    // An equation table: a short chain at 300.
    TLine th = Straight(0, 0, 10, 0), te = Straight(0, 0, 10, 0);
    Parse(th.lineStr, QStringLiteral("ID="), QStringLiteral("3"));
    Parse(th.lineStr, QStringLiteral("LineType="), QStringLiteral("1"));
    Parse(te.lineStr, QStringLiteral("LineType="), QStringLiteral("2"));
    Parse(te.lineStr, QStringLiteral("K1="), QStringLiteral("300"));
    Parse(te.lineStr, QStringLiteral("K2="), QStringLiteral("310"));
    Parse(te.lineStr, QStringLiteral("dK="), QStringLiteral("-10"));
    th.LineGroupUseType = te.LineGroupUseType = kChainBreakKind;
    const TOLinesSet breaks{TOLines(), TOLines{TLine(), th, te}};
    try {
        const TOLines n = UpgradeOldVerticalProfile(o, breaks);
        if (n.size() > 1) {
            TVerticalSection v;
            FUZZ_CHECK(v.LoadFromOlines(n));
        }
    } catch (const TarvolaError&) {}
    TOlinesSetSet pages{TOLinesSet(), TOLinesSet{TOLines(), breaks[1], o}};
    UpgradeOldVerticalProfiles(0, pages);
}

void Tunnel(const QStringList& lines, int version)
{
    TOLines o{TLine()};
    for (qsizetype i = 0; i < lines.size() && i < 2000; ++i) {
        const QString& line = lines[i];
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        const QStringList f = line.left(bar < 0 ? line.size() : bar).split(QLatin1Char(','));
        TLine l = Straight(Num(f, 0), Num(f, 1), Num(f, 2), Num(f, 3));
        l.r = Num(f, 4);
        l.po = {Num(f, 5), Num(f, 6)};
        if (bar >= 0)
            l.lineStr = line.mid(bar + 1);
        l.LineGroupUseType = kTunnelSectionKind;
        o.append(l);
    }
    if (o.size() < 2)
        return;
    try {
        UpgradeOldTunelSection(o);
        RefreshTunelSecSingle(o);
    } catch (const TarvolaError&) {}
    TOlinesSetSet pages{TOLinesSet(), TOLinesSet{TOLines(), o}};
    UpgradeTunelSections(version, pages);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUpGui();
    if (size < 1)
        return 0;
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).split(QLatin1Char('\n'));
    if (data[0] % 2 == 0)
        Profile(lines);
    else
        Tunnel(lines, data[0] / 2 % 3);
    return 0;
}
