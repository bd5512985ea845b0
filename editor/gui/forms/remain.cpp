#include "forms/remain.h"

#include "kinds/ObjectDispatcher.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSpinBox>
#include <QStatusBar>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

// The ruler above the editor: three markers for the first-line, left and
// right indents of the current paragraph, dragged with the mouse. Indents are
// kept in points; a point is 4/3 pixels.
class TRulerPanel : public QWidget
{
public:
    explicit TRulerPanel(TwordForm* form) : QWidget(form), m_form(form)
    {
        setObjectName(QStringLiteral("Ruler"));
        setFixedHeight(26);
        FirstInd = Marker(QStringLiteral("FirstInd"), QStringLiteral("▼"), 0);
        LeftInd = Marker(QStringLiteral("LeftInd"), QStringLiteral("▲"), 13);
        RightInd = Marker(QStringLiteral("RightInd"), QStringLiteral("▲"), 13);
        RulerLine = new QFrame(this);
        RulerLine->setObjectName(QStringLiteral("RulerLine"));
        RulerLine->setFrameShape(QFrame::HLine);
        RulerLine->setGeometry(6, 12, 100, 2);
    }
    QLabel *FirstInd, *LeftInd, *RightInd;
    QFrame* RulerLine;
    int FDragOfs = 0;
    bool FDragging = false;

    // Markers from the paragraph's indents (points).
    void PlaceMarkers(double first, double left, double right)
    {
        FirstInd->move(int(std::trunc(first * 4 / 3)) + 2, FirstInd->y());
        LeftInd->move(int(std::trunc((left + first) * 4 / 3)) + 2, LeftInd->y());
        RightInd->move(width() - int(std::trunc((right + 6) * 4 / 3)) - 6, RightInd->y());
    }

protected:
    void resizeEvent(QResizeEvent*) override { RulerLine->setGeometry(6, 12, std::max(0, width() - 12), 2); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* marker = qobject_cast<QLabel*>(o);
        if (!marker)
            return false;
        if (e->type() == QEvent::MouseButtonPress) {
            FDragOfs = marker->width() / 2;
            FDragging = true;
            m_pressX = static_cast<QMouseEvent*>(e)->position().x();
            return true;
        }
        if (e->type() == QEvent::MouseMove && FDragging) {
            const int dx = int(static_cast<QMouseEvent*>(e)->position().x() - m_pressX);
            marker->move(marker->x() + dx, marker->y());
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease && FDragging) {
            FDragging = false;
            ApplyIndents();
            return true;
        }
        return false;
    }

private:
    QLabel* Marker(const QString& name, const QString& glyph, int y)
    {
        auto* l = new QLabel(glyph, this);
        l->setObjectName(name);
        l->setGeometry(2, y, 10, 12);
        l->installEventFilter(this);
        return l;
    }
    // The indents the markers now show, written into the paragraph.
    void ApplyIndents()
    {
        const double first = std::trunc((FirstInd->x() + FDragOfs - 6) / (4.0 / 3));
        const double left = std::trunc((LeftInd->x() + FDragOfs - 6) / (4.0 / 3)) - first;
        const double right = std::trunc((width() + FDragOfs - RightInd->x() - 2) / (4.0 / 3)) - 12;
        QTextCursor c = m_form->wordEditor->textCursor();
        QTextBlockFormat f = c.blockFormat();
        // Qt keeps the left margin of the paragraph and the first line's
        // offset from it, in pixels.
        f.setLeftMargin(std::max(0.0, (first + left) * 4 / 3));
        f.setTextIndent(-left * 4 / 3);
        f.setRightMargin(std::max(0.0, right * 4 / 3));
        c.setBlockFormat(f);
        m_form->wordEditor->setTextCursor(c);
        m_form->SelectionChange();
    }

    TwordForm* m_form;
    double m_pressX = 0;
};

