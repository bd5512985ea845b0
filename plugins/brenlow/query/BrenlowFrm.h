#pragma once
// "工程信息查询": the project objects of the active page in a drawing
// control of their own, coloured by progress at a cut-off date, and the
// HTML brief of the object clicked last. It only reads the objects.
#include "BriefTemplate.h"
#include "explorer/JwDudOzaloreInf.h"

#include <QDialog>

#include <memory>

class QDateTimeEdit;
class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class TJwDraw;

class TfrmBrenlow : public QDialog
{
public:
    explicit TfrmBrenlow(QWidget* parent = nullptr);
    ~TfrmBrenlow() override;

    // Reads the template and the page's project objects; raises
    // TarvolaError when the template is missing (the view does not open).
    void FormInitialize();
    // The clicked object changed: status bar and brief.
    void ChangeAcitveOlines();
    // Builds the brief of ActiveOlines into the brief file and shows it.
    void ShowProjectBrief(bool afterResize = false);
    // "开始处理" and "恢复显示".
    void ColourByProgress();
    void RestoreDisplay();

    // "max-width" for the view's client width: a click keeps 1050px up to
    // 1070 pixels, a resize of the page up to 1050.
    static QString MaxWidthForClick(int clientWidth);
    static QString MaxWidthForResize(int clientWidth);

    QString AppPath;
    bool IsFirst = true;
    TOLinesSet OlinesSet{TOLines()};
    TOLines ActiveOlines;
    std::shared_ptr<IDudOzalore> DudOza;
    TBriefTemplate qmc;
    QString MaxWidth = QStringLiteral("1050px");
    // The brief file last written.
    QString BriefFile() const;
    // The HTML last written.
    QString LastBrief;

    TJwDraw* JwDraw1;
    QTabWidget* PageControl1;
    QTextBrowser* WebBrowser1;
    // "全部汇总": a second brief view; its tab is hidden.
    QTextBrowser* WebBrowser2;
    // The window's actions besides the pop-up menu's; neither does anything.
    QAction *actZoomRect, *actModelRestore;
    QDateTimeEdit* DateTimePicker1;
    QPushButton *ColorBuild, *ColorFinish, *btnStart, *btnRestore;
    TColor BuildColor = 0x008000, FinishColor = 0xFFFF00;
    QProgressBar* ProgressBar1;
    QLabel *StatusPos, *StatusName, *StatusCount;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showObjects(const TOLinesSet& set);
    bool HasObjectsToShow(const QString& what) const;
    bool m_inBrief = false;
};

// The form shown last initialised: the selection action reaches it.
TfrmBrenlow*& CurrentQueryForm();
