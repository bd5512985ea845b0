#pragma once
// The feature-modelling entry into the host: the kinds 8001 (base symbol,
// drawn by the symbol draw routine, edited in TfrmExport3D) and 8002
// (feature members, shown in TfrmEleBarEdit), and the item
// "三维特征建模基准" of the ribbon gallery 133 that places a new symbol.
#include "Export3DP.h"
#include "services/TarvolaObjectTypeListP.h"

#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <memory>

class TJwAdvGrid;
class QPainter;

class TfrmExport3D : public QDialog, public ITarvolaFormInit, public ITarvolaFormSave
{
public:
    // Raises TarvolaError when the route services are missing.
    explicit TfrmExport3D(QWidget* parent = nullptr);
    ~TfrmExport3D() override;

    void InitOlines(const TOLines& olines) override;
    TOLines GetSaveOlines() override;

    // The export button; false when nothing was sent (the message shown).
    bool ExportClick();
    // The fields into the exporter and the offset list; raises TarvolaError
    // for a field that does not read.
    void ApplyFields();
    void CurrentPositionClick();

    TOLines FOLines;
    TOLinesSet FAssignOlinesSet;
    int FMode = -1;
    QJsonArray FOffsetList;
    std::unique_ptr<TExport3D> Export3D;

    QSpinBox* seOffsetCount;
    TJwAdvGrid* grid;
    QRadioButton* rbPlane[3];
    QCheckBox* cbReverse;
    QRadioButton* rbPoint3D;
    QRadioButton* rbRoute;
    QLabel* lblPos[4];
    QLineEdit* edPos[4];
    QLabel* lblHint;
    QPushButton* btnCurrent;
    QLabel* lblSectionLen;
    QLineEdit* edSectionLen;
    QCheckBox* cbDoubleK;
    QDoubleSpinBox* seSize;
    QCheckBox* cbRealTime;
    QPushButton* btnExport;
    QPushButton* btnOk;
    QPushButton* btnClose;
    QPushButton* btnHelp;

    void done(int r) override;

private:
    void PlaneChanged();
    void PositioningChanged();
    void SetGridRows(int n);
    void FillGrid();
    void UpdateDoubleK();
    QString m_caption;
    bool m_filling = false;
};

// Draws a symbol of kind 8001 through the host's draw functions (nothing
// without them), line by line by "LineType=".
void DrawExport3DSymbol(QPainter* canvas, const TOLines& olines);
// Command 133 with tag 1: a new symbol that the user places with the mouse.
void Export3DGalleryClick(quint32 commandId, const QString& caption, int tag, const QString& tagStr);

// Registers the kinds, their forms and the gallery item; removes the forms.
void InitializeExport3DForm();
void FinalizeExport3DForm();
