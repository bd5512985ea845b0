// The region tools of the boundary-line dialog: the region loads of a girder
// section (Button15, Button17), its block objects for the hanging basket
// (CreatBolckOlines) and the guide-line section tools of the hidden pages
// "功能2 " and "功能3 ".
#include "CaseSymbolFm.h"

#include "tempsupport/BoxSectionLoad.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "sections/BoxSecFm.h"
#include "records/TarvolaError.h"
#include "regions/BlockObjects.h"
#include "regions/ElementStress.h"
#include "regions/GuideLineSections.h"
#include "regions/HoistAndCut.h"
#include "regions/RegionLoads.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Runs a command; a refusal is shown as a warning and leaves the dialog open.
bool RunRefusable(const std::function<void()>& work, const QString& caption = kCaseSymbolWarningCaption)
{
    try {
        work();
        return true;
    } catch (const EConvertError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, caption);
    }
    return false;
}

} // namespace

void TCaseSymbolFm::ConnectRegionLoadPage()
{
    Button15->setProperty("tag", 0);
    Button17->setProperty("tag", 100);
    for (QPushButton* b : {Button15, Button17})
        connect(b, &QPushButton::clicked, this, [this, b] { Button15Click(b->property("tag").toInt()); });
}

void TCaseSymbolFm::ConnectGuideLinePages()
{
    // Each tool works on the guide line in DirectionOlines; a refused one
    // leaves the page and the dialog as they were.
    const auto wire = [this](QPushButton* b, const std::function<void()>& work, bool resetModes,
                             const QString& caption = kCaseSymbolWarningCaption) {
        connect(b, &QPushButton::clicked, this, [this, work, resetModes, caption] {
            if (!RunRefusable(work, caption))
                return;
            if (resetModes)
                ResetDrawingModesAndSelection();
            RedrawMainWindow();
            accept();
        });
    };
    // Self weight of bars or of an object: the section dialog places the
    // loads; this dialog closes after it.
    const auto selfWeight = [this](QPushButton* b, TSelfWeightPick (*pick)(const TOLines&)) {
        connect(b, &QPushButton::clicked, this, [this, pick] {
            TSelfWeightPick p;
            if (!RunRefusable([&] { p = pick(DirectionOlines); }))
                return;
            hide();
            OpenBoxSecFmOnBars(p.section, p.bars);
            accept();
        });
    };
    selfWeight(Button1, &PickSelfWeightOfBars);
    selfWeight(Button5, &PickSelfWeightOfObject);
    Button4->setProperty("tag", 0);
    Button9->setProperty("tag", 100);
    for (QPushButton* b : {Button4, Button9})
        wire(
            b, [this, b] { RunCombineSections(DirectionOlines, b->property("tag").toInt() == 100); }, false);
    wire(
        Button14, [this] { RunSectionPropertyTable(DirectionOlines); }, true);
    wire(
        Button13, [this] { RunSectionStressTable(DirectionOlines); }, true);
    wire(
        Button7, [this] { RunElementCaseCombination(DirectionOlines, false); }, false);
    wire(
        Button8, [this] { RunElementCaseCombination(DirectionOlines, true); }, false);
    wire(
        Button2, [this] { RunHoistingRotation(DirectionOlines); }, false);
    // The cut section's refusals carry no caption text.
    wire(
        Button16, [this] { RunBridgeCutSection(DirectionOlines); }, true, QString());

    // The stress diagram of an element without stresses is drawn as its band
    // alone and the dialog stays open.
    connect(Button6, &QPushButton::clicked, this, [this] {
        bool ordinates = false;
        if (!RunRefusable([&] {
                TStressDiagramSizes sizes;
                sizes.stressLength = FieldValue(Edit5);
                sizes.sectionDepth = FieldValue(Edit6);
                sizes.elementLength = FieldValue(Edit7);
                ordinates = RunElementStressDiagram(DirectionOlines, sizes);
            }))
            return;
        RedrawMainWindow();
        if (ordinates)
            accept();
    });
}

bool TCaseSymbolFm::Button15Click(int tag)
{
    const bool transverse = tag != 0;
    const bool done = RunRefusable([&] {
        const TBoundaryLoadValues values = ReadLoadValues();
        const TRegionLoadResult r = CalculateFrameRegionLoads(DirectionOlines, values, transverse);
        // The report is written before the page changes, so a report that
        // cannot be written leaves the page as it was.
        if (!transverse && CheckBox3->isChecked()) {
            const TBoxSectionLoad report;
            report.CompoundLoadLineExportToWord(r.report);
        }
        AppendRegionLoadsToPage(r, values, BoundaryOlinesSet, transverse);
    });
    if (!done)
        return false;
    accept();
    RedrawMainWindow();
    return true;
}

void TCaseSymbolFm::CreatBolckOlines()
{
    TBlockObjectsBuilder b;
    b.DirectionOlines = DirectionOlines;
    b.InerMuBanG = InerMuBanG;
    b.outMuBanG = outMuBanG;
    b.BottomMuBanG = BottomMuBanG;
    b.isCreateBlockObject = isCreateBlockObject;
    b.savedBaseBottomLine = savedBaseBottomLine;
    b.effectiveBoundOlinsSet = effectiveBoundOlinsSet;
    b.snapedBoxSecOlines = snapedBoxSecOlines;
    b.blockLoadOlines = blockLoadOlines;
    // Every field is converted before anything is computed.
    RunRefusable([&] { b.CreatBolckOlines(ReadLoadValues()); });
    savedBaseBottomLine = b.savedBaseBottomLine;
    effectiveBoundOlinsSet = b.effectiveBoundOlinsSet;
    snapedBoxSecOlines = b.snapedBoxSecOlines;
    blockLoadOlines = b.blockLoadOlines;
}
