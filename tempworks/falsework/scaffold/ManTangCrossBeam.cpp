// Small cross-beam models at a girder cut.
#include "falsework/scaffold/ManTangCalculate.h"

#include "builders/BeamBuilders.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesOrdering.h"
#include "loads/LoadRegions.h"
#include "objects/GeoObjects.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

namespace {

constexpr double kMaxElementLength = 0.5;

// Puts the object's section and "L2=" back whichever way the model ends.
class TSectionRestore
{
public:
    TSectionRestore(TManTangCalculate& c, double l2) : m_c(c), m_section(c.SectionOlines()), m_l2(l2) {}
    ~TSectionRestore()
    {
        m_c.SetSectionOlines(m_section);
        m_c.SetLiGanZongXiangLen(m_l2);
    }
    TSectionRestore(const TSectionRestore&) = delete;
    TSectionRestore& operator=(const TSectionRestore&) = delete;

private:
    TManTangCalculate& m_c;
    TOLines m_section;
    double m_l2;
};

// The beam line's midpoint moved onto the midpoint of the section's bottom edge.
TLine BeamUnderSection(const TLine& smallHorLine, const TOLines& section)
{
    const TOlinesLimit box = GetOlinesLimit(section);
    const TUserDefPoint mid = GetLineMiddlePoint(smallHorLine);
    return MoveLineByOffset(smallHorLine, (box.MinX + box.MaxX) / 2 - mid.X, box.MinY - mid.Y);
}

TOLines CutSection(const TManTangCalculate& c, const TLine& verLine)
{
    TOLines sec = c.ExtractBoxSecOlines(verLine);
    if (sec.size() < 2)
        throw TarvolaError(QStringLiteral("剖切位置未切到主梁，无法建立小横梁计算模型"));
    return sec;
}

} // namespace

void TManTangCalculate::GetSmallHorBeamEleOlinesSetAtVerLine(const TLine& VerLine, const TLine& SmallHorLine,
                                                             TOLinesSet& Result, double zdmL,
                                                             const TOLines& DownVerOlines)
{
    const TSectionRestore restore(*this, ArgFloat(QStringLiteral("L2=")));
    SetSectionOlines(CutSection(*this, VerLine));
    TOLines down = DownVerOlines;
    down = GetArrangedOlinesFromLeft(down);
    TOLines loads = GetLineHeZaiP13(), scaled;
    ScaleStripLoadOfOlines(loads, scaled, zdmL);
    const TLine beam = BeamUnderSection(SmallHorLine, FSecOlines);
    const TOLinesSet split = SplitBeamLineByMaxLen(beam, TOLines{TLine()}, down, kMaxElementLength, false);
    TOLines elements{TLine()};
    TOLinesSet others{TOLines()};
    for (qsizetype k = 1; k < split.size(); ++k) {
        if (split[k].size() > 1 && split[k][1].LineGroupUseType == kEleObjectKind && elements.size() < 2)
            elements = split[k];
        else
            others.append(split[k]);
    }
    TOLines newEle;
    const TOLinesSet eleLoads =
        GetElementLoadOlinesSetUnderLineLoadOlines(scaled, elements, newEle, GetMinHorizontalDistanceOfVerOlines(down));
    Result = TOLinesSet{TOLines(), newEle};
    Result.append(eleLoads.mid(1));
    Result.append(others.mid(1));
    MoveOlinesSetByOffset(Result, 0, 30);
}

void TManTangCalculate::GetSmallHorBeamEleOlinesSetAtVerLine(const TLine& VerLine, const TLine& SmallHorLine,
                                                             TOLinesSet& Result, double zdmL,
                                                             const TOLines& DownVerOlines, const TOLines& UpVerOlines)
{
    const TSectionRestore restore(*this, ArgFloat(QStringLiteral("L2=")));
    TOLines up = UpVerOlines, down = DownVerOlines;
    up = GetArrangedOlinesFromLeft(up);
    down = GetArrangedOlinesFromLeft(down);
    SetLiGanZongXiangLen(zdmL);
    const TLine beam = BeamUnderSection(SmallHorLine, FSecOlines);
    SetSectionOlines(CutSection(*this, VerLine));
    const TOLines loads = MoveOlinesByOffset(GetVerCompoundLoadOlines(up, zdmL), 0, 30);
    // Built from the loads as they point (down): the beam builder's ordering
    // would turn them upwards and the girder would lift the beam.
    TLine maxLen = beam;
    SetLineValue(maxLen, QStringLiteral("MAXLEN="), kMaxElementLength);
    Result = CreateBeamModelOfSupportAndLoadLines(loads, down, maxLen);
    MoveOlinesSetByOffset(Result, 0, 35);
}
