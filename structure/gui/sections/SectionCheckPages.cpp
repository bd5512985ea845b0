#include "sections/SectionCheckPages.h"
#include "forms/DialogSupport.h"
#include "forms/EditorDialog.h"

#include "sections/BoxSecFm.h"

#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "formhost/TextReport.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "sections/EccentricCompression.h"
#include "sections/FlexureCheck.h"
#include "sections/SectionCheckReport.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QStringList ConcreteGrades()
{
    QStringList g;
    for (int k = 20; k <= 80; k += 5)
        g << QStringLiteral("C%1").arg(k);
    return g;
}

const QStringList kBarDiameters{QStringLiteral("6"),  QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("12"),
                                QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("20"), QStringLiteral("22"),
                                QStringLiteral("25"), QStringLiteral("28"), QStringLiteral("32"), QStringLiteral("36"),
                                QStringLiteral("40"), QStringLiteral("50")};
const QStringList kSupports{QStringLiteral("两端固定"), QStringLiteral("一端固定另一端不移动铰"),
                            QStringLiteral("两端不移动铰"), QStringLiteral("一端固定一端自由")};

QComboBox* Combo(QWidget* parent, const char* name, const QStringList& items, const QString& text, bool editable)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->setEditable(editable);
    c->setCurrentIndex(std::max<qsizetype>(0, items.indexOf(text)));
    if (editable)
        c->setEditText(text);
    return c;
}

QLineEdit* Edit(QWidget* parent, const char* name, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QSpinBox* Spin(QWidget* parent, const char* name, int value)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, 1000);
    s->setValue(value);
    return s;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// The page uses the form's own field in place of its own one, which goes
// with its label.
template <class W>
void Adopt(W*& mine, W* theirs)
{
    for (QFormLayout* f : mine->parentWidget()->template findChildren<QFormLayout*>())
        if (f->indexOf(mine) >= 0) {
            f->removeRow(mine);
            mine = theirs;
            return;
        }
    delete mine;
    mine = theirs;
}

// As Adopt, the form's list starting at the page's initial item.
void AdoptList(QComboBox*& mine, QComboBox* theirs)
{
    if (theirs->count() == mine->count())
        theirs->setCurrentIndex(mine->currentIndex());
    Adopt(mine, theirs);
}

// The form's button keeps its place, takes the page's caption and runs the
// page's handler.
template <class Page>
void AdoptButton(QPushButton*& mine, QPushButton* theirs, Page* page, void (Page::*handler)())
{
    theirs->setText(mine->text());
    Adopt(mine, theirs);
    QObject::connect(theirs, &QPushButton::clicked, page, [page, handler] { (page->*handler)(); });
}

void AddToTab(QWidget* tab, QWidget* page)
{
    if (auto* g = qobject_cast<QGridLayout*>(tab->layout()))
        g->addWidget(page, g->rowCount(), 0, 1, -1);
    else if (auto* b = qobject_cast<QBoxLayout*>(tab->layout()))
        b->insertWidget(0, page);
}

double Value(const QLineEdit* e) { return FieldValue(e); }
double Value(const QComboBox* c) { return StrToFloat(c->currentText().trimmed()); }

} // namespace

TSectionCheckPage::TSectionCheckPage(QWidget* parent) : QWidget(parent)
{
    ButtonWord = Button(this, "ButtonWord", QStringLiteral("输出Word(&W)"));
    ButtonWord->setEnabled(false);
    connect(ButtonWord, &QPushButton::clicked, this, [this] { WordButtonClick(); });
}

void TSectionCheckPage::SetSection(const TOLines& section, const TSectionData& data)
{
    m_section = section;
    m_data = data;
}

void TSectionCheckPage::RunCheck(const QString& title, const std::function<QStringList()>& check)
{
    QStringList lines;
    if (SectionSource && !SectionSource(m_section, m_data))
        return;
    if (!RunShowingMessages([&] { lines = check(); }))
        return;
    m_title = title;
    m_report = lines;
    ButtonWord->setEnabled(true);
    ShowTextReport(lines, this);
}

