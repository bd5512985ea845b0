#include "forms/DialogSupport.h"
#include "forms/ColorBoxLink.h"

#include "desktop/DefaultProgram.h"
#include "kinds/ObjectDispatcher.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "session/Session.h"

#include "objects/LineStyleNames.h"
#include "project/Datap.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

void ShowDialogHelp(const QString& fileName, const QString& section)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) {
        ShowMessageBox(QStringLiteral("无帮助文件!"), MB_OK | MB_ICONWARNING);
        return;
    }
    const QString file = QFileInfo(fileName).absoluteFilePath();
    if (OpenPageAtSection(file, section))
        return;
    // No program for the file on this desktop: its place, and its folder on request.
    if (ShowMessageBox(QStringLiteral("没有能打开帮助文件的默认程序：\n%1\n\n是否打开所在文件夹？")
                           .arg(QDir::toNativeSeparators(file)),
                       MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return;
    const QString folder = QFileInfo(file).absolutePath();
    if (!OpenFolder(folder))
        ShowMessageBox(
            QStringLiteral("没有能打开文件夹的程序，请在文件管理器中打开：\n%1").arg(QDir::toNativeSeparators(folder)),
            MB_OK | MB_ICONWARNING);
}

namespace {
struct THelpSections
{
    QList<THelpSection> Sections;
};
} // namespace

void RegisterHelpSection(const THelpSection& section)
{
    UnregisterHelpSection(section);
    SessionSlot<THelpSections>().Sections.append(section);
}

void UnregisterHelpSection(const THelpSection& section)
{
    SessionSlot<THelpSections>().Sections.removeIf(
        [&section](const THelpSection& s) { return qstrcmp(s.Id, section.Id) == 0; });
}

QList<THelpSection> HelpSections() { return SessionSlot<THelpSections>().Sections; }

QString HelpAnchor(const THelpSection& section) { return QString::fromLatin1(section.Anchor); }

void ShowFormHelp(const THelpSection& section)
{
    QString help;
    GetHelpFileName(help);
    ShowDialogHelp(help, HelpAnchor(section));
}

namespace {

const char kNumberMin[] = "numberMin";
const char kNumberMax[] = "numberMax";

// Why the text of a guarded edit is not its number: empty for a number in
// the edit's range and for a text still being typed into one ("", "-", "1.",
// "1e", "1e-").
QString NumberRefusal(const QLineEdit* edit, const QString& label)
{
    const QString t = edit->text().trimmed();
    double v = 0;
    if (!TryStrToFloat(t, v))
        return QStringLiteral("“%1”的值“%2”不是有效数值，请重新输入！").arg(label, t);
    const QVariant lo = edit->property(kNumberMin), hi = edit->property(kNumberMax);
    if (lo.isValid() && hi.isValid() && !(v >= lo.toDouble() && v <= hi.toDouble()))
        return QStringLiteral("“%1”的值“%2”超出范围（%3至%4），请重新输入！")
            .arg(label, t, FloatToStr(lo.toDouble()), FloatToStr(hi.toDouble()));
    return {};
}

bool IsNumberBeingTyped(const QString& t)
{
    static const QRegularExpression typing(QStringLiteral(R"(^\s*[+-]?(\d*\.?\d*|\d+\.?\d*[eE][+-]?)\s*$)"));
    return typing.match(t).hasMatch();
}

} // namespace

void GuardNumberEdit(QLineEdit* edit, double min, double max)
{
    edit->setProperty(kNumberMin, min);
    edit->setProperty(kNumberMax, max);
    // What is typed stays as typed; a text that is no number of the range
    // says why in the edit's tip, and the form's check refuses it by name.
    const auto mark = [edit] {
        const QString t = edit->text();
        double v = 0;
        const QString why = !TryStrToFloat(t, v) && IsNumberBeingTyped(t) ? QString() : NumberRefusal(edit, QString());
        edit->setToolTip(why.isEmpty() ? QString() : why.mid(why.indexOf(QStringLiteral("的值")) + 1));
    };
    QObject::connect(edit, &QLineEdit::textChanged, edit, mark);
    mark();
}

void FillColorBox(QComboBox* box)
{
    for (const QString& name : LineColorNames()) {
        const TColor c = StrToLineColor(name);
        QPixmap swatch(16, 12);
        swatch.fill(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        box->addItem(QIcon(swatch), TColorBoxLink::Caption(name), QVariant::fromValue(quint32(c)));
    }
}

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons) { return ButtonRow({}, buttons); }

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    for (QWidget* w : left)
        row->addWidget(w);
    row->addStretch();
    for (QWidget* b : buttons)
        row->addWidget(b);
    return row;
}

bool NumberEditValue(const QLineEdit* edit, double& value)
{
    if (!NumberRefusal(edit, QString()).isEmpty())
        return false;
    return TryStrToFloat(edit->text(), value);
}

bool CheckNumberEdits(const QList<QPair<QLineEdit*, QString>>& edits)
{
    for (const auto& [edit, label] : edits) {
        const QString why = edit->text().trimmed().isEmpty() ? QStringLiteral("“%1”请输入数值！").arg(label)
                                                             : NumberRefusal(edit, label);
        if (!why.isEmpty()) {
            ShowMessageBox(why, MB_OK | MB_ICONWARNING);
            edit->setFocus();
            return false;
        }
    }
    return true;
}

bool CheckPositiveEdits(const QList<QPair<QLineEdit*, QString>>& edits)
{
    for (const auto& [edit, label] : edits) {
        double v = 0;
        if (!NumberEditValue(edit, v) || !(v > 0)) {
            ShowMessageBox(QStringLiteral("“%1”的值“%2”必须大于0，请重新输入！").arg(label, edit->text().trimmed()),
                           MB_OK | MB_ICONWARNING);
            edit->setFocus();
            return false;
        }
    }
    return true;
}
