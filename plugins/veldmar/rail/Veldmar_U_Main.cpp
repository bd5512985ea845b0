// The rail fine-adjustment window: layout, commands, cell appearance, the
// configuration-set lists and the project files.
#include "rail/Veldmar_U_Main.h"
#include "rail/Veldmar.h"
#include "rail/VeldmarDts.h"
#include "rail/VeldmarOutput.h"
#include "rail/VeldmarSet.h"
#include "rail/Veldmar_U_Import.h"
#include "rail/Veldmar_U_Tools.h"

#include "forms/GridWidgetAdapter.h"
#include "forms/JwGridP.h"
#include "project/LineDataBase.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "services/HostPaths.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

TVeldmar_frmMain*& CurrentWindow()
{
    static TVeldmar_frmMain* window = nullptr;
    return window;
}

constexpr int kGridColumns = 53;
const QString kCaption = QStringLiteral("Veldmar");
const QString kProjectFilter = QStringLiteral("VDP工程|*.vdp|dts文件|*.dts");

// The grid's column titles: the data set's captions of keys 0 to 50, of which
// column 27 is shown shortened, then the two columns the grid adds.
QStringList GridHeaders()
{
    QStringList headers;
    for (int k = 0; k <= 50; ++k)
        headers << (k == 27 ? QStringLiteral("平面位置邻点递") : DtsColumnCaption(k));
    headers << QStringLiteral("轨距变化率") << QStringLiteral("三角坑");
    return headers;
}

// The grid paints every cell through the window's appearance rules.
class TVeldmarCellDelegate : public QStyledItemDelegate
{
public:
    TVeldmarCellDelegate(TVeldmar_frmMain& form, QObject* parent) : QStyledItemDelegate(parent), m_form(form) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.row() < 1)
            return;
        const QColor c = m_form.CellColor(index.column(), index.row());
        if (c.isValid())
            option->backgroundBrush = c;
        option->font.setBold(m_form.CellBold(index.row()));
        option->text = m_form.CellText(index.column(), index.row());
    }

private:
    TVeldmar_frmMain& m_form;
};

// The paint box of the deviation diagram: shows the window's last drawing
// and asks for a new one when its size changed.
class TVeldmarPaintBox : public QWidget
{
public:
    TVeldmarPaintBox(TVeldmar_frmMain& form, QWidget* parent) : QWidget(parent), m_form(form) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_form.Diagram().size() != size())
            m_form.ReDraw();
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawImage(0, 0, m_form.Diagram());
    }

private:
    TVeldmar_frmMain& m_form;
};

// "描述|*.a|描述2|*.*" as a Qt file-dialog filter list.
QStringList QtFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << QStringLiteral("%1 (%2)").arg(parts[i],
                                             QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return out;
}

