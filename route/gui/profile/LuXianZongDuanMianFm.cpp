#include "LuXianZongDuanMianFm.h"
#include "forms/EditorDialog.h"
#include "RouteHelp.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"
#include "formhost/FormRunner.h"
#include "forms/DialogSupport.h"

#include "alignment/RouteProject.h"
#include "earthwork/RoadbedSection.h"
#include "forms/GridWidgetAdapter.h"
#include "frames/BoundFrames.h"
#include "kernel/CanvasDraw.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "profile/ProfileTablesP.h"
#include "kernel/ArrayHelpers.h"
#include "workbook/WorkbookWriter.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "select/OlinesSelect.h"
#include "setout/RoadbedPointTable.h"
#include "setout/StakeBatch.h"
#include "stakes/StakeLine.h"
#include "table/GridAndExcelP.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

void SetRows(QTableWidget* grid, int rows)
{
    grid->setRowCount(rows);
    NumberTableWidgetHeaders(*grid);
}

} // namespace

TLuXianZongDuanMianFm::TLuXianZongDuanMianFm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("线路纵断面对象"));
    setObjectName(QStringLiteral("TLuXianZongDuanMianFm"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    auto* pages = PageControl1;
    root->addWidget(pages);
    auto* page = new QWidget;
    pages->addTab(page, QStringLiteral("纵断面创建或修改 "));
    auto* layout = new QVBoxLayout(page);

    StringGrid1 = new QTableWidget(page);
    StringGrid2 = new QTableWidget(page);
    SpinEdit2 = new QSpinBox(page);
    SpinEdit2->setRange(2, 2000);
    SpinEdit3 = new QSpinBox(page);
    SpinEdit3->setRange(1, 2000);
    auto* gradeRow = new QHBoxLayout;
    gradeRow->addWidget(new QLabel(QStringLiteral("设计线变坡点数：")));
    gradeRow->addWidget(SpinEdit2);
    Button5 = new QPushButton(QStringLiteral("增加"), page);
    Button8 = new QPushButton(QStringLiteral("删除"), page);
    gradeRow->addWidget(Button5);
    gradeRow->addWidget(Button8);
    layout->addLayout(gradeRow);
    layout->addWidget(StringGrid1);
    auto* groundRow = new QHBoxLayout;
    groundRow->addWidget(new QLabel(QStringLiteral("地面线点数：")));
    groundRow->addWidget(SpinEdit3);
    Button9 = new QPushButton(QStringLiteral("增加"), page);
    Button10 = new QPushButton(QStringLiteral("删除"), page);
    groundRow->addWidget(Button9);
    groundRow->addWidget(Button10);
    layout->addLayout(groundRow);
    layout->addWidget(StringGrid2);

    auto* form = new QFormLayout;
    Edit9 = new QLineEdit(QStringLiteral("99.5"), page);
    Edit8 = new QLineEdit(QStringLiteral("0.5"), page);
    Edit2 = new QLineEdit(QStringLiteral("路线"), page);
    Edit16 = new QLineEdit(page);
    Edit16->setVisible(false);
    Edit21 = new QLineEdit(QStringLiteral("25"), page);
    Edit22 = new QLineEdit(QStringLiteral("25"), page);
    CheckBox6 = new QCheckBox(QStringLiteral("显示高程超高图"), page);
    CheckBox6->setChecked(true);
    CheckBox12 = new QCheckBox(QStringLiteral("网格显示"), page);
    CheckBox12->setChecked(true);
    ComboBox5 = new QComboBox(page);
    form->addRow(QStringLiteral("起点设计高程(m):"), Edit9);
    form->addRow(QStringLiteral("纵横显示比例:"), Edit8);
    form->addRow(QStringLiteral("路段名称:"), Edit2);
    form->addRow(QStringLiteral("网格间距X:"), Edit21);
    form->addRow(QStringLiteral("网格间距Y:"), Edit22);
    form->addRow(CheckBox6);
    form->addRow(CheckBox12);
    form->addRow(QStringLiteral("断链"), ComboBox5);
    layout->addLayout(form);
    RadioGroup1 = new QComboBox(page);
    RadioGroup1->addItems({QStringLiteral("变坡点高程"), QStringLiteral("路段坡度")});
    RadioGroup1->setVisible(false);
    auto* raise = new QGroupBox(QStringLiteral("设计高程修改"), page);
    auto* raiseRow = new QHBoxLayout(raise);
    Edit20 = new QLineEdit(QStringLiteral("0"), raise);
    Button36 = new QPushButton(QStringLiteral("修改(&X)"), raise);
    raiseRow->addWidget(new QLabel(QStringLiteral("高程增量："), raise));
    raiseRow->addWidget(Edit20);
    raiseRow->addWidget(Button36);
    layout->addWidget(raise);
    Button7 = new QPushButton(QStringLiteral("创建或修改(&J)"), page);
    layout->addWidget(Button7);

    TabSheet5 = new QWidget;
    pages->addTab(TabSheet5, QStringLiteral("中桩高程计算"));
    auto* stakePage = new QVBoxLayout(TabSheet5);
    auto* options = new QGroupBox(QStringLiteral("表创建桩号选项"), TabSheet5);
    auto* optionForm = new QFormLayout(options);
    Edit7 = new QLineEdit(QStringLiteral("25"));
    optionForm->addRow(QStringLiteral("桩间距："), Edit7);
    Edit4 = new QLineEdit(QStringLiteral("0"));
    Edit5 = new QLineEdit(QStringLiteral("0"));
    Edit6 = new QLineEdit(QStringLiteral("0"));
    Edit17 = new QLineEdit(QStringLiteral("0"));
    auto pair = [](QLineEdit* km, QLineEdit* m) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("K")));
        row->addWidget(km);
        row->addWidget(new QLabel(QStringLiteral("+")));
        row->addWidget(m);
        return row;
    };
    optionForm->addRow(QStringLiteral("起始桩号:"), pair(Edit4, Edit5));
    optionForm->addRow(QStringLiteral("终点桩号:"), pair(Edit6, Edit17));
    CheckBox1 = new QCheckBox(QStringLiteral("逐桩点"));
    CheckBox1->setChecked(true);
    CheckBox3 = new QCheckBox(QStringLiteral("竖曲线主点"));
    CheckBox4 = new QCheckBox(QStringLiteral("路宽变化点"));
    CheckBox5 = new QCheckBox(QStringLiteral("横坡变化点"));
    CheckBox4->setVisible(false);
    CheckBox5->setVisible(false);
    optionForm->addRow(CheckBox1);
    optionForm->addRow(CheckBox3);
    RadioGroup2 = new QComboBox(options);
    RadioGroup2->addItems({QStringLiteral("整桩号"), QStringLiteral("整桩距")});
    RadioGroup2->setCurrentIndex(1);
    RadioGroup2->setVisible(false);
    stakePage->addWidget(options);
    auto* extraRow = new QHBoxLayout;
    extraRow->addWidget(new QLabel(QStringLiteral("加桩数：")));
    SpinEdit11 = new QSpinBox;
    SpinEdit11->setRange(1, 10000);
    extraRow->addWidget(SpinEdit11);
    Button31 = new QPushButton(QStringLiteral("增加"));
    Button32 = new QPushButton(QStringLiteral("删除"));
    extraRow->addWidget(Button31);
    extraRow->addWidget(Button32);
    stakePage->addLayout(extraRow);
    StringGrid5 = new QTableWidget(TabSheet5);
    stakePage->addWidget(StringGrid5);
    Button3 = new QPushButton(QStringLiteral("地面点处设计高程表(&G)"));
    Button21 = new QPushButton(QStringLiteral("中桩逐桩高程表(&M)"));
    Button38 = new QPushButton(QStringLiteral("创建纵断面曲线要素表(&B)"));
    Button41 = new QPushButton(QStringLiteral("提取(&E)"));
    SectionPointTableButton = new QPushButton(QStringLiteral("中边桩逐桩坐标与高程表"));
    for (QPushButton* b : {Button41, Button3, Button21, SectionPointTableButton, Button38})
        stakePage->addWidget(b);
    auto* edgeRow = new QHBoxLayout;
    edgeRow->addWidget(new QLabel(QStringLiteral("加宽过渡方式")));
    WidthTransitionBox = new QComboBox;
    WidthTransitionBox->addItems({QStringLiteral("线性"), QStringLiteral("四次抛物线")});
    edgeRow->addWidget(WidthTransitionBox);
    LaneEdgeButton = new QPushButton(QStringLiteral("创建车道边线(&B)"));
    edgeRow->addWidget(LaneEdgeButton);
    stakePage->addLayout(edgeRow);

    auto* bottom = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("关闭(&C)"), this);
    Button2 = new QPushButton(QStringLiteral("帮助(&H)"), this);
    Button40 = new QPushButton(QStringLiteral("关联设置(&G)"), this);
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    bottom->addWidget(Button40);
    bottom->addWidget(new QLabel(QStringLiteral("高程精度：")));
    SpinEdit14 = new QSpinBox(this);
    SpinEdit14->setRange(1, 10);
    SpinEdit14->setValue(4);
    bottom->addWidget(SpinEdit14);
    root->addLayout(bottom);

    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this](int n) { SetRows(StringGrid1, n); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int n) { SetRows(StringGrid2, n); });
    connect(SpinEdit11, &QSpinBox::valueChanged, this, [this](int n) {
        const int before = StringGrid5->rowCount();
        SetRows(StringGrid5, n);
        // A new last row starts in the kilometre of the row above.
        if (n > before && before > 0)
            for (int r = before; r < n; ++r)
                if (const QTableWidgetItem* above = StringGrid5->item(r - 1, 0))
                    StringGrid5->setItem(r, 0, new QTableWidgetItem(above->text()));
    });
    for (QTableWidget* g : {StringGrid1, StringGrid2, StringGrid5})
        connect(g, &QTableWidget::currentCellChanged, this,
                [this](int row, int, int, int) { selectedRowNumber = row + 1; });
    connect(Button5, &QPushButton::clicked, this, [this] { InsertGridRow(StringGrid1, SpinEdit2); });
    connect(Button8, &QPushButton::clicked, this, [this] { DeleteGridRow(StringGrid1, SpinEdit2, 2); });
    connect(Button9, &QPushButton::clicked, this, [this] { InsertGridRow(StringGrid2, SpinEdit3); });
    connect(Button10, &QPushButton::clicked, this, [this] { DeleteGridRow(StringGrid2, SpinEdit3, 1); });
    connect(Button31, &QPushButton::clicked, this, [this] { InsertGridRow(StringGrid5, SpinEdit11); });
    connect(Button32, &QPushButton::clicked, this, [this] { DeleteGridRow(StringGrid5, SpinEdit11, 2); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button21, &QPushButton::clicked, this, [this] { Button21Click(); });
    connect(Button38, &QPushButton::clicked, this, [this] { Button38Click(); });
    connect(SectionPointTableButton, &QPushButton::clicked, this, [this] { SectionPointTableButtonClick(); });
    connect(Button41, &QPushButton::clicked, this, [this] { Button41Click(); });
    connect(LaneEdgeButton, &QPushButton::clicked, this, [this] { LaneEdgeButtonClick(); });
    const struct
    {
        QTableWidget* grid;
        const char16_t* input;
        const char16_t* output;
    } menus[] = {{StringGrid1, u"导入EXCELL数据(&I)", u"输出到EXCELL(&X)"},
                 {StringGrid2, u" 导入EXCELL数据(&I)", u"将表格数据输出到EXCELL表(&X)"},
                 {StringGrid5, u"导入EXCELL数据(&I)", u"输出到EXCELL中(&O)"}};
    for (const auto& m : menus) {
        QTableWidget* g = m.grid;
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* in = new QAction(QString::fromUtf16(m.input), g);
        auto* out = new QAction(QString::fromUtf16(m.output), g);
        connect(in, &QAction::triggered, this,
                [this, g] { ImportExcelToTable(g, QGuiApplication::clipboard()->text()); });
        connect(out, &QAction::triggered, this, [this, g] { ExportTableToExcel(g); });
        g->addAction(in);
        g->addAction(out);
    }
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { accept(); });
    connect(Button40, &QPushButton::clicked, this, [this] { Button40Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] { Button2Click(); });
    connect(Button36, &QPushButton::clicked, this, [this] { Button36Click(); });
    connect(RadioGroup1, &QComboBox::activated, this, [this](int item) { RadioGroup1Click(item); });
}

