#include "mainwindow/JwDllContainer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// A plug-in form with two edits; counts how often it was shown as a child.
class TTwoEditForm : public TJwBaseDLLForm
{
public:
    TTwoEditForm()
    {
        auto* layout = new QHBoxLayout(this);
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        layout->addWidget(first);
        layout->addWidget(second);
    }
    void ShowAsChild() override
    {
        ++shownAsChild;
        TJwBaseDLLForm::ShowAsChild();
    }
    QLineEdit* first;
    QLineEdit* second;
    int shownAsChild = 0;
};

// Host window: an edit, the panel, another edit.
struct Host
{
    Host()
    {
        auto* layout = new QHBoxLayout(&window);
        before = new QLineEdit(&window);
        pane = new TJwDLLFormContainer(&window);
        after = new QLineEdit(&window);
        layout->addWidget(before);
        layout->addWidget(pane);
        layout->addWidget(after);
        window.resize(600, 200);
    }
    QWidget window;
    QLineEdit* before;
    TJwDLLFormContainer* pane;
    QLineEdit* after;
};

void Activate(QWidget& w)
{
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
}
} // namespace

TEST(DllFormContainer, HostsTheFormOnceAndKeepsItsSize)
{
    Host host;
    TTwoEditForm form;
    host.pane->SetDLLForm(&form);
    host.pane->SetDLLForm(&form);
    EXPECT_EQ(form.shownAsChild, 1);
    EXPECT_EQ(form.ParentPane(), host.pane);
    EXPECT_EQ(form.ParentForm(), &host.window);
    EXPECT_EQ(form.parentWidget(), host.pane);
    EXPECT_FALSE(form.isWindow()) << "shown without a border, inside the panel";

    Activate(host.window);
    EXPECT_EQ(form.size(), host.pane->size());
    host.pane->resize(321, 123);
    EXPECT_EQ(form.size(), QSize(321, 123));
}

TEST(DllFormContainer, NeverFreesTheForm)
{
    TTwoEditForm first, second;
    {
        Host host;
        host.pane->SetDLLForm(&first);
        host.pane->SetDLLForm(&second); // replaces the link only
        EXPECT_EQ(first.ParentPane(), nullptr);
        EXPECT_NE(first.parentWidget(), host.pane);
        EXPECT_EQ(host.pane->DLLForm(), &second);
    }
    // Both still alive (the test would crash otherwise) and free of the panel.
    EXPECT_EQ(second.parentWidget(), nullptr);
    EXPECT_EQ(second.ParentPane(), nullptr);

    Host host;
    {
        auto* gone = new TTwoEditForm;
        host.pane->SetDLLForm(gone);
        delete gone; // the plug-in frees its form
    }
    EXPECT_EQ(host.pane->DLLForm(), nullptr);
}

TEST(DllFormContainer, TabLeavesTheHostedFormBackToTheHost)
{
    Host host;
    TTwoEditForm form;
    host.pane->SetDLLForm(&form);
    Activate(host.window);

    // Entering the panel puts the focus on the form's first control.
    host.pane->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), form.first);

    form.second->setFocus();
    QTest::keyClick(form.second, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), host.after);
}

TEST(DllFormContainer, ModalFormKeepsTabInside)
{
    TTwoEditForm form;
    bool wraperEnabled = true;
    QWidget* afterTab = nullptr;
    QTimer::singleShot(0, &form, [&] {
        wraperEnabled = form.Wraper()->isEnabled();
        QApplication::setActiveWindow(&form);
        form.second->setFocus();
        QTest::keyClick(form.second, Qt::Key_Tab);
        afterTab = QApplication::focusWidget();
        form.done(1);
    });
    EXPECT_EQ(form.ShowModal(), 1);
    EXPECT_FALSE(wraperEnabled);
    EXPECT_EQ(afterTab, form.first);
    EXPECT_TRUE(form.Wraper()->isEnabled());
}

TEST(DllFormContainer, EscapeInTheHostedFormKeepsItAndReachesTheHost)
{
    // The host a dialog of its own: Escape anywhere in it is its cancel.
    QDialog window;
    auto* layout = new QHBoxLayout(&window);
    auto* pane = new TJwDLLFormContainer(&window);
    layout->addWidget(pane);
    window.resize(400, 200);
    TTwoEditForm form;
    pane->SetDLLForm(&form);
    int hostResult = -1;
    QObject::connect(&window, &QDialog::finished, [&](int r) { hostResult = r; });
    Activate(window);
    form.first->setFocus();
    QTest::keyClick(form.first, Qt::Key_Escape);
    EXPECT_FALSE(form.isHidden()) << "the page is left blank";
    EXPECT_EQ(form.result(), 0);
    EXPECT_EQ(hostResult, int(QDialog::Rejected)) << "Escape no longer reaches the host";

    // Shown modally on its own the form is a window again: Escape closes it.
    pane->SetDLLForm(nullptr);
    QTimer::singleShot(0, &form, [&] {
        QApplication::setActiveWindow(&form);
        QTest::keyClick(form.first, Qt::Key_Escape);
    });
    EXPECT_EQ(form.ShowModal(), int(QDialog::Rejected));
}
