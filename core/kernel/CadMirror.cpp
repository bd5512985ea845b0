#include "CadMirror.h"

#include "kernel/DimensionObjects.h"
#include "records/DrawContext.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QDir>
#include <QSaveFile>
#include <QStringConverter>

#include <array>
#include <cmath>

ICadMirrorDocument*& CadMirrorDocument()
{
    static ICadMirrorDocument* doc = nullptr;
    return doc;
}

bool IsCadMirrorOn() { return DrawContext().CadMirrorMode && CadMirrorDocument() != nullptr; }

TCadMirrorPass::TCadMirrorPass(ICadMirrorDocument* doc)
    : m_savedDoc(CadMirrorDocument()), m_savedMode(DrawContext().CadMirrorMode)
{
    CadMirrorDocument() = doc;
    DrawContext().CadMirrorMode = doc != nullptr;
}

TCadMirrorPass::~TCadMirrorPass()
{
    CadMirrorDocument() = m_savedDoc;
    DrawContext().CadMirrorMode = m_savedMode;
}

namespace {

// The AutoCAD colour index palette as RGB triples.
std::array<std::array<int, 3>, 256> BuildAciPalette()
{
    std::array<std::array<int, 3>, 256> pal{};
    const int basic[10][3] = {{0, 0, 0},   {255, 0, 0},   {255, 255, 0},   {0, 255, 0},     {0, 255, 255},
                              {0, 0, 255}, {255, 0, 255}, {255, 255, 255}, {128, 128, 128}, {192, 192, 192}};
    for (int i = 0; i < 10; ++i)
        pal[i] = {basic[i][0], basic[i][1], basic[i][2]};
    // 10..249: 24 hues 15 degrees apart, each in five values, full and pale.
    const int values[5] = {255, 204, 153, 127, 76};
    for (int n = 10; n < 250; ++n) {
        const double hue = (n / 10 - 1) * 15.0;
        const int shade = n % 10;
        const double v = values[shade / 2];
        const bool pale = shade % 2 == 1;
        auto channel = [&](double offset) {
            // Fraction of the channel for the hue (HSV with full saturation).
            double h = std::fmod(hue + offset + 360.0, 360.0);
            double f;
            if (h < 60)
                f = 1;
            else if (h < 120)
                f = (120 - h) / 60;
            else if (h < 240)
                f = 0;
            else if (h < 300)
                f = (h - 240) / 60;
            else
                f = 1;
            if (pale)
                f = 0.5 + 0.5 * f;
            return int(std::floor(v * f));
        };
        pal[n] = {channel(0), channel(-120), channel(120)};
    }
    const int greys[6] = {51, 80, 105, 130, 190, 255};
    for (int i = 0; i < 6; ++i)
        pal[250 + i] = {greys[i], greys[i], greys[i]};
    return pal;
}

const std::array<std::array<int, 3>, 256>& AciPalette()
{
    static const auto pal = BuildAciPalette();
    return pal;
}

TUserDefPoint Start(const TLine& l) { return l.ExtractPoint(0); }
TUserDefPoint End(const TLine& l) { return l.ExtractPoint(1); }

} // namespace

TColor AciPaletteColor(int index)
{
    const auto& e = AciPalette().at(std::clamp(index, 0, 255));
    return TColor(e[0] | (e[1] << 8) | (e[2] << 16));
}

