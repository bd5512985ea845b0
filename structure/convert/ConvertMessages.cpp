#include "ConvertMessages.h"

#include "records/MessageBox.h"

const QString kConvertCaption = QStringLiteral("Tarvola 2017");
const QString kNotSingleLineRefusal = QStringLiteral("警告：所选择对象不是单线段，转换操作失败!");

TarvolaError ConvertRefusal(const QString& text) { return TarvolaError(text, MB_OK | MB_ICONWARNING, kConvertCaption); }

TarvolaError ConvertRefusalOkCancel(const QString& text, const QString& caption)
{
    return TarvolaError(text, MB_OKCANCEL | MB_ICONWARNING, caption);
}
