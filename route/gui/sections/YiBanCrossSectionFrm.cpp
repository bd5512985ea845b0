#include "YiBanCrossSectionFrm.h"
#include "RouteHelp.h"
#include "forms/DialogSupport.h"
#include "sections/RichTextHelp.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"
#include "commands/CadCommands.h"
#include "formhost/FormRunner.h"

#include "alignment/CenterLineCalculate.h"
#include "earthwork/EarthworkTables.h"
#include "sections/CrossSectionArrayP.h"
#include "sections/DiMianDataP.h"
#include "alignment/VerticalSectionP.h"
#include "tunnel/ImpTunelSec.h"

#include "forms/EditorDialog.h"
#include "frames/OlinesFrames.h"
#include "forms/ColorBoxLink.h"
#include "forms/MemoFrame.h"
#include "project/ProjectManagerEx.h"
#include "edit/OlinesEdit.h"
#include "kernel/ArrayHelpers.h"
#include "kernel/CadMirror.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "select/OlinesSelect.h"
#include "table/DrawGridP.h"
#include "pagestore/PageStoreUpdates.h"
#include "persist/ColorText.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "records/ObjectKinds.h"
#include "services/HostPaths.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

namespace {

const QString kGroundDefault = QStringLiteral("地面线");

QString Fixed(double v) { return FormatFixed(v, 15); }
QString BoolText(bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); }

// The usable ("CanUse=" true) objects of a kind on the shown page that lie
// in the frame around the boundary or cross one of its lines.
TOLinesSet UsableObjectsInRange(int kind, const TOLines& boundary)
{
    const TOLinesSet all = GetMylinesOlinesSetOfUseType(kind);
    TOLinesSet usable{TOLines{}};
    for (qsizetype i = 1; i < all.size(); ++i)
        if (all[i].size() > 1 && GetBoolean(all[i][1].lineStr, QStringLiteral("CanUse="), true))
            usable.append(all[i]);
    return ExtractOlinesSetInRange(usable, boundary);
}

bool IsCirclePoint(const TLine& l) { return l.IsArc() && l.ExtractPoint(0).EqualsTo(l.ExtractPoint(1), 1e-7); }

} // namespace

// Plain text of a help file in the rich-text format: control words and
// groups of the header are dropped, \par breaks lines, \uN? is a character.
QString ReadRichText(const QByteArray& rtf)
{
    QString out;
    int depth = 0, skipDepth = -1;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            continue;
        }
        if (c == '}') {
            if (depth == skipDepth)
                skipDepth = -1;
            --depth;
            continue;
        }
        if (c == '\\') {
            qsizetype j = i + 1;
            if (j < rtf.size() && !std::isalpha(uchar(rtf[j]))) {
                if (skipDepth < 0 && (rtf[j] == '\\' || rtf[j] == '{' || rtf[j] == '}'))
                    out += QChar(rtf[j]);
                if (rtf[j] == '*')
                    skipDepth = depth;
                i = j;
                continue;
            }
            QByteArray word;
            while (j < rtf.size() && std::isalpha(uchar(rtf[j])))
                word += rtf[j++];
            QByteArray num;
            if (j < rtf.size() && (rtf[j] == '-' || std::isdigit(uchar(rtf[j]))))
                while (j < rtf.size() && (rtf[j] == '-' || std::isdigit(uchar(rtf[j]))))
                    num += rtf[j++];
            if (j < rtf.size() && rtf[j] == ' ')
                ++j;
            i = j - 1;
            if (skipDepth >= 0)
                continue;
            if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info")
                skipDepth = depth;
            else if (word == "par" || word == "line")
                out += QLatin1Char('\n');
            else if (word == "tab")
                out += QLatin1Char('\t');
            else if (word == "u") {
                int code = num.toInt();
                if (code < 0)
                    code += 65536;
                out += QChar(char16_t(code));
                if (i + 1 < rtf.size() && rtf[i + 1] == '?')
                    ++i;
            }
            continue;
        }
        if (skipDepth >= 0 || c == '\r' || c == '\n')
            continue;
        out += QChar(c);
    }
    return out;
}

namespace {

// Buttons of the form do not take the default role from the OK button.
QPushButton* FormButton(QWidget* parent, const char* name, const QString& caption)
{
    QPushButton* b = NewButton(parent, name, caption);
    b->setAutoDefault(false);
    return b;
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// A titled box of radio buttons, the first checked unless told otherwise.
QButtonGroup* NewRadioGroup(QWidget* parent, QLayout* into, const char* name, const QString& caption,
                            const QStringList& items, int checked)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* lay = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    group->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        group->addButton(b, i);
        lay->addWidget(b);
        b->setChecked(i == checked);
    }
    into->addWidget(box);
    return group;
}

QTableWidgetItem* Cell(const QString& text)
{
    auto* it = new QTableWidgetItem(text);
    return it;
}

const QString kDateFormat = QStringLiteral("yyyy/MM/dd");

// The date column of the ground-line grid is edited with a date box.
class DateCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* e = new QDateEdit(parent);
        e->setDisplayFormat(kDateFormat);
        e->setCalendarPopup(true);
        return e;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QDate d = QDate::fromString(index.data().toString(), kDateFormat);
        static_cast<QDateEdit*>(editor)->setDate(d.isValid() ? d : QDate::currentDate());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QDateEdit*>(editor)->date().toString(kDateFormat));
    }
};

} // namespace

double DateToSerial(const QDate& date) { return double(QDate(1899, 12, 30).daysTo(date)); }
QDate SerialToDate(double serial) { return QDate(1899, 12, 30).addDays(qint64(std::floor(serial))); }

TYiBanCrossSection_Frm::TYiBanCrossSection_Frm(QWidget* parent)
    : QDialog(parent), CrossSection(std::make_unique<TFormCrossSection>())
{
    setObjectName(QStringLiteral("YiBanCrossSection_Frm"));
    setWindowTitle(QStringLiteral("一般横断面"));
    resize(591, 412);
    BuildLayout();
}

TYiBanCrossSection_Frm::~TYiBanCrossSection_Frm() = default;

