#include "TypeSecFm.h"
#include "StructureHelp.h"
#include "forms/DialogSupport.h"
#include "TypeGjFm.h"

#include "formhost/FormRunner.h"
#include "formhost/WindowHost.h"

#include "sections/SteelSections.h"
#include "sections/SteelShapes.h"
#include "sections/ShearCoefficient.h"
#include "sections/TypeBoxSection.h"
#include "sections/TypeSections.h"

#include "forms/GridWidgetAdapter.h"
#include "tempsupport/BoxSectionLoad.h"

#include "excel/ExcelOutput.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "tables/OlinesTables.h"
#include "objects/GeoPrimitives.h"
#include "frames/BoundFrames.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

struct TField
{
    const char16_t* label;
    double value;
};

QString Num(double v) { return FloatToStr(v); }

// The caption of a parameter edit, kept on the edit.
const char kFieldLabel[] = "fieldLabel";

// A page of the typical sections: the dimension picture and one edit per
// parameter beside it.
QGridLayout* ParameterGrid(QWidget* page, QLabel*& image, QList<QLineEdit*>& edits,
                           std::initializer_list<TField> fields)
{
    auto* row = new QHBoxLayout(page);
    image = new QLabel(page);
    image->setMinimumSize(360, 260);
    image->setAlignment(Qt::AlignCenter);
    row->addWidget(image, 1);
    auto* grid = new QGridLayout;
    row->addLayout(grid);
    int r = 0;
    for (const TField& f : fields) {
        grid->addWidget(new QLabel(QString::fromUtf16(f.label), page), r, 0);
        auto* e = new QLineEdit(Num(f.value), page);
        e->setObjectName(QStringLiteral("Edit%1_%2").arg(page->objectName()).arg(r + 1));
        e->setProperty(kFieldLabel, QString::fromUtf16(f.label));
        grid->addWidget(e, r, 1);
        edits.append(e);
        ++r;
    }
    return grid;
}

QSpinBox* Spin(QWidget* parent, int lo, int hi, int value)
{
    auto* s = new QSpinBox(parent);
    s->setRange(lo, hi);
    s->setValue(value);
    return s;
}

QLineEdit* LabelledEdit(QGridLayout* g, QWidget* parent, int row, const QString& label, const QString& text)
{
    g->addWidget(new QLabel(label, parent), row, 0);
    auto* e = new QLineEdit(text, parent);
    g->addWidget(e, row, 1);
    return e;
}

void SetEdits(const QList<QLineEdit*>& edits, const QList<double>& values)
{
    for (qsizetype i = 0; i < edits.size() && i < values.size(); ++i)
        edits[i]->setText(Num(values[i]));
}

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

// The designations of a catalogue as "规格:" lists them.
QStringList Designations(int type, bool numbered)
{
    int n = 0;
    switch (type) {
    case sstIBeam: n = IBeamCount(); break;
    case sstChannel: n = ChannelSteelCount(); break;
    case sstEqualAngle: n = EqualAngleCount(); break;
    case sstHBeam: n = HBeamCount(); break;
    default: n = UnequalAngleCount(); break;
    }
    QStringList items;
    for (int i = 1; i <= n; ++i) {
        const QString name = GetSteelShapeName(type, i);
        items << (numbered ? QStringLiteral("%1:%2").arg(i).arg(name) : name);
    }
    return items;
}

void Fill(QComboBox* box, const QStringList& items, int selected)
{
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(std::min(selected, int(items.size())) - 1);
}

// The name between < and > of a section's line 1.
QString SectionName(const TOLines& s)
{
    if (s.size() < 2)
        return {};
    static const QRegularExpression re(QStringLiteral("<([^>]*)>"));
    const QRegularExpressionMatch m = re.match(WholeLineText(s[1]));
    return m.hasMatch() ? m.captured(1) : QString();
}

void SetSectionName(TOLines& s, const QString& name)
{
    TSectionData d = GetSectionDataOfSecOlines(s);
    d.secName = name;
    SetSectionDataOfSecOlines(s, d);
}

const double kType10Defaults[17] = {12.2, 0.4,  1.4,   0.8,   2.1,  0.5,  0.9, 0.31, 0.6,
                                    0.3,  5.74, 0.249, 0.033, 0.35, 0.43, 0.3, 2.832};

// The table of the railway section with the defaults: rows "(1)" to "(17)".
TStringGridData Type10DefaultGrid()
{
    TStringGridData g(2, 18);
    g.SetCells(0, 0, QStringLiteral("序号"));
    g.SetCells(1, 0, QStringLiteral("数值"));
    for (int r = 1; r <= 17; ++r) {
        g.SetCells(0, r, QStringLiteral("(%1)").arg(r));
        g.SetCells(1, r, Num(kType10Defaults[r - 1]));
    }
    return g;
}

// The railway section drawn with its default table, each table row's
// number where that dimension is.
QImage DrawType10Picture()
{
    TStringGridData g = Type10DefaultGrid();
    const TOLines s = TBoxSectionLoad::GetBoxsectionOlinesForType10(
        SaveStringGridToOlines(GetLineFromTwoPoint({0, 0}, {1, 0}), g, 1));
    QImage image(520, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double scale = 36, x0 = 40, y0 = 40; // pixels per metre; the tip's top
    const auto at = [&](double x, double y) { return QPointF(x0 + x * scale, y0 - y * scale); };
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    for (qsizetype i = 1; i < s.size(); ++i)
        if (!s[i].lsDeleted)
            p.drawLine(at(s[i].Points[0].X, s[i].Points[0].Y), at(s[i].Points[1].X, s[i].Points[1].Y));
    p.setPen(Qt::blue);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    const struct
    {
        double x, y;
    } marks[17] = {{5.8, 0.55},  {0.0, 0.3},   {0.9, 0.3},    {0.2, -0.55}, {1.6, -0.9},  {3.0, -1.5},
                   {3.75, -0.2}, {4.6, -0.75}, {3.85, -1.95}, {4.5, -2.15}, {5.8, -3.15}, {-0.95, -0.05},
                   {0.95, -0.6}, {2.0, -0.25}, {5.8, -0.12},  {5.8, -2.58}, {12.45, -1.4}};
    for (int k = 0; k < 17; ++k)
        p.drawText(at(marks[k].x, marks[k].y), QStringLiteral("(%1)").arg(k + 1));
    return image;
}

const char16_t* const kPictures[6] = {u"典型截面.bmp",  u"典型截面1.bmp", u"典型截面2.bmp",
                                      u"典型截面3.bmp", u"典型截面4.bmp", u"典型截面5.bmp"};

} // namespace

