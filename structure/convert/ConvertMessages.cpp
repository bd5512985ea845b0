#include "ConvertMessages.h"

#include "records/MessageBox.h"

const QString kConvertCaption = QStringLiteral("Tarvola 2017");

void ConvertWarning(const QString& text) { ShowMessageBox(text, MB_OK | MB_ICONWARNING, kConvertCaption); }

void ConvertWarningOkCancel(const QString& text, const QString& caption)
{
    ShowMessageBox(text, MB_OKCANCEL | MB_ICONWARNING, caption);
}
