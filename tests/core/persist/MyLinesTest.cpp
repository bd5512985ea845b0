#include "PersistTestSupport.h"
#include "PrintQString.h"

#include "persist/MyLines.h"

#include "records/TarvolaError.h"

#include <gtest/gtest.h>
#include <cmath>
#include <random>

namespace {

// The key<value> text as a plain search of the whole text defines it: the
// entry is the first chr2 + name + chr1 in chr2 + text, then (reading)
// '>' + name + chr1.
qsizetype plainFind(const QString& text, const QString& name, QChar chr1, QChar chr2, bool reading)
{
    const QString hay = QString(chr2) + text;
    qsizetype p = hay.indexOf(QString(chr2) + name + chr1);
    if (p < 0 && reading)
        p = hay.indexOf(QChar('>') + name + chr1);
    return p;
}

void plainSet(QString& text, const QString& name, const QString& value, QChar chr1, QChar chr2)
{
    const qsizetype p = plainFind(text, name, chr1, chr2, false);
    const QString entry = name + chr1 + value + chr2;
    if (p < 0) {
        text += entry;
        return;
    }
    const qsizetype end = text.indexOf(chr2, p + name.size() + 1);
    text.replace(p, (end < 0 ? text.size() : end + 1) - p, entry);
}

QString plainGet(const QString& text, const QString& name, QChar chr1, QChar chr2)
{
    const qsizetype p = plainFind(text, name, chr1, chr2, true);
    if (p < 0)
        return QStringLiteral("(none)");
    const qsizetype v0 = text.indexOf(chr1, p) + 1, end = text.indexOf(chr2, p);
    return end < v0 ? text.mid(v0) : text.mid(v0, end - v0);
}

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

TEST(MyLine, KeyLookUpsFollowEveryChangeOfTheText)
{
    // Names that are parts of one another, values with delimiters, other
    // delimiters, and the text changed from outside between look-ups: every
    // read and every written text as the plain search of the text gives.
    const QStringList names{"1", "11", "A1", "1A", "", "a<b", "a>b", "K="};
    const QStringList values{"0", "12.5", "", "-", "x<y", "x>y", "<>", "q>11<7", "z>1<", "1.000000000000000"};
    const QList<std::pair<QChar, QChar>> delimiters{{'<', '>'}, {'<', '>'}, {'<', '>'}, {'=', ';'}, {'>', '<'}};
    std::mt19937 gen(17);
    auto pick = [&](const auto& list) { return list[qsizetype(gen() % list.size())]; };
    for (int round = 0; round < 40; ++round) {
        TMyLine line(round % 3 ? QString() : QStringLiteral("1<5>A1<x>junk"));
        QString model = line.LineStr;
        for (int step = 0; step < 200; ++step) {
            const QString name = pick(names);
            const auto [c1, c2] = pick(delimiters);
            switch (gen() % 8) {
            case 0: // written from outside
                line.LineStr.append(pick(values));
                model = line.LineStr;
                break;
            case 1: {
                line.LineStr.replace(0, std::min<qsizetype>(2, line.LineStr.size()), pick(values));
                model = line.LineStr;
                break;
            }
            case 2: { // copies and assignments carry the text
                TMyLine copy = line;
                const QString value = pick(values);
                copy.SetLineValue(name, value, c1, c2);
                line.Assign(&copy);
                if (!name.isEmpty())
                    plainSet(model, name, value, c1, c2);
                break;
            }
            default: {
                const QString value = pick(values);
                if (!name.isEmpty()) {
                    line.SetLineValue(name, value, c1, c2);
                    plainSet(model, name, value, c1, c2);
                }
                break;
            }
            }
            ASSERT_EQ(line.LineStr, model) << round << " " << step;
            for (const QString& n : names)
                ASSERT_EQ(line.GetLineString(n, QStringLiteral("(none)"), c1, c2), plainGet(model, n, c1, c2))
                    << round << " " << step << " " << n.toStdString();
        }
    }
    TMyLine l(QStringLiteral("3<1.25>4<x>"));
    EXPECT_DOUBLE_EQ(l.GetLineDouble(QStringLiteral("3")), 1.25);
    EXPECT_EQ(errorOf([&] { l.GetLineDouble(QStringLiteral("4")); }), "“x”不是一个有效的数值.");
    EXPECT_EQ(errorOf([&] { l.GetLineDouble(QStringLiteral("5")); }), "Not Exitst 5");
}
