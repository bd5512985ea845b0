#include "JimufaFm.h"
#include "RouteHelp.h"

#include "forms/DialogSupport.h"
#include "formhost/WindowHost.h"
#include "formhost/FormRunner.h"

#include "edit/OlinesEdit.h"
#include "excel/ExcelOutput.h"
#include "kernel/AngleText.h"
#include "kernel/CanvasDraw.h"
#include "kinds/ObjectDispatcher.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "stakes/RouteLineHelpers.h"
#include "tables/StringGridData.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLineEdit* Edit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

} // namespace

TjimufaFm::TjimufaFm(QWidget* parent) : TEditorDialog(parent)
{
    setWindowTitle(QStringLiteral("积木法"));
    setObjectName(QStringLiteral("TjimufaFm"));
    resize(672, 350);
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    // Page 1: the element table and the start data.
    auto* page1 = new QWidget;
    PageControl1->addTab(page1, QStringLiteral("线元桩号、半径"));
    auto* p1 = new QHBoxLayout(page1);
    auto* left = new QVBoxLayout;
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("线元总数")));
    SpinEdit1 = new QSpinBox(page1);
    SpinEdit1->setRange(1, 1500);
    SpinEdit1->setValue(5);
    countRow->addWidget(SpinEdit1);
    Button8 = new QPushButton(QStringLiteral(" 增加(&Z)"), page1); // 创建 keeps Alt+J
    Button9 = new QPushButton(QStringLiteral("删除(&D)"), page1);
    countRow->addWidget(Button8);
    countRow->addWidget(Button9);
    left->addLayout(countRow);
    StringGrid2 = new QTableWidget(5, 5, page1);
    StringGrid2->setHorizontalHeaderLabels({QStringLiteral("序号"), QStringLiteral("终点里程"), QStringLiteral("   米"),
                                            QStringLiteral("半径r1"), QStringLiteral("半径r2")});
    StringGrid2->verticalHeader()->setVisible(false);
    left->addWidget(StringGrid2);
    Button10 = new QPushButton(QStringLiteral("创建(&J)"), page1);
    left->addWidget(Button10);
    p1->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    auto* start = new QGroupBox(QStringLiteral("起点坐标、桩号、方位角度"), page1);
    auto* g = new QGridLayout(start);
    g->addWidget(new QLabel(QStringLiteral("坐标：")), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("N:")), 0, 1);
    Edit2 = Edit(start, "Edit2");
    g->addWidget(Edit2, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("E:")), 0, 3);
    Edit1 = Edit(start, "Edit1");
    g->addWidget(Edit1, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("桩号K：")), 1, 0);
    Edit23 = Edit(start, "Edit23");
    g->addWidget(Edit23, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("+")), 1, 3);
    Edit24 = Edit(start, "Edit24");
    g->addWidget(Edit24, 1, 4);
    auto* mode = new QGroupBox(QStringLiteral("方位角输入方式选项"), start);
    auto* ml = new QHBoxLayout(mode);
    RadioAzimuth = new QRadioButton(QStringLiteral("方位角"), mode);
    RadioSegment = new QRadioButton(QStringLiteral("线段坐标"), mode);
    RadioAzimuth->setChecked(true);
    ml->addWidget(RadioAzimuth);
    ml->addWidget(RadioSegment);
    g->addWidget(mode, 2, 0, 1, 5);
    QLineEdit** dirs[] = {&Edit3, &Edit4, &Edit5, &Edit14};
    const char* names[] = {"Edit3", "Edit4", "Edit5", "Edit14"};
    for (int i = 0; i < 4; ++i) {
        DirLabels[i] = new QLabel(start);
        *dirs[i] = Edit(start, names[i]);
        g->addWidget(DirLabels[i], 3 + i / 2, (i % 2) * 2 + 1);
        g->addWidget(*dirs[i], 3 + i / 2, (i % 2) * 2 + 2);
    }
    right->addWidget(start);
    auto* chain = new QGroupBox(QStringLiteral("断链"), page1);
    auto* cl = new QHBoxLayout(chain);
    ComboBox1 = new QComboBox(chain);
    cl->addWidget(ComboBox1);
    CheckBox1 = new QCheckBox(QStringLiteral("方位显示"), chain);
    cl->addWidget(CheckBox1);
    right->addWidget(chain);
    p1->addLayout(right, 2);

    // Page 2: the clothoid end-radius calculator.
    auto* page2 = new QWidget;
    PageControl1->addTab(page2, QStringLiteral("线元参数查询"));
    auto* p2 = new QVBoxLayout(page2);
    auto* calc = new QGroupBox(QStringLiteral("线元半径计算"), page2);
    auto* cg = new QGridLayout(calc);
    Edit15 = Edit(calc, "Edit15");
    Edit16 = Edit(calc, "Edit16");
    Edit17 = Edit(calc, "Edit17");
    Edit6 = Edit(calc, "Edit6");
    const std::pair<const char*, QLineEdit*> fields[] = {
        {"线元一端半径R:", Edit15}, {"线元起始桩号:", Edit16}, {"回旋线参数A:", Edit17}, {"线元终点桩号:", Edit6}};
    for (int i = 0; i < 4; ++i) {
        cg->addWidget(new QLabel(QString::fromUtf8(fields[i].first)), i, 0);
        cg->addWidget(fields[i].second, i, 1);
    }
    auto* known = new QGroupBox(QStringLiteral("半径选项"), calc);
    auto* kl = new QVBoxLayout(known);
    RadioKnownStart = new QRadioButton(QStringLiteral("已知线元起点半径"), known);
    RadioKnownEnd = new QRadioButton(QStringLiteral("已知线元终点半径"), known);
    RadioKnownStart->setChecked(true);
    kl->addWidget(RadioKnownStart);
    kl->addWidget(RadioKnownEnd);
    cg->addWidget(known, 0, 2, 2, 1);
    CheckBox2 = new QCheckBox(QStringLiteral("线元右转"), calc);
    cg->addWidget(CheckBox2, 2, 2);
    Button6 = new QPushButton(QStringLiteral("计算线元端点半径(&B)"), calc);
    cg->addWidget(Button6, 3, 2);
    p2->addWidget(calc);
    RichEdit1 = new QTextEdit(page2);
    p2->addWidget(RichEdit1);

    CheckBox3 = new QCheckBox(QStringLiteral("全部显示"), this);
    CheckBox3->setChecked(true);
    CheckBox5 = new QCheckBox(QStringLiteral("缓和曲线常数"), this);
    CheckBox4 = new QCheckBox(QStringLiteral("创建曲率半径"), this);
    Button1 = new QPushButton(QStringLiteral("关闭(&C)"), this);
    Button2 = new QPushButton(QStringLiteral("帮助(&H)"), this);
    root->addLayout(ButtonRow({CheckBox3, CheckBox5, CheckBox4}, {Button1, Button2}));
    root->addWidget(new QLabel(QStringLiteral("注：本积木法适合于所有设计资料提供的的线元参数。")));

    PopupMenu1 = new QMenu(this);
    connect(PopupMenu1->addAction(QStringLiteral("导入EXCELL数据 (&X)")), &QAction::triggered, this,
            [this] { EXCELLX2Click(); });
    connect(PopupMenu1->addAction(QStringLiteral("导出到Excell表(&X)")), &QAction::triggered, this,
            [this] { ExcellX1Click(); });
    connect(PopupMenu1->addAction(QStringLiteral("导入EXCELL一列数据(&L)")), &QAction::triggered, this,
            [this] { EXCELLL1Click(); });
    StringGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(StringGrid2->viewport()->mapToGlobal(p)); });

    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(StringGrid2, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (row >= 0) {
            selectedRowNumber = row + 1;
            SelectedColNumber = col;
        }
    });
    connect(RadioAzimuth, &QRadioButton::toggled, this, [this] { RadioGroup1Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { reject(); });
    connect(Button2, &QPushButton::clicked, this, [] { ShowFormHelp(kRouteHelp); });

    // The project's chainage-equation tables; the active one is chosen.
    ComboBox1->addItem(QStringLiteral("无断链"));
    const int active = TBrokenLink::GetBrokenLinkList(DuanLianOlinesSet, DuanLianObject, 0);
    for (qsizetype i = 1; i < DuanLianOlinesSet.size(); ++i) {
        const TOLines& t = DuanLianOlinesSet[i];
        ComboBox1->addItem(t.size() > 1 ? GetString(t[1].lineStr, QStringLiteral("Name="), QString()) : QString());
    }
    DuanLianID = 0;
    if (DuanLianObject.size() > 1) {
        DuanLianID = TBrokenLink::TableIdOf(DuanLianObject);
        if (active >= 1)
            ComboBox1->setCurrentIndex(active);
    }
    RadioGroup1Click();
}

