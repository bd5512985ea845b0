#include "sections/SectionCheckGroups.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/SurveyReport.h"

#include "sections/BeamColumnCommand.h"
#include "sections/SecPropertyTable.h"

#include "canvas/Canvas.h"
#include "kernel/TextObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/CalcWarnings.h"
#include "records/DrawContext.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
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

} // namespace

TBeamColumnGroup::TBeamColumnGroup(QWidget* parent) : QGroupBox(QStringLiteral("压弯杆件计算"), parent)
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    auto edit = [&](const char* name, const QString& label, const char* text, const QString& hint = QString()) {
        auto* l = new QLabel(label, this);
        l->setToolTip(hint);
        auto* e = new QLineEdit(QString::fromLatin1(text), this);
        e->setObjectName(QString::fromLatin1(name));
        grid->addWidget(l, row, 0);
        grid->addWidget(e, row++, 1);
        return e;
    };
    auto combo = [&](const char* name, const QString& label, const QStringList& items, int index) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(items);
        c->setCurrentIndex(index);
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(c, row++, 1);
        return c;
    };
    const QString turn = QStringLiteral("逆时转的杆端弯矩为正");
    Edit8 = edit("Edit8", QStringLiteral("左端弯矩(kNm):"), "10", turn);
    Edit9 = edit("Edit9", QStringLiteral("右端弯矩(kNm):"), "-10", turn);
    Edit30 = edit("Edit30", QStringLiteral("杆件轴力(kNm):"), "10", QStringLiteral("压力为正"));
    Edit31 = edit("Edit31", QStringLiteral("杆件长度Lx(m):"), "10");
    ComboBox24 =
        combo("ComboBox24", QStringLiteral("材质:"), {QStringLiteral("Q235钢材"), QStringLiteral("Q345钢材")}, 0);
    Edit32 = edit("Edit32", QStringLiteral("缩性发展系数:"), "1.05");
    CheckBox1 = new QCheckBox(QStringLiteral("新建文档"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    grid->addWidget(CheckBox1, row++, 0, 1, 2);
    Edit33 = edit("Edit33", QStringLiteral("杆件长度Ly(m):"), "10");
    ComboBox25 = combo("ComboBox25", QStringLiteral("绕X-X截面类型："), Classes(), 1);
    ComboBox26 = combo("ComboBox26", QStringLiteral("绕Y-Y截面类型："), Classes(), 1);
    Button22 = new QPushButton(QStringLiteral("计算文档(&J)"), this);
    Button22->setObjectName(QStringLiteral("Button22"));
    grid->addWidget(Button22, row++, 0, 1, 2);
    connect(Button22, &QPushButton::clicked, this, [this] { Button22Click(); });
}

void TBeamColumnGroup::ShowStoredValues()
{
    if (Olines.size() < 3)
        return;
    const TLine& l = Olines[2];
    auto show = [&](QLineEdit* e, const char* key) {
        const QString k = QString::fromLatin1(key);
        if (l.lineStr.contains(k))
            e->setText(FloatToStr(GetLineValue(l, k)));
    };
    show(Edit8, "V1=");
    show(Edit9, "V2=");
    show(Edit30, "V3=");
    show(Edit31, "V4=");
    show(Edit32, "V7=");
    if (l.lineStr.contains(QStringLiteral("V6=")))
        ComboBox24->setCurrentIndex(TruncToInt(GetLineValue(l, QStringLiteral("V6="))));
}

bool TBeamColumnGroup::Button22Click()
{
    TBeamColumnInputs in;
    in.M1 = Edit8->text();
    in.M2 = Edit9->text();
    in.N = Edit30->text();
    in.L = Edit31->text();
    in.Grade = ComboBox24->currentIndex();
    in.GammaX = Edit32->text();
    in.NewDocument = CheckBox1->isChecked();
    in.ClassOther = ComboBox26->currentIndex();
    TOLines updated;
    const bool ok = RunShowingMessages([&] {
        TWordApp app;
        updated = RunBeamColumnCheck(app, Olines, in);
    });
    if (!ok || updated.size() < 2)
        return false;
    DeleteMylinesOlinesOfLine(Olines[1]);
    AppendOlinesToMylines(updated);
    Olines = updated;
    if (CloseForm)
        CloseForm();
    RedrawMainWindow();
    return true;
}

TSecPropertyGroup::TSecPropertyGroup(QWidget* parent) : QGroupBox(QStringLiteral("截面特性表"), parent)
{
    auto* grid = new QGridLayout(this);
    RadioButton1 = new QRadioButton(QStringLiteral("当前截面"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("所有截面"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    Button5 = new QPushButton(QStringLiteral("特性表(&B)"), this);
    Button5->setObjectName(QStringLiteral("Button5"));
    Button13 = new QPushButton(QStringLiteral("特性文本(&I)"), this);
    Button13->setObjectName(QStringLiteral("Button13"));
    Button13->setProperty("tag", 100);
    grid->addWidget(RadioButton1, 0, 0);
    grid->addWidget(RadioButton2, 0, 1);
    grid->addWidget(Button5, 1, 0);
    grid->addWidget(Button13, 1, 1);
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(Button5->property("tag").toInt()); });
    connect(Button13, &QPushButton::clicked, this, [this] { Button5Click(Button13->property("tag").toInt()); });
}

bool TSecPropertyGroup::Button5Click(int tag)
{
    TOLinesSet sections{TOLines()};
    if (RadioButton1->isChecked())
        sections.append(Olines);
    else
        ExtractOlinesSetByUseTypeFromActivePage(kSectionKind, QString(), sections);
    if (tag == 100) {
        QStringList lines;
        if (!RunShowingMessages([&] { lines = SecPropertyTextLines(sections); }))
            return false;
        ShowTextReport(lines, this);
        return true;
    }
    TOLines table;
    const bool ok = RunShowingMessages([&] {
        const double h = GetTableTextHeight();
        table = CreateSecPropertyTableOlines(MeasuringCanvas(), sections, h, DrawContext().FontShowMode.Height);
    });
    if (!ok)
        return false;
    AppendOlinesToMylines(table);
    if (CloseForm)
        CloseForm();
    RedrawMainWindow();
    return true;
}