double TTypeSecFm::Value(const QLineEdit* e)
{
    const double v = FieldValue(e);
    // A girder height at or below 0 turns the outline inside out.
    const QString label = e->property(kFieldLabel).toString();
    if (label == QStringLiteral("梁高:") && !(v > 0))
        throw TarvolaError(QStringLiteral("“%1”的值“%2”必须大于0，请重新输入！").arg(label, e->text().trimmed()));
    return v;
}

TTypeSecFm::TTypeSecFm(QWidget* parent, const QString& pictureFolder) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("TypeSecFm"));
    setWindowTitle(QStringLiteral("典型截面"));
    auto* top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    top->addWidget(PageControl1);
    const char16_t* captions[10] = {u"典型截面I",
                                    u"典型截面II",
                                    u"典型截面III",
                                    u"典型截面IV",
                                    u"T型截面",
                                    u"TT型截面",
                                    u"型钢、圆管、圆与矩形截面",
                                    u"",
                                    u"型钢组合截面",
                                    u" 铁路桥梁截面"};
    for (int i = 0; i < 10; ++i) {
        auto* page = new QWidget(PageControl1);
        page->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        TabSheets.append(page);
        PageControl1->addTab(page, QString::fromUtf16(captions[i]));
    }
    PageControl1->setTabVisible(7, false);
    Images.resize(6);

    // Page 1: type I.
    {
        QGridLayout* g = ParameterGrid(TabSheets[0], Images[0], EditsI,
                                       {{u"梁高:", 2.3},
                                        {u"底板宽:", 9},
                                        {u"顶板厚:", 0.3},
                                        {u"底板厚:", 0.25},
                                        {u"翼缘宽:", 2.5},
                                        {u"翼缘端厚:", 0.3},
                                        {u"顶梗腋宽:", 0.5},
                                        {u"顶梗腋高:", 0.3},
                                        {u"底梗腋宽:", 0.5},
                                        {u"底梗腋高:", 0.3},
                                        {u"翼缘变厚:", 0.3},
                                        {u"边腹板厚:", 0.6},
                                        {u"中腹板厚:", 0.6},
                                        {u"翼缘根部高:", 0.3},
                                        {u"翼缘根部宽:", 0}});
        // Every size of type I is a length: below 0 it folds the outline
        // over; the bottom, the plates and the side webs need a thickness.
        // The girder height keeps its own rule (Value).
        for (QLineEdit* e : EditsI.mid(1)) {
            const QString label = e->property(kFieldLabel).toString();
            const bool solid =
                label == u"底板宽:" || label == u"顶板厚:" || label == u"底板厚:" || label == u"边腹板厚:";
            GuardNumberEdit(e, label, solid ? kPositiveNumber : kNonNegativeNumber);
        }
        const int r = g->rowCount();
        SlopeEdit = LabelledEdit(g, TabSheets[0], r, QStringLiteral("桥面坡度(%):"), QStringLiteral("0"));
        g->addWidget(new QLabel(QStringLiteral("箱室数:"), TabSheets[0]), r + 1, 0);
        CellCountI = Spin(TabSheets[0], 1, 10, 2);
        g->addWidget(CellCountI, r + 1, 1);
        EndSection = new QCheckBox(QStringLiteral("端截面"), TabSheets[0]);
        g->addWidget(EndSection, r + 2, 0, 1, 2);
        Button1 = NewButton(TabSheets[0], "Button1", QStringLiteral("创建截面(&J)"));
        Button9 = NewButton(TabSheets[0], "Button9", QStringLiteral("钢筋布置(&B)"));
        g->addWidget(Button1, r + 3, 0);
        g->addWidget(Button9, r + 3, 1);
    }
    // Page 2: type II (entries 1..21; the cell count is the spin).
    {
        const TTypeSecIIParams q = DefaultTypeSecIIParams();
        QGridLayout* g = ParameterGrid(TabSheets[1], Images[1], EditsII,
                                       {{u"左端高:", q[1]},
                                        {u"右端高:", q[2]},
                                        {u"底板宽:", q[3]},
                                        {u"顶板厚:", q[4]},
                                        {u"底板厚:", q[5]},
                                        {u"左翼端厚:", q[6]},
                                        {u"右翼端厚:", q[7]},
                                        {u"顶梗腋宽:", q[8]},
                                        {u"顶梗腋高:", q[9]},
                                        {u"底梗腋宽:", q[10]},
                                        {u"底梗腋高:", q[11]},
                                        {u"左翼缘下缘端段宽:", q[12]},
                                        {u"左翼缘下缘端段高:", q[13]},
                                        {u"左翼缘下缘根段宽:", q[14]},
                                        {u"左翼缘下缘根段高:", q[15]},
                                        {u"右翼缘下缘端段宽:", q[16]},
                                        {u"右翼缘下缘端段高:", q[17]},
                                        {u"右翼缘下缘根段宽:", q[18]},
                                        {u"右翼缘下缘根段高:", q[19]},
                                        {u"边腹板厚:", q[20]},
                                        {u"中腹板厚:", q[21]}});
        const int r = g->rowCount();
        g->addWidget(new QLabel(QStringLiteral("箱室数:"), TabSheets[1]), r, 0);
        CellCountII = Spin(TabSheets[1], 1, 4, 2);
        g->addWidget(CellCountII, r, 1);
        Button4 = NewButton(TabSheets[1], "Button4", QStringLiteral("创建(&J)"));
        g->addWidget(Button4, r + 1, 0);
    }
    // Page 3: type III.
    {
        const TTypeSecIIIParams p = DefaultTypeSecIIIParams();
        QGridLayout* g = ParameterGrid(TabSheets[2], Images[2], EditsIII,
                                       {{u"左端高:", p[1]},
                                        {u"右端高:", p[2]},
                                        {u"底板宽:", p[3]},
                                        {u"顶板厚:", p[4]},
                                        {u"底板厚:", p[5]},
                                        {u"左翼端厚:", p[6]},
                                        {u"右翼端厚:", p[7]},
                                        {u"顶梗腋宽:", p[8]},
                                        {u"顶梗腋高:", p[9]},
                                        {u"底梗腋宽:", p[10]},
                                        {u"底梗腋高:", p[11]},
                                        {u"左翼缘下缘端段宽:", p[12]},
                                        {u"左翼缘下缘端段高:", p[13]},
                                        {u"左翼缘下缘根段宽:", p[14]},
                                        {u"左翼缘下缘根段高:", p[15]},
                                        {u"右翼缘下缘端段宽:", p[16]},
                                        {u"右翼缘下缘端段高:", p[17]},
                                        {u"右翼缘下缘根段宽:", p[18]},
                                        {u"右翼缘下缘根段高:", p[19]},
                                        {u"腹板厚:", p[20]},
                                        {u"左翼缘宽:", p[21]},
                                        {u"右翼缘宽:", p[22]}});
        Button5 = NewButton(TabSheets[2], "Button5", QStringLiteral("创建(&J)"));
        g->addWidget(Button5, g->rowCount(), 0);
    }
    // Page 4: type IV.
    {
        const TTypeSecIVParams p;
        QGridLayout* g = ParameterGrid(TabSheets[3], Images[3], EditsIV,
                                       {{u"底宽:", p.bottomW},
                                        {u"顶宽:", p.topW},
                                        {u"高度:", p.SecH},
                                        {u"h1:", p.h1},
                                        {u"h2:", p.h2},
                                        {u"w1:", p.w1},
                                        {u"腹板宽:", p.webW},
                                        {u"R=", p.R},
                                        {u"拱顶厚:", p.crownH},
                                        {u"底板厚:", p.btmPlateH},
                                        {u"底梗腋宽:", p.downGenLeiA},
                                        {u"底梗腋高:", p.downGenLeiB}});
        Button7 = NewButton(TabSheets[3], "Button7", QStringLiteral("创建(&J)"));
        g->addWidget(Button7, g->rowCount(), 0);
    }
    // Page 5: T.
    {
        const TTSectionParams p = DefaultTSectionParams();
        QGridLayout* g = ParameterGrid(TabSheets[4], Images[4], EditsT,
                                       {{u"马蹄宽:", p.txW},
                                        {u"梁高:", p.SecH},
                                        {u"腹板宽:", p.webW},
                                        {u"翼板厚:", p.topPlateH},
                                        {u"左翼板宽:", p.leftW},
                                        {u"左梗腋宽:", p.leftGenLeiW},
                                        {u"梗腋高:", p.leftGenLeiH},
                                        {u"右梗腋宽:", p.rightGenLeiW},
                                        {u"右翼板宽:", p.rightW},
                                        {u"马蹄梗腋高:", p.txGenLeiH},
                                        {u"马蹄高:", p.txH1}});
        Button6 = NewButton(TabSheets[4], "Button6", QStringLiteral("创建(&J)"));
        g->addWidget(Button6, g->rowCount(), 0);
    }
    // Page 6: TT.
    {
        const TTSectionParams p = DefaultTTSectionParams();
        QGridLayout* g = ParameterGrid(TabSheets[5], Images[5], EditsTT,
                                       {{u"腹板宽:", p.webW},
                                        {u"马蹄宽:", p.txW},
                                        {u"梁高:", p.SecH},
                                        {u"翼板厚:", p.topPlateH},
                                        {u"梗腋高:", p.leftGenLeiH},
                                        {u"左翼板宽:", p.leftW},
                                        {u"左肋左梗腋宽:", p.leftGenLeiW},
                                        {u"左肋右梗腋宽:", p.rightGenLeiW},
                                        {u"肋间翼板宽:", p.rightW},
                                        {u"右肋左梗腋宽:", p.leftGenLeiW1},
                                        {u"右肋右梗腋宽:", p.rightGenLeiW1},
                                        {u"右翼板宽:", p.rightW1},
                                        {u"马蹄高:", p.txH1},
                                        {u"马蹄梗腋高:", p.txGenLeiH}});
        Button8 = NewButton(TabSheets[5], "Button8", QStringLiteral("创建(&J)"));
        g->addWidget(Button8, g->rowCount(), 0);
    }
    // Page 7: steel shapes, tubes, circles, rectangles, angle combinations.
    {
        QWidget* page = TabSheets[6];
        auto* v = new QVBoxLayout(page);
        auto* shapes = new QGroupBox(QStringLiteral(" 型钢(GB 50017-2003)"), page);
        auto* g = new QGridLayout(shapes);
        g->addWidget(new QLabel(QStringLiteral("类型:"), shapes), 0, 0);
        ComboBox4 = new QComboBox(shapes);
        ComboBox4->addItems({QStringLiteral("热扎普通工字钢"), QStringLiteral("热扎普通槽钢"),
                             QStringLiteral("热扎等边角钢"), QStringLiteral("热扎H型钢"),
                             QStringLiteral("热扎不等边角钢（长边水平）"),
                             QStringLiteral("热扎不等边角钢（短边水平）")});
        g->addWidget(ComboBox4, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("规格:"), shapes), 1, 0);
        ComboBox5 = new QComboBox(shapes);
        g->addWidget(ComboBox5, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("截面数:"), shapes), 2, 0);
        ComboBox1 = new QComboBox(shapes);
        ComboBox1->addItems({QStringLiteral("1"), QStringLiteral("2")});
        g->addWidget(ComboBox1, 2, 1);
        Edit50 = LabelledEdit(g, shapes, 3, QStringLiteral("截面水平间距(mm)："), QStringLiteral("4"));
        GuardNumberEdit(Edit50, QStringLiteral("截面水平间距(mm)"), kNonNegativeNumber);
        Button46 = NewButton(shapes, "Button46", QStringLiteral("型钢截面特性表(&B)"));
        Button47 = NewButton(shapes, "Button47", QStringLiteral("所有型钢截面特性表(&A)"));
        Button47->setProperty("tag", 100);
        Button49 = NewButton(shapes, "Button49", QStringLiteral("创建截面对象(&M)"));
        g->addWidget(Button46, 4, 0);
        g->addWidget(Button47, 4, 1);
        g->addWidget(Button49, 5, 0);
        v->addWidget(shapes);

        auto* tubes = new QGroupBox(QStringLiteral("钢管截面和圆截面"), page);
        auto* t = new QGridLayout(tubes);
        TubeD = LabelledEdit(t, tubes, 0, QStringLiteral("钢管外直径(mm)："), QStringLiteral("48"));
        TubeT = LabelledEdit(t, tubes, 1, QStringLiteral("壁厚(mm)："), QStringLiteral("3.5"));
        Button13 = NewButton(tubes, "Button13", QStringLiteral("创建钢管截面(&G)"));
        t->addWidget(Button13, 2, 0);
        CircleD = LabelledEdit(t, tubes, 3, QStringLiteral("圆截面直径(mm)："), QStringLiteral("48"));
        Button10 = NewButton(tubes, "Button10", QStringLiteral("创建圆截面(&Y)"));
        GuardNumberEdit(TubeD, QStringLiteral("钢管外直径(mm)"), kPositiveNumber);
        GuardNumberEdit(TubeT, QStringLiteral("壁厚(mm)"), kPositiveNumber);
        GuardNumberEdit(CircleD, QStringLiteral("圆截面直径(mm)"), kPositiveNumber);
        t->addWidget(Button10, 4, 0);
        v->addWidget(tubes);

        auto* rect = new QGroupBox(QStringLiteral("矩形截面"), page);
        auto* rg = new QGridLayout(rect);
        RectW = LabelledEdit(rg, rect, 0, QStringLiteral("宽度(mm)："), QStringLiteral("48"));
        RectH = LabelledEdit(rg, rect, 1, QStringLiteral("高度(mm)："), QStringLiteral("3.5"));
        Button39 = NewButton(rect, "Button39", QStringLiteral("创建矩形截面(&J)"));
        GuardNumberEdit(RectW, QStringLiteral("宽度(mm)"), kPositiveNumber);
        GuardNumberEdit(RectH, QStringLiteral("高度(mm)"), kPositiveNumber);
        rg->addWidget(Button39, 2, 0);
        v->addWidget(rect);

        auto* angles = new QGroupBox(QStringLiteral("万能杆件"), page);
        auto* ag = new QHBoxLayout(angles);
        const char16_t* hints[7] = {u"2∠100×100×12", u"4∠100×100×12", u"2∠75×75×8", u"4∠75×75×8",
                                    u"2∠75×75×8",    u"∠75×75×8",     u""};
        for (int i = 0; i < 7; ++i) {
            auto* b = new QToolButton(angles);
            b->setObjectName(QStringLiteral("ToolButton%1").arg(i + 1));
            b->setToolTip(QString::fromUtf16(hints[i]));
            b->setText(i < 6 ? QString::fromUtf16(hints[i]) : QStringLiteral("…"));
            ag->addWidget(b);
            AngleButtons.append(b);
        }
        AxialButton = NewButton(angles, "Button40", QStringLiteral("允许轴力(&Z)"));
        ag->addWidget(AxialButton);
        v->addWidget(angles);
    }
    // Page 9: combined steel sections.
    {
        QWidget* page = TabSheets[8];
        auto* v = new QVBoxLayout(page);
        auto* box = new QGroupBox(QStringLiteral("型钢组合截面"), page);
        auto* g = new QGridLayout(box);
        g->addWidget(new QLabel(QStringLiteral("类型:"), box), 0, 0);
        ComboBox6 = new QComboBox(box);
        ComboBox6->addItems(
            {QStringLiteral("热扎普通工字钢（GB50017-2003）"), QStringLiteral("热扎普通槽钢(GB50017-2003)")});
        g->addWidget(ComboBox6, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("规格:"), box), 1, 0);
        ComboBox7 = new QComboBox(box);
        g->addWidget(ComboBox7, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("截面数:"), box), 2, 0);
        ComboBox8 = new QComboBox(box);
        ComboBox8->addItems({QStringLiteral("1"), QStringLiteral("2")});
        g->addWidget(ComboBox8, 2, 1);
        Edit60 = LabelledEdit(g, box, 3, QStringLiteral("截面水平净距(mm)："), QStringLiteral("10"));
        Edit61 = LabelledEdit(g, box, 4, QStringLiteral("顶加强板宽度(mm)："), QStringLiteral("120"));
        Edit62 = LabelledEdit(g, box, 5, QStringLiteral("顶加强板高度(mm)："), QStringLiteral("10"));
        Edit63 = LabelledEdit(g, box, 6, QStringLiteral("底加强板宽度(mm)："), QStringLiteral("120"));
        Edit64 = LabelledEdit(g, box, 7, QStringLiteral("底加强板高度(mm)："), QStringLiteral("10"));
        // A negative gap or plate size overlaps the parts or turns a plate inside out.
        for (auto [e, caption] : {std::pair{Edit60, u"截面水平净距(mm)"},
                                  {Edit61, u"顶加强板宽度(mm)"},
                                  {Edit62, u"顶加强板高度(mm)"},
                                  {Edit63, u"底加强板宽度(mm)"},
                                  {Edit64, u"底加强板高度(mm)"}})
            GuardNumberEdit(e, QString::fromUtf16(caption), kNonNegativeNumber);
        CheckBox2 = new QCheckBox(QStringLiteral("槽钢口相对"), box);
        g->addWidget(CheckBox2, 8, 0, 1, 2);
        Button53 = NewButton(box, "Button53", QStringLiteral("创建组合截面(&J)"));
        g->addWidget(Button53, 9, 0);
        v->addWidget(box);
    }
    // Page 10: the railway box-girder section.
    {
        QWidget* page = TabSheets[9];
        auto* row = new QHBoxLayout(page);
        Image10 = new QLabel(page);
        Image10->setObjectName(QStringLiteral("Image10"));
        Image10->setPixmap(QPixmap::fromImage(DrawType10Picture()));
        row->addWidget(Image10, 1);
        auto* v = new QVBoxLayout;
        StringGrid1 = new QTableWidget(page);
        StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
        GridToTableWidget(Type10DefaultGrid(), *StringGrid1);
        StringGrid1->setMinimumHeight(17 * 24);
        v->addWidget(StringGrid1);
        Button12 = NewButton(page, "Button12", QStringLiteral("截面创建(&J)"));
        v->addWidget(Button12);
        row->addLayout(v);
    }

    HelpButton = NewButton(this, "HelpButton", QStringLiteral("帮助(&H)"));
    CloseButton = NewButton(this, "CloseButton", QStringLiteral("关闭(&C)"));
    top->addLayout(ButtonRow({HelpButton, CloseButton}));

    // FormCreate: page 1 shown, the pictures, the catalogue lists.
    PageControl1->setCurrentIndex(0);
    const QString folder = pictureFolder.isEmpty() ? QDir(GetExePath()).filePath(QStringLiteral("bmp")) : pictureFolder;
    for (int i = 0; i < 6; ++i) {
        QPixmap pic;
        const QString file = QDir(folder).filePath(QString::fromUtf16(kPictures[i]));
        // A missing picture leaves its place empty; the dialog still opens.
        if (!QFileInfo(file).isFile() || !pic.load(file)) {
            MissingPictures << QStringLiteral("bmp/") + QString::fromUtf16(kPictures[i]);
            continue;
        }
        Images[i]->setPixmap(pic.scaled(Images[i]->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    const QStringList iBeams = Designations(sstIBeam, false);
    Fill(ComboBox5, iBeams, 25);
    Fill(ComboBox7, iBeams, 25);

    const auto guard = [](auto f) { return [f] { RunShowingMessages(f); }; };
    connect(Button1, &QPushButton::clicked, this, guard([this] { Button1Click(); }));
    connect(Button9, &QPushButton::clicked, this, guard([this] { Button9Click(); }));
    connect(Button4, &QPushButton::clicked, this, guard([this] { Button4Click(); }));
    connect(Button5, &QPushButton::clicked, this, guard([this] { Button5Click(); }));
    connect(Button7, &QPushButton::clicked, this, guard([this] { Button7Click(); }));
    connect(Button6, &QPushButton::clicked, this, guard([this] { Button6Click(); }));
    connect(Button8, &QPushButton::clicked, this, guard([this] { Button8Click(); }));
    connect(Button49, &QPushButton::clicked, this, guard([this] { Button49Click(); }));
    connect(Button46, &QPushButton::clicked, this, guard([this] { Button46Click(false); }));
    connect(Button47, &QPushButton::clicked, this, guard([this] { Button46Click(true); }));
    connect(Button13, &QPushButton::clicked, this, guard([this] { Button13Click(); }));
    connect(Button10, &QPushButton::clicked, this, guard([this] { Button10Click(); }));
    connect(Button39, &QPushButton::clicked, this, guard([this] { Button39Click(); }));
    connect(Button53, &QPushButton::clicked, this, guard([this] { Button53Click(); }));
    connect(Button12, &QPushButton::clicked, this, guard([this] { Button12Click(); }));
    for (int i = 0; i < 6; ++i)
        connect(AngleButtons[i], &QToolButton::clicked, this, guard([this, i] { AngleClick(i); }));
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, [this] { ComboBox4Change(); });
    connect(ComboBox6, &QComboBox::currentIndexChanged, this, [this] { ComboBox6Change(); });
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowFormHelp(kStructureHelp); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { reject(); });
}

