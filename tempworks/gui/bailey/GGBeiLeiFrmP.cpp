#include "bailey/GGBeiLeiFrmP.h"
#include "forms/EditorDialog.h"
#include "TempworksHelp.h"

#include "forms/GridWidgetAdapter.h"
#include "forms/DialogSupport.h"
#include "NewTableForm.h"
#include "commands/RibbonRegisterCommand.h"
#include "formhost/FormEditorWiring.h"
#include "forms/JwGridP.h"

#include "edit/OlinesEdit.h"
#include "frames/OlinesFrames.h"
#include "kernel/AngleText.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "place/OlinesPlace.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "select/OlinesSelect.h"
#include "services/GGBeiLeiWordInf.h"
#include "services/QPluginsEx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr quint32 kFunctionTableGallery = 77;
constexpr int kBaileyTableTag = 5;
constexpr int kBaileyResultTableTag = 6;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x008000;
constexpr TColor kRed = 0x0000FF;
const QString kNoResult = QStringLiteral("计算结果为空，请先进行贝雷支架综合计算");
const QString kCaption = QStringLiteral("Tarvola 2017");

const QStringList& GroupTypes()
{
    static const QStringList t{QStringLiteral("间距0.45m"), QStringLiteral("间距0.9m"), QStringLiteral("间距1.35m"),
                               QStringLiteral("独立")};
    return t;
}
const QStringList& LayoutWays()
{
    static const QStringList t{QStringLiteral("按等荷载分割布置"), QStringLiteral("按等面积分割布置")};
    return t;
}

QString Fixed15(double v) { return QString::asprintf("%.15f", v); }
QString Flag(bool v) { return v ? QStringLiteral("-1") : QStringLiteral("0"); }
// Six decimals: what was typed comes back as typed, a computed distance
// without the noise of its last binary digits.
QString Short6(double v) { return FloatToStr(RoundFixed(v, 6)); }
int IntKey(const QString& s, const QString& key, int def) { return int(std::trunc(GetDouble(s, key, def))); }

QTableWidget* NewTable(int rows, int cols, const QStringList& heads)
{
    auto* t = new TJwAdvGrid;
    t->setRowCount(rows);
    t->setColumnCount(cols);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    for (int c = 0; c < heads.size(); ++c)
        TGGBeiLei_Frm::SetCell(t, 0, c, heads[c]);
    // Headings and numbers are shown whole, also once the table is filled or edited.
    KeepColumnsFitted(*t);
    return t;
}

QComboBox* NewCombo(const QStringList& items)
{
    auto* c = new QComboBox;
    c->addItems(items);
    c->setCurrentIndex(0);
    return c;
}

QSpinBox* NewSpin(int lo, int hi, int v)
{
    auto* s = new QSpinBox;
    s->setRange(lo, hi);
    s->setValue(v);
    return s;
}

// Cells the user may not edit (the first row's distance, the column counts).
void Lock(QTableWidget* g, int row, int col)
{
    if (row >= g->rowCount())
        return;
    if (!g->item(row, col))
        TGGBeiLei_Frm::SetCell(g, row, col, QString());
    g->item(row, col)->setFlags(g->item(row, col)->flags() & ~Qt::ItemIsEditable);
}

void Renumber(QTableWidget* g)
{
    for (int r = 1; r < g->rowCount(); ++r)
        TGGBeiLei_Frm::SetCell(g, r, 0, QString::number(r));
}

// Rows := value + 1; a new last row with an empty column 1 copies the
// columns 1..lastCol of the row above.
void SetDataRows(QTableWidget* g, int value, int lastCol)
{
    g->setRowCount(value + 1);
    Renumber(g);
    const int r = value;
    if (value > 1 && TGGBeiLei_Frm::Cell(g, r, 1).isEmpty())
        for (int c = 1; c <= lastCol; ++c)
            TGGBeiLei_Frm::SetCell(g, r, c, TGGBeiLei_Frm::Cell(g, r - 1, c));
}

void DeleteFromPage(const TOLinesSet& s)
{
    const TPageStoreRollback keepPage;
    if (s.size() > 1)
        DeleteOlinesSetFromMylines(s);
}

TOLinesSet Join(std::initializer_list<const TOLinesSet*> sets)
{
    TOLinesSet all{TOLines()};
    for (const TOLinesSet* s : sets)
        all += s->mid(1);
    return all;
}

// The numbers of "a,b,c": parts that are not integers are dropped.
QList<int> NumberList(const QString& text)
{
    QList<int> ids;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (ok)
            ids.append(v);
    }
    return ids;
}

} // namespace

// The memo and the progress bar as the calculation's sinks.
class TGGBeiLei_Frm::TMemoSink : public IGGBeiLeiLogSink
{
public:
    explicit TMemoSink(QPlainTextEdit* m) : memo(m) {}
    void Clear() override { memo->clear(); }
    void AppendLine(const QString& t) override { memo->appendPlainText(t); }
    QPlainTextEdit* memo;
};

class TGGBeiLei_Frm::TProgressSink : public IGGBeiLeiProgressSink
{
public:
    explicit TProgressSink(QProgressBar* b) : bar(b) {}
    void SetRange(int lo, int hi) override { bar->setRange(lo, hi); }
    void SetPosition(int v) override { bar->setValue(v); }
    QProgressBar* bar;
};

QString TGGBeiLei_Frm::Cell(const QTableWidget* g, int row, int col)
{
    if (QWidget* w = g->cellWidget(row, col)) {
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        if (auto* sp = qobject_cast<QSpinBox*>(w))
            return QString::number(sp->value());
    }
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

void TGGBeiLei_Frm::SetCell(QTableWidget* g, int row, int col, const QString& text)
{
    if (auto* sp = qobject_cast<QSpinBox*>(g->cellWidget(row, col))) {
        sp->setValue(int(text.toInt()));
        return;
    }
    if (QWidget* w = g->cellWidget(row, col))
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->setCurrentIndex(c->findText(text));
            if (c->currentIndex() < 0 && c->isEditable())
                c->setEditText(text);
            return;
        }
    if (QTableWidgetItem* it = g->item(row, col))
        it->setText(text);
    else {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        g->setItem(row, col, item);
    }
}

void TGGBeiLei_Frm::SetListEditor(QTableWidget* g, int row, int col, const QStringList& items)
{
    const QString was = Cell(g, row, col);
    auto* c = new QComboBox;
    c->setEditable(true);
    c->addItems(items);
    g->setCellWidget(row, col, c);
    c->setCurrentIndex(c->findText(was));
    if (c->currentIndex() < 0)
        c->setEditText(was);
}

