#include "StrussModelFm.h"
#include "StructureHelp.h"

#include "forms/DialogSupport.h"
#include "formhost/FormRunner.h"
#include "formhost/WindowHost.h"

#include "bars/BarToolCommands.h"
#include "excel/ExcelOutput.h"
#include "forms/EditorDialog.h"
#include "kernel/TextObjects.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"
#include "standard/BaileyModel.h"
#include "standard/MilitaryBeam.h"
#include "standard/StandardTrusses.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kWarnCaption = QStringLiteral("Tarvola 2017");

// An edit whose Tag picks its check as typed.
QLineEdit* TaggedEdit(QWidget* parent, const char* name, const QString& text, int tag)
{
    QLineEdit* e = NewEdit(parent, name, text);
    e->setProperty("tag", tag);
    return e;
}

// Only the cancel button answers the Return key.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption)
{
    QPushButton* b = NewButton(parent, name, caption);
    b->setAutoDefault(false);
    return b;
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const QString& caption, bool on)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(on);
    return c;
}

QSpinBox* NewSpin(QWidget* parent, const char* name, int low, int high, int value)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(low, high);
    s->setValue(value);
    return s;
}

QString Cell(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

void SetCell(QTableWidget* g, int row, int col, const QString& text)
{
    if (QTableWidgetItem* it = g->item(row, col))
        it->setText(text);
    else
        g->setItem(row, col, new QTableWidgetItem(text));
}

// A number with 5 significant digits in the general form.
QString Short(double v) { return FloatToStr(RoundToSignificant(v, 5)); }

bool IsPartialNumber(const QString& t) { return t.isEmpty() || t == QLatin1String("+"); }

// The nine trusses side by side in three rows, for the truss page.
QPixmap TrussPicture()
{
    const int cw = 130, ch = 80, m = 12;
    QPixmap pix(3 * cw, 3 * ch);
    pix.fill(Qt::white);
    QPainter painter(&pix);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int type = 1; type <= 9; ++type) {
        TTrussParameters p;
        p.basePt = {0, 0};
        p.spanCount = type == 9 ? 2 : 4;
        p.width = p.height = 1;
        const TOLines o = BuildStandardTruss(type, p);
        const TOlinesLimit box = GetOlinesLimit(o);
        const double scale = std::min((cw - 2.0 * m) / std::max(box.MaxX - box.MinX, 1e-9),
                                      (ch - 2.0 * m - 12) / std::max(box.MaxY - box.MinY, 1e-9));
        const double x0 = ((type - 1) % 3) * cw + m, y0 = ((type - 1) / 3) * ch + m;
        auto at = [&](const TUserDefPoint& q) {
            return QPointF(x0 + (q.X - box.MinX) * scale, y0 + (box.MaxY - q.Y) * scale);
        };
        painter.setPen(QPen(Qt::blue, 1.2));
        for (qsizetype i = 1; i < o.size(); ++i)
            painter.drawLine(at(o[i].ExtractPoint(0)), at(o[i].ExtractPoint(1)));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x0 - m, y0 + ch - 2.0 * m - 10, cw, 14), Qt::AlignHCenter,
                         QStringLiteral("桁架%1").arg(type));
    }
    return pix;
}

void ShowError(const TarvolaError& e) { ShowMessageBox(e.message(), MB_OK | MB_ICONERROR); }

} // namespace

