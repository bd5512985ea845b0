#pragma once
// Small pictures of structures for dialogs and for the sketch files beside
// the program: the lines drawn to fit the picture, with a title.
#include "records/PubTypes.h"

#include <QImage>
#include <QString>

QImage DrawQHJGWSketch(const TOLines& olines, int width, int height, const QString& title);
