#include "sections/YaGanFm.h"
#include "forms/EditorDialog.h"
#include "StructureHelp.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/TextReport.h"
#include "forms/DialogSupport.h"

#include "sections/report/YaGanEWordFm.h"

#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QStringList Classes()
{
    return {QStringLiteral("a类截面"), QStringLiteral("b类截面"), QStringLiteral("c类截面"), QStringLiteral("d类截面")};
}

QStringList EndConditions()
{
    return {QStringLiteral("两端铰支u=1"), QStringLiteral("一端固定、另端自由u=2"), QStringLiteral("两端固定u=0.5"),
            QStringLiteral("一端固定、另端铰支u=0.7"), QStringLiteral("一端固定、另端可移动但不转动u=1")};
}

QComboBox* Combo(QWidget* parent, const char* name, const QStringList& items, int index)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->setCurrentIndex(index);
    return c;
}

QLineEdit* Edit(QWidget* parent, const char* name, const char* text)
{
    auto* e = new QLineEdit(QString::fromLatin1(text), parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

int IntPart(double v) { return TruncToInt(v, -1); }

} // namespace

TYaGanFm::TYaGanFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("YaGanFm"));
    setWindowTitle(QStringLiteral("压杆计算"));
    auto* box = new QGroupBox(QStringLiteral("压杆参数"), this);
    auto* grid = new QGridLayout(box);
    ComboBox4 = Combo(box, "ComboBox4", {QStringLiteral("实复式压杆"), QStringLiteral("格构式压杆")}, 0);
    ComboBox1 = Combo(box, "ComboBox1", {QStringLiteral("Q235"), QStringLiteral("Q345")}, 0);
    ComboBox2 = Combo(box, "ComboBox2", Classes(), 1);
    ComboBox3 = Combo(box, "ComboBox3", Classes(), 1);
    Edit1 = Edit(box, "Edit1", "6");
    Edit2 = Edit(box, "Edit2", "2000");
    Edit3 = Edit(box, "Edit3", "0");
    ComboBox5 = Combo(box, "ComboBox5", EndConditions(), 0);
    ComboBox6 = Combo(box, "ComboBox6", EndConditions(), 0);
    Label4 = new QLabel(QStringLiteral("相邻缀件中心距(m):"), box);
    Edit4 = Edit(box, "Edit4", "0.65");
    RadioButton1 = new QRadioButton(QStringLiteral("是缀条"), box);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("是缀板"), box);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    int row = 0;
    auto add = [&](const QString& caption, QWidget* w) {
        grid->addWidget(new QLabel(caption, box), row, 0);
        grid->addWidget(w, row++, 1);
    };
    add(QStringLiteral("压杆类型："), ComboBox4);
    add(QStringLiteral("材料："), ComboBox1);
    add(QStringLiteral("绕X-X截面类型："), ComboBox2);
    add(QStringLiteral("绕Y-Y截面类型："), ComboBox3);
    add(QStringLiteral("杆件长度(m)："), Edit1);
    add(QStringLiteral("轴力(kN)："), Edit2);
    add(QStringLiteral("削弱面积(m2):"), Edit3);
    add(QStringLiteral("绕X-X轴约束:"), ComboBox5);
    add(QStringLiteral("绕Y-Y轴约束:"), ComboBox6);
    grid->addWidget(Label4, row, 0);
    grid->addWidget(Edit4, row++, 1);
    // A member of no length, no compression or no batten spacing has no
    // stability to check; a weakened area below 0 adds to the section.
    GuardNumberEdit(Edit1, QStringLiteral("杆件长度(m)"), kPositiveNumber);
    GuardNumberEdit(Edit2, QStringLiteral("轴力(kN)"), kPositiveNumber);
    GuardNumberEdit(Edit3, QStringLiteral("削弱面积(m2)"), kNonNegativeNumber);
    GuardNumberEdit(Edit4, QStringLiteral("相邻缀件中心距(m)"), kPositiveNumber);
    grid->addWidget(RadioButton1, row, 0);
    grid->addWidget(RadioButton2, row++, 1);

    auto button = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    Button3 = button("Button3", QStringLiteral("确定(&O)"));
    Button4 = button("Button4", QStringLiteral("计算结果文档(&R)"));
    Button4->setProperty("tag", 100);
    Button1 = button("Button1", QStringLiteral("关闭(&C)"));
    Button2 = button("Button2", QStringLiteral("帮助(&H)"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Button3, Button4, Button1, Button2})
        buttons->addWidget(b);
    auto* main = new QVBoxLayout(this);
    main->addWidget(box);
    main->addLayout(buttons);

    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(Button4->property("tag").toInt()); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, [this] { ComboBox4Change(); });
}

