#include "BrigeSymbolFm.h"
#include "forms/EditorDialog.h"
#include "forms/DialogSupport.h"

#include "commands/UIRibbonCommandManger.h"
#include "kinds/ObjectDispatcher.h"
#include "mainwindow/DrawingModes.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "segments/BoxGirderRebarSection.h"
#include "segments/BoxGirderZdmRebar.h"
#include "segments/BoxGirderDiaphragmRebar.h"
#include "pagestore/PageStoreHelpers.h"
#include "records/ObjectKinds.h"
#include "tendons/GjEditBars.h"
#include "project/ProjectManagerEx.h"
#include "BridgeFormSteps.h"

#include <QCheckBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kPartName = QStringLiteral("bridge_design_form");

void SetCell(QTableWidget* g, int row, int col, const QString& text)
{
    if (!g->item(row, col))
        g->setItem(row, col, new QTableWidgetItem);
    g->item(row, col)->setText(text);
}

QString CellText(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

} // namespace

TBrigeSymbolFm::TBrigeSymbolFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("BrigeSymbolFm"));
    setWindowTitle(QStringLiteral("桥梁设计1"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    // Box-cell plan.
    TabSheet1 = new QWidget(PageControl1);
    PageControl1->addTab(TabSheet1, QStringLiteral("箱室平面"));
    {
        auto* v = new QVBoxLayout(TabSheet1);
        auto* group = new QGroupBox(QStringLiteral("箱室参数"), TabSheet1);
        auto* grid = new QGridLayout(group);
        static const char* const defaults[13] = {"",    "0.2", "0.5", "0.3", "0.4", "0.5", "0.2",
                                                 "0.5", "0.4", "0.8", "0.8", "0.8", "0.8"};
        static const char* const labels[13] = {
            "", "d1=", "d2=", "d3=", "d4=", "dd1=", "dd2=", "dd3=", "dd4=", "h1=", "h2=", "h3=", "h4="};
        for (int k = 1; k <= 12; ++k) {
            Edit[k] = NewEdit(group, QStringLiteral("Edit%1").arg(k).toLatin1().constData(),
                              QString::fromLatin1(defaults[k]));
            CheckBox[k] = new QCheckBox(QStringLiteral("垂直边界线"), group);
            CheckBox[k]->setObjectName(QStringLiteral("CheckBox%1").arg(k));
            CheckBox[k]->setChecked(true);
            const int row = (k - 1) % 4, col = (k - 1) / 4 * 3;
            grid->addWidget(new QLabel(QString::fromLatin1(labels[k]), group), row, col);
            grid->addWidget(Edit[k], row, col + 1);
            grid->addWidget(CheckBox[k], row, col + 2);
        }
        v->addWidget(group);
        BUTTON3 = NewButton(TabSheet1, "BUTTON3", QStringLiteral("创建(&J)"));
        v->addWidget(BUTTON3, 0, Qt::AlignRight);
        v->addStretch();
        connect(BUTTON3, &QPushButton::clicked, this, [this] { BUTTON3Click(); });
    }

    // Equal-width box girder plan.
    TabSheet2 = new QWidget(PageControl1);
    PageControl1->addTab(TabSheet2, QStringLiteral("等宽箱梁平面"));
    {
        auto* v = new QVBoxLayout(TabSheet2);
        v->addWidget(new QLabel(QStringLiteral("横梁尺寸信息:"), TabSheet2));
        StringGrid1 = new QTableWidget(1, 4, TabSheet2);
        StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
        StringGrid1->horizontalHeader()->hide();
        StringGrid1->verticalHeader()->hide();
        v->addWidget(StringGrid1);
        auto* group = new QGroupBox(QStringLiteral("其它尺寸信息"), TabSheet2);
        auto* grid = new QGridLayout(group);
        ComboBox1 = new QComboBox(group);
        ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
        ComboBox1->addItems({QStringLiteral("无缺口"), QStringLiteral("上侧缺口"), QStringLiteral("下侧缺口")});
        Edit13 = NewEdit(group, "Edit13", QStringLiteral("0"));
        Edit15 = NewEdit(group, "Edit15", QStringLiteral("0"));
        Edit52 = NewEdit(group, "Edit52", QStringLiteral("0"));
        Edit53 = NewEdit(group, "Edit53", QStringLiteral("0"));
        Edit54 = NewEdit(group, "Edit54", QStringLiteral("0"));
        const std::pair<const char16_t*, QWidget*> rows[] = {
            {u"缺口方式：", ComboBox1},      {u"轴线偏离：", Edit13},         {u"左端横梁缺口宽度：", Edit15},
            {u"左端横梁缺口高度：", Edit52}, {u"右端横梁缺口宽度：", Edit53}, {u"右端横梁缺口高度：", Edit54}};
        int r = 0;
        for (const auto& [label, w] : rows) {
            grid->addWidget(new QLabel(QString::fromUtf16(label), group), r, 0);
            grid->addWidget(w, r++, 1);
        }
        v->addWidget(group);
        Button4 = NewButton(TabSheet2, "Button4", QStringLiteral("创建(&J)"));
        v->addWidget(Button4, 0, Qt::AlignRight);
        connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
        connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    }

    // Rebar pages of a box-girder plan object.
    TabSheet4 = new QWidget(PageControl1);
    PageControl1->addTab(TabSheet4, QStringLiteral("横断面布筋"));
    {
        auto* v = new QVBoxLayout(TabSheet4);
        auto diameter = [](QWidget* parent, const char* name, const char* value) {
            auto* box = new QComboBox(parent);
            box->setObjectName(QString::fromLatin1(name));
            box->addItems(GjDiameterItems());
            box->setCurrentIndex(std::max(0, GetItemIndexOfCellOfDiameter(QString::fromLatin1(value))));
            return box;
        };
        auto group = [&](const QString& title) {
            auto* g = new QGroupBox(title, TabSheet4);
            auto* f = new QFormLayout(g);
            v->addWidget(g);
            return std::make_pair(g, f);
        };
        {
            auto* f = new QFormLayout;
            v->addLayout(f);
            f->addRow(QStringLiteral("外侧钢筋静距："), Edit28 = NewEdit(TabSheet4, "Edit28", QStringLiteral("0.02")));
            f->addRow(QStringLiteral("纵向钢筋中心到边缘的最小水平距离："),
                      Edit30 = NewEdit(TabSheet4, "Edit30", QStringLiteral("0.05")));
        }
        // Each group's diameter rows: caption, box, its name and start text.
        struct TDiameterRow
        {
            const char16_t* caption;
            QComboBox** box;
            const char* name;
            const char* value;
        };
        auto diameters = [&](const QString& title, std::initializer_list<TDiameterRow> rows) {
            auto [g, f] = group(title);
            for (const TDiameterRow& r : rows)
                f->addRow(QString::fromUtf16(r.caption), *r.box = diameter(g, r.name, r.value));
            return std::make_pair(g, f);
        };
        {
            auto [g, f] =
                diameters(QStringLiteral("顶板钢筋布置"), {{u"上缘纵向钢筋直径(mm)：", &ComboBox3, "ComboBox3", "22"},
                                                           {u"上缘横向钢筋直径(mm)：", &ComboBox2, "ComboBox2", "16"},
                                                           {u"下缘纵向钢筋直径(mm)：", &ComboBox4, "ComboBox4", "22"},
                                                           {u"下缘横向钢筋直径(mm)：", &ComboBox5, "ComboBox5", "16"}});
            f->addRow(QStringLiteral("上缘纵向钢筋间距："), Edit16 = NewEdit(g, "Edit16", QStringLiteral("0.15")));
        }
        {
            auto [g, f] = diameters(QStringLiteral("底板钢筋布置"),
                                    {{u"上缘纵向钢筋直径(mm)：", &ComboBox6, "ComboBox6", "22"},
                                     {u"上缘横向钢筋直径(mm)：", &ComboBox7, "ComboBox7", "16"},
                                     {u"下缘纵向钢筋直径(mm)：", &ComboBox8, "ComboBox8", "22"},
                                     {u"下缘横向钢筋直径(mm)：", &ComboBox10, "ComboBox10", "22"}});
            f->addRow(QStringLiteral("上缘纵向钢筋间距："), Edit19 = NewEdit(g, "Edit19", QStringLiteral("0.15")));
        }
        diameters(QStringLiteral("翼板钢筋布置"), {{u"横向钢筋直径(mm):", &ComboBox11, "ComboBox11", "22"},
                                                   {u"纵向钢筋直径(mm):", &ComboBox13, "ComboBox13", "22"}});
        {
            auto [g, f] = group(QStringLiteral("腹板纵向钢筋布置"));
            SpinEdit1 = new QSpinBox(g);
            SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
            SpinEdit1->setRange(1, 1000000);
            SpinEdit1->setValue(5);
            f->addRow(QStringLiteral("根数:"), SpinEdit1);
            f->addRow(QStringLiteral("直径(mm):"), ComboBox9 = diameter(g, "ComboBox9", "32"));
        }
        {
            auto [g, f] = group(QStringLiteral("腹板分布钢筋布置"));
            f->addRow(QStringLiteral("间距:"), Edit35 = NewEdit(g, "Edit35", QStringLiteral("0.12")));
            f->addRow(QStringLiteral("直径(mm):"), ComboBox12 = diameter(g, "ComboBox12", "16"));
        }
        {
            auto* f = new QFormLayout;
            v->addLayout(f);
            f->addRow(QStringLiteral("箍筋直径(mm):"), ComboBox14 = diameter(TabSheet4, "ComboBox14", "16"));
        }
        auto* row = new QHBoxLayout;
        row->addStretch();
        Button5 = NewButton(TabSheet4, "Button5", QStringLiteral("创建跨中钢筋横断面(&J)"));
        Button11 = NewButton(TabSheet4, "Button11", QStringLiteral("创建端部钢筋横断面(&D)"));
        row->addWidget(Button5);
        row->addWidget(Button11);
        Button13 = NewButton(TabSheet4, "Button13", QStringLiteral("创建纵断面钢筋(&Z)"));
        row->addWidget(Button13);
        v->addLayout(row);
        connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
        connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(1); });
        connect(Button11, &QPushButton::clicked, this, [this] { Button5Click(10); });
    }
    TabSheet5 = new QWidget(PageControl1);
    PageControl1->addTab(TabSheet5, QStringLiteral("横隔板、中横梁钢筋布置"));
    {
        auto* v = new QVBoxLayout(TabSheet5);
        auto* g = new QGroupBox(QStringLiteral("横梁、横隔板钢筋布置"), TabSheet5);
        v->addWidget(g);
        auto* f = new QFormLayout(g);
        auto* radios = new QHBoxLayout;
        RadioGroup1 = new QButtonGroup(g);
        for (const QString& caption : {QStringLiteral("横隔板"), QStringLiteral("中横梁")}) {
            auto* r = new QRadioButton(caption, g);
            radios->addWidget(r);
            RadioGroup1->addButton(r, RadioGroup1->buttons().size());
        }
        RadioGroup1->button(0)->setChecked(true);
        f->addRow(radios);
        auto combo = [&](const char* name) {
            auto* c = new QComboBox(g);
            c->setObjectName(QString::fromLatin1(name));
            c->addItems(GjDiameterItems());
            c->setCurrentIndex(std::max(0, GetItemIndexOfCellOfDiameter(QStringLiteral("22"))));
            return c;
        };
        f->addRow(QStringLiteral("上缘纵向钢筋直径(mm):"), ComboBox15 = combo("ComboBox15"));
        f->addRow(QStringLiteral("上缘纵向钢筋间距:"), Edit38 = NewEdit(g, "Edit38", QStringLiteral("0.10")));
        f->addRow(QStringLiteral("纵向分布钢筋直径(mm):"), ComboBox17 = combo("ComboBox17"));
        f->addRow(QStringLiteral("纵向分布钢筋间距:"), Edit40 = NewEdit(g, "Edit40", QStringLiteral("0.10")));
        f->addRow(QStringLiteral("箍筋筋直径(mm):"), ComboBox16 = combo("ComboBox16"));
        f->addRow(QStringLiteral("箍筋间距:"), Edit14 = NewEdit(g, "Edit14", QStringLiteral("0.15")));
        f->addRow(QStringLiteral("上、下缘纵向钢筋下沉:"), Edit42 = NewEdit(g, "Edit42", QStringLiteral("0.02")));
        auto* row = new QHBoxLayout;
        row->addStretch();
        Button14 = NewButton(TabSheet5, "Button14", QStringLiteral("创建横梁钢筋(&H)"));
        row->addWidget(Button14);
        v->addLayout(row);
        v->addStretch();
        connect(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
    }

    Button1 = NewButton(this, "Button1", QStringLiteral("关闭(&C)"));
    root->addLayout(ButtonRow({Button1}));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

bool TBrigeSymbolFm::FormInitialLize(int menuItemIndex)
{
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, false);
    if (!Olines.isEmpty()) {
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet4), true);
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet5), true);
        PageControl1->setCurrentWidget(TabSheet4);
    }
    if (menuItemIndex == 33) {
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet1), true);
        PageControl1->setCurrentWidget(TabSheet1);
    }
    if (menuItemIndex == 34) {
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), true);
        PageControl1->setCurrentWidget(TabSheet2);
        isExtractStakeOlines = true;
        CreatBoxGirderPlaneGraphic();
        // One data row per stake line below the headings.
        StringGrid1->setRowCount(std::max<qsizetype>(1, ExtractedstakeLineOlines.size()));
        const QStringList heads{QStringLiteral(" 序号"), QStringLiteral(" 宽度"), QStringLiteral(" 梗肋宽度"),
                                QStringLiteral(" 变宽")};
        for (int c = 0; c < 4; ++c)
            SetCell(StringGrid1, 0, c, heads[c]);
        for (int r = 1; r < StringGrid1->rowCount(); ++r) {
            const bool odd = r % 2 == 1;
            SetCell(StringGrid1, r, 0, QStringLiteral(" 序号") + QString::number(r));
            SetCell(StringGrid1, r, 1, odd ? QStringLiteral("3") : QStringLiteral("0.5"));
            SetCell(StringGrid1, r, 2, odd ? QStringLiteral("4.5") : QStringLiteral("0.4"));
            SetCell(StringGrid1, r, 3, odd ? QStringLiteral("0.2") : QStringLiteral("0.0"));
        }
    }
    isExtractStakeOlines = false;
    return true;
}