TStrussModelFm::TStrussModelFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TStrussModelFm"));
    setWindowTitle(QStringLiteral("制式结构"));
    setMouseTracking(true);
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    root->addWidget(PageControl1);

    // 典型桁架
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    {
        auto* v = new QVBoxLayout(TabSheet1);
        auto* group = new QGroupBox(QStringLiteral("桁架特征参数"), TabSheet1);
        auto* form = new QFormLayout(group);
        SpinEdit1 = NewSpin(group, "SpinEdit1", 1, 1000, 1);
        Edit1 = TaggedEdit(group, "Edit1", QStringLiteral("2"), 1);
        Edit2 = TaggedEdit(group, "Edit2", QStringLiteral("2"), 2);
        Edit3 = TaggedEdit(group, "Edit3", QStringLiteral("20"), 3);
        Edit4 = TaggedEdit(group, "Edit4", QStringLiteral("120"), 4);
        Edit5 = TaggedEdit(group, "Edit5", QStringLiteral("0"), 5);
        form->addRow(QStringLiteral("节段数:"), SpinEdit1);
        form->addRow(QStringLiteral("节段宽度:"), Edit1);
        form->addRow(QStringLiteral("节段高度:"), Edit2);
        form->addRow(QStringLiteral("基点X:"), Edit3);
        form->addRow(QStringLiteral("基点Y:"), Edit4);
        form->addRow(QStringLiteral("旋转角度:"), Edit5);
        LlengthCheckBox = NewCheck(group, "LlengthCheckBox", QStringLiteral("桁架总长度不变"), false);
        LlengthCheckBox->setVisible(false);
        v->addWidget(group);
        auto* picture = new QLabel(TabSheet1);
        picture->setObjectName(QStringLiteral("Image1"));
        picture->setPixmap(TrussPicture());
        v->addWidget(picture);
        auto* buttons = new QGridLayout;
        const char* names[9] = {"Button1", "Button5",  "Button7",  "Button8", "Button3",
                                "Button9", "Button10", "Button11", "Button6"};
        for (int i = 0; i < 9; ++i) {
            TrussButtons[i] = Button(TabSheet1, names[i], QStringLiteral("桁架%1").arg(i + 1));
            buttons->addWidget(TrussButtons[i], i / 3, i % 3);
            connect(TrussButtons[i], &QPushButton::clicked, this, [this, i] { TrussClick(i + 1); });
        }
        v->addLayout(buttons);
    }
    PageControl1->addTab(TabSheet1, QStringLiteral("典型桁架"));

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("规则桁架II"));
    PageControl1->setTabVisible(1, false);

    // 典型刚架
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    {
        auto* v = new QVBoxLayout(TabSheet3);
        auto* grids = new QHBoxLayout;
        StringGrid1 = new QTableWidget(5, 2, TabSheet3);
        StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
        StringGrid2 = new QTableWidget(10, 2, TabSheet3);
        StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
        grids->addWidget(StringGrid1);
        grids->addWidget(StringGrid2);
        v->addLayout(grids);
        auto* group = new QGroupBox(QStringLiteral("参数修改"), TabSheet3);
        auto* g = new QGridLayout(group);
        SpinEdit2 = NewSpin(group, "SpinEdit2", 1, 10000, 4);
        Edit6 = TaggedEdit(group, "Edit6", QStringLiteral("4"), 0);
        SpinEdit3 = NewSpin(group, "SpinEdit3", 1, 10000, 9);
        Edit7 = TaggedEdit(group, "Edit7", QStringLiteral("4"), 0);
        Button12 = Button(group, "Button12", QStringLiteral("跨间距(&M)"));
        Button13 = Button(group, "Button13", QStringLiteral("层间距(&D)"));
        g->addWidget(new QLabel(QStringLiteral("跨数:")), 0, 0);
        g->addWidget(SpinEdit2, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("间距:")), 0, 2);
        g->addWidget(Edit6, 0, 3);
        g->addWidget(Button12, 0, 4);
        g->addWidget(new QLabel(QStringLiteral("层数:")), 1, 0);
        g->addWidget(SpinEdit3, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("间距:")), 1, 2);
        g->addWidget(Edit7, 1, 3);
        g->addWidget(Button13, 1, 4);
        v->addWidget(group);
        auto* row = new QHBoxLayout;
        Edit8 = TaggedEdit(TabSheet3, "Edit8", QStringLiteral("0"), 5);
        row->addWidget(new QLabel(QStringLiteral("旋转角度:")));
        row->addWidget(Edit8);
        Button14 = Button(TabSheet3, "Button14", QStringLiteral("绘制(&H)"));
        row->addWidget(Button14);
        v->addLayout(row);
    }
    PageControl1->addTab(TabSheet3, QStringLiteral("典型刚架"));

    // 贝雷梁
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    {
        auto* v = new QVBoxLayout(TabSheet4);
        auto* group = new QGroupBox(QStringLiteral("贝雷梁模型"), TabSheet4);
        auto* form = new QFormLayout(group);
        SpinEdit4 = NewSpin(group, "SpinEdit4", 1, 100, 10);
        form->addRow(QStringLiteral("片数："), SpinEdit4);
        CheckBox1 = NewCheck(group, "CheckBox1", QStringLiteral("是双层贝雷梁"), false);
        form->addRow(CheckBox1);
        Edit9 = TaggedEdit(group, "Edit9", QStringLiteral("20"), 0);
        form->addRow(QStringLiteral("均布荷载(kN/m)："), Edit9);
        CheckBox2 = NewCheck(group, "CheckBox2", QStringLiteral("跨中竖向支座"), true);
        CheckBox3 = NewCheck(group, "CheckBox3", QStringLiteral("左端竖向支座"), true);
        CheckBox4 = NewCheck(group, "CheckBox4", QStringLiteral("右端竖向支座"), true);
        CheckBox5 = NewCheck(group, "CheckBox5", QStringLiteral("上弦杆加强"), false);
        CheckBox6 = NewCheck(group, "CheckBox6", QStringLiteral("下弦杆加强"), false);
        for (QCheckBox* c : {CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6})
            form->addRow(c);
        for (const char* t : {" 弦杆允许轴力:563kN", "竖杆允许轴力:212kN", "斜弦杆允许轴力:171kN"})
            form->addRow(new QLabel(QString::fromUtf8(t), group));
        v->addWidget(group);
        auto* buttons = new QGridLayout;
        Button15 = Button(TabSheet4, "Button15", QStringLiteral("贝雷桁架模型(&B)"));
        Button21 = Button(TabSheet4, "Button21", QStringLiteral("贝雷相当梁模型(&B)"));
        Button17 = Button(TabSheet4, "Button17", QStringLiteral("杆件Excell参数表(&X)"));
        Button18 = Button(TabSheet4, "Button18", QStringLiteral("窗口中创建杆件参数表(&B)"));
        Button18->setProperty("tag", 100);
        Button20 = Button(TabSheet4, "Button20", QStringLiteral("力学特性查询(&V)"));
        buttons->addWidget(Button15, 0, 0);
        buttons->addWidget(Button21, 0, 1);
        buttons->addWidget(Button17, 1, 0);
        buttons->addWidget(Button18, 1, 1);
        buttons->addWidget(Button20, 2, 0);
        v->addLayout(buttons);
    }
    PageControl1->addTab(TabSheet4, QStringLiteral("贝雷梁"));

    // 军用梁
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    {
        auto* v = new QVBoxLayout(TabSheet5);
        auto* group = new QGroupBox(TabSheet5);
        group->setObjectName(QStringLiteral("GroupBox4"));
        auto* g = new QVBoxLayout(group);
        ComboBox1 = new QComboBox(group);
        ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
        ComboBox1->setEditable(true);
        ComboBox1->addItems(MilitaryBeamSpanNames());
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setEditText(QStringLiteral("16米单层"));
        ComboBox2 = new QComboBox(group);
        ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
        ComboBox2->addItems({QStringLiteral("弦杆受轴向力时"), QStringLiteral("7片梁弦杆偏心受压"),
                             QStringLiteral("6片梁弦杆偏心受压"), QStringLiteral("5片梁弦杆偏心受压"),
                             QStringLiteral("4片梁弦杆偏心受压")});
        CheckBox7 = NewCheck(group, "CheckBox7", QStringLiteral("是加强型军用梁"), false);
        Button19 = Button(group, "Button19", QStringLiteral("创建军用梁特性表(&B)"));
        Button16 = Button(group, "Button16", QStringLiteral("创建军用梁计算模型(&J)"));
        for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, CheckBox7, Button19, Button16})
            g->addWidget(w);
        v->addWidget(group);
        v->addStretch();
    }
    PageControl1->addTab(TabSheet5, QStringLiteral("军用梁"));

    Button4 = Button(this, "Button4", QStringLiteral("帮助(&H)"));
    connect(Button4, &QPushButton::clicked, this, [] { ShowFormHelp(kStructureHelp); });
    Button2 = Button(this, "Button2", QStringLiteral("取消(&C)"));
    Button2->setDefault(true);
    root->addLayout(ButtonRow({Button4, Button2}));
    PageControl1->setCurrentWidget(TabSheet1);

    // The design texts are in place; from now on edits are checked as typed,
    // and put right when the user leaves them: "0" on the way to "0.5" or
    // "-" on the way to "-30" is no value yet, so typing keeps it.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit8}) {
        connect(e, &QLineEdit::textChanged, this, [this, e] { Edit1Change(e, e->property("tag").toInt(), false); });
        connect(e, &QLineEdit::editingFinished, this, [this, e] { Edit1Change(e, e->property("tag").toInt(), true); });
    }
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinEdit2Change(); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this] { SpinEdit3Change(); });
    connect(Edit6, &QLineEdit::textChanged, this, [this] { Edit6Change(); });
    Edit6->installEventFilter(this);
    Edit7->installEventFilter(this);
    connect(StringGrid1, &QTableWidget::cellChanged, this,
            [this](int r, int c) { GridCellChanged(StringGrid1, r, c); });
    connect(StringGrid2, &QTableWidget::cellChanged, this,
            [this](int r, int c) { GridCellChanged(StringGrid2, r, c); });
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
    connect(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
    connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
    connect(Button21, &QPushButton::clicked, this, [this] { Button21Click(); });
    connect(Button17, &QPushButton::clicked, this, [this] { Button17Click(Button17->property("tag").toInt()); });
    connect(Button18, &QPushButton::clicked, this, [this] { Button17Click(Button18->property("tag").toInt()); });
    connect(Button20, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button16, &QPushButton::clicked, this, [this] { Button16Click(); });
    connect(Button19, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TStrussModelFm::HideTab(const QString& sheetName)
{
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->widget(i)->objectName() == sheetName)
            PageControl1->setTabVisible(i, false);
    if (!PageControl1->isTabVisible(PageControl1->currentIndex()))
        for (int i = 0; i < PageControl1->count(); ++i)
            if (PageControl1->isTabVisible(i)) {
                PageControl1->setCurrentIndex(i);
                break;
            }
}

void TStrussModelFm::FormInitialize()
{
    LlengthCheckBox->setChecked(true);
    if (Olines.size() < 2 || Olines[1].LineGroupUseType != kOrdinaryTrussKind)
        return;
    HideTab(QStringLiteral("TabSheet3"));
    const TTrussParameters p = ReadTrussParameters(Olines);
    basePt = p.basePt;
    width = p.width;
    Height = p.height;
    rotateAngle = p.angle;
    spanCount = p.spanCount;
    OldWidth = spanCount * width;
    const TUserDefPoint b = basePt;
    Edit1->setText(FloatToStr(width));
    Edit2->setText(FloatToStr(Height));
    Edit3->setText(FloatToStr(b.X));
    Edit4->setText(FloatToStr(b.Y));
    Edit5->setText(FloatToStr(rotateAngle));
    SpinEdit1->setValue(spanCount);
    spanCount = p.spanCount;
}

void TStrussModelFm::TabSheet3Initialize()
{
    if (Olines.size() > 1) {
        const TFrameGridParameters p = ReadFrameGridParameters(Olines);
        basePt = p.basePt;
        rotateAngle = p.angle;
        StringGrid1->setRowCount(int(p.widths.size()) + 1);
        StringGrid2->setRowCount(int(p.heights.size()) + 1);
        FillRows(StringGrid1, StringGrid1->rowCount(), QStringLiteral("4"));
        FillRows(StringGrid2, StringGrid2->rowCount(), QStringLiteral("4"));
        // The measured spans and storeys, so that redrawing keeps them.
        for (int i = 0; i < p.widths.size(); ++i)
            SetCell(StringGrid1, i + 1, 1, FloatToStr(p.widths[i]));
        for (int j = 0; j < p.heights.size(); ++j)
            SetCell(StringGrid2, j + 1, 1, FloatToStr(p.heights[j]));
    } else {
        // Both tables keep the row counts their opener set (the toolbar's
        // span count from the guide line's length), else their design counts.
        FillRows(StringGrid1, StringGrid1->rowCount(), QStringLiteral("4"));
        FillRows(StringGrid2, StringGrid2->rowCount(), QStringLiteral("4"));
    }
    SetCell(StringGrid1, 0, 0, QStringLiteral("宽度"));
    SetCell(StringGrid1, 0, 1, QStringLiteral("数值"));
    SetCell(StringGrid2, 0, 0, QStringLiteral("高度"));
    SetCell(StringGrid2, 0, 1, QStringLiteral("数值"));
    const QSignalBlocker b2(SpinEdit2), b3(SpinEdit3);
    SpinEdit2->setValue(StringGrid1->rowCount() - 1);
    SpinEdit3->setValue(StringGrid2->rowCount() - 1);
    Edit8->setText(FloatToStr(rotateAngle));
}

void TStrussModelFm::FillRows(QTableWidget* grid, int rows, const QString& value)
{
    const QSignalBlocker block(grid);
    grid->setRowCount(rows);
    for (int r = 1; r < rows; ++r) {
        SetCell(grid, r, 0, QString::number(r));
        SetCell(grid, r, 1, value);
    }
}

void TStrussModelFm::GridCellChanged(QTableWidget* grid, int row, int column)
{
    if (row < 1 || column != 1)
        return;
    const QString t = Cell(grid, row, column);
    if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("+"))
        return;
    double v = 0;
    if (!TryStrToFloat(t, v) || v < 0 || v > 100000) {
        const QSignalBlocker block(grid);
        SetCell(grid, row, column, QStringLiteral("4"));
    }
}

