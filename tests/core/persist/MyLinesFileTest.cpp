#include "persist/AnsiTextFile.h"
#include "persist/BinaryStream.h"
#include "persist/ColorText.h"
#include "persist/MyLines.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

const QChar k3(0x0003), k4(0x0004);

QByteArray bytesOf(const std::function<void(QIODevice*)>& write)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    write(&b);
    return b.data();
}

TMyOLinesSet sampleSet()
{
    TMyOLinesSet set;
    set.PropertyOLines()->PropertyLine()->LineStr = "set=<prop>";
    for (int i = 1; i <= 3; ++i) {
        TMyOLines o;
        for (int k = 0; k < i; ++k) {
            TMyLine l(QString("n=<%1>名称=<桥%1>").arg(k) + k4 + "Key" + k3 + "v" + k4);
            l.SetStartPoint({1.25 * k, -2.5, 0.125});
            l.SetEndPoint({3e6 + k, 4.1e5, 7});
            l.R = k == 1 ? 1e30 : 2.5;
            l.LineColor = k == 2 ? 0x123456 : 0x0000FF;
            l.LineStyle = TLineStyle(k);
            l.Tag1 = i;
            l.TagD = 0.1 * k;
            l.lsSelected = k == 1;
            o.Add(l);
        }
        set.Add(o);
    }
    return set;
}

void expectSameMyLine(const TMyLine& a, const TMyLine& b)
{
    EXPECT_EQ(a.LineStr, b.LineStr);
    EXPECT_EQ(a.StartPoint().X, b.StartPoint().X);
    EXPECT_EQ(a.StartPoint().Z, b.StartPoint().Z);
    EXPECT_EQ(a.EndPoint().X, b.EndPoint().X);
    EXPECT_EQ(a.R, b.R);
    EXPECT_EQ(a.LineColor, b.LineColor);
    EXPECT_EQ(a.LineStyle, b.LineStyle);
    EXPECT_EQ(a.Tag1, b.Tag1);
    EXPECT_EQ(a.TagD, b.TagD);
    EXPECT_EQ(a.lsSelected, b.lsSelected);
    EXPECT_EQ(a.lsDeleted, b.lsDeleted);
}

void expectSameSet(const TMyOLinesSet& a, const TMyOLinesSet& b)
{
    ASSERT_EQ(a.Count(), b.Count());
    for (int i = 0; i <= a.Count(); ++i) {
        ASSERT_EQ(a.GetOLines(i)->Count(), b.GetOLines(i)->Count()) << "object " << i;
        for (int k = 0; k <= a.GetOLines(i)->Count(); ++k)
            expectSameMyLine(*a.GetOLines(i)->GetLine(k), *b.GetOLines(i)->GetLine(k));
    }
}

} // namespace

TEST(MyLineRecord, PackedLittleEndianLayout)
{
    TMyLine l;
    l.PageID = 3;
    l.LineStyle = psDot;
    l.LineWidth = 0x01020304;
    l.SetStartPoint({1.5, 0, 0});
    l.TagD = -2;
    l.lsCopied = true;
    const QByteArray empty = bytesOf([&](QIODevice* d) { l.SaveToStream(d); });
    ASSERT_EQ(empty.size(), 136);
    EXPECT_EQ(qFromLittleEndian<int32_t>(empty.constData()), 3);
    EXPECT_EQ(empty[8], char(psDot));
    EXPECT_EQ(qFromLittleEndian<int32_t>(empty.constData() + 9), 0x01020304);
    EXPECT_EQ(qFromLittleEndian<double>(empty.constData() + 17), 1.5);
    EXPECT_EQ(qFromLittleEndian<int32_t>(empty.constData() + 105), 10001);
    EXPECT_EQ(qFromLittleEndian<double>(empty.constData() + 121), -2);
    EXPECT_EQ(qFromLittleEndian<int32_t>(empty.constData() + 129), 0);
    EXPECT_EQ(empty[135], 1);

    l.LineStr = "中A";
    const QByteArray text = bytesOf([&](QIODevice* d) { l.SaveToStream(d); });
    ASSERT_EQ(text.size(), 140);
    EXPECT_EQ(qFromLittleEndian<int32_t>(text.constData() + 129), 4);
    EXPECT_EQ(qFromLittleEndian<char16_t>(text.constData() + 133), u'中');

    // An empty object is Count 0 and its property line.
    const TMyOLines o;
    const QByteArray ob = bytesOf([&](QIODevice* d) { o.SaveToStream(d); });
    EXPECT_EQ(ob.size(), 4 + 136);
    TMyOLines back(&l);
    QBuffer buf(const_cast<QByteArray*>(&ob));
    buf.open(QIODevice::ReadOnly);
    back.LoadFromStream(&buf);
    EXPECT_EQ(back.Count(), 0);
}

