// The section object form's derived sections: the skew section ("斜交截面"
// group) and the composite of the section objects in the frame ("功能1").
#include "BoxSecFm.h"

#include "sections/SkewSections.h"

#include "frames/OlinesFrames.h"
#include "kernel/CanvasDraw.h"
#include "pagestore/PageLineStore.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"

bool TBoxSecFm::Button24Click()
{
    TOLines skew;
    try {
        skew = CreateSkewSectionOlines(Olines, FieldValue(Edit34));
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return false;
    }
    AppendOlinesToMylines(skew);
    accept();
    RedrawMainWindow();
    return true;
}

bool TBoxSecFm::Button26Click()
{
    TOLines composite;
    try {
        composite =
            CreateCompositeSectionBelow(GetOlinesSetOfUseTypeInFrame(Olines, kSectionKind), ViewerLengthToUser(70));
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return false;
    }
    AppendOlinesToMylines(composite);
    RedrawMainWindow();
    accept();
    return true;
}
