// The hidden Bailey support buttons of the forced conversion dialog: the
// longitudinal section made into a whole support and the column lines made
// into the plan of the big cross beams, through the support calculation's
// interface (a recording double here).
#include "ForceTransformFixture.h"

#include "convert/BaileySupportConvert.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "services/HostPaths.h"

#include <QPushButton>
#include <QTemporaryDir>

namespace {

struct TRecord
{
    QStringList Calls;
    TLine BaileyLine;
    int VerCount = 0;
    TOLines Columns;
    TOLinesSet Marks;
    QString FailAt;
};
TRecord& Rec()
{
    static TRecord r;
    return r;
}

TOLines Obj(int kind, const TLine& l)
{
    TLine k = l;
    k.LineGroupUseType = kind;
    return {TLine(), k};
}

class TRecordingSupport : public IBaileySupportCalculation
{
public:
    void Call(const QString& name)
    {
        Rec().Calls.append(name);
        if (Rec().FailAt == name)
            throw TarvolaError(QStringLiteral("计算失败"));
    }
    TOLinesSet ExtractBasicTableOlinesSet(const TOLinesSet&, const TOLinesSet& model) override
    {
        Call(QStringLiteral("tables"));
        EXPECT_GT(model.size(), 1); // the reference page was read
        return {TOLines(), Obj(kScaffoldLayoutTableKind, GetLineFromTwoPoint({50, 0}, {52, 0}))};
    }
    void ExtractInitializeData(const TOLines&) override { Call(QStringLiteral("init")); }
    TOLinesSet UpdataZDMBZ(const TLine& bl, const TOLines& ver) override
    {
        Call(QStringLiteral("elevation"));
        Rec().BaileyLine = bl;
        Rec().VerCount = int(ver.size()) - 1;
        return {TOLines(), Obj(kPipeBaileyElevationKind, GetLineFromTwoPoint({0, -5}, {14.6, -5}))};
    }
    int CalculateBeiLeiByEqualBeamModel(const TLine&, const TOLines&) override
    {
        Call(QStringLiteral("count"));
        return 2;
    }
    TOLines GetInitializeHorBZ(int count, double len) override
    {
        Call(QStringLiteral("groups"));
        TOLines o{TLine()};
        for (int i = 0; i < count; ++i)
            o.append(GetLineFromTwoPoint({2.0 * i, 0}, {2.0 * i, len}));
        return o;
    }
    TOLinesSet GetHorBZOfBeiLei(TOLines& lines) override
    {
        Call(QStringLiteral("transverse"));
        return {TOLines(), Obj(kHorBaileyGroupKind, lines[1])};
    }
    TOLines GetBeiLeiPlaneOlines(const TOLines& axis) override
    {
        Call(QStringLiteral("plan"));
        return Obj(kPlanBaileyGroupKind, axis[1]);
    }
    TOLinesSet GetPMBZOfDHL(const TOLines& beams) override
    {
        Call(QStringLiteral("bigbeams"));
        Rec().Columns = beams;
        return {TOLines(), Obj(kPlanBigCrossBeamKind, beams[1])};
    }
    TOLines SectionOlines() const override { return {TLine(), GetLineFromTwoPoint({0, 0}, {6, 0})}; }
    void SetGJOlines(const TOLines&) override { Call(QStringLiteral("members")); }
    void SetGGBLBZOlines(const TOLines&) override { Call(QStringLiteral("layout")); }
    TOLinesSet UpdataPMBZOfDHLAndGGLZ(const TOLines& lines, TOLinesSet& marks) override
    {
        Call(QStringLiteral("columns"));
        Rec().Columns = lines;
        Rec().Marks = marks;
        return {TOLines(), Obj(kPlanBigCrossBeamKind, lines[1])};
    }
};

class BaileyConversion : public ForceTransformFixture
{
protected:
    void SetUp() override
    {
        ForceTransformFixture::SetUp();
        Rec() = TRecord();
    }
    void TearDown() override
    {
        SetBaileySupportMaker({});
        ForceTransformFixture::TearDown();
    }
    static void Register()
    {
        SetBaileySupportMaker([] { return std::make_unique<TRecordingSupport>(); });
    }
    // A Bailey line 14.6 long over three columns, selected.
    static void AddSection(double length = 14.6)
    {
        AddObject({Seg(0, 0, length, 0), Seg(0, 0, 0, -4), Seg(7, 0, 7, -4), Seg(length, 0, length, -4)});
    }
    bool Press(QPushButton* TForceTransformFm::*button)
    {
        bool open = false;
        OpenFromRibbon([&](TForceTransformFm& fm) {
            fm.show();
            EXPECT_TRUE((fm.*button)->isHidden());
            (fm.*button)->click();
            open = fm.isVisible();
        });
        return open;
    }
};

} // namespace

