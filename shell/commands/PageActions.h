#pragma once
// Page actions of the page tree: switch, append, insert, delete and rename
// pages, and the page manager dialog (exchange, delete and rename pages).
// Every change of the page list goes through the project manager.
#include "EditingSession.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTabWidget;

// True when a page name can be stored; otherwise tells the user why not
// (a ">" in the name) and returns false.
bool AcceptablePageName(const QString& name);

class TyemiamGuanLiFm : public QDialog
{
public:
    TyemiamGuanLiFm(TProjectManager& manager, QWidget* parent = nullptr);
    // Fills the grid, both drop-down lists and the check list with the page names.
    void FormInitialize(const QStringList& pageNames);

    QComboBox* ComboBox1() const { return m_combo1; }
    QComboBox* ComboBox2() const { return m_combo2; }
    QListWidget* CheckListBox1() const { return m_checkList; }
    QCheckBox* CheckBox1() const { return m_selectAll; }
    QTableWidget* StringGrid1() const { return m_grid; }
    QTabWidget* PageControl1() const { return m_pages; }

    // "页面互换<>", "全部选择", "页面删除(&S)", "页面名称修改(&N)".
    void ExchangeButtonClick();
    void SelectAllClick();
    void DeletePagesClick();
    void RenamePagesClick();
    // Names of the renamed pages, for the page tree.
    std::function<void(int page, const QString& name)> OnPageRenamed;

private:
    TProjectManager& m_manager;
    QTabWidget* m_pages;
    QComboBox* m_combo1;
    QComboBox* m_combo2;
    QListWidget* m_checkList;
    QCheckBox* m_selectAll;
    QTableWidget* m_grid;
};

class TPageActions
{
public:
    explicit TPageActions(TEditingSession& session) : S(session) {}

    // Switches to page nodeIndex + 1; undo and redo are lost.
    void TreeView1Click(int nodeIndex);
    void actAppendPage();
    void actInsertPage();
    // Deletes page selectedNode + 1 after the question; the only page stays.
    void actDeletePage(int selectedNode);
    // The page manager dialog on the current page names (modal).
    void actPageManger(const QStringList& nodeNames);
    // Shows the dialog (tests replace the modal show).
    std::function<void(TyemiamGuanLiFm& dialog)> ShowPageManager;

private:
    TEditingSession& S;
};