TGGBeiLei_Frm::TGGBeiLei_Frm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("钢管贝雷支架"));
    auto* top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    top->addWidget(PageControl1);

    // Tab 1: the layout table.
    TabSheet1 = new QWidget;
    {
        auto* l = new QHBoxLayout(TabSheet1);
        AdvStringGrid1 = NewTable(10, 2, {QStringLiteral("项目 "), QStringLiteral("数值")});
        const QStringList caps{
            QStringLiteral("项目"),         QStringLiteral("是否为加强贝雷梁"), QStringLiteral("是否为双层贝雷梁"),
            QStringLiteral("钢管构件"),     QStringLiteral("钢管顶板厚(mm)"),   QStringLiteral("钢管底板厚(mm)"),
            QStringLiteral("大横梁构件"),   QStringLiteral("小横梁构件"),       QStringLiteral("小横梁长度(m)"),
            QStringLiteral("结构重要系数K")};
        for (int r = 0; r < caps.size(); ++r)
            SetCell(AdvStringGrid1, r, 0, caps[r]);
        l->addWidget(AdvStringGrid1, 1);
        Button4 = new QPushButton(QStringLiteral("初始化布置(&B)"));
        l->addWidget(Button4);
    }
    PageControl1->addTab(TabSheet1, QStringLiteral("钢管贝雷支架布置"));

    // Tab 2: transverse groups.
    TabSheet2 = new QWidget;
    {
        auto* l = new QVBoxLayout(TabSheet2);
        auto* row = new QHBoxLayout;
        SpinEdit1 = NewSpin(0, 100000, 1);
        row->addWidget(new QLabel(QStringLiteral("贝雷组数：")));
        row->addWidget(SpinEdit1);
        l->addLayout(row);
        AdvStringGrid2 =
            NewTable(2, 3, {QStringLiteral("序号"), QStringLiteral("距前一组中心距(m)"), QStringLiteral("贝雷组类型")});
        l->addWidget(AdvStringGrid2);
        CheckBox1 = new QCheckBox(QStringLiteral("对称布置于梁截面位置"));
        CheckBox1->setChecked(true);
        l->addWidget(CheckBox1);
        auto* box = new QGroupBox(QStringLiteral("贝雷组自动布置"));
        auto* bl = new QGridLayout(box);
        SpinEdit2 = NewSpin(1, 10000, 12);
        ComboBox2 = NewCombo(LayoutWays());
        chkCreateEqulPicture = new QCheckBox(QStringLiteral("创建截面荷载计算图"));
        chkCreateEqulPicture->setChecked(true);
        Button10 = new QPushButton(QStringLiteral("布置贝雷组(&B)"));
        bl->addWidget(new QLabel(QStringLiteral("拟布置的贝雷组数量:")), 0, 0);
        bl->addWidget(SpinEdit2, 0, 1);
        bl->addWidget(new QLabel(QStringLiteral("布置方式:")), 1, 0);
        bl->addWidget(ComboBox2, 1, 1);
        bl->addWidget(chkCreateEqulPicture, 2, 0);
        bl->addWidget(Button10, 2, 1);
        l->addWidget(box);
        auto* show = new QHBoxLayout;
        SpinEdit3 = NewSpin(1, 1000, 1);
        show->addWidget(new QLabel(QStringLiteral("显示第")));
        show->addWidget(SpinEdit3);
        show->addWidget(new QLabel(QStringLiteral("根大横梁及对应钢管立柱")));
        l->addLayout(show);
        CheckBox2 = new QCheckBox(QStringLiteral("显示贝雷组序号"));
        l->addWidget(CheckBox2);
    }
    PageControl1->addTab(TabSheet2, QStringLiteral("贝雷横向布置"));

    // Tab 3: plan Bailey groups.
    TabSheet3 = new QWidget;
    {
        auto* l = new QVBoxLayout(TabSheet3);
        AdvStringGrid3 =
            NewTable(1, 3, {QStringLiteral("序号"), QStringLiteral("贝雷梁片数"), QStringLiteral("基点偏移值(m)")});
        l->addWidget(AdvStringGrid3);
        CheckBox3 = new QCheckBox(QStringLiteral("显示贝雷组序号"));
        l->addWidget(CheckBox3);
        auto* box = new QGroupBox(QStringLiteral("基准设定"));
        auto* bl = new QGridLayout(box);
        ComboBox1 = NewCombo({QStringLiteral("左端"), QStringLiteral("中间"), QStringLiteral("右端")});
        Edit1 = new QLineEdit(QStringLiteral("90:00:00"));
        SpinEdit7 = NewSpin(1, 7, 1);
        CheckBox7 = new QCheckBox(QStringLiteral("显示基准轴"));
        bl->addWidget(new QLabel(QStringLiteral("基准点位置：")), 0, 0);
        bl->addWidget(ComboBox1, 0, 1);
        bl->addWidget(new QLabel(QStringLiteral("基准轴偏角：")), 1, 0);
        bl->addWidget(Edit1, 1, 1);
        bl->addWidget(new QLabel(QStringLiteral("以第")), 2, 0);
        bl->addWidget(SpinEdit7, 2, 1);
        bl->addWidget(new QLabel(QStringLiteral("组贝雷梁为基准")), 2, 2);
        bl->addWidget(CheckBox7, 3, 0);
        l->addWidget(box);
        auto* row = new QHBoxLayout;
        SpinEdit10 = NewSpin(2, 1000, 10);
        Button14 = new QPushButton(QStringLiteral("<<统一修改"));
        row->addWidget(new QLabel(QStringLiteral("贝雷片数：")));
        row->addWidget(SpinEdit10);
        row->addWidget(Button14);
        l->addLayout(row);
    }
    PageControl1->addTab(TabSheet3, QStringLiteral("贝雷梁平面布置"));

    // Tab 4: plan big cross beams.
    TabSheet4 = new QWidget;
    {
        auto* l = new QVBoxLayout(TabSheet4);
        auto* row = new QHBoxLayout;
        SpinEdit4 = NewSpin(2, 1000, 2);
        row->addWidget(new QLabel(QStringLiteral("大横梁根数：")));
        row->addWidget(SpinEdit4);
        l->addLayout(row);
        AdvStringGrid4 =
            NewTable(3, 5,
                     {QStringLiteral("序号"), QStringLiteral("距前一根中心间距(m)"), QStringLiteral("偏角(度:分:秒)"),
                      QStringLiteral("长度(m)"), QStringLiteral("钢管立柱布置(根数)")});
        AdvStringGrid4->setRowHeight(0, 35);
        l->addWidget(AdvStringGrid4);
        CheckBox4 = new QCheckBox(QStringLiteral("纵向对称布置于贝雷梁"));
        CheckBox5 = new QCheckBox(QStringLiteral("显示大横梁序号"));
        CheckBox8 = new QCheckBox(QStringLiteral("横向对称布置于贝雷梁"));
        CheckBox9 = new QCheckBox(QStringLiteral("大横梁长度自动调整"));
        for (QCheckBox* c : {CheckBox4, CheckBox8, CheckBox9})
            c->setChecked(true);
        for (QCheckBox* c : {CheckBox4, CheckBox5, CheckBox8, CheckBox9})
            l->addWidget(c);
        auto* ext = new QHBoxLayout;
        Label16 = new QLabel(QStringLiteral("向贝雷梁外侧延伸："));
        Edit4 = new QLineEdit(QStringLiteral("1"));
        ext->addWidget(Label16);
        ext->addWidget(Edit4);
        l->addLayout(ext);
        Button7 = new QPushButton(QStringLiteral("布置钢管立柱(&B)"));
        l->addWidget(Button7);
    }
    PageControl1->addTab(TabSheet4, QStringLiteral("大横梁布置"));

    // Tab 5: the columns of one big cross beam.
    TabSheet5 = new QWidget;
    {
        auto* l = new QVBoxLayout(TabSheet5);
        auto* row = new QHBoxLayout;
        SpinEdit5 = NewSpin(1, 1000, 1);
        row->addWidget(new QLabel(QStringLiteral("钢管立柱根数：")));
        row->addWidget(SpinEdit5);
        l->addLayout(row);
        AdvStringGrid5 = NewTable(2, 2, {QStringLiteral("序号"), QStringLiteral("距前一跟或横梁端部间距(m)")});
        l->addWidget(AdvStringGrid5);
        CheckBox6 = new QCheckBox(QStringLiteral("对称布置于大横梁中心"));
        CheckBox11 = new QCheckBox(QStringLiteral("布置应用于全部大横梁"));
        CheckBox6->setChecked(true);
        CheckBox11->setChecked(true);
        l->addWidget(CheckBox6);
        l->addWidget(CheckBox11);
        auto* box = new QGroupBox(QStringLiteral("高度及基础"));
        auto* bl = new QGridLayout(box);
        int r = 0;
        for (auto [edit, cap] : {std::pair{&Edit2, "钢管立柱高度："}, std::pair{&Edit3, "有效计算高度："},
                                 std::pair{&Edit9, "混凝土基础长度："}, std::pair{&Edit10, "混凝土基础宽度："},
                                 std::pair{&Edit11, "混凝土基础高度："}}) {
            *edit = new QLineEdit(QStringLiteral("4"));
            bl->addWidget(new QLabel(QString::fromUtf8(cap)), r, 0);
            bl->addWidget(*edit, r++, 1);
        }
        l->addWidget(box);
        Button5 = new QPushButton;
        Button5->hide();
    }
    PageControl1->addTab(TabSheet5, QStringLiteral("钢管立柱布置"));

    // Tab 6: elevation.
    TabSheet6 = new QWidget;
    {
        auto* l = new QVBoxLayout(TabSheet6);
        auto* box = new QGroupBox(QStringLiteral("贝雷梁布置智能调整"));
        auto* bl = new QVBoxLayout(box);
        AdvStringGrid6 =
            NewTable(6, 3, {QStringLiteral("项目"), QStringLiteral("最大弯矩(kN·m)"), QStringLiteral("最大剪力(kN)")});
        const QStringList caps{QStringLiteral("计算值"), QStringLiteral("允许值"), QStringLiteral("贝雷梁根数"),
                               QStringLiteral("贝雷梁组数"), QStringLiteral("布置贝雷组数")};
        for (int i = 0; i < caps.size(); ++i)
            SetCell(AdvStringGrid6, i + 1, 0, caps[i]);
        bl->addWidget(AdvStringGrid6);
        Button12 = new QPushButton(QStringLiteral("贝雷梁试算(&T)"));
        ComboBox4 = NewCombo(LayoutWays());
        Button6 = new QPushButton(QStringLiteral("贝雷梁智能布置(&B)"));
        bl->addWidget(Button12);
        bl->addWidget(new QLabel(QStringLiteral("布置方式:")));
        bl->addWidget(ComboBox4);
        bl->addWidget(Button6);
        l->addWidget(box);
        CheckBox10 = new QCheckBox(QStringLiteral("显示小横梁序号"));
        l->addWidget(CheckBox10);
    }
    PageControl1->addTab(TabSheet6, QStringLiteral("贝雷梁立面布置"));

    // Tab 7: overall calculation, queries and report.
    TabSheet7 = new QWidget;
    {
        auto* l = new QVBoxLayout(TabSheet7);
        auto* calc = new QGroupBox(QStringLiteral("综合计算"));
        auto* cl = new QGridLayout(calc);
        ComboBox6 = NewCombo({QStringLiteral("相当梁模型"), QStringLiteral("贝雷桁架模型")});
        Edit5 = new QLineEdit(QStringLiteral("1"));
        Button9 = new QPushButton(QStringLiteral("<<荷载最不利"));
        ComboBox7 = NewCombo({QStringLiteral("支座反力法"), QStringLiteral("区域分割法")});
        Button11 = new QPushButton(QStringLiteral("钢管贝雷支架综合计算(C&)"));
        Memo2 = new QPlainTextEdit;
        Memo2->setPlainText(QStringLiteral("说明：\n方案修改后，均需要进行综合计算，\n更新显示最新成果表。"));
        ProgressBar1 = new QProgressBar;
        cl->addWidget(new QLabel(QStringLiteral("贝雷梁计算模型：")), 0, 0);
        cl->addWidget(ComboBox6, 0, 1);
        cl->addWidget(new QLabel(QStringLiteral("需要计算的小横梁序号(以“，”间隔)：")), 1, 0);
        cl->addWidget(Edit5, 1, 1);
        cl->addWidget(Button9, 1, 2);
        cl->addWidget(new QLabel(QStringLiteral("荷载分配方法：")), 2, 0);
        cl->addWidget(ComboBox7, 2, 1);
        cl->addWidget(Button11, 3, 0, 1, 3);
        cl->addWidget(Memo2, 4, 0, 1, 3);
        cl->addWidget(ProgressBar1, 5, 0, 1, 3);
        l->addWidget(calc);
        auto* query = new QGroupBox(QStringLiteral("指定构件查询"));
        auto* ql = new QGridLayout(query);
        ComboBox5 = NewCombo(
            {QStringLiteral("小横梁"), QStringLiteral("贝雷梁"), QStringLiteral("大横梁"), QStringLiteral("钢管立柱")});
        Label18 = new QLabel(QStringLiteral("小横梁序号："));
        SpinEdit8 = NewSpin(1, 10000, 1);
        ComboBox8 = new QComboBox;
        Button8 = new QPushButton(QStringLiteral("小横梁查询"));
        CheckBox12 = new QCheckBox(QStringLiteral("成果图"));
        CheckBox13 = new QCheckBox(QStringLiteral("成果表"));
        CheckBox13->setChecked(true);
        CheckBox14 = new QCheckBox(QStringLiteral("新页面"));
        ql->addWidget(new QLabel(QStringLiteral("构件类型：")), 0, 0);
        ql->addWidget(ComboBox5, 0, 1);
        ql->addWidget(Label18, 1, 0);
        ql->addWidget(SpinEdit8, 1, 1);
        ql->addWidget(ComboBox8, 1, 2);
        ql->addWidget(CheckBox12, 2, 0);
        ql->addWidget(CheckBox13, 2, 1);
        ql->addWidget(CheckBox14, 2, 2);
        ql->addWidget(Button8, 3, 0, 1, 3);
        l->addWidget(query);
        auto* book = new QGroupBox(QStringLiteral("计算书"));
        auto* bl = new QGridLayout(book);
        Edit6 = new QLineEdit(QStringLiteral("1"));
        Edit7 = new QLineEdit(QStringLiteral("1"));
        Edit8 = new QLineEdit(QStringLiteral("1"));
        SpinEdit9 = NewSpin(1, 1000, 1);
        Button13 = new QPushButton(QStringLiteral("Word计算输出(&W)"));
        bl->addWidget(new QLabel(QStringLiteral("小横梁序号：")), 0, 0);
        bl->addWidget(Edit6, 0, 1);
        bl->addWidget(new QLabel(QStringLiteral("贝雷梁序号：")), 1, 0);
        bl->addWidget(Edit7, 1, 1);
        bl->addWidget(new QLabel(QStringLiteral("大横梁序号：")), 2, 0);
        bl->addWidget(Edit8, 2, 1);
        bl->addWidget(new QLabel(QStringLiteral("满堂立杆序号：")), 3, 0);
        bl->addWidget(SpinEdit9, 3, 1);
        bl->addWidget(Button13, 4, 0, 1, 2);
        l->addWidget(book);
    }
    PageControl1->addTab(TabSheet7, QStringLiteral("综合计算及成果查询"));

    Button1 = new QPushButton(QStringLiteral("确定(&O)"));
    Button2 = new QPushButton(QStringLiteral("关闭(&C)"));
    Button3 = new QPushButton(QStringLiteral("帮助(&H)"));
    top->addLayout(ButtonRow({Button1, Button2, Button3}));

    FLog = new TMemoSink(Memo2);
    FProgress = new TProgressSink(ProgressBar1);
    GGBeiLei.SetLogList(FLog);
    GGBeiLei.SetProgressBar(FProgress);
    CheckBox9Click();

    const auto run = [this](void (TGGBeiLei_Frm::*f)()) {
        return [this, f] { RunFormCommand([&] { (this->*f)(); }); };
    };
    connect(Button1, &QPushButton::clicked, this, run(&TGGBeiLei_Frm::Button1Click));
    connect(Button2, &QPushButton::clicked, this, run(&TGGBeiLei_Frm::Button2Click));
    connect(Button3, &QPushButton::clicked, this, [] { ShowFormHelp(kTempworksHelp); });
    connect(Button4, &QPushButton::clicked, this, run(&TGGBeiLei_Frm::Button4Click));
    connect(Button6, &QPushButton::clicked, this, run(&TGGBeiLei_Frm::Button6Click));
    connect(Button7, &QPushButton::clicked, this, run(&TGGBeiLei_Frm::Button7Click));
    connect(Button8, &QPushButton::clicked, this, run(&TGGBeiLei_Frm::Button8Click));
    connect(Button9, &QPushButton::clicked, this, run(&TGGBeiLei_Frm::Button9Click));
    connect(Button10, &QPushButton::clicked, this, run(&TGGBeiLei_Frm::Button10Click));
    connect(Button11, &QPushButton::clicked, this, run(&TGGBeiLei_Frm::Button11Click));
    connect(Button12, &QPushButton::clicked, this, run(&TGGBeiLei_Frm::Button12Click));
    connect(Button13, &QPushButton::clicked, this, run(&TGGBeiLei_Frm::Button13Click));
    connect(Button14, &QPushButton::clicked, this, run(&TGGBeiLei_Frm::Button14Click));
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(SpinEdit4, &QSpinBox::valueChanged, this, [this] { SpinEdit4Change(); });
    connect(SpinEdit5, &QSpinBox::valueChanged, this, [this] { SpinEdit5Change(); });
    connect(CheckBox9, &QCheckBox::toggled, this, [this] { CheckBox9Click(); });
    connect(ComboBox5, &QComboBox::activated, this, run(&TGGBeiLei_Frm::ComboBox5Change));
    connect(ComboBox7, &QComboBox::activated, this, run(&TGGBeiLei_Frm::ComboBox7Change));
    connect(AdvStringGrid4, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        if (c == 4 && r > 0) {
            AdvStringGrid4->setCurrentCell(r, c);
            RunFormCommand([this] { Button7Click(); });
        }
    });
}

