#include "SurveyInstall.h"

#include "monitoring/ShiGongConverter.h"
#include "records/LibraryInstalls.h"
#include "tempsupport/BeamZDM.h"

namespace {
// The design table of the monitoring tools filled with the converted rows
// (number, chainage, top level, girder height), then built into the object:
// a girder drawn by the forced conversion, or the simply supported spans of
// the railway curved-bridge synthesis.
TOLines BuildMonitoringSegments(const QList<QStringList>& rows, bool simpleSpans)
{
    TStringGridData design = MonitoringDesignGrid(int(rows.size()));
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 4 && c < rows[r].size(); ++c)
            design.SetCells(c, int(r) + 1, rows[r][c]);
    return CreateZhuLiangJieDuanZdm(design, simpleSpans);
}
} // namespace

void InstallSurvey()
{
    SetMonitoringSegmentBuilder(&BuildMonitoringSegments);
    NoteLibraryInstalled(QStringLiteral("survey"));
}

void UninstallSurvey()
{
    SetMonitoringSegmentBuilder({});
    NoteLibraryUninstalled(QStringLiteral("survey"));
}
