#pragma once
// Commands of the element selector on the element lines it picked: the
// military-beam definition (the panel member templates laid over every
// joint), the merge of two elements that meet end to start, and the split of
// one element into pieces of listed lengths. Merge and split rebuild the
// element object they belong to; its elements and joints are numbered anew.
//
// End-release codes ("!="): 0 and 1 truss, 2 rigid, 3 and 4 hinged at the
// i end, 5 and 6 at the j end; the codes 1, 4 and 6 are one family, 0, 3
// and 5 the other.
#include "records/PubTypes.h"

#include <QStringList>

// The element lines with the members of the templates whose every member
// found its element; unfitted counts the elements no template gave a member
// (they keep their keys and "JY=" 0).
TOLines DefineMilitaryBeamElements(const TOLines& elements, bool reinforced, int& unfitted);

// An element object rebuilt: the object it replaces (its first line) and the
// new numbered object.
struct TEleObjectEdit
{
    TLine oldFirstLine;
    TOLines rebuilt;
};

// The code of a piece of an element of code f: first, interior or last of
// count pieces (index 1..count).
int SplitPieceReleaseCode(int f, int index, int count);
// The pieces of one element (in order from its start) take their codes; the
// pieces of a truss member that has no bending stiffness take "ix=", or that
// of a solid square of its area, so that the new joints are held sideways.
void SetSplitPieceReleases(TOLines& pieces, const TLine& element);
// The code of the element merged from a (at the merged start) and b (at its
// end): the outer ends keep their releases, the joint between them is rigid.
int MergedReleaseCode(int a, int b);

// Throws TarvolaError with the message to show: not two lines, lines that do
// not meet end to start, no element object through the first start.
TEleObjectEdit MergeTwoEleLines(const TOLinesSet& eleObjects, const TOLines& selection);
// Throws TarvolaError: not one line, no element object, a length that is
// negative or not a number, lengths that do not add up to the element.
TEleObjectEdit SplitEleLineByLengths(const TOLinesSet& eleObjects, const TOLines& selection,
                                     const QStringList& lengthTexts);

inline const QString kMergeCountMessage = QStringLiteral("只能选择二个单元，操作失败!");
inline const QString kSplitCountMessage = QStringLiteral("只能选择一个单元，操作失败!");
inline const QString kNoEleObjectMessage = QStringLiteral("没有选中杆件有限元对象,修改后再操作");
inline const QString kSplitSumMessage = QStringLiteral("划分后的各个单元单元长度之和不等于被选该单元长度,修改后再操作");
inline const QString kMergeApartMessage = QStringLiteral("两个单元不是首尾相连，不能合并！");
