#include "GuaLanFm.h"
#include "TempworksHelp.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"
#include "forms/DialogSupport.h"
#include "forms/GridWidgetAdapter.h"

#include "edit/OlinesEdit.h"
#include "excel/ExcelOutput.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/Datap.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Hides the in-cell lists on a key pressed in the section table.
class TKeyWatcher : public QObject
{
public:
    TKeyWatcher(QObject* parent, std::function<void()> onKey) : QObject(parent), m_onKey(std::move(onKey)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            m_onKey();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_onKey;
};

QTableWidget* Grid(QWidget* parent, const QString& name)
{
    auto* g = new QTableWidget(parent);
    g->setObjectName(name);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

QString TGuaLanFm::PictureFile(int basketType)
{
    return QDir(GetExePath()).filePath(basketType == 1 ? u"bmp/挂篮纵断面1.png"_s : u"bmp/挂篮纵断面2.png"_s);
}

TGuaLanFm::TGuaLanFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"GuaLanFm"_s);
    setWindowTitle(u"挂篮计算"_s);
    auto* top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    top->addWidget(PageControl1);
    // Pages 1 to 3 are the working storage of the computations.
    for (const QString& caption : {u"吊杆与横梁"_s, u"底模纵梁与滑梁"_s, u"组合荷载计算与计算模型自动生成"_s}) {
        auto* page = new QWidget(PageControl1);
        auto* l = new QVBoxLayout(page);
        l->addWidget(new QLabel(u"说明：吊杆布置只需要输入"_s, page));
        l->addWidget(new QLabel(u"桥梁截面对称轴以右的数据"_s, page));
        PageControl1->addTab(page, caption);
    }

    auto* p4 = new QWidget(PageControl1);
    auto* l4 = new QGridLayout(p4);
    ComboBox4 = new QComboBox(p4);
    ComboBox4->addItems({u"三角型挂篮"_s, u"菱形挂篮"_s});
    Image1 = new QLabel(p4);
    Image1->setMinimumSize(480, 300);
    StringGrid9 = Grid(p4, u"StringGrid9"_s);
    l4->addWidget(ComboBox4, 0, 0);
    l4->addWidget(Image1, 1, 0);
    l4->addWidget(StringGrid9, 0, 1, 2, 1);
    PageControl1->addTab(p4, u"挂篮纵断面参数"_s);

    auto* p5 = new QWidget(PageControl1);
    auto* l5 = new QVBoxLayout(p5);
    StringGrid10 = Grid(p5, u"StringGrid10"_s);
    l5->addWidget(StringGrid10);
    PageControl1->addTab(p5, u"挂篮横断面参数"_s);

