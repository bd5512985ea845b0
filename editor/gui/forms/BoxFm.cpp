#include "BoxFm.h"

#include "forms/AnnotationKinds.h"
#include "frames/BoundFrames.h"
#include "objects/GeoEquality.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {
QButtonGroup* Radios(QWidget* parent, QLayout* into, const QString& title, const char* name,
                     std::initializer_list<const char16_t*> items)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* l = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    int i = 0;
    for (const char16_t* item : items) {
        auto* b = new QRadioButton(QString::fromUtf16(item), box);
        group->addButton(b, i++);
        l->addWidget(b);
    }
    group->button(0)->setChecked(true);
    into->addWidget(box);
    return group;
}

TUserDefRect Box(const TOLines& o) { return TOlinesHelper::GetLimit(o); }

bool Near(const TUserDefPoint& a, const TUserDefPoint& b, double tol) { return a.LineL(b) <= tol; }
} // namespace

TBoxFm::TBoxFm(QWidget* parent) : TEditorDialog(parent)
{
    setWindowTitle(QStringLiteral("框图"));
    auto* layout = new QVBoxLayout(this);
    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(RichEdit1);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("框图间距："), this));
    Edit1 = new QLineEdit(QStringLiteral("4"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    row->addWidget(Edit1);
    layout->addLayout(row);
    auto* radios = new QHBoxLayout;
    RadioGroup3 = Radios(this, radios, QStringLiteral("框图模式"), "RadioGroup3", {u"等宽", u"不等宽"});
    // Shown as the dialog offers them; the diagram is always stacked downwards
    // and joined by plain connectors.
    RadioGroup1 = Radios(this, radios, QStringLiteral("处理方向"), "RadioGroup1", {u"竖向框图", u"水平框图"});
    RadioGroup2 = Radios(this, radios, QStringLiteral("框图联结方式"), "RadioGroup2",
                         {u"无箭头", u"箭头向下", u"箭头向上", u"两端箭头"});
    layout->addLayout(radios);
    auto* buttons = new QHBoxLayout;
    Button1 = NewButton(this, "Button1", QStringLiteral("确定(&O)"));
    Button2 = NewButton(this, "Button2", QStringLiteral("取消(C)"));
    Button3 = NewButton(this, "Button3", QStringLiteral("帮助(&H)"));
    for (QPushButton* b : {Button1, Button2, Button3})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { ShowHelp(); });
}

void TBoxFm::FormInitialize()
{
    bbOlinesSet = {TOLines()};
    ttOlinesSet = {TOLines()};
    aaOlinesSet = {TOLines()};
    if (High(OlINES) < 1)
        return;
    const double tol = 1e-4;
    TOLinesSet boxes, texts, arrows;
    ExtractOlinesSetByUseTypeFromActivePage(kTextBoxKind, QString(), boxes);
    ExtractOlinesSetByUseTypeFromActivePage(kTextKind, QString(), texts);
    ExtractOlinesSetByUseTypeFromActivePage(kArrowKind, QString(), arrows);
    if (High(boxes) >= 1) {
        TUserDefRect all = Box(boxes[1]);
        for (qsizetype k = 1; k < boxes.size(); ++k)
            all.Union(Box(boxes[k]), false);
        orgPt = {all.Left, all.Top};
    }

    // The diagram is the chain of boxes joined by connectors, from the
    // double-clicked box up and down: a connector runs from the middle of one
    // box's bottom edge to the middle of the next box's top edge. Other boxes
    // and texts in the same column are not part of it.
    auto boxIndexOf = [&](const TOLines& o) {
        for (qsizetype k = 1; k < boxes.size(); ++k)
            if (IsSameOlinesWithProperty(boxes[k], o))
                return int(k);
        return -1;
    };
    int start = boxIndexOf(OlINES);
    QList<int> chain;
    QList<int> links;
    if (start < 0) {
        boxes.append(OlINES);
        start = int(High(boxes));
    }
    chain << start;
    auto step = [&](bool down) {
        for (;;) {
            const TUserDefRect cur = Box(boxes[down ? chain.last() : chain.first()]);
            const TUserDefPoint from =
                down ? TUserDefRectHelper::GetBottomMiddlePoint(cur) : TUserDefRectHelper::GetTopMiddlePoint(cur);
            int found = -1, via = -1;
            for (qsizetype a = 1; a < arrows.size() && found < 0; ++a) {
                if (High(arrows[a]) != 1 || links.contains(int(a)))
                    continue;
                const TLine& c = arrows[a][1];
                const TUserDefPoint mine = down ? c.ExtractPoint(0) : c.ExtractPoint(1);
                const TUserDefPoint other = down ? c.ExtractPoint(1) : c.ExtractPoint(0);
                if (!Near(mine, from, tol))
                    continue;
                for (qsizetype b = 1; b < boxes.size(); ++b) {
                    if (chain.contains(int(b)))
                        continue;
                    const TUserDefRect r = Box(boxes[b]);
                    const TUserDefPoint end =
                        down ? TUserDefRectHelper::GetTopMiddlePoint(r) : TUserDefRectHelper::GetBottomMiddlePoint(r);
                    if (Near(other, end, tol)) {
                        found = int(b);
                        via = int(a);
                        break;
                    }
                }
            }
            if (found < 0)
                return;
            links << via;
            if (down)
                chain.append(found);
            else
                chain.prepend(found);
        }
    };
    step(true);
    step(false);
    for (int b : chain)
        bbOlinesSet.append(boxes[b]);
    RadioGroup3->button(GetLineValue(boxes[chain.first()][1], QStringLiteral("Width=")) == 1 ? 1 : 0)->setChecked(true);

    // Texts: those the column line crosses that sit inside one of the boxes.
    const TUserDefPoint top = TUserDefRectHelper::GetTopMiddlePoint(Box(OlINES));
    const TLine v = GetVerticalLineOfPoint(top, 10000);
    QStringList rows;
    for (qsizetype k = 1; k < texts.size(); ++k) {
        TPointsSet cross;
        GetLineOlinesCrossPoints(v, texts[k], cross);
        if (High(cross) < 1)
            continue;
        const TUserDefPoint c = Box(texts[k]).CenterPoint();
        bool inside = false;
        for (int b : chain)
            inside = inside || Box(boxes[b]).contains(c);
        if (!inside)
            continue;
        ttOlinesSet.append(texts[k]);
        QString t = texts[k][1].pageName;
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
        if (!t.isEmpty())
            rows << t;
    }
    RichEdit1->setPlainText(rows.join(QLatin1Char('\n')));
    double spacing = ViewerLengthToUser(40);
    for (int a : links) {
        aaOlinesSet.append(arrows[a]);
        spacing = TLineHelper::GetLength(arrows[a][1]);
    }
    Edit1->setText(FloatToStr(RoundToDigits(spacing, 3)));
}

