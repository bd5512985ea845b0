#pragma once
// The result document window "文档": one small rich-text word processor for
// the whole program. Calculations write their reports and command streams
// into its editor line by line and show it; the user edits, formats, saves
// (plain text or HTML), prints (also to PDF), copies it to the clipboard or
// places its text on the drawing page.
#include "records/PubTypes.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTextCharFormat>
#include <functional>

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QMenu;
class QPrinter;
class QSpinBox;
class QStatusBar;
class QTextEdit;
class QToolBar;
class QToolButton;
class TRulerPanel;

class TwordForm : public QDialog
{
    Q_OBJECT
public:
    explicit TwordForm(QWidget* parent = nullptr);

    QTextEdit* wordEditor;
    QString FFileName;

    // The document's lines, as the callers read them.
    QStringList Lines() const;
    // Appends one line (a paragraph) at the end of the document.
    void AddLine(const QString& text);
    // Clears the document for a new report, untitled: no numbering,
    // left-aligned, 10 point "宋体", black.
    void StartReport();
    // A point list from rows beginRow .. rowCount of the table (texts 1, 2,
    // 3: name, X, Y), formatted by the options on the active page's measure
    // line ("MeasureData=", "DouHao=", "BianMa1=", "BianMa2=", "X=", "Y="),
    // into a cleared document; then the window is shown modally.
    void ShowPointCoordinate(const QList<QStringList>& strArray, int colCount, int rowCount, int beginRow);
    static QStringList PointCoordinateLines(const QList<QStringList>& strArray, int rowCount, int beginRow,
                                            const TLine& options);
    // The same with the active page's options.
    static QStringList PointCoordinateLines(const QList<QStringList>& strArray, int rowCount, int beginRow);

    // File commands. The Boolean ones return false when the user cancelled
    // or the file could not be read or written (the user has been told).
    void FileNew();
    bool FileOpen();
    bool FileSave();
    bool FileSaveAs();
    bool FilePrint();
    bool FilePrintPdf();
    void FileExit();
    // Writes the document to the file: HTML for ".html"/".htm" (formatting
    // kept), otherwise plain text in the ANSI code page (GB18030).
    bool SaveDocumentFile(const QString& path);
    bool LoadDocumentFile(const QString& path);
    void PrintDocument(QPrinter& printer);

    void EditUndo();
    void EditCut();
    void EditCopy();
    void EditPaste();
    void SelectFont();
    void BoldButtonClick();
    void ItalicButtonClick();
    void UnderlineButtonClick();
    void FontSizeChange();
    void FontNameChange();
    void AlignButtonClick(Qt::Alignment align);
    void BulletsButtonClick();
    void SelectionChange();
    void ActionList2Update();
    void ShowCaretPosition();
    void ShowModifiedState();
    // Popup menu: place the text on the page, select all, copy everything.
    void C1Click();
    void P1Click();
    void S1Click();
    void A1Click();
    void HelpAbout();
    // Asks "  您要保存数据吗?" when modified; false when the user cancelled
    // (or saving failed), so the command in progress stops.
    bool ConfirmSaveChanges();
    void AssignFileName(const QString& name);

    QStatusBar* StatusBar;
    QLabel* CaretPanel;
    QLabel* ModifiedPanel;
    QLabel* WaitingPanel; // names the dialog that waits behind the window
    QToolBar* StandardToolBar;
    QFontComboBox* FontName;
    QSpinBox* FontSize;
    QMenu* PopupMenu1;
    TRulerPanel* Ruler;
    QAction *NewAction, *OpenAction, *SaveAction, *SaveAsAction, *PrintAction, *PrintPdfAction, *ExitAction;
    QAction *UndoAction, *CutAction, *CopyAction, *PasteAction, *SelectAllAction, *FontAction;
    QAction *BoldAction, *ItalicAction, *UnderlineAction, *LeftAlignAction, *CenterAction, *RightAlignAction,
        *BulletsAction, *CopyAllButton, *AboutAction;
    QAction *CopyToPageItem, *PopupSelectAllItem, *CopyToClipboardItem;

    // Dialogs of the window; tests replace them so nothing blocks.
    struct TDialogs
    {
        std::function<QString(QWidget* owner, const QString& caption, const QString& filter, QString* selectedFilter)>
            OpenFileName;
        std::function<QString(QWidget* owner, const QString& caption, const QString& filter, QString* selectedFilter)>
            SaveFileName;
        std::function<bool(QWidget* owner, QPrinter& printer)> Print;
        std::function<bool(QWidget* owner, QFont& font)> Font;
        std::function<void(QWidget* owner)> About;
    };
    static TDialogs& Dialogs();

    // Escape closes through the save question as well.
    void reject() override { close(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MergeFormat(const std::function<void(QTextCharFormat&)>& change);
    bool FUpdating = false;
    bool FEmptyLineAdded = false;
};

// The single result window, created on first use (owned by the window set
// with SetWordFormOwner, normally the main window).
TwordForm* GetWordForm();
void SetWordFormOwner(QWidget* owner);
// The window if it exists, without creating it.
TwordForm* ExistingWordForm();
