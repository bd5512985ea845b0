#include "KindFixture.h"
#include "kinds/ObjectTypeName.h"

class ObjectTypeNameTest : public PluginKinds
{};

TEST_F(ObjectTypeNameTest, EveryBuiltInCodeHasItsName)
{
    const QList<int> codes = BuiltInKindCodes();
    EXPECT_EQ(codes.size(), 235);
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    for (int code : codes)
        EXPECT_FALSE(GetOlinesTypeName(KindObject(code)).isEmpty()) << code;

    const QList<QPair<int, QString>> cases = {{1, "圆弧"},
                                              {8, "尺寸线"},
                                              {16, "组合对象"},
                                              {21, "平面桁架及刚架单元对象"},
                                              {22, "平面桁架及刚架单元对象"},
                                              {30, "组合线"},
                                              {31, "组合线"},
                                              {102, " "},
                                              {110, "文本对象"},
                                              {404, "图标线"},
                                              {492, "图标线"},
                                              {700, "纵断面对象"},
                                              {1930, "纵断面对象"},
                                              {955, "连续梁单元节段"},
                                              {1213, "型钢对象"},
                                              {1921, "铁路布板对象"},
                                              {7690, "表格对象"},
                                              {7999, "填充多边形"},
                                              {10001, "支座对象"},
                                              {10013, "支座对象"},
                                              {92, "钢管吊装连续段计算模型，支点铰支"},
                                              {1920, "铁路桥梁平面"},
                                              {7800, "资源管理器"}};
    for (const auto& [code, name] : cases)
        EXPECT_EQ(GetOlinesTypeName(KindObject(code)), name) << code;
}

TEST_F(ObjectTypeNameTest, MarksComeBeforeTheKindAndRoundHalfToEven)
{
    const QList<std::tuple<QList<QPair<QString, double>>, int, QString>> cases = {
        {{{"STRUCTURE=", 1}, {"GP=", 3}}, 8, "路桥结构物"},
        {{{"STRUCTURE=", 1}, {"QQZZ=", 1}}, 8, "曲桥直做1"},
        {{{"QQZZ=", 1}}, 30, "组合线"},
        {{{"STRUCTURE=", 1.4}}, 8, "路桥结构物"},
        {{{"STRUCTURE=", 0.5}}, 8, "尺寸线"},
        {{{"STRUCTURE=", 2.5}}, 8, "尺寸线"},
        {{{"GP=", 0.5}}, 8, "尺寸线"},
        {{{"GP=", 1.5}}, 8, "组合对象"},
        {{{"GP=", -3}}, 8, "尺寸线"},
    };
    for (const auto& [values, kind, name] : cases)
        EXPECT_EQ(GetOlinesTypeName(KindObjectWithValues(kind, values)), name) << name.toStdString();
}

TEST_F(ObjectTypeNameTest, OtherKindsTakeTheRegisteredName)
{
    EXPECT_EQ(GetOlinesTypeName(KindObject(7691)), QString());
    RegisterKind(7691, "图表对象");
    RegisterKind(8, "插件尺寸线");
    EXPECT_EQ(GetOlinesTypeName(KindObject(7691)), "图表对象");
    // A built-in code keeps its own name.
    EXPECT_EQ(GetOlinesTypeName(KindObject(8)), "尺寸线");
    EXPECT_EQ(GetOlinesTypeName(KindObject(0)), QString());
    EXPECT_EQ(GetOlinesTypeName(KindObject(-5)), QString());
    // Without the service the name stays empty; an object without lines too.
    UnregisterObjectTypesService();
    EXPECT_EQ(GetOlinesTypeName(KindObject(7691)), QString());
    QString name = "x";
    GetOlinesTypeName(TOLines{TLine()}, name);
    EXPECT_TRUE(name.isEmpty());
    RegisterObjectTypesService();
}
