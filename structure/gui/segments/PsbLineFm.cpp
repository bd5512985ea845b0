#include "PsbLineFm.h"
#include "StructureHelp.h"

#include "formhost/FormEditorWiring.h"

#include "bars/BarToolCommands.h"
#include "segments/PsbLine.h"

#include "excel/ExcelOutput.h"
#include "forms/DialogSupport.h"
#include "forms/GridWidgetAdapter.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kCaption = QStringLiteral("Tarvola 2017");

QString CellText(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

void SetCell(QTableWidget* g, int row, int col, const QString& t) { g->setItem(row, col, new QTableWidgetItem(t)); }

void ResizeRows(QTableWidget* g, int rows)
{
    g->setRowCount(rows);
    QStringList labels;
    for (int r = 1; r <= rows; ++r)
        labels << QStringLiteral("   %1").arg(r);
    g->setVerticalHeaderLabels(labels);
}

// Empty cells of the columns become "0", as the commands store them.
void ZeroEmptyCells(QTableWidget* g, int cols)
{
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < cols; ++c)
            if (CellText(g, r, c).trimmed().isEmpty())
                SetCell(g, r, c, QStringLiteral("0"));
}

bool Run(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, kCaption);
        return false;
    }
}

} // namespace

TpsbLineFm::TpsbLineFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TpsbLineFm"));
    setWindowTitle(QStringLiteral("预应钢束曲线创建"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    ElementPage = new QWidget;
    auto* el = new QVBoxLayout(ElementPage);
    auto* top = new QHBoxLayout;
    se1 = new QSpinBox;
    se1->setRange(1, 1000);
    top->addWidget(new QLabel(QStringLiteral("线元总数:")));
    top->addWidget(se1);
    el->addLayout(top);
    strngrd1 = new QTableWidget(0, 3);
    strngrd1->setHorizontalHeaderLabels(
        {QStringLiteral("  水平长w"), QStringLiteral("   高度h"), QStringLiteral("   半径(r)")});
    el->addWidget(strngrd1);
    auto* sym = new QGroupBox(QStringLiteral("对称处理选项"));
    auto* sl = new QHBoxLayout(sym);
    rg1 = new QButtonGroup(this);
    int id = 0;
    for (const QString& t :
         {QStringLiteral("无对称处理"), QStringLiteral("相对起点对称处理"), QStringLiteral("相对终点处理")}) {
        auto* b = new QRadioButton(t);
        rg1->addButton(b, id++);
        sl->addWidget(b);
    }
    rg1->button(0)->setChecked(true);
    el->addWidget(sym);
    btn3 = new QPushButton(QStringLiteral("创建预应钢束几何曲线(&J)"));
    btn4 = new QPushButton(QStringLiteral("创建成预应力钢束(&P)"));
    el->addWidget(btn3);
    el->addWidget(btn4);
    PageControl1->addTab(ElementPage, QStringLiteral("一般参数化创建方法"));

    TextPage = new QWidget;
    auto* tl = new QVBoxLayout(TextPage);
    RichEdit1 = new QTextEdit;
    RichEdit1->setAcceptRichText(false);
    tl->addWidget(RichEdit1);
    Button5 = new QPushButton(QStringLiteral("创建曲线几何图形(&J)"));
    Button1 = new QPushButton(QStringLiteral("创建成预应力钢束(&P)"));
    tl->addWidget(Button5);
    tl->addWidget(Button1);
    PageControl1->addTab(TextPage, QStringLiteral("预应力曲线"));

    WebPage = new QWidget;
    auto* wl = new QVBoxLayout(WebPage);
    auto* wt = new QHBoxLayout;
    SpinEdit1 = new QSpinBox;
    SpinEdit1->setRange(1, 1000);
    SpinEdit1->setValue(1);
    wt->addWidget(new QLabel(QStringLiteral("钢束总数:")));
    wt->addWidget(SpinEdit1);
    wl->addLayout(wt);
    StringGrid1 = new QTableWidget(1, 7);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3"),
                                            QStringLiteral("v4"), QStringLiteral("v5"), QStringLiteral("v6"),
                                            QStringLiteral("相对梁顶")});
    StringGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* a1 = new QAction(QStringLiteral("输入EXCELL表数据(&I)"), StringGrid1);
    auto* a2 = new QAction(QStringLiteral("插入EXCELL一列数据(&L)"), StringGrid1);
    auto* a3 = new QAction(QStringLiteral("输出到EXCELL表(&X)"), StringGrid1);
    StringGrid1->addActions({a1, a2, a3});
    wl->addWidget(StringGrid1);
    CheckBox1 = new QCheckBox(QStringLiteral("钢束的一般"));
    wl->addWidget(CheckBox1);
    Button2 = new QPushButton(QStringLiteral("创建钢束对象(&G)"));
    Button3 = new QPushButton(QStringLiteral("创建钢束几何对象(&J)"));
    wl->addWidget(Button2);
    wl->addWidget(Button3);
    PageControl1->addTab(WebPage, QStringLiteral("典型钢束对象"));
    GroupPage = new QWidget;
    PageControl1->addTab(GroupPage, QStringLiteral("钢束组输入"));

    btn1 = new QPushButton(QStringLiteral("关闭(&C)"));
    btn2 = new QPushButton(QStringLiteral("帮助(&H)"));
    QObject::connect(btn2, &QPushButton::clicked, this, [] { ShowFormHelp(kStructureHelp); });
    root->addLayout(ButtonRow({btn1, btn2}));

    FormCreate();

    connect(se1, &QSpinBox::valueChanged, this, [this] { se1Change(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        bool canSelect = true;
        StringGrid1SelectCell(col + 1, row + 1, canSelect);
    });
    connect(btn3, &QPushButton::clicked, this, [this] { btn3Click(0); });
    connect(btn4, &QPushButton::clicked, this, [this] { btn3Click(100); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(0); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button5Click(100); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button2Click(0); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(100); });
    connect(a1, &QAction::triggered, this, [this] { EXCELL1Click(QString()); });
    connect(a2, &QAction::triggered, this, [this] { EXCELL2Click(QString()); });
    connect(a3, &QAction::triggered, this, [this] { EXCELL3Click(); });
    connect(btn1, &QPushButton::clicked, this, [this] { accept(); });
}

