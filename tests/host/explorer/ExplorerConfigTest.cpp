#include "../services/HostFixture.h"

#include "explorer/DudOzaMsgPack.h"
#include "explorer/InformationExploreP.h"
#include "explorer/JwDudOzaloreInf.h"
#include "records/TarvolaError.h"

#include <QtEndian>
#include <QCoreApplication>
#include <QImage>

namespace {
const QByteArray kConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<DudOzalore-config>
  <Type Name="工程信息" IsHasGrid="true" IsHasFileList="true" FormWidth="700" FormHeight="500">
    <Group Name="基本">
      <Grid Id="g1" Name="概况" Cols="序号,名称" Rows="1,2" CanChangeRow="true" IsAutoNumberCol="true">
        <Editor Id="3" Row="1" Col="1" Args="是/否"/>
        <Editor Id="17" Row="2" Col="1" Args=""/>
      </Grid>
      <Grid Id="g2" Name="模板" IsLoad="true" XlsFile="a.xls" Cols="x" Rows="y"/>
    </Group>
    <Group Name="其他"><Grid Id="g3" Name="三"/></Group>
  </Type>
  <Type Name="资源信息" IsHasGrid="false" IsShowIco="true">
    <Group Name="忽略"><Grid Id="x" Name="x"/></Group>
  </Type>
</DudOzalore-config>)";

class ExplorerConfigTest : public HostFolders
{
protected:
    TDudOzaObjectTypeList list;
    void SetUp() override
    {
        HostFolders::SetUp();
        list.LoadFromXmlText(kConfig);
    }
};

TEST_F(ExplorerConfigTest, XmlReadsTypesGroupsGridsAndEditors)
{
    ASSERT_EQ(list.Count(), 2);
    const TDudOzaObjectType* t = list.GetDudOzaObjectType(QStringLiteral("工程信息"));
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->IsHasGrid && t->IsHasFileList && !t->IsShowIco);
    EXPECT_EQ(t->FormWidth, 700);
    ASSERT_EQ(t->Count(), 2);
    const TDudOzaGridOption* g1 = t->GetGridOption(QStringLiteral("g1"));
    ASSERT_TRUE(g1);
    EXPECT_EQ(g1->Cols, QStringLiteral("序号,名称"));
    EXPECT_TRUE(g1->CanChangeRow && g1->IsAutoNumberCol && !g1->CanChangeCol && !g1->IsCustom);
    ASSERT_EQ(g1->Count(), 2);
    EXPECT_EQ(g1->Items(0)->EditorType, edComboList);
    EXPECT_EQ(g1->Items(0)->Args, QStringLiteral("是/否"));
    // A template keeps its titles empty.
    const TDudOzaGridOption* g2 = t->GetGridOption(QStringLiteral("g2"));
    EXPECT_TRUE(g2->IsLoad);
    EXPECT_EQ(g2->xlsFile, QStringLiteral("a.xls"));
    EXPECT_TRUE(g2->Cols.isEmpty() && g2->Rows.isEmpty());
    int group = 0;
    EXPECT_EQ(t->IndexOfGridOption(QStringLiteral("g3"), group), 0);
    EXPECT_EQ(group, 1);
    EXPECT_EQ(t->IndexOfGridOption(QStringLiteral("none"), group), -1);
    EXPECT_EQ(group, -1);
    // A type without grids ignores the groups written under it.
    EXPECT_EQ(list.GetDudOzaObjectType(QStringLiteral("资源信息"))->Count(), 0);
    // Lookup is case-sensitive.
    list.Items(1)->Name = QStringLiteral("Abc");
    EXPECT_TRUE(list.GetDudOzaObjectType(QStringLiteral("Abc")));
    EXPECT_FALSE(list.GetDudOzaObjectType(QStringLiteral("abc")));
    QStringList names{QStringLiteral("old")};
    list.UpdataContrls(names);
    EXPECT_EQ(names, (QStringList{QStringLiteral("工程信息"), QStringLiteral("Abc")}));
}

