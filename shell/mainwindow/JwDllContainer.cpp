#include "JwDllContainer.h"
#include "forms/DialogSupport.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPushButton>

// ------------------------------------------------------------ TJwBaseDLLForm

TJwBaseDLLForm::TJwBaseDLLForm(QWidget* parent) : QDialog(parent)
{
    m_wraper = new QPushButton(this);
    m_wraper->setObjectName(QStringLiteral("FWraper"));
    m_wraper->setFixedSize(0, 0);
    m_wraper->setFocusPolicy(Qt::TabFocus);
    m_wraper->setAutoDefault(false);
    m_wraper->installEventFilter(this);
}

void TJwBaseDLLForm::showEvent(QShowEvent* event)
{
    // Controls added by the derived form come after the wrapper in the tab
    // chain; keep the wrapper last so leaving the last control reaches it.
    QWidget* last = m_wraper;
    for (QWidget* w = m_wraper->nextInFocusChain(); w && w != this && isAncestorOf(w); w = w->nextInFocusChain())
        last = w;
    if (last != m_wraper)
        QWidget::setTabOrder(last, m_wraper);
    QDialog::showEvent(event);
}

bool TJwBaseDLLForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_wraper && event->type() == QEvent::FocusIn)
        LeaveToHost();
    return QDialog::eventFilter(watched, event);
}

void TJwBaseDLLForm::LeaveToHost()
{
    QWidget* host = m_parentForm ? m_parentForm.data() : nullptr;
    if (!host)
        return;
    // The next control of the host after the panel; the host window itself
    // when it has none.
    QWidget* target = nullptr;
    if (m_parentPane) {
        for (QWidget* w = m_parentPane->nextInFocusChain(); w && w != m_parentPane; w = w->nextInFocusChain()) {
            if (w == this || isAncestorOf(w) || !w->isEnabled() || !w->isVisible() ||
                !(w->focusPolicy() & Qt::TabFocus))
                continue;
            target = w;
            break;
        }
    }
    host->activateWindow();
    if (target)
        target->setFocus(Qt::TabFocusReason);
    else
        host->setFocus(Qt::TabFocusReason);
}

void TJwBaseDLLForm::ShowAsChild()
{
    setWindowFlags(Qt::Widget);
    KeepEmbeddedDialogOnEscape(this);
    show();
}

int TJwBaseDLLForm::ShowModal()
{
    m_wraper->setEnabled(false);
    const int result = exec();
    m_wraper->setEnabled(true);
    return result;
}

// ------------------------------------------------------- TJwDLLFormContainer

TJwDLLFormContainer::TJwDLLFormContainer(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::TabFocus); }

TJwDLLFormContainer::~TJwDLLFormContainer() { Release(m_dllForm); }

void TJwDLLFormContainer::Release(TJwBaseDLLForm* form)
{
    if (!form)
        return;
    // Taken out of the panel so that destroying the panel does not free it.
    form->hide();
    form->setParent(nullptr);
    form->m_parentPane = nullptr;
    form->m_parentForm = nullptr;
}

void TJwDLLFormContainer::SetDLLForm(TJwBaseDLLForm* value)
{
    if (value == m_dllForm)
        return;
    Release(m_dllForm);
    m_dllForm = value;
    if (!value)
        return;
    value->setParent(this, Qt::Widget);
    value->m_parentPane = this;
    value->m_parentForm = window();
    value->move(0, 0);
    value->resize(size());
    value->ShowAsChild();
}

void TJwDLLFormContainer::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_dllForm && m_dllForm->isVisible()) {
        // The first control of the hosted form takes the focus.
        for (QWidget* w = m_dllForm->nextInFocusChain(); w && w != m_dllForm; w = w->nextInFocusChain()) {
            if (m_dllForm->isAncestorOf(w) && w != m_dllForm->Wraper() && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        m_dllForm->setFocus();
    }
}

void TJwDLLFormContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_dllForm)
        m_dllForm->resize(size());
}
