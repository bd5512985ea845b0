// The section object dialog opened by a double click on a section object:
// what it shows, what it writes back, and the self-weight loads it places.
#include "HelpOffer.h"
#include "PageRender.h"
#include "DispatchedFormFixture.h"
#include "sections/BoxSecFm.h"
#include "sections/BoxSectionRevit.h"

#include "canvas/Canvas.h"
#include "bars/StreamText.h"
#include "drawing/PageRedraw.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/DrawContext.h"
#include "frames/BoundFrames.h"
#include "objects/GeoObjects.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

TOLines Polygon(std::initializer_list<TUserDefPoint> pts, int kind = 0)
{
    const QList<TUserDefPoint> p(pts);
    TOLines o{TLine()};
    for (qsizetype i = 0; i < p.size(); ++i) {
        TLine l = GetLineFromTwoPoint(p[i], p[(i + 1) % p.size()]);
        l.LineGroupUseType = kind;
        o.append(l);
    }
    return o;
}

TOLines Section(std::initializer_list<TUserDefPoint> pts, const QString& name)
{
    TOLines s = CreateSectionOlinesFromOutline(Polygon(pts), false);
    TSectionData d = GetSectionDataOfSecOlines(s);
    d.secName = name;
    SetSectionDataOfSecOlines(s, d);
    return s;
}

// An L of a 4 x 1 foot and a 1 x 4 stem, bottom-left at (10, 20): area 8,
// centroid (10 + (4·2 + 4·0.5) / 8, 20 + (4·0.5 + 4·3) / 8).
TOLines LSection()
{
    return Section({{10, 20}, {14, 20}, {14, 21}, {11, 21}, {11, 25}, {10, 25}}, QStringLiteral("L1"));
}
const TUserDefPoint kLCentroid{10 + (4 * 2 + 4 * 0.5) / 8, 20 + (4 * 0.5 + 4 * 3) / 8.0};

QStringList VisibleTabs(const TBoxSecFm& fm)
{
    QStringList t;
    for (int i = 0; i < fm.PageControl1->count(); ++i)
        if (fm.PageControl1->isTabVisible(i))
            t << fm.PageControl1->tabText(i);
    return t;
}

class BoxSecFmTest : public DispatchedFormTest<TBoxSecFm>
{};

} // namespace

TEST_F(BoxSecFmTest, ObjectWithoutKeysOpensWithTheDefaults)
{
    AppendOlinesToMylines(Polygon({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, kSectionKind));
    bool shown = false;
    OpenKind(kSectionKind, [&](TBoxSecFm& fm) {
        shown = true;
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("截面对象"));
        EXPECT_EQ(VisibleTabs(fm), (QStringList{QStringLiteral("功能1"), QStringLiteral("功能2"),
                                                QStringLiteral("受弯构件"), QStringLiteral("构件计算")}));
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet8);
        const QList<std::pair<QLineEdit*, const char*>> fields{
            {fm.Edit8, "10"},    {fm.Edit9, "-10"}, {fm.Edit30, "10"}, {fm.Edit31, "10"}, {fm.Edit33, "10"},
            {fm.Edit32, "1.05"}, {fm.Edit1, "1"},   {fm.Edit2, "26"},  {fm.Edit4, "sec1"}};
        for (const auto& [edit, text] : fields)
            EXPECT_EQ(edit->text(), QString::fromLatin1(text)) << edit->objectName().toStdString();
        // The beam-column group: a new document by default, and every field named.
        EXPECT_EQ(fm.CheckBox1->text(), QStringLiteral("新建文档"));
        EXPECT_TRUE(fm.CheckBox1->isChecked());
        QStringList labels;
        for (QLabel* l : fm.Button22->parentWidget()->findChildren<QLabel*>())
            labels << l->text();
        for (const char16_t* label : {u"杆件长度Ly(m):", u"绕X-X截面类型：", u"绕Y-Y截面类型：", u"左端弯矩(kNm):"})
            EXPECT_TRUE(labels.contains(QString::fromUtf16(label))) << QString::fromUtf16(label).toStdString();
        EXPECT_EQ(fm.Cell(0, 1), QStringLiteral("   层1"));
        EXPECT_EQ(fm.Cell(5, 0), QStringLiteral("相对部位"));
        EXPECT_DOUBLE_EQ(fm.arrowSize, PixelsToUserLength(6));
        EXPECT_FALSE(fm.isPlacedOnBar);
    });
    EXPECT_TRUE(shown);
}

