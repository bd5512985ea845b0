#include "tunnel/TunelSecP.h"
#include "tunnel/TunnelShapes.h"

#include "../sections/SectionFixture.h"

#include "alignment/CenterLineCalculate.h"
#include "AcadRegistryFixture.h"
#include "cad/ExportACAD3D.h"
#include "canvas/Canvas.h"
#include "records/DrawContext.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectTypeName.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

double Key(const TLine& l, const char* key) { return GetDouble(l.lineStr, QString::fromLatin1(key), -999); }

// An offset table typed into the grid: rows (chainage, horizontal, vertical).
std::unique_ptr<TTunelSecCenPtGrid> TableOf(const QString& name, const QList<QStringList>& rows)
{
    auto t = std::make_unique<TTunelSecCenPtGrid>();
    t->SetName(name);
    t->ShowGrid().SetColCount(4);
    t->ShowGrid().SetRowCount(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 3; ++c)
            t->ShowGrid().SetCells(r + 2, c + 2, rows[r][c]);
    return t;
}

TOLines SavedTable(const QString& name, const QList<QStringList>& rows)
{
    return TableOf(name, rows)->GetDataFromGrid();
}

// A range on the horseshoe contour whose base point is the middle of the
// invert, with one calculation point 3.2 m right of it and 1.5 m up.
std::unique_ptr<TTunelSecRange> Range(const QString& startK, const QString& endK)
{
    auto r = std::make_unique<TTunelSecRange>(tunnel_test::Horseshoe(), TOLinesSet{});
    r->SetBasePt({0, 0});
    r->SetStartK(startK);
    r->SetEndK(endK);
    TOLines pts;
    TOlinesHelper::AddLine(pts, CreateCircleLine({3.2, 1.5}, 0.04));
    r->SetPtOlines(pts);
    return r;
}

} // namespace

TEST(TunnelOffsetTable, RowsAreStoredAndBadCellsRefused)
{
    const auto table = TableOf(QStringLiteral("左线"), {{"K100", "0.5", ""}, {"120", "-1", "0.25"}});
    TTunelSecCenPtGrid& t = *table;
    const TOLines o = t.GetDataFromGrid();
    ASSERT_GT(o.size(), 3);
    EXPECT_EQ(GetString(o[1].lineStr, QStringLiteral("Name=")), QStringLiteral("左线"));
    EXPECT_EQ(GetString(o[1].lineStr, QStringLiteral("Ver=")), QStringLiteral("1"));
    EXPECT_EQ(t.ShowGrid().GetCells(2, 4), QStringLiteral("0")); // empty offset written back
    const TOLines rows = TOlinesHelper::ExtractOlinesByLineString(o, QStringLiteral("LineType="), 2);
    ASSERT_EQ(rows.size() - 1, 2);
    EXPECT_EQ(GetString(rows[1].lineStr, QStringLiteral("K=")), QStringLiteral("K100"));
    EXPECT_DOUBLE_EQ(Key(rows[2], "XDis="), -1);
    EXPECT_TRUE(rows[1].lsDeleted);
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (o[i].LineGroupUseType != 110) {
            EXPECT_EQ(o[i].LineGroupUseType, kTunnelOffsetTableKind) << i;
        }
    }

    const struct
    {
        QStringList row;
        const char16_t* message;
    } bad[] = {
        {{"K12+", "0", "0"}, u"第1行 桩号：“K12+” 不是一个可用桩号，请修改"},
        {{"100", "a", "0"}, u"第1行3列 “a” 不是一个可用数值，请修改"},
        {{"100", "0", "1,5"}, u"第1行4列 “1,5” 不是一个可用数值，请修改"},
        {{"100", "1e308", "0"}, u"第1行3列 “1e308” 不是一个可用数值，请修改"},
        {{"NAN", "0", "0"}, u"第1行 桩号：“NAN” 不是一个可用桩号，请修改"},
        {{"100", "0", "NAN"}, u"第1行4列 “NAN” 不是一个可用数值，请修改"},
    };
    for (const auto& c : bad) {
        const auto b = TableOf(QStringLiteral("x"), {c.row});
        EXPECT_EQ(ErrorOf([&] { b->GetDataFromGrid(); }), QString::fromUtf16(c.message));
    }
    // A chainage in the K form the program writes is stored as its number.
    const auto k = TableOf(QStringLiteral("x"), {{"K12+345.678", "0", "0"}, {"-K2+500", "0", "0"}});
    const TOLines kRows =
        TOlinesHelper::ExtractOlinesByLineString(k->GetDataFromGrid(), QStringLiteral("LineType="), 2);
    ASSERT_EQ(kRows.size(), 3);
    EXPECT_EQ(GetString(kRows[1].lineStr, QStringLiteral("K=")), QStringLiteral("12345.678"));
    EXPECT_EQ(GetString(kRows[2].lineStr, QStringLiteral("K=")), QStringLiteral("-2500"));
}

