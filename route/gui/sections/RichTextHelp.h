#pragma once
// The help files "Rtf/*.rtf" beside the executable, shown as plain text.
#include <QByteArray>
#include <QString>

// Plain text of a help file in the rich-text format: control words and
// groups of the header are dropped, \par breaks lines, \uN? is a character.
QString ReadRichText(const QByteArray& rtf);
