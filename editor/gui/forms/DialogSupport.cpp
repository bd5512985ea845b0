#include "forms/DialogSupport.h"
#include "forms/ColorBoxLink.h"

#include "desktop/DefaultProgram.h"
#include "kinds/ObjectDispatcher.h"
#include "kernel/AngleText.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "session/Session.h"

#include "objects/LineStyleNames.h"
#include "project/Datap.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <cmath>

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
const char kNumberZero[] = "numberAllowZero";
const char kNumberCaption[] = "numberCaption";
const char kNumberWhole[] = "numberWhole";

TNumberRange RangeOf(const QLineEdit* edit)
{
    TNumberRange r;
    const QVariant lo = edit->property(kNumberMin), hi = edit->property(kNumberMax), zero = edit->property(kNumberZero);
    if (lo.isValid() && hi.isValid()) {
        r.Min = lo.toDouble();
        r.Max = hi.toDouble();
    }
    if (zero.isValid())
        r.AllowZero = zero.toBool();
    r.Whole = edit->property(kNumberWhole).toBool();
    return r;
}

// The caption a label, or a button that acts on the edit beside it, shows.
QString LabelText(QWidget* w)
{
    QString t;
    if (auto* label = qobject_cast<QLabel*>(w))
        t = label->text().simplified();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        t = button->text().simplified();
    else
        return {};
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    t.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
    return t.trimmed();
}

// The label before `w` in `layout` or a layout inside it.
QString CaptionInLayout(QLayout* layout, QWidget* w)
{
    if (!layout)
        return {};
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        if (QWidget* label = form->labelForField(w))
            return LabelText(label);
    }
    const int index = layout->indexOf(w);
    if (index >= 0) {
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            int row = 0, col = 0, rs = 0, cs = 0;
            grid->getItemPosition(index, &row, &col, &rs, &cs);
            for (int c = col - 1; c >= 0; --c)
                if (QLayoutItem* it = grid->itemAtPosition(row, c); it && it->widget()) {
                    const QString t = LabelText(it->widget());
                    if (!t.isEmpty())
                        return t;
                    break;
                }
            // A caption above the edit.
            if (row > 0)
                if (QLayoutItem* it = grid->itemAtPosition(row - 1, col); it && it->widget())
                    return LabelText(it->widget());
            return {};
        }
        for (int i = index - 1; i >= 0; --i) {
            QLayoutItem* it = layout->itemAt(i);
            if (it->widget())
                return LabelText(it->widget());
            if (!it->spacerItem())
                break;
        }
        return {};
    }
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* inner = layout->itemAt(i)->layout())
            if (const QString t = CaptionInLayout(inner, w); !t.isEmpty())
                return t;
    return {};
}

