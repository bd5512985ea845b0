// The parameter text of the parametric tunnel contour: side tables as typed
// (one row a line, "d,h,R,a"; a line "|" starts the right side) and the JSON
// text stored with the contour. Reading either gives segment lines with
// finite values, a message, or TarvolaError; the JSON written from the
// lines read parses again to the same number of rows.
#include "FuzzSupport.h"

#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tunnel/TunelSecArgument.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    TTunelArgumentRows sides[2];
    int side = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed() == QLatin1String("|")) {
            side = 1;
            continue;
        }
        const QStringList f = line.split(QLatin1Char(','));
        sides[side].append({f.value(0), f.value(1), f.value(2), f.value(3)});
    }
    TOLines lines[2];
    for (int s = 0; s < 2; ++s) {
        try {
            MirrorArgumentRows(sides[s]);
        } catch (const TarvolaError&) {}
        try {
            const TTunelArgumentReadResult r = ReadArgumentRows(sides[s]);
            lines[s] = r.Lines;
            for (qsizetype i = 1; i < r.Lines.size(); ++i)
                for (const char* k : {"d=", "h=", "r=", "a="})
                    FUZZ_CHECK(std::isfinite(GetDouble(r.Lines[i].lineStr, QString::fromLatin1(k), 0)));
        } catch (const TarvolaError&) {}
    }
    try {
        const QString json = ArgumentJsonText(lines[0], lines[1]);
        TTunelArgumentRows left, right;
        FUZZ_CHECK(ParseArgumentJsonText(json, left, right));
        FUZZ_CHECK(left.size() == std::max<qsizetype>(0, lines[0].size() - 1));
        TOLines contour = CreateParametricContourOlines({0, 0}, lines[0], lines[1]);
        if (contour.size() > 1)
            ParametricContourCrown(contour);
    } catch (const TarvolaError&) {}
    TTunelArgumentRows left, right;
    if (ParseArgumentJsonText(text, left, right)) {
        try {
            ReadArgumentRows(left);
            ReadArgumentRows(right);
        } catch (const TarvolaError&) {}
    }
    return 0;
}
