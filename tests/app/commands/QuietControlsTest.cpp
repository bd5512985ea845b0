// Ribbon commands and dialog controls that must answer the user, met on a
// new project: the drawing modes prompt for their clicks, 资源信息 places a
// picture that is seen, 强制转化's buttons have accelerators of their own and
// a railway template names the field it refuses.
#include "../OrvixWindow.h"

#include "ModalDialog.h"

#include "convert/ForceTransformFm.h"
#include "forms/ShellDialogsForm.h"
#include "mainwindow/DialogTitleFit.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageStoreUpdates.h"
#include "piers/CreateQiaoHanJieGouWuFrm.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>

namespace {

class QuietControls : public OrvixWindowTest
{
protected:
    QString Prompt()
    {
        const QString p = run.MainForm->ModePrompt();
        EXPECT_TRUE(run.MainForm->StatusBar1()->currentMessage().startsWith(p));
        return p;
    }
    // Pixels of the drawn page that are not white.
    int InkedPixels()
    {
        run.MainForm->RedrawActivePage();
        const QImage image = run.MainForm->PageImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) != QColor(Qt::white);
        return n;
    }
    MessageRecorder& Messages() { return *MessageRecorder::current(); }
};

// The accelerator letter of a caption ("&S" or "（&S）"), upper case; none: 0.
QChar Accelerator(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            return text[i + 1].toUpper();
        }
    return {};
}

} // namespace

// 矩形, 圆 and the two selector outlines say what to click; the click ends
// the mode and its prompt.
TEST_F(QuietControls, DrawingModesPromptForTheirClicks)
{
    struct TCase
    {
        quint32 id;
        const char16_t* starts;
    };
    for (const TCase& c :
         {TCase{38, u"矩形："}, TCase{39, u"圆："}, TCase{70, u"绘制交选对象："}, TCase{71, u"绘制框选对象："}}) {
        Exec(c.id);
        EXPECT_TRUE(Prompt().startsWith(QString::fromUtf16(c.starts))) << c.id << " " << Prompt().toStdString();
        Move({300, 300});
        EXPECT_TRUE(Prompt().startsWith(QString::fromUtf16(c.starts))) << c.id;
        const int before = GetMylinesGroupCount();
        Click({300, 300});
        Click({380, 360});
        EXPECT_EQ(GetMylinesGroupCount(), before + 1) << c.id;
        EXPECT_TRUE(Prompt().isEmpty()) << c.id << " " << Prompt().toStdString();
    }
}

// 资源信息 with nothing selected: the paper-clip picture follows the mouse
// with the placement prompt; a click places it where it is seen.
TEST_F(QuietControls, ResourcePicturePlacedIsSeen)
{
    const int blank = InkedPixels();
    Exec(127);
    EXPECT_FALSE(Prompt().isEmpty());
    const QPoint c = Surface()->rect().center();
    Move(c);
    Click(c);
    ASSERT_EQ(GetMylinesGroupCount(), 1) << Messages().lastText().toStdString();
    EXPECT_EQ(GetMylinesOlinesSet()[1][1].LineGroupUseType, kLineTypeObjectKind);
    EXPECT_GT(InkedPixels(), blank + 200);
    QTest::keyClick(run.Ribbon, Qt::Key_F3);
    EXPECT_GT(InkedPixels(), blank + 200);
}

// The pages of 强制转化 opened on a selected line: no two buttons of a page
// (with the dialog's own 关闭 and 帮助) share an accelerator.
TEST_F(QuietControls, ForcedConversionButtonsHaveTheirOwnAccelerators)
{
    AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint({0, 0}, {10, 0})});
    SelectMylinesGroup(GetMylinesOlinesSet()[1][1].LineGroupXh);
    bool shown = false;
    WhenModal<TForceTransformFm>([&](TForceTransformFm& fm) {
        shown = true;
        QList<QAbstractButton*> common;
        for (QAbstractButton* b : fm.findChildren<QAbstractButton*>())
            if (!fm.PageControl1->isAncestorOf(b) && b->isVisibleTo(&fm))
                common << b;
        for (int i = 0; i < fm.PageControl1->count(); ++i) {
            if (!fm.PageControl1->isTabVisible(i))
                continue;
            QWidget* page = fm.PageControl1->widget(i);
            QMap<QChar, QString> seen;
            QList<QAbstractButton*> buttons = common;
            for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
                if (b->isVisibleTo(page))
                    buttons << b;
            for (QAbstractButton* b : buttons) {
                const QChar key = Accelerator(b->text());
                if (key.isNull())
                    continue;
                EXPECT_FALSE(seen.contains(key)) << fm.PageControl1->tabText(i).toStdString() << ": "
                                                 << seen.value(key).toStdString() << " / " << b->text().toStdString();
                seen.insert(key, b->text());
            }
        }
    });
    Exec(74);
    EXPECT_TRUE(shown);
}

// 铁路顶帽模板 with "abc" typed into a size: the refusal names the field and
// the dialog stays open.
TEST_F(QuietControls, TopCapTemplateNamesTheFieldItRefuses)
{
    bool shown = false;
    WhenModal<TCreateQiaoHanJieGouWuFrm>([&](TCreateQiaoHanJieGouWuFrm& fm) {
        shown = true;
        QTableWidget* grid = nullptr;
        for (QTableWidget* g : fm.findChildren<QTableWidget*>())
            if (g->isVisible())
                grid = g;
        ASSERT_NE(grid, nullptr);
        QTableWidgetItem* cell = grid->item(1, 1); // the first size
        ASSERT_NE(cell, nullptr);
        cell->setText(QStringLiteral("abc"));
        Messages().clear();
        EXPECT_FALSE(fm.Button3Click());
        ASSERT_EQ(Messages().entries().size(), 1);
        const QString said = Messages().lastText();
        EXPECT_TRUE(said.contains(QStringLiteral("“abc”"))) << said.toStdString();
        EXPECT_TRUE(said.startsWith(QStringLiteral("“"))) << said.toStdString();
        EXPECT_FALSE(said.startsWith(QStringLiteral("“abc”"))) << said.toStdString();
        EXPECT_TRUE(fm.isVisible());
    });
    Exec(107);
    EXPECT_TRUE(shown);
    EXPECT_EQ(GetMylinesGroupCount(), 0);
}

// Dialogs of a size fixed by their code show their whole title (the
// platform adds the product's name to it).
TEST_F(QuietControls, FixedSizeDialogsShowTheirWholeTitle)
{
    TCadImportFrm choice(run.Ribbon, {QStringLiteral("替换"), QStringLiteral("追加")});
    TAboutBoxFm about(run.Ribbon);
    for (QDialog* d : std::initializer_list<QDialog*>{&choice, &about}) {
        const int height = d->height();
        d->show();
        QApplication::processEvents();
        EXPECT_GE(d->width(), TitleBarWidthNeeded(*d)) << d->windowTitle().toStdString();
        EXPECT_EQ(d->height(), height);
        d->hide();
    }
}

// 图表: its editor opens on a new chart; what 确定 leaves follows the mouse
// with the placement prompt, and a click places it.
TEST_F(QuietControls, NewChartIsPlacedWithAPrompt)
{
    bool shown = false;
    WhenModal<QDialog>([&](QDialog& d) {
        shown = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("图表"));
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("确定(&O)"))
                b->click();
    });
    Exec(45);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(Prompt().isEmpty()) << Messages().lastText().toStdString();
    const QPoint c = Surface()->rect().center();
    Move(c);
    Click(c);
    EXPECT_EQ(GetMylinesGroupCount(), 1);
    EXPECT_TRUE(Prompt().isEmpty());
}
