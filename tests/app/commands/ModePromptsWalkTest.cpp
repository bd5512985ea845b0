// Every ribbon command and gallery item pressed from a new project: one that
// leaves the drawing window waiting for clicks says in the status bar what to
// click. Selecting and moving the view need no words; the drawing and editing
// tools named below do not prompt yet.
#include "../WindowWalkTest.h"

#include <QPointer>

namespace {

const QStringList& NotPromptingYet()
{
    static const QStringList names{
        QStringLiteral("选择"), QStringLiteral("拖动"),           QStringLiteral("窗口"),   QStringLiteral("圆弧"),
        QStringLiteral("标注"), QStringLiteral("文字"),           QStringLiteral("箭头"),   QStringLiteral("复制"),
        QStringLiteral("移动"), QStringLiteral("旋转"),           QStringLiteral("镜像"),   QStringLiteral("延伸"),
        QStringLiteral("修剪"), QStringLiteral("绘制边界线对象"), QStringLiteral("控制桩"), QStringLiteral("角度标注")};
    return names;
}

class ModePromptsWalk : public WindowWalkTest
{
protected:
    void VisitModal(QWidget* w) override
    {
        if (!Closing(w))
            CloseModal(w);
    }
};

} // namespace

TEST_F(ModePromptsWalk, ACommandWaitingForClicksSaysWhatToClick)
{
    QStringList silent;
    int modes = 0;
    for (const QPointer<QAction>& item : RibbonPresses()) {
        if (!item || !item->isEnabled())
            continue;
        const QString caption = item->text();
        item->trigger();
        Settle();
        if (Modes().AnyDrawingMode() || Modes().isPlaceObjectMode) {
            ++modes;
            if (run.MainForm->ModePrompt().isEmpty() && !NotPromptingYet().contains(caption.trimmed()))
                silent << caption;
        }
        FinishMode();
        CloseForms();
        Modes().ResetDrawingModesAndSelection();
        ClearMylinesStore();
    }
    EXPECT_GT(modes, 20);
    EXPECT_TRUE(silent.isEmpty()) << silent.join(QStringLiteral(", ")).toStdString();
}
