// The typical-section dialog opened by a double click on a typical section:
// the page it shows, the values it opens with, and editing in place; also
// its steel pages on a placement line and the property table workbook.
#include "DispatchedFormFixture.h"
#include "sections/TypeSecFm.h"

#include "../../support/LibreOfficeSupport.h"
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/SectionData.h"
#include "sections/SteelShapes.h"
#include "sections/TypeBoxSection.h"
#include "sections/TypeSections.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class TypeSecFmTest : public DispatchedFormTest<TTypeSecFm>
{};

QList<int> VisiblePages(const TTypeSecFm& fm)
{
    QList<int> v;
    for (int i = 0; i < fm.PageControl1->count(); ++i)
        if (fm.PageControl1->isTabVisible(i))
            v << i + 1;
    return v;
}

TOLines WithType(TOLines s, double type)
{
    SetLineValue(s[1], QStringLiteral("typeSec="), type);
    return s;
}

TOLines TypeII(const TUserDefPoint& at)
{
    TTypeSecIIParams q = DefaultTypeSecIIParams();
    q[1] = 3.5;
    TOLines s;
    CreateTypeSectionOLines2(q, at, s);
    return WithType(s, 2);
}

TOLines TSection(const TUserDefPoint& at)
{
    TTSectionParams p = DefaultTSectionParams();
    p.txW = 1.4;
    p.txGenLeiH = 0.2;
    TOLines s;
    CreateTypeSectionOLines5(p, at, s);
    return WithType(s, 5);
}

TOLines TypeIV(const TUserDefPoint& at)
{
    TTypeSecIVParams p;
    p.crownH = 0.5;
    TOLines s;
    CreateTypeSectionOLines4(p, at, s);
    return WithType(s, 4);
}

TOLines TT(const TUserDefPoint& at)
{
    TTSectionParams p = DefaultTTSectionParams();
    p.rightW = 3;
    TOLines s;
    CreateTypeSectionOLines6(p, at, s);
    return WithType(s, 6);
}

} // namespace

TEST_F(TypeSecFmTest, OpensOnThePageOfItsTypeWithItsStoredValues)
{
    struct Case
    {
        TOLines section;
        int page;
        QList<QLineEdit*> TTypeSecFm::*edits;
        int edit;
        const char* expected;
    };
    // Each case changed one value from the defaults (T: the bulb width, IV:
    // the crown thickness, which the builders keep so they can be edited).
    const QList<Case> cases{{TypeII({5, 5}), 2, &TTypeSecFm::EditsII, 0, "3.5"},
                            {TypeIV({5, 5}), 4, &TTypeSecFm::EditsIV, 8, "0.5"},
                            {TSection({5, 5}), 5, &TTypeSecFm::EditsT, 0, "1.4"},
                            {TT({5, 5}), 6, &TTypeSecFm::EditsTT, 8, "3"}};
    for (const Case& c : cases) {
        ClearMylinesStore();
        AppendOlinesToMylines(c.section);
        bool shown = false;
        OpenKind(kBoxSectionOutlineKind, [&](TTypeSecFm& fm) {
            shown = true;
            EXPECT_EQ(fm.windowTitle(), QStringLiteral("典型截面"));
            EXPECT_EQ(VisiblePages(fm), QList<int>{c.page});
            EXPECT_EQ(fm.PageControl1->currentIndex(), c.page - 1);
            EXPECT_EQ((fm.*c.edits)[c.edit]->text(), QString::fromLatin1(c.expected)) << "page " << c.page;
        });
        EXPECT_TRUE(shown);
    }
}

TEST_F(TypeSecFmTest, TypeAboveTheLastPageShowsNone)
{
    AppendOlinesToMylines(WithType(TSection({0, 0}), 110));
    bool shown = false;
    OpenKind(kBoxSectionOutlineKind, [&](TTypeSecFm& fm) {
        shown = true;
        EXPECT_TRUE(VisiblePages(fm).isEmpty());
    });
    EXPECT_TRUE(shown);
}

