#include "PageHistory.h"

#include "UIRibbonCommandManger.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageShell.h"

namespace {
bool SamePoint(const TUserDefPoint3D& a, const TUserDefPoint3D& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

bool SameLine(const TLine& a, const TLine& b)
{
    return a.LineColor == b.LineColor && a.LineStyle == b.LineStyle && a.LineWidth == b.LineWidth &&
           a.ControlValue == b.ControlValue && SamePoint(a.Points[0], b.Points[0]) &&
           SamePoint(a.Points[1], b.Points[1]) && a.po.X == b.po.X && a.po.Y == b.po.Y && a.r == b.r &&
           a.LineGroupXh == b.LineGroupXh && a.LineGroupUseType == b.LineGroupUseType &&
           a.LineGroupTag == b.LineGroupTag && a.tag1 == b.tag1 && a.tag2 == b.tag2 && a.tagD == b.tagD &&
           a.lsDeleted == b.lsDeleted && a.lsCopied == b.lsCopied && a.lineStr == b.lineStr && a.pageName == b.pageName;
}

void ShowState(const TPageHistory& h)
{
    if (IUICommamdsHelper* helper = UICommandsHelper()) {
        helper->SetItemEnabled(18, h.CanUndo());
        helper->SetItemEnabled(19, h.CanRedo());
    }
}
} // namespace

bool IsSamePageContent(const TLines& a, const TLines& b)
{
    const int n = GetLinesLastIndex(a);
    if (n != GetLinesLastIndex(b))
        return false;
    if (a.Lines.IsSharedWith(b.Lines))
        return true;
    // Blocks that the two copies share are equal without a look at them.
    for (int i = 1; i <= n;) {
        const qsizetype end = a.Lines.SharedBlockEnd(b.Lines, i);
        if (end > i) {
            i = int(end);
            continue;
        }
        if (!SameLine(a.Lines[i], b.Lines[i]))
            return false;
        ++i;
    }
    return true;
}

void TPageHistory::Reset()
{
    m_undo.clear();
    m_redo.clear();
    m_committed = Mylines();
    Changed();
}

bool TPageHistory::Commit()
{
    const TLines& page = Mylines();
    if (IsSamePageContent(page, m_committed)) {
        m_committed = page; // shares the page's data, so the next test is quick
        return false;
    }
    m_undo.append(m_committed);
    DropOldSteps();
    m_redo.clear();
    m_committed = page;
    Changed();
    return true;
}

bool TPageHistory::Undo()
{
    Commit();
    if (m_undo.isEmpty())
        return false;
    m_redo.append(m_committed);
    Restore(m_undo.takeLast());
    Changed();
    return true;
}

bool TPageHistory::Redo()
{
    // A change made after the last undo ends the redo chain.
    if (Commit() || m_redo.isEmpty())
        return false;
    m_undo.append(m_committed);
    Restore(m_redo.takeLast());
    Changed();
    return true;
}

void TPageHistory::DropOldSteps()
{
    qsizetype lines = 0;
    for (const TLines& step : std::as_const(m_undo))
        lines += step.Lines.size();
    while (m_undo.size() > 1 && (m_undo.size() > kMaxSteps || lines > kMaxLines)) {
        lines -= m_undo.first().Lines.size();
        m_undo.removeFirst();
    }
}

void TPageHistory::Restore(const TLines& state)
{
    TLines& page = Mylines();
    page = state;
    for (int i = 1; i <= GetLinesLastIndex(page); ++i)
        if (std::as_const(page.Lines)[i].lsSelected)
            page.Lines[i].lsSelected = false;
    PageShell().IsPageModified = true;
    RefreshMylinesExtent();
    m_committed = page;
}

void TPageHistory::Changed()
{
    ShowState(*this);
    if (OnChanged)
        OnChanged();
}

TPageHistory& PageHistory()
{
    static TPageHistory history;
    return history;
}

void CommitPageChanges() { PageHistory().Commit(); }
