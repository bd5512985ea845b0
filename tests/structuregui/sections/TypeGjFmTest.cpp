// The rebar layout dialog reached from the typical-section dialog opened on
// a type-I section: the section is placed, the layout goes onto the page,
// and a layout it cannot make leaves the page as it was. The layouts are
// rendered for review.
#include "PageRender.h"
#include "DispatchedFormFixture.h"
#include "sections/TypeGjFm.h"
#include "sections/TypeSecFm.h"

#include "canvas/Canvas.h"
#include "kernel/DimensionObjects.h"
#include "kinds/ObjectRenderDispatch.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/TypeBoxSection.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {

class TypeGjFmTest : public DispatchedFormTest<TTypeSecFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest<TTypeSecFm>::SetUp();
        PlaceSection();
    }
    static void PlaceSection()
    {
        TOLines s;
        CreateTypeSectionOLines1(DefaultTypeSecIParams(), {3, 4}, s); // with its flange root: 10 lines
        SetLineValue(s[1], QStringLiteral("typeSec="), 1);
        AppendOlinesToMylines(s);
    }
    // Double click on the section, "钢筋布置(&B)" in the typical-section
    // dialog, then the layout dialog it opens.
    void Reinforce(const std::function<void(TTypeSecFm&)>& onSection, const std::function<void(TTypeGjFm&)>& onLayout,
                   double viewScale = 0.008)
    {
        drive = [&](QDialog& d) {
            if (auto* gj = dynamic_cast<TTypeGjFm*>(&d)) {
                ++layoutOpened;
                onLayout(*gj);
                return gj->result();
            }
            auto& fm = dynamic_cast<TTypeSecFm&>(d);
            onSection(fm);
            fm.Button9->click();
            sectionAccepted = fm.result() == QDialog::Accepted;
            return fm.result();
        };
        // The page's view at a scale (drawing units a pixel).
        TDrawContext view = DrawContext();
        view.Scale = viewScale;
        DrawContextScope scope(view);
        TOLines o = PageObjectOfKind(kBoxSectionOutlineKind);
        ActiveOlinesForm(o);
    }
    static int Named(const QString& name, int kind)
    {
        int n = 0;
        for (const TOLines& o : GetMylinesOlinesSet())
            n += o.size() > 1 && o[1].LineGroupUseType == kind && GetLineAngleBracketText(o[1]) == name;
        return n;
    }
    // The page drawn over x0..x0 + w, y0..y0 + h (metres) at the scale,
    // saved for review.
    static QImage Render(const QString& name, double x0, double y0, double w, double h, double scale)
    {
        TDrawContext c;
        c.X0 = x0;
        c.Y0 = y0;
        c.Scale = scale;
        c.Width = int(w / scale);
        c.Height = int(h / scale);
        DrawContextScope scope(c);
        QImage image = DrawInCurrentView(GetMylinesOlinesSet(), c.Width, c.Height);
        QDir().mkpath(QStringLiteral("review"));
        image.save(QStringLiteral("review/type-gj-%1.png").arg(name));
        return image;
    }
    static int Reddish(const QImage& im, QRect r)
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c(im.pixel(x, y));
                n += c.red() > 150 && c.green() < 110 && c.blue() < 110;
            }
        return n;
    }

    int layoutOpened = 0;
    bool sectionAccepted = false;
};

} // namespace

