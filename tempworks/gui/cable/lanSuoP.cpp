#include "cable/lanSuoP.h"
#include "forms/EditorDialog.h"
#include "TempworksHelp.h"

#include "bars/BarToolCommands.h"
#include "excel/ExcelOutput.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/TextReport.h"
#include "forms/DialogSupport.h"
#include "forms/GridWidgetAdapter.h"
#include "forms/remain.h"
#include "kernel/CanvasDraw.h"
#include "pagestore/PageLineStore.h"
#include "plot/PlotLine.h"
#include "project/Datap.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"
#include "temporary/LanSuoCalculation.h"
#include "temporary/Unitlansuodiao.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {

QString Text5(double v) { return FloatToStr(RoundToSignificant(v, 5)); }

int IndexOf(const QComboBox* box, const QString& text)
{
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == text)
            return i;
    return -1;
}

} // namespace

TlsuoFm::TlsuoFm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("单跨缆索吊装计算"));
    StringGrid1 = new QTableWidget;
    StringGrid2 = new QTableWidget;
    PopupMenu1 = new QMenu(this);
    N1 = PopupMenu1->addAction(QStringLiteral("输出材料参数到EXCELL表(&X)"));
    N2 = PopupMenu1->addAction(QStringLiteral("输出荷载参数到EXCELL表(&B)"));
    for (QTableWidget* g : {StringGrid1, StringGrid2}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint& p) { PopupMenu1->popup(g->viewport()->mapToGlobal(p)); });
    }
    connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    connect(N2, &QAction::triggered, this, [this] { N2Click(); });

    ComboBox2 = new QComboBox;
    ComboBox3 = new QComboBox;
    ComboBox4 = new QComboBox;
    ComboBox2->addItems(LanSuoRopeModels(false));
    ComboBox3->addItems(LanSuoRopeModels(false));
    ComboBox4->addItems(LanSuoRopeModels(true));
    Button5 = new QPushButton(QStringLiteral("<修改"));
    auto* ropes = new QGroupBox(QStringLiteral("钢索型号选择"));
    auto* rl = new QGridLayout(ropes);
    const char16_t* const captions[] = {u"主索型号", u"起重索型号", u"牵引索型号"};
    for (int t = 1; t <= 3; ++t) {
        rl->addWidget(new QLabel(QString::fromUtf16(captions[t - 1])), t - 1, 0);
        rl->addWidget(List(t), t - 1, 1);
        connect(List(t), &QComboBox::activated, this, [this, t] { ComboBox2Change(t); });
    }
    rl->addWidget(Button5, 3, 1);
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });

    auto* page1 = new QWidget;
    auto* l1 = new QHBoxLayout(page1);
    l1->addWidget(StringGrid1, 3);
    l1->addWidget(StringGrid2, 2);
    l1->addWidget(ropes);

    auto* page2 = new QWidget;
    auto* l2 = new QVBoxLayout(page2);
    auto* mode = new QGroupBox(QStringLiteral("计算方式"));
    auto* ml = new QGridLayout(mode);
    RadioGroup1 = new QButtonGroup(this);
    const QStringList modes{QStringLiteral("按最大破断力计算最大垂度"), QStringLiteral("按给定最大垂度计算")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(modes[i]);
        RadioGroup1->addButton(b, i);
        ml->addWidget(b, i, 0, 1, 2);
    }
    RadioGroup1->button(0)->setChecked(true);
    Edit1 = new QLineEdit(QStringLiteral("12"));
    ml->addWidget(new QLabel(QStringLiteral("最大垂度(m)：")), 2, 0);
    ml->addWidget(Edit1, 2, 1);
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    l2->addWidget(mode);
    Button4 = new QPushButton(QStringLiteral("计算(&J)"));
    Button3 = new QPushButton(QStringLiteral("创建缆索(&S)"));
    Button6 = new QPushButton(QStringLiteral("生成WORD文挡(&W)"));
    Button4->setProperty("tag", 0);
    Button6->setProperty("tag", 100);
    l2->addLayout(ButtonRow({Button4, Button3, Button6}));
    l2->addStretch();
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(0); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button4Click(100); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    PageControl1 = new QTabWidget;
    PageControl1->addTab(page1, QStringLiteral("材料与荷载"));
    PageControl1->addTab(page2, QStringLiteral("计算"));
    PageControl1->setCurrentIndex(0);

    Button1 = new QPushButton(QStringLiteral("关闭(&C)"));
    Button2 = new QPushButton(QStringLiteral("帮助(&H)"));
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    auto* top = new QVBoxLayout(this);
    top->addWidget(PageControl1);
    top->addLayout(ButtonRow({Button1, Button2}));
    resize(1000, 680);
}