QString TjimufaFm::Cell(int row, int col) const
{
    const QTableWidgetItem* item = StringGrid2->item(row - 1, col);
    return item ? item->text() : QString();
}

void TjimufaFm::SetCell(int row, int col, const QString& text)
{
    if (QTableWidgetItem* item = StringGrid2->item(row - 1, col)) {
        item->setText(text);
        return;
    }
    auto* item = new QTableWidgetItem(text);
    if (col == 0)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    StringGrid2->setItem(row - 1, col, item);
}

void TjimufaFm::SetRowCount(int n)
{
    StringGrid2->setRowCount(n);
    for (int r = 1; r <= n; ++r)
        SetCell(r, 0, QString::number(r));
    const QSignalBlocker block(SpinEdit1);
    SpinEdit1->setValue(n);
}

void TjimufaFm::FormInitialize()
{
    selectedRowNumber = 1;
    isNeedChange = true;
    const TWindowData* w = ProjectManager().GetActiveWindowData();
    CheckBox3->setChecked(w && std::lround(GetLineValue(w->workLine, QStringLiteral("ALL="))) == 1);
    if (Olines.size() < 2) {
        CheckBox3->setChecked(true);
        ShowInput(DefaultElementChain());
        PageControl1->setCurrentIndex(0);
        return;
    }
    const TElementChainInput in = ReadElementChainRoute(Olines, DuanLianOlinesSet);
    if (in.DuanLianID >= 0) {
        for (qsizetype i = 1; i < DuanLianOlinesSet.size(); ++i)
            if (DuanLianOlinesSet[i].size() > 1 && TBrokenLink::TableIdOf(DuanLianOlinesSet[i]) == in.DuanLianID) {
                DuanLianObject = DuanLianOlinesSet[i];
                DuanLianID = in.DuanLianID;
                ComboBox1->setCurrentIndex(int(i));
                break;
            }
    } else {
        ComboBox1->setCurrentIndex(0);
    }
    ShowInput(in);
    if (std::lround(GetLineValue(Olines[1], QStringLiteral("JimufaMode="))) == 1)
        PageControl1->setCurrentIndex(0);
}

