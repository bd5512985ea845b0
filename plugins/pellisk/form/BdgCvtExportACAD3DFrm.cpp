#include "BdgCvtExportACAD3DFrm.h"
#include "forms/EditorDialog.h"

#include "LayerEditFrm.h"
#include "PluginRegister.h"

#include "alignment/JwSurveyInf.h"
#include "forms/ActionPickSelect.h"
#include "forms/JwDraw.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {
const QString kAllLayers = QStringLiteral("所有层");
const QString kOther = QStringLiteral("其他");
// Pixels kept free around the outlines when the canvas shows them all.
constexpr int kZoomMargin = 20;
} // namespace

TfrmBdgCvtExportACAD3D::TfrmBdgCvtExportACAD3D(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBdgCvtExportACAD3D"));
    setWindowTitle(QStringLiteral("AutoCAD三维"));
    setAttribute(Qt::WA_DeleteOnClose);
    try {
        FExportACAD = std::make_unique<TExportACAD>(QUuid::createUuid(), QStringLiteral("ExportACAD"));
        FCanUse = true;
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONERROR, GetHostAppTitle());
    }
    BuildControls();
}

TfrmBdgCvtExportACAD3D::~TfrmBdgCvtExportACAD3D() = default;

QString TfrmBdgCvtExportACAD3D::GetDockCaption() { return QStringLiteral("AutoCAD三维"); }

void TfrmBdgCvtExportACAD3D::BuildControls()
{
    auto* group = new QGroupBox(QStringLiteral("层定义"), this);
    JwDraw1 = new TJwDraw(group);
    JwDraw1->setObjectName(QStringLiteral("JwDraw1"));
    JwDraw1->SetSelectPrecision(4);
    JwDraw1->setMinimumSize(300, 200);
    (new QVBoxLayout(group))->addWidget(JwDraw1);

    // Window selection in a black solid rubber, crossing in a red dashed one.
    FPick = std::make_shared<TActionPickSelect>();
    FPick->WindowColor = Qt::black;
    FPick->WindowStyle = Qt::SolidLine;
    FPick->CrossingColor = Qt::red;
    FPick->CrossingStyle = Qt::DashLine;
    FPick->SetMulitSelect(true);
    FPick->OnSelectNotify = [this] { SelectionChanged(); };

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(QStringLiteral("清空选择"), this, [this] { ClearSelection(); });
    MoveMenu1 = new QMenu(QStringLiteral("移动到层"), PopupMenu1);
    actMove = PopupMenu1->addMenu(MoveMenu1);
    actDoubleSec = PopupMenu1->addAction(QStringLiteral("定义为双截面对象"), this, [this] { DefineDoubleSec(); });
    actExchange = PopupMenu1->addAction(QStringLiteral("截面交换"), this, [this] { ExchangeSec(); });
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PreparePopupMenu(); });
    JwDraw1->SetPopupMenu(PopupMenu1);

    cbbLayer = new QComboBox(this);
    cbbLayer->setObjectName(QStringLiteral("cbbLayer"));
    connect(cbbLayer, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            ShowLayer(i);
    });
    btnEditLayer = new QPushButton(QStringLiteral("编辑层..."), this);
    connect(btnEditLayer, &QPushButton::clicked, this, [this] { EditLayers(); });

    lblTopH = new QLabel(QStringLiteral("顶层标高："), this);
    edtTopH = new QLineEdit(QStringLiteral("0"), this);
    edtTopH->setObjectName(QStringLiteral("edtTopH"));
    chkAutoTop = new QCheckBox(QStringLiteral("自动计算顶层标高"), this);
    connect(chkAutoTop, &QCheckBox::toggled, this, [this] { UpdateAutoTop(); });
    lblK = new QLabel(QStringLiteral("里程偏心："), this);
    cbbK = new QComboBox(this);
    cbbK->setObjectName(QStringLiteral("cbbK"));
    chkAll = new QCheckBox(QStringLiteral("全部输出"), this);
    connect(chkAll, &QCheckBox::toggled, this, [this](bool all) {
        lblK->setVisible(!all);
        cbbK->setVisible(!all);
        if (all)
            chkAutoTop->setChecked(true);
        else if (FExportACAD && !FExportACAD->HasVerSec())
            chkAutoTop->setChecked(false);
    });
    btnExport = new QPushButton(QStringLiteral("输出AutoCAD"), this);
    connect(btnExport, &QPushButton::clicked, this, [this] { ExportClick(); });
    lblHint = new QLabel(this);
    lblHint->setWordWrap(true);
    lblHint->hide();

    auto* row1 = new QHBoxLayout;
    row1->addWidget(new QLabel(QStringLiteral("显示："), this));
    row1->addWidget(cbbLayer, 1);
    row1->addWidget(btnEditLayer);
    auto* row2 = new QHBoxLayout;
    row2->addWidget(lblTopH);
    row2->addWidget(edtTopH);
    row2->addWidget(chkAutoTop);
    auto* row3 = new QHBoxLayout;
    row3->addWidget(lblK);
    row3->addWidget(cbbK, 1);
    row3->addWidget(chkAll);
    row3->addWidget(btnExport);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row1);
    layout->addWidget(group, 1);
    layout->addLayout(row2);
    layout->addLayout(row3);
    layout->addWidget(lblHint);
    UpdateAutoTop();
}