bool TSectionCheckPage::WordButtonClick()
{
    if (m_report.isEmpty())
        return false;
    return RunShowingMessages([&] {
        // Shown as every written workbook is: when no program opens it, its
        // path is given and its folder offered.
        ShowExportedFile(SaveSectionCheckDocument(m_title, m_report));
    });
}

TFlexureCheckPage::TFlexureCheckPage(QWidget* parent) : TSectionCheckPage(parent)
{
    setObjectName(QStringLiteral("TabSheetBending"));
    setWindowTitle(QStringLiteral("受弯构件"));
    auto* top = new QVBoxLayout(this);
    auto* capacity = new QFormLayout;
    ComboBox1 = Combo(this, "ComboBox1", ConcreteGrades(), QStringLiteral("C50"), false);
    capacity->addRow(QStringLiteral("混凝土标号："), ComboBox1);
    Button7 = Button(this, "Button7", QStringLiteral("单筋截面承载能力计算(&J)"));
    Button11 = Button(this, "Button11", QStringLiteral("双筋截面承载能力计算(&U)"));
    capacity->addRow(Button7);
    capacity->addRow(Button11);
    top->addLayout(capacity);

    GroupBox5 = new QGroupBox(QStringLiteral("截面受弯钢筋计算"), this);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    auto* design = new QFormLayout(GroupBox5);
    QStringList grades;
    for (int k = 0; k < 4; ++k)
        grades << RebarGradeName(k);
    ComboBox4 = Combo(GroupBox5, "ComboBox4", grades, QStringLiteral("R235"), false);
    ComboBox6 = Combo(GroupBox5, "ComboBox6", ConcreteGrades(), QStringLiteral("C20"), false);
    Edit19 = Edit(GroupBox5, "Edit19", QStringLiteral("0.045"));
    Edit11 = Edit(GroupBox5, "Edit11", QStringLiteral("4000"));
    Edit25 = Edit(GroupBox5, "Edit25", QStringLiteral("1.0"));
    ComboBox5 = Combo(GroupBox5, "ComboBox5", kBarDiameters, QStringLiteral("20"), true);
    design->addRow(QStringLiteral("钢筋类别"), ComboBox4);
    design->addRow(QStringLiteral("混凝土材料标号"), ComboBox6);
    design->addRow(QStringLiteral("受拉钢筋重心(m)"), Edit19);
    design->addRow(QStringLiteral("弯矩设计值(kNm)"), Edit11);
    design->addRow(QStringLiteral("结构重要系数"), Edit25);
    design->addRow(QStringLiteral("受拉钢筋直径(mm)"), ComboBox5);
    GuardNumberEdit(Edit19, QStringLiteral("受拉钢筋重心(m)"), kPositiveNumber);
    GuardNumberEdit(Edit25, QStringLiteral("结构重要系数"), kPositiveNumber);
    Button8 = Button(GroupBox5, "Button8", QStringLiteral("计算(&S)"));
    design->addRow(Button8);
    top->addWidget(GroupBox5);
    top->addWidget(ButtonWord);
    top->addStretch();

    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
}

void TFlexureCheckPage::SetSection(const TOLines& section, const TSectionData& data)
{
    TSectionCheckPage::SetSection(section, data);
    if (data.crClass >= 0 && data.crClass < ComboBox1->count())
        ComboBox1->setCurrentIndex(data.crClass);
}

void TFlexureCheckPage::Button7Click()
{
    RunCheck(QStringLiteral("单筋截面承载能力计算"), [this] {
        const QString bars = BarTextSource ? BarTextSource() : BarText;
        return CheckSinglyReinforcedFlexure(m_section, m_data, ComboBox1->currentIndex(), bars,
                                            ComboBox1->currentText())
            .lines;
    });
}

void TFlexureCheckPage::Button11Click()
{
    RunCheck(QStringLiteral("双筋截面承载能力计算"), [this] {
        return CheckDoublyReinforcedFlexure(m_section, m_data, BarTextSource ? BarTextSource() : BarText).lines;
    });
}