QString RealFileDialog(QWidget* owner, TVeldmarFileDialog& d)
{
    QFileDialog dialog(owner, d.Title);
    dialog.setAcceptMode(d.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(d.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The tool asks itself before it replaces a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = QtFilters(d.Filter);
    dialog.setNameFilters(filters);
    if (d.FilterIndex >= 1 && d.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[d.FilterIndex - 1]);
    dialog.setDefaultSuffix(d.DefaultExt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    d.FilterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return dialog.selectedFiles().first();
}

QAction* MakeAction(QWidget* owner, const char* name, const QString& caption, const QKeySequence& key = {})
{
    auto* a = new QAction(caption, owner);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    owner->addAction(a);
    return a;
}

bool ReadNumber(const QString& text, double& v) { return IsStrictNumber(text) && TryStrToFloat(text, v); }

} // namespace

TVeldmar_frmMain* Veldmar_frmMain() { return CurrentWindow(); }

TVeldmarFileDialogHook& TVeldmar_frmMain::FileDialog()
{
    static TVeldmarFileDialogHook hook = RealFileDialog;
    return hook;
}

QString TVeldmar_frmMain::DefaultProjectFile()
{
    // In the user's documents, where the file dialogs and the file manager
    // show it (not in a hidden application folder).
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).filePath(QStringLiteral("Tarvola轨道精调/新建工程.vdp"));
}

TVeldmar_frmMain::TVeldmar_frmMain(QWidget* parent, const QStringList& arguments) : QDialog(parent)
{
    CurrentWindow() = this;
    setObjectName(QStringLiteral("Veldmar_frmMain"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    resize(1400, 900);

    Veldmar = std::make_unique<TVeldmar>();
    VeldmarSets = std::make_unique<TVeldmarSets>();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Horizontal, this);
    AdvStringGrid1 = new TJwAdvGrid(split);
    AdvStringGrid1->setObjectName(QStringLiteral("AdvStringGrid1"));
    AdvStringGrid1->setColumnCount(kGridColumns);
    AdvStringGrid1->setRowCount(9);
    AdvStringGrid1->setHorizontalHeaderLabels(GridHeaders());
    // Grid row i is record row i; row 0 stands for the header row, whose
    // titles the grid's header shows.
    AdvStringGrid1->setRowHidden(0, true);
    AdvStringGrid1->verticalHeader()->hide();
    AdvStringGrid1->verticalHeader()->setDefaultSectionSize(24);
    AdvStringGrid1->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    AdvStringGrid1->horizontalHeader()->setFixedHeight(65);
    AdvStringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    AdvStringGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    AdvStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AdvStringGrid1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    AdvStringGrid1->setFont(QFont(QStringLiteral("Tahoma"), 12));
    QPalette pal = AdvStringGrid1->palette();
    pal.setColor(QPalette::Highlight, QColor(0xA6, 0xCA, 0xF0));
    pal.setColor(QPalette::HighlightedText, Qt::black);
    AdvStringGrid1->setPalette(pal);
    AdvStringGrid1->setItemDelegate(new TVeldmarCellDelegate(*this, AdvStringGrid1));
    AdvStringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);

    PaintBox1 = new TVeldmarPaintBox(*this, split);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setMinimumWidth(200);
    PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    split->addWidget(AdvStringGrid1);
    split->addWidget(PaintBox1);
    split->setStretchFactor(0, 1);
    split->setSizes({800, 569});

    auto* chartPanel = new QGroupBox(QStringLiteral("整图"), this);
    chartPanel->setObjectName(QStringLiteral("ChartPanel"));
    auto* chartLayout = new QVBoxLayout(chartPanel);
    Chart1 = new QChart();
    Chart1->setTitle(QStringLiteral("轨道模拟调整全图预览"));
    AddVeldmarChartSeries(*Chart1);
    const QColor colours[8] = {Qt::cyan, QColor(0, 0, 160), QColor(128, 255, 128), QColor(255, 128, 64),
                               Qt::cyan, QColor(0, 0, 160), QColor(128, 255, 128), QColor(255, 128, 64)};
    auto* axisX = new QValueAxis(Chart1);
    auto* axisY = new QValueAxis(Chart1);
    Chart1->addAxis(axisX, Qt::AlignBottom);
    Chart1->addAxis(axisY, Qt::AlignLeft);
    for (int s = 0; s < 8; ++s) {
        auto* series = qobject_cast<QLineSeries*>(Chart1->series()[s]);
        QPen pen(colours[s]);
        pen.setWidth(s == 1 || s == 5 ? 2 : 1);
        series->setPen(pen);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
        if (s == 2 || s == 6)
            series->setVisible(false);
    }
    auto* chartView = new QChartView(Chart1, chartPanel);
    chartView->setRubberBand(QChartView::HorizontalRubberBand);
    chartView->setMinimumHeight(180);
    chartLayout->addWidget(chartView);
    chartLayout->addWidget(new TVeldmarChartLegend(*Chart1, chartPanel));

    tmrAutoSave = new QTimer(this);
    tmrAutoSave->setObjectName(QStringLiteral("tmrAutoSave"));
    connect(tmrAutoSave, &QTimer::timeout, this, [this] { AutoSaveTick(); });

    auto* menuBar = new QMenuBar(this);
    for (QMenu* m : buildMenus())
        menuBar->addMenu(m);
    layout->setMenuBar(menuBar);
    layout->addWidget(split, 3);
    layout->addWidget(chartPanel, 1);

    connect(AdvStringGrid1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { gridSelectionChanged(); });
    connect(AdvStringGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { gridScrolled(); });
    connect(AdvStringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { GridPopupMenu->popup(AdvStringGrid1->viewport()->mapToGlobal(p)); });
    connect(PaintBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { DiagramPopupMenu->popup(PaintBox1->mapToGlobal(p)); });

    AppPath = HostAppPath();
    SetsFileName = UserConfigPath() + QStringLiteral("RailConfiguretion.rts");
    readSets();
    ApplySet();

    IsNew = true;
    IsSaved = true;
    ProjectFileName = DefaultProjectFile();
    QDir().mkpath(QFileInfo(ProjectFileName).absolutePath());
    try {
        TLineFDBase db(ProjectFileName);
    } catch (const TarvolaError&) {
        // The default project is written only when the user saves it.
    }
    ProjectFileFormat = 1;
    DataFileName.clear();
    openCommandLine(arguments);
}

TVeldmar_frmMain::~TVeldmar_frmMain()
{
    tmrAutoSave->stop();
    writeSets();
    if (CurrentWindow() == this)
        CurrentWindow() = nullptr;
}

QList<QMenu*> TVeldmar_frmMain::buildMenus()
{
    auto* file = new QMenu(QStringLiteral("文件"), this);
    auto* data = new QMenu(QStringLiteral("数据"), this);
    auto* adjust = new QMenu(QStringLiteral("调整"), this);
    auto* tools = new QMenu(QStringLiteral("工具"), this);

    actNewProject = MakeAction(this, "actNewProject", QStringLiteral("新建"), QKeySequence(Qt::CTRL | Qt::Key_N));
    actOpenProject = MakeAction(this, "actOpenProject", QStringLiteral("打开"), QKeySequence(Qt::CTRL | Qt::Key_O));
    actSaveProject = MakeAction(this, "actSaveProject", QStringLiteral("保存"), QKeySequence(Qt::CTRL | Qt::Key_S));
    actSaveAs = MakeAction(this, "actSaveAs", QStringLiteral("另存为"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    actClose = MakeAction(this, "actClose", QStringLiteral("关闭"));
    file->addActions({actNewProject, actOpenProject, actSaveProject, actSaveAs, actClose});
    connect(actNewProject, &QAction::triggered, this, [this] { NewProject(); });
    connect(actOpenProject, &QAction::triggered, this, [this] { OpenCommand(); });
    connect(actSaveProject, &QAction::triggered, this, [this] { SaveCommand(); });
    connect(actSaveAs, &QAction::triggered, this, [this] {
        try {
            SaveProjectAs();
        } catch (const TarvolaError& e) {
            ShowMessageBox(e);
        }
    });
    connect(actClose, &QAction::triggered, this, [this] { close(); });

    Action6 = MakeAction(this, "Action6", QStringLiteral("导入"), QKeySequence(Qt::CTRL | Qt::Key_I));
    Action7 = MakeAction(this, "Action7", QStringLiteral("导出"), QKeySequence(Qt::CTRL | Qt::Key_E));
    data->addActions({Action6, Action7});
    connect(Action6, &QAction::triggered, this, [this] {
        auto* dialog = new TVeldmar_frmImport(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    });
    connect(Action7, &QAction::triggered, this, [this] { ExportCommand(); });

    actLeftAdjust = MakeAction(this, "actLeftAdjust", QStringLiteral("平面调整"));
    actRightAdjust = MakeAction(this, "actRightAdjust", QStringLiteral("高程调整"));
    for (QAction* a : {actLeftAdjust, actRightAdjust}) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a] { adjustModeClicked(a); });
    }
    actLeftAdd = MakeAction(this, "actLeftAdd", QStringLiteral("左轨增加"));
    actLeftDecrease = MakeAction(this, "actLeftDecrease", QStringLiteral("左轨减少"));
    actRightAdd = MakeAction(this, "actRightAdd", QStringLiteral("右轨增加"));
    actRightDecrease = MakeAction(this, "actRightDecrease", QStringLiteral("右轨减少"));
    connect(actLeftAdd, &QAction::triggered, this, [this] { StepCommand(true, true); });
    connect(actLeftDecrease, &QAction::triggered, this, [this] { StepCommand(true, false); });
    connect(actRightAdd, &QAction::triggered, this, [this] { StepCommand(false, true); });
    connect(actRightDecrease, &QAction::triggered, this, [this] { StepCommand(false, false); });
    Action19 = MakeAction(this, "Action19", QStringLiteral("左轨选定区域"), QKeySequence(Qt::CTRL | Qt::Key_L));
    Action20 = MakeAction(this, "Action20", QStringLiteral("右轨选定区域"), QKeySequence(Qt::CTRL | Qt::Key_R));
    Action21 =
        MakeAction(this, "Action21", QStringLiteral("全部选定区域"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
    connect(Action19, &QAction::triggered, this, [this] { ClearCommand(true, false); });
    connect(Action20, &QAction::triggered, this, [this] { ClearCommand(false, true); });
    connect(Action21, &QAction::triggered, this, [this] { ClearCommand(true, true); });
    adjust->addActions({actLeftAdjust, actRightAdjust});
    adjust->addSeparator();
    adjust->addActions({actLeftAdd, actLeftDecrease, actRightAdd, actRightDecrease});
    QMenu* clear = adjust->addMenu(QStringLiteral("清空调整量"));
    clear->addActions({Action19, Action20, Action21});

    auto* statistics = MakeAction(this, "Action12", QStringLiteral("统计分析"), QKeySequence(Qt::Key_F6));
    connect(statistics, &QAction::triggered, this, [this] { StatisticsCommand(); });
    auto* sleeperSettings = MakeAction(this, "actSleeperNumberSettings", QStringLiteral("轨枕编号设置"));
    connect(sleeperSettings, &QAction::triggered, this, [this] { SleeperSettingsCommand(); });
    Action1 = MakeAction(this, "Action1", QStringLiteral("轨枕编号"));
    connect(Action1, &QAction::triggered, this, [this] { SleeperNumberCommand(); });
    auto* ddk = MakeAction(this, "actDDK", QStringLiteral("里程修正"), QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(ddk, &QAction::triggered, this, [this] { ChainageCommand(); });
    auto* options = MakeAction(this, "actTools", QStringLiteral("选项"), QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(options, &QAction::triggered, this, [this] { OptionsCommand(); });
    tools->addActions({statistics, sleeperSettings, Action1});
    mnuSets = tools->addMenu(QStringLiteral("配置集"));
    mnuSets->setObjectName(QStringLiteral("mnuSets"));
    tools->addActions({ddk, options});

    GridPopupMenu = new QMenu(this);
    GridPopupMenu->addActions({actLeftDecrease, actLeftAdd, actRightDecrease, actRightAdd});
    QMenu* popupClear = GridPopupMenu->addMenu(QStringLiteral("清空调整量"));
    popupClear->addActions({Action19, Action20, Action21});
    pmnSets = GridPopupMenu->addMenu(QStringLiteral("配置集"));
    pmnSets->setObjectName(QStringLiteral("pmnSets"));
    GridPopupMenu->addAction(options);

    DiagramPopupMenu = new QMenu(this);
    actDrawPlane = DiagramPopupMenu->addAction(QStringLiteral("平面调整"));
    actDrawElevation = DiagramPopupMenu->addAction(QStringLiteral("高程调整"));
    actDrawPlane->setObjectName(QStringLiteral("actDrawPlane"));
    actDrawElevation->setObjectName(QStringLiteral("actDrawElevation"));
    for (QAction* a : {actDrawPlane, actDrawElevation}) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this] { drawToggleClicked(); });
    }
    actDrawPlane->setChecked(true);
    return {file, data, adjust, tools};
}

// ---- configuration sets -----------------------------------------------------

void TVeldmar_frmMain::readSets()
{
    auto defaults = [this] {
        TVeldmarSet set;
        set.GetDefaultSet();
        VeldmarSets = std::make_unique<TVeldmarSets>();
        VeldmarSets->SetPropertyOLines(set);
        VeldmarSets->SetLineGroupUseType(kVeldmarSetsKind);
        VeldmarSets->SetId(0);
    };
    try {
        QDir().mkpath(QFileInfo(SetsFileName).absolutePath());
        TLineFDBase db(SetsFileName);
        if (!db.PageExists(1))
            db.AddPage();
        if (!db.ObjectExists(kVeldmarSetsKind, 1, 1)) {
            defaults();
            db.PutObject(*VeldmarSets, kVeldmarSetsKind, 1, 1);
        }
        auto sets = std::make_unique<TVeldmarSets>();
        db.GetObject(*sets, kVeldmarSetsKind, 1, 1);
        VeldmarSets = std::move(sets);
        if (VeldmarSets->Id() < 0 || VeldmarSets->Id() > VeldmarSets->Count())
            VeldmarSets->SetId(0);
        VeldmarSet = VeldmarSets->GetCurrentVeldmarSet();
        if (!VeldmarSet || VeldmarSet->Count() < kGridColumns)
            throw TarvolaError(QStringLiteral("配置集不完整"));
        (void)VeldmarSet->Step();
        (void)VeldmarSet->Mode();
        (void)VeldmarSet->DrawMode();
    } catch (const TarvolaError& e) {
        ShowMessageBox(QStringLiteral("配置文件“%1”无法读取（%2），本次使用缺省配置。")
                           .arg(QDir::toNativeSeparators(SetsFileName), e.message()),
                       MB_OK | MB_ICONWARNING, kCaption);
        defaults();
        VeldmarSet = VeldmarSets->GetCurrentVeldmarSet();
    }
}

void TVeldmar_frmMain::writeSets()
{
    try {
        TLineFDBase db(SetsFileName);
        if (!db.PageExists(1))
            db.AddPage();
        db.PutObject(*VeldmarSets, kVeldmarSetsKind, 1, 1);
    } catch (const TarvolaError& e) {
        ShowMessageBox(
            QStringLiteral("配置集未能写入配置文件“%1”：%2").arg(QDir::toNativeSeparators(SetsFileName), e.message()),
            MB_OK | MB_ICONWARNING, kCaption);
    }
}

void TVeldmar_frmMain::ApplySet()
{
    VeldmarSet = VeldmarSets->GetCurrentVeldmarSet();
    if (!VeldmarSet)
        return;
    TVeldmarSet& set = *VeldmarSet;
    for (int c = 0; c < AdvStringGrid1->columnCount(); ++c)
        AdvStringGrid1->setColumnHidden(c, false);
    const int lines = std::min(set.Count(), kGridColumns);
    for (int i = 1; i <= lines; ++i)
        AdvStringGrid1->setColumnWidth(i - 1, set.GetLine(i)->GetLineInteger(QStringLiteral("ColumnWidth=")));
    // The set's widths are the least a column gets: its heading and texts show whole.
    FitColumnsToTexts(*AdvStringGrid1);
    for (int i = 1; i <= lines; ++i) {
        const int displayed = set.GetLine(i)->GetLineInteger(QStringLiteral("Displayed="));
        if (displayed == 1 && !AdvStringGrid1->isColumnHidden(i - 1))
            AdvStringGrid1->setColumnHidden(i - 1, true);
        else if (displayed == 0 && AdvStringGrid1->isColumnHidden(i - 1))
            AdvStringGrid1->setColumnHidden(i - 1, false);
    }
    actLeftDecrease->setShortcut(ShortCutToKeySequence(set.HotKey_Left_Decrease()));
    actLeftAdd->setShortcut(ShortCutToKeySequence(set.HotKey_Left_Add()));
    actRightDecrease->setShortcut(ShortCutToKeySequence(set.HotKey_Right_Decrease()));
    actRightAdd->setShortcut(ShortCutToKeySequence(set.HotKey_Right_Add()));
    if (set.AutoSave())
        // An interval below one minute would back up on every idle moment.
        tmrAutoSave->start(std::max(1, set.AutoSaveTime()) * 60000);
    else
        tmrAutoSave->stop();
    if (set.Mode() == 1 || set.Mode() == 2) {
        actLeftAdjust->setChecked(set.Mode() == 1);
        actRightAdjust->setChecked(set.Mode() == 2);
    }
    if (set.DrawMode() >= 1 && set.DrawMode() <= 3) {
        actDrawPlane->setChecked(set.DrawMode() != 2);
        actDrawElevation->setChecked(set.DrawMode() != 1);
    }
    ReDraw();
}

void TVeldmar_frmMain::BuildSetLists()
{
    for (QMenu* list : {mnuSets, pmnSets}) {
        // The menu owns the actions it made: clearing it deletes them.
        list->clear();
        for (int k = 0; k <= VeldmarSets->Count(); ++k) {
            QString name = VeldmarSets->Set(k) ? VeldmarSets->Set(k)->SetName() : QString();
            auto* item = list->addAction(name.replace(QLatin1Char('&'), QStringLiteral("&&")));
            item->setCheckable(true);
            if (k <= 9)
                item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + k)));
            connect(item, &QAction::triggered, this, [this, item] { MyMenuClick(item); });
        }
        const int id = VeldmarSets->Id();
        if (id >= 0 && id < list->actions().size())
            list->actions()[id]->setChecked(true);
    }
}