void TLuXianZongDuanMianFm::InitialLizeAllGrid()
{
    Model = TRoadProfileModel();
    // A new profile labels its texts at the height of 17 pixels of the view.
    Model.Font = RoundToDigits(ViewerLengthToUser(17), 1);
    ModelToControls();
}

void TLuXianZongDuanMianFm::FormInitialize()
{
    if (Olines.size() < 2) {
        InitialLizeAllGrid();
        return;
    }
    copyOlines = Olines;
    Model = TRoadProfileModel();
    Model.LoadFromOlines(Olines);
    ModelToControls();
}

void TLuXianZongDuanMianFm::ModelToControls()
{
    GridToTableWidget(Model.Grid[1], *StringGrid1);
    GridToTableWidget(Model.Grid[2], *StringGrid2);
    const QSignalBlocker b2(SpinEdit2), b3(SpinEdit3);
    SpinEdit2->setValue(Model.Grid[1].RowCount() - 1);
    SpinEdit3->setValue(Model.Grid[2].RowCount() - 1);
    GridToTableWidget(Model.Grid[5], *StringGrid5);
    {
        const QSignalBlocker b11(SpinEdit11);
        SpinEdit11->setValue(std::max(1, Model.Grid[5].RowCount() - 1));
    }
    Edit4->setText(Model.StartKm);
    Edit5->setText(Model.StartM);
    Edit6->setText(Model.EndKm);
    Edit17->setText(Model.EndM);
    Edit7->setText(FloatToStr(Model.DL == 0 ? 25 : Model.DL));
    Edit2->setText(Model.RouteName);
    Edit8->setText(FloatToStr(Model.Ratio));
    Edit9->setText(FloatToStr(Model.IntialH0));
    Edit9->setVisible(Model.Group1 == 1);
    RadioGroup1->setCurrentIndex(Model.Group1);
    Edit16->setText(FloatToStr(Model.Font));
    Edit21->setText(FloatToStr(Model.gdx));
    Edit22->setText(FloatToStr(Model.gdy));
    CheckBox6->setChecked(Model.Hptu);
    CheckBox12->setChecked(Model.GD);
    DuanLianOLinesSet = RouteProject::GetAllPagesOlinesSetOfUseType(7670);
    ComboBox5->clear();
    ComboBox5->addItem(QStringLiteral("无断链"));
    int chosen = 0;
    for (qsizetype i = 1; i < DuanLianOLinesSet.size(); ++i) {
        ComboBox5->addItem(GetString(DuanLianOLinesSet[i][1].lineStr, QStringLiteral("Name="), QString()));
        if (Model.DuanlianObject.size() > 1 && GetString(DuanLianOLinesSet[i][1].lineStr, QStringLiteral("ID=")) ==
                                                   GetString(Model.DuanlianObject[1].lineStr, QStringLiteral("ID=")))
            chosen = int(i);
    }
    ComboBox5->setCurrentIndex(chosen);
}

