// Each kind of line the plotter draws with a symbol of its own, with every
// subsystem's symbols installed as at start-up: one line of the kind, with
// the keys its objects carry, must look different from the same line drawn
// as a plain line (and must show something). A kind whose symbol is missing
// draws the bare line, or nothing.
#include "OrvixWindow.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "plot/PlotLine.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int kSide = 400;

// The line plotted on a white image, one drawing unit a pixel, (0, 0) at
// the bottom left.
QImage Plot(const TLine& line)
{
    TDrawContext c;
    c.Width = c.Height = kSide;
    c.Scale = 1;
    DrawContextScope scope(c);
    QImage img(kSide, kSide, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    TCanvas canvas(&p);
    PlotLine(canvas, line);
    return img;
}

bool Blank(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != QColor(Qt::white).rgb())
                return false;
    return true;
}

struct TKindCase
{
    int Kind;
    const char* Keys; // numeric keys of the line, "k=v;k=v"
    int Tag1 = 0;
    int Tag2 = 0;
    bool Curved = false;
};

TLine LineOf(const TKindCase& k, int kind)
{
    TLine l = GetLineFromTwoPoint({100, 120}, {300, 260});
    if (k.Curved) { // a quarter arc about (200, 200)
        l = GetLineFromTwoPoint({280, 200}, {200, 280});
        l.po = {200, 200};
        l.r = 80;
    }
    if (k.Kind == 1802)
        l = GetLineFromTwoPoint({200, 80}, {200, 300});
    l.LineGroupUseType = kind;
    l.tag1 = k.Tag1;
    l.tag2 = k.Tag2;
    for (const QString& pair : QString::fromLatin1(k.Keys).split(u';', Qt::SkipEmptyParts))
        SetLineValue(l, pair.section(u'=', 0, 0) + u'=', pair.section(u'=', 1).toDouble());
    SetLineAngleBracketText(l, QStringLiteral("N1"));
    return l;
}

} // namespace

TEST_F(OrvixWindowTest, EveryKindOfThePlotterDrawsItsSymbol)
{
    const TKindCase cases[] = {
        {20, ""},
        {21, ""},
        {22, ""},
        {23, ""},
        {24, ""},
        {25, ""},
        {1500, "fdIndex=1;maxN=1000;f1=800;g1=500"},
        {59, "TY=2"},
        {14, ""},
        {1905, ""},
        {63, ""},
        {62, ""},
        {64, "w1=100"},
        {41, "isShowStake=1"},
        {7648, "isShowStake=1"},
        {18, "angle=0.5", 0, 0, true},
        {30, "ShDir=1;ShLen=1"},
        {31, "ShLen=1"},
        {31, "endFlag=1"}, // a piece of a divided line: ticks at its ends
        {1801, "ShDir=1"},
        {405, "userL=20"},
        {1802, "", 100, 2},
        {1609, "flag=1;GaoCheng=12.345"},
        {1902, "", 0, 0, true},
        {1907, "Mark=1"},
        {1903, "", 0, 0, true},
        {1904, "fontSize=12;needShow=1"},
        {1906, "needShowCoor=1"},
        {32, ""},
        {68, ""},
        {91, ""},
        {92, "Rx=10;Ry=20"},
        {94, "Rx=10;Ry=20", 100},
        {8, "", 100},
    };
    for (const TKindCase& k : cases) {
        const QImage plain = Plot(LineOf(k, 0));
        const QImage symbol = Plot(LineOf(k, k.Kind));
        EXPECT_FALSE(Blank(symbol)) << k.Kind << " " << k.Keys;
        EXPECT_TRUE(symbol != plain) << k.Kind << " " << k.Keys << ": drawn as a bare line";
    }
}
