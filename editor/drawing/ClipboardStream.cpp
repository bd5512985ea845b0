#include "ClipboardStream.h"

#include "records/TarvolaError.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void CopyStreamToClipboard(const QString& format, QBuffer& stream)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw TarvolaError(QStringLiteral("剪贴板不可用"));
    auto* data = new QMimeData;
    data->setData(format, stream.data());
    clipboard->setMimeData(data);
    stream.seek(0);
}

void CopyStreamFromClipboard(const QString& format, QBuffer& stream)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasFormat(format))
        return;
    if (!stream.isOpen())
        stream.open(QIODevice::ReadWrite);
    stream.write(data->data(format));
    stream.seek(0);
}
