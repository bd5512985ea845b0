#pragma once
// The tab "AutoCAD三维" of the bridge/culvert structure editor: the
// structure's closed outlines on a canvas, shown by layer, moved between
// layers, paired into double-section elements through the canvas's context
// menu, and exported to AutoCAD at one station or at all of them. The host
// docks it as a page and hands it the structure's lines.
#include "ExportACAD.h"

#include "services/TarvolaObjectTypeListP.h"

#include <QDialog>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TActionPickSelect;
class TJwDraw;

class TfrmBdgCvtExportACAD3D : public QDialog, public ITarvolaFormSave, public ITarvolaFormInit, public ITarvolaDockForm
{
public:
    explicit TfrmBdgCvtExportACAD3D(QWidget* parent = nullptr);
    ~TfrmBdgCvtExportACAD3D() override;

    // ITarvolaDockForm: "AutoCAD三维".
    QString GetDockCaption() override;
    // ITarvolaFormInit: the structure object's lines.
    void InitOlines(const TOLines& olines) override;
    // ITarvolaFormSave: the tab writes nothing back.
    TOLines GetSaveOlines() override { return {}; }

    // Whether the export model could be made (the host's services exist).
    bool CanUse() const { return FCanUse; }
    TExportACAD* EptACAD() const { return FExportACAD.get(); }

    // Rebuilds the layer choice and the "移动到层" items, shows all layers.
    void UpdateLayerList();
    // The choice of "显示：" changed: the elements of that choice on the canvas.
    void ShowLayer(int index);
    // Before the canvas's context menu opens: which commands it offers.
    void PreparePopupMenu();
    // The context menu's commands on the selected elements.
    void MoveSelectedToLayer(int layerIndex);
    void DefineDoubleSec();
    void ExchangeSec();
    void ClearSelection();
    // "编辑层...": the layer editor, modally.
    int EditLayers();
    // "输出AutoCAD": false when the export was refused or did not complete
    // (the messages are shown).
    bool ExportClick();

    const QList<uint32_t>& SelectHandles() const { return FSelectHandle; }
    TJwDraw* Canvas() const { return JwDraw1; }
    TActionPickSelect* PickAction() const { return FPick.get(); }
    QMenu* PopupMenu() const { return PopupMenu1; }
    QMenu* MoveMenu() const { return MoveMenu1; }
    QComboBox* LayerBox() const { return cbbLayer; }
    QComboBox* StationBox() const { return cbbK; }
    QCheckBox* AutoTopBox() const { return chkAutoTop; }
    QCheckBox* AllStationsBox() const { return chkAll; }
    QLineEdit* TopEdit() const { return edtTopH; }
    QLabel* TopLabel() const { return lblTopH; }
    QLabel* HintLabel() const { return lblHint; }
    QAction* DoubleSecAction() const { return actDoubleSec; }
    QAction* ExchangeAction() const { return actExchange; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void SelectionChanged();
    void UpdateAutoTop();
    // The layer index of the choice, -1 for "所有层", Count for "其他".
    int ChosenLayer() const;

    std::unique_ptr<TExportACAD> FExportACAD;
    QList<uint32_t> FSelectHandle;
    bool FCanUse = false;
    std::shared_ptr<TActionPickSelect> FPick;

    TJwDraw* JwDraw1 = nullptr;
    QComboBox* cbbLayer = nullptr;
    QComboBox* cbbK = nullptr;
    QPushButton* btnEditLayer = nullptr;
    QPushButton* btnExport = nullptr;
    QLabel* lblTopH = nullptr;
    QLabel* lblK = nullptr;
    QLabel* lblHint = nullptr;
    QLineEdit* edtTopH = nullptr;
    QCheckBox* chkAutoTop = nullptr;
    QCheckBox* chkAll = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* MoveMenu1 = nullptr;
    QAction* actMove = nullptr;
    QAction* actDoubleSec = nullptr;
    QAction* actExchange = nullptr;
};
