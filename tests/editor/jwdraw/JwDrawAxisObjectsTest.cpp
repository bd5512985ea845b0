#include "jwdraw/JwDrawAxis.h"
#include "jwdraw/JwDrawObjects.h"
#include "records/GEOUnit.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {
TOLines Obj(std::initializer_list<std::pair<TUserDefPoint, TUserDefPoint>> segments, int kind = 0)
{
    TOLines o{TLine()};
    for (const auto& s : segments) {
        TLine l = TLineHelper::GetLineFromTwoPoint(s.first, s.second);
        l.LineGroupUseType = kind;
        o.append(l);
    }
    return o;
}

// A manager without a control: view 100 x 100 pixels, 1 world unit a pixel.
struct Manager
{
    std::shared_ptr<TJwDrawObjects> m = std::make_shared<TJwDrawObjects>(nullptr);
};

// An object type that counts what the manager asks of it.
struct CountingType : TJwBaseObjectType
{
    int draws = 0;
    int limits = 0;
    bool needLimit = false;
    void Draw(const TJwDrawObject&, TJwCanvas*, bool, bool& handle) override
    {
        ++draws;
        handle = true;
    }
    TUserDefRect CalculateLimit(const TOLines& o, bool& handle) override
    {
        ++limits;
        handle = true;
        return TOlinesHelper::GetLimit(o);
    }
    bool NeedCalculateLimit() override { return needLimit; }
};
} // namespace

TEST(JwAxis, TransformsRoundingAndZeroScale)
{
    TJwAxis axis;
    EXPECT_EQ(axis.GetViewerIntPoint({0, 0}), QPoint(0, 100));
    EXPECT_EQ(axis.LimRect(), TUserDefRect(0, 0, 100, 100));
    EXPECT_EQ(axis.GetViewerLengthInt(2.99), 2);
    EXPECT_EQ(axis.GetViewerIntPoint({2.5, 96.5}), QPoint(2, 4));
    EXPECT_EQ(axis.GetViewerIntPoint({3.5, 97.5}), QPoint(4, 2));
    const TUserDefPoint w = axis.GetUserPointInt(QPoint(30, 40));
    EXPECT_DOUBLE_EQ(w.X, 30);
    EXPECT_DOUBLE_EQ(w.Y, 60);

    // Scale 0.
    axis.ZoomScale(0);
    EXPECT_EQ(axis.GetViewerPoint({7, 9}).X, 0);
    EXPECT_EQ(axis.GetViewerPoint({7, 9}).Y, 0);
    EXPECT_EQ(axis.GetViewerLength(123), 0);
}

TEST(JwAxis, ZoomOfRectFitsAndRefusesWhatHasNoSize)
{
    TJwAxis axis;
    int changing = 0, changed = 0;
    axis._OnAxesChanging = [&](void*) { ++changing; };
    axis._OnAxesChanged = [&](void*) { ++changed; };

    axis.ZoomOfRect(TUserDefRect(5, 5, 5, 50)); // empty
    axis.SetWidth(0);
    axis.ZoomOfRect(TUserDefRect(0, 0, 10, 10)); // no client width
    axis.SetWidth(200);
    changing = changed = 0;
    const TJwAxisData before = axis.Data();
    axis.ZoomOfRect(TUserDefRect(0, 0, 10, 10), 100); // a margin leaving no room
    EXPECT_EQ(axis.Data().Blc, before.Blc);
    EXPECT_EQ(changing + changed, 0);

    // Height limits: centred horizontally with half the width rounded down.
    axis.SetWidth(201);
    axis.ZoomOfRect(TUserDefRect(0, 0, 100, 50));
    EXPECT_DOUBLE_EQ(axis.Data().Blc, 0.5);
    EXPECT_DOUBLE_EQ(axis.Data().StartPoint.X, 50 - 100 * 0.5);
    EXPECT_DOUBLE_EQ(axis.Data().StartPoint.Y, 0);
    EXPECT_EQ(axis.LimRect(), TUserDefRect(0, 0, 100.5, 50));

    // A margin of 10 pixels on the limiting sides.
    axis.SetWidth(220);
    axis.SetHeight(120);
    axis.ZoomOfRect(TUserDefRect(0, 0, 200, 50), 10);
    EXPECT_DOUBLE_EQ(axis.Data().Blc, 1);
    EXPECT_DOUBLE_EQ(axis.Data().StartPoint.X, -10);
    EXPECT_DOUBLE_EQ(axis.Data().StartPoint.Y, 25 - 60);
}