TEST_F(BoxSecFmTest, GridLayersAreStoredWithTheSectionAndShownAgain)
{
    AppendOlinesToMylines(Section({{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}}, QStringLiteral("Sec1")));
    OpenKind(kSectionKind, [](TBoxSecFm& fm) {
        fm.PageControl1->setCurrentWidget(fm.TabSheet4);
        // A value typed before the layer count changes is kept.
        fm.SetCell(3, 1, QStringLiteral("5"));
        fm.SpinEdit1->setValue(2);
        EXPECT_EQ(fm.StringGrid11->rowCount(), 3);
        EXPECT_EQ(fm.Cell(0, 2), QStringLiteral("    层2"));
        EXPECT_EQ(fm.Cell(3, 1), QStringLiteral("5"));
        // The bar type and the side go to every layer, a diameter to one cell.
        fm.StringGrid11MouseDown(2, 1);
        EXPECT_TRUE(fm.ComboBox2->isVisibleTo(&fm));
        fm.ComboBox2->setCurrentIndex(2);
        fm.ComboBox2Change();
        fm.StringGrid11MouseDown(1, 2);
        fm.ComboBox3->setCurrentText(QStringLiteral("25"));
        fm.ComboBox3Change();
        fm.StringGrid11MouseDown(2, 5);
        fm.ComboBox7->setCurrentIndex(1);
        fm.ComboBox7Change();
        for (int k : {1, 2}) {
            EXPECT_EQ(fm.Cell(1, k), QStringLiteral("HRB400"));
            EXPECT_EQ(fm.Cell(5, k), QStringLiteral("上缘"));
        }
        EXPECT_EQ(fm.Cell(2, 1), QStringLiteral("25"));
        EXPECT_EQ(fm.Cell(2, 2), QStringLiteral("22"));
        // Typed in place.
        fm.SetCell(2, 2, QStringLiteral("28"));
        fm.SetCell(3, 2, QStringLiteral("4x"));
        // A layer value that is no number stops the write.
        MessageRecorder::current()->clear();
        EXPECT_TRUE(fm.GetSecOlines(true).isEmpty());
        EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
        fm.SetCell(3, 2, QStringLiteral("4"));
        fm.SetCell(4, 1, QStringLiteral("0.05"));
        fm.SetCell(4, 2, QStringLiteral("0.06"));
        fm.SetCell(6, 1, QStringLiteral("0.1"));
        fm.SetCell(6, 2, QStringLiteral("0.12"));
        fm.ComboBox1->setCurrentIndex(4);
        fm.RadioGroup2->button(1)->setChecked(true);
        fm.Edit4->setText(QStringLiteral(" 梁A "));
        EXPECT_TRUE(fm.Button6Click());
    });
    ASSERT_EQ(CountOfKind(kSectionKind), 1);
    const TSectionData d = GetSectionDataOfSecOlines(PageObjectOfKind(kSectionKind));
    EXPECT_EQ(d.secName, QStringLiteral("梁A"));
    EXPECT_EQ(d.layerCount, 2);
    EXPECT_EQ(d.gjClass, 2);
    EXPECT_EQ(d.cd, 1);
    const double D[] = {25, 28}, N[] = {5, 4}, H[] = {0.05, 0.06}, S[] = {0.1, 0.12};
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(d.layerD[k], D[k]);
        EXPECT_EQ(d.layerN[k], N[k]);
        EXPECT_EQ(d.layerH[k], H[k]);
        EXPECT_EQ(d.layerS[k], S[k]);
        EXPECT_EQ(d.layerT[k], 1);
    }
    // The properties of the section are kept.
    EXPECT_NEAR(d.Area, 0.5, 1e-12);
    EXPECT_NEAR(d.Iyc, 0.5 / 12, 1e-9);
    EXPECT_EQ(GetLineValue(pm.GetActiveWindowData()->BrigeDesignLine1, QStringLiteral("crClass=")), 4);

    // Opened again, the grid shows the stored layers; taking the bars out
    // is stored too.
    OpenKind(kSectionKind, [](TBoxSecFm& fm) {
        EXPECT_EQ(fm.SpinEdit1->value(), 2);
        EXPECT_EQ(fm.ComboBox1->currentIndex(), 4);
        EXPECT_EQ(fm.RadioGroup2->checkedId(), 1);
        EXPECT_EQ(fm.Edit4->text(), QStringLiteral("梁A"));
        const QStringList row1{QStringLiteral("   层1"), QStringLiteral("HRB400"), QStringLiteral("25"),
                               QStringLiteral("5"),      QStringLiteral("0.05"),   QStringLiteral("上缘"),
                               QStringLiteral("0.1")};
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(fm.Cell(c, 1), row1[c]);
        EXPECT_EQ(fm.Cell(0, 2), QStringLiteral("   层2"));
        EXPECT_EQ(fm.Cell(2, 2), QStringLiteral("28"));
        fm.SetCell(3, 1, QStringLiteral("0"));
        fm.SetCell(3, 2, QStringLiteral("0"));
        EXPECT_TRUE(fm.Button6Click());
    });
    const TSectionData cleared = GetSectionDataOfSecOlines(PageObjectOfKind(kSectionKind));
    EXPECT_EQ(cleared.layerN[0], 0);
    EXPECT_EQ(cleared.layerN[1], 0);
}

