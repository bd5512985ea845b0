// The JSON and XML text of object lines, through the tools plug-in's
// line-format services.
#include "KestrinFixture.h"

#include "records/TarvolaError.h"
#include "services/KestrinInf.h"
#include "cad/ExportACAD3D.h"
#include "records/GEOUnit.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

std::shared_ptr<ILineFormat> Json()
{
    auto f = GetServiceByPathAndIID<ILineFormat>(PATH_LineFormatJson);
    EXPECT_TRUE(f);
    return f;
}

std::shared_ptr<ILineFormat> Xml()
{
    auto f = GetServiceByPathAndIID<ILineFormat>(PATH_LineFormatXml);
    EXPECT_TRUE(f);
    return f;
}

// An arc with every field set, a property text with its separators and the
// characters that need escaping in either form.
TLine FullLine()
{
    TLine l;
    l.pageName = QStringLiteral("12.50");
    l.LineColor = 255;
    l.LineStyle = TLineStyle(2);
    l.LineWidth = 3;
    l.ControlValue = -4;
    l.Points[0] = {1.5, -2.25, 100.125};
    l.Points[1] = {0.1, 1e-7, 2e20};
    l.po = {1.0 / 3, -7};
    l.r = -2.5;
    l.LineGroupXh = 9;
    l.LineGroupUseType = 7691;
    l.LineGroupTag = 11;
    l.tag1 = 12;
    l.tag2 = -13;
    l.tagD = 0.5;
    l.lineStr = QStringLiteral("\u0004Caption=\u0003\"a\"\\b<c>&'d'\t_x0041_中\u0004X=\u00031\u0004");
    l.lsSelected = true;
    l.lsDeleted = false;
    l.lsCopied = true;
    return l;
}

TLine PlainLine(double x)
{
    TLine l;
    l.Points[1] = {x, 1, 0};
    l.pageName = QStringLiteral("p");
    return l;
}

void ExpectSameLine(const TLine& a, const TLine& b)
{
    EXPECT_EQ(a.pageName, b.pageName);
    EXPECT_EQ(a.LineColor, b.LineColor);
    EXPECT_EQ(a.LineStyle, b.LineStyle);
    EXPECT_EQ(a.LineWidth, b.LineWidth);
    EXPECT_EQ(a.ControlValue, b.ControlValue);
    for (int k = 0; k < 2; ++k) {
        EXPECT_DOUBLE_EQ(a.Points[k].X, b.Points[k].X);
        EXPECT_DOUBLE_EQ(a.Points[k].Y, b.Points[k].Y);
        EXPECT_DOUBLE_EQ(a.Points[k].Z, b.Points[k].Z);
    }
    EXPECT_NEAR(a.po.X, b.po.X, 1e-14); // 15 significant digits
    EXPECT_DOUBLE_EQ(a.po.Y, b.po.Y);
    EXPECT_DOUBLE_EQ(a.r, b.r);
    EXPECT_EQ(a.LineGroupXh, b.LineGroupXh);
    EXPECT_EQ(a.LineGroupUseType, b.LineGroupUseType);
    EXPECT_EQ(a.LineGroupTag, b.LineGroupTag);
    EXPECT_EQ(a.tag1, b.tag1);
    EXPECT_EQ(a.tag2, b.tag2);
    EXPECT_DOUBLE_EQ(a.tagD, b.tagD);
    EXPECT_EQ(a.lineStr, b.lineStr);
    EXPECT_EQ(a.lsSelected, b.lsSelected);
    EXPECT_EQ(a.lsDeleted, b.lsDeleted);
    EXPECT_EQ(a.lsCopied, b.lsCopied);
}

// Object 1: the full line and a plain one; object 2 empty; object 3 one line.
TOLinesSet FixturePage()
{
    return {TOLines(), {TLine(), FullLine(), PlainLine(5)}, TOLines(), {TLine(), PlainLine(7)}};
}

void ExpectSamePage(const TOLinesSet& read, const TOLinesSet& page)
{
    ASSERT_EQ(read.size(), page.size());
    EXPECT_TRUE(read[0].isEmpty());
    for (qsizetype i = 1; i < page.size(); ++i) {
        ASSERT_EQ(read[i].size(), page[i].size()) << "object " << i;
        for (qsizetype k = 1; k < page[i].size(); ++k)
            ExpectSameLine(read[i][k], page[i][k]);
    }
}