TEST_F(ExplorerConfigTest, AssignCopiesExactlyTheSourceGroups)
{
    TDudOzaObjectType target;
    for (int i = 0; i < 3; ++i)
        target.Add()->Name = QStringLiteral("t%1").arg(i);
    const TDudOzaObjectType* source = list.Items(0);
    target.Assign(source);
    ASSERT_EQ(target.Count(), 2);
    EXPECT_EQ(target.Items(0)->Name, QStringLiteral("基本"));
    EXPECT_EQ(target.Items(1)->Name, QStringLiteral("其他"));
    EXPECT_EQ(target.Items(0)->Items(0)->Items(1)->EditorType, 17);
    target.Assign(nullptr); // nothing
    EXPECT_EQ(target.Count(), 2);
    target.MyClear();
    EXPECT_TRUE(target.Name.isEmpty() && target.Count() == 0 && target.FormWidth == 0 && !target.IsHasGrid);
}

TEST_F(ExplorerConfigTest, EditorsRoundTripThroughJson)
{
    const TDudOzaGridOption* g1 = list.Items(0)->GetGridOption(QStringLiteral("g1"));
    const QString json = g1->GetEditTypeStr();
    EXPECT_TRUE(json.contains(QStringLiteral("\"edComboList\"")));
    EXPECT_TRUE(json.contains(QStringLiteral("\"17\""))); // an unnamed kind as its number
    TDudOzaGridOption copy;
    copy.LoadEditTypeFromStr(json);
    ASSERT_EQ(copy.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(copy.Items(i)->EditorType, g1->Items(i)->EditorType);
        EXPECT_EQ(copy.Items(i)->Row, g1->Items(i)->Row);
        EXPECT_EQ(copy.Items(i)->Col, g1->Items(i)->Col);
        EXPECT_EQ(copy.Items(i)->Args, g1->Items(i)->Args);
    }
    EXPECT_EQ(TDudOzaGridOption().GetEditTypeStr(), QString());
    // Missing members read -1, "edNormal" and empty.
    copy.LoadEditTypeFromStr(QStringLiteral("[{}]"));
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.Items(0)->Row, -1);
    EXPECT_EQ(copy.Items(0)->Col, -1);
    EXPECT_EQ(copy.Items(0)->EditorType, edNormal);
}

TEST_F(ExplorerConfigTest, TypeRoundTripsThroughMessagePack)
{
    TMsgNode doc;
    list.Items(0)->SaveToMsgPack(&doc);
    const TMsgNode read = TMsgNode::Decode(doc.Encode());
    TDudOzaObjectType t;
    t.LoadFromMsgPack(&read);
    EXPECT_EQ(t.Name, QStringLiteral("工程信息"));
    EXPECT_TRUE(t.IsHasGrid && t.IsHasFileList);
    EXPECT_EQ(t.FormWidth, 0); // sizes are not part of the form
    ASSERT_EQ(t.Count(), 2);
    const TDudOzaGridOption* g1 = t.GetGridOption(QStringLiteral("g1"));
    ASSERT_TRUE(g1);
    EXPECT_EQ(g1->Rows, QStringLiteral("1,2"));
    EXPECT_TRUE(g1->CanChangeRow);
    EXPECT_EQ(g1->GetEditTypeStr(), list.Items(0)->GetGridOption(QStringLiteral("g1"))->GetEditTypeStr());

    // Loading groups from nothing changes nothing; from a map without them
    // leaves none.
    t.LoadGridGroupsFormMsgPack(nullptr);
    EXPECT_EQ(t.Count(), 2);
    const TMsgNode empty = TMsgNode::NewMap();
    t.LoadGridGroupsFormMsgPack(&empty);
    EXPECT_EQ(t.Count(), 0);
}

TEST_F(ExplorerConfigTest, ActiveItemOfAnEmptyOrMisplacedIndexIsNull)
{
    TDudOzaObjectTypeList empty;
    EXPECT_EQ(empty.ActiveItem(), nullptr);
    EXPECT_EQ(list.ActiveItem(), list.Items(0));
    list.ItemIndex = -1;
    EXPECT_EQ(list.ActiveItem(), nullptr);
    list.ItemIndex = 2;
    EXPECT_EQ(list.ActiveItem(), nullptr);
}

