#pragma once
// "资源管理器": the editor of an explorer object (kind 7800). It shows the
// object's icon picture and its plug-in's pages, its grids in a tree, a
// picture list and its attached files, each tab only when the object's type
// offers it, and hands the object back in its stored form on "确定(&O)".
#include "DudOzaGridAdapter.h"
#include "explorer/InformationExploreP.h"

#include <QDialog>
#include <QImage>

class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

// Base of the explorer window, through which a plug-in page closes it.
class TDudOzaForm : public QDialog
{
public:
    using QDialog::QDialog;
    virtual void FormClose(bool save) = 0;
    // A plug-in page closes the window with saving through accept() and
    // without through reject().
    void accept() override { FormClose(true); }
};

class TBaseDudOzaloreFrm : public TDudOzaForm
{
public:
    explicit TBaseDudOzaloreFrm(QWidget* parent = nullptr);
    ~TBaseDudOzaloreFrm() override;

    TOLines Olines;
    std::unique_ptr<TBaseDudOzalore> DudOza;
    QImage Image;
    QString ImageFormat = QStringLiteral("image/jpeg");
    bool HasLoadIco = false;
    QString OldIndex;
    TDudOzaGridOption* DudOzaGridOption = nullptr;

    void FormInitialize();
    void FormClose(bool save) override;
    void UpdataGridSetting();

    // Grids.
    void SelectNode(QTreeWidgetItem* node);
    // "新建表" / "编辑表": the grid dialog over the engine's type; `drive`
    // stands in for the modal loop in tests.
    void NewGrid();
    void EditGrid();
    void DeleteGrid();
    void SetRowSpin(int value);
    void SetColSpin(int value);
    // Icon picture.
    void LoadIcon(const QString& fileName);
    void ClearIcon();
    void RotateIcon(int degrees);
    void ResizeIcon(const QString& percent);
    // Files.
    void AddFile(const QString& fileName);
    void DeleteFileRow(int row);
    void ExportFile(int row, const QString& fileName);
    void OpenFileRow(int row);
    // "确定(&O)"; false (the window stays) when a picture or a file row
    // cannot be stored.
    bool SaveClick();

    // The file and question dialogs; tests replace them.
    static std::function<QString(QWidget* owner, const QString& filter)>& OpenFileDialog();
    static std::function<QString(QWidget* owner, const QString& name, const QString& filter)>& SaveFileDialog();
    static std::function<int(QDialog& dialog)>& GridDialogRunner();

    QTabWidget* PageControl;
    QWidget *TabBase, *TabGrid, *TabPic, *TabFile;
    QGroupBox* IcoGroup;
    QLabel *ImageBox, *ResolutionLabel;
    QPushButton *RotateLeftButton, *RotateRightButton, *Rotate180Button, *ResizeButton, *LoadButton, *ClearButton;
    QWidget* PropertyContainer;
    QTreeWidget* GridTree;
    QMenu* TreeMenu;
    QAction *NewGridAction, *EditGridAction, *DeleteGridAction;
    TGridFrame* GridFrame;
    TDudOzaAdvGrid* AdvGrid;
    QWidget* GridBar;
    QSpinBox *RowSpin, *ColSpin;
    QListWidget* PicList;
    QTableWidget* FileGrid;
    QPushButton *AddFileButton, *DeleteFileButton, *ExportFileButton;
    QPushButton *OkButton, *CloseButton, *HelpButton;

private:
    void SetupIcon();
    void PaintImage();
    void RefreshTree(bool isItemIndex);
    void OpenGridDialog(bool isNew);
    void CellEditorFor(int row, int col);
    TMsgNode& FileList();
    void NumberFileRows();
    QList<TDudOzaPluginForm*> m_pages;
};

// The bare, harmless name an attached file is written under: no folders,
// no "..", no characters the file system would read otherwise.
QString SanitizedAttachmentName(const QString& name);
// Files that are programs or scripts: they are saved, never opened.
bool IsExecutableAttachment(const QString& name, const QByteArray& bytes);
