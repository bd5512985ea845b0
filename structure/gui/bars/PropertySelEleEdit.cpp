// The element selector's military-beam definition, merge of two elements
// and batch split (bars/EleMergeSplit).
#include "PropertySelFm.h"

#include "AppfForm.h"

#include "bars/EleMergeSplit.h"
#include "bars/EleSelector.h"
#include "edit/OlinesEdit.h"
#include "forms/DialogSupport.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The count messages come without a caption, the others with the product's.
void ShowEditError(const TarvolaError& e)
{
    const bool count = e.message() == kMergeCountMessage || e.message() == kSplitCountMessage;
    ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, count ? QString() : kAppCaption);
}

void ReplaceEleObject(const TEleObjectEdit& r)
{
    const TPageStoreRollback keepPage;
    DeleteMylinesOlinesOfLine(r.oldFirstLine);
    AppendOlinesToMylines(r.rebuilt);
}

} // namespace

void TpropertySelFm::BuildMilitaryBeamPage()
{
    const QString title = QStringLiteral("军用梁与贝雷杆件");
    QWidget* page = nullptr;
    for (int i = 0; i < PageControl1->count() && !page; ++i)
        if (PageControl1->tabText(i) == title)
            page = PageControl1->widget(i);
    if (!page) {
        page = new QWidget;
        new QVBoxLayout(page);
        PageControl1->addTab(page, title);
    }
    auto* define = new QGroupBox(QStringLiteral("军用梁定义"), page);
    auto* d = new QGridLayout(define);
    CheckBox11 = new QCheckBox(QStringLiteral(" 加强型军用梁"), define);
    CheckBox11->setObjectName(QStringLiteral("CheckBox11"));
    Button65 = NewButton(define, "Button65", QStringLiteral("定义(&D)"));
    d->addWidget(CheckBox11, 0, 0);
    d->addWidget(Button65, 0, 1);
    auto* beam = new QGroupBox(QStringLiteral("军用梁"), page);
    auto* b = new QGridLayout(beam);
    Button61 = NewButton(beam, "Button61", QStringLiteral("杆件内力(&N)"));
    Button62 = NewButton(beam, "Button62", QStringLiteral("杆件最大内力(&Z)"));
    Button64 = NewButton(beam, "Button64", QStringLiteral("允许轴力查询"));
    for (QPushButton* x : {Button61, Button62, Button64})
        x->setEnabled(false);
    b->addWidget(Button61, 0, 0);
    b->addWidget(Button62, 0, 1);
    b->addWidget(Button64, 0, 2);
    page->layout()->addWidget(define);
    page->layout()->addWidget(beam);
    connect(Button65, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button65Click(); }); });
}

void TpropertySelFm::Button65Click()
{
    selectedOlines = GetSelectorEleLines(Olines);
    int unfitted = 0;
    const TOLines list = DefineMilitaryBeamElements(selectedOlines, CheckBox11->isChecked(), unfitted);
    WriteOlinesBackToMylines(list);
    RedrawEditedPage();
    if (unfitted > 0)
        ShowMessageBox(QStringLiteral("有%1个单元没有对应的军用梁杆件，其特性未修改！").arg(unfitted),
                       MB_OK | MB_ICONWARNING);
    accept();
}

void TpropertySelFm::Button54Click()
{
    try {
        ReplaceEleObject(MergeTwoEleLines(GetMylinesOlinesSetOfUseType(kEleObjectKind), eleOlines));
    } catch (const TarvolaError& e) {
        ShowEditError(e);
        return;
    }
    accept();
    RedrawEditedPage();
}

void TpropertySelFm::Button69Click()
{
    try {
        const QStringList lines = RichEdit1->toPlainText().split(u'\n');
        ReplaceEleObject(SplitEleLineByLengths(GetMylinesOlinesSetOfUseType(kEleObjectKind), eleOlines, lines));
    } catch (const TarvolaError& e) {
        ShowEditError(e);
        return;
    }
    accept();
    RedrawEditedPage();
}