void TTypeSecFm::closeEvent(QCloseEvent* event)
{
    ResetDrawingModesAndSelection();
    TEditorDialog::closeEvent(event);
}

void TTypeSecFm::ShowOnlyPage(int index)
{
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, i == index);
    if (index >= 0)
        PageControl1->setCurrentIndex(index);
}

void TTypeSecFm::FormInitialization()
{
    if (Olines.size() < 2)
        return;
    Line0 = Olines[0];
    basePt = Olines[1].ExtractPoint(0);
    const TLine& l = Olines[1];
    const int type = int(std::trunc(Key(l, "typeSec=")));
    switch (type) {
    case 1:
        SetEdits(EditsI, {Key(l, "SecH="), Key(l, "btmWidth="), Key(l, "topPlateH="), Key(l, "btmPlateH="),
                          Key(l, "flangeW="), Key(l, "flangeH="), Key(l, "upGenleiA="), Key(l, "upGenleiB="),
                          Key(l, "downGenleiA="), Key(l, "downGenleiB="), Key(l, "outerGenLeiH="), Key(l, "SideWebW="),
                          Key(l, "midWebW="), Key(l, "D15="), Key(l, "outH=")});
        SlopeEdit->setText(Num(Key(l, "poDu=")));
        CellCountI->setValue(int(std::trunc(Key(l, "cellCount="))));
        break;
    case 2: {
        QList<double> v;
        for (int k = 1; k <= 21; ++k)
            v << Key(l, kTypeSecIIKeys[size_t(k)]);
        SetEdits(EditsII, v);
        CellCountII->setValue(int(std::trunc(Key(l, "cellCount="))));
        break;
    }
    case 3: {
        QList<double> v;
        for (int k = 1; k <= 22; ++k)
            v << Key(l, kTypeSecIIIKeys[size_t(k)]);
        SetEdits(EditsIII, v);
        break;
    }
    case 4: {
        const TTypeSecIVParams p = ReadTypeSecIVParams(l);
        SetEdits(EditsIV, {p.bottomW, p.topW, p.SecH, p.h1, p.h2, p.w1, p.webW, p.R, p.crownH, p.btmPlateH,
                           p.downGenLeiA, p.downGenLeiB});
        break;
    }
    case 5: {
        const TTSectionParams p = ReadTSectionParams(l);
        SetEdits(EditsT, {p.txW, p.SecH, p.webW, p.topPlateH, p.leftW, p.leftGenLeiW, p.leftGenLeiH, p.rightGenLeiW,
                          p.rightW, p.txGenLeiH, p.txH1});
        break;
    }
    case 6: {
        const TTSectionParams p = ReadTSectionParams(l);
        SetEdits(EditsTT, {p.webW, p.txW, p.SecH, p.topPlateH, p.leftGenLeiH, p.leftW, p.leftGenLeiW, p.rightGenLeiW,
                           p.rightW, p.leftGenLeiW1, p.rightGenLeiW1, p.rightW1, p.txH1, p.txGenLeiH});
        break;
    }
    case 10: {
        TStringGridData g = Type10DefaultGrid();
        LoadStringGridFromOlines(Olines, g, 1);
        for (int r = 1; r < g.RowCount(); ++r)
            g.SetCells(0, r, QStringLiteral("(%1)").arg(r));
        GridToTableWidget(g, *StringGrid1);
        break;
    }
    default: break;
    }
}

