#include "EditingFixture.h"

#include "mainwindow/SelectionDisplay.h"
#include "records/PropertyText.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

namespace {
// Pictures kept for review: "screenshots" beside the test program.
QString ScreenshotFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
}

class SelectionDisplayTest : public EditingFixture
{
protected:
    // The grips of the page on a white 200 x 200 picture, kept for review.
    QImage Grips(const TDrawingModeFlags& flags, const QString& name)
    {
        QImage img(1000, 1000, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.setPen(Qt::gray);
            for (int i = 1; i <= GetMylinesLineCount(); ++i)
                DrawLineOnScreen(p, window, GetMylinesLine(i));
            ShowSelectedObjectsFlag(p, window, flags);
        }
        const QString folder = ScreenshotFolder();
        QDir().mkpath(folder);
        img.copy(0, 700, 300, 300).save(QDir(folder).filePath(name + QStringLiteral(".png")));
        return img;
    }
    static bool Black(const QImage& img, double x, double y)
    {
        return img.pixelColor(int(x), int(1000 - y)) == QColor(Qt::black);
    }
};

TEST_F(SelectionDisplayTest, PolylineGetsEndGripsCircleGetsBoxGrips)
{
    TLine a = GetLineFromTwoPoint({20, 20}, {100, 20});
    TLine b = GetLineFromTwoPoint({100, 20}, {100, 80});
    a.LineGroupUseType = b.LineGroupUseType = 31;
    AppendOlinesToMylines({TLine{}, a, b});
    TLine circle = GetLineFromTwoPoint({200, 100}, {200, 100});
    circle.po = {170, 100};
    circle.r = 30;
    circle.LineGroupUseType = 2;
    AppendOlinesToMylines({TLine{}, circle});
    SelectAllLines();

    const QImage img = Grips({}, QStringLiteral("grips"));
    EXPECT_TRUE(Black(img, 20, 20));
    EXPECT_TRUE(Black(img, 100, 80));
    EXPECT_TRUE(Black(img, 102, 22)); // a 5 x 5 square
    EXPECT_FALSE(Black(img, 60, 50)); // the polyline's box centre has none
    for (const auto& [x, y] : {std::pair{140.0, 70.0}, {170.0, 70.0}, {200.0, 100.0}, {140.0, 130.0}})
        EXPECT_TRUE(Black(img, x, y)) << x << "," << y;
    EXPECT_FALSE(Black(img, 170, 100));

    TDrawingModeFlags moving;
    moving.isMoveObjectMode = true;
    const QImage none = Grips(moving, QStringLiteral("grips-move-mode"));
    EXPECT_FALSE(Black(none, 20, 20));
    EXPECT_FALSE(Black(none, 140, 70));
}

TEST_F(SelectionDisplayTest, CompoundPolylineGetsBoxGrips)
{
    TLine a = GetLineFromTwoPoint({20, 20}, {100, 20});
    TLine b = GetLineFromTwoPoint({100, 20}, {100, 80});
    a.LineGroupUseType = b.LineGroupUseType = 31;
    SetLineValue(a, QStringLiteral("GP="), 1);
    AppendOlinesToMylines({TLine{}, a, b});
    SelectAllLines();
    const QImage img = Grips({}, QStringLiteral("grips-compound"));
    EXPECT_TRUE(Black(img, 60, 80)); // top edge midpoint of the box
    EXPECT_TRUE(Black(img, 20, 80));
}

TEST_F(SelectionDisplayTest, SelectedBarGetsAGripAtEveryVertex)
{
    // A bar (a rebar object of the tendon kind) is a polyline: its vertices, not its box.
    TLine a = GetLineFromTwoPoint({20, 20}, {100, 20});
    TLine b = GetLineFromTwoPoint({100, 20}, {160, 80});
    a.LineGroupUseType = b.LineGroupUseType = 1901;
    SetLineValue(a, QStringLiteral("gjType="), 1);
    SetLineValue(b, QStringLiteral("gjType="), 1);
    AppendOlinesToMylines({TLine{}, a, b});
    SelectAllLines();
    const QImage img = Grips({}, QStringLiteral("grips-bar"));
    for (const auto& [x, y] : {std::pair{20.0, 20.0}, {100.0, 20.0}, {160.0, 80.0}})
        EXPECT_TRUE(Black(img, x, y)) << x << "," << y;
    EXPECT_FALSE(Black(img, 20, 80)); // a corner of its box
}

TEST_F(SelectionDisplayTest, MovePreviewDrawsTheSelectionDisplaced)
{
    AddLine(20, 20, 100, 20);
    AddLine(20, 60, 100, 60, 41); // a kind left by the preview, as its area adds it
    AddKindLeftByMovePreview(41);
    struct TRemoved
    {
        ~TRemoved() { RemoveKindLeftByMovePreview(41); }
    } removed;
    SelectAllLines();
    QImage img(1000, 1000, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setPen(QPen(Qt::red, 1, Qt::DotLine));
        ShowAllSelectedObjects(&p, window, false, 30, 10);
    }
    QDir().mkpath(ScreenshotFolder());
    img.copy(0, 700, 300, 300).save(QDir(ScreenshotFolder()).filePath(QStringLiteral("move-preview.png")));
    EXPECT_EQ(img.pixelColor(30, 1000 - 50), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(30, 1000 - 90), QColor(Qt::white));
    ExpectPoint(P(1, 0), 20, 20); // preview only
}

