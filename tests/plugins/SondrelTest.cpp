// The scaffold report service, requested through the service tree as the
// scaffold form does, with recording doubles of the host's services.
#include "GGBeiLei1.h"
#include "LibreOfficeSupport.h"
#include "ManTang1.h"
#include "SondrelTemplates.h"
#include "WordReportP.h"

#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TCommonDouble : public TJwService, public ICommonService
{
public:
    TCommonDouble() : TJwService(QUuid::createUuid(), QStringLiteral("CommonService")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        return iid == ICommonService::IID ? static_cast<ICommonService*>(this) : TJwService::QueryInterface(iid);
    }
    QString GetAppPath() override { return QStringLiteral(TARVOLA_PROGRAM_DIR "/"); }
    QString GetAbsolutePathEx(const QString&, const QString& r) override { return r; }
    QString GetAppTitle() override { return QStringLiteral("Tarvola 2017"); }
    QList<double> GetFloatArrayBySplitStr(const QString&, const QString&) override { return {}; }
    QList<int> GetIntegerArrayBySplitStr(const QString&, const QString&) override { return {}; }
    double GetValueOfPrecision(double v, int) override { return v; }
};

// Writes a bitmap of the size asked for and records the sizes and the
// display keys of the first element line.
class TGraphicsDouble : public TJwService, public IGraphicsService
{
public:
    TGraphicsDouble() : TJwService(QUuid::createUuid(), QStringLiteral("GraphicsService")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        return iid == IGraphicsService::IID ? static_cast<IGraphicsService*>(this) : TJwService::QueryInterface(iid);
    }
    void GetBmpOfOLinesSet(QImage&, const TOLinesSet&, int, int, TLine&, bool, double, double, double, double,
                           double) override
    {}
    void GetBmpOfOLinesSetEx(QImage&, const TOLinesSet&, int, int, TLine&, bool, double, int, int, int, int) override {}
    void GetBmpToClipBoardOfOlinesSet(const TOLinesSet&, int, int, TLine&, bool, double, double, double, double,
                                      double) override
    {}
    void GetBmpToFile(const QString& f, const TOLinesSet& s, int w, int h, TLine& v, bool c, double sc, double l,
                      double r, double t, double b) override
    {
        GetBmpToFileEx(f, s, w, h, v, c, sc, int(l), int(r), int(t), int(b));
    }
    void GetBmpToFileEx(const QString& f, const TOLinesSet& set, int w, int h, TLine&, bool, double, int, int, int,
                        int) override
    {
        Sizes.append(QSize(w, h));
        Files.append(f);
        for (const TOLines& o : set)
            if (o.size() > 1 && o[1].LineGroupUseType == kEleObjectKind) {
                Marks.append(GetLineValue(o[1], QStringLiteral("elementMark=")));
                FdMarks.append(GetLineValue(o[1], QStringLiteral("fdMark=")));
                break;
            }
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.save(f, "BMP");
    }
    QList<QSize> Sizes;
    QStringList Files;
    QList<double> Marks;
    QList<double> FdMarks;
};

class TElementDouble : public TJwService, public IElement
{
public:
    TElementDouble() : TJwService(QUuid::createUuid(), QStringLiteral("Element")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        return iid == IElement::IID ? static_cast<IElement*>(this) : TJwService::QueryInterface(iid);
    }
    TOLines ExtractVerSupReactionForceOlines(const TOLinesSet&, double) override { return {TLine(), TLine()}; }
    TOLines ExtractSupReactionForceOlines(const TOLinesSet&, double) override { return {}; }
    TSectionData ExtractSectionData(const TOLines&) override { return {}; }
    int GetSecLxOfSecLxName(const QString&) override { return 0; }
    QString GetXingGangName(int, const QList<double>&) override { return {}; }
    void AppendDimVerLineToBeamMode(TOLinesSet&) override {}
    void ExtractAllSecOlinesSetInTarvola() override {}
    TOLines ExtractSectionOlinesOfEleLine(const TLine&) override { return {}; }
    bool TwoELeLineSectionIsSame(const TLine&, const TLine&) override { return true; }
    TOLinesSet ExtractELENoSameSectionList(const TOLines&) override { return {}; }
    TOLinesSet ExtractELeOlinesAssignOlinesSet(const TOLines&) override { return {}; }
};