TUserDefPoint TTypeSecFm::origin() const { return dirLine.ExtractPoint(0); }

void TTypeSecFm::finish()
{
    accept();
    RedrawMainWindow();
}

void TTypeSecFm::placeNew(const TOLines& section)
{
    AppendOlinesToMylines(section);
    finish();
}

void TTypeSecFm::placeReplacing(TOLines section)
{
    const TPageStoreRollback keepPage;
    if (editing()) {
        const TUserDefPoint oldCorner = GetOlinesTopLeftPoint(Olines);
        section = MoveOlines(section, GetOlinesTopLeftPoint(section), oldCorner);
        section[0] = Line0;
        DeleteMylinesOlinesOfLine(Olines[1]);
    } else {
        section = MoveOlines(section, GetOlinesTopLeftPoint(section), origin());
    }
    placeNew(section);
}

namespace {

TTypeSecIParams ReadTypeI(const QList<QLineEdit*>& e, const QSpinBox* cells, const QLineEdit* slope)
{
    TTypeSecIParams p{};
    for (int k = 0; k < 13; ++k)
        p[size_t(k + 1)] = TTypeSecFm::Value(e[k]);
    p[14] = cells->value();
    p[15] = TTypeSecFm::Value(e[13]);
    p[16] = std::fabs(TTypeSecFm::Value(slope));
    p[17] = TTypeSecFm::Value(e[14]);
    return p;
}

QList<double> Values(const QList<QLineEdit*>& edits)
{
    QList<double> v;
    for (const QLineEdit* e : edits)
        v << TTypeSecFm::Value(e);
    return v;
}

} // namespace

