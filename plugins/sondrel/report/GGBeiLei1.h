#pragma once
// The steel-pipe and Bailey support report (the service "GGBeiLei"): a new
// document from "钢管贝雷满堂支架计算书1.docx" with the scaffold report's
// passage copied in and filled by the inherited frame, then one block per
// reported small cross beam, main beam and big cross beam, and the
// stability check of the steel pipes.
#include "ManTang1.h"

class TGGBeiLeiWordEx : public TManTangWordEx, public IGGBeiLeiWord
{
public:
    void* QueryInterface(const QUuid& iid) override;
    void ExportToWordOfGGBL(TLine& argLine, TOlinesSetSet& drawOlinesSetSet, TOlinesSetSet& manTangOlinesSetSet,
                            TOlinesSetSet& resultOlinesSetSet) override;
    void ClearData() override;

    void LoadReportData(const TOlinesSetSet& drawOlinesSetSet, const TOlinesSetSet& resultOlinesSetSet);
    // Adds index to a member list (element 0 the placeholder 0) once and
    // keeps the list sorted.
    static void AddMemberIndex(QList<int>& list, int index);
    // The blocks of one member kind; returns the number written.
    int WriteMemberBlocks(TWordApp& wordApp, const QString& memberName, int mode, const TOlinesSetSet& memberSets,
                          const QList<int>& memberList, const TOLines& resultLines, bool eleShow,
                          const QString& bookmarkPrefix, int tableBase, int firstBookmarkNo);
    void WriteSteelPipeCheck(TWordApp& wordApp, int tableIndex);
    // The support in words and the three drawings.
    void WriteStructureDescription(TWordApp& wordApp);
    // Section pictures and material tables 10, 15 and 16, and the girder load.
    void WriteMemberMaterials(TWordApp& wordApp);
    // Sorts the lines by start X, writes each spacing to the line before as
    // "Dis=" and groups equal spacings: "3×0.9+2×0.6"; count gets the lines.
    static QString SpacingText(TOLines& lines, int* count);
    // A member's section: its own words for ownKind, else the steel shape's
    // name, followed by ending.
    QString SectionText(const TOLines& member, const QString& ownKind, const QString& ending);

    TLine FGGArgLine;
    TOLines FXHLSecOlines;
    TOLines FDHLSecOLines;
    TOLines FGGSecOLines;
    TOLines FBeamLoadOlines;
    TOLines FXHLVerOlines;
    TOLines FBLHorVerOlines;
    TOLines FBLPMHorOlines;
    TOLines FBLPMHorOLines1;
    TOLines FDHLOLines;
    TOLinesSet FHorOLinesSet;
    TOLinesSet FPMOLinesSet;
    TOLinesSet FZDMOlinesSet;
    TOlinesSetSet FXHLResultOLinesSetSet;
    TOlinesSetSet FZLResultOLinesSetSet;
    TOlinesSetSet FDHLResultOLinesSetSet;
    TOLinesSet FGGResultOLinesSet;
    TOLinesSet FResultOLinesSet;
    // The table the pipe check went to (0 before a report).
    int PipeTableIndex = 0;
};