void TLuXianZongDuanMianFm::ControlsToModel()
{
    Model.Grid[1] = GridFromTableWidget(*StringGrid1);
    Model.Grid[2] = GridFromTableWidget(*StringGrid2);
    Model.Grid[5] = GridFromTableWidget(*StringGrid5);
    Model.StartKm = Edit4->text().trimmed();
    Model.StartM = Edit5->text().trimmed();
    Model.EndKm = Edit6->text().trimmed();
    Model.EndM = Edit17->text().trimmed();
    Model.DL = FieldValue(Edit7, TFieldKind::Size);
    Model.HeightDecimals = SpinEdit14->value();
    Model.RouteName = Edit2->text();
    Model.Ratio = FieldValue(Edit8, TFieldKind::Size);
    if (Model.Group1 == 1)
        Model.IntialH0 = FieldValue(Edit9);
    Model.gdx = FieldValue(Edit21, TFieldKind::Size);
    Model.gdy = FieldValue(Edit22, TFieldKind::Size);
    Model.Hptu = CheckBox6->isChecked();
    Model.GD = CheckBox12->isChecked();
    const int item = ComboBox5->currentIndex();
    Model.SetDuanlianObject(item > 0 && item < DuanLianOLinesSet.size() ? DuanLianOLinesSet[item] : TOLines());
}

