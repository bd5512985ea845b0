#include "PersistTestSupport.h"

#include "persist/BinaryStream.h"
#include "persist/OlinesStream.h"
#include "persist/AnsiTextFile.h"

#include "records/PropertyText.h"

#include <QBuffer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// An attachment store as the project manager keeps one: numbers from 1.
class FakeStore : public ILineStreamStore
{
public:
    QMap<int, QPair<QByteArray, bool>> items;

    bool GetLineStream(const TLine& line, QByteArray& bytes, bool& isPicture) override
    {
        const int id = int(line.tagD);
        if (line.LineGroupTag != kAttachmentLineTag || !items.contains(id))
            return false;
        bytes = items[id].first;
        isPicture = items[id].second;
        return true;
    }
    void AppendLineStream(TLine& line, const QByteArray& bytes, bool isPicture) override
    {
        int id = line.LineGroupTag == kAttachmentLineTag ? int(line.tagD) : 0;
        if (id == 0) {
            id = 1;
            while (items.contains(id))
                ++id;
        }
        items[id] = {bytes, isPicture};
        Parse(line.lineStr, "LineStreamID=", QString::number(id));
        line.LineGroupTag = kAttachmentLineTag;
        line.tagD = id;
    }
};

struct StoreGuard
{
    explicit StoreGuard(ILineStreamStore* s) { SetLineStreamStore(s); }
    ~StoreGuard() { SetLineStreamStore(nullptr); }
};

TLine lineOf(double x1, double y1, double x2, double y2, const QString& text = QString())
{
    TLine l;
    l.Points[0] = {x1, y1, 0};
    l.Points[1] = {x2, y2, 0};
    l.lineStr = text;
    return l;
}

QByteArray save(const std::function<void(QIODevice*)>& f)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    f(&b);
    return b.data();
}

TOLinesSet sampleSet()
{
    TLine a = lineOf(1, 2, 3, 4, "Z1=5.5Z2=-1");
    a.pageName = "页面一";
    a.LineColor = 0x00FF00;
    a.LineStyle = psDashDot;
    a.ControlValue = 3;
    a.Points[0].Z = 9;
    a.po = {7, 8};
    a.r = -2.5;
    a.LineGroupXh = 1;
    a.LineGroupUseType = 31;
    a.tag1 = -4;
    a.tag2 = 6;
    a.tagD = 0.25;
    a.lsSelected = a.lsCopied = true;
    TLine b = lineOf(0, 0, 1, 0, QString(255, QChar(u'桥')));
    return {TOLines(), {TLine(), a, b}, {TLine(), lineOf(5, 5, 6, 6)}};
}

} // namespace

TEST(OlinesStream, LayoutOfEmptyAndSmallSets)
{
    EXPECT_EQ(save([](QIODevice* d) { SaveOlinesSetToStream(TOLinesSet(), d); }), QByteArray(4, '\0'));
    EXPECT_EQ(save([](QIODevice* d) { SaveLineToStream(TLine(), d); }).size(), 124);

    const TOLinesSet s{TOLines(), {TLine(), lineOf(0, 0, 1, 1)}};
    const QByteArray b = save([&](QIODevice* d) { SaveOlinesSetToStream(s, d); });
    ASSERT_EQ(b.size(), 4 + 4 + 4 + 124 + 124);
    EXPECT_EQ(qFromLittleEndian<int32_t>(b.constData()), 2);
    EXPECT_EQ(qFromLittleEndian<int32_t>(b.constData() + 4), 0);
    EXPECT_EQ(qFromLittleEndian<int32_t>(b.constData() + 8), 2);
    // End point X of the line's record: after the element-0 record, N1 and
    // the fields before it.
    EXPECT_EQ(qFromLittleEndian<double>(b.constData() + 12 + 124 + 4 + 37), 1.0);

    TOlinesSetSet ss{s, TOLinesSet(), sampleSet()};
    const QByteArray all = save([&](QIODevice* d) { SaveOlinesSetSetToStream(ss, d); });
    QBuffer in(const_cast<QByteArray*>(&all));
    in.open(QIODevice::ReadOnly);
    const TOlinesSetSet back = LoadOlinesSetSetFromStream(&in);
    ASSERT_EQ(back.size(), 3);
    EXPECT_TRUE(SameSet(back[0], s));
    EXPECT_TRUE(back[1].isEmpty());
    EXPECT_TRUE(SameSet(back[2], sampleSet()));
    EXPECT_TRUE(LoadOlinesSetSetFromStream(nullptr).isEmpty());
}