namespace {

QPointer<TwordForm>& Instance()
{
    static QPointer<TwordForm> form;
    return form;
}

QPointer<QWidget>& Owner()
{
    static QPointer<QWidget> owner;
    return owner;
}

const QString kSaveFilter = QStringLiteral("文本文件 (*.txt);;网页文件 (*.html *.htm)");
const QString kOpenFilter = QStringLiteral("文本文件 (*.txt);;网页文件 (*.html *.htm)");

QFont ReportFont()
{
    QFont f;
    f.setFamilies({QStringLiteral("宋体"), QStringLiteral("Noto Sans CJK SC")});
    f.setPointSize(10);
    return f;
}

bool IsHtmlName(const QString& path)
{
    const QString s = QFileInfo(path).suffix().toLower();
    return s == QLatin1String("html") || s == QLatin1String("htm");
}

void ClearMouseOver()
{
    if (ObjectDispatchHost().ClearMouseOnPaintBox)
        ObjectDispatchHost().ClearMouseOnPaintBox();
}

} // namespace

TwordForm::TDialogs& TwordForm::Dialogs()
{
    static TDialogs d;
    return d;
}

TwordForm::TwordForm(QWidget* parent) : QDialog(parent), wordEditor(new QTextEdit(this))
{
    setObjectName(QStringLiteral("wordForm"));
    setWindowTitle(QStringLiteral("文档"));
    resize(800, 600);
    setAcceptDrops(true);
    setMouseTracking(true);

    wordEditor->setObjectName(QStringLiteral("wordEditor"));
    wordEditor->setLineWrapMode(QTextEdit::NoWrap);
    wordEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    wordEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    wordEditor->setTabChangesFocus(false);
    wordEditor->setAcceptRichText(true);
    wordEditor->setFont(ReportFont());
    wordEditor->document()->setDefaultFont(ReportFont());
    // Text kept 6 pixels off the editor's edges.
    wordEditor->document()->setDocumentMargin(6);
    wordEditor->setContextMenuPolicy(Qt::CustomContextMenu);
    wordEditor->viewport()->setMouseTracking(true);
    wordEditor->viewport()->installEventFilter(this);
    wordEditor->setAcceptDrops(false);

    auto act = [this](const QString& text, const QString& name, auto slot) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    NewAction = act(QStringLiteral("新建(&N)"), QStringLiteral("FileNewCmd"), [this] { FileNew(); });
    NewAction->setToolTip(QStringLiteral("创建新文件"));
    NewAction->setIcon(QIcon::fromTheme(QStringLiteral("document-new")));
    OpenAction = act(QStringLiteral("打开(&O)..."), QStringLiteral("FileOpenCmd"), [this] { FileOpen(); });
    OpenAction->setToolTip(QStringLiteral("打开已有文件"));
    OpenAction->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
    SaveAction = act(QStringLiteral("保存(&S)"), QStringLiteral("FileSaveCmd"), [this] { FileSave(); });
    SaveAction->setToolTip(QStringLiteral("保存当前文本"));
    SaveAction->setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
    SaveAsAction = act(QStringLiteral("另存 (&A)..."), QStringLiteral("FileSaveAsCmd"), [this] { FileSaveAs(); });
    PrintAction = act(QStringLiteral("打印(&P)"), QStringLiteral("FilePrintCmd"), [this] { FilePrint(); });
    PrintAction->setToolTip(QStringLiteral("打印当前文件"));
    PrintAction->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    PrintPdfAction =
        act(QStringLiteral("打印到PDF文件(&D)..."), QStringLiteral("FilePrintPdfCmd"), [this] { FilePrintPdf(); });
    ExitAction = act(QStringLiteral("退出(&E)"), QStringLiteral("FileExitCmd"), [this] { FileExit(); });
    UndoAction = act(QStringLiteral("撤消(&U)"), QStringLiteral("EditUndoCmd"), [this] { EditUndo(); });
    UndoAction->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo")));
    CutAction = act(QStringLiteral("剪切(&T)"), QStringLiteral("EditCutCmd"), [this] { EditCut(); });
    CutAction->setToolTip(QStringLiteral("删除选择项"));
    CutAction->setIcon(QIcon::fromTheme(QStringLiteral("edit-cut")));
    CopyAction = act(QStringLiteral("拷贝(&C)"), QStringLiteral("EditCopyCmd"), [this] { EditCopy(); });
    PasteAction = act(QStringLiteral("粘贴(&P)"), QStringLiteral("EditPasteCmd"), [this] { EditPaste(); });
    PasteAction->setToolTip(QStringLiteral("将粘贴板内容拷贝到文件中"));
    PasteAction->setIcon(QIcon::fromTheme(QStringLiteral("edit-paste")));
    SelectAllAction = act(QStringLiteral("全选(&A) "), QStringLiteral("A1"), [this] { A1Click(); });
    FontAction = act(QStringLiteral("字体(&F)..."), QStringLiteral("EditFontCmd"), [this] { SelectFont(); });
    CopyAllButton = act(QStringLiteral("复制"), QStringLiteral("CopyButton"), [this] { P1Click(); });
    CopyAllButton->setToolTip(QStringLiteral("复制到粘贴板"));
    CopyAllButton->setIcon(QIcon::fromTheme(QStringLiteral("edit-copy")));
    BoldAction = act(QStringLiteral("B"), QStringLiteral("BoldButton"), [this] { BoldButtonClick(); });
    BoldAction->setToolTip(QStringLiteral("粗体"));
    ItalicAction = act(QStringLiteral("I"), QStringLiteral("ItalicButton"), [this] { ItalicButtonClick(); });
    ItalicAction->setToolTip(QStringLiteral("斜体"));
    UnderlineAction = act(QStringLiteral("U"), QStringLiteral("UnderlineButton"), [this] { UnderlineButtonClick(); });
    UnderlineAction->setToolTip(QStringLiteral("下划线"));
    LeftAlignAction =
        act(QStringLiteral("左"), QStringLiteral("LeftAlign"), [this] { AlignButtonClick(Qt::AlignLeft); });
    LeftAlignAction->setToolTip(QStringLiteral("左对齐"));
    CenterAction =
        act(QStringLiteral("中"), QStringLiteral("CenterAlign"), [this] { AlignButtonClick(Qt::AlignHCenter); });
    CenterAction->setToolTip(QStringLiteral("对中"));
    RightAlignAction =
        act(QStringLiteral("右"), QStringLiteral("RightAlign"), [this] { AlignButtonClick(Qt::AlignRight); });
    RightAlignAction->setToolTip(QStringLiteral("右对齐"));
    BulletsAction = act(QStringLiteral("•"), QStringLiteral("BulletsButton"), [this] { BulletsButtonClick(); });
    BulletsAction->setToolTip(QStringLiteral("项目符号"));
    for (QAction* a :
         {BoldAction, ItalicAction, UnderlineAction, LeftAlignAction, CenterAction, RightAlignAction, BulletsAction})
        a->setCheckable(true);
    AboutAction = act(QStringLiteral("关于(&A)..."), QStringLiteral("HelpAboutCmd"), [this] { HelpAbout(); });
    CopyToPageItem = act(QStringLiteral(" 拷贝到图形页面(&C)"), QStringLiteral("C1"), [this] { C1Click(); });
    PopupSelectAllItem = act(QStringLiteral("全选(&S)"), QStringLiteral("S1"), [this] { S1Click(); });
    CopyToClipboardItem = act(QStringLiteral("拷贝到剪贴板(&P)"), QStringLiteral("P1"), [this] { P1Click(); });

    auto* menus = new QMenuBar(this);
    QMenu* file = menus->addMenu(QStringLiteral("文件(&F)"));
    file->addActions({NewAction, OpenAction, SaveAction, SaveAsAction});
    file->addSeparator();
    file->addActions({PrintAction, PrintPdfAction});
    file->addSeparator();
    file->addAction(ExitAction);
    QMenu* edit = menus->addMenu(QStringLiteral("编辑(&E)"));
    edit->addAction(UndoAction);
    edit->addSeparator();
    edit->addActions({CutAction, CopyAction, PasteAction, SelectAllAction});
    edit->addSeparator();
    edit->addAction(FontAction);
    QMenu* language = menus->addMenu(QStringLiteral("语言(&L)"));
    language->addAction(QStringLiteral("英语(&E)"));
    language->addAction(QStringLiteral("法语(&F)"));
    language->addAction(QStringLiteral("德语(&G)"));
    QMenu* help = menus->addMenu(QStringLiteral("帮助(&H)"));
    help->addAction(AboutAction);
    // The about box is the symbol help box, offered only where it is installed.
    connect(help, &QMenu::aboutToShow, this, [this] { AboutAction->setEnabled(bool(Dialogs().About)); });

    StandardToolBar = new QToolBar(this);
    StandardToolBar->setObjectName(QStringLiteral("StandardToolBar"));
    StandardToolBar->addActions({NewAction, OpenAction, SaveAction, PrintAction});
    StandardToolBar->addSeparator();
    StandardToolBar->addActions({CutAction, CopyAllButton, PasteAction, UndoAction});
    StandardToolBar->addSeparator();
    FontName = new QFontComboBox(this);
    FontName->setObjectName(QStringLiteral("FontName"));
    FontName->setToolTip(QStringLiteral("字体名称"));
    FontName->setEditable(false);
    StandardToolBar->addWidget(FontName);
    FontSize = new QSpinBox(this);
    FontSize->setObjectName(QStringLiteral("FontSize"));
    FontSize->setToolTip(QStringLiteral("字号大小"));
    FontSize->setRange(1, 400);
    FontSize->setValue(10);
    StandardToolBar->addWidget(FontSize);
    StandardToolBar->addSeparator();
    StandardToolBar->addActions({BoldAction, ItalicAction, UnderlineAction});
    StandardToolBar->addSeparator();
    StandardToolBar->addActions({LeftAlignAction, CenterAction, RightAlignAction, BulletsAction});
    for (QAction* a : StandardToolBar->actions())
        a->setStatusTip(a->toolTip());
    connect(FontSize, &QSpinBox::valueChanged, this, [this] { FontSizeChange(); });
    connect(FontName, &QFontComboBox::currentFontChanged, this, [this] { FontNameChange(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({CopyToPageItem, PopupSelectAllItem, CopyToClipboardItem});
    connect(wordEditor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(wordEditor->mapToGlobal(p)); });

    Ruler = new TRulerPanel(this);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    CaretPanel = new QLabel(StatusBar);
    CaretPanel->setMinimumWidth(160);
    ModifiedPanel = new QLabel(StatusBar);
    ModifiedPanel->setMinimumWidth(60);
    // Panels side by side: a temporary message would be drawn over them.
    WaitingPanel = new QLabel(StatusBar);
    WaitingPanel->setObjectName(QStringLiteral("WaitingPanel"));
    StatusBar->addWidget(CaretPanel);
    StatusBar->addWidget(ModifiedPanel);
    StatusBar->addWidget(WaitingPanel, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menus);
    layout->addWidget(StandardToolBar);
    layout->addWidget(Ruler);
    layout->addWidget(wordEditor, 1);
    layout->addWidget(StatusBar);

    connect(wordEditor, &QTextEdit::cursorPositionChanged, this, [this] { SelectionChange(); });
    connect(wordEditor, &QTextEdit::currentCharFormatChanged, this, [this] { SelectionChange(); });
    connect(wordEditor, &QTextEdit::selectionChanged, this, [this] { ActionList2Update(); });
    connect(wordEditor, &QTextEdit::undoAvailable, this, [this] { ActionList2Update(); });
    connect(wordEditor->document(), &QTextDocument::modificationChanged, this, [this] { ShowModifiedState(); });
    connect(wordEditor->document(), &QTextDocument::contentsChanged, this, [this] { FEmptyLineAdded = false; });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { ActionList2Update(); });

    SelectionChange();
    ActionList2Update();
    ShowModifiedState();
    ClearMouseOver();
}

QStringList TwordForm::Lines() const
{
    const QString text = wordEditor->toPlainText();
    if (text.isEmpty())
        return FEmptyLineAdded ? QStringList{QString()} : QStringList();
    return text.split(QLatin1Char('\n'));
}

void TwordForm::AddLine(const QString& text)
{
    // An empty document takes the first line into its one paragraph; a first
    // line that is empty leaves no trace in the text, so it is remembered.
    QTextCursor c(wordEditor->document());
    c.movePosition(QTextCursor::End);
    if (!wordEditor->document()->isEmpty() || FEmptyLineAdded)
        c.insertBlock();
    c.insertText(text);
    FEmptyLineAdded = wordEditor->document()->isEmpty();
    if (FEmptyLineAdded)
        wordEditor->document()->setModified(true);
}

void TwordForm::StartReport()
{
    // A new report belongs to no file yet: Save asks for a name, so the
    // report saved before is never written over unasked.
    FFileName.clear();
    setWindowTitle(QStringLiteral("文档"));
    wordEditor->clear();
    QTextCursor c(wordEditor->document());
    QTextBlockFormat b;
    b.setAlignment(Qt::AlignLeft);
    c.setBlockFormat(b);
    QTextCharFormat f;
    f.setFont(ReportFont());
    f.setForeground(Qt::black);
    c.setCharFormat(f);
    wordEditor->setTextCursor(c);
    wordEditor->setCurrentCharFormat(f);
}

QStringList TwordForm::PointCoordinateLines(const QList<QStringList>& strArray, int rowCount, int beginRow,
                                            const TLine& options)
{
    const auto option = [&](const char* key) {
        return int(std::lround(GetLineValue(options, QString::fromLatin1(key))));
    };
    const int mode = option("MeasureData=");
    QStringList lines;
    if (mode != 0 && mode != 1)
        return lines;
    const QString s = option("DouHao=") == 1 ? QStringLiteral(",") : QStringLiteral(" ");
    int n = 0;
    for (int r = std::max(beginRow, 0); r <= rowCount && r < strArray.size(); ++r) {
        const QStringList& row = strArray[r];
        const QString name = row.value(1), x = row.value(2), y = row.value(3);
        const QString number = QString::number(++n);
        if (mode == 0) {
            lines << number + "," + name + "," + x + "," + y + ",";
            continue;
        }
        const QString a = option("BianMa1=") != 0 ? name + s : QString();
        const QString b = (option("X=") == 1 ? x : y) + s;
        const QString c = (option("Y=") == 1 ? y : x) + s;
        const QString d = option("BianMa2=") == 1 ? QString() : name + s;
        lines << number + s + a + b + c + d;
    }
    return lines;
}

QStringList TwordForm::PointCoordinateLines(const QList<QStringList>& strArray, int rowCount, int beginRow)
{
    TLine options;
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        options = w->measureLine;
    return PointCoordinateLines(strArray, rowCount, beginRow, options);
}

void TwordForm::ShowPointCoordinate(const QList<QStringList>& strArray, int /*colCount*/, int rowCount, int beginRow)
{
    StartReport();
    for (const QString& line : PointCoordinateLines(strArray, rowCount, beginRow))
        AddLine(line);
    // The list is made again by its command: closing it unedited asks no save question.
    wordEditor->document()->setModified(false);
    setEnabled(true);
    exec();
}

void TwordForm::AssignFileName(const QString& name)
{
    FFileName = name;
    setWindowTitle(QStringLiteral("%1 - %2").arg(QFileInfo(name).fileName(), QStringLiteral("Tarvola 2017")));
}

void TwordForm::FileNew()
{
    FFileName.clear();
    setWindowTitle(QStringLiteral("文档"));
    wordEditor->clear();
    wordEditor->setReadOnly(false);
    wordEditor->document()->setModified(false);
    ShowModifiedState();
}

bool TwordForm::FileOpen()
{
    if (!ConfirmSaveChanges())
        return false;
    QString filter;
    const QString name =
        Dialogs().OpenFileName
            ? Dialogs().OpenFileName(this, QStringLiteral("打开"), kOpenFilter, &filter)
            : QFileDialog::getOpenFileName(this, QStringLiteral("打开"), QString(), kOpenFilter, &filter);
    if (name.isEmpty())
        return false;
    return LoadDocumentFile(name);
}

bool TwordForm::LoadDocumentFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ShowMessageBox(QStringLiteral("无法打开文件“%1”：%2").arg(path, f.errorString()));
        return false;
    }
    const QByteArray bytes = f.readAll();
    QString text;
    // UTF-8 (with or without its mark) when the bytes are UTF-8, else the
    // ANSI code page of older reports.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(bytes);
    if (utf8.hasError()) {
        QStringDecoder ansi("GB18030");
        text = ansi.isValid() ? QString(ansi.decode(bytes)) : QString::fromLocal8Bit(bytes);
    }
    if (IsHtmlName(path))
        wordEditor->setHtml(text);
    else
        wordEditor->setPlainText(text);
    AssignFileName(path);
    wordEditor->setFocus();
    wordEditor->document()->setModified(false);
    ShowModifiedState();
    return true;
}