void TjimufaFm::ShowInput(const TElementChainInput& in)
{
    SetRowCount(std::max<int>(1, int(in.Rows.size())));
    for (int r = 1; r <= in.Rows.size(); ++r) {
        const TElementChainRow& row = in.Rows[r - 1];
        SetCell(r, 1, row.Km);
        SetCell(r, 2, row.M);
        SetCell(r, 3, row.R1);
        SetCell(r, 4, row.R2);
    }
    Edit2->setText(in.StartN);
    Edit1->setText(in.StartE);
    Edit23->setText(in.StartKm);
    Edit24->setText(in.StartM);
    (in.SegmentMode ? RadioSegment : RadioAzimuth)->setChecked(true);
    QLineEdit* dirs[] = {Edit3, Edit4, Edit5, Edit14};
    for (int i = 0; i < 4; ++i)
        dirs[i]->setText(in.Dir[i]);
    RadioGroup1Click();
}

TElementChainInput TjimufaFm::Input() const
{
    TElementChainInput in;
    for (int r = 1; r <= StringGrid2->rowCount(); ++r)
        in.Rows.append({Cell(r, 1), Cell(r, 2), Cell(r, 3), Cell(r, 4)});
    in.StartN = Edit2->text();
    in.StartE = Edit1->text();
    in.StartKm = Edit23->text();
    in.StartM = Edit24->text();
    in.SegmentMode = RadioSegment->isChecked();
    const QLineEdit* dirs[] = {Edit3, Edit4, Edit5, Edit14};
    for (int i = 0; i < 4; ++i)
        in.Dir[i] = dirs[i]->text();
    const int item = ComboBox1->currentIndex();
    if (item >= 1 && item < DuanLianOlinesSet.size()) {
        in.DuanLianObject = DuanLianOlinesSet[item];
        in.DuanLianID = in.DuanLianObject.size() > 1 ? TBrokenLink::TableIdOf(in.DuanLianObject) : -1;
    }
    return in;
}

void TjimufaFm::PageControl1Change()
{
    const bool chainage = PageControl1->currentIndex() == 0;
    for (QCheckBox* c : {CheckBox3, CheckBox5, CheckBox4})
        c->setVisible(chainage);
}

void TjimufaFm::SpinEdit1Change()
{
    if (!isNeedChange)
        return;
    const int n = SpinEdit1->value();
    StringGrid2->setRowCount(n);
    for (int r = 1; r <= n; ++r)
        SetCell(r, 0, QString::number(r));
}

void TjimufaFm::Button8Click()
{
    isNeedChange = false;
    const int n = StringGrid2->rowCount();
    const int at = std::clamp(selectedRowNumber, 1, n);
    StringGrid2->insertRow(at - 1);
    for (int c = 1; c <= 4; ++c)
        SetCell(at, c, QStringLiteral("0"));
    SetRowCount(n + 1);
    isNeedChange = true;
}

void TjimufaFm::Button9Click()
{
    const int n = StringGrid2->rowCount();
    if (n <= 1)
        return;
    isNeedChange = false;
    StringGrid2->removeRow(std::clamp(selectedRowNumber, 1, n) - 1);
    SetRowCount(n - 1);
    isNeedChange = true;
}

