#pragma once
// Undo and redo of every change to the page shown in the drawing window.
//
// The history keeps snapshots of the page store. A change is recorded by
// committing: the page is compared with the state of the last commit
// (selection marks do not count) and, when it differs, that state becomes
// one undo step. The program commits before and after every command, at
// every mouse button event of the drawing surface and after an editor wrote
// into the page, so each drawing, edit, paste or editor result is one step,
// whichever mode or form made it. Showing another page or project starts a
// new history.
#include "records/PubTypes.h"

#include <QList>

#include <functional>

class TPageHistory
{
public:
    // Forgets every step; the page as it is now is the committed state.
    void Reset();
    // Records the page's changes since the last commit as one step; true
    // when there were any.
    bool Commit();
    // Puts the page back to the state before the last step (after
    // committing pending changes) / forward again; false when there is
    // nothing to undo / redo. The selection is cleared.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return !m_undo.isEmpty(); }
    bool CanRedo() const { return !m_redo.isEmpty(); }
    int UndoCount() const { return int(m_undo.size()); }
    int RedoCount() const { return int(m_redo.size()); }

    // At most this many undo steps, holding at most this many lines
    // together, are kept (the oldest go first; the last step always stays).
    static constexpr int kMaxSteps = 100;
    static constexpr qsizetype kMaxLines = 1000000;
    // Called whenever CanUndo or CanRedo may have changed.
    std::function<void()> OnChanged;

private:
    void Restore(const TLines& state);
    void DropOldSteps();
    void Changed();
    QList<TLines> m_undo;
    QList<TLines> m_redo;
    TLines m_committed;
};

// The history of the drawing window's page; it enables and disables the
// undo and redo items (18, 19) of the ribbon.
TPageHistory& PageHistory();
// PageHistory().Commit(), for hooks.
void CommitPageChanges();

// The page stores hold the same objects: every line equal in every field
// but the selection mark.
bool IsSamePageContent(const TLines& a, const TLines& b);
