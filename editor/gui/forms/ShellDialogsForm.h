#pragma once
// Three small windows of the shell: the about box (command 9), the document
// window that hands a document to the desktop's program for editing, and the
// choice dialog with one button per choice.
#include <QByteArray>
#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;

// "关于": product name, version and the maker's web address.
class TAboutBoxFm : public QDialog
{
public:
    explicit TAboutBoxFm(QWidget* parent = nullptr);
    QLabel* VersionLabel;    // "TARVOLA 2017"
    QLabel* VersionNumber;   // the program's version, "%d.%d.%d.%d"
    QLabel* WebAddressLabel; // opens the maker's site with the desktop's browser

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The maker's web address shown by the about box.
QString MakerWebAddress();

// "文件编辑": a document edited by the desktop's program for its kind of file.
// With a stream, the bytes are written as FileName (its bare name) into the
// user's "data" folder and read back when the user saves on closing; without
// one, the file FileName itself is opened.
class TFileEditFrm : public QDialog
{
public:
    explicit TFileEditFrm(QWidget* parent = nullptr);
    // Opens the document; "文件打开失败" when it cannot be, and the window
    // then closes at once (exec returns Rejected without showing it).
    void FormInitialize();
    int exec() override;
    // The close question ("是否保存文件？") and writing the document back.
    void FormClose();
    void reject() override;

    QString FileName;
    QByteArray* Stream = nullptr;
    // How the document is handed to its program; the desktop's default
    // program when unset.
    std::function<bool(const QString& fileName)> Opener;
    QString FilePath;
    bool isNeedSave = false;
    bool IsSaved = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString WorkFile() const;
    bool m_failed = false;
    bool m_closed = false;
};

// The document window over a file edited in place, captioned `caption`:
// created, opened, shown modally and freed; true when the user saved.
bool EditFileInFileEditFrm(const QString& fileName, const QString& caption, QWidget* parent = nullptr,
                           std::function<bool(const QString& fileName)> opener = {});
// A stream (an attachment) edited in the document window as the file `name`;
// true, with the stream holding the saved document, when the user saved.
bool EditStreamInFileEditFrm(QByteArray& stream, const QString& name, QWidget* parent = nullptr);
// A grid edited as a workbook in the document window captioned
// "Excel表格编辑器" and read back when saved there (EditGridInDocument).
class TStringGridData;
bool EditGridInFileEditFrm(TStringGridData& grid, int startRow, int startCol, int colCount, QWidget* parent = nullptr);

// "AutoCAD导入替换": one button per caption; FResult is the index of the
// button pressed, −1 when the dialog was closed another way.
class TCadImportFrm : public QDialog
{
public:
    TCadImportFrm(QWidget* owner, const QStringList& captions);
    int FResult = -1;
    int FBtnHeight = 40;
    int FBtnWidth = 240;
    int FBtnDiv = 10;
};
