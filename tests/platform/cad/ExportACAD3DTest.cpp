// The AutoCAD export document, its files and the release and add-in checks
// on a registry of the test's own.
#include "AcadRegistryFixture.h"
#include "cad/ExportACAD3D.h"

#include "records/CalcWarnings.h"
#include "records/GEOUnit.h"
#include "session/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>

namespace {

TLine Straight(double x1, double y1, double x2, double y2)
{
    return TLineHelper::GetLineFromTwoPoint({x1, y1}, {x2, y2});
}

TOLines Rectangle(double w, double h)
{
    return {TLine(), Straight(0, 0, w, 0), Straight(w, 0, w, h), Straight(w, h, 0, h), Straight(0, h, 0, 0)};
}

QString Attr(const pugi::xml_node& n, const char* name) { return QString::fromUtf8(n.attribute(name).value()); }

double Num(const pugi::xml_node& n, const char* name) { return n.attribute(name).as_double(); }

class ExportACAD3DTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // What the run has told the user stays with the test.
    TSession m_session;
    pugi::xml_node Parse(const TExportACAD3D& e)
    {
        m_text = e.DocumentText().toUtf8();
        const auto r = m_doc.load_buffer(m_text.constData(), size_t(m_text.size()));
        EXPECT_TRUE(r) << r.description();
        return m_doc.child("Tarvola_ACAD");
    }
    QString Read(const QString& file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return QString::fromUtf8(f.readAll());
    }

    QTemporaryDir m_dir;
    QByteArray m_text;
    pugi::xml_document m_doc;
};

} // namespace