TEST(MyLineRecord, SetStreamRoundTripAndDamagedInput)
{
    const TMyOLinesSet set = sampleSet();
    const QByteArray data = bytesOf([&](QIODevice* d) { set.SaveToStream(d); });
    {
        QBuffer b(const_cast<QByteArray*>(&data));
        b.open(QIODevice::ReadOnly);
        TMyOLinesSet back;
        back.LoadFromStream(&b);
        expectSameSet(set, back);
        EXPECT_EQ(b.pos(), data.size());
    }
    // Every truncation, and a text length beyond the data, raise and change nothing.
    QByteArray bogus = data;
    qToLittleEndian<int32_t>(0x7FFFFFF0, bogus.data() + 4 + 4 + 129);
    QList<QByteArray> damaged{bogus};
    for (qsizetype n : {qsizetype(0), qsizetype(3), qsizetype(50), data.size() / 2, data.size() - 1})
        damaged << data.left(n);
    for (const QByteArray& d : damaged) {
        QBuffer b(const_cast<QByteArray*>(&d));
        b.open(QIODevice::ReadOnly);
        TMyOLinesSet target = sampleSet();
        EXPECT_THROW(target.LoadFromStream(&b), EStreamFormatError) << d.size();
        expectSameSet(sampleSet(), target);
        EXPECT_EQ(b.pos(), 0);
    }
}

TEST(MyLineFlaggedFile, RoundTripFlagAndDamage)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("sub/folder/set.bin"); // missing folders are made
    const TMyOLinesSet set = sampleSet();
    set.SaveToFile(file, "A");
    TMyOLinesSet other;
    EXPECT_FALSE(other.LoadFromFile(file, "a"));
    EXPECT_EQ(other.Count(), 0);
    EXPECT_FALSE(other.LoadFromFile(dir.filePath("none.bin"), "A"));
    EXPECT_TRUE(other.LoadFromFile(file, "A"));
    expectSameSet(set, other);

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    f.close();
    EXPECT_EQ(qFromLittleEndian<int32_t>(all.constData()), 2);
    QFile w(file);
    ASSERT_TRUE(w.open(QIODevice::WriteOnly));
    w.write(all.left(all.size() - 7));
    w.close();
    TMyOLinesSet kept = sampleSet();
    EXPECT_THROW(kept.LoadFromFile(file, "A"), EStreamFormatError);
    expectSameSet(sampleSet(), kept);
}

TEST(MyLineTextFile, LineLayout)
{
    TMyLine l("n=<1>");
    const QString t = MyLineToTextLine(l, 0, 0, 10001);
    EXPECT_TRUE(t.startsWith("LineColor=<clBlack>LineStyle=<0>LineWidth=<1>ControlValue=<0>"
                             "StartPointX=<0.000000000000000>"));
    EXPECT_TRUE(t.endsWith(QString("lsCopied=<0>LineStr=") + k3 + "n=<1>" + k4));
    EXPECT_TRUE(t.contains("EndPointX=<10.000000000000000>"));

    // Style ordinals outside 0..12 read as solid.
    for (int bad : {13, -1}) {
        QString s = t;
        s.replace("LineStyle=<0>", QString("LineStyle=<%1>").arg(bad));
        EXPECT_EQ(MyLineFromTextLine(s).LineStyle, psSolid);
    }
    QString red = t;
    red.replace("clBlack", "$000000FF");
    EXPECT_EQ(MyLineFromTextLine(red).LineColor, 0xFF);
}