QString ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}

const char* const kGoldenJson = R"([
  {
    "PageName": "12.50",
    "LineColor": 255,
    "LineStyle": 2,
    "LineWidth": 3,
    "ControlValue": -4,
    "Points1": {
      "px": 1.5,
      "py": -2.25,
      "pr": 100.125
    },
    "Points2": {
      "px": 0.1,
      "py": 1E-7,
      "pr": 2E20
    },
    "po": {
      "x": 0.333333333333333,
      "y": -7
    },
    "r": -2.5,
    "LineGroupXh": 9,
    "LineGroupUseType": 7691,
    "LineGroupTag": 11,
    "tag1": 12,
    "tag2": -13,
    "tagD": 0.5,
    "lineStr": "\u0004Caption=\u0003\"a\"\\b<c>&'d'\t_x0041_中\u0004X=\u00031\u0004",
    "lsSelected": true,
    "lsDeleted": false,
    "lsCopied": true
  }
])";

const char* const kGoldenXml = R"(<OlinesSet>
  <line PageName="12.50" LineColor="255" LineStyle="2" LineWidth="3" ControlValue="-4" r="-2.5" LineGroupXh="9" LineGroupUseType="7691" LineGroupTag="11" tag1="12" tag2="-13" tagD="0.5" lineStr="_x0004_Caption=_x0003_&quot;a&quot;\b&lt;c&gt;&amp;&apos;d&apos;_x0009__x005F_x0041_中_x0004_X=_x0003_1_x0004_" lsSelected="True" lsDeleted="False" lsCopied="True">
    <Points1 px="1.5" py="-2.25" pr="100.125"/>
    <Points2 px="0.1" py="1E-7" pr="2E20"/>
    <po x="0.333333333333333" y="-7"/>
  </line>
</OlinesSet>)";

// A page of a one-line object and an empty one.
const char* const kGoldenPageJson = R"([
  [
    {
      "PageName": "p",
      "LineColor": 0,
      "LineStyle": 0,
      "LineWidth": 0,
      "ControlValue": 0,
      "Points1": {
        "px": 0,
        "py": 0,
        "pr": 0
      },
      "Points2": {
        "px": 2,
        "py": 1,
        "pr": 0
      },
      "po": {
        "x": 0,
        "y": 0
      },
      "r": 0,
      "LineGroupXh": 0,
      "LineGroupUseType": 0,
      "LineGroupTag": 0,
      "tag1": 0,
      "tag2": 0,
      "tagD": 0,
      "lineStr": "",
      "lsSelected": false,
      "lsDeleted": false,
      "lsCopied": false
    }
  ],
  []
])";

const char* const kGoldenPageXml = R"(<Olines>
  <Olines>
    <line PageName="p" LineColor="0" LineStyle="0" LineWidth="0" ControlValue="0" r="0" LineGroupXh="0" LineGroupUseType="0" LineGroupTag="0" tag1="0" tag2="0" tagD="0" lineStr="" lsSelected="False" lsDeleted="False" lsCopied="False">
      <Points1 px="0" py="0" pr="0"/>
      <Points2 px="2" py="1" pr="0"/>
      <po x="0" y="0"/>
    </line>
  </Olines>
  <Olines/>
</Olines>)";

} // namespace

TEST_F(KestrinTest, ServicesAnswerAtTheirPathsWhileThePluginIsLoaded)
{
    for (const QString& path : {PATH_JwChart, PATH_LineFormatJson, PATH_LineFormatXml, PATH_ExportACAD3D,
                                QStringLiteral("Services/Tools/AutoCAD/ExportACAD3D")})
        EXPECT_TRUE(GetServiceByPath(path)) << path.toStdString();
    // Each request is a new object.
    EXPECT_NE(Json().get(), Json().get());
    StopPluginHost();
    for (const QString& path : {PATH_JwChart, PATH_LineFormatJson, PATH_LineFormatXml, PATH_ExportACAD3D})
        EXPECT_FALSE(GetServiceByPath(path)) << path.toStdString();
}

