#include "OrvixWindow.h"

#include "forms/EditorDialog.h"
#include "forms/TextFm.h"
#include "pagestore/PageStoreUpdates.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// 42: two clicks give the direction of a new text; the text editor writes it,
// and a double click on the text opens the same editor on it.
TEST_F(OrvixWindowTest, TextModeAndDoubleClickOpenTheTextEditor)
{
    QStringList seen;
    const TEditorFormRunner previous = SetEditorFormRunner([&](QDialog& d) {
        auto* fm = dynamic_cast<TTextFm*>(&d);
        if (!fm)
            return 0;
        seen << fm->RichEdit1->toPlainText();
        fm->RichEdit1->setPlainText(seen.size() == 1 ? QStringLiteral("桥名") : QStringLiteral("新桥名"));
        fm->FontSize->setText(QStringLiteral("20"));
        fm->Button1Click();
        return fm->result();
    });
    ASSERT_TRUE(Enabled(42));
    Exec(42);
    Click({100, 200});
    Click({300, 200});
    TOLines text = GetLastOlinesOfMylines();
    ASSERT_GT(text.size(), 1);
    EXPECT_EQ(text[1].LineGroupUseType, 110);
    EXPECT_EQ(text[1].pageName, QStringLiteral("桥名"));

    const TUserDefPoint mid{(text[1].Points[0].X + text[1].Points[1].X) / 2, text[1].Points[0].Y};
    const QPoint px = run.MainForm->UserToViewerInteger(mid);
    Exec(25);
    Move(px);
    DoubleClick(px);
    SetEditorFormRunner(previous);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[1], QStringLiteral("桥名"));
    text = GetLastOlinesOfMylines();
    EXPECT_EQ(text[1].pageName, QStringLiteral("新桥名"));
    EXPECT_EQ(GetMylinesOlinesSet().size(), 2);
}