TEST(TunnelOffsetTable, InterpolationJumpsAndUnsortedRows)
{
    SectionPages pages(500, 500);
    auto at = [](const TTunelSecCenPtGrid& t, double l) {
        double x = 0, y = 0;
        t.GetXYOfK(l, x, y);
        return std::pair{x, y};
    };
    TTunelSecCenPtGrid one;
    one.SetData(SavedTable("a", {{"150", "1.5", "-0.5"}}), false);
    for (double l : {0.0, 150.0, 400.0})
        EXPECT_EQ(at(one, l), (std::pair{1.5, -0.5})) << l;

    TTunelSecCenPtGrid t;
    t.SetData(
        SavedTable(
            "b", {{"100", "0", "0"}, {"200", "2", "1"}, {"300", "2", "3"}, {"300.001", "-1", "0"}, {"400", "-1", "0"}}),
        false);
    EXPECT_EQ(at(t, 50), (std::pair{0.0, 0.0}));
    EXPECT_EQ(at(t, 200), (std::pair{2.0, 1.0}));
    EXPECT_NEAR(at(t, 150).first, 1, 1e-12);
    EXPECT_NEAR(at(t, 150).second, 0.5, 1e-12);
    EXPECT_NEAR(at(t, 299.999).second, 3, 1e-4); // just before the jump: the old values
    EXPECT_EQ(at(t, 300.002), (std::pair{-1.0, 0.0}));
    EXPECT_EQ(at(t, 450), (std::pair{-1.0, 0.0}));

    // Rows typed out of order are ordered by chainage when loaded, so the
    // stretch between them is interpolated instead of giving 0.
    TTunelSecCenPtGrid u;
    u.SetData(SavedTable("c", {{"300", "3", "0"}, {"100", "1", "0"}, {"200", "5", "0"}}), false);
    EXPECT_NEAR(at(u, 150).first, 3, 1e-12);
    EXPECT_NEAR(at(u, 250).first, 4, 1e-12);
}

