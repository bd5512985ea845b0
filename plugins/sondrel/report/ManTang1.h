#pragma once
// The full-hall scaffold report (the service "ManTang"): loads the result
// sets of the scaffold calculation, makes a new report from the template
// "满堂支架计算书1.docx" and writes its sections; the steel-pipe and Bailey
// report derives from it and runs the same frame into its own document.
#include "services/SondrelInf.h"
#include "docx/WordOMaths.h"

#include "services/JwSafeInf.h"
#include "services/JwSystemInf.h"
#include "services/QPluginsEx.h"

#include <QList>
#include <memory>

class TManTangWordEx : public TJwService, public IManTangWord
{
public:
    TManTangWordEx();
    void* QueryInterface(const QUuid& iid) override;

    void ExportToWord(TLine& argLine, TOlinesSetSet& resultOlinesSetSet) override;

    // The pole check section.
    virtual void WriteLiGanSection(TWordApp& wordApp, const TLine& argLine);
    virtual void ClearData();

    void LoadResultOlinesSetSet(const TOlinesSetSet& resultOlinesSetSet);
    // Binds the common, graphics and element services; raises "未找到服务%s"
    // for the first one missing, before anything is written.
    void BindHostServices();
    // One beam layer: six pictures at BookmarkPrefix + (FirstBookmarkNo + k)
    // and the stress, shear and deflection checks in table TableIndex.
    void WriteBeamCheckSection(TWordApp& wordApp, const TOLinesSet& resultOlinesSet, const TLine& resultLine,
                               bool eleShow, const QString& bookmarkPrefix, int tableIndex, int firstBookmarkNo,
                               int mode);
    // The pole numbers reported, in order: the chosen ones and the governing
    // one, each that names a pole of the result set.
    static QList<int> ReportedPoles(const QString& argText, int governing, int poleCount);
    // The support layout chapter (the first section written).
    void WriteLayoutSection(TWordApp& wordApp);
    // Tables 1 and 2: unit weights, moduli and section properties.
    void WriteMaterialSection(TWordApp& wordApp);
    // Table 3, the wind passage and the timber self-weight formula.
    void WriteLoadSection(TWordApp& wordApp);
    // The summary tables 7 to 9, the capacity statement and the conclusion.
    void WritePoleSummary(TWordApp& wordApp, bool isJiChu);
    // The transverse layout of a set of equally spaced groups.
    static QString LayoutText(const TOLinesSet& groups);
    // The numbered densified zones of "LGJM=" (empty without zones).
    static QString DensificationText(const QString& argText);

    TLine FArgLine;
    TOLinesSet FLGVerOlinesSet;
    TOLinesSet FZFMVerOLinesSet;
    TOLinesSet FBZOLinesSet;
    TOLines FDMSecOlines;
    TOLines FXLSecOLines;
    TOLines FDLSecOLines;
    TOLines FLGSecOLines;
    TOLinesSet FDMResultOLinesSet;
    TOLinesSet FXLResultOLinesSet;
    TOLinesSet FDLResultOLinesSet;
    TOLinesSet FLGResultOlinesSet;
    TLine FDMResultLine;
    TLine FXLResultLine;
    TLine FDLResultLine;
    TWordApp WordApp;
    // The request's argument line while the pole section runs.
    QString FPoleArgText;
    std::shared_ptr<ICommonService> FComSrv;
    std::shared_ptr<IGraphicsService> FGrpSrv;
    std::shared_ptr<IElement> FEleSrv;

protected:
    // The per-pole text of one pole, written into the block being filled.
    virtual void WritePoleText(TWordApp& wordApp, int pole);
};

// Picture size of a beam layer's model: width, height in pixels and drawing
// units per pixel.
struct TBeamPictureSize
{
    int W = 900;
    int H = 300;
    double U = 0;
};
TBeamPictureSize BeamPictureSize(const TOLinesSet& model);

// Registers "ManTang" and "GGBeiLei" under "/Services/Sondrel"; the
// unregistering removes both.
void RegisterSondrelServices();
void UnregisterSondrelServices();
