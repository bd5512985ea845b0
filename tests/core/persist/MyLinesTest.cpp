#include "PersistTestSupport.h"

#include "persist/MyLines.h"

#include "records/TarvolaError.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

TMyLine straight(double x1, double y1, double x2, double y2)
{
    const TMyUserDefPoint s(x1, y1, 0), e(x2, y2, 0);
    return TMyLine(QString(), &s, &e);
}

} // namespace

TEST(MyOLines, PropertyLineCountAndIndexErrors)
{
    TMyOLines o;
    EXPECT_EQ(o.Count(), 0);
    EXPECT_TRUE(o.PropertyLine()->lsDeleted);
    o.Add(straight(0, 0, 1, 1));
    EXPECT_EQ(o.Count(), 1);
    EXPECT_EQ(errorOf([&] { o.Delete(2); }), "非法的 Index:2");
    EXPECT_EQ(errorOf([&] { o.SetLine(3, TMyLine()); }), "非法的 Index:3");
    EXPECT_EQ(o.IndexOf(2), nullptr);
    o.Clear();
    EXPECT_EQ(o.Count(), 0);
    EXPECT_FALSE(o.PropertyLine()->lsDeleted);

    // Lists store copies: a copy starts with PageID 1, Assign keeps the target's.
    TMyLine l = straight(0, 0, 1, 0);
    l.PageID = 7;
    o.Add(l);
    EXPECT_EQ(o.Lines(1)->PageID, 1);
    TMyLine target;
    target.PageID = 5;
    target.Assign(&l);
    EXPECT_EQ(target.PageID, 5);
    EXPECT_EQ(target.EndPoint().X, 1);

    // Add with freeNil takes the line itself and clears the caller's pointer.
    auto own = std::make_unique<TMyLine>();
    TMyLine* raw = own.get();
    o.Add(own, true);
    EXPECT_EQ(own, nullptr);
    EXPECT_EQ(o.Lines(o.Count()), raw);
}

TEST(MyLine, KeyValueText)
{
    TMyLine l;
    l.LineStr = "B=<2>A=<0>";
    l.SetLineValue("A=", 1);
    EXPECT_EQ(l.LineStr, "B=<2>A=<1>");
    TMyLine e;
    e.SetLineValue("A=", 1);
    EXPECT_EQ(e.LineStr, "A=<1>");
    e.SetLineValue("", 5); // an empty name does nothing
    EXPECT_EQ(e.LineStr, "A=<1>");

    TMyLine x;
    x.LineStr = "XA=<1>";
    EXPECT_EQ(errorOf([&] { x.GetLineInteger("A="); }), "Not Exitst A=");
    EXPECT_EQ(x.GetLineString("A=", "dflt", '<', '>'), "dflt");

    TMyLine v;
    v.SetLineValue("F=", 1.5, 3);
    v.SetLineValue("B=", true);
    v.SetLineValue("S=", "文字");
    v.SetLIneValue("D=", QDateTime(QDate(2024, 1, 2), QTime(13, 4, 5)));
    v.SetLIneValue("M=", QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
    EXPECT_EQ(v.LineStr, "F=<1.500>B=<-1>S=<文字>D=<2024/01/02 13:04:05>M=<2024/01/02>");
    EXPECT_EQ(v.GetLineDouble("F="), 1.5);
    EXPECT_TRUE(v.GetLineBoolean("B="));
    EXPECT_EQ(v.GetLineDateTime("D="), QDateTime(QDate(2024, 1, 2), QTime(13, 4, 5)));
    EXPECT_THROW(v.GetLineInteger("S="), EConvertError);

    // Other delimiters behind a '<'/'>' entry are found through the '>' fallback.
    TMyLine w;
    w.LineStr = QString("A=<1>K=") + QChar(5) + "v" + QChar(6);
    EXPECT_EQ(w.GetLineString("K=", QChar(5), QChar(6)), "v");
}

TEST(MyOLines, GetListIdAndStableSort)
{
    TMyOLines o;
    const int id = o.GetListID("No=", 7, QString());
    EXPECT_EQ(id, 1);
    EXPECT_EQ(o.Lines(1)->LineStr, "No=<7>");
    EXPECT_EQ(o.GetListID("No=", 7, QString()), 1);

    TMyOLines s;
    const int keys[] = {3, 1, 2, 1, 3};
    for (int k = 0; k < 5; ++k) {
        TMyLine l;
        l.SetLineValue("K=", keys[k]);
        l.Tag1 = k; // original position
        s.Add(l);
    }
    s.SortBy("K=", 1, 0, 1, 0);
    QList<int> order;
    for (int i = 1; i <= s.Count(); ++i)
        order << s.Lines(i)->Tag1;
    EXPECT_EQ(order, (QList<int>{1, 3, 2, 0, 4})); // equal keys keep their order
    s.SortBy("K=", 1, 1, 1, 0);
    order.clear();
    for (int i = 1; i <= s.Count(); ++i)
        order << s.Lines(i)->Tag1;
    EXPECT_EQ(order, (QList<int>{0, 4, 2, 1, 3}));
}

TEST(MyLine, GeometryOperations)
{
    // A line made from two points (R 0) is straight, with its plane length.
    const TMyLine l = straight(0, 0, 10, 0);
    EXPECT_FALSE(l.IsArc());
    EXPECT_DOUBLE_EQ(l.GetLen(), 10);
    EXPECT_DOUBLE_EQ(l.GetAngle(), 0);

    const auto left = l.Offset(2);
    const auto right = l.Offset(-2);
    EXPECT_NEAR(left->StartPoint().Y, 2, 1e-12);
    EXPECT_NEAR(left->EndPoint().Y, 2, 1e-12);
    EXPECT_NEAR(right->StartPoint().Y, -2, 1e-12);

    TMyLine a = straight(1, 1, 3, 5);
    a.ScaleEntity(TMyUserDefPoint(2, 2, 0), 1);
    EXPECT_EQ(a.StartPoint().X, 1);
    EXPECT_EQ(a.EndPoint().Y, 5);
    a.ScaleEntity(TMyUserDefPoint(2, 2, 0), 0);
    EXPECT_EQ(a.StartPoint().X, 2);
    EXPECT_EQ(a.EndPoint().Y, 2);

    // A circle of type 2 moves its centre too; type 3 keeps its start angle in "SA=".
    TMyLine c;
    c.LineType = 2;
    c.R = 2;
    c.SetStartPoint({2, 0, 0});
    c.SetEndPoint({2, 0, 0});
    EXPECT_TRUE(c.IsCircle());
    EXPECT_NEAR(c.GetLen(), 4 * M_PI, 1e-12);
    c.Move(TMyUserDefPoint(0, 0, 0), TMyUserDefPoint(1, 1, 0));
    EXPECT_EQ(c.CertenPoint().X, 1);
    TMyLine t3;
    t3.LineType = 3;
    t3.SetLineValue("SA=", 1.0, 15);
    t3.Rotate(TMyUserDefPoint(0, 0, 0), 0.25);
    EXPECT_DOUBLE_EQ(t3.GetLineDouble("SA="), 0.75);

    TMyUserDefPoint cross;
    TMyUserDefPoint unused;
    EXPECT_EQ(l.GetIntersectionPoint(straight(5, -5, 5, 5), cross, unused), 1);
    EXPECT_DOUBLE_EQ(cross.X, 5);
    EXPECT_EQ(errorOf([&] { l.GetVerticalLineOfOnePoint(nullptr, 1); }), "Point is nil!");
}
