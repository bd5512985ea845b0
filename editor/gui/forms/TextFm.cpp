#include "TextFm.h"

#include "forms/AnnotationKinds.h"
#include "forms/DialogSupport.h"
#include "forms/GridFrm.h"
#include "frames/BoundFrames.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineOffset.h"
#include "kernel/TextObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
TLine* ActiveTextLine()
{
    TWindowData* w = ProjectManager().GetActiveWindowData();
    return w ? &w->activeTextLine : nullptr;
}

QString RightTrimmed(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// Start point of the base line's parallel at the signed distance (positive to the left).
TUserDefPoint RowStart(const TLine& base, double distance) { return GetParallelLine(base, distance).ExtractPoint(0); }

QLineEdit* Field(QWidget* parent, const char* name, const QString& text, int tag)
{
    QLineEdit* e = NewEdit(parent, name, text);
    e->setProperty("Tag", tag);
    return e;
}

} // namespace

TTextFm::TTextFm(QWidget* parent) : TEditorDialog(parent)
{
    setWindowTitle(QStringLiteral("文本对象"));
    setObjectName(QStringLiteral("TextFm"));
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1);

    auto* page1 = new QWidget;
    auto* g = new QGridLayout(page1);
    auto* tools = new QHBoxLayout;
    const char* toolNames[] = {"ToolButton1", "ToolButton2", "ToolButton3"};
    const QString toolText[] = {QStringLiteral("剪切"), QStringLiteral("复制"), QStringLiteral("粘贴")};
    QToolButton* toolButtons[3];
    for (int i = 0; i < 3; ++i) {
        toolButtons[i] = new QToolButton(page1);
        toolButtons[i]->setObjectName(QString::fromLatin1(toolNames[i]));
        toolButtons[i]->setText(toolText[i]);
        tools->addWidget(toolButtons[i]);
    }
    tools->addStretch();
    g->addLayout(tools, 0, 0, 1, 4);
    RichEdit1 = new QPlainTextEdit(page1);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont f = RichEdit1->font();
    f.setPointSize(10);
    RichEdit1->setFont(f);
    g->addWidget(RichEdit1, 1, 0, 1, 4);
    FontSize = Field(page1, "FontSize", QStringLiteral("4"), 1);
    Edit2 = Field(page1, "Edit2", QStringLiteral("2"), 2);
    Edit1 = Field(page1, "Edit1", QStringLiteral("0"), 3);
    ColorBox1 = NewColorBox(page1, QStringLiteral("ColorBox1"));
    g->addWidget(new QLabel(QStringLiteral("字体大小"), page1), 2, 0);
    g->addWidget(FontSize, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("行距"), page1), 2, 2);
    g->addWidget(Edit2, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("角度"), page1), 3, 0);
    g->addWidget(Edit1, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("颜色"), page1), 3, 2);
    g->addWidget(ColorBox1, 3, 3);
    PageControl1->addTab(page1, QStringLiteral("文本创建和修改"));

    auto* page2 = new QWidget;
    auto* g2 = new QGridLayout(page2);
    Button5 = NewButton(page2, "Button5", QStringLiteral(" 删除所有文本(&D)"));
    g2->addWidget(Button5, 0, 0, 1, 3);
    auto* resize = new QGroupBox(QStringLiteral("修改所有文本大小"), page2);
    auto* rl = new QHBoxLayout(resize);
    rl->addWidget(new QLabel(QStringLiteral("大小："), resize));
    Edit3 = Field(resize, "Edit3", QStringLiteral("10"), 0);
    rl->addWidget(Edit3);
    Button6 = NewButton(resize, "Button6", QStringLiteral("修改(&X)"));
    rl->addWidget(Button6);
    g2->addWidget(resize, 1, 0, 1, 3);
    g2->setRowStretch(2, 1);
    PageControl1->addTab(page2, QStringLiteral("其它功能"));

    auto* buttons = new QHBoxLayout;
    Button1 = NewButton(this, "Button1", QStringLiteral("确定(&O)"));
    Button4 = NewButton(this, "Button4", QStringLiteral("文本框图(&K)"));
    Button2 = NewButton(this, "Button2", QStringLiteral("关闭(&C)"));
    Button3 = NewButton(this, "Button3", QStringLiteral("帮助(&H)"));
    for (QPushButton* b : {Button1, Button4, Button2, Button3})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    Button1->setDefault(true);

    connect(toolButtons[0], &QToolButton::clicked, RichEdit1, &QPlainTextEdit::cut);
    connect(toolButtons[1], &QToolButton::clicked, RichEdit1, &QPlainTextEdit::copy);
    connect(toolButtons[2], &QToolButton::clicked, RichEdit1, &QPlainTextEdit::paste);
    connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button1Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button4Click(); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button5Click(); }); });
    connect(Button6, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button6Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { ShowHelp(); });
    auto* help = new QAction(this);
    help->setShortcut(Qt::Key_F1);
    connect(help, &QAction::triggered, this, [this] { ShowHelp(); });
    addAction(help);
    // What is typed stays as typed; a value out of range is refused by the
    // field's caption when a button reads it.
    GuardNumberEdit(FontSize, QStringLiteral("字体大小"), {0, 100000000, false});
    GuardNumberEdit(Edit2, QStringLiteral("行距"), {0, 100000000, true});
    GuardNumberEdit(Edit1, QStringLiteral("角度"), {-360, 360, true});
    GuardNumberEdit(Edit3, QStringLiteral("大小"), {0, 100000000, false});
    PageControl1->setCurrentIndex(0);
}

