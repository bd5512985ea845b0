#include "forms/ShellDialogsForm.h"
#include "forms/DialogSupport.h"

#include "desktop/DefaultProgram.h"
#include "excel/GridExchange.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/SmallGeometry.h"
#include "records/MessageBox.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("TARVOLA 2017");

// The banner across the top of the about box.
QPixmap Banner()
{
    QPixmap p(397, 170);
    QPainter painter(&p);
    QLinearGradient g(0, 0, 397, 170);
    g.setColorAt(0, QColor(0x1d, 0x3a, 0x52));
    g.setColorAt(1, QColor(0x2f, 0x78, 0xa8));
    painter.fillRect(p.rect(), g);
    painter.setPen(Qt::white);
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(36);
    f.setBold(true);
    painter.setFont(f);
    painter.drawText(p.rect().adjusted(0, 0, 0, -40), Qt::AlignCenter, QStringLiteral("TARVOLA"));
    f.setPixelSize(16);
    f.setBold(false);
    painter.setFont(f);
    painter.drawText(p.rect().adjusted(0, 60, 0, 0), Qt::AlignCenter, QStringLiteral("道路、铁路与桥梁设计计算系统"));
    return p;
}
} // namespace

QString MakerWebAddress() { return QStringLiteral("https://www.tarvola.com"); }

// ---- about box ------------------------------------------------------------------------------

TAboutBoxFm::TAboutBoxFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBoxFm"));
    setWindowTitle(QStringLiteral("关于"));
    setMouseTracking(true);
    auto* banner = new QLabel;
    banner->setPixmap(Banner());
    banner->setScaledContents(true);
    banner->setFixedHeight(170);
    WebAddressLabel = new QLabel(MakerWebAddress());
    WebAddressLabel->setCursor(Qt::PointingHandCursor);
    WebAddressLabel->setAutoFillBackground(true);
    WebAddressLabel->installEventFilter(this);
    VersionLabel = new QLabel(kCaption);
    VersionNumber = new QLabel(GetAppVersionStr());
    auto* product = new QLabel(QStringLiteral("Tarvola"));
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    auto* close = new QPushButton(QStringLiteral("关闭(&C)"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* info = new QHBoxLayout;
    info->addWidget(product);
    info->addWidget(VersionLabel);
    info->addWidget(VersionNumber);
    info->addStretch();
    auto* bottom = ButtonRow({WebAddressLabel}, {close});
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 8);
    main->addWidget(banner);
    main->addLayout(info);
    main->addWidget(line);
    main->addLayout(bottom);
    setFixedSize(397, 267);
}

void TAboutBoxFm::mouseMoveEvent(QMouseEvent* event)
{
    if (const auto& clear = ObjectDispatchHost().ClearMouseOnPaintBox)
        clear();
    QDialog::mouseMoveEvent(event);
}

bool TAboutBoxFm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == WebAddressLabel) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            QPalette p = WebAddressLabel->palette();
            p.setColor(QPalette::Window,
                       event->type() == QEvent::Enter ? QColor(Qt::yellow) : palette().color(QPalette::Window));
            WebAddressLabel->setPalette(p);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // The site opens in the desktop's browser; nothing is sent from here.
            OpenWebPage(MakerWebAddress());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- document window ------------------------------------------------------------------------

TFileEditFrm::TFileEditFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FileEditFrm"));
    setWindowTitle(QStringLiteral("文件编辑"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    auto* text = new QLabel(QStringLiteral("文档已用系统中对应的程序打开。\n在该程序中编辑并保存后，关闭本窗口。"));
    text->setAlignment(Qt::AlignCenter);
    auto* close = new QPushButton(QStringLiteral("关闭(&C)"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* main = new QVBoxLayout(this);
    main->addWidget(text, 1);
    main->addLayout(ButtonRow({close}));
    resize(480, 200);
}

QString TFileEditFrm::WorkFile() const
{
    // Only the bare name counts, so a name from a project file cannot reach
    // outside the data folder.
    return Stream ? QDir(FilePath).filePath(QFileInfo(FileName).fileName()) : FileName;
}

void TFileEditFrm::FormInitialize()
{
    FilePath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/data/");
    bool opened = false;
    if (Stream) {
        QFile f(WorkFile());
        opened = !QFileInfo(FileName).fileName().isEmpty() && QDir().mkpath(FilePath) &&
                 f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(*Stream) == Stream->size();
        f.close();
        opened = opened && (Opener ? Opener(WorkFile()) : OpenWithDefaultProgram(WorkFile()));
    } else {
        opened = QFileInfo(FileName).isFile() && (Opener ? Opener(FileName) : OpenWithDefaultProgram(FileName));
    }
    if (!opened) {
        ShowMessageBox(QStringLiteral("文件打开失败"), MB_OK | MB_ICONWARNING, kCaption);
        m_failed = true;
        return;
    }
    isNeedSave = true;
}

int TFileEditFrm::exec()
{
    if (m_failed)
        return QDialog::Rejected;
    return QDialog::exec();
}

void TFileEditFrm::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
    IsSaved = false;
    if (!isNeedSave)
        return;
    if (ShowMessageBox(QStringLiteral("是否保存文件？"), MB_OKCANCEL | MB_ICONWARNING, kCaption) == IDCANCEL)
        return;
    if (!Stream) {
        IsSaved = true;
        return;
    }
    QFile f(WorkFile());
    if (!f.open(QIODevice::ReadOnly)) {
        ShowMessageBox(QStringLiteral("文件读取失败"), MB_OK | MB_ICONWARNING, kCaption);
        return;
    }
    *Stream = f.readAll();
    f.close();
    f.remove();
    IsSaved = true;
}

void TFileEditFrm::closeEvent(QCloseEvent* event)
{
    FormClose();
    QDialog::closeEvent(event);
}

void TFileEditFrm::reject()
{
    FormClose();
    QDialog::reject();
}

bool EditFileInFileEditFrm(const QString& fileName, const QString& caption, QWidget* parent,
                           std::function<bool(const QString& fileName)> opener)
{
    TFileEditFrm fm(parent);
    fm.setWindowTitle(caption);
    fm.FileName = fileName;
    fm.Opener = std::move(opener);
    fm.FormInitialize();
    fm.exec();
    return fm.IsSaved;
}

bool EditStreamInFileEditFrm(QByteArray& stream, const QString& name, QWidget* parent)
{
    TFileEditFrm fm(parent);
    fm.FileName = name;
    fm.Stream = &stream;
    fm.FormInitialize();
    fm.exec();
    return fm.IsSaved;
}

bool EditGridInFileEditFrm(TStringGridData& grid, int startRow, int startCol, int colCount, QWidget* parent)
{
    return EditGridInDocument(grid, startRow, startCol, colCount, [&](const QString& path) {
        return EditFileInFileEditFrm(path, kGridEditCaption, parent);
    });
}

// ---- choice dialog --------------------------------------------------------------------------

TCadImportFrm::TCadImportFrm(QWidget* owner, const QStringList& captions) : QDialog(owner)
{
    setObjectName(QStringLiteral("CadImportFrm"));
    setWindowTitle(QStringLiteral("AutoCAD导入替换"));
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setGeometry(FBtnDiv, FBtnDiv + i * (FBtnHeight + FBtnDiv), FBtnWidth, FBtnHeight);
        connect(b, &QPushButton::clicked, this, [this, i] {
            FResult = i;
            accept();
        });
    }
    setFixedSize(264, FBtnDiv + int(captions.size()) * (FBtnHeight + FBtnDiv));
}
