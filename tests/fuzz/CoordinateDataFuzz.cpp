// Point rows of the coordinate table object (formats 1 "序号,X,Y", 2
// "序号,桩号,平距", 3 "序号,桩号,平距,偏角"; the first byte picks the format)
// placed on a straight route: reading them either gives points, each with
// the numbers of its cells, or raises TarvolaError; the points written in
// every format read again to the same texts.
#include "FuzzSupport.h"

#include "alignment/CoordinateData.h"
#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

namespace {

// A straight route of 1000 m running north from (0, 0).
TOLines Route()
{
    TLine l = GetLineFromTwoPoint({0, 0}, {0, 1000});
    SetLineValue(l, QStringLiteral("tcType="), 49);
    SetLineValue(l, QStringLiteral("segCount="), 1);
    l.LineGroupUseType = 1605;
    return TOLines{TLine(), l};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUpGui();
    if (size < 1)
        return 0;
    static const TOLines route = Route();
    const int format = data[0] % 3 + 1;
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).split(QLatin1Char('\n'));
    TCoordinateData d;
    d.SetDataFormat(format);
    try {
        d.SetDMXData(lines, route);
    } catch (const TarvolaError&) {
        return 0;
    }
    // Each row taken keeps its name and its cells' numbers (an empty cell 0):
    // written in its own format it gives those texts back.
    QStringList rows;
    for (const QString& line : lines) {
        const QStringList cells = line.split(QLatin1Char(','));
        if (!line.isEmpty() && cells.size() >= (format == 3 ? 4 : 2))
            rows << line;
    }
    QStringList own;
    d.GetFormatData(format, own);
    FUZZ_CHECK(own.size() == rows.size());
    auto number = [](const QString& cell) {
        double v = 0;
        FUZZ_CHECK(cell.trimmed().isEmpty() || TryStrToFloat(cell, v));
        return v;
    };
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList cells = rows[i].split(QLatin1Char(','));
        const QString name = cells[0].trimmed().isEmpty() ? QStringLiteral("0") : cells[0];
        const QString k = cells[1].trimmed().isEmpty() ? QStringLiteral("0") : cells[1];
        const QString last = cells.value(2);
        if (format == 1)
            FUZZ_CHECK(own[i] == FormatText(QStringLiteral("%s,%.4f,%.4f"), {name, number(cells[1]), number(last)}));
        else
            FUZZ_CHECK(own[i].startsWith(FormatText(QStringLiteral("%s,%s,%.4f"), {name, k, number(last)})));
    }
    try {
        const TOLines o = d.GetData();
        FUZZ_CHECK(o.size() >= 1);
        TCoordinateData back;
        back.SetData(o);
    } catch (const TarvolaError&) {}
    // What is written in any format reads again, and reads back to itself
    // from the second round on.
    for (int f = 1; f <= 3; ++f) {
        QStringList written, again, third;
        d.GetFormatData(f, written);
        TCoordinateData a, b;
        a.SetDataFormat(f);
        a.SetDMXData(written, route);
        FUZZ_CHECK(a.PtCount() == d.PtCount());
        a.GetFormatData(f, again);
        b.SetDataFormat(f);
        b.SetDMXData(again, route);
        b.GetFormatData(f, third);
        FUZZ_CHECK(third == again);
    }
    return 0;
}
