// 典型截面绘制 (command 67) as a user runs it: two clicks give the placement
// line, the typical-section dialog opens on it and its create button puts
// the section there.
#include "OrvixWindow.h"

#include "formhost/FormRunner.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/TypeSecFm.h"

#include <QPushButton>

TEST_F(OrvixWindowTest, TypicalSectionCommandPlacesATSectionAtTheFirstClick)
{
    int shown = 0;
    TLine dirLine;
    const TFormRunner old = SetFormRunner([&](QDialog& d) {
        auto* fm = dynamic_cast<TTypeSecFm*>(&d);
        if (!fm)
            return int(QDialog::Rejected);
        ++shown;
        dirLine = fm->dirLine;
        fm->Button6->click();
        return fm->result();
    });
    Exec(67);
    Click({300, 300});
    Click({500, 300});
    SetFormRunner(old);
    ASSERT_EQ(shown, 1);
    EXPECT_GT(std::hypot(dirLine.Points[1].X - dirLine.Points[0].X, dirLine.Points[1].Y - dirLine.Points[0].Y), 0);
    TOLines t;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kBoxSectionOutlineKind)
            t = o;
    ASSERT_EQ(t.size(), 15);
    EXPECT_DOUBLE_EQ(GetLineValue(t[1], QStringLiteral("typeSec=")), 5);
    EXPECT_NEAR(t[1].Points[0].X, dirLine.Points[0].X, 1e-9);
    EXPECT_NEAR(t[1].Points[0].Y, dirLine.Points[0].Y, 1e-9);
}
