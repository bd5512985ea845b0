#include "docx/WordOMaths.h"

#include "desktop/ExportFiles.h"
#include "records/TarvolaError.h"
#include "session/Session.h"

#include <QFileInfo>
#include <QHash>

#include <cfenv>
#include <cmath>

namespace {

// The reports this run started, by the calculation that started them: the
// documents ForceNew false may continue. Documents of other calculations,
// other programs or earlier runs are never taken.
struct TStartedWordReport
{
    std::shared_ptr<TWordDocument> Document;
    QString Path;
};

QHash<QString, TStartedWordReport>& StartedReports() { return SessionSlot<QHash<QString, TStartedWordReport>>(); }

void NewReport(TWordApp& app, TWordDocument doc)
{
    doc.CheckSpellingAsYouType = false;
    doc.CheckGrammarAsYouType = false;
    app.Document = std::make_shared<TWordDocument>(std::move(doc));
    app.Path = NewExportFilePath(QStringLiteral("计算书"), QStringLiteral("docx"));
}

} // namespace

TWordDocument& TWordApp::Selection() const
{
    if (!Document)
        throw TarvolaError(QStringLiteral("没有打开的Word文档"));
    return *Document;
}

namespace {
// A report can be continued while it would still be saved where the reports
// go now: a report of another export folder, or of one that is gone, is not
// taken up again.
bool ReportContinues(const TStartedWordReport& report)
{
    if (!report.Document)
        return false;
    const QFileInfo folder(QFileInfo(report.Path).absolutePath());
    return folder.isDir() && folder.absoluteFilePath() == QFileInfo(ExportFolder()).absoluteFilePath();
}
} // namespace

void StartWordDocument(TWordApp& wordApp, bool forceNew, const QString& calculation)
{
    const bool keyed = !calculation.isEmpty();
    const auto started = keyed ? StartedReports().constFind(calculation) : StartedReports().constEnd();
    if (!forceNew && started != StartedReports().constEnd() && ReportContinues(*started)) {
        wordApp.Document = started->Document;
        wordApp.Path = started->Path;
    } else {
        TWordDocument doc;
        doc.MarginTop = 508.0 / 7;
        doc.MarginBottom = 508.0 / 7;
        doc.MarginLeft = 56.68016;
        doc.MarginRight = 56.68016;
        doc.Gutter = 0;
        doc.HeaderDistance = 300.0 / 7;
        doc.FooterDistance = 50.0;
        NewReport(wordApp, std::move(doc));
        if (keyed)
            StartedReports().insert(calculation, {wordApp.Document, wordApp.Path});
    }
    wordApp.Document->OMathLeftMargin = 200.0 / 7;
    wordApp.Document->OMathJc = 3;
}

void CheckWordVersion(const QString& version)
{
    bool ok = false;
    const double v = version.trimmed().toDouble(&ok);
    if (!ok)
        throw TarvolaError(QStringLiteral("Word版本号无效：%1").arg(version));
    if (v < 12)
        throw TarvolaError(QStringLiteral("当前Word版本太低，请安装Word2007及以后版本"));
}

void StartWordWithVersionCheck(TWordApp& wordApp, const TWordDocument& templ)
{
    CheckWordVersion(wordApp.Version);
    NewReport(wordApp, templ);
}

void SetWordParagraphFormat(TWordApp& wordApp, int alignment, float firstLineIndent, float leftIndent,
                            float rightIndent, float lineSpacing, int lineSpacingRule)
{
    TWordParagraphFormat& f = wordApp.Selection().ParagraphFormat;
    if (alignment >= 0 && alignment <= 3)
        f.Alignment = alignment;
    f.FirstLineIndent = firstLineIndent;
    f.LeftIndent = leftIndent;
    f.RightIndent = rightIndent;
    f.LinesBefore = lineSpacing;
    f.LinesAfter = lineSpacing;
    if (lineSpacingRule >= 0 && lineSpacingRule <= 3)
        f.LineSpacingRule = lineSpacingRule;
}

void SetWordFont(TWordApp& wordApp, const QString& fontName, int color, float size, int bold, int italic)
{
    TWordFont& f = wordApp.Selection().Font;
    f.Name = fontName;
    f.Size = size;
    const unsigned c = unsigned(color) & 0xFFFFFFu; // Word: blue·65536 + green·256 + red
    f.Color = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    f.Bold = bold != 0;
    f.Italic = italic != 0;
}

void WordTypeText(TWordApp& wordApp, const QString& text) { wordApp.Selection().TypeText(text); }

void WordGoToBookmark(TWordApp& wordApp, const QString& name) { wordApp.Selection().GoToBookmark(name); }

void WordAddMathZone(TWordApp& wordApp) { wordApp.Selection().AddMathZone(); }

void WordAddFraction(TWordApp& wordApp, const QString& numerator, const QString& denominator)
{
    TWordDocument& d = wordApp.Selection();
    d.AddMathFunction(TWordMathFunction::Fraction);
    d.MoveLeft(1, 2);
    d.TypeText(numerator);
    d.MoveDown(5, 1);
    d.TypeText(denominator);
    d.MoveRight(1, 1);
}

namespace {

// A base with one script: back into the base slot, type, on into the script.
void AddScript(TWordApp& wordApp, TWordMathFunction kind, const QString& base, const QString& script)
{
    TWordDocument& d = wordApp.Selection();
    d.AddMathFunction(kind);
    d.MoveLeft(1, 2);
    d.TypeText(base);
    d.MoveRight(1, 1);
    d.TypeText(script);
    d.MoveRight(1, 1);
}

} // namespace

void WordAddSuperscript(TWordApp& wordApp, const QString& base, const QString& sup)
{
    AddScript(wordApp, TWordMathFunction::Superscript, base, sup);
}

void WordAddSubscript(TWordApp& wordApp, const QString& base, const QString& sub)
{
    AddScript(wordApp, TWordMathFunction::Subscript, base, sub);
}

void WordAddSubSuperscript(TWordApp& wordApp, const QString& base, const QString& sup, const QString& sub)
{
    TWordDocument& d = wordApp.Selection();
    d.AddMathFunction(TWordMathFunction::SubSuperscript);
    d.MoveLeft(1, 3);
    d.TypeText(base);
    d.MoveRight(1, 1);
    d.TypeText(sub);
    d.MoveRight(1, 1);
    d.TypeText(sup);
    d.MoveRight(1, 1);
}

void WordAddRadical(TWordApp& wordApp, const QString& degree, const QString& radicand)
{
    TWordDocument& d = wordApp.Selection();
    TWordMathItem& rad = d.AddMathFunction(TWordMathFunction::Radical);
    if (degree.isEmpty()) {
        rad.HideDegree = true;
        d.MoveLeft(1, 1);
    } else {
        d.MoveLeft(1, 2);
        d.TypeText(degree);
        d.MoveRight(1, 1);
    }
    d.TypeText(radicand);
    d.MoveRight(1, 1);
}

double RoundToPlaces(int places, double x)
{
    const double scale = double(std::pow(10.0f, float(places)));
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x * scale) / scale;
    std::fesetround(mode);
    return r;
}

void ShowWordDocument(const TWordApp& wordApp)
{
    wordApp.Selection().SaveToFile(wordApp.Path);
    ShowExportedFile(wordApp.Path);
}
