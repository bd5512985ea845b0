#include "KernelDrawSupport.h"
#include "canvas/Canvas.h"
#include "kernel/CanvasDraw.h"
#include "kernel/DimensionObjects.h"
#include "records/GEOUnit.h"
#include "records/TarvolaError.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

TEST(CadMirror, AciIndexOfColours)
{
    const std::pair<TColor, int> cases[] = {{0x0000FF, 1}, {0xFF0000, 5}, {0x808080, 8}, {0x000000, 0},
                                            {0xFFFFFF, 7}, {0x00FFFF, 2}, {0x008000, 96}};
    for (const auto& [colour, aci] : cases)
        EXPECT_EQ(GetAciColorIndex(colour), aci) << std::hex << colour;
    // Greys at the end of the palette.
    EXPECT_EQ(AciPaletteColor(250), 0x333333);
}

TEST(CadMirror, SelectedLinesAreSentWithAutoCadConventions)
{
    RecordingCad cad;
    TCadMirrorPass pass(&cad);
    // A clockwise arc from (5,0) to (0,5) about the origin goes counter-clockwise from its end.
    TLine arc = TLineHelper::GetLineFromTwoPoint({5, 0}, {0, 5});
    arc.po = {0, 0};
    arc.r = -5;
    arc.lsSelected = true;
    arc.LineColor = clRed;
    ExportLineToCad(arc);
    TLine unselected = TLineHelper::GetLineFromTwoPoint({0, 0}, {1, 1});
    ExportLineToCad(unselected);
    ASSERT_EQ(cad.calls.size(), 2);
    EXPECT_EQ(cad.calls[0], "var cecolor=red");
    EXPECT_EQ(cad.calls[1], QStringLiteral("arc 0,0 r5 %1 0 c1").arg(RecordingCad::N(M_PI / 2)));

    cad.calls.clear();
    AddTextToCad(QStringLiteral("  桥  "), {1, 2}, clBlue, 0.5, 4);
    AddTextToCad(QString(), {1, 2}, clBlue, 0, 4);
    ASSERT_EQ(cad.calls.size(), 1);
    EXPECT_EQ(cad.calls[0], "text [  桥] 1,2 h3 rot0.5 c5");
}

TEST(CadMirror, PassEndsTheModeAlsoWhenDrawingFails)
{
    RecordingCad cad;
    try {
        TCadMirrorPass pass(&cad);
        EXPECT_TRUE(IsCadMirrorOn());
        throw TarvolaError(QStringLiteral("绘图失败"));
    } catch (const TarvolaError&) {}
    EXPECT_FALSE(IsCadMirrorOn());
    EXPECT_FALSE(DrawContext().CadMirrorMode);
}

TEST(CadMirror, DrawingPassWritesDxfAndScript)
{
    QTemporaryDir dir;
    TDxfCadMirror dxf(dir.path() + "/out", QStringLiteral("选择对象"));
    {
        DrawFixture f(100, 100, 0, 0, 1);
        QPainter p(&f.image);
        TCanvas canvas(&p);
        TCadMirrorPass pass(&dxf);
        TLine line = TLineHelper::GetLineFromTwoPoint({10, 10}, {60, 10});
        line.lsSelected = true;
        line.LineColor = clRed;
        DrawLineOnCanvas(canvas, line);
        TLine circle = TLineHelper::GetCircleLine({50, 50}, 20);
        circle.lsSelected = true;
        DrawArcOnCanvas(canvas, circle);
        AddTextToCad(QStringLiteral("桥梁"), {0, 0}, clBlack, 0, 2);
    }
    EXPECT_EQ(dxf.EntityCount(), 3);
    dxf.Finish();
    QFile d(dxf.DxfFileName()), s(dxf.ScriptFileName());
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    const QString dxfText = QStringDecoder("GB18030").decode(d.readAll());
    EXPECT_TRUE(dxfText.contains("LINE\n  8\n0\n 62\n1\n 10\n10\n 20\n10\n"));
    EXPECT_TRUE(dxfText.contains("CIRCLE"));
    EXPECT_TRUE(dxfText.contains(QStringLiteral("  1\n桥梁\n")));
    EXPECT_TRUE(dxfText.endsWith("EOF\n"));
    const QString script = QString::fromLatin1(s.readAll());
    EXPECT_TRUE(script.startsWith("SETVAR cecolor red\r\n"));
    EXPECT_TRUE(script.contains("ZOOM E"));
}

TEST(CadMirror, SelectedDimensionsBecomeAlignedDimensions)
{
    TOLines dim;
    CreateDimensionOlines(TLineHelper::GetLineFromTwoPoint({0, 0}, {10, 0}), dim, 2);
    ASSERT_GE(dim.size(), 2);
    RecordingCad cad;
    TCadMirrorPass pass(&cad);
    ExportDimensionToCad(dim); // not selected: nothing
    EXPECT_TRUE(cad.calls.isEmpty());
    dim[1].lsSelected = true;
    ExportDimensionToCad(dim);
    ASSERT_GE(cad.calls.size(), 9);
    EXPECT_EQ(cad.calls[0], "var dimscale=100");
    EXPECT_TRUE(cad.calls.contains("var dimblk=_OBLIQUE"));
    EXPECT_TRUE(cad.calls.contains(QStringLiteral("dimstyle 尺寸100 from ISO-25")));
    EXPECT_EQ(ActiveDimLine().pageName, QStringLiteral("尺寸100"));
    // Measured from (0, 0) to (10, 0), the dimension line 2 above, oblique ticks.
    const QStringList sent = cad.calls.last().split(' ');
    ASSERT_EQ(sent.size(), 6);
    EXPECT_EQ(sent[2], "10,0");
    EXPECT_NEAR(sent[3].section(',', 1).toDouble(), 2, 1e-9);
    EXPECT_EQ(sent[5], "arrow5");

    QTemporaryDir dir;
    TDxfCadMirror dxf(dir.path(), QStringLiteral("dim"));
    dxf.AddDimStyle(QStringLiteral("尺寸100"), QStringLiteral("ISO-25"));
    dxf.AddDimAligned({0, 0}, {10, 0}, {0, 2}, {{"ArrowheadSize", 0.5}, {"Arrowhead1Type", 5}});
    dxf.Finish();
    QFile s(dxf.ScriptFileName());
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    const QString script = QStringDecoder("GB18030").decode(s.readAll());
    EXPECT_TRUE(
        script.contains(QStringLiteral("-DIMSTYLE S 尺寸100\r\nSETVAR DIMASZ 0.5\r\nDIMALIGNED 0,0 10,0 0,2\r\n")))
        << script.toStdString();
}