QComboBox* TlsuoFm::List(int tag) const { return tag == 1 ? ComboBox2 : tag == 2 ? ComboBox3 : ComboBox4; }

TStringGridData TlsuoFm::Grid1() const
{
    TStringGridData g = GridFromTableWidget(*StringGrid1);
    TStringGridData l1, l2;
    LabelLanSuoGrids(l1, l2);
    for (int r = 0; r < g.RowCount(); ++r)
        g.SetCells(0, r, l1.Cells(0, r));
    return g;
}

TStringGridData TlsuoFm::Grid2() const
{
    TStringGridData g = GridFromTableWidget(*StringGrid2);
    TStringGridData l1, l2;
    LabelLanSuoGrids(l1, l2);
    for (int r = 0; r < g.RowCount(); ++r)
        g.SetCells(0, r, l2.Cells(0, r));
    return g;
}

void TlsuoFm::ShowGrids(const TStringGridData& g1, const TStringGridData& g2)
{
    GridToTableWidget(g1, *StringGrid1);
    GridToTableWidget(g2, *StringGrid2);
}

void TlsuoFm::FormInitialize()
{
    TStringGridData g1, g2;
    LabelLanSuoGrids(g1, g2);
    if (Olines.size() > 1) {
        LoadStringGridFromOlines(Olines, g1, 1);
        LoadStringGridFromOlines(Olines, g2, 2);
        TStringGridData l1, l2;
        LabelLanSuoGrids(l1, l2);
        for (int r = 0; r < l1.RowCount(); ++r)
            g1.SetCells(0, r, l1.Cells(0, r));
        for (int c = 0; c < l1.ColCount(); ++c)
            g1.SetCells(c, 0, l1.Cells(c, 0));
        for (int r = 0; r < l2.RowCount(); ++r)
            g2.SetCells(0, r, l2.Cells(0, r));
        g2.SetCells(1, 0, l2.Cells(1, 0));
        ShowGrids(g1, g2);
        return;
    }
    SetLanSuoGridDefaults(g1, g2);
    ShowGrids(g1, g2);
    ComboBox2->setCurrentIndex(GetZhusuoIndex(QStringLiteral("(6×37+1) φ43.0")));
    ComboBox3->setCurrentIndex(GetQizhongSuoIndex(QStringLiteral("(6×37+1) φ19.5")));
    ComboBox4->setCurrentIndex(GetQianyinSuoIndex(QStringLiteral("(6×37+1) φ24.0")));
    for (int t = 1; t <= 3; ++t)
        ComboBox2Change(t);
    RadioGroup1->button(0)->setChecked(true);
    isAnZuidaChuiDuJisuan = false;
}

int TlsuoFm::GetZhusuoIndex(const QString& text) const { return IndexOf(ComboBox2, text); }
int TlsuoFm::GetQizhongSuoIndex(const QString& text) const { return IndexOf(ComboBox3, text); }
int TlsuoFm::GetQianyinSuoIndex(const QString& text) const { return IndexOf(ComboBox4, text); }

void TlsuoFm::ComboBox2Change(int tag)
{
    QComboBox* box = List(tag);
    GangSuoIndex[tag] = box->currentIndex();
    m_chosen[tag] = true;
    const TWireRope* rope = FindWireRope(box->currentText());
    m_found[tag] = rope != nullptr;
    if (rope) {
        A[tag] = rope->A;
        Ek[tag] = kRopeModulus;
        g[tag] = rope->g;
        ekxiu[tag] = kRopeModulusFactor;
        gongChengQiangDu[tag] = kRopeStrength;
        diameter[tag] = rope->d;
    }
    huanSuanXishu[tag] = kRopeBreakingFactor;
    poDuanLi[tag] = gongChengQiangDu[tag] * kRopeBreakingFactor * A[tag] / 1000;
}