TEST_F(BoxSecFmTest, NamesAreCheckedAgainstTheOtherSectionsOfThePage)
{
    AppendOlinesToMylines(Section({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, QStringLiteral("Sec1")));
    AppendOlinesToMylines(Section({{5, 0}, {6, 0}, {6, 1}, {5, 1}}, QStringLiteral("Sec2")));
    const struct
    {
        const char* name;
        const char16_t* refusal; // empty: stored
    } cases[] = {
        {"sEC2", u"与页面中的截面名相同，请修改截面名称后再作处理!"},
        {"   ", u"没有截面名，操作失败！"},
        {"SEC1", u""}, // its own name in other letters
        {"Sec3", u""},
    };
    for (const auto& c : cases) {
        MessageRecorder::current()->clear();
        bool stored = false;
        OpenKind(kSectionKind, [&](TBoxSecFm& fm) {
            fm.Edit4->setText(QString::fromLatin1(c.name));
            stored = fm.Button6Click();
            EXPECT_EQ(fm.result() == QDialog::Accepted, stored);
        });
        const QString refusal = QString::fromUtf16(c.refusal);
        EXPECT_EQ(stored, refusal.isEmpty()) << c.name;
        if (refusal.isEmpty()) {
            EXPECT_EQ(GetSectionDataOfSecOlines(PageObjectOfKind(kSectionKind)).secName, QString::fromLatin1(c.name));
        } else {
            ASSERT_FALSE(MessageRecorder::current()->entries().isEmpty());
            EXPECT_EQ(MessageRecorder::current()->lastText(), refusal);
            EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QStringLiteral("Tarvola 2017"));
        }
    }
}

TEST_F(BoxSecFmTest, SelfWeightLoadStandsAtTheCentroid)
{
    AppendOlinesToMylines(LSection());
    OpenKind(kSectionKind, [](TBoxSecFm& fm) {
        EXPECT_NEAR(fm.SecCenterPt.X, kLCentroid.X, 1e-9);
        EXPECT_NEAR(fm.SecCenterPt.Y, kLCentroid.Y, 1e-9);
        fm.Edit1->setText(QStringLiteral("2"));
        fm.Edit2->setText(QStringLiteral("25"));
        fm.Edit3->setText(QStringLiteral("3"));
        fm.Button4->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    // The section is stored again with its settings, the load after it.
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 3);
    const TOLines& section = page[1];
    ASSERT_EQ(section[1].LineGroupUseType, kSectionKind);
    EXPECT_EQ(GetLineValue(section[1], QStringLiteral("gL=")), 2);
    EXPECT_EQ(GetLineValue(section[1], QStringLiteral("gG=")), 25);
    const TOLines& load = page[2];
    ASSERT_EQ(load.size(), 2);
    EXPECT_EQ(load[1].LineGroupUseType, kJointLoadKind);
    EXPECT_EQ(load[1].LineColor, 255);
    EXPECT_NEAR(GetLineValue(load[1], QStringLiteral("p=")), 8 * 25 * 2, 1e-9);
    EXPECT_NEAR(GetLineValue(load[1], QStringLiteral("arrowSize=")), PixelsToUserLength(6), 1e-9);
    const TUserDefPoint a = GetLineStartPoint(load[1]), b = GetLineEndPoint(load[1]);
    EXPECT_NEAR(a.X, kLCentroid.X, 1e-9);
    EXPECT_NEAR(a.Y, kLCentroid.Y, 1e-9);
    EXPECT_NEAR(b.X, kLCentroid.X, 1e-9);
    EXPECT_NEAR(b.Y, kLCentroid.Y - 3, 1e-9);

    // Reopened, the settings are shown.
    OpenKind(kSectionKind, [](TBoxSecFm& fm) {
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("2"));
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("25"));
    });
}