void TTypeSecFm::Button1Click()
{
    const TTypeSecIParams p = ReadTypeI(EditsI, CellCountI, SlopeEdit);
    const TUserDefPoint at = editing() ? basePt : origin();
    TOLines section;
    CreateTypeSectionOLines1(p, at, section);
    SetLineValue(section[1], QStringLiteral("typeSec="), 1);
    if (EndSection->isChecked()) {
        TOLines end;
        CreateTypeSectionOfParameterOlines(at, section, end);
        section = end;
    }
    if (editing()) {
        section[0] = Line0;
        ReplaceMylinesOlinesOfLine(Olines[1], section);
        finish();
        return;
    }
    placeNew(section);
}

void TTypeSecFm::Button9Click()
{
    // The layout works on the plain outline of 8 lines: no flange-root
    // segment and no deck slope.
    TTypeSecIParams p = ReadTypeI(EditsI, CellCountI, SlopeEdit);
    p[15] = p[16] = p[17] = 0;
    const TUserDefPoint at = editing() ? basePt : origin();
    TOLines section;
    CreateTypeSectionOLines1(p, at, section);
    SetLineValue(section[1], QStringLiteral("typeSec="), 1);
    TOLines placed = section;
    if (EndSection->isChecked())
        CreateTypeSectionOfParameterOlines(at, section, placed); // writes "endSec=" 1 on the section
    hide();
    if (editing()) {
        placed[0] = Line0;
        ReplaceMylinesOlinesOfLine(Olines[1], placed);
    } else {
        AppendOlinesToMylines(placed);
    }
    RedrawMainWindow();
    TTypeGjFm gj(HostDialogParent());
    gj.typeSecOlines = section;
    ShowFormModal(gj);
    accept();
}

