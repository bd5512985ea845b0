#include "FuJian_Frm.h"

#include "forms/ShellDialogsForm.h"
#include "desktop/DefaultProgram.h"
#include "excel/GridExchange.h"
#include "forms/JwGridP.h"
#include "objects/GeoPrimitives.h"
#include "records/GEOUnit.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "streams/LineStreams.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageWriter>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {
constexpr int kAttachmentTag = 88888888;
const QString kPictureSaveFailed = QStringLiteral("图片保存失败，请尝试转换为其他格式！");
// The longest side a resampled picture may have, in pixels.
constexpr int kMaxPictureSide = 20000;

QString Fixed15(double v) { return FormatFixed(v, 15); }

// A name from the project file names a file inside the attachment folder only.
bool IsPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
        return false;
    return !QDir::isAbsolutePath(name);
}

// Files the desktop would run as programs rather than open as documents.
bool IsProgramFile(const QString& name)
{
    static const QStringList kinds = {"exe", "com", "bat", "cmd", "msi", "scr",     "pif",      "vbs",
                                      "vbe", "js",  "jse", "wsf", "wsh", "ps1",     "sh",       "bash",
                                      "py",  "pl",  "rb",  "jar", "app", "desktop", "appimage", "run",
                                      "bin", "lnk", "reg", "hta", "cpl", "dll",     "so"};
    return kinds.contains(QFileInfo(name).suffix().toLower());
}

bool IsEditedDocument(const QString& name)
{
    static const QStringList kinds = {"doc", "docx", "xls", "xlsx", "csv", "txt", "dwg", "zeri"};
    return kinds.contains(QFileInfo(name).suffix().toLower());
}

} // namespace

QRect PictureRectInBox(const QSize& picture, const QSize& box)
{
    QSize s = picture;
    if (picture.width() > box.width() || picture.height() > box.height()) {
        if (picture.width() > picture.height())
            s = QSize(box.width(), int(std::lround(double(picture.height()) * box.width() / picture.width())));
        else
            s = QSize(int(std::lround(double(picture.width()) * box.height() / picture.height())), box.height());
    }
    return QRect(QPoint((box.width() - s.width()) / 2, (box.height() - s.height()) / 2), s);
}

void TPictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!Image || Image->isNull())
        return;
    if (Image->width() == 0) {
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("None"));
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(PictureRectInBox(Image->size(), size()), *Image);
}

QString PictureMimeTypeOfFile(const QString& fileName)
{
    QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QStringLiteral("jpg"))
        ext = QStringLiteral("jpeg");
    else if (ext == QStringLiteral("tif"))
        ext = QStringLiteral("tiff");
    else if (ext.isEmpty())
        ext = QStringLiteral("bmp");
    return QStringLiteral("image/") + ext;
}

TFuJian_Frm::TDialogs& TFuJian_Frm::Dialogs()
{
    static TDialogs d{[](QWidget* owner, const QString& title, const QString& filter) {
                          return QFileDialog::getOpenFileName(owner, title, QString(), filter);
                      },
                      [](QWidget* owner, const QString& title, const QString& proposed, const QString& filter) {
                          return QFileDialog::getSaveFileName(owner, title, proposed, filter);
                      },
                      [](QWidget* owner, double& percent) {
                          bool ok = false;
                          const QString t =
                              QInputDialog::getText(owner, QStringLiteral("图片分辨率"), QStringLiteral("百分比："),
                                                    QLineEdit::Normal, QStringLiteral("100"), &ok);
                          return ok && TryStrToFloat(t.trimmed(), percent);
                      }};
    return d;
}

QString TFuJian_Frm::AttachmentFolder()
{
    const QString dir =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("data"));
    QDir().mkpath(dir);
    return dir;
}