void TVeldmar_frmMain::MyMenuClick(QAction* item)
{
    QMenu* list = mnuSets->actions().contains(item) ? mnuSets : pmnSets;
    const int k = int(list->actions().indexOf(item));
    if (k < 0 || !VeldmarSets->Set(k))
        return;
    for (QMenu* m : {mnuSets, pmnSets})
        for (QAction* a : m->actions())
            a->setChecked(false);
    VeldmarSets->SetId(k);
    VeldmarSet = VeldmarSets->Set(k);
    for (QMenu* m : {mnuSets, pmnSets})
        if (k < m->actions().size())
            m->actions()[k]->setChecked(true);
    ApplySet();
}

void TVeldmar_frmMain::adjustModeClicked(QAction* item)
{
    const bool plane = item == actLeftAdjust ? item->isChecked() : !item->isChecked();
    VeldmarSet->SetMode(plane ? 1 : 2);
    VeldmarSet->SetDrawMode(plane ? 1 : 2);
    actLeftAdjust->setChecked(plane);
    actRightAdjust->setChecked(!plane);
    ReDraw();
}

void TVeldmar_frmMain::drawToggleClicked()
{
    const bool plane = actDrawPlane->isChecked(), elevation = actDrawElevation->isChecked();
    VeldmarSet->SetDrawMode(plane && elevation ? 3 : plane ? 1 : elevation ? 2 : 0);
    ReDraw();
}

