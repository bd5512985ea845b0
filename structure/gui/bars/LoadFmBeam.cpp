// The continuous-beam commands of the load editor (bars/ContinuousBeam):
// "创建模型(&M)" and "框选集中荷载作用到单元上(&L)".
#include "LoadFm.h"

#include "AppfForm.h"

#include "bars/ContinuousBeam.h"
#include "bars/EleSelector.h"
#include "frames/OlinesFrames.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QWidget* TLoadFm::BuildContinuousBeamGroup(QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("连续梁模型"), parent);
    auto* g = new QGridLayout(box);
    g->addWidget(new QLabel(QStringLiteral("单元最大长度(m):"), box), 0, 0);
    Edit7 = NewEdit(box, "Edit7", QStringLiteral("0.2"));
    g->addWidget(Edit7, 0, 1);
    Button3 = NewButton(box, "Button3", QStringLiteral("创建模型(&M)"));
    Button16 = NewButton(box, "Button16", QStringLiteral("框选集中荷载作用到单元上(&L)"));
    g->addWidget(Button3, 1, 0);
    g->addWidget(Button16, 1, 1);
    connect(Button3, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button3Click(); }); });
    connect(Button16, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button16Click(); }); });
    return box;
}

void TLoadFm::Button3Click()
{
    if (olines.size() < 2)
        return;
    TContinuousBeamSketch s;
    s.P0 = olines[1].ExtractPoint(0);
    s.frames = GetOlinesSetOfUseTypeInFrame(olines, kRectangleKind);
    if (s.frames.size() < 2)
        s.frames = GetOlinesSetOfUseTypeInFrame(olines, kObjectSelectorKind);
    s.loads = GetOlinesSetOfUseTypeInFrame(olines, kJointLoadKind);
    s.elements = GetOlinesSetOfUseTypeInFrame(olines, kEleObjectKind);
    s.markers = GetOlinesSetOfUseTypeInFrame(olines, kMultiIndicatorLineKind);
    s.supports = GetOlinesSetOfUseTypeInFrame(olines, kSupportKind);
    s.maxElementLength = FieldValue(Edit7);
    TOLinesSet model;
    try {
        model = CreateContinuousBeamModel(s);
    } catch (const TarvolaError& e) {
        if (e.message() == kBeamTooLongMessage)
            ShowMessageBox(e.message(), MB_OKCANCEL | MB_ICONWARNING, QString());
        else
            ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return;
    }
    AppendOlinesSetToMylines(model);
    RedrawEditedPage();
    accept();
}

void TLoadFm::Button16Click()
{
    const TOLinesSet loads = GetOlinesSetOfUseTypeInFrame(olines, kJointLoadKind);
    const TOLinesSet elements = GetOlinesSetOfUseTypeInFrame(olines, kEleObjectKind);
    TDroppedLoads r;
    try {
        r = DropLoadsOntoElements(loads, elements);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OKCANCEL | MB_ICONWARNING, QString());
        return;
    }
    const TPageStoreRollback keepPage;
    DeleteMylinesOlinesOfLine(r.oldElementFirstLine);
    DeleteOlinesSetFromMylines(r.oldLoads);
    TOLinesSet add = r.newLoads;
    add.append(r.newElements);
    AppendOlinesSetToMylines(add);
    RedrawEditedPage();
    accept();
}
