// The member table form, started from the function-table gallery on a new
// table and by the dispatcher on a table of the page.
#include "GalleryPick.h"
#include "PageKindCount.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"
#include "members/GouJianGridFrm.h"

#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "services/JwExportFuncP.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <numbers>

namespace {

QString Key(const TLine& l, const char* key) { return GetString(l.lineStr, QString::fromLatin1(key)); }

class MemberTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_old = SetSurveyFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TGouJianGrid_Frm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++opened;
            if (fm && drive)
                drive(*fm);
            return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        m_placement = SetPagePlacementHandler([this](const TOLines& o, const TUserDefPoint&) { placed = o; });
    }
    void TearDown() override
    {
        SetPagePlacementHandler(m_placement);
        SetSurveyFormRunner(m_old);
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    // The members of a table object, through the table class.
    static TOLines Members(const TOLines& o)
    {
        TGouJianGrid grid;
        grid.SetOlines(o);
        return grid.PropertyOlines();
    }
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TGouJianGrid_Frm&)> drive;
    int opened = 0;
    TOLines placed;

private:
    TSurveyFormRunner m_old;
    TPagePlacementHandler m_placement;
};

} // namespace

TEST_F(MemberTable, GalleryMakesANewTableThatFollowsTheMouse)
{
    drive = [&](TGouJianGrid_Frm& fm) {
        // One steel ring member 48 × 3.5; the design page is hidden.
        ASSERT_EQ(fm.AdvStringGrid1->rowCount(), 1);
        EXPECT_EQ(fm.AdvStringGrid1->item(0, 1)->text(), QStringLiteral("构件1"));
        EXPECT_EQ(fm.AdvStringGrid1->item(0, 2)->text(), QStringLiteral("钢材"));
        EXPECT_EQ(fm.AdvStringGrid1->item(0, 3)->text(), QStringLiteral("78.000"));
        EXPECT_EQ(fm.AdvStringGrid1->item(0, 5)->text(), QStringLiteral("205,125,400"));
        EXPECT_EQ(fm.AdvStringGrid1->item(0, 7)->text(), QStringLiteral("48,3.5"));
        EXPECT_FALSE(fm.PageControl1->isTabVisible(1));
        fm.SpinEdit1->setValue(3);
        EXPECT_EQ(fm.AdvStringGrid1->item(2, 1)->text(), QStringLiteral("构件3"));

        // Member 2 becomes a 100 × 200 timber rectangle named 横梁.
        emit fm.AdvStringGrid1->cellDoubleClicked(1, 1);
        ASSERT_TRUE(fm.PageControl1->isTabVisible(1));
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("构件2"));
        fm.Edit1->setText(QStringLiteral("构件3"));
        fm.Button1->click(); // another member's name is refused
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("构件名称：构件3 已存在，请修改！"));
        EXPECT_TRUE(fm.PageControl1->isTabVisible(1));
        fm.Edit1->setText(QStringLiteral("横梁"));
        fm.ComboBox1->setCurrentIndex(0);
        emit fm.ComboBox1->activated(0);
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("7.5"));
        EXPECT_EQ(fm.Edit5->text(), QStringLiteral("1.5"));
        fm.ComboBox2->setCurrentIndex(4);
        fm.Edit14->setText(QStringLiteral("100"));
        fm.Edit15->setText(QStringLiteral("200"));
        fm.Button1->click();
        EXPECT_FALSE(fm.PageControl1->isTabVisible(1));
        EXPECT_EQ(fm.AdvStringGrid1->item(1, 1)->text(), QStringLiteral("横梁"));
        EXPECT_EQ(fm.AdvStringGrid1->item(1, 4)->text(), QStringLiteral("9000000"));
        EXPECT_EQ(fm.AdvStringGrid1->item(1, 7)->text(), QStringLiteral("100,200"));
        fm.Button1->click();
    };
    PickGalleryItem(77, QStringLiteral("构件表"), 3);
    EXPECT_EQ(opened, 1);
    ASSERT_GT(placed.size(), 1);
    EXPECT_EQ(placed[1].LineGroupUseType, kGouJianGridKind);
    const TOLines members = Members(placed);
    ASSERT_EQ(members.size(), 4);
    EXPECT_EQ(Key(members[2], "SecLX="), QStringLiteral("矩形截面"));
    EXPECT_EQ(Key(members[2], "MaterialLX="), QStringLiteral("木材"));
    // Shear-stress factor at the centroid of a b × h rectangle:
    // S/(b·I) = (b·h²/8)/(b·b·h³/12) = 1.5/(b·h) = 75 per m² for 0.1 × 0.2 m.
    EXPECT_NEAR(Key(members[2], "SecQtK=").toDouble(), 1.5 / (0.1 * 0.2), 1e-6);
    // Ring 48 × 3.5 mm: S/(b·I) with S = (D³ − d³)/12, b = D − d, I = π(D⁴ − d⁴)/64.
    const double D = 0.048, d = 0.041;
    const double ring =
        ((D * D * D - d * d * d) / 12) / ((D - d) * std::numbers::pi * (D * D * D * D - d * d * d * d) / 64);
    EXPECT_NEAR(Key(members[1], "SecQtK=").toDouble(), ring, ring * 0.02);
}

