// The hanging-basket form, opened by the dispatcher on a basket object of
// the page: its tables, the save, the section table's in-cell lists, the
// member section page and the models of its buttons.
#include "../../tempworks/basket/BasketFixture.h"
#include "PageKindCount.h"
#include "basket/GuaLanFm.h"
#include "canvas/Canvas.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"

#include "kinds/ObjectDispatcher.h"
#include "kinds/ObjectRenderDispatch.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString Cell(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* i = g->item(row - 1, col - 1);
    return i ? i->text() : QString();
}

void SetCell(QTableWidget* g, int row, int col, const QString& text)
{
    if (!g->item(row - 1, col - 1))
        g->setItem(row - 1, col - 1, new QTableWidgetItem);
    g->item(row - 1, col - 1)->setText(text);
}

// The basket tables of the fixture typed into the form's grids.
void TypeTables(TGuaLanFm& fm)
{
    TGuaLanData d;
    CreateGuaLanTables(d);
    basket::FillBasketTables(d);
    for (int r = 1; r <= 9; ++r)
        SetCell(fm.StringGrid9, r, 1, d.T(9).Cells(1, r));
    for (int r = 1; r <= 13; ++r)
        SetCell(fm.StringGrid10, r, 1, d.T(10).Cells(1, r));
    for (int r = 1; r <= 12; ++r)
        SetCell(fm.StringGrid11, r, 2, d.T(11).Cells(2, r));
}

class BasketForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        basket::DrawBasketPage();
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TGuaLanFm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++opened;
            if (fm && drive)
                drive(*fm);
            return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        ClearMylinesStore();
    }
    void Open()
    {
        TOLines o = PageObjectOfKind(kBasketObjectKind);
        ASSERT_GT(o.size(), 1);
        ActiveOlinesForm(o);
    }
    // A page drawn at 40 pixels a metre around its objects.
    QImage Render(const TOLinesSet& page, const QString& name)
    {
        const TOlinesLimit l = GetOlinesLimit(MergeOlinesSetToOlines(page));
        TDrawContext view;
        view.Scale = 1.0 / 40;
        view.X0 = l.MinX - 1;
        view.Y0 = l.MinY - 1;
        view.Width = int((l.MaxX - l.MinX + 2) * 40);
        view.Height = int((l.MaxY - l.MinY + 2) * 40);
        DrawContextScope scope(view);
        QImage image(view.Width, view.Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            TCanvas canvas(&painter);
            DrawOlinesSet(canvas, page, false);
            // Elements and arrows as plain lines (their renderers belong to the frame tools).
            painter.setPen(QPen(QColor(0x80, 0, 0x80), 2));
            const auto at = [&](const TUserDefPoint3D& p) {
                return QPointF((p.X - view.X0) * 40, view.Height - (p.Y - view.Y0) * 40);
            };
            for (const TOLines& o : page)
                for (qsizetype i = 1; i < o.size(); ++i)
                    if (o[i].LineGroupUseType == kEleObjectKind || o[i].LineGroupUseType == kJointLoadKind)
                        painter.drawLine(at(o[i].Points[0]), at(o[i].Points[1]));
        }
        if (qEnvironmentVariableIsSet("TARVOLA_TEST_IMAGES"))
            image.save(qEnvironmentVariable("TARVOLA_TEST_IMAGES") + u'/' + name);
        return image;
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TGuaLanFm&)> drive;
    int opened = 0;

    static int Count(const TOLinesSet& page, int kind)
    {
        int n = 0;
        for (qsizetype i = 1; i < page.size(); ++i)
            n += page[i].size() > 1 && page[i][1].LineGroupUseType == kind;
        return n;
    }

private:
    TFormRunner m_old;
};

} // namespace

TEST_F(BasketForm, OpensOnTheObjectAndSavesItsTablesIntoIt)
{
    drive = [&](TGuaLanFm& fm) {
        EXPECT_EQ(fm.windowTitle(), u"挂篮计算"_s);
        EXPECT_FALSE(fm.PageControl1->isTabVisible(0));
        EXPECT_EQ(fm.PageControl1->tabText(fm.PageControl1->currentIndex()), u"挂篮纵断面参数"_s);
        EXPECT_FALSE(fm.Image1->pixmap().isNull());
        EXPECT_EQ(fm.StringGrid11->rowCount(), 12);
        EXPECT_EQ(Cell(fm.StringGrid11, 10, 2), u"1.2"_s);
        EXPECT_EQ(Cell(fm.StringGrid12, 1, 3), u"I45a"_s);
        EXPECT_EQ(fm.StringGrid9->verticalHeaderItem(4)->text(), u"DL1"_s);
        TypeTables(fm);
        SetCell(fm.StringGrid9, 1, 1, QString()); // stored as "0"
        fm.ComboBox4->setCurrentIndex(1);
        EXPECT_FALSE(fm.Image1->pixmap().isNull());
        fm.Button12->click();
    };
    Open();
    ASSERT_EQ(CountOfKind(kBasketObjectKind), 1);
    const TOLines stored = PageObjectOfKind(kBasketObjectKind);
    EXPECT_EQ(GetLineValue(stored[1], u"ChuShi="_s), 0);
    EXPECT_EQ(GetLineValue(stored[1], u"D14="_s), 1);

    // Reopened: every table as saved; saving again keeps the size.
    drive = [&](TGuaLanFm& fm) {
        EXPECT_EQ(Cell(fm.StringGrid9, 1, 1), u"0"_s);
        EXPECT_EQ(Cell(fm.StringGrid9, 6, 1), u"3"_s);
        EXPECT_EQ(Cell(fm.StringGrid10, 13, 1), u"1"_s);
        EXPECT_EQ(Cell(fm.StringGrid11, 12, 2), u"4"_s);
        EXPECT_EQ(fm.StringGrid11->rowCount(), 12);
        EXPECT_EQ(fm.ComboBox4->currentIndex(), 1);
        fm.Button12->click();
    };
    Open();
    EXPECT_EQ(PageObjectOfKind(kBasketObjectKind).size(), stored.size());
    EXPECT_EQ(opened, 2);
}