TEST(JwAxis, ZoomScaleKeepsThePointAndSizeEvents)
{
    TJwAxis axis;
    const QPoint p(30, 70);
    const TUserDefPoint under = axis.GetUserPointInt(p);
    axis.ZoomScale(0.9, p);
    EXPECT_NEAR(axis.GetUserPointInt(p).X, under.X, 1e-12);
    EXPECT_NEAR(axis.GetUserPointInt(p).Y, under.Y, 1e-12);
    axis.ZoomScale(1 / 0.9, p);
    EXPECT_NEAR(axis.Data().Blc, 1, 1e-12);
    EXPECT_NEAR(axis.Data().StartPoint.X, 0, 1e-9);
    EXPECT_NEAR(axis.Data().StartPoint.Y, 0, 1e-9);

    int events = 0;
    axis._OnAxesChanged = [&](void*) { ++events; };
    axis.SetSize(QRect(0, 0, 100, 100));
    EXPECT_EQ(events, 0);
    axis.SetIsEvent(false);
    axis.SetSize(QRect(0, 0, 300, 50));
    EXPECT_EQ(events, 0);
    EXPECT_EQ(axis.LimRect(), TUserDefRect(0, 0, 300, 50));
}

TEST(JwDrawObjects, HandlesClearAndRefusedObjects)
{
    Manager mm;
    TJwDrawObjects& m = *mm.m;
    int adds = 0, removedAll = 0;
    m.OnObjectListChange = [&](void*, const TJwDrawObject&, TJwObjectNotification a) {
        adds += a == rnAdd;
        removedAll += a == rnRemovedAll;
    };
    EXPECT_EQ(m.AppendObject(Obj({{{0, 0}, {10, 0}}})), 1u);
    EXPECT_EQ(m.AppendObject(Obj({{{0, 5}, {10, 5}}})), 2u);
    // Empty, and header only: no object.
    EXPECT_EQ(m.AppendObject(TOLines{}), 0u);
    EXPECT_EQ(m.AppendObject(TOLines{TLine()}), 0u);
    EXPECT_TRUE(m.AppendObjectList(TOLinesSet{TOLines{}}).isEmpty());
    EXPECT_EQ(adds, 2);

    // Clear empties the selection with the list: handle 1 given again is not selected.
    EXPECT_EQ(m.PickEntity(TUserDefPoint(5, 5), false), 2u);
    m.Clear();
    EXPECT_EQ(removedAll, 1);
    EXPECT_EQ(m.GetSelectedCount(), 0);
    EXPECT_EQ(m.AppendObject(Obj({{{0, 0}, {10, 0}}})), 1u);
    EXPECT_EQ(m.AppendObject(Obj({{{0, 5}, {10, 5}}})), 2u);
    EXPECT_EQ(m.GetSelectedCount(), 0);

    // Insert: -1 before the last object; a position beyond the end inserts nothing.
    const uint32_t h = m.InsertdObject(-1, Obj({{{0, 9}, {10, 9}}}));
    EXPECT_EQ(m.IndexOfObject(h), 1);
    EXPECT_EQ(m.InsertdObject(9, Obj({{{0, 9}, {10, 9}}})), 0u);
    EXPECT_EQ(m.AppendObject(Obj({{{0, 1}, {1, 1}}})), 5u); // the handle drawn stays used
}