// Why the text of an edit is not its number: empty for a number in the
// edit's range.
QString NumberRefusal(const QLineEdit* edit, const QString& label)
{
    const QString t = edit->text().trimmed();
    double v = 0;
    if (!TryStrToFloat(t, v))
        return QStringLiteral("“%1”的值“%2”不是有效数值，请重新输入！").arg(label, t);
    // An edit not guarded takes any number of a project's scale.
    return NumberRefusalText(t, label, RangeOf(edit));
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

void GuardNumberEdit(QLineEdit* edit, const QString& caption, const TNumberRange& range)
{
    edit->setProperty(kNumberCaption, caption);
    edit->setProperty(kNumberZero, range.AllowZero);
    edit->setProperty(kNumberWhole, range.Whole);
    GuardNumberEdit(edit, range.Min, range.Max);
}

void GuardNumberEdit(QLineEdit* edit, const QString& caption, TFieldKind kind)
{
    GuardNumberEdit(edit, caption, KindRange(kind));
}

QString NumberEditCaption(const QLineEdit* edit)
{
    QString caption = edit->property(kNumberCaption).toString();
    if (caption.isEmpty())
        for (QLabel* l : edit->window()->findChildren<QLabel*>())
            if (l->buddy() == edit) {
                caption = LabelText(l);
                break;
            }
    if (caption.isEmpty() && edit->parentWidget())
        caption = CaptionInLayout(edit->parentWidget()->layout(), const_cast<QLineEdit*>(edit));
    if (caption.isEmpty())
        if (auto* box = qobject_cast<QGroupBox*>(edit->parentWidget());
            box && box->findChildren<QLineEdit*>().size() == 1)
            caption = box->title();
    if (caption.isEmpty())
        caption = edit->placeholderText();
    if (caption.isEmpty())
        caption = edit->accessibleName();
    return caption.trimmed();
}

double EditNumber(const QLineEdit* edit) { return EditNumber(edit, RangeOf(edit)); }

double EditNumber(const QLineEdit* edit, const TNumberRange& range)
{
    return ReadNumberField(edit->text(), NumberEditCaption(edit), range);
}

double EditNumber(const QLineEdit* edit, TFieldKind kind) { return EditNumber(edit, KindRange(kind)); }

double EditAngle(const QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    double a = NAN;
    try {
        a = text.isEmpty() ? NAN : DmsStrToRadian(text);
    } catch (const TarvolaError&) {
        a = NAN;
    }
    if (!std::isfinite(a)) {
        QString caption = NumberEditCaption(edit);
        caption.remove(QRegularExpression(QStringLiteral("[:：\\s]+$")));
        throw EConvertError(QStringLiteral("“%1”的值“%2”不是可用的角度，请重新输入！").arg(caption, text));
    }
    return a;
}

QString TableCellCaption(const QTableWidget* grid, int row, int column)
{
    // A hidden first row stands for the heading row of the grid.
    const bool headingRow = grid->rowCount() > 0 && grid->isRowHidden(0);
    QString heading;
    if (!grid->horizontalHeader()->isHidden() && grid->horizontalHeaderItem(column))
        heading = grid->horizontalHeaderItem(column)->text();
    else if (!headingRow && row > 0 && grid->item(0, column))
        heading = grid->item(0, column)->text(); // a first row of headings
    int userRow = 0;
    // Row headings that are numbers are the rows' numbers; a named row
    // (“数值”) is counted as any other.
    if (!grid->verticalHeader()->isHidden() && grid->verticalHeaderItem(row)) {
        bool numbered = false;
        const int shown = grid->verticalHeaderItem(row)->text().trimmed().toInt(&numbered);
        if (numbered)
            return CellCaption(shown, column + 1, heading);
    }
    for (int r = 0; r <= row; ++r)
        if (!grid->isRowHidden(r))
            ++userRow;
    // Rows under a heading row of cells count from the first below it.
    if (grid->horizontalHeader()->isHidden() && !headingRow && !heading.isEmpty())
        --userRow;
    int userColumn = 0;
    for (int c = 0; c <= column; ++c)
        if (!grid->isColumnHidden(c))
            ++userColumn;
    return CellCaption(userRow, userColumn, heading);
}

double TableCellNumber(const QTableWidget* grid, int row, int column, const TNumberRange& range)
{
    const QTableWidgetItem* item = grid->item(row, column);
    const QString text = item ? item->text().trimmed() : QString();
    const QString cell = TableCellCaption(grid, row, column);
    QString why = NumberRefusalText(text, cell, range);
    if (!why.isEmpty())
        throw EConvertError(why.replace(QStringLiteral("“%1”").arg(cell), cell));
    return StrToFloat(text);
}

double TableCellNumber(const QTableWidget* grid, int row, int column, TFieldKind kind)
{
    return TableCellNumber(grid, row, column, KindRange(kind));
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

namespace {
// Passes Escape on past the embedded dialog it watches.
class TEmbeddedEscapeFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog && !dialog->isWindow()) {
                // Not handled here: the key event goes on to the parent.
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void KeepEmbeddedDialogOnEscape(QDialog* dialog)
{
    static const QString name = QStringLiteral("EmbeddedEscapeFilter");
    if (!dialog || dialog->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new TEmbeddedEscapeFilter(dialog);
    filter->setObjectName(name);
    dialog->installEventFilter(filter);
}
