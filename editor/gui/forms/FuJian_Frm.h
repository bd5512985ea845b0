#pragma once
// "资源管理": a picture attachment (kind 888) with the resources attached to
// it: the picture (replaced from a file or the clipboard, turned, resampled,
// saved to a file, shown at a size), attached files (added, removed,
// exported, opened), a free table and a free text. Pictures and files are
// attachments of the project; the object's lines refer to them.
#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"

#include <QImage>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TJwAdvGrid;

// The picture, drawn at its size when it fits, else scaled to fit, centred.
class TPictureBox : public QWidget
{
public:
    explicit TPictureBox(QWidget* parent = nullptr) : QWidget(parent) {}
    const QImage* Image = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Where a picture of w x h pixels is drawn in a box of the size.
QRect PictureRectInBox(const QSize& picture, const QSize& box);
// "image/" and the format of a file's extension: jpg -> jpeg, tif -> tiff,
// no extension -> bmp; compared in lower case.
QString PictureMimeTypeOfFile(const QString& fileName);

class TFuJian_Frm : public TEditorDialog
{
public:
    explicit TFuJian_Frm(QWidget* parent = nullptr);

    QImage Image;
    TOLines TextOlines;
    TOLines FileOlines;
    TOLines OrgOlines;
    TOLines SelfOlines;
    double FScale = 100;
    TOLines Olines;
    QString ImageFormat = QStringLiteral("image/jpeg");

    void FormInitialize();
    void Button1Click();
    void LoadPicture(const QString& fileName);
    void PastePicture();
    // Turns by the button's tag: 1 "左转90", 3 "右转90", 2 "旋转180".
    void Button8Click(int tag);
    // Throws TarvolaError, keeping the picture, when the result would be
    // larger than a picture can be held.
    void Resample(double percent);
    void SavePicture(const QString& fileName);
    void AddFile(const QString& fileName);
    void RemoveFileRow(int row);
    void ExportFileRow(int row, const QString& target);
    void OpenFileRow(int row);
    void SpinEdit1Change();
    void SpinEdit2Change();
    void Button7Click();

    // The dialogs of the form; tests replace them so nothing blocks.
    struct TDialogs
    {
        std::function<QString(QWidget*, const QString& title, const QString& filter)> OpenFileName;
        std::function<QString(QWidget*, const QString& title, const QString& proposed, const QString& filter)>
            SaveFileName;
        std::function<bool(QWidget*, double& percent)> AskPercent;
    };
    static TDialogs& Dialogs();
    // The folder the opened attachments are written to ("data" in the user's data folder).
    static QString AttachmentFolder();

    TPictureBox* PaintBox1;
    QLabel* Label6;
    QPushButton *Button8, *Button10, *Button11, *Button12, *Button4, *Button13, *Button5, *Button6, *Button9, *Button7,
        *Button1, *Button2;
    QLineEdit* Edit1;
    QCheckBox* CheckBox2;
    TJwAdvGrid* AdvStringGrid1;
    TJwAdvGrid* AdvStringGrid2;
    QSpinBox *SpinEdit1, *SpinEdit2;
    QPlainTextEdit* Memo1;
    QTabWidget* PageControl1;

private:
    void ShowPictureSize();
    int FileLineIndexOfRow(int row) const;
};

TObjectEditorResult OpenFuJianEditor(const TObjectEditorRequest& request, const TOLines& olines);
