// The bolt-group dialog opened by a double click on a bolt-group object: a
// fresh object opens with the defaults, each page saves into the object and
// reopens on itself, a bad number leaves the object as it was, the tension
// type disables the bearing inputs, and both checks write a report and fill
// the result window (an object without bolts gives a message).
#include "DispatchedFormFixture.h"
#include "bolts/LuoShuanFm.h"

#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "formhost/TextReport.h"
#include "kernel/LineConstruct.h"
#include "records/PropertyText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class BoltForm : public DispatchedFormTest<TLuoShuanFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        SetExportFolder(m_dir.path());
        SetDefaultProgramOpener([this](const QString& f) {
            opened << f;
            return true;
        });
        m_report = SetReportHandler([this](const QStringList& l) { summary = l; });
    }
    void TearDown() override
    {
        SetReportHandler(m_report);
        SetDefaultProgramOpener({});
        SetExportFolder(QString());
        DispatchedFormTest::TearDown();
    }
    // A fresh object as the forced conversion makes it: four bolts and a plate.
    static void AppendGroup(bool bolts = true)
    {
        TOLines o{TLine{}};
        TLine plate;
        plate.SetPoint(0, {-40, -40});
        plate.SetPoint(1, {120, -40});
        o.append(plate);
        if (bolts)
            for (const TUserDefPoint& p : {TUserDefPoint{0, 0}, {80, 0}, {0, 80}, {80, 80}})
                o.append(CreateCircleLine(p, 10));
        for (qsizetype i = 1; i < o.size(); ++i)
            o[i].LineGroupUseType = kBoltGroupKind;
        SetLineValue(o[1], QStringLiteral("RG2="), 100);
        SetLineValue(o[1], QStringLiteral("Fx="), 999); // ignored while never edited
        AppendOlinesToMylines(o);
    }
    static double Key(const char* key)
    {
        return GetLineValue(PageObjectOfKind(kBoltGroupKind)[1], QString::fromLatin1(key));
    }

    QTemporaryDir m_dir;
    QStringList opened, summary;

private:
    TReportHandler m_report;
};

} // namespace

