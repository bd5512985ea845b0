#include "KernelDrawSupport.h"
#include "canvas/Canvas.h"
#include "kernel/CanvasDraw.h"
#include "records/GEOUnit.h"
#include "records/TarvolaError.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

TEST(CadMirror, AciIndexOfColours)
{
    const std::pair<TColor, int> cases[] = {
        {0x0000FF, 1}, {0xFF0000, 5}, {0x808080, 8}, {0x000000, 0}, {0xFFFFFF, 7}, {0x00FFFF, 2}, {0x008000, 96}};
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
    } catch (const TarvolaError&) {
    }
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