void TpsbLineFm::FormCreate()
{
    PageControl1->setCurrentWidget(ElementPage);
    se1->setValue(5);
    se1Count = 5;
    LineCount = 4;
    ResizeRows(strngrd1, 5);
    const QStringList rows[5] = {{"0.898", "0.625", ""},
                                 {"3.427", "1.075", "6"},
                                 {"0.15", "", ""},
                                 {"3.427", "-1.075", "6"},
                                 {"0.898", "-0.625", ""}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            SetCell(strngrd1, r, c, rows[r][c]);
    ResizeRows(StringGrid1, 1);
    const QStringList web{"7.015", "2.536", "3.759", "0.562", "2.315", "6", ""};
    for (int c = 0; c < 7; ++c)
        SetCell(StringGrid1, 0, c, web[c]);
}

void TpsbLineFm::se1Change()
{
    se1Count = se1->value();
    LineCount = se1Count - 1;
    ResizeRows(strngrd1, se1Count);
}

void TpsbLineFm::SpinEdit1Change() { ResizeRows(StringGrid1, SpinEdit1->value()); }

void TpsbLineFm::StringGrid1SelectCell(int aCol, int aRow, bool& canSelect)
{
    canSelect = true;
    selectedRowNumber = aRow;
    SelectedColNumber = aCol;
}

void TpsbLineFm::FormInitialize()
{
    if (Olines.size() < 2)
        return;
    basePt = GetOlinesTopLeftPoint(Olines);
    const TLine& first = Olines[1];
    if (QAbstractButton* b = rg1->button(int(RoundHalfEven(GetLineValue(first, QStringLiteral("rd="))))))
        b->setChecked(true);
    const double typ = GetLineValue(first, QStringLiteral("TYP="));
    if (typ == 0) {
        // The curve is rebuilt from its own first point: the corner of its
        // box lies above it on a rising curve, and the curve would climb by
        // its rise on every confirmation.
        basePt = GetLineStartPoint(first);
        TStringGridData g = GridFromTableWidget(*strngrd1);
        LoadStringGridFromOlines(Olines, g, 1);
        se1->setValue(TruncToInt(GetLineValue(first, QStringLiteral("Count="))));
        g.SetRowCount(se1->value() + 1);
        GridToTableWidget(g, *strngrd1);
        ResizeRows(strngrd1, se1->value());
    } else if (typ == 1)
        PageControl1->setCurrentWidget(WebPage);
}

bool TpsbLineFm::btn3Click(int tag)
{
    const TPageStoreRollback keepPage;
    TOLines curve;
    if (!Run([&] {
            ZeroEmptyCells(strngrd1, 3);
            QList<TPsbElement> rows;
            for (int r = 0; r < se1->value(); ++r)
                rows.append({StrToFloat(CellText(strngrd1, r, 0)), StrToFloat(CellText(strngrd1, r, 1)),
                             StrToFloat(CellText(strngrd1, r, 2))});
            curve = CreatePsbElementCurve(basePt, rows, rg1->checkedId());
        }))
        return false;
    if (curve.size() < 2)
        return false;
    if (tag == 100) {
        curve = PsbElementCurveAsChain(curve, rg1->checkedId());
        MakePsbTendon(curve);
    } else {
        curve.append(SaveStringGridToOlines(curve[1], *strngrd1, 1).mid(1));
        SetLineValue(curve[1], QStringLiteral("rd="), rg1->checkedId());
    }
    if (Olines.size() > 1)
        DeleteMylinesOlinesOfLine(Olines[1]);
    AppendOlinesToMylines(curve);
    RedrawMainWindow();
    accept();
    return true;
}

bool TpsbLineFm::Button5Click(int tag)
{
    TOLinesSet curves;
    if (!Run([&] { curves = ParsePsbCurvesFromText(RichEditLines(*RichEdit1)); }))
        return false;
    double S = 0;
    for (qsizetype i = 1; i < curves.size(); ++i) {
        TOLines& c = curves[i];
        if (tag == 100)
            MakePsbTendon(c);
        const TUserDefPoint tl = GetOlinesTopLeftPoint(c);
        c = MoveOlinesByOffset(c, basePt.X - tl.X, basePt.Y - tl.Y);
        const TOlinesLimit box = GetOlinesLimit(c);
        S += box.MaxY - box.MinY + ViewerLengthToUser(30);
        c = MoveOlinesByOffset(c, 0, S);
    }
    AppendOlinesSetToMylines(curves);
    RedrawMainWindow();
    accept();
    return true;
}

bool TpsbLineFm::Button2Click(int tag)
{
    const TPageStoreRollback keepPage;
    const bool onObject = Olines.size() > 1;
    const TUserDefPoint s0 = onObject ? GetOlinesTopMidPoint(Olines) : basePt;
    TOLinesSet tendons{TOLines()};
    if (!Run([&] {
            ZeroEmptyCells(StringGrid1, 7);
            double S = 0;
            for (int r = 0; r < SpinEdit1->value(); ++r) {
                double v[6];
                for (int c = 0; c < 6; ++c)
                    v[c] = StrToFloat(CellText(StringGrid1, r, c));
                const double disH = StrToFloat(CellText(StringGrid1, r, 6));
                TOLines o = CreatePsbWebCurve(s0, v, CheckBox1->isChecked());
                if (o.size() < 2)
                    continue;
                if (tag == 100) {
                    MakePsbTendon(o);
                    SetLineValue(o[1], QStringLiteral("sgb="), 1);
                    SetLineValue(o[1], QStringLiteral("DisH="), disH);
                    SetLineValue(o[1], QStringLiteral("DingW="), 0);
                } else {
                    for (qsizetype k = 1; k < o.size(); ++k) {
                        o[k].LineGroupUseType = kPsbGeometryKind;
                        o[k].LineColor = kPsbWebColor;
                    }
                    SetLineValue(o[1], QStringLiteral("TYP="), 1);
                }
                const TOlinesLimit box = GetOlinesLimit(o);
                tendons.append(MoveOlinesByOffset(o, S, 0));
                S += box.MaxY - box.MinY + 1;
            }
        }))
        return false;
    if (onObject)
        DeleteMylinesOlinesOfLine(Olines[1]);
    AppendOlinesSetToMylines(tendons);
    RedrawMainWindow();
    accept();
    return true;
}

void TpsbLineFm::EXCELL1Click(const QString& clipboardText)
{
    if (clipboardText.isNull())
        PasteExcelTextToStringGrid(*StringGrid1, SpinEdit1);
    else
        PasteExcelTextToStringGrid(*StringGrid1, SpinEdit1, clipboardText);
}

void TpsbLineFm::EXCELL2Click(const QString& clipboardText)
{
    // The first field of every pasted line into the selected column.
    QTableWidget column(0, 1);
    if (clipboardText.isNull())
        PasteExcelTextToStringGrid(column, nullptr);
    else
        PasteExcelTextToStringGrid(column, nullptr, clipboardText);
    const int col = std::max(1, SelectedColNumber) - 1;
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        const QString t = CellText(&column, r, 0);
        SetCell(StringGrid1, r, col, t.isEmpty() ? QStringLiteral("0") : t);
    }
}

void TpsbLineFm::EXCELL3Click() { ShowStringGridInExcelFromCol1(GridFromTableWidget(*StringGrid1)); }

void InstallPsbLineEditor()
{
    RegisterModalFormEditor<TpsbLineFm>(QStringLiteral("TpsbLineFm"));
    BarToolSeams().TendonCurve = [](const TUserDefPoint& p) {
        TpsbLineFm fm(HostDialogParent());
        fm.basePt = p;
        ShowFormModal(fm);
    };
}
