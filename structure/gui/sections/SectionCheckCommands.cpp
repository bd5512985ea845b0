#include "sections/SectionCheckCommands.h"

#include "formhost/FormRunner.h"
#include "formhost/SurveyReport.h"
#include "sections/YaGanFm.h"

#include "sections/SecPropertyTable.h"

#include "canvas/Canvas.h"
#include "kernel/TextObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/CalcWarnings.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

bool RunBeamColumnButton(const TOLines& section, const TBeamColumnInputs& in)
{
    TOLines updated;
    const bool ok = RunShowingMessages([&] {
        TWordApp app;
        updated = RunBeamColumnCheck(app, section, in);
    });
    if (!ok || updated.size() < 2)
        return false;
    DeleteMylinesOlinesOfLine(section[1]);
    AppendOlinesToMylines(updated);
    RedrawMainWindow();
    return true;
}

bool RunSecPropertyButton(const TOLines& section, bool currentOnly, int tag, QWidget* parent)
{
    TOLinesSet sections{TOLines()};
    if (currentOnly)
        sections.append(section);
    else
        ExtractOlinesSetByUseTypeFromActivePage(kSectionKind, QString(), sections);
    if (tag == 100) {
        QStringList lines;
        if (!RunShowingMessages([&] { lines = SecPropertyTextLines(sections); }))
            return false;
        ShowTextReport(lines, parent);
        return true;
    }
    TOLines table;
    const bool ok = RunShowingMessages([&] {
        const double h = GetTableTextHeight();
        table = CreateSecPropertyTableOlines(MeasuringCanvas(), sections, h, DrawContext().FontShowMode.Height);
    });
    if (!ok)
        return false;
    AppendOlinesToMylines(table);
    RedrawMainWindow();
    return true;
}

TOLines OpenYaGanFmForSection(const TOLines& section, int memberType, QWidget* parent)
{
    if (section.size() < 2)
        return section;
    TOLines member = section;
    SetLineValue(member[1], QStringLiteral("YGTYP="), memberType);
    ReplaceMylinesOlinesOfLine(section[1], member);
    TYaGanFm fm(parent);
    fm.Olines = member;
    fm.copyOLines = member;
    fm.FormInitialLize();
    ShowSurveyFormModal(fm);
    return fm.copyOLines;
}
