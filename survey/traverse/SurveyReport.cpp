#include "traverse/SurveyReport.h"

#include "records/MessageBox.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

TReportHandler& Handler()
{
    static TReportHandler handler;
    return handler;
}

TReportFileChooser& FileChooser()
{
    static TReportFileChooser chooser;
    return chooser;
}

const QString kReportFilters = QStringLiteral("文本文件 (*.txt);;网页文件 (*.html)");

} // namespace

TReportWindow::TReportWindow(QWidget* parent) : QDialog(parent), wordEditor(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("wordForm"));
    setWindowTitle(QStringLiteral("文档"));
    resize(760, 560);
    wordEditor->setObjectName(QStringLiteral("wordEditor"));
    QFont f = wordEditor->font();
    f.setPointSize(10);
    wordEditor->setFont(f);
    auto* save = new QPushButton(QStringLiteral("保存(&S)"), this);
    save->setObjectName(QStringLiteral("SaveButton"));
    auto* close = new QPushButton(QStringLiteral("关闭(&C)"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(save, &QPushButton::clicked, this, [this] { SaveAs(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wordEditor);
    layout->addLayout(buttons);
}

void TReportWindow::SetLines(const QStringList& lines) { wordEditor->setPlainText(lines.join(QLatin1Char('\n'))); }

QStringList TReportWindow::Lines() const { return wordEditor->toPlainText().split(QLatin1Char('\n')); }

void TReportWindow::SaveAs()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString filter;
    const QString chosen = FileChooser() ? FileChooser()(this, dir, &filter)
                                         : QFileDialog::getSaveFileName(this, QStringLiteral("保存计算结果"), dir,
                                                                        kReportFilters, &filter);
    if (chosen.isEmpty())
        return;
    const QString path = ReportFileName(chosen, filter);
    QString error;
    if (SaveReportFile(path, Lines(), &error))
        LastSavedFile = path;
    else
        ShowMessageBox(error, MB_OK | MB_ICONWARNING);
}

QString ReportFileName(const QString& path, const QString& filter)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("txt") || suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return path;
    return path + (filter.contains(QLatin1String("*.html")) ? QStringLiteral(".html") : QStringLiteral(".txt"));
}

TReportFileChooser SetReportFileChooser(TReportFileChooser chooser)
{
    TReportFileChooser previous = FileChooser();
    FileChooser() = std::move(chooser);
    return previous;
}

TReportHandler SetReportHandler(TReportHandler handler)
{
    TReportHandler previous = Handler();
    Handler() = std::move(handler);
    return previous;
}

void ShowTextReport(const QStringList& lines, QWidget* parent)
{
    if (Handler()) {
        Handler()(lines);
        return;
    }
    TReportWindow w(parent);
    w.SetLines(lines);
    w.exec();
}

bool SaveReportFile(const QString& path, const QStringList& lines, QString* error)
{
    const bool html = path.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive) ||
                      path.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive);
    QString text;
    if (html) {
        text = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>计算结果</title></head>\n"
                              "<body><pre style=\"font-size:10pt\">\n");
        for (const QString& l : lines)
            text += l.toHtmlEscaped() + QLatin1Char('\n');
        text += QStringLiteral("</pre></body></html>\n");
    } else {
        text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        if (error)
            *error = QStringLiteral("无法保存文件“%1”：%2").arg(path, file.errorString());
        return false;
    }
    return true;
}
