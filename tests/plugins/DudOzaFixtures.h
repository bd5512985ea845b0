#pragma once
// Small explorer fixtures of the plug-in tests: dates, grids given by rows
// (row 0 the titles) and the segments of a project object's outline.
#include "DudOzaDates.h"
#include "explorer/JwDudOzaloreInf.h"
#include "records/GEOUnit.h"

#include <QStringList>
#include <gtest/gtest.h>

inline double Date(const QString& text)
{
    double v = 0;
    EXPECT_TRUE(TryTextToDateTime(text, v)) << text.toStdString();
    return v;
}

inline TDudOzaGridData Grid(const QList<QStringList>& rows, int cols)
{
    TDudOzaGridData g(cols, int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g.SetCell(c, r + 1, rows[r][c]);
    return g;
}

inline TLine Seg(double x1, double y1, double x2, double y2)
{
    return TLineHelper::GetLineFromTwoPoint({x1, y1}, {x2, y2});
}
