#include "PageActions.h"
#include "forms/DialogSupport.h"

#include "ClipboardCommands.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString kDeleteQuestion = QStringLiteral("注意：删除页面将不能恢复，是否继续删除？");
}

TyemiamGuanLiFm::TyemiamGuanLiFm(TProjectManager& manager, QWidget* parent) : QDialog(parent), m_manager(manager)
{
    setObjectName(QStringLiteral("yemiamGuanLiFm"));
    setWindowTitle(QStringLiteral("图形页面分析与管理"));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(m_pages);

    auto* tab1 = new QWidget;
    auto* t1 = new QVBoxLayout(tab1);
    auto* exchange = new QGroupBox(QStringLiteral("页面位置对换"));
    auto* ex = new QHBoxLayout(exchange);
    m_combo1 = new QComboBox;
    m_combo1->setObjectName(QStringLiteral("ComboBox1"));
    m_combo2 = new QComboBox;
    m_combo2->setObjectName(QStringLiteral("ComboBox2"));
    auto* swap = new QPushButton(QStringLiteral("页面互换<>"));
    swap->setObjectName(QStringLiteral("Button1"));
    ex->addWidget(new QLabel(QStringLiteral("图形页面")));
    ex->addWidget(m_combo1);
    ex->addWidget(swap);
    ex->addWidget(new QLabel(QStringLiteral("图形页面")));
    ex->addWidget(m_combo2);
    t1->addWidget(exchange);
    auto* del = new QGroupBox(QStringLiteral("删除图形页面"));
    auto* dl = new QVBoxLayout(del);
    dl->addWidget(new QLabel(QStringLiteral("选择下列页面名称，以便删除不必要的页面")));
    m_checkList = new QListWidget;
    m_checkList->setObjectName(QStringLiteral("CheckListBox1"));
    dl->addWidget(m_checkList);
    m_selectAll = new QCheckBox(QStringLiteral("全部选择"));
    m_selectAll->setObjectName(QStringLiteral("CheckBox1"));
    dl->addWidget(m_selectAll);
    auto* delButton = new QPushButton(QStringLiteral("页面删除(&S)"));
    delButton->setObjectName(QStringLiteral("Button2"));
    dl->addWidget(delButton);
    t1->addWidget(del);
    m_pages->addTab(tab1, QStringLiteral("页面处理1"));

    auto* tab2 = new QWidget;
    auto* t2 = new QVBoxLayout(tab2);
    m_grid = new QTableWidget(0, 2);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    t2->addWidget(m_grid);
    auto* rename = new QPushButton(QStringLiteral("页面名称修改(&N)"));
    rename->setObjectName(QStringLiteral("Button3"));
    auto* other = new QPushButton(QStringLiteral("另创建(&C)"));
    other->setEnabled(false);
    t2->addWidget(rename);
    t2->addWidget(other);
    m_pages->addTab(tab2, QStringLiteral("页面处理2"));

    auto* close = new QPushButton(QStringLiteral("关闭(&C)"));
    close->setObjectName(QStringLiteral("BitBtn1"));
    close->setDefault(true);
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"));
    layout->addLayout(ButtonRow({close, help}));

    connect(swap, &QPushButton::clicked, this, [this] { ExchangeButtonClick(); });
    connect(m_selectAll, &QCheckBox::clicked, this, [this] { SelectAllClick(); });
    connect(delButton, &QPushButton::clicked, this, [this] { DeletePagesClick(); });
    connect(rename, &QPushButton::clicked, this, [this] { RenamePagesClick(); });
    connect(close, &QPushButton::clicked, this, [this] { done(2); });
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kDrawingHelp); });
}

