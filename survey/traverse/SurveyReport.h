#pragma once
// The result text window of the survey tools: a modal window that shows
// report lines in a plain editor and lets the user save them as a text or
// HTML file. Tests replace the window by a handler that records the lines.
#include <QDialog>
#include <QStringList>
#include <functional>

class QPlainTextEdit;

class TReportWindow : public QDialog
{
public:
    explicit TReportWindow(QWidget* parent = nullptr);
    void SetLines(const QStringList& lines);
    QStringList Lines() const;
    // Asks for a file name and saves; a name without ".txt", ".html" or
    // ".htm" gets the extension of the chosen filter. A failure is reported
    // to the user.
    void SaveAs();
    // The file the last SaveAs wrote.
    QString LastSavedFile;

    QPlainTextEdit* wordEditor;
};

using TReportHandler = std::function<void(const QStringList& lines)>;
// Replaces the window (tests); returns the previous handler. An empty handler
// restores the window.
TReportHandler SetReportHandler(TReportHandler handler);
// Shows the lines modally in the result window.
void ShowTextReport(const QStringList& lines, QWidget* parent = nullptr);

// The file dialog of SaveAs (tests): returns the chosen name and sets the
// chosen filter ("文本文件 (*.txt)" or "网页文件 (*.html)"); empty when cancelled.
using TReportFileChooser = std::function<QString(QWidget* owner, const QString& folder, QString* filter)>;
TReportFileChooser SetReportFileChooser(TReportFileChooser chooser);
// The name SaveAs writes to for the name and filter chosen.
QString ReportFileName(const QString& path, const QString& filter);

// Writes the lines as UTF-8 text, or as a simple HTML page when the file name
// ends in ".html" or ".htm"; the file is replaced only when writing succeeded.
// Returns false with a Chinese message in `error` otherwise.
bool SaveReportFile(const QString& path, const QStringList& lines, QString* error = nullptr);