void TYaGanFm::FormInitialLize()
{
    if (Olines.size() < 2)
        return;
    const TLine& first = Olines[1];
    ComboBox4->blockSignals(true);
    ComboBox4->setCurrentIndex(TruncToInt(double(RoundHalfEven(GetLineValue(first, QStringLiteral("YGTYP="))))));
    ComboBox4->blockSignals(false);
    Edit2->setText(QStringLiteral("2000"));
    Edit1->setText(QStringLiteral("6"));
    ComboBox6->setCurrentIndex(IntPart(GetLineValue(first, QStringLiteral("Lx="))));
    if (Olines.size() > 2 && IntPart(GetLineValue(Olines[2], QStringLiteral("BJ="))) == 100) {
        const TLine& s = Olines[2];
        auto v = [&](const char* key) { return GetLineValue(s, QString::fromLatin1(key)); };
        ComboBox6->setCurrentIndex(IntPart(v("d1=")));
        ComboBox2->setCurrentIndex(IntPart(v("d2=")));
        ComboBox5->setCurrentIndex(IntPart(v("d3=")));
        ComboBox4->blockSignals(true);
        ComboBox4->setCurrentIndex(IntPart(v("d4=")));
        ComboBox4->blockSignals(false);
        ComboBox3->setCurrentIndex(IntPart(v("d5=")));
        ComboBox1->setCurrentIndex(IntPart(v("d6=")));
        Edit1->setText(FloatToStr(v("d7=")));
        Edit2->setText(FloatToStr(v("d8=")));
        Edit4->setText(FloatToStr(v("d9=")));
        Edit3->setText(FloatToStr(v("d10=")));
        (v("d11=") == 1 ? RadioButton1 : RadioButton2)->setChecked(true);
    }
    // Open with the lattice inputs enabled whatever the type.
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Edit4, RadioButton1, RadioButton2})
        w->setEnabled(true);
}

TYaGanSettings TYaGanFm::Settings() const
{
    TYaGanSettings s;
    s.MemberType = ComboBox4->currentIndex();
    s.Material = ComboBox1->currentIndex();
    s.ClassX = ComboBox2->currentIndex();
    s.ClassY = ComboBox3->currentIndex();
    s.EndX = ComboBox5->currentIndex();
    s.EndY = ComboBox6->currentIndex();
    s.L = FieldValue(Edit1);
    s.N = FieldValue(Edit2);
    s.L01 = FieldValue(Edit4);
    s.WeakArea = FieldValue(Edit3);
    s.Lacing = RadioButton1->isChecked();
    return s;
}

void TYaGanFm::Publish(const TYaGanResult& r, bool lattice)
{
    LastResult = r;
    if (!r.Completed)
        return;
    if (!ExportOutWord) {
        ShowTextReport(r.Lines, this);
        return;
    }
    TYaGanEWordFm fm;
    FillYaGanReportInputs(fm, r);
    if (lattice)
        fm.Button3Click();
    else
        fm.Button1Click();
}

void TYaGanFm::ShiFuYaGanWenDingJsuan() { Publish(::ShiFuYaGanWenDingJsuan(Olines, Settings()), false); }

void TYaGanFm::GeGouShiYaGanWenDingJsuan()
{
    Publish(::GeGouShiYaGanWenDingJsuan(Olines, sideSecOlines, Settings()), true);
}

bool TYaGanFm::Button3Click()
{
    TYaGanSettings s;
    try {
        s = Settings();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONERROR);
        return false;
    }
    // From the dispatcher there is no separate copy: the object itself takes the settings.
    TOLines copy = copyOLines.size() > 1 ? copyOLines : Olines;
    if (copy.size() < 2)
        return false;
    const TPageStoreRollback keepPage;
    DeleteMylinesOlinesOfLine(copy[1]);
    TLine& line = copy[copy.size() > 2 ? 2 : 1];
    SetLineValue(line, QStringLiteral("BJ="), 100);
    SetLineValue(line, QStringLiteral("d1="), s.EndY);
    SetLineValue(line, QStringLiteral("d2="), s.ClassX);
    SetLineValue(line, QStringLiteral("d3="), s.EndX);
    SetLineValue(line, QStringLiteral("d4="), s.MemberType);
    SetLineValue(line, QStringLiteral("d5="), s.ClassY);
    SetLineValue(line, QStringLiteral("d6="), s.Material);
    SetLineValue(line, QStringLiteral("d7="), s.L);
    SetLineValue(line, QStringLiteral("d8="), s.N);
    SetLineValue(line, QStringLiteral("d9="), s.L01);
    SetLineValue(line, QStringLiteral("d10="), s.WeakArea);
    SetLineValue(line, QStringLiteral("d11="), s.Lacing ? 1 : 0);
    AppendOlinesToMylines(copy);
    (copyOLines.size() > 1 ? copyOLines : Olines) = copy;
    RedrawMainWindow();
    accept();
    return true;
}

void TYaGanFm::Button4Click(int tag)
{
    ExportOutWord = tag == 100;
    RunShowingMessages([this] {
        if (ComboBox4->currentIndex() == 1)
            GeGouShiYaGanWenDingJsuan();
        else
            ShiFuYaGanWenDingJsuan();
    });
    Button3Click();
}

void TYaGanFm::Button2Click() { ShowFormHelp(kStructureHelp); }

void TYaGanFm::ComboBox4Change()
{
    const bool lattice = ComboBox4->currentIndex() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Edit4, RadioButton1, RadioButton2})
        w->setEnabled(lattice);
}

void InstallYaGanEditor() { RegisterModalFormEditor<TYaGanFm>(QStringLiteral("TYaGanFm")); }