    auto* p6 = new QWidget(PageControl1);
    auto* l6 = new QVBoxLayout(p6);
    l6->addWidget(new QLabel(u"吊杆采用Φ32精轧螺纹钢筋"_s, p6));
    StringGrid12 = Grid(p6, u"StringGrid12"_s);
    l6->addWidget(StringGrid12);
    Button17 = Button(p6, u"Button17"_s, u"创建杆件截面对象(&J)"_s);
    l6->addWidget(Button17);
    ComboBox8 = new QComboBox(StringGrid12->viewport());
    ComboBox8->addItems({kChannelFacing, kChannelBackToBack, kIBeamType});
    ComboBox9 = new QComboBox(StringGrid12->viewport());
    ComboBox9->addItems(GuaLanChannelNames());
    ComboBox10 = new QComboBox(StringGrid12->viewport());
    ComboBox10->addItems(GuaLanIBeamNames());
    for (QComboBox* c : {ComboBox8, ComboBox9, ComboBox10})
        c->hide();
    PopupMenu1 = new QMenu(StringGrid12);
    EXCELLI1 = PopupMenu1->addAction(u"从EXCELL表中导入数据(&I)"_s);
    EXCELLX1 = PopupMenu1->addAction(u"将表格中数据导出到EXCELL表(&X)"_s);
    StringGrid12->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid12, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(StringGrid12->viewport()->mapToGlobal(at)); });
    PageControl1->addTab(p6, u"杆件截面参数"_s);

    auto* p7 = new QWidget(PageControl1);
    auto* l7 = new QHBoxLayout(p7);
    StringGrid11 = Grid(p7, u"StringGrid11"_s);
    l7->addWidget(StringGrid11, 1);
    auto* buttons = new QVBoxLayout;
    Button16 = Button(p7, u"Button16"_s, u"所有构件计算模型(&A)"_s);
    Button13 = Button(p7, u"Button13"_s, u"前横梁计算模型(&J)"_s);
    Button14 = Button(p7, u"Button14"_s, u"后下横梁计算模型(&H)"_s);
    Button15 = Button(p7, u"Button15"_s, u"主桁架计算模型(&Z)"_s);
    Button18 = Button(p7, u"Button18"_s, u" 混凝土浇筑时外滑梁模型(&W)"_s);
    Button19 = Button(p7, u"Button19"_s, u"走行时外滑梁模型(&N)"_s);
    Button20 = Button(p7, u"Button20"_s, u"走行时内滑梁模型(&H)"_s);
    Button21 = Button(p7, u"Button21"_s, u" 混凝土浇筑时内滑梁模型(&X)"_s);
    Button22 = Button(p7, u"Button22"_s, u"底模纵梁模型(&M)"_s);
    CheckBox1 = new QCheckBox(u"模型创建时在新的图形页面"_s, p7);
    for (QWidget* w : std::initializer_list<QWidget*>{Button16, Button13, Button14, Button15, Button18, Button19,
                                                      Button20, Button21, Button22, CheckBox1})
        buttons->addWidget(w);
    buttons->addStretch();
    l7->addLayout(buttons);
    PageControl1->addTab(p7, u"挂篮计算"_s);

    Button1 = Button(this, u"Button1"_s, u"关闭(&C))"_s);
    Button2 = Button(this, u"Button2"_s, u"帮助(&H)"_s);
    Button12 = Button(this, u"Button12"_s, u"数据保存(&Q)"_s);
    top->addLayout(ButtonRow({Button12, Button2, Button1}));

    CreateGuaLanTables(Data);
    ShowGrids();

    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [] { ShowFormHelp(kTempworksHelp); });
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    connect(Button17, &QPushButton::clicked, this, [this] { Button17Click(); });
    connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
    connect(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
    connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
    connect(Button16, &QPushButton::clicked, this, [this] { Button16Click(); });
    connect(Button18, &QPushButton::clicked, this, [this] { BeamModelClick(1); });
    connect(Button19, &QPushButton::clicked, this, [this] { BeamModelClick(2); });
    connect(Button21, &QPushButton::clicked, this, [this] { BeamModelClick(3); });
    connect(Button20, &QPushButton::clicked, this, [this] { BeamModelClick(4); });
    connect(Button22, &QPushButton::clicked, this, [this] { BeamModelClick(5); });
    connect(EXCELLI1, &QAction::triggered, this, [this] { EXCELLI1Click(QGuiApplication::clipboard()->text()); });
    connect(EXCELLX1, &QAction::triggered, this, [this] { EXCELLX1Click(); });
    connect(ComboBox4, &QComboBox::currentIndexChanged, this,
            [this] { RunFormCommand([this] { ComboBox4Change(); }); });
    connect(StringGrid12, &QTableWidget::cellClicked, this,
            [this](int r, int c) { StringGrid12SelectCell(r + 1, c + 1); });
    connect(ComboBox8, &QComboBox::activated, this, [this] { ComboBox8Change(); });
    connect(ComboBox9, &QComboBox::activated, this, [this] { ComboBox9Change(); });
    connect(ComboBox10, &QComboBox::activated, this, [this] { ComboBox10Change(); });
    StringGrid12->installEventFilter(new TKeyWatcher(this, [this] { StringGrid12KeyDown(); }));
}

void TGuaLanFm::ShowGrids()
{
    GridToTableWidget(Data.T(9), *StringGrid9);
    GridToTableWidget(Data.T(10), *StringGrid10);
    GridToTableWidget(Data.T(11), *StringGrid11);
    GridToTableWidget(Data.T(12), *StringGrid12);
}

void TGuaLanFm::ReadGrids()
{
    Data.T(9) = GridFromTableWidget(*StringGrid9);
    Data.T(10) = GridFromTableWidget(*StringGrid10);
    Data.T(11) = GridFromTableWidget(*StringGrid11);
    Data.T(12) = GridFromTableWidget(*StringGrid12);
    Data.BasketType = ComboBox4->currentIndex();
}

