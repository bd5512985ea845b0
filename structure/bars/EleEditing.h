#pragma once
// Element commands of the element selector without widgets: equal split,
// removal and merge of element objects, the end-release type, the element
// parameters and standard materials, the superposition of solved copies of
// one model and the influence line of one element over the deck elements.
#include "bars/EleMergeSplit.h"
#include "records/PubTypes.h"

inline const QString kSplitNoElementMessage = QStringLiteral("单元选择器没有选择到单元，操作失败！");
inline const QString kSplitManyObjectsMessage = QStringLiteral("选择了多个杆件有限元对象，操作失败！");
inline const QString kFewModelsMessage = QStringLiteral("窗口中少于两个计算模型对象，操作失败");
inline const QString kInflOneElementMessage = QStringLiteral(" 计算影响线只能选择一个单元线段，计算失败！");
inline const QString kInflNoDeckMessage = QStringLiteral(" 没有桥面单元定义，计算失败！");

// Every picked element divided into n equal pieces (the ends keep the
// element's releases, the new joints are rigid); objectsAtStart are the page
// objects with a line through the first element's start. Throws TarvolaError.
TEleObjectEdit SplitEleLinesEqually(const TOLinesSet& objectsAtStart, const TOLines& picked, int n);
// The model without the selected elements, numbered anew.
TEleObjectEdit RemoveEleLines(const TOLines& model, const TOLines& selected);
// The models joined into one numbered object; a Bailey model hinges its
// 0.1-m links. Throws TarvolaError with kFewModelsMessage for fewer than two.
TOLines MergeEleModels(const TOLinesSet& models);
// "!=" c on the element lines; truss codes 0 and 1 clear "iy=" and "iy1=".
TOLines SetEleReleaseCode(const TOLines& lines, int c);

struct TEleParameters
{
    double modulus = 0, unitWeight = 0, area = 0, inertia = 0;
    bool setModulus = true, setUnitWeight = true, setArea = true, setInertia = true;
    double sectionHeight = 0; // the fibre distances are half of it
};
// The checked values on the element lines (kinds 20 to 25). The fibre
// distances belong to the section and are written only with a new area or
// inertia; truss members keep no bending stiffness.
TOLines ModifyEleParameters(const TOLines& lines, const TEleParameters& p);
// "钢材", "混凝土", "方木", "竹胶板": "r=" and "em="; another index writes nothing.
TOLines SetStandardMaterial(const TOLines& lines, int item);

// The first model with the result keys of every model added, line by line.
// Throws TarvolaError with kFewModelsMessage for fewer than two.
TOLines SuperposeModels(const TOLinesSet& models);
// The influence lines of element `element` of `model` over its deck
// elements, supports from `supports`; throws kInflNoDeckMessage without deck.
// "maxN=", "maxQ=", "maxM=" hold the extremes and "maxNx=".."maxMx=" the deck
// X of the load that makes them; a segment holding a peak of component c
// between its ends carries "tp<c>=" (its fraction along the segment) and
// "vp<c>=" (its ordinate); a segment over a straight element whose line of
// component c is one cubic carries that cubic's slopes per unit of deck X at
// its start and end, "ds<c>=" and "de<c>=".
TOLines ElementInfluenceLine(const TOLines& model, int element, const TOLines& supports, TOLinesSet& page);