void TYiBanCrossSection_Frm::BuildLayout()
{
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    root->addWidget(PageControl1);

    // Page "横断面设计线".
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* p1 = new QHBoxLayout(TabSheet1);
    RichEdit1 = new QTextBrowser(TabSheet1);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    p1->addWidget(RichEdit1, 1);
    auto* right = new QVBoxLayout;
    p1->addLayout(right, 1);
    auto* props = new QGroupBox(QStringLiteral("属性"), TabSheet1);
    auto* pf = new QFormLayout(props);
    Label1 = new QLabel(QStringLiteral("当前断面桩号："), props);
    Edit1 = NewEdit(props, "Edit1", QStringLiteral("0"));
    pf->addRow(Label1, Edit1);
    Label6 = new QLabel(QStringLiteral("终止桩号："), props);
    Edit4 = NewEdit(props, "Edit4", QStringLiteral("0"));
    pf->addRow(Label6, Edit4);
    Label6->hide();
    Edit4->hide();
    Edit2 = NewEdit(props, "Edit2", QStringLiteral("0"));
    pf->addRow(QStringLiteral("距纵断面高差："), Edit2);
    auto* textRow = new QHBoxLayout;
    Edit8 = NewEdit(props, "Edit8", QStringLiteral("0"));
    Button19 = FormButton(props, "Button19", QStringLiteral("缺省"));
    textRow->addWidget(Edit8);
    textRow->addWidget(Button19);
    pf->addRow(QStringLiteral("字体大小："), textRow);
    Edit21 = NewEdit(props, "Edit21", QStringLiteral("1"));
    pf->addRow(QStringLiteral("坡口脚外保留："), Edit21);
    ComboBox2 = new QComboBox(props);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("不延伸"), QStringLiteral("坡度延伸"), QStringLiteral("水平延伸")});
    ComboBox2->setCurrentIndex(1);
    pf->addRow(QStringLiteral("地面线延伸不足："), ComboBox2);
    CheckBox1 = NewCheck(props, "CheckBox1", QStringLiteral("显示计算点标记"));
    CheckBox2 = NewCheck(props, "CheckBox2", QStringLiteral("显示计算点名称"));
    CheckBox4 = NewCheck(props, "CheckBox4", QStringLiteral("显示计算点高程平距"));
    CheckBox3 = NewCheck(props, "CheckBox3", QStringLiteral("显示坡口/坡脚点"));
    CheckBox5 = NewCheck(props, "CheckBox5", QStringLiteral("显示设计线坡度坡率"));
    CheckBox6 = NewCheck(props, "CheckBox6", QStringLiteral("总是修剪设计线"));
    CheckBox6->setChecked(true);
    CheckBox9 = NewCheck(props, "CheckBox9", QStringLiteral("散点显示"));
    CheckBox13 = NewCheck(props, "CheckBox13", QStringLiteral("修剪并计算地面线"));
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox4, CheckBox3, CheckBox5, CheckBox6, CheckBox9, CheckBox13})
        pf->addRow(b);
    right->addWidget(props);
    auto* baseBox = new QGroupBox(QStringLiteral("基准点定义修改"), TabSheet1);
    auto* bf = new QFormLayout(baseBox);
    Edit6 = NewEdit(baseBox, "Edit6", QStringLiteral("0"));
    Edit7 = NewEdit(baseBox, "Edit7", QStringLiteral("0"));
    bf->addRow(QStringLiteral("水平:"), Edit6);
    bf->addRow(QStringLiteral("竖向:"), Edit7);
    Button7 = FormButton(baseBox, "Button7", QStringLiteral("基准点平移(&P)"));
    Button2 = FormButton(baseBox, "Button2", QStringLiteral("基准点居中(&J)"));
    Button3 = FormButton(baseBox, "Button3", QStringLiteral("基准点定义(&D)"));
    bf->addRow(Button7);
    bf->addRow(Button2);
    bf->addRow(Button3);
    right->addWidget(baseBox);
    PageControl1->addTab(TabSheet1, QStringLiteral("横断面设计线"));

    // Page "三维坐标计算".
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    auto* p5 = new QHBoxLayout(TabSheet5);
    auto* ptBox = new QGroupBox(QStringLiteral("计算点定义"), TabSheet5);
    auto* pl = new QVBoxLayout(ptBox);
    AdvStringGrid1 = new QTableWidget(1, 2, ptBox);
    AdvStringGrid1->setObjectName(QStringLiteral("AdvStringGrid1"));
    AdvStringGrid1->horizontalHeader()->hide();
    // Rows are moved by dragging their handle; the grid's rows then take the
    // new order, so everything that reads the grid reads it as shown.
    QHeaderView* handles = AdvStringGrid1->verticalHeader();
    handles->setSectionsMovable(true);
    handles->setDefaultSectionSize(handles->minimumSectionSize());
    handles->setFixedWidth(12);
    connect(handles, &QHeaderView::sectionMoved, this, [this](int, int from, int to) { MovePointRow(from, to); });
    AdvStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AdvStringGrid1->setColumnWidth(0, 45);
    AdvStringGrid1->setColumnWidth(1, 100);
    AdvStringGrid1->setVerticalHeaderItem(0, Cell(QString()));
    AdvStringGrid1->setItem(0, 0, Cell(QStringLiteral("序号")));
    AdvStringGrid1->setItem(0, 1, Cell(QStringLiteral("点名称")));
    pl->addWidget(AdvStringGrid1);
    p5->addWidget(ptBox, 1);
    PopupMenu1 = new QMenu(AdvStringGrid1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(QStringLiteral("按点名排序"), this, [this] { SortPoints(1); });
    PopupMenu1->addAction(QStringLiteral("恢复原顺序"), this, [this] { SortPoints(0); });
    PopupMenu1->addAction(QStringLiteral("删除点"), this, [this] { N1Click(); });
    PopupMenu1->addAction(QStringLiteral("默认点名"), this, [this] { N6Click(); });
    for (const auto& [caption, key, slot] :
         {std::tuple{QStringLiteral("复制"), QKeySequence(Qt::CTRL | Qt::Key_C), &TYiBanCrossSection_Frm::N10Click},
          std::tuple{QStringLiteral("粘贴"), QKeySequence(Qt::CTRL | Qt::Key_V), &TYiBanCrossSection_Frm::N11Click}}) {
        QAction* a = PopupMenu1->addAction(caption, this, [this, f = slot] { (this->*f)(); });
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetShortcut);
        AdvStringGrid1->addAction(a);
    }
    AdvStringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(AdvStringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(AdvStringGrid1->viewport()->mapToGlobal(p)); });
    auto* ptButtons = new QVBoxLayout;
    Button10 = FormButton(TabSheet5, "Button10", QStringLiteral("指示线点定义"));
    Button11 = FormButton(TabSheet5, "Button11", QStringLiteral("指示线点追加"));
    Button17 = FormButton(TabSheet5, "Button17", QStringLiteral("设计线点追加"));
    Button14 = FormButton(TabSheet5, "Button14", QStringLiteral("地面线点追加"));
    Button12 = FormButton(TabSheet5, "Button12", QStringLiteral("计算点清空"));
    Button13 = FormButton(TabSheet5, "Button13", QStringLiteral("按点名排序"));
    for (QPushButton* b : {Button10, Button11, Button17, Button14, Button12, Button13})
        ptButtons->addWidget(b);
    Label9 = new QLabel(QStringLiteral("桩间距："), TabSheet5);
    Edit9 = NewEdit(TabSheet5, "Edit9", QStringLiteral("20"));
    ptButtons->addWidget(Label9);
    ptButtons->addWidget(Edit9);
    RadioGroup1 =
        NewRadioGroup(TabSheet5, ptButtons, "RadioGroup1", QStringLiteral("计算范围"),
                      {QStringLiteral("当前断面"), QStringLiteral("框选断面"), QStringLiteral("页面所有断面")}, 0);
    Button21 = FormButton(TabSheet5, "Button21", QStringLiteral("三维坐标表（Excel）(&S)"));
    Button22 = FormButton(TabSheet5, "Button22", QStringLiteral("三维坐标表（页面表）"));
    ptButtons->addWidget(Button21);
    ptButtons->addWidget(Button22);
    Label9->hide();
    Edit9->hide();
    GroupCreateSec = new QGroupBox(QStringLiteral("创建横断面"), TabSheet5);
    auto* cs = new QVBoxLayout(GroupCreateSec);
    edtCreateSecK = NewEdit(GroupCreateSec, "edtCreateSecK", QStringLiteral("0"));
    btnCreateSec = FormButton(GroupCreateSec, "btnCreateSec", QStringLiteral("按指定桩号创建单一横断面"));
    cs->addWidget(edtCreateSecK);
    cs->addWidget(btnCreateSec);
    ptButtons->addWidget(GroupCreateSec);
    ptButtons->addStretch();
    p5->addLayout(ptButtons);
    PageControl1->addTab(TabSheet5, QStringLiteral("三维坐标计算"));

    // Page "地面线及施工线".
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* p2 = new QHBoxLayout(TabSheet2);
    AdvStringGrid2 = new QTableWidget(1, 6, TabSheet2);
    AdvStringGrid2->setObjectName(QStringLiteral("AdvStringGrid2"));
    AdvStringGrid2->horizontalHeader()->hide();
    AdvStringGrid2->verticalHeader()->hide();
    const QStringList heads{QStringLiteral("序号"), QString(),
                            QStringLiteral("名称"), QStringLiteral("日期"),
                            QStringLiteral("颜色"), QStringLiteral("数据")};
    const int widths[] = {35, 23, 93, 87, 80, 73};
    for (int c = 0; c < 6; ++c) {
        AdvStringGrid2->setItem(0, c, Cell(heads[c]));
        AdvStringGrid2->setColumnWidth(c, widths[c]);
    }
    p2->addWidget(AdvStringGrid2, 1);
    auto* gl = new QVBoxLayout;
    Button4 = FormButton(TabSheet2, "Button4", QStringLiteral("<<地面线定义(&D)"));
    Button4->setToolTip(QStringLiteral("将与横断面相交的折线定义为地面线"));
    Button33 = FormButton(TabSheet2, "Button33", QStringLiteral(">>地面线释放(&S)"));
    Button35 = FormButton(TabSheet2, "Button35", QStringLiteral("地面线删除(&S)"));
    Button36 = FormButton(TabSheet2, "Button36", QStringLiteral("地面线清空(&Q)"));
    Button34 = FormButton(TabSheet2, "Button34", QStringLiteral("地面线追加(&Z)"));
    Button20 = FormButton(TabSheet2, "Button20", QStringLiteral("土方量计算表(&J)"));
    for (QPushButton* b : {Button4, Button34, Button33, Button35, Button36, Button20})
        gl->addWidget(b);
    gl->addStretch();
    p2->addLayout(gl);
    PageControl1->addTab(TabSheet2, QStringLiteral("地面线及施工线"));
    AdvStringGrid2->setItemDelegateForColumn(3, new DateCellDelegate(AdvStringGrid2));
    ColorBoxLink = new TColorBoxLink(this);
    AdvStringGrid2->setItemDelegateForColumn(4, ColorBoxLink);
    PopupMenu2 = new QMenu(AdvStringGrid2);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu2->addAction(QStringLiteral("追加"), this, [this] { N4Click(); });
    PopupMenu2->addAction(QStringLiteral("释放"), this, [this] { N12Click(); });
    PopupMenu2->addAction(QStringLiteral("删除"), this, [this] { N5Click(); });
    PopupMenu2->addAction(QStringLiteral("清空"), this, [this] { N7Click(); });
    PopupMenu2->addAction(QStringLiteral("全选"), this, [this] { SetAllGroundLinesEnabled(true); });
    PopupMenu2->addAction(QStringLiteral("全不选"), this, [this] { SetAllGroundLinesEnabled(false); });
    AdvStringGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(AdvStringGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(AdvStringGrid2->viewport()->mapToGlobal(p)); });
    connect(AdvStringGrid2, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int col) { AdvStringGrid2DblClickCell(row, col); });
    connect(AdvStringGrid2, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (it->column() == 4 && it->row() > 0)
            PaintColorCell(it->row());
    });

    // Page "土石方量计算".
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* p3 = new QHBoxLayout(TabSheet3);
    auto* opts = new QVBoxLayout;
    p3->addLayout(opts, 1);
    RadioGroup2 = NewRadioGroup(TabSheet3, opts, "RadioGroup2", QStringLiteral("断面选取"),
                                {QStringLiteral("框选断面"), QStringLiteral("页面所有断面")}, 1);
    auto* of = new QFormLayout;
    opts->addLayout(of);
    SpinEdit2 = new QSpinBox(TabSheet3);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(1, 100);
    SpinEdit2->setValue(1);
    of->addRow(QStringLiteral("期数："), SpinEdit2);
    CheckBox10 = NewCheck(TabSheet3, "CheckBox10", QStringLiteral("超出后使用最后一期"));
    of->addRow(CheckBox10);
    RadioGroup4 = NewRadioGroup(TabSheet3, opts, "RadioGroup4", QStringLiteral("体积计算方法"),
                                {QStringLiteral("平均断面法"), QStringLiteral("棱台法")}, 0);
    auto* of2 = new QFormLayout;
    opts->addLayout(of2);
    CheckBox12 = NewCheck(TabSheet3, "CheckBox12", QStringLiteral("分段计量"));
    CheckBox12->setChecked(true);
    of2->addRow(CheckBox12);
    Edit16 = NewEdit(TabSheet3, "Edit16", QStringLiteral("50"));
    of2->addRow(QStringLiteral("超出距离："), Edit16);
    Edit11 = NewEdit(TabSheet3, "Edit11", QStringLiteral("0.2"));
    of2->addRow(QStringLiteral("清表厚度："), Edit11);
    CheckBox7 = NewCheck(TabSheet3, "CheckBox7", QStringLiteral("填方清表"));
    CheckBox8 = NewCheck(TabSheet3, "CheckBox8", QStringLiteral("挖方清表"));
    CheckBox7->setChecked(true);
    CheckBox8->setChecked(true);
    of2->addRow(CheckBox7);
    of2->addRow(CheckBox8);
    CheckBox11 = NewCheck(TabSheet3, "CheckBox11", QStringLiteral("施工线按日期统计"));
    of2->addRow(CheckBox11);
    auto* days = new QHBoxLayout;
    Edit15 = NewEdit(TabSheet3, "Edit15", QStringLiteral("10"));
    days->addWidget(Edit15);
    days->addWidget(new QLabel(QStringLiteral("天"), TabSheet3));
    of2->addRow(QStringLiteral("一期范围："), days);
    opts->addStretch();
    auto* qb = new QVBoxLayout;
    p3->addLayout(qb);
    Button24 = FormButton(TabSheet3, "Button24", QStringLiteral("土石方数量表I(&I)"));
    Button30 = FormButton(TabSheet3, "Button30", QStringLiteral("土石方数量表II(&L)"));
    Button25 = FormButton(TabSheet3, "Button25", QStringLiteral("清除表土数量表(&Q)"));
    Button27 = FormButton(TabSheet3, "Button27", QStringLiteral("分期施工数量表(&F)"));
    for (QPushButton* b : {Button24, Button30, Button25, Button27})
        qb->addWidget(b);
    Button8 = FormButton(TabSheet3, "Button8", QStringLiteral("地面线三维坐标表(&D)"));
    Button26 = FormButton(TabSheet3, "Button26", QStringLiteral("坡口坡脚图(&U)"));
    Button23 = FormButton(TabSheet3, "Button23", QStringLiteral("坡口坡脚坐标表(&P)"));
    for (QPushButton* b : {Button8, Button26, Button23})
        qb->addWidget(b);
    auto* adjust = new QHBoxLayout;
    adjust->addWidget(new QLabel(QStringLiteral("高程调整："), TabSheet3));
    Edit12 = NewEdit(TabSheet3, "Edit12", QStringLiteral("0.5"));
    adjust->addWidget(Edit12);
    Button6 = FormButton(TabSheet3, "Button6", QStringLiteral("高程调整(&T)"));
    adjust->addWidget(Button6);
    qb->addLayout(adjust);
    qb->addStretch();
    PageControl1->addTab(TabSheet3, QStringLiteral("土石方量计算"));

    // Page "断面图排列及输出".
    TabSheet6 = new QWidget;
    TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
    auto* p6 = new QVBoxLayout(TabSheet6);
    auto* arrange = new QGroupBox(QStringLiteral("断面图排列"), TabSheet6);
    auto* af = new QFormLayout(arrange);
    SpinEdit1 = new QSpinBox(arrange);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 100);
    SpinEdit3 = new QSpinBox(arrange);
    SpinEdit3->setObjectName(QStringLiteral("SpinEdit3"));
    SpinEdit3->setRange(1, 100);
    Button28 = FormButton(arrange, "Button28", QStringLiteral("按行排列"));
    Button32 = FormButton(arrange, "Button32", QStringLiteral("按列排列"));
    af->addRow(QStringLiteral("行数："), SpinEdit1);
    af->addRow(Button28);
    af->addRow(QStringLiteral("列数："), SpinEdit3);
    af->addRow(Button32);
    p6->addWidget(arrange);
    auto* sheets = new QGroupBox(QStringLiteral("断面图分页"), TabSheet6);
    auto* sf = new QFormLayout(sheets);
    auto* scale = new QHBoxLayout;
    scale->addWidget(new QLabel(QStringLiteral("1 ： "), sheets));
    Edit13 = NewEdit(sheets, "Edit13", QStringLiteral("500"));
    scale->addWidget(Edit13);
    sf->addRow(QStringLiteral("比例："), scale);
    ComboBox3 = new QComboBox(sheets);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->addItems(
        {QStringLiteral("A0"), QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4")});
    ComboBox3->setCurrentIndex(3);
    sf->addRow(QStringLiteral("图纸大小："), ComboBox3);
    ComboBox4 = new QComboBox(sheets);
    ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
    ComboBox4->addItems({QStringLiteral("米（m）"), QStringLiteral("厘米（cm）"), QStringLiteral("毫米（mm）")});
    sf->addRow(QStringLiteral("图纸单位："), ComboBox4);
    Edit17 = NewEdit(sheets, "Edit17", QStringLiteral("XX高速公路XX段"));
    sf->addRow(QStringLiteral("工程名称："), Edit17);
    Edit18 = NewEdit(sheets, "Edit18", QStringLiteral("XX省路桥集团XX公司"));
    sf->addRow(QStringLiteral("建设单位："), Edit18);
    Edit19 = NewEdit(sheets, "Edit19", QStringLiteral("XX省路桥建设集团XX公司"));
    sf->addRow(QStringLiteral("施工单位："), Edit19);
    Edit20 = NewEdit(sheets, "Edit20", QStringLiteral("SV-4"));
    sf->addRow(QStringLiteral("图号："), Edit20);
    DateTimePicker1 = new QDateEdit(QDate::currentDate(), sheets);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    sf->addRow(QStringLiteral("日期："), DateTimePicker1);
    Button31 = FormButton(sheets, "Button31", QStringLiteral("输出到新页面"));
    Button29 = FormButton(sheets, "Button29", QStringLiteral("输出到AutoCAD"));
    auto* sb = new QHBoxLayout;
    sb->addWidget(Button31);
    sb->addWidget(Button29);
    sf->addRow(sb);
    p6->addWidget(sheets);
    auto* textBox = new QGroupBox(QStringLiteral("字体大小统一修改"), TabSheet6);
    auto* tf = new QHBoxLayout(textBox);
    tf->addWidget(new QLabel(QStringLiteral("字体大小："), textBox));
    Edit14 = NewEdit(textBox, "Edit14", QStringLiteral("1"));
    Button37 = FormButton(textBox, "Button37", QStringLiteral("缺省"));
    Button38 = FormButton(textBox, "Button38", QStringLiteral("字体大小修改"));
    tf->addWidget(Edit14);
    tf->addWidget(Button37);
    tf->addWidget(Button38);
    p6->addWidget(textBox);
    p6->addStretch();
    PageControl1->addTab(TabSheet6, QStringLiteral("断面图排列及输出"));
    connect(Button28, &QPushButton::clicked, this, [this] { Button28Click(0); });
    connect(Button32, &QPushButton::clicked, this, [this] { Button28Click(100); });
    connect(Button37, &QPushButton::clicked, this, [this] { Button37Click(); });
    connect(Button38, &QPushButton::clicked, this, [this] { Button38Click(); });
    connect(Button24, &QPushButton::clicked, this, [this] { Button24Click(100); });
    connect(Button25, &QPushButton::clicked, this, [this] { Button24Click(101); });
    connect(Button27, &QPushButton::clicked, this, [this] { Button24Click(102); });
    connect(Button30, &QPushButton::clicked, this, [this] { Button24Click(103); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button24Click(96); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button24Click(97); });
    connect(Button26, &QPushButton::clicked, this, [this] { Button24Click(98); });
    connect(Button23, &QPushButton::clicked, this, [this] { Button24Click(99); });
    connect(Button31, &QPushButton::clicked, this, [this] { Button29Click(99); });
    connect(Button29, &QPushButton::clicked, this, [this] { Button29Click(100); });
    connect(Button20, &QPushButton::clicked, this, [this] { Button20Click(); });
    connect(Button21, &QPushButton::clicked, this, [this] { Button21Click(100); });
    connect(Button22, &QPushButton::clicked, this, [this] { Button21Click(0); });

    Button1 = FormButton(this, "Button1", QStringLiteral("确定(&O)"));
    Button1->setDefault(true);
    Button15 = FormButton(this, "Button15", QStringLiteral("关闭(&C)"));
    Button16 = FormButton(this, "Button16", QStringLiteral("帮助(&H)"));
    QObject::connect(Button16, &QPushButton::clicked, this, [] { ShowFormHelp(kRouteHelp); });
    root->addLayout(ButtonRow({Button1, Button15, Button16}));

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
    connect(Button19, &QPushButton::clicked, this, [this] { Button19Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(btnCreateSec, &QPushButton::clicked, this, [this] { btnCreateSecClick(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(CheckBox9, &QCheckBox::toggled, this, [this] { CheckBox9Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button11Click(100); });
    connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(101); });
    connect(Button17, &QPushButton::clicked, this, [this] { Button11Click(102); });
    connect(Button14, &QPushButton::clicked, this, [this] { Button11Click(103); });
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    connect(Button13, &QPushButton::clicked, this, [this] { SortPoints(1); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button33, &QPushButton::clicked, this, [this] { N12Click(); });
    connect(Button35, &QPushButton::clicked, this, [this] { N5Click(); });
    connect(Button36, &QPushButton::clicked, this, [this] { N7Click(); });
    connect(Button34, &QPushButton::clicked, this, [this] { N4Click(); });
    BuildDataPage();
}

template <class F>
bool TYiBanCrossSection_Frm::Guarded(F&& f)
{
    try {
        return f();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONERROR);
    } catch (const std::exception& e) {
        ShowMessageBox(QString::fromUtf8(e.what()), MB_OK | MB_ICONERROR);
    }
    return false;
}

void TYiBanCrossSection_Frm::FormInitialize()
{
    if (Olines.size() < 2)
        return;
    IsMode = GetBoolean(Olines[1].lineStr, QStringLiteral("IsMode="), false);
    FOpenedHead = Olines[1];
    PageControl1->setCurrentIndex(0);
    CrossSection->SetDataOLines(Olines);
    TFormCrossSection& cs = *CrossSection;
    QString help;
    if (IsMode) {
        setWindowTitle(QStringLiteral("连续横断面"));
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), false);
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), false);
        Button22->hide();
        Label1->setText(QStringLiteral("起始桩号："));
        Label6->show();
        Edit4->show();
        Edit1->setText(cs.GetStartK());
        Edit4->setText(cs.GetEndK());
        CheckBox4->hide();
        Label9->show();
        Edit9->show();
        GroupCreateSec->show();
        help = QStringLiteral("Rtf/连续横断面.rtf");
    } else {
        setWindowTitle(QStringLiteral("单一横断面"));
        Edit1->setText(cs.GetK());
        GroupCreateSec->hide();
        help = QStringLiteral("Rtf/单一横断面.rtf");
    }
    // A missing help file leaves the help empty; the form stays usable.
    QFile file(FindFileNoCase(HostAppPath(), help));
    RichEdit1->setPlainText(file.open(QIODevice::ReadOnly) ? ReadRichText(file.readAll()) : QString());
    RichEdit1->setReadOnly(true);

    Edit2->setText(FloatToStr(cs.GetMidH()));
    Edit8->setText(FormatFixed(cs.GetTextH(), 2));
    Edit21->setText(FloatToStr(cs.StoredDMXBaoLiu()));
    CheckBox1->setChecked(cs.GetIsShowPt());
    CheckBox2->setEnabled(CheckBox1->isChecked());
    CheckBox2->setChecked(cs.GetIsShowPtName());
    CheckBox4->setChecked(cs.GetIsShowPtHAndL());
    ComboBox2->setCurrentIndex(std::clamp(cs.GetDMXYanShenMode(), 0, 2));
    CheckBox3->setChecked(cs.GetIsCaculatePoint());
    CheckBox5->setChecked(cs.GetIsShowPoDu());
    CheckBox6->setChecked(cs.GetIsAlwaysTrimedOrg());
    CheckBox9->setChecked(cs.GetIsShowSanDian());
    CheckBox13->setChecked(cs.GetIsTrimedDiMianXian());
    CheckBox13->setEnabled(!CheckBox9->isChecked());

    AdvStringGrid1->setRowCount(1);
    for (qsizetype i = 1; i < cs.FPtOLines.size(); ++i)
        AddPointRow(int(i),
                    GetString(cs.FPtOLines[i].lineStr, QStringLiteral("PtName="), QStringLiteral("P%1").arg(i)));
    AdvStringGrid2->setRowCount(1);
    for (qsizetype i = 1; i < cs.FDiMianOLinesSet.size(); ++i)
        AddGroundLineRow(int(i), cs.FDiMianOLinesSet[i]);
}

