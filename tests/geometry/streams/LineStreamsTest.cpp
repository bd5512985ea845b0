#include "../GeoTestSupport.h"
#include "ProjectFixture.h"
#include "ThrownMessage.h"
#include "persist/OlinesStream.h"
#include "pictures/OlinesPictures.h"
#include "records/PropertyText.h"
#include "streams/LineStreams.h"

#include <gtest/gtest.h>

namespace {
QImage Picture(QRgb colour)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
} // namespace

TEST(LineStreams, AttachReadAndReplace)
{
    ProgramProjectScope project;
    TLine line = Seg(0, 0, 1, 1);
    const QByteArray first("first bytes"), second("second");
    AppendLineStream(line, &first, false);
    EXPECT_EQ(line.LineGroupTag, kAttachmentLineTag);
    const int id = int(line.tagD);
    EXPECT_GE(id, 1);
    EXPECT_EQ(GetString(line.lineStr, QStringLiteral("LineStreamID=")), QString::number(id));

    AppendLineStream(line, &second, false); // same number, new bytes
    EXPECT_EQ(int(line.tagD), id);
    QByteArray bytes;
    bool isPicture = true;
    ASSERT_TRUE(GetLineStream(line, bytes, isPicture));
    EXPECT_EQ(bytes, second);
    EXPECT_FALSE(isPicture);

    // Not a picture: true, and the picture is not touched.
    QImage untouched = Picture(qRgb(1, 2, 3));
    EXPECT_TRUE(GetLineBitmap(line, untouched));
    EXPECT_EQ(untouched.pixel(0, 0), qRgb(1, 2, 3));

    // No attachment: no marker, a number below 1, a number the project lacks.
    TLine none = Seg(0, 0, 1, 0);
    TLine zero = line, unknown = line;
    zero.tagD = 0;
    unknown.tagD = id + 50;
    AppendLineStream(none, nullptr, true);
    EXPECT_EQ(none.LineGroupTag, 0);
    for (const TLine& l : {none, zero, unknown}) {
        QImage image;
        EXPECT_FALSE(GetLineStream(l, bytes, isPicture));
        EXPECT_FALSE(GetLineGPImage(l, image));
    }
}

TEST(LineStreams, PicturesByMimeType)
{
    ProgramProjectScope project;
    TLine line = Seg(0, 0, 1, 1);
    SaveGPImageToLine(line, Picture(qRgb(200, 10, 20)), QStringLiteral("image/png"));
    EXPECT_EQ(GetString(line.lineStr, QStringLiteral("IsGDIPImage=")), QStringLiteral("-1"));
    QByteArray bytes;
    bool isPicture = false;
    ASSERT_TRUE(GetLineStream(line, bytes, isPicture));
    EXPECT_TRUE(isPicture);
    EXPECT_TRUE(bytes.startsWith("\x89PNG"));
    QImage image;
    ASSERT_TRUE(GetLineGPImage(line, image));
    EXPECT_EQ(image.size(), QSize(4, 3));
    EXPECT_EQ(image.pixel(2, 1), qRgb(200, 10, 20));

    TLine bitmapLine = Seg(0, 0, 2, 2);
    SaveBitmapToLine(bitmapLine, Picture(qRgb(0, 0, 255)));
    ASSERT_TRUE(GetLineStream(bitmapLine, bytes, isPicture));
    EXPECT_TRUE(bytes.startsWith("BM"));
    QImage bitmap;
    ASSERT_TRUE(GetLineBitmap(bitmapLine, bitmap));
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_NE(int(bitmapLine.tagD), int(line.tagD));

    TLine refused = Seg(0, 0, 3, 3);
    EXPECT_EQ(ThrownMessage([&] { SaveGPImageToLine(refused, Picture(0), QStringLiteral("image/x-none")); }),
              QStringLiteral("图片保存失败，请尝试转换为其他格式！"));
    EXPECT_EQ(refused.LineGroupTag, 0);
    EXPECT_TRUE(GetString(refused.lineStr, QStringLiteral("IsGDIPImage=")).isEmpty());
}

TEST(LineStreams, ImageEncoderLookup)
{
    QByteArray format("unchanged");
    EXPECT_EQ(FindImageEncoderClsid(QStringLiteral("image/x-none"), format), -1);
    EXPECT_EQ(format, "unchanged");
    EXPECT_GE(FindImageEncoderClsid(QStringLiteral("image/png"), format), 0);
    EXPECT_EQ(format, "png");
    EXPECT_GE(FindImageEncoderClsid(QStringLiteral("image/jpeg"), format), 0);
}