TLine Line(double x1, double y1, double x2, double y2, int kind)
{
    TLine l;
    l.Points[0].X = x1;
    l.Points[0].Y = y1;
    l.Points[1].X = x2;
    l.Points[1].Y = y2;
    l.LineGroupUseType = kind;
    return l;
}

TLine Keys(const QList<std::pair<QString, QString>>& keys, int kind = 0)
{
    TLine l = Line(0, 0, 10, 10, kind);
    for (const auto& [k, v] : keys)
        Parse(l.lineStr, k, v);
    return l;
}

// A frame model: element objects spanning the given extent, and a label.
TOLinesSet Model(double w, double h)
{
    TOLinesSet s{TOLines()};
    s.append({TLine(), Line(0, 0, w, 0, kEleObjectKind)});
    if (h > 0)
        s.append({TLine(), Line(0, 0, 0, h, kEleObjectKind)});
    s.append({TLine(), Line(1, 1, 2, 2, kArrowKind)});
    return s;
}

TOLinesSet CheckSet(const QList<std::pair<QString, QString>>& keys) { return {TOLines(), {TLine(), Keys(keys)}}; }

TOlinesSetSet Results(int poles, int governing, bool firstHeng = false)
{
    TOlinesSetSet r(12);
    r[1] = {TOLines(), {TLine(), Keys({{"IsFirstHeng=", firstHeng ? "-1" : "0"}})}, {TLine()}, {TLine()}, {TLine()},
            {TLine()}};
    r[5] = Model(12, 3);
    r[6] = CheckSet({{"CigmaMax=", "-12.3456"},
                     {"RCigmaMax=", "205"},
                     {"QtMax=", "1.5"},
                     {"RQtMax=", "120"},
                     {"IsCheckQt=", "-1"},
                     {"VMax=", "400"},
                     {"RVMax=", "250"},
                     {"IsCheckV=", "True"}});
    r[7] = Model(9, 0);
    r[8] = CheckSet({{"CigmaMax=", "7"}, {"IsCheckCigma=", "-1"}});
    r[9] = Model(3, 0);
    r[10] = CheckSet({{"CigmaMax=", "8"}, {"IsCheckCigma=", "0"}});
    r[11] = {TOLines()};
    for (int k = 1; k <= poles; ++k) {
        TLine l = Keys({{"LineType=", "1"}});
        if (k == 1)
            Parse(l.pageName, QStringLiteral("MaxId="), QString::number(governing));
        r[11].append({TLine(), l});
    }
    return r;
}

class SondrelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetExportFolder(m_dir.path());
        SetDefaultProgramOpener([this](const QString& f) {
            m_opened.append(f);
            return true;
        });
        m_graphics = std::make_shared<TGraphicsDouble>();
        RegisterServiceObjects(QStringLiteral("/Services"), {std::make_shared<TCommonDouble>(), m_graphics});
        RegisterServiceObjects(QStringLiteral("/Services/Safe"), {std::make_shared<TElementDouble>()});
        RegisterSondrelServices();
    }
    void TearDown() override
    {
        UnregisterSondrelServices();
        UnregisterServiceNames(QStringLiteral("/Services"),
                               {QStringLiteral("CommonService"), QStringLiteral("GraphicsService")});
        UnregisterServiceNames(QStringLiteral("/Services/Safe"), {QStringLiteral("Element")});
        SetDefaultProgramOpener({});
        SetExportFolder(QString());
    }
    // Every picture the report asked for was embedded and its file deleted.
    void ExpectNoPictureLeft() const
    {
        EXPECT_FALSE(m_graphics->Files.isEmpty());
        for (const QString& f : m_graphics->Files)
            EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    }
    // A new report object from the service tree, as the scaffold form asks.
    std::shared_ptr<TManTangWordEx> Request(const QList<std::pair<QString, QString>>& args, TOlinesSetSet results)
    {
        const auto word = GetServiceByPathAndIID<IManTangWord>(QStringLiteral("/Services/Sondrel/ManTang"));
        EXPECT_TRUE(word);
        if (!word)
            return {};
        TLine arg = Keys(args);
        word->ExportToWord(arg, results);
        return std::shared_ptr<TManTangWordEx>(word, dynamic_cast<TManTangWordEx*>(word.get()));
    }
    QTemporaryDir m_dir;
    QStringList m_opened;
    std::shared_ptr<TGraphicsDouble> m_graphics;
};