void TlsuoFm::Button5Click()
{
    for (int t = 1; t <= 3; ++t)
        if (m_chosen[t] && !m_found[t]) {
            ShowMessageBox(QStringLiteral("钢索表中没有型号%1的数据，请选择其它型号！").arg(List(t)->currentText()));
            return;
        }
    TStringGridData g1 = Grid1();
    for (int t = 1; t <= 3; ++t) {
        // A form opened on an object changes only the ropes chosen since.
        if (!m_chosen[t])
            continue;
        const QString model = List(t)->currentText();
        g1.SetCells(t, 1, model);
        g1.SetCells(t, 4, Text5(WireRopeDiameterOfModel(model)));
        g1.SetCells(t, 3, Text5(diameter[t]));
        g1.SetCells(t, 5, Text5(g[t]));
        g1.SetCells(t, 6, Text5(A[t]));
        g1.SetCells(t, 7, Text5(Ek[t]));
        g1.SetCells(t, 8, Text5(ekxiu[t]));
        g1.SetCells(t, 10, Text5(poDuanLi[t]));
        g1.SetCells(t, 11, Text5(gongChengQiangDu[t]));
    }
    GridToTableWidget(g1, *StringGrid1);
}

void TlsuoFm::RadioGroup1Click() { isAnZuidaChuiDuJisuan = RadioGroup1->checkedId() == 1; }

double TlsuoFm::GivenSag() const
{
    if (!isAnZuidaChuiDuJisuan)
        return 0;
    const double f = FieldValue(Edit1);
    if (!(f > 0))
        throw TarvolaError(QStringLiteral("最大垂度必须大于0！"));
    return f;
}

void TlsuoFm::Button4Click(int tag)
{
    RunFormCommand([&] {
        const TStringGridData g1 = Grid1(), g2 = Grid2();
        const TLanSuoInputs in = ReadLanSuoInputs(g1, g2);
        const TLanSuoResult r = LanSuoCalculate(in, GivenSag());
        if (tag != 100) {
            ShowTextReport(r.Lines, this);
            return;
        }
        TwordForm* w = GetWordForm();
        w->StartReport();
        for (const QString& line : r.Lines)
            w->AddLine(line);

        TLansuoWordFm word;
        word.Editjunbu = FloatToStr(r.Loads.q / 1000);
        word.EditJiZhongp1 = g2.Cells(1, 5);
        word.EditJiZhongp2 = g2.Cells(1, 6);
        word.EditJiZhongp3 = g2.Cells(1, 7);
        word.EditJiZhongp4 = g2.Cells(1, 8);
        word.EditT1 = QStringLiteral("0");
        word.EditT2 = g2.Cells(1, 11);
        word.EditZhuSuoChang = g2.Cells(1, 1);
        word.EditRongPoDuanLaLi = FloatToStr(in.Tb * in.n[1]);
        word.EditTanMo = FloatToStr(in.E * in.k);
        word.EditZhuSuoArea = FloatToStr(in.A * in.n[1]);
        word.Editbeida = FloatToStr(r.Loads.beta * 180 / std::numbers::pi);
        word.Editxianpengzhangxishu = g1.Cells(1, 9);
        word.EditSafeFactor = g1.Cells(1, 12);
        word.Editxmin = g2.Cells(1, 13);
        word.EditDeta = g2.Cells(1, 12);
        word.EditChongJi = g2.Cells(1, 10);
        word.Button1Click();
    });
}

void TlsuoFm::Button3Click()
{
    const bool done = RunFormCommand([&] {
        TStringGridData g1 = Grid1(), g2 = Grid2();
        const TLanSuoInputs in = ReadLanSuoInputs(g1, g2);
        const TLanSuoLoads d = LanSuoLoadsAndSag(in, GivenSag());
        const TOLinesSet set = CreateLanSuoOlines(in.L, in.c, d.f, g1, g2, ViewerLengthToUser(20));
        ShowGrids(g1, g2);
        for (qsizetype i = 1; i < set.size(); ++i)
            AppendOlinesToMylines(set[i]);
    });
    if (!done)
        return;
    RedrawMainWindow();
    accept();
}

void TlsuoFm::Button2Click() { ShowFormHelp(kTempworksHelp); }

void TlsuoFm::N1Click()
{
    RunFormCommand([this] { ShowStringGridInExcel(Grid1(), QStringLiteral("钢索特性")); });
}

void TlsuoFm::N2Click()
{
    RunFormCommand([this] { ShowStringGridInExcel(Grid2(), QStringLiteral("其它参数")); });
}

namespace {

void OpenNewLanSuoForm()
{
    TlsuoFm fm(HostDialogParent());
    fm.FormInitialize();
    ShowFormModal(fm);
}

} // namespace

void InstallLanSuoForm()
{
    RegisterModalFormEditor<TlsuoFm>(QStringLiteral("TlsuoFm"));
    BarToolSeams().CableCrane = OpenNewLanSuoForm;
}

void UninstallLanSuoForm()
{
    BarToolSeams().CableCrane = nullptr;
    UnregisterObjectEditor(QStringLiteral("TlsuoFm"));
}