TEST_F(BoxSecFmTest, ZeroLoadLengthIsRefusedBeforeAnythingIsStored)
{
    AppendOlinesToMylines(LSection());
    const TOLinesSet before = GetMylinesOlinesSet();
    for (const char* length : {"0", "x"}) {
        MessageRecorder::current()->clear();
        OpenKind(kSectionKind, [&](TBoxSecFm& fm) {
            fm.Edit1->setText(QStringLiteral("2"));
            fm.Edit3->setText(QString::fromLatin1(length));
            EXPECT_FALSE(fm.Button4Click());
            EXPECT_NE(fm.result(), QDialog::Accepted);
        });
        ASSERT_EQ(MessageRecorder::current()->entries().size(), 1) << length;
        if (QString::fromLatin1(length) == QStringLiteral("0")) {
            EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("荷载显示长度为0，操作失败！"));
        }
        const TOLinesSet after = GetMylinesOlinesSet();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(GetLineValue(after[1][1], QStringLiteral("gL=")), 0);
    }
}

TEST_F(BoxSecFmTest, EccentricPageTakesTheBarDotsOfTheSection)
{
    // A 0.5 x 1 section, two dots of 20 mm 0.05 below the top, three of
    // 25 mm 0.06 above the bottom, one dot outside.
    AppendOlinesToMylines(Section({{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}}, QStringLiteral("Sec1")));
    const auto dot = [](double x, double y, double d, int gjClass) {
        TLine c = CreateCircleLine({x, y}, d / 2);
        c.LineGroupUseType = kGjDotKind;
        SetLineValue(c, QStringLiteral("gjD="), d);
        SetLineValue(c, QStringLiteral("gjClass="), gjClass);
        AppendOlinesToMylines({TLine(), c});
    };
    for (double x : {0.1, 0.4})
        dot(x, 0.95, 0.02, 2);
    for (double x : {0.1, 0.25, 0.4})
        dot(x, 0.06, 0.025, 2);
    dot(3, 0.5, 0.025, 1);
    OpenKind(kSectionKind, [](TBoxSecFm& fm) {
        fm.Button18->click();
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet5);
        EXPECT_FALSE(fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(fm.TabSheet8)));
        EXPECT_EQ(fm.ComboBox19->currentIndex(), 2);
        EXPECT_EQ(fm.SpinEdit3->value(), 2);
        EXPECT_EQ(fm.SpinEdit4->value(), 3);
        EXPECT_EQ(fm.Edit20->text(), QStringLiteral("0.05"));
        EXPECT_EQ(fm.Edit22->text(), QStringLiteral("0.06"));
        EXPECT_EQ(fm.ComboBox18->currentText(), QStringLiteral("20"));
        EXPECT_EQ(fm.ComboBox21->currentText(), QStringLiteral("25"));
    });
    // A dot of another grade inside: the warning and nothing taken.
    dot(0.25, 0.5, 0.02, 1);
    MessageRecorder::current()->clear();
    OpenKind(kSectionKind, [](TBoxSecFm& fm) {
        fm.Button18->click();
        EXPECT_EQ(fm.SpinEdit3->value(), 0);
    });
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("截面中点筋类型不一致!"));
}

TEST_F(BoxSecFmTest, OnBarsWithTheGuideLineAloneNoLoadIsPlaced)
{
    AppendOlinesToMylines(LSection());
    bool accepted = false;
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TBoxSecFm&>(d);
        EXPECT_TRUE(fm.isPlacedOnBar);
        fm.Edit3->setText(QStringLiteral("3"));
        accepted = fm.Button4Click();
        return fm.result();
    };
    OpenBoxSecFmOnBars(PageObjectOfKind(kSectionKind), {TLine(), GetLineFromTwoPoint({10, 22}, {40, 22})});
    EXPECT_TRUE(accepted);
    EXPECT_EQ(CountOfKind(kJointLoadKind), 0);
    EXPECT_EQ(GetLineValue(PageObjectOfKind(kSectionKind)[1], QStringLiteral("gG=")), 26);
}