void TjimufaFm::RadioGroup1Click()
{
    const bool segment = RadioSegment->isChecked();
    const char* labels[2][4] = {{"度:", "分:", "秒:", "E2:"}, {"N1:", "E1:", "N2:", "E2:"}};
    for (int i = 0; i < 4; ++i)
        DirLabels[i]->setText(QString::fromUtf8(labels[segment ? 1 : 0][i]));
    DirLabels[3]->setEnabled(segment);
    Edit14->setEnabled(segment);
}

QList<QStringList> ClipboardTableRows()
{
    // The clipboard's text is split here; the result window keeps its report.
    QList<QStringList> rows;
    const QString text = QGuiApplication::clipboard()->text();
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        QStringList fields = line.split(QLatin1Char('\t'));
        bool blank = true;
        for (QString& f : fields) {
            f = f.trimmed();
            blank = blank && f.isEmpty();
            // A chainage field becomes its metres; other texts stay as pasted.
            try {
                f = KStrToDistanceStr(f);
            } catch (const TarvolaError&) {}
        }
        if (!blank)
            rows.append(fields);
    }
    return rows;
}

QList<QStringList> TjimufaFm::ClipboardRows() const { return ClipboardTableRows(); }

void TjimufaFm::EXCELLX2Click()
{
    const QList<QStringList> rows = ClipboardRows();
    if (rows.isEmpty())
        return;
    isNeedChange = false;
    SetRowCount(int(rows.size()));
    for (int j = 1; j <= rows.size(); ++j)
        for (int i = 0; i < rows[j - 1].size() && i < 4; ++i)
            if (!rows[j - 1][i].isEmpty())
                SetCell(j, i + 1, rows[j - 1][i]);
    isNeedChange = true;
}

void TjimufaFm::EXCELLL1Click()
{
    if (SelectedColNumber < 1 || SelectedColNumber > 4)
        return;
    const QList<QStringList> rows = ClipboardRows();
    for (int r = 1; r <= StringGrid2->rowCount(); ++r) {
        const QString f = r <= rows.size() && !rows[r - 1].isEmpty() ? rows[r - 1][0] : QString();
        SetCell(r, SelectedColNumber, f.isEmpty() ? QStringLiteral("0") : f);
    }
}

void TjimufaFm::ExcellX1Click()
{
    if (PageControl1->currentIndex() != 0)
        return;
    TStringGridData grid(5, StringGrid2->rowCount() + 1);
    for (int c = 0; c < 5; ++c)
        grid.SetCells(c, 0, StringGrid2->horizontalHeaderItem(c)->text());
    for (int r = 1; r <= StringGrid2->rowCount(); ++r)
        for (int c = 0; c < 5; ++c)
            grid.SetCells(c, r, Cell(r, c));
    try {
        ShowStringGridInExcelFromCol1(grid, windowTitle());
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    }
}

void TjimufaFm::Button6Click()
{
    const QStringList lines = ClothoidEndRadius(Edit15->text(), Edit16->text(), Edit17->text(), Edit6->text(),
                                                RadioKnownStart->isChecked(), CheckBox2->isChecked());
    if (lines.isEmpty())
        return;
    RichEdit1->setPlainText(lines.join(QLatin1Char('\n')));
}

bool TjimufaFm::Button10Click()
{
    const TElementChainInput in = Input();
    try {
        const TOLines route = BuildElementChainRoute(in);
        if (route.size() < 2)
            return false;
        TElementChainPageOptions options;
        options.RadiusLines = CheckBox4->isChecked();
        options.ParameterLabels = CheckBox5->isChecked();
        options.JDPolyline = CheckBox1->isChecked();
        double v = std::round(ViewerLengthToUser(25));
        options.StakeLength = v == 0 ? 10 : v;
        PlaceElementChainRoute(route, Olines, in.DuanLianObject, options);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return false;
    }
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        SetLineValue(w->measureLine, QStringLiteral("ShDir="), CheckBox1->isChecked() ? 1 : 0);
    if (CheckBox3->isChecked())
        ZoomAllAndResetFontSize();
    ClearStakeLinesOffRoutes();
    RedrawMainWindow();
    accept();
    return true;
}

void EditElementChainRoute(const TOLines& route)
{
    TjimufaFm fm(HostDialogParent());
    fm.Olines = route;
    fm.FormInitialize();
    ShowFormModal(fm);
}

void RunNewElementChainRoute() { EditElementChainRoute(TOLines()); }

void InstallJimufaForm()
{
    RegisterObjectEditor(QStringLiteral("TjimufaFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        TObjectEditorResult r;
        r.Olines = olines;
        EditElementChainRoute(olines);
        return r;
    });
}
