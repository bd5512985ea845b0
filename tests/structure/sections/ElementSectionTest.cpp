// Element sections rebuilt from the element's keys, the custom sections of
// the project by code, and the section table written to a workbook.
#include "WorkbookExportScope.h"
#include "LibreOfficeSupport.h"
#include "ProjectFixture.h"
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "objects/GeoObjects.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/ElementSection.h"
#include "sections/SectionData.h"
#include "sections/SteelSections.h"
#include "select/OlinesSelect.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TLine Element(std::initializer_list<std::pair<const char*, double>> keys, int number = 1)
{
    TLine l;
    l.Points[0] = {0, 0};
    l.Points[1] = {1, 0};
    l.LineGroupUseType = 20;
    l.LineGroupTag = number;
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
    return l;
}

double Area(const TOLines& s) { return GetSectionDataOfSecOlines(s).Area; }
double Height(const TOLines& s) { return GetOlinesLimit(s).MaxY - GetOlinesLimit(s).MinY; }

// A custom section object: a rectangle w × h carrying the code, told apart by its colour.
TOLines Custom(int code, double w, double h, TColor colour)
{
    TOLines s = CreateRectangleSecOlines(h, w);
    SetLineValue(s[1], QStringLiteral("xgLx="), code);
    for (qsizetype i = 1; i < s.size(); ++i)
        s[i].LineColor = colour;
    return s;
}

class ElementSections : public ::testing::Test
{
protected:
    // The catalogue reads the project's pages as the installed program does.
    void SetUp() override
    {
        ClearMylinesStore();
        SetAllPagesObjectsSource([](int kind) { return GetAllPagesOlinesSetOfUseType(kind); });
    }
    void TearDown() override
    {
        SetAllPagesObjectsSource({});
        ClearMylinesStore();
    }
    ProgramProjectScope m_project;
};

} // namespace

TEST_F(ElementSections, StandardShapesPlatesTubesAndDoubling)
{
    const TElementSection es;
    const double pi = std::numbers::pi;
    // Tube 609 × 16: ring area from the two diameters.
    const TOLines tube = es.ExtractElementSecOlines(Element({{"xgLx=", 501}, {"W1=", 0.609}, {"H1=", 0.016}}));
    EXPECT_NEAR(Area(tube), pi / 4 * (0.609 * 0.609 - 0.577 * 0.577), 1e-6);
    EXPECT_NEAR(Height(tube), 0.609, 1e-6);

    // Two catalogue channels; with a top plate 0.3 × 0.01 the plate's area more.
    const TOLines one = es.ExtractElementSecOlines(Element({{"xgLx=", 2}, {"xgGg=", 4}, {"nSec=", 1}}));
    ASSERT_GT(one.size(), 1);
    const TOLines two =
        es.ExtractElementSecOlines(Element({{"xgLx=", 2}, {"xgGg=", 4}, {"nSec=", 2}, {"JianJu=", 0.2}}));
    EXPECT_NEAR(Area(two), 2 * Area(one), 1e-9);
    EXPECT_NEAR(GetOlinesLimit(two).MaxX - GetOlinesLimit(two).MinX,
                0.2 + 2 * (GetOlinesLimit(one).MaxX - GetOlinesLimit(one).MinX), 1e-9);
    const TOLines plated = es.ExtractElementSecOlines(
        Element({{"xgLx=", 2}, {"xgGg=", 4}, {"nSec=", 2}, {"JianJu=", 0.2}, {"W1=", 0.3}, {"H1=", 0.01}}));
    EXPECT_NEAR(Area(plated), 2 * Area(one) + 0.3 * 0.01, 1e-9);

    // The H-beam is code 4 for elements: with plates it is the H-beam plus the plates.
    const TOLines h = es.ExtractElementSecOlines(Element({{"xgLx=", 4}, {"xgGg=", 1}, {"nSec=", 1}}));
    ASSERT_GT(h.size(), 1);
    const TOLines hp = es.ExtractElementSecOlines(
        Element({{"xgLx=", 4}, {"xgGg=", 1}, {"nSec=", 1}, {"W1=", 0.2}, {"H1=", 0.01}, {"W2=", 0.25}, {"H2=", 0.02}}));
    EXPECT_NEAR(Area(hp), Area(h) + 0.2 * 0.01 + 0.25 * 0.02, 1e-9);
    EXPECT_NEAR(Height(hp), Height(h) + 0.03, 1e-9);
    EXPECT_EQ(GetLineValue(hp[1], QStringLiteral("xgLx=")), 4);

    // Pinned shape-code table: which builder kind each element code reaches.
    const std::pair<int, int> kinds[] = {{1, 1}, {2, 2}, {3, 0}, {4, 3}, {5, 0}, {6, 0}, {600, 0}};
    for (const auto& [code, kind] : kinds)
        EXPECT_EQ(CombinedSteelKindOfShapeCode(code), kind) << code;
    // An angle has no plated form: no section rather than an H-beam.
    EXPECT_EQ(es.ExtractElementSecOlines(Element({{"xgLx=", 3}, {"xgGg=", 1}, {"W1=", 0.2}, {"H1=", 0.01}})).size(), 0);
    // Plates whose sums are 0 but not all four 0 name no section.
    EXPECT_EQ(es.ExtractElementSecOlines(Element({{"xgLx=", 1}, {"xgGg=", 1}, {"W1=", 0.1}, {"H1=", -0.1}})).size(), 0);

    // Doubling a 1 m high rectangle: twice the area, a copy 1 lower.
    const TOLines rect = es.ExtractElementSecOlines(Element({{"xgLx=", 502}, {"W1=", 0.5}, {"H1=", 1}}));
    const TOLines twice =
        es.ExtractElementSecOlines(Element({{"xgLx=", 502}, {"W1=", 0.5}, {"H1=", 1}, {"JiaQiangSec=", 1}}));
    EXPECT_NEAR(Area(rect), 0.5, 1e-9);
    EXPECT_NEAR(Area(twice), 1.0, 1e-9);
    EXPECT_NEAR(Height(twice), 2.0, 1e-9);
    EXPECT_EQ(GetLineValue(twice[1], QStringLiteral("COM=")), 1);
}