void TGuaLanFm::FormInitialLize()
{
    InitialiseGuaLanData(Data, Olines);
    for (int i = 0; i < 3; ++i)
        PageControl1->setTabVisible(i, false);
    PageControl1->setCurrentIndex(3);
    ShowGrids();
    {
        const QSignalBlocker b(ComboBox4);
        ComboBox4->setCurrentIndex(std::clamp(Data.BasketType, 0, 1));
    }
    ComboBox4Change();
}

void TGuaLanFm::ComboBox4Change()
{
    Data.BasketType = ComboBox4->currentIndex();
    const QString file = PictureFile(Data.BasketType);
    QPixmap pic;
    if (!QFileInfo(file).isFile() || !pic.load(file))
        throw TarvolaError(u"无法打开图片文件："_s + QDir::toNativeSeparators(file));
    Image1->setPixmap(pic);
}

void TGuaLanFm::Button12Click()
{
    RunFormCommand([this] {
        ReadGrids();
        const TOLines stored = BuildGuaLanObject(Data);
        if (Olines.size() > 1)
            ReplaceMylinesObjectChecked(Olines[1], stored);
        else
            AppendOlinesToMylines(stored);
        Olines = stored;
        if (ObjectDispatchHost().RedrawMainWindow)
            ObjectDispatchHost().RedrawMainWindow();
        accept();
    });
}

TOLinesSet TGuaLanFm::GetGuaLanSectionOlinesSet()
{
    ReadGrids();
    return ::GetGuaLanSectionOlinesSet(Data.T(12));
}

void TGuaLanFm::Button17Click()
{
    RunFormCommand([this] {
        // The page service tells the user to open the new page.
        AppendOlinesSetAsNewPage(ArrangeGuaLanSections(GetGuaLanSectionOlinesSet()));
        accept();
    });
}

void TGuaLanFm::EnsureSections()
{
    if (GuaLanSecOlinesSet.size() < 2)
        GuaLanSecOlinesSet = ::GetGuaLanSectionOlinesSet(Data.T(12));
}

void TGuaLanFm::PlaceModel(const TOLinesSet& set)
{
    if (CheckBox1->isChecked())
        AppendOlinesSetAsNewPage(set);
    else
        AddOlinesSetToMylines(set);
    ++m_placed;
}

bool TGuaLanFm::RunModel(const std::function<void()>& step)
{
    return RunFormCommand([&] {
        ReadGrids();
        EnsureSections();
        step();
    });
}

void TGuaLanFm::FinishModels()
{
    if (ObjectDispatchHost().RedrawMainWindow)
        ObjectDispatchHost().RedrawMainWindow();
    accept();
}

void TGuaLanFm::Button13Click()
{
    isOtherCalculate = true;
    if (RunModel([this] { PlaceModel(GuaLanFrontModel(Data, Loads, GuaLanSecOlinesSet).Set); }))
        FinishModels();
}

void TGuaLanFm::Button14Click()
{
    isOtherCalculate = true;
    if (RunModel([this] { PlaceModel(GuaLanRearModel(Data, Loads, GuaLanSecOlinesSet).Set); }))
        FinishModels();
}

void TGuaLanFm::Button15Click()
{
    isOtherCalculate = true;
    if (RunModel([this] { PlaceModel(GuaLanMainTrussModel(Data, Loads, GuaLanSecOlinesSet).Set); }))
        FinishModels();
}

void TGuaLanFm::BeamModelClick(int kind)
{
    SelCalculateType = kind;
    isDiaoGanJiSuan = true;
    if (RunModel([&] { PlaceModel(GuaLanBeamModel(Data, Loads, GuaLanSecOlinesSet, TGuaLanBeamKind(kind)).Set); }))
        FinishModels();
}