TEST_F(TypeSecFmTest, EditingReplacesTheSectionWhereItStands)
{
    struct Case
    {
        TOLines section;
        QPushButton* TTypeSecFm::*button;
        QList<QLineEdit*> TTypeSecFm::*edits;
        int edit;
        int lines;
    };
    const QList<Case> cases{{TypeII({20, 30}), &TTypeSecFm::Button4, &TTypeSecFm::EditsII, 2, 1 + 10 + 16},
                            {TypeIV({20, 30}), &TTypeSecFm::Button7, &TTypeSecFm::EditsIV, 2, 1 + 8 + 6},
                            {TSection({20, 30}), &TTypeSecFm::Button6, &TTypeSecFm::EditsT, 1, 15},
                            {TT({20, 30}), &TTypeSecFm::Button8, &TTypeSecFm::EditsTT, 2, 25}};
    for (const Case& c : cases) {
        ClearMylinesStore();
        AppendOlinesToMylines(TOLines{TLine(), GetLineFromTwoPoint({0, 0}, {1, 1})}); // another object
        TOLines old = c.section;
        old[0].tagD = 7.5; // element 0 goes over to the new object
        AppendOlinesToMylines(old);
        const TUserDefPoint corner = GetOlinesTopLeftPoint(old);
        const double type = GetLineValue(old[1], QStringLiteral("typeSec="));
        OpenKind(kBoxSectionOutlineKind, [&](TTypeSecFm& fm) {
            (fm.*c.edits)[c.edit]->setText(QStringLiteral("3.2"));
            (fm.*c.button)->click();
        });
        ASSERT_EQ(CountOfKind(kBoxSectionOutlineKind), 1) << "type " << type;
        const TOLines now = PageObjectOfKind(kBoxSectionOutlineKind);
        ASSERT_EQ(now.size(), c.lines);
        EXPECT_DOUBLE_EQ(GetLineValue(now[1], QStringLiteral("typeSec=")), type);
        const TUserDefPoint p = GetOlinesTopLeftPoint(now);
        EXPECT_NEAR(p.X, corner.X, 1e-9);
        EXPECT_NEAR(p.Y, corner.Y, 1e-9);
        EXPECT_EQ(GetMylinesOlinesSet().size(), 3);
    }
}

TEST_F(TypeSecFmTest, TypeIEditedInPlaceKeepsItsCorner)
{
    TTypeSecIParams p = DefaultTypeSecIParams();
    TOLines s;
    CreateTypeSectionOLines1(p, {3, 4}, s);
    s = WithType(s, 1);
    s[0].tagD = 2.5;
    AppendOlinesToMylines(s);
    OpenKind(kBoxSectionOutlineKind, [&](TTypeSecFm& fm) {
        EXPECT_EQ(VisiblePages(fm), QList<int>{1});
        EXPECT_EQ(fm.CellCountI->value(), 2);
        fm.CellCountI->setValue(3);
        fm.Button1->click();
    });
    ASSERT_EQ(CountOfKind(kBoxSectionOutlineKind), 1);
    const TOLines now = PageObjectOfKind(kBoxSectionOutlineKind);
    EXPECT_DOUBLE_EQ(GetLineValue(now[1], QStringLiteral("cellCount=")), 3);
    EXPECT_EQ(now[1].ExtractPoint(0), TUserDefPoint(3, 4));
    EXPECT_EQ(now.size(), 1 + 10 + 3 * 8);
}

TEST_F(TypeSecFmTest, TypeIIWithoutBottomWidthSaysSoAndChangesNothing)
{
    AppendOlinesToMylines(TypeII({0, 0}));
    const TOLines before = PageObjectOfKind(kBoxSectionOutlineKind);
    OpenKind(kBoxSectionOutlineKind, [&](TTypeSecFm& fm) {
        fm.EditsII[2]->setText(QStringLiteral("0"));
        fm.Button4->click();
        EXPECT_FALSE(fm.result() == QDialog::Accepted);
    });
    EXPECT_EQ(CountOfKind(kBoxSectionOutlineKind), 1);
    EXPECT_EQ(PageObjectOfKind(kBoxSectionOutlineKind)[1].lineStr, before[1].lineStr);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral(" 顶、底板板宽度为0，操作失败！"));
}

