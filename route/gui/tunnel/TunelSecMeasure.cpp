// The measured contour of a single tunnel section on the page
// "实测轮廓线及超欠挖分析": taken from a polyline of the page and given back.
#include "TunelSecFrm.h"

#include "frames/OlinesFrames.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

qsizetype Count(const TOLinesSet& s) { return s.isEmpty() ? 0 : s.size() - 1; }

} // namespace

void TTunelSecFrm::BuildMeasureButtons()
{
    auto* ml = qobject_cast<QGridLayout*>(MeasurePage->layout());
    auto button = [this](const QString& caption) {
        auto* b = new QPushButton(caption, MeasurePage);
        b->setObjectName(caption);
        return b;
    };
    QPushButton* define = button(QStringLiteral("<<实测轮廓线定义(&D)"));
    QPushButton* release = button(QStringLiteral(">>实测轮廓线释放(&A)"));
    ml->addWidget(define, 5, 0);
    ml->addWidget(release, 5, 1);
    connect(define, &QPushButton::clicked, this, [this] { DefineMeasuredContour(); });
    connect(release, &QPushButton::clicked, this, [this] { ReleaseMeasuredContour(); });
    // The polyline taken leaves the page only with the section that holds it.
    connect(this, &QDialog::accepted, this, [this] {
        if (m_takenContour.size() > 1) {
            DeleteMylinesOlinesOfLine(m_takenContour[1]);
            m_takenContour.clear();
            RedrawMainWindow();
        }
    });
}

bool TTunelSecFrm::DefineMeasuredContour()
{
    if (IsMode)
        return false;
    TOLinesSet found = ExtractCanUseOlinesSetInRange(kPolyLineKind, Olines);
    if (Count(found) == 0)
        found = GetOlinesSetOfUseTypeInFrame(Olines, kPolyLineKind);
    if (Count(found) == 0) {
        ShowMessageBox(QStringLiteral("没有发现与该对象相交或框选的折线，定义失败！"));
        return false;
    }
    if (Count(found) > 1) {
        ShowMessageBox(QStringLiteral("只能有一条折线与该对象相交，定义失败！"));
        return false;
    }
    TTunelSecSingle& s = TunelSecSingle;
    const TOLines old = s.ActualMeasurement();
    s.SetActualMeasurement(found[1]);
    QString memo;
    const int fmt = DataFormatBox->currentIndex() == 1 ? kOutlineLH : kOutline3D;
    // Saving reads the memo back at the chainage typed in the form: it is
    // written at that chainage's design height, so a chainage typed before
    // the polyline is taken does not move the contour away from it.
    if (!Run([&] { AtTypedChainage([&] { memo = s.FormatDiMianXianData(fmt).join(QLatin1Char('\n')); }); })) {
        s.SetActualMeasurement(old);
        return false;
    }
    MeasureMemo->setPlainText(memo);
    m_writtenMemo = {};
    m_takenContour = found[1];
    RedrawMainWindow();
    return true;
}

bool TTunelSecFrm::ReleaseMeasuredContour()
{
    if (IsMode)
        return false;
    TTunelSecSingle& s = TunelSecSingle;
    const TOLines measured = s.ActualMeasurement();
    const QString memo = MeasureMemo->toPlainText();
    const TOLines taken = m_takenContour;
    TOLines plain{TLine()};
    for (qsizetype i = 1; i < measured.size(); ++i) {
        TLine l = measured[i];
        const int kind = l.LineGroupUseType;
        TLineHelper::InitializeProperty(l);
        l.LineGroupUseType = kind == kTextKind || kind == kArrowKind ? kind : kPolyLineKind;
        plain.append(l);
    }
    // A polyline taken in this session simply stays on the page.
    m_takenContour.clear();
    MeasureMemo->clear();
    s.SetActualMeasurement({});
    if (!btnOKClick()) {
        s.SetActualMeasurement(measured);
        MeasureMemo->setPlainText(memo);
        m_takenContour = taken;
        return false;
    }
    if (plain.size() > 1 && taken.size() < 2)
        AppendOlinesToMylines(plain);
    RedrawMainWindow();
    return true;
}