// The support form's result sets: 2 small cross beams (Id 5 and 7), 3 main
// beams, 1 big cross beam and two groups of three pipes.
using THead = QList<std::pair<QString, QString>>;
struct TBaileyFixture
{
    TOlinesSetSet Draw{TOLinesSet(), TOLinesSet(11, TOLines{TLine(), TLine()}), {TOLines()}, {TOLines()}, {TOLines()}};
    TOlinesSetSet ManTang = Results(3, 2);
    TOlinesSetSet Result;
    explicit TBaileyFixture(const QList<std::pair<QString, QString>>& head)
    {
        TOLines header{TLine(), Keys({{"XHLCount=", "2"},
                                      {"ZLCount=", "3"},
                                      {"DHLCount=", "1"},
                                      {"MaxXHLId=", "2"},
                                      {"MaxZLId1=", "1"},
                                      {"MaxZLId2=", "3"},
                                      {"MaxZLId3=", "2"},
                                      {"MaxDHLId=", "1"},
                                      {"MaxGGId1=", "2"},
                                      {"MaxGGId2=", "3"}})};
        for (const auto& [k, v] : head)
            Parse(header[1].lineStr, k, v);
        TOLines xhl{TLine(), Keys({{"Id=", "5"}, {"CigmaMax=", "11"}}), Keys({{"Id=", "7"}, {"CigmaMax=", "12"}})};
        TOLines zl{TLine()};
        for (int j = 1; j <= 3; ++j)
            zl.append(Keys({{"Id=", QString::number(j)},
                            {"IsXDL=", head.contains({"IsXDL=", "-1"}) ? "-1" : "0"},
                            {"MMax=", "-123.4567"},
                            {"RMMax=", "788.2"},
                            {"IsCheckM=", "-1"},
                            {"NMax1=", "-10"},
                            {"NMax3=", "30"},
                            {"IsCheckN3=", "-1"},
                            {"VMax=", "512.3"},
                            {"RVMax=", "400"},
                            {"IsCheckV=", "-1"}}));
        TOLines dhl{TLine(), Keys({{"Id=", "1"}})};
        Result = {TOLinesSet(), {TOLines(), header, xhl, zl, dhl}};
        for (int m = 0; m < 6; ++m)
            Result.append(Model(6, 1));
        TOLinesSet pipes{TOLines()};
        for (int g = 1; g <= 2; ++g) {
            TOLines group{TLine()};
            for (int p = 1; p <= 3; ++p) {
                TLine l = Keys({{"Id1=", QString::number(g)},
                                {"Id2=", QString::number(p)},
                                {"N=", "85"},
                                {"SecA=", "424.115"},
                                {"L=", "6"},
                                {"SecR=", "21"},
                                {"RXgm=", "215"}});
                Parse(l.pageName, QStringLiteral("Xgm="), QString::number(100 + p));
                Parse(l.pageName, QStringLiteral("IsCheckXgm="), g == 2 && p == 3 ? "0" : "-1");
                group.append(l);
            }
            pipes.append(group);
        }
        Result.append(pipes);
    }
};