TEST_F(BaileyConversion, ProfileRefusalsLeaveThePage)
{
    // Without the support calculation.
    AddSection();
    EXPECT_TRUE(Press(&TForceTransformFm::Button41));
    EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("钢管贝雷支架计算模块未加载")));
    EXPECT_EQ(GetMylinesGroupCount(), 1);

    Register();
    // One vertical line only.
    ClearMylinesStore();
    AddObject({Seg(0, 0, 10, 0), Seg(0, 0, 0, -4)});
    EXPECT_TRUE(Press(&TForceTransformFm::Button41));
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("所选择的对象中至少需要两条铅直线，操作失败！"));
    ClearMylinesStore();
    AddObject({Seg(0, 0, 0, -4), Seg(5, 0, 5, -4)});
    EXPECT_TRUE(Press(&TForceTransformFm::Button41));
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("所选择的对象中没有水平线，操作失败！"));
    EXPECT_TRUE(Rec().Calls.isEmpty());

    // No reference project: reported before anything is asked or changed.
    ClearMylinesStore();
    AddSection();
    QTemporaryDir elsewhere;
    SetHostAppPath(elsewhere.path());
    EXPECT_TRUE(Press(&TForceTransformFm::Button41));
    SetHostAppPath({});
    EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("构件库工程文件不存在")));
    EXPECT_TRUE(Rec().Calls.isEmpty());
    EXPECT_EQ(GetMylinesGroupCount(), 1);

    // A step failing after the tables went to the page puts the page back.
    Rec().FailAt = QStringLiteral("count");
    EXPECT_TRUE(Press(&TForceTransformFm::Button41));
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("计算失败"));
    EXPECT_EQ(GetMylinesGroupCount(), 1);
    EXPECT_EQ(CountOfKind(kScaffoldLayoutTableKind), 0);
}

TEST_F(BaileyConversion, ProfileBecomesAWholeSupport)
{
    Register();
    for (const auto& [length, panels] : {std::pair{14.6, 5}, std::pair{14.5, 4}}) {
        SCOPED_TRACE(length);
        ClearMylinesStore();
        Rec() = TRecord();
        AddSection(length);
        EXPECT_FALSE(Press(&TForceTransformFm::Button41));
        EXPECT_EQ(Rec().Calls,
                  (QStringList{"tables", "init", "elevation", "count", "groups", "transverse", "plan", "bigbeams"}));
        EXPECT_EQ(GetString(Rec().BaileyLine.lineStr, QStringLiteral("BeiLeiCount=")), QString::number(panels));
        EXPECT_EQ(Rec().VerCount, 3);
        // The selection gave way to the support.
        for (int kind : {kScaffoldLayoutTableKind, kPipeBaileyElevationKind, kHorBaileyGroupKind, kPlanBaileyGroupKind,
                         kPlanBigCrossBeamKind})
            EXPECT_EQ(CountOfKind(kind), 1) << kind;
        EXPECT_EQ(GetMylinesGroupCount(), 5);
    }
    // The big cross beams: the columns, ordered, the section's width + 1 long.
    ASSERT_EQ(Rec().Columns.size(), 4);
    for (qsizetype i = 1; i < Rec().Columns.size(); ++i)
        EXPECT_NEAR(GetLineLength(Rec().Columns[i]), 7, 1e-9);
    EXPECT_LT(Rec().Columns[1].Points[0].X, Rec().Columns[3].Points[0].X);
}

TEST_F(BaileyConversion, ColumnLinesBecomeThePlanOfTheBigCrossBeams)
{
    Register();
    TOLines frame{TLine()};
    for (const TLine& l : {Seg(-10, -10, 30, -10), Seg(30, -10, 30, 20), Seg(30, 20, -10, 20), Seg(-10, 20, -10, -10)})
        frame.append(Obj(kRectangleKind, l)[1]);
    AppendOlinesToMylines(frame);
    AddObject({Seg(0, 0, 0, 8)});
    EXPECT_TRUE(Press(&TForceTransformFm::Button36));
    EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("矩形框中只能有一个构件表对象")));

    AppendOlinesToMylines(Obj(kGouJianGridKind, Seg(20, 10, 22, 10)));
    AppendOlinesToMylines(Obj(kPipeBaileyLayoutTableKind, Seg(20, 12, 22, 12)));
    AddObject({Seg(4, 8, 4, 0)});
    AddObject({Seg(8, 0, 8, 4), Seg(8, 4, 9, 4)}); // two lines: ignored
    EXPECT_FALSE(Press(&TForceTransformFm::Button36));
    EXPECT_EQ(Rec().Calls, (QStringList{"members", "layout", "columns"}));
    ASSERT_EQ(Rec().Columns.size(), 3);
    // Each column runs downwards, its marks at a quarter, a half and three quarters.
    EXPECT_DOUBLE_EQ(Rec().Columns[1].Points[0].Y, 8);
    ASSERT_EQ(Rec().Marks.size(), 3);
    const TOLines& m = Rec().Marks[1];
    ASSERT_EQ(m.size(), 4);
    EXPECT_DOUBLE_EQ(m[1].Points[0].Y, 6);
    EXPECT_DOUBLE_EQ(m[3].Points[0].Y, 2);
    EXPECT_DOUBLE_EQ(m[1].Points[1].X - m[1].Points[0].X, 0.2);
    EXPECT_EQ(CountOfKind(kPlanBigCrossBeamKind), 1);
    EXPECT_EQ(CountOfKind(0), 1); // the two-line object stays
}
