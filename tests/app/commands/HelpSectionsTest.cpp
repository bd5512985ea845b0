// The help page shipped beside the program, read as the user reads it: each
// area with a help button has a section of its own, a form's 帮助 opens the
// page at its area's section, and where no program opens the page its
// folder is opened on request (or named when nothing opens that either).
#include "../OrvixWindow.h"
#include "desktop/DefaultProgram.h"
#include "project/Datap.h"
#include "forms/DialogSupport.h"
#include "records/MessageBox.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>

namespace {

QString HelpPagePath() { return QFileInfo(HostAppPath() + FormHelpPage()).absoluteFilePath(); }

// The plain text of the section an anchor starts, up to the next heading.
QString SectionText(const QString& anchor)
{
    QFile f(HelpPagePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(f.readAll());
    const QRegularExpression start(QStringLiteral("<h2 id=\"%1\">").arg(anchor));
    const qsizetype from = html.indexOf(start);
    if (from < 0)
        return {};
    qsizetype to = html.indexOf(QStringLiteral("<h2"), from + 1);
    if (to < 0)
        to = html.size();
    QTextDocument doc;
    doc.setHtml(html.mid(from, to - from));
    return doc.toPlainText();
}

class HelpSectionsTest : public OrvixWindowTest
{
protected:
    void SetUp() override
    {
        OrvixWindowTest::SetUp();
        m_opener = SetDefaultProgramOpener([this](const QString& f) {
            opened << f;
            return opens(f);
        });
    }
    void TearDown() override
    {
        SetDefaultProgramOpener(m_opener);
        OrvixWindowTest::TearDown();
    }
    // Presses 帮助 of the modal form the ribbon item opens, then closes the
    // form; returns its title.
    QString HelpOfFormOpenedBy(const std::function<void()>& press)
    {
        QString title;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!w || !w->isVisible())
                return;
            timer.stop();
            title = w->windowTitle();
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->isVisibleTo(w) && b->text().contains(QStringLiteral("帮助"))) {
                    b->click();
                    break;
                }
            QTimer::singleShot(0, w, &QDialog::reject);
        });
        timer.start();
        press();
        return title;
    }

    QStringList opened;
    std::function<bool(const QString&)> opens = [](const QString&) { return true; };

private:
    TDefaultProgramOpener m_opener;
};

// Every part with forms registers its section when the program starts: each
// has an anchor of its own and a section of the page under its heading.
TEST_F(HelpSectionsTest, EveryRegisteredSectionHasItsPartOfThePage)
{
    QSet<QString> anchors;
    for (const THelpSection& section : HelpSections()) {
        const QString anchor = HelpAnchor(section);
        SCOPED_TRACE(anchor.toStdString());
        EXPECT_FALSE(anchors.contains(anchor));
        anchors.insert(anchor);
        const QString text = SectionText(anchor);
        // The heading and at least a few lines of text.
        EXPECT_TRUE(text.startsWith(QString::fromUtf16(section.Title))) << text.toStdString();
        EXPECT_GT(text.size(), 60) << text.toStdString();
    }
    for (const char* anchor :
         {"drawing", "explorer", "route", "survey", "structure", "bridge", "tempworks", "railway", "plugins"})
        EXPECT_TRUE(anchors.contains(QLatin1String(anchor))) << anchor;
}

// Forms of the survey, temporary-works and railway areas, opened from the
// ribbon of a new project: each opens the page at its own area's section,
// which names the form.
TEST_F(HelpSectionsTest, FormsOpenThePageAtTheirAreasSection)
{
    struct TCase
    {
        std::function<void()> press;
        QString anchor;
    };
    const QList<TCase> cases{
        {[this] { Pick(118, QStringLiteral("导线近似平差")); }, QStringLiteral("survey")},
        {[this] { Pick(118, QStringLiteral("高斯坐标换算")); }, QStringLiteral("survey")},
        {[this] { Exec(114); }, QStringLiteral("survey")},
        {[this] { Pick(77, QStringLiteral("钢管贝雷布置表")); }, QStringLiteral("tempworks")},
        {[this] { Exec(107); }, QStringLiteral("railway")},
    };
    for (const TCase& c : cases) {
        opened.clear();
        const QString title = HelpOfFormOpenedBy(c.press);
        SCOPED_TRACE(title.toStdString());
        ASSERT_FALSE(title.isEmpty()) << "no form opened";
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0], HelpPagePath() + QLatin1Char('#') + c.anchor);
        EXPECT_TRUE(SectionText(c.anchor).contains(QStringLiteral("“") + title + QStringLiteral("”")))
            << SectionText(c.anchor).toStdString();
    }
}

// No program for the page: its folder is offered and opened; where no
// program opens the folder either, the user is told where it is.
TEST_F(HelpSectionsTest, FolderOfferedOpensTheFolderOrNamesIt)
{
    const QString folder = QFileInfo(HelpPagePath()).absolutePath();
    for (const bool folderOpens : {true, false}) {
        SCOPED_TRACE(folderOpens);
        opened.clear();
        opens = [folderOpens](const QString& f) { return folderOpens && QFileInfo(f).isDir(); };
        MessageRecorder rec;
        HelpOfFormOpenedBy([this] { Pick(118, QStringLiteral("导线近似平差")); });
        ASSERT_EQ(opened.size(), 2);
        EXPECT_EQ(opened[0], HelpPagePath() + QStringLiteral("#survey"));
        EXPECT_EQ(QFileInfo(opened[1]).absoluteFilePath(), folder);
        ASSERT_EQ(rec.entries().size(), folderOpens ? 1 : 2);
        EXPECT_TRUE(rec.entries()[0].text.startsWith(QStringLiteral("没有能打开帮助文件的默认程序")));
        if (!folderOpens) {
            EXPECT_TRUE(rec.lastText().contains(QDir::toNativeSeparators(folder))) << rec.lastText().toStdString();
        }
    }
}

} // namespace