void TTypeSecFm::Button4Click()
{
    const QList<double> v = Values(EditsII);
    TTypeSecIIParams q{};
    for (int k = 0; k < 21; ++k)
        q[size_t(k + 1)] = v[k];
    q[22] = CellCountII->value();
    TOLines section;
    if (!CreateTypeSectionOLines2(q, origin(), section))
        return;
    SetLineValue(section[1], QStringLiteral("typeSec="), 2);
    placeReplacing(section);
}

void TTypeSecFm::Button5Click()
{
    const QList<double> v = Values(EditsIII);
    TTypeSecIIIParams r{};
    for (int k = 0; k < 22; ++k)
        r[size_t(k + 1)] = v[k];
    TOLines section;
    if (!CreateTypeSectionOLines3(r, origin(), section))
        return;
    SetLineValue(section[1], QStringLiteral("typeSec="), 3);
    placeReplacing(section);
}

void TTypeSecFm::Button7Click()
{
    const QList<double> v = Values(EditsIV);
    TTypeSecIVParams p;
    p.bottomW = v[0];
    p.topW = v[1];
    p.SecH = v[2];
    p.h1 = v[3];
    p.h2 = v[4];
    p.w1 = v[5];
    p.webW = v[6];
    p.R = v[7];
    p.crownH = v[8];
    p.btmPlateH = v[9];
    p.downGenLeiA = v[10];
    p.downGenLeiB = v[11];
    TOLines section;
    CreateTypeSectionOLines4(p, origin(), section);
    SetLineValue(section[1], QStringLiteral("typeSec="), 4);
    placeReplacing(section);
}