void TYiBanCrossSection_Frm::AddPointRow(int index, const QString& name)
{
    const int row = AdvStringGrid1->rowCount();
    AdvStringGrid1->setRowCount(row + 1);
    AdvStringGrid1->setVerticalHeaderItem(row, Cell(QString())); // a blank drag handle
    AdvStringGrid1->setItem(row, 0, Cell(QString::number(index)));
    AdvStringGrid1->setItem(row, 1, Cell(name));
}

void TYiBanCrossSection_Frm::AddGroundLineRow(int index, const TOLines& g)
{
    const int row = AdvStringGrid2->rowCount();
    AdvStringGrid2->setRowCount(row + 1);
    const QString s = g.size() > 1 ? g[1].lineStr : QString();
    const QSignalBlocker quiet(AdvStringGrid2);
    auto* number = Cell(QString::number(index));
    number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    AdvStringGrid2->setItem(row, 0, number);
    auto* check = Cell(QString());
    check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    check->setCheckState(GetBoolean(s, QStringLiteral("IsEnable="), false) ? Qt::Checked : Qt::Unchecked);
    AdvStringGrid2->setItem(row, 1, check);
    AdvStringGrid2->setItem(row, 2,
                            Cell(GetString(s, QStringLiteral("Name="), kGroundDefault + QString::number(index))));
    const double today = DateToSerial(QDate::currentDate());
    AdvStringGrid2->setItem(
        row, 3,
        Cell(SerialToDate(GetDouble(s, QStringLiteral("Date="), today)).toString(QStringLiteral("yyyy/MM/dd"))));
    AdvStringGrid2->setItem(row, 4, Cell(ColorToString(g.size() > 1 ? g[1].LineColor : 0)));
    auto* query = Cell(QStringLiteral("查询..."));
    query->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    AdvStringGrid2->setItem(row, 5, query);
    PaintColorCell(row);
}

