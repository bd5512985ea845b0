#pragma once
// A new project whose modal forms are driven by the test, and the double
// click on the first object of a kind that opens its editor form.
#include "PageKindCount.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"

#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"

#include <QTableWidget>
#include <gtest/gtest.h>

#include <functional>

template <class Form>
class DispatchedFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_runner = SetFormRunner([this](QDialog& d) { return drive ? drive(d) : int(QDialog::Rejected); });
    }
    void TearDown() override
    {
        SetFormRunner(m_runner);
        ClearMylinesStore();
    }
    // Double click on the first object of the kind; `d` drives the form.
    void OpenKind(int kind, std::function<void(Form&)> d)
    {
        drive = [d](QDialog& dlg) {
            auto& fm = dynamic_cast<Form&>(dlg);
            d(fm);
            return fm.result();
        };
        TOLines o = PageObjectOfKind(kind);
        ASSERT_GT(o.size(), 1);
        ActiveOlinesForm(o);
    }
    // Text of the widget cell (row, col), empty when it has no item.
    static QString ItemText(const QTableWidget* g, int row, int col)
    {
        const QTableWidgetItem* it = g->item(row, col);
        return it ? it->text() : QString();
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<int(QDialog&)> drive;

private:
    TFormRunner m_runner;
};
