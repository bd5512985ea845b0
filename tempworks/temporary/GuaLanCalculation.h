#pragma once
// The hanging-basket calculation of a basket drawn in a calculation frame:
// the girder profile, its section and load table come through the scaffold
// calculation it derives from; the basket's element models (kind 20) and
// feature lines (kind 160) are told apart by "TZX=". Each object serves one
// model operation; the models carry their loads and supports.
#include "falsework/scaffold/ManTangCalculate.h"

class TGuaLanCalculation : public TManTangCalculate
{
public:
    // The argument is not used.
    explicit TGuaLanCalculation(const TOLinesSet& o160OlinesSet = TOLinesSet());

    // Checks codes 1 to 8, keeps the models of codes 4, 6, 7 and 8 and builds
    // the main-frame vertical lines from the cross bracing.
    void SetELeOlinesSet(const TOLinesSet& s);
    const TOLinesSet& ELeOlinesSet() const { return FELeOlinesSet; }
    // Checks codes 9 to 15 and sets up the position lines, the segment
    // length and the formwork weights.
    void SetO160OlinesSet(const TOLinesSet& s);
    const TOLinesSet& O160OlinesSet() const { return FO160OlinesSet; }

    // Element models then feature lines whose "TZX=" equals code.
    TOLinesSet GetOlinesSetOfTZX(int code) const;

    // Bottom-form stringer models: typ 0 the most loaded one, otherwise one
    // per stringer stacked 3 apart; resultOlinesSetSet gets each model alone.
    TOLinesSet GetDiMoZongLiangCalculationResult(int typ, QList<TOLinesSet>& resultOlinesSetSet);
    // The rear lower cross beam with its hangers under the stringers' rear reactions.
    TOLinesSet GetHouHengLiangCaluclationModelOlinesSet();

    // Outer sliding-beam models: the working state (also in resultOlinesSet)
    // and, 4 to its right, the travelling state.
    TOLinesSet GetWaiHuaLiangCaluclationModelOlinesSet(TOLinesSet& resultOlinesSet);
    TOLinesSet GetWaiHuaLiangCaluclationModelOlinesSetMove();
    // Inner sliding-beam models: typ 0 the most loaded cell, otherwise one per
    // cell stacked 3 apart (each alone in resultOlinesSetSet), and the
    // travelling state 5 to their right.
    TOLinesSet GetNeiHuaLiangCaluclationModelOlinesSet(int typ, QList<TOLinesSet>& resultOlinesSetSet);

    // The front upper and lower cross beams with their hangers, resting on
    // the main frames, under the sliding beams' and stringers' front reactions.
    TOLinesSet GetQianHengLiangCaluclationModelOlinesSet();
    // The main frame under the front cross beams' larger reaction, on the
    // page's supports of its elements.
    TOLinesSet GetMainFrameCaluclationModelOlinesSet();
    // Loads (kind 60) of the inner then outer sliding beams' front reactions.
    TOLines SlidingReactionLoads();

    // The stringer strips, left to right; the most loaded one has its
    // 1-based index in tag1 of its first line.
    TOLinesSet StringerStrips();
    // The stringer's element model resting on its two outer indicator lines
    // (the hangers nearest its ends and the segment lines).
    TOLinesSet StringerModel();
    // Front and rear stringer reaction loads (kind 60): each position line
    // carries the reactions of the stringer whose strip holds it; a line
    // outside every strip carries nothing and is left out.
    void StringerReactionLoads(TOLines& front, TOLines& rear);

    double JianJu = 20;
    double SegL() const { return FSegL; }
    double BtmTemplateW() const { return FbtmTemplateW; }
    const TOLines& MainFrameVerOlines() const { return FmainFrameVerOlines; }
    const TOLines& DmzlVerOlines() const { return FdmzlVerOlines; }
    const TOLines& WebBoundVerOlines() const { return FwebBoundVerOlines; }
    const TOLines& ZxDiaoGanBoundVerOlines() const { return FZxDiaoGanBoundVerOlines; }

private:
    double K1() const;
    TOLines Strip(const TLine& left, const TLine& right) const;
    // A sliding beam hung from the hangers: working (hangers 1 and 2, the
    // elements with an end strictly left of hanger 2) or travelling (hangers 1
    // and 3, the whole beam).
    TOLinesSet SlidingModel(const TOLines& ele, bool inner, bool travelling) const;
    // The strip of a sliding beam: the girder over the segment (halved for
    // the inner beams) plus the formwork; travelling, the formwork only.
    TOLines SlidingStrip(const TLine& left, const TLine& right, double girderFactor, double formwork, bool travelling);
    TOLinesSet LoadedModel(const TOLinesSet& model, const TOLines& strip) const;

    TOLinesSet FO160OlinesSet{TOLines()};
    TOLinesSet FELeOlinesSet{TOLines()};
    TOLines FdmzlVerOlines;
    TOLines FwebBoundVerOlines;
    TOLines FZxDiaoGanBoundVerOlines;
    TOLines FSegBoundVerOlines;
    TOLines FmainFrameVerOlines;
    TOLines FInnerMoveBeamBoundVerOlines;
    TOLines FOutMoveBeamBoundVerOlines;
    double FTemplateW = 0, FbtmTemplateW = 0, FOutTemplateW = 0, FInnerTemplateW = 0;
    double FSegL = 0;
    TOLines FDmzlEleOlines, FNeHuaLiangEleOlines, FWaiHuaLiangEleOlines, FZhuGouJiaHengLianEleOlines;
    TOLines FRearEleOlines, FFrontEleOlines, FMainEleOlines;
    TOLines FStringerBounds; // the bounds of the stringer strips, left to right
    TOLinesSet FdmzlCalElOlinesSet{TOLines()};
    TOLinesSet FWaiHuaLiangCalElOlinesSet{TOLines()}, FWaiHuaLiangCalElOlinesSetMove{TOLines()};
    TOLinesSet FNeHuaLiangCalElOlinesSet{TOLines()}, FNeHuaLiangCalElOlinesSetMove{TOLines()};
};