TEST(TypeSecFmPictures, MissingPicturesLeaveTheirPlacesEmpty)
{
    QTemporaryDir empty;
    TTypeSecFm fm(nullptr, empty.path());
    EXPECT_EQ(fm.MissingPictures.size(), 6);
    for (QLabel* image : fm.Images)
        EXPECT_TRUE(image->pixmap().isNull());
    // The pictures beside the program are generated by the build.
    TTypeSecFm withPictures;
    EXPECT_TRUE(withPictures.MissingPictures.isEmpty())
        << withPictures.MissingPictures.join(QLatin1Char(' ')).toStdString();
}

TEST(TypeSecFmSteel, CatalogueListsFollowTheType)
{
    TTypeSecFm fm;
    EXPECT_EQ(fm.ComboBox5->count(), IBeamCount());
    EXPECT_EQ(fm.ComboBox5->currentIndex(), 24);
    fm.ComboBox4->setCurrentIndex(3); // H-beams, numbered
    EXPECT_EQ(fm.ComboBox5->count(), HBeamCount());
    EXPECT_EQ(fm.ComboBox5->itemText(0), QStringLiteral("1:") + GetSteelShapeName(sstHBeam, 1));
    EXPECT_EQ(fm.ComboBox5->currentIndex(), 19);
    fm.ComboBox6->setCurrentIndex(1); // channels on the combined page
    EXPECT_EQ(fm.ComboBox7->count(), ChannelSteelCount());
    EXPECT_EQ(fm.ComboBox7->currentIndex(), 12);
}

TEST(TypeSecFmSteel, AllHBeamPropertiesGoToAWorkbook)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    SetOutputWorkbookFolder(dir.path());
    QStringList opened;
    const TDefaultProgramOpener old = SetDefaultProgramOpener([&](const QString& f) {
        opened << f;
        return true;
    });
    TTypeSecFm fm;
    fm.ComboBox4->setCurrentIndex(3);
    fm.Button47->click();
    SetDefaultProgramOpener(old);
    SetOutputWorkbookFolder(QString());
    ASSERT_EQ(opened.size(), 1);
    const QString csv =
        ConvertWithLibreOffice(opened[0], QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    ASSERT_EQ(rows.size(), 104);
    EXPECT_TRUE(rows[0].contains(QStringLiteral("惯性矩Iz(cm4)")));
    // HW100x100: b = h = 100, tw 6, tf 8 (mm); the name and a positive area.
    EXPECT_TRUE(rows[1].join(QLatin1Char(' ')).contains(GetSteelShapeName(sstHBeam, 1)));
}

TEST(TypeSecFmSteel, TubeCircleAndRectangleAtThePlacementPoint)
{
    ClearMylinesStore();
    TTypeSecFm fm;
    fm.dirLine = GetLineFromTwoPoint({10, 20}, {12, 20});
    fm.Button39->click(); // 48 x 3.5 mm from the corner
    const TOLines rect = PageObjectOfKind(kSectionKind);
    ASSERT_GT(rect.size(), 1);
    const TSectionData d = GetSectionDataOfSecOlines(rect);
    EXPECT_NEAR(d.Area, 0.048 * 0.0035, 1e-12);
    EXPECT_EQ(d.secName, QStringLiteral("矩形截面"));
    ClearMylinesStore();
    TTypeSecFm tube;
    tube.dirLine = fm.dirLine;
    tube.Button13->click();
    const TOLines t = PageObjectOfKind(kSectionKind);
    ASSERT_GT(t.size(), 1);
    const double pi = std::acos(-1.0);
    EXPECT_NEAR(GetSectionDataOfSecOlines(t).Area, pi / 4 * (0.048 * 0.048 - 0.041 * 0.041), 1e-9);
    EXPECT_DOUBLE_EQ(GetLineValue(t[1], QStringLiteral("isSymbol=")), 8);
    ClearMylinesStore();
}