void TyemiamGuanLiFm::FormInitialize(const QStringList& pageNames)
{
    m_grid->setHorizontalHeaderLabels({QStringLiteral("序号"), QStringLiteral("页面名称")});
    m_grid->setRowCount(int(pageNames.size()));
    m_combo1->clear();
    m_combo2->clear();
    m_checkList->clear();
    for (int r = 0; r < pageNames.size(); ++r) {
        auto* number = new QTableWidgetItem(QString::number(r + 1));
        number->setFlags(number->flags() & ~Qt::ItemIsEditable);
        m_grid->setItem(r, 0, number);
        m_grid->setItem(r, 1, new QTableWidgetItem(pageNames[r]));
        m_combo1->addItem(pageNames[r]);
        m_combo2->addItem(pageNames[r]);
        auto* item = new QListWidgetItem(pageNames[r], m_checkList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_combo1->setCurrentIndex(pageNames.isEmpty() ? -1 : 0);
    m_combo2->setCurrentIndex(pageNames.isEmpty() ? -1 : 0);
}

void TyemiamGuanLiFm::ExchangeButtonClick()
{
    m_manager.ExchagePage(m_combo1->currentIndex() + 1, m_combo2->currentIndex() + 1);
    done(1);
}

void TyemiamGuanLiFm::SelectAllClick()
{
    const Qt::CheckState state = m_selectAll->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < m_checkList->count(); ++i)
        m_checkList->item(i)->setCheckState(state);
    if (m_checkList->count() > 0)
        m_checkList->item(0)->setCheckState(Qt::Unchecked);
}

void TyemiamGuanLiFm::DeletePagesClick()
{
    if (ShowMessageBox(kDeleteQuestion, MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    QList<int> pages;
    for (int i = 0; i < m_checkList->count(); ++i)
        if (m_checkList->item(i)->checkState() == Qt::Checked)
            pages.append(i + 1);
    if (pages.size() == m_checkList->count()) {
        ShowMessageBox(QStringLiteral("不能删除所有页面！"), MB_OK | MB_ICONWARNING);
        return;
    }
    m_manager.DeletePages(pages);
    done(1);
}

bool AcceptablePageName(const QString& name)
{
    // The window data keep the page name in a key<value> entry, which ends at
    // the first ">": such a name would come back cut.
    if (!name.contains(QLatin1Char('>')))
        return true;
    ShowMessageBox(QStringLiteral("页面名称“%1”中不能含有字符“>”，请重新输入！").arg(name), MB_OK | MB_ICONWARNING);
    return false;
}

void TyemiamGuanLiFm::RenamePagesClick()
{
    // Nothing is renamed while one of the names cannot be stored.
    for (int r = 0; r < m_grid->rowCount(); ++r)
        if (const QTableWidgetItem* cell = m_grid->item(r, 1); cell && !AcceptablePageName(cell->text()))
            return;
    for (int r = 1; r <= std::min(m_grid->rowCount(), m_manager.PageCount()); ++r) {
        const QTableWidgetItem* cell = m_grid->item(r - 1, 1);
        m_manager.SetPageName(r, cell ? cell->text() : QString());
        if (OnPageRenamed)
            OnPageRenamed(r, m_manager.GetPageName(r));
    }
}

// ---- page actions -------------------------------------------------------------------------

void TPageActions::TreeView1Click(int nodeIndex)
{
    ClearUndoRedoStacks();
    S.Manager.SetPageIndex(nodeIndex + 1);
    TWindowData* w = S.Manager.GetActiveWindowData();
    const QString key = QStringLiteral("NewOpen%1=").arg(S.Manager.PageIndex());
    const double newOpen = w ? GetLineValue(w->Line16, key) : 0;
    RefreshMylinesExtent();
    if (w && RoundHalfEven(newOpen) == 1) {
        SetLineValue(w->Line16, key, 0);
        if (S.ZoomAll)
            S.ZoomAll();
    }
    S.Window.Redraw();
}

void TPageActions::actAppendPage() { S.Manager.AppendOlinesSetToPageOlinesSet(TOLinesSet{}, true); }

void TPageActions::actInsertPage()
{
    S.Manager.InsertOlinesSetToPageOlinesSet(TOLinesSet{}, true, S.Manager.PageIndex());
}

void TPageActions::actDeletePage(int selectedNode)
{
    if (S.Manager.PageCount() <= 1) {
        ShowMessageBox(QStringLiteral("当前工程只有一个页面，不能删除！"), MB_OK | MB_ICONWARNING);
        return;
    }
    if (ShowMessageBox(kDeleteQuestion, MB_YESNO | MB_ICONWARNING) == IDYES)
        S.Manager.DeletePage(selectedNode + 1);
}

void TPageActions::actPageManger(const QStringList& nodeNames)
{
    TyemiamGuanLiFm dialog(S.Manager);
    dialog.FormInitialize(nodeNames);
    if (ShowPageManager)
        ShowPageManager(dialog);
    else
        dialog.exec();
}
