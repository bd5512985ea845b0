// 单一隧道断面 on what a user has drawn and selected.
#include "OrvixWindow.h"

#include "formhost/FormRunner.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "tunnel/TunelSecFrm.h"

namespace {

class TunnelSectionUse : public OrvixWindowTest
{
protected:
    void SetUp() override
    {
        OrvixWindowTest::SetUp();
        m_old = SetFormRunner([this](QDialog& d) {
            dialogs << d.windowTitle();
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        OrvixWindowTest::TearDown();
    }
    QStringList dialogs;

private:
    TFormRunner m_old;
};

} // namespace

namespace {

QList<int> Kinds()
{
    QList<int> kinds;
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i)
        kinds << page[i][1].LineGroupUseType;
    return kinds;
}

} // namespace

// Three rectangles and a closed polyline drawn, 全选, 单一隧道断面: one
// question for the selection; 取消 converts none of them, 确定 all of them.
TEST_F(TunnelSectionUse, ManySelectedOutlinesAskOnceAndCancelStops)
{
    for (int k = 0; k < 3; ++k) {
        Exec(38);
        Click({100 + 150 * k, 100});
        Click({200 + 150 * k, 200});
    }
    Exec(37);
    for (const QPoint& p : QList<QPoint>{{100, 300}, {300, 300}, {300, 450}, {100, 450}, {100, 300}})
        Click(p);
    DoubleClick({100, 300});
    ASSERT_EQ(Kinds(), (QList<int>{kRectangleKind, kRectangleKind, kRectangleKind, kPolyLineKind}));
    MessageRecorder& rec = *MessageRecorder::current();
    for (const int answer : {IDCANCEL, IDOK}) {
        Exec(21);
        rec.clear();
        rec.queueAnswer(answer);
        Exec(99);
        ASSERT_EQ(rec.entries().size(), 1) << rec.lastText().toStdString();
        EXPECT_EQ(rec.entries()[0].text, QStringLiteral("选择的对象是：矩形、组合线,要继续吗"));
        if (answer == IDCANCEL) {
            EXPECT_EQ(Kinds(), (QList<int>{kRectangleKind, kRectangleKind, kRectangleKind, kPolyLineKind}));
        }
    }
    EXPECT_EQ(Kinds(), (QList<int>(4, kTunnelSectionKind)));
    EXPECT_TRUE(dialogs.isEmpty());
}

// A drawn rectangle no longer selected (取消对象选择): 单一隧道断面 says
// that it takes only selected outlines before it opens the parametric
// contour; on an empty page that dialog opens without a word.
TEST_F(TunnelSectionUse, UnselectedOutlineIsNamedBeforeTheParametricContourOpens)
{
    MessageRecorder& rec = *MessageRecorder::current();
    rec.clear();
    Exec(99);
    EXPECT_TRUE(rec.entries().isEmpty()) << rec.lastText().toStdString();
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("参数法隧道断面")});
    Exec(38);
    Click({100, 100});
    Click({300, 250});
    ASSERT_EQ(Kinds(), QList<int>{kRectangleKind});
    Exec(25);
    ASSERT_FALSE(GetMylinesOlinesSet()[1][1].lsSelected);
    dialogs.clear();
    Exec(99);
    ASSERT_EQ(rec.entries().size(), 1);
    EXPECT_EQ(rec.lastText(), QStringLiteral("没有选中对象：画好的轮廓线须先选中，再点“单一隧道断面”才转换为隧道断面。"
                                             "现在打开参数法隧道断面。"));
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("参数法隧道断面")});
    EXPECT_EQ(Kinds(), QList<int>{kRectangleKind});
}