TEST_F(ExplorerConfigTest, MissingOrMalformedConfigurationGivesAnEmptyList)
{
    EXPECT_THROW(list.LoadFromXmlText("<DudOzalore-config><a"), TarvolaError);
    EXPECT_EQ(list.Count(), 0);
    DudOzaObjectTypeList().LoadFromXmlText(kConfig);
    EXPECT_FALSE(LoadDudOzaObjectTypes(AppFile(QStringLiteral("none.xml"))));
    EXPECT_EQ(DudOzaObjectTypeList().Count(), 0);
    WriteFile(AppFile(QStringLiteral("bad.xml")), "<other/>");
    EXPECT_FALSE(LoadDudOzaObjectTypes(AppFile(QStringLiteral("bad.xml"))));
    WriteFile(AppFile(QStringLiteral("good.xml")), kConfig);
    EXPECT_TRUE(LoadDudOzaObjectTypes(AppFile(QStringLiteral("good.xml"))));
    EXPECT_EQ(DudOzaObjectTypeList().Count(), 2);
    DudOzaObjectTypeList().Clear();
}

TEST(ExplorerDocumentTest, ReadersRefuseDamagedBytes)
{
    TMsgNode doc = TMsgNode::NewMap();
    doc.ForcePath(QStringLiteral("a")) = TMsgNode::FromBin("xyz");
    doc.ForcePath(QStringLiteral("b")).Add(TMsgNode::FromInt(-5));
    const QByteArray bytes = doc.Encode();
    const TMsgNode back = TMsgNode::Decode(bytes);
    EXPECT_EQ(back.ItemByName(QStringLiteral("a"))->Bin, QByteArray("xyz"));
    EXPECT_EQ(back.ArrayByName(QStringLiteral("b"))->at(0).Int, -5);
    EXPECT_EQ(back.StrByName(QStringLiteral("a"), QStringLiteral("d")), QStringLiteral("d")); // wrong kind
    EXPECT_THROW(TMsgNode::Decode(bytes.left(bytes.size() - 1)), TarvolaError);
    EXPECT_THROW(TMsgNode::Decode(bytes + "x"), TarvolaError);
    EXPECT_THROW(TMsgNode::Decode(QByteArray("\xdf\xff\xff\xff\xff", 5)), TarvolaError); // huge map
    EXPECT_THROW(TMsgNode::Decode(QByteArray("\x81\x01\x01", 3)), TarvolaError);         // number as name

    TDudOzaGridData g(3, 2);
    g.SetCell(2, 1, QStringLiteral("末"));
    const QByteArray grid = SaveGridToStream(g);
    TDudOzaGridData r(1, 1);
    r.SetCell(0, 0, QStringLiteral("keep"));
    EXPECT_THROW(LoadGridFromStream(r, grid.left(grid.size() - 1)), TarvolaError);
    QByteArray huge = grid;
    huge[8] = char(0xff); // column count far beyond the bytes
    EXPECT_THROW(LoadGridFromStream(r, huge), TarvolaError);
    EXPECT_EQ(r.Cell(0, 0), QStringLiteral("keep"));
    LoadGridFromStream(r, grid);
    EXPECT_EQ(r.ColCount(), 3);
    EXPECT_EQ(r.Cell(2, 1), QStringLiteral("末"));
}

// A stream of 24 bytes whose product of counts is 0 would still make every
// row or column of its other count.
TEST(ExplorerDocumentTest, GridStreamLimitsEachCountOnItsOwn)
{
    auto stream = [](quint32 cols, quint32 rows) {
        QByteArray b("DOZG");
        for (quint32 v : {1u, cols, rows, 0u, 0u}) {
            char c[4];
            qToLittleEndian(v, c);
            b.append(c, 4);
        }
        return b;
    };
    TDudOzaGridData r(2, 1);
    r.SetCell(1, 0, QStringLiteral("keep"));
    EXPECT_THROW(LoadGridFromStream(r, stream(0, 452984832)), TarvolaError);
    EXPECT_THROW(LoadGridFromStream(r, stream(721420290, 0)), TarvolaError);
    EXPECT_EQ(r.Cell(1, 0), QStringLiteral("keep"));
    LoadGridFromStream(r, stream(0, 3)); // a small empty grid still reads
    EXPECT_EQ(r.RowCount(), 3);
    EXPECT_EQ(r.ColCount(), 0);
}

