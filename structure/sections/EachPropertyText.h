#pragma once
// Writing into many element lines whose result depends on each line's
// property text (and kind) alone: a line with the text and kind of the line
// before it takes that line's result without the keys being written again
// (the element lines of one member mostly share one text).
#include "records/PubTypes.h"

template <class Write>
void WriteEachPropertyText(TOLines& eleOlines, Write&& write)
{
    TLine before;
    qsizetype done = 0;
    for (qsizetype i = 1; i < eleOlines.size(); ++i) {
        TLine& l = eleOlines[i];
        if (done > 0 && l.lineStr == before.lineStr && l.pageName == before.pageName &&
            l.LineGroupUseType == before.LineGroupUseType) {
            l.lineStr = eleOlines[done].lineStr;
            l.pageName = eleOlines[done].pageName;
            l.LineGroupUseType = eleOlines[done].LineGroupUseType;
            continue;
        }
        before = l;
        write(l);
        done = i;
    }
}
