#include "cad/ExportACAD3D.h"
#include "desktop/ExportFiles.h"

#include "kernel/LineMeasure.h"
#include "records/NumberText.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

bool SamePoint(const TUserDefPoint& a, const TUserDefPoint& b)
{
    return std::abs(a.X - b.X) <= 1e-6 && std::abs(a.Y - b.Y) <= 1e-6;
}

bool WriteWhole(const QString& name, const QByteArray& data, QString& error)
{
    QSaveFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
        error = QStringLiteral("文件写入失败：") + QDir::toNativeSeparators(name);
        return false;
    }
    return true;
}

// A point of a section placed in space: the section's x across the
// direction of travel (to its right), its y up.
struct TFrame
{
    TUserDefPoint3D Origin;
    double Ux = 1, Uy = 0;

    TFrame(const TUserDefPoint3D& origin, const TUserDefPoint3D& from, const TUserDefPoint3D& to) : Origin(origin)
    {
        const double dx = to.X - from.X, dy = to.Y - from.Y, len = std::hypot(dx, dy);
        if (len > 1e-12) {
            Ux = dy / len;
            Uy = -dx / len;
        }
    }
    TUserDefPoint3D At(const TUserDefPoint& p) const
    {
        return {Origin.X + p.X * Ux, Origin.Y + p.X * Uy, Origin.Z + p.Y};
    }
};