TEST(TunnelOffsetTable, OldSignRuleAndTheListOfTables)
{
    TOLines old = SavedTable(QStringLiteral("无"), {{"100", "1", "0"}});
    Parse(old[1].lineStr, QStringLiteral("Ver="), QStringLiteral("0"));
    SectionPages pages(500, 500);
    TTunelSecCenPtGrid t;
    EXPECT_EQ(ErrorOf([&] { t.SetData(old, false); }), TunnelOldOffsetTableMessage());
    EXPECT_TRUE(t.DataOlines().isEmpty());
    {
        // Shown in the grid with a warning, shown when the step is done.
        MessageRecorder rec;
        EXPECT_TRUE(RunShowingMessages([&] { t.SetData(old, true); }));
        ASSERT_EQ(rec.entries().size(), 1);
        EXPECT_TRUE(rec.entries()[0].text.startsWith(QStringLiteral("为了符合工程实际")));
        EXPECT_EQ(t.ShowGrid().GetCells(2, 2), QStringLiteral("100"));
    }

    PagesScope scope(TOlinesSetSet{Page({NorthStraight(500), old, SavedTable("右线", {{"0", "1", "1"}})})});
    TOLinesSet list;
    TOLines active;
    EXPECT_EQ(TTunelSecCenPtGrid::GetGridList(list, active, QStringLiteral("无")), 0);
    EXPECT_TRUE(active.isEmpty());
    EXPECT_EQ(list.size() - 1, 2);
    EXPECT_EQ(TTunelSecCenPtGrid::GetGridList(list, active, QStringLiteral("右线")), 2);
    EXPECT_EQ(GetString(active[1].lineStr, QStringLiteral("Name=")), QStringLiteral("右线"));
    EXPECT_EQ(TTunelSecCenPtGrid::GetGridList(list, active, QStringLiteral("没有")), 0);
}

