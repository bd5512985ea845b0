#pragma once
// Object kinds (the LineGroupUseType of an object's lines) that code tests
// for by number, one name per number. The numbers are stored in project files
// and never change; the kind table (geometry/kinds/ObjectTypeName) holds the
// names of all kinds. Every named kind constant lives here
// (scripts/check-rules.sh fails on one defined elsewhere).

// Drawing primitives, annotations, tables and page data.
inline constexpr int kArcKind = 1;                  // 圆弧
inline constexpr int kCircleKind = 2;               // 圆
inline constexpr int kRectangleKind = 3;            // 矩形
inline constexpr int kDimensionKind = 8;            // 尺寸线
inline constexpr int kArcAngleLineKind = 10;        // 弧线包角线
inline constexpr int kArrowLineKind = 14;           // 箭头 (a line; 59 is the arrow object)
inline constexpr int kObjectSelectorKind = 28;      // 对象选择器
inline constexpr int kCompoundLineKind = 30;        // 组合线
inline constexpr int kPolyLineKind = 31;            // 组合线 (polyline: chains, contours, tangents)
inline constexpr int kArrowKind = 59;               // 箭头对象
inline constexpr int kTextKind = 110;               // 文本对象
inline constexpr int kTableKind = 111;              // 表格
inline constexpr int kMultiIndicatorLineKind = 152; // 多指示线 (the boundary lines of structure/boundary)
inline constexpr int kWindowDataKind = 717;         // a page's window data line
inline constexpr int kPictureAttachmentKind = 888;  // 图片附件
inline constexpr int kInformationKind = 910;        // 信息管理对象
inline constexpr int kTextBoxKind = 1111;           // 文本框对象
inline constexpr int kTubeEllipseKind = 1800;       // 钢管横断面
inline constexpr int kTubeUnrollKind = 1801;        // 钢管展开面
inline constexpr int kTubeDevelopmentKind = 1802;   // 归整钢管展开面
inline constexpr int kAxesKind = 1905;              // 参考坐标系
inline constexpr int kGjDotKind = 1903;             // 普通钢筋横断面 (a bar dot)
inline constexpr int kGjSymbolMarkKind = 1904;      // 普通钢筋符号标注 (the mark of a bar)
inline constexpr int kRebarMarkKind = 1907;         // 点钢筋标注对象
inline constexpr int kParallelGjGroupKind = 1908;   // 平行钢筋组
inline constexpr int kPointAnnotationKind = 1919;   // 点坐标标注对象
inline constexpr int kDrawGridKind = 7690;          // 表格对象
inline constexpr int kJwChartKind = 7691;           // 图表对象
inline constexpr int kLineTypeObjectKind = 7800;    // 资源管理器 (lines told apart by "LineType=")
inline constexpr int kTextLineKind = 7998;          // 文字线

// Plane frames, loads and sections.
inline constexpr int kEleObjectKind = 20;             // 一般平面单元
inline constexpr int kJointLoadKind = 60;             // 节点荷载
inline constexpr int kEleLoadKind = 61;               // 单元集中荷载
inline constexpr int kDistributedLoadKind = 62;       // 单元均布荷载
inline constexpr int kEleSpaceLoadKind = 63;          // 单元空间荷载
inline constexpr int kVehicleLiveLoadKind = 64;       // 汽车活载
inline constexpr int kOrdinaryTrussKind = 66;         // 普通桁架对象
inline constexpr int kFrameGridKind = 67;             // 平面刚架网格对象
inline constexpr int kSpaceNodeKind = 97;             // 三维节点约束
inline constexpr int kLineLoadKind = 103;             // 线荷载
inline constexpr int kAxialMemberKind = 149;          // 轴心压杆
inline constexpr int kBoxSectionOutlineKind = 150;    // 箱型截面
inline constexpr int kSectionKind = 153;              // 一般截面特性
inline constexpr int kBoltGroupKind = 154;            // 螺栓群对象
inline constexpr int kSteelSectionKind = 158;         // 型钢截面
inline constexpr int kSameDisplacementLinkKind = 405; // 同位移约束线段
inline constexpr int kLoadCombinationKind = 502;      // 荷载组合对象
inline constexpr int kSpaceLinkKind = 858;            // 空间杆件有限元连接线
inline constexpr int kInfluenceLineKind = 1500;       // 影响线加载对象
inline constexpr int kStressDiagramKind = 2001;       // element stress diagram
inline constexpr int kFengHeZaiKind = 7710;           // 风荷载计算
inline constexpr int kGouJianGridKind = 7714;         // 构件表
inline constexpr int kCrawlerLoadKind = 7751;         // 挂车荷载对象
inline constexpr int kVehicleLoadKind = 7752;         // 汽车荷载对象
inline constexpr int kSupportKind = 10001;            // 支座对象 (10001..10013 the support symbols)
inline constexpr int kLastSupportKind = 10013;
inline constexpr int kLastDrawnSupportKind = 10027; // supports drawn by their symbol, older kinds included