// Every float comes back as the float it was, whole numbers beyond the
// 64-bit integers included; documents whose writer stored a whole float
// above 2^63 as an unsigned integer read it as that float.
TEST(ExplorerDocumentTest, FloatsReadBackAsWritten)
{
    TMsgNode doc = TMsgNode::NewMap();
    for (double v : {1e19, 2.0, -3.0, 0.5, 18446744073709551616.0, -1e300}) {
        TMsgNode f;
        f.kind = TMsgNode::mkFloat;
        f.Float = v;
        doc.ForcePath(QStringLiteral("f")).Add(f);
    }
    const TMsgNode back = TMsgNode::Decode(TMsgNode::Decode(doc.Encode()).Encode());
    const std::vector<TMsgNode>& items = *back.ArrayByName(QStringLiteral("f"));
    ASSERT_EQ(items.size(), 6u);
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].kind, TMsgNode::mkFloat) << i;
        EXPECT_EQ(items[i].Float, doc.ArrayByName(QStringLiteral("f"))->at(i).Float) << i;
    }
    // {"u": 10000000000000000000} as an unsigned 64-bit integer.
    const QByteArray old("\x81\xa1u\xcf\x8a\xc7\x23\x04\x89\xe8\x00\x00", 12);
    const TMsgNode u = TMsgNode::Decode(old);
    EXPECT_EQ(u.ItemByName(QStringLiteral("u"))->kind, TMsgNode::mkFloat);
    EXPECT_EQ(u.ItemByName(QStringLiteral("u"))->Float, 1e19);
}
} // namespace

namespace {
// The types shipped beside the executable: each reads, and each of its grids
// starts with its column titles.
TEST(ExplorerShippedFilesTest, EveryTypeReadsAndItsGridsStart)
{
    const QString bin = QCoreApplication::applicationDirPath();
    TDudOzaObjectTypeList list;
    list.LoadFromXml(FindFileNoCase(bin + QLatin1Char('/'), QStringLiteral("DudOzaloreConfig.xml")));
    ASSERT_TRUE(list.GetDudOzaObjectType(QStringLiteral("资源信息")));
    const TDudOzaObjectType* project = list.GetDudOzaObjectType(QStringLiteral("工程信息"));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->PluginId, QStringLiteral("Dastrel"));
    EXPECT_TRUE(project->GetGridOption(QStringLiteral("{F1181EF4-4640-4866-967B-796B3173E2E5}")));
    EXPECT_TRUE(project->GetGridOption(QStringLiteral("{AC95CB54-B8DD-4800-A153-7ED110EB6E50}")));
    EXPECT_FALSE(project->IsShowIco);
    for (int t = 0; t < list.Count(); ++t) {
        const TDudOzaObjectType* type = list.Items(t);
        EXPECT_TRUE(type->IsHasGrid) << type->Name.toStdString();
        EXPECT_GT(type->Count(), 0);
        for (int g = 0; g < type->Count(); ++g) {
            for (int o = 0; o < type->Items(g)->Count(); ++o) {
                const TDudOzaGridOption* option = type->Items(g)->Items(o);
                TDudOzaGridData grid(1, 1);
                TDudOzaMsgPack doc;
                EXPECT_EQ(doc.RestoreGrid(option->Id, &grid, option), 3);
                const QStringList cols = option->Cols.split(QLatin1Char(','));
                ASSERT_EQ(grid.ColCount(), cols.size()) << option->Name.toStdString();
                EXPECT_EQ(grid.Cell(cols.size() - 1, 0), cols.last());
            }
        }
    }
    EXPECT_FALSE(QImage(FindFileNoCase(bin + QLatin1Char('/'), QStringLiteral("Bmp/FuJian.Png"))).isNull());
}
} // namespace