TEST(TunnelRange, StationsOfAStretch)
{
    const struct
    {
        double a, b, step;
        QList<double> stations;
    } cases[] = {
        {100, 112, 5, {100, 105, 110, 112}},
        {100, 112, 0, {100, 112}},
        {112, 100, 5, {100}},
        {100, 100, 5, {100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TunnelStations(c.a, c.b, c.step), c.stations) << c.a << " " << c.b << " " << c.step;
    EXPECT_EQ(ErrorOf([] { TunnelStations(100, 112, -5); }), QStringLiteral("桩距不能小于0"));
}

TEST(TunnelRange, PointCoordinatesFollowTheOffsetTable)
{
    // The structure base point 1 m right of the route and 0.5 m above it
    // from chainage 0 on: the route centre point lies at (-1, -0.5) in the
    // section drawing, so the point is 4.2 right and 2 above it.
    const TOLines table = SavedTable(QStringLiteral("偏移"), {{"0", "1", "0.5"}});
    PagesScope scope(TOlinesSetSet{Page({NorthStraight(500), StraightGrade(0, 100, 500, 105), table})});
    const auto r = Range(QStringLiteral("100"), QStringLiteral("112"));
    r->SetCenPtGridName(QStringLiteral("偏移"));
    TTunelSecRange loaded;
    loaded.LoadFromOlines(r->SaveToOlines());
    EXPECT_EQ(loaded.CenPtGrid().DataOlines().size() - 1, 1);

    const TOLinesSet all = loaded.CalculateSectionCoordinate(5.0);
    ASSERT_EQ(all.size() - 1, 4);
    const double stations[] = {100, 105, 110, 112};
    for (int i = 0; i < 4; ++i) {
        const TLine& p = all[i + 1][1];
        EXPECT_NEAR(Key(p, "DisX="), 4.2, 1e-12);
        EXPECT_NEAR(Key(p, "DisY="), 2, 1e-12);
        EXPECT_NEAR(Key(p, "PtX="), 4.2, 1e-9);
        EXPECT_NEAR(Key(p, "PtY="), stations[i], 1e-9);
        EXPECT_NEAR(Key(p, "PtH="), 100 + 0.01 * stations[i] + 2, 1e-9);
        EXPECT_NEAR(Key(p, "LenDis="), stations[i], 1e-12);
    }

    // Without the table the point keeps its own distances.
    const TOLines plain =
        Range(QStringLiteral("100"), QStringLiteral("112"))->CalculateSectionCoordinate(QStringLiteral("110"));
    ASSERT_EQ(plain.size(), 2);
    EXPECT_NEAR(Key(plain[1], "DisX="), 3.2, 1e-12);
    EXPECT_NEAR(Key(plain[1], "DisY="), 1.5, 1e-12);
    EXPECT_NEAR(Key(plain[1], "PtH="), 101.1 + 1.5, 1e-9);
    EXPECT_EQ(GetString(plain[1].lineStr, QStringLiteral("K=")), QStringLiteral("110"));
}

TEST(TunnelRange, OutsideTheRouteOrTheProfileStopsWithAMessage)
{
    SectionPages pages(200, 150);
    const auto r = Range(QStringLiteral("100"), QStringLiteral("112"));
    // Beyond the vertical section no elevation of 1e30 is written.
    EXPECT_EQ(ErrorOf([&] { r->CalculateSectionCoordinate(QStringLiteral("180")); }),
              QStringLiteral("桩号超出范围，纵断面高程计算失败"));
    SectionPages longProfile(200, 400);
    EXPECT_EQ(ErrorOf([&] { r->CalculateSectionCoordinate(QStringLiteral("300")); }),
              QStringLiteral("里程：300 平距 3.200 平面坐标计算失败，可能里程超出线路中线范围。"));
}

TEST(TunnelRange, KeysCheckPointAndInformationTableSurviveSaving)
{
    SectionPages pages(500, 500);
    const auto rp = Range(QStringLiteral("100"), QStringLiteral("112.5"));
    TTunelSecRange& r = *rp;
    r.SetModelName(QStringLiteral("Ⅳ级衬砌"));
    TOLines noMark = r.SaveToOlines();
    auto count = [](const TOLines& o, int type) {
        int n = 0;
        for (qsizetype i = 1; i < o.size(); ++i)
            n += GetDouble(o[i].lineStr, QStringLiteral("LineType="), 0) == type ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count(noMark, 6), 0);
    const TOLines info = TOlinesHelper::ExtractOlinesByLineString(noMark, QStringLiteral("LineType="), 7);
    ASSERT_GT(info.size(), 1);
    bool hasArea = false;
    for (qsizetype i = 1; i < info.size(); ++i)
        hasArea |= info[i].pageName == QStringLiteral("开挖轮廓面积");
    EXPECT_TRUE(hasArea);

    r.SetHasCheckPt(true);
    r.SetCheckPt({1, 6});
    r.SetCheckPtColor(0x00FFFF);
    r.SetACADSpliteDis(2.5);
    r.SetCenPtGridName(QStringLiteral("无"));
    const TOLines o = r.SaveToOlines();
    EXPECT_EQ(count(o, 6), 5);
    for (qsizetype i = 1; i < o.size(); ++i)
        EXPECT_EQ(o[i].LineGroupUseType, kTunnelSectionKind);
    TTunelSecRange b;
    b.LoadFromOlines(o);
    EXPECT_EQ(b.StartK(), QStringLiteral("100"));
    EXPECT_EQ(b.EndK(), QStringLiteral("112.5"));
    EXPECT_TRUE(b.HasCheckPt());
    EXPECT_NEAR(b.CheckPt().X, 1, 1e-12);
    EXPECT_NEAR(b.CheckPt().Y, 6, 1e-12);
    EXPECT_EQ(b.CheckPtColor(), TColor(0x00FFFF));
    EXPECT_DOUBLE_EQ(b.ACADSpliteDis(), 2.5);
    EXPECT_TRUE(GetBoolean(o[1].lineStr, QStringLiteral("IsMode="), false));
    // An undefined contour gives no section.
    TCenterLineCalculate cl;
    cl.GetFromActiveCs1605Olines();
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    EXPECT_EQ(b.CreateSection(QStringLiteral("105"), 2, &cl, &zdm), nullptr);
    const auto single = b.CreateSection(QStringLiteral("105"), 0, &cl, &zdm);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->K(), QStringLiteral("105"));
    EXPECT_NEAR(single->DesignH(), 101.05, 1e-9);
    EXPECT_EQ(b.CreateSection(5.0, 0, &cl, &zdm).size(), 4u);
}

TEST(TunnelSingle, OutlineFormatsRoundTrip)
{
    TTunelSecSingle s(tunnel_test::Horseshoe(), {});
    s.SetBasePt({0, 0});
    s.SetDesignH(100);
    // Four measured points along the arch, in the order of the contour.
    s.GetDiMianXianDataFromStrings({"5.2,100.5", "5.1,103", "", "3", "0,108.3,9", "-5.2,103"}, kOutlineLH, 0, false);
    ASSERT_EQ(s.ActualMeasurement().size() - 1, 4); // the blank and the one-field lines are skipped
    EXPECT_EQ(GetString(s.ActualMeasurement()[3].lineStr, QStringLiteral("H=")), QStringLiteral("108.3"));

    TTunelSecSingle saved;
    saved.LoadFromOlines(s.SaveToOlines());
    EXPECT_EQ(saved.ActualMeasurement().size() - 1, 3); // rebuilt: three segments
    const QStringList text = saved.FormatDiMianXianData(kOutlineLH);
    EXPECT_EQ(text, (QStringList{"5.2000,100.5000", "5.1000,103.0000", "0.0000,108.3000", "-5.2000,103.0000"}));
    TTunelSecSingle again;
    again.LoadFromOlines(saved.SaveToOlines());
    EXPECT_EQ(again.FormatDiMianXianData(kOutlineLH), text);
    // Moved to a higher chainage: the outline keeps its place in the drawing.
    again.SetDesignH(101);
    EXPECT_EQ(again.FormatDiMianXianData(kOutlineLH).first(), QStringLiteral("5.2000,101.5000"));
    EXPECT_EQ(again.FormatDiMianXianData(kOutlineLDH).first(), QStringLiteral("5.2000,0.5000"));

    TTunelSecSingle dh;
    dh.SetDesignH(100);
    dh.GetDiMianXianDataFromStrings({"1.5,0.3", "2,"}, kOutlineLDH, 0, false);
    ASSERT_EQ(dh.ActualMeasurement().size() - 1, 2);
    const TLine& first = dh.ActualMeasurement()[1];
    EXPECT_EQ(GetString(first.lineStr, QStringLiteral("L=")), QStringLiteral("1.5"));
    EXPECT_EQ(GetString(first.lineStr, QStringLiteral("DH=")), QStringLiteral("0.3"));
    EXPECT_NEAR(Key(first, "H="), 100.3, 1e-12);
    EXPECT_EQ(GetString(dh.ActualMeasurement()[2].lineStr, QStringLiteral("DH=")), QStringLiteral("0"));
}

TEST(TunnelSingle, NothingMeasuredIsLost)
{
    SectionPages pages(500, 500);
    TTunelSecSingle s(tunnel_test::Horseshoe(), {});
    s.SetBasePt({0, 0});
    s.SetK(QStringLiteral("120"));
    s.CalculateDesignH();
    EXPECT_NEAR(s.DesignH(), 101.2, 1e-9);

    // A single measured point makes no outline; it is kept through saving.
    s.GetDiMianXianDataFromStrings({"0,109"}, kOutlineLH, 0, false);
    TTunelSecSingle one;
    one.LoadFromOlines(s.SaveToOlines());
    ASSERT_EQ(one.ActualMeasurement().size() - 1, 1);
    EXPECT_EQ(GetString(one.ActualMeasurement()[1].lineStr, QStringLiteral("H=")), QStringLiteral("109"));
    EXPECT_EQ(one.K(), QStringLiteral("120"));
    EXPECT_NEAR(one.DesignH(), 101.2, 1e-9);

    // A failed import keeps the outline held before.
    EXPECT_FALSE(ErrorOf([&] { one.GetDiMianXianDataFromStrings({"1,2,3"}, kOutline3D, 0.5, false); }).isEmpty());
    EXPECT_EQ(one.ActualMeasurement().size() - 1, 1);

    // Files of the first version mark the outline by "DiMianXianXH=".
    TOLines v0 = one.SaveToOlines();
    Parse(v0[1].lineStr, QStringLiteral("Ver="), QStringLiteral("0"));
    TLine legacy = TLineHelper::GetLineFromTwoPoint({5, 1}, {5, 3});
    Parse(legacy.lineStr, QStringLiteral("DiMianXianXH="), QStringLiteral("1"));
    v0.append(legacy);
    TTunelSecSingle old;
    old.LoadFromOlines(v0);
    ASSERT_EQ(old.ActualMeasurement().size() - 1, 1);
    EXPECT_NEAR(old.ActualMeasurement()[1].ExtractPoint(1).Y, 3, 1e-12);
}

TEST(TunnelExport3D, PiecesGoIntoTheExportFolder)
{
    SectionPages pages(500, 500);
    const auto rp = Range(QStringLiteral("100"), QStringLiteral("112"));
    TTunelSecRange& r = *rp;
    QTemporaryDir dir;
    const TAcadRegistryScope registry(dir.filePath(QStringLiteral("registry")));
    TExportACAD3D exporter(dir.path());
    EXPECT_EQ(ErrorOf([&] { r.ExportACAD3D(0, &exporter, false); }), QStringLiteral("分割精度为0"));
    EXPECT_EQ(ErrorOf([&] { r.ExportACAD3D(-5, &exporter, false); }), QStringLiteral("分割精度不能小于0"));
    EXPECT_TRUE(exporter.Elements().isEmpty());
    EXPECT_FALSE(r.ExportACAD3D(5, nullptr, false));

    exporter.AppendSetView(-1, -1, 1, QStringLiteral("设置西南视口"));
    ASSERT_TRUE(r.ExportACAD3D(5, &exporter, false));
    exporter.AppendSetView(QStringLiteral("ZoomExtents"), QStringLiteral("全显"));
    // The primary support is undefined: one ring, one piece per stretch.
    const auto& e = exporter.Elements();
    ASSERT_EQ(e.size(), 3);
    const double ends[][2] = {{100, 105}, {105, 110}, {110, 112}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(e[i].StartPoint.Y, ends[i][0], 1e-9);
        EXPECT_NEAR(e[i].EndPoint.Y, ends[i][1], 1e-9);
        EXPECT_NEAR(e[i].StartPoint.Z, 100 + 0.01 * ends[i][0], 1e-9);
        EXPECT_EQ(e[i].ElementType, 1);
    }
    ASSERT_TRUE(exporter.Execute(QStringLiteral("tunnel")));
    for (const QString& f : {exporter.XmlFileName(), exporter.DxfFileName(), exporter.ScriptFileName()}) {
        EXPECT_TRUE(f.startsWith(dir.path()));
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
    }
    QFile scr(exporter.ScriptFileName());
    ASSERT_TRUE(scr.open(QIODevice::ReadOnly));
    EXPECT_EQ(scr.readAll(), (QStringLiteral("Tarvola_Exceute\r\n") + QDir::toNativeSeparators(exporter.XmlFileName()) +
                              QStringLiteral("\r\nVPOINT -1,-1,1\r\nZOOM E\r\n"))
                                 .toUtf8());
    QFile dxf(exporter.DxfFileName());
    ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
    EXPECT_EQ(dxf.readAll().count("3DFACE"), exporter.FaceCount());
    EXPECT_GT(exporter.FaceCount(), 3 * 4);
    EXPECT_TRUE(exporter.Elements().isEmpty()); // emptied by Execute

    // Lofted, and a range of no length gives no piece.
    ASSERT_TRUE(r.ExportACAD3D(5, &exporter, true));
    EXPECT_EQ(exporter.Elements().size(), 3);
    EXPECT_EQ(exporter.Elements()[0].ElementType, 3);
    const auto empty = Range(QStringLiteral("100"), QStringLiteral("100"));
    TExportACAD3D none(dir.path());
    empty->ExportACAD3D(5, &none, false);
    EXPECT_TRUE(none.Elements().isEmpty());
}

TEST(TunnelConversion, DrawnOutlinesAskFirstAndFailuresAreShown)
{
    MessageRecorder rec;
    TOLines typed = tunnel_test::Horseshoe();
    for (qsizetype i = 1; i < typed.size(); ++i)
        typed[i].LineGroupUseType = 31;
    // The question goes to the caller, which asks the user.
    QStringList asked;
    const auto refuse = [&](const QString& q) {
        asked << q;
        return false;
    };
    EXPECT_TRUE(ForceOlinesToTunelSec(typed, {}, true, refuse).isEmpty());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("选择的对象是：") + GetOlinesTypeName(typed) + QStringLiteral(",要继续吗"));
    EXPECT_TRUE(rec.entries().isEmpty());
    const TOLines range = ForceOlinesToTunelSec(typed, {}, true, [](const QString&) { return true; });
    ASSERT_GT(range.size(), 1);
    EXPECT_TRUE(GetBoolean(range[1].lineStr, QStringLiteral("IsMode="), false));
    EXPECT_FALSE(GetBoolean(ForceOlinesToTunelSec(tunnel_test::Horseshoe(), {}, false)[1].lineStr,
                            QStringLiteral("IsMode="), true));

    // A failure is a warning: the object stays and the next one is converted.
    rec.clear();
    const TOLines open{TLine(), TLineHelper::GetLineFromTwoPoint({0, 0}, {5, 0})};
    TCalcWarnings warnings;
    EXPECT_TRUE(ForceOlinesToTunelSec(open, {}, true).isEmpty());
    EXPECT_EQ(warnings.Texts(),
              QStringList{QStringLiteral("隧道轮廓定义失败，错误信息：") + TunnelContourRuleMessage()});
    warnings.Show();
    EXPECT_EQ(rec.lastText(), QStringLiteral("隧道轮廓定义失败，错误信息：") + TunnelContourRuleMessage());
}