TGGBeiLei_Frm::~TGGBeiLei_Frm()
{
    GGBeiLei.SetLogList(nullptr);
    GGBeiLei.SetProgressBar(nullptr);
    delete FLog;
    delete FProgress;
}

TLine TGGBeiLei_Frm::Header() const
{
    if (ResultOlinesSetSet.size() > 1 && ResultOlinesSetSet[1].size() > 1 && ResultOlinesSetSet[1][1].size() > 1)
        return ResultOlinesSetSet[1][1][1];
    return TLine();
}

void TGGBeiLei_Frm::ShowTab(QWidget* tab)
{
    for (QWidget* t : {TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5, TabSheet6, TabSheet7})
        PageControl1->setTabVisible(PageControl1->indexOf(t), t == tab);
    PageControl1->setCurrentWidget(tab);
    setWindowTitle(PageControl1->tabText(PageControl1->indexOf(tab)));
}

void TGGBeiLei_Frm::ReadFrame()
{
    const TOLinesSet tables = GetOlinesSetOfUseTypeInFrame(Olines, kPipeBaileyLayoutTableKind);
    if (tables.size() != 2)
        throw TarvolaError(QStringLiteral("框选范围内必须有且只能有1个钢管贝雷布置表"));
    GGBeiLei.SetGGBLBZOlines(tables[1]);
    OldHorXHLOlinesSet = GetOlinesSetOfUseTypeInFrame(Olines, kSmallCrossBeamKind);
    OldHorGGLZOLinesSet = GetOlinesSetOfUseTypeInFrame(Olines, kHorPipeColumnSupportKind);
    OldHorBLOLinesSet = GetOlinesSetOfUseTypeInFrame(Olines, kHorBaileyGroupKind);
    VerHorBLOlines = VerMiddleLinesOfObjects(OldHorBLOLinesSet);
    if (VerHorBLOlines.isEmpty())
        VerHorBLOlines = {TLine()};
    VerOlinesSet = TManTangCalculate::GetGroupVerLine(VerHorBLOlines);
    GGBeiLei.SetBLHorVerOlines(VerHorBLOlines);
    OldPMBLOlinesSet = GetOlinesSetOfUseTypeInFrame(Olines, kPlanBaileyGroupKind);
    if (OldPMBLOlinesSet.size() != 2)
        throw TarvolaError(QStringLiteral("框选范围内必须有且只能有1个贝雷平面布置对象"));
    GGBeiLei.ExtractBLPMOLinesEx(OldPMBLOlinesSet[1]);
    OldPMDHLOLinesSet = GetOlinesSetOfUseTypeInFrame(Olines, kPlanBigCrossBeamKind);
    if (OldPMDHLOLinesSet.size() < 3)
        throw TarvolaError(QStringLiteral("框选范围内必须至少有2个大横梁平面布置对象"));
    GGBeiLei.ExtractDHLOlinesSet(OldPMDHLOLinesSet, Olines);
    OldZDMBLOLinesSet = GetOlinesSetOfUseTypeInFrame(Olines, kPipeBaileyElevationKind);
    if (OldZDMBLOLinesSet.size() != 2)
        throw TarvolaError(QStringLiteral("框选范围内必须有且只能有1个贝雷立面布置对象"));
    GGBeiLei.ExtractBLZDMOLines(OldZDMBLOLinesSet[1]);
    GGBeiLei.SetSecBDOlines(MergeOlinesSetToOlines(FilterOlinesSetByValue(
        GetOlinesSetOfUseTypeInFrame(Olines, kMultiIndicatorLineKind), QStringLiteral("JX="), 4)));
}