TEST_F(SelectionDisplayTest, GirderSegmentRefusesTheWholeMirror)
{
    AddLine(1, 0, 5, 0);
    AddLine(1, 5, 5, 5, 95);
    SelectAllLines();
    EXPECT_FALSE(CalculateMirrorSelectedObjects(pm, GetLineFromTwoPoint({0, 0}, {0, 1}), true));
    EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("节段对象不能镜像")));
    EXPECT_EQ(GetMylinesGroupCount(), 2);
    ExpectPoint(P(1, 0), 1, 0);

    ClearMylinesStore();
    AddLine(1, 0, 5, 0, 7670);
    SelectAllLines();
    EXPECT_FALSE(CalculateMirrorSelectedObjects(pm, GetLineFromTwoPoint({0, 0}, {0, 1}), false));
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("选中的对象不能镜像，操作失败"));
    EXPECT_EQ(GetMylinesGroupCount(), 1);
}

TEST_F(SelectionDisplayTest, MirroredTendonOfType3SwapsSidesAndRunsBackwards)
{
    TLine a = GetLineFromTwoPoint({1, 0}, {5, 0});
    TLine b = GetLineFromTwoPoint({5, 0}, {9, 2});
    a.LineGroupUseType = b.LineGroupUseType = 1901;
    const QList<std::pair<QString, double>> values = {{"TYP=", 3}, {"LH1=", 1}, {"RH1=", 2}, {"LH2=", 3}, {"RH2=", 4},
                                                      {"LD1=", 5}, {"RD1=", 6}, {"LD2=", 7}, {"RD2=", 8}, {"DH=", 9},
                                                      {"V1=", 11}, {"V5=", 15}, {"V4=", 14}, {"V6=", 16}, {"V3=", 13},
                                                      {"V2=", 12}, {"V8=", 18}};
    for (const auto& [k, v] : values)
        SetLineValue(a, k, v);
    AppendOlinesToMylines({TLine{}, a, b});
    SelectAllLines();
    ASSERT_TRUE(CalculateMirrorSelectedObjects(pm, GetLineFromTwoPoint({0, 0}, {0, 1}), true));
    const TOLines m = GetMylinesOlinesSet()[1];
    ASSERT_EQ(m.size(), 3);
    // Backwards: the mirrored second line comes first, reversed.
    EXPECT_NEAR(m[1].ExtractPoint(0).X, -9, 1e-6);
    EXPECT_NEAR(m[1].ExtractPoint(0).Y, 2, 1e-6);
    EXPECT_NEAR(m[2].ExtractPoint(1).X, -1, 1e-6);
    EXPECT_NEAR(m[2].ExtractPoint(1).Y, 0, 1e-6);
    const TLine& first = m[2]; // the source's first line, reversed
    const auto v = [&](const char* key) { return GetLineValue(first, QString::fromLatin1(key)); };
    EXPECT_EQ(v("LH1="), 2);
    EXPECT_EQ(v("RH1="), 1);
    EXPECT_EQ(v("LD2="), 8);
    EXPECT_EQ(v("RD2="), 7);
    EXPECT_EQ(v("DH="), 9);
    EXPECT_EQ(v("V1="), 15);
    EXPECT_EQ(v("V6="), 14);
    EXPECT_EQ(v("V3="), 13);
    EXPECT_EQ(v("V2="), 18);
    EXPECT_EQ(v("V8="), 12);
}

TEST_F(SelectionDisplayTest, MirroredAttachmentIsCopied)
{
    TLine line = GetLineFromTwoPoint({1, 0}, {5, 0});
    const QByteArray bytes("picture");
    pm.AppendStreamToLine(line, &bytes, true);
    AppendOlinesToMylines({TLine{}, line});
    SelectAllLines();
    ASSERT_TRUE(CalculateMirrorSelectedObjects(pm, GetLineFromTwoPoint({0, 0}, {0, 1}), false));
    const TLine copy = GetMylinesLine(2);
    EXPECT_NE(int(copy.tagD), int(line.tagD));
    QByteArray read;
    bool isPicture = false;
    ASSERT_TRUE(pm.GetStreamOfLine(copy, read, isPicture));
    EXPECT_EQ(read, bytes);
}

TEST_F(SelectionDisplayTest, CircleThroughThreeScreenPoints)
{
    TUserDefPoint c;
    double r = 1;
    CalcuArcPo(window, {100, 100}, {100, 200}, c, r, {100, 300});
    ExpectPoint(c, -1e8, -1e8);
    EXPECT_EQ(r, 0);
    CalcuArcPo(window, {0, 1000}, {20, 1000}, c, r, {10, 990});
    EXPECT_NEAR(c.X, 10, 1e-9);
    EXPECT_NEAR(c.Y, 0, 1e-9);
    EXPECT_NEAR(r, 10, 1e-9);
}

TEST_F(SelectionDisplayTest, RotatedCopyKeepsAttributes)
{
    AddLine(10, 0, 20, 0, 31);
    AddLine(10, 5, 20, 5);
    Mylines().Lines[1].lsSelected = true;
    const TLines rotated = GetRotatedSelectedObjects(Mylines(), {0, 0}, std::numbers::pi / 2);
    ExpectPoint(rotated.Lines[1].ExtractPoint(1), 0, 20);
    EXPECT_EQ(rotated.Lines[1].LineGroupUseType, 31);
    ExpectPoint(rotated.Lines[2].ExtractPoint(0), 10, 5);
    ExpectPoint(P(1, 0), 10, 0);
}
} // namespace
