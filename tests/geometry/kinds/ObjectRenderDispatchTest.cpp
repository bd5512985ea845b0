#include "KindFixture.h"
#include "kinds/ObjectRenderDispatch.h"
#include "pagestore/PageLineStore.h"
#include "records/DrawContext.h"

#include <QImage>
#include <QPainter>

namespace {
// Records which renderer drew which object (by the x of its first line's
// start) and with which pen style.
class ObjectRenderDispatchTest : public PluginKinds
{
protected:
    void SetUp() override
    {
        PluginKinds::SetUp();
        TObjectRenderHost host;
        host.PlotOlines = [this](TCanvas& c, const TOLines& o) { Log("plain", c, o); };
        host.IsEditModeOn = [this] { return editMode; };
        host.IsObjectInView = [](const TOLines&) { return true; };
        SetObjectRenderHost(host);
        for (const char* r :
             {"DrawDimensionObject", "Show7690Olines", "DrawBoundaryLineLabels", "DrawStructureOlines"}) {
            const QString name = r;
            RegisterObjectRenderer(name, [this, name](TCanvas& c, const TOLines& o) { Log(name, c, o); });
        }
    }
    void TearDown() override
    {
        for (const char* r : {"DrawDimensionObject", "Show7690Olines", "DrawBoundaryLineLabels", "DrawStructureOlines"})
            UnregisterObjectRenderer(r);
        SetObjectRenderHost({});
        PluginKinds::TearDown();
    }
    void Log(const QString& who, TCanvas& c, const TOLines& o)
    {
        log << QStringLiteral("%1@%2").arg(who).arg(o[1].Points[0].X);
        styles << c.Pen.Style;
    }
    void Draw(const TOLinesSet& s)
    {
        QImage image(50, 50, QImage::Format_ARGB32);
        QPainter p(&image);
        TCanvas canvas(&p);
        DrawOlinesSet(canvas, s, false);
    }
    static TOLines At(int kind, double x)
    {
        TOLines o = KindObject(kind);
        o[1].Points[0].X = x;
        return o;
    }
    QStringList log;
    QList<TLineStyle> styles;
    bool editMode = false;
};
} // namespace

TEST_F(ObjectRenderDispatchTest, EachKindByItsRendererOthersPlainly)
{
    TOLines structure = At(8, 5);
    SetLineValue(structure[1], "STRUCTURE=", 1);
    Draw({TOLines(), At(8, 1), At(7690, 2), At(152, 3), At(4, 4), structure});
    EXPECT_EQ(log, QStringList({"DrawDimensionObject@1", "Show7690Olines@2", "DrawBoundaryLineLabels@3", "plain@3",
                                "plain@4", "DrawStructureOlines@5"}));

    // A kind whose renderer is not registered yet is drawn plainly.
    log.clear();
    Draw({TOLines(), At(7647, 1)});
    EXPECT_EQ(log, QStringList({"plain@1"}));
}

TEST_F(ObjectRenderDispatchTest, AnEmptyObjectEndsTheSet)
{
    Draw({TOLines(), At(4, 1), At(4, 2), TOLines{TLine()}, At(4, 4)});
    EXPECT_EQ(log, QStringList({"plain@1", "plain@2"}));
    log.clear();
    Draw({TOLines()});
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(ObjectRenderDispatchTest, CompoundObjectsDrawTheirNumberedParts)
{
    TOLines o = At(4, 1);
    SetLineValue(o[1], "GP=", 1);
    TLine dim = o[1];
    dim.LineGroupUseType = 8;
    dim.Points[0].X = 2;
    SetLineValue(dim, "GP=", 2);
    TLine loose = o[1];
    loose.Points[0].X = 9;
    SetLineValue(loose, "GP=", 0);
    o.insert(2, loose);
    o.append(dim);
    Draw({TOLines(), o});
    EXPECT_EQ(log, QStringList({"plain@1", "DrawDimensionObject@2"}));
}

TEST_F(ObjectRenderDispatchTest, SelectedObjectsDottedInEditModesAndMirrorSkipsPlainOnes)
{
    TOLines sel = At(4, 1);
    sel[1].lsSelected = true;
    sel[1].LineStyle = psDash;
    TOLines other = At(4, 2);
    other[1].LineStyle = psDash;
    editMode = true;
    Draw({TOLines(), sel, other});
    EXPECT_EQ(styles, QList<TLineStyle>({psDot, psDash}));

    log.clear();
    TDrawContext ctx;
    ctx.CadMirrorMode = true;
    DrawContextScope scope(ctx);
    Draw({TOLines(), At(4, 1), At(7690, 2), sel});
    EXPECT_EQ(log, QStringList({"Show7690Olines@2", "plain@1"}));
}

TEST_F(ObjectRenderDispatchTest, PluginKindsDrawThemselvesAndDrawingLeavesThePage)
{
    int drawn = 0;
    GetServiceByPathAndIID<IBaseTarvolaObjectTypes>("/Services/ObjectTypes")
        ->RegisterObjectType(
            7691, "图表对象", [&](QPainter*, const TOLines&) { ++drawn; }, false);
    RegisterKind(7692, "无绘制");
    ClearMylinesStore();
    AppendOlinesToMylines(At(4, 7));
    const TLines before = Mylines();
    Draw({TOLines(), At(7691, 1), At(7692, 2)});
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(log, QStringList({"plain@2"}));
    ASSERT_EQ(Mylines().Lines.size(), before.Lines.size());
    for (qsizetype i = 1; i < before.Lines.size(); ++i)
        EXPECT_TRUE(IsSameLineWithProperty(Mylines().Lines[i], before.Lines[i])) << i;
    ClearMylinesStore();
}
