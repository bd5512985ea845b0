#pragma once
// Object kinds (the LineGroupUseType of an object's lines) that code tests
// for by number. The numbers are stored in project files and never change;
// the kind table (geometry/kinds/ObjectTypeName) holds the names of all kinds.
inline constexpr int kCircleKind = 2;                 // 圆
inline constexpr int kRectangleKind = 3;              // 矩形
inline constexpr int kDimensionKind = 8;              // 尺寸线
inline constexpr int kArcAngleLineKind = 10;          // 弧线包角线
inline constexpr int kEleObjectKind = 20;             // 一般平面单元
inline constexpr int kObjectSelectorKind = 28;        // 对象选择器
inline constexpr int kCompoundLineKind = 30;          // 组合线
inline constexpr int kPolyLineKind = 31;              // 组合线 (polyline)
inline constexpr int kStakeLineKind = 41;             // 里程桩号
inline constexpr int kControlStakeKind = 55;          // 测量控制桩
inline constexpr int kArrowKind = 59;                 // 箭头对象
inline constexpr int kJointLoadKind = 60;             // 节点荷载
inline constexpr int kEleLoadKind = 61;               // 单元集中荷载
inline constexpr int kDistributedLoadKind = 62;       // 单元均布荷载
inline constexpr int kTextKind = 110;                 // 文本对象
inline constexpr int kTableKind = 111;                // 表格
inline constexpr int kMultiIndicatorLineKind = 152;   // 多指示线
inline constexpr int kPinChaObjectKind = 311;         // 导线平差对象
inline constexpr int kSameDisplacementLinkKind = 405; // 同位移约束线段
inline constexpr int kLongitudinalSectionKind = 700;  // 纵断面对象
inline constexpr int kWindowDataKind = 717;           // a page's window data line
inline constexpr int kRouteCentreLineKind = 1605;     // 线路计算对象
inline constexpr int kDataPackageKind = 1606;         // 数据包对象
inline constexpr int kTendonShapeKind = 1900;         // 预应力钢束基本图形对象
inline constexpr int kTendonKind = 1901;              // 预应力钢束对象
inline constexpr int kVerticalSectionKind = 7647;     // 线路纵断面
inline constexpr int kStakeLineExKind = 7648;         // 桩线对象2
inline constexpr int kChainBreakKind = 7670;          // 断链对象
inline constexpr int kTextLineKind = 7998;            // 文字线
inline constexpr int kSupportKind = 10001;            // 支座对象 (10001..10013 the support symbols)
inline constexpr int kLastSupportKind = 10013;