void TFlexureCheckPage::Button8Click()
{
    RunCheck(QStringLiteral("截面受弯钢筋计算"), [this] {
        TFlexureDesignInput in;
        in.gjClass = ComboBox4->currentIndex();
        in.crClass = ComboBox6->currentIndex();
        in.as = Value(Edit19);
        in.M = Value(Edit11);
        in.gamma0 = Value(Edit25);
        in.d = Value(ComboBox5);
        in.momentText = Edit11->text();
        in.diameterText = ComboBox5->currentText();
        in.gjText = ComboBox4->currentText();
        in.crText = ComboBox6->currentText();
        return DesignFlexureReinforcement(m_section, in).lines;
    });
}

TEccentricCheckPage::TEccentricCheckPage(QWidget* parent) : TSectionCheckPage(parent)
{
    setObjectName(QStringLiteral("TabSheetEccentric"));
    setWindowTitle(QStringLiteral("偏心受压1"));
    auto* top = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("偏心受压构件承载力计算"), this);
    group->setObjectName(QStringLiteral("GroupBox13"));
    auto* f = new QFormLayout(group);
    Edit14 = Edit(group, "Edit14", QStringLiteral("1.0"));
    Edit15 = Edit(group, "Edit15", QStringLiteral("1.0"));
    Edit18 = Edit(group, "Edit18", QStringLiteral("1.0"));
    Edit16 = Edit(group, "Edit16", QStringLiteral("1.0"));
    ComboBox17 = Combo(group, "ComboBox17", kSupports, kSupports[0], false);
    QStringList grades;
    for (int k = 0; k < 4; ++k)
        grades << QStringLiteral("JTG D62-2004:") + RebarGradeName(k);
    ComboBox19 = Combo(group, "ComboBox19", grades, grades[1], false);
    ComboBox18 = Combo(group, "ComboBox18", kBarDiameters, QStringLiteral("25"), true);
    SpinEdit3 = Spin(group, "SpinEdit3", 0);
    Edit20 = Edit(group, "Edit20", QStringLiteral("1.0"));
    ComboBox21 = Combo(group, "ComboBox21", kBarDiameters, QStringLiteral("25"), true);
    SpinEdit4 = Spin(group, "SpinEdit4", 0);
    Edit22 = Edit(group, "Edit22", QStringLiteral("1.0"));
    ComboBox9 = Combo(group, "ComboBox9", ConcreteGrades(), QStringLiteral("C20"), false);
    f->addRow(QStringLiteral("结构重要系数："), Edit14);
    f->addRow(QStringLiteral("轴向压力组合设计值："), Edit15);
    f->addRow(QStringLiteral("弯矩组合设计值："), Edit18);
    f->addRow(QStringLiteral("构件支点间长度："), Edit16);
    f->addRow(QStringLiteral("支承条件："), ComboBox17);
    f->addRow(QStringLiteral("点筋类型："), ComboBox19);
    f->addRow(QStringLiteral("受压较大边点筋直径："), ComboBox18);
    f->addRow(QStringLiteral("受压较大边点筋根数："), SpinEdit3);
    f->addRow(QStringLiteral("受压较大边点筋到上缘的中心距离："), Edit20);
    f->addRow(QStringLiteral("受拉区或受压较小边点筋直径："), ComboBox21);
    f->addRow(QStringLiteral("受拉区或受压较小边点筋根数："), SpinEdit4);
    f->addRow(QStringLiteral("受拉区或受压较小边点筋到下缘的中心距离："), Edit22);
    // A factor, a length or a bar distance at or below 0 has no meaning here.
    GuardNumberEdit(Edit14, QStringLiteral("结构重要系数"), kPositiveNumber);
    GuardNumberEdit(Edit16, QStringLiteral("构件支点间长度"), kPositiveNumber);
    GuardNumberEdit(Edit20, QStringLiteral("受压较大边点筋到上缘的中心距离"), kPositiveNumber);
    GuardNumberEdit(Edit22, QStringLiteral("受拉区或受压较小边点筋到下缘的中心距离"), kPositiveNumber);
    // The check takes the grade of the section itself.
    f->addRow(QStringLiteral("混凝土材料标号："), ComboBox9);
    ComboBox9->setEnabled(false);
    ButtonCalc = Button(group, "Button13", QStringLiteral("计算(&S)"));
    f->addRow(ButtonCalc);
    top->addWidget(group);
    top->addWidget(ButtonWord);
    top->addStretch();
    connect(ButtonCalc, &QPushButton::clicked, this, [this] { PianXinShouYaJiSuan2(); });
}