void TYiBanCrossSection_Frm::PaintColorCell(int row)
{
    QTableWidgetItem* it = AdvStringGrid2->item(row, 4);
    if (!it)
        return;
    const QSignalBlocker quiet(AdvStringGrid2);
    TColor c = 0;
    if (TryStringToColor(it->text(), c))
        it->setBackground(QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
    else
        it->setBackground(QBrush());
}

bool TYiBanCrossSection_Frm::SaveDesignOlines(TOLines& out)
{
    out.clear();
    TFormCrossSection& cs = *CrossSection;
    const double midH = FieldValue(Edit2);
    const double textH = FieldValue(Edit8);
    const double baoLiu = FieldValue(Edit21);
    if (IsMode) {
        TCenterLineCalculate route;
        if (!route.GetFromActiveCs1605Olines())
            throw TarvolaError(QStringLiteral("线路中线对象有误，无法计算桩号"));
        if (route.RoutePosOf(TChainage(Edit1->text())).Metres() > route.RoutePosOf(TChainage(Edit4->text())).Metres())
            throw TarvolaError(QStringLiteral("终止桩号小于起始桩号，请修改"));
    }
    TOLines o = cs.FDesignOLines;
    if (o.size() < 2)
        return false;
    for (qsizetype i = 1; i < o.size(); ++i)
        Parse(o[i].lineStr, QStringLiteral("org="), QStringLiteral("1"));
    QString& s = o[1].lineStr;
    Parse(s, QStringLiteral("IsMode="), BoolText(IsMode));
    if (!IsMode) {
        Parse(s, QStringLiteral("K="), Edit1->text());
        double designH = midH;
        try {
            TZDMCalculate zdm;
            zdm.GetDataFromActiveZdmOlines();
            designH = midH + SectionDesignHeightOfK(zdm, Edit1->text());
        } catch (const std::exception& e) {
            const QString msg = dynamic_cast<const TarvolaError*>(&e) ? static_cast<const TarvolaError&>(e).message()
                                                                      : QString::fromUtf8(e.what());
            const QString q =
                QStringLiteral("设计高程计算失败，是否采用假定高程 0 m ？\r错误信息:“") + msg + QStringLiteral("”");
            if (ShowMessageBox(q, MB_YESNO | MB_ICONQUESTION) != IDYES)
                return false;
            designH = midH;
        }
        Parse(s, QStringLiteral("DesignH="), Fixed(designH));
    } else {
        Parse(s, QStringLiteral("StartK="), Edit1->text());
        Parse(s, QStringLiteral("EndK="), Edit4->text());
    }
    Parse(s, QStringLiteral("MidH="), Fixed(midH));
    Parse(s, QStringLiteral("IsShowPt="), BoolText(CheckBox1->isChecked()));
    Parse(s, QStringLiteral("IsShowPtName="), BoolText(CheckBox2->isChecked()));
    Parse(s, QStringLiteral("IsShowPtHAndL="), BoolText(CheckBox4->isChecked()));
    Parse(s, QStringLiteral("TextH="), Fixed(textH));
    Parse(s, QStringLiteral("DMXYanShenMode="), QString::number(ComboBox2->currentIndex()));
    Parse(s, QStringLiteral("IsCaculatePoint="), BoolText(CheckBox3->isChecked()));
    Parse(s, QStringLiteral("IsShowPoDu="), BoolText(CheckBox5->isChecked()));
    Parse(s, QStringLiteral("IsAlwaysTrimedOrg="), BoolText(CheckBox6->isChecked()));
    Parse(s, QStringLiteral("IsShowSanDian="), BoolText(CheckBox9->isChecked()));
    Parse(s, QStringLiteral("IsTrimedDiMianXian="), BoolText(CheckBox13->isChecked()));
    Parse(s, QStringLiteral("DMXBaoLiu="), Fixed(baoLiu));
    out = o;
    return true;
}

TOLinesSet TYiBanCrossSection_Frm::SaveDiMianOlinesSet() const
{
    const TOLinesSet& set = CrossSection->FDiMianOLinesSet;
    TOLinesSet out{TOLines{}};
    for (int r = 1; r < AdvStringGrid2->rowCount(); ++r) {
        const int index = AdvStringGrid2->item(r, 0)->text().toInt();
        if (index < 1 || index >= set.size())
            continue;
        TOLines g = set[index];
        if (g.size() < 2)
            continue;
        const QString dateText = AdvStringGrid2->item(r, 3)->text();
        const QDate date = QDate::fromString(dateText, QStringLiteral("yyyy/MM/dd"));
        if (!date.isValid())
            throw EConvertError(QStringLiteral("“%1”不是有效的日期").arg(dateText));
        const TColor color = StringToColor(AdvStringGrid2->item(r, 4)->text());
        Parse(g[1].lineStr, QStringLiteral("IsEnable="),
              BoolText(AdvStringGrid2->item(r, 1)->checkState() == Qt::Checked));
        Parse(g[1].lineStr, QStringLiteral("Name="), AdvStringGrid2->item(r, 2)->text());
        Parse(g[1].lineStr, QStringLiteral("Date="), Fixed(DateToSerial(date)));
        for (qsizetype i = 1; i < g.size(); ++i)
            g[i].LineColor = color;
        out.append(g);
    }
    return out;
}

TOLines TYiBanCrossSection_Frm::SavePtOlines() const
{
    const TOLines& pts = CrossSection->FPtOLines;
    TOLines out;
    for (int r = 1; r < AdvStringGrid1->rowCount(); ++r) {
        const int index = AdvStringGrid1->item(r, 0)->text().toInt();
        if (index < 1 || index >= pts.size())
            continue;
        TLine l = pts[index];
        Parse(l.lineStr, QStringLiteral("PtName="), AdvStringGrid1->item(r, 1)->text());
        l.lsDeleted = true;
        TOlinesHelper::AddLine(out, l);
    }
    return out;
}

bool TYiBanCrossSection_Frm::FormSave()
{
    TOLines design;
    if (!SaveDesignOlines(design))
        return false;
    const TOLinesSet ground = SaveDiMianOlinesSet();
    const TOLines pts = SavePtOlines();
    CrossSection->FDesignOLines = design;
    CrossSection->FDiMianOLinesSet = ground;
    CrossSection->FPtOLines = pts;
    Olines = CrossSection->GetDataOlines();
    return true;
}

bool TYiBanCrossSection_Frm::RunOk()
{
    for (QLineEdit* e : {Edit4, Edit1}) {
        if (!IsFloatStr(e->text())) {
            ShowMessageBox(QStringLiteral("桩号\"") + e->text() + QStringLiteral("\"不可用，请修改"));
            return false;
        }
    }
    if (!FormSave())
        return false;
    CommitPageChanges();
    accept();
    return true;
}

bool TYiBanCrossSection_Frm::Button1Click()
{
    if (FDataPageShown) {
        Guarded([this] { return AcceptDiMianData(); });
        return false;
    }
    return Guarded([this] { return RunOk(); });
}

void TYiBanCrossSection_Frm::Button15Click()
{
    if (FDataPageShown)
        LeaveDataPage();
    else
        reject();
}

void TYiBanCrossSection_Frm::Button19Click() { Edit8->setText(FormatFixed(ViewerLengthToUser(20), 2)); }

bool TYiBanCrossSection_Frm::Button7Click()
{
    return Guarded([this] {
        CrossSection->MovedBasePt(FieldValue(Edit6), FieldValue(Edit7));
        return RunOk();
    });
}

bool TYiBanCrossSection_Frm::Button2Click()
{
    return Guarded([this] {
        CrossSection->SetBasetPtToCenter();
        return RunOk();
    });
}

bool TYiBanCrossSection_Frm::Button3Click()
{
    return Guarded([this] {
        TOLinesSet found = UsableObjectsInRange(kPointAnnotationKind, Olines);
        if (found.size() < 2) {
            ShowMessageBox(QStringLiteral("没有发现与该对象相交的指示线，定义失败！"));
            return false;
        }
        if (found.size() > 2) {
            ShowMessageBox(QStringLiteral("只能有一条指示线与该对象相交，定义失败！"));
            return false;
        }
        CrossSection->SetBasePt(GetLineStartPoint(found[1][1]));
        // The indicator leaves the page only when the section is stored.
        if (!IsPendingDeletion(found[1]))
            FPendingDelete.append(found[1]);
        return RunOk();
    });
}

bool TYiBanCrossSection_Frm::btnCreateSecClick()
{
    return Guarded([this] {
        // The section is made from the stored template only.
        if (!FormSave())
            return false;
        TCrossSection section;
        section.SetDataOLines(Olines);
        section.SetK(edtCreateSecK->text());
        section.SetIsMode(false);
        section.CalculateSectionDesignHActive1602();
        TempDrawOlines = section.GetDataOlines();
        TemOrgPt = TOlinesHelper::GetCenterPoint(TempDrawOlines);
        IsAddGrid = true;
        CommitPageChanges();
        accept();
        return true;
    });
}

void TYiBanCrossSection_Frm::CheckBox1Click() { CheckBox2->setEnabled(CheckBox1->isChecked()); }
void TYiBanCrossSection_Frm::CheckBox9Click() { CheckBox13->setEnabled(!CheckBox9->isChecked()); }

bool TYiBanCrossSection_Frm::IsPendingDeletion(const TOLines& o) const
{
    for (qsizetype i = 1; i < FPendingDelete.size(); ++i)
        if (FPendingDelete[i].size() > 1 && o.size() > 1 && IsSameLineWithProperty(FPendingDelete[i][1], o[1]))
            return true;
    return false;
}

void TYiBanCrossSection_Frm::CommitPageChanges()
{
    const TPageStoreRollback keepPage;
    for (qsizetype i = 1; i < FPendingDelete.size(); ++i)
        if (FPendingDelete[i].size() > 1)
            DeleteMylinesOlinesOfLine(FPendingDelete[i][1]);
    for (qsizetype i = 1; i < FPendingAppend.size(); ++i)
        AppendOlinesToMylines(FPendingAppend[i]);
    FPendingDelete = TOLinesSet{TOLines{}};
    FPendingAppend = TOLinesSet{TOLines{}};
}

// ---- calculation points -------------------------------------------------------

TOLines TYiBanCrossSection_Frm::IndicatorPoints(const TOLines& existing, bool& found)
{
    TOLines out;
    const TOLinesSet indicators = UsableObjectsInRange(kPointAnnotationKind, CrossSection->FDesignOLines);
    found = indicators.size() > 1;
    if (!found) {
        ShowMessageBox(QStringLiteral("没有发现与该对象相交的指示线，定义失败！"));
        return out;
    }
    for (qsizetype k = 1; k < indicators.size(); ++k) {
        if (indicators[k].size() < 2)
            continue;
        const TUserDefPoint p = GetLineStartPoint(indicators[k][1]);
        bool known = false;
        for (qsizetype i = 1; i < existing.size() && !known; ++i)
            known = IsCirclePoint(existing[i]) && IsSamePoint(existing[i].po, p);
        if (!known)
            TOlinesHelper::AddLine(out, CreateCircleLine(p, 0.04));
        if (!IsPendingDeletion(indicators[k]))
            FPendingDelete.append(indicators[k]);
    }
    return out;
}

void TYiBanCrossSection_Frm::Button11Click(int tag)
{
    TFormCrossSection& cs = *CrossSection;
    QString prefix = QStringLiteral("P");
    TOLines added;
    bool found = true;
    switch (tag) {
    case 100:
        added = IndicatorPoints(TOLines{}, found);
        // A failed pick keeps the points there are.
        if (!found)
            return;
        cs.FPtOLines.clear();
        break;
    case 101: added = IndicatorPoints(cs.FPtOLines, found); break;
    case 102:
        prefix = QStringLiteral("S");
        added = GetVertexMarkOlines(cs.FDesignOLines);
        break;
    case 103: {
        prefix = QStringLiteral("D");
        TOLines joined;
        for (qsizetype g = 1; g < cs.FDiMianOLinesSet.size(); ++g) {
            const TOLines& line = cs.FDiMianOLinesSet[g];
            if (line.size() > 1 && GetBoolean(line[1].lineStr, QStringLiteral("IsEnable="), false))
                for (qsizetype i = 1; i < line.size(); ++i)
                    TOlinesHelper::AddLine(joined, line[i]);
        }
        added = GetVertexMarkOlines(joined);
        break;
    }
    default: return;
    }
    int count = int(cs.FPtOLines.size()) - 1;
    if (count <= 0) {
        count = 0;
        AdvStringGrid1->setRowCount(1);
    }
    for (qsizetype c = 1; c < added.size(); ++c) {
        TOlinesHelper::AddLine(cs.FPtOLines, added[c]);
        const int index = count + int(c);
        AddPointRow(index, GetString(added[c].lineStr, QStringLiteral("PtName="), prefix + QString::number(index)));
    }
    if (const auto& host = ObjectDispatchHost(); host.RedrawMainWindow)
        host.RedrawMainWindow();
}

void TYiBanCrossSection_Frm::Button12Click() { AdvStringGrid1->setRowCount(1); }

void TYiBanCrossSection_Frm::SortPoints(int column)
{
    const int rows = AdvStringGrid1->rowCount();
    QList<std::pair<QString, QString>> data;
    for (int r = 1; r < rows; ++r)
        data.append({AdvStringGrid1->item(r, 0)->text(), AdvStringGrid1->item(r, 1)->text()});
    std::stable_sort(data.begin(), data.end(), [column](const auto& a, const auto& b) {
        const QString& x = column == 0 ? a.first : a.second;
        const QString& y = column == 0 ? b.first : b.second;
        bool okX = false, okY = false;
        const double nx = x.toDouble(&okX), ny = y.toDouble(&okY);
        if (okX && okY)
            return nx < ny;
        return x < y;
    });
    for (int r = 1; r < rows; ++r) {
        AdvStringGrid1->item(r, 0)->setText(data[r - 1].first);
        AdvStringGrid1->item(r, 1)->setText(data[r - 1].second);
    }
}

void TYiBanCrossSection_Frm::MovePointRow(int from, int to)
{
    QHeaderView* handles = AdvStringGrid1->verticalHeader();
    {
        const QSignalBlocker quiet(handles);
        handles->moveSection(to, from);
    }
    // The header row stays first.
    if (from < 1 || to < 1 || from >= AdvStringGrid1->rowCount() || to >= AdvStringGrid1->rowCount())
        return;
    QList<QTableWidgetItem*> row;
    for (int c = 0; c < AdvStringGrid1->columnCount(); ++c)
        row << AdvStringGrid1->takeItem(from, c);
    AdvStringGrid1->removeRow(from);
    AdvStringGrid1->insertRow(to);
    AdvStringGrid1->setVerticalHeaderItem(to, Cell(QString()));
    for (int c = 0; c < row.size(); ++c)
        AdvStringGrid1->setItem(to, c, row[c]);
}

void TYiBanCrossSection_Frm::N1Click()
{
    const int r = AdvStringGrid1->currentRow();
    if (r > 0)
        AdvStringGrid1->removeRow(r);
}

void TYiBanCrossSection_Frm::N6Click()
{
    for (int r = 1; r < AdvStringGrid1->rowCount(); ++r)
        AdvStringGrid1->item(r, 1)->setText(QStringLiteral("P") + AdvStringGrid1->item(r, 0)->text());
}

void TYiBanCrossSection_Frm::N10Click()
{
    const QList<QTableWidgetSelectionRange> ranges = AdvStringGrid1->selectedRanges();
    if (ranges.isEmpty())
        return;
    const QTableWidgetSelectionRange& r = ranges.first();
    QStringList rows;
    for (int row = r.topRow(); row <= r.bottomRow(); ++row) {
        QStringList cells;
        for (int col = r.leftColumn(); col <= r.rightColumn(); ++col) {
            const QTableWidgetItem* it = AdvStringGrid1->item(row, col);
            cells << (it ? it->text() : QString());
        }
        rows << cells.join(QLatin1Char('\t'));
    }
    QGuiApplication::clipboard()->setText(rows.join(QStringLiteral("\r\n")));
}

void TYiBanCrossSection_Frm::N11Click()
{
    const QList<QTableWidgetSelectionRange> ranges = AdvStringGrid1->selectedRanges();
    int top = AdvStringGrid1->currentRow(), left = AdvStringGrid1->currentColumn();
    if (!ranges.isEmpty()) {
        top = ranges.first().topRow();
        left = ranges.first().leftColumn();
    }
    if (top < 1 || left < 0)
        return;
    QString text = QGuiApplication::clipboard()->text();
    text.remove(QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    const QStringList rows = text.split(QLatin1Char('\n'));
    for (int i = 0; i < rows.size() && top + i < AdvStringGrid1->rowCount(); ++i) {
        const QStringList cells = rows[i].split(QLatin1Char('\t'));
        for (int j = 0; j < cells.size(); ++j)
            if (left + j == 1)
                AdvStringGrid1->item(top + i, 1)->setText(cells[j]);
    }
}

// ---- ground lines -------------------------------------------------------------

void TYiBanCrossSection_Frm::Button4Click()
{
    TFormCrossSection& cs = *CrossSection;
    auto untaken = [this](const TOLinesSet& s) {
        TOLinesSet out{TOLines{}};
        for (qsizetype k = 1; k < s.size(); ++k)
            if (!IsPendingDeletion(s[k]))
                out.append(s[k]);
        return out;
    };
    TOLinesSet found = untaken(UsableObjectsInRange(kPolyLineKind, cs.FDesignOLines));
    if (found.size() < 2)
        found = untaken(GetOlinesSetOfUseTypeInFrame(cs.FDesignOLines, kPolyLineKind));
    if (found.size() < 2) {
        ShowMessageBox(QStringLiteral("没有发现与该对象相交或框选的折线，定义失败！"));
        return;
    }
    if (found.size() > 2) {
        ShowMessageBox(QStringLiteral("只能有一条折线与该对象相交，定义失败！"));
        return;
    }
    if (cs.FDiMianOLinesSet.isEmpty()) {
        cs.FDiMianOLinesSet.append(TOLines{});
        AdvStringGrid2->setRowCount(1);
    }
    cs.FDiMianOLinesSet.append(found[1]);
    const int n = int(cs.FDiMianOLinesSet.size()) - 1;
    AddGroundLineRow(n, found[1]);
    AdvStringGrid2->item(AdvStringGrid2->rowCount() - 1, 1)->setCheckState(Qt::Checked);
    // The polyline leaves the page when the section is stored.
    FPendingDelete.append(found[1]);
}

void TYiBanCrossSection_Frm::N12Click()
{
    const int r = AdvStringGrid2->currentRow();
    if (r < 1)
        return;
    const int index = AdvStringGrid2->item(r, 0)->text().toInt();
    const TOLinesSet& set = CrossSection->FDiMianOLinesSet;
    if (index >= 1 && index < set.size()) {
        TOLines plain = set[index];
        InitializeOlinesProperty(plain);
        for (qsizetype i = 1; i < plain.size(); ++i) {
            plain[i].LineGroupUseType = kPolyLineKind;
            plain[i].LineColor = 0;
        }
        FPendingAppend.append(plain);
    }
    N5Click();
}

void TYiBanCrossSection_Frm::N5Click()
{
    const int r = AdvStringGrid2->currentRow();
    if (r > 0)
        AdvStringGrid2->removeRow(r);
}

void TYiBanCrossSection_Frm::N7Click() { AdvStringGrid2->setRowCount(1); }

void TYiBanCrossSection_Frm::SetAllGroundLinesEnabled(bool on)
{
    for (int r = 1; r < AdvStringGrid2->rowCount(); ++r)
        AdvStringGrid2->item(r, 1)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// ---- ground-line data page ------------------------------------------------------

namespace {

const QString kMsgGroundRefused = QStringLiteral("地面线数据含有多桩号");

} // namespace

void TYiBanCrossSection_Frm::BuildDataPage()
{
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    auto* p4 = new QVBoxLayout(TabSheet4);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("数据格式："), TabSheet4));
    ComboBox1 = new QComboBox(TabSheet4);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("三维坐标"), QStringLiteral("平距高程"), QStringLiteral("平距高差（中桩）")});
    head->addWidget(ComboBox1);
    Label13 = new QLabel(TabSheet4);
    Label13->setObjectName(QStringLiteral("Label13"));
    head->addWidget(Label13);
    head->addStretch();
    Label14 = new QLabel(QStringLiteral("桩号限差："), TabSheet4);
    Edit10 = NewEdit(TabSheet4, "Edit10", QStringLiteral("2"));
    CheckBox14 = NewCheck(TabSheet4, "CheckBox14", QStringLiteral("修改当前断面桩号"));
    head->addWidget(Label14);
    head->addWidget(Edit10);
    head->addWidget(CheckBox14);
    p4->addLayout(head);
    MemoFrame1 = new TMemoFrame(TabSheet4);
    MemoFrame1->setObjectName(QStringLiteral("MemoFrame1"));
    p4->addWidget(MemoFrame1, 1);
    PageControl1->addTab(TabSheet4, QStringLiteral("地面线或施工线数据"));
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet4), false);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
}

