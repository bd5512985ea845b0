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
    // Asks for a file name and saves; a failure is reported to the user.
    void SaveAs();

    QPlainTextEdit* wordEditor;
};

using TReportHandler = std::function<void(const QStringList& lines)>;
// Replaces the window (tests); returns the previous handler. An empty handler
// restores the window.
TReportHandler SetReportHandler(TReportHandler handler);
// Shows the lines modally in the result window.
void ShowTextReport(const QStringList& lines, QWidget* parent = nullptr);

// Writes the lines as UTF-8 text, or as a simple HTML page when the file name
// ends in ".html" or ".htm"; the file is replaced only when writing succeeded.
// Returns false with a Chinese message in `error` otherwise.
bool SaveReportFile(const QString& path, const QStringList& lines, QString* error = nullptr);