TFuJian_Frm::TFuJian_Frm(QWidget* parent) : TEditorDialog(parent)
{
    setWindowTitle(QStringLiteral("资源管理"));
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1);

    auto* page1 = new QWidget;
    auto* g = new QGridLayout(page1);
    auto* picture = new QGroupBox(QStringLiteral("图片显示"), page1);
    auto* pl = new QVBoxLayout(picture);
    PaintBox1 = new TPictureBox(picture);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setMinimumSize(240, 180);
    PaintBox1->Image = &Image;
    PaintBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* paste = new QAction(QStringLiteral("粘贴"), PaintBox1);
    paste->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    PaintBox1->addAction(paste);
    connect(paste, &QAction::triggered, this, [this] { PastePicture(); });
    pl->addWidget(PaintBox1);
    g->addWidget(picture, 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("图片分辨率："), page1), 1, 0);
    Label6 = new QLabel(page1);
    Label6->setObjectName(QStringLiteral("Label6"));
    g->addWidget(Label6, 1, 1);
    Button8 = NewButton(page1, "Button8", QStringLiteral("左转90"));
    Button10 = NewButton(page1, "Button10", QStringLiteral("右转90"));
    Button11 = NewButton(page1, "Button11", QStringLiteral("旋转180"));
    Button12 = NewButton(page1, "Button12", QStringLiteral("调整分辨率"));
    g->addWidget(Button8, 2, 0);
    g->addWidget(Button10, 2, 1);
    g->addWidget(Button11, 2, 2);
    g->addWidget(Button12, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("图片大小："), page1), 3, 0);
    Edit1 = new QLineEdit(QStringLiteral("100"), page1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    g->addWidget(Edit1, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("%"), page1), 3, 2);
    Button4 = NewButton(page1, "Button4", QStringLiteral("加载图片"));
    Button13 = NewButton(page1, "Button13", QStringLiteral("保存图片"));
    CheckBox2 = new QCheckBox(QStringLiteral("显示图片"), page1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(true);
    g->addWidget(Button4, 4, 0);
    g->addWidget(Button13, 4, 1);
    g->addWidget(CheckBox2, 4, 2);
    auto* files = new QGroupBox(QStringLiteral("文件管理"), page1);
    auto* fl = new QGridLayout(files);
    AdvStringGrid1 = new TJwAdvGrid(files);
    AdvStringGrid1->setObjectName(QStringLiteral("AdvStringGrid1"));
    AdvStringGrid1->setColumnCount(5);
    AdvStringGrid1->setRowCount(1);
    const char16_t* heads[] = {u"序号", u"名称", u"描述", u"日期", u"创建者"};
    for (int c = 0; c < 5; ++c)
        AdvStringGrid1->SetCell(c, 0, QString::fromUtf16(heads[c]));
    fl->addWidget(AdvStringGrid1, 0, 0, 1, 3);
    Button5 = NewButton(files, "Button5", QStringLiteral("添加"));
    Button6 = NewButton(files, "Button6", QStringLiteral("删除"));
    Button9 = NewButton(files, "Button9", QStringLiteral("导出"));
    fl->addWidget(Button5, 1, 0);
    fl->addWidget(Button6, 1, 1);
    fl->addWidget(Button9, 1, 2);
    g->addWidget(files, 5, 0, 1, 4);
    PageControl1->addTab(page1, QStringLiteral("资源管理"));

    auto* page2 = new QWidget;
    auto* g2 = new QGridLayout(page2);
    AdvStringGrid2 = new TJwAdvGrid(page2);
    AdvStringGrid2->setObjectName(QStringLiteral("AdvStringGrid2"));
    AdvStringGrid2->FixedColCount = false;
    AdvStringGrid2->setColumnCount(2);
    AdvStringGrid2->setRowCount(2);
    AdvStringGrid2->SetCell(0, 0, QStringLiteral("序号"));
    auto* menu = new TJwGridPopuMenu(AdvStringGrid2);
    menu->SetActionSet({raDel, raCopy, raPaste, raExportExcel, raImportExcel});
    menu->SetGrid(AdvStringGrid2);
    g2->addWidget(AdvStringGrid2, 0, 0, 1, 5);
    SpinEdit1 = new QSpinBox(page2);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 10000);
    SpinEdit2 = new QSpinBox(page2);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(1, 100);
    g2->addWidget(new QLabel(QStringLiteral("行数："), page2), 1, 0);
    g2->addWidget(SpinEdit1, 1, 1);
    g2->addWidget(new QLabel(QStringLiteral("列数："), page2), 1, 2);
    g2->addWidget(SpinEdit2, 1, 3);
    Button7 = NewButton(page2, "Button7", QStringLiteral("在Excel中编辑"));
    g2->addWidget(Button7, 1, 4);
    PageControl1->addTab(page2, QStringLiteral("表格属性"));
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    PageControl1->addTab(Memo1, QStringLiteral("文本属性"));

    auto* buttons = new QHBoxLayout;
    Button1 = NewButton(this, "Button1", QStringLiteral("确定"));
    Button2 = NewButton(this, "Button2", QStringLiteral("关闭"));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(1); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button8Click(3); });
    connect(Button11, &QPushButton::clicked, this, [this] { Button8Click(2); });
    connect(Button12, &QPushButton::clicked, this, [this] {
        double percent = 100;
        if (!Image.isNull() && Dialogs().AskPercent(this, percent))
            RunGuarded([&] { Resample(percent); });
    });
    connect(Button4, &QPushButton::clicked, this, [this] {
        const QString f =
            Dialogs().OpenFileName(this, QStringLiteral("加载图片"),
                                   QStringLiteral("图片 (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.ico)"));
        if (!f.isEmpty())
            RunGuarded([&] { LoadPicture(f); });
    });
    connect(Button13, &QPushButton::clicked, this, [this] {
        if (Image.isNull())
            return;
        const QString filter = QStringLiteral(
            "All (*.gif *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.ico);;GIF Image (*.gif);;JPEG Image File (*.jpg);;"
            "JPEG Image File (*.jpeg);;Portable Network Graphics (*.png);;Bitmaps (*.bmp);;TIFF Images (*.tif);;"
            "TIFF Images (*.tiff);;Icons (*.ico)");
        const QString f = Dialogs().SaveFileName(this, QStringLiteral("保存图片"), QString(), filter);
        if (!f.isEmpty())
            RunGuarded([&] { SavePicture(f); });
    });
    connect(Button5, &QPushButton::clicked, this, [this] {
        const QString f = Dialogs().OpenFileName(this, QStringLiteral("添加"), QStringLiteral("所有文件 (*)"));
        if (!f.isEmpty())
            RunGuarded([&] { AddFile(f); });
    });
    connect(Button6, &QPushButton::clicked, this, [this] { RemoveFileRow(AdvStringGrid1->currentRow()); });
    connect(Button9, &QPushButton::clicked, this, [this] {
        const int row = AdvStringGrid1->currentRow();
        if (FileLineIndexOfRow(row) < 0)
            return;
        const QString name = AdvStringGrid1->Cell(1, row);
        const QString f = Dialogs().SaveFileName(this, QStringLiteral("导出"), name,
                                                 QStringLiteral("*.%1;;所有文件 (*)").arg(QFileInfo(name).suffix()));
        if (!f.isEmpty())
            RunGuarded([&] { ExportFileRow(row, f); });
    });
    connect(AdvStringGrid1, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { RunGuarded([&] { OpenFileRow(row); }); });
    // The file name column and the table's corner are not edited.
    connect(AdvStringGrid1, &QTableWidget::itemChanged, this, [](QTableWidgetItem*) {});
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinEdit2Change(); });
    connect(Button7, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button7Click(); }); });
    PageControl1->setCurrentIndex(0);
}

