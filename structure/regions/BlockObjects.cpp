#include "regions/BlockObjects.h"

#include "regions/RegionCuts.h"

#include "boundary/BoundaryLines.h"
#include "loads/LoadObjects.h"
#include "sections/SectionRegions.h"

#include "frames/BoundFrames.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pick/PickOlines.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"

namespace {

int RoleOfLoop(int k, int j, int block, int blocks)
{
    if (k == 1) {
        int role = 200;
        if (block == 1)
            role = 100;
        if (block == blocks)
            role = 500;
        return role;
    }
    return j == 1 ? 300 : j == 2 ? 400 : 0;
}

} // namespace

void TBlockObjectsBuilder::CreatBolckOlines(const TBoundaryLoadValues& v)
{
    const TOLinesSet b = FrameOrPageObjects(DirectionOlines, kMultiIndicatorLineKind);
    if (b.size() < 2)
        throw TarvolaError(QStringLiteral("窗口中没有边界线对象"));
    const TUserDefPoint p = DirectionOlines.size() > 1 ? GetLineStartPoint(DirectionOlines[1]) : TUserDefPoint{};
    TOLines rect = GetActivePageNearestOlinesOfUseType(p, kRectangleKind);
    if (rect.size() < 2)
        rect = GetOlinesLimitRect(MergeOlinesSetToOlines(b));
    savedBaseBottomLine = GetOlinesBottomLine(rect);
    if (b.size() - 1 < 2)
        throw TarvolaError(QStringLiteral("绘制边界线不能够少于两条"));
    effectiveBoundOlinsSet = b;

    const TOLinesSet sections = FrameOrPageObjects(DirectionOlines, kSectionKind);
    if (sections.size() - 1 != 1)
        throw TarvolaError(QStringLiteral("没有捕捉到截面对象,或捕捉到了") + QString::number(sections.size() - 1) +
                           QStringLiteral("截面对象，多于一个截面对象,操作失败"));
    snapedBoxSecOlines = sections[1];
    const QList<double> xs = SectionCutPositions(b, snapedBoxSecOlines, false);

    // The section is drawn below the frame; the cuts move with it so that they
    // stay at the boundary lines.
    const TUserDefPoint q{GetOlinesSetBottomLeftPoint(b).X,
                          GetLineStartPoint(savedBaseBottomLine).Y - ViewerLengthToUser(30) - ViewerLengthToUser(10)};
    const TUserDefPoint topLeft = GetOlinesTopLeftPoint(snapedBoxSecOlines);
    const double dx = q.X - topLeft.X, dy = q.Y - topLeft.Y;
    const TOLines copy = MoveOlinesByOffset(snapedBoxSecOlines, dx, dy);

    const int n = int(xs.size());
    const int blocks = n - 1;
    // The width of the inner blocks shares the bottom formwork; with no inner
    // block (two blocks) the whole width does.
    double li = n >= 3 ? xs[n - 2] - xs[1] : 0;
    if (li < 1e-9 && n >= 2)
        li = xs[n - 1] - xs[0];
    const auto bottomShare = [&](double w) { return li > 1e-9 ? BottomMuBanG * w / li : 0; };

    TOLinesSet loopSections{TOLines()};
    TOLines arrows{TLine()};
    for (int i = 1; i <= blocks; ++i) {
        const TOLines outline = CutSecOlinesBetweenVerticals(copy, xs[i - 1] + dx, xs[i] + dx);
        const TOLinesSet loops = GetArrangedOlinesSetFromBottom(GetOlinesClosedLoops(outline));
        const int k = int(loops.size()) - 1;
        const double w = outline.size() > 1 ? GetLineLength(GetOlinesTopLine(outline)) : 0;
        // The crowd stands once on the block's plan: it loads its top loop.
        const double crowd = v.crowd * v.segmentLength * w;
        const double s = i % 2 == 0 ? ViewerLengthToUser(20) : 0;
        for (int j = 1; j <= k; ++j) {
            TOLines sec = CreateSectionOlinesFromOutline(loops[j], false);
            if (sec.size() < 2)
                continue;
            const TSectionData data = GetSectionDataOfSecOlines(sec);
            const TUserDefPoint bl = GetOlinesBottomLeftPoint(sec);
            const TUserDefPoint c{bl.X + data.xc, bl.Y + data.secYx};
            const double weight = RoundToDigits(v.density * v.segmentLength * data.Area, 3);
            sec = MoveOlinesByOffset(sec, 0, -s);
            AppendOlinesToSet(sec, loopSections);

            double formwork = 0;
            if (k == 1)
                formwork = i == 1 || i == blocks ? outMuBanG / 2 : bottomShare(w);
            else if (k == 2)
                formwork = j == 2 ? InerMuBanG : bottomShare(w);
            const double live = j == k ? crowd : 0;
            const double load = RoundToDigits((weight + formwork) * v.deadFactor + live * v.liveFactor, 1);

            TLine arrow;
            CreateConcentratedLoadLine(
                GetLineFromTwoPoint({c.X, c.Y - 2 * s}, {c.X, c.Y - 2 * s - ViewerLengthToUser(60)}), arrow, load, 0);
            arrow.LineGroupUseType = kJointLoadKind;
            arrow.LineColor = 255;
            SetLineValue(arrow, QStringLiteral("MD="), 1);
            arrow.tag1 = RoleOfLoop(k, j, i, blocks);
            arrows.append(arrow);
        }
    }
    if (blockLoadOlines.isEmpty())
        blockLoadOlines.append(TLine());
    for (qsizetype i = 1; i < arrows.size(); ++i)
        blockLoadOlines.append(arrows[i]);
    if (isCreateBlockObject) {
        for (qsizetype i = 1; i < loopSections.size(); ++i)
            AppendOlinesToMylines(loopSections[i]);
        for (qsizetype i = 1; i < arrows.size(); ++i)
            AppendLineAsOlinesToMylines(arrows[i]);
    }
}