TEST(SondrelTemplates, HoldEveryBookmarkAndTableTheReportsName)
{
    for (const char* name : {kManTangTemplateName, kGGBeiLeiTemplateName})
        EXPECT_TRUE(QFile::exists(QStringLiteral(TARVOLA_PROGRAM_DIR "/") + QString::fromUtf8(name))) << name;
    const TWordDocument mt = BuildManTangTemplate();
    QStringList names{"BTime", "F1", "F2", "D0", "D1", "D2", "D3", "B81", "B826", "B827", "B8141", "B8142", "B816_8"};
    for (int k = 21; k <= 26; ++k)
        names << QStringLiteral("B%1").arg(k);
    for (int k = 41; k <= 412; k = k == 49 ? 410 : k + 1)
        names << QStringLiteral("B%1").arg(k);
    for (int p = 5; p <= 7; ++p)
        for (int k = 1; k <= 6; ++k)
            names << QStringLiteral("B%1%2").arg(p).arg(k);
    for (int k = 82; k <= 840; k = k == 89 ? 810 : k == 825 ? 831 : k + 1)
        names << QStringLiteral("B%1").arg(k);
    for (int k : {1, 2, 3, 5, 6, 7})
        names << QStringLiteral("B816_%1").arg(k);
    for (const QString& n : names)
        EXPECT_GE(mt.BookmarkIndex(n), 0) << n.toStdString();
    EXPECT_EQ(mt.TableCount(), 9);
    // "D2" stands in the foundation column of table 9, "B826" and "B827" inside "B81".
    const TWordBookmark d2 = mt.Bookmarks()[mt.BookmarkIndex(QStringLiteral("D2"))];
    EXPECT_EQ(d2.FirstBlock, mt.BlockOfTable(8));
    const TWordBookmark b81 = mt.Bookmarks()[mt.BookmarkIndex(QStringLiteral("B81"))];
    for (const char* inner : {"B826", "B827", "B82", "B825"}) {
        const TWordBookmark b = mt.Bookmarks()[mt.BookmarkIndex(QString::fromUtf8(inner))];
        EXPECT_TRUE(b.FirstBlock >= b81.FirstBlock && b.LastBlock <= b81.LastBlock) << inner;
    }

    const TWordDocument gg = BuildGGBeiLeiTemplate();
    QStringList ggNames{"BTime", "D4", "C41"};
    for (int k = 21; k <= 27; ++k)
        ggNames << QStringLiteral("C%1").arg(k);
    for (int k = 31; k <= 33; ++k)
        ggNames << QStringLiteral("C%1").arg(k);
    for (int p = 5; p <= 7; ++p)
        for (int k = 1; k <= 13; ++k)
            ggNames << QStringLiteral("C%1%2").arg(p).arg(k);
    for (int k = 1; k <= 15; ++k)
        ggNames << QStringLiteral("C8%1").arg(k);
    for (const QString& n : ggNames)
        EXPECT_GE(gg.BookmarkIndex(n), 0) << n.toStdString();
    // Behind the nine scaffold tables pasted at "D4": tables 10 to 16, one
    // table per member block (17, 18, 19) and the pipe table (20).
    EXPECT_EQ(gg.TableCount(), 11);
    EXPECT_GT(gg.BlockOfTable(0), gg.Bookmarks()[gg.BookmarkIndex(QStringLiteral("D4"))].FirstBlock);
}

TEST(SondrelHelpers, ChineseDatesAndDisplayValues)
{
    EXPECT_EQ(GetChineseDateText(QDate(2010, 1, 1)), QStringLiteral("二〇一〇年一月一日"));
    EXPECT_EQ(GetChineseDateText(QDate(2020, 12, 31)), QStringLiteral("二〇二〇年十二月三十一日"));
    EXPECT_EQ(GetChineseDateText(QDate(2017, 5, 8)), QStringLiteral("二〇一七年五月八日"));
    EXPECT_EQ(GetChineseDateText(QDate(2019, 10, 20)), QStringLiteral("二〇一九年十月二十日"));
    QString s;
    Parse(s, QStringLiteral("A="), QStringLiteral("1.200"));
    Parse(s, QStringLiteral("B="), QStringLiteral("1.23456"));
    Parse(s, QStringLiteral("C="), QStringLiteral("abc"));
    EXPECT_EQ(ReportDisplayValue(s, QStringLiteral("A="), 3), QStringLiteral("1.2"));
    EXPECT_EQ(ReportDisplayValue(s, QStringLiteral("B="), 3), QStringLiteral("1.235"));
    EXPECT_EQ(ReportDisplayValue(s, QStringLiteral("C="), 3), QStringLiteral("0"));
    EXPECT_EQ(ReportDisplayValue(s, QStringLiteral("X="), 3), QStringLiteral("0"));
    EXPECT_TRUE(ReportBoolean(QStringLiteral("\x04K=\x03TRUE\x04"), QStringLiteral("K="), false));
    EXPECT_FALSE(ReportBoolean(QStringLiteral("\x04K=\x03-\x04"), QStringLiteral("K="), false));
    EXPECT_TRUE(ReportBoolean(QString(), QStringLiteral("K="), true));
    const QString a = GetTempBmpFileName(), b = GetTempBmpFileName();
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.endsWith(QStringLiteral(".bmp")));
    QFile::remove(a);
    QFile::remove(b);
}