bool TLuXianZongDuanMianFm::Button7Click()
{
    double font = 0;
    if (!TryStrToFloat(Edit16->text().trimmed(), font)) {
        ShowMessageBox(QStringLiteral("原始数据有误或不合理，请重新输入后再计算！"));
        return false;
    }
    TOLines built;
    // Everything is read and built before the page is touched, so a bad
    // entry leaves the page as it was.
    try {
        Model.Font = font;
        ControlsToModel();
        built = Model.BuildObject();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
        return false;
    }
    if (Olines.size() > 1) {
        // The object the dialog was opened on, or the one it built last.
        ReplaceMylinesOlinesOfLine(Olines[1], built);
    } else {
        if (GetMylinesOlinesSet().size() > 1 &&
            ShowMessageBox(QStringLiteral("建议：在操作此命令前，先删除当前页面中所有图形对象！"),
                           MB_OKCANCEL | MB_ICONWARNING) == IDOK)
            ClearMylinesStore();
        ResetDrawingModesAndSelection();
        AppendOlinesToMylines(built);
        if (IWindowHost* host = ActiveWindowHost())
            host->ZoomAll();
    }
    Olines = built;
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        SetLineAngleBracketText(w->RoadCalculationLine, Model.RouteName);
    RedrawMainWindow();
    if (!UnClose)
        accept();
    UnClose = false;
    return true;
}

