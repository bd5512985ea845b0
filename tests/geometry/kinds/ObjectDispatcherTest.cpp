#include "KindFixture.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"

#include <QHash>

namespace {
// Registers recording editors and a recording drawing window.
class ObjectDispatcherTest : public PluginKinds
{
protected:
    void SetUp() override
    {
        PluginKinds::SetUp();
        MessageRecorder::current()->clear();
        TObjectDispatchHost host;
        host.ActivePageIndex = [] { return 4; };
        host.ReplaceObject = [this](const TLine& first, const TOLines& edited) {
            replaced << qMakePair(first, edited);
        };
        host.RedrawMainWindow = [this] { ++redraws; };
        host.ResetDrawingModes = [this] { ++resets; };
        host.BeginPlacement = [this](const TOLines& o, const TUserDefPoint& pt) {
            placed = o;
            placedAt = pt;
        };
        SetObjectDispatchHost(host);
    }
    void TearDown() override
    {
        for (const QString& f : registered)
            UnregisterObjectEditor(f);
        SetObjectDispatchHost({});
        PluginKinds::TearDown();
    }
    // An editor that records its request and hands back `result`.
    void Editor(const QString& form, TObjectEditorResult result)
    {
        registered << form;
        RegisterObjectEditor(form, [this, form, result](const TObjectEditorRequest& r, const TOLines& o) {
            requests << r;
            received << o;
            return result;
        });
    }
    QList<TObjectEditorRequest> requests;
    QList<TOLines> received;
    QList<QPair<TLine, TOLines>> replaced;
    TOLines placed;
    TUserDefPoint placedAt;
    int redraws = 0;
    int resets = 0;
    QStringList registered;
};

TOLines Edited()
{
    TOLines o = KindObject(7670);
    o[1].Points[1].X = 99;
    return o;
}

QString Delimited(const QString& key, const QString& value)
{
    QString s;
    Parse(s, key, value);
    return s;
}
} // namespace

TEST_F(ObjectDispatcherTest, ConfirmedFormIsStoredOnceFromACopy)
{
    TObjectEditorResult ok;
    ok.ModalResult = mrOk;
    ok.Olines = Edited();
    Editor("TDuanLian_Frm", ok);
    TOLines o = KindObject(7670);
    const TLine first = o[1];
    ActiveOlinesForm(o);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].Initializer, "FormIntitialLize");
    EXPECT_EQ(received[0][0].ControlValue, 4);
    EXPECT_EQ(o[0].ControlValue, 4);
    // The page object is found by its line as it stood; stored once.
    ASSERT_EQ(replaced.size(), 1);
    EXPECT_TRUE(IsSameLineWithProperty(replaced[0].first, first));
    EXPECT_EQ(replaced[0].second[1].Points[1].X, 99);
    EXPECT_EQ(o[1].Points[1].X, 10);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(resets, 1);
}

TEST_F(ObjectDispatcherTest, CancelOrEmptyLinesLeaveThePage)
{
    TObjectEditorResult cancel;
    cancel.Olines = Edited();
    Editor("TDuanLian_Frm", cancel);
    TOLines o = KindObject(7670);
    ActiveOlinesForm(o);
    EXPECT_TRUE(replaced.isEmpty());
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(resets, 1);

    TObjectEditorResult empty;
    empty.ModalResult = mrOk;
    Editor("TCrossSection_Frm", empty);
    TOLines c = KindObject(7680);
    ActiveOlinesForm(c);
    EXPECT_TRUE(replaced.isEmpty());
    EXPECT_EQ(redraws, 1);

    // Same form class, no write-back for the database kind.
    TObjectEditorResult ok;
    ok.ModalResult = mrOk;
    ok.Olines = Edited();
    Editor("TZuoBiaoZhengFanSuanFm", ok);
    TOLines z = KindObject(614);
    ActiveOlinesForm(z);
    EXPECT_TRUE(replaced.isEmpty());
    TOLines z2 = KindObject(7683);
    ActiveOlinesForm(z2);
    EXPECT_EQ(replaced.size(), 1);
}