// Girders, bridges and their construction stages.
inline constexpr int kArchAxisKind = 90;                // 拱轴线
inline constexpr int kArchCableKind = 91;               // 钢管吊装扣索
inline constexpr int kArchSegmentModelKind = 92;        // 钢管吊装连续段计算模型，支点铰支
inline constexpr int kArchFixedSegmentModelKind = 93;   // 钢管吊装连续段计算模型，支点固定
inline constexpr int kArchSingleSegmentModelKind = 94;  // 钢管吊装单独段计算模型，支点铰支
inline constexpr int kGirderSegmentKind = 95;           // 连续梁单元节段
inline constexpr int kPierSegmentKind = 96;             // 桥墩单元节段
inline constexpr int kStagePlanKind = 98;               // 桥梁施工阶段规划对象
inline constexpr int kCableCraneKind = 101;             // 缆索吊装计算
inline constexpr int kGirderSegmentModelKind = 99;      // 主梁节段模型
inline constexpr int kScaffoldPoleKind = 104;           // 满堂支架
inline constexpr int kGirderPlanKind = 105;             // 箱型梁的腹板对象
inline constexpr int kGirderProfileKind = 156;          // 桥梁纵断面计算对象
inline constexpr int kAbutmentKind = 411;               // 桥台对象
inline constexpr int kPileObjectKind = 412;             // 桥桩对象
inline constexpr int kSkewCulvertKind = 413;            // 斜涵对象
inline constexpr int kSquareCulvertKind = 414;          // 斜涵正交对象
inline constexpr int kContinuousGirderModelKind = 1641; // 连续梁纵断面模型
inline constexpr int kPsbGeometryKind = 1891;           // 预应力钢束几何对象
inline constexpr int kTendonShapeKind = 1900;           // 预应力钢束基本图形对象
inline constexpr int kTendonKind = 1901;                // 预应力钢束对象
inline constexpr int kTendonCrossSectionKind = 1902;    // 预应力钢束横断面对象
inline constexpr int kVariableSectionGirderKind = 1913; // 变截面箱梁纵对象
inline constexpr int kBoxGirderPlanKind = 1911;         // 箱梁平面对象
inline constexpr int kEqualBoxGirderKind = 1912;        // 等截面箱梁纵对象
inline constexpr int kTendonCoordinateTableKind = 1906; // 钢束坐标大样表