int GetAciColorIndex(TColor color)
{
    const int r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    int best = 0;
    long bestD = -1;
    const auto& pal = AciPalette();
    for (int i = 0; i < 256; ++i) {
        const long dr = pal[i][0] - r, dg = pal[i][1] - g, db = pal[i][2] - b;
        const long d = dr * dr + dg * dg + db * db;
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

void ExportLineToCad(const TLine& line)
{
    ICadMirrorDocument* doc = CadMirrorDocument();
    if (!doc || !line.lsSelected)
        return;
    switch (line.LineColor) {
    case 0x0000FF: doc->SetVariable(QStringLiteral("cecolor"), QStringLiteral("red")); break;
    case 0xFF0000: doc->SetVariable(QStringLiteral("cecolor"), QStringLiteral("blue")); break;
    case 0x000000:
    case 0xFFFFFF: doc->SetVariable(QStringLiteral("cecolor"), QStringLiteral("bylayer")); break;
    case 0x008000: doc->SetVariable(QStringLiteral("cecolor"), QStringLiteral("Green")); break;
    case 0x00FFFF: doc->SetVariable(QStringLiteral("cecolor"), QStringLiteral("yellow")); break;
    default: break;
    }
    const int aci = GetAciColorIndex(line.LineColor);
    switch (line.GetLineType()) {
    case ltCircle: doc->AddCircle(line.po, std::fabs(line.r), aci); break;
    case ltArc: {
        double a1 = line.po.CartesianAngle(Start(line));
        double a2 = line.po.CartesianAngle(End(line));
        // AutoCAD arcs run counter-clockwise: a clockwise arc goes from its end.
        if (line.r < 0)
            std::swap(a1, a2);
        doc->AddArc(line.po, std::fabs(line.r), a1, a2, aci);
        break;
    }
    case ltStraight: doc->AddLine(Start(line), End(line), aci); break;
    }
}

void AddTextToCad(const QString& text, const TUserDefPoint& p, TColor color, double rotation, double height)
{
    ICadMirrorDocument* doc = CadMirrorDocument();
    if (!doc || text.isEmpty())
        return;
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    doc->AddText(text.left(n), p, 0.75 * height, rotation, GetAciColorIndex(color));
}

void AddArrowSolidToCad(const TOLines& outline)
{
    ICadMirrorDocument* doc = CadMirrorDocument();
    if (!doc || outline.size() < 3)
        return;
    const TUserDefPoint p1 = Start(outline[1]);
    doc->AddSolid(p1, Start(outline[2]), End(outline[2]), p1, kAciByLayer);
}

void ExportDimensionToCad(const TOLines& dimension)
{
    ICadMirrorDocument* doc = CadMirrorDocument();
    if (!doc || dimension.size() < 2 || !dimension[1].lsSelected)
        return;
    const TDimData d = ParseDimensionOlines(dimension);
    const QString style = QStringLiteral("尺寸100");
    doc->SetVariable(QStringLiteral("dimscale"), 100);
    doc->SetVariable(QStringLiteral("dimlunit"), 2);
    doc->SetVariable(QStringLiteral("dimdle"), d.dimH);
    doc->SetVariable(QStringLiteral("dimclrt"), 256);
    doc->SetVariable(QStringLiteral("dimasz"), d.arrowSize);
    doc->SetVariable(QStringLiteral("dimaltd"), 2);
    doc->SetVariable(QStringLiteral("dimblk"), QStringLiteral("_OBLIQUE"));
    doc->AddDimStyle(style, QStringLiteral("ISO-25"));
    // The page remembers the style its dimensions were sent with.
    ActiveDimLine().pageName = style;
    QVariantMap props;
    props[QStringLiteral("ArrowheadSize")] = d.arrowSize;
    props[QStringLiteral("color")] = GetAciColorIndex(0xFF0000);
    if (d.arrowType == 2) {
        props[QStringLiteral("Arrowhead1Type")] = 5;
        props[QStringLiteral("Arrowhead2Type")] = 5;
    } else if (d.arrowType == 1) {
        props[QStringLiteral("Arrowhead1Type")] = 3;
        props[QStringLiteral("Arrowhead2Type")] = 3;
    }
    props[QStringLiteral("textHeight")] = d.textH;
    props[QStringLiteral("ExtensionLineExtend")] = d.dimH;
    props[QStringLiteral("ExtensionLineOffset")] = d.dimOffset;
    props[QStringLiteral("PrimaryUnitsPrecision")] = d.precision;
    props[QStringLiteral("LinearScaleFactor")] = d.scale;
    props[QStringLiteral("TextGap")] = d.textVoffSet;
    doc->AddDimAligned(Start(d.baseLine), End(d.baseLine), Start(d.dimLine), props);
}

// ---- DXF and script writer ----------------------------------------------------------------

TDxfCadMirror::TDxfCadMirror(QString folder, QString baseName)
    : m_folder(std::move(folder)), m_baseName(std::move(baseName))
{}

QString TDxfCadMirror::DxfFileName() const { return QDir(m_folder).filePath(m_baseName + QStringLiteral(".dxf")); }

QString TDxfCadMirror::ScriptFileName() const { return QDir(m_folder).filePath(m_baseName + QStringLiteral(".scr")); }

void TDxfCadMirror::group(int code, const QString& value)
{
    m_entities +=
        QString::number(code).rightJustified(3, QLatin1Char(' ')) + QLatin1Char('\n') + value + QLatin1Char('\n');
}

void TDxfCadMirror::group(int code, double value) { group(code, FloatToStr(value)); }

void TDxfCadMirror::entity(const char* type, int aci)
{
    group(0, QString::fromLatin1(type));
    group(8, QStringLiteral("0"));
    if (aci != kAciByLayer)
        group(62, QString::number(aci));
    ++m_entityCount;
}

void TDxfCadMirror::SetVariable(const QString& name, const QVariant& value)
{
    const QString text = value.typeId() == QMetaType::Double ? FloatToStr(value.toDouble()) : value.toString();
    m_script << QStringLiteral("SETVAR %1 %2").arg(name, text);
}

void TDxfCadMirror::AddLine(const TUserDefPoint& p1, const TUserDefPoint& p2, int aci)
{
    entity("LINE", aci);
    group(10, p1.X);
    group(20, p1.Y);
    group(30, 0.0);
    group(11, p2.X);
    group(21, p2.Y);
    group(31, 0.0);
}

void TDxfCadMirror::AddCircle(const TUserDefPoint& centre, double radius, int aci)
{
    entity("CIRCLE", aci);
    group(10, centre.X);
    group(20, centre.Y);
    group(30, 0.0);
    group(40, radius);
}

void TDxfCadMirror::AddArc(const TUserDefPoint& centre, double radius, double startAngle, double endAngle, int aci)
{
    entity("ARC", aci);
    group(10, centre.X);
    group(20, centre.Y);
    group(30, 0.0);
    group(40, radius);
    group(50, startAngle * 180 / M_PI);
    group(51, endAngle * 180 / M_PI);
}

void TDxfCadMirror::AddText(const QString& text, const TUserDefPoint& p, double height, double rotation, int aci)
{
    entity("TEXT", aci);
    group(10, p.X);
    group(20, p.Y);
    group(30, 0.0);
    group(40, height);
    group(1, text);
    if (rotation != 0)
        group(50, rotation * 180 / M_PI);
}

void TDxfCadMirror::AddSolid(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3,
                             const TUserDefPoint& p4, int aci)
{
    entity("SOLID", aci);
    const TUserDefPoint pts[4] = {p1, p2, p3, p4};
    for (int i = 0; i < 4; ++i) {
        group(10 + i, pts[i].X);
        group(20 + i, pts[i].Y);
        group(30 + i, 0.0);
    }
}

void TDxfCadMirror::AddDimStyle(const QString& name, const QString& copyFrom)
{
    m_script << QStringLiteral("-DIMSTYLE R %1").arg(copyFrom) << QStringLiteral("-DIMSTYLE S %1").arg(name);
}

void TDxfCadMirror::AddDimAligned(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3,
                                  const QVariantMap& properties)
{
    // The dimension's properties as the dimension variables that carry them.
    static const std::pair<const char*, const char*> vars[] = {
        {"ArrowheadSize", "DIMASZ"},       {"color", "DIMCLRD"},
        {"textHeight", "DIMTXT"},          {"ExtensionLineExtend", "DIMEXE"},
        {"ExtensionLineOffset", "DIMEXO"}, {"PrimaryUnitsPrecision", "DIMDEC"},
        {"LinearScaleFactor", "DIMLFAC"},  {"TextGap", "DIMGAP"}};
    for (const auto& [prop, var] : vars) {
        const auto it = properties.constFind(QString::fromLatin1(prop));
        if (it != properties.constEnd())
            SetVariable(QString::fromLatin1(var), *it);
    }
    auto pt = [](const TUserDefPoint& p) { return FloatToStr(p.X) + QLatin1Char(',') + FloatToStr(p.Y); };
    m_script << QStringLiteral("DIMALIGNED %1 %2 %3").arg(pt(p1), pt(p2), pt(p3));
}

namespace {
void WriteWhole(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw TarvolaError(QStringLiteral("无法写入文件:\"%1\"").arg(fileName));
}
} // namespace

void TDxfCadMirror::Finish()
{
    QDir().mkpath(m_folder);
    QString dxf;
    dxf += QStringLiteral("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\nANSI_936\n"
                          "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n");
    dxf += m_entities;
    dxf += QStringLiteral("  0\nENDSEC\n  0\nEOF\n");
    // Texts in the drawing code page (GB18030 holds every character of GBK).
    auto enc = QStringEncoder("GB18030");
    WriteWhole(DxfFileName(), enc.encode(dxf));
    QStringList script = m_script;
    script << QStringLiteral("ZOOM E");
    auto enc2 = QStringEncoder("GB18030");
    WriteWhole(ScriptFileName(), enc2.encode(script.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}