TEST(SondrelHelpers, BeamPictureSizes)
{
    struct Case
    {
        double w, h;
        int W, H;
        double u;
    };
    for (const Case& c :
         {Case{12, 3, 900, 525, 12.0 / 900}, Case{9, 0, 900, 300, 9.0 / 900}, Case{3, 0, 400, 250, 3.0 / 400}}) {
        const TBeamPictureSize s = BeamPictureSize(Model(c.w, c.h));
        EXPECT_EQ(s.W, c.W) << c.w;
        EXPECT_EQ(s.H, c.H) << c.w;
        EXPECT_DOUBLE_EQ(s.U, c.u) << c.w;
    }
    // Only vertical elements: a finite scale from the height.
    TOLinesSet vertical{TOLines(), {TLine(), Line(0, 0, 0, 6, kEleObjectKind)}};
    const TBeamPictureSize v = BeamPictureSize(vertical);
    EXPECT_GT(v.U, 0);
    EXPECT_LE(6 / v.U + 300, v.H);
    // A tall, narrow model: the height is capped and the model still fits.
    const TBeamPictureSize t = BeamPictureSize(Model(1, 40));
    EXPECT_EQ(t.H, 1800);
    EXPECT_LE(40 / t.U + 300, 1800.001);
    EXPECT_LE(1 / t.U, 900);
}

TEST(SondrelHelpers, ReportedPoles)
{
    struct Case
    {
        QStringList ids;
        int governing, poles;
        QList<int> expected;
    };
    for (const Case& c :
         {Case{{}, 2, 3, {2}}, Case{{"0", "3", "1"}, 2, 3, {1, 2, 3}}, Case{{"0", "2"}, 2, 3, {2}},
          Case{{"0", "0", "5"}, 2, 3, {2}}, Case{{"3", "1"}, 1, 3, {1, 3}}, Case{{"1", "x"}, 3, 3, {1, 3}}}) {
        QString s;
        for (int i = 0; i < c.ids.size(); ++i)
            Parse(s, QStringLiteral("Ids.%1=").arg(i), c.ids[i]);
        EXPECT_EQ(TManTangWordEx::ReportedPoles(s, c.governing, c.poles), c.expected) << c.ids.join(',').toStdString();
    }
}