void TTextFm::FormIntiallize()
{
    QString height;
    if (High(olines) >= 1) {
        const TLine& l1 = olines[1];
        SetColorBoxValue(ColorBox1, l1.LineColor);
        Edit1->setText(FloatToStr(RoundToDigits(TLineHelper::GetAngle(l1) * 180 / M_PI, 3)));
        height = FloatToStr(RoundToDigits(l1.tagD, 4));
        Edit2->setText(FloatToStr(l1.tag1 / 1000.0));
        line0 = olines[0];
        QStringList rows;
        for (qsizetype k = 1; k < olines.size(); ++k) {
            const QString t = RightTrimmed(olines[k].pageName);
            if (!t.isEmpty())
                rows << t;
        }
        RichEdit1->setPlainText(rows.join(QLatin1Char('\n')));
    } else {
        Edit1->setText(FloatToStr(RoundToDigits(TLineHelper::GetAngle(DirectionLine) * 180 / M_PI, 3)));
        const double d = RoundToDigits(ViewerLengthToUser(14), 5);
        const TLine* remembered = ActiveTextLine();
        double h = remembered ? remembered->tagD : 0;
        if (h / d > 1.6 || h / d < 0.8)
            h = d;
        height = FloatToStr(h);
        Edit2->setText(FloatToStr((remembered ? remembered->tag1 : 0) / 1000.0));
        ColorBox1->setCurrentIndex(0);
    }
    {
        const QSignalBlocker block(FontSize);
        FontSize->setText(height);
    }
    Edit3->setText(height);
}

QStringList TTextFm::Rows(bool trimBoth) const
{
    QStringList rows = RichEdit1->toPlainText().split(QLatin1Char('\n'));
    for (QString& r : rows)
        r = trimBoth ? r.trimmed() : RightTrimmed(r);
    return rows;
}

