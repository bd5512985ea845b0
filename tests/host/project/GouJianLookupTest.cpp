#include "project/GouJianLookup.h"
#include "project/LineDataBase.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/HostPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TOLines member(double x, const QString& numeric, const QString& delimited, int kind = 1955)
{
    TLine l;
    l.SetPoint(0, {x, 0});
    l.SetPoint(1, {x + 1, 0});
    l.LineGroupUseType = kind;
    if (!numeric.isEmpty())
        SetLineValueStr(l, "GOUJIAN=", numeric);
    if (!delimited.isEmpty())
        Parse(l.lineStr, "GOUJIAN=", delimited);
    return {TLine(), l};
}

// A reference project in a folder of its own, the installation pointed at it.
class GouJianFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(m_dir.path()).mkpath("DataXls");
        TPageOlinesSetData d;
        d.WindowDataSet.resize(4);
        d.pageOlinesSet.resize(4);
        d.pageOlinesSet[1] = {TOLines(), member(1, "3", ""), member(2, "7.00005", ""), member(3, "7", "")};
        d.pageOlinesSet[2] = {TOLines()};
        d.pageOlinesSet[3] = {TOLines(), member(1, "", "6.9999"), member(2, "", "7.9"), member(3, "", "7"),
                              member(4, "", "")};
        for (int p = 1; p <= 3; ++p)
            for (int k = 1; k < d.pageOlinesSet[p].size(); ++k)
                d.pageOlinesSet[p][k][1].LineGroupXh = k;
        TLineFDBase(m_dir.filePath("DataXls/工程数据库1.zeri")).SavePageOlinesSetData(d, {}, 1);
        SetHostAppPath(m_dir.path());
    }
    void TearDown() override { SetHostAppPath(QString()); }

    QTemporaryDir m_dir;
};

QString messageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}

} // namespace

TEST_F(GouJianFixture, PageOneMatchesWithinATenThousandth)
{
    const TOLines o = LoadGouJianOlines(7);
    ASSERT_EQ(o.size(), 2);
    EXPECT_EQ(o[1].Points[0].X, 2); // 7.00005, before the exact 7
    EXPECT_EQ(LoadGouJianOlines(3)[1].Points[0].X, 1);
    EXPECT_EQ(messageOf([] { LoadGouJianOlines(5); }), "构件库工程第1页中没有编号为5的构件");
}

TEST_F(GouJianFixture, OtherPagesTruncateTheDelimitedNumber)
{
    EXPECT_EQ(LoadGouJianOlinesFromPage(3, 7)[1].Points[0].X, 2); // 7.9, while 6.9999 is member 6
    EXPECT_EQ(LoadGouJianOlinesFromPage(3, 6)[1].Points[0].X, 1);
    EXPECT_EQ(LoadGouJianOlinesFromPage(3, 0)[1].Points[0].X, 4); // no key: member 0
    EXPECT_EQ(messageOf([] { LoadGouJianOlinesFromPage(2, 1); }), "构件库工程第2页中没有编号为1的构件");
    EXPECT_EQ(messageOf([] { LoadGouJianOlinesFromPage(9, 1); }), "构件库工程中没有第9页");
}

TEST_F(GouJianFixture, MissingProjectAndHighNumbersGiveMessagesAndTouchNoFile)
{
    const QString file = m_dir.filePath("DataXls/工程数据库1.zeri");
    const QDateTime before = QFileInfo(file).lastModified();
    EXPECT_EQ(messageOf([] { LoadGouJianOlines(40); }), "构件库工程第1页中没有编号为40的构件");
    LoadGouJianOlinesFromPage(3, 7);
    EXPECT_EQ(QFileInfo(file).lastModified(), before);
    EXPECT_EQ(QDir(m_dir.filePath("DataXls")).entryList(QDir::Files), QStringList{"工程数据库1.zeri"});

    QTemporaryDir empty;
    SetHostAppPath(empty.path());
    EXPECT_TRUE(messageOf([] { LoadGouJianOlines(1); }).startsWith("构件库工程文件不存在："));
    EXPECT_TRUE(QDir(empty.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// The reference project the build generates holds every member the program names.
TEST(GouJianLookup, GeneratedReferenceProjectHoldsTheNamedMembers)
{
    SetHostAppPath(QString());
    ASSERT_TRUE(QFileInfo::exists(ReferenceProjectPath())) << ReferenceProjectPath().toStdString();
    const TOLines trestle = LoadGouJianOlinesFromPage(25, 1);
    ASSERT_GT(trestle.size(), 1);
    EXPECT_EQ(trestle[1].LineGroupUseType, 1955);
    EXPECT_GT(LoadGouJianOlines(2).size(), 1);
}
