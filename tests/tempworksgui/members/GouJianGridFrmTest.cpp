// The member table form, started from the function-table gallery on a new
// table and by the dispatcher on a table of the page.
#include "GalleryFormFixture.h"
#include "GalleryPick.h"
#include "PageKindCount.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"
#include "members/GouJianGridFrm.h"

#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "services/JwExportFuncP.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <numbers>

using namespace Qt::StringLiterals;

namespace {

QString Key(const TLine& l, const char* key) { return GetString(l.lineStr, QString::fromLatin1(key)); }

class MemberTable : public GalleryFormTest<TGouJianGrid_Frm>
{
protected:
    // The members of a table object, through the table class.
    static TOLines Members(const TOLines& o)
    {
        TGouJianGrid grid;
        grid.SetOlines(o);
        return grid.PropertyOlines();
    }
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

namespace {
void SetName(TGouJianGrid_Frm& fm, int id, const QString& name)
{
    Parse(fm.PropertyOlines()[id].lineStr, QStringLiteral("GouJianName="), name);
}

QStringList GridNames(const TGouJianGrid_Frm& fm)
{
    QStringList names;
    for (int r = 0; r < fm.AdvStringGrid1->rowCount(); ++r)
        names << fm.AdvStringGrid1->item(r, 1)->text();
    return names;
}
} // namespace

TEST_F(MemberTable, NewMembersNeverTakeAnExistingName)
{
    struct Case
    {
        QStringList first, after;
    };
    const Case cases[] = {
        {{u"构件1"_s, u"构件2"_s}, {u"构件1"_s, u"构件2"_s, u"构件3"_s, u"构件4"_s}},
        {{u"构件3"_s, u"构件1"_s}, {u"构件3"_s, u"构件1"_s, u"构件4"_s, u"构件5"_s}},
        {{u"构件4"_s, u"构件3"_s}, {u"构件4"_s, u"构件3"_s, u"构件5"_s, u"构件6"_s}},
    };
    for (const Case& c : cases) {
        TGouJianGrid_Frm fm;
        fm.FormInitialize();
        fm.SpinEdit1->setValue(2);
        for (int id = 1; id <= 2; ++id)
            SetName(fm, id, c.first[id - 1]);
        fm.SpinEdit1->setValue(4);
        EXPECT_EQ(GridNames(fm).mid(2), c.after.mid(2)) << c.first.join(u',').toStdString();
        for (int id = 1; id <= 4; ++id)
            EXPECT_EQ(Key(fm.PropertyOlines()[id], "GouJianName="), c.after[id - 1]);
    }
}

TEST_F(MemberTable, MaterialKindsSetTheirDefaults)
{
    struct Case
    {
        int kind;
        QStringList values; // density, modulus, bending, shear
    };
    // Steel's shear allowable is 125 MPa (Q235 up to 16 mm), not its bending 205.
    const Case cases[] = {
        {0, {u"7.5"_s, u"9000000"_s, u"15"_s, u"1.5"_s}},
        {1, {u"78"_s, u"206000000"_s, u"205"_s, u"125"_s}},
        {2, {u"7.5"_s, u"7600000"_s, u"80"_s, u"8"_s}},
        {3, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}}, // 自定义 keeps what is typed
    };
    TGouJianGrid_Frm fm;
    fm.FormInitialize();
    emit fm.AdvStringGrid1->cellDoubleClicked(0, 1);
    ASSERT_EQ(fm.ComboBox1->currentText(), u"钢材"_s);
    for (const Case& c : cases) {
        QLineEdit* edits[] = {fm.Edit2, fm.Edit3, fm.Edit4, fm.Edit5};
        for (int i = 0; i < 4; ++i)
            edits[i]->setText(QString::number(i + 1));
        fm.Edit12->setText(u"250"_s);
        fm.ComboBox1->setCurrentIndex(c.kind);
        emit fm.ComboBox1->activated(c.kind);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(edits[i]->text(), c.values[i]) << c.kind << ' ' << i;
        EXPECT_EQ(fm.Edit12->text(), u"250"_s);
    }
    // Saved as typed, joined by ",".
    fm.ComboBox1->setCurrentIndex(1);
    emit fm.ComboBox1->activated(1);
    fm.Button1->click();
    EXPECT_EQ(Key(fm.PropertyOlines()[1], "MaterialArg="), u"205,125,250"_s);
}

TEST_F(MemberTable, EverySectionKindRoundTripsThroughTheDesignPage)
{
    struct Case
    {
        QString kind, arg, size; // size: the shape list's text, if any
    };
    const Case cases[] = {
        {u"型钢截面"_s, u"4,20,2,100"_s, u"20:H394×405×18×18×22"_s},
        {u"型钢截面"_s, u"1,13,1,10"_s, u"I25a"_s},
        {u"组合截面"_s, u"2,13,2,1,50,120,10,150,12"_s, u"[20b"_s},
        {u"圆截面"_s, u"60"_s, {}},
        {u"圆环截面"_s, u"48,3.5"_s, {}},
        {u"矩形截面"_s, u"100,200"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg.toStdString());
        TGouJianGrid_Frm fm;
        fm.FormInitialize();
        Parse(fm.PropertyOlines()[1].lineStr, u"SecLX="_s, c.kind);
        Parse(fm.PropertyOlines()[1].lineStr, u"SecArg="_s, c.arg);
        emit fm.AdvStringGrid1->cellDoubleClicked(0, 1);
        EXPECT_EQ(fm.ComboBox2->currentText(), c.kind);
        EXPECT_EQ(fm.ShapeGroup->isVisibleTo(&fm), c.kind == u"型钢截面"_s);
        EXPECT_EQ(fm.CombinedGroup->isVisibleTo(&fm), c.kind == u"组合截面"_s);
        if (!c.size.isEmpty()) {
            EXPECT_EQ((c.kind == u"型钢截面"_s ? fm.ComboBox3 : fm.ComboBox4)->currentText(), c.size);
        }
        fm.Button1->click();
        EXPECT_FALSE(fm.PageControl1->isTabVisible(1));
        const TLine& l = fm.PropertyOlines()[1];
        EXPECT_EQ(Key(l, "SecArg="), c.arg);
        EXPECT_GT(Key(l, "SecQtK=").toDouble(), 0);
        EXPECT_GT(fm.SecOlinesSet()[1].size(), 1);
    }
}

TEST_F(MemberTable, DesignsThatBuildNoSectionStoreNothing)
{
    struct Case
    {
        QString kind, arg;
        QString said = u"不能生成截面"_s;
    };
    const Case cases[] = {
        {u"圆环截面"_s, u"48,24"_s}, // wall of half the diameter
        {u"圆环截面"_s, u"48,30"_s},
        {u"矩形截面"_s, u"0,200"_s},
        {u"圆截面"_s, u"-5"_s},
        // A width below 0 is refused by its field.
        {u"组合截面"_s, u"1,13,1,0,10,-120,10,120,10"_s, u"“顶板加强宽度(mm)：”的值“-120”"_s},
        {u"异形截面"_s, u"48,3.5"_s}, // a kind the list does not offer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg.toStdString());
        MessageRecorder::current()->clear();
        TGouJianGrid_Frm fm;
        fm.FormInitialize();
        Parse(fm.PropertyOlines()[1].lineStr, u"SecLX="_s, c.kind);
        Parse(fm.PropertyOlines()[1].lineStr, u"SecArg="_s, c.arg);
        const TLine before = fm.PropertyOlines()[1];
        const qsizetype sectionBefore = fm.SecOlinesSet()[1].size();
        emit fm.AdvStringGrid1->cellDoubleClicked(0, 1);
        fm.Button1->click();
        EXPECT_TRUE(MessageRecorder::current()->lastText().contains(c.said))
            << MessageRecorder::current()->lastText().toStdString();
        EXPECT_TRUE(fm.PageControl1->isTabVisible(1));
        EXPECT_EQ(fm.PropertyOlines()[1].lineStr, before.lineStr);
        EXPECT_EQ(fm.SecOlinesSet()[1].size(), sectionBefore);
    }
}

TEST_F(MemberTable, PreviewDrawsTheSectionOnATransparentGround)
{
    TGouJianGrid_Frm fm;
    fm.FormInitialize();
    emit fm.AdvStringGrid1->cellDoubleClicked(0, 1);
    const QImage image = fm.Image1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    if (qEnvironmentVariableIsSet("TARVOLA_SAVE_IMAGES"))
        image.save(QStringLiteral("member-preview.png"));
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) != 0;
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_GT(drawn, 50);
    EXPECT_LT(drawn, image.width() * image.height() / 2);

