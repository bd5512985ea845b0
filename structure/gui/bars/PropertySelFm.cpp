#include "PropertySelFm.h"
#include "StructureHelp.h"

#include "AppfForm.h"

#include "bars/EleSelector.h"
#include "excel/ExcelOutput.h"
#include "forms/DialogSupport.h"
#include "forms/remain.h"
#include "model/FrameModel.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineTransform.h"
#include "kernel/TextObjects.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageShell.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace FrameGeo;

TpropertySelFm::TpropertySelFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("propertySelFm"));
    setWindowTitle(QStringLiteral(" 单元选择器"));
    auto* main = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    main->addWidget(PageControl1);

    auto* query = new QWidget;
    auto* q = new QGridLayout(query);
    Button4 = NewButton(query, "Button4", QStringLiteral("单元内力表(&N)"));
    Button6 = NewButton(query, "Button6", QStringLiteral("单元位移表(&D)"));
    Button5 = NewButton(query, "Button5", QStringLiteral("单元特征数据表(&M)"));
    q->addWidget(Button4, 0, 0);
    q->addWidget(Button6, 0, 1);
    q->addWidget(Button5, 0, 2);
    auto* extremes = new QGroupBox(QStringLiteral("内力与位移查询"), query);
    auto* e = new QGridLayout(extremes);
    auto* range = new QGroupBox(QStringLiteral("查询范围"), extremes);
    auto* r = new QVBoxLayout(range);
    RadioGroup2 = new QButtonGroup(range);
    const QStringList items{QStringLiteral("全部杆件"), QStringLiteral("水平杆件"), QStringLiteral("竖向杆件"),
                            QStringLiteral("斜杆")};
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], range);
        r->addWidget(b);
        RadioGroup2->addButton(b, i);
    }
    RadioGroup2->button(0)->setChecked(true);
    e->addWidget(range, 0, 0, 2, 1);
    Button42 = NewButton(extremes, "Button42", QStringLiteral("最大轴力(&N)"));
    Button43 = NewButton(extremes, "Button43", QStringLiteral("最大竖向位移(&W)"));
    e->addWidget(Button42, 0, 1);
    e->addWidget(Button43, 1, 1);
    q->addWidget(extremes, 1, 0, 1, 3);
    PageControl1->addTab(query, QStringLiteral("数据查询与叠加"));

    auto* split = new QWidget;
    auto* s = new QVBoxLayout(split);
    Button33 = NewButton(split, "Button33", QStringLiteral("删除所有单元选择器(&Y)"));
    s->addWidget(Button33);
    Button54 = NewButton(split, "Button54", QStringLiteral("两相邻直线单元合并(&H)"));
    s->addWidget(Button54);
    GroupBoxSplit = new QGroupBox(QStringLiteral("单元批量分割"), split);
    auto* g = new QGridLayout(GroupBoxSplit);
    g->addWidget(new QLabel(QStringLiteral("单元总长度:"), GroupBoxSplit), 0, 0);
    Edit27 = NewEdit(GroupBoxSplit, "Edit27");
    Edit27->setEnabled(false);
    g->addWidget(Edit27, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("分段数:"), GroupBoxSplit), 1, 0);
    SpinEdit3 = new QSpinBox(GroupBoxSplit);
    SpinEdit3->setObjectName(QStringLiteral("SpinEdit3"));
    SpinEdit3->setRange(1, 1000);
    SpinEdit3->setValue(1);
    g->addWidget(SpinEdit3, 1, 1);
    Button70 = NewButton(GroupBoxSplit, "Button70", QStringLiteral("等分(&A)"));
    g->addWidget(Button70, 2, 1);
    RichEdit1 = new QPlainTextEdit(GroupBoxSplit);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    g->addWidget(RichEdit1, 3, 0, 1, 2);
    Button69 = NewButton(GroupBoxSplit, "Button69", QStringLiteral("单元批量分割(&F)"));
    g->addWidget(Button69, 4, 1);
    s->addWidget(GroupBoxSplit);
    PageControl1->addTab(split, QStringLiteral("单元分割、合并与拆除"));
    BuildMilitaryBeamPage();
    BuildCommandPages();
    PageControl1->setCurrentIndex(0);

    Button1 = NewButton(this, "Button1", QStringLiteral("关闭(&C)"));
    Button2 = NewButton(this, "Button2", QStringLiteral("帮助(&H)"));
    main->addLayout(ButtonRow({Button2, Button1}));

    auto table = [this](int mode) {
        RunGuarded([this, mode] {
            ElementTableMode = mode;
            CreateElementInternalForceTable(eleOlines);
        });
    };
    connect(Button4, &QPushButton::clicked, this, [table] { table(1); });
    connect(Button6, &QPushButton::clicked, this, [table] { table(2); });
    connect(Button5, &QPushButton::clicked, this, [table] { table(3); });
    connect(Button42, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button42Click(1); }); });
    connect(Button43, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button42Click(3); }); });
    connect(Button70, &QPushButton::clicked, this, [this] { Button70Click(); });
    connect(Button33, &QPushButton::clicked, this, [this] { Button33Click(); });
    connect(Button54, &QPushButton::clicked, this, [this] { Button54Click(); });
    connect(Button69, &QPushButton::clicked, this, [this] { Button69Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [] { ShowFormHelp(kStructureHelp); });
}