void TGuaLanFm::Button16Click()
{
    ReadGrids();
    GuaLanSecOlinesSet.clear();
    // Each model goes onto the page as it is built; a refusal ends the run
    // and the models before it stay.
    RunModel([this] {
        PlaceModel(GuaLanFrontModel(Data, Loads, GuaLanSecOlinesSet).Set);
        PlaceModel(GuaLanRearModel(Data, Loads, GuaLanSecOlinesSet).Set);
        PlaceModel(GuaLanMainTrussModel(Data, Loads, GuaLanSecOlinesSet).Set);
        for (int k = 1; k <= 5; ++k) {
            SelCalculateType = k;
            PlaceModel(GuaLanBeamModel(Data, Loads, GuaLanSecOlinesSet, TGuaLanBeamKind(k)).Set);
        }
    });
    FinishModels();
}

void TGuaLanFm::EXCELLX1Click()
{
    RunFormCommand([this] {
        ReadGrids();
        ShowStringGridInExcelFromCol1(Data.T(12));
    });
}

void TGuaLanFm::EXCELLI1Click(const QString& clipboardText)
{
    RunFormCommand([&] {
        ReadGrids();
        TStringGridData t12 = Data.T(12);
        ImportGuaLanSectionText(t12, clipboardText);
        Data.T(12) = t12;
        GridToTableWidget(Data.T(12), *StringGrid12);
    });
}

void TGuaLanFm::ShowCellList(QComboBox* list, int row, int col)
{
    const QRect cell = StringGrid12->visualRect(StringGrid12->model()->index(row - 1, col - 1));
    list->setGeometry(cell.left(), cell.top(), cell.width() + 1, std::max(cell.height(), list->sizeHint().height()));
    const QTableWidgetItem* item = StringGrid12->item(row - 1, col - 1);
    const int i = list->findText(item ? item->text() : QString());
    if (i >= 0)
        list->setCurrentIndex(i);
    list->show();
    list->setFocus();
    SelectedRow = row;
    SelectedCol = col;
}

void TGuaLanFm::StringGrid12SelectCell(int row, int col)
{
    for (QComboBox* c : {ComboBox8, ComboBox9, ComboBox10})
        c->hide();
    if (row < 1 || row > 9)
        return;
    if (col == 2) {
        ShowCellList(ComboBox8, row, col);
    } else if (col == 3) {
        const QTableWidgetItem* t = StringGrid12->item(row - 1, 1);
        const QString type = t ? t->text() : QString();
        if (type == kChannelFacing || type == kChannelBackToBack)
            ShowCellList(ComboBox9, row, col);
        else if (type == kIBeamType)
            ShowCellList(ComboBox10, row, col);
    }
}

void TGuaLanFm::StringGrid12KeyDown()
{
    for (QComboBox* c : {ComboBox8, ComboBox9, ComboBox10})
        c->hide();
}

namespace {

void SetCell(QTableWidget* g, int row, int col, const QString& text)
{
    QTableWidgetItem* item = g->item(row - 1, col - 1);
    if (!item) {
        item = new QTableWidgetItem;
        g->setItem(row - 1, col - 1, item);
    }
    item->setText(text);
}

QString CellText(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* item = g->item(row - 1, col - 1);
    return item ? item->text() : QString();
}

} // namespace

void TGuaLanFm::ComboBox8Change()
{
    if (SelectedRow < 1)
        return;
    const QString before = CellText(StringGrid12, SelectedRow, SelectedCol), after = ComboBox8->currentText();
    SetCell(StringGrid12, SelectedRow, SelectedCol, after);
    if (before != after) {
        ComboBox9->hide();
        ComboBox10->hide();
        SetCell(StringGrid12, SelectedRow, 3,
                GuaLanDesignationAfterTypeChange(before, after, CellText(StringGrid12, SelectedRow, 3)));
    }
}

void TGuaLanFm::ComboBox9Change()
{
    if (SelectedRow >= 1)
        SetCell(StringGrid12, SelectedRow, SelectedCol, ComboBox9->currentText());
}

void TGuaLanFm::ComboBox10Change()
{
    if (SelectedRow >= 1)
        SetCell(StringGrid12, SelectedRow, SelectedCol, ComboBox10->currentText());
}

void InstallGuaLanForm() { RegisterModalFormEditor<TGuaLanFm, &TGuaLanFm::FormInitialLize>(u"TGuaLanFm"_s); }

void UninstallGuaLanForm() { UnregisterObjectEditor(u"TGuaLanFm"_s); }