void TBoxFm::Button1Click()
{
    const TPageStoreRollback keepPage;
    const double s = FieldValue(Edit1);
    DeleteOlinesSetFromMylines(ttOlinesSet);
    DeleteOlinesSetFromMylines(bbOlinesSet);
    DeleteOlinesSetFromMylines(aaOlinesSet);
    TUserDefRect old;
    for (qsizetype k = 1; k < bbOlinesSet.size(); ++k)
        old = k == 1 ? Box(bbOlinesSet[k]) : TUserDefRect::Union(old, Box(bbOlinesSet[k]), false);
    TUserDefPoint c = TUserDefRectHelper::GetTopMiddlePoint(old);
    // Without a text in the diagram the boxes take the editor's default height.
    const double h = High(ttOlinesSet) >= 1 ? ttOlinesSet[1][1].tagD : RoundToDigits(ViewerLengthToUser(14), 5);
    // ... and the colour the diagram's texts were written in.
    const TColor textColour = High(ttOlinesSet) >= 1 ? ttOlinesSet[1][1].LineColor : TColor(0);
    QStringList rows;
    int m = 0;
    for (const QString& r : RichEdit1->toPlainText().split(QLatin1Char('\n')))
        if (!r.trimmed().isEmpty()) {
            rows << r.trimmed();
            m = std::max(m, int(r.trimmed().size()));
        }
    const bool fitted = RadioGroup3->checkedId() == 1;
    const QString pattern(m, QLatin1Char('s'));
    QList<TOLines> boxes, texts;
    for (const QString& row : rows) {
        TOLines text, box, unused;
        if (fitted) {
            CreateFramedTextOlines(c, row, h, text, box);
        } else {
            CreateFramedTextOlines(c, pattern, h, unused, box);
            CreateFramedTextOlines(c, row, h, text, unused);
        }
        if (High(box) < 1)
            continue;
        for (qsizetype i = 1; i < box.size(); ++i) {
            ClearLineStrAndTags(box[i]);
            box[i].pageName.clear();
        }
        if (fitted)
            SetLineValue(box[1], QStringLiteral("Width="), 1);
        for (qsizetype i = 1; i < text.size(); ++i)
            text[i].LineColor = textColour;
        boxes << box;
        texts << text;
        c.Y -= s + GetOlinesHeight(box);
    }
    for (int i = 0; i + 1 < boxes.size(); ++i) {
        TLine line = TLineHelper::GetLineFromTwoPoint(TUserDefRectHelper::GetBottomMiddlePoint(Box(boxes[i])),
                                                      TUserDefRectHelper::GetTopMiddlePoint(Box(boxes[i + 1])));
        line.LineGroupUseType = kArrowKind;
        AppendLineAsOlinesToMylines(line);
    }
    for (const TOLines& b : boxes)
        AppendOlinesToMylines(b);
    for (const TOLines& t : texts)
        AppendOlinesToMylines(t);
    RedrawMainWindow();
    accept();
}