    // "更新预览图(&U)" draws the section of the controls; arguments that build
    // none leave the preview as it was, with the message.
    fm.ComboBox2->setCurrentIndex(4);
    fm.Edit14->setText(u"100"_s);
    fm.Edit15->setText(u"200"_s);
    fm.Button5->click();
    const QImage rectangle = fm.Image1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_NE(rectangle, image);
    fm.Edit15->setText(u"0"_s);
    fm.Button5->click();
    EXPECT_TRUE(MessageRecorder::current()->lastText().contains(u"不能生成截面"_s));
    EXPECT_EQ(fm.Image1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), rectangle);
}

TEST_F(MemberTable, StoredStrengthsAreShownAndKeptAsStored)
{
    // Tables saved with another shear allowable keep it: only new members
    // and the material choice take the 125 MPa default.
    TGouJianGrid_Frm fm;
    fm.FormInitialize();
    Parse(fm.PropertyOlines()[1].lineStr, u"MaterialArg="_s, u"205,205,400"_s);
    fm.UpdateGouJianRow(1);
    EXPECT_EQ(fm.AdvStringGrid1->item(0, 5)->text(), u"205,205,400"_s);
    emit fm.AdvStringGrid1->cellDoubleClicked(0, 1);
    EXPECT_EQ(fm.Edit5->text(), u"205"_s);
    fm.Button1->click();
    EXPECT_EQ(Key(fm.PropertyOlines()[1], "MaterialArg="), u"205,205,400"_s);
}