TEST_F(BoxSecFmTest, HiddenRevitButtonHandsTheSectionOverOrSaysWhyNot)
{
    AppendOlinesToMylines(LSection());
    const QString old = TBoxSectionRevit::PipeName();
    TBoxSectionRevit::SetPipeName(QStringLiteral("tarvola-fm-revit-%1").arg(QCoreApplication::applicationPid()));
    OpenKind(kSectionKind, [](TBoxSecFm& fm) {
        EXPECT_FALSE(fm.btn1->isVisibleTo(&fm));
        {
            QLocalServer server;
            ASSERT_TRUE(server.listen(TBoxSectionRevit::PipeName()));
            MessageRecorder::current()->clear();
            fm.btn1->click();
            EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
            ASSERT_TRUE(server.waitForNewConnection(2000));
            QLocalSocket* s = server.nextPendingConnection();
            QByteArray got;
            while (s->waitForReadyRead(500) || s->bytesAvailable() > 0)
                got += s->readAll();
            EXPECT_EQ(got, TBoxSectionRevit::RevitMessage());
        }
        // With no add-in listening the user is told, and the dialog stays open.
        MessageRecorder::current()->clear();
        fm.btn1->click();
        ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
        EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("无法连接管道")));
        EXPECT_EQ(fm.result(), 0);
    });
    TBoxSectionRevit::SetPipeName(old);
}

TEST_F(BoxSecFmTest, GirderLineLoadsOfASquareSpanGoAboveTheSection)
{
    // 2 x 1.5 at (10, 20): q = ((26·3 + 3·2)·1.2 + 4.5·2·1.4)/2 = 56.7 kN/m²;
    // the line at 1 m carrying 0.6 m gets 34 kN/m over the 4 m span.
    AppendOlinesToMylines(Section({{10, 20}, {12, 20}, {12, 21.5}, {10, 21.5}}, QStringLiteral("B1")));
    bool accepted = false;
    OpenKind(kSectionKind, [&](TBoxSecFm& fm) {
        EXPECT_EQ(fm.Button30->text(), QStringLiteral("线性分布荷载(&F)"));
        EXPECT_EQ(fm.Edit34->text(), QStringLiteral("60"));
        EXPECT_EQ(fm.Edit35->text(), QStringLiteral("21"));
        fm.Edit34->setText(QStringLiteral("90"));
        fm.Edit35->setText(QStringLiteral("4"));
        fm.Edit42->setText(QStringLiteral("1"));
        fm.Edit43->setText(QStringLiteral("1"));
        fm.Button30->click();
        accepted = fm.result() == QDialog::Accepted;
    });
    EXPECT_TRUE(accepted);
    // The section's and the skew section's transverse loads and the line load.
    EXPECT_EQ(CountOfKind(kLineLoadKind), 3);
    EXPECT_EQ(CountOfKind(kSectionKind), 2);
    TOLines lineLoad, model;
    for (const TOLines& o : GetMylinesOlinesSet()) {
        if (o.size() < 2)
            continue;
        if (o[1].LineGroupUseType == kLineLoadKind && std::abs(GetOlinesWidth(o) - 4) < 1e-9)
            lineLoad = o;
        if (o[1].LineColor == 0xFF0000)
            model = o;
    }
    ASSERT_GT(lineLoad.size(), 1);
    ASSERT_GT(model.size(), 1);
    for (qsizetype i = 1; i < lineLoad.size(); ++i) {
        if (GetLineValue(lineLoad[i], QStringLiteral("Tag=")) == 1) {
            EXPECT_DOUBLE_EQ(GetLineValue(lineLoad[i], QStringLiteral("P=")), 34);
        }
    }
    // 2 above the section's top, centred on it; the model above the load.
    EXPECT_NEAR(GetOlinesBottomLeftPoint(lineLoad).Y, 21.5 + 2, 1e-9);
    EXPECT_NEAR(GetLineMiddlePoint(GetOlinesTopLine(lineLoad)).X, 11, 1e-9);
    EXPECT_NEAR(GetOlinesBottomLeftPoint(model).Y, 21.5 + 2 + GetOlinesHeight(lineLoad), 1e-9);
    int supports = 0;
    for (qsizetype i = 1; i < model.size(); ++i)
        supports += GetLineValue(model[i], QStringLiteral("LoadLineTag=")) == 1;
    EXPECT_EQ(supports, 5);
}