void TStrussModelFm::Edit1Change(QLineEdit* edit, int tag, bool finished)
{
    const QString t = edit->text();
    if (IsPartialNumber(t))
        return;
    double v = 0;
    const bool ok = TryStrToFloat(t, v);
    auto replace = [&](const QString& text) {
        if (finished)
            edit->setText(text); // stored by its own change
    };
    switch (tag) {
    case 1:
    case 2:
        if (!ok || v < 0.2 || v > 20)
            return replace(QStringLiteral("2"));
        (tag == 1 ? width : Height) = v;
        break;
    case 3:
        if (!ok)
            return replace(Short(basePt.X));
        basePt.X = v;
        break;
    case 4:
        if (!ok)
            return replace(Short(basePt.Y));
        basePt.Y = v;
        break;
    case 5:
        if (!ok || v < -360 || v > 360)
            return replace(QStringLiteral("0"));
        rotateAngle = v;
        break;
    default: break;
    }
}

void TStrussModelFm::SpinEdit1Change()
{
    spanCount = SpinEdit1->value();
    if (LlengthCheckBox->isChecked() && spanCount > 0) {
        width = OldWidth / spanCount;
        Edit1->setText(FloatToStr(width));
    }
}

void TStrussModelFm::SpinEdit2Change() { FillRows(StringGrid1, SpinEdit2->value() + 1, Edit6->text()); }
void TStrussModelFm::SpinEdit3Change() { FillRows(StringGrid2, SpinEdit3->value() + 1, Edit7->text()); }
void TStrussModelFm::Button12Click() { FillRows(StringGrid1, StringGrid1->rowCount(), Edit6->text()); }
void TStrussModelFm::Button13Click() { FillRows(StringGrid2, StringGrid2->rowCount(), Edit7->text()); }