bool TpropertySelFm::FormInitialize()
{
    isNeedClearAllStateToFalse = true;
    if (Olines.size() < 2)
        return false;
    LINE0 = Olines[0];
    BaseLine = Olines[1];
    selectObjectType = TruncToInt(GetLineValue(BaseLine, QStringLiteral("selectObjectType=")));
    selectedOlines = GetSelectorEleLines(Olines);
    const bool one = selectedOlines.size() == 2;
    GroupBoxSplit->setEnabled(one);
    if (one)
        Edit27->setText(FloatToStr(Length(selectedOlines[1])));
    eleOlines = selectedOlines;
    if (eleOlines.size() < 2) {
        ShowMessageBox(QStringLiteral("警告：没有选择单元对象"), MB_OK | MB_ICONWARNING);
        return false;
    }
    FillParameterPage();
    return true;
}

TOLines TpropertySelFm::GetSelectedEleOlines(const TOLines& Rect28lines) const
{
    TOLines rect = Rect28lines;
    if (rect.size() > 1 && Olines.size() > 1)
        SetLineValue(rect[1], QStringLiteral("selectObjectType="),
                     std::trunc(GetLineValue(Olines[1], QStringLiteral("selectObjectType="))));
    return GetSelectorEleLines(rect);
}

void TpropertySelFm::CreateElementInternalForceTable(const TOLines& MyEleOlines)
{
    const QList<QStringList> t = CreateElementTable(ElementTableMode, MyEleOlines);
    ShowStrArrayInExcel(t, int(MyEleOlines.size()), int(t[1].size()));
    RedrawEditedPage();
}

void TpropertySelFm::Button42Click(int tag)
{
    const TPageStoreRollback keepPage;
    TwordForm* w = GetWordForm();
    w->StartReport();
    selectedOlines = FilterEleLinesByRange(GetSelectorEleLines(Olines), RadioGroup2->checkedId());
    const double p = ViewerLengthToUser(70);
    const TEleExtreme e =
        tag == 1 ? FindMaxAxialForce(selectedOlines, p) : FindMaxVerticalDisplacement(selectedOlines, p);
    const double value = tag == 1 ? e.value : RoundToDigits(e.value, 3);
    QString label;
    if (tag == 1) {
        w->AddLine(QStringLiteral("最大轴力单元号：") + QString::number(e.element));
        w->AddLine(QStringLiteral("最大轴力Nmax=") + FloatToStr(value) + QStringLiteral(" kN"));
        label = QStringLiteral("最大轴力Nmax=") + FloatToStr(value) + QStringLiteral("(kN)");
    } else {
        w->AddLine(QStringLiteral("最大竖向位移单元号：") + QString::number(e.element));
        w->AddLine(QStringLiteral("最大竖向位移Vmax：") + FloatToStr(value) + QStringLiteral("(mm)"));
        label = QStringLiteral("位移V=") + FloatToStr(value) + QStringLiteral("(mm)");
    }
    // Without an element to mark nothing is drawn: no text is left at a
    // point of the drawing that belongs to nothing.
    if (!e.marker.lsDeleted) {
        AppendLineAsOlinesToMylines(e.marker);
        const TUserDefPoint low = EndPoint(e.marker);
        TCanvas canvas;
        TOLines text = CreateTextOlinesAtPoint(canvas, {low.X + 0.1, low.Y + 0.2}, label, 0, ViewerLengthToUser(14));
        if (text.size() > 1) {
            if (tag == 3) {
                double left = 1e300, right = -1e300, top = -1e300;
                for (qsizetype k = 1; k < text.size(); ++k)
                    for (const TUserDefPoint& pt : {StartPoint(text[k]), EndPoint(text[k])}) {
                        left = std::min(left, pt.X);
                        right = std::max(right, pt.X);
                        top = std::max(top, pt.Y);
                    }
                const double dx = low.X - (left + right) / 2, dy = low.Y - top;
                for (qsizetype k = 1; k < text.size(); ++k) {
                    text[k] = MoveLineByOffset(text[k], dx, dy);
                    text[k].lsSelected = false;
                }
            }
            text[1].tag1 = 100;
            if (TWindowData* wd = ProjectManager().GetActiveWindowData())
                wd->activeTextLine = text[1];
            AppendOlinesToMylines(text);
        }
    }
    if (tag == 3 && Olines.size() > 1)
        DeleteMylinesOlinesOfLine(Olines[1]);
    RedrawEditedPage();
    accept();
}

void TpropertySelFm::Button70Click()
{
    RichEdit1->clear();
    double L = 0;
    TryStrToFloat(Edit27->text(), L);
    const int n = SpinEdit3->value();
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines << FloatToStr(L / n);
    RichEdit1->setPlainText(lines.join(u'\n'));
}

void TpropertySelFm::Button33Click()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet selectors = GetMylinesOlinesSetOfUseType(kObjectSelectorKind);
    for (qsizetype i = 1; i < selectors.size(); ++i)
        DeleteMylinesOlinesOfLine(selectors[i][1]);
    accept();
    RedrawEditedPage();
}