void TGGBeiLei_Frm::FormInitialize()
{
    const bool hasObject = Olines.size() > 1;
    if (hasObject) {
        FunType = Olines[1].LineGroupUseType - 7730;
        GGBeiLei.ExtractInitializeData(Olines);
        GouJianList = GGBeiLei.GouJianGrid().GetGouJianNameList();
        if (FunType == 1 || FunType == 10) {
            Grid1.SetGridOlines(Olines);
            TextColor = Olines[1].LineColor;
            TStringGridData data;
            Grid1.ExportToAdvstringGrid(data, 0, 0, true);
            AdvStringGrid1->setRowCount(data.RowCount());
            AdvStringGrid1->setColumnCount(data.ColCount());
            for (int r = 0; r < data.RowCount(); ++r)
                for (int c = 0; c < data.ColCount(); ++c)
                    SetCell(AdvStringGrid1, r, c, data.Cells(c, r));
        } else {
            ReadFrame();
        }
        const QString keys = Olines[1].lineStr;
        if (FunType == 2) {
            VerOlines = VerHorBLOlines;
            ShowHorBLGrid();
            CheckBox2->setChecked(GetBoolean(keys, QStringLiteral("IsShowId="), false));
            SpinEdit3->setMaximum(std::max(1, int(GGBeiLei.DHLOlines().size()) - 1));
            SpinEdit3->setValue(IntKey(keys, QStringLiteral("ShowDHLId="), 1));
        } else if (FunType == 5) {
            VerOlines = GGBeiLei.BLPMHorOlines();
            AdvStringGrid3->setRowCount(int(std::max<qsizetype>(1, VerOlines.size())));
            Renumber(AdvStringGrid3);
            // The panel count is picked with a spin editor (1 to 100).
            for (int p = 1; p < AdvStringGrid3->rowCount(); ++p)
                AdvStringGrid3->setCellWidget(p, 1, NewSpin(1, 100, 1));
            for (int p = 1; p < VerOlines.size(); ++p) {
                SetCell(AdvStringGrid3, p, 1,
                        QString::number(IntKey(VerOlines[p].lineStr, QStringLiteral("BeiLeiCount="), 0)));
                SetCell(AdvStringGrid3, p, 2,
                        FloatToStr(GetDouble(VerOlines[p].lineStr, QStringLiteral("BasePtDis="), 0)));
            }
            const QString first = VerOlines.size() > 1 ? VerOlines[1].lineStr : QString();
            SpinEdit7->setRange(1, std::max(1, int(VerOlines.size()) - 1));
            SpinEdit7->setValue(IntKey(first, QStringLiteral("BaseId="), 1));
            Edit1->setText(RadianToDmsColonStr(GetDouble(first, QStringLiteral("BaseAlfa="), std::numbers::pi / 2)));
            ComboBox1->setCurrentIndex(std::clamp(IntKey(first, QStringLiteral("BasePtId="), 1), 0, 2));
            CheckBox7->setChecked(GetBoolean(first, QStringLiteral("IsShowBaseLine="), false));
            CheckBox3->setChecked(GetBoolean(first, QStringLiteral("IsShowId="), false));
        } else if (FunType == 6) {
            VerOlines = GGBeiLei.DHLOlines();
            GGVerOlinesSet = GGBeiLei.GGVerOlinesSet();
            const int n = int(VerOlines.size()) - 1;
            {
                QSignalBlocker b(SpinEdit4);
                SpinEdit4->setValue(n);
            }
            AdvStringGrid4->setRowCount(n + 1);
            Renumber(AdvStringGrid4);
            for (int p = 1; p <= n; ++p) {
                const QString& s = VerOlines[p].lineStr;
                SetCell(AdvStringGrid4, p, 1, Short6(GetDouble(s, QStringLiteral("Dis="), 0)));
                SetCell(AdvStringGrid4, p, 2, RadianToDmsColonPaddedStr(GetDouble(s, QStringLiteral("Alfa="), 0)));
                SetCell(AdvStringGrid4, p, 3, Short6(GetDouble(s, QStringLiteral("Len="), 0)));
                SetCell(AdvStringGrid4, p, 4,
                        QString::number(p < GGVerOlinesSet.size() ? GGVerOlinesSet[p].size() - 1 : 0));
            }
            Lock(AdvStringGrid4, 1, 1);
            for (int p = 1; p <= n; ++p)
                Lock(AdvStringGrid4, p, 4);
            CheckBox5->setChecked(GetBoolean(VerOlines.value(1).lineStr, QStringLiteral("IsShowId="), false));
        } else if (FunType == 7) {
            CheckBox10->setChecked(GetBoolean(keys, QStringLiteral("IsShowId="), false));
        } else if (FunType == 8) {
            LoadResult();
        }
    } else {
        TextColor = kBlue;
        if (FunType == 0)
            FunType = 1;
        GouJianList.clear();
        if (FunType == 1) {
            const QStringList v{QStringLiteral("否"),
                                QStringLiteral("否"),
                                QString(),
                                QStringLiteral("20"),
                                QStringLiteral("20"),
                                QString(),
                                QString(),
                                QStringLiteral("12"),
                                QStringLiteral("1.3")};
            for (int r = 1; r <= 9; ++r)
                SetCell(AdvStringGrid1, r, 1, v[r - 1]);
        } else if (FunType == 10) {
            AdvStringGrid1->setRowCount(8);
            const QStringList caps{QStringLiteral("纵梁构件"),         QStringLiteral("钢管构件"),
                                   QStringLiteral("钢管顶板厚度(mm)"), QStringLiteral("钢管底板厚度(mm)"),
                                   QStringLiteral("大横梁构件"),       QStringLiteral("小横梁构件"),
                                   QStringLiteral("小横梁长度(m)")};
            const QStringList v{QString(), QString(), QStringLiteral("20"), QStringLiteral("20"),
                                QString(), QString(), QStringLiteral("12")};
            for (int r = 1; r <= 7; ++r) {
                SetCell(AdvStringGrid1, r, 0, caps[r - 1]);
                SetCell(AdvStringGrid1, r, 1, v[r - 1]);
            }
        }
    }
    if (FunType == 1 || FunType == 10) {
        const QList<int> memberRows = FunType == 10 ? QList<int>{1, 2, 5, 6} : QList<int>{3, 6, 7};
        for (int r : memberRows)
            if (r < AdvStringGrid1->rowCount())
                SetListEditor(AdvStringGrid1, r, 1, GouJianList);
        if (FunType == 1)
            for (int r : {1, 2})
                SetListEditor(AdvStringGrid1, r, 1, {QStringLiteral("是"), QStringLiteral("否")});
        else
            PageControl1->setTabText(PageControl1->indexOf(TabSheet1), QStringLiteral("钢管纵梁支架布置"));
        if (!hasObject)
            Button4->hide();
        ShowTab(TabSheet1);
    } else if (FunType == 2) {
        ShowTab(TabSheet2);
    } else if (FunType == 5) {
        ShowTab(TabSheet3);
    } else if (FunType == 6) {
        ShowTab(TabSheet4);
    } else if (FunType == 7) {
        AdvStringGrid6->setSpan(5, 1, 1, 2);
        ShowTab(TabSheet6);
    } else if (FunType == 8) {
        Button1->hide();
        ShowTab(TabSheet7);
    }
}

void TGGBeiLei_Frm::ShowHorBLGrid()
{
    SpinEdit1->setValue(int(std::max<qsizetype>(0, VerOlines.size() - 1)));
    SpinEdit1Change();
    for (int p = 1; p < VerOlines.size(); ++p) {
        SetCell(AdvStringGrid2, p, 1,
                QString::asprintf("%.3f", GetDouble(VerOlines[p].lineStr, QStringLiteral("Dis="), 0)));
        const int t = IntKey(VerOlines[p].lineStr, QStringLiteral("BLType="), 0);
        if (t >= 0 && t <= 3)
            SetCell(AdvStringGrid2, p, 2, GroupTypes()[t]);
    }
}

void TGGBeiLei_Frm::SpinEdit1Change()
{
    const int old = AdvStringGrid2->rowCount();
    SetDataRows(AdvStringGrid2, SpinEdit1->value(), 2);
    for (int r = std::max(1, old); r < AdvStringGrid2->rowCount(); ++r)
        if (!AdvStringGrid2->cellWidget(r, 2))
            SetListEditor(AdvStringGrid2, r, 2, GroupTypes());
    Lock(AdvStringGrid2, 1, 1);
}

void TGGBeiLei_Frm::SpinEdit4Change()
{
    SetDataRows(AdvStringGrid4, SpinEdit4->value(), 4);
    Lock(AdvStringGrid4, 1, 1);
    for (int r = 1; r < AdvStringGrid4->rowCount(); ++r)
        Lock(AdvStringGrid4, r, 4);
    while (SpinEdit4->value() >= GGVerOlinesSet.size() && VerOlines.size() > 1 && GGVerOlinesSet.size() > 1) {
        VerOlines.append(VerOlines.last());
        GGVerOlinesSet.append(GGVerOlinesSet.last());
    }
}

void TGGBeiLei_Frm::SpinEdit5Change() { SetDataRows(AdvStringGrid5, SpinEdit5->value(), 1); }

void TGGBeiLei_Frm::CheckBox9Click()
{
    Label16->setVisible(CheckBox9->isChecked());
    Edit4->setVisible(CheckBox9->isChecked());
}

void TGGBeiLei_Frm::Button14Click()
{
    for (int r = 1; r < AdvStringGrid3->rowCount(); ++r)
        SetCell(AdvStringGrid3, r, 1, QString::number(SpinEdit10->value()));
}

void TGGBeiLei_Frm::Button7Click()
{
    ActiveId = std::max(1, AdvStringGrid4->currentRow());
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet5), true);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet4), false);
    PageControl1->setCurrentWidget(TabSheet5);
    PageControl1->setTabText(PageControl1->indexOf(TabSheet5),
                             QStringLiteral("第%1根大横梁钢管立柱布置").arg(ActiveId));
    ShowGGLiZhuGrid();
}

void TGGBeiLei_Frm::ShowGGLiZhuGrid()
{
    const QString s = VerOlines.value(ActiveId).lineStr;
    for (auto [edit, key] : {std::pair{Edit2, "GGLZH="}, std::pair{Edit3, "GGLZH1="}, std::pair{Edit9, "GGLZJCL="},
                             std::pair{Edit10, "GGLZJCW="}, std::pair{Edit11, "GGLZJCH="}})
        edit->setText(Short6(GetDouble(s, QString::fromLatin1(key), TGGBeiLeiCalculate::kGGLiZhuDefault)));
    GGVerOlines = GGVerOlinesSet.value(ActiveId);
    const int n = int(std::max<qsizetype>(0, GGVerOlines.size() - 1));
    {
        QSignalBlocker b(SpinEdit5);
        SpinEdit5->setValue(n);
    }
    AdvStringGrid5->setRowCount(n + 1);
    Renumber(AdvStringGrid5);
    for (int p = 1; p <= n; ++p)
        SetCell(AdvStringGrid5, p, 1, Short6(GetDouble(GGVerOlines[p].lineStr, QStringLiteral("Dis="), 0)));
}

