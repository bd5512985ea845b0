#include "ObjectTypeName.h"

#include "services/TarvolaObjectTypeListP.h"
#include "kernel/CanvasDraw.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/TextDraw.h"
#include "kernel/TextObjects.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {
struct TKindEntry
{
    int Code;
    const char16_t* Name;
};

// Sorted by code.
constexpr TKindEntry kKinds[] = {
    {1, u"圆弧"},
    {2, u"圆"},
    {3, u"矩形"},
    {4, u"横向普通钢筋"},
    {5, u"箍筋"},
    {7, u"主梁纵断面"},
    {8, u"尺寸线"},
    {9, u"弧长标注线"},
    {10, u"弧线包角线"},
    {11, u"半径标注线"},
    {12, u"园点铰支承"},
    {14, u"箭头"},
    {15, u"考试管理器"},
    {16, u"组合对象"},
    {20, u"一般平面单元单元"},
    {21, u"平面桁架及刚架单元对象"},
    {22, u"平面桁架及刚架单元对象"},
    {23, u"桁架单元并桥面单元"},
    {24, u"始铰单元"},
    {25, u"刚臂单元"},
    {26, u"单元刚臂"},
    {28, u"对象选择器"},
    {29, u"钢束局部选择器"},
    {30, u"组合线"},
    {31, u"组合线"},
    {32, u"单元节段线"},
    {41, u"里程桩号"},
    {55, u"测量控制桩"},
    {56, u"隧道炮眼"},
    {59, u"箭头对象"},
    {60, u"节点荷载"},
    {61, u"单元集中荷载"},
    {62, u"单元均布荷载"},
    {63, u"单元空间荷载"},
    {64, u"汽车活载"},
    {66, u"普通桁架对象"},
    {67, u"平面刚架网格对象"},
    {68, u"特色计算"},
    {90, u"拱轴线"},
    {91, u"钢管吊装扣索"},
    {92, u"钢管吊装连续段计算模型，支点铰支"},
    {93, u"钢管吊装连续段计算模型，支点固定"},
    {94, u"钢管吊装单独段计算模型，支点铰支"},
    {95, u"连续梁单元节段"},
    {96, u"桥墩单元节段"},
    {97, u"三维节点约束"},
    {98, u"桥梁施工阶段规划对象"},
    {99, u"主梁节段模型"},
    {101, u"缆索吊装计算"},
    {102, u" "},
    {103, u"线荷载"},
    {104, u"满堂支架"},
    {105, u"箱型梁的腹板对象"},
    {106, u"型钢对象"},
    {107, u"贝雷梁对象"},
    {108, u"军用梁对象"},
    {109, u"基础对象"},
    {110, u"文本对象"},
    {111, u"表格"},
    {112, u"钢管立柱对象"},
    {113, u"主梁侧模对象"},
    {114, u"钢板桩线荷载"},
    {149, u"轴心压杆"},
    {150, u"箱型截面"},
    {151, u"线段标注线"},
    {152, u"多指示线"},
    {153, u"一般截面特性"},
    {154, u"螺栓群对象"},
    {155, u"钢管贝雷支架对象"},
    {156, u"桥梁纵断面计算对象"},
    {157, u"桥梁临时结构计算边界线"},
    {158, u"型钢截面"},
    {159, u"钢板桩特征线"},
    {160, u"挂篮特征线"},
    {161, u"钢便桥特征线"},
    {311, u"导线平差对象"},
    {401, u"内力基线"},
    {402, u"内力图线"},
    {403, u"位移线"},
    {404, u"图标线"},
    {405, u"同位移约束线段"},
    {411, u"桥台对象"},
    {412, u"桥桩对象"},
    {413, u"斜涵对象"},
    {414, u"斜涵正交对象"},
    {490, u"影响线基线"},
    {491, u"影响线竖标线"},
    {492, u"图标线"},
    {500, u"影响线对象"},
    {501, u"影响面对象"},
    {502, u"荷载组合对象"},
    {613, u"隧道内轮廓"},
    {614, u"坐标正反算数据库"},
    {700, u"纵断面对象"},
    {800, u"影响面网格对象"},
    {858, u"空间杆件有限元连接线"},
    {888, u"图片附件"},
    {910, u"信息管理对象"},
    {955, u"连续梁单元节段"},
    {1002, u"纵断面图形对象"},
    {1111, u"文本框对象"},
    {1213, u"型钢对象"},
    {1214, u"挂蓝对象"},
    {1215, u"钢板桩对象"},
    {1216, u"施工监测对象"},
    {1217, u"桥梁施工监控变形图"},
    {1218, u"铁路桥墩"},
    {1219, u"铁路桥墩显示图"},
    {1220, u"铁路简支梁桥墩"},
    {1221, u"双偏心桥涵结构物"},
    {1300, u"基本桥涵对象"},
    {1500, u"影响线加载对象"},
    {1602, u"基本缓和曲线段"},
    {1605, u"线路计算对象"},
    {1606, u"数据包对象"},
    {1607, u"线路纵断面计算对象"},
    {1608, u"横断面土石方"},
    {1609, u"横断面高程标注对象"},
    {1610, u"路基横断面设计线"},
    {1612, u"路基土石方对象"},
    {1613, u"隧道断面对象"},
    {1614, u"自动带帽数据箱"},
    {1615, u"沉降观测时间轴"},
    {1616, u"沉降观测处理"},
    {1617, u"地铁车站主体结构"},
    {1618, u"三维坐标存储器"},
    {1619, u"桥墩立面对象"},
    {1632, u"非典型路基横断面"},
    {1633, u"路面三维计算"},
    {1634, u"铁路曲线桥平分中矢法对象"},
    {1635, u"多边桩坐标计算"},
    {1636, u"超高加宽计算"},
    {1637, u"铁路模型数据对象"},
    {1638, u"铁路曲线平面布置"},
    {1639, u"梁缝线"},
    {1640, u"桥梁支座线"},
    {1641, u"连续梁纵断面模型"},
    {1642, u"铁路右线资料"},
    {1643, u"桥墩立面数据库对象"},
    {1800, u"钢管横断面"},
    {1801, u"钢管展开面"},
    {1802, u"归整钢管展开面"},
    {1891, u"预应力钢束几何对象"},
    {1899, u"预应力钢束沿程应力对象"},
    {1900, u"预应力钢束基本图形对象"},
    {1901, u"预应力钢束对象"},
    {1902, u"预应力钢束横断面对象"},
    {1903, u"普通钢筋横断面"},
    {1904, u"普通钢筋符号标注"},
    {1905, u"参考坐标系"},
    {1906, u"钢束坐标大样表"},
    {1907, u"点钢筋标注对象"},
    {1908, u"平行钢筋组"},
    {1911, u"箱梁平面对象"},
    {1912, u"等截面箱梁纵对象"},
    {1913, u"变截面箱梁纵对象"},
    {1919, u"点坐标标注对象"},
    {1920, u"铁路桥梁平面"},
    {1921, u"铁路布板对象"},
    {1922, u"铁路布板对象"},
    {1930, u"纵断面对象"},
    {1931, u"单元节线纵断面"},
    {1950, u"截面高度对象"},
    {1951, u"截面分割线"},
    {1952, u"桥梁临时结构计算模式"},
    {1953, u"钢板桩计算模式"},
    {1954, u"挂篮计算模式"},
    {1955, u"钢便桥计算模式"},
    {2000, u"打包对象"},
    {7647, u"线路纵断面"},
    {7648, u"桩线对象2"},
    {7649, u"桥涵结构物"},
    {7650, u"铁路桥梁布置"},
    {7651, u"平分中矢布置"},
    {7652, u"桥梁工程信息"},
    {7653, u"铁路桥梁基础模板"},
    {7654, u"铁路桥梁墩身模板"},
    {7655, u"铁路桥梁顶帽模板"},
    {7656, u"铁路桥梁梁体模板"},
    {7657, u"铁路桥梁梁体立面模板"},
    {7660, u"铁路桥梁计算成果"},
    {7661, u"铁路桥墩立面对象"},
    {7670, u"断链对象"},
    {7680, u"路基横断面"},
    {7681, u"一般路基横断面1"},
    {7682, u"地面线数据库"},
    {7683, u"坐标正反算数据"},
    {7684, u"标高数据图"},
    {7685, u"隧道断面1"},
    {7686, u"隧道中桩点偏移表"},
    {7687, u"隧道内轮廓线"},
    {7688, u"参数化隧道轮廓线"},
    {7690, u"表格对象"},
    {7710, u"风荷载计算"},
    {7711, u"满堂支架布置表"},
    {7712, u"基本荷载取值表"},
    {7713, u"满堂支架计算书表"},
    {7714, u"构件表"},
    {7721, u"横向方木"},
    {7722, u"纵向方木"},
    {7723, u"横向立杆"},
    {7724, u"纵向立杆"},
    {7731, u"钢管贝雷布置表"},
    {7732, u"横向贝雷组"},
    {7733, u"横向小横梁"},
    {7734, u"横向钢管立柱支架"},
    {7735, u"平面贝雷组"},
    {7736, u"平面大横梁"},
    {7737, u"立面钢管贝雷支架"},
    {7738, u"钢管贝雷支架成果表"},
    {7740, u"钢管纵梁布置表"},
    {7741, u"横向纵梁"},
    {7742, u"平面纵梁"},
    {7743, u"立面钢管纵梁支架"},
    {7744, u"钢管纵梁支架成果表"},
    {7746, u"模板水平荷载"},
    {7750, u"吊厢轮廓线对象"},
    {7751, u"挂车荷载对象"},
    {7752, u"汽车荷载对象"},
    {7800, u"资源管理器"},
    {7998, u"文字线"},
    {7999, u"填充多边形"},
    {10001, u"支座对象"},
    {10002, u"支座对象"},
    {10003, u"支座对象"},
    {10004, u"支座对象"},
    {10005, u"支座对象"},
    {10006, u"支座对象"},
    {10007, u"支座对象"},
    {10008, u"支座对象"},
    {10009, u"支座对象"},
    {10010, u"支座对象"},
    {10011, u"支座对象"},
    {10012, u"支座对象"},
    {10013, u"支座对象"},
};

