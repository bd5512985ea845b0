// The bridge temporary-structure form, opened by a double click on its mode
// object in the frame of a generated bracket: it reopens on the page last
// used, refuses a frame without exactly one section, takes the lowest element
// model as the main one, writes the bracket's Midas 3D stream to the text
// sink (compared whole with tests/data/tempworks/supports/bracket-3d.mct),
// and leaves the page as it was after a failed click.
#include "DispatchedFormFixture.h"
#include "ClosedOutlineFixture.h"
#include "GoldenText.h"
#include "MctStreamChecks.h"
#include "MctStreamReader.h"
#include "supports/BridgeTemStrctureFm.h"

#include "bars/StreamText.h"
#include "builders/EleNumbering.h"
#include "falsework/supportmodels/CalculateModel.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTextBrowser>

namespace {

// The page as text: every line's property text, object by object.
QStringList Texts(const TOLinesSet& set)
{
    QStringList t;
    for (const TOLines& o : set) {
        t.append(QStringLiteral("-"));
        for (qsizetype i = 1; i < o.size(); ++i)
            t.append(o[i].lineStr);
    }
    return t;
}

constexpr int kModeKind = kBridgeTemStructureCalcKind;

TOLines OfKind(TOLines o, int kind)
{
    for (qsizetype k = 1; k < o.size(); ++k)
        o[k].LineGroupUseType = kind;
    return o;
}

TOLines Rectangle(double x0, double y0, double x1, double y1, int kind)
{
    return OfKind(ClosedChain({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}), kind);
}

TOLines Feature(int code, TUserDefPoint a, TUserDefPoint b)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineGroupUseType = kTempStructureFeatureKind;
    SetLineValue(l, QStringLiteral("TZX="), code);
    return {TLine(), l};
}

TOLines SteelSection(int type, double x)
{
    TOLines o = Rectangle(x - 0.1, -0.3, x + 0.1, 0, kSteelSectionKind);
    SetLineValue(o[1], QStringLiteral("XgSecType="), type);
    SetLineValue(o[1], QStringLiteral("xgLx="), 1);
    SetLineValue(o[1], QStringLiteral("xgGg="), 10);
    SetLineValue(o[1], QStringLiteral("nSec="), 2);
    return o;
}

// An element object with the element builder's default properties.
TOLines Element(double y, double x0 = 0, double x1 = 12)
{
    return OfKind(TOLines{TLine(), SetDefaultEleProperty(GetLineFromTwoPoint({x0, y}, {x1, y}))}, kEleObjectKind);
}

// A 12 m box girder over a 12 m bearing structure, small cross beams at 2,
// 6 and 10; in its 6 m wide cross section the small cross beam rests on
// three main bearing beams 2 apart; everything in one frame.
TOLinesSet Bracket(int sections = 1)
{
    const auto l = [](double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); };
    TOLinesSet page{TOLines(), Rectangle(-30, -40, 60, 40, kRectangleKind)};
    page.append(OfKind(TBeamZDM::ForceOlinesToBeamZDM({TLine(), l(0, 1, 0, -4), l(12, 1, 12, -4), l(0, 0, 12, 0),
                                                       l(0, -0.25, 12, -0.25), l(0, -1.7, 12, -1.7), l(0, -2, 12, -2)}),
                       kGirderProfileKind));
    for (int s = 0; s < sections; ++s) {
        TOLines box = ClosedChain({{20, 10 + 5. * s}, {26, 10 + 5. * s}, {26, 12 + 5. * s}, {20, 12 + 5. * s}});
        box.append(
            ClosedChain({{21.5, 10.3 + 5. * s}, {24.5, 10.3 + 5. * s}, {24.5, 11.7 + 5. * s}, {21.5, 11.7 + 5. * s}})
                .mid(1));
        box = OfKind(box, kSectionKind);
        SetLineValue(box[1], QStringLiteral("XgSecType="), 0);
        page.append(box);
    }
    page.append(DrawnValueTable(kStandardLoadTableKind,
                                {"2.5", "1.5", "1", "2", "1.5", "0.75", "26", "1.2", "1.4", "1.05", "1.5"}, {-25, 35}));
    page.append(Element(-1));
    // The small cross beam and the main bearing beams in the cross section:
    // drawn under the section object, where the cut section lies.
    page.append(Feature(0, {19, 9.8}, {27, 9.8}));
    for (double x : {21.0, 23.0, 25.0})
        page.append(Feature(2, {x, 9.5}, {x, 10.5}));
    for (double x : {2.0, 6.0, 10.0})
        page.append(SteelSection(1, x));
    page.append(Rectangle(40, -30, 45, -25, kModeKind));
    return page;
}