void TEccentricCheckPage::PianXinShouYaJiSuan2()
{
    RunCheck(QStringLiteral("钢筋混凝土偏心受压构件承载能力计算"), [this] {
        TEccentricInput in;
        in.gamma0 = Value(Edit14);
        in.Nd = Value(Edit15);
        in.Md = Value(Edit18);
        in.L = Value(Edit16);
        in.support = ComboBox17->currentIndex();
        in.gjClass = ComboBox19->currentIndex();
        in.dc = Value(ComboBox18);
        in.nc = SpinEdit3->value();
        in.asc = Value(Edit20);
        in.dt = Value(ComboBox21);
        in.nt = SpinEdit4->value();
        in.as = Value(Edit22);
        in.gamma0Text = Edit14->text();
        in.dcText = ComboBox18->currentText();
        in.dtText = ComboBox21->currentText();
        return CheckEccentricCompression(m_section, m_data, in).lines;
    });
}

TCircularCheckPage::TCircularCheckPage(QWidget* parent) : TSectionCheckPage(parent)
{
    setObjectName(QStringLiteral("TabSheetCircle"));
    setWindowTitle(QStringLiteral("圆截面偏心"));
    auto* top = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("圆截面偏心受压构件承载力计算"), this);
    group->setObjectName(QStringLiteral("GroupBox15"));
    auto* f = new QFormLayout(group);
    Edit24 = Edit(group, "Edit24", QStringLiteral("1.0"));
    Edit27 = Edit(group, "Edit27", QStringLiteral("1.0"));
    Edit26 = Edit(group, "Edit26", QStringLiteral("1.0"));
    ComboBox20 = Combo(group, "ComboBox20", kSupports, kSupports[0], false);
    QStringList grades;
    for (int k = 0; k < 4; ++k)
        grades << RebarGradeName(k);
    ComboBox23 = Combo(group, "ComboBox23", grades, QStringLiteral("R235"), false);
    ComboBox22 = Combo(group, "ComboBox22", kBarDiameters, QStringLiteral("25"), true);
    SpinEdit5 = Spin(group, "SpinEdit5", 8);
    Edit28 = Edit(group, "Edit28", QStringLiteral("1.0"));
    ComboBox10 = Combo(group, "ComboBox10", ConcreteGrades(), QStringLiteral("C30"), false);
    Edit23 = Edit(group, "Edit23", QStringLiteral("1.0"));
    f->addRow(QStringLiteral("轴向压力组合设计值："), Edit24);
    f->addRow(QStringLiteral("弯矩组合设计值："), Edit27);
    f->addRow(QStringLiteral("构件支点间长度："), Edit26);
    f->addRow(QStringLiteral("支承条件："), ComboBox20);
    f->addRow(QStringLiteral("点筋类型："), ComboBox23);
    f->addRow(QStringLiteral("点筋直径："), ComboBox22);
    f->addRow(QStringLiteral("点筋根数："), SpinEdit5);
    f->addRow(QStringLiteral("点筋到边缘的中心距离："), Edit28);
    f->addRow(QStringLiteral("混凝土材料标号："), ComboBox10);
    f->addRow(QStringLiteral("结构重要系数："), Edit23);
    GuardNumberEdit(Edit26, QStringLiteral("构件支点间长度"), kPositiveNumber);
    GuardNumberEdit(Edit28, QStringLiteral("点筋到边缘的中心距离"), kPositiveNumber);
    GuardNumberEdit(Edit23, QStringLiteral("结构重要系数"), kPositiveNumber);
    Button15 = Button(group, "Button15", QStringLiteral("计算(&S)"));
    f->addRow(Button15);
    top->addWidget(group);
    top->addWidget(ButtonWord);
    top->addStretch();
    connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
}