TEST_F(SondrelTest, DefaultRequestWritesTheWholeReportAndEmptiesTheObject)
{
    const auto report = Request({{"Ids.0=", "0"}, {"Ids.1=", "3"}, {"Ids.2=", "1"}}, Results(3, 2));
    ASSERT_TRUE(report && report->WordApp.Document);
    const TWordDocument& doc = *report->WordApp.Document;
    // Saved into the export folder and opened; the contents refresh on opening.
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_TRUE(QFile::exists(m_opened[0]));
    EXPECT_TRUE(doc.UpdateFieldsOnOpen);
    EXPECT_TRUE(doc.PlainText().contains(
        QDate::currentDate().toString(QStringLiteral("yyyy")).replace('2', QStringLiteral("二")).left(1)));
    EXPECT_TRUE(report->FLGResultOlinesSet.isEmpty());
    EXPECT_TRUE(report->FDMResultOLinesSet.isEmpty());
    // Three layers of six pictures; 900 x 525 for the 12 x 3 bottom form, and
    // no element-end values (no "fdMark=") without "EleShow=".
    ASSERT_EQ(m_graphics->Sizes.size(), 18);
    EXPECT_EQ(m_graphics->Sizes[0], QSize(900, 525));
    EXPECT_EQ(m_graphics->Sizes[6], QSize(900, 300));
    EXPECT_EQ(m_graphics->Sizes[12], QSize(400, 250));
    EXPECT_EQ(m_graphics->Marks.mid(0, 6), (QList<double>{0, 5, 4, 9, 6, 0}));
    EXPECT_EQ(doc.PictureCount(), 18);
    ExpectNoPictureLeft();
    // The bottom-form check table: absolute stress, fail without
    // "IsCheckCigma=", span ratios.
    EXPECT_EQ(doc.CellText(3, 1, 1), QStringLiteral("12.346"));
    EXPECT_EQ(doc.CellText(3, 1, 3), QStringLiteral("不符合要求"));
    EXPECT_EQ(doc.Table(3).Rows[1][3].Paragraphs[0].Runs[0].Font.Color, 0xFF0000u);
    EXPECT_EQ(doc.CellText(3, 2, 3), QStringLiteral("符合要求"));
    EXPECT_EQ(doc.Table(3).Rows[2][3].Paragraphs[0].Runs[0].Font.Color, 0x008000u);
    EXPECT_EQ(doc.CellText(3, 3, 1), QStringLiteral("1/400.000"));
    EXPECT_EQ(doc.CellText(3, 3, 2), QStringLiteral("1/250.000"));
    // Poles 1, 2, 3 in order: the template's block and two pasted copies,
    // each numbered from 1, and none of their bookmarks left over.
    const QString text = doc.PlainText();
    const qsizetype p1 = text.indexOf(QStringLiteral("立杆1号验算")), p2 = text.indexOf(QStringLiteral("立杆2号验算")),
                    p3 = text.indexOf(QStringLiteral("立杆3号验算"));
    EXPECT_TRUE(p1 >= 0 && p1 < p2 && p2 < p3) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("1.荷载及内力计算")), 3);
    for (const char* gone : {"B82", "B827", "B83", "B825"})
        EXPECT_LT(doc.BookmarkIndex(QString::fromUtf8(gone)), 0) << gone;
    EXPECT_GE(doc.BookmarkIndex(QStringLiteral("B826")), 0);
    // The foundation is checked by default: table 9 keeps its seven columns.
    EXPECT_EQ(doc.Table(8).ColCount(), 7);
}

TEST_F(SondrelTest, RequestOptions)
{
    // "IsFirstHeng=" true: the big ribs (set 9) fill table 5, the small ribs table 6.
    auto report = Request({{"ClearData=", "0"}, {"IsJiChu=", "0"}}, Results(3, 2, true));
    ASSERT_TRUE(report);
    const TWordDocument& swapped = *report->WordApp.Document;
    EXPECT_EQ(swapped.CellText(4, 1, 1), QStringLiteral("8.000"));
    EXPECT_EQ(swapped.CellText(5, 1, 1), QStringLiteral("7.000"));
    EXPECT_EQ(m_graphics->Sizes[6], QSize(400, 250));
    // "ClearData=" false keeps the loaded data; without "IsJiChu=" the
    // foundation column goes; no chosen poles report the governing one alone.
    EXPECT_EQ(report->FLGResultOlinesSet.size(), 4);
    EXPECT_EQ(swapped.Table(8).ColCount(), 6);
    EXPECT_EQ(swapped.PlainText().count(QStringLiteral("荷载及内力计算")), 1);
    EXPECT_TRUE(swapped.PlainText().contains(QStringLiteral("立杆2号验算")));

    report = Request({{"IsFirstHeng=", "-1"}}, Results(3, 2, false));
    const TWordDocument& plain = *report->WordApp.Document;
    EXPECT_EQ(plain.CellText(4, 1, 1), QStringLiteral("7.000"));
    EXPECT_EQ(plain.CellText(5, 1, 1), QStringLiteral("8.000"));
    // "EleShow=" 1 writes the element-end values into the first picture.
    EXPECT_EQ(m_graphics->FdMarks.last(), 0);
    const auto word = GetServiceByPathAndIID<IManTangWord>(QStringLiteral("/Services/Sondrel/ManTang"));
    TOlinesSetSet results = Results(1, 1);
    TLine arg = Keys({{"EleShow=", "1"}});
    word->ExportToWord(arg, results);
    // The key stays in the element lines for the later pictures.
    ASSERT_GE(m_graphics->FdMarks.size(), 18);
    EXPECT_EQ(m_graphics->FdMarks[m_graphics->FdMarks.size() - 18], 2);
    EXPECT_EQ(m_graphics->FdMarks.last(), 2);
}

