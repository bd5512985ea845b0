#include "segments/ContinuousGirderTable.h"

#include "records/NumberText.h"
#include "tables/OlinesTables.h"

TStringGridData ContinuousGirderGrid(int sections)
{
    TStringGridData g(4, sections + 1);
    g.SetCells(0, 0, QStringLiteral("序号"));
    g.SetCells(1, 0, QStringLiteral("桩号"));
    g.SetCells(2, 0, QStringLiteral("梁顶标高"));
    g.SetCells(3, 0, QStringLiteral("梁高"));
    for (int r = 1; r <= sections; ++r)
        g.SetCells(0, r, QString::number(r));
    return g;
}

int FillTopElevations(TStringGridData& grid, const std::function<double(const QString& chainage)>& designHeight)
{
    for (int r = 1; r < grid.RowCount(); ++r) {
        const double h = designHeight(grid.Cells(1, r).trimmed());
        if (!(h <= 1e29))
            return r;
        grid.SetCells(2, r, FloatToStr(RoundToDigits(h, 3)));
    }
    return 0;
}

TOLines StoreContinuousGirderTable(const TOLines& visibleLines, const TLine& templ, const TStringGridData& grid)
{
    TStringGridData g = grid;
    TOLines o = visibleLines;
    if (o.isEmpty())
        o.append(TLine());
    const TOLines cells = SaveStringGridToOlines(templ, g, 1);
    for (qsizetype i = 1; i < cells.size(); ++i)
        o.append(cells[i]);
    return o;
}
