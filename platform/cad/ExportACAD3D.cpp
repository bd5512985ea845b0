#include "cad/ExportACAD3D.h"
#include "cad/AcadRegistry.h"
#include "desktop/ExportFiles.h"

#include "records/CalcWarnings.h"
#include "records/TarvolaError.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "session/Session.h"

#include "kernel/LineMeasure.h"
#include "records/NumberText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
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
    bool Plumb = true;

    TFrame(const TUserDefPoint3D& origin, const TUserDefPoint3D& from, const TUserDefPoint3D& to) : Origin(origin)
    {
        const double dx = to.X - from.X, dy = to.Y - from.Y, len = std::hypot(dx, dy);
        if (len > 1e-12) {
            Ux = dy / len;
            Uy = -dx / len;
        } else {
            Plumb = false;
        }
    }
    // A member with a run in plan has its section upright across the run; a
    // vertical member (a pier, a column, a layer between two heights) has it
    // level, in the plane X-Y.
    TUserDefPoint3D At(const TUserDefPoint& p) const
    {
        if (!Plumb)
            return {Origin.X + p.X, Origin.Y + p.Y, Origin.Z};
        return {Origin.X + p.X * Ux, Origin.Y + p.X * Uy, Origin.Z + p.Y};
    }
};

const QString kCaption = QStringLiteral("程序提示");

// Whether this run has told the user that there is no AutoCAD to hand the
// export to.
struct TNoAcadToldSlot
{
    bool Told = false;
};