void TGGBeiLei_Frm::SaveGGLiZhuGrid()
{
    // Every box is read before anything changes.
    QList<double> dis;
    for (int r = 1; r < AdvStringGrid5->rowCount(); ++r)
        dis.append(TableCellNumber(AdvStringGrid5, r, 1));
    QList<double> h;
    for (QLineEdit* e : {Edit2, Edit3, Edit9, Edit10, Edit11})
        h.append(FieldValue(e));
    const TLine tpl = GGVerOlines.size() > 1 ? GGVerOlines[1] : GetLineFromTwoPoint({0, 0}, {10, 0});
    TOLines cols{TLine()};
    for (double d : dis) {
        TLine l = tpl;
        Parse(l.lineStr, QStringLiteral("Dis="), Fixed15(d));
        cols.append(l);
    }
    if (cols.size() > 1)
        Parse(cols[1].lineStr, QStringLiteral("IsCenter="), Flag(CheckBox6->isChecked()));
    GGVerOlines = cols;
    const char* keys[] = {"GGLZH=", "GGLZH1=", "GGLZJCL=", "GGLZJCW=", "GGLZJCH="};
    const auto apply = [&](int i) {
        if (i >= VerOlines.size())
            return;
        for (int k = 0; k < 5; ++k)
            Parse(VerOlines[i].lineStr, QString::fromLatin1(keys[k]), Fixed15(h[k]));
        while (GGVerOlinesSet.size() <= i)
            GGVerOlinesSet.append(TOLines());
        GGVerOlinesSet[i] = GGVerOlines;
        SetCell(AdvStringGrid4, i, 4, QString::number(cols.size() - 1));
    };
    if (CheckBox11->isChecked())
        for (int i = 1; i < VerOlines.size(); ++i)
            apply(i);
    else
        apply(ActiveId);
}

void TGGBeiLei_Frm::Button1Click()
{
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheet5))) {
        SaveGGLiZhuGrid();
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet4), true);
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet5), false);
        PageControl1->setCurrentWidget(TabSheet4);
        return;
    }
    SaveForm();
    accept();
}

void TGGBeiLei_Frm::Button2Click()
{
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheet5))) {
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet4), true);
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet5), false);
        PageControl1->setCurrentWidget(TabSheet4);
        return;
    }
    reject();
}

// The elevation regenerated from the plan lines and big cross beams.
TOLinesSet TGGBeiLei_Frm::NewElevation(const TOLines& plan, const TOLines& dhl)
{
    TOLines cols;
    TLine base = GGBeiLei.GetZDMBaseBLOfPMBLOLines(plan, dhl, cols);
    if (FunType == 7)
        Parse(base.lineStr, QStringLiteral("IsShowId="), Flag(CheckBox10->isChecked()));
    return GGBeiLei.UpdataZDMBZ(base, cols);
}

// The old elevation and the longitudinal poles of the frame leave the page
// for the new elevation.
void TGGBeiLei_Frm::ReplaceElevation(const TOLinesSet& elevation, const TOLines& frameOf)
{
    const TOLinesSet poles = GetOlinesSetOfUseTypeInFrame(frameOf, kLongitudinalPoleKind);
    DeleteFromPage(Join({&OldZDMBLOLinesSet, &poles}));
    AddOlinesSetToMylines(elevation);
}

void TGGBeiLei_Frm::SaveForm()
{
    if (FunType == 1 || FunType == 10) {
        // The thicknesses, the cross-beam length and the importance factor
        // are numbers, 0 or above; the other rows name members or answer 是/否.
        const QList<int> numberRows = FunType == 10 ? QList<int>{3, 4, 7} : QList<int>{4, 5, 8, 9};
        for (int r : numberRows)
            if (r < AdvStringGrid1->rowCount())
                TableCellNumber(AdvStringGrid1, r, 1, kNonNegativeNumber);
        TStringGridData data(AdvStringGrid1->columnCount(), AdvStringGrid1->rowCount());
        for (int r = 0; r < AdvStringGrid1->rowCount(); ++r)
            for (int c = 0; c < AdvStringGrid1->columnCount(); ++c)
                data.SetCells(c, r, Cell(AdvStringGrid1, r, c));
        Grid1.ImportFromAdvstringGrid(data, 0, 0);
        TGridTitle t = Grid1.GetCentreTitLe();
        t.Align = 2;
        t.Title = FunType == 10 ? QStringLiteral("钢管纵梁布置") : QStringLiteral("钢管贝雷布置");
        if (Grid1.TextH() == 0) {
            Grid1.SetDefaultRowHeight(0.6);
            for (int r = 1; r <= Grid1.GetRowCount(); ++r)
                Grid1.SetRowHeight(r, 0.6);
            Grid1.SetTextH(0.48);
        }
        t.TextH = 1.5 * Grid1.TextH();
        t.Color = TextColor;
        Grid1.SetCentreTitLe(t);
        Grid1.SetTextColor(TextColor);
        Grid1.SetLineColor(TextColor);
        Grid1.AutoColSize();
        Olines = Grid1.GetGridOlines();
        SetOlinesUseTypeExceptTextAndArrow(7730 + FunType, Olines);
        return;
    }
    if (FunType == 2) {
        // Every cell is read and every new object made before the page changes.
        const TOlinesLimit lim = GetOlinesLimit(VerOlines);
        TUserDefPoint p = lim.IsEmpty() ? TUserDefPoint{0, 0} : TUserDefPoint{lim.MinX, lim.MaxY};
        const double h = VerOlines.size() > 1 ? GetLineLength(VerOlines[1]) / 2 : 1.5;
        TOLines lines{TLine()};
        for (int r = 1; r < AdvStringGrid2->rowCount(); ++r) {
            p.X += TableCellNumber(AdvStringGrid2, r, 1);
            TLine l = GetLineFromTwoPoint({p.X, p.Y - h}, {p.X, p.Y + h});
            const int t = int(GroupTypes().indexOf(Cell(AdvStringGrid2, r, 2)));
            Parse(l.lineStr, QStringLiteral("BLType="), QString::number(std::max(0, t)));
            Parse(l.lineStr, QStringLiteral("IsShowId="), Flag(CheckBox2->isChecked()));
            Parse(l.lineStr, QStringLiteral("Id="), QString::number(r));
            Parse(l.lineStr, QStringLiteral("ShowDHLId="), QString::number(SpinEdit3->value()));
            l.LineGroupUseType = kHorBaileyGroupKind;
            lines.append(l);
        }
        if (CheckBox1->isChecked()) {
            const TUserDefPoint from = GetOlinesTopMidPoint(lines),
                                to = GetOlinesBottomMidPoint(GGBeiLei.SectionOlines());
            lines = MoveOlinesByOffset(lines, to.X - from.X, to.Y - from.Y);
        }
        VerOlines = lines;
        GGBeiLei.ChangePMBLByHorBL(VerOlines);
        const TOLines plan = GGBeiLei.UpdataPMBZOfBeiLei(GGBeiLei.BLPMHorOlines());
        const int n = SpinEdit3->value();
        TOLines cols;
        const TLine beam = GGBeiLei.GetDHLAndGGLiZhuOfPMOLines(GGBeiLei.DHLOlines().value(n),
                                                               GGBeiLei.GGVerOlinesSet().value(n), cols);
        VerOlinesSet = GGBeiLei.UpdataHorBZ(VerOlines, cols, beam);
        GGBeiLei.ExtractBLPMOLinesEx(plan);
        DeleteFromPage(Join({&OldHorXHLOlinesSet, &OldHorGGLZOLinesSet, &OldHorBLOLinesSet, &OldPMBLOlinesSet}));
        AppendOlinesToMylines(plan);
        AddOlinesSetToMylines(VerOlinesSet);
        Olines.clear();
        return;
    }
    if (FunType == 5) {
        const double alfa = DmsStrToRadian(Edit1->text());
        QList<std::pair<int, double>> rows;
        for (int r = 1; r < AdvStringGrid3->rowCount(); ++r)
            rows.append({int(StrToInt(Cell(AdvStringGrid3, r, 1))), TableCellNumber(AdvStringGrid3, r, 2)});
        for (int r = 1; r <= rows.size() && r < VerOlines.size(); ++r) {
            Parse(VerOlines[r].lineStr, QStringLiteral("BeiLeiCount="), QString::number(rows[r - 1].first));
            Parse(VerOlines[r].lineStr, QStringLiteral("BasePtDis="), Fixed15(rows[r - 1].second));
            Parse(VerOlines[r].lineStr, QStringLiteral("Id="), QString::number(r));
        }
        if (VerOlines.size() > 1) {
            QString& s = VerOlines[1].lineStr;
            Parse(s, QStringLiteral("BaseId="), QString::number(SpinEdit7->value()));
            Parse(s, QStringLiteral("BaseAlfa="), Fixed15(alfa));
            Parse(s, QStringLiteral("BasePtId="), QString::number(ComboBox1->currentIndex()));
            Parse(s, QStringLiteral("IsShowBaseLine="), Flag(CheckBox7->isChecked()));
            Parse(s, QStringLiteral("IsShowId="), Flag(CheckBox3->isChecked()));
        }
        TGGBeiLeiCalculate::JustPMBLByBaseLineAndDis(VerOlines);
        const TOLines plan = GGBeiLei.UpdataPMBZOfBeiLei(VerOlines);
        ReplaceElevation(NewElevation(VerOlines, GGBeiLei.DHLOlines()), Olines);
        Olines = plan;
        return;
    }
    if (FunType == 6) {
        const TOLines planObject = OldPMBLOlinesSet.value(1);
        const TLine b = GetOlinesVerMiddleLine(planObject);
        const TUserDefPoint m = GetLineMiddlePoint(b);
        const double e = FieldValue(Edit4);
        const double a = GetLineLength(b) + 2 * e;
        TUserDefPoint p = VerOlines.size() > 1 ? GetLineMiddlePoint(VerOlines[1])
                                               : GetLineStartPoint(GetOlinesCenterHorLine(planObject));
        TOLines lines{TLine()};
        for (int r = 1; r < AdvStringGrid4->rowCount(); ++r) {
            p.X += TableCellNumber(AdvStringGrid4, r, 1);
            const TLine& old = VerOlines.value(r);
            p.Y = CheckBox8->isChecked() || r >= VerOlines.size() ? m.Y : GetLineMiddlePoint(old).Y;
            const double alfa = DmsStrToRadian(Cell(AdvStringGrid4, r, 2));
            double len = 0;
            if (CheckBox9->isChecked()) {
                // A beam along the Bailey beams has no length that spans them.
                if (std::abs(std::sin(alfa)) < 1e-9)
                    throw TarvolaError(QStringLiteral("第%1根大横梁偏角为0，不能自动调整大横梁长度，操作失败").arg(r));
                len = a / std::sin(alfa);
            } else {
                len = TableCellNumber(AdvStringGrid4, r, 3);
            }
            TLine l = GetLineFromTwoPoint(p, {p.X + len * std::cos(alfa), p.Y + len * std::sin(alfa)});
            const TUserDefPoint mid = GetLineMiddlePoint(l);
            l = GetLineFromTwoPoint({l.Points[0].X + p.X - mid.X, l.Points[0].Y + p.Y - mid.Y},
                                    {l.Points[1].X + p.X - mid.X, l.Points[1].Y + p.Y - mid.Y});
            CopyLineProperty(l, old);
            CopyLineText(l, old);
            Parse(l.lineStr, QStringLiteral("Id="), QString::number(r));
            Parse(l.lineStr, QStringLiteral("IsShowId="), Flag(CheckBox5->isChecked()));
            lines.append(l);
        }
        if (CheckBox4->isChecked()) {
            const TUserDefPoint c = GetOlinesCenterPoint(lines);
            lines = MoveOlinesByOffset(lines, m.X - c.X, m.Y - c.Y);
        }
        VerOlines = lines;
        while (GGVerOlinesSet.size() < VerOlines.size())
            GGVerOlinesSet.append(GGVerOlinesSet.size() > 1 ? GGVerOlinesSet.last() : TOLines());
        VerOlinesSet = GGBeiLei.UpdataPMBZOfDHLAndGGLZ(VerOlines, GGVerOlinesSet);
        const TOLines& bl = GGBeiLei.BLHorVerOlines();
        int k = IntKey(bl.value(1).lineStr, QStringLiteral("ShowDHLId="), 1);
        if (bl.size() < 2 || GetString(bl[1].lineStr, QStringLiteral("ShowDHLId=")).isEmpty() || k < 1 ||
            k >= VerOlines.size())
            k = 1;
        TOLines cols;
        const TLine beam = GGBeiLei.GetDHLAndGGLiZhuOfPMOLines(VerOlines.value(k), GGVerOlinesSet.value(k), cols);
        const TOLines column = GGBeiLei.UpdataHorBZOfDHL(bl, cols, beam, GetOlinesBottomLine(bl));
        const TOLinesSet elevation = NewElevation(GGBeiLei.BLPMHorOlines(), VerOlines);
        const TOLines frameOf = Olines;
        DeleteFromPage(Join({&OldPMDHLOLinesSet, &OldHorGGLZOLinesSet}));
        AddOlinesSetToMylines(VerOlinesSet);
        AppendOlinesToMylines(column);
        ReplaceElevation(elevation, frameOf);
        Olines.clear();
        return;
    }
    if (FunType == 7) {
        ReplaceElevation(NewElevation(GGBeiLei.BLPMHorOlines(), GGBeiLei.DHLOlines()), Olines);
        Olines.clear();
        return;
    }
    if (FunType == 8)
        Olines = GGBeiLei.CreateResultGrid(Olines, ResultOlinesSetSet);
}