const TKindEntry* FindKind(int kind)
{
    const auto* end = std::end(kKinds);
    const auto* it =
        std::lower_bound(std::begin(kKinds), end, kind, [](const TKindEntry& e, int k) { return e.Code < k; });
    return it != end && it->Code == kind ? it : nullptr;
}
} // namespace

QString BuiltInKindName(int kind)
{
    const TKindEntry* e = FindKind(kind);
    return e ? QString::fromUtf16(e->Name) : QString();
}

QList<int> BuiltInKindCodes()
{
    QList<int> codes;
    for (const TKindEntry& e : kKinds)
        codes.append(e.Code);
    return codes;
}

void GetOlinesTypeName(const TOLines& olines, QString& name)
{
    if (olines.size() < 2) {
        name.clear();
        return;
    }
    const TLine& first = olines[1];
    const int64_t s = RoundHalfEven(GetLineValue(first, QStringLiteral("STRUCTURE=")));
    const int64_t q = RoundHalfEven(GetLineValue(first, QStringLiteral("QQZZ=")));
    const int64_t g = RoundHalfEven(GetLineValue(first, QStringLiteral("GP=")));
    if (s == 1) {
        name = q == 1 ? QStringLiteral("曲桥直做1") : QStringLiteral("路桥结构物");
        return;
    }
    if (g >= 1) {
        name = QStringLiteral("组合对象");
        return;
    }
    name.clear();
    const int kind = first.LineGroupUseType;
    if (const TKindEntry* e = FindKind(kind)) {
        name = QString::fromUtf16(e->Name);
        return;
    }
    if (std::shared_ptr<ITarvolaObjectTypes> types = GetObjectTypesService())
        if (std::shared_ptr<ITarvolaObjectType> t = types->ByFunType(kind))
            name = t->GetName();
}

QString GetOlinesTypeName(const TOLines& olines)
{
    QString name;
    GetOlinesTypeName(olines, name);
    return name;
}

void DrawCompoundOlinesName(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const double d = ViewerLengthToUser(6);
    const TLine base = GetParallelLine(GetOlinesTopLine(olines), d);
    const double t = GetLineValue(olines[1], QStringLiteral("typeSec="));
    const QString text = GetLineAngleBracketText(olines[1]);
    const TWindowData* w = ProjectManager().GetActiveWindowData();
    int show = w ? TruncToInt(GetLineValue(w->workLine, QStringLiteral("shName="))) : 0;
    if (t == 110)
        show = 1;
    if (show != 1)
        return;
    const double l = GetTextLength(canvas, text, ActivePageFontSize());
    const TLine line = ExtendLineToLength(base, l);
    PlotLine(canvas, line);
    DrawTextAlongLine(canvas, line, text);
}
