#include "sections/SectionCheckCommands.h"

#include "formhost/FormRunner.h"
#include "formhost/TextReport.h"
#include "sections/YaGanFm.h"

#include "sections/SecPropertyTable.h"

#include "canvas/Canvas.h"
#include "frames/OlinesFrames.h"
#include "kernel/ArcShapes.h"
#include "kernel/LineMeasure.h"
#include "kernel/TextObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/CalcWarnings.h"
#include "records/DrawContext.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

bool RunBeamColumnButton(const TOLines& section, const TBeamColumnInputs& in)
{
    const TPageStoreRollback keepPage;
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

namespace {
constexpr int kLatticeMember = 1; // "格构式压杆"

double TopEdgeLength(const TOLines& o)
{
    const TOLines edges = GetOlinesBoundLines(o);
    return edges.size() > 1 ? GetLineLength(edges[1]) : 0;
}
} // namespace

TOLines OpenYaGanFmForSection(const TOLines& section, int memberType, QWidget* parent, bool* opened)
{
    if (opened)
        *opened = false;
    if (section.size() < 2)
        return section;
    TOLines member = section;
    TOLines lacing;
    if (memberType == kLatticeMember) {
        // The main and the lacing section of a lattice member are drawn in
        // one rectangle: the wider one is the main section.
        const TOLines frame = GetEnclosingFrameOlines(section);
        if (frame.size() < 2) {
            ShowMessageBox(QStringLiteral("没有绘制框选格构对象主、副截面对象的矩形包容对象，操作失败！"),
                           MB_OK | MB_ICONWARNING, QStringLiteral("Tarvola 2017"));
            return section;
        }
        const TOLinesSet sections = GetOlinesSetOfUseTypeInFrame(frame, kSectionKind);
        if (sections.size() != 3) {
            ShowMessageBox(
                QStringLiteral("框选格构对象主、副截面对象总数不是2，应该仅有一副对象（缀件截面对象），操作失败！"),
                MB_OK | MB_ICONWARNING, QStringLiteral("Tarvola 2017"));
            return section;
        }
        const bool firstIsMain = TopEdgeLength(sections[1]) > TopEdgeLength(sections[2]);
        member = firstIsMain ? sections[1] : sections[2];
        lacing = firstIsMain ? sections[2] : sections[1];
    }
    const TOLines onPage = member;
    SetLineValue(member[1], QStringLiteral("YGTYP="), memberType);
    ReplaceMylinesOlinesOfLine(onPage[1], member);
    TYaGanFm fm(parent);
    fm.Olines = member;
    fm.sideSecOlines = lacing;
    fm.copyOLines = member;
    fm.FormInitialLize();
    if (opened)
        *opened = true;
    ShowFormModal(fm);
    return fm.copyOLines;
}
