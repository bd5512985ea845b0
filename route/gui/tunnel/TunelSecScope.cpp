// The sections a batch command of the tunnel section dialog works on: the
// current one, those in the frame around it, or those of the whole page.
#include "TunelSecFrm.h"

#include "frames/OlinesFrames.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/GEOUnit.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TOLinesSet TTunelSecFrm::ScopeSections(int scope, bool isMode) const
{
    TOLinesSet out{TOLines()};
    if (scope == kScopeCurrent)
        return out;
    const TOLinesSet found = scope == kScopeFrame ? GetOlinesSetOfUseTypeInFrame(m_stored, kTunnelSectionKind)
                                                  : GetMylinesOlinesSetOfUseType(kTunnelSectionKind);
    for (qsizetype i = 1; i < found.size(); ++i) {
        const TOLines& o = found[i];
        if (o.size() < 2 || !GetBoolean(o[1].lineStr, QStringLiteral("IsModel="), true) ||
            GetBoolean(o[1].lineStr, QStringLiteral("IsMode="), false) != isMode)
            continue;
        // The current section comes in its edited form, added by the caller.
        if (m_stored.size() > 1 && o[1].lineStr == m_stored[1].lineStr)
            continue;
        out.append(o);
    }
    return out;
}

void TTunelSecFrm::BuildScopeFields()
{
    // 批量断面处理 of the Word report.
    auto* ml = qobject_cast<QGridLayout*>(MeasurePage->layout());
    auto* batch = new QGroupBox(QStringLiteral("批量断面处理"), MeasurePage);
    auto* bl = new QVBoxLayout(batch);
    WordFrameRadio = new QRadioButton(QStringLiteral("框选断面"));
    auto* wholePage = new QRadioButton(QStringLiteral("页面所有断面"));
    wholePage->setObjectName(QStringLiteral("页面所有断面"));
    wholePage->setChecked(true);
    bl->addWidget(WordFrameRadio);
    bl->addWidget(wholePage);
    ml->addWidget(batch, 6, 0, 1, 2);

    // 输出范围 and 统一分割精度 of the solids.
    auto* ol = qobject_cast<QVBoxLayout*>(OtherPage->layout());
    auto* g = new QWidget(OtherPage);
    auto* gl = new QGridLayout(g);
    gl->setContentsMargins(0, 0, 0, 0);
    ExportScopeBox = new QComboBox;
    ExportScopeBox->setObjectName(QStringLiteral("输出范围"));
    ExportScopeBox->addItems({QStringLiteral("当前断面"), QStringLiteral("框选断面"), QStringLiteral("页面所有断面")});
    CommonSplitBox = new QCheckBox(QStringLiteral("统一分割精度"));
    CommonSplitEdit = new QLineEdit(QStringLiteral("5"));
    CommonSplitEdit->setObjectName(QStringLiteral("统一分割精度"));
    gl->addWidget(new QLabel(QStringLiteral("输出范围")), 0, 0);
    gl->addWidget(ExportScopeBox, 0, 1);
    gl->addWidget(CommonSplitBox, 1, 0);
    gl->addWidget(CommonSplitEdit, 1, 1);
    ol->insertWidget(ol->indexOf(LoftBox), g);
    auto update = [this] {
        const bool shown = ExportScopeBox->currentIndex() != kScopeCurrent;
        CommonSplitBox->setVisible(shown);
        CommonSplitEdit->setVisible(shown);
        CommonSplitEdit->setEnabled(CommonSplitBox->isChecked());
    };
    connect(ExportScopeBox, &QComboBox::currentIndexChanged, this, update);
    connect(CommonSplitBox, &QCheckBox::toggled, this, update);
    update();
}
