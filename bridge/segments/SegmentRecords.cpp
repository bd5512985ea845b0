#include "segments/SegmentRecords.h"

#include "records/NumberText.h"
#include "records/PropertyText.h"

namespace {

QString N(double v) { return FloatToStr(v); }

QString Point(double x, double y, double z)
{
    return QStringLiteral("lptx=") + N(x) + QStringLiteral("lpty=") + N(y) + QStringLiteral("lptz=") + N(z);
}

} // namespace

QString FormatRestraintRecord(const TLine& line1, int n, double x, double y, double z)
{
    return kRestraintRecordPrefix + NumericText(line1) + QStringLiteral("jdSupXh=") + N(n) + Point(x, y, z);
}

QString FormatLoadRecord(const TLine& line1, int n, double x, double y, double z)
{
    return kLoadRecordPrefix + NumericText(line1) + QStringLiteral("jdLoadXh=") + N(n) + Point(x, y, z);
}

QString FormatAreaLoadRecord(const TLine& line1, int n, double area, int vertex, double x, double y, double z)
{
    return kAreaLoadRecordPrefix + NumericText(line1) + QStringLiteral("mLoadXh=") + N(n) + QStringLiteral("area=") +
           N(area) + QStringLiteral("jdXh=") + N(vertex) + Point(x, y, z);
}

QString FormatTendonNodeRecord(int tendon, double area, int node, double x, double y, double z, bool last)
{
    QString s = QStringLiteral("NAME=") + N(tendon) + QStringLiteral(",area=") + N(area) + QStringLiteral("psbJdXh=") +
                N(node) + QStringLiteral("ptx=") + N(x) + QStringLiteral(",pty=") + N(y) + QStringLiteral("ptz=") +
                N(z);
    if (last)
        s += QStringLiteral("END=1");
    return s;
}

QString FormatTendonStageRecord(const TLine& line1) { return kTendonStageRecordPrefix + WholeLineText(line1); }

TLine RawDataRecord(const QString& text)
{
    TLine l;
    l.lineStr = text.left(kNumericTextLimit);
    l.pageName = text.mid(kNumericTextLimit);
    l.SetPoint(0, {2, 0});
    return l;
}