void TLuXianZongDuanMianFm::Button40Click()
{
    if (Olines.size() < 2) {
        ShowMessageBox(QStringLiteral("先创建纵断面对象"));
        return;
    }
    DeleteAllPagesOlinesOfUseTypeByValue(3, QStringLiteral("GLX2="), 2);
    TOLines frame = GetOlinesMarginFrame(Olines, 4, 4, 4, 4);
    if (frame.size() > 1) {
        SetLineValue(frame[1], QStringLiteral("GLX2="), 2);
        SetOlinesUseTypeExceptTextAndArrow(3, frame);
        SetOlinesLineColor(0x8000, frame);
        AppendOlinesToMylines(frame);
    }
    accept();
    RedrawMainWindow();
}

void TLuXianZongDuanMianFm::PageControl1Change()
{
    const QTableWidgetItem* km = StringGrid1->item(0, 0);
    const QTableWidgetItem* m = StringGrid1->item(0, 1);
    if (!km || !m || km->text().trimmed().isEmpty() || m->text().trimmed().isEmpty())
        return;
    auto distance = [this](const QLineEdit* k, const QLineEdit* mm) {
        double d = 0;
        try {
            d = Model.Br.GetNotBrokenLinkK(k->text().trimmed().isEmpty() ? QStringLiteral("0") : k->text().trimmed(),
                                           mm->text().trimmed().isEmpty() ? QStringLiteral("0") : mm->text().trimmed(),
                                           0);
        } catch (const TarvolaError&) {
            d = -1; // a range the user typed, even a wrong one, is kept
        }
        return d;
    };
    if (distance(Edit4, Edit5) == 0) {
        Edit4->setText(km->text());
        Edit5->setText(m->text());
    }
    const int last = StringGrid1->rowCount() - 1;
    const QTableWidgetItem* lkm = StringGrid1->item(last, 0);
    const QTableWidgetItem* lm = StringGrid1->item(last, 1);
    if (distance(Edit6, Edit17) == 0 && lkm && lm) {
        Edit6->setText(lkm->text());
        Edit17->setText(lm->text());
    }
}