TEST(MyLineTextFile, SetRoundTripInGb18030)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("set.txt");
    TMyOLinesSet set = sampleSet();
    EXPECT_EQ(set.SaveToFile(file, 555, 9, true), 4);
    // A second save with overwrite leaves one copy.
    EXPECT_EQ(set.SaveToFile(file, 555, 9, true), 4);
    // Objects of another kind in the same file are not read.
    TMyOLines foreign;
    foreign.Add(TMyLine("x"));
    foreign.SaveToFile(file, 1, 9, 777, false);

    TMyOLinesSet back;
    EXPECT_EQ(back.LoadFromFile(file, 555, 9), 4);
    expectSameSet(set, back); // texts holding #4 come back whole
    for (int i = 0; i <= back.Count(); ++i)
        EXPECT_EQ(back.GetOLines(i)->GetLine(0)->ControlValue, i);
    // Writing did not change the objects themselves.
    EXPECT_EQ(set.GetOLines(2)->GetLine(1)->ControlValue, 0);
    EXPECT_EQ(set.GetOLines(2)->GetLine(1)->LineGroupUseType, 10001);

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    EXPECT_TRUE(raw.contains(ToAnsi("名称=<桥1>")));
    EXPECT_TRUE(raw.contains("\r\n"));
    EXPECT_FALSE(raw.startsWith("\xEF\xBB\xBF"));
}

TEST(MyLineTextFile, FailuresLeaveFileAndObjectAlone)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("o.txt");
    TMyOLines o;
    o.Add(TMyLine("a=<1>"));
    o.SaveToFile(file, 0, 1, 2, true);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    TMyOLines broken;
    broken.Add(TMyLine("two\nlines"));
    EXPECT_THROW(broken.SaveToFile(file, 0, 1, 2, false), TarvolaError);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    f.close();

    // A line without its identifying entries makes the reader raise; the
    // object keeps what it had.
    WriteTextFileLines(file, {MyLineToTextLine(TMyLine("a"), 0, 1, 2), "LineColor=<clRed>"});
    TMyOLines kept;
    kept.Add(TMyLine("keep"));
    EXPECT_THROW(kept.LoadFormFile(file, 0, 1, 2), TarvolaError);
    EXPECT_EQ(kept.Count(), 1);
    EXPECT_EQ(kept.Lines(1)->LineStr, "keep");
    EXPECT_THROW(kept.LoadFormFile(dir.filePath("missing.txt"), 0, 1, 2), TarvolaError);
}

TEST(MyLineTextFile, FileWithByteOrderMarkKeepsItsEncoding)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("bom.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF");
    const QByteArray first = MyLineToTextLine(TMyLine("首"), 0, 1, 2).toUtf8();
    f.write(first); // no final line break
    f.close();
    TMyOLines o;
    o.Add(TMyLine("次"));
    o.SaveToFile(file, 1, 1, 2, false);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    EXPECT_TRUE(raw.startsWith("\xEF\xBB\xBF" + first + "\r\n")); // the old bytes stay as they were
    EXPECT_TRUE(raw.contains(QString("次").toUtf8()));
    TMyOLines back;
    EXPECT_EQ(back.LoadFormFile(file, 0, 1, 2), 1);
    EXPECT_EQ(back.PropertyLine()->LineStr, "首");
}

TEST(ColorText, IdentifiersAndHex)
{
    struct Case
    {
        TColor value;
        const char* text;
    };
    const Case cases[] = {{0, "clBlack"},
                          {0x0000FF, "clRed"},
                          {0x808080, "clGray"},
                          {0xF0CAA6, "clSkyBlue"},
                          {TColor(0xFF000005), "clWindow"},
                          {0x123456, "$00123456"},
                          {TColor(0xFF0000AB), "$FF0000AB"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ColorToString(c.value), c.text);
        EXPECT_EQ(StringToColor(c.text), c.value);
    }
    EXPECT_EQ(StringToColor("clred"), 0xFF);
    EXPECT_EQ(StringToColor("255"), 0xFF);
    EXPECT_THROW(StringToColor("red"), EConvertError);
    EXPECT_THROW(StringToColor("$"), EConvertError);
}