void TGGBeiLei_Frm::Button4Click()
{
    SaveForm();
    GGBeiLei.SetGGBLBZOlines(Olines);
    TOLinesSet unused;
    TOLines g = GGBeiLei.GetInitializeHorBZ(true, false, unused, 7, 2.0);
    TOLines c = GGBeiLei.GetInitializeHorBZ(true, false, unused, 3, 4.0);
    TUserDefPoint q = GetOlinesBottomMidPoint(GGBeiLei.BeamZdmOlines());
    q.Y -= 4;
    TOLinesSet fresh = GGBeiLei.UpdataHorBZOfBeiLei(g);
    TOLines freshLines;
    AppendOlinesSetToOlines(fresh, freshLines);
    const TLine t = GetOlinesBottomLine(freshLines);
    TLine zdm;
    const TOLines elev = TGGBeiLeiCalculate::GetInitializeZDMBZ(q, 3, 9, zdm);
    fresh += GGBeiLei.UpdataZDMBZ(zdm, elev).mid(1);
    q.Y -= 12;
    TOLines dhl;
    TOLinesSet ggSet;
    const TOLines plan = GGBeiLei.GetInitializePMBZ(q, 3, 9, g, c, dhl, ggSet);
    GGBeiLei.SetBLPMHorOlines(plan);
    TOLines cols;
    const TLine h = GGBeiLei.GetDHLAndGGLiZhuOfPMOLines(dhl.value(1), ggSet.value(1), cols);
    fresh += GGBeiLei.UpdataPMBZ(plan, dhl, ggSet).mid(1);
    fresh.append(GGBeiLei.UpdataHorBZOfDHL(g, cols, h, t));
    TOLinesSet old{TOLines()};
    for (int kind : {kLongitudinalPoleKind, kHorBaileyGroupKind, kSmallCrossBeamKind, kHorPipeColumnSupportKind,
                     kPlanBaileyGroupKind, kPlanBigCrossBeamKind, kPipeBaileyElevationKind})
        old += GetOlinesSetOfUseTypeInFrame(Olines.size() > 1 ? Olines : GGBeiLei.GGBLBZOlines(), kind).mid(1);
    DeleteFromPage(old);
    AddOlinesSetToMylines(fresh);
    accept();
}

void TGGBeiLei_Frm::Button10Click()
{
    TOLinesSet pictures;
    VerOlines = GGBeiLei.GetInitializeHorBZ(ComboBox2->currentIndex() == 1, chkCreateEqulPicture->isChecked(), pictures,
                                            SpinEdit2->value(), 2.0);
    TManTangCalculate::GetGroupVerLine(VerOlines);
    ShowHorBLGrid();
    SaveForm();
    if (chkCreateEqulPicture->isChecked() && pictures.size() > 1) {
        TOLines all;
        AppendOlinesSetToOlines(pictures, all);
        const double dy = GetOlinesLimit(GGBeiLei.SectionOlines()).MaxY + 0.2 - GetOlinesLimit(all).MinY;
        AddOlinesSetToMylines(MoveOlinesSetByOffset(pictures, 0, dy));
    }
    accept();
}

bool TGGBeiLei_Frm::BeiLeiBeamCount(double K, double force, double allowable, int& beams, int& groups)
{
    beams = groups = 0;
    if (!(allowable > 0))
        return false;
    // A ratio within 1e-9 of a whole number is that number.
    const double ratio = K * force / allowable;
    beams = std::max(2, int(std::ceil(ratio - 1e-9)));
    groups = (beams + 1) / 2;
    return true;
}

void TGGBeiLei_Frm::Button12Click()
{
    const int id = IntKey(GGBeiLei.BLPMHorOlines().value(1).lineStr, QStringLiteral("BaseId="), 1);
    const double k = GetDouble(GGBeiLei.GGBLArgLine().lineStr, QStringLiteral("K="), 1);
    TLine check;
    GGBeiLei.CalculateBeiLeiSimpleById(id, check);
    const double m = std::abs(GetDouble(check.lineStr, QStringLiteral("MMax="), 0));
    const double rm = GetDouble(check.lineStr, QStringLiteral("RMMax="), 0);
    const double q = std::abs(GetDouble(check.lineStr, QStringLiteral("QMax="), 0));
    const double rq = GetDouble(check.lineStr, QStringLiteral("RQMax="), 0);
    int groups = 0;
    const auto column = [&](int col, double v, double r) {
        SetCell(AdvStringGrid6, 1, col, QString::asprintf("%.3f", v));
        SetCell(AdvStringGrid6, 2, col, QString::asprintf("%.3f", r));
        int n = 0, g = 0;
        const bool known = BeiLeiBeamCount(k, v, r, n, g);
        SetCell(AdvStringGrid6, 3, col, known ? QString::number(n) : QStringLiteral("-"));
        SetCell(AdvStringGrid6, 4, col, known ? QString::number(g) : QStringLiteral("-"));
        groups = std::max(groups, g);
    };
    column(1, m, rm);
    column(2, q, rq);
    SetCell(AdvStringGrid6, 5, 1, groups > 0 ? QString::number(groups) : QStringLiteral("-"));
}