TEST_F(SondrelTest, MissingServiceOrTemplateStopsBeforeAnyDocument)
{
    UnregisterServiceNames(QStringLiteral("/Services/Safe"), {QStringLiteral("Element")});
    const auto word = GetServiceByPathAndIID<IManTangWord>(QStringLiteral("/Services/Sondrel/ManTang"));
    TOlinesSetSet results = Results(3, 2);
    TLine arg;
    try {
        word->ExportToWord(arg, results);
        FAIL();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("未找到服务/Services/Safe/Element"));
    }
    RegisterServiceObjects(QStringLiteral("/Services/Safe"), {std::make_shared<TElementDouble>()});
    TLine other = Keys({{"MTFileName=", "没有的模板.docx"}});
    try {
        word->ExportToWord(other, results);
        FAIL();
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("未找到报表模板："))) << e.what();
    }
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_TRUE(m_graphics->Sizes.isEmpty());
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(SondrelTest, ReportReadsBackInLibreOffice)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    Request({{"Ids.0=", "0"}, {"Ids.1=", "3"}, {"Ids.2=", "1"}}, Results(3, 2));
    ASSERT_EQ(m_opened.size(), 1);
    const QString txt = ConvertWithLibreOffice(m_opened[0], QStringLiteral("txt:Text (encoded):UTF8"), m_dir.path());
    ASSERT_FALSE(txt.isEmpty());
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    for (const char* expected : {"立杆1号验算", "立杆2号验算", "立杆3号验算", "12.346", "1/400.000", "不符合要求"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_EQ(text.count(QStringLiteral("荷载及内力计算")), 3);
    const QString html = ConvertWithLibreOffice(m_opened[0], QStringLiteral("html"), m_dir.path());
    ASSERT_FALSE(html.isEmpty());
    QFile h(html);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(h.readAll()).toLower();
    EXPECT_TRUE(page.contains(QStringLiteral("#ff0000")));
    EXPECT_TRUE(page.contains(QStringLiteral("#008000")));
}

} // namespace

namespace {

class SondrelBaileyTest : public SondrelTest
{
protected:
    std::shared_ptr<TGGBeiLeiWordEx> Request(const QList<std::pair<QString, QString>>& args, TBaileyFixture& f)
    {
        const auto word = GetServiceByPathAndIID<IGGBeiLeiWord>(QStringLiteral("/Services/Sondrel/GGBeiLei"));
        EXPECT_TRUE(word);
        if (!word)
            return {};
        m_arg = Keys(args);
        word->ExportToWordOfGGBL(m_arg, f.Draw, f.ManTang, f.Result);
        return std::shared_ptr<TGGBeiLeiWordEx>(word, dynamic_cast<TGGBeiLeiWordEx*>(word.get()));
    }
    TLine m_arg;
};

TEST_F(SondrelBaileyTest, MemberBlocksFollowTheTableCounter)
{
    TBaileyFixture f(THead{});
    // Beam 5 by its number, beam 7 as the governing position 2.
    const auto report = Request({{"XHLIds=", "5"}, {"Ids.0=", "0"}}, f);
    ASSERT_TRUE(report && report->WordApp.Document);
    const TWordDocument& doc = *report->WordApp.Document;
    // The scaffold part at "D4", without its foundation column.
    EXPECT_EQ(GetString(m_arg.lineStr, QStringLiteral("IsJiChu=")), QStringLiteral("0"));
    EXPECT_EQ(GetString(m_arg.lineStr, QStringLiteral("OpenFile=")), QStringLiteral("0"));
    EXPECT_EQ(doc.Table(8).ColCount(), 6);
    const QString text = doc.PlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("立杆2号验算")));
    // Blocks 2 + 3 + 1: member tables 17 .. 22, the pipe table 23.
    EXPECT_EQ(report->PipeTableIndex, 23);
    EXPECT_EQ(doc.TableCount(), 23);
    QStringList order{"第5根小横梁计算", "第7根小横梁计算", "第1根贝雷梁计算",
                      "第2根贝雷梁计算", "第3根贝雷梁计算", "第1根大横梁计算"};
    qsizetype at = -1;
    for (const QString& heading : order) {
        const qsizetype next = text.indexOf(heading);
        EXPECT_GT(next, at) << heading.toStdString();
        at = next;
    }
    EXPECT_EQ(doc.CellText(16, 1, 1), QStringLiteral("11.000"));
    EXPECT_EQ(doc.CellText(17, 1, 1), QStringLiteral("12.000"));
    // Bailey rows in the member-force form.
    EXPECT_EQ(doc.CellText(18, 1, 1), QStringLiteral("10.000"));
    EXPECT_EQ(doc.CellText(18, 3, 3), QStringLiteral("符合要求"));
    EXPECT_EQ(doc.CellText(18, 4, 1), QStringLiteral("1/512.300"));
    // The pipes: the governing one written step by step, all in the table.
    EXPECT_TRUE(text.contains(QStringLiteral("2-3")));
    EXPECT_TRUE(text.contains(QStringLiteral("85×1000")));
    EXPECT_TRUE(text.contains(QStringLiteral("103MPa >215MPa")));
    EXPECT_EQ(doc.Table(22).RowCount(), 7);
    EXPECT_EQ(doc.CellText(22, 6, 0), QStringLiteral("2-3"));
    EXPECT_EQ(doc.CellText(22, 6, 6), QStringLiteral("不符合要求"));
    // Every block's bookmarks were used up; the pristine names are left once.
    for (const char* gone : {"C53", "C54", "C55", "C510", "C63", "C612", "C74"})
        EXPECT_LT(doc.BookmarkIndex(QString::fromUtf8(gone)), 0) << gone;
    EXPECT_EQ(m_opened.size(), 1);
    ExpectNoPictureLeft();
}