QString BoolText(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

// One section of an element: a part per group of lines (per tag1 when the
// first line has "COM=" 1), a polyline per closed outline of the part (the
// largest the solid, the others holes), a point per edge with its bulge.
void AppendSectionToNode(QXmlStreamWriter& x, const TOLines& section)
{
    if (section.size() < 2)
        return;
    x.writeStartElement(QStringLiteral("Section"));
    TOLinesSet parts;
    if (TruncToInt(GetDouble(section[1].lineStr, QStringLiteral("COM="), 0)) == 1) {
        QList<int> tags;
        for (qsizetype i = 1; i < section.size(); ++i)
            if (!tags.contains(section[i].tag1))
                tags.append(section[i].tag1);
        parts.append(TOLines());
        for (int tag : tags) {
            TOLines part;
            for (qsizetype i = 1; i < section.size(); ++i)
                if (section[i].tag1 == tag)
                    TOlinesHelper::AddLine(part, section[i]);
            parts.append(part);
        }
    } else {
        parts = {TOLines(), section};
    }
    for (qsizetype p = 1; p < parts.size(); ++p) {
        TOLinesSet outlines = TOlinesHelper::GetClosedPolyOlinesSet(parts[p], true, true);
        if (outlines.size() > 2)
            TOlinesSetHelper::SortByArea(outlines, false);
        x.writeStartElement(QStringLiteral("Part"));
        for (qsizetype k = 1; k < outlines.size(); ++k) {
            TOLines outline = outlines[k];
            if (outline.size() == 2 && outline[1].IsCircle())
                outline = TLineHelper::GetEvenDividedSegmentOlines(outline[1], 5);
            x.writeStartElement(QStringLiteral("PloyLine"));
            x.writeAttribute(QStringLiteral("Operate"), k == 1 ? QStringLiteral("Union") : QStringLiteral("Subtract"));
            for (qsizetype i = 1; i < outline.size(); ++i) {
                const TLine& l = outline[i];
                double b = 0;
                if (l.IsArc()) {
                    const double theta = l.r < 0 ? -TLineHelper::GetArcAngle(l) : TLineHelper::GetArcAngle(l);
                    b = std::tan(theta / 4) - 0.000001;
                }
                x.writeStartElement(QStringLiteral("Point"));
                x.writeAttribute(QStringLiteral("X"), FloatToStr(l.Points[0].X));
                x.writeAttribute(QStringLiteral("Y"), FloatToStr(l.Points[0].Y));
                x.writeAttribute(QStringLiteral("B"), FloatToStr(b));
                x.writeEndElement();
            }
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement();
}

TExportACAD3D::TInstallerStarter& InstallerStarter()
{
    static TExportACAD3D::TInstallerStarter starter;
    return starter;
}

bool StartInstaller()
{
    if (InstallerStarter())
        return InstallerStarter()();
    return QProcess::startDetached(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Zeltmar")),
                                   {});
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
    m_order.append({false, m_elements.size()});
    m_elements.append(e);
}

void TExportACAD3D::AppendSingleSectionElement(const TOLines& section, double h1, double h2, const QString& eleName,
                                               bool secIsFrontToBack)
{
    AppendSingleSectionElement({0, 0, h1}, {0, 0, h2}, section, 1, 0, eleName, secIsFrontToBack);
}

void TExportACAD3D::AppendDoubleSectionElement(const TUserDefPoint3D& startPoint, const TUserDefPoint3D& endPoint,
                                               const TOLines& leftSection, const TOLines& rightSection,
                                               int projectionPlane, double yAngle, const QString& eleName,
                                               bool secIsFrontToBack)
{
    AppendDoubleSectionElement(startPoint, endPoint, leftSection, rightSection, eleName, secIsFrontToBack);
    TElement& e = m_elements.last();
    e.ElementType = 2;
    e.ProjectionPlane = projectionPlane;
    e.YAngle = yAngle;
}

void TExportACAD3D::AppendDoubleSectionElement(const TOLines& leftSection, const TOLines& rightSection, double h1,
                                               double h2, const QString& eleName, bool secIsFrontToBack)
{
    AppendDoubleSectionElement({0, 0, h1}, {0, 0, h2}, leftSection, rightSection, 1, 0, eleName, secIsFrontToBack);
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
    m_order.append({false, m_elements.size()});
    m_elements.append(e);
}

void TExportACAD3D::AppendSetView(const QString& actionName, const QString& aName)
{
    TView v;
    v.Name = aName;
    v.Action = actionName;
    m_order.append({true, m_views.size()});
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
    m_order.append({true, m_views.size()});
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

QString TExportACAD3D::DocumentText(bool bare) const
{
    QByteArray bytes;
    QXmlStreamWriter x(&bytes);
    x.setAutoFormatting(true);
    x.setAutoFormattingIndent(bare ? 2 : 1);
    if (!bare)
        x.writeStartDocument();
    x.writeStartElement(QStringLiteral("Tarvola_ACAD"));
    x.writeAttribute(QStringLiteral("Version"), QStringLiteral("1.0.0.1"));
    x.writeAttribute(QStringLiteral("Tarvola_Ver"), QStringLiteral("1.0.0.1"));
    x.writeAttribute(QStringLiteral("UpdateScreen"), BoolText(m_realTime));
    for (const auto& [isView, index] : m_order) {
        if (isView) {
            const TView& v = m_views[index];
            x.writeStartElement(QStringLiteral("View"));
            x.writeAttribute(QStringLiteral("Name"), v.Name);
            if (v.HasDirection) {
                x.writeStartElement(QStringLiteral("Direction"));
                x.writeAttribute(QStringLiteral("X"), FloatToStr(v.X));
                x.writeAttribute(QStringLiteral("Y"), FloatToStr(v.Y));
                x.writeAttribute(QStringLiteral("Z"), FloatToStr(v.Z));
                x.writeEndElement();
            } else {
                x.writeAttribute(QStringLiteral("Action"), v.Action);
            }
            x.writeEndElement();
            continue;
        }
        const TElement& e = m_elements[index];
        x.writeStartElement(QStringLiteral("Element"));
        x.writeAttribute(QStringLiteral("Name"), e.Name);
        x.writeAttribute(QStringLiteral("ElementType"), QString::number(e.ElementType));
        x.writeAttribute(QStringLiteral("SecIsFrontToBack"), BoolText(e.SecIsFrontToBack));
        if (e.ElementType != 3) {
            x.writeAttribute(QStringLiteral("ProjectionPlane"), QString::number(e.ProjectionPlane));
            x.writeAttribute(QStringLiteral("YAngle"), FloatToStr(e.YAngle));
        }
        x.writeAttribute(QStringLiteral("StartPointX"), FloatToStr(e.StartPoint.X));
        x.writeAttribute(QStringLiteral("StartPointY"), FloatToStr(e.StartPoint.Y));
        x.writeAttribute(QStringLiteral("StartPointZ"), FloatToStr(e.StartPoint.Z));
        x.writeAttribute(QStringLiteral("EndPointX"), FloatToStr(e.EndPoint.X));
        x.writeAttribute(QStringLiteral("EndPointY"), FloatToStr(e.EndPoint.Y));
        x.writeAttribute(QStringLiteral("EndPointZ"), FloatToStr(e.EndPoint.Z));
        AppendSectionToNode(x, e.LeftSection);
        if (e.ElementType != 1)
            AppendSectionToNode(x, e.RightSection);
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndDocument();
    QString text = QString::fromUtf8(bytes);
    if (bare) {
        // Without the declaration the writer still opens with a line break.
        while (text.startsWith(QLatin1Char('\n')))
            text.remove(0, 1);
        return text;
    }
    // The declaration line ends with CR LF.
    const qsizetype eol = text.indexOf(QLatin1Char('\n'));
    if (eol > 0 && text[eol - 1] != QLatin1Char('\r'))
        text.insert(eol, QLatin1Char('\r'));
    return text;
}

TExportACAD3D::TInstallerStarter TExportACAD3D::SetInstallerStarter(TInstallerStarter starter)
{
    TInstallerStarter previous = InstallerStarter();
    InstallerStarter() = std::move(starter);
    return previous;
}

bool TExportACAD3D::CheckAutoZeltmarsIsUsed()
{
    const QString root = QString::fromLatin1(kAcadRootKey);
    auto fail = [this](const QString& text) {
        m_error = text;
        CalcWarning(text, MB_OK | MB_ICONWARNING, kCaption);
        return false;
    };
    auto user = OpenAcadRegistry(false);
    if (!RegistryKeyExists(*user, root))
        return fail(QStringLiteral("未找到AutoCAD的注册信息（HKEY_CURRENT_USER%1），请确认AutoCAD已安装。").arg(root));
    const QString release = RegistryValue(*user, root, QStringLiteral("CurVer"));
    double number = 0;
    if (release.isEmpty() || !TryStrToFloat(release.mid(1), number))
        return fail(QStringLiteral("AutoCAD注册信息（HKEY_CURRENT_USER%1）中的版本“CurVer”缺少或不正确：“%2”。")
                        .arg(root, release));
    if (number < 19)
        return fail(QStringLiteral("当前AutoCAD版本低于要求版本，请使用AutoCAD 2014及以上版本！"));
    const QString releaseKey = root + QLatin1Char('\\') + release;
    if (!RegistryKeyExists(*user, releaseKey))
        return fail(QStringLiteral("未找到AutoCAD %1的注册信息（HKEY_CURRENT_USER%2）。").arg(release, releaseKey));
    const QString product = RegistryValue(*user, releaseKey, QStringLiteral("CurVer"));
    const QString productKey = releaseKey + QLatin1Char('\\') + product;
    bool registered = false;
    if (!product.isEmpty() && RegistryKeyExists(*user, productKey)) {
        auto machine = OpenAcadRegistry(true);
        if (!RegistryKeyExists(*machine, productKey))
            return fail(
                QStringLiteral("未找到AutoCAD %1的安装信息（HKEY_LOCAL_MACHINE%2）。").arg(release, productKey));
        registered = RegistrySubKeys(*machine, productKey + QStringLiteral("\\Applications"))
                         .contains(QString::fromLatin1(kAcadAddInName));
    }
    if (registered)
        return true;
    m_error = QStringLiteral("AutoCAD加载项未安装");
    if (CalcQuestion(QStringLiteral("该功能需要向AutoCAD添加加载项，是否添加？"), MB_YESNO | MB_ICONQUESTION,
                     kCaption) == IDYES) {
        if (StartInstaller())
            CalcWarning(QStringLiteral("请重新启动AutoCAD后，再使用该功能！"), MB_OK | MB_ICONINFORMATION, kCaption);
        else
            fail(QStringLiteral("AutoCAD加载项安装程序Zeltmar不能启动。"));
    }
    return false;
}

bool TExportACAD3D::SaveDocument(const QString& fileName, QString* xml)
{
    m_error.clear();
    if (xml)
        *xml = DocumentText(true);
    const QByteArray bytes = DocumentText().toUtf8();
    m_elements.clear();
    m_views.clear();
    m_order.clear();
    return WriteWhole(QFileInfo(fileName).absoluteFilePath(), bytes, m_error);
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

    const QByteArray xml = DocumentText().toUtf8();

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
    dxf += QStringLiteral("  0\nENDSEC\n  0\nEOF\n");

    // The add-in's command with the document, as the export sends it to
    // AutoCAD, then the views for the DXF drawing.
    QStringList script{QStringLiteral("Tarvola_Exceute"), QDir::toNativeSeparators(XmlFileName())};
    bool anyView = false;
    for (const TView& v : m_views) {
        if (v.HasDirection)
            script << QStringLiteral("VPOINT %1,%2,%3").arg(FloatToStr(v.X), FloatToStr(v.Y), FloatToStr(v.Z));
        else if (v.Action.compare(QStringLiteral("ZoomExtents"), Qt::CaseInsensitive) == 0)
            script << QStringLiteral("ZOOM E");
        anyView = anyView || !v.HasDirection;
    }
    if (!anyView)
        script << QStringLiteral("ZOOM E");

    // The document is emptied whatever happens next; the root keeps its
    // attributes.
    m_elements.clear();
    m_views.clear();
    m_order.clear();

    auto enc = QStringEncoder("GB18030");
    auto enc2 = QStringEncoder("GB18030");
    if (!WriteWhole(XmlFileName(), xml, m_error) || !WriteWhole(DxfFileName(), enc.encode(dxf), m_error) ||
        !WriteWhole(ScriptFileName(), enc2.encode(script.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")),
                    m_error))
        return false;
    const QString where = QStringLiteral("导出文件：\n%1\n%2\n%3")
                              .arg(QDir::toNativeSeparators(XmlFileName()), QDir::toNativeSeparators(ScriptFileName()),
                                   QDir::toNativeSeparators(DxfFileName()));
    if (!RegistryKeyExists(*OpenAcadRegistry(false), QString::fromLatin1(kAcadRootKey))) {
        // No AutoCAD on this machine: the written files are the export. That
        // they cannot be handed to a running AutoCAD is said once a run.
        QString text = QStringLiteral("已写入AutoCAD三维导出文件。\n") + where;
        if (bool& told = SessionSlot<TNoAcadToldSlot>().Told; !told) {
            told = true;
            text += QStringLiteral("\n本机未安装AutoCAD，导出文件不能直接交给运行中的AutoCAD；"
                                   "可在装有AutoCAD的计算机上运行脚本文件生成三维模型。");
        }
        CalcWarning(text, MB_OK | MB_ICONINFORMATION, kCaption);
        return true;
    }
    if (!CheckAutoZeltmarsIsUsed()) {
        m_error += QStringLiteral("\n") + where;
        return false;
    }
    CalcWarning(QStringLiteral("已写入AutoCAD三维导出文件，请在AutoCAD中运行脚本文件生成三维模型。\n") + where,
                MB_OK | MB_ICONINFORMATION, kCaption);
    return true;
}

void ExecuteExportACAD3D(IExportACAD3D& exporter, const QString& fileName)
{
    bool ok = false;
    QList<TCalcWarnings::Entry> told;
    {
        TCalcWarnings warnings;
        ok = exporter.Execute(fileName);
        told = warnings.Entries();
    }
    for (const TCalcWarnings::Entry& w : told)
        CalcWarning(w.text, w.flags, w.caption);
    if (ok || !told.isEmpty())
        return;
    const auto* doc = dynamic_cast<const TExportACAD3D*>(&exporter);
    throw TarvolaError(doc && !doc->LastError().isEmpty() ? doc->LastError() : QStringLiteral("AutoCAD三维导出失败."));
}