TEST_F(MemberTable, DispatcherEditsTheTableInPlaceAndCancelKeepsIt)
{
    drive = [&](TGouJianGrid_Frm& fm) {
        fm.SpinEdit1->setValue(2);
        fm.Button1->click();
    };
    PickGalleryItem(77, QStringLiteral("构件表"), 3);
    ASSERT_GT(placed.size(), 1);
    AppendOlinesToMylines(placed);
    ASSERT_EQ(CountOfKind(kGouJianGridKind), 1);

    // Fewer members, then Cancel: the page keeps its table.
    drive = [&](TGouJianGrid_Frm& fm) {
        EXPECT_EQ(fm.AdvStringGrid1->rowCount(), 2);
        fm.SpinEdit1->setValue(1);
        fm.Button2->click();
    };
    TOLines onPage = PageObjectOfKind(kGouJianGridKind);
    ActiveOlinesForm(onPage);
    EXPECT_EQ(Members(PageObjectOfKind(kGouJianGridKind)).size(), 3);

    // A renamed member with a custom material keeps the typed values.
    drive = [&](TGouJianGrid_Frm& fm) {
        emit fm.AdvStringGrid1->cellDoubleClicked(0, 2);
        fm.Edit1->setText(QStringLiteral("构件1")); // its own name is accepted
        fm.Edit3->setText(QStringLiteral("2.1e8"));
        fm.ComboBox1->setCurrentIndex(3);
        emit fm.ComboBox1->activated(3);
        EXPECT_EQ(fm.Edit3->text(), QStringLiteral("2.1e8"));
        fm.Button1->click();
        EXPECT_FALSE(fm.PageControl1->isTabVisible(1));
        fm.Button1->click();
    };
    onPage = PageObjectOfKind(kGouJianGridKind);
    ActiveOlinesForm(onPage);
    EXPECT_EQ(opened, 3);
    ASSERT_EQ(CountOfKind(kGouJianGridKind), 1);
    const TOLines members = Members(PageObjectOfKind(kGouJianGridKind));
    ASSERT_EQ(members.size(), 3);
    EXPECT_EQ(Key(members[1], "MaterialLX="), QStringLiteral("自定义"));
    EXPECT_DOUBLE_EQ(Key(members[1], "MaterialE=").toDouble(), 2.1e8);
}

TEST_F(MemberTable, ShapeListsAndTheirDefaults)
{
    TGouJianGrid_Frm fm;
    fm.FormInitialize();
    fm.FillSizeList(fm.ComboBox3, 4);
    EXPECT_EQ(fm.ComboBox3->itemText(0), QStringLiteral("1:H100×100×6×8×8"));
    EXPECT_EQ(fm.ComboBox3->itemText(102), QStringLiteral("103:H1008×302×21×40×18"));
    EXPECT_EQ(fm.ComboBox3->currentIndex(), 19);
    fm.FillSizeList(fm.ComboBox3, 1);
    EXPECT_EQ(fm.ComboBox3->currentText(), QStringLiteral("I25a"));
    // A rolled I-beam member: its section is the catalogue shape, the
    // arguments the family, the size, the count and the spacing.
    emit fm.AdvStringGrid1->cellDoubleClicked(0, 1);
    fm.ComboBox2->setCurrentIndex(0);
    fm.ComboBox6->setCurrentIndex(0);
    QString arg;
    const TOLines sec = fm.GetSecOlinesOfDesign(arg);
    EXPECT_EQ(arg, QStringLiteral("1,13,1,10"));
    EXPECT_GT(sec.size(), 2);
    // A number that does not parse stores nothing.
    fm.Edit7->setText(QStringLiteral("x"));
    const TLine before = fm.PropertyOlines()[1];
    fm.Button1->click();
    EXPECT_EQ(fm.PropertyOlines()[1].lineStr, before.lineStr);
}