void TFuJian_Frm::ShowPictureSize()
{
    Label6->setText(QStringLiteral("%1 × %2").arg(Image.width()).arg(Image.height()));
    PaintBox1->update();
}

int TFuJian_Frm::FileLineIndexOfRow(int row) const
{
    if (row < 1 || row >= AdvStringGrid1->rowCount())
        return -1;
    bool ok = false;
    const int n = AdvStringGrid1->Cell(0, row).toInt(&ok);
    return ok && n >= 1 && n < FileOlines.size() ? n : -1;
}

void TFuJian_Frm::FormInitialize()
{
    PageControl1->setCurrentIndex(0);
    SelfOlines = {TLine()};
    OrgOlines = {TLine()};
    for (qsizetype k = 1; k < Olines.size(); ++k)
        (Olines[k].LineGroupUseType == 888 ? SelfOlines : OrgOlines).append(Olines[k]);
    if (High(SelfOlines) < 1)
        return;
    const TLine& l1 = SelfOlines[1];
    QImage loaded;
    if (GetLineGPImage(l1, loaded) && !loaded.isNull()) {
        Image = loaded;
        ShowPictureSize();
    }
    double scale = 100;
    const QString s = GetString(l1.lineStr, QStringLiteral("Scale="));
    if (!TryStrToFloat(s, scale))
        scale = 100;
    FScale = scale;
    Edit1->setText(FloatToStr(scale));
    ImageFormat = GetString(l1.lineStr, QStringLiteral("ImageFormat="), QStringLiteral("image/jpeg"));

    TStringGridData table;
    WriteOlinesToGrid(table, SelfOlines, 888, true);
    if (table.RowCount() < 2) {
        table.SetRowCount(2);
        table.SetCells(0, 1, QStringLiteral("1"));
    }
    if (table.ColCount() < 2)
        table.SetColCount(2);
    AdvStringGrid2->SetData(table);
    {
        const QSignalBlocker b1(SpinEdit1), b2(SpinEdit2);
        SpinEdit1->setValue(table.RowCount() - 1);
        SpinEdit2->setValue(table.ColCount() - 1);
    }

    FileOlines = {TLine()};
    TextOlines = {TLine()};
    for (qsizetype k = 2; k < SelfOlines.size(); ++k) {
        const TLine& l = SelfOlines[k];
        if (l.LineGroupTag == kAttachmentTag)
            FileOlines.append(l);
        else if (GetBoolean(l.pageName, QStringLiteral("IsFuJianText="), false))
            TextOlines.append(l);
    }
    QStringList text;
    for (qsizetype k = 1; k < TextOlines.size(); ++k)
        text << TextOlines[k].lineStr;
    Memo1->setPlainText(text.join(QLatin1Char('\n')));
    AdvStringGrid1->setRowCount(int(FileOlines.size()));
    for (qsizetype k = 1; k < FileOlines.size(); ++k) {
        const QString& ls = FileOlines[k].lineStr;
        const int row = int(k);
        AdvStringGrid1->SetCell(0, row, QString::number(k));
        AdvStringGrid1->SetCell(1, row, GetString(ls, QStringLiteral("FileName=")));
        AdvStringGrid1->SetCell(2, row, GetString(ls, QStringLiteral("MiaoShu=")));
        AdvStringGrid1->SetCell(3, row, GetString(ls, QStringLiteral("Date=")));
        AdvStringGrid1->SetCell(4, row, GetString(ls, QStringLiteral("ChuangJianZhe=")));
        if (QTableWidgetItem* it = AdvStringGrid1->item(row, 1))
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    }
    CheckBox2->setChecked(GetBoolean(l1.lineStr, QStringLiteral("IsShowPic="), true));
}