void TLuXianZongDuanMianFm::InsertGridRow(QTableWidget* grid, QSpinBox* spin)
{
    const int at = std::clamp(selectedRowNumber, 1, std::max(1, grid->rowCount())) - 1;
    grid->insertRow(at);
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setItem(at, c, new QTableWidgetItem(QStringLiteral("0")));
    NumberTableWidgetHeaders(*grid);
    const QSignalBlocker block(spin);
    spin->setValue(grid->rowCount());
}

void TLuXianZongDuanMianFm::DeleteGridRow(QTableWidget* grid, QSpinBox* spin, int minimum)
{
    if (spin->value() <= minimum || grid->rowCount() <= minimum)
        return;
    const int at = std::clamp(selectedRowNumber, 1, grid->rowCount()) - 1;
    grid->removeRow(at);
    NumberTableWidgetHeaders(*grid);
    if (at >= grid->rowCount())
        selectedRowNumber = grid->rowCount();
    const QSignalBlocker block(spin);
    spin->setValue(grid->rowCount());
}

void TLuXianZongDuanMianFm::Button3Click()
{
    UnClose = true;
    if (!Button7Click())
        return;
    try {
        int rows = 0;
        const TStrTable t = CalculateZdmGaochengTable(Olines, SpinEdit14->value(), rows);
        ShowStrArrayInExcel(t, RoundUpTo50(rows) - 1, 6, QStringLiteral("地面点处设计高程表"));
    } catch (const TarvolaError& e) {
        // Ground points the table shows but the grade line does not reach
        // are no ground line of the profile: say which it is.
        bool typed = false;
        const TStringGridData& ground = Model.Grid[2];
        for (int r = 1; r < ground.RowCount() && !typed; ++r)
            for (int c = 1; c <= 3 && c < ground.ColCount(); ++c)
                typed = typed || !ground.Cells(c, r).trimmed().isEmpty();
        ShowMessageBox(typed && e.message() == kMsgNoGroundData ? kMsgGroundOutsideGrade : e.message());
    }
}

TProfileStakeOptions TLuXianZongDuanMianFm::StakeOptions() const
{
    TProfileStakeOptions o;
    auto dist = [this](const QString& km, const QString& m) {
        return Model.Br.GetNotBrokenLinkK(km.trimmed().isEmpty() ? QStringLiteral("0") : km.trimmed(),
                                          m.trimmed().isEmpty() ? QStringLiteral("0") : m.trimmed(), 0);
    };
    o.Start = dist(Edit4->text(), Edit5->text());
    o.End = dist(Edit6->text(), Edit17->text());
    o.Interval = FieldValue(Edit7, TFieldKind::Size);
    o.Regular = CheckBox1->isChecked();
    o.WholeNumber = RadioGroup2->currentIndex() == 0;
    o.MainPoints = CheckBox3->isChecked();
    o.WidthPoints = CheckBox4->isChecked();
    o.SlopePoints = CheckBox5->isChecked();
    o.Decimals = SpinEdit14->value();
    for (int r = 0; r < StringGrid5->rowCount(); ++r) {
        auto cell = [&](int c) {
            const QTableWidgetItem* it = StringGrid5->item(r, c);
            const QString t = it ? it->text().trimmed() : QString();
            return t.isEmpty() ? QStringLiteral("0") : t;
        };
        o.ExtraStakes.append(dist(cell(0), cell(1)));
    }
    return o;
}

