#include "LuXianZongDuanMianFm.h"

#include "FormEditorWiring.h"
#include "MainUnit.h"
#include "commands/SurveyCommands.h"

#include "alignment/RouteProject.h"
#include "forms/GridWidgetAdapter.h"
#include "frames/BoundFrames.h"
#include "kernel/CanvasDraw.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "select/OlinesSelect.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

QPointer<TMainForm>& Window()
{
    static QPointer<TMainForm> window;
    return window;
}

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
    auto* pages = new QTabWidget(this);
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
    layout->addLayout(gradeRow);
    layout->addWidget(StringGrid1);
    auto* groundRow = new QHBoxLayout;
    groundRow->addWidget(new QLabel(QStringLiteral("地面线点数：")));
    groundRow->addWidget(SpinEdit3);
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

    auto* bottom = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("关闭(&C)"), this);
    Button40 = new QPushButton(QStringLiteral("关联设置(&G)"), this);
    bottom->addWidget(Button1);
    bottom->addWidget(Button40);
    root->addLayout(bottom);

    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this](int n) { SetRows(StringGrid1, n); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int n) { SetRows(StringGrid2, n); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { accept(); });
    connect(Button40, &QPushButton::clicked, this, [this] { Button40Click(); });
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
        if (Model.DuanlianObject.size() > 1 &&
            GetString(DuanLianOLinesSet[i][1].lineStr, QStringLiteral("ID=")) ==
                GetString(Model.DuanlianObject[1].lineStr, QStringLiteral("ID=")))
            chosen = int(i);
    }
    ComboBox5->setCurrentIndex(chosen);
}

void TLuXianZongDuanMianFm::ControlsToModel()
{
    Model.Grid[1] = GridFromTableWidget(*StringGrid1);
    Model.Grid[2] = GridFromTableWidget(*StringGrid2);
    Model.RouteName = Edit2->text();
    Model.Ratio = StrToFloat(Edit8->text().trimmed());
    if (Model.Group1 == 1)
        Model.IntialH0 = StrToFloat(Edit9->text().trimmed());
    Model.gdx = StrToFloat(Edit21->text().trimmed());
    Model.gdy = StrToFloat(Edit22->text().trimmed());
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
        if (Window())
            Window()->ZoomAll();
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

void InstallRoadProfileEditor(TMainForm& form)
{
    Window() = &form;
    RegisterModalFormEditor<TLuXianZongDuanMianFm>(form, QStringLiteral("TLuXianZongDuanMianFm"));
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
    double dh = 0;
    if (!TryStrToFloat(Edit20->text().trimmed(), dh)) {
        ShowMessageBox(QStringLiteral("高程增量不是一个数值，请修改"));
        return;
    }
    Model.Grid[1] = GridFromTableWidget(*StringGrid1);
    Model.AddGrid1Increment(dh);
    GridToTableWidget(Model.Grid[1], *StringGrid1);
}