void TStrussModelFm::Edit6Change()
{
    const QString t = Edit6->text();
    double v = 0;
    if (!IsPartialNumber(t) && !TryStrToFloat(t, v))
        Edit6->setText(Short(oldV));
}

bool TStrussModelFm::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Edit6 || watched == Edit7) && event->type() == QEvent::MouseButtonPress) {
        double v = 0;
        if (TryStrToFloat(static_cast<QLineEdit*>(watched)->text(), v))
            oldV = v;
    }
    return QDialog::eventFilter(watched, event);
}

void TStrussModelFm::mouseMoveEvent(QMouseEvent* event)
{
    if (const auto& clear = ObjectDispatchHost().ClearMouseOnPaintBox)
        clear();
    QDialog::mouseMoveEvent(event);
}

void TStrussModelFm::PutIntoPage(const TOLines& object)
{
    if (Olines.size() > 1)
        ReplaceMylinesOlinesOfLine(Olines[1], object);
    else
        AppendOlinesToMylines(object);
}

void TStrussModelFm::Finish()
{
    RedrawMainWindow();
    accept();
}

bool TStrussModelFm::TrussClick(int type)
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        Edit1Change(e, e->property("tag").toInt(), true);
    TTrussParameters p;
    try {
        p.width = FieldValue(Edit1, TFieldKind::Size);
        p.height = FieldValue(Edit2);
        p.basePt = {FieldValue(Edit3), FieldValue(Edit4)};
        p.angle = FieldValue(Edit5);
    } catch (const TarvolaError& e) {
        ShowError(e);
        return false;
    }
    width = p.width;
    Height = p.height;
    basePt = p.basePt;
    rotateAngle = p.angle;
    spanCount = p.spanCount = SpinEdit1->value();
    if (TrussNeedsEvenCount(type) && p.spanCount % 2 != 0) {
        ShowMessageBox(QStringLiteral(" 节段数必须为偶数"), MB_OKCANCEL | MB_ICONWARNING, QString());
        return false;
    }
    const TOLines truss = BuildStandardTruss(type, p);
    if (truss.size() < 2)
        return false;
    PutIntoPage(truss);
    Finish();
    return true;
}

