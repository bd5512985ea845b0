// The structure lines of a continuous tunnel section (group "结构线" on the
// page "其他") and the "..." button that sizes the text height to the view.
#include "TunelSecFrm.h"

#include "tunnel/ImpTunelSec.h"

#include "kernel/CanvasDraw.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "records/ObjectKinds.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

void TTunelSecFrm::BuildStructureGroup()
{
    auto* ol = qobject_cast<QVBoxLayout*>(OtherPage->layout());
    auto* g = new QGroupBox(QStringLiteral("结构线"), OtherPage);
    auto* gl = new QHBoxLayout(g);
    auto button = [](const QString& caption, QWidget* owner) {
        auto* b = new QPushButton(caption, owner);
        b->setObjectName(caption);
        return b;
    };
    QPushButton* define = button(QStringLiteral("结构线定义"), g);
    QPushButton* release = button(QStringLiteral("结构线释放"), g);
    gl->addWidget(define);
    gl->addWidget(release);
    // Above the stretch that closes the page.
    ol->insertWidget(ol->count() - 1, g);
    connect(define, &QPushButton::clicked, this, [this] { DefineStructureClick(); });
    connect(release, &QPushButton::clicked, this, [this] { ReleaseStructureClick(); });

    auto* cl = qobject_cast<QGridLayout*>(CommonBox->layout());
    QPushButton* fit = button(QStringLiteral("..."), CommonBox);
    fit->setObjectName(QStringLiteral("字体大小..."));
    cl->addWidget(fit, 0, 2);
    connect(fit, &QPushButton::clicked, this, [this] { FitTextHeightToView(); });
}

bool TTunelSecFrm::DefineStructureClick()
{
    if (!IsMode)
        return false;
    TOLinesSet found = ExtractCanUseOlinesSetInRange(kPolyLineKind, Olines);
    if (found.size() < 2)
        found = ExtractCanUseOlinesSetInRange(0, Olines);
    if (!OneCombinedLine(found))
        return false;
    TTunelSecRange& r = TunelSecRange;
    const TOLines old = r.StructureOlines();
    r.SetStructureOlines(found[1]);
    // The line leaves the page only with the saved section.
    if (SaveAndTake(found[1]))
        return true;
    r.SetStructureOlines(old);
    return false;
}

bool TTunelSecFrm::ReleaseStructureClick()
{
    if (!IsMode)
        return false;
    TTunelSecRange& r = TunelSecRange;
    const TOLines structure = r.StructureOlines();
    r.SetStructureOlines({});
    // The copy reaches the page only after the save, so a failed save
    // neither loses the lines nor leaves a copy behind.
    if (!btnOKClick()) {
        r.SetStructureOlines(structure);
        return false;
    }
    AppendPlainOlines(structure);
    return true;
}

void TTunelSecFrm::FitTextHeightToView() { TextHEdit->setText(QString::asprintf("%.2f", ViewerLengthToUser(20))); }
