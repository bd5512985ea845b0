#include "StructureInstall.h"

#include "records/LibraryInstalls.h"

#include "bars/GouJianGridP.h"
#include "drawings/SpatialDrawings.h"
#include "drawings/StageDrawings.h"
#include "edit/OlinesEdit.h"
#include "drawings/FeatureObjects.h"
#include "featurelines/TrestleLoadDiagrams.h"
#include "loads/ConcreteSidePressure.h"
#include "drawings/FrameDiagrams.h"
#include "drawings/FrameDisplay.h"
#include "drawings/InfluenceDrawing.h"
#include "drawings/LoadDrawing.h"
#include "drawings/ModelMarks.h"
#include "prestress/PrestressTendon.h"
#include "sections/GjData.h"
#include "sections/GjDots.h"
#include "kinds/ObjectRenderDispatch.h"
#include "plot/DrawnExtents.h"
#include "plot/PlotLine.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/PsbOlinesDraw.h"
#include "services/ElementServiceP.h"
#include "place/CadImport.h"
#include "tempsupport/BeamZDM.h"

void InstallStructure()
{
    NoteLibraryInstalled(QStringLiteral("structure"));
    // The element service for plug-ins, "/Services/Safe/Element".
    InitializeElementService();
    // An import placed onto a girder profile object is converted by the girder-profile calculator.
    SetGirderProfileImportPlacer(&PlaceImportOnGirderProfile);
    // The geometry library finds the elements under a tendon by its first element.
    SetTendonFirstElementReader([](const TOLines& tendon) { return GetPsbDataOfOlines(tendon).beginElement; });
    RegisterObjectRenderer(QStringLiteral("DrawConcreteSidePressureOlines"), &DrawConcreteSidePressureOlines);
    RegisterObjectRenderer(QStringLiteral("DrawPsbOlines"), &DrawPsbOlines);
    // Construction stages, monitoring, section properties and the spatial model.
    RegisterObjectRenderer(QStringLiteral("DrawBridgeStagePlanOlines"), &DrawBridgeStagePlanOlines);
    RegisterObjectRenderer(QStringLiteral("DrawStageDataOlines"), &DrawStageDataOlines);
    RegisterObjectRenderer(QStringLiteral("DrawStageDataOlinesII"), &DrawStageDataOlinesII);
    RegisterObjectRenderer(QStringLiteral("DrawFormworkElevationOlines"), &DrawFormworkElevationOlines);
    RegisterObjectRenderer(QStringLiteral("DrawSectionPropertyTable"), &DrawSectionPropertyTable);
    RegisterObjectRenderer(QStringLiteral("Draw3DRestraintAndLoadOlines"), &Draw3DRestraintAndLoadOlines);
    RegisterObjectRenderer(QStringLiteral("Draw3DNodeRestraintOlines"), &Draw3DNodeRestraintOlines);
    RegisterObjectRenderer(QStringLiteral("DrawOlinesWithNameLabel"), &DrawOlinesWithNameLabel);
    RegisterObjectRenderer(QStringLiteral("DrawOlinesWithName"), &DrawOlinesWithName);
    // The member table draws as its drawn table.
    RegisterObjectRenderer(QStringLiteral("Show7714Olines"), &TGouJianGrid::Show7714Olines);
    // Element objects are drawn by the model renderer; their lines draw their
    // diagrams and labels in place of the plain line.
    RegisterObjectRenderer(QStringLiteral("DrawCalculationModelTitle"), DrawEleModelOlines);
    for (int kind = 20; kind <= 25; ++kind)
        RegisterPlotLineSymbol(kind, [](TCanvas& canvas, const TLine& line) {
            DrawEleDiagram(canvas, line);
            DrawEleInformation(canvas, line);
            return true;
        });
    // Their force diagrams reach beyond the lines: the zoom to everything shows them.
    for (int kind = 20; kind <= 22; ++kind)
        RegisterDrawnExtent(kind, &AddEleDiagramExtents);
    RegisterPlotLineSymbol(kSameDisplacementLinkKind, [](TCanvas& canvas, const TLine& line) {
        DrawSameDisplacementLink(canvas, line);
        return true;
    });
    for (int kind : {32, 68})
        RegisterPlotLineSymbol(kind, [](TCanvas& canvas, const TLine& line) {
            DrawHighlightLine(canvas, line);
            return false;
        });
    // Marker lines: labels first, then the line itself.
    RegisterPlotLineSymbol(1905, [](TCanvas& canvas, const TLine& line) {
        DrawAxisMark(canvas, line);
        return false;
    });
    // Lines of a tendon's coordinate diagram label their X and length.
    RegisterPlotLineSymbol(1906, [](TCanvas& canvas, const TLine& line) {
        DrawPointCoordinateLabel(canvas, line);
        return false;
    });
    RegisterPlotLineSymbol(91, [](TCanvas& canvas, const TLine& line) {
        DrawDistanceMark(canvas, line);
        return false;
    });
    RegisterPlotLineSymbol(92, [](TCanvas& canvas, const TLine& line) {
        DrawSpringValueLabels(canvas, line);
        return false;
    });
    RegisterPlotLineSymbol(94, [](TCanvas& canvas, const TLine& line) {
        if (line.tag1 == 100)
            DrawSpringValueLabels(canvas, line);
        return false;
    });
    // Rebar marks: the object with its line widths, the labels on its text line.
    RegisterObjectRenderer(QStringLiteral("DrawOlinesWithLineWidth"), &DrawOlinesWithLineWidth);
    RegisterPlotLineSymbol(kGjSymbolMarkKind, [](TCanvas& canvas, const TLine& line) {
        if (GetLineValue(line, QStringLiteral("fontSize=")) > 0)
            DrawGjOlines(canvas, line);
        return false;
    });
    // Loads, influence lines and the temporary-works feature objects.
    InstallLoadDrawing();
    InstallInfluenceDrawing();
    InstallFeatureDrawing();
    InstallVehicleWheelLoads();
}
void UninstallStructure()
{
    NoteLibraryUninstalled(QStringLiteral("structure"));
    FinalizeElementService();
    SetGirderProfileImportPlacer({});
    SetVehicleWheelLoadsProvider({});
    for (int kind = 20; kind <= 22; ++kind)
        UnregisterDrawnExtent(kind);
}