TEST_F(ElementSections, CustomCodesFromSixHundredComeFromTheProject)
{
    AppendOlinesToMylines(Custom(601, 0.4, 0.8, 3));
    AppendOlinesToMylines(Custom(601, 1, 1, 4));
    AppendOlinesToMylines(Custom(600, 0.2, 0.5, 5));
    TElementSection es;
    EXPECT_EQ(TElementSection::ExtractAllSecOlinesSetInTarvola().size() - 1, 3);
    const TOLines s601 = es.ExtractElementSecOlines(Element({{"xgLx=", 601}}));
    ASSERT_GT(s601.size(), 1);
    EXPECT_EQ(s601[1].LineColor, 3);
    // 600 is custom too, not a steel shape.
    EXPECT_NEAR(Area(es.ExtractElementSecOlines(Element({{"xgLx=", 600}, {"W1=", 0.3}, {"H1=", 0.3}}))), 0.1, 1e-9);
    EXPECT_EQ(es.ExtractElementSecOlines(Element({{"xgLx=", 602}})).size(), 0);

    es.EleOlines = {TLine(), Element({{"xgLx=", 601}}, 7), Element({{"xgLx=", 602}}, 8),
                    Element({{"xgLx=", 502}, {"W1=", 0.2}, {"H1=", 0.4}}, 9)};
    const TOLinesSet all = es.ExtractAllElementSecOlinesSet();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(GetLineValue(all[1][1], QStringLiteral("IE=")), 7);
    EXPECT_EQ(GetLineValue(all[2][1], QStringLiteral("IE=")), 9);
}

TEST_F(ElementSections, SectionTableReadBackBySpreadsheetProgram)
{
    AppendOlinesToMylines(Custom(600, 0.4, 0.8, 3));
    TElementSection es;
    es.EleOlines = {TLine(), Element({{"xgLx=", 600}}, 3), Element({{"xgLx=", 501}, {"W1=", 0.609}, {"H1=", 0.016}}, 4),
                    Element({{"xgLx=", 5}, {"xgGg=", 1}, {"nSec=", 1}}, 5),
                    Element({{"xgLx=", 4}, {"xgGg=", 1}, {"nSec=", 1}, {"W1=", 0.2}, {"H1=", 0.01}}, 6)};
    const TStrTable t = es.GetElementOlinesSectionTable();
    ASSERT_EQ(t.size(), 6);
    EXPECT_EQ(t[1][1], QStringLiteral("单元号"));
    EXPECT_EQ(t[1][13], QStringLiteral(" 截面高（cm）"));
    EXPECT_EQ(t[2].mid(1, 9), (QStringList{"3", "自定义截面", "-", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(t[2][10], QStringLiteral("3200"));
    EXPECT_EQ(t[2][12], QStringLiteral("40"));
    EXPECT_EQ(t[2][13], QStringLiteral("80"));
    EXPECT_EQ(t[3][2], QStringLiteral("园环"));
    EXPECT_EQ(t[3][5], QStringLiteral("60.9"));
    EXPECT_EQ(t[4][2], QStringLiteral("5"));
    EXPECT_EQ(t[5][2], QStringLiteral("H型钢"));
    EXPECT_EQ(t[5][5], QStringLiteral("20"));
    EXPECT_FALSE(t[5][3].isEmpty());

    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    es.CreateElementOlinesSectionExcellTable();
    ASSERT_EQ(opened.size(), 1);
    const QString csv =
        ConvertWithLibreOffice(opened[0], QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows[0].value(1), QStringLiteral("单元号"));
    EXPECT_EQ(rows[1].value(2), QStringLiteral("自定义截面"));
    EXPECT_DOUBLE_EQ(rows[1].value(10).toDouble(), 3200);
    EXPECT_EQ(rows[2].value(2), QStringLiteral("园环"));
    EXPECT_NEAR(rows[2].value(10).toDouble(), std::numbers::pi / 4 * (60.9 * 60.9 - 57.7 * 57.7), 1e-3);
    EXPECT_EQ(rows[4].value(2), QStringLiteral("H型钢"));
}