TEST_F(ObjectDispatcherTest, GuardsOpenNothingAndKeepTheModes)
{
    for (const char* form :
         {"TManTangGrid_Frm", "TYiBanCrossSection_Frm", "TQHJGWFrm", "TStakeDistanceFm", "TTieLuPierFm", "TLoadFm"})
        Editor(form, {});
    struct Case
    {
        TOLines Object;
        bool Opens;
    };
    const QList<Case> cases = {
        {KindObject(7711, {}, Delimited("IsNotCanEdit=", "1")), false},
        {KindObject(7711, {}, Delimited("IsNotCanEdit=", "tRuE")), false},
        {KindObject(7711, {}, Delimited("IsNotCanEdit=", "abc")), true},
        {KindObject(7711, {}, Delimited("IsNotCanEdit=", "0")), true},
        {KindObject(7711), true},
        {KindObject(7681, {}, Delimited("IsModel=", "False")), false},
        {KindObject(7681, {}, Delimited("IsModel=", "0")), false},
        {KindObject(7681, {}, Delimited("IsModel=", "xyz")), true},
        {KindObject(7681), true},
        {KindObject(7649, {}, Delimited("TYP=", "100.7")), false},
        {KindObject(7649, {}, Delimited("TYP=", "99.9")), true},
        {KindObjectWithValues(41, {{"DisEnabled=", 1}}), false},
        {KindObjectWithValues(41, {{"DisEnabled=", 0.5}}), true},
        {KindObject(41, {}, Delimited("IsBrokenStake=", "1.5")), false},
        {KindObjectWithValues(1218, {{"SHAXIS=", 0.001}}), false},
        {KindObjectWithValues(60, {{"KJ=", 1}}), false},
        {KindObjectWithValues(60, {{"KJ=", 2}}), true},
    };
    int i = 0;
    for (Case c : cases) {
        requests.clear();
        resets = 0;
        ActiveOlinesForm(c.Object);
        EXPECT_EQ(requests.size(), c.Opens ? 1 : 0) << i;
        EXPECT_EQ(resets, c.Opens ? 1 : 0) << i;
        ++i;
    }
}

TEST_F(ObjectDispatcherTest, SectionFormsChooseTheirPage)
{
    Editor("TTypeSecFm", {});
    Editor("TBoxSecFm", {});
    const QList<std::tuple<double, QString, int, bool>> cases = {
        {3, "TTypeSecFm", 2, false},    {0, "TBoxSecFm", -2, true},    {-1, "TBoxSecFm", -2, true},
        {110, "TTypeSecFm", -1, false}, {15, "TTypeSecFm", -1, false}, {0.5, "TTypeSecFm", -1, false}};
    for (const auto& [t, form, page, resetsModes] : cases) {
        requests.clear();
        resets = 0;
        TOLines o = KindObjectWithValues(150, {{"typeSec=", t}});
        ActiveOlinesForm(o);
        ASSERT_EQ(requests.size(), 1) << t;
        EXPECT_EQ(requests[0].FormClass, form) << t;
        EXPECT_EQ(requests[0].PageIndex, page) << t;
        EXPECT_EQ(resets, resetsModes ? 1 : 0) << t;
        if (form == "TTypeSecFm") {
            EXPECT_EQ(requests[0].sectionType, t);
        }
    }
}

TEST_F(ObjectDispatcherTest, RowsNameTheirFormsAndSettings)
{
    EXPECT_EQ(EditorFormOfKindName("钢管吊装连续段计算模型，支点固定"), "TkousuoFm");
    EXPECT_EQ(EditorFormOfKindName("钢管吊装连续段计算模型，支点铰支"), "TArchCalculationFm");
    EXPECT_EQ(EditorFormOfKindName("钢管吊装单独段计算模型，支点铰支"), QString());
    EXPECT_EQ(EditorFormOfKindName("尺寸线"), "TdimPasFm");

    for (const char* form : {"TTunelSecFrm", "TBaseGraphicFm", "TTextFm", "TCaseSymbolFm"})
        Editor(form, {});
    const QList<std::tuple<int, int, int>> tags = {{7685, 0, -1}, {7686, 100, -1}, {7688, 201, -1}};
    for (const auto& [kind, tag, unused] : tags) {
        TOLines o = KindObject(kind);
        ActiveOlinesForm(o);
        EXPECT_EQ(requests.last().Tag, tag) << kind;
    }
    const QList<QPair<int, int>> shapes = {{2, 3}, {3, 2}, {1, 4}};
    for (const auto& [kind, type] : shapes) {
        TOLines o = KindObject(kind);
        ActiveOlinesForm(o);
        EXPECT_EQ(requests.last().graphicType, type) << kind;
    }
    // The text form ends the dispatcher: the modes stay as they are.
    resets = 0;
    TOLines t = KindObject(110);
    ActiveOlinesForm(t);
    EXPECT_EQ(requests.last().LinesField, "olines");
    EXPECT_EQ(resets, 0);
    TOLines d = KindObject(152);
    ActiveOlinesForm(d);
    EXPECT_EQ(requests.last().Caption, "分界线对象");
    EXPECT_EQ(requests.last().LinesField, "DirectionOlines");
}