void TBrigeSymbolFm::ComboBox1Change()
{
    const bool none = ComboBox1->currentIndex() == 0;
    Edit15->setText(none ? QStringLiteral("0") : QStringLiteral("1"));
    Edit53->setText(none ? QStringLiteral("0") : QStringLiteral("1"));
    Edit52->setText(none ? QStringLiteral("0") : QStringLiteral("0.8"));
    Edit54->setText(none ? QStringLiteral("0") : QStringLiteral("0.8"));
}

void TBrigeSymbolFm::BUTTON3Click()
{
    TBoxCellPlanInput in;
    for (int k = 1; k <= 12; ++k) {
        in.Values << Edit[k]->text();
        in.Parallel[k - 1] = CheckBox[k]->isChecked();
    }
    TOLines plan;
    try {
        plan = CreateBoxCellPlanOlines(directionOlines, GetMylinesOlinesSet(), in);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
        return;
    }
    AppendOlinesToMylines(plan);
    RedrawMainWindow();
    accept();
}

void TBrigeSymbolFm::Button1Click() { reject(); }

bool TBrigeSymbolFm::CreatBoxGirderPlaneGraphic()
{
    try {
        const double offset = FieldValue(Edit13);
        if (isExtractStakeOlines) {
            isExtractStakeOlines = false;
            ExtractedstakeLineOlines.clear();
            ExtractedstakeLineOlines = GetBoxGirderRouteOfGuideLine(directionLine, offset).stakes;
            return true;
        }
        // The grid's rows, one per stake line; rows beyond the stake lines
        // are not read.
        const qsizetype n = GetBoxGirderRouteOfGuideLine(directionLine, offset).stakes.size() - 1;
        horBeamWidth = genLeiWidth = cornerWidth = QList<double>(std::max<qsizetype>(n, 0) + 1, 0.0);
        for (int r = 1; r < StringGrid1->rowCount() && r <= n; ++r) {
            horBeamWidth[r] = StrToFloat(CellText(StringGrid1, r, 1).trimmed());
            genLeiWidth[r] = StrToFloat(CellText(StringGrid1, r, 2).trimmed());
            cornerWidth[r] = StrToFloat(CellText(StringGrid1, r, 3).trimmed());
        }
        const TBoxGirderDrawings d =
            CreateBoxGirderPlaneDrawings(directionLine, offset, {horBeamWidth, genLeiWidth, cornerWidth});
        PlaceBoxGirderPlaneDrawings(d);
        return true;
    } catch (const TarvolaError& e) {
        isExtractStakeOlines = false;
        ShowMessageBox(e);
        return false;
    }
}