TEST(JwDrawObjects, PicksAndSelection)
{
    Manager mm;
    TJwDrawObjects& m = *mm.m;
    const uint32_t a = m.AppendObject(Obj({{{0, 0}, {40, 40}}}));
    const uint32_t b = m.AppendObject(Obj({{{0, 40}, {40, 0}}}));
    const uint32_t c = m.AppendObject(Obj({{{60, 60}, {80, 60}}, {{80, 60}, {80, 80}}}));

    // The later of two objects under the point.
    EXPECT_EQ(m.PickEntity(TUserDefPoint(20, 20), false), b);
    // Empty space keeps the selection; another hit replaces it.
    EXPECT_EQ(m.PickEntity(TUserDefPoint(90, 10), false), 0u);
    EXPECT_EQ(m.GetSelection()->GetItemsHandleList(), TJwHandleList({b}));
    EXPECT_EQ(m.PickEntity(TUserDefPoint(70, 60), false), c);
    EXPECT_EQ(m.GetSelection()->GetItemsHandleList(), TJwHandleList({c}));

    // Window: only wholly inside; crossing: also what crosses an edge.
    EXPECT_EQ(m.PickEntity(TUserDefRect(-1, -1, 30, 50), false, false), TJwHandleList());
    EXPECT_EQ(m.PickEntity(TUserDefRect(-1, -1, 30, 50), true, false), TJwHandleList({a, b}));
    EXPECT_EQ(m.GetSelection()->GetItemsHandleList(), TJwHandleList({a, b}));
    m.SetMulitSelect(true);
    EXPECT_EQ(m.PickEntity(TUserDefRect(50, 50, 90, 90), false, false), TJwHandleList({c}));
    m.PickEntity(TUserDefPoint(20, 20), false);
    EXPECT_EQ(m.GetSelection()->GetItemsHandleList(), TJwHandleList({a, b, c}));
    EXPECT_EQ(m.GetSelectedItem(2).Handle, c);
    EXPECT_EQ(m.GetSelectedItem(7).Handle, 0u);
    EXPECT_THROW(m.GetSelection()->GetItemsHandle(7), EArgumentOutOfRange);

    // Changes through the reference reach the stored record.
    m.GetSelectedItemRef(0)->FunType = 42;
    EXPECT_EQ(m.GetDrawObject(a).FunType, 42);
    EXPECT_TRUE(m.ClearSelected());
    EXPECT_FALSE(m.RemoveAll(true));
}

TEST(JwDrawObjects, ObjectTypesLimitsAndCulling)
{
    Manager mm;
    TJwDrawObjects& m = *mm.m;
    auto type = std::make_shared<CountingType>();
    m.RegisterObjectType(type, 77);
    EXPECT_THROW(
        {
            try {
                m.RegisterObjectType(std::make_shared<CountingType>(), 77);
            } catch (const TarvolaError& e) {
                EXPECT_EQ(e.message(), QStringLiteral("对象类型77已经存在"));
                throw;
            }
        },
        TarvolaError);

    m.AppendObject(Obj({{{10, 10}, {20, 20}}}, 77));
    m.AppendObject(Obj({{{500, 500}, {600, 600}}}, 77)); // out of view
    EXPECT_EQ(type->limits, 2);
    QImage img(100, 100, QImage::Format_RGB32);
    QPainter painter(&img);
    TJwCanvas canvas(&painter);
    m.SetCanvas(&canvas);
    m.Draw();
    EXPECT_EQ(type->draws, 1);

    // Replaced lines: the record follows their extent, so the object moved
    // into view is drawn and picked where it now is.
    m.SetObjectOlines(1, Obj({{{30, 30}, {40, 40}}}, 77));
    EXPECT_EQ(m.ObjectList()[1].Limit, TUserDefRect(30, 30, 40, 40));
    m.Draw();
    EXPECT_EQ(type->draws, 3);
    EXPECT_EQ(m.PickEntity(TUserDefPoint(35, 35), false), 2u);
    painter.end();
}
