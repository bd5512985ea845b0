#include "sections/ColumnPages.h"
#include "forms/DialogSupport.h"
#include "forms/EditorDialog.h"

#include "sections/BoxSecFm.h"

#include "drawing/PageRedraw.h"
#include "edit/OlinesEdit.h"
#include "formhost/TextReport.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "sections/AxialCompression.h"
#include "sections/FlexureCheck.h"
#include "sections/GjDots.h"
#include "sections/SectionObjectEditing.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <memory>

namespace {

const QStringList kBarTypes{QStringLiteral("R235"), QStringLiteral("HRB335"), QStringLiteral("HRB400"),
                            QStringLiteral("KL400")};
const QStringList kStirrupDiameters{
    QStringLiteral("6"),  QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"),
    QStringLiteral("16"), QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("25"), QStringLiteral("28")};
const QStringList kBarDiameters = kStirrupDiameters + QStringList{QStringLiteral("32"), QStringLiteral("36"),
                                                                  QStringLiteral("40"), QStringLiteral("50")};
// Support conditions and their length factors (GetColumnLengthFactor).
const QStringList kSupports{QStringLiteral("两端固定"), QStringLiteral("一端固定另一端固定铰"),
                            QStringLiteral("两端固定铰"), QStringLiteral("一端固定一端自由")};

QStringList ConcreteGrades()
{
    QStringList g;
    for (int m = 20; m <= 80; m += 5)
        g << QStringLiteral("C%1").arg(m);
    return g;
}

QLineEdit* Edit(QWidget* parent, const char* name, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QComboBox* Combo(QWidget* parent, const char* name, const QStringList& items, const QString& text)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->setCurrentIndex(std::max<qsizetype>(0, items.indexOf(text)));
    return c;
}

void Row(QGridLayout* g, const QString& label, QWidget* field)
{
    const int row = g->rowCount();
    g->addWidget(new QLabel(label), row, 0);
    g->addWidget(field, row, 1);
}

double Value(const QLineEdit* e) { return FieldValue(e); }
double Value(const QComboBox* c) { return StrToFloat(c->currentText().trimmed()); }

struct TColumnFields
{
    // "轴心压杆承压能力计算"
    QLineEdit *Edit10 = nullptr, *Edit12 = nullptr, *Edit17 = nullptr;
    QComboBox *ComboBox16 = nullptr, *ComboBox15 = nullptr;
    // "普通(或螺旋)箍筋柱截面钢筋布置"
    QLineEdit* Edit5 = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;
    QComboBox *ComboBox13 = nullptr, *ComboBox14 = nullptr, *ComboBox11 = nullptr, *ComboBox12 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
};

// The section with the form's current settings; false after a refusal.
bool RefreshSection(TBoxSecFm& fm)
{
    const TOLines o = fm.GetSecOlines(false);
    if (o.size() < 2)
        return false;
    fm.secOlines = o;
    fm.secData = GetSectionDataOfSecOlines(o);
    return true;
}

void BuildAxialPage(TBoxSecFm& fm, TColumnFields& f)
{
    auto* g = qobject_cast<QGridLayout*>(fm.TabSheet3->layout());
    for (QWidget* w : std::initializer_list<QWidget*>{fm.Label27, fm.Edit13, fm.CheckBox6, fm.Button9})
        g->removeWidget(w);
    QWidget* p = fm.TabSheet3;
    f.Edit10 = Edit(p, "Edit10", QStringLiteral("1.0"));
    f.Edit12 = Edit(p, "Edit12", QStringLiteral("1.0"));
    f.Edit17 = Edit(p, "Edit17", QStringLiteral("1.0"));
    f.ComboBox16 = Combo(p, "ComboBox16", kSupports, kSupports[0]);
    f.ComboBox15 = Combo(p, "ComboBox15", ConcreteGrades(), QStringLiteral("C20"));
    Row(g, QStringLiteral("结构重要系数："), f.Edit10);
    Row(g, QStringLiteral("轴向压力组合设计值(kN)："), f.Edit12);
    Row(g, QStringLiteral("柱长(m)："), f.Edit17);
    GuardNumberEdit(f.Edit10, QStringLiteral("结构重要系数"), kPositiveNumber);
    GuardNumberEdit(f.Edit17, QStringLiteral("柱长(m)"), kPositiveNumber);
    Row(g, QStringLiteral("支承条件："), f.ComboBox16);
    g->addWidget(fm.CheckBox6, g->rowCount(), 0, 1, 2);
    const int pitch = g->rowCount();
    g->addWidget(fm.Label27, pitch, 0);
    g->addWidget(fm.Edit13, pitch, 1);
    Row(g, QStringLiteral("混凝土材料标号："), f.ComboBox15);
    g->addWidget(fm.Button9, g->rowCount(), 1);
    g->setRowStretch(g->rowCount(), 1);
    fm.Edit13->setText(QStringLiteral("0.045"));
    fm.Button9->setText(QStringLiteral("计算(&J)"));
}

void BuildLayoutPage(TBoxSecFm& fm, TColumnFields& f)
{
    auto* box = qobject_cast<QBoxLayout*>(fm.TabSheet6->layout());
    box->removeWidget(fm.Button12);
    auto* fields = new QWidget(fm.TabSheet6);
    auto* g = new QGridLayout(fields);
    f.Edit5 = Edit(fields, "Edit5", QStringLiteral("0.025"));
    Row(g, QStringLiteral("纵向钢筋到边缘距离(m)："), f.Edit5);
    GuardNumberEdit(f.Edit5, QStringLiteral("纵向钢筋到边缘距离(m)"), kPositiveNumber);
    auto* mode = new QGroupBox(QStringLiteral("纵向钢筋到边缘距离模式"), fields);
    mode->setObjectName(QStringLiteral("RadioGroup1"));
    auto* hm = new QHBoxLayout(mode);
    f.RadioGroup1 = new QButtonGroup(mode);
    const QStringList modes{QStringLiteral("静距"), QStringLiteral("中心距离")};
    for (int i = 0; i < modes.size(); ++i) {
        auto* b = new QRadioButton(modes[i], mode);
        b->setChecked(i == 0);
        f.RadioGroup1->addButton(b, i);
        hm->addWidget(b);
    }
    g->addWidget(mode, g->rowCount(), 0, 1, 2);
    f.ComboBox13 = Combo(fields, "ComboBox13", kStirrupDiameters, QStringLiteral("12"));
    f.ComboBox14 = Combo(fields, "ComboBox14", kBarTypes, QStringLiteral("R235"));
    f.ComboBox11 = Combo(fields, "ComboBox11", kBarDiameters, QStringLiteral("25"));
    f.ComboBox12 = Combo(fields, "ComboBox12", kBarTypes, QStringLiteral("HRB335"));
    f.SpinEdit2 = new QSpinBox(fields);
    f.SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    f.SpinEdit2->setRange(0, 1000);
    f.SpinEdit2->setValue(4);
    Row(g, QStringLiteral("箍筋直径(mm)："), f.ComboBox13);
    Row(g, QStringLiteral("箍筋类型："), f.ComboBox14);
    Row(g, QStringLiteral("纵向钢筋直径(mm)："), f.ComboBox11);
    Row(g, QStringLiteral("纵向钢筋类型："), f.ComboBox12);
    Row(g, QStringLiteral("纵向钢筋根数："), f.SpinEdit2);
    g->addWidget(fm.Button12, g->rowCount(), 1);
    box->insertWidget(0, fields);
    box->addStretch();
    fm.Button12->setText(QStringLiteral("创建(&G)"));
}

// "计算(&J)": the report of the tied or spiral column in the result window.
void Button9Click(TBoxSecFm& fm, const TColumnFields& f)
{
    if (!RefreshSection(fm))
        return;
    QStringList lines;
    const bool done = RunShowingMessages([&] {
        TAxialCompressionInput in;
        Value(f.Edit10); // refused by name when it is no factor
        in.gamma0Text = f.Edit10->text();
        in.Nd = Value(f.Edit12);
        in.L = Value(f.Edit17);
        in.support = f.ComboBox16->currentIndex();
        in.spiral = fm.CheckBox6->isChecked();
        in.pitchText = fm.Edit13->text();
        in.crClass = f.ComboBox15->currentIndex();
        const TSectionDots dots = CollectSectionDots(fm.secOlines, fm.secData);
        const TOLinesSet spirals = in.spiral ? CollectSectionSpirals(fm.secOlines) : TOLinesSet{TOLines{}};
        lines = CheckAxialCompression(fm.secData, dots.all, spirals, in).lines;
    });
    if (done)
        ShowTextReport(lines, &fm);
}

// "创建(&G)": the tie or spiral and the longitudinal bars go on the page,
// each bar an object of its own; the form closes.
void Button12Click(TBoxSecFm& fm, const TColumnFields& f)
{
    TColumnBarLayout out;
    const bool done = RunShowingMessages([&] {
        TColumnBarLayoutInput in;
        in.c = Value(f.Edit5);
        in.mode = f.RadioGroup1->checkedId() == 1 ? 1 : 0;
        in.stirrupD = Value(f.ComboBox13) / 1000;
        in.stirrupClass = f.ComboBox14->currentIndex();
        in.barD = Value(f.ComboBox11) / 1000;
        in.barClass = f.ComboBox12->currentIndex();
        in.count = f.SpinEdit2->value();
        out = CreateColumnBarLayout(fm.secOlines, in);
    });
    if (!done)
        return;
    AppendOlinesToMylines(out.stirrup);
    for (qsizetype k = 1; k < out.dots.size(); ++k)
        AppendOlinesToMylines(out.dots[k]);
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        w->jrSize = out.jrSize;
    RedrawMainWindow();
    fm.accept();
}

// "布置(&D)": the section is written back, then each reinforcement layer's
// bars are drawn as dots on the line of the layer's own side; the form closes.
void ButtonDjClick(TBoxSecFm& fm)
{
    const TOLines o = fm.GetSecOlines(true);
    if (o.size() < 2)
        return;
    WriteOlinesBackToMylines(o);
    fm.secOlines = o;
    fm.secData = GetSectionDataOfSecOlines(o);
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        w->jrSize = PixelsToUserLength(5);
    for (int k = 1; k <= std::min(fm.secData.layerCount, kSectionLayerMax); ++k) {
        double D = 0, N = 0, S = 0;
        GetSectionLayerData(fm.secData, k, D, N, S);
        for (const TUserDefPoint& p : GetLayerBarCentres(o, fm.secData, k)) {
            TLine dot = CreateGjDotLine(p, D / 1000);
            // The grade lets the compression checks read these dots.
            SetLineValue(dot, QStringLiteral("gjClass="), fm.secData.gjClass);
            SetLineAngleBracketText(dot, QStringLiteral("N1"));
            AppendOlinesToMylines(TOLines{TLine{}, dot});
        }
    }
    fm.accept();
}

} // namespace

void InstallColumnPages(TBoxSecFm& fm)
{
    auto f = std::make_shared<TColumnFields>();
    BuildAxialPage(fm, *f);
    BuildLayoutPage(fm, *f);
    fm.ButtonDj->setText(QStringLiteral("布置(&D)"));
    QObject::connect(fm.Button9, &QPushButton::clicked, &fm, [&fm, f] { Button9Click(fm, *f); });
    QObject::connect(fm.Button12, &QPushButton::clicked, &fm, [&fm, f] { Button12Click(fm, *f); });
    QObject::connect(fm.ButtonDj, &QPushButton::clicked, &fm, [&fm] { ButtonDjClick(fm); });
}