void TLuXianZongDuanMianFm::Button21Click()
{
    UnClose = true;
    if (!Button7Click())
        return;
    try {
        int rows = 0;
        const TStrTable t = CalculateSelectedZdmGaochengTable(Olines, Model.Br, StakeOptions(), rows);
        if (rows < 3) {
            ShowMessageBox(QStringLiteral("原始数据不正确或没有原始数据"));
            return;
        }
        ShowStrArrayInExcel(t, RoundUpTo50(rows) - 1, 6, QStringLiteral("中桩逐桩高程表"));
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    }
}

void TLuXianZongDuanMianFm::SectionPointTableButtonClick()
{
    // The table needs the route the profile belongs to: the one framed centre line.
    const TOLinesSet framed = RouteProject::GetOlinesSetInPageRectangles(RouteProject::GetAllPagesCenterLines());
    if (framed.size() != 2) {
        ShowMessageBox(
            QStringLiteral("没有线路中线被框选,或者有多条路线中线对象时，只能用一个矩形框选择一路线中线，操作失败"),
            MB_OK | MB_ICONWARNING, QStringLiteral(" "));
        return;
    }
    UnClose = true;
    if (!Button7Click())
        return;
    try {
        int rows = 0;
        const TStrTable t = CalculateRoadbedSectionPointTable(Olines, framed[1], Model.Br, StakeOptions(),
                                                              WidthTransitionBox->currentIndex(), rows);
        // Written as text: the cells keep the decimals the table gives them.
        ShowStrArrayInExcelAsText(t, rows, 7, QStringLiteral("路基宽度表"));
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
    }
}

void TLuXianZongDuanMianFm::Button41Click()
{
    TOLines stakes;
    if (!GetStakeLinesOfFramedCenterLine(stakes)) {
        ShowMessageBox(
            QStringLiteral("没有线路中线被框选,或者有多条路线中线对象时，只能用一个矩形框选择一路线中线，操作失败"),
            MB_OK | MB_ICONWARNING, QStringLiteral(" "));
        return;
    }
    const int n = int(stakes.size()) - 1;
    if (n < 1)
        return;
    {
        const QSignalBlocker b(SpinEdit11);
        SpinEdit11->setValue(n);
    }
    SetRows(StringGrid5, n);
    for (int i = 1; i <= n; ++i) {
        double km = 0, m = 0;
        // A stake in the repeated range of a long chain keeps its "#".
        const bool repeated = GetStakeKmAndMetreOfStakeLine(stakes[i], km, m);
        StringGrid5->setItem(i - 1, 0,
                             new QTableWidgetItem((repeated ? QStringLiteral("#") : QString()) + FloatToStr(km)));
        StringGrid5->setItem(i - 1, 1, new QTableWidgetItem(FloatToStr(m)));
    }
}

