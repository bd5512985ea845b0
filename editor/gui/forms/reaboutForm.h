#pragma once
// "符号说明": pictures that explain the symbols of the raked-pile, chord
// support, structure setting-out, cone-slope and curve setting-out
// calculations. The pictures are files in the folder "bmp" beside the
// program; a missing one is named on its page and in one message.
#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;

class TAboutBox : public QDialog
{
public:
    // Pictures from `pictureFolder` (empty: "bmp" beside the program).
    explicit TAboutBox(QWidget* parent = nullptr, const QString& pictureFolder = {});

    // Every page tab starts hidden; the opener shows the ones it wants.
    void SetTabVisible(int page, bool visible);
    bool IsTabVisible(int page) const;
    void SetActivePage(int page);
    int ActivePage() const;
    // The pipe-culvert variant: 80 pixels larger, with the culvert cone slope on page 4.
    void newBmp();

    // The picture of a page (null when its file is missing).
    QPixmap Picture(int page) const;
    // Files that could not be loaded, as named under the picture folder.
    const QStringList& MissingPictures() const { return m_missing; }

    QPushButton* OKButton;

    // Opens the box modally with the pages given (0-based) shown.
    static void Show(QWidget* owner, const QList<int>& pages, bool culvert = false);

private:
    bool LoadPicture(int page, const QString& file);
    QString m_folder;
    QTabBar* m_tabs;
    QStackedWidget* m_pages;
    QList<QLabel*> m_images;
    QStringList m_missing;
};