class BridgeTemStrctureForm : public DispatchedFormTest<TBridgeTemStrctureFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        oldSink = SetStreamTextSink([this](const QStringList& lines, bool copy) {
            streamed = lines;
            copied = copy;
        });
    }
    void TearDown() override
    {
        SetStreamTextSink(oldSink);
        DispatchedFormTest::TearDown();
    }
    void Put(const TOLinesSet& page)
    {
        AddOlinesSetToMylines(page);
        before = GetMylinesOlinesSet();
    }
    // Opens the form, notes its page, and clicks (page, tag) unless tag is 0.
    void Click(int page, int tag, int option = 0)
    {
        OpenKind(kModeKind, [&](TBridgeTemStrctureFm& fm) {
            openedOn = fm.PageControl1->currentIndex();
            if (tag == 0)
                return;
            fm.PageControl1->setCurrentIndex(page);
            if (page < 2)
                fm.RadioGroup[page]->button(option)->setChecked(true);
            QPushButton* b = fm.CalcButton(page, tag);
            ASSERT_NE(b, nullptr);
            b->click();
            accepted = fm.result() == QDialog::Accepted;
        });
    }
    TStreamTextSink oldSink;
    QStringList streamed;
    bool copied = false;
    TOLinesSet before;
    int openedOn = -1;
    bool accepted = false;
};

TEST_F(BridgeTemStrctureForm, ReopensOnThePageOfTheLastClick)
{
    Put(Bracket());
    Click(0, 0);
    EXPECT_EQ(openedOn, 0); // no "PageItemIndex=" yet
    Click(1, 1);
    ASSERT_TRUE(accepted) << MessageRecorder::current()->lastText().toStdString();
    // The model went onto the page, and the mode object moved behind it.
    const TOLinesSet page = GetMylinesOlinesSet();
    EXPECT_GT(page.size(), before.size());
    EXPECT_EQ(page.last()[1].LineGroupUseType, kModeKind);
    EXPECT_EQ(GetLineValue(page.last()[1], QStringLiteral("PageItemIndex=")), 1);
    EXPECT_EQ(CountOfKind(kModeKind), 1);
    Click(0, 0);
    EXPECT_EQ(openedOn, 1);
}

TEST_F(BridgeTemStrctureForm, FailedClicksLeaveThePageAsItWas)
{
    // Two sections; section steel of types 1 and 2 never counts as one.
    Put(Bracket(2));
    Click(3, 5);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("矩形框中只能有一个截面对象，多于一个或没有将不能计算，操作失败！"));
    EXPECT_EQ(Texts(GetMylinesOlinesSet()), Texts(before));
    Click(0, 0);
    EXPECT_EQ(openedOn, 0);

    // An operation's own error: no wedge structure on the wedge page.
    ClearMylinesStore();
    Put(Bracket());
    Click(2, 5);
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
    EXPECT_EQ(Texts(GetMylinesOlinesSet()), Texts(before));
}