void TTypeSecFm::Button6Click()
{
    const QList<double> v = Values(EditsT);
    TTSectionParams p;
    p.txW = v[0];
    p.SecH = v[1];
    p.webW = v[2];
    p.topPlateH = v[3];
    p.leftW = v[4];
    p.leftGenLeiW = v[5];
    p.leftGenLeiH = v[6];
    p.rightGenLeiW = v[7];
    p.rightW = v[8];
    p.txGenLeiH = v[9];
    p.txH1 = v[10];
    TOLines section;
    CreateTypeSectionOLines5(p, origin(), section);
    SetLineValue(section[1], QStringLiteral("typeSec="), 5);
    placeReplacing(section);
}

void TTypeSecFm::Button8Click()
{
    const QList<double> v = Values(EditsTT);
    TTSectionParams p;
    p.webW = v[0];
    p.txW = v[1];
    p.SecH = v[2];
    p.topPlateH = v[3];
    p.leftGenLeiH = v[4];
    p.leftW = v[5];
    p.leftGenLeiW = v[6];
    p.rightGenLeiW = v[7];
    p.rightW = v[8];
    p.leftGenLeiW1 = v[9];
    p.rightGenLeiW1 = v[10];
    p.rightW1 = v[11];
    p.txH1 = v[12];
    p.txGenLeiH = v[13];
    TOLines section;
    CreateTypeSectionOLines6(p, origin(), section);
    SetLineValue(section[1], QStringLiteral("typeSec="), 6);
    placeReplacing(section);
}

void TTypeSecFm::ComboBox4Change()
{
    const int type = ComboBox4->currentIndex() + 1;
    const int selected = type == sstIBeam || type == sstChannel ? 13 : 20;
    Fill(ComboBox5, Designations(type, type == sstHBeam), selected);
}

void TTypeSecFm::ComboBox6Change()
{
    Fill(ComboBox7, Designations(ComboBox6->currentIndex() == 0 ? sstIBeam : sstChannel, false), 13);
}

void TTypeSecFm::Button49Click()
{
    const int type = ComboBox4->currentIndex();
    const int index = ComboBox5->currentIndex() + 1;
    const int count = ComboBox1->currentIndex() + 1;
    const double spacing = Value(Edit50) / 1000;
    TOLines s = CreateSteelShapeSecOlines(type + 1, index, count, origin(), spacing);
    if (s.size() < 2)
        return;
    TLine& l = s[1];
    SetLineValue(l, QStringLiteral("em="), 2.06e8);
    SetLineValue(l, QStringLiteral("r="), 78);
    SetLineValue(l, QStringLiteral("nSec="), count);
    SetLineValue(l, QStringLiteral("dis="), spacing);
    SetLineValue(l, QStringLiteral("xgLx="), type + 1);
    SetLineValue(l, QStringLiteral("xgGg="), index);
    placeNew(s);
}

void TTypeSecFm::Button46Click(bool all)
{
    const int type = ComboBox4->currentIndex() + 1;
    // The table covers the shapes with symmetric properties; the unequal
    // angles are listed with their own builder as well.
    const int count = ComboBox1->currentIndex() + 1;
    const double spacing = Value(Edit50) / 1000;
    TStrTable t{QStringList(),
                {QString(), QStringLiteral("名称"), QStringLiteral("惯性矩Iz(cm4)"), QStringLiteral("惯性矩Iy(cm4)"),
                 QStringLiteral("面积A(cm2)"), QStringLiteral("形心Yc(cm)"), QStringLiteral("形心Zc(cm)"),
                 QStringLiteral("截面高H(cm)")}};
    const int first = all ? 1 : ComboBox5->currentIndex() + 1;
    const int last = all ? ComboBox5->count() : first;
    for (int i = first; i <= last; ++i) {
        const TOLines s = CreateSteelShapeSecOlines(type, i, count, TUserDefPoint(0, 0), spacing);
        if (s.size() < 2)
            continue;
        const TSectionData d = GetSectionDataOfSecOlines(s);
        QString name = SectionName(s);
        if (name.isEmpty())
            name = d.secName;
        t.append({QString(), name, Num(d.Iyc * 1e8), Num(d.Ixc * 1e8), Num(d.Area * 1e4), Num(d.secYx * 100),
                  Num(d.xc * 100), Num((d.secYx + d.secYs) * 100)});
    }
    ShowStrArrayInExcel(t, int(t.size()), int(t[1].size()));
}