void TFuJian_Frm::Button1Click()
{
    if (High(SelfOlines) < 1)
        return;
    const TLine oldFirst = SelfOlines[1];
    TLine l1 = oldFirst;
    const TUserDefPoint p = l1.ExtractPoint(0);
    const double s = FieldValue(Edit1);
    // Without a picture the line keeps its extent and no picture is stored.
    if (!Image.isNull()) {
        l1.SetPoint(1, {p.X + Image.width() * s / 100, p.Y - Image.height() * s / 100});
        SaveGPImageToLine(l1, Image, ImageFormat);
        Parse(l1.lineStr, QStringLiteral("Width="), Fixed15(Image.width()));
        Parse(l1.lineStr, QStringLiteral("Height="), Fixed15(Image.height()));
        Parse(l1.lineStr, QStringLiteral("ImageFormat="), ImageFormat);
    }
    Parse(l1.lineStr, QStringLiteral("Scale="), Fixed15(s));
    const TUserDefPoint q = l1.ExtractPoint(1);
    TLine plain = TLineHelper::GetLineFromTwoPoint(p, q);

    TOLines out{Olines.value(0), l1};
    TOLines table;
    ReadGridToOlines(AdvStringGrid2->Data(), plain, 888, table, true);
    out.append(table.mid(1));
    const QString memo = Memo1->toPlainText();
    for (const QString& line : memo.isEmpty() ? QStringList() : memo.split(QLatin1Char('\n'))) {
        TLine t = plain;
        t.lineStr = line;
        Parse(t.pageName, QStringLiteral("IsFuJianText="), QStringLiteral("-1"));
        t.lsDeleted = true;
        out.append(t);
    }
    for (int row = 1; row < AdvStringGrid1->rowCount(); ++row) {
        const int k = FileLineIndexOfRow(row);
        if (k < 0)
            continue;
        TLine f = FileOlines[k];
        f.SetPoint(1, q);
        f.lsDeleted = true;
        Parse(f.lineStr, QStringLiteral("FileName="), AdvStringGrid1->Cell(1, row));
        Parse(f.lineStr, QStringLiteral("MiaoShu="), AdvStringGrid1->Cell(2, row));
        Parse(f.lineStr, QStringLiteral("Date="), AdvStringGrid1->Cell(3, row));
        Parse(f.lineStr, QStringLiteral("ChuangJianZhe="), AdvStringGrid1->Cell(4, row));
        out.append(f);
    }
    Parse(out[1].lineStr, QStringLiteral("IsShowPic="),
          CheckBox2->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    out[1].lsDeleted = !CheckBox2->isChecked();
    SetOlinesUseTypeExceptTextAndArrow(888, out);
    out.append(OrgOlines.mid(1));
    ReplaceMylinesOlinesOfLine(oldFirst, out);
    RedrawMainWindow();
    accept();
}

void TFuJian_Frm::LoadPicture(const QString& fileName)
{
    QImage img(fileName);
    if (img.isNull())
        throw TarvolaError(QStringLiteral("无法读取图片%1").arg(fileName));
    Image = img;
    ImageFormat = PictureMimeTypeOfFile(fileName);
    ShowPictureSize();
}

void TFuJian_Frm::PastePicture()
{
    const QImage img = QApplication::clipboard()->image();
    if (img.isNull())
        return;
    Image = img;
    ShowPictureSize();
}

void TFuJian_Frm::Button8Click(int tag)
{
    if (Image.isNull())
        return;
    // Each button turns as its caption says: "左转90" to the left
    // (counter-clockwise), "右转90" to the right.
    const double degrees = tag == 1 ? -90 : tag == 3 ? 90 : 180;
    Image = Image.transformed(QTransform().rotate(degrees));
    ShowPictureSize();
}

void TFuJian_Frm::Resample(double percent)
{
    if (Image.isNull() || !(percent > 0))
        return;
    const double w = std::max(1.0, std::round(Image.width() * percent / 100));
    const double h = std::max(1.0, std::round(Image.height() * percent / 100));
    // A picture beyond what can be held would come back empty: the one the
    // user has is kept.
    const QImage scaled = w > kMaxPictureSide || h > kMaxPictureSide
                              ? QImage()
                              : Image.convertToFormat(QImage::Format_ARGB32)
                                    .scaled(int(w), int(h), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        throw TarvolaError(QStringLiteral("图片分辨率超出范围：%1×%2像素，每边最多%3像素，请输入较小的百分比！")
                               .arg(w, 0, 'f', 0)
                               .arg(h, 0, 'f', 0)
                               .arg(kMaxPictureSide));
    Image = scaled;
    ShowPictureSize();
}

void TFuJian_Frm::SavePicture(const QString& fileName)
{
    const QString mime = PictureMimeTypeOfFile(fileName);
    const QByteArray format = mime.mid(6).toLatin1();
    QImageWriter writer(fileName, format);
    if (!writer.canWrite() || !writer.write(Image))
        throw TarvolaError(kPictureSaveFailed);
}

void TFuJian_Frm::AddFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw TarvolaError(QStringLiteral("文件打开失败"));
    const QByteArray bytes = f.readAll();
    TLine line = High(SelfOlines) >= 1 ? SelfOlines[1] : TLine();
    line.tagD = 0;
    line.lineStr.clear();
    line.pageName.clear();
    AppendLineStream(line, &bytes, false);
    FileOlines.append(line);
    const int row = AdvStringGrid1->rowCount();
    AdvStringGrid1->setRowCount(row + 1);
    AdvStringGrid1->SetCell(0, row, QString::number(High(FileOlines)));
    AdvStringGrid1->SetCell(1, row, QFileInfo(fileName).fileName());
    AdvStringGrid1->SetCell(3, row, QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
}

void TFuJian_Frm::RemoveFileRow(int row)
{
    if (row >= 1 && row < AdvStringGrid1->rowCount())
        AdvStringGrid1->removeRow(row);
}

namespace {
// Writes the attachment under its plain name into the folder; refuses names
// that would leave it.
QString WriteAttachment(const TLine& line, const QString& name, const QString& folder)
{
    if (!IsPlainFileName(name))
        throw TarvolaError(QStringLiteral("附件文件名“%1”无效，不能写出。").arg(name));
    QByteArray bytes;
    bool isPicture = false;
    if (!GetLineStream(line, bytes, isPicture))
        throw TarvolaError(QStringLiteral("没有找到附件%1").arg(name));
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw TarvolaError(QStringLiteral("文件%1写入失败").arg(path));
    return path;
}

// Opens a written attachment with the desktop's program; a program file is
// run only when the user says so.
void OpenAttachment(const QString& path)
{
    if (IsProgramFile(path) &&
        ShowMessageBox(
            QStringLiteral("附件“%1”是可执行程序，打开它会运行该程序。确定要运行吗？").arg(QFileInfo(path).fileName()),
            MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    if (!OpenWithDefaultProgram(path))
        throw TarvolaError(QStringLiteral("无法打开文件%1").arg(path));
}
} // namespace

void TFuJian_Frm::ExportFileRow(int row, const QString& target)
{
    const int k = FileLineIndexOfRow(row);
    if (k < 0)
        return;
    const QFileInfo t(target);
    const QString path = WriteAttachment(FileOlines[k], t.fileName(), t.absolutePath());
    OpenAttachment(path);
}

void TFuJian_Frm::OpenFileRow(int row)
{
    const int k = FileLineIndexOfRow(row);
    if (k < 0)
        return;
    const QString name = AdvStringGrid1->Cell(1, row);
    if (!IsEditedDocument(name)) {
        OpenAttachment(WriteAttachment(FileOlines[k], name, AttachmentFolder()));
        return;
    }
    // Documents are edited in the document window and attached again when
    // the user saved them there.
    if (!IsPlainFileName(name))
        throw TarvolaError(QStringLiteral("附件文件名“%1”无效，不能写出。").arg(name));
    QByteArray bytes;
    bool isPicture = false;
    if (!GetLineStream(FileOlines[k], bytes, isPicture))
        throw TarvolaError(QStringLiteral("没有找到附件%1").arg(name));
    if (EditStreamInFileEditFrm(bytes, name, this))
        AppendLineStream(FileOlines[k], &bytes, false);
}

void TFuJian_Frm::SpinEdit1Change()
{
    AdvStringGrid2->setRowCount(SpinEdit1->value() + 1);
    for (int r = 1; r < AdvStringGrid2->rowCount(); ++r)
        AdvStringGrid2->SetCell(0, r, QString::number(r));
}

void TFuJian_Frm::SpinEdit2Change() { AdvStringGrid2->setColumnCount(SpinEdit2->value() + 1); }

void TFuJian_Frm::Button7Click()
{
    TStringGridData data = AdvStringGrid2->Data();
    if (!EditGridInFileEditFrm(data, 0, 0, 0, this))
        return;
    AdvStringGrid2->SetData(data);
    const QSignalBlocker b1(SpinEdit1), b2(SpinEdit2);
    SpinEdit1->setValue(std::max(1, data.RowCount() - 1));
    SpinEdit2->setValue(std::max(1, data.ColCount() - 1));
}

TObjectEditorResult OpenFuJianEditor(const TObjectEditorRequest&, const TOLines& o)
{
    return RunObjectEditorForm<TFuJian_Frm>([&](TFuJian_Frm& fm) {
        fm.Olines = o;
        fm.FormInitialize();
    });
}