bool TStrussModelFm::Button14Click()
{
    Edit1Change(Edit8, Edit8->property("tag").toInt(), true);
    TFrameGridParameters p;
    try {
        p.angle = FieldValue(Edit8);
        for (int r = 1; r < StringGrid1->rowCount(); ++r)
            p.widths.append(TableCellNumber(StringGrid1, r, 1, kPositiveNumber));
        for (int r = 1; r < StringGrid2->rowCount(); ++r)
            p.heights.append(TableCellNumber(StringGrid2, r, 1, kPositiveNumber));
    } catch (const TarvolaError& e) {
        ShowError(e);
        return false;
    }
    rotateAngle = p.angle;
    p.basePt = basePt;
    const TOLines grid = BuildFrameGrid(p);
    if (grid.size() < 2)
        return false;
    PutIntoPage(grid);
    Finish();
    return true;
}

namespace {
TBaileyInputs BaileyInputs(const TStrussModelFm& fm)
{
    TBaileyInputs in;
    in.panels = fm.SpinEdit4->value();
    in.doubleLayer = fm.CheckBox1->isChecked();
    in.midSupport = fm.CheckBox2->isChecked();
    in.leftSupport = fm.CheckBox3->isChecked();
    in.rightSupport = fm.CheckBox4->isChecked();
    in.topReinforced = fm.CheckBox5->isChecked();
    in.bottomReinforced = fm.CheckBox6->isChecked();
    return in;
}

void AppendSet(const TOLinesSet& s)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        AppendOlinesToMylines(s[i]);
}
} // namespace

