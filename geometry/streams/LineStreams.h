#pragma once
// Bytes and pictures attached to lines. The bytes live in the open project's
// attachment list (the project manager), which stores them in the project
// file; a line refers to them by number (LineGroupTag 88888888, the number
// in tagD and "LineStreamID=").
#include "records/PubTypes.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Copies the bytes into the project under the line's number (a new number
// when the line has none) and marks the line. A null stream changes nothing.
void AppendLineStream(TLine& line, const QByteArray* stream, bool isPicture);
// True when the line has an attachment the project holds; stream then holds
// its bytes.
bool GetLineStream(const TLine& line, QByteArray& stream, bool& isPicture);
// Attaches the picture as a Windows bitmap file image.
void SaveBitmapToLine(TLine& line, const QImage& bitmap);
// Attaches the picture encoded in the format of the MIME type and writes
// "IsGDIPImage=" -1; raises "图片保存失败，请尝试转换为其他格式！" (nothing
// attached) when no encoder handles the type or encoding fails.
void SaveGPImageToLine(TLine& line, const QImage& image, const QString& mimeType);
// Both load the attached picture into the image. The result is that of
// GetLineStream: true also for an attachment that is no picture, in which
// case the image is not touched.
bool GetLineBitmap(const TLine& line, QImage& bitmap);
bool GetLineGPImage(const TLine& line, QImage& image);