void TYiBanCrossSection_Frm::ShowDataPage()
{
    if (!FDataPageShown) {
        FTabsBeforeDataPage.clear();
        for (int i = 0; i < PageControl1->count(); ++i)
            FTabsBeforeDataPage.append(PageControl1->isTabVisible(i));
    }
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, PageControl1->widget(i) == TabSheet4);
    PageControl1->setCurrentWidget(TabSheet4);
    FDataPageShown = true;
}

void TYiBanCrossSection_Frm::LeaveDataPage()
{
    if (!FDataPageShown)
        return;
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, i < FTabsBeforeDataPage.size() && FTabsBeforeDataPage[i] &&
                                           PageControl1->widget(i) != TabSheet4);
    PageControl1->setCurrentWidget(TabSheet2);
    FDataPageShown = false;
}

void TYiBanCrossSection_Frm::SetDataFormat(int index)
{
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->setCurrentIndex(index);
}

void TYiBanCrossSection_Frm::N4Click()
{
    ShowDataPage();
    MemoFrame1->Clear();
    ActiveDiMianOlines.clear();
    FActiveDiMianIndex = 0;
    SetDataFormat(0);
    FLastDataMode = 0;
    ComboBox1Change();
}

void TYiBanCrossSection_Frm::AdvStringGrid2DblClickCell(int row, int col)
{
    if (row < 1 || col != 5 || row >= AdvStringGrid2->rowCount())
        return;
    const TOLinesSet& set = CrossSection->FDiMianOLinesSet;
    const int index = AdvStringGrid2->item(row, 0)->text().toInt();
    if (index < 1 || index >= set.size())
        return;
    ShowDataPage();
    AdvStringGrid2->setCurrentCell(row, col);
    ActiveDiMianOlines = set[index];
    FActiveDiMianIndex = index;
    const QString s = ActiveDiMianOlines.size() > 1 ? ActiveDiMianOlines[1].lineStr : QString();
    // A format that is none of the three opens as the default one.
    int format = 2;
    if (!TryTruncToInt(GetDouble(s, QStringLiteral("DataFormat="), 2), format) || format < 0 || format > 2)
        format = 2;
    SetDataFormat(format);
    FLastDataMode = format;
    ComboBox1Change();
}