namespace {

void MarkSteelOutline(TOLines& s, const QString& name, bool tube)
{
    if (High(s) < 1)
        throw TarvolaError(QStringLiteral("截面尺寸无法生成截面，操作失败！"));
    SetSectionName(s, name);
    SetLineValue(s[1], QStringLiteral("SH="), 1);
    if (tube)
        SetLineValue(s[1], QStringLiteral("isSymbol="), 8);
    for (qsizetype i = 1; i < s.size(); ++i) {
        s[i].LineColor = 255;
        s[i].LineGroupUseType = kSectionKind;
    }
}

} // namespace

void TTypeSecFm::Button13Click()
{
    const double d = Value(TubeD), t = Value(TubeT);
    // A wall as thick as the radius leaves no tube.
    if (!(t < d / 2))
        throw TarvolaError(
            QStringLiteral("“壁厚(mm)”的值“%1”必须小于钢管外直径的一半，请重新输入！").arg(TubeT->text().trimmed()));
    const TUserDefPoint c = origin();
    TOLines outline{TLine(), CreateCircleLine(c, d / 2000), CreateCircleLine(c, d / 2000 - t / 1000)};
    TOLines s = CreateSectionOlinesFromOutline(outline, true);
    MarkSteelOutline(s, QStringLiteral("钢管截面"), true);
    placeNew(s);
}

void TTypeSecFm::Button10Click()
{
    TOLines outline{TLine(), CreateCircleLine(origin(), Value(CircleD) / 2000)};
    TOLines s = CreateSectionOlinesFromOutline(outline, true);
    MarkSteelOutline(s, QStringLiteral("园截面"), false);
    placeNew(s);
}

void TTypeSecFm::Button39Click()
{
    TOLines s =
        CreateSectionOlinesFromOutline(CreateRectOlines(origin(), Value(RectW) / 1000, Value(RectH) / 1000), true);
    MarkSteelOutline(s, QStringLiteral("矩形截面"), false);
    placeNew(s);
}

void TTypeSecFm::Button53Click()
{
    const int kind = ComboBox6->currentIndex() + 1;
    const int count = ComboBox8->currentIndex() + 1;
    const QString designation = ComboBox7->currentText();
    const int index = GetSteelShapeIndex(designation);
    const double spacing = Value(Edit60) / 1000;
    const double topW = Value(Edit61) / 1000, topH = Value(Edit62) / 1000;
    const double btmW = Value(Edit63) / 1000, btmH = Value(Edit64) / 1000;
    if (index < 1)
        throw TarvolaError(QStringLiteral("型钢规格“%1”不在组合截面的型钢表中，操作失败！").arg(designation));
    // The builder takes the bottom plate first, then the top plate (W1 × H1).
    TOLines s = CreateCombinedSteelSecOlines(kind, index, count, spacing, btmH, btmW, topH, topW,
                                             CheckBox2->isChecked() ? 1 : 0);
    if (s.size() < 2)
        return;
    SetOlinesQieYingLiK(s);
    s = MoveOlines(s, GetOlinesTopLeftPoint(s), origin());
    QString name = kind == 1 ? QStringLiteral("组合工字钢") : QStringLiteral("组合槽钢");
    if (count > 1)
        name += QString::number(count);
    SetSectionName(s, name + designation);
    SetLineValue(s[1], QStringLiteral("SH="), 1);
    placeNew(s);
}

void TTypeSecFm::AngleClick(int which)
{
    const int entry = which < 2 ? 54 : 38;
    TOLines angle;
    CreateEqualAngleSecOlines(origin(), entry, 1, 0, angle);
    if (angle.size() < 2)
        return;
    if (which == 5) {
        placeNew(angle);
        return;
    }
    const TUserDefPoint bl = GetOlinesBottomLeftPoint(angle);
    const TLine v = GetLineFromTwoPoint({bl.X - 0.002, bl.Y}, {bl.X - 0.002, bl.Y + 1});
    const TLine h = GetLineFromTwoPoint({bl.X, bl.Y - 0.002}, {bl.X + 1, bl.Y - 0.002});
    const auto part = [](const TOLines& o) {
        TOLines outline{TLine()};
        for (qsizetype i = 1; i < o.size(); ++i) {
            TLine l = o[i];
            ClearLineStrAndTags(l);
            outline.append(l);
        }
        return CreateSectionOlinesFromOutline(outline, true);
    };
    const TOLines inV = GetMirrorOlines(angle, v);
    const TOLines inVH = GetMirrorOlines(inV, h);
    const TOLines inH = GetMirrorOlines(angle, h);
    TOLinesSet parts{TOLines(), angle};
    const bool four = which == 1 || which == 3;
    if (which == 4)
        parts.append(part(inV));
    else if (four)
        parts << part(inV) << part(inVH) << part(inH);
    else
        parts.append(part(inVH));
    TOLines s = CreateCompositeSecOlines(parts);
    if (s.size() < 2)
        return;
    SetSectionName(s, (four ? QStringLiteral("4") : QStringLiteral("2")) + SectionName(angle));
    placeNew(s);
}

void TTypeSecFm::Button12Click()
{
    // Empty cells count as 0, as the table is stored.
    const TOLines table = SaveStringGridToOlines(GetLineFromTwoPoint({0, 0}, {1, 0}), *StringGrid1, 1);
    placeReplacing(TBoxSectionLoad::GetBoxsectionOlinesForType10(table));
}

void InstallTypeSecEditor()
{
    RegisterObjectEditor(QStringLiteral("TTypeSecFm"), [](const TObjectEditorRequest& q, const TOLines& olines) {
        TTypeSecFm fm(HostDialogParent());
        if (q.PageIndex >= -1)
            fm.ShowOnlyPage(q.PageIndex);
        fm.Olines = olines;
        fm.FormInitialization();
        TObjectEditorResult r;
        r.ModalResult = ShowFormModal(fm);
        r.Olines = fm.Olines;
        return r;
    });
}

void OpenTypeSecFmOnLine(const TLine& dirLine)
{
    TTypeSecFm fm(HostDialogParent());
    fm.dirLine = dirLine;
    ShowFormModal(fm);
}