bool TStrussModelFm::Button15Click()
{
    TBaileyInputs in = BaileyInputs(*this);
    try {
        in.q = FieldValue(Edit9);
    } catch (const TarvolaError& e) {
        ShowError(e);
        return false;
    }
    if (Olines.size() > 1)
        basePt = Olines[1].ExtractPoint(0);
    AppendSet(BuildBaileyTrussModel(basePt, in));
    if (ZoomAll)
        ZoomAll();
    Finish();
    return true;
}

bool TStrussModelFm::Button21Click()
{
    TBaileyInputs in = BaileyInputs(*this);
    TOLinesSet model;
    try {
        BaileyEquivalentSection(in.topReinforced, in.bottomReinforced, in.doubleLayer);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, kWarnCaption);
        return false;
    }
    try {
        // A load that is not a number is refused, not taken as no load.
        in.q = FieldValue(Edit9);
        model = BuildBaileyEquivalentBeam(basePt, in);
    } catch (const TarvolaError& e) {
        ShowError(e);
        return false;
    }
    AppendSet(model);
    Finish();
    return true;
}

bool TStrussModelFm::Button17Click(int tag)
{
    try {
        if (tag != 100) {
            const QList<QStringList> cells = BaileyMemberTableCells();
            ShowStrArrayInExcel(cells, int(cells.size()), int(cells.value(1).size()));
            return true;
        }
        const double h = GetTableTextHeight();
        AppendOlinesToMylines(BuildBaileyMemberTableObject(basePt, h));
    } catch (const TarvolaError& e) {
        ShowError(e);
        return false;
    }
    accept();
    return true;
}

