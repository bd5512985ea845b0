#include "ConvertMessages.h"

#include "records/MessageBox.h"

const QString kConvertCaption = QStringLiteral("Tarvola 2017");

TarvolaError ConvertRefusal(const QString& text) { return TarvolaError(text, MB_OK | MB_ICONWARNING, kConvertCaption); }

TarvolaError ConvertRefusalOkCancel(const QString& text, const QString& caption)
{
    return TarvolaError(text, MB_OKCANCEL | MB_ICONWARNING, caption);
}
