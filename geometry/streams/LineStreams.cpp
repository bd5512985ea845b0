#include "LineStreams.h"

#include "pictures/OlinesPictures.h"
#include "project/ProjectManagerEx.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QBuffer>

void AppendLineStream(TLine& line, const QByteArray* stream, bool isPicture)
{
    ProjectManager().AppendStreamToLine(line, stream, isPicture);
}

bool GetLineStream(const TLine& line, QByteArray& stream, bool& isPicture)
{
    return ProjectManager().GetStreamOfLine(line, stream, isPicture);
}

void SaveBitmapToLine(TLine& line, const QImage& bitmap)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (bitmap.isNull() || !bitmap.save(&buffer, "BMP"))
        throw TarvolaError(QStringLiteral("图片保存失败，请尝试转换为其他格式！"));
    AppendLineStream(line, &bytes, true);
}

void SaveGPImageToLine(TLine& line, const QImage& image, const QString& mimeType)
{
    QByteArray format;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (FindImageEncoderClsid(mimeType, format) < 0 || image.isNull() || !image.save(&buffer, format.constData()))
        throw TarvolaError(QStringLiteral("图片保存失败，请尝试转换为其他格式！"));
    AppendLineStream(line, &bytes, true);
    Parse(line.lineStr, QStringLiteral("IsGDIPImage="), QStringLiteral("-1"));
}

namespace {
bool LoadLinePicture(const TLine& line, QImage& image)
{
    QByteArray bytes;
    bool isPicture = false;
    if (!GetLineStream(line, bytes, isPicture))
        return false;
    if (isPicture) {
        QImage loaded;
        loaded.loadFromData(bytes);
        image = loaded;
    }
    return true;
}
} // namespace

bool GetLineBitmap(const TLine& line, QImage& bitmap) { return LoadLinePicture(line, bitmap); }

bool GetLineGPImage(const TLine& line, QImage& image) { return LoadLinePicture(line, image); }
