#pragma once
// The value labels written so far in the paint under way (screen
// rectangles and their texts), which later value labels keep clear of.
// Every DrawContextScope is a paint of its own and starts an empty list;
// outside any scope there is none.
#include <QList>
#include <QRectF>
#include <QString>

#include <utility>

using TPaintLabels = QList<std::pair<QRectF, QString>>;

// The list of the innermost paint; null outside every paint.
TPaintLabels* PaintValueLabels();