TEST_F(BoxSecFmTest, GirderLineLoadsRefusedLeaveThePage)
{
    AppendOlinesToMylines(Section({{0, 0}, {2, 0}, {2, 1.5}, {0, 1.5}}, QStringLiteral("B1")));
    const struct
    {
        QLineEdit* TBoxSecFm::*edit;
        const char* text;
    } cases[] = {{&TBoxSecFm::Edit34, "0"},    {&TBoxSecFm::Edit42, "0"},    {&TBoxSecFm::Edit35, "2 1"},
                 {&TBoxSecFm::Edit35, "-21"},  {&TBoxSecFm::Edit44, "-0.6"}, {&TBoxSecFm::Edit44, "0"},
                 {&TBoxSecFm::Edit37, "-2.5"}, {&TBoxSecFm::Edit38, "-3"},   {&TBoxSecFm::Edit40, "-26"},
                 {&TBoxSecFm::Edit36, "-2"},   {&TBoxSecFm::Edit39, "-1.2"}, {&TBoxSecFm::Edit41, "-1.4"}};
    for (const auto& c : cases) {
        MessageRecorder::current()->clear();
        const qsizetype objects = GetMylinesOlinesSet().size();
        bool accepted = true;
        OpenKind(kSectionKind, [&](TBoxSecFm& fm) {
            (fm.*c.edit)->setText(QString::fromLatin1(c.text));
            accepted = fm.Button30Click();
        });
        EXPECT_FALSE(accepted) << c.text;
        EXPECT_EQ(GetMylinesOlinesSet().size(), objects);
        EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QString::fromLatin1(c.text)))
            << MessageRecorder::current()->lastText().toStdString();
    }
}

TEST_F(BoxSecFmTest, SkewSectionButtonPutsTheWidenedSectionUnderIt)
{
    AppendOlinesToMylines(Section({{0, 0}, {2, 0}, {2, 1.5}, {0, 1.5}}, QStringLiteral("B1")));
    const struct
    {
        const char* theta;
        double width;
        const char16_t* message; // of a refusal
    } cases[] = {
        {"90", 2, nullptr}, {"30", 4, nullptr}, {"0", 0, u"斜交角必须大于0°且小于180°，操作失败！"}, {"x", 0, nullptr}};
    for (const auto& c : cases) {
        MessageRecorder::current()->clear();
        const qsizetype objects = GetMylinesOlinesSet().size();
        int result = -1;
        OpenKind(kSectionKind, [&](TBoxSecFm& fm) {
            EXPECT_EQ(fm.Button24->text(), QStringLiteral("创建斜交截面(&J)"));
            fm.Edit34->setText(QString::fromLatin1(c.theta));
            fm.Button24->click();
            result = fm.result();
        });
        if (c.width == 0) {
            EXPECT_EQ(result, 0) << c.theta;
            EXPECT_EQ(GetMylinesOlinesSet().size(), objects);
            if (c.message) {
                EXPECT_EQ(MessageRecorder::current()->lastText(), QString::fromUtf16(c.message));
            }
            continue;
        }
        EXPECT_EQ(result, int(QDialog::Accepted)) << c.theta;
        ASSERT_EQ(GetMylinesOlinesSet().size(), objects + 1);
        const TOLines skew = GetMylinesOlinesSet().last();
        EXPECT_EQ(skew[1].LineGroupUseType, kSectionKind);
        EXPECT_NEAR(GetOlinesWidth(skew), c.width, 1e-9);
        EXPECT_NEAR(GetOlinesTopLeftPoint(skew).Y, 0 - 4, 1e-9);
        EXPECT_NEAR(GetOlinesBottomLeftPoint(skew).X, 1 - c.width / 2, 1e-9);
        EXPECT_NEAR(GetSectionDataOfSecOlines(skew).Area, 1.5 * c.width, 1e-9);
    }
}