void TCircularCheckPage::Button15Click()
{
    RunCheck(QStringLiteral("圆截面偏心受压构件承载能力计算"), [this] {
        TCircularEccentricInput in;
        in.Nd = Value(Edit24);
        in.Md = Value(Edit27);
        in.L = Value(Edit26);
        in.support = ComboBox20->currentIndex();
        in.gjClass = ComboBox23->currentIndex();
        in.ds = Value(ComboBox22);
        in.n = SpinEdit5->value();
        in.a = Value(Edit28);
        in.crClass = ComboBox10->currentIndex();
        in.gamma0 = Value(Edit23);
        in.lengthText = Edit26->text();
        in.gjText = ComboBox23->currentText();
        in.dsText = ComboBox22->currentText();
        in.aText = Edit28->text();
        return CheckCircularEccentricCompression(m_section, m_data, in).lines;
    });
}

void InstallSectionCheckPages(TBoxSecFm& fm)
{
    auto source = [&fm](TOLines& section, TSectionData& data) {
        const TOLines o = fm.GetSecOlines(false);
        if (o.size() < 2)
            return false;
        fm.secOlines = o;
        fm.secData = GetSectionDataOfSecOlines(o);
        section = fm.secOlines;
        data = fm.secData;
        return true;
    };

    auto* bending = new TFlexureCheckPage(fm.TabSheet4);
    bending->SectionSource = source;
    bending->BarTextSource = [&fm] { return fm.Cell(1, 1); };
    Adopt(bending->ComboBox1, fm.ComboBox1);
    AdoptButton(bending->Button7, fm.Button7, bending, &TFlexureCheckPage::Button7Click);
    AdoptButton(bending->Button11, fm.Button11, bending, &TFlexureCheckPage::Button11Click);
    // Both capacity buttons stand with the reinforcement grid they read.
    if (auto* g = qobject_cast<QGridLayout*>(fm.Button11->parentWidget()->layout())) {
        QWidget* emptied = fm.Button7->parentWidget();
        g->addWidget(fm.Button7, g->rowCount(), 1);
        emptied->hide();
    }
    AddToTab(fm.TabSheet4, bending);

    auto* eccentric = new TEccentricCheckPage(fm.TabSheet5);
    eccentric->SectionSource = source;
    AdoptList(eccentric->ComboBox19, fm.ComboBox19);
    AdoptList(eccentric->ComboBox18, fm.ComboBox18);
    Adopt(eccentric->SpinEdit3, fm.SpinEdit3);
    Adopt(eccentric->Edit20, fm.Edit20);
    AdoptList(eccentric->ComboBox21, fm.ComboBox21);
    Adopt(eccentric->SpinEdit4, fm.SpinEdit4);
    Adopt(eccentric->Edit22, fm.Edit22);
    // The form's own bar-distance fields, filled from the dots, keep the page's guard.
    GuardNumberEdit(fm.Edit20, QStringLiteral("受压较大边点筋到上缘的中心距离"), kPositiveNumber);
    GuardNumberEdit(fm.Edit22, QStringLiteral("受拉区或受压较小边点筋到下缘的中心距离"), kPositiveNumber);
    AdoptButton(eccentric->ButtonCalc, fm.Button10, eccentric, &TEccentricCheckPage::PianXinShouYaJiSuan2);
    AddToTab(fm.TabSheet5, eccentric);

    auto* circle = new TCircularCheckPage(fm.TabSheet7);
    circle->SectionSource = source;
    AdoptList(circle->ComboBox23, fm.ComboBox23);
    AdoptList(circle->ComboBox22, fm.ComboBox22);
    fm.SpinEdit5->setValue(circle->SpinEdit5->value());
    Adopt(circle->SpinEdit5, fm.SpinEdit5);
    Adopt(circle->Edit28, fm.Edit28);
    GuardNumberEdit(fm.Edit28, QStringLiteral("点筋到边缘的中心距离"), kPositiveNumber);
    AdoptButton(circle->Button15, fm.Button15, circle, &TCircularCheckPage::Button15Click);
    AddToTab(fm.TabSheet7, circle);
}