void TBrigeSymbolFm::Button4Click()
{
    // A failure leaves the page as it was and the form open with the grid.
    if (!CreatBoxGirderPlaneGraphic())
        return;
    ResetDrawingModesAndSelection();
    RedrawMainWindow();
    accept();
}

void TBrigeSymbolFm::Button5Click(int tag)
{
    // Every number is read, and the whole section laid out, before anything
    // goes onto the page: a bad text leaves the page as it was.
    TBoxGirderRebarSection r;
    if (!RunFormStep([&] {
            auto d = [](const QComboBox* box) {
                TGjData g;
                g.gjD = StrToFloat(box->currentText()) / 1000;
                return g;
            };
            TTypeSecGjData data;
            data.netDis = FieldValue(Edit28, TFieldKind::Size);
            data.outDis = FieldValue(Edit30);
            data.tpUpSecGjData = d(ComboBox3);
            data.tpUpHorGjData = d(ComboBox2);
            data.tpBtmSecGjData = d(ComboBox4);
            data.tpBtmHorGjData = d(ComboBox5);
            data.tpGjSecSegL = FieldValue(Edit16, TFieldKind::Size);
            data.bpUpSecGjData = d(ComboBox6);
            data.bpUpHorGjData = d(ComboBox7);
            data.bpBtmSecGjData = d(ComboBox8);
            data.bpBtmHorGjData = d(ComboBox10);
            data.bpGjSecSegL = FieldValue(Edit19, TFieldKind::Size);
            data.flangeHorGjData = d(ComboBox11);
            data.flangeBtmSecGjData = d(ComboBox13);
            data.webGjCount = SpinEdit1->value();
            data.webSideGjSegL = FieldValue(Edit35, TFieldKind::Size);
            data.webSideSecGjData = d(ComboBox12);
            data.webUpSecGjData = d(ComboBox9);
            data.webBtmSecGjData = d(ComboBox9);
            data.guJinGjData = d(ComboBox14);
            r = CreateBoxGirderRebarSection(Olines, tag == 10, data);
        }))
        return;
    AppendOlinesToMylines(tag == 10 ? r.drawing : r.section);
    AppendOlinesSetToMylines(r.bars);
    AppendOlinesSetToMylines(r.dimensions);
    if (TWindowData* w = ProjectManager().GetActiveWindowData()) {
        w->fontSize = kRebarSectionFontSize;
        w->jrSize = kRebarSectionDotSize;
    }
    ResetDrawingModesAndSelection();
    RedrawMainWindow();
    accept();
}

