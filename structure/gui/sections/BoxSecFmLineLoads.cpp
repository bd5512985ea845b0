// The section object form's girder line loads ("线性分布荷载(&F)" of the
// group "斜交截面"): the transverse load of the section, the skew section with
// its transverse load, and the line load along one longitudinal line of the
// skew span with its simple beam model, set above the section.
#include "BoxSecFm.h"

#include "tempsupport/BoxSectionLoad.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "place/OlinesPlace.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QLineEdit>

namespace {

// Centred under the section, then lifted, X kept, so that its bottom lies
// gap above the section's top.
TOLines AboveSection(const TOLines& o, const TOLines& section, double gap)
{
    TOLines aligned;
    AlignOlinesToOlines(o, section, 1, -1, -1, aligned);
    const double top = GetLineStartPoint(GetOlinesTopLine(section)).Y;
    const double bottom = GetOlinesBottomLeftPoint(aligned).Y;
    return MoveOlinesByOffset(aligned, 0, top + gap - bottom);
}

} // namespace

bool TBoxSecFm::Button30Click()
{
    TOLines transverse, lineLoad, model;
    TOLinesSet skew;
    try {
        TLine arg;
        const struct
        {
            const char* key;
            QLineEdit* edit;
        } keys[] = {{"RenQun=", Edit37}, {"MuBan=", Edit38}, {"RongZhong=", Edit40}, {"ZhengDao=", Edit36},
                    {"U1=", Edit39},     {"U2=", Edit41},    {"Alfa=", Edit34},      {"SpanL=", Edit35},
                    {"delta=", Edit42},  {"Dis=", Edit43},   {"KuanDu=", Edit44}};
        for (const auto& k : keys)
            SetLineValue(arg, QString::fromLatin1(k.key), FieldValue(k.edit));
        TBoxSectionLoad calc;
        calc.orgDataLoadLine = arg;
        calc.Sec153Olines = Olines;
        transverse = calc.GetHorDistributedLoadOlines(Olines);
        lineLoad = calc.GetLineDistributedLoad(model, skew);
    } catch (const TarvolaError& e) {
        // Nothing is on the page yet: a refused input leaves it as it was.
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return false;
    }
    double gap = 2;
    if (lineLoad.size() > 1) {
        lineLoad = AboveSection(lineLoad, Olines, gap);
        gap += GetOlinesHeight(lineLoad);
    }
    model = AboveSection(model, Olines, gap);
    SetOlinesLineColor(0xFF0000, model);

    TOLinesSet added{TOLines(), transverse};
    added.append(skew.mid(1));
    added << lineLoad << model;
    for (qsizetype i = 1; i < added.size(); ++i)
        if (added[i].size() > 1)
            AppendOlinesToMylines(added[i]);
    accept();
    RedrawMainWindow();
    return true;
}