TEST_F(ExportACAD3DTest, ElementsOfTheThreeTypesInAppendOrder)
{
    QLocale::setDefault(QLocale(QLocale::German)); // reals keep "."
    TExportACAD3D e(m_dir.path());
    const TOLines sec = Rectangle(1, 1);
    e.AppendSingleSectionElement({1, 2, 3}, {4, 5, 6}, sec, 2, 0.25, QStringLiteral("柱"), true);
    e.AppendSetView(QStringLiteral("ZoomExtents"), QStringLiteral("全显"));
    e.AppendDoubleSectionElement(sec, sec, 1.5, 7, QStringLiteral("墩"), false);
    e.AppendDoubleSectionElement({0, 0, 0}, {0, 10, 0}, sec, Rectangle(2, 2), QStringLiteral("梁"), true);
    e.AppendSingleSectionElement(sec, -1, 2, QStringLiteral("桩"), false);
    e.AppendSetView(-1, -1, 1, QStringLiteral("西南"));
    const pugi::xml_node root = Parse(e);
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(m_text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Tarvola_ACAD"));
    EXPECT_EQ(Attr(root, "Version"), QStringLiteral("1.0.0.1"));
    EXPECT_EQ(Attr(root, "Tarvola_Ver"), QStringLiteral("1.0.0.1"));
    EXPECT_EQ(Attr(root, "UpdateScreen"), QStringLiteral("True"));

    QStringList order;
    for (const pugi::xml_node& n : root.children())
        order << QString::fromUtf8(n.name()) + QLatin1Char(':') + Attr(n, "Name");
    EXPECT_EQ(order, (QStringList{"Element:柱", "View:全显", "Element:墩", "Element:梁", "Element:桩", "View:西南"}));

    const pugi::xml_node single = root.find_child_by_attribute("Element", "Name", "柱");
    const QStringList attrs{"Name",      "ElementType", "SecIsFrontToBack", "ProjectionPlane",
                            "YAngle",    "StartPointX", "StartPointY",      "StartPointZ",
                            "EndPointX", "EndPointY",   "EndPointZ"};
    QStringList names;
    for (const pugi::xml_attribute& a : single.attributes())
        names << QString::fromUtf8(a.name());
    EXPECT_EQ(names, attrs);
    EXPECT_EQ(Attr(single, "ElementType"), QStringLiteral("1"));
    EXPECT_EQ(Attr(single, "SecIsFrontToBack"), QStringLiteral("True"));
    EXPECT_EQ(Attr(single, "YAngle"), QStringLiteral("0.25"));
    EXPECT_EQ(std::distance(single.children("Section").begin(), single.children("Section").end()), 1);

    // The H1/H2 forms stand on the z axis in projection plane 1.
    const struct
    {
        const char* name;
        const char* type;
        const char* z1;
        const char* z2;
        int sections;
    } hs[] = {{"墩", "2", "1.5", "7", 2}, {"桩", "1", "-1", "2", 1}};
    for (const auto& h : hs) {
        const pugi::xml_node n = root.find_child_by_attribute("Element", "Name", h.name);
        EXPECT_EQ(Attr(n, "ElementType"), QLatin1String(h.type));
        EXPECT_EQ(Attr(n, "ProjectionPlane"), QStringLiteral("1"));
        EXPECT_EQ(Attr(n, "YAngle"), QStringLiteral("0"));
        EXPECT_EQ(Attr(n, "StartPointX"), QStringLiteral("0"));
        EXPECT_EQ(Attr(n, "StartPointZ"), QLatin1String(h.z1));
        EXPECT_EQ(Attr(n, "EndPointZ"), QLatin1String(h.z2));
        EXPECT_EQ(std::distance(n.children("Section").begin(), n.children("Section").end()), h.sections);
    }
    const pugi::xml_node lofted = root.find_child_by_attribute("Element", "Name", "梁");
    EXPECT_EQ(Attr(lofted, "ElementType"), QStringLiteral("3"));
    EXPECT_TRUE(lofted.attribute("ProjectionPlane").empty());
    // The right section comes second.
    const pugi::xml_node right = lofted.child("Section").next_sibling("Section");
    double maxX = 0;
    for (const pugi::xml_node& p : right.child("Part").child("PloyLine").children("Point"))
        maxX = std::max(maxX, Num(p, "X"));
    EXPECT_EQ(maxX, 2);

    const pugi::xml_node view = root.find_child_by_attribute("View", "Name", "西南").child("Direction");
    EXPECT_EQ(Attr(view, "X"), QStringLiteral("-1"));
    EXPECT_EQ(Attr(view, "Z"), QStringLiteral("1"));
    EXPECT_EQ(Attr(root.find_child_by_attribute("View", "Name", "全显"), "Action"), QStringLiteral("ZoomExtents"));
}

TEST_F(ExportACAD3DTest, OutlinesBecomePolylinesWithBulges)
{
    TExportACAD3D e(m_dir.path());
    TOLines holed = Rectangle(4, 2);
    holed.append(TLineHelper::GetCircleLine({2, 1}, 0.5));
    e.AppendSingleSectionElement(holed, 0, 1, QStringLiteral("a"), true);

    TLine arc;
    arc.Points[0] = {1, 0, 0};
    arc.Points[1] = {0, 1, 0};
    arc.po = {0, 0};
    arc.r = 1; // counter-clockwise
    e.AppendSingleSectionElement({TLine(), arc, Straight(0, 1, 0, 0), Straight(0, 0, 1, 0)}, 0, 1, QStringLiteral("b"),
                                 true);

    TOLines parts = Rectangle(1, 1);
    for (TLine l : Rectangle(1, 1).mid(1)) {
        TLineHelper::Move(l, 3, 0);
        l.tag1 = 5;
        parts.append(l);
    }
    parts[1].lineStr = QStringLiteral("\u0004COM=\u00031\u0004");
    e.AppendSingleSectionElement(parts, 0, 1, QStringLiteral("c"), true);
    e.AppendSingleSectionElement(parts.mid(0, 5), 0, 1, QStringLiteral("d"), true);
    const pugi::xml_node root = Parse(e);

    const pugi::xml_node part = root.find_child_by_attribute("Element", "Name", "a").child("Section").child("Part");
    const pugi::xml_node solid = part.child("PloyLine");
    const pugi::xml_node hole = solid.next_sibling("PloyLine");
    EXPECT_EQ(Attr(solid, "Operate"), QStringLiteral("Union"));
    EXPECT_EQ(Attr(hole, "Operate"), QStringLiteral("Subtract"));
    int n = 0;
    for (const pugi::xml_node& p : solid.children("Point")) {
        EXPECT_EQ(Attr(p, "B"), QStringLiteral("0"));
        ++n;
    }
    EXPECT_EQ(n, 4);
    n = 0;
    for (const pugi::xml_node& p : hole.children("Point")) {
        // Each fifth of the circle: |θ| = 2π/5.
        EXPECT_NEAR(std::abs(Num(p, "B") + 0.000001), std::tan(M_PI / 10), 1e-12);
        EXPECT_NEAR(std::hypot(Num(p, "X") - 2, Num(p, "Y") - 1), 0.5, 1e-9);
        ++n;
    }
    EXPECT_EQ(n, 5);

    bool seen = false;
    for (const pugi::xml_node& p : root.find_child_by_attribute("Element", "Name", "b")
                                       .child("Section")
                                       .child("Part")
                                       .child("PloyLine")
                                       .children("Point")) {
        if (Num(p, "B") == 0)
            continue;
        seen = true;
        // Drawn from (1, 0) the arc turns counter-clockwise; from (0, 1) clockwise.
        const double sign = std::abs(Num(p, "X") - 1) < 1e-9 ? 1 : -1;
        EXPECT_NEAR(Num(p, "B"), sign * std::tan(M_PI / 8) - 0.000001, 1e-12);
    }
    EXPECT_TRUE(seen);

    auto partCount = [&](const char* name) {
        const pugi::xml_node s = root.find_child_by_attribute("Element", "Name", name).child("Section");
        return std::distance(s.children("Part").begin(), s.children("Part").end());
    };
    EXPECT_EQ(partCount("c"), 2); // "COM=" 1: one part per tag1
    EXPECT_EQ(partCount("d"), 1);
}

TEST_F(ExportACAD3DTest, ExecuteWritesTheScriptAndChecksTheRelease)
{
    int started = 0;
    auto previous = TExportACAD3D::SetInstallerStarter([&] {
        ++started;
        return true;
    });
    const QString reg = m_dir.filePath(QStringLiteral("reg"));
    TAcadRegistryContent old;
    old.Release = QStringLiteral("R18.2");
    TAcadRegistryContent bad;
    bad.Release = QStringLiteral("Rx");
    const TAcadRegistryContent good;
    TAcadRegistryContent noAddIn;
    noAddIn.AddIn = false;
    const struct
    {
        const TAcadRegistryContent* registry; // none: no AutoCAD keys at all
        int answer;
        bool ok;
        const char* message;
        int starts;
    } cases[] = {
        {nullptr, IDYES, true, "已写入AutoCAD三维导出文件", 0},
        {&old, IDYES, false, "当前AutoCAD版本低于要求版本，请使用AutoCAD 2014及以上版本！", 0},
        {&bad, IDYES, false, "版本“CurVer”缺少或不正确", 0},
        {&noAddIn, IDNO, false, "", 0},
        {&noAddIn, IDYES, false, "请重新启动AutoCAD后，再使用该功能！", 1},
        {&good, IDYES, true, "已写入AutoCAD三维导出文件", 0},
    };
    int k = 0;
    for (const auto& c : cases) {
        const QString folder = reg + QString::number(k++);
        if (c.registry)
            WriteAcadRegistry(folder, *c.registry);
        SetAcadRegistryFolder(folder);
        started = 0;
        TCalcWarnings warnings;
        QStringList asked;
        TCalcQuestions questions([&](const QString& text, unsigned short, const QString&) {
            asked << text;
            return c.answer;
        });
        TExportACAD3D e(m_dir.path());
        e.SetRealTimeUpdate(false);
        e.AppendSingleSectionElement(Rectangle(1, 1), 0, 1, QStringLiteral("a"), true);
        EXPECT_EQ(e.Execute(QStringLiteral("out%1").arg(k)), c.ok) << c.message;
        EXPECT_EQ(started, c.starts);
        EXPECT_EQ(asked.isEmpty(), c.registry != &noAddIn);
        const QString shown = warnings.Texts().join(QLatin1Char('\n'));
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.message))) << shown.toStdString();
        for (const auto& entry : warnings.Entries())
            EXPECT_EQ(entry.caption, QStringLiteral("程序提示"));

        // The files are written in every case and the document emptied.
        EXPECT_TRUE(Read(e.XmlFileName()).contains(QStringLiteral("Name=\"a\"")));
        EXPECT_TRUE(Read(e.ScriptFileName())
                        .startsWith(QStringLiteral("Tarvola_Exceute\r\n") + QDir::toNativeSeparators(e.XmlFileName()) +
                                    QStringLiteral("\r\n")));
        EXPECT_TRUE(e.Elements().isEmpty());
        e.Execute(QStringLiteral("again"));
        EXPECT_FALSE(Read(e.XmlFileName()).contains(QStringLiteral("<Element")));
        EXPECT_TRUE(Read(e.XmlFileName()).contains(QStringLiteral("UpdateScreen=\"False\"")));
    }
    SetAcadRegistryFolder(QString());
    TExportACAD3D::SetInstallerStarter(previous);
}