TEST_F(BoxSecFmTest, CompositeButtonNeedsTwoSectionsInTheFrame)
{
    AppendOlinesToMylines(Polygon({{-10, -10}, {20, -10}, {20, 10}, {-10, 10}}, kRectangleKind));
    AppendOlinesToMylines(Section({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, QStringLiteral("P1")));
    const auto press = [&] {
        int result = -1;
        OpenKind(kSectionKind, [&](TBoxSecFm& fm) {
            fm.Button26->click();
            result = fm.result();
        });
        return result;
    };
    MessageRecorder::current()->clear();
    qsizetype objects = GetMylinesOlinesSet().size();
    EXPECT_EQ(press(), 0);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("组合截面计算必须有两个截面对象，操作失败！"));
    EXPECT_EQ(GetMylinesOlinesSet().size(), objects);

    AppendOlinesToMylines(Section({{3, 0}, {5, 0}, {5, 2}, {3, 2}}, QStringLiteral("P2")));
    objects = GetMylinesOlinesSet().size();
    EXPECT_EQ(press(), int(QDialog::Accepted));
    ASSERT_EQ(GetMylinesOlinesSet().size(), objects + 1);
    const TOLines composite = GetMylinesOlinesSet().last();
    EXPECT_NEAR(GetSectionDataOfSecOlines(composite).Area, 2 + 4, 1e-9);
    // Its top-left corner 70 pixels below its parts' bottom-left corner.
    EXPECT_NEAR(GetOlinesTopLeftPoint(composite).X, 0, 1e-9);
    EXPECT_NEAR(GetOlinesTopLeftPoint(composite).Y, 0 - ViewerLengthToUser(70), 1e-9);
}