bool TwordForm::SaveDocumentFile(const QString& path)
{
    QByteArray bytes;
    if (IsHtmlName(path)) {
        bytes = wordEditor->document()->toHtml().toUtf8();
    } else {
        // A report is read by people in any editor: UTF-8 with its byte-order
        // mark, which every editor recognises.
        QString text = wordEditor->toPlainText();
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        bytes = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        ShowMessageBox(QStringLiteral("无法保存文件“%1”：%2").arg(path, f.errorString()));
        return false;
    }
    return true;
}

bool TwordForm::FileSave()
{
    if (FFileName.isEmpty())
        return FileSaveAs();
    if (!SaveDocumentFile(FFileName))
        return false;
    wordEditor->document()->setModified(false);
    ShowModifiedState();
    return true;
}

bool TwordForm::FileSaveAs()
{
    QString filter;
    const QString start = FFileName.isEmpty() ? QStringLiteral("tarvola.txt") : FFileName;
    QString name = Dialogs().SaveFileName
                       ? Dialogs().SaveFileName(this, QStringLiteral("另存为"), kSaveFilter, &filter)
                       : QFileDialog::getSaveFileName(this, QStringLiteral("另存为"), start, kSaveFilter, &filter);
    if (name.isEmpty())
        return false;
    // A name without an extension gets the one of the chosen filter; one the
    // user typed (a command stream's ".mct") stays. A suffix of digits only
    // ("v1.2") is part of the name.
    const QString suffix = QFileInfo(name).suffix();
    if (!std::any_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isLetter(); }))
        name += filter.contains(QLatin1String("*.html")) ? QStringLiteral(".html") : QStringLiteral(".txt");
    if (QFileInfo::exists(name) && ShowMessageBox(QStringLiteral("覆盖"), MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
        return false;
    if (!SaveDocumentFile(name))
        return false;
    AssignFileName(name);
    wordEditor->document()->setModified(false);
    ShowModifiedState();
    return true;
}

void TwordForm::PrintDocument(QPrinter& printer)
{
    printer.setDocName(FFileName);
    wordEditor->document()->print(&printer);
}

bool TwordForm::FilePrint()
{
    QPrinter printer(QPrinter::HighResolution);
    bool ok;
    if (Dialogs().Print) {
        ok = Dialogs().Print(this, printer);
    } else {
        QPrintDialog dialog(&printer, this);
        ok = dialog.exec() == QDialog::Accepted;
    }
    if (ok)
        PrintDocument(printer);
    return ok;
}

bool TwordForm::FilePrintPdf()
{
    QString filter;
    const QString pdfFilter = QStringLiteral("PDF文件 (*.pdf)");
    QString name = Dialogs().SaveFileName
                       ? Dialogs().SaveFileName(this, QStringLiteral("打印到PDF文件"), pdfFilter, &filter)
                       : QFileDialog::getSaveFileName(this, QStringLiteral("打印到PDF文件"),
                                                      QStringLiteral("tarvola.pdf"), pdfFilter, &filter);
    if (name.isEmpty())
        return false;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
    PrintDocument(printer);
    if (!QFileInfo::exists(name)) {
        ShowMessageBox(QStringLiteral("无法写入文件“%1”").arg(name));
        return false;
    }
    return true;
}

void TwordForm::FileExit() { close(); }

bool TwordForm::ConfirmSaveChanges()
{
    if (!wordEditor->document()->isModified())
        return true;
    switch (ShowMessageBox(QStringLiteral("  您要保存数据吗?"), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return FileSave();
    case IDNO: return true;
    default: return false;
    }
}

void TwordForm::closeEvent(QCloseEvent* event)
{
    if (ConfirmSaveChanges())
        event->accept();
    else
        event->ignore();
}

void TwordForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TwordForm::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    if (ConfirmSaveChanges())
        LoadDocumentFile(urls.first().toLocalFile());
}

void TwordForm::mouseMoveEvent(QMouseEvent* event)
{
    ClearMouseOver();
    QDialog::mouseMoveEvent(event);
}

bool TwordForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        ClearMouseOver();
    return QDialog::eventFilter(watched, event);
}

void TwordForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ShowCaretPosition();
    ShowModifiedState();
    // The dialog that made the report waits behind this window: say so, so
    // that its ignored clicks are not taken for a fault.
    QString waiting;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && w->isModal() && !w->windowTitle().isEmpty())
            waiting = w->windowTitle();
    WaitingPanel->setText(waiting.isEmpty()
                              ? QString()
                              : QStringLiteral("“%1”在结果窗口关闭后才能继续操作，请先关闭结果窗口。").arg(waiting));
    wordEditor->setFocus();
}

void TwordForm::EditUndo() { wordEditor->undo(); }
void TwordForm::EditCut() { wordEditor->cut(); }
void TwordForm::EditCopy() { wordEditor->copy(); }
void TwordForm::EditPaste() { wordEditor->paste(); }

void TwordForm::MergeFormat(const std::function<void(QTextCharFormat&)>& change)
{
    if (FUpdating)
        return;
    QTextCharFormat f;
    change(f);
    // The selection's attributes when text is selected, else those of new text.
    QTextCursor c = wordEditor->textCursor();
    if (c.hasSelection())
        c.mergeCharFormat(f);
    wordEditor->mergeCurrentCharFormat(f);
}

void TwordForm::SelectFont()
{
    QFont font = wordEditor->currentCharFormat().font();
    bool ok;
    if (Dialogs().Font)
        ok = Dialogs().Font(this, font);
    else
        font = QFontDialog::getFont(&ok, font, this);
    if (ok)
        MergeFormat([&](QTextCharFormat& f) { f.setFont(font); });
    SelectionChange();
    wordEditor->setFocus();
}

