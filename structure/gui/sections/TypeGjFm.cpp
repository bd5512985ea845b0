#include "TypeGjFm.h"
#include "StructureHelp.h"

#include "forms/DialogSupport.h"
#include "sections/TypeSectionGj.h"

#include "pagestore/PageLineStore.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

QComboBox* Diameter(QGridLayout* g, QWidget* parent, int row, const QString& label, int mm)
{
    static const QStringList sizes{
        QStringLiteral("6"),  QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"),
        QStringLiteral("16"), QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("25"), QStringLiteral("28"),
        QStringLiteral("32"), QStringLiteral("36"), QStringLiteral("40"), QStringLiteral("50")};
    g->addWidget(new QLabel(label, parent), row, 0);
    auto* c = new QComboBox(parent);
    c->addItems(sizes);
    c->setCurrentIndex(int(sizes.indexOf(QString::number(mm))));
    g->addWidget(c, row, 1);
    return c;
}

QLineEdit* Length(QGridLayout* g, QWidget* parent, int row, const QString& label, double value)
{
    g->addWidget(new QLabel(label, parent), row, 0);
    auto* e = new QLineEdit(FloatToStr(value), parent);
    g->addWidget(e, row, 1);
    return e;
}

QGridLayout* Group(QGridLayout* page, QWidget* parent, const QString& title, int row, int col)
{
    auto* box = new QGroupBox(title, parent);
    page->addWidget(box, row, col);
    return new QGridLayout(box);
}

TGjData Bar(const QComboBox* c)
{
    TGjData g;
    g.gjD = c->currentText().toDouble() / 1000;
    return g;
}

} // namespace

