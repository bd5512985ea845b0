#include "GeometryInstall.h"

#include "records/LibraryInstalls.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LinePlotHook.h"
#include "kinds/KindRenderers.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "streams/LineStreams.h"

#include <QImage>

void InstallPageLineStore() { DrawContext().PageStore = &Mylines(); }

void InstallLinePlotter()
{
    KindLinePlotter() = [](TCanvas& canvas, const TLine& line) { PlotLine(canvas, line); };
    // A picture drawn on a line comes from the project's attachment of that line.
    LinePictureLoader() = [](const TLine& line, QImage& image) { return GetLineBitmap(line, image); };
}

TOlinesSetSet ProjectPagesWithShownPage()
{
    TProjectManager& pm = ProjectManager();
    TOlinesSetSet pages;
    for (int p = 1; p <= pm.PageCount(); ++p)
        pages.append(p == pm.PageIndex() ? GetMylinesOlinesSet() : pm.GetPageData(p));
    return pages;
}

void InstallGeometry()
{
    NoteLibraryInstalled(QStringLiteral("geometry"));
    InstallPageLineStore();
    InstallLinePlotter();
    InstallKindRenderers();
    SetAllPagesObjectsSource([](int kind) {
        // Without an open project the kernel's page is all there is.
        if (ProjectManager().PageCount() == 0) {
            const TOLinesSet* page = DrawContext().PageLines;
            return page ? TOlinesSetHelper::ExtractOlinesSetByFunctionType(*page, kind) : TOLinesSet();
        }
        TOLinesSet result{TOLines()};
        for (const TOLinesSet& page : ProjectPagesWithShownPage())
            for (qsizetype i = 1; i < page.size(); ++i)
                if (page[i].size() > 1 && page[i][1].LineGroupUseType == kind)
                    result.append(page[i]);
        return result;
    });
    SetShownPageObjectsSource([](int kind) { return GetMylinesOlinesSetOfUseType(kind); });
}

void UninstallGeometry()
{
    NoteLibraryUninstalled(QStringLiteral("geometry"));
    LinePictureLoader() = nullptr;
    SetAllPagesObjectsSource({});
    SetShownPageObjectsSource({});
}
