#include "LiveLoadFm.h"
#include "StructureHelp.h"
#include "forms/DialogSupport.h"

#include "bars/AppfForm.h"

#include "edit/OlinesEdit.h"
#include "kinds/ObjectDispatcher.h"
#include "project/ProjectManagerEx.h"
#include "records/NumberText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TLiveLoadFm::TLiveLoadFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("LiveLoadFm"));
    setWindowTitle(QStringLiteral("荷载组合"));
    auto* main = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    main->addWidget(tabs);
    auto* page = new QWidget;
    auto* lay = new QGridLayout(page);
    tabs->addTab(page, QStringLiteral("荷载组合选项"));
    lay->addWidget(new QLabel(QStringLiteral("车道数:"), page), 0, 0);
    Edit1 = NewEdit(page, "Edit1", QStringLiteral("2"));
    lay->addWidget(Edit1, 0, 1);
    lay->addWidget(new QLabel(QStringLiteral("横向分配系数:"), page), 1, 0);
    Edit2 = NewEdit(page, "Edit2", QStringLiteral("0"));
    lay->addWidget(Edit2, 1, 1);
    lay->addWidget(new QLabel(QStringLiteral("步道人群荷载:"), page), 2, 0);
    Edit3 = NewEdit(page, "Edit3", QStringLiteral("0"));
    lay->addWidget(Edit3, 2, 1);
    CheckListBox1 = new QListWidget(page);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    lay->addWidget(CheckListBox1, 3, 0, 1, 2);

    Button3 = NewButton(this, "Button3", QStringLiteral("确定(&O)"));
    Button3->setDefault(true);
    Button2 = NewButton(this, "Button2", QStringLiteral("关闭(&C)"));
    Button4 = NewButton(this, "Button4", QStringLiteral("帮助(&H)"));
    main->addLayout(ButtonRow({Button3, Button2, Button4}));
    connect(Button3, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button3Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button4, &QPushButton::clicked, this, [] { ShowFormHelp(kStructureHelp); });
}

void TLiveLoadFm::FormInitialize()
{
    m_read = GetLiveLoadData(comOlines);
    Edit1->setText(FloatToStr(m_read.cheDaoshu));
    Edit2->setText(FloatToStr(m_read.FenPei));
    Edit3->setText(FloatToStr(m_read.RenQun));
    TProjectManager& pm = ProjectManager();
    QStringList pages;
    for (int i = 1; i <= pm.PageCount(); ++i)
        pages << pm.GetPageName(i);
    cases = CombinationCasesOfPages(pages, pm.PageCount() > 0 ? pm.GetActivePageName() : QString());
    CheckListBox1->clear();
    for (const TCombinationCase& c : cases) {
        auto* item = new QListWidgetItem(c.item, CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(IsCombinationCaseOn(c, m_read) ? Qt::Checked : Qt::Unchecked);
    }
}

void TLiveLoadFm::Button3Click()
{
    const double lanes = FieldValue(Edit1);
    const double factor = FieldValue(Edit2);
    const double crowd = FieldValue(Edit3);
    QList<TCaseTick> ticks;
    for (int i = 0; i < cases.size() && i < CheckListBox1->count(); ++i)
        ticks.append({cases[i], CheckListBox1->item(i)->checkState() == Qt::Checked});
    SetLiveLoadData(comOlines, CombinationRecord(m_read, lanes, factor, crowd, ticks));
    WriteOlinesBackToMylines(comOlines);
    RedrawEditedPage();
    accept();
}

void InstallLiveLoadEditor()
{
    RegisterObjectEditor(QStringLiteral("TLiveLoadFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        return RunObjectEditorForm<TLiveLoadFm>([&](TLiveLoadFm& fm) {
            fm.comOlines = olines;
            fm.FormInitialize();
        });
    });
}