void TGGBeiLei_Frm::Button6Click()
{
    const TOLines& bl = GGBeiLei.BLHorVerOlines();
    const QString first = bl.value(1).lineStr;
    const int dhlCount = int(GGBeiLei.DHLOlines().size()) - 1;
    int k = IntKey(first, QStringLiteral("ShowDHLId="), 1);
    if (GetString(first, QStringLiteral("ShowDHLId=")).isEmpty() || k < 1 || k > dhlCount)
        k = 1;
    const bool s = GetBoolean(first, QStringLiteral("IsShowId="), false);
    const QString text = Cell(AdvStringGrid6, 5, 1);
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    if (!ok)
        throw TarvolaError(QLatin1Char('"') + text + QLatin1Char('"') + QStringLiteral("不是一个有效的贝雷组数"));
    TOLinesSet unused;
    const TOLines lines = GGBeiLei.GetInitializeHorBZ(ComboBox4->currentIndex() == 1, false, unused, count, 2.0);
    TOLines ver{TLine()};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        TLine l = lines[i];
        Parse(l.lineStr, QStringLiteral("IsShowId="), Flag(s));
        Parse(l.lineStr, QStringLiteral("ShowDHLId="), QString::number(k));
        l.LineGroupUseType = kHorBaileyGroupKind;
        if (IntKey(l.lineStr, QStringLiteral("BLType="), 0) == 3) {
            ver.append(MoveOlinesByOffset({TLine(), l}, -0.1, 0)[1]);
            ver.append(MoveOlinesByOffset({TLine(), l}, 0.1, 0)[1]);
        } else {
            ver.append(l);
        }
    }
    for (qsizetype i = 1; i < ver.size(); ++i)
        Parse(ver[i].lineStr, QStringLiteral("Id="), QString::number(i));
    VerOlines = ver;
    // The new objects are all made before the old ones leave the page.
    GGBeiLei.ChangePMBLByHorBL(VerOlines);
    const TOLines plan = GGBeiLei.UpdataPMBZOfBeiLei(GGBeiLei.BLPMHorOlines());
    TOLines cols;
    const TLine beam =
        GGBeiLei.GetDHLAndGGLiZhuOfPMOLines(GGBeiLei.DHLOlines().value(k), GGBeiLei.GGVerOlinesSet().value(k), cols);
    VerOlinesSet = GGBeiLei.UpdataHorBZ(VerOlines, cols, beam);
    GGBeiLei.ExtractBLPMOLinesEx(plan);
    const int was = FunType;
    FunType = 7;
    const TOLinesSet elevation = NewElevation(GGBeiLei.BLPMHorOlines(), GGBeiLei.DHLOlines());
    FunType = was;
    const TOLines frameOf = Olines;
    DeleteFromPage(Join({&OldPMBLOlinesSet, &OldHorBLOLinesSet, &OldHorGGLZOLinesSet}));
    AppendOlinesToMylines(plan);
    AddOlinesSetToMylines(VerOlinesSet);
    ReplaceElevation(elevation, frameOf);
    Olines.clear();
    accept();
}

// ---- tab 7 -----------------------------------------------------------------

void TGGBeiLei_Frm::LoadResult()
{
    GGBeiLei.ExtractResultGridOlines(Olines);
    ResultOlinesSetSet = GGBeiLei.ResultOLinesSetSet();
    const TLine h = Header();
    if (ResultOlinesSetSet.size() > 1) {
        const QString& s = h.lineStr;
        Edit5->setText(GetString(s, QStringLiteral("XHLIds=")));
        ComboBox6->setCurrentIndex(GetBoolean(s, QStringLiteral("IsXDL="), false) ? 0 : 1);
        ComboBox7->setCurrentIndex(GetBoolean(s, QStringLiteral("IsSplit="), false) ? 1 : 0);
        // "MaxXHLId=" is a position in the sorted list of calculated beams;
        // the box shows the beam's number.
        QList<int> ids = NumberList(GetString(s, QStringLiteral("XHLIds=")));
        std::sort(ids.begin(), ids.end());
        const int pos = IntKey(s, QStringLiteral("MaxXHLId="), 0);
        Edit6->setText(QString::number(pos >= 1 && pos <= ids.size() ? ids[pos - 1] : 0));
        const int z1 = IntKey(s, QStringLiteral("MaxZLId1="), 0), z2 = IntKey(s, QStringLiteral("MaxZLId2="), 0),
                  z3 = IntKey(s, QStringLiteral("MaxZLId3="), 0);
        QString zl = QString::number(z1);
        if (z2 > 0 && z2 != z1)
            zl += QLatin1Char(',') + QString::number(z2);
        if (z3 > 0 && z3 != z1 && z3 != z2)
            zl += QLatin1Char(',') + QString::number(z3);
        Edit7->setText(zl);
        Edit8->setText(QString::number(IntKey(s, QStringLiteral("MaxDHLId="), 0)));
    } else {
        Edit5->setText(QStringLiteral("1"));
    }
    ComboBox5Change();
}

void TGGBeiLei_Frm::Button11Click()
{
    ResultOlinesSetSet =
        GGBeiLei.CalculatAllGouJian(Edit5->text(), ComboBox6->currentIndex() == 0, ComboBox7->currentIndex() == 1);
    SaveForm();
    accept();
}

void TGGBeiLei_Frm::Button9Click()
{
    const int n = GGBeiLei.GetMaxLoadXHLId();
    if (ShowMessageBox(QStringLiteral("荷载最不利小横梁序号为") + QString::number(n) +
                           QStringLiteral("，是否加入计算列表？"),
                       MB_YESNO | MB_ICONWARNING, kCaption) != IDYES)
        return;
    QString t = Edit5->text();
    if (!t.isEmpty() && !t.endsWith(QLatin1Char(',')))
        t += QLatin1Char(',');
    Edit5->setText(t + QString::number(n));
}

void TGGBeiLei_Frm::ComboBox7Change()
{
    if (ComboBox7->currentIndex() == 1 && GGBeiLei.SecBDOlines().size() < 2) {
        ShowMessageBox(QStringLiteral("使用“区域分割法”，必须在截面位置绘制截面边界线进行区域分割！"),
                       MB_OK | MB_ICONWARNING, kCaption);
        ComboBox7->setCurrentIndex(0);
    }
}

void TGGBeiLei_Frm::ComboBox5Change()
{
    if (ResultOlinesSetSet.size() < 2) {
        ShowMessageBox(kNoResult, MB_OK | MB_ICONWARNING, kCaption);
        return;
    }
    const QString& s = Header().lineStr;
    const int z = IntKey(s, QStringLiteral("ZLCount="), 0), d = IntKey(s, QStringLiteral("DHLCount="), 0);
    // In the order the results are stored (sorted).
    QList<int> ids = NumberList(GetString(s, QStringLiteral("XHLIds=")));
    std::sort(ids.begin(), ids.end());
    const QString type = ComboBox5->currentText();
    Label18->setText(type + QStringLiteral("序号："));
    Button8->setText(type + QStringLiteral("查询"));
    ComboBox8->hide();
    SpinEdit8->show();
    for (QCheckBox* c : {CheckBox12, CheckBox13, CheckBox14})
        c->setEnabled(true);
    switch (ComboBox5->currentIndex()) {
    case 0:
        SpinEdit8->hide();
        ComboBox8->show();
        ComboBox8->clear();
        for (int id : ids)
            ComboBox8->addItem(QString::number(id));
        ComboBox8->setCurrentIndex(ComboBox8->count() > 0 ? 0 : -1);
        break;
    case 1: SpinEdit8->setMaximum(std::max(1, z)); break;
    case 2: SpinEdit8->setMaximum(std::max(1, d)); break;
    default:
        SpinEdit8->setMaximum(std::max(1, d));
        Label18->setText(QStringLiteral("钢管立柱排序号："));
        CheckBox12->setChecked(false);
        CheckBox13->setChecked(true);
        CheckBox14->setChecked(false);
        for (QCheckBox* c : {CheckBox12, CheckBox13, CheckBox14})
            c->setEnabled(false);
    }
}