void WriteSection(QXmlStreamWriter& x, const char* tag, const TOLines& section)
{
    x.writeStartElement(QString::fromLatin1(tag));
    for (const auto& ring : TExportACAD3D::SectionRings(section)) {
        x.writeStartElement(QStringLiteral("Outline"));
        for (const TUserDefPoint& p : ring) {
            x.writeStartElement(QStringLiteral("Point"));
            x.writeAttribute(QStringLiteral("X"), FloatToStr(p.X));
            x.writeAttribute(QStringLiteral("Y"), FloatToStr(p.Y));
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement();
}

void WritePoint(QXmlStreamWriter& x, const QString& prefix, const TUserDefPoint3D& p)
{
    x.writeTextElement(prefix + QStringLiteral("X"), FloatToStr(p.X));
    x.writeTextElement(prefix + QStringLiteral("Y"), FloatToStr(p.Y));
    x.writeTextElement(prefix + QStringLiteral("Z"), FloatToStr(p.Z));
}

} // namespace

QString TExportACAD3D::DefaultFolder() { return ExportFolder(); }

TExportACAD3D::TExportACAD3D(QString folder) : m_folder(std::move(folder))
{
    if (m_folder.isEmpty())
        m_folder = DefaultFolder();
}

void TExportACAD3D::AppendSingleSectionElement(const TUserDefPoint3D& startPoint, const TUserDefPoint3D& endPoint,
                                               const TOLines& section, int projectionPlane, double yAngle,
                                               const QString& eleName, bool secIsFrontToBack)
{
    TElement e;
    e.Name = eleName;
    e.ElementType = 1;
    e.SecIsFrontToBack = secIsFrontToBack;
    e.ProjectionPlane = projectionPlane;
    e.YAngle = yAngle;
    e.StartPoint = startPoint;
    e.EndPoint = endPoint;
    e.LeftSection = section;
    m_elements.append(e);
}

void TExportACAD3D::AppendDoubleSectionElement(const TUserDefPoint3D& startPoint, const TUserDefPoint3D& endPoint,
                                               const TOLines& leftSection, const TOLines& rightSection,
                                               const QString& eleName, bool secIsFrontToBack)
{
    TElement e;
    e.Name = eleName;
    e.ElementType = 3;
    e.SecIsFrontToBack = secIsFrontToBack;
    e.StartPoint = startPoint;
    e.EndPoint = endPoint;
    e.LeftSection = leftSection;
    e.RightSection = rightSection;
    m_elements.append(e);
}

void TExportACAD3D::AppendSetView(const QString& actionName, const QString& aName)
{
    TView v;
    v.Name = aName;
    v.Action = actionName;
    m_views.append(v);
}

void TExportACAD3D::AppendSetView(double dirX, double dirY, double dirZ, const QString& aName)
{
    TView v;
    v.Name = aName;
    v.HasDirection = true;
    v.X = dirX;
    v.Y = dirY;
    v.Z = dirZ;
    m_views.append(v);
}

QList<QList<TUserDefPoint>> TExportACAD3D::SectionRings(const TOLines& section)
{
    QList<QList<TUserDefPoint>> rings;
    QList<TUserDefPoint> ring;
    auto close = [&] {
        if (ring.size() > 2) {
            if (SamePoint(ring.first(), ring.last()))
                ring.removeLast();
            rings.append(ring);
        }
        ring.clear();
    };
    for (qsizetype i = 1; i < section.size(); ++i) {
        const TLine& l = section[i];
        const TUserDefPoint a = l.ExtractPoint(0), b = l.ExtractPoint(1);
        if (!ring.isEmpty() && !SamePoint(ring.last(), a))
            close();
        if (ring.isEmpty())
            ring.append(a);
        if (IsCurvedLine(l)) {
            const double len = GetLineLength(l);
            const double sweep = std::abs(len / l.r);
            const int n = std::max(1, int(std::ceil(sweep / (M_PI / 36))));
            for (int k = 1; k < n; ++k)
                ring.append(GetPointOfLineAtLength(l, len * k / n));
        }
        ring.append(b);
    }
    close();
    return rings;
}

bool TExportACAD3D::Execute(const QString& aFileName)
{
    m_error.clear();
    m_faceCount = 0;
    QString name = aFileName;
    if (name.isEmpty())
        name = QStringLiteral("三维导出_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    if (name.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
        name.chop(4);
    m_base = QFileInfo(name).isAbsolute() ? name : QDir(m_folder).filePath(name);
    QDir().mkpath(QFileInfo(m_base).absolutePath());

    QByteArray xml;
    QXmlStreamWriter x(&xml);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("ExportACAD3D"));
    for (const TView& v : m_views) {
        x.writeStartElement(QStringLiteral("View"));
        x.writeTextElement(QStringLiteral("Name"), v.Name);
        if (v.HasDirection) {
            x.writeStartElement(QStringLiteral("Direction"));
            x.writeTextElement(QStringLiteral("X"), FloatToStr(v.X));
            x.writeTextElement(QStringLiteral("Y"), FloatToStr(v.Y));
            x.writeTextElement(QStringLiteral("Z"), FloatToStr(v.Z));
            x.writeEndElement();
        } else {
            x.writeTextElement(QStringLiteral("Action"), v.Action);
        }
        x.writeEndElement();
    }

    QString dxf = QStringLiteral("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\n"
                                 "ANSI_936\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n");
    auto face = [&](const TUserDefPoint3D(&p)[4], const QString& layer) {
        dxf += QStringLiteral("  0\n3DFACE\n  8\n") + layer + QLatin1Char('\n');
        for (int k = 0; k < 4; ++k) {
            dxf += QStringLiteral(" 1%1\n%2\n 2%1\n%3\n 3%1\n%4\n")
                       .arg(k)
                       .arg(FloatToStr(p[k].X), FloatToStr(p[k].Y), FloatToStr(p[k].Z));
        }
        ++m_faceCount;
    };
    for (const TElement& e : m_elements) {
        x.writeStartElement(QStringLiteral("Element"));
        x.writeTextElement(QStringLiteral("Name"), e.Name);
        x.writeTextElement(QStringLiteral("ElementType"), QString::number(e.ElementType));
        x.writeTextElement(QStringLiteral("SecIsFrontToBack"),
                           e.SecIsFrontToBack ? QStringLiteral("-1") : QStringLiteral("0"));
        if (e.ElementType == 1) {
            x.writeTextElement(QStringLiteral("ProjectionPlane"), QString::number(e.ProjectionPlane));
            x.writeTextElement(QStringLiteral("YAngle"), FloatToStr(e.YAngle));
        }
        WritePoint(x, QStringLiteral("StartPoint"), e.StartPoint);
        WritePoint(x, QStringLiteral("EndPoint"), e.EndPoint);
        WriteSection(x, e.ElementType == 1 ? "Section" : "LeftSection", e.LeftSection);
        if (e.ElementType != 1)
            WriteSection(x, "RightSection", e.RightSection);
        x.writeEndElement();

        const TFrame f0(e.StartPoint, e.StartPoint, e.EndPoint), f1(e.EndPoint, e.StartPoint, e.EndPoint);
        const auto left = SectionRings(e.LeftSection);
        const auto right = e.ElementType == 1 ? left : SectionRings(e.RightSection);
        for (qsizetype r = 0; r < left.size() && r < right.size(); ++r) {
            const auto& a = left[r];
            const auto& b = right[r];
            const qsizetype n = a.size();
            for (qsizetype k = 0; k < n; ++k) {
                // Rings of unequal point counts are paired by their share of the ring.
                const qsizetype k1 = (k + 1) % n;
                const qsizetype j = k * b.size() / n, j1 = (k1 * b.size() / n) % b.size();
                const TUserDefPoint3D p[4] = {f0.At(a[k]), f0.At(a[k1]), f1.At(b[j1]), f1.At(b[j])};
                face(p, e.Name);
            }
        }
    }
    x.writeEndElement();
    x.writeEndDocument();
    dxf += QStringLiteral("  0\nENDSEC\n  0\nEOF\n");

    QStringList script;
    for (const TView& v : m_views) {
        if (v.HasDirection)
            script << QStringLiteral("VPOINT %1,%2,%3").arg(FloatToStr(v.X), FloatToStr(v.Y), FloatToStr(v.Z));
        else if (v.Action.compare(QStringLiteral("ZoomExtents"), Qt::CaseInsensitive) == 0)
            script << QStringLiteral("ZOOM E");
    }
    if (script.isEmpty())
        script << QStringLiteral("ZOOM E");

    auto enc = QStringEncoder("GB18030");
    auto enc2 = QStringEncoder("GB18030");
    const bool ok = WriteWhole(XmlFileName(), xml, m_error) && WriteWhole(DxfFileName(), enc.encode(dxf), m_error) &&
                    WriteWhole(ScriptFileName(),
                               enc2.encode(script.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")), m_error);
    m_elements.clear();
    m_views.clear();
    return ok;
}