TZdmGjInput TBrigeSymbolFm::ZdmGjInput() const
{
    auto d = [](const QComboBox* box) { return StrToFloat(box->currentText()) / 1000; };
    TZdmGjInput in;
    in.cover = FieldValue(Edit28, TFieldKind::Size);
    in.topUpSec = d(ComboBox3);
    in.topUpHor = d(ComboBox2);
    in.topBtmSec = d(ComboBox4);
    in.topBtmHor = d(ComboBox5);
    in.btmUpSec = d(ComboBox6);
    in.btmUpHor = d(ComboBox7);
    in.btmBtmSec = d(ComboBox8);
    in.btmBtmHor = d(ComboBox10);
    in.topSpacing = FieldValue(Edit16, TFieldKind::Size);
    in.btmSpacing = FieldValue(Edit19, TFieldKind::Size);
    if (const TWindowData* w = ProjectManager().GetActiveWindowData(); w && w->fontSize > 0)
        in.fontSize = w->fontSize;
    return in;
}

void TBrigeSymbolFm::Button13Click()
{
    TZdmGjResult r;
    if (!RunFormStep([&] {
            TOLinesSet page;
            ExtractOlinesSetByUseTypeFromActivePage(kEqualBoxGirderKind, QString(), page);
            r = CalculaeZDMGjOlines(page, ZdmGjInput());
        }))
        return;
    AppendOlinesSetToMylines(r.totalZdmOLinesSet);
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        w->jrSize = kZdmRebarDotSize;
    ResetDrawingModesAndSelection();
    RedrawMainWindow();
    accept();
}