// A table stored without section kinds (the members' outlines only): the
// design page shows each member's own section, never the one shown before,
// and OK stores that section.
TEST_F(MemberTable, MembersWithoutASectionKindShowAndKeepTheirOwnSection)
{
    const auto section = [](int kind, QList<double> args) {
        TLine a = TLineHelper::GetDefaultLine();
        for (int i = 0; i < args.size(); ++i)
            Parse(a.lineStr, u"Arg%1="_s.arg(i + 1), FloatToStr(args[i]));
        return TGouJianGrid::GetTypeSection(kind, a);
    };
    const auto member = [](const QString& name) {
        TLine l = TLineHelper::GetDefaultLine();
        Parse(l.lineStr, u"GouJianName="_s, name);
        Parse(l.lineStr, u"MaterialLX="_s, u"钢材"_s);
        Parse(l.lineStr, u"MaterialR="_s, u"78.5"_s);
        Parse(l.lineStr, u"MaterialE="_s, u"206000000"_s);
        Parse(l.lineStr, u"MaterialArg="_s, u"205,125,400"_s);
        return l;
    };
    TGouJianGrid table;
    TLine first = member(u"方钢"_s);
    Parse(first.lineStr, u"SecLX="_s, u"矩形截面"_s);
    Parse(first.lineStr, u"SecArg="_s, u"100,200"_s);
    table.AddGouJian(first, section(5, {100, 200}));
    table.AddGouJian(member(u"钢管"_s), section(4, {630, 10}));
    table.AddGouJian(member(u"方木"_s), section(5, {150, 100}));
    table.AddGouJian(member(u"工字钢"_s), section(1, {1, 13, 1, 10}));
    const TOLines rolled = section(1, {1, 13, 1, 10});
    AppendOlinesToMylines(table.GetOlines());

    struct Shown
    {
        QString kind, d1, d2;
    };
    QList<Shown> shown;
    drive = [&](TGouJianGrid_Frm& fm) {
        for (int row = 0; row < 4; ++row) {
            emit fm.AdvStringGrid1->cellDoubleClicked(row, 1);
            shown.append({fm.ComboBox2->currentText(), fm.Edit14->text(), fm.Edit15->text()});
            fm.Button1->click();
            EXPECT_FALSE(fm.PageControl1->isTabVisible(1))
                << row << MessageRecorder::current()->lastText().toStdString();
        }
        fm.Button1->click();
    };
    TOLines onPage = PageObjectOfKind(kGouJianGridKind);
    ActiveOlinesForm(onPage);
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0].kind, u"矩形截面"_s);
    EXPECT_EQ(shown[0].d1, u"100"_s);
    EXPECT_EQ(shown[1].kind, u"圆环截面"_s);
    EXPECT_EQ(shown[1].d1, u"630"_s);
    EXPECT_EQ(shown[1].d2, u"10"_s);
    EXPECT_EQ(shown[2].kind, u"矩形截面"_s);
    EXPECT_EQ(shown[2].d1, u"150"_s);
    EXPECT_EQ(shown[2].d2, u"100"_s);
    // A rolled shape cannot be read back from its outline: no kind, no
    // numbers of the member before.
    EXPECT_EQ(shown[3].kind, QString());
    EXPECT_EQ(shown[3].d1, QString());

    TGouJianGrid stored;
    stored.SetOlines(PageObjectOfKind(kGouJianGridKind));
    ASSERT_EQ(stored.Count(), 4);
    const TOLines& m = stored.PropertyOlines();
    EXPECT_EQ(Key(m[2], "SecLX="), u"圆环截面"_s);
    EXPECT_EQ(Key(m[2], "SecArg="), u"630,10"_s);
    EXPECT_EQ(Key(m[3], "SecLX="), u"矩形截面"_s);
    EXPECT_EQ(Key(m[3], "SecArg="), u"150,100"_s);
    // Extents as built: 0.63 m round, 0.15 m × 0.1 m, the rolled shape's own.
    const auto extent = [](const TOLines& o) {
        const TOlinesLimit b = GetOlinesLimit(o);
        return std::pair{b.MaxX - b.MinX, b.MaxY - b.MinY};
    };
    EXPECT_NEAR(extent(stored.SecOLinesSet()[2]).first, 0.63, 1e-9);
    EXPECT_NEAR(extent(stored.SecOLinesSet()[3]).first, 0.15, 1e-9);
    EXPECT_NEAR(extent(stored.SecOLinesSet()[3]).second, 0.1, 1e-9);
    EXPECT_NEAR(extent(stored.SecOLinesSet()[4]).first, extent(rolled).first, 1e-9);
    EXPECT_NEAR(extent(stored.SecOLinesSet()[4]).second, extent(rolled).second, 1e-9);
    EXPECT_TRUE(Key(m[4], "SecLX=").isEmpty());
}