TEST_F(SondrelBaileyTest, AllowableForceAndSectionSteelMainBeams)
{
    // "IsXDL=" true: two governing Bailey beams (1 and 3), M and Q rows, and
    // the deflection row kept under its own label.
    TBaileyFixture xdl(THead{{"IsXDL=", "-1"}});
    auto report = Request({}, xdl);
    ASSERT_TRUE(report);
    const TWordDocument& doc = *report->WordApp.Document;
    const QString text = doc.PlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("第1根贝雷梁计算")));
    EXPECT_FALSE(text.contains(QStringLiteral("第2根贝雷梁计算")));
    EXPECT_TRUE(text.contains(QStringLiteral("第3根贝雷梁计算")));
    // One small cross beam (the governing position 2, Id 7), two Bailey blocks.
    EXPECT_EQ(report->PipeTableIndex, 16 + 1 + 2 + 1 + 1);
    const int bailey = 17; // table 18
    EXPECT_EQ(doc.Table(bailey).RowCount(), 4);
    EXPECT_EQ(doc.CellText(bailey, 1, 0), QStringLiteral("最大弯矩(kN·m)"));
    EXPECT_EQ(doc.CellText(bailey, 1, 1), QStringLiteral("123.457"));
    EXPECT_EQ(doc.CellText(bailey, 1, 2), QStringLiteral("788.200"));
    EXPECT_EQ(doc.CellText(bailey, 3, 0), QStringLiteral("挠度"));
    EXPECT_EQ(doc.CellText(bailey, 3, 1), QStringLiteral("1/512.300"));

    // "IsBL=" false: one main beam, reported as a section-steel beam.
    TBaileyFixture steel(THead{{"IsBL=", "0"}});
    report = Request({}, steel);
    const TWordDocument& plain = *report->WordApp.Document;
    EXPECT_TRUE(plain.PlainText().contains(QStringLiteral("第1根型钢纵梁计算")));
    EXPECT_FALSE(plain.PlainText().contains(QStringLiteral("贝雷梁计算")));
    EXPECT_EQ(plain.Table(bailey).RowCount(), 4);
    EXPECT_EQ(plain.CellText(bailey, 1, 0), QStringLiteral("正应力(MPa)"));
    EXPECT_EQ(plain.CellText(bailey, 3, 0), QStringLiteral("挠度"));
}

} // namespace