void TTextFm::Button1Click()
{
    const TPageStoreRollback keepPage;
    const double h = FieldValue(FontSize);
    const double s = FieldValue(Edit2);
    const double a = FieldValue(Edit1) * M_PI / 180;
    const bool edit = High(olines) >= 1;
    const TLine base = edit ? olines[1] : DirectionLine;
    const TColor color = ColorBoxValue(ColorBox1);
    const QStringList rows = Rows(false);
    TOLines joined{line0};
    TOLinesSet created{TOLines()};
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].isEmpty())
            continue;
        TOLines t = CreateTextOlinesAtPoint(MeasuringCanvas(), RowStart(base, -(h + s) * i), rows[i], a, h);
        if (High(t) < 1)
            continue;
        for (qsizetype k = 1; k < t.size(); ++k)
            t[k].LineColor = color;
        t[1].tag1 = int(RoundHalfEven(s * 1000));
        if (edit)
            t[1].LineGroupTag = ColorBox1->currentIndex();
        if (TLine* remembered = ActiveTextLine())
            *remembered = t[1];
        if (edit)
            for (qsizetype k = 1; k < t.size(); ++k)
                joined.append(t[k]);
        else
            created.append(t);
    }
    if (edit) {
        if (High(joined) >= 1)
            ReplaceMylinesOlinesOfLine(olines[1], joined);
        else
            DeleteMylinesOlinesOfLine(olines[1]);
    } else {
        for (qsizetype k = 1; k < created.size(); ++k)
            AppendOlinesToMylines(created[k]);
    }
    RedrawMainWindow();
    accept();
}

void TTextFm::Button4Click()
{
    const TPageStoreRollback keepPage;
    const double h = FieldValue(FontSize);
    const double a = FieldValue(Edit1) * M_PI / 180;
    const double gap = ViewerLengthToUser(40);
    const TColor color = ColorBoxValue(ColorBox1);
    TLine base = DirectionLine;
    if (High(olines) >= 1) {
        DeleteMylinesOlinesOfLine(olines[1]);
        const TUserDefPoint p = olines[1].ExtractPoint(0);
        base = TLineHelper::GetLineFromTwoPoint(p, {p.X + 10, p.Y});
        DirectionLine = base;
    }
    QList<TOLines> texts, frames;
    int k = 0;
    for (const QString& row : Rows(true)) {
        if (row.isEmpty())
            continue;
        const TUserDefPoint pk = RowStart(base, -(gap + h) * k);
        ++k;
        TOLines t = CreateTextOlinesAtPoint(MeasuringCanvas(), pk, row, a, h);
        if (High(t) < 1)
            continue;
        for (qsizetype i = 1; i < t.size(); ++i)
            t[i].LineColor = color;
        t[1].tag1 = int(RoundHalfEven(gap * 1000));
        if (TLine* remembered = ActiveTextLine())
            *remembered = t[1];
        TOLines frame{TLine()};
        frame.append(CreateTextBoxFrameOlines(pk, row, a, h).mid(1));
        SetLineValue(frame[1], QStringLiteral("Width="), 1);
        texts << t;
        frames << frame;
    }
    if (!frames.isEmpty()) {
        TUserDefRect all = TOlinesHelper::GetLimit(frames.first());
        for (const TOLines& fr : frames)
            all.Union(TOlinesHelper::GetLimit(fr), false);
        const double mx = (all.Left + all.Right) / 2;
        for (int i = 0; i < frames.size(); ++i) {
            const TUserDefRect r = TOlinesHelper::GetLimit(frames[i]);
            TOlinesHelper::MoveBy(frames[i], mx - (r.Left + r.Right) / 2, 0);
            const TUserDefPoint fc = TOlinesHelper::GetLimit(frames[i]).CenterPoint();
            const TUserDefPoint tc = TOlinesHelper::GetLimit(texts[i]).CenterPoint();
            TOlinesHelper::MoveBy(texts[i], fc.X - tc.X, fc.Y - tc.Y);
        }
        for (int i = 0; i + 1 < frames.size(); ++i) {
            TLine c = TLineHelper::GetLineFromTwoPoint(
                TUserDefRectHelper::GetBottomMiddlePoint(TOlinesHelper::GetLimit(frames[i])),
                TUserDefRectHelper::GetTopMiddlePoint(TOlinesHelper::GetLimit(frames[i + 1])));
            c.LineGroupUseType = kArrowKind;
            AppendLineAsOlinesToMylines(c);
        }
    }
    for (const TOLines& fr : frames)
        AppendOlinesToMylines(fr);
    for (const TOLines& t : texts)
        AppendOlinesToMylines(t);
    RedrawMainWindow();
    accept();
}