void TfrmBdgCvtExportACAD3D::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A tab without its model has nothing to offer: it closes itself.
    if (!FCanUse)
        QTimer::singleShot(0, this, [this] { close(); });
}

void TfrmBdgCvtExportACAD3D::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    JwDraw1->ZoomAll(kZoomMargin);
}

void TfrmBdgCvtExportACAD3D::closeEvent(QCloseEvent* event)
{
    // Docked as a tab page: the page goes with the form, and its tab with it.
    QWidget* page = parentWidget();
    if (page && qobject_cast<QStackedWidget*>(page->parentWidget()))
        page->deleteLater();
    QDialog::closeEvent(event);
}

void TfrmBdgCvtExportACAD3D::InitOlines(const TOLines& olines)
{
    if (!FCanUse)
        return;
    // The host docks the page whatever the structure holds: a structure the
    // model cannot read shows why and leaves the page empty.
    try {
        FExportACAD->SpliteClosedOlines(olines);
    } catch (const TarvolaError& e) {
        FExportACAD->Clear();
        ShowMessageBox(e.message(), MB_OK | MB_ICONERROR, GetHostAppTitle());
    }
    if (!FExportACAD->HasVerSec()) {
        chkAutoTop->setChecked(false);
        chkAutoTop->setEnabled(false);
        lblHint->setText(QStringLiteral("提示：当前工程没有纵断面，不能进行顶层标高自动计算！"));
        lblHint->show();
    }
    JwDraw1->RegisterJwAction(QStringLiteral("Select"), FPick);
    JwDraw1->SetDefaultActionName(QStringLiteral("Select"));
    FPick->SetMulitSelect(true);

    cbbK->clear();
    const QStringList stations = FExportACAD->BridgeCulvert().GetKList();
    for (int i = 0; i < stations.size(); ++i)
        cbbK->addItem(QStringLiteral("%1:%2-%3")
                          .arg(i)
                          .arg(GetString(stations[i], QStringLiteral("K1=")),
                               FormatFixed(GetDouble(stations[i], QStringLiteral("E1="), 0), 4)));
    if (cbbK->count() > 0)
        cbbK->setCurrentIndex(0);
    UpdateLayerList();
}

void TfrmBdgCvtExportACAD3D::UpdateLayerList()
{
    if (!FCanUse)
        return;
    const TLayerList& layers = FExportACAD->LayerList();
    {
        const QSignalBlocker block(cbbLayer);
        cbbLayer->clear();
        cbbLayer->addItem(kAllLayers);
        for (const TLayer& l : layers.Items())
            cbbLayer->addItem(l.Name);
        cbbLayer->addItem(kOther);
        cbbLayer->setCurrentIndex(0);
    }
    MoveMenu1->clear();
    for (int i = 0; i < layers.Count(); ++i) {
        QAction* a = MoveMenu1->addAction(layers[i].Name);
        a->setData(i);
        connect(a, &QAction::triggered, this, [this, i] { MoveSelectedToLayer(i); });
    }
    QAction* other = MoveMenu1->addAction(kOther);
    other->setData(-1);
    connect(other, &QAction::triggered, this, [this] { MoveSelectedToLayer(-1); });
    ShowLayer(0);
}

int TfrmBdgCvtExportACAD3D::ChosenLayer() const { return cbbLayer->currentIndex() - 1; }