TEST_F(ObjectDispatcherTest, PlacementAndResetFlag)
{
    TObjectEditorResult add;
    add.ModalResult = mrOk;
    add.IsAddGrid = true;
    add.TempDrawOlines = KindObject(7690);
    add.TemOrgPt = {3, 4};
    Editor("TYiBanCrossSection_Frm", add);
    TOLines o = KindObject(7681);
    ActiveOlinesForm(o);
    EXPECT_EQ(placed.size(), 3);
    EXPECT_EQ(placedAt.X, 3);
    EXPECT_EQ(resets, 0);

    // Placement whatever the modal result for the scaffold tables; only after
    // OK for the cross sections.
    placed.clear();
    add.ModalResult = mrCancel;
    Editor("TYiBanCrossSection_Frm", add);
    ActiveOlinesForm(o);
    EXPECT_TRUE(placed.isEmpty());
    Editor("TManTangGrid_Frm", add);
    TOLines m = KindObject(7712);
    ActiveOlinesForm(m);
    EXPECT_EQ(placed.size(), 3);

    // The selector form decides the reset, also when it was not shown.
    TObjectEditorResult notShown;
    notShown.Shown = false;
    notShown.isNeedClearAllStateToFalse = true;
    Editor("TpropertySelFm", notShown);
    resets = 0;
    TOLines s = KindObject(28);
    ActiveOlinesForm(s);
    EXPECT_EQ(resets, 1);
    notShown.isNeedClearAllStateToFalse = false;
    Editor("TpropertySelFm", notShown);
    ActiveOlinesForm(s);
    EXPECT_EQ(resets, 1);
}

TEST_F(ObjectDispatcherTest, MissingEditorSaysSoAndUnknownKindsGoToTheRegistry)
{
    // Said (in an information box) when the double-click step is done.
    TOLines o = KindObject(7647);
    EXPECT_TRUE(RunShowingMessages([&] { ActiveOlinesForm(o); }));
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(MessageRecorder::current()->entries()[0].flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_TRUE(MessageRecorder::current()->lastText().contains("线路纵断面"));
    EXPECT_TRUE(replaced.isEmpty());

    MessageRecorder::current()->clear();
    TOLines k = KindObject(94);
    ActiveOlinesForm(k);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    EXPECT_EQ(resets, 2);

    TOLines none{TLine()};
    ActiveOlinesForm(none);
    EXPECT_EQ(resets, 2);
}

TEST_F(ObjectDispatcherTest, WithoutAWindowThePageStoreKeepsTheEdit)
{
    ClearMylinesStore();
    TOLines a = KindObject(7670);
    TOLines b = KindObject(4);
    b[1].Points[0].X = 3;
    AppendOlinesToMylines(a);
    AppendOlinesToMylines(b);
    TObjectDispatchHost host = ObjectDispatchHost();
    host.ReplaceObject = nullptr;
    SetObjectDispatchHost(host);
    TObjectEditorResult ok;
    ok.ModalResult = mrOk;
    ok.Olines = Edited();
    Editor("TDuanLian_Frm", ok);
    TOLines picked = GetMylinesOlinesOfLine(GetMylinesLine(1));
    ActiveOlinesForm(picked);
    // The edited object once, at the end; the other object kept.
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 3);
    EXPECT_EQ(page[1][1].Points[0].X, 3);
    EXPECT_EQ(page[2][1].Points[1].X, 99);
    ClearMylinesStore();
}
