#pragma once
// The route vertical section (kind 7647): grade-change points with circular
// vertical curves, the design line built from them, the ground line, and the
// design and ground elevations at a position or chainage.
//
// Computation coordinates: X = continuous chainage, Y = elevation. Drawing
// coordinates: X = (chainage - StartPt.X) * HZRatio, Y = elevation - StartPt.Y.
#include "alignment/BrokenLinkP.h"
#include "alignment/JwSurveyInf.h"
#include "alignment/RouteDistance.h"

#include "canvas/Canvas.h"

#include "services/QPluginsEx.h"
#include "records/TarvolaError.h"

#include <QList>

// A vertical curve at the first or last grade point runs past the grade line.
// The message is a delimited property text: "IsFirst=" ("-1" start, "0" end),
// "K=" (chainage text of the needed tangent point) and "H=" (its elevation).
class VerSecException : public TarvolaError
{
public:
    using TarvolaError::TarvolaError;
};

// The data of a section, copied as a whole when a change is built aside.
struct TVerticalSectionState
{
    QString FPropertyStr;
    TOLines FTurningLine;
    TOLines FDesignLine;
    TOLines FFlagLine;
    TOLines FDMLine;
    TOLines FShowGrid;
    TOLines FUseCalculateDesignLine;
    TLine FDesignLeftLine;
    double FDesignLenDis0 = 0;
    TBrokenLink FBrokenLink;
};

class TVerticalSection : public TJwService, public IVerticalSection, protected TVerticalSectionState
{
public:
    enum Index
    {
        kVersion = 0,
        kHZRatio,
        kGridDisX,
        kGridDisY,
        kIsHasDMLine,
        kBrokenLinkName,
        kStartPt,
        kTextH
    };

    TVerticalSection();
    static std::shared_ptr<TVerticalSection> CreateFromData(const TOLines& olines);
    void* QueryInterface(const QUuid& iid) override;

    void Clear();
    // Key and default text of an indexed property (empty for other indexes).
    virtual void GetPropertyKey(int index, QString& key, QString& def) const;

    bool LoadFromOlines(const TOLines& value) override;
    bool LoadFromOlineAndExtractBrokenLink(const TOLines& value) override;
    void GetDataFromActiveZdmOlines() override;
    TOLines SaveToOlines() override;

    // Indexed properties.
    double GetByIndex(int index) const;
    void SetByIndex(int index, double value);
    int GetVersion(int index = kVersion) const;
    void SetVersion(int index, int value);
    bool GetIsHasDMLine(int index = kIsHasDMLine) const;
    void SetIsHasDMLine(int index, bool value);
    QString GetBrokenLinkName(int index = kBrokenLinkName) const;
    void SetBrokenLinkName(int index, const QString& value);
    TUserDefPoint GetStartPt(int index = kStartPt) const;
    void SetStartPt(int index, const TUserDefPoint& value);
    double HZRatio() const { return GetByIndex(kHZRatio); }
    double TextH() const { return GetByIndex(kTextH); }
    const QString& PropertyStr() const { return FPropertyStr; }

    // Grade points ("K=", "LenDis=", "H=", "R=") and ground points ("LenDis=", "H=").
    TOLines GetTurningData() const;
    void SetTurningData(const TOLines& points);
    // Size in pixels of the view the section is drawn in; a text height of 0
    // becomes 17 pixels of it (without a view: 17 drawing units).
    void SetViewSize(int width, int height)
    {
        FViewWidth = width;
        FViewHeight = height;
    }
    TOLines GetDMLineData() const;
    void SetDMLineData(const TOLines& points);

    const TOLines& TurningLine() const { return FTurningLine; }
    const TOLines& DesignLine() const { return FDesignLine; }
    const TOLines& DMLine() const { return FDMLine; }
    const TOLines& UseCalculateDesignLine() const { return FUseCalculateDesignLine; }
    const TBrokenLink& BrokenLink() const { return FBrokenLink; }
    TBrokenLink& BrokenLink() { return FBrokenLink; }
    QString StartK() const;
    QString EndK() const;

    // The chainage of a profile position as a label ("K1+50.000"), past a
    // chainage equation marked by equationMark.
    QString ChainageLabel(TProfilePos pos, const QString& equationMark) const override;
    // The chainage of a profile position as stored ("#45" past an equation).
    TChainage ChainageOf(TProfilePos pos) const override;
    // The profile position (from K0) of a chainage.
    TProfilePos ProfilePosOf(const TChainage& k) const override;
    QList<double> GetLenDisListByGuiZhengK(const QString& startK, const QString& endK, double dis,
                                           bool hasMainPoint) const;

    // Design elevation; 1e30 (or the out-of-range error with isExp) where the
    // section has none.
    double CalculateDesignHeight(double lenDis, bool isExp) const override;
    double CalculateDesignHeight(const QString& k, bool isExp) const override;
    // Design elevation; the ground elevation (1e30 when none) in dmh.
    double CalculateDesignHeightAndDMHeight(double lenDis, double& dmh) const override;
    double CalculateDesignHeightAndDMHeight(const QString& k, double& dmh) const override;

private:
    void RebuildCalculateLine();

public:
    // The drawn parts (drawing coordinates). The bracket of one vertical
    // curve from its arc in computation coordinates relative to StartPt.X.
    TOLines CurveBracket(const TLine& arc, double textOffset, double labelW) const;
    // A mark with its "K1=K2" label where each chainage equation meets the design line.
    TOLines EquationMarks() const;
    // The profile sheet under the lines: grid, elevation labels and the five table rows.
    void RebuildShowGrid();
    const TOLines& ShowGrid() const { return FShowGrid; }
    const TOLines& FlagLine() const { return FFlagLine; }
    // Renderer of kind 7647: text lines as texts, arrow lines as arrows, others as lines.
    static void ShowVerticalSection(TCanvas& canvas, const TOLines& olines);

private:
    TVerticalSectionState& State() { return *this; }
    int FViewWidth = 0;
    int FViewHeight = 0;
};

// Design elevations of the project's vertical section at a chainage or position.
class TZDMCalculate : public TVerticalSection
{
public:
    void GetDataFromZdmOlines(const TOLines& zdmOlines);
    double GetZdmDesignHeightOfLenDis(double lenDis, bool isExp) const;
    // The design elevation at a profile position; a route position must go
    // through its chainage first (ProfilePosOf).
    double DesignHeightAt(TProfilePos pos, bool isExp) const { return GetZdmDesignHeightOfLenDis(pos.Metres(), isExp); }
    double GetZdmDesighHeightOfK(const QString& k, bool isExp) const;
};