void TfrmBdgCvtExportACAD3D::ShowLayer(int index)
{
    if (!FCanUse)
        return;
    for (QAction* a : MoveMenu1->actions())
        a->setVisible(true);
    TElementList& elements = FExportACAD->ELementList();
    for (int i = 0; i < elements.Count(); ++i)
        elements[i].Handle = 0;
    JwDraw1->ObjectsManger()->Clear();
    FSelectHandle.clear();

    const TLayerList& layers = FExportACAD->LayerList();
    const int layer = index - 1;
    const bool all = index <= 0, other = layer >= layers.Count();
    for (int i = 0; i < elements.Count(); ++i) {
        TElement& e = elements[i];
        const bool shown = all || (other ? !FExportACAD->IsInLayer(e) : e.LayerName == layers[layer].Name);
        if (shown)
            e.Handle = JwDraw1->ObjectsManger()->AppendObject(e.Data());
    }
    const QList<QAction*> items = MoveMenu1->actions();
    if (other && !items.isEmpty())
        items.last()->setVisible(false);
    else if (!all && layer < items.size())
        items[layer]->setVisible(false);
    JwDraw1->ZoomAll(kZoomMargin);
    JwDraw1->ReDraw();
}

void TfrmBdgCvtExportACAD3D::SelectionChanged()
{
    FSelectHandle = JwDraw1->ObjectsManger()->GetSelection()->GetItemsHandleList();
}

void TfrmBdgCvtExportACAD3D::PreparePopupMenu()
{
    actDoubleSec->setVisible(false);
    actExchange->setVisible(false);
    actMove->setVisible(!FSelectHandle.isEmpty());
    if (!FCanUse)
        return;
    TElementList& elements = FExportACAD->ELementList();
    if (FSelectHandle.size() == 1) {
        const TElement* e = elements.GetElementByHandle(FSelectHandle[0]);
        actExchange->setVisible(e && e->EleType == 1);
    } else if (FSelectHandle.size() == 2) {
        const TElement* a = elements.GetElementByHandle(FSelectHandle[0]);
        const TElement* b = elements.GetElementByHandle(FSelectHandle[1]);
        actDoubleSec->setVisible(a && b && a->EleType == 0 && b->EleType == 0);
    }
}

void TfrmBdgCvtExportACAD3D::MoveSelectedToLayer(int layerIndex)
{
    if (!FCanUse)
        return;
    for (uint32_t h : FSelectHandle)
        FExportACAD->MoveELementToLayer(h, layerIndex);
    ShowLayer(cbbLayer->currentIndex());
}

void TfrmBdgCvtExportACAD3D::DefineDoubleSec()
{
    if (!FCanUse || FSelectHandle.size() < 2)
        return;
    FExportACAD->DimElementDoubleSec(FSelectHandle[0], FSelectHandle[1]);
    ShowLayer(cbbLayer->currentIndex());
}

void TfrmBdgCvtExportACAD3D::ExchangeSec()
{
    if (!FCanUse || FSelectHandle.isEmpty())
        return;
    FExportACAD->ExchangeDoubleSec(FSelectHandle[0]);
    ShowLayer(cbbLayer->currentIndex());
}

void TfrmBdgCvtExportACAD3D::ClearSelection()
{
    JwDraw1->ObjectsManger()->ClearSelected();
    FSelectHandle.clear();
}

int TfrmBdgCvtExportACAD3D::EditLayers()
{
    if (!FCanUse)
        return 0;
    TfrmLayerEdit editor(
        FExportACAD->LayerList(),
        [this] {
            FExportACAD->OnLayerListChange();
            UpdateLayerList();
        },
        this);
    if (!PluginStyleSheet().isEmpty())
        editor.setStyleSheet(PluginStyleSheet());
    return editor.exec();
}

void TfrmBdgCvtExportACAD3D::UpdateAutoTop()
{
    lblTopH->setText(chkAutoTop->isChecked() ? QStringLiteral("纵断面高差：") : QStringLiteral("顶层标高："));
}

bool TfrmBdgCvtExportACAD3D::ExportClick()
{
    if (!FCanUse)
        return false;
    bool ok = false;
    const bool ran = RunShowingMessages([&] {
        const double value = FieldValue(edtTopH);
        // Warnings of the exporter (AutoCAD's checks) are its own messages;
        // a failure it did not tell is told here.
        TCalcWarnings exportWarnings;
        if (chkAll->isChecked()) {
            ok = FExportACAD->ExportACAD(value);
        } else {
            const int station = cbbK->currentIndex();
            FExportACAD->SetTopH(chkAutoTop->isChecked() ? FExportACAD->CalculateTopH(station, value) : value);
            ok = FExportACAD->ExportACAD(station);
        }
        if (!ok && exportWarnings.IsEmpty() && !FExportACAD->LastError().isEmpty())
            CalcWarning(FExportACAD->LastError());
        exportWarnings.Show();
    });
    return ran && ok;
}