void TTextFm::DeleteAllTexts()
{
    const TPageStoreRollback keepPage;
    TOLinesSet texts;
    ExtractOlinesSetByUseTypeFromActivePage(kTextKind, QString(), texts);
    if (High(texts) < 6) {
        DeleteOlinesSetFromMylines(texts);
    } else {
        // One rebuild of the store instead of one per text.
        const TOLinesSet all = GetMylinesOlinesSet();
        ClearMylinesStore();
        TOLinesSet kept{TOLines()};
        for (qsizetype k = 1; k < all.size(); ++k)
            if (High(all[k]) >= 1 && all[k][1].LineGroupUseType != kTextKind)
                kept.append(all[k]);
        AddOlinesSetToMylines(kept);
    }
    ResetDrawingModesAndSelection();
    RedrawMainWindow();
}

void TTextFm::Button5Click()
{
    DeleteAllTexts();
    accept();
}

void TTextFm::Button6Click()
{
    TOLinesSet texts;
    ExtractOlinesSetByUseTypeFromActivePage(kTextKind, QString(), texts);
    if (High(texts) < 1) {
        ShowMessageBox(QStringLiteral("没有文本！"), MB_OKCANCEL | MB_ICONWARNING);
        return;
    }
    const double h = FieldValue(Edit3);
    TOLinesSet resized{TOLines()};
    for (qsizetype k = 1; k < texts.size(); ++k) {
        const TOLines& o = texts[k];
        if (High(o) < 1 || o[1].pageName.isEmpty())
            continue;
        const TLine& first = o[1];
        const double a = TLineHelper::GetAngle(first);
        const TUserDefPoint p0 = first.ExtractPoint(0);
        const TUserDefPoint u{std::cos(a), std::sin(a)};
        const TUserDefPoint n{-std::sin(a), std::cos(a)};
        // Every row keeps its place in the object; the rows' pitch follows
        // the new height.
        const double spacing = first.tag1 / 1000.0;
        const double oldPitch = first.tagD + spacing;
        const double factor = oldPitch > 0 ? (h + spacing) / oldPitch : 1;
        TOLines out{o[0]};
        for (qsizetype i = 1; i < o.size(); ++i) {
            const TLine& row = o[i];
            if (row.pageName.isEmpty())
                continue;
            const TUserDefPoint v = row.ExtractPoint(0) - p0;
            const double along = v.X * u.X + v.Y * u.Y;
            const double across = (v.X * n.X + v.Y * n.Y) * factor;
            TOLines t = CreateTextOlinesAtPoint(MeasuringCanvas(), p0 + u * along + n * across, row.pageName, a, h);
            if (High(t) < 1)
                continue;
            for (qsizetype j = 1; j < t.size(); ++j)
                t[j].LineColor = row.LineColor;
            t[1].tag1 = row.tag1;
            t[1].LineGroupTag = row.LineGroupTag;
            out.append(t.mid(1));
        }
        if (High(out) >= 1)
            resized.append(out);
    }
    DeleteAllTexts();
    for (qsizetype k = 1; k < resized.size(); ++k)
        AppendOlinesToMylines(resized[k]);
    accept();
    RedrawMainWindow();
}

TObjectEditorResult OpenTextFmEditor(const TObjectEditorRequest&, const TOLines& o)
{
    return RunObjectEditorForm<TTextFm>([&](TTextFm& fm) {
        fm.olines = o;
        fm.FormIntiallize();
    });
}

void OpenTextFormForDirection(const TLine& directionLine)
{
    TTextFm fm(EditorParentWindow());
    fm.DirectionLine = directionLine;
    fm.FormIntiallize();
    RunEditorForm(fm);
}