void TGGBeiLei_Frm::Button8Click()
{
    if (ResultOlinesSetSet.size() < 2) {
        ShowMessageBox(kNoResult, MB_OK | MB_ICONWARNING, kCaption);
        return;
    }
    const QString& s = Header().lineStr;
    const int x = IntKey(s, QStringLiteral("XHLCount="), 0), z = IntKey(s, QStringLiteral("ZLCount="), 0),
              d = IntKey(s, QStringLiteral("DHLCount="), 0);
    const int v = SpinEdit8->value();
    const int type = ComboBox5->currentIndex();
    if (type == 3) {
        const TOLinesSet& last = ResultOlinesSetSet.last();
        if (v < 1 || v >= last.size() || v > d)
            throw TarvolaError(QStringLiteral("钢管立柱对应大横梁序号错误"));
        const TOLines& cols = last[v];
        TMyDrawGrid g;
        g.SetColCount(5);
        g.SetRowCount(int(cols.size()));
        g.SetDefaultRowHeight(1);
        g.SetCentreTitLe(TGridTitle{QStringLiteral("第%1排钢管立柱计算成果表").arg(v), 0, 2, 0});
        const QStringList heads{QStringLiteral("序号"), QStringLiteral("轴力N(kN)"), QStringLiteral("稳定性值σ(MPa)"),
                                QStringLiteral("设计允许值[σ](MPa)"), QStringLiteral("是否符合要求")};
        for (int c = 0; c < 5; ++c)
            g.SetCells(1, c + 1, heads[c]);
        for (int i = 1; i < cols.size(); ++i) {
            const QString& k = cols[i].lineStr;
            g.SetCells(i + 1, 1, QString::number(i));
            int c = 2;
            for (const char* key : {"N=", "Xgm=", "RXgm="})
                g.SetCells(i + 1, c++, QString::asprintf("%.3f", GetDouble(k, QString::fromLatin1(key), 0)));
            const bool okay = GetBoolean(k, QStringLiteral("IsCheckXgm="), false);
            g.SetCells(i + 1, 5, okay ? QStringLiteral("符合要求") : QStringLiteral("不符合要求"));
            g.SetCellTextColor(i + 1, 5, okay ? kGreen : kRed);
        }
        g.AutoColSize();
        g.LeftTopPoint = {0, 0};
        TempDrawOlines = g.GetGridOlines();
        TemOrgPt = {0, 0};
        IsAddGrid = true;
        reject();
        return;
    }
    qsizetype index = 0;
    if (type == 0) {
        const int i = ComboBox8->currentIndex();
        if (i < 0 || i >= x)
            throw TarvolaError(QStringLiteral("小横梁序号错误"));
        index = i + 2;
    } else if (type == 1) {
        if (v < 1 || v > z)
            throw TarvolaError(QStringLiteral("纵横梁序号错误"));
        index = v + x + 1;
    } else {
        if (v < 1 || v > d)
            throw TarvolaError(QStringLiteral("大横梁序号错误"));
        index = v + x + z + 1;
    }
    if (index >= ResultOlinesSetSet.size())
        throw TarvolaError(type == 0   ? QStringLiteral("小横梁序号错误")
                           : type == 1 ? QStringLiteral("纵横梁序号错误")
                                       : QStringLiteral("大横梁序号错误"));
    TOLinesSet r = ResultOlinesSetSet[index];
    if (r.size() < 2)
        return;
    TUserDefPoint p = Olines.size() > 1 ? GetLineStartPoint(Olines[1]) : TUserDefPoint{0, 0};
    TOLines table;
    TOLinesSet rest{TOLines()};
    for (qsizetype i = 1; i < r.size(); ++i) {
        if (r[i].size() > 1 && r[i][1].LineGroupUseType == kDrawGridKind) {
            if (table.isEmpty())
                table = r[i];
        } else {
            rest.append(r[i]);
        }
    }
    r = rest;
    if (table.isEmpty())
        CheckBox13->setChecked(false);
    TOLinesSet out{TOLines()};
    if (CheckBox12->isChecked()) {
        const auto keep = [](const TOLinesSet& s, const QList<int>& drop) {
            TOLinesSet k{TOLines()};
            for (qsizetype i = 1; i < s.size(); ++i)
                if (s[i].size() < 2 || !drop.contains(s[i][1].LineGroupUseType))
                    k.append(s[i]);
            return k;
        };
        const auto mark = [](TOLinesSet& s, double fd, double em) {
            for (qsizetype i = 1; i < s.size(); ++i)
                for (qsizetype j = 1; j < s[i].size(); ++j)
                    if (s[i][j].LineGroupUseType == kEleObjectKind) {
                        SetLineValue(s[i][j], QStringLiteral("fdIndex="), fd);
                        SetLineValue(s[i][j], QStringLiteral("elementMark="), em);
                    }
        };
        r = keep(r, {kArrowKind, kTextLineKind});
        mark(r, 0, 0);
        out += r.mid(1);
        r = keep(r, {kJointLoadKind, kDistributedLoadKind});
        r = MoveOlinesSetRightByWidth(r, 1);
        mark(r, 3, 5);
        out += r.mid(1);
        r = MoveOlinesSetRightByWidth(r, 1);
        mark(r, 0, 6);
        out += r.mid(1);
        TOLines all;
        AppendOlinesSetToOlines(out, all);
        p = GetLineStartPoint(GetOlinesBottomLine(all));
        p.Y -= 4;
    }
    if (CheckBox13->isChecked() && !table.isEmpty()) {
        const TUserDefPoint tl = GetOlinesTopLeftPoint(table);
        out.append(MoveOlinesByOffset(table, p.X - tl.X, p.Y - tl.Y));
    }
    if (out.size() < 2) {
        // nothing chosen or nothing to show
    } else if (CheckBox14->isChecked()) {
        AppendOlinesSetAsNewPage(out);
    } else {
        AddOlinesSetToMylines(PlaceOlinesSetOnNearestRectangle(out, 1, 3.0));
    }
    reject();
}

void TGGBeiLei_Frm::Button13Click()
{
    // The report service first: without it nothing is calculated.
    const auto word = GetServiceByPathAndIID<IGGBeiLeiWord>(PATH_GGBeiLeiWord);
    if (!word)
        throw TarvolaError(QStringLiteral("未找到计算书服务“") + PATH_GGBeiLeiWord +
                           QStringLiteral("”，不能输出Word计算书"));
    const int v = SpinEdit9->value();
    const int poles = int(GGBeiLei.ZLGVerOlines.size()) - 1;
    if (v < 1 || v > poles)
        throw TarvolaError(QStringLiteral("满堂立杆序号%1超出范围(1～%2)").arg(v).arg(std::max(0, poles)));
    const TLine cut = GGBeiLei.ZLGVerOlines[v];
    // The cut section, "L2=" and "L4=" are the calculation's for this report
    // only; a failing check puts them all back.
    const TOLines kept = GGBeiLei.SectionOlines();
    const QString arg = GGBeiLei.GeneralArgLine().lineStr;
    const double l2 = GetDouble(arg, QStringLiteral("L2="), 0), l4 = GetDouble(arg, QStringLiteral("L4="), 0);
    TOlinesSetSet checks;
    try {
        GGBeiLei.SetSectionOlines(GGBeiLei.ExtractBoxSecOlines(cut));
        GGBeiLei.SetLiGanZongXiangLen(GGBeiLei.GetZDMVerLenOfVerLine(cut));
        GGBeiLei.SetLiGanH(GetLineLength(cut));
        checks = GGBeiLei.CalculateHorAll();
    } catch (...) {
        GGBeiLei.SetSectionOlines(kept);
        GGBeiLei.SetLiGanZongXiangLen(l2);
        GGBeiLei.SetLiGanH(l4);
        throw;
    }
    GGBeiLei.SetSectionOlines(kept);

    TLine a = CreateDefaultLine();
    const QString ids = GetString(GGBeiLei.LGVerOlines.value(1).lineStr, QStringLiteral("LGCalculateIds="));
    const QList<int> list = NumberList(ids.isEmpty() ? QStringLiteral("1,2") : ids);
    // Index 0 holds the placeholder 0, then the chosen poles from index 1.
    Parse(a.lineStr, QStringLiteral("Ids.0="), QStringLiteral("0"));
    for (qsizetype i = 0; i < list.size(); ++i)
        Parse(a.lineStr, QStringLiteral("Ids.%1=").arg(i + 1), QString::number(list[i]));
    Parse(a.lineStr, QStringLiteral("ManTangId="), QString::number(v));
    Parse(a.lineStr, QStringLiteral("XHLIds="), Edit6->text());
    Parse(a.lineStr, QStringLiteral("ZLIds="), Edit7->text());
    Parse(a.lineStr, QStringLiteral("DHLIds="), Edit8->text());

    TOlinesSetSet draws{TOLinesSet()};
    const auto add = [&draws](const TOLinesSet& group) {
        if (group.size() > 1)
            draws.append(group);
    };
    add(GGBeiLei.ExtractPropertyOlinesSet());
    TOLinesSet section{TOLines()};
    if (GGBeiLei.SectionOlines().size() > 1)
        section.append(GGBeiLei.SectionOlines());
    for (int kind : {kTransverseTimberKind, kLongitudinalTimberKind, kTransversePoleKind})
        section += GetOlinesSetOfUseTypeInFrame(Olines, kind).mid(1);
    section += Join({&OldHorXHLOlinesSet, &OldHorBLOLinesSet, &OldHorGGLZOLinesSet}).mid(1);
    add(section);
    add(Join({&OldPMBLOlinesSet, &OldPMDHLOLinesSet}));
    TOLinesSet elevation{TOLines()};
    if (GGBeiLei.BeamZdmOlines().size() > 1)
        elevation.append(GGBeiLei.BeamZdmOlines());
    elevation += GetOlinesSetOfUseTypeInFrame(Olines, kLongitudinalPoleKind).mid(1);
    elevation += OldZDMBLOLinesSet.mid(1);
    add(elevation);
    word->ExportToWordOfGGBL(a, draws, checks, ResultOlinesSetSet);
}

namespace {
void RegisterGGBeiLeiCommands()
{
    RegisterRibbonCollectionItem(kFunctionTableGallery, QStringLiteral("钢管贝雷布置表"), QString(), kBaileyTableTag,
                                 [](quint32, const QString&, int, const QString&) {
                                     RunNewTableForm<TGGBeiLei_Frm>([](TGGBeiLei_Frm& fm) { fm.FunType = 1; });
                                 });
    // An empty result table, without a form: it follows the mouse until a
    // click places it.
    RegisterRibbonCollectionItem(kFunctionTableGallery, QStringLiteral("钢管贝雷计算成果表"), QString(),
                                 kBaileyResultTableTag, [](quint32, const QString&, int, const QString&) {
                                     ResetDrawingModesAndSelection();
                                     TGGBeiLeiCalculate calculation;
                                     const TOLines table = calculation.CreateResultGrid(TOLines(), TOlinesSetSet());
                                     if (table.size() < 2)
                                         return;
                                     TPageDataManagerService pages;
                                     pages.AppendOlinesToActivePageOfDraw(table, GetLineStartPoint(table[1]));
                                 });
}
} // namespace

void InstallGGBeiLeiForm()
{
    RegisterPlacingFormEditor<TGGBeiLei_Frm>(QStringLiteral("TGGBeiLei_Frm"));
    AddUICommandRegistrar(QStringLiteral("tempworks.bailey"), [] { RegisterGGBeiLeiCommands(); });
}

void UninstallGGBeiLeiForm()
{
    RemoveUICommandRegistrar(QStringLiteral("tempworks.bailey"));
    UnregisterObjectEditor(QStringLiteral("TGGBeiLei_Frm"));
}