TArrowFm::TArrowFm(QWidget* parent) : TEditorDialog(parent)
{
    setWindowTitle(QStringLiteral("箭头"));
    auto* layout = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    layout->addWidget(pages);
    auto* basic = new QWidget;
    auto* bl = new QHBoxLayout(basic);
    RadioGroup1 = Radios(basic, bl, QStringLiteral("显示方式"), "RadioGroup1", {u"终点显示", u"起点显示", u"两端显示"});
    RadioGroup2 =
        Radios(basic, bl, QStringLiteral("箭头调整"), "RadioGroup2", {u"不做调整", u"调整为铅直", u"调整为水平"});
    pages->addTab(basic, QStringLiteral("基本"));
    auto* move = new QWidget;
    auto* ml = new QGridLayout(move);
    auto* group = new QGroupBox(QStringLiteral("图形移动"), move);
    auto* gl = new QGridLayout(group);
    Edit5 = new QLineEdit(group);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    Edit6 = new QLineEdit(group);
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Button25 = NewButton(group, "Button25", QStringLiteral("移动(&M)"));
    gl->addWidget(new QLabel(QStringLiteral("X:"), group), 0, 0);
    gl->addWidget(Edit5, 0, 1);
    gl->addWidget(new QLabel(QStringLiteral("Y:"), group), 1, 0);
    gl->addWidget(Edit6, 1, 1);
    gl->addWidget(Button25, 2, 1);
    ml->addWidget(group, 0, 0);
    pages->addTab(move, QStringLiteral("平移"));
    auto* buttons = new QHBoxLayout;
    Button1 = NewButton(this, "Button1", QStringLiteral("确定(&O)"));
    Button2 = NewButton(this, "Button2", QStringLiteral("关闭(&C)"));
    Button3 = NewButton(this, "Button3", QStringLiteral("帮助(&H)"));
    for (QPushButton* b : {Button1, Button2, Button3})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button1Click(); }); });
    connect(Button25, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button25Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { ShowHelp(); });
}

void TArrowFm::FormInitialLize()
{
    if (High(OLines) < 1)
        return;
    const int ty = int(std::trunc(GetLineValue(OLines[1], QStringLiteral("TY="))));
    if (QAbstractButton* b = RadioGroup1->button(ty))
        b->setChecked(true);
    copyOlines = OLines;
    const TUserDefPoint e = OLines[1].ExtractPoint(1);
    Edit5->setText(FloatToStr(e.X));
    Edit6->setText(FloatToStr(e.Y));
}

void TArrowFm::Button1Click()
{
    const TPageStoreRollback keepPage;
    if (High(OLines) < 1)
        return;
    // The move's point is checked as well: what the user typed is refused
    // by name rather than dropped when the window closes.
    FieldValue(Edit5);
    FieldValue(Edit6);
    DeleteMylinesOlinesOfLine(copyOlines[1]);
    TLine& l = OLines[1];
    const TUserDefPoint s = l.ExtractPoint(0);
    const TUserDefPoint e = l.ExtractPoint(1);
    const TUserDefPoint p{s.X, e.Y};
    const bool horizontal = IsHorizontalLine(l);
    const bool vertical = IsVerticalLine(l);
    TLine shaped = l;
    switch (RadioGroup2->checkedId()) {
    case 1:
        if (horizontal && !vertical) {
            shaped = RotateLine(s, l, M_PI / 2);
        } else {
            shaped.SetPoint(0, s);
            shaped.SetPoint(1, p);
        }
        break;
    case 2:
        if (vertical && !horizontal) {
            shaped = RotateLine(s, l, M_PI / 2);
        } else {
            shaped.SetPoint(0, p);
            shaped.SetPoint(1, e);
        }
        break;
    default: break;
    }
    l.SetPoint(0, shaped.ExtractPoint(0));
    l.SetPoint(1, shaped.ExtractPoint(1));
    SetLineValue(l, QStringLiteral("TY="), std::max(0, RadioGroup1->checkedId()));
    AppendOlinesToMylines(OLines);
    RedrawMainWindow();
    accept();
}

void TArrowFm::Button25Click()
{
    if (High(OLines) < 1)
        return;
    const TUserDefPoint target{FieldValue(Edit5), FieldValue(Edit6)};
    MovePageObjects(OLines[1].ExtractPoint(1), target);
    accept();
}

TObjectEditorResult OpenBoxFmEditor(const TObjectEditorRequest&, const TOLines& o)
{
    return RunObjectEditorForm<TBoxFm>([&](TBoxFm& fm) {
        fm.OlINES = o;
        fm.FormInitialize();
    });
}

TObjectEditorResult OpenArrowFmEditor(const TObjectEditorRequest&, const TOLines& o)
{
    return RunObjectEditorForm<TArrowFm>([&](TArrowFm& fm) {
        fm.OLines = o;
        fm.FormInitialLize();
    });
}
