// The rebar variant of the tendon dialog: its page, opening on a bar, the
// bar built from the page and the quantity query.
#include "LeaderLineYylFm.h"
#include "forms/EditorDialog.h"
#include "LeaderLineYylFmHelpers.h"

#include "BridgeFormSteps.h"
#include "objects/GeoEquality.h"
#include "sections/BarRounding.h"
#include "sections/ClosedOutlines.h"
#include "sections/GjData.h"
#include "kernel/LineMeasure.h"
#include "formhost/TextReport.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DrawingModes.h"
#include "formhost/WindowHost.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tendons/GjEditBars.h"
#include "tendons/TendonObject.h"
#include "project/ProjectManagerEx.h"
#include "objects/GeoPrimitives.h"
#include "kernel/LineConstruct.h"
#include "plot/PlotLine.h"
#include "lines/OlinesIntersections.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"

#include <QPlainTextEdit>
#include <QMenu>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace LeaderLineYyl;

void TLeaderLineYylFm::BuildRebarPage()
{
    // 钢筋属性: the rebar variant's page.
    QWidget* page = m_pages[QStringLiteral("钢筋属性")];
    auto* l = new QVBoxLayout(page);
    StringGrid1 = Grid(page,
                       {QStringLiteral("线段序号"), QStringLiteral(" a"), QStringLiteral(" b"), QStringLiteral(" r"),
                        QStringLiteral(" Lmax")},
                       2);
    l->addWidget(StringGrid1);
    auto* f = new QFormLayout;
    ComboBox2 = new QComboBox(page);
    ComboBox2->addItems({QStringLiteral("JTG D62-2004:R235"), QStringLiteral("JTG D62-2004:HRB335"),
                         QStringLiteral("JTG D62-2004:HRB400"), QStringLiteral("JTG D62-2004:KL400")});
    f->addRow(QStringLiteral("钢筋类别："), ComboBox2);
    ComboBox3 = new QComboBox(page);
    for (const char* d : {"6", "8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "32", "36", "40", "50"})
        ComboBox3->addItem(QString::fromLatin1(d));
    f->addRow(QStringLiteral("钢筋直径(mm)："), ComboBox3);
    SpinEdit2 = new QSpinBox(page);
    SpinEdit2->setRange(1, 10000);
    f->addRow(QStringLiteral("钢筋根数："), SpinEdit2);
    Edit22 = new QLineEdit(QStringLiteral("N1"), page);
    f->addRow(QStringLiteral("钢筋编号："), Edit22);
    Edit13 = new QLineEdit(QStringLiteral("0"), page);
    Label13 = new QLabel(QStringLiteral("首段钢筋长度："), page);
    f->addRow(Label13, Edit13);
    Edit1 = new QLineEdit(QStringLiteral("0"), page);
    Label18 = new QLabel(QStringLiteral("末段钢筋长度："), page);
    f->addRow(Label18, Edit1);
    Edit2 = new QLineEdit(QStringLiteral("0.1"), page);
    f->addRow(QStringLiteral("钢筋间距："), Edit2);
    CheckBox1 = new QCheckBox(QStringLiteral("显示钢筋线段要素"), page);
    f->addRow(CheckBox1);
    l->addLayout(f);
    auto* box = new QGroupBox(QStringLiteral("钢筋显示方式"), page);
    auto* bl = new QHBoxLayout(box);
    RadioGroup3 = Radios(box, bl, {QStringLiteral("显示钢筋"), QStringLiteral("显示导线")});
    RadioGroup3->button(0)->setChecked(true);
    l->addWidget(box);
    auto* row = new QHBoxLayout;
    Button9 = new QPushButton(QStringLiteral("属性查询(&Q)"), page);
    Button23 = new QPushButton(QStringLiteral("创建或修改(&J)"), page);
    Button9->setObjectName(QStringLiteral("Button9"));
    Button23->setObjectName(QStringLiteral("Button23"));
    row->addWidget(Button9);
    row->addStretch();
    row->addWidget(Button23);
    l->addLayout(row);
    connect(Button23, &QPushButton::clicked, this, [this] { Button23Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
}

// ---- rebar variant ---------------------------------------------------------------------------

namespace {

QString Rounded4(double v) { return FloatToStr(RoundToDigits(v, 4)); }

} // namespace

bool TLeaderLineYylFm::GangJinFormInitialize()
{
    for (const QString& t : kPages)
        ShowPage(t, false);
    for (const char16_t* t : {u"钢筋属性", u"功能 1", u"腹板束导线参数、线元参数批量修改I"})
        ShowPage(QString::fromUtf16(t), true);
    PageControl1->setCurrentIndex(int(kPages.indexOf(QStringLiteral("钢筋属性"))));
    const TOLines opened = copyPsbOlines;
    if (opened.size() < 2)
        return true;
    const TGjData d = GetGjDataOfOlines(opened);
    copyGjOlines = opened;
    Edit13->setText(Rounded4(GetLineLength(opened[1])));
    Edit1->setText(Rounded4(GetLineLength(opened.last())));
    GjOlines = RebuildGjOlines(opened);
    setWindowTitle(QStringLiteral("普通钢筋对象"));
    CheckBox1->setChecked(Key(opened[1], "showSegLength=") == 1);
    Edit22->setText(d.numbering);
    ComboBox2->setCurrentIndex(std::clamp(int(std::trunc(d.gjClass)), 0, ComboBox2->count() - 1));
    // A diameter the list lacks is listed as itself: shown as another item,
    // it would be written back by the next build and the quantity query.
    if (d.gjD > 0) {
        const QString mm = GjDiameterText(d.gjD);
        if (ComboBox3->findText(mm) < 0)
            ComboBox3->addItem(mm);
        ComboBox3->setCurrentIndex(ComboBox3->findText(mm));
    }
    // A count beyond the box's range widens it, as the tendon stage does.
    const int count = int(std::clamp(std::trunc(d.gjCount), 0.0, 1e9));
    SpinEdit2->setRange(std::min(1, count), std::max(10000, count));
    SpinEdit2->setValue(count);
    Edit2->setText(FloatToStr(d.dl));
    const bool oneStraight = opened.size() == 2 && !IsCurvedLine(opened[1]);
    if (oneStraight) {
        Edit13->setText(QStringLiteral("0"));
        Edit1->setText(QStringLiteral("0"));
    }
    const bool stirrup = IsSingleClosedOlines(GjOlines);
    Label18->setVisible(!stirrup);
    Edit1->setVisible(!stirrup);
    Label13->setText(stirrup ? QStringLiteral("箍筋弯钩长度") : QStringLiteral("首段钢筋长度："));
    if (stirrup) {
        double hook = d.GuJinExtL;
        if (hook == 0 && GjOlines.size() > 2)
            hook = CeilToFiveCm(5, d.gjD);
        Edit13->setText(FloatToStr(hook));
    }
    isNeedChange = true;
    RadioGroup3->button(Key(opened[1], "LineCount=") < 1 ? 0 : 1)->setChecked(true);
    if (GjOlines.size() < 2)
        return true;
    baseLine = GjOlines[1];
    basePt = GetLineStartPoint(GjOlines[1]);
    const int n = int(GjOlines.size() - 1);
    turnPointCount = n + 1;
    StringGrid1->setRowCount(n + 1);
    for (int i = 1; i <= n; ++i) {
        const TUserDefPoint a = GetLineStartPoint(GjOlines[i]), b = GetLineEndPoint(GjOlines[i]);
        SetCell(StringGrid1, i, 0, QString::number(i));
        SetCell(StringGrid1, i, 1, Rounded4(b.X - a.X));
        SetCell(StringGrid1, i, 2, Rounded4(b.Y - a.Y));
        SetCell(StringGrid1, i, 3, Rounded4(Key(GjOlines[i], "r2=")));
        SetCell(StringGrid1, i, 4, QString());
    }
    const int m = int(std::round(Key(opened[1], "mN=")));
    for (int k = 1; k <= m && k <= n; ++k)
        SetCell(StringGrid1, k, 4, FloatToStr(GetLineValue(opened[1], QStringLiteral("L%1=").arg(k))));
    return true;
}

void TLeaderLineYylFm::Button23Click()
{
    const TPageStoreRollback keepPage;
    TOLines bar;
    // Everything is read and built before the opened bar leaves the page.
    if (!RunFormStep([&] {
            TGjData d;
            InitGjData(d);
            d.gjClass = ComboBox2->currentIndex();
            d.gjD = StrToFloat(ComboBox3->currentText()) / 1000;
            d.numbering = Edit22->text().trimmed();
            d.gjCount = SpinEdit2->value();
            d.showSegLength = CheckBox1->isChecked() ? 1 : 0;
            d.dl = FieldValue(Edit2, TFieldKind::Size);
            QList<TRebarRow> rows;
            for (int i = 1; i < StringGrid1->rowCount(); ++i)
                rows.append({CellValue(StringGrid1, i, 1), CellValue(StringGrid1, i, 2), CellValue(StringGrid1, i, 3),
                             CellValue(StringGrid1, i, 4)});
            bar = BuildRebarOfRows(basePt, rows, d, FieldValue(Edit13), FieldValue(Edit1));
        }))
        return;
    bar[0] = Line0;
    if (copyPsbOlines.size() > 1)
        DeleteMylinesOlinesOfLine(copyPsbOlines[1]);
    AppendOlinesToMylines(bar);
    const TGjData d = GetGjDataOfOlines(bar);
    // Marks whose leader starts on the bar as opened follow the new bar.
    for (const TOLines& mark : GetMylinesOlinesSetOfUseType(kGjSymbolMarkKind)) {
        if (mark.size() < 3 || copyGjOlines.size() < 2 || !IsPointOnOlines(GetLineStartPoint(mark[2]), copyGjOlines))
            continue;
        TOLines m = mark;
        DeleteMylinesOlinesOfLine(mark[1]);
        SetGjDataOfOlines(m, d);
        SetLineValue(m[1], QStringLiteral("length="), d.length);
        SetLineValue(m[1], QStringLiteral("needShow="), 1);
        SetOlinesLineColor(16711680, m);
        SetOlinesUseTypeExceptTextAndArrow(kGjSymbolMarkKind, m);
        AppendOlinesToMylines(m);
    }
    ResetDrawingModesAndSelection();
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button9Click()
{
    double L = 0;
    for (qsizetype i = 1; i < copyPsbOlines.size(); ++i)
        L += GetLineLength(copyPsbOlines[i]);
    const double d = StrToFloat(ComboBox3->currentText()) / 10; // cm
    const double A = RoundToDigits(d * d * std::numbers::pi / 4, 3);
    const double W = L * A / 100 / 100 * kGjUnitWeight;
    const int n = SpinEdit2->value();
    const auto num = [](double v) { return FloatToStr(RoundToDigits(v, 3)); };
    ShowTextReport({QStringLiteral("单根钢筋截面面积(cm2):") + num(A), QStringLiteral("单根钢筋长(m):") + num(L),
                    QStringLiteral("单根钢筋重(Kn):") + num(W), QStringLiteral("钢筋总长(m):") + num(L * n),
                    QStringLiteral("钢筋总重(Kn):") + num(n * W)},
                   this);
}
