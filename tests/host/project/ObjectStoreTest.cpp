#include "../../core/persist/PersistTestSupport.h"

#include "project/LineDataBase.h"

#include "records/TarvolaError.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TMyOLines objectOf(int lines, const QString& tag)
{
    TMyOLines o;
    o.PropertyLine()->LineStr = tag + "=<prop>";
    for (int i = 0; i < lines; ++i) {
        TMyLine l(QString("%1=<%2>").arg(tag).arg(i));
        l.SetEndPoint({double(i), 2, 3});
        l.Tag2 = i;
        o.Add(l);
    }
    return o;
}

} // namespace

TEST(LineObjectStore, PutAndGetEachClass)
{
    QTemporaryDir dir;
    TLineFDBase db(dir.filePath("rail.rts"));
    db.SetFileName(dir.filePath("rail.rts"));
    const int page = db.AddPage();
    EXPECT_EQ(page, 1);

    TMyLine line("k=<v>");
    line.R = 4;
    EXPECT_EQ(db.PutObject(line, 50, 9, page), 1); // a number not in use yet: the first free one
    TMyLine lineBack;
    ASSERT_TRUE(db.GetObject(lineBack, 50, 1, page));
    EXPECT_EQ(lineBack.LineStr, "k=<v>");
    EXPECT_EQ(lineBack.R, 4);
    EXPECT_EQ(lineBack.LineGroupUseType, 50);

    TMyOLines o = objectOf(3, "o");
    EXPECT_EQ(db.PutObject(o, 60, 0, page), 1);
    EXPECT_EQ(db.PutObject(o, 60, 0, page), 2);
    TMyOLines oBack;
    ASSERT_TRUE(db.GetObject(oBack, 60, 2, page));
    ASSERT_EQ(oBack.Count(), 3);
    EXPECT_EQ(oBack.PropertyLine()->LineStr, "o=<prop>");
    EXPECT_EQ(oBack.Lines(3)->EndPoint().X, 2);
    EXPECT_EQ(oBack.Lines(3)->EndPoint().Z, 3);

    TMyOLinesSet set;
    set.PropertyOLines()->PropertyLine()->LineStr = "set";
    set.Add(objectOf(1, "a"));
    set.Add(objectOf(0, "b"));
    set.Add(objectOf(2, "c"));
    EXPECT_EQ(db.PutObject(set, 70, 1, page), 1);
    TMyOLinesSet setBack;
    ASSERT_TRUE(db.GetObject(setBack, 70, 1, page));
    ASSERT_EQ(setBack.Count(), 3);
    EXPECT_EQ(setBack.PropertyOLines()->PropertyLine()->LineStr, "set");
    EXPECT_EQ(setBack.OLines(1)->Count(), 1);
    EXPECT_EQ(setBack.OLines(2)->Count(), 0);
    EXPECT_EQ(setBack.OLines(2)->PropertyLine()->LineStr, "b=<prop>");
    EXPECT_EQ(setBack.OLines(3)->Lines(2)->LineStr, "c=<1>");
    EXPECT_FALSE(db.GetObject(setBack, 70, 2, page));
    EXPECT_EQ(setBack.Count(), 3);
}

TEST(LineObjectStore, RewriteClassesAndPages)
{
    QTemporaryDir dir;
    TLineFDBase db(dir.filePath("s.rts"));
    const int page = db.AddPage();
    TMyOLines big = objectOf(5, "x");
    TMyOLines small = objectOf(1, "y");
    const int n = db.PutObject(big, 10, 0, page);
    EXPECT_EQ(db.SelectObject(10, page, n).size(), 6);
    EXPECT_EQ(db.PutObject(small, 10, n, page), n);
    EXPECT_EQ(db.SelectObject(10, page, n).size(), 2);
    EXPECT_EQ(db.PutObject(big, 10, n, page), n);
    const QList<TMyLine> rows = db.SelectObject(10, page, n);
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[5].LineStr, "x=<4>");

    TMyOLinesSet set;
    set.Add(objectOf(1, "s"));
    db.PutObject(set, 20, 1, page);
    TMyLine line;
    EXPECT_EQ(errorOf([&] { db.PutObject(line, 20, 1, page); }), "20在数据库中不是TMyLine类");
    TMyOLines o;
    EXPECT_EQ(errorOf([&] { db.GetObject(o, 20, 1, page); }), "20在数据库中不是TMyOLines类");
    EXPECT_EQ(errorOf([&] { db.PutObject(line, 20, 1, 5); }), "不存在页面5");
    EXPECT_EQ(errorOf([&] { db.DeleteObject(20, QString("Page1\"; DROP TABLE Page1; --"), 1); }),
              "不存在页面Page1\"; DROP TABLE Page1; --");

    // Pages: a new page never reuses an existing table, even after a gap.
    EXPECT_EQ(db.AddPage(), 2);
    EXPECT_EQ(db.AddPage(), 3);
    db.DeletePage(2);
    EXPECT_EQ(db.GetPageID(), 2);
    EXPECT_EQ(db.AddPage(), 4);
    EXPECT_TRUE(db.ObjectExists(10, page, n));
    db.DeleteObject(10, page, n);
    EXPECT_FALSE(db.ObjectExists(10, page, n));
    db.DeleteAllPage();
    EXPECT_FALSE(db.PageExists(1));
    EXPECT_TRUE(db.PageExists("ObjectType"));
}
