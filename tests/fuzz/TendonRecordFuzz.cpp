// A tendon's property text from outside (its line 1 as a project stores it)
// through every reader of the tendon record: the record itself, the labels
// and the drawing, the MCT stream's tendon property and prestress rows, and
// the batch edits. Each reads the text or refuses it with TarvolaError; none
// crashes, wraps a whole number or writes a number that is not finite, and
// the stage a batch edit writes is the stage the record reads.
#include "FuzzSupport.h"

#include "canvas/Canvas.h"
#include "prestress/PrestressTendon.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/PsbOlinesDraw.h"
#include "segments/SegmentExtraction.h"
#include "segments/SegmentMidasStream.h"
#include "segments/SegmentRecords.h"
#include "session/Session.h"
#include "tendons/TendonBatchEdits.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

double Value(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

// A record read from l keeps each whole number exactly as its key gives it,
// rounded (beginElement truncated): a wrapped value differs.
void CheckWholeNumbers(const TLine& l, const TPsbData& d)
{
    FUZZ_CHECK(double(d.psbClass) == std::nearbyint(Value(l, PsbKey::psbClass)));
    FUZZ_CHECK(double(d.tubeClass) == std::nearbyint(Value(l, PsbKey::tubeClass)));
    FUZZ_CHECK(double(d.psbItemIndex) == std::nearbyint(Value(l, PsbKey::psbItemIndex)));
    FUZZ_CHECK(d.gshD == std::nearbyint(Value(l, PsbKey::gshD)));
    FUZZ_CHECK(d.gshuN == std::nearbyint(Value(l, PsbKey::gshuN)));
    FUZZ_CHECK(double(d.beginElement) == std::trunc(Value(l, PsbKey::beginElement)));
    FUZZ_CHECK(d.zlStage == GetTendonStage(l));
}

// The rows of one block of the stream, up to the blank line that ends it.
QStringList Block(const QStringList& lines, const QString& head)
{
    const qsizetype at = lines.indexOf(head);
    QStringList rows;
    for (qsizetype i = at + 1; at >= 0 && i < lines.size() && lines[i] != QLatin1String(" "); ++i)
        rows << lines[i];
    return rows;
}

// No field of the row (from the first one on) is a number that is not finite.
void CheckFinite(const QString& row, qsizetype first)
{
    const QStringList fields = row.split(QLatin1Char(','));
    for (qsizetype i = first; i < fields.size(); ++i)
        for (const QString& part : fields[i].split(QChar(0x00D7))) {
            const QString t = part.trimmed().toUpper();
            FUZZ_CHECK(t != QLatin1String("NAN") && t != QLatin1String("INF") && t != QLatin1String("-INF"));
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUpGui();
    // A session of its own for each text: what one drawing told of is not
    // kept for the next.
    const TSession session;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).left(4000);
    TLine first;
    first.SetPoint(0, {0, 0});
    first.SetPoint(1, {10, -1});
    first.lineStr = text.left(kNumericTextLimit);
    first.pageName = text.mid(kNumericTextLimit);
    TLine second;
    second.SetPoint(0, {10, -1});
    second.SetPoint(1, {20, 0});
    const TOLines tendon{TLine(), first, second};

    // The record: read with every whole number as given, or refused.
    bool readable = true;
    TPsbData d;
    try {
        d = GetPsbDataOfLine(first);
        CheckWholeNumbers(first, d);
    } catch (const TarvolaError&) {
        readable = false;
    }

    // The labels: only those of a record value read the record.
    for (int choice = -1; choice <= 15; ++choice) {
        try {
            const QString label = GetPsbLabelText(first, choice);
            if (choice == 1)
                FUZZ_CHECK(label == QStringLiteral("T=") + FloatToStr(d.zlStage));
        } catch (const TarvolaError&) {
            FUZZ_CHECK(!readable && ((choice >= 1 && choice <= 10) || choice == 14));
        }
    }
    // The drawing of every label: nothing escapes it.
    {
        TCalcWarnings warnings;
        QImage image(64, 64, QImage::Format_RGB32);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        for (int choice = 0; choice <= 14; ++choice) {
            SetLineValue(DisplayControlLine(), QStringLiteral("SHY="), choice);
            DrawPsbOlines(canvas, tendon);
        }
        FUZZ_CHECK(warnings.Texts().size() <= 1 && (readable || warnings.Texts().size() == 1));
    }

    // The stream: a tendon property row (and its prestress row) of finite
    // numbers, or a refusal; an unreadable record is always refused.
    {
        TCalcWarnings warnings;
        const TSegmentMidasStream s =
            CreateSegmentMidasStream({FormatTendonStageRecord(first), kTendonStressTag + text}, {}, 5, false);
        if (!readable)
            FUZZ_CHECK(!s.failure.isEmpty());
        if (s.failure.isEmpty()) {
            for (const QString& row : Block(s.lines, QStringLiteral("*TDN-PROPERTY    ; Tendon Property ")))
                CheckFinite(row, 0);
            for (const QString& row : Block(s.lines, QStringLiteral("*TDN-PRESTRESS    ; Tendon Prestress Loads")))
                CheckFinite(row, 1);
        }
    }

    // The batch edits: the stage written is the stage read, and each item of
    // a record key is the record's field when the record reads.
    {
        TOLines t = tendon;
        SetTendonParameter(t, 11, 7);
        FUZZ_CHECK(GetTendonStage(t[1]) == 7);
        const TOLinesSet listed = ApplyTendonValueList({TOLines(), tendon}, {QStringLiteral("8")}, 2, nullptr);
        FUZZ_CHECK(listed.size() == 2 && GetTendonStage(listed[1][1]) == 8);
        const TOLinesSet numbered = NumberTendonConstructionSteps({TOLines(), tendon}, 4, true);
        FUZZ_CHECK(numbered.size() == 2 && GetTendonStage(numbered[1][1]) == 4);
        const struct
        {
            int item;
            double TPsbData::*field;
        } items[] = {{0, &TPsbData::kzhiYingLi}, {1, &TPsbData::sChi},  {2, &TPsbData::pianCha}, {3, &TPsbData::mozu},
                     {4, &TPsbData::HuiSuo},     {5, &TPsbData::gshuN}, {6, &TPsbData::gN},      {9, &TPsbData::kDia},
                     {11, &TPsbData::zlStage},   {12, &TPsbData::gshD}};
        for (const auto& [item, field] : items) {
            TOLines edited = tendon;
            SetTendonParameter(edited, item, 3);
            try {
                const TPsbData e = GetPsbDataOfOlines(edited);
                CheckWholeNumbers(edited[1], e);
                FUZZ_CHECK(e.*field == 3);
            } catch (const TarvolaError&) {}
        }
    }
    return 0;
}