bool TYiBanCrossSection_Frm::ComboBox1Change()
{
    const int index = ComboBox1->currentIndex();
    // The memo always shows the format the combo names: a failure chooses
    // the previous format again.
    const bool done = Guarded([&] {
        TOLines design;
        if (!SaveDesignOlines(design))
            return false;
        CrossSection->FDesignOLines = design;
        // A new ground line has nothing stored to convert: the text typed so
        // far stays as it is (and needs no route).
        if (ActiveDiMianOlines.size() > 1)
            MemoFrame1->SetLines(FormatDiMianXianData(*CrossSection, ActiveDiMianOlines, index));
        return true;
    });
    if (!done) {
        SetDataFormat(FLastDataMode);
        return false;
    }
    FLastDataMode = index;
    static const QStringList captions{QStringLiteral("三维坐标(X,Y,H)"), QStringLiteral("平距高程(L,H)"),
                                      QStringLiteral("平距高差(中桩)(L,DH)")};
    Label13->setText(captions.value(index));
    for (QWidget* w : std::initializer_list<QWidget*>{Label14, Edit10, CheckBox14})
        w->setVisible(index == 0);
    return true;
}

bool TYiBanCrossSection_Frm::AcceptDiMianData()
{
    TFormCrossSection& cs = *CrossSection;
    TOLines design;
    if (!SaveDesignOlines(design))
        return false;
    const int format = ComboBox1->currentIndex();
    const double limit = FieldValue(Edit10);
    cs.FDesignOLines = design;
    TOLines made;
    try {
        made = GetDiMianXianFromData(
            cs, MemoFrame1->Lines(), format, limit, CheckBox14->isChecked(),
            [](const QString& q) { return ShowMessageBox(q, MB_YESNO | MB_ICONQUESTION) == IDYES; });
    } catch (const TarvolaError& e) {
        // The user refused to take the nearest of several chainages.
        if (e.message() == kMsgGroundRefused)
            return false;
        throw;
    }
    if (made.size() < 2) {
        ShowMessageBox(QStringLiteral("地面线不能为空，请输入数据！"));
        return false;
    }
    Parse(made[1].lineStr, QStringLiteral("DataFormat="), QString::number(format));
    TOLinesSet& set = cs.FDiMianOLinesSet;
    if (FActiveDiMianIndex >= 1 && FActiveDiMianIndex < set.size()) {
        // The grid row keeps its check box, name, date and colour.
        set[FActiveDiMianIndex] = made;
    } else {
        if (set.isEmpty()) {
            set.append(TOLines{});
            AdvStringGrid2->setRowCount(1);
        }
        for (qsizetype i = 1; i < made.size(); ++i)
            made[i].LineColor = 0;
        set.append(made);
        FActiveDiMianIndex = int(set.size()) - 1;
        AddGroundLineRow(FActiveDiMianIndex, made);
        const int row = AdvStringGrid2->rowCount() - 1;
        AdvStringGrid2->item(row, 1)->setCheckState(Qt::Checked);
        AdvStringGrid2->item(row, 2)->setText(kGroundDefault + QString::number(row));
        AdvStringGrid2->item(row, 3)->setText(QDate::currentDate().toString(kDateFormat));
        AdvStringGrid2->setCurrentCell(row, 2);
    }
    ActiveDiMianOlines = made;
    if (cs.GetK() != Edit1->text())
        Edit1->setText(cs.GetK());
    LeaveDataPage();
    return true;
}

