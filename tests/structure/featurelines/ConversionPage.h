#pragma once
// A project with an empty current page on which the conversion tests draw
// objects, select them and read the page back.
#include "ProjectFixture.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace convtest {

using P = TUserDefPoint;

inline TLine Seg(P a, P b, int kind = 0)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineGroupUseType = kind;
    return l;
}

inline TOLines Obj(std::initializer_list<TLine> lines)
{
    TOLines o{TLine()};
    for (const TLine& l : lines)
        o.append(l);
    return o;
}

// The four sides of a rectangle.
inline TOLines Box(double x0, double y0, double x1, double y1)
{
    return Obj({Seg({x0, y0}, {x1, y0}), Seg({x1, y0}, {x1, y1}), Seg({x1, y1}, {x0, y1}), Seg({x0, y1}, {x0, y0})});
}

inline double Key(const TOLines& o, const char* key) { return GetLineValue(o[1], QString::fromLatin1(key)); }

class ConversionPage : public ::testing::Test
{
protected:
    void SetUp() override { ClearMylinesStore(); }
    void TearDown() override { ClearMylinesStore(); }

    // Appends the object and returns its group number.
    int Add(const TOLines& o)
    {
        AppendOlinesToMylines(o);
        return GetLastOlinesOfMylines()[1].LineGroupXh;
    }
    // Appends and selects the objects, in order.
    void AddSelected(std::initializer_list<TOLines> objects)
    {
        for (const TOLines& o : objects)
            SelectMylinesGroup(Add(o));
    }
    TOLinesSet Selection() { return ExtractSelectedOlinesSetFromMylines(); }
    TOLines SelectedLines() { return MergeOlinesSetToOlines(Selection()); }
    TOLinesSet Page() { return GetMylinesOlinesSet(); }
    qsizetype Count()
    {
        const TOLinesSet s = Page();
        return s.isEmpty() ? 0 : s.size() - 1;
    }
    TOLines Last() { return GetLastOlinesOfMylines(); }

    ProgramProjectScope m_project;
};

} // namespace convtest
