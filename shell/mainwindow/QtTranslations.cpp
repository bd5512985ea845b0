#include "mainwindow/QtTranslations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace {

constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

QLocale Chinese() { return QLocale(QLocale::Chinese, QLocale::China); }

// A file's size as the Chinese desktop lists it: whole kilobytes, rounded up.
QString SizeText(qint64 bytes) { return Chinese().toString((bytes + 1023) / 1024) + QStringLiteral(" KB"); }

// The file dialog's model as Chinese Windows shows it: folders "文件夹",
// files "<后缀> 文件", sizes in kilobytes ("48 KB", no size for a folder),
// modification times in the Chinese short format. Qt
// names the type "Folder" in a context its Chinese translation lacks, and
// dates the files in the system's locale, which is English on most machines.
class TChineseFileModel : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The headings of the Chinese desktop's detail view.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            switch (section) {
            case 0: return QStringLiteral("名称");
            case kSizeColumn: return QStringLiteral("大小");
            case kTypeColumn: return QStringLiteral("类型");
            case kDateColumn: return QStringLiteral("修改日期");
            default: break;
            }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole ||
            (index.column() != kSizeColumn && index.column() != kTypeColumn && index.column() != kDateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        // The model's own information comes from its gathering thread; a row
        // listed before that information arrives is looked up directly, so
        // the texts never depend on which of the two came first.
        QFileInfo info = files->fileInfo(source);
        if (info.filePath().isEmpty()) {
            const QString path = files->filePath(source);
            if (path.isEmpty())
                return QIdentityProxyModel::data(index, role);
            info = QFileInfo(path);
        }
        if (index.column() == kDateColumn)
            return Chinese().toString(info.lastModified(), QLocale::ShortFormat);
        if (index.column() == kSizeColumn)
            return info.isDir() ? QString() : SizeText(info.size());
        if (info.isDir())
            return info.isRoot() ? QStringLiteral("驱动器") : QStringLiteral("文件夹");
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? QStringLiteral("文件") : suffix.toUpper() + QStringLiteral(" 文件");
    }
};

// The detail view's size and date columns wide enough for their longest
// texts (a date at two-digit month, day and hour; a size of a million KB).
void FitDetailColumns(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    const QFontMetrics fm = view->fontMetrics();
    const int margin = 3 * fm.averageCharWidth();
    const QString date = Chinese().toString(QDateTime(QDate(2026, 12, 30), QTime(23, 59)), QLocale::ShortFormat);
    QHeaderView* header = view->header();
    for (const auto& [column, text] : {std::pair{kDateColumn, date}, std::pair{kSizeColumn, SizeText(1023999999)}}) {
        const int needed =
            std::max(fm.horizontalAdvance(text),
                     fm.horizontalAdvance(view->model()->headerData(column, Qt::Horizontal).toString())) +
            margin;
        if (header->sectionSize(column) < needed)
            header->resizeSection(column, needed);
    }
    // The date is the last column: the name column takes the room left
    // instead, so a narrow dialog does not cut the dates.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

// Puts the Chinese model under every file dialog of Qt's own as it is
// shown first; a dialog of the desktop has no views to give it to.
class TFileDialogTexts : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched))
                if (!dynamic_cast<TChineseFileModel*>(dialog->proxyModel()) && dialog->findChild<QFileSystemModel*>()) {
                    dialog->setProxyModel(new TChineseFileModel(dialog));
                    FitDetailColumns(*dialog);
                }
        return QObject::eventFilter(watched, event);
    }
};

void InstallFileDialogTexts(QCoreApplication* app)
{
    if (app->findChild<TFileDialogTexts*>(QStringLiteral("FileDialogTexts")))
        return;
    auto* texts = new TFileDialogTexts(app);
    texts->setObjectName(QStringLiteral("FileDialogTexts"));
    app->installEventFilter(texts);
}

} // namespace

bool InstallQtTranslations()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    InstallFileDialogTexts(app);
    // Once per application, whatever the system's language.
    if (app->findChild<QTranslator*>(QStringLiteral("QtBaseTranslator")))
        return true;
    auto* translator = new QTranslator(app);
    translator->setObjectName(QStringLiteral("QtBaseTranslator"));
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
