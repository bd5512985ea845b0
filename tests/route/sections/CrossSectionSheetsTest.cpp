// Sections laid out on drawing sheets and handed over as DXF and script.
#include "CappingFixture.h"
#include "sections/CrossSectionArrayP.h"

#include "kernel/CadMirror.h"
#include "kernel/LineBasics.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// n sections 30 m wide and 8 m high, every 20 m from K0+000, given backwards.
TOLinesSet Sections(int n)
{
    TOLinesSet set{TOLines{}};
    for (int i = n - 1; i >= 0; --i) {
        auto s = Section({{-15, -4}, {15, 4}}, {{"LenDis=", FloatToStr(20.0 * i)}, {"K=", FloatToStr(20.0 * i)}});
        set.append(s->GetDataOlines());
    }
    return set;
}

QStringList TextsOf(const TOLines& o)
{
    QStringList t;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].LineGroupUseType == kTextKind && !o[i].pageName.isEmpty())
            t << o[i].pageName;
    return t;
}

TOlinesLimit Limit(const TOLines& o) { return GetOlinesLimit(o); }

} // namespace

TEST(CrossSectionSheets, A3FrameAtOneToFiveHundredInMillimetres)
{
    TLine texts;
    Parse(texts.lineStr, QStringLiteral("Text1="), QStringLiteral("建设单位"));
    TOLines frame, area;
    TCrossSectionArray::CreateTuKuangOlines({0, 0}, 3, texts, 1000, frame, area);
    const TOlinesLimit f = Limit(frame), a = Limit(area);
    EXPECT_NEAR(f.MaxX - f.MinX, 420, 1e-9);
    EXPECT_NEAR(f.MaxY - f.MinY, 297, 1e-9);
    EXPECT_NEAR(a.MinX, 25, 1e-9);
    EXPECT_NEAR(a.MaxX - a.MinX, 385, 1e-9);
    EXPECT_NEAR(a.MaxY - a.MinY, 267, 1e-9);
    EXPECT_TRUE(TextsOf(frame).contains(QStringLiteral("建设单位")));
    EXPECT_TRUE(TextsOf(frame).contains(QStringLiteral("审核")));
    // An unknown size: a frame and an area of no size.
    TCrossSectionArray::CreateTuKuangOlines({0, 0}, 7, texts, 1000, frame, area);
    EXPECT_NEAR(Limit(area).MaxX - Limit(area).MinX, 0, 1e-9);
}

TEST(CrossSectionSheets, TwentyTwoSectionsFillTwoA3SheetsAndGoToDxf)
{
    TCrossSectionArray series;
    series.SetDataOlinesSet(Sections(22));
    // At 1:500 in millimetres a section is drawn 60 × 16.
    const TOLines one = series.Section(1)->GetDataOlinesOfScale(2);
    const TOlinesLimit l = GetOlinesVisibleLimit(one).IsEmpty() ? Limit(one) : GetOlinesVisibleLimit(one);
    ASSERT_NEAR(l.MaxX - l.MinX, 60, 1e-6);
    ASSERT_NEAR(l.MaxY - l.MinY, 16, 1e-6);

    TLine arg;
    Parse(arg.lineStr, QStringLiteral("Text3="), QStringLiteral("路 基 横 断 面 图"));
    const TOLinesSet sheets = series.ExportToAutoCadOfFenFu(3, arg, 1000, 500);
    // 3 columns × 7 rows = 21 on the first sheet, 1 on the second, each
    // followed by its frame.
    ASSERT_EQ(sheets.size() - 1, 21 + 1 + 1 + 1);
    const TOLines& frame1 = sheets[22];
    const TOLines& frame2 = sheets[24];
    EXPECT_TRUE(TextsOf(frame1).contains(QStringLiteral("第1页")));
    EXPECT_TRUE(TextsOf(frame1).contains(QStringLiteral("共2页")));
    EXPECT_TRUE(TextsOf(frame1).contains(QStringLiteral("K0+0~K0+400")));
    EXPECT_TRUE(TextsOf(frame1).contains(QStringLiteral("比例:  1:500")));
    EXPECT_TRUE(TextsOf(frame2).contains(QStringLiteral("K0+420~K0+420")));
    // The second sheet lies 297 + 200 above the first.
    EXPECT_NEAR(Limit(frame2).MinY - Limit(frame1).MinY, 497, 1e-9);
    for (const TOLines& o : sheets)
        for (qsizetype i = 1; i < o.size(); ++i)
            EXPECT_TRUE(o[i].lsSelected);
    // Every drawing of the first sheet lies inside its drawing area.
    for (int i = 1; i <= 21; ++i) {
        const TOlinesLimit d = Limit(sheets[i]);
        EXPECT_GE(d.MinX, 25 - 1e-6);
        EXPECT_LE(d.MaxX, 410 + 1e-6);
    }

    QTemporaryDir dir;
    TDxfCadMirror doc(dir.path(), QStringLiteral("横断面"));
    const int n = ExportOlinesSetToCad(sheets, doc);
    EXPECT_EQ(n, doc.EntityCount());
    doc.Finish();
    QFile dxf(doc.DxfFileName());
    ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
    const QByteArray text = dxf.readAll();
    EXPECT_TRUE(text.contains("TEXT"));
    EXPECT_GT(n, 22 * 1);
    EXPECT_TRUE(QFile::exists(doc.ScriptFileName()));

    TCrossSectionArray empty;
    EXPECT_EQ(empty.ExportToAutoCadOfFenFu(3, arg, 1000, 500).size(), 1);
}