// The 3D exporter's generic call writes its document to a file, hands the
// text back when asked and leaves the document empty; AutoCAD is not asked.
TEST_F(KestrinTest, ExporterGenericCallSavesTheDocumentAndReturnsItsText)
{
    const TQServicePtr service = GetServiceByPath(PATH_ExportACAD3D);
    ASSERT_TRUE(service);
    const TQServicePtr exporter = service->GetInstance();
    auto* e = static_cast<IExportACAD3D*>(exporter->QueryInterface(IExportACAD3D::IID));
    ASSERT_NE(e, nullptr);
    const TOLines square{
        TLine(), TLineHelper::GetLineFromTwoPoint({0, 0}, {1, 0}), TLineHelper::GetLineFromTwoPoint({1, 0}, {1, 1}),
        TLineHelper::GetLineFromTwoPoint({1, 1}, {0, 1}), TLineHelper::GetLineFromTwoPoint({0, 1}, {0, 0})};
    e->AppendSingleSectionElement(square, 0, 5, QStringLiteral("墩身"), true);

    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QVariantMap results;
    const bool answered = exporter->Execute({{QStringLiteral("ReturnStr"), true}}, results);
    QFile written(dir.filePath(QStringLiteral("Exp.xml"))); // the default name in the current folder
    const bool opened = written.open(QIODevice::ReadOnly);
    const QString file = QString::fromUtf8(written.readAll());
    QDir::setCurrent(previous);
    EXPECT_TRUE(answered);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(file.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Tarvola_ACAD")));
    EXPECT_TRUE(file.contains(QStringLiteral("\n <Element Name=\"墩身\"")));
    const QString xml = results.value(QStringLiteral("Xml")).toString();
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<Tarvola_ACAD"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("\n  <Element Name=\"墩身\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("\n    <Section>")));

    // The document was emptied: the next call writes the root alone; without
    // "ReturnStr" no text comes back.
    const QString named = dir.filePath(QStringLiteral("second.xml"));
    results.clear();
    EXPECT_TRUE(exporter->Execute({{QStringLiteral("FileName"), named}}, results));
    EXPECT_FALSE(results.contains(QStringLiteral("Xml")));
    QFile second(named);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    const QString empty = QString::fromUtf8(second.readAll());
    EXPECT_TRUE(empty.contains(QStringLiteral("<Tarvola_ACAD")));
    EXPECT_FALSE(empty.contains(QStringLiteral("<Element")));

    // A file that cannot be written is not reported as saved.
    EXPECT_FALSE(
        exporter->Execute({{QStringLiteral("FileName"), dir.filePath(QStringLiteral("no/such/x.xml"))}}, results));
}

TEST_F(KestrinTest, TextsOfAnObjectEqualTheGoldenTexts)
{
    const TOLines object{TLine(), FullLine()};
    EXPECT_EQ(Json()->Formater(object).toStdString(), std::string(kGoldenJson));
    EXPECT_EQ(Xml()->Formater(object).toStdString(), std::string(kGoldenXml));
    const TOLinesSet page{TOLines(), {TLine(), PlainLine(2)}, {TLine()}};
    EXPECT_EQ(Json()->Formater(page).toStdString(), std::string(kGoldenPageJson));
    EXPECT_EQ(Xml()->Formater(page).toStdString(), std::string(kGoldenPageXml));
    EXPECT_EQ(Json()->Formater(TOLines()), QStringLiteral("[]"));
    EXPECT_EQ(Xml()->Formater(TOLinesSet()), QStringLiteral("<Olines/>"));

    // Other readers accept both texts and see the separators of the property text.
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(kGoldenJson), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_TRUE(doc.array()[0].toObject()[QStringLiteral("PageName")].isString());
    EXPECT_EQ(doc.array()[0].toObject()[QStringLiteral("lineStr")].toString(), FullLine().lineStr);
    QXmlStreamReader xml(Xml()->Formater(FixturePage()));
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST_F(KestrinTest, PagesReadBackFieldByFieldInBothForms)
{
    const TOLinesSet page = FixturePage();
    for (const auto& format : {Json(), Xml()}) {
        TOLinesSet read{TOLines(), TOLines()};
        format->LoadFromStr(read, format->Formater(page));
        ExpectSamePage(read, page); // the empty object keeps its place

        const QString file = m_user.filePath(QStringLiteral("page.txt"));
        format->Formater(page, file);
        format->LoadFromFile(read, file);
        ExpectSamePage(read, page);

        TOLines object;
        format->LoadFromStr(object, format->Formater(page[1]));
        ASSERT_EQ(object.size(), 3);
        ExpectSameLine(object[1], page[1][1]);
        format->Formater(page[1], file);
        format->LoadFromFile(object, file);
        ASSERT_EQ(object.size(), 3);
        ExpectSameLine(object[2], page[1][2]);
    }
}

// A text beginning with U+FEFF keeps it in either form, written and read
// back, or written raw into the XML form by another program: there it is a
// character of the text, not a byte-order mark.
TEST_F(KestrinTest, ATextBeginningWithUFeffKeepsIt)
{
    const QString mark(QChar(0xFEFF));
    TLine l = PlainLine(1);
    l.pageName = mark + QStringLiteral("Pier 3");
    l.lineStr = mark + QStringLiteral("X=1");
    const TOLines object{TLine(), l};
    for (const auto& format : {Json(), Xml()}) {
        TOLines read;
        format->LoadFromStr(read, format->Formater(object));
        ASSERT_EQ(read.size(), 2);
        ExpectSameLine(read[1], l);
    }
    TOLines raw;
    Xml()->LoadFromStr(raw,
                       QStringLiteral("<OlinesSet><line PageName=\"%1p\" lineStr=\"%1X=1\"/></OlinesSet>").arg(mark));
    ASSERT_EQ(raw.size(), 2);
    EXPECT_EQ(raw[1].pageName, mark + QStringLiteral("p"));
    EXPECT_EQ(raw[1].lineStr, mark + QStringLiteral("X=1"));
}

TEST_F(KestrinTest, FilesCarryTheirMarksAndRootNames)
{
    const QString file = m_user.filePath(QStringLiteral("o.txt"));
    const TOLines object{TLine(), PlainLine(1)};
    auto head = [&](int n) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.read(n);
    };
    Json()->Formater(object, file);
    EXPECT_EQ(head(4), QByteArray("\xEF\xBB\xBF["));
    Xml()->Formater(object, file);
    EXPECT_EQ(head(47), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Olines>"));
    Xml()->Formater(TOLinesSet{TOLines(), object}, file);
    EXPECT_TRUE(head(61).endsWith("<OlinesSet>\n  <Olines>"));
    EXPECT_TRUE(Xml()->Formater(TOLinesSet{TOLines(), object}).startsWith(QStringLiteral("<Olines>\n  <Olines>")));

    // A missing file or an empty text gives an empty result and no error.
    TOLinesSet read{TOLines(), object};
    Json()->LoadFromFile(read, m_user.filePath(QStringLiteral("none.json")));
    EXPECT_TRUE(read.isEmpty());
    read = {TOLines(), object};
    Xml()->LoadFromStr(read, QString());
    EXPECT_TRUE(read.isEmpty());
}

TEST_F(KestrinTest, JsonReaderTakesAnyValueTypeButNoBrokenText)
{
    TOLines o;
    Json()->LoadFromStr(o, QStringLiteral(R"([{"PageName": 12.5, "lineStr": true, "LineColor": 3.9, "tag1": "x"},
                                            {"PageName": null, "po": {"x": [1]}}])"));
    ASSERT_EQ(o.size(), 3);
    EXPECT_EQ(o[1].pageName, QStringLiteral("12.5"));
    EXPECT_EQ(o[1].lineStr, QStringLiteral("true"));
    EXPECT_EQ(o[1].LineColor, TColor(3));
    EXPECT_EQ(o[1].tag1, 0);
    EXPECT_EQ(o[2].pageName, QStringLiteral("null"));
    EXPECT_EQ(o[2].po.X, 0);

    // A cut text raises with the position of the error instead of giving
    // the lines read before it.
    const QString cut = QString::fromUtf8(kGoldenJson).left(200);
    o = {TLine(), PlainLine(1)};
    const QString error = ErrorOf([&] { Json()->LoadFromStr(o, cut); });
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("第(\\d+)个字符")).match(error);
    ASSERT_TRUE(m.hasMatch()) << error.toStdString();
    EXPECT_NEAR(m.captured(1).toInt(), cut.size() + 1, 1);
    EXPECT_TRUE(o.isEmpty());
    EXPECT_FALSE(ErrorOf([&] { Xml()->LoadFromStr(o, QStringLiteral("<Olines><line>")); }).isEmpty());
    EXPECT_TRUE(o.isEmpty());
}