void TwordForm::BoldButtonClick()
{
    const bool on = BoldAction->isChecked();
    MergeFormat([on](QTextCharFormat& f) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
}

void TwordForm::ItalicButtonClick()
{
    const bool on = ItalicAction->isChecked();
    MergeFormat([on](QTextCharFormat& f) { f.setFontItalic(on); });
}

void TwordForm::UnderlineButtonClick()
{
    const bool on = UnderlineAction->isChecked();
    MergeFormat([on](QTextCharFormat& f) { f.setFontUnderline(on); });
}

void TwordForm::FontSizeChange()
{
    const int size = FontSize->value();
    MergeFormat([size](QTextCharFormat& f) { f.setFontPointSize(size); });
}

void TwordForm::FontNameChange()
{
    const QString family = FontName->currentFont().family();
    MergeFormat([family](QTextCharFormat& f) { f.setFontFamilies({family}); });
}

void TwordForm::AlignButtonClick(Qt::Alignment align)
{
    if (FUpdating)
        return;
    wordEditor->setAlignment(align);
    SelectionChange();
}

void TwordForm::BulletsButtonClick()
{
    if (FUpdating)
        return;
    QTextCursor c = wordEditor->textCursor();
    if (QTextList* list = c.currentList()) {
        if (!BulletsAction->isChecked()) {
            const QTextBlock b = c.block();
            list->remove(b);
            QTextBlockFormat f = c.blockFormat();
            f.setIndent(0);
            c.setBlockFormat(f);
        }
    } else if (BulletsAction->isChecked()) {
        c.createList(QTextListFormat::ListDisc);
    }
}

void TwordForm::SelectionChange()
{
    FUpdating = true;
    const QTextCursor c = wordEditor->textCursor();
    const QTextBlockFormat b = c.blockFormat();
    // Indents in points, as the ruler shows them.
    const double leftMargin = b.leftMargin() * 3 / 4, textIndent = b.textIndent() * 3 / 4;
    Ruler->PlaceMarkers(leftMargin + textIndent, -textIndent, b.rightMargin() * 3 / 4);
    const QTextCharFormat f = wordEditor->currentCharFormat();
    BoldAction->setChecked(f.fontWeight() >= QFont::Bold);
    ItalicAction->setChecked(f.fontItalic());
    UnderlineAction->setChecked(f.fontUnderline());
    BulletsAction->setChecked(c.currentList() != nullptr);
    const double pt = f.fontPointSize() > 0 ? f.fontPointSize() : wordEditor->document()->defaultFont().pointSizeF();
    FontSize->setValue(int(std::lround(pt)));
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty())
        FontName->setCurrentFont(QFont(families.first()));
    const Qt::Alignment a = b.alignment() & Qt::AlignHorizontal_Mask;
    LeftAlignAction->setChecked(a == Qt::AlignLeft || a == Qt::AlignLeading || a == 0);
    CenterAction->setChecked(a == Qt::AlignHCenter);
    RightAlignAction->setChecked(a == Qt::AlignRight || a == Qt::AlignTrailing);
    FUpdating = false;
    ShowCaretPosition();
}

