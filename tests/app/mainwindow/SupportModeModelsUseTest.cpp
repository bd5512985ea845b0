// A temporary-support calculation mode from 桥梁临时结构计算模式 (75) on a new
// project: its template page, the mode form opened by a double click on the
// mode object, and a calculation model appended by the form's button, which
// the view then shows whole.
#include "OrvixWindow.h"

#include "ModalDialog.h"
#include "PageKindCount.h"

#include "modes/JiSuanMoShiFrm.h"
#include "supports/BridgeTemStrctureFm.h"

#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"

#include <QPushButton>

namespace {

// The part of the page the drawing window shows, in drawing units.
TOlinesLimit Shown(TMainForm& form, const QWidget* surface)
{
    const TUserDefPoint a = form.GetUserPoint({0, 0});
    const TUserDefPoint b = form.GetUserPoint({double(surface->width()), double(surface->height())});
    TOlinesLimit l;
    l.MinX = std::min(a.X, b.X);
    l.MaxX = std::max(a.X, b.X);
    l.MinY = std::min(a.Y, b.Y);
    l.MaxY = std::max(a.Y, b.Y);
    return l;
}

} // namespace

TEST_F(OrvixWindowTest, AppendedCalculationModelsAreShownWhole)
{
    WhenModal<TJiSuanMoShi_Frm>([](TJiSuanMoShi_Frm& fm) { fm.Button9->click(); }, 100000);
    Exec(75);
    const TOLines mode = PageObjectOfKind(kBridgeTemStructureCalcKind);
    ASSERT_GT(mode.size(), 1);
    const int before = GetMylinesGroupCount();
    bool pressed = false;
    WhenModal<TBridgeTemStrctureFm>(
        [&](TBridgeTemStrctureFm& fm) {
            QPushButton* b = fm.CalcButton(fm.PageControl1->currentIndex(), 1);
            ASSERT_NE(b, nullptr);
            pressed = true;
            b->click();
        },
        100000);
    const QPoint at = PointOn(mode);
    ASSERT_GE(at.x(), 0);
    DoubleClick(at);
    ASSERT_TRUE(pressed);
    ASSERT_GT(GetMylinesGroupCount(), before) << MessageRecorder::current()->lastText().toStdString();

    // Every object of the page, the appended models among them, lies in view.
    const TOlinesLimit view = Shown(*run.MainForm, Surface());
    const double slack = (view.MaxX - view.MinX) * 1e-3;
    for (const TOLines& o : GetMylinesOlinesSet()) {
        if (o.size() < 2)
            continue;
        const TOlinesLimit l = GetOlinesLimit(o);
        EXPECT_GE(l.MinX, view.MinX - slack);
        EXPECT_LE(l.MaxX, view.MaxX + slack);
        EXPECT_GE(l.MinY, view.MinY - slack);
        EXPECT_LE(l.MaxY, view.MaxY + slack);
    }
}