TEST_F(ExportACAD3DTest, WithoutAutoCadTheFilesAreTheExport)
{
    // No AutoCAD keys at all, as on a desktop without AutoCAD: every export
    // succeeds with the files' paths; that there is no AutoCAD to hand them
    // to is said on the first only.
    SetAcadRegistryFolder(m_dir.filePath(QStringLiteral("none")));
    TCalcWarnings warnings;
    QStringList shown;
    for (int k = 0; k < 2; ++k) {
        TExportACAD3D e(m_dir.path());
        e.AppendSingleSectionElement(Rectangle(1, 1), 0, 1, QStringLiteral("a"), true);
        ASSERT_TRUE(e.Execute(QStringLiteral("model%1").arg(k)));
        EXPECT_TRUE(e.LastError().isEmpty());
        ASSERT_EQ(warnings.Texts().size(), k + 1);
        const QString text = warnings.Texts().last();
        for (const QString& file : {e.XmlFileName(), e.DxfFileName(), e.ScriptFileName()}) {
            EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(file))) << text.toStdString();
        }
        EXPECT_FALSE(text.contains(QStringLiteral("未找到")));
        EXPECT_EQ(text.contains(QStringLiteral("不能直接交给运行中的AutoCAD")), k == 0) << text.toStdString();
    }
    SetAcadRegistryFolder(QString());
}