void TLuXianZongDuanMianFm::LaneEdgeButtonClick()
{
    // Width rows: 里程, 米, then 左行车道 in column 5 and 右行车道 in column 6.
    const TStringGridData& g = Model.Grid[3];
    QList<double> K{0}, left{0}, right{0};
    try {
        for (int r = 1; r < g.RowCount(); ++r) {
            const QString km = g.Cells(1, r).trimmed(), m = g.Cells(2, r).trimmed();
            if (km.isEmpty() && m.isEmpty())
                continue;
            K.append(Model.Br.GetNotBrokenLinkK(km.isEmpty() ? QStringLiteral("0") : km,
                                                m.isEmpty() ? QStringLiteral("0") : m, 0));
            auto width = [&](int c) {
                const QString t = g.Cells(c, r).trimmed();
                return t.isEmpty() ? 0.0 : StrToFloat(t);
            };
            left.append(width(5));
            right.append(-width(6));
        }
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
        return;
    }
    if (K.size() < 3) {
        ShowMessageBox(NoRoadWidthDataMessage(), MB_OK | MB_ICONWARNING);
        return;
    }
    const TOLinesSet framed = RouteProject::GetOlinesSetInPageRectangles(RouteProject::GetAllPagesCenterLines());
    if (framed.size() != 2) {
        ShowMessageBox(
            QStringLiteral("没有线路中线被框选,或者有多条路线中线对象时，只能用一个矩形框选择一路线中线，操作失败"),
            MB_OK | MB_ICONWARNING, QStringLiteral(" "));
        return;
    }
    const int transition = WidthTransitionBox->currentIndex();
    for (const QList<double>* w : {&left, &right}) {
        const TOLines edge = CreateOffsetLinesOfRouteByChainages(framed[1], K, *w, transition);
        if (edge.size() > 1)
            AppendOlinesToMylines(edge);
    }
    RedrawMainWindow();
}

void TLuXianZongDuanMianFm::ImportExcelToTable(QTableWidget* grid, const QString& clipboardText)
{
    if (PastedTableLines(clipboardText).isEmpty())
        return;
    TStringGridData g = GridFromTableWidget(*grid);
    int rows = 0;
    try {
        rows = ImportExcelDataToGrid(g, clipboardText);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
        return;
    }
    GridToTableWidget(g, *grid);
    QSpinBox* spin = grid == StringGrid1 ? SpinEdit2 : grid == StringGrid2 ? SpinEdit3 : SpinEdit11;
    const QSignalBlocker b(spin);
    spin->setValue(rows);
}

void TLuXianZongDuanMianFm::ExportTableToExcel(QTableWidget* grid)
{
    try {
        ExportGridToExcel(GridFromTableWidget(*grid));
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    }
}

void TLuXianZongDuanMianFm::Button38Click()
{
    UnClose = true;
    if (!Button7Click())
        return;
    try {
        TWorkbook book;
        TWorkSheet sheet = CreateVerticalCurveElementSheet(Olines, Model.Br);
        sheet.Page.CenterHeader = OutputPageHeader(QDate::currentDate());
        sheet.Page.CenterFooter = OutputPageFooter();
        book.Sheets.append(sheet);
        ShowWorkbook(book, QStringLiteral("纵断面曲线要素表"));
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
        return;
    }
    accept();
}

void InstallRoadProfileEditor()
{
    RegisterModalFormEditor<TLuXianZongDuanMianFm>(QStringLiteral("TLuXianZongDuanMianFm"));
}

void TLuXianZongDuanMianFm::RadioGroup1Click(int item)
{
    try {
        ControlsToModel();
        Model.ChangeGrid1Mode(item);
    } catch (const std::exception& e) {
        const auto* t = dynamic_cast<const TarvolaError*>(&e);
        ShowMessageBox(t ? t->message() : QString::fromUtf8(e.what()));
    }
    ModelToControls();
}

void TLuXianZongDuanMianFm::Button36Click()
{
    try {
        const double dh = FieldValue(Edit20);
        Model.Grid[1] = GridFromTableWidget(*StringGrid1);
        Model.AddGrid1Increment(dh);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
        return;
    }
    GridToTableWidget(Model.Grid[1], *StringGrid1);
}

void TLuXianZongDuanMianFm::Button2Click() { ShowFormHelp(kRouteHelp); }

TOLines TLuXianZongDuanMianFm::GetLinkedCs1605OLines()
{
    if (Olines.size() < 2)
        return {};
    try {
        LinkedCs1605Olines =
            ::GetLinkedCs1605OLines(RouteProject::GetAllPagesOlinesSetOfUseType(kRouteCentreLineKind), Edit2->text());
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
        return {};
    }
    TotalL = LinkedCs1605Olines[0].tagD;
    return LinkedCs1605Olines;
}