void TBrigeSymbolFm::Button14Click()
{
    // Everything is built first; a failure leaves the page as it was and the
    // form open.
    TGebanGjResult r;
    if (!RunFormStep([&] {
            auto d = [](const QComboBox* box) { return StrToFloat(box->currentText()) / 1000; };
            TGebanGjInput in;
            in.dotD = d(ComboBox15);
            in.dotSpacing = FieldValue(Edit38, TFieldKind::Size);
            in.distributionD = d(ComboBox17);
            in.distributionSpacing = FieldValue(Edit40, TFieldKind::Size);
            in.stirrupD = d(ComboBox16);
            in.sink = FieldValue(Edit42);
            const TZdmGjInput zdmIn = ZdmGjInput();
            TOLinesSet page;
            ExtractOlinesSetByUseTypeFromActivePage(kEqualBoxGirderKind, QString(), page);
            r = CreateGebanAndZhongHengLiang(page, zdmIn, in, RadioGroup1->checkedId(), zdmIn.fontSize);
        }))
        return;
    AppendOlinesSetToMylines(MoveOlinesSetByOffset(r.GebanGjOlinesSet, 0, 12));
    AppendOlinesSetToMylines(MoveOlinesSetByOffset(r.GebanGjDaYangOlinesSet, 8, 6));
    ResetDrawingModesAndSelection();
    RedrawMainWindow();
    accept();
}

