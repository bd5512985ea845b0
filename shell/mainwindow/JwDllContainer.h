#pragma once
// A form made by a plug-in shown inside a panel of a host window as if it
// were part of it. Modules share the one application object, so the form is
// simply re-parented into the panel; what is kept by hand is the keyboard
// hand-over: tabbing past the form's last control returns to the host.
#include <QDialog>
#include <QPointer>
#include <QWidget>

class QPushButton;
class TJwDLLFormContainer;

// Base of plug-in forms that can live in a host panel.
class TJwBaseDLLForm : public QDialog
{
    Q_OBJECT
public:
    explicit TJwBaseDLLForm(QWidget* parent = nullptr);

    TJwDLLFormContainer* ParentPane() const { return m_parentPane; }
    QWidget* ParentForm() const { return m_parentForm; }
    // Shows the form without a border, modeless (inside its panel).
    virtual void ShowAsChild();
    // Shows the form modally; Tab stays inside it meanwhile.
    virtual int ShowModal();
    // The zero-size control last in the form's tab order ("FWraper").
    QPushButton* Wraper() const { return m_wraper; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class TJwDLLFormContainer;
    void LeaveToHost();
    QPushButton* m_wraper = nullptr;
    TJwDLLFormContainer* m_parentPane = nullptr;
    QPointer<QWidget> m_parentForm;
};

// The host panel that holds one plug-in form. It never frees the form: the
// plug-in that made it does.
class TJwDLLFormContainer : public QWidget
{
    Q_OBJECT
public:
    explicit TJwDLLFormContainer(QWidget* parent = nullptr);
    ~TJwDLLFormContainer() override;

    TJwBaseDLLForm* DLLForm() const { return m_dllForm; }
    void SetDLLForm(TJwBaseDLLForm* value);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Release(TJwBaseDLLForm* form);
    QPointer<TJwBaseDLLForm> m_dllForm;
};