TEST_F(TypeGjFmTest, ReachedFromTheSectionDialogLaysOutTheSection)
{
    struct Case
    {
        int count;
        int n1;       // N1 dots on the page
        int stirrups; // N15 objects
    };
    for (const Case& c : QList<Case>{{5, 18, 6}, {3, 12, 3}, {7, 24, 9}}) {
        ClearMylinesStore();
        PlaceSection();
        layoutOpened = 0;
        Reinforce([](TTypeSecFm& fm) { EXPECT_FALSE(fm.Button9->isHidden()); },
                  [&](TTypeGjFm& gj) {
                      EXPECT_EQ(gj.windowTitle(), QStringLiteral("典型截面钢筋布置"));
                      EXPECT_EQ(gj.PageControl1->tabText(0), QStringLiteral("箱型截面钢筋布置"));
                      EXPECT_FALSE(gj.PageControl1->isTabVisible(1));
                      EXPECT_EQ(gj.WebCount->value(), 5);
                      // The section handed over is the plain outline of 8 lines.
                      EXPECT_EQ(gj.typeSecOlines.size(), 1 + 8 + 16);
                      gj.WebCount->setValue(c.count);
                      gj.Button3->click();
                      EXPECT_EQ(gj.result(), QDialog::Accepted);
                  });
        EXPECT_EQ(layoutOpened, 1);
        EXPECT_TRUE(sectionAccepted);
        // The section was replaced where it stood.
        ASSERT_EQ(CountOfKind(kBoxSectionOutlineKind), 1);
        const TOLines s = PageObjectOfKind(kBoxSectionOutlineKind);
        EXPECT_EQ(s.size(), 1 + 8 + 16);
        EXPECT_EQ(s[1].ExtractPoint(0), TUserDefPoint(3, 4));
        EXPECT_EQ(Named(QStringLiteral("N1"), kGjDotKind), c.n1) << c.count;
        EXPECT_EQ(Named(QStringLiteral("N4"), kGjDotKind), c.n1) << c.count;
        EXPECT_EQ(Named(QStringLiteral("N15"), kTendonKind), c.stirrups) << c.count;
        EXPECT_EQ(Named(QStringLiteral("N14"), kTendonKind), 8);
        EXPECT_EQ(CountOfKind(kDimensionKind), 19);
        const TWindowData* w = pm.GetActiveWindowData();
        ASSERT_NE(w, nullptr);
        EXPECT_DOUBLE_EQ(w->fontSize, 0.12);
        EXPECT_DOUBLE_EQ(w->jrSize, 0.012);

        const QImage whole = Render(QStringLiteral("whole-%1").arg(c.count), 1, -0.5, 18, 7.5, 0.008);
        const QImage web = Render(QStringLiteral("web1-%1").arg(c.count), 5.3, 1.5, 1.4, 2.7, 0.0015);
        Render(QStringLiteral("web3-%1").arg(c.count), 13.4, 1.5, 1.4, 2.7, 0.0015);
        // Dots and bars in red in the first web, none outside the section.
        EXPECT_GT(Reddish(web, QRect(100, 100, 600, 1500)), 1000);
        EXPECT_EQ(Reddish(whole, QRect(0, 0, 100, 100)), 0);
    }
}

// The layout made while the page is zoomed out to a whole route (half a
// metre a pixel), at a section's zoom and zoomed in: its dimensions are the
// same each time, their text beside the marks' text height of the page and
// their extension lines reaching past them by less than half the nearest
// dimension's offset (0.7 m).
TEST_F(TypeGjFmTest, DimensionsKeepToTheSectionAtAnyZoom)
{
    QList<double> heights;
    for (const double scale : {0.5, 0.008, 0.002}) {
        ClearMylinesStore();
        PlaceSection();
        ActiveDimLine() = TLine(); // a page without dimensions yet
        Reinforce([](TTypeSecFm&) {}, [](TTypeGjFm& gj) { gj.Button3->click(); }, scale);
        const TWindowData* w = pm.GetActiveWindowData();
        ASSERT_NE(w, nullptr);
        int dims = 0;
        for (const TOLines& o : GetMylinesOlinesSet()) {
            if (o.size() < 4 || o[1].LineGroupUseType != kDimensionKind)
                continue;
            ++dims;
            const double textH = GetLineValue(o[1], QStringLiteral("textH="));
            EXPECT_GE(textH, w->fontSize) << scale;
            EXPECT_LE(textH, 2 * w->fontSize) << scale;
            EXPECT_LT(GetLineValue(o[1], QStringLiteral("dimH=")), 0.7 / 2) << scale;
            if (dims == 1)
                heights << textH;
        }
        EXPECT_EQ(dims, 19) << scale;
    }
    ASSERT_EQ(heights.size(), 3);
    EXPECT_DOUBLE_EQ(heights[0], heights[1]);
    EXPECT_DOUBLE_EQ(heights[2], heights[1]);
}