TEST_F(BridgeTemStrctureForm, BracketMidasStreamEqualsTheKeptText)
{
    // The main structure rests on the brackets where the big sections mark
    // them; without them nothing is streamed.
    Put(Bracket());
    Click(1, 8);
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(streamed.isEmpty());
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("没有大横梁型钢截面对象，不符合三角托架计算模式的条件"));
    ClearMylinesStore();
    TOLinesSet page = Bracket();
    for (double x : {0.5, 11.5})
        page.append(SteelSection(2, x));
    Put(page);
    Click(1, 8);
    ASSERT_TRUE(accepted) << MessageRecorder::current()->lastText().toStdString();
    EXPECT_TRUE(copied);
    ASSERT_FALSE(streamed.isEmpty());
    ExpectSameAsDataFile(streamed, QStringLiteral("tempworks/supports/bracket-3d.mct"));
    // Read back and solved as written, the rests carry the stream's loads:
    // its element loads and the members' own weight.
    {
        mctread::Stream st = mctread::ReadMctStream(streamed);
        EXPECT_TRUE(st.unread.isEmpty()) << st.unread.join(u'\n').toStdString();
        for (spaceframe::Element& e : st.model.elements) // the reader only estimates torsion constants
            e.J = std::max(e.J, e.Iy + e.Iz);
        const spaceframe::Result r = spaceframe::Solve(st.model);
        ASSERT_TRUE(r.ok);
        double load = 0, carried = 0;
        for (const spaceframe::NodalLoad& l : st.model.nodalLoads)
            load += l.f[2];
        for (const spaceframe::Element& e : st.model.elements)
            load += e.density * e.A *
                    spaceframe::Norm(spaceframe::Sub(st.model.nodes[e.j].at, st.model.nodes[e.i].at)) *
                    st.model.gravity[2];
        for (const spaceframe::ElementLoad& l : st.model.elementLoads)
            load += (l.q1 + l.q2) / 2 * (l.s2 - l.s1) * l.dir[2];
        for (size_t n = 0; n < st.model.nodes.size(); ++n)
            carried += r.reaction[n][2];
        EXPECT_LT(load, -10);
        EXPECT_NEAR(carried, -load, 1e-6 * std::abs(load));
    }
    // Three main bearing beams under three small cross beams: every element
    // and each of the nine rigid links joins nodes the stream defines.
    QSet<QString> nodes;
    for (const QString& row : MctBlock(streamed, QStringLiteral("*NODE  ")))
        nodes << row.section(u',', 0, 0).trimmed();
    const QStringList links = MctBlock(streamed, QStringLiteral("*ELASTICLINK    ; 弹性连接 "));
    EXPECT_EQ(links.size(), 9);
    for (const auto& [rows, first] :
         {std::pair{MctBlock(streamed, QStringLiteral("*ELEMENT    ; Elements ")), 4}, std::pair{links, 1}})
        for (const QString& row : rows)
            for (int k : {first, first + 1})
                EXPECT_TRUE(nodes.contains(row.section(u',', k, k).trimmed())) << row.toStdString();
    // The nodes in space as drawn: X along the 12 m girder, Y across from
    // the cross section, Z from the profile. The main bearing beams (the
    // element at −1) run at Y 21, 23 and 25 from X 0 to 12; every node above
    // them is on a small cross beam at X 2, 6 or 10, as long as drawn (Y 19
    // to 27).
    QSet<double> mainY;
    double mainX0 = 1e9, mainX1 = -1e9, crossY0 = 1e9, crossY1 = -1e9;
    for (const QString& row : MctBlock(streamed, QStringLiteral("*NODE  "))) {
        const QStringList f = row.split(u',');
        ASSERT_EQ(f.size(), 4) << row.toStdString();
        const double x = f[1].toDouble(), y = f[2].toDouble(), z = f[3].toDouble();
        if (std::abs(z + 1) < 1e-9) {
            mainY << y;
            mainX0 = std::min(mainX0, x);
            mainX1 = std::max(mainX1, x);
        } else {
            EXPECT_GT(z, -1) << row.toStdString();
            EXPECT_TRUE(std::abs(x - 2) < 1e-9 || std::abs(x - 6) < 1e-9 || std::abs(x - 10) < 1e-9)
                << row.toStdString();
            crossY0 = std::min(crossY0, y);
            crossY1 = std::max(crossY1, y);
        }
    }
    EXPECT_EQ(mainY, (QSet<double>{21, 23, 25}));
    EXPECT_DOUBLE_EQ(mainX0, 0);
    EXPECT_DOUBLE_EQ(mainX1, 12);
    EXPECT_DOUBLE_EQ(crossY0, 19);
    EXPECT_DOUBLE_EQ(crossY1, 27);
    // A stream adds nothing to the page but the moved mode object.
    EXPECT_EQ(GetMylinesOlinesSet().size(), before.size());

    // The beam-column stream needs big cross beams and steel pipes, which a
    // bracket has not: said, and nothing is streamed.
    streamed.clear();
    MessageRecorder::current()->clear();
    Click(0, 9);
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(streamed.isEmpty());
    EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
}

TEST_F(BridgeTemStrctureForm, LowestOfThreeElementModelsIsTheMainOne)
{
    TOLinesSet page = Bracket();
    page.append(Element(5));
    page.append(Element(8));
    page[1] = Rectangle(-30, -40, 60, 40, kRectangleKind);
    Put(page);
    TBridgeTemStrctureFm fm;
    fm.Olines = PageObjectOfKind(kModeKind);
    TCalculateModel calc;
    fm.HandOver(calc);
    EXPECT_EQ(Texts({calc.EleOlines}), Texts({Element(-1)}));
    EXPECT_TRUE(calc.WedgeEleOlines.isEmpty());
    EXPECT_TRUE(calc.EleOlines2.isEmpty());
}

} // namespace

// Each page describes its mode in the user's words: what to place in the
// frame, and no stored keys ("XgSecType=").
TEST_F(BridgeTemStrctureForm, ModeDescriptionsNameThePartsWithoutStoredKeys)
{
    Put(Bracket());
    QStringList texts;
    OpenKind(kModeKind, [&](TBridgeTemStrctureFm& fm) {
        for (int p = 0; p < 4; ++p)
            texts << fm.RichEdit[p]->toPlainText();
    });
    ASSERT_EQ(texts.size(), 4);
    static const QRegularExpression key(QStringLiteral("[A-Za-z]+="));
    for (const QString& t : texts) {
        EXPECT_TRUE(t.contains(QStringLiteral("小横梁"))) << t.toStdString();
        EXPECT_FALSE(key.match(t).hasMatch()) << t.toStdString();
    }
}