TEST_F(BoxSecFmTest, SkewSectionOfACircleIsItsEllipseImage)
{
    // A circle of radius 1 about (0, 0) cut at 30°: the ellipse of half axes
    // 2 across and 1 up, its top 4 below the circle.
    AppendOlinesToMylines(CreateSectionOlinesFromOutline(TOLines{TLine(), CreateCircleLine({0, 0}, 1)}, false));
    OpenKind(kSectionKind, [&](TBoxSecFm& fm) {
        fm.Edit34->setText(QStringLiteral("30"));
        fm.Button24->click();
    });
    const TOLines skew = GetMylinesOlinesSet().last();
    EXPECT_NEAR(GetSectionDataOfSecOlines(skew).Area, 2 * std::numbers::pi, 2 * std::numbers::pi * 2 * 1e-4);
    TDrawContext view;
    view.Scale = 0.02;
    view.X0 = -3;
    view.Y0 = -7.5;
    view.Width = 300;
    view.Height = 450;
    DrawContextScope scope(view);
    QImage image =
        DrawInCurrentView(GetMylinesOlinesSet(), view.Width, view.Height, QStringLiteral("skew-section-circle.png"));
    const auto drawnNear = [&](double x, double y) {
        const int px = int(std::lround((x - view.X0) / view.Scale)),
                  py = int(std::lround(view.Height - (y - view.Y0) / view.Scale));
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (image.pixel(px + dx, py + dy) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    // The ellipse about (0, −6): its ends 2 left and right, its top and bottom 1 away.
    for (const TUserDefPoint& p :
         {TUserDefPoint{-2, -6}, {2, -6}, {0, -5}, {0, -7}, {2 * std::cos(0.7), -6 + std::sin(0.7)}})
        EXPECT_TRUE(drawnNear(p.X, p.Y)) << p.X << " " << p.Y;
    EXPECT_FALSE(drawnNear(1.5, -6));
}

TEST_F(BoxSecFmTest, PropertyDisplayNameDisplayHelpAndMidasBlock)
{
    // "属性显示" and "属性不显示" write "SH=" on line 1 and put the section last on the page.
    for (const int shown : {1, 0}) {
        ClearMylinesStore();
        AppendOlinesToMylines(LSection());
        AppendOlinesToMylines(Polygon({{30, 30}, {31, 30}, {31, 31}}, 3));
        OpenKind(kSectionKind, [&](TBoxSecFm& fm) {
            QTest::mouseClick(shown ? fm.Button27 : fm.Button28, Qt::LeftButton);
            EXPECT_EQ(fm.result(), QDialog::Accepted);
        });
        const TOLinesSet page = GetMylinesOlinesSet();
        ASSERT_EQ(page.size(), 3);
        EXPECT_EQ(page[2][1].LineGroupUseType, kSectionKind);
        EXPECT_EQ(GetLineValue(page[2][1], QStringLiteral("SH=")), shown);
    }

    OpenKind(kSectionKind, [](TBoxSecFm& fm) {
        // The name display of the page.
        fm.CheckBox8->click();
        EXPECT_EQ(GetLineValue(ProjectManager().GetActiveWindowData()->workLine, QStringLiteral("shName=")), 1);
        fm.CheckBox8->click();
        EXPECT_EQ(GetLineValue(ProjectManager().GetActiveWindowData()->workLine, QStringLiteral("shName=")), 0);
        MessageRecorder::current()->clear();
        QTest::mouseClick(fm.Button3, Qt::LeftButton);
        // The shipped help page, which no program opens here: its path and folder offered.
        EXPECT_TRUE(OffersHelpFolder(*MessageRecorder::current()))
            << MessageRecorder::current()->lastText().toStdString();
        // The Midas block of the section goes to the result window.
        QStringList shown;
        const TStreamTextSink old = SetStreamTextSink([&](const QStringList& l, bool) { shown = l; });
        QTest::mouseClick(fm.Button31, Qt::LeftButton);
        SetStreamTextSink(old);
        EXPECT_TRUE(shown.contains(QStringLiteral("*SECT-PSCVALUE "))) << shown.join(u'|').toStdString();
        fm.reject();
    });
}
namespace {
// Signed area and centroid of one polygon row of a Midas section block
// ("OPOLY=x1,y1,x2,y2,..."), read by this test.
struct TPolyRow
{
    double Area = 0, Sx = 0, Sy = 0; // first moments
    qsizetype Points = 0;
};
TPolyRow ReadPolyRow(const QString& row)
{
    const QStringList v = row.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    TPolyRow r;
    r.Points = v.size() / 2;
    for (qsizetype k = 0; k < r.Points; ++k) {
        const qsizetype n = (k + 1) % r.Points;
        const double x0 = v[2 * k].toDouble(), y0 = v[2 * k + 1].toDouble();
        const double x1 = v[2 * n].toDouble(), y1 = v[2 * n + 1].toDouble();
        const double c = x0 * y1 - x1 * y0;
        r.Area += c / 2;
        r.Sx += (x0 + x1) * c / 6;
        r.Sy += (y0 + y1) * c / 6;
    }
    if (r.Area < 0)
        r = {-r.Area, -r.Sx, -r.Sy, r.Points};
    return r;
}
} // namespace

// The section's Midas block from its button: the outline's polygons give
// back the area and centroid worked by hand.
TEST_F(BoxSecFmTest, MidasBlockCarriesTheDrawnOutline)
{
    // A 4 x 3 box at (0, 0) with a 2 x 1 hole at (1, 1): area 12 − 2 = 10,
    // centroid (2, (12·1.5 − 2·1.5) / 10) = (2, 1.5).
    TOLines box = Polygon({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    box.append(Polygon({{1, 1}, {3, 1}, {3, 2}, {1, 2}}).mid(1));
    TOLines hollow = CreateSectionOlinesFromOutline(box, false);
    const struct
    {
        const char* name;
        TOLines section;
        double area;
        TUserDefPoint centroid;
        int holes;
    } cases[] = {{"L", LSection(), 8, kLCentroid, 0}, {"box", hollow, 10, {2, 1.5}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearMylinesStore();
        AppendOlinesToMylines(c.section);
        QStringList shown;
        OpenKind(kSectionKind, [&](TBoxSecFm& fm) {
            const TStreamTextSink old = SetStreamTextSink([&](const QStringList& l, bool) { shown = l; });
            QTest::mouseClick(fm.Button31, Qt::LeftButton);
            SetStreamTextSink(old);
            fm.reject();
        });
        double area = 0, sx = 0, sy = 0;
        int outer = 0, holes = 0;
        for (const QString& row : shown) {
            const bool o = row.startsWith(QLatin1String("OPOLY=")), h = row.startsWith(QLatin1String("IPOLY="));
            if (!o && !h)
                continue;
            const TPolyRow r = ReadPolyRow(row);
            const double sign = o ? 1 : -1;
            area += sign * r.Area;
            sx += sign * r.Sx;
            sy += sign * r.Sy;
            outer += o;
            holes += h;
        }
        EXPECT_EQ(outer, 1) << shown.join(u'|').toStdString();
        EXPECT_EQ(holes, c.holes);
        EXPECT_NEAR(area, c.area, 1e-9);
        ASSERT_GT(area, 0);
        EXPECT_NEAR(sx / area, c.centroid.X, 1e-9);
        EXPECT_NEAR(sy / area, c.centroid.Y, 1e-9);
    }
}
