#pragma once
// A trolley's text export split into the preview grid of the import: file
// line n (from 1, n >= startRow) becomes grid row n - startRow + 1, split at
// every separator with empty fields kept and no quoting; row 0 holds the
// column numbers. The grid has at least minCols columns and more when a line
// has more fields.
#include "tables/StringGridData.h"

#include <QStringList>

inline constexpr int kVeldmarPreviewColumns = 59;

// Raises TarvolaError ("表格过大，无法导入：…") for a grid too large to show.
TStringGridData SplitMeasurementLines(const QStringList& lines, QChar separator, int startRow,
                                      int minCols = kVeldmarPreviewColumns);