TEST_F(BoltForm, PagesSaveAndReopen)
{
    AppendGroup();
    OpenKind(kBoltGroupKind, [](TLuoShuanFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("钢结构连接"));
        EXPECT_EQ(fm.Edit[1]->text(), QStringLiteral("200"));
        EXPECT_EQ(fm.Edit[7]->text(), QStringLiteral("21.5"));
        EXPECT_EQ(fm.ComboBox2->currentText(), QStringLiteral("M20"));
        EXPECT_EQ(fm.RadioGroup2->checkedId(), 0);
        // The moments are asked for in kN·m (drawing units are metres) on both pages.
        const auto labelOf = [&fm](QLineEdit* e) {
            for (QGridLayout* g : fm.findChildren<QGridLayout*>())
                if (const int at = g->indexOf(e); at >= 0) {
                    int row = 0, col = 0, rs = 0, cs = 0;
                    g->getItemPosition(at, &row, &col, &rs, &cs);
                    const auto* l = qobject_cast<QLabel*>(g->itemAtPosition(row, 0)->widget());
                    return l ? l->text() : QString();
                }
            return QString();
        };
        for (int page : {0, 7}) {
            EXPECT_EQ(labelOf(fm.Edit[page + 3]), QStringLiteral("扭矩T(kN·m):"));
            EXPECT_EQ(labelOf(fm.Edit[page + 5]), QStringLiteral("弯矩M(kN·m):"));
            EXPECT_EQ(labelOf(fm.Edit[page + 1]), QStringLiteral("水平剪力Fx(kN):"));
        }
        // "抗拉连接" disables the bearing inputs; another type enables them again.
        fm.RadioGroup2->button(1)->click();
        EXPECT_FALSE(fm.Edit[6]->isEnabled());
        EXPECT_FALSE(fm.ComboBox3->isEnabled());
        fm.RadioGroup2->button(2)->click();
        EXPECT_TRUE(fm.Edit[6]->isEnabled());
        // A bad number: a message, the dialog stays, the page keeps its object.
        fm.Edit[2]->setText(QStringLiteral("abc"));
        fm.Button2->click();
        EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
        EXPECT_NE(fm.result(), int(QDialog::Accepted));
        EXPECT_EQ(CountOfKind(kBoltGroupKind), 1);
        EXPECT_EQ(Key("RG2="), 100);
        fm.Edit[2]->setText(QStringLiteral("12.5"));
        fm.Button2->click();
    });
    ASSERT_EQ(CountOfKind(kBoltGroupKind), 1);
    EXPECT_EQ(Key("GQLS="), 0);
    EXPECT_EQ(Key("Fy="), 12.5);
    EXPECT_EQ(Key("CB2="), 4);
    EXPECT_EQ(Key("RG2="), 2);
    EXPECT_FALSE(NumericText(PageObjectOfKind(kBoltGroupKind)[1]).contains(QStringLiteral("CB4=")));

    OpenKind(kBoltGroupKind, [](TLuoShuanFm& fm) {
        EXPECT_EQ(fm.PageControl1->currentIndex(), 0);
        EXPECT_EQ(fm.Edit[2]->text(), QStringLiteral("12.5"));
        EXPECT_EQ(fm.RadioGroup2->checkedId(), 2);
        fm.PageControl1->setCurrentIndex(1);
        fm.ComboBox5->setCurrentIndex(1);
        fm.ComboBox8->setCurrentIndex(2);
        fm.RadioGroup4->button(1)->click();
        fm.Edit[11]->setText(QStringLiteral("30"));
        fm.Button6->click();
    });
    EXPECT_EQ(Key("GQLS="), 1);
    EXPECT_EQ(Key("CB4="), 2);
    EXPECT_EQ(Key("N="), 30);
    OpenKind(kBoltGroupKind, [](TLuoShuanFm& fm) {
        EXPECT_EQ(fm.PageControl1->currentIndex(), 1);
        EXPECT_EQ(fm.ComboBox5->currentIndex(), 1);
        EXPECT_EQ(fm.Edit[11]->text(), QStringLiteral("30"));
        EXPECT_FALSE(fm.ComboBox8->isEnabled());
        EXPECT_FALSE(fm.Edit[13]->isEnabled());
        fm.Button3->click();
    });
    EXPECT_EQ(CountOfKind(kBoltGroupKind), 1);
}

TEST_F(BoltForm, ChecksWriteReportAndSummary)
{
    AppendGroup();
    OpenKind(kBoltGroupKind, [this](TLuoShuanFm& fm) {
        fm.Button1->click(); // ordinary shear: 200/4 = 50 > 40.8
        ASSERT_EQ(opened.size(), 1);
        EXPECT_TRUE(opened[0].endsWith(QStringLiteral(".docx")));
        EXPECT_TRUE(summary.contains(QStringLiteral("螺栓受剪承载力设计值：40.8kN")));
        EXPECT_TRUE(summary.contains(QStringLiteral("【结论】：螺栓承受的最大剪力>螺栓承载能力设计值，检算不通过!")));
        // The empty fourth grade is refused.
        fm.ComboBox1->setCurrentIndex(3);
        fm.Button1->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("请选择普通螺栓类型！"));
        EXPECT_EQ(opened.size(), 1);
        fm.Button5->click(); // 8.8 M20: Nvb = 44.55
        ASSERT_EQ(opened.size(), 2);
        EXPECT_TRUE(summary.contains(QStringLiteral("螺栓受剪承载力设计值：44.55kN")));
        fm.Button3->click();
    });
    const TOLines before = PageObjectOfKind(kBoltGroupKind);
    EXPECT_EQ(GetLineValue(before[1], QStringLiteral("RG2=")), 100); // checks leave the object alone

    ClearMylinesStore();
    AppendGroup(false);
    OpenKind(kBoltGroupKind, [this](TLuoShuanFm& fm) {
        summary.clear();
        fm.Button1->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("螺栓群对象中没有螺栓（整圆）！"));
        EXPECT_TRUE(summary.isEmpty());
        fm.Button3->click();
    });
}