// ---- result tables ---------------------------------------------------------------

bool TYiBanCrossSection_Frm::SectionsForTables(int range, bool mode, TOLinesSet& out, TOLinesSet* pageCopies)
{
    TOLinesSet found{TOLines{}};
    if (range == 1)
        found = GetOlinesSetOfUseTypeWithFlagInFrame(Olines, kCrossSectionKind, QStringLiteral("IsModel="));
    else if (range == 2)
        found = GetMylinesOlinesSetOfUseTypeWithFlag(kCrossSectionKind, QStringLiteral("IsModel="));
    out = TOLinesSet{TOLines{}};
    TOLinesSet copies{TOLines{}};
    // The edited object, as it lies on the page, is replaced by its saved state.
    const TLine& edited = FOpenedHead;
    TOLines editedCopy;
    for (qsizetype i = 1; i < found.size(); ++i) {
        if (found[i].size() < 2 || GetBoolean(found[i][1].lineStr, QStringLiteral("IsMode="), false) != mode)
            continue;
        if (IsGeometricSameLine(found[i][1], edited) && found[i][1].lineStr == edited.lineStr) {
            editedCopy = found[i];
            continue;
        }
        out.append(found[i]);
        copies.append(found[i]);
    }
    // The tables are made from the section as edited: an edit that cannot
    // be stored stops the command instead of being left out.
    if (!FormSave())
        return false;
    out.append(Olines);
    copies.append(editedCopy);
    if (pageCopies)
        *pageCopies = copies;
    return true;
}

bool TYiBanCrossSection_Frm::PlaceTable(const TOLines& table)
{
    TempDrawOlines = table;
    TemOrgPt = {0, 0};
    IsAddGrid = true;
    CommitPageChanges();
    accept();
    return true;
}

bool TYiBanCrossSection_Frm::Button20Click()
{
    return Guarded([this] {
        TOLines design;
        if (!SaveDesignOlines(design))
            return false;
        const TOLinesSet ground = SaveDiMianOlinesSet();
        CrossSection->FDesignOLines = design;
        const TStrTable t = CreateSectionEarthworkTable(*CrossSection, ground);
        ShowStrArrayInExcel(t, int(t.size()), 15, QStringLiteral("土方量计算表"));
        return true;
    });
}

bool TYiBanCrossSection_Frm::Button21Click(int tag)
{
    return Guarded([this, tag] {
        TOLinesSet sections;
        const double dis = IsMode ? FieldValue(Edit9) : 0;
        if (!SectionsForTables(RadioGroup1->checkedId(), IsMode, sections))
            return false;
        TOLinesSet points{TOLines{}};
        for (qsizetype i = 1; i < sections.size(); ++i) {
            TCrossSection s;
            s.SetDataOLines(sections[i]);
            if (IsMode) {
                const TOLinesSet all = s.CalculateAllSectionCoordinateForActive1605And1602(s.PtOLines(), dis);
                for (qsizetype k = 1; k < all.size(); ++k)
                    points.append(all[k]);
            } else {
                TOLines pts = s.PtOLines();
                s.CalculateSectionCoordinateForActive1605And1602(pts);
                if (pts.size() > 1)
                    points.append(pts);
            }
        }
        SortOlinesSetByLineStr(points, QStringLiteral("LenDis="), 1, 1);
        if (tag == 100) {
            const TStrTable t = CreatePointCoordinateStrTable(points);
            ShowStrArrayInExcel(t, int(t.size()), 8, QStringLiteral("横断面三维坐标"));
            CommitPageChanges();
            accept();
            return true;
        }
        return PlaceTable(CreatePointCoordinateGridOlines(points, TMyDrawGrid().TextH()));
    });
}

