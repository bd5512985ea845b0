#pragma once
// Kinds of the annotation and data objects the editors of this folder edit
// (the kinds every library tests by number are in records/ObjectKinds.h).
inline constexpr int kPictureAttachmentKind = 888; // 图片附件
inline constexpr int kInformationKind = 910;       // 信息管理对象
inline constexpr int kTextBoxKind = 1111;          // 文本框对象
inline constexpr int kIndicatorLineKind = 1919;    // 点坐标标注对象