bool TStrussModelFm::Button16Click()
{
    TOLines model;
    int unfitted = 0;
    try {
        model = BuildMilitaryBeamModel(ComboBox1->currentText(), CheckBox7->isChecked(), basePt, &unfitted);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, kWarnCaption);
        return false;
    }
    AppendOlinesToMylines(model);
    RedrawMainWindow();
    if (ZoomAll)
        ZoomAll();
    // Members of end pieces that no template fits are not silently left with
    // the default section.
    if (unfitted > 0)
        ShowMessageBox(
            QStringLiteral("有%1根杆件没有对应的军用梁杆件模板，仍为默认截面，请核对其截面特性！").arg(unfitted),
            MB_OK | MB_ICONWARNING, kWarnCaption);
    accept();
    return true;
}

void InstallStrussModelForm()
{
    auto zoom = [] {
        if (IWindowHost* host = ActiveWindowHost())
            host->ZoomAll();
    };
    RegisterObjectEditor(QStringLiteral("TStrussModelFm"),
                         [zoom](const TObjectEditorRequest& r, const TOLines& olines) {
                             TStrussModelFm fm(HostDialogParent());
                             fm.ZoomAll = zoom;
                             fm.Olines = olines;
                             for (const QString& t : r.HiddenTabsBefore)
                                 fm.HideTab(t);
                             if (r.Initializer == QLatin1String("TabSheet3Initialize"))
                                 fm.TabSheet3Initialize();
                             else
                                 fm.FormInitialize();
                             for (const QString& t : r.HiddenTabsAfter)
                                 fm.HideTab(t);
                             TObjectEditorResult result;
                             result.ModalResult = ShowFormModal(fm);
                             result.Olines = fm.Olines;
                             return result;
                         });
    BarToolSeams().StandardTruss = [zoom](int n, const TUserDefPoint& b, double angle) {
        TStrussModelFm fm(HostDialogParent());
        fm.ZoomAll = zoom;
        fm.Edit1->setText(QStringLiteral("2"));
        fm.Edit2->setText(QStringLiteral("2"));
        fm.Edit3->setText(FloatToStr(b.X));
        fm.Edit4->setText(FloatToStr(b.Y));
        fm.SpinEdit1->setValue(n);
        fm.spanCount = n;
        fm.OldWidth = 2.0 * n;
        fm.Edit5->setText(FloatToStr(angle));
        fm.HideTab(QStringLiteral("TabSheet3"));
        ShowFormModal(fm);
    };
    BarToolSeams().StandardFrame = [zoom](int n, const TUserDefPoint& b, double angle) {
        TStrussModelFm fm(HostDialogParent());
        fm.ZoomAll = zoom;
        fm.HideTab(QStringLiteral("TabSheet1"));
        fm.HideTab(QStringLiteral("TabSheet2"));
        fm.StringGrid1->setRowCount(n + 1);
        fm.StringGrid2->setRowCount(7);
        fm.rotateAngle = angle;
        fm.basePt = b;
        fm.TabSheet3Initialize();
        ShowFormModal(fm);
    };
}