// Temporary works and the metro station.
inline constexpr int kTempStructureFeatureKind = 157; // 桥梁临时结构计算边界线
inline constexpr int kSheetPileFeatureKind = 159;     // 钢板桩特征线
inline constexpr int kSheetPileLoadKind = 114;        // 钢板桩线荷载 (pressure diagrams of the sheet-pile mode)
inline constexpr int kBasketFeatureKind = 160;        // 挂篮特征线
inline constexpr int kTrestleFeatureKind = 161;       // 钢便桥特征线
inline constexpr int kBasketObjectKind = 1214;        // 挂蓝对象
inline constexpr int kSheetPileKind = 1215;           // 钢板桩对象
inline constexpr int kStationKind = 1617;             // 地铁车站主体结构
inline constexpr int kBridgeTemStructureCalcKind = 1952; // 桥梁临时结构计算模式
inline constexpr int kSheetPileCalcKind = 1953;          // 钢板桩计算模式
inline constexpr int kBasketCalcKind = 1954;             // 挂篮计算模式
inline constexpr int kTrestleCalcKind = 1955;            // 钢便桥计算模式
inline constexpr int kHangingBoxLineKind = 7750;         // 吊厢轮廓线对象
inline constexpr int kTransversePoleKind = 7723;         // 横向立杆
inline constexpr int kLongitudinalPoleKind = 7724;       // 纵向立杆
inline constexpr int kScaffoldLayoutTableKind = 7711;    // 满堂支架布置表
inline constexpr int kStandardLoadTableKind = 7712;      // 基本荷载取值表
inline constexpr int kTransverseTimberKind = 7721;       // 横向方木
inline constexpr int kLongitudinalTimberKind = 7722;     // 纵向方木
inline constexpr int kSmallCrossBeamKind = 7733;         // 横向小横梁
inline constexpr int kPipeBaileyElevationKind = 7737;    // 立面钢管贝雷支架
inline constexpr int kFormworkLoadKind = 7746;           // 模板水平荷载

// The steel-pipe Bailey support's tables and layout objects.
inline constexpr int kPipeBaileyLayoutTableKind = 7731;    // 钢管贝雷布置表
inline constexpr int kHorBaileyGroupKind = 7732;           // 横向贝雷组
inline constexpr int kHorPipeColumnSupportKind = 7734;     // 横向钢管立柱支架
inline constexpr int kPlanBaileyGroupKind = 7735;          // 平面贝雷组
inline constexpr int kPlanBigCrossBeamKind = 7736;         // 平面大横梁
inline constexpr int kPipeBaileyResultTableKind = 7738;    // 钢管贝雷支架成果表
inline constexpr int kPipeSteelBeamLayoutTableKind = 7740; // 钢管纵梁布置表
inline constexpr int kLoadStripKind = 7999;                // 填充多边形 (a load strip under a Bailey group)

// Routes: alignment, stakes, profiles, cross sections, earthwork, tunnels.
inline constexpr int kStakeLineKind = 41;               // 里程桩号
inline constexpr int kControlStakeKind = 55;            // 测量控制桩
inline constexpr int kBlastHoleKind = 56;               // 隧道炮眼
inline constexpr int kTunnelInnerContourKind = 613;     // 隧道内轮廓
inline constexpr int kLongitudinalSectionKind = 700;    // 纵断面对象
inline constexpr int kTransitionSegmentKind = 1602;     // 基本缓和曲线段
inline constexpr int kRouteCentreLineKind = 1605;       // 线路计算对象
inline constexpr int kDataPackageKind = 1606;           // 数据包对象 (the route settings package)
inline constexpr int kRoadProfileKind = 1607;           // 线路纵断面计算对象
inline constexpr int kSectionEarthworkKind = 1608;      // 横断面土石方
inline constexpr int kSectionElevationLabelKind = 1609; // 横断面高程标注对象
inline constexpr int kRoadbedEarthworkKind = 1612;      // 路基土石方对象
inline constexpr int kTunnelSectionObjectKind = 1613;   // 隧道断面对象
inline constexpr int kRailwayModelKind = 1637;          // 铁路模型数据对象
inline constexpr int kVerticalSectionKind = 7647;       // 线路纵断面
inline constexpr int kStakeLineExKind = 7648;           // 桩线对象2
inline constexpr int kChainBreakKind = 7670;            // 断链对象
inline constexpr int kArgumentCrossSectionKind = 7680;  // 路基横断面
inline constexpr int kCrossSectionKind = 7681;          // 一般路基横断面1
inline constexpr int kDiMianDataKind = 7682;            // 地面线数据库
inline constexpr int kCoordinateTableKind = 7683;       // 坐标正反算数据
inline constexpr int kElevationDiagramKind = 7684;      // 标高数据图
inline constexpr int kTunnelSectionKind = 7685;         // 隧道断面1
inline constexpr int kTunnelOffsetTableKind = 7686;     // 隧道中桩点偏移表
inline constexpr int kTunelParametricKind = 7688;       // 参数化隧道轮廓线
inline constexpr int kRailwayPierElevationKind = 7661;  // 铁路桥墩立面对象

