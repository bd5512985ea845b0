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
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "workbook/WorkbookReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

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
    QList<double> GetFloatArrayBySplitStr(const QString& s, const QString& sep) override
    {
        QList<double> v;
        for (const QString& part : s.split(sep, Qt::SkipEmptyParts))
            v.append(part.toDouble());
        return v;
    }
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
    TSectionData ExtractSectionData(const TOLines& o) override
    {
        TSectionData s;
        s.Area = 0.0001 * double(o.size());
        s.Ixc = 1e-6;
        s.Iyc = 2.5e-7;
        return s;
    }
    int GetSecLxOfSecLxName(const QString& n) override { return n == QStringLiteral("型钢截面") ? 1 : 0; }
    QString GetXingGangName(int kind, const QList<double>&) override
    {
        return kind == 1 ? QStringLiteral("I20a") : QString();
    }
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

// A section object: its outline and the member-table line.
TOLines Section(const QString& kind, const QString& args, const QString& unitWeight = QStringLiteral("78.5"))
{
    return {TLine(), Line(0, 0, 1, 0, 0),
            Keys({{"SecLX=", kind}, {"SecArg=", args}, {"MaterialR=", unitWeight}, {"MaterialE=", "206000"}})};
}

TOlinesSetSet Results(int poles, int governing, bool firstHeng = false,
                      const QList<std::pair<QString, QString>>& args = {})
{
    TOlinesSetSet r(12);
    TLine arg = Keys({{"IsFirstHeng=", firstHeng ? "-1" : "0"}});
    for (const auto& [k, v] : args)
        Parse(arg.lineStr, k, v);
    // Bottom form 1000 wide and 15 thick, small ribs 100 x 150 timber, big
    // ribs a rolled shape, poles of Φ48 × 3.5 pipe.
    r[1] = {TOLines(),
            {TLine(), arg},
            Section(QStringLiteral("矩形截面"), QStringLiteral("1000,15"), QStringLiteral("9.5")),
            Section(QStringLiteral("矩形截面"), QStringLiteral("100,150"), QStringLiteral("6")),
            Section(QStringLiteral("型钢截面"), QStringLiteral("1,2")),
            Section(QStringLiteral("圆环截面"), QStringLiteral("48,3.5"))};
    // Poles: 3 at 0.9 and 2 at 0.6; timbers: 4 at 0.3.
    r[2] = {TOLines(),
            {TLine(), Keys({{"Dis=", "0.9"}, {"Count=", "6"}, {"FirstLeftDis=", "0.3"}}), TLine(), TLine()},
            {TLine(), Keys({{"Dis=", "0.6"}}), TLine()}};
    r[3] = {TOLines(),
            {TLine(), Keys({{"Dis=", "0.3"}, {"Count=", "4"}, {"FirstLeftDis=", "0.15"}}), TLine(), TLine(), TLine()}};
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
        // A service of the same name left by an earlier case would be found
        // before ours.
        RemoveHostServices();
        m_graphics = std::make_shared<TGraphicsDouble>();
        RegisterServiceObjects(QStringLiteral("/Services"), {std::make_shared<TCommonDouble>(), m_graphics});
        RegisterServiceObjects(QStringLiteral("/Services/Safe"), {std::make_shared<TElementDouble>()});
        RegisterSondrelServices();
    }
    void TearDown() override
    {
        UnregisterSondrelServices();
        RemoveHostServices();
        SetDefaultProgramOpener({});
        SetExportFolder(QString());
    }
    static void RemoveHostServices()
    {
        UnregisterServiceNames(QStringLiteral("/Services"),
                               {QStringLiteral("CommonService"), QStringLiteral("GraphicsService")});
        UnregisterServiceNames(QStringLiteral("/Services/Safe"), {QStringLiteral("Element")});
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
    // The notes 11 and 13 are the Bailey block's only.
    for (int p = 5; p <= 7; ++p)
        for (int k = 1; k <= 13; ++k)
            if (p == 6 || (k != 11 && k != 13))
                ggNames << QStringLiteral("C%1%2").arg(p).arg(k);
    for (const char* none : {"C511", "C513", "C711", "C713"})
        EXPECT_LT(gg.BookmarkIndex(QString::fromUtf8(none)), 0) << none;
    for (int k = 0; k <= 15; ++k)
        if (k != 8)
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
    // The layout picture, three layers of six pictures and one per pole;
    // 900 x 525 for the 12 x 3 bottom form, and no element-end values (no
    // "fdMark=") without "EleShow=".
    ASSERT_EQ(m_graphics->Sizes.size(), 1 + 18 + 3);
    EXPECT_EQ(m_graphics->Sizes[0], QSize(450, 450));
    EXPECT_EQ(m_graphics->Sizes[1], QSize(900, 525));
    EXPECT_EQ(m_graphics->Sizes[7], QSize(900, 300));
    EXPECT_EQ(m_graphics->Sizes[13], QSize(400, 250));
    EXPECT_EQ(m_graphics->Sizes[19], QSize(500, 500));
    EXPECT_EQ(m_graphics->Marks.mid(0, 6), (QList<double>{0, 5, 4, 9, 6, 0}));
    EXPECT_EQ(doc.PictureCount(), 22);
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
    EXPECT_EQ(m_graphics->Sizes[7], QSize(400, 250));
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

// A template kept under another name is taken by what it holds; a document
// that is neither template is refused with its name.
TEST(SondrelTemplates, TemplateUnderAnotherNameIsTakenByItsBody)
{
    QTemporaryDir dir;
    const auto body = [](const TWordDocument& d) {
        return ReadZipPart(d.ToDocx(), QStringLiteral("word/document.xml"));
    };
    const QString copy = dir.filePath(QStringLiteral("我的支架计算书.docx"));
    BuildGGBeiLeiTemplate().SaveToFile(copy);
    EXPECT_EQ(body(OpenReportTemplate(copy)), body(BuildGGBeiLeiTemplate()));
    EXPECT_NE(body(OpenReportTemplate(copy)), body(BuildManTangTemplate()));

    TWordDocument other;
    other.TypeText(QStringLiteral("别的文档"));
    const QString foreign = dir.filePath(QStringLiteral("别的.docx"));
    other.SaveToFile(foreign);
    const QString text = dir.filePath(QStringLiteral("文本.docx"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a package");
    f.close();
    for (const QString& path : {foreign, text}) {
        try {
            OpenReportTemplate(path);
            ADD_FAILURE() << path.toStdString();
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("“%1”不是系统的报表模板").arg(QFileInfo(path).fileName()));
        }
    }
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

namespace {

// The text of the first paragraph that contains text, formulas in a form
// that can be evaluated: fractions and powers in brackets.
QString MathExpression(const TWordMathList& list)
{
    QString s;
    for (const TWordMathItem& item : list) {
        std::vector<QString> slot;
        for (const TWordMathList& l : item.Slots)
            slot.push_back(MathExpression(l));
        switch (item.Function) {
        case TWordMathFunction::None: s += item.Char; break;
        case TWordMathFunction::Fraction: s += QStringLiteral("((%1)/(%2))").arg(slot[0], slot[1]); break;
        case TWordMathFunction::Superscript: s += QStringLiteral("((%1)^(%2))").arg(slot[0], slot[1]); break;
        case TWordMathFunction::Subscript: s += slot[0] + slot[1]; break;
        default: s += QStringLiteral("?"); break;
        }
    }
    return s;
}

QString Paragraph(const TWordDocument& doc, const QString& text, int nth = 0)
{
    for (const TWordBlock& b : doc.Blocks()) {
        if (b.IsTable || !b.Paragraph.Text().contains(text))
            continue;
        if (nth-- > 0)
            continue;
        QString s;
        for (const TWordRun& r : b.Paragraph.Runs)
            s += r.IsMath ? MathExpression(r.Math) : r.Text;
        return s;
    }
    return {};
}

// The colour of the first run holding text (-1: none).
long long RunColor(const TWordDocument& doc, const QString& text)
{
    for (const TWordBlock& b : doc.Blocks())
        for (const TWordRun& r : b.Paragraph.Runs)
            if (!b.IsTable && r.Text.contains(text))
                return r.Font.Color;
    return -1;
}

// A small evaluator of + - × / ^ and brackets; nullopt for other text.
struct TEval
{
    QString s;
    int i = 0;
    bool ok = true;
    QChar Peek() const { return i < s.size() ? s[i] : QChar(); }
    double Number()
    {
        const int from = i;
        while (i < s.size() && (s[i].isDigit() || s[i] == QLatin1Char('.')))
            ++i;
        bool good = false;
        const double v = s.mid(from, i - from).toDouble(&good);
        ok = ok && good;
        return v;
    }
    double Atom()
    {
        if (Peek() == QLatin1Char('-')) {
            ++i;
            return -Atom();
        }
        if (Peek() == QLatin1Char('(') || Peek() == QLatin1Char('[')) {
            ++i;
            const double v = Sum();
            if (Peek() == QLatin1Char(')') || Peek() == QLatin1Char(']'))
                ++i;
            else
                ok = false;
            return v;
        }
        return Number();
    }
    double Power()
    {
        const double b = Atom();
        if (Peek() == QLatin1Char('^')) {
            ++i;
            return std::pow(b, Power());
        }
        return b;
    }
    double Product()
    {
        double v = Power();
        while (Peek() == QChar(u'×') || Peek() == QLatin1Char('/')) {
            const QChar op = s[i++];
            const double r = Power();
            v = op == QLatin1Char('/') ? v / r : v * r;
        }
        return v;
    }
    double Sum()
    {
        double v = Product();
        while (Peek() == QLatin1Char('+') || (Peek() == QLatin1Char('-'))) {
            const QChar op = s[i++];
            const double r = Product();
            v = op == QLatin1Char('+') ? v + r : v - r;
        }
        return v;
    }
};

std::optional<double> Evaluate(QString text)
{
    // Units and comparisons after the value end it.
    static const QRegularExpression tail(QStringLiteral("(kN·m|kN/m²|kN|MPa|kPa|m)?([<>].*)?$"));
    text.remove(tail);
    TEval e{text};
    const double v = e.Sum();
    if (!e.ok || e.i != text.size() || text.isEmpty())
        return std::nullopt;
    return v;
}

// Every "a=b=c" chain of the text whose neighbouring parts both evaluate
// agrees to the rounding of the printed result.
void ExpectEquationHolds(const QString& text, const QString& label)
{
    const QStringList parts = text.mid(text.indexOf(label) + label.size()).split(QLatin1Char('='));
    int checked = 0;
    for (int k = 0; k + 1 < parts.size(); ++k) {
        const auto a = Evaluate(parts[k]), b = Evaluate(parts[k + 1]);
        if (!a || !b)
            continue;
        ++checked;
        EXPECT_NEAR(*a, *b, std::max(0.006, std::abs(*b) * 2e-4)) << text.toStdString();
    }
    EXPECT_GT(checked, 0) << text.toStdString();
}

// Pole inputs and the results the scaffold calculation gives them.
TLine Pole(bool densified, double mw)
{
    const double P13 = 2.5, L1 = 0.9, L2 = 0.6, P2 = 2, Area = 0.0123456, Rou1 = 26, P3 = 1, P4 = 0.75, A = 424.115,
                 L4 = 8, L3 = 1.2, Rou = 78.5, Rk = 1.2, K1 = 1.2, K2 = 1.4, Lh = 0.45, R = 15.9, W = 4.493, LGK1 = 0.9,
                 LGK2 = 0.95, Wk = 4.083, f = 205, Pk = 1.1;
    auto r = [](double x, int n) { return std::round(x * std::pow(10, n)) / std::pow(10, n); };
    const double NQ1 = r(P13 * L1 * L2, 3), NQ2 = r(P2 * L1 * L2, 3), NG1 = r(Area * L2 * Rou1, 3),
                 NG2 = r(P3 * L1 * L2, 3), NG3 = r(P4 * L1 * L2, 3),
                 NG4 = r((L4 / L3 * (L1 + L2) * A * 1e-6 + 1e-6 * A * L4) * Rou * Rk, 3),
                 N0 = r((NG1 + NG2 + NG3 + NG4) * K1 + (NQ1 + NQ2) * K2, 3),
                 Nw0 = r((NQ1 + NQ2) * K2 * 0.9 + (NG1 + NG2 + NG3 + NG4) * K1, 3);
    const double L30 = densified ? L3 / 2 : L3, N = densified ? N0 / 2 : N0, Nw = densified ? Nw0 / 2 : Nw0;
    const double L0 = r(2 * Lh + L30, 3), Lmd = r(L0 * 1000 / R, 2), Fai1 = 0.5, Fai = r(Fai1 * LGK1 * LGK2, 3);
    TLine l = Keys({{"LineType=", "1"}});
    auto in = [&](const char* k, double v) { Parse(l.lineStr, QString::fromUtf8(k), FloatToStr(v)); };
    auto out = [&](const char* k, double v) { Parse(l.pageName, QString::fromUtf8(k), FloatToStr(v)); };
    for (const auto& [k, v] : {std::pair{"P13=", P13},
                               {"L1=", L1},
                               {"L2=", L2},
                               {"P2=", P2},
                               {"Area=", Area},
                               {"Rou1=", Rou1},
                               {"P3=", P3},
                               {"P4=", P4},
                               {"LGSecA=", A},
                               {"L4=", L4},
                               {"L3=", L3},
                               {"LGRou=", Rou},
                               {"Rk=", Rk},
                               {"K1=", K1},
                               {"K2=", K2},
                               {"Lh=", Lh},
                               {"LGSecR=", R},
                               {"LGSecW=", W},
                               {"LGK1=", LGK1},
                               {"LGK2=", LGK2},
                               {"Wk=", Wk},
                               {"LGRN=", f},
                               {"Pk=", Pk}})
        in(k, v);
    Parse(l.lineStr, QStringLiteral("LGZXJM="), densified ? "-1" : "0");
    Parse(l.lineStr, QStringLiteral("LGSPJM="), densified ? "-1" : "0");
    const double Xgm = r(N * 1000 / A, 2), Xgm1 = r(N * 1000 / Fai / A, 2),
                 Xgm2 = r(Nw * 1000 / Fai / A + mw * 1000 / W, 2);
    for (const auto& [k, v] : {std::pair{"L30=", L30},
                               {"NQ1=", NQ1},
                               {"NQ2=", NQ2},
                               {"NG1=", NG1},
                               {"NG2=", NG2},
                               {"NG3=", NG3},
                               {"NG4=", NG4},
                               {"N0=", N0},
                               {"N=", N},
                               {"Nw0=", Nw0},
                               {"Nw=", Nw},
                               {"Xgm=", Xgm},
                               {"L0=", L0},
                               {"Lmd=", Lmd},
                               {"Fai1=", Fai1},
                               {"Fai=", Fai},
                               {"Xgm1=", Xgm1},
                               {"LGRN1=", r(Fai * A * f / 1000, 3)},
                               {"Mw=", mw},
                               {"Xgm2=", Xgm2},
                               {"Pd=", r(N / L1 / L2 * Pk, 3)}})
        out(k, v);
    Parse(l.pageName, QStringLiteral("IsXgm="), "-1");
    Parse(l.pageName, QStringLiteral("IsXgm1="), "0");
    Parse(l.pageName, QStringLiteral("IsN="), "-1");
    Parse(l.pageName, QStringLiteral("IsXgm2="), "-1");
    return l;
}

TEST_F(SondrelTest, LayoutMaterialAndLoadChapters)
{
    const QString zones = QStringLiteral(R"({"1":{"LGID":"3-5","ZX":true,"SP":false,"LiGanIds":[3,4,5]},)"
                                         R"("2":{"LGID":"8","ZX":false,"SP":true}})");
    const QList<std::pair<QString, QString>> args{
        {"ZhiJiaName=", "碗扣式"}, {"L2=", "0.9"},       {"L3=", "1.2"},      {"LGJM=", zones},
        {"Lh=", "0.45"},           {"L4=", "4.8"},       {"Rou1=", "26"},     {"LGSecA=", "424.115"},
        {"HFMArea=", "0.0075"},    {"HFMCount=", "3.5"}, {"HFMRou=", "6"},    {"BeamSecWidth=", "12.0"},
        {"ZFMArea=", "0.01"},      {"ZFMCount=", "4"},   {"ZFMRou=", "6"},    {"P4=", "0.195"},
        {"IsCheckFeng=", "-1"},    {"FengVw=", "0"},     {"FengW0=", "0.35"}, {"FengK1=", "1.2"},
        {"FengK2=", "0.8"},        {"FengK3=", "1"},     {"FengK4=", "1"},    {"FengWk=", "0.336"}};
    auto report = Request({}, Results(3, 2, false, args));
    ASSERT_TRUE(report);
    const TWordDocument& doc = *report->WordApp.Document;
    const QString text = doc.PlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("采用碗扣式满堂支架，横纵梁布置方式为：上纵梁下横梁。")));
    EXPECT_TRUE(text.contains(QStringLiteral("底模采用15mm厚竹胶板。")));
    // The member table stores a rectangle as width, height.
    EXPECT_TRUE(text.contains(QStringLiteral("纵梁采用高 150mm × 宽 100mm方木，横向具体布置方案为：(4×0.3)m 共4根，"
                                             "左侧第1根距梁截面左边界0.15m。")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("横梁采用 I20a，横梁直接置于立杆顶托之上")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("立杆采用钢管，规格为Φ48×3.5mm，钢管壁厚不得小于3.5-0.025mm。横向具体布置方案"
                                     "为：(3×0.9+2×0.6)m 共6根，左侧第1根距梁截面左边界0.3m。立杆纵向步距为0.9m，"
                                     "横杆水平步距为1.2m。")));
    // The densified zones, numbered and violet.
    EXPECT_TRUE(text.contains(
        QStringLiteral("根据主梁荷载情况，需要对以下区域进行加密：\n（1）第3至5号立杆，纵向加密，纵向步距为"
                       "0.45m；\n（2）第8号立杆，横杆水平加密，横杆水平步距为0.6m。")))
        << text.toStdString();
    EXPECT_EQ(RunColor(doc, QStringLiteral("（2）第8号立杆")), 0x800080);
    EXPECT_TRUE(text.contains(QStringLiteral("45cm。")));
    EXPECT_TRUE(text.contains(QStringLiteral("应在扫地杆")));
    // Table 1: the girder and each member's unit weight under 容重.
    EXPECT_EQ(doc.CellText(0, 0, 1), QStringLiteral("容重(kN/m³)"));
    EXPECT_EQ(doc.CellText(0, 1, 1), QStringLiteral("26"));
    EXPECT_EQ(doc.CellText(0, 2, 1), QStringLiteral("9.5"));
    EXPECT_EQ(doc.CellText(0, 3, 1), QStringLiteral("6"));
    EXPECT_EQ(doc.CellText(0, 5, 2), QStringLiteral("206000"));
    // Table 2: the closed forms of the member table's rectangles, Ix about
    // the horizontal axis (1000 × 15³/12, 100 × 150³/12), Iy about the
    // vertical one; the rolled shape's section data (Iyc under Ix).
    EXPECT_EQ(doc.CellText(1, 1, 1), QStringLiteral("15000"));
    EXPECT_EQ(doc.CellText(1, 1, 2), QStringLiteral("281250"));
    EXPECT_EQ(doc.CellText(1, 1, 3), QStringLiteral("1250000000"));
    EXPECT_EQ(doc.CellText(1, 2, 2), QStringLiteral("28125000"));
    EXPECT_EQ(doc.CellText(1, 2, 3), QStringLiteral("12500000"));
    EXPECT_EQ(doc.CellText(1, 3, 2), QStringLiteral("250000"));
    EXPECT_EQ(doc.CellText(1, 3, 3), QStringLiteral("1000000"));
    EXPECT_EQ(doc.CellText(1, 4, 1), QStringLiteral("424.115"));
    // Wind without a wind speed: the derivation goes, the factors stay.
    EXPECT_FALSE(text.contains(QStringLiteral("基本风速v=")));
    EXPECT_TRUE(text.contains(QStringLiteral("1.2×0.8×1×1×0.35=0.336")));
    const QString timber = Paragraph(doc, QStringLiteral("纵横梁自重P4="));
    EXPECT_TRUE(timber.contains(QStringLiteral("0.0075×12×3.5×6+0.01×0.9×4×6")));
    ExpectEquationHolds(timber, QStringLiteral("P4="));

    // Transverse beams on top, no densification, a low support, no wind.
    auto other = Request({}, Results(1, 1, true, {{"L4=", "4.79"}, {"L5=", "0.3"}, {"LGJM=", "[]"}}));
    const QString t2 = other->WordApp.Document->PlainText();
    EXPECT_TRUE(t2.contains(QStringLiteral("横纵梁布置方式为：上横梁下纵梁。")));
    EXPECT_TRUE(t2.contains(QStringLiteral("纵梁采用 I20a，纵梁直接置于立杆顶托之上，间距和根数与立杆横向布置相同。")));
    EXPECT_FALSE(t2.contains(QStringLiteral("(4×0.3)")));
    EXPECT_TRUE(t2.contains(QStringLiteral("该梁段范围内，横梁以间距0.3m 铺设于纵向方木之上。")));
    EXPECT_FALSE(t2.contains(QStringLiteral("加密")));
    EXPECT_FALSE(t2.contains(QStringLiteral("应在扫地杆")));
    EXPECT_FALSE(t2.contains(QStringLiteral("基本风压W0")));
    // Big ribs as the longitudinal beams: rows 4 and 5 of table 1 swap.
    const TWordDocument& d2 = *other->WordApp.Document;
    EXPECT_EQ(d2.CellText(0, 3, 1), QStringLiteral("78.5"));
    EXPECT_EQ(d2.CellText(0, 4, 1), QStringLiteral("6"));

    // An array of zones reads as the object does; an item that is no object
    // still gets its line.
    QString arr;
    Parse(arr, QStringLiteral("L2="), QStringLiteral("0.9"));
    Parse(arr, QStringLiteral("LGJM="), QStringLiteral(R"([{"LGID":"3-5","ZX":true}, 7])"));
    EXPECT_EQ(
        TManTangWordEx::DensificationText(arr),
        QStringLiteral("根据主梁荷载情况，需要对以下区域进行加密：\r\n（1）第3至5号立杆，纵向加密，纵向步距为0.45m；"
                       "\r\n（2）第号立杆，。"));

    TOlinesSetSet bad = Results(1, 1);
    bad[1][2] = Section(QStringLiteral("圆环截面"), QStringLiteral("48,3.5"));
    // The member lookup numbers the table row.
    bad[1][2].last().tag1 = 4;
    Parse(bad[1][2].last().lineStr, QStringLiteral("GouJianName="), QStringLiteral("竹胶板"));
    const auto word = GetServiceByPathAndIID<IManTangWord>(QStringLiteral("/Services/Sondrel/ManTang"));
    TLine arg;
    try {
        word->ExportToWord(arg, bad);
        FAIL();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("底模截面类型错误：构件表第4行“竹胶板”的截面类型为“圆环截面”，底模须为矩形截面"));
    }
}

TEST_F(SondrelTest, PoleTextSummaryAndConclusion)
{
    TOlinesSetSet r = Results(3, 2, false, {{"IsCheckFeng=", "-1"}});
    r[11][1] = {TLine(), Pole(false, 0.05)};
    r[11][2] = {TLine(), Pole(true, 0.1234567), Keys({{"LineType=", "2"}})};
    r[11][3] = {TLine(), Pole(false, 0.05)};
    Parse(r[11][1][1].pageName, QStringLiteral("MaxId="), QStringLiteral("2"));
    Parse(r[11][1][1].pageName, QStringLiteral("LGRN2="), QStringLiteral("28.25"));
    Parse(r[11][1][1].pageName, QStringLiteral("LGRN3="), QStringLiteral("35.5"));
    Parse(r[11][1][1].pageName, QStringLiteral("PdMax="), QStringLiteral("44.5"));
    auto report = Request({{"IsJiChu=", "0"}, {"Ids.0=", "0"}, {"Ids.1=", "2"}}, r);
    ASSERT_TRUE(report);
    const TWordDocument& doc = *report->WordApp.Document;
    const QString text = doc.PlainText();
    // Pole 2 alone, densified both ways, with wind and without foundation.
    EXPECT_TRUE(text.contains(QStringLiteral("0.012346×0.6×26=")));
    EXPECT_TRUE(text.contains(QStringLiteral("0.600+2×0.450=1.500m")));
    EXPECT_TRUE(text.contains(QStringLiteral("h=1.2/2=0.6m")));
    EXPECT_EQ(RunColor(doc, QStringLiteral("因在该立杆位置进行横杆水平加密")), 0x800080);
    const QString mw = Paragraph(doc, QStringLiteral("风荷载弯矩"));
    EXPECT_TRUE(mw.contains(QStringLiteral("0.123457kN·m=0.123"))) << mw.toStdString();
    EXPECT_TRUE(mw.contains(QStringLiteral("((0.6)^(2))")));
    EXPECT_EQ(RunColor(doc, QStringLiteral("符合要求。")), 0x008000);
    EXPECT_EQ(RunColor(doc, QStringLiteral("不符合要求")), 0xFF0000);
    EXPECT_TRUE(text.contains(QStringLiteral("N_w")) ||
                Paragraph(doc, QStringLiteral("因在该立杆位置进行纵向加密"), 1).contains(QStringLiteral("Nw=")));
    EXPECT_FALSE(text.contains(QStringLiteral("地基承载力验算")));
    // Every printed equation holds for its printed numbers.
    for (const char* label :
         {"NQ1=P13×L1×L2=", "NQ2=P2×L1×L2=", "NG1=A×L2×γ=", "NG2=P3×L1×L2=", "NG3=P4×L1×L2=", "NG4=", "K2=", "σ=N/A=",
          "L0=h+2a=", "λ=L0/i=", "σ=N/(φA)=", "φ=", "×0.9=", "Mw=1.4×Wk×L2×h²/10=", "σ=Nw/(φA)+Mw/W="})
        ExpectEquationHolds(Paragraph(doc, QString::fromUtf8(label)), QString::fromUtf8(label));
    ExpectEquationHolds(Paragraph(doc, QStringLiteral("故N=")), QStringLiteral("故N="));
    // Tables 7 to 9: one row per pole, no foundation column.
    EXPECT_EQ(doc.Table(6).RowCount(), 4);
    EXPECT_EQ(doc.Table(8).ColCount(), 6);
    EXPECT_EQ(doc.CellText(6, 2, 2), QStringLiteral("0.012346"));
    EXPECT_EQ(doc.CellText(7, 3, 0), QStringLiteral("3"));
    EXPECT_EQ(doc.CellText(8, 2, 5), QStringLiteral("不符合要求"));
    EXPECT_EQ(doc.Table(8).Rows[2][3].Paragraphs[0].Runs[0].Font.Color, 0x800080u);
    EXPECT_EQ(doc.Table(8).Rows[1][3].Paragraphs[0].Runs[0].Font.Color, 0u);
    EXPECT_TRUE(text.contains(
        QStringLiteral("横杆水平步距为1.2m时，立杆稳定承载能力设计值为28.25kN；当横杆水平步距加密为0.6时，"
                       "立杆稳定承载能力设计值为35.5kN。")));
    // The conclusion for pole 2, which fails the stability check.
    EXPECT_TRUE(text.contains(QStringLiteral("最不利立杆为2号立杆")));
    EXPECT_TRUE(text.contains(QStringLiteral("不符合要求，请调整支架布置")));
    EXPECT_FALSE(text.contains(QStringLiteral("均符合要求。")));
    EXPECT_FALSE(text.contains(QStringLiteral("地基承载力Pd=")));

    // No pole governs: the conclusion says so; no densified capacity.
    TOlinesSetSet none = Results(1, 0);
    Parse(none[11][1][1].pageName, QStringLiteral("LGRN3="), QStringLiteral("-1"));
    Parse(none[11][1][1].lineStr, QStringLiteral("L3="), QStringLiteral("1.2"));
    report = Request({}, none);
    const QString t2 = report->WordApp.Document->PlainText();
    EXPECT_TRUE(t2.contains(QStringLiteral("没有控制立杆")));
    // Without the wind check the wind column shows "-", and the verdict
    // still asks for "IsXgm2=".
    EXPECT_EQ(report->WordApp.Document->CellText(8, 1, 4), QStringLiteral("-"));
    EXPECT_EQ(report->WordApp.Document->CellText(8, 1, 5), QStringLiteral("不符合要求"));
    EXPECT_FALSE(t2.contains(QStringLiteral("最不利立杆为")));
    EXPECT_TRUE(t2.contains(QStringLiteral("横杆水平步距为1.2m时，立杆稳定承载能力设计值为0kN。")));
}

TEST(SondrelBailey, SpacingGroups)
{
    struct Case
    {
        QList<double> x;
        QString text;
    };
    for (const Case& c : {Case{{0, 0.9, 1.8, 2.7, 3.3, 3.9}, "3×0.9+2×0.6"}, Case{{1.2, 0, 0.6}, "2×0.6"},
                          Case{{0, 0.9, 1.8005, 2.7}, "3×0.9"}, Case{{5}, "1×0"}, Case{{}, ""}}) {
        TOLines lines{TLine()};
        for (double x : c.x)
            lines.append(Line(x, 0, x, 1, 0));
        int count = -1;
        EXPECT_EQ(TGGBeiLeiWordEx::SpacingText(lines, &count), c.text);
        EXPECT_EQ(count, c.x.size());
    }
}

TEST_F(SondrelBaileyTest, StructureMaterialsAndPipeIndexes)
{
    TBaileyFixture f(THead{});
    TOLinesSet& props = f.Draw[1];
    props[1] = {TLine(), Keys({{"IsDoubleBeiLei=", "-1"}, {"IsJiaQiangBeiLei=", "0"}})};
    props[2] = Section(QStringLiteral("矩形截面"), QStringLiteral("100,150"));
    props[3] = Section(QStringLiteral("型钢截面"), QStringLiteral("1,2"));
    props[4] = Section(QStringLiteral("圆环截面"), QStringLiteral("48,3.5"));
    Parse(props[4][2].lineStr, QStringLiteral("MaterialArg="), QStringLiteral("205,205,400"));
    props[5] = {TLine()};
    for (double x : {0.0, 0.9, 1.8, 2.7, 3.3, 3.9})
        props[5].append(Line(x, 0, x, 1, 0));
    props[8] = TOLines(9, TLine());
    // The governing pipe 2-3 with a consistent stability check.
    TLine& pipe = f.Result.last()[2][3];
    Parse(pipe.pageName, QStringLiteral("Fai="), QStringLiteral("0.8"));
    Parse(pipe.pageName, QStringLiteral("Xgm="), QStringLiteral("250.52"));
    auto report = Request({}, f);
    ASSERT_TRUE(report);
    const TWordDocument& doc = *report->WordApp.Document;
    const QString text = doc.PlainText();
    EXPECT_TRUE(
        text.contains(QStringLiteral("小横梁采用 高 150mm × 宽 100mm方木，布置与满堂纵向立杆布置相同，具体布置为（"
                                     "3×0.9+2×0.6）共6根。")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("双层普通型贝雷支架，共8排")));
    EXPECT_TRUE(text.contains(QStringLiteral("大横梁采用 I20a。")));
    EXPECT_TRUE(text.contains(QStringLiteral("规格为 Φ48 × 3.5mm 的钢管。")));
    EXPECT_EQ(doc.CellText(15, 1, 0), QStringLiteral("78.5"));
    EXPECT_EQ(doc.CellText(15, 1, 2), QStringLiteral("205"));
    EXPECT_EQ(doc.CellText(15, 1, 3), QStringLiteral("205"));
    EXPECT_EQ(doc.CellText(15, 1, 4), QStringLiteral("1/400"));
    // The section pictures and the girder load.
    const QList<QSize> sizes = m_graphics->Sizes;
    EXPECT_EQ(sizes.count(QSize(300, 170)), 3);
    EXPECT_EQ(sizes.count(QSize(900, 900)), 1);
    EXPECT_EQ(sizes.count(QSize(500, 700)), 1);
    EXPECT_EQ(sizes.count(QSize(800, 450)), 2);
    // The governing pipe's stress equation holds for its printed numbers.
    const QString pipeFraction = Paragraph(doc, QStringLiteral("σ=N/(φA)="), 1);
    EXPECT_TRUE(pipeFraction.contains(QStringLiteral("((85×1000)/(0.8×424.115))"))) << pipeFraction.toStdString();
    EXPECT_NEAR(*Evaluate(pipeFraction.mid(pipeFraction.indexOf(QStringLiteral("((")))), 250.52, 0.006);
    EXPECT_TRUE(text.contains(QStringLiteral("σ=250.52MPa >215MPa")));

    // A governing pipe outside the results and no pipes at all.
    TBaileyFixture out(THead{{"MaxGGId1=", "3"}});
    out.Result.last() = TOLinesSet{TOLines()};
    report = Request({}, out);
    const TWordDocument& d2 = *report->WordApp.Document;
    EXPECT_TRUE(d2.PlainText().contains(QStringLiteral("最不利钢管立柱编号3-3超出钢管立柱计算结果范围（共0组）")));
    EXPECT_EQ(d2.Table(report->PipeTableIndex - 1).RowCount(), 2);
}

TEST_F(SondrelBaileyTest, ReportReadsBackInLibreOffice)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    TBaileyFixture f(THead{});
    Request({{"XHLIds=", "5"}}, f); // beam 5 by its number
    ASSERT_EQ(m_opened.size(), 1);
    const QString txt = ConvertWithLibreOffice(m_opened[0], QStringLiteral("txt:Text (encoded):UTF8"), m_dir.path());
    ASSERT_FALSE(txt.isEmpty());
    QFile file(txt);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* expected : {"立杆2号验算", "第5根小横梁计算", "第3根贝雷梁计算", "第1根大横梁计算", "1/512.300",
                                 "85.000", "普通型贝雷支架", "横向具体布置方案为："})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

} // namespace