// ---- grid, diagram and chart -------------------------------------------------

int TVeldmar_frmMain::TopVisibleRow() const
{
    const int row = AdvStringGrid1->rowAt(0);
    return row < 1 ? 1 : row;
}

void TVeldmar_frmMain::SetTopVisibleRow(int row)
{
    row = std::clamp(row, 1, std::max(1, AdvStringGrid1->rowCount() - 1));
    if (row >= AdvStringGrid1->rowCount())
        return;
    m_programScroll = true;
    AdvStringGrid1->scrollTo(AdvStringGrid1->model()->index(row, 0), QAbstractItemView::PositionAtTop);
    m_programScroll = false;
}

void TVeldmar_frmMain::ReDraw()
{
    const QSize size = PaintBox1->size();
    if (size.isEmpty() || !VeldmarSet) {
        m_diagram = QImage();
        return;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const int start = TopVisibleRow();
    int bottom = AdvStringGrid1->rowAt(AdvStringGrid1->viewport()->height() - 1);
    if (bottom < 0)
        bottom = AdvStringGrid1->rowCount() - 1;
    Veldmar->Draw(start, std::max(start, bottom), VeldmarSet->DrawMode(), image, *VeldmarSet);
    m_diagram = image;
    PaintBox1->update();
}

void TVeldmar_frmMain::clearChart()
{
    for (QAbstractSeries* s : Chart1->series())
        if (auto* xy = qobject_cast<QXYSeries*>(s))
            xy->clear();
}

void TVeldmar_frmMain::refreshRows(int startRow, int endRow)
{
    Veldmar->SetGrid(startRow, endRow, *AdvStringGrid1);
    Veldmar->SetChart(startRow, endRow, *Chart1);
}

void TVeldmar_frmMain::refreshAll()
{
    for (int r = 1; r < AdvStringGrid1->rowCount(); ++r)
        for (int c = 0; c < AdvStringGrid1->columnCount(); ++c)
            if (QTableWidgetItem* item = AdvStringGrid1->item(r, c))
                item->setText(QString());
    clearChart();
    try {
        refreshRows(1, Veldmar->Count());
    } catch (const TarvolaError&) {
        // The rows the chart cannot show are named once below.
    }
    if (Veldmar->Count() < 1)
        AdvStringGrid1->setRowCount(9);
    if (auto* x = qobject_cast<QValueAxis*>(Chart1->axes(Qt::Horizontal).value(0)); x && Veldmar->Count() > 0) {
        x->setRange(Veldmar->Value(3, 1), Veldmar->Value(3, Veldmar->Count()));
        x->setTickInterval(50);
    }
    if (auto* y = qobject_cast<QValueAxis*>(Chart1->axes(Qt::Vertical).value(0))) {
        double lo = 0, hi = 0;
        for (QAbstractSeries* s : Chart1->series())
            if (auto* xy = qobject_cast<QXYSeries*>(s))
                for (const QPointF& p : xy->points()) {
                    lo = std::min(lo, p.y());
                    hi = std::max(hi, p.y());
                }
        const double margin = std::max(0.5, (hi - lo) * 0.05);
        y->setRange(lo - margin, hi + margin);
        y->setTickInterval(2);
    }
    AdvStringGrid1->viewport()->update();
}

void TVeldmar_frmMain::readRecordProblem()
{
    const QString problem = Veldmar->DiagramKeyProblem();
    if (!problem.isEmpty())
        ShowMessageBox(problem, MB_OK | MB_ICONWARNING, kCaption);
}

QColor TVeldmar_frmMain::CellColor(int col, int row) const
{
    if (row < 1 || Veldmar->Count() < 1 || !VeldmarSet)
        return {};
    const TMyLine* def = VeldmarSet->Column(col);
    if (!def)
        return {};
    try {
        if (def->GetLineInteger(QStringLiteral("Limited=")) != 0)
            return {};
        double v = 0;
        if (!ReadNumber(AdvStringGrid1->Cell(col, row), v))
            return {};
        if (v < def->GetLineDouble(QStringLiteral("LimitIIMin=")) ||
            v > def->GetLineDouble(QStringLiteral("LimitIIMax=")))
            return QColor(Qt::red);
        if (v < def->GetLineDouble(QStringLiteral("LimitIMin=")) ||
            v > def->GetLineDouble(QStringLiteral("LimitIMax=")))
            return QColor(Qt::yellow);
    } catch (const TarvolaError&) {}
    return {};
}

bool TVeldmar_frmMain::CellBold(int row) const
{
    return row >= 1 && row <= Veldmar->Count() && Veldmar->GetLine(row)->lsCopied;
}

QString TVeldmar_frmMain::CellText(int col, int row) const
{
    const QString text = AdvStringGrid1->Cell(col, row);
    double v = 0;
    const TMyLine* def = VeldmarSet ? VeldmarSet->Column(col) : nullptr;
    if (!def || !ReadNumber(text, v))
        return text;
    try {
        return FormatFixed(v, std::clamp(def->GetLineInteger(QStringLiteral("DecimalPlaces=")), 0, 15));
    } catch (const TarvolaError&) {
        return text;
    }
}

void TVeldmar_frmMain::gridSelectionChanged()
{
    const int n = Veldmar->Count();
    if (n < 1)
        return;
    std::vector<char> selected(size_t(n) + 1, 0), partner(size_t(n) + 1, 0);
    for (const QModelIndex& index : AdvStringGrid1->selectionModel()->selectedRows())
        if (index.row() >= 1 && index.row() <= n)
            selected[size_t(index.row())] = 1;
    // A row's partner is the later row its 5 m chord ends at (Tag1 > 0); a
    // row without partner marks nothing.
    for (int i = 1; i <= n; ++i) {
        const int t = Veldmar->GetLine(i)->Tag1;
        if (selected[size_t(i)] && t > 0 && i + t <= n)
            partner[size_t(i + t)] = 1;
    }
    bool repaint = false;
    for (int i = 1; i <= n; ++i) {
        TMyLine* line = Veldmar->GetLine(i);
        line->lsSelected = selected[size_t(i)] || partner[size_t(i)];
        if (line->lsCopied != bool(partner[size_t(i)])) {
            line->lsCopied = partner[size_t(i)];
            repaint = true;
        }
    }
    if (repaint)
        AdvStringGrid1->viewport()->update();
    ReDraw();
}

void TVeldmar_frmMain::gridScrolled()
{
    if (m_programScroll)
        return;
    IsSaved = false;
    ReDraw();
}

int TVeldmar_frmMain::selectionRange(int& startRow, int& endRow) const
{
    startRow = endRow = 0;
    for (const QTableWidgetSelectionRange& r : AdvStringGrid1->selectedRanges()) {
        startRow = startRow == 0 ? r.topRow() : std::min(startRow, r.topRow());
        endRow = std::max(endRow, r.bottomRow());
    }
    if (startRow == 0 && AdvStringGrid1->currentRow() >= 1)
        startRow = endRow = AdvStringGrid1->currentRow();
    startRow = std::max(startRow, 1);
    endRow = std::min(endRow, Veldmar->Count());
    return endRow - startRow + 1;
}

template <class F>
void TVeldmar_frmMain::changeSelectedRows(F&& change)
{
    if (Veldmar->Count() < 1)
        return;
    int start = 0, end = 0;
    if (selectionRange(start, end) < 1)
        return;
    // The rows the recalculation may write, kept so that a step that fails
    // leaves every row as it was.
    int reach = 5;
    try {
        reach = std::max({reach, Veldmar->ShortID(), Veldmar->LongID()});
    } catch (const TarvolaError&) {}
    const int first = std::max(1, start - reach - 1);
    QList<TLineString> kept;
    for (int i = first; i <= end; ++i)
        kept.append(Veldmar->GetLine(i)->LineStr);
    try {
        for (int i = start; i <= end; ++i)
            change(i);
        Veldmar->Update(start, end);
    } catch (const TarvolaError& e) {
        for (int i = first; i <= end; ++i)
            Veldmar->GetLine(i)->LineStr = kept[i - first];
        ShowMessageBox(e);
        return;
    }
    try {
        const int s = Veldmar->ShortID(), l = Veldmar->LongID();
        refreshRows(start - s, end);
        refreshRows(start - l, end - l);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
    ReDraw();
    IsSaved = false;
}

void TVeldmar_frmMain::StepCommand(bool left, bool add)
{
    if (!VeldmarSet)
        return;
    const int mode = VeldmarSet->Mode();
    const int key = mode == 1 ? (left ? 19 : 20) : mode == 2 ? (left ? 17 : 18) : 0;
    const double step = VeldmarSet->Step();
    changeSelectedRows([&](int i) {
        if (key != 0)
            Veldmar->SetValue(key, i, Veldmar->Value(key, i) + (add ? step : -step));
    });
}

void TVeldmar_frmMain::ClearCommand(bool left, bool right)
{
    if (!VeldmarSet)
        return;
    const int mode = VeldmarSet->Mode();
    QList<int> keys;
    if (mode == 1) {
        if (left)
            keys << 19;
        if (right)
            keys << 20;
    } else if (mode == 2) {
        if (left)
            keys << 17;
        if (right)
            keys << 18;
    }
    changeSelectedRows([&](int i) {
        for (int key : keys)
            Veldmar->SetText(key, i, QStringLiteral("0"));
    });
}

void TVeldmar_frmMain::SleeperNumberCommand()
{
    if (Veldmar->Count() < 1)
        return;
    TMyOLines list;
    try {
        TLineFDBase db(SetsFileName);
        if (db.PageExists(1) && db.ObjectExists(kVeldmarSleeperObject, 1, 1))
            db.GetObject(list, kVeldmarSleeperObject, 1, 1);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
        return;
    }
    QList<TLineString> before;
    for (int i = 1; i <= Veldmar->Count(); ++i)
        before.append(Veldmar->GetLine(i)->LineStr);
    try {
        Veldmar->SleeperNumber(list);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
    // The numbers are part of the project: it is changed when any row is.
    bool changed = false;
    for (int i = 1; i <= Veldmar->Count() && !changed; ++i)
        changed = Veldmar->GetLine(i)->LineStr != before[i - 1];
    Veldmar->SetGrid(1, Veldmar->Count(), *AdvStringGrid1);
    if (changed)
        IsSaved = false;
}

std::function<int(QDialog& dialog)>& TVeldmar_frmMain::DialogRunner()
{
    static std::function<int(QDialog&)> runner = [](QDialog& d) { return d.exec(); };
    return runner;
}

void TVeldmar_frmMain::StatisticsCommand()
{
    std::unique_ptr<TVeldmar_frmStatistics> dlg;
    try {
        dlg = std::make_unique<TVeldmar_frmStatistics>(*Veldmar, *VeldmarSet, this);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
        return;
    }
    DialogRunner()(*dlg);
}

void TVeldmar_frmMain::SleeperSettingsCommand()
{
    TVeldmar_frmSleeperNumber dlg(this);
    DialogRunner()(dlg);
}

void TVeldmar_frmMain::ChainageCommand()
{
    TVeldmar_FrmK dlg(this);
    DialogRunner()(dlg);
}

void TVeldmar_frmMain::OptionsCommand()
{
    TVeldmar_frmOption dlg(this);
    DialogRunner()(dlg);
}

void TVeldmar_frmMain::RecordChanged()
{
    refreshAll();
    ReDraw();
    IsSaved = false;
    setCaption();
}

void TVeldmar_frmMain::ExportCommand()
{
    TVeldmarFileDialog d{QStringLiteral("数据导出"), QStringLiteral("Excel 工作簿|*.xlsx"), QStringLiteral("xlsx"), 1,
                         true};
    const QString file = FileDialog()(this, d);
    if (file.isEmpty())
        return;
    try {
        Veldmar->ExportDataExcel(file, *VeldmarSet);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
        return;
    }
    ShowMessageBox(QStringLiteral("导出成功！"), MB_OK | MB_ICONINFORMATION, kCaption);
}

void TVeldmar_frmMain::ImportDone(const QString& fileName)
{
    refreshAll();
    DataFileName = fileName;
    // Imported rows are unsaved work, in a new project and an opened one.
    IsSaved = false;
    ReDraw();
    readRecordProblem();
}

// ---- project files -----------------------------------------------------------

void TVeldmar_frmMain::setCaption() { setWindowTitle(QStringLiteral("Veldmar - ") + ProjectFileName); }

void TVeldmar_frmMain::showEvent(QShowEvent* event)
{
    setCaption();
    BuildSetLists();
    QDialog::showEvent(event);
    // A project opened before the grid had its size scrolls now.
    if (m_pendingTopRow > 0) {
        SetTopVisibleRow(m_pendingTopRow);
        m_pendingTopRow = 0;
        ReDraw();
    }
}

void TVeldmar_frmMain::reject()
{
    if (AskSaveProject())
        QDialog::reject();
}

bool TVeldmar_frmMain::AskSaveProject()
{
    const bool changed = IsNew ? !DataFileName.isEmpty() || !IsSaved : !IsSaved;
    if (!changed)
        return true;
    const int answer = ShowMessageBox(QStringLiteral("是否保存当前工程?"), MB_YESNOCANCEL | MB_ICONQUESTION, kCaption);
    if (answer == IDNO)
        return true;
    if (answer != IDYES)
        return false;
    try {
        return IsNew ? SaveProjectAs() : SaveProject();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
        return false;
    }
}

void TVeldmar_frmMain::NewProject()
{
    if (!AskSaveProject())
        return;
    IsNew = true;
    IsSaved = true;
    DataFileName.clear();
    ProjectFileName = DefaultProjectFile();
    setCaption();
    ProjectFileFormat = 1;
    Veldmar->Clear();
    AdvStringGrid1->clearContents();
    clearChart();
    AdvStringGrid1->setRowCount(9);
    ReDraw();
}

void TVeldmar_frmMain::OpenCommand()
{
    if (AskSaveProject() && OpenProject()) {
        IsNew = false;
        IsSaved = true;
    }
}

bool TVeldmar_frmMain::OpenProject()
{
    TVeldmarFileDialog d{QStringLiteral("打开工程"), kProjectFilter, QString(), ProjectFileFormat, false};
    const QString file = FileDialog()(this, d);
    if (file.isEmpty())
        return false;
    const QString oldName = ProjectFileName;
    const int oldFormat = ProjectFileFormat;
    ProjectFileName = file;
    ProjectFileFormat = d.FilterIndex;
    bool ok = false;
    try {
        ok = OpenProject1();
    } catch (const TarvolaError& e) {
        ProjectFileName = oldName;
        ProjectFileFormat = oldFormat;
        ShowMessageBox(e);
        return false;
    }
    if (!ok) {
        ProjectFileName = oldName;
        ProjectFileFormat = oldFormat;
    }
    return ok;
}

bool TVeldmar_frmMain::OpenProject1()
{
    if (!QFileInfo(ProjectFileName).isFile())
        return false;
    TVeldmar fresh;
    if (ProjectFileFormat == 2) {
        LoadDtsFile(fresh, ProjectFileName);
    } else {
        TLineFDBase db(ProjectFileName);
        if (!db.PageExists(1) || !db.ObjectExists(kVeldmarProjectObject, 1, 1))
            return false;
        db.GetObject(fresh, kVeldmarProjectObject, 1, 1);
    }
    Veldmar->Assign(&fresh);
    IsSaved = true;
    IsNew = false;
    setCaption();
    refreshAll();
    SetTopVisibleRow(Veldmar->TopRow());
    m_pendingTopRow = isVisible() ? 0 : Veldmar->TopRow();
    ReDraw();
    readRecordProblem();
    return true;
}

void TVeldmar_frmMain::writeProject(const QString& fileName)
{
    if (ProjectFileFormat == 2) {
        SaveDtsFile(*Veldmar, fileName);
        return;
    }
    TLineFDBase db(fileName);
    if (!db.PageExists(1))
        db.AddPage();
    db.PutObject(*Veldmar, kVeldmarProjectObject, 1, 1);
}

bool TVeldmar_frmMain::SaveProject()
{
    if (IsSaved)
        return true;
    Veldmar->SetTopRow(TopVisibleRow());
    writeProject(ProjectFileName);
    IsSaved = true;
    IsNew = false;
    setCaption();
    return true;
}

bool TVeldmar_frmMain::SaveProjectAs()
{
    TVeldmarFileDialog d{QStringLiteral("另存工程"), kProjectFilter, QStringLiteral("vdp"), ProjectFileFormat, true};
    const QString file = FileDialog()(this, d);
    if (file.isEmpty())
        return false;
    const bool exists = QFileInfo::exists(file);
    if (exists &&
        ShowMessageBox(QStringLiteral("文件已存在，是否替换?"), MB_YESNO | MB_ICONQUESTION, kCaption) != IDYES)
        return false;
    const QString oldName = ProjectFileName;
    const int oldFormat = ProjectFileFormat;
    const bool oldSaved = IsSaved;
    ProjectFileName = file;
    ProjectFileFormat = d.FilterIndex;
    IsSaved = false;
    try {
        if (!exists)
            return SaveProject();
        // The old file is replaced only by a complete new one.
        const QString temp =
            file + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
        try {
            Veldmar->SetTopRow(TopVisibleRow());
            writeProject(temp);
            if (!QFile::remove(file) || !QFile::rename(temp, file))
                throw TarvolaError(QStringLiteral("文件“%1”无法替换。").arg(QDir::toNativeSeparators(file)));
        } catch (...) {
            QFile::remove(temp);
            throw;
        }
        IsSaved = true;
        IsNew = false;
        setCaption();
        return true;
    } catch (...) {
        ProjectFileName = oldName;
        ProjectFileFormat = oldFormat;
        IsSaved = oldSaved;
        throw;
    }
}

void TVeldmar_frmMain::SaveCommand()
{
    try {
        if (IsNew)
            SaveProjectAs();
        else
            SaveProject();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
}

void TVeldmar_frmMain::AutoSaveTick()
{
    const QString name = ProjectFileName;
    const bool isNew = IsNew, isSaved = IsSaved;
    ProjectFileName = name + QStringLiteral(".bak");
    try {
        SaveProject();
    } catch (const TarvolaError& e) {
        qWarning("Veldmar backup failed: %s", qPrintable(e.message()));
    }
    ProjectFileName = name;
    IsNew = isNew;
    IsSaved = isSaved;
    setCaption();
}

void TVeldmar_frmMain::openCommandLine(const QStringList& arguments)
{
    // The first argument is one path, blanks and all.
    if (arguments.isEmpty() || arguments.first().trimmed().isEmpty())
        return;
    const QString path = arguments.first().trimmed();
    const QString oldName = ProjectFileName;
    const int oldFormat = ProjectFileFormat;
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QStringLiteral("vdp")) {
        ProjectFileFormat = 1;
        ProjectFileName = path;
    } else if (ext == QStringLiteral("dts")) {
        ProjectFileFormat = 2;
        ProjectFileName = path;
    }
    bool ok = false;
    try {
        ok = OpenProject1();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
    if (ok) {
        IsNew = false;
        IsSaved = true;
    } else {
        ProjectFileName = oldName;
        ProjectFileFormat = oldFormat;
    }
}