// Railway bridges and their templates.
inline constexpr int kBridgeCulvertStructureKind = 7649;    // 桥涵结构物
inline constexpr int kRailwayFoundationTemplateKind = 7653; // 铁路桥梁基础模板
inline constexpr int kRailwayPierTemplateKind = 7654;       // 铁路桥梁墩身模板
inline constexpr int kRailwayTopCapTemplateKind = 7655;     // 铁路桥梁顶帽模板
inline constexpr int kBeamBodyTemplateKind = 7656;          // 铁路桥梁梁体模板
inline constexpr int kRailwayBridgeLayoutKind = 7650;       // 铁路桥梁布置
inline constexpr int kRailwayBridgeResultKind = 7660;       // 铁路桥梁计算成果
// A placed girder's plan carries the foundation template's kind ("TYP=" 100).
inline constexpr int kBeamPlanKind = kRailwayFoundationTemplateKind;
// Railway piers on curves.
inline constexpr int kRailwayPierKind = 1218;        // 铁路桥墩
inline constexpr int kRailwayPierDisplayKind = 1219; // 铁路桥墩显示图
inline constexpr int kPlacedRailwayPierKind = 1220;  // 铁路简支梁桥墩
inline constexpr int kPierPlaceholderKind = 1620;    // placeholder rectangle of a first pier type
inline constexpr int kRailwayCapKind = 1638;         // 铁路曲线平面布置
inline constexpr int kBeamJointLineKind = 1639;      // 梁缝线
inline constexpr int kBearingLineKind = 1640;        // 桥梁支座线
inline constexpr int kRailwayZongHeKind = 1634;      // 铁路曲线桥平分中矢法对象
inline constexpr int kPingFenZhongShiKind = 7651;    // 平分中矢布置
inline constexpr int kPierElevationKind = 1619;      // 桥墩立面对象
inline constexpr int kPierElevationBaseKind = 1643;  // 桥墩立面数据库对象

// Survey.
inline constexpr int kPinChaObjectKind = 311;         // 导线平差对象
inline constexpr int kConstructionMonitorKind = 1216; // 施工监测对象
inline constexpr int kMonitoringDiagramKind = 1217;   // 桥梁施工监控变形图
inline constexpr int kRailwayRightLineKind = 1642;    // 铁路右线资料
inline constexpr int kSettlementProcessKind = 1616;   // 沉降观测处理

// Rail fine adjustment (plug-in Veldmar).
inline constexpr int kVeldmarSetsKind = 30001; // 配置集

// The kind the test plug-in module registers (tests/host/plugin), kept here so
// that no real kind takes its number.
inline constexpr int kTestPluginKind = 9901;

// Drawings of the steel-pipe Bailey support's members.
inline constexpr int kXgMemberKind = 106; // 型钢对象
// Steel plate, rebar and rolled-steel member objects of the conversion dialog.
inline constexpr int kSteelMemberObjectKind = 1213; // 型钢对象
inline constexpr int kBeiLeiKind = 107;             // 贝雷梁对象
inline constexpr int kGangGuanLiZhuKind = 112;      // 钢管立柱对象
inline constexpr int kBeiLeiZdmKind = 155;          // 钢管贝雷支架对象
// Reaction arrows a support calculation hands from one member to the next
// (removed before its models go on the page).
inline constexpr int kReactionArrowKind = 666;
// The Bailey groups' automatic layout across a girder.
inline constexpr int kSectionHeightKind = 1950; // 截面高度对象: the division lines
inline constexpr int kSectionSplitKind = 1951;  // 截面分割线: the distribution outline

// Feature-based 3D modelling (plug-in Morvath).
inline constexpr int kFeatureBaseKind = 8001;   // 特征建模基准
inline constexpr int kFeatureMemberKind = 8002; // 特征建模杆件