void OpenBrigeSymbolFmOnGuidePolyline(const TOLines& guide)
{
    TBrigeSymbolFm fm(EditorParentWindow());
    fm.directionOlines = guide;
    fm.FormInitialLize(33);
    RunEditorForm(fm);
}

void OpenBrigeSymbolFmOnGuideLine(const TLine& guide)
{
    TBrigeSymbolFm fm(EditorParentWindow());
    fm.directionLine = guide;
    fm.FormInitialLize(34);
    RunEditorForm(fm);
}

void InstallBrigeSymbolEditor()
{
    RegisterObjectEditor(QStringLiteral("TBrigeSymbolFm"), [](const TObjectEditorRequest& req, const TOLines& olines) {
        TBrigeSymbolFm fm(EditorParentWindow());
        fm.Olines = olines;
        fm.FormInitialLize(req.MenuIndex < 0 ? 0 : req.MenuIndex);
        TObjectEditorResult r;
        r.ModalResult = RunEditorForm(fm) == QDialog::Accepted ? mrOk : mrCancel;
        return r;
    });
    TDrawingModesPart part;
    part.RegisterCommands = [](TDrawingModes& modes) {
        TDrawingModes* m = &modes;
        RegisterRibbonCollectionItem(
            118, QStringLiteral("箱室平面"), QString(), kBoxCellPlanToolTag,
            [m](quint32, const QString&, int, const QString&) {
                m->StartGuideLineTool(
                    [m](const TOLines& guide) {
                        OpenBrigeSymbolFmOnGuidePolyline(guide);
                        m->ResetDrawingModes();
                    },
                    QStringLiteral("箱室平面：依次点击左、上、右、下边界附近，双击或按回车结束"));
            });
        RegisterRibbonCollectionItem(118, QStringLiteral("等宽箱梁平面"), QString(), kEqualBoxGirderPlanToolTag,
                                     [m](quint32, const QString&, int, const QString&) {
                                         m->StartSingleGuideLineTool(
                                             [](const TLine& guide) { OpenBrigeSymbolFmOnGuideLine(guide); },
                                             QStringLiteral("等宽箱梁平面：从典型截面画指引线到路线中线"));
                                     });
    };
    AddDrawingModesPart(kPartName, part);
}

void UninstallBrigeSymbolEditor()
{
    RemoveDrawingModesPart(kPartName);
    UnregisterObjectEditor(QStringLiteral("TBrigeSymbolFm"));
}