TEST_F(TypeGjFmTest, EndSectionIsPlacedAndItsLayoutHasNoHaunchBars)
{
    Reinforce([](TTypeSecFm& fm) { fm.EndSection->setChecked(true); }, [](TTypeGjFm& gj) { gj.Button3->click(); });
    ASSERT_EQ(CountOfKind(kBoxSectionOutlineKind), 1);
    const TOLines s = PageObjectOfKind(kBoxSectionOutlineKind);
    EXPECT_EQ(s.size(), 1 + 8 + 2 * 4); // cells without haunches
    EXPECT_EQ(Named(QStringLiteral("N14"), kTendonKind), 0);
    EXPECT_EQ(Named(QStringLiteral("N3"), kGjDotKind), 2 * 25);
    Render(QStringLiteral("end"), 1, -0.5, 18, 7.5, 0.008);
}

TEST_F(TypeGjFmTest, ALayoutItCannotMakeLeavesThePageAsItWas)
{
    const TOLinesSet before = GetMylinesOlinesSet();
    TWindowData* w = pm.GetActiveWindowData();
    ASSERT_NE(w, nullptr);
    w->fontSize = 0.3;
    TTypeGjFm gj;
    gj.typeSecOlines = PageObjectOfKind(kBoxSectionOutlineKind); // 10 outline lines
    gj.Button3->click();
    EXPECT_NE(gj.result(), QDialog::Accepted);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("不是典型截面I的对象（外轮廓须为8条线），操作失败"));
    EXPECT_EQ(GetMylinesOlinesSet().size(), before.size());
    EXPECT_DOUBLE_EQ(w->fontSize, 0.3);
    // Closing creates nothing.
    gj.Button1->click();
    EXPECT_EQ(GetMylinesOlinesSet().size(), before.size());
}

// A clear distance below 0 or a bar spacing of 0, typed, is refused by its
// caption and value before anything is laid out.
TEST_F(TypeGjFmTest, DistancesBelowZeroAndSpacingsOfZeroAreRefusedByName)
{
    const TOLinesSet before = GetMylinesOlinesSet();
    TTypeGjFm gj;
    gj.typeSecOlines = PageObjectOfKind(kBoxSectionOutlineKind);
    const struct
    {
        QLineEdit* TTypeGjFm::*edit;
        const char* typed;
        const char16_t* said;
    } cases[] = {
        {&TTypeGjFm::NetDisEdit, "-5", u"“外侧钢筋静距：”的值“-5”超出范围（0至1E15），请重新输入！"},
        {&TTypeGjFm::OutDisEdit, "-5",
         u"“纵向钢筋中心到边缘的最小水平距离：”的值“-5”超出范围（0至1E15），请重新输入！"},
        {&TTypeGjFm::TpSegEdit, "0", u"“上缘纵向钢筋间距：”的值“0”必须大于0，请重新输入！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* e = gj.*c.edit;
        const QString kept = e->text();
        e->clear();
        QTest::keyClicks(e, QString::fromLatin1(c.typed));
        MessageRecorder::current()->clear();
        gj.Button3->click();
        EXPECT_NE(gj.result(), QDialog::Accepted);
        EXPECT_EQ(MessageRecorder::current()->lastText(), QString::fromUtf16(c.said));
        EXPECT_EQ(GetMylinesOlinesSet().size(), before.size());
        e->setText(kept);
    }
}