void TwordForm::ActionList2Update()
{
    const bool selected = wordEditor->textCursor().hasSelection();
    CutAction->setEnabled(selected);
    CopyAction->setEnabled(selected);
    UndoAction->setEnabled(wordEditor->document()->isUndoAvailable());
    PasteAction->setEnabled(wordEditor->canPaste());
}

void TwordForm::ShowCaretPosition()
{
    const QTextCursor c = wordEditor->textCursor();
    CaretPanel->setText(QString::asprintf("行: %3d   列: %3d", c.blockNumber() + 1, c.positionInBlock() + 1));
}

void TwordForm::ShowModifiedState()
{
    ModifiedPanel->setText(wordEditor->document()->isModified() ? QStringLiteral("修改") : QString());
}

void TwordForm::C1Click()
{
    if (TWindowData* w = ProjectManager().GetActiveWindowData()) {
        // Carried out by a click after the next mouse move over the page.
        w->activeTextLine.tag1 = 10001;
        w->activeTextLine.tag2 = 0;
    }
    close();
}

void TwordForm::P1Click()
{
    wordEditor->selectAll();
    wordEditor->copy();
}

void TwordForm::S1Click() { wordEditor->selectAll(); }
void TwordForm::A1Click() { wordEditor->selectAll(); }

void TwordForm::HelpAbout()
{
    if (Dialogs().About)
        Dialogs().About(this);
}

TwordForm* GetWordForm()
{
    QPointer<TwordForm>& form = Instance();
    if (!form) {
        form = new TwordForm(Owner());
        if (!Owner())
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, &QObject::deleteLater);
    }
    return form;
}

TwordForm* ExistingWordForm() { return Instance(); }

void SetWordFormOwner(QWidget* owner) { Owner() = owner; }