TEST(OlinesStream, PastedPicturesGetNewNumbers)
{
    FakeStore store;
    StoreGuard guard(&store);
    TLine pic = lineOf(0, 0, 10, 10);
    store.AppendLineStream(pic, QByteArray("\x89PNG-bytes", 10), true);
    ASSERT_EQ(pic.tagD, 1);
    // A tagged line whose attachment is gone still carries an (empty) block,
    // so the next line is read in step.
    TLine orphan = lineOf(1, 1, 2, 2);
    orphan.LineGroupTag = kAttachmentLineTag;
    orphan.tagD = 40;
    const TOLinesSet copied{TOLines(), {TLine(), pic, orphan, lineOf(3, 3, 4, 4, "after")}};
    const QByteArray clip = save([&](QIODevice* d) { SaveOlinesSetToStream(copied, d); });

    TOLinesSet first, second;
    for (TOLinesSet* target : {&first, &second}) {
        QBuffer in(const_cast<QByteArray*>(&clip));
        in.open(QIODevice::ReadOnly);
        LoadOlinesSetFromStream(&in, *target);
    }
    const double ids[] = {first[1][1].tagD, second[1][1].tagD};
    EXPECT_EQ(ids[0], 2);
    EXPECT_EQ(ids[1], 3);
    EXPECT_EQ(GetString(second[1][1].lineStr, "LineStreamID="), "3");
    EXPECT_EQ(store.items[3].first, QByteArray("\x89PNG-bytes", 10));
    EXPECT_TRUE(store.items[3].second);
    EXPECT_EQ(first[1][2].tagD, 0); // no attachment, no borrowed number
    EXPECT_EQ(first[1][3].lineStr, "after");
    EXPECT_EQ(store.items.size(), 3);

    // Damaged clipboard data: every truncation raises, stores nothing and
    // leaves the target alone.
    for (qsizetype n = 0; n < clip.size(); n += 7) {
        const QByteArray part = clip.left(n);
        QBuffer in(const_cast<QByteArray*>(&part));
        in.open(QIODevice::ReadOnly);
        TOLinesSet target = sampleSet();
        EXPECT_THROW(LoadOlinesSetFromStream(&in, target), EStreamFormatError);
        EXPECT_TRUE(SameSet(target, sampleSet()));
    }
    EXPECT_EQ(store.items.size(), 3);
}

TEST(OlinesStream, NonFiniteNumbersAreRefused)
{
    TLine l = lineOf(0, 0, std::numeric_limits<double>::quiet_NaN(), 1);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_THROW(SaveLineToStream(l, &b), TarvolaError);
    EXPECT_EQ(b.size(), 0);

    QByteArray rec = save([](QIODevice* d) { SaveLineToStream(lineOf(0, 0, 1, 1), d); });
    qToLittleEndian(std::numeric_limits<double>::infinity(), rec.data() + 4 + 13);
    QBuffer in(&rec);
    in.open(QIODevice::ReadOnly);
    TLine target;
    EXPECT_THROW(LoadLineFromStream(&in, target), EStreamFormatError);
}

TEST(OlinesXml, Gb2312FileWithoutElementZero)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("bridge.xml");
    TLine arc = lineOf(1.5, 2, 3, 4, QString("Z1=2.5") + QChar(4) + "名" + QChar(3) + "€😀" + QChar(4));
    arc.po = {9, 9};
    arc.r = 3;
    arc.tag1 = 7;
    TLine zero0 = lineOf(99, 99, 99, 99);
    const TOLinesSet set{{zero0}, {zero0, arc}, {TLine(), lineOf(0, 0, 1e-7, 1e20)}};
    SaveOlinesSetToXml(set, file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray x = f.readAll();
    EXPECT_TRUE(x.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?><TARVOLA><OLines><Line "));
    EXPECT_TRUE(x.contains("StartPointX=\"1.5\" StartPointY=\"2\" StartPointZ=\"2.5\" EndPointX=\"3\" "
                           "EndPointY=\"4\" EndPointZ=\"0\" CenPointX=\"9\" CenPointY=\"9\" CenPointZ=\"0\" "
                           "R=\"3\" Tag1=\"7\" Tag2=\"0\" TagD=\"0\""));
    EXPECT_TRUE(x.contains("EndPointX=\"1E-7\" EndPointY=\"1E20\""));
    EXPECT_FALSE(x.contains("99"));
    EXPECT_EQ(x.count("<OLines>"), 2);
    // GB2312 characters as bytes, others and control characters as references.
    EXPECT_TRUE(x.contains(QByteArray(QStringEncoder("GB2312").encode(QString("名")))));
    EXPECT_TRUE(x.contains("&#8364;&#128512;"));
    EXPECT_TRUE(x.contains("&#04;") || x.contains("&#4;"));
    EXPECT_FALSE(x.contains('\x04'));

    EXPECT_THROW(SaveOlinesSetToXml(set, dir.filePath("no/such/dir/b.xml")), TarvolaError);
}