TEST_F(BasketForm, SectionTableListsFollowTheRowType)
{
    drive = [&](TGuaLanFm& fm) {
        fm.show();
        fm.PageControl1->setCurrentIndex(5);
        // Designation of an I-beam row: the I-beam list; of a channel row: the channel list.
        fm.StringGrid12SelectCell(1, 3);
        EXPECT_TRUE(fm.ComboBox10->isVisible());
        EXPECT_FALSE(fm.ComboBox9->isVisible());
        fm.StringGrid12SelectCell(4, 3);
        EXPECT_TRUE(fm.ComboBox9->isVisible());
        EXPECT_FALSE(fm.ComboBox10->isVisible());
        fm.ComboBox9->setCurrentIndex(fm.ComboBox9->findText(u"[36b"_s));
        fm.ComboBox9Change();
        EXPECT_EQ(Cell(fm.StringGrid12, 4, 3), u"[36b"_s);
        // Between the two channel arrangements the channel stays.
        fm.StringGrid12SelectCell(4, 2);
        EXPECT_TRUE(fm.ComboBox8->isVisible());
        fm.ComboBox8->setCurrentIndex(1);
        fm.ComboBox8Change();
        EXPECT_EQ(Cell(fm.StringGrid12, 4, 2), kChannelBackToBack);
        EXPECT_EQ(Cell(fm.StringGrid12, 4, 3), u"[36b"_s);
        fm.ComboBox8->setCurrentIndex(2);
        fm.ComboBox8Change();
        EXPECT_EQ(Cell(fm.StringGrid12, 4, 3), u"I32a"_s);
        // A key in the grid hides the lists and opens none.
        fm.StringGrid12SelectCell(4, 3);
        QTest::keyClick(fm.StringGrid12, Qt::Key_Down);
        EXPECT_FALSE(fm.ComboBox8->isVisible() || fm.ComboBox9->isVisible() || fm.ComboBox10->isVisible());
        // Pasted rows fill the section table itself.
        fm.EXCELLI1Click(u"1\t前上横梁(双截面)\t工字钢\tI50a\t22\t1.2\t6\n"_s);
        EXPECT_EQ(Cell(fm.StringGrid12, 1, 3), u"I50a"_s);
        EXPECT_EQ(Cell(fm.StringGrid12, 1, 4), u"22"_s);
        fm.Button17->click();
    };
    const int pages = pm.PageCount();
    Open();
    ASSERT_EQ(pm.PageCount(), pages + 1);
    const TOLinesSet sections = pm.GetPageData(pages + 1);
    EXPECT_EQ(Count(sections, kSectionKind), 10);
    Render(sections, u"basket-sections.png"_s);
}

TEST_F(BasketForm, AllModelsMakeEightPagesAndEachButtonItsModel)
{
    drive = [&](TGuaLanFm& fm) {
        TypeTables(fm);
        fm.CheckBox1->setChecked(true);
        fm.Button16->click();
    };
    const int pages = pm.PageCount();
    Open();
    EXPECT_EQ(pm.PageCount(), pages + 8);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    for (int k = 1; k <= 8; ++k) {
        const TOLinesSet page = pm.GetPageData(pages + k);
        EXPECT_EQ(Count(page, kEleObjectKind), 1) << k;
        EXPECT_GE(Count(page, kSupportKind), 2) << k;
        Render(page, u"basket-model-%1.png"_s.arg(k));
    }

    // On the current page: the front model beside the rectangle.
    const int before = CountOfKind(kEleObjectKind);
    drive = [&](TGuaLanFm& fm) {
        TypeTables(fm);
        fm.Button13->click();
        EXPECT_EQ(fm.result(), int(QDialog::Accepted));
    };
    Open();
    EXPECT_EQ(CountOfKind(kEleObjectKind), before + 1);
    Render(GetMylinesOlinesSet(), u"basket-front-on-page.png"_s);

    // A zero in the shares stops the button with its message; the form stays open.
    drive = [&](TGuaLanFm& fm) {
        TypeTables(fm);
        SetCell(fm.StringGrid9, 2, 1, u"0"_s);
        fm.Button14->click();
        EXPECT_NE(fm.result(), int(QDialog::Accepted));
    };
    MessageRecorder::current()->clear();
    Open();
    EXPECT_EQ(MessageRecorder::current()->lastText(), kGuaLanZeroShareMessage);
    EXPECT_EQ(CountOfKind(kEleObjectKind), before + 1);
}
