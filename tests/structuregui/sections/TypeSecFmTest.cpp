// The typical-section dialog opened by a double click on a typical section:
// the page it shows, the values it opens with, and editing in place; also
// its steel pages on a placement line and the property table workbook.
#include "PageRender.h"
#include "WorkbookExportScope.h"
#include "DispatchedFormFixture.h"
#include "sections/TypeSecFm.h"

#include "../../support/LibreOfficeSupport.h"
#include "canvas/Canvas.h"
#include "frames/BoundFrames.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/DrawContext.h"
#include "tables/OlinesTables.h"
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/SectionData.h"
#include "sections/ClosedOutlines.h"
#include "sections/SteelSections.h"
#include "sections/SteelShapes.h"
#include "sections/TypeBoxSection.h"
#include "sections/TypeSections.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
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

QString Cell(const QTableWidget* g, int row)
{
    const QTableWidgetItem* it = g->item(row - 1, 0);
    return it ? it->text() : QString();
}

TOLines Drawn(const TOLines& o)
{
    TOLines r{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (!o[i].lsDeleted)
            r.append(o[i]);
    return r;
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
            // The parameters are labelled in words, not by the keys they are stored under.
            QStringList labels;
            for (int page = 0; page < 6; ++page)
                for (const QLabel* l : fm.PageControl1->widget(page)->findChildren<QLabel*>())
                    labels << l->text();
            for (const QString& l : labels)
                EXPECT_FALSE(l.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3,}")))) << l.toStdString();
            for (const char16_t* l : {u"梁高:", u"底板宽:", u"翼缘变厚:", u"翼缘根部高:"})
                EXPECT_TRUE(labels.contains(QString::fromUtf16(l))) << QString::fromUtf16(l).toStdString();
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

// A girder height typed at or below 0 draws a self-crossing box, and one of
// 1e308 a box no view can show: creating refuses it naming the field and the
// value, and the section stays.
TEST_F(TypeSecFmTest, GirderHeightNotAboveZeroIsRefusedByName)
{
    TOLines s;
    CreateTypeSectionOLines1(DefaultTypeSecIParams(), {3, 4}, s);
    AppendOlinesToMylines(WithType(s, 1));
    const TOLines before = PageObjectOfKind(kBoxSectionOutlineKind);
    QStringList said;
    OpenKind(kBoxSectionOutlineKind, [&](TTypeSecFm& fm) {
        for (const char* typed : {"-2", "0", "1e308"}) {
            fm.EditsI[0]->setFocus();
            fm.EditsI[0]->selectAll();
            QTest::keyClicks(fm.EditsI[0], QString::fromLatin1(typed));
            MessageRecorder::current()->clear();
            QTest::mouseClick(fm.Button1, Qt::LeftButton);
            said << MessageRecorder::current()->lastText();
            EXPECT_EQ(fm.EditsI[0]->text(), QString::fromLatin1(typed));
        }
    });
    EXPECT_EQ(said, (QStringList{QStringLiteral("“梁高:”的值“-2”必须大于0，请重新输入！"),
                                 QStringLiteral("“梁高:”的值“0”必须大于0，请重新输入！"),
                                 QStringLiteral("“梁高:”的值“1e308”超出范围（-1E15至1E15），请重新输入！")}));
    ASSERT_EQ(CountOfKind(kBoxSectionOutlineKind), 1);
    EXPECT_EQ(PageObjectOfKind(kBoxSectionOutlineKind)[1].lineStr, before[1].lineStr);
}

// Every other size of type I typed below 0 (and a bottom, plate or side web
// of 0) is refused naming its field; the section stays as it was.
TEST_F(TypeSecFmTest, TypeISizesBelowZeroAreRefusedByName)
{
    TOLines s;
    CreateTypeSectionOLines1(DefaultTypeSecIParams(), {3, 4}, s);
    AppendOlinesToMylines(WithType(s, 1));
    const TOLines before = PageObjectOfKind(kBoxSectionOutlineKind);
    QStringList said, expected;
    OpenKind(kBoxSectionOutlineKind, [&](TTypeSecFm& fm) {
        for (qsizetype k = 1; k < fm.EditsI.size(); ++k) {
            QLineEdit* e = fm.EditsI[k];
            const QString label = e->property("fieldLabel").toString(), kept = e->text();
            const bool solid = k == 1 || k == 2 || k == 3 || k == 11;
            for (const char* typed : {"-0.1", "0"}) {
                if (QByteArray(typed) == "0" && !solid)
                    continue;
                e->setText(QString::fromLatin1(typed));
                MessageRecorder::current()->clear();
                QTest::mouseClick(fm.Button1, Qt::LeftButton);
                said << MessageRecorder::current()->lastText();
                expected << (QByteArray(typed) == "0" || solid
                                 ? QStringLiteral("“%1”的值“%2”必须大于0，请重新输入！")
                                       .arg(label, QString::fromLatin1(typed))
                                 : QStringLiteral("“%1”的值“%2”超出范围（0至1E15），请重新输入！")
                                       .arg(label, QString::fromLatin1(typed)));
            }
            e->setText(kept);
        }
    });
    EXPECT_EQ(said, expected);
    ASSERT_EQ(CountOfKind(kBoxSectionOutlineKind), 1);
    EXPECT_EQ(PageObjectOfKind(kBoxSectionOutlineKind)[1].lineStr, before[1].lineStr);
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

// The plate typed as the top plate lies on top of the shape, the bottom one
// below it, and a bottom plate alone is made too.
TEST(TypeSecFmSteel, CoverPlatesLieWhereTheirFieldsSay)
{
    const struct
    {
        const char *topW, *topH, *btmW, *btmH;
    } cases[] = {{"200", "20", "120", "10"}, {"0", "0", "150", "12"}, {"160", "14", "0", "0"}};
    for (const auto& c : cases) {
        ClearMylinesStore();
        TTypeSecFm fm;
        fm.dirLine = GetLineFromTwoPoint({10, 20}, {12, 20});
        TOLines shape;
        CreateIBeamSecOlines({0, 0}, GetSteelShapeIndex(fm.ComboBox7->currentText()), 1, 0, shape);
        const TSectionData beam = GetSectionDataOfSecOlines(CreateSectionOlinesFromOutline(shape, true));
        const double H = GetOlinesLimit(shape).MaxY - GetOlinesLimit(shape).MinY;
        for (auto [e, t] :
             {std::pair{fm.Edit61, c.topW}, {fm.Edit62, c.topH}, {fm.Edit63, c.btmW}, {fm.Edit64, c.btmH}})
            e->setText(QString::fromLatin1(t));
        QTest::mouseClick(fm.Button53, Qt::LeftButton);
        const TOLines s = PageObjectOfKind(kSectionKind);
        ASSERT_GT(s.size(), 1) << c.topW;
        const double tw = QByteArray(c.topW).toDouble() / 1000, th = QByteArray(c.topH).toDouble() / 1000;
        const double bw = QByteArray(c.btmW).toDouble() / 1000, bh = QByteArray(c.btmH).toDouble() / 1000;
        const TOlinesLimit box = GetOlinesLimit(s);
        EXPECT_NEAR(box.MaxY - box.MinY, H + th + bh, 1e-9) << c.topW;
        // Centroid height above the bottom: plates at the top and at the bottom.
        const double A = beam.Area + tw * th + bw * bh;
        const double y = (beam.Area * (bh + beam.secYx) + tw * th * (bh + H + th / 2) + bw * bh * bh / 2) / A;
        const TSectionData d = GetSectionDataOfSecOlines(s);
        EXPECT_NEAR(d.Area, A, 1e-9) << c.topW;
        EXPECT_NEAR(d.secYx, y, 1e-6) << c.topW;
    }
    // A negative gap or plate size is refused by name and nothing is placed.
    ClearMylinesStore();
    TTypeSecFm fm;
    fm.dirLine = GetLineFromTwoPoint({10, 20}, {12, 20});
    for (QLineEdit* e : {fm.Edit60, fm.Edit61, fm.Edit62, fm.Edit63, fm.Edit64}) {
        const QString before = e->text();
        e->setText(QStringLiteral("-10"));
        MessageRecorder::current()->clear();
        QTest::mouseClick(fm.Button53, Qt::LeftButton);
        EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("的值“-10”")))
            << before.toStdString();
        EXPECT_TRUE(PageObjectOfKind(kSectionKind).size() < 2);
        e->setText(before);
    }
    ClearMylinesStore();
}

TEST(TypeSecFmSteel, AllHBeamPropertiesGoToAWorkbook)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    TTypeSecFm fm;
    fm.ComboBox4->setCurrentIndex(3);
    fm.Button47->click();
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

TEST(TypeSecFmRailway, SectionFromTheTableAtThePlacementPointAsDrawn)
{
    ClearMylinesStore();
    TTypeSecFm fm;
    ASSERT_EQ(fm.StringGrid1->rowCount(), 17);
    EXPECT_EQ(fm.StringGrid1->verticalHeaderItem(0)->text(), QStringLiteral("(1)"));
    EXPECT_EQ(fm.StringGrid1->horizontalHeaderItem(0)->text(), QStringLiteral("数值"));
    EXPECT_EQ(Cell(fm.StringGrid1, 1), QStringLiteral("12.2"));
    EXPECT_EQ(Cell(fm.StringGrid1, 17), QStringLiteral("2.832"));
    EXPECT_FALSE(fm.Image10->pixmap().isNull());
    fm.Image10->pixmap().save(QCoreApplication::applicationDirPath() + QStringLiteral("/type10-picture.png"));
    fm.dirLine = GetLineFromTwoPoint({10, 20}, {12, 20});
    fm.Button12->click();
    EXPECT_EQ(fm.result(), QDialog::Accepted);
    ASSERT_EQ(CountOfKind(kBoxSectionOutlineKind), 1);
    const TOLines s = PageObjectOfKind(kBoxSectionOutlineKind);
    EXPECT_DOUBLE_EQ(GetLineValue(s[1], QStringLiteral("typeSec=")), 10);
    const TOLines drawn = Drawn(s);
    EXPECT_EQ(s.size() - drawn.size(), 17); // the table's cells
    const TUserDefPoint corner = GetOlinesTopLeftPoint(drawn);
    EXPECT_NEAR(corner.X, 10, 1e-9);
    EXPECT_NEAR(corner.Y, 20, 1e-9);
    EXPECT_NEAR(GetOlinesWidth(drawn), 12.2, 1e-9);
    EXPECT_NEAR(GetOlinesHeight(drawn), 0.058 + 2.832, 1e-9);

    // The section as the page draws it, 40 pixels per metre.
    TDrawContext view;
    view.Scale = 1.0 / 40;
    view.X0 = 9;
    view.Y0 = 16.5;
    view.Width = 560;
    view.Height = 180;
    DrawContextScope scope(view);
    QImage image = DrawInCurrentView(GetMylinesOlinesSet(), 560, 180);
    image.save(QCoreApplication::applicationDirPath() + QStringLiteral("/type10-section.png"));
    // Down the centre line (x = 16.1): the deck's top, the top slab's
    // underside 0.43 lower, the bottom slab's top and the bottom 0.3 apart;
    // nothing drawn inside the cell or beyond the wing tips.
    const auto px = [&](double x) { return int(std::lround((x - view.X0) / view.Scale)); };
    const auto py = [&](double y) { return int(std::lround(image.height() - (y - view.Y0) / view.Scale)); };
    const auto inked = [&](double x, double y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (qGray(image.pixel(px(x) + dx, py(y) + dy)) < 160)
                    return true;
        return false;
    };
    const double tip = 20 - 0.058; // the corner placed is the deck's top at the centre
    for (double y : {tip + 0.058, tip + 0.058 - 0.43, tip - 2.832 + 0.3, tip - 2.832})
        EXPECT_TRUE(inked(16.1, y)) << y;
    EXPECT_FALSE(inked(16.1, tip - 1.4));
    EXPECT_FALSE(inked(9.5, tip - 1.4));
    // The wing tips 12.2 apart, 0.249 thick.
    EXPECT_TRUE(inked(10, tip - 0.12));
    EXPECT_TRUE(inked(22.2, tip - 0.12));
    ClearMylinesStore();
}

TEST_F(TypeSecFmTest, RailwaySectionOpensWithItsTableAndIsReplacedInPlace)
{
    {
        TTypeSecFm fm;
        fm.dirLine = GetLineFromTwoPoint({3, 4}, {5, 4});
        fm.StringGrid1->item(16, 0)->setText(QStringLiteral("3"));
        fm.Button12->click();
    }
    ASSERT_EQ(CountOfKind(kBoxSectionOutlineKind), 1);
    const TUserDefPoint corner = GetOlinesTopLeftPoint(Drawn(PageObjectOfKind(kBoxSectionOutlineKind)));
    OpenKind(kBoxSectionOutlineKind, [&](TTypeSecFm& fm) {
        EXPECT_EQ(VisiblePages(fm), QList<int>{10});
        EXPECT_EQ(fm.StringGrid1->verticalHeaderItem(16)->text(), QStringLiteral("(17)"));
        EXPECT_EQ(Cell(fm.StringGrid1, 17), QStringLiteral("3"));
        EXPECT_EQ(Cell(fm.StringGrid1, 1), QStringLiteral("12.2"));
        fm.StringGrid1->item(0, 0)->setText(QStringLiteral("13"));
        fm.Button12->click();
    });
    ASSERT_EQ(CountOfKind(kBoxSectionOutlineKind), 1);
    const TOLines now = Drawn(PageObjectOfKind(kBoxSectionOutlineKind));
    EXPECT_NEAR(GetOlinesWidth(now), 13, 1e-9);
    EXPECT_NEAR(GetOlinesHeight(now), 3 + 0.02 * (6.5 - 1.8) - 0.028, 1e-9);
    const TUserDefPoint p = GetOlinesTopLeftPoint(now);
    EXPECT_NEAR(p.X, corner.X, 1e-9);
    EXPECT_NEAR(p.Y, corner.Y, 1e-9);
}

TEST_F(TypeSecFmTest, RailwayCellThatIsNoNumberLeavesThePage)
{
    AppendOlinesToMylines(TOLines{TLine(), GetLineFromTwoPoint({0, 0}, {1, 1})});
    const int lines = int(GetMylinesOlinesSet().size());
    TTypeSecFm fm;
    fm.StringGrid1->item(5, 0)->setText(QStringLiteral("0.5m"));
    fm.Button12->click();
    EXPECT_NE(fm.result(), QDialog::Accepted);
    EXPECT_EQ(int(GetMylinesOlinesSet().size()), lines);
    EXPECT_EQ(CountOfKind(kBoxSectionOutlineKind), 0);
    EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
}
