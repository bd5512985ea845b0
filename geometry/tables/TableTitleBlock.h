#pragma once
// The title, date and signature texts drawn around a table object on the
// page: the title and the date above the table's top edge, "计算：" and
// "复核：" below its bottom edge.
#include "records/PubTypes.h"

#include <QString>

struct TTableTitleLayout
{
    double Raise = 0, Lower = 0, TextH = 0; // title above the top, foot below the bottom, text height
    double DateWidthFactor = 1;             // the date's start moved left by its width × this
    bool DateAtMiddle = false;              // the date starts at the middle of the table instead
};

// The texts only (element 0 empty); nothing for an empty table.
TOLines TableTitleBlock(const TOLines& table, const QString& title, const TTableTitleLayout& layout);

// Title, date and signature texts around a table at screen-fixed sizes (title
// 16 px above, foot 6 px below, texts 13 px high, the date from the middle).
TOLines AddTableTitleAndSignatures(const QString& title, const TOLines& table);