TTypeGjFm::TTypeGjFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("TypeGjFm"));
    setWindowTitle(QStringLiteral("典型截面钢筋布置"));
    const TTypeSecGjData d = DefaultTypeSecGjData();
    const auto mm = [](const TGjData& g) { return int(std::lround(g.gjD * 1000)); };
    auto* top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    top->addWidget(PageControl1);
    auto* page = new QWidget(PageControl1);
    PageControl1->addTab(page, QStringLiteral("箱型截面钢筋布置"));
    // Three further pages, hidden and empty.
    for (int i = 0; i < 3; ++i) {
        PageControl1->addTab(new QWidget(PageControl1), QString());
        PageControl1->setTabVisible(i + 1, false);
    }
    auto* grid = new QGridLayout(page);

    auto* cover = new QGridLayout;
    grid->addLayout(cover, 0, 0, 1, 2);
    NetDisEdit = Length(cover, page, 0, QStringLiteral("外侧钢筋静距："), d.netDis);

    QGridLayout* flange = Group(grid, page, QStringLiteral("翼板钢筋布置"), 1, 0);
    OutDisEdit = Length(flange, page, 0, QStringLiteral("纵向钢筋中心到边缘的最小水平距离："), d.outDis);
    FlangeHor = Diameter(flange, page, 1, QStringLiteral("横向钢筋直径(mm):"), mm(d.flangeHorGjData));
    FlangeBtmSec = Diameter(flange, page, 2, QStringLiteral("纵向钢筋直径(mm):"), mm(d.flangeBtmSecGjData));

    QGridLayout* tp = Group(grid, page, QStringLiteral("顶板钢筋布置"), 2, 0);
    TpUpSec = Diameter(tp, page, 0, QStringLiteral("上缘纵向钢筋直径(mm)："), mm(d.tpUpSecGjData));
    TpUpHor = Diameter(tp, page, 1, QStringLiteral("上缘横向钢筋直径(mm)："), mm(d.tpUpHorGjData));
    TpBtmSec = Diameter(tp, page, 2, QStringLiteral("下缘纵向钢筋直径(mm)："), mm(d.tpBtmSecGjData));
    TpBtmHor = Diameter(tp, page, 3, QStringLiteral("下缘横向钢筋直径(mm)："), mm(d.tpBtmHorGjData));
    TpSegEdit = Length(tp, page, 4, QStringLiteral("上缘纵向钢筋间距："), d.tpGjSecSegL);

    QGridLayout* bp = Group(grid, page, QStringLiteral("底板钢筋布置"), 2, 1);
    BpUpSec = Diameter(bp, page, 0, QStringLiteral("上缘纵向钢筋直径(mm)："), mm(d.bpUpSecGjData));
    BpUpHor = Diameter(bp, page, 1, QStringLiteral("上缘横向钢筋直径(mm)："), mm(d.bpUpHorGjData));
    BpBtmSec = Diameter(bp, page, 2, QStringLiteral("下缘纵向钢筋直径(mm)："), mm(d.bpBtmSecGjData));
    BpBtmHor = Diameter(bp, page, 3, QStringLiteral("下缘横向钢筋直径(mm)："), mm(d.bpBtmHorGjData));
    BpSegEdit = Length(bp, page, 4, QStringLiteral("上缘纵向钢筋间距："), d.bpGjSecSegL);

    QGridLayout* web = Group(grid, page, QStringLiteral("腹板纵向钢筋布置"), 1, 1);
    web->addWidget(new QLabel(QStringLiteral("根数:"), page), 0, 0);
    WebCount = new QSpinBox(page);
    WebCount->setRange(1, 1000000);
    WebCount->setValue(d.webGjCount);
    web->addWidget(WebCount, 0, 1);
    WebUpSec = Diameter(web, page, 1, QStringLiteral("直径(mm):"), mm(d.webUpSecGjData));

    QGridLayout* side = Group(grid, page, QStringLiteral("腹板分布钢筋布置"), 3, 0);
    WebSideSegEdit = Length(side, page, 0, QStringLiteral("间距:"), d.webSideGjSegL);
    WebSideSec = Diameter(side, page, 1, QStringLiteral("直径(mm):"), mm(d.webSideSecGjData));

    auto* stirrup = new QGridLayout;
    grid->addLayout(stirrup, 3, 1);
    GuJin = Diameter(stirrup, page, 0, QStringLiteral("箍筋直径(mm):"), mm(d.guJinGjData));

    Button3 = NewButton(this, "Button3", QStringLiteral("创建(&J)"));
    Button1 = NewButton(this, "Button1", QStringLiteral("关闭(&C)"));
    HelpButton = NewButton(this, "HelpButton", QStringLiteral("帮助(&H)"));
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowFormHelp(kStructureHelp); });
    top->addLayout(ButtonRow({Button3, Button1, HelpButton}));

    connect(Button3, &QPushButton::clicked, this, [this] { RunShowingMessages([this] { Button3Click(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { reject(); });
}

TTypeSecGjData TTypeGjFm::Data() const
{
    TTypeSecGjData d;
    d.netDis = FieldValue(NetDisEdit, TFieldKind::Size);
    d.outDis = FieldValue(OutDisEdit, TFieldKind::Size);
    d.tpUpSecGjData = Bar(TpUpSec);
    d.tpUpHorGjData = Bar(TpUpHor);
    d.tpBtmSecGjData = Bar(TpBtmSec);
    d.tpBtmHorGjData = Bar(TpBtmHor);
    d.tpGjSecSegL = FieldValue(TpSegEdit, TFieldKind::Length);
    d.bpUpSecGjData = Bar(BpUpSec);
    d.bpUpHorGjData = Bar(BpUpHor);
    d.bpBtmSecGjData = Bar(BpBtmSec);
    d.bpBtmHorGjData = Bar(BpBtmHor);
    d.bpGjSecSegL = FieldValue(BpSegEdit, TFieldKind::Length);
    d.flangeHorGjData = Bar(FlangeHor);
    d.flangeBtmSecGjData = Bar(FlangeBtmSec);
    d.webGjCount = WebCount->value();
    d.webSideGjSegL = FieldValue(WebSideSegEdit, TFieldKind::Length);
    d.webSideSecGjData = Bar(WebSideSec);
    d.webUpSecGjData = Bar(WebUpSec);
    d.webBtmSecGjData = d.webUpSecGjData;
    d.guJinGjData = Bar(GuJin);
    return d;
}

void TTypeGjFm::Button3Click()
{
    const TTypeSecGjData d = Data();
    // The marks are measured at the label height the page gets; a layout
    // that fails leaves the page and its settings as they were.
    TWindowData* w = ProjectManager().GetActiveWindowData();
    const double oldFont = w ? w->fontSize : 0;
    if (w)
        w->fontSize = 0.12;
    TOLinesSet result;
    try {
        CreateTypeSectionGjOlines(typeSecOlines, d, result);
    } catch (...) {
        if (w)
            w->fontSize = oldFont;
        throw;
    }
    if (w)
        w->jrSize = 0.012;
    AppendOlinesSetToMylines(result);
    accept();
    RedrawMainWindow();
}
