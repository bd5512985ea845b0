// Property text in both grammars and the key<value> entries of persistent
// lines: any text is read without crashing, and an entry written is read
// back as written.
#include "FuzzSupport.h"

#include "persist/MyLines.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <iterator>

namespace {
const char* const kKeys[] = {"ID=", "Name=", "MBName=", "LineStreamID=", "TextH=", "X=", "FileVer=", "a", "f1=", "Y="};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* k : kKeys) {
        const QString key = QString::fromLatin1(k);
        try {
            GetString(text, key);
            GetDouble(text, key, 1);
            GetDoubleRounded(text, key, 3, 1);
            GetBoolean(text, key, true);
            for (int kind = 1; kind <= 4; ++kind)
                GetFormatString(text, key, QStringLiteral("1"), QStringLiteral("%.2f"), kind);
        } catch (const TarvolaError&) {}
        GetPoints(text.left(4000), key);
        QString copy = text;
        Parse(copy, key, QStringLiteral("值"));
        DeleteKey(copy, key);

        // Setting a key reads back as set, and changes what no other key
        // reads (keys that are not part of one another).
        // Also on a text line (kind 110), whose numeric text is its first
        // 255 characters alone: a value that does not fit is refused.
        for (double value : {2.5, 7.0, -3e-6, 1.5e20, -1e-5, 1.23456789012e20})
            for (const int kind : {0, kTextKind}) {
                TLine line;
                line.LineGroupUseType = kind;
                line.lineStr = text;
                line.pageName = text.mid(text.size() / 2);
                try {
                    GetLineValueStr(line, key);
                    double others[std::size(kKeys)];
                    QString delimited[std::size(kKeys)];
                    for (size_t j = 0; j < std::size(kKeys); ++j) {
                        others[j] = GetLineValue(line, QString::fromLatin1(kKeys[j]));
                        delimited[j] = GetString(line.lineStr, QString::fromLatin1(kKeys[j]), QStringLiteral("?"));
                    }
                    const bool newKey = !NumericText(line).contains(key);
                    SetLineValue(line, key, value);
                    FUZZ_CHECK(GetLineValue(line, key) == value);
                    // A new key leaves every delimited entry of lineStr as
                    // it read.
                    if (newKey)
                        for (size_t j = 0; j < std::size(kKeys); ++j)
                            FUZZ_CHECK(GetString(line.lineStr, QString::fromLatin1(kKeys[j]), QStringLiteral("?")) ==
                                       delimited[j]);
                    for (size_t j = 0; j < std::size(kKeys); ++j) {
                        const QString other = QString::fromLatin1(kKeys[j]);
                        if (!other.contains(key) && !key.contains(other))
                            FUZZ_CHECK(GetLineValue(line, other) == others[j]);
                    }
                } catch (const TarvolaError&) {}
            }

        TMyLine my;
        my.LineStr = text;
        try {
            my.GetLineString(key);
            my.GetLineInteger(key);
            my.GetLineDouble(key);
            my.GetLineBoolean(key);
            my.GetLineDateTime(key);
        } catch (const TarvolaError&) {}
        // In a text of whole entries an entry set is read back as set.
        const bool whole = my.LineStr.isEmpty() || my.LineStr.endsWith(QLatin1Char('>'));
        my.SetLineValue(key, QStringLiteral("v"));
        if (whole)
            FUZZ_CHECK(my.GetLineString(key) == QStringLiteral("v"));
    }
    return 0;
}
