#pragma once
// Calculation objects cut from the member templates of the reference project
// and laid over a drawn outline (steel trestle, hanging basket, steel sheet
// pile), the hanging-basket object of the basket workbook, and the Bailey
// groups of the Bailey-beam supports with their spacing.
//
// Every command works on the selection of the current page: `objects` are the
// selected objects with their page headers, `olines` all their lines merged in
// selection order. It reads and checks everything first and raises a
// TarvolaError (page unchanged) before it changes the page.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

// Reference-project pages of the calculation templates ("GOUJIAN=" 1).
inline constexpr int kSheetPileTemplatePage = 24;
inline constexpr int kTrestleTemplatePage = 25;
inline constexpr int kBasketTemplatePage = 26;

// The workbook of the hanging-basket object, in "DataXls".
inline constexpr char16_t kBasketWorkbookName[] = u"挂篮模型.xls";

// A copy of o moved so that the centre of its bounding box lies on the centre
// of the bounding box of target.
TOLines CentreOlinesOn(const TOLines& o, const TOLines& target);

// The template "GOUJIAN=" 1 of the page, centred on the selected lines, takes
// the place of the object that holds the first selected line; kind, colour
// and keys as stored in the template.
void PlaceCalculationTemplate(int page, const TOLines& olines);

// The first object of the basket workbook with "ChuShi=" 1, its top-left
// corner on the start of the first selected line and kind 1214 (text and
// arrow lines kept), in place of the object of that line. A workbook without
// objects raises "挂篮模型文件中没有对象".
void PlaceHangingBasketObject(const TOLines& olines);

// Bailey-group templates on page 1 ("GOUJIAN=" 14..17), one per group type:
// lateral panel spacing 0.45 m, 0.9 m, 1.35 m, single.
inline constexpr int kBaileyGroupTypes = 4;
// A copy of the template of the type centred on the vertical middle line of
// each selected object, in place of the selected objects, unselected.
void PlaceBaileyGroups(const TOLinesSet& objects, int type);
// Two overlapping Bailey objects pushed apart along X by half their overlap
// each, so that their bounding boxes just touch.
void SpreadOverlappingBaileyObjects(const TOLinesSet& objects);
