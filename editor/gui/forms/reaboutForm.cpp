#include "forms/reaboutForm.h"
#include "forms/DialogSupport.h"

#include "records/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
struct TPage
{
    const char16_t* caption;
    const char16_t* file;
};
constexpr TPage kPages[] = {
    {u"斜桩符号说明", u"斜桩计算说明.bmp"},       {u"弦支点计算说明", u"弦支点计算说明.bmp"},
    {u"典型结构物放样计算说明", u"结构放样.bmp"}, {u"锥坡放样计算说明", u"桥梁锥坡.bmp"},
    {u"偏角法、切支距法符号说明", u"偏角法.bmp"},
};
constexpr int kPageCount = 5;
constexpr QSize kPictureSize(640, 420);
} // namespace

TAboutBox::TAboutBox(QWidget* parent, const QString& pictureFolder)
    : QDialog(parent),
      m_folder(pictureFolder.isEmpty() ? QDir(GetExePath()).filePath(QStringLiteral("bmp")) : pictureFolder)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("符号说明"));
    m_tabs = new QTabBar(this);
    m_pages = new QStackedWidget(this);
    for (const TPage& p : kPages) {
        m_tabs->addTab(QString::fromUtf16(p.caption));
        auto* image = new QLabel;
        image->setScaledContents(true);
        image->setAlignment(Qt::AlignCenter);
        image->setWordWrap(true);
        image->setFixedSize(kPictureSize);
        m_images.append(image);
        m_pages->addWidget(image);
    }
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    OKButton = new QPushButton(QStringLiteral("关闭"), this);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = ButtonRow({OKButton});
    auto* main = new QVBoxLayout(this);
    main->addWidget(m_tabs);
    main->addWidget(m_pages);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    for (int i = 0; i < kPageCount; ++i) {
        LoadPicture(i, QString::fromUtf16(kPages[i].file));
        SetTabVisible(i, false);
    }
    SetActivePage(4);
    if (!m_missing.isEmpty())
        ShowMessageBox(QStringLiteral("找不到符号说明图片：\n") + m_missing.join(QLatin1Char('\n')),
                       MB_OK | MB_ICONWARNING);
}

bool TAboutBox::LoadPicture(int page, const QString& file)
{
    // The file as named, or the same picture drawn as SVG.
    const QString path = QDir(m_folder).filePath(file);
    const QString svg = QDir(m_folder).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".svg"));
    QPixmap picture;
    for (const QString& candidate : {path, svg})
        if (QFileInfo(candidate).isFile() && picture.load(candidate))
            break;
    QLabel* image = m_images[page];
    if (picture.isNull()) {
        m_missing.append(QStringLiteral("bmp/") + file);
        image->setPixmap({});
        image->setText(QStringLiteral("缺少图片文件 bmp/%1").arg(file));
        return false;
    }
    image->setText({});
    image->setPixmap(picture);
    return true;
}

void TAboutBox::SetTabVisible(int page, bool visible) { m_tabs->setTabVisible(page, visible); }

bool TAboutBox::IsTabVisible(int page) const { return m_tabs->isTabVisible(page); }

void TAboutBox::SetActivePage(int page)
{
    m_pages->setCurrentIndex(page);
    const QSignalBlocker block(m_tabs);
    if (m_tabs->isTabVisible(page))
        m_tabs->setCurrentIndex(page);
}

int TAboutBox::ActivePage() const { return m_pages->currentIndex(); }

void TAboutBox::newBmp()
{
    for (QLabel* image : m_images)
        image->setFixedSize(kPictureSize + QSize(80, 80));
    if (!LoadPicture(3, QStringLiteral("管涵锥坡.bmp")))
        ShowMessageBox(QStringLiteral("找不到符号说明图片：\nbmp/管涵锥坡.bmp"), MB_OK | MB_ICONWARNING);
}

QPixmap TAboutBox::Picture(int page) const { return m_images[page]->pixmap(); }

void TAboutBox::Show(QWidget* owner, const QList<int>& pages, bool culvert)
{
    TAboutBox box(owner);
    for (int p : pages)
        box.SetTabVisible(p, true);
    if (!pages.isEmpty())
        box.SetActivePage(pages.first());
    if (culvert)
        box.newBmp();
    box.exec();
}