TEST(TunnelRange, TheRendererDrawsTheLabelsAndTablesOfBothForms)
{
    SectionPages pages(500, 500);
    auto draw = [](const TOLines& o) {
        TDrawContext c;
        c.X0 = -15;
        c.Y0 = -18;
        c.Scale = 0.05;
        c.Width = c.Height = 600;
        DrawContextScope scope(c);
        QImage image(600, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        TCanvas canvas(&p);
        TTunelSecRange::ShowOlines(canvas, o);
        p.end();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        return inked;
    };
    auto withoutTexts = [](TOLines o) {
        for (qsizetype i = 1; i < o.size(); ++i)
            if (GetBoolean(o[i].lineStr, QStringLiteral("IsText="), false))
                o[i].pageName.clear();
        return o;
    };
    auto withoutTables = [](const TOLines& o) {
        TOLines out;
        for (qsizetype i = 1; i < o.size(); ++i)
            if (GetDouble(o[i].lineStr, QStringLiteral("LineType="), 0) != 7)
                TOlinesHelper::AddLine(out, o[i]);
        return out;
    };
    TTunelSecSingle s(tunnel_test::Horseshoe(), {});
    s.SetBasePt({0, 0});
    s.SetK(QStringLiteral("120"));
    s.CalculateDesignH();
    QStringList rows;
    for (int d = 5; d <= 175; d += 10)
        rows << QString::asprintf("%.4f,%.4f", 5.3 * std::cos(d * M_PI / 180), 104.2 + 5.3 * std::sin(d * M_PI / 180));
    s.GetDiMianXianDataFromStrings(rows, kOutlineLH, 0, false);
    for (const TOLines& o : {Range(QStringLiteral("100"), QStringLiteral("112"))->SaveToOlines(), s.SaveToOlines()}) {
        const int all = draw(o);
        EXPECT_GT(all, draw(withoutTexts(o)) + 200);  // the labels and the grid numbers
        EXPECT_GT(all, draw(withoutTables(o)) + 200); // the information or results table
    }
}
