#pragma once
// Member templates of the reference project delivered beside the program
// ("dataXls/工程数据库1.zeri"): objects whose first line carries their member
// number under "GOUJIAN=". The file is opened read-only for each call,
// without touching the open project.
#include "records/PubTypes.h"

inline constexpr char16_t kReferenceProjectName[] = u"dataXls/工程数据库1.zeri";

// The reference project's path beside the executable (names matched without
// regard to case).
QString ReferenceProjectPath();

// The first object of page 1 whose numeric "GOUJIAN=" lies within 1e-4 of n
// (page 1 holds members below 40 only), as a copy.
TOLines LoadGouJianOlines(int n);
// The first object of page k whose delimited "GOUJIAN=" value, truncated,
// is n (an object without the key is member 0).
TOLines LoadGouJianOlinesFromPage(int page, int n);
// Every object of page k.
TOLinesSet LoadReferencePageOlinesSet(int page);
// The three raise TarvolaError with a Chinese message when the reference project,
// the page or the member is missing.