bool TYiBanCrossSection_Frm::Button24Click(int tag)
{
    return Guarded([this, tag] {
        const double fenDuanDis = FieldValue(Edit16);
        const double clearDH = FieldValue(Edit11, TFieldKind::Size);
        // The height difference is read before anything is stored.
        const double dh = tag == 97 ? FieldValue(Edit12) : 0;
        TOLinesSet sections, pageCopies;
        if (!SectionsForTables(RadioGroup2->checkedId() == 0 ? 1 : 2, false, sections, &pageCopies))
            return false;
        TCrossSectionArray series;
        series.SetDataOlinesSet(sections);
        const double textH = ViewerLengthToUser(17);
        const int id = SpinEdit2->value();
        const int funType = RadioGroup4->checkedId() + 1;
        const bool useLast = CheckBox10->isChecked(), fenDuan = CheckBox12->isChecked();
        const QString empty = QStringLiteral("该期地面线数据为空，请重新选择地面线期数！");
        switch (tag) {
        case 96: {
            const TOLinesSet points = series.GetDiMianXianCoordinate(id, useLast);
            if (points.size() < 2) {
                ShowMessageBox(empty);
                return false;
            }
            const TStrTable t = CreateGroundLineCoordinateTable(points);
            ShowStrArrayInExcel(t, int(t.size()), 7, QStringLiteral("地面线三维坐标"));
            CommitPageChanges();
            accept();
            return true;
        }
        case 97: {
            // Each section is adjusted on its own and put back in place of
            // its own page object, so that no section takes a neighbour's place.
            TOLinesSet oldSet{TOLines{}}, newSet{TOLines{}};
            for (qsizetype i = 1; i < sections.size(); ++i) {
                if (pageCopies[i].size() < 2)
                    continue;
                TCrossSectionArray one;
                one.SetDataOlinesSet({TOLines{}, sections[i]});
                oldSet.append(pageCopies[i]);
                newSet.append(one.GetOlinesSetOfAdjustH(id, dh, useLast)[1]);
            }
            CommitPageChanges();
            ReplaceMylinesOlinesSet(oldSet, newSet);
            if (const auto& host = ObjectDispatchHost(); host.RedrawMainWindow)
                host.RedrawMainWindow();
            reject();
            return true;
        }
        case 98:
        case 99: {
            const TOLines feet = series.GetSlopeFootCoordinate(id, useLast);
            const TOLines plan = tag == 98 ? CreateSlopeFootPlanOlines(feet) : TOLines{};
            if (feet.size() < 2 || (tag == 98 && plan.size() < 2)) {
                ShowMessageBox(empty);
                return false;
            }
            if (tag == 99)
                return PlaceTable(CreateSlopeFootTable(feet, textH));
            ProjectManager().AppendOlinesToPageOlinesSet(plan, false);
            CommitPageChanges();
            accept();
            return true;
        }
        case 100:
        case 103: {
            const TOLines v = series.GetVolume(id, funType, useLast, fenDuan, fenDuanDis);
            if (v.size() < 2) {
                ShowMessageBox(empty);
                return false;
            }
            return PlaceTable(tag == 100 ? CreateVolumeTableI(v, textH) : CreateVolumeTableII(v, textH));
        }
        case 101: {
            const int clearType = (CheckBox7->isChecked() ? 1 : 0) + (CheckBox8->isChecked() ? 2 : 0);
            if (clearType == 0) {
                ShowMessageBox(QStringLiteral("请选择清表方式"), MB_OK | MB_ICONWARNING);
                return false;
            }
            const TOLines c =
                series.GetClearSurfaceVolume(id, clearDH, clearType, funType, useLast, fenDuan, fenDuanDis);
            if (c.size() < 2) {
                ShowMessageBox(empty);
                return false;
            }
            return PlaceTable(CreateClearSurfaceTable(c, textH));
        }
        case 102: {
            bool ok = false;
            const int days = Edit15->text().trimmed().toInt(&ok);
            if (!ok)
                throw EConvertError(QStringLiteral("“%1”不是有效的整数").arg(Edit15->text()));
            const TOLinesSet stages =
                series.GetFenQiShuLiangGrid(funType, CheckBox11->isChecked(), days, fenDuan, fenDuanDis);
            QStringList ks;
            for (int i = 1; i < series.Count(); ++i)
                ks << series.Section(i)->GetK();
            return PlaceTable(CreateFenQiShuLiangTable(stages, ks, CheckBox11->isChecked(), textH));
        }
        default: return false;
        }
    });
}

// ---- arrangement and text size ------------------------------------------------------

bool TYiBanCrossSection_Frm::PageSectionsWithEdits(bool all, TOLinesSet& sections, TOLinesSet& pageCopies)
{
    const TOLinesSet found = GetMylinesOlinesSetOfUseTypeWithFlag(kCrossSectionKind, QStringLiteral("IsModel="));
    sections = TOLinesSet{TOLines{}};
    pageCopies = TOLinesSet{TOLines{}};
    // The form's own edits are stored first, so that arranging or resizing
    // never drops them: the edited section takes part as saved.
    if (!FormSave())
        return false;
    for (qsizetype i = 1; i < found.size(); ++i) {
        if (found[i].size() < 2 || (!all && GetBoolean(found[i][1].lineStr, QStringLiteral("IsMode="), false)))
            continue;
        pageCopies.append(found[i]);
        const bool edited = IsGeometricSameLine(found[i][1], FOpenedHead) && found[i][1].lineStr == FOpenedHead.lineStr;
        sections.append(edited ? Olines : found[i]);
    }
    return true;
}

void TYiBanCrossSection_Frm::ReplacePageSections(const TOLinesSet& pageCopies, const TOLinesSet& made)
{
    const TPageStoreRollback keepPage;
    // Pending page changes of the form (taken polylines, released ground
    // lines) go with the stored section.
    CommitPageChanges();
    DeleteOlinesSetFromMylines(pageCopies);
    AddOlinesSetToMylines(made);
    if (const auto& host = ObjectDispatchHost(); host.RedrawMainWindow)
        host.RedrawMainWindow();
}

bool TYiBanCrossSection_Frm::Button28Click(int tag)
{
    return Guarded([this, tag] {
        TOLinesSet sections, pageCopies;
        if (!PageSectionsWithEdits(false, sections, pageCopies))
            return false;
        TCrossSectionArray series;
        series.SetDataOlinesSet(sections);
        const TOLinesSet made = tag == 100 ? series.GetArrangedByCol(SpinEdit3->value(), 10, 5)
                                           : series.GetArrangedByRow(SpinEdit1->value(), 10, 5);
        ReplacePageSections(pageCopies, made);
        reject();
        return true;
    });
}

TLine TYiBanCrossSection_Frm::SheetTextLine() const
{
    TLine l = CreateDefaultLine();
    Parse(l.lineStr, QStringLiteral("Text1="), Edit18->text());
    Parse(l.lineStr, QStringLiteral("Text2="), Edit17->text());
    Parse(l.lineStr, QStringLiteral("Text3="), QStringLiteral("路 基 横 断 面 图"));
    Parse(l.lineStr, QStringLiteral("Text5="), QStringLiteral("图号: ") + Edit20->text());
    Parse(l.lineStr, QStringLiteral("Text6="), Edit19->text());
    Parse(l.lineStr, QStringLiteral("Text7="), DateTimePicker1->date().toString(QStringLiteral("yyyy/MM/dd")));
    return l;
}

bool TYiBanCrossSection_Frm::Button29Click(int tag)
{
    return Guarded([this, tag] {
        const double scale = FieldValue(Edit13);
        if (!(scale > 0)) {
            ShowMessageBox(QStringLiteral("比例必须大于0"), MB_OK | MB_ICONWARNING);
            return false;
        }
        TOLinesSet sections, pageCopies;
        if (!PageSectionsWithEdits(false, sections, pageCopies))
            return false;
        TCrossSectionArray series;
        series.SetDataOlinesSet(sections);
        static constexpr double kTuScale[] = {1, 100, 1000};
        const double tuScale = kTuScale[std::clamp(ComboBox4->currentIndex(), 0, 2)];
        const TOLinesSet sheets =
            series.ExportToAutoCadOfFenFu(std::clamp(ComboBox3->currentIndex(), 0, 4), SheetTextLine(), tuScale, scale);
        if (tag == 99) {
            AppendOlinesSetAsNewPage(sheets);
        } else {
            TDxfCadMirror doc(CadExportFolder(), QStringLiteral("横断面图_") + QDateTime::currentDateTime().toString(
                                                                                   QStringLiteral("yyyyMMdd_HHmmss")));
            ExportOlinesSetToCad(sheets, doc);
            if (!FinishCadExport(doc))
                return false;
            LastDxfFile = doc.DxfFileName();
            LastScriptFile = doc.ScriptFileName();
        }
        CommitPageChanges();
        accept();
        return true;
    });
}

void TYiBanCrossSection_Frm::Button37Click() { Edit14->setText(FormatFixed(ViewerLengthToUser(20), 2)); }

bool TYiBanCrossSection_Frm::Button38Click()
{
    return Guarded([this] {
        const double textH = FieldValue(Edit14);
        TOLinesSet sections, pageCopies;
        if (!PageSectionsWithEdits(true, sections, pageCopies))
            return false;
        TCrossSectionArray series;
        series.SetDataOlinesSet(sections);
        ReplacePageSections(pageCopies, series.GetModifyTextH(textH));
        reject();
        return true;
    });
}

void InstallYiBanCrossSectionEditor()
{
    RegisterPlacingFormEditor<TYiBanCrossSection_Frm>(QStringLiteral("TYiBanCrossSection_Frm"));
}
