#include "templates/TieLuQiaoLiangBuZhiFm.h"
#include "alignment/BrokenLinkP.h"
#include "forms/DialogSupport.h"
#include "forms/EditorDialog.h"

#include "templates/BridgeTableGrid.h"
#include "templates/TieLuQiaoLiangBuZhi.h"

#include "excel/DataXlsReader.h"
#include "excel/GridExchange.h"
#include "forms/JwGridP.h"
#include "forms/ShellDialogsForm.h"
#include "formhost/FormEditorWiring.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/PackedStream.h"
#include "project/ProjectManagerEx.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "select/OlinesSelect.h"
#include "streams/LineStreams.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kCaption = QStringLiteral("程序提示");
const QString kAbutment = QStringLiteral("桥台");
const QStringList kTypes{QStringLiteral("简支梁桥墩"), QStringLiteral("桥台"), QStringLiteral("连续梁主墩")};
constexpr int kLayoutCols = 10;

QString K(const char* key) { return QString::fromLatin1(key); }
void PutF(QString& s, const char* key, double v) { Parse(s, K(key), QString::number(v, 'f', 15)); }
double CellNumber(const QString& text)
{
    double v = 0;
    return TryStrToFloat(text.trimmed(), v) ? v : 0;
}
QString F4(const QString& s, const char* key) { return QString::asprintf("%.4f", GetDouble(s, K(key), 0)); }

// A drop-down of fixed texts for one column.
class TListDelegate : public QStyledItemDelegate
{
public:
    TListDelegate(QObject* parent, std::function<QStringList()> items)
        : QStyledItemDelegate(parent), m_items(std::move(items))
    {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        box->addItems(m_items());
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        box->setCurrentIndex(std::max(0, box->findText(index.data().toString())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }

private:
    std::function<QStringList()> m_items;
};

// The numbers of a column shown with the decimals of a spin edit; the cells
// keep their texts as loaded or typed, and other texts show as they are.
class TDecimalsDelegate : public QStyledItemDelegate
{
public:
    TDecimalsDelegate(QObject* parent, const QSpinBox* decimals) : QStyledItemDelegate(parent), m_decimals(decimals) {}
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        double v = 0;
        if (TryStrToFloat(value.toString().trimmed(), v))
            return QString::asprintf("%.*f", m_decimals->value(), v);
        return QStyledItemDelegate::displayText(value, locale);
    }

private:
    const QSpinBox* m_decimals;
};

bool SameCells(const TStringGridData& a, const TStringGridData& b)
{
    if (a.RowCount() != b.RowCount() || a.ColCount() != b.ColCount())
        return false;
    for (int r = 0; r < a.RowCount(); ++r)
        if (a.Row(r) != b.Row(r))
            return false;
    return true;
}

QStringList NamesOf(const TOLinesSet& set)
{
    QStringList names;
    for (qsizetype i = 1; i < set.size(); ++i)
        names << (set[i].size() > 1 ? GetString(set[i][1].lineStr, K("MBName=")) : QString());
    return names;
}

TOLinesSet TemplatesOf(int kind)
{
    TOLinesSet s = ::GetAllPagesOlinesSetOfUseType(kind);
    if (s.isEmpty())
        s.append(TOLines());
    DeleteOlinesFromSetByIntValue(s, K("TYP="), 100);
    return s;
}

} // namespace

TTLQLBuZhiFm::TTLQLBuZhiFm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("铁路桥梁综合布置与计算"));
    SetupUi();
}

void TTLQLBuZhiFm::SetupUi()
{
    auto* top = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    Edit1 = new QLineEdit(QStringLiteral("桥梁1"));
    SpinEdit1 = new QSpinBox;
    SpinEdit1->setRange(0, 10000);
    Edit2 = new QLineEdit(QStringLiteral("0.722"));
    SpinEdit2 = new QSpinBox;
    SpinEdit2->setRange(0, 15);
    SpinEdit2->setValue(3);
    Edit3 = new QLineEdit(QStringLiteral("32.7"));
    SpinEdit3 = new QSpinBox;
    SpinEdit3->setRange(1, 10000);
    SpinEdit3->setValue(1);
    BtnAppend = new QPushButton(QStringLiteral("追加"));
    head->addWidget(new QLabel(QStringLiteral("桥梁名称：")), 0, 0);
    head->addWidget(Edit1, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("行数：")), 0, 2);
    head->addWidget(SpinEdit1, 0, 3);
    head->addWidget(new QLabel(QStringLiteral("梁顶距轨顶高：")), 0, 4);
    head->addWidget(Edit2, 0, 5);
    head->addWidget(new QLabel(QStringLiteral("小数位数：")), 0, 6);
    head->addWidget(SpinEdit2, 0, 7);
    // The group's fields are read by its button.
    auto* piers = new QGroupBox(QStringLiteral("桥墩自动生成"));
    auto* pl = new QHBoxLayout(piers);
    pl->addWidget(new QLabel(QStringLiteral("间距：")));
    pl->addWidget(Edit3);
    pl->addWidget(new QLabel(QStringLiteral("个数：")));
    pl->addWidget(SpinEdit3);
    pl->addWidget(BtnAppend);
    head->addWidget(piers, 1, 0, 1, 5);
    GuardNumberEdit(Edit3, QStringLiteral("间距"), kPositiveNumber);
    // The rail stands above the beam's top: the height is above 0.
    GuardNumberEdit(Edit2, QStringLiteral("梁顶距轨顶高"), TFieldKind::Length);
    top->addLayout(head);

    PageControl1 = new QTabWidget;
    AdvStringGrid1 = new QTableWidget(1, kLayoutCols);
    AdvStringGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("序号"), QStringLiteral("墩台号"), QStringLiteral("墩台类型"), QStringLiteral("梁缝中心桩号"),
         QStringLiteral("纵向偏心"), QStringLiteral("左半梁缝"), QStringLiteral("右半梁缝"), QStringLiteral("线间距"),
         QStringLiteral("横向偏心"), QStringLiteral("预偏心")});
    AdvStringGrid1->setItemDelegateForColumn(2, new TListDelegate(this, [] { return kTypes; }));
    AdvStringGrid2 = new QTableWidget(1, 7);
    AdvStringGrid2->setHorizontalHeaderLabels(
        {QStringLiteral("墩台号"), QStringLiteral("基础模板"), QStringLiteral("桩长H1"), QStringLiteral("墩身模板"),
         QStringLiteral("墩身高H2"), QStringLiteral("顶帽模板"), QStringLiteral("梁体模板")});
    AdvStringGrid2->setItemDelegateForColumn(1, new TListDelegate(this, [this] { return FJCPMMB; }));
    AdvStringGrid2->setItemDelegateForColumn(3, new TListDelegate(this, [this] { return FDSPMMB; }));
    AdvStringGrid2->setItemDelegateForColumn(5, new TListDelegate(this, [this] { return FDMPMMB; }));
    AdvStringGrid2->setItemDelegateForColumn(6, new TListDelegate(this, [this] { return FLTPMMB; }));
    for (QTableWidget* g : {AdvStringGrid1, AdvStringGrid2}) {
        g->verticalHeader()->hide();
        g->setRowHidden(0, true); // row 0 stands for the header row
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
        const auto add = [this, g](const QString& text, const std::function<void()>& run) {
            auto* a = new QAction(text, g);
            connect(a, &QAction::triggered, this, run);
            g->addAction(a);
        };
        add(QStringLiteral("在Excel中编辑"), [this, g] { MenuEditInExcel(g); });
        add(QStringLiteral("导出Excel"), [this, g] { MenuExportExcel(g); });
        add(QStringLiteral("Excel导入"), [this, g] { MenuImportExcel(g); });
        add(QStringLiteral("复制"), [this, g] { MenuCopy(g); });
        add(QStringLiteral("粘贴"), [this, g] { MenuPaste(g); });
        add(QStringLiteral("清空"), [this, g] { MenuClear(g); });
        add(QStringLiteral("撤销"), [this, g] { MenuUndo(g); });
        add(QStringLiteral("恢复"), [this, g] { MenuRedo(g); });
    }
    auto* decimals = new TDecimalsDelegate(this, SpinEdit2);
    for (int c = 3; c < kLayoutCols; ++c)
        AdvStringGrid1->setItemDelegateForColumn(c, decimals);
    PageControl1->addTab(AdvStringGrid1, QStringLiteral("曲线平面布置"));
    PageControl1->addTab(AdvStringGrid2, QStringLiteral("墩台、梁体模板与计算"));
    top->addWidget(PageControl1);

    auto* buttons = new QHBoxLayout;
    BtnDraw = new QPushButton(QStringLiteral("曲线布置图"));
    BtnExtract = new QPushButton(QStringLiteral("提取数据"));
    BtnTrial = new QPushButton(QStringLiteral("偏心试算"));
    BtnCalculate = new QPushButton(QStringLiteral("桥梁综合计算(&J)"));
    BtnOK = new QPushButton(QStringLiteral("确定(&O)"));
    BtnClose = new QPushButton(QStringLiteral("关闭(&C)"));
    for (QPushButton* b : {BtnDraw, BtnExtract, BtnTrial, BtnCalculate, BtnOK, BtnClose})
        buttons->addWidget(b);
    top->addLayout(buttons);

    connect(BtnDraw, &QPushButton::clicked, this, [this] { DrawClick(); });
    connect(BtnExtract, &QPushButton::clicked, this, [this] { DrawClick(); });
    connect(BtnTrial, &QPushButton::clicked, this, [this] { TrialClick(); });
    connect(BtnAppend, &QPushButton::clicked, this, [this] { AppendClick(); });
    connect(BtnCalculate, &QPushButton::clicked, this, [this] { CalculateClick(); });
    connect(BtnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinEdit2Change(); });
    connect(AdvStringGrid1, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (m_filling || c != 2 || r < 1 || r >= m_types.size())
            return;
        const QString text = Cell(AdvStringGrid1, r, 2);
        if (text == m_types[r])
            return;
        if (!SetRowType(r, text))
            ShowMessageBox(QStringLiteral("\"") + text + QStringLiteral("\" 不是一个可用的墩台类型,请修改!"),
                           MB_OK | MB_ICONWARNING, kCaption);
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_filling)
            return;
        if (!PageControl1Changing(index)) {
            m_filling = true;
            PageControl1->setCurrentIndex(0);
            m_filling = false;
        }
    });
}

void TTLQLBuZhiFm::SetCell(QTableWidget* g, int r, int c, const QString& text)
{
    auto* item = g->item(r, c);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        g->setItem(r, c, item);
    }
    item->setText(text);
}

QString TTLQLBuZhiFm::Cell(const QTableWidget* g, int r, int c) const
{
    const auto* item = g->item(r, c);
    return item ? item->text() : QString();
}

void TTLQLBuZhiFm::Renumber()
{
    const bool was = m_filling;
    m_filling = true;
    for (int r = 1; r < AdvStringGrid1->rowCount(); ++r)
        SetCell(AdvStringGrid1, r, 0, QString::number(r));
    while (m_types.size() < AdvStringGrid1->rowCount())
        m_types.append(QString());
    m_types.resize(AdvStringGrid1->rowCount());
    m_filling = was;
}

void TTLQLBuZhiFm::FormInitialize()
{
    OrgOlines = {TLine()};
    BridgeOlines = {TLine()};
    for (qsizetype i = 1; i < Olines.size(); ++i)
        (Olines[i].lsDeleted ? BridgeOlines : OrgOlines).append(Olines[i]);
    if (Olines.size() > 1)
        m_oldFirst = Olines[1];
    UpdataForm();
    PageControl1->setCurrentIndex(0);
    JCMBOLinesSet = TemplatesOf(kRailwayFoundationTemplateKind);
    DSMBOLinesSet = TemplatesOf(kRailwayPierTemplateKind);
    DMMBOLinesSet = TemplatesOf(kRailwayTopCapTemplateKind);
    LTMBOLinesSet = TemplatesOf(kBeamBodyTemplateKind);
    FJCPMMB = NamesOf(JCMBOLinesSet);
    FDSPMMB = NamesOf(DSMBOLinesSet);
    FDMPMMB = NamesOf(DMMBOLinesSet);
    FLTPMMB = NamesOf(LTMBOLinesSet);
}

void TTLQLBuZhiFm::UpdataForm()
{
    m_filling = true;
    const QString head = Olines.size() > 1 ? Olines[1].lineStr : QString();
    const QString name = GetString(head, K("QLName="));
    Edit1->setText(name.isEmpty() ? QStringLiteral("桥梁1") : name);
    Edit2->setText(FloatToStr(GetDouble(head, K("H3="), 0)));
    SpinEdit1->setValue(int(std::trunc(GetDouble(head, K("RowCount="), 0))));
    AdvStringGrid1->clearSpans();
    AdvStringGrid1->setRowCount(SpinEdit1->value() + 1);
    m_types = QStringList(AdvStringGrid1->rowCount(), QString());
    int row = 1;
    for (qsizetype k = 1; k < BridgeOlines.size() && row < AdvStringGrid1->rowCount(); ++k) {
        const QString& s = BridgeOlines[k].lineStr;
        const QString dk = GetString(s, K("DK="));
        const QString type = GetString(s, K("DTLX="));
        const QStringList cells{GetString(s, K("DTName=")),
                                type,
                                dk.isEmpty() ? QStringLiteral("0") : dk,
                                F4(s, "ZE="),
                                F4(s, "LeftLF="),
                                F4(s, "RightLF="),
                                F4(s, "LineEX="),
                                F4(s, "E="),
                                F4(s, "YE=")};
        for (int c = 0; c < cells.size(); ++c)
            SetCell(AdvStringGrid1, row, c + 1, cells[c]);
        m_types[row] = type;
        if (type == kAbutment && row + 1 < AdvStringGrid1->rowCount()) {
            const QString dk1 = GetString(s, K("DK1="));
            SetCell(AdvStringGrid1, row + 1, 3, dk1.isEmpty() ? QStringLiteral("0") : dk1);
            SetCell(AdvStringGrid1, row + 1, 4, F4(s, "ZE1="));
            SetCell(AdvStringGrid1, row + 1, 7, F4(s, "LineEX1="));
            SetCell(AdvStringGrid1, row + 1, 8, F4(s, "E1="));
            SetCell(AdvStringGrid1, row + 1, 9, F4(s, "YE1="));
            for (int c : {1, 2, 5, 6})
                AdvStringGrid1->setSpan(row, c, 2, 1);
            m_types[row + 1] = type;
            ++row;
        }
        ++row;
    }
    AdvStringGrid2->setRowCount(int(BridgeOlines.size()));
    for (qsizetype k = 1; k < BridgeOlines.size(); ++k) {
        const QString& s = BridgeOlines[k].lineStr;
        const QStringList cells{GetString(s, K("DTName=")),
                                GetString(s, K("JCMBName=")),
                                F4(s, "ZhuangJiH="),
                                GetString(s, K("DSMBName=")),
                                F4(s, "DSH="),
                                GetString(s, K("DMMBName=")),
                                GetString(s, K("LTMBName="))};
        for (int c = 0; c < cells.size(); ++c)
            SetCell(AdvStringGrid2, int(k), c, cells[c]);
    }
    Renumber();
    m_filling = false;
}

bool TTLQLBuZhiFm::CheckGrid()
{
    // An abutment's second row reads as its merged first cell.
    for (int r = 1; r <= SpinEdit1->value() && r < AdvStringGrid1->rowCount();) {
        const QString t = Cell(AdvStringGrid1, r, 2);
        if (!kTypes.contains(t)) {
            ShowMessageBox(QStringLiteral("表格数据有误\r第") + QString::number(r) + QStringLiteral("行 \"") + t +
                               QStringLiteral("\" 不是一个可用的墩台类型,请修改!"),
                           MB_OK | MB_ICONERROR, kAppCaption);
            return false;
        }
        r += t == kAbutment ? 2 : 1;
    }
    // Every chainage and number of the rows in use, named by its cell: a bad
    // one would be read as 0 and the support placed where nobody put it.
    try {
        for (int r = 1; r <= SpinEdit1->value() && r < AdvStringGrid1->rowCount();) {
            const bool abut = Cell(AdvStringGrid1, r, 2) == kAbutment;
            for (int row : abut ? QList<int>{r, r + 1} : QList<int>{r}) {
                if (row >= AdvStringGrid1->rowCount())
                    continue;
                const QString k = Cell(AdvStringGrid1, row, 3).trimmed();
                double v = 0;
                bool good = !k.isEmpty();
                try {
                    good = good && (TBrokenLink::SplitKString(k, v), true);
                } catch (const TarvolaError&) {
                    good = false;
                }
                if (!good)
                    throw TarvolaError(QStringLiteral("%1：“%2”不是可用桩号，请修改！")
                                           .arg(TableCellCaption(AdvStringGrid1, row, 3), k));
                for (int c = 4; c <= 9; ++c)
                    if (row == r || (c != 5 && c != 6))
                        TableCellNumber(AdvStringGrid1, row, c);
            }
            r += abut ? 2 : 1;
        }
        for (int r = 1; r < AdvStringGrid2->rowCount(); ++r)
            for (int c : {2, 4})
                if (!Cell(AdvStringGrid2, r, c).trimmed().isEmpty())
                    TableCellNumber(AdvStringGrid2, r, c);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONERROR, kAppCaption);
        return false;
    }
    return true;
}

bool TTLQLBuZhiFm::SetRowType(int row, const QString& text)
{
    if (row < 1 || row >= AdvStringGrid1->rowCount())
        return false;
    m_filling = true;
    const QString old = row < m_types.size() ? m_types[row] : QString();
    if (!kTypes.contains(text)) {
        SetCell(AdvStringGrid1, row, 2, old);
        m_filling = false;
        return false;
    }
    SetCell(AdvStringGrid1, row, 2, text);
    if (text == kAbutment && old != kAbutment) {
        AdvStringGrid1->insertRow(row + 1);
        m_types.insert(row + 1, kAbutment);
        for (int c : {1, 2, 5, 6})
            AdvStringGrid1->setSpan(row, c, 2, 1);
        for (int c : {3, 4, 7, 8, 9})
            SetCell(AdvStringGrid1, row + 1, c, c == 3 ? Cell(AdvStringGrid1, row, 3) : QStringLiteral("0"));
    } else if (text != kAbutment && old == kAbutment) {
        for (int c : {1, 2, 5, 6})
            AdvStringGrid1->setSpan(row, c, 1, 1);
        AdvStringGrid1->removeRow(row + 1);
        m_types.removeAt(row + 1);
    }
    m_types[row] = text;
    SpinEdit1->blockSignals(true);
    SpinEdit1->setValue(AdvStringGrid1->rowCount() - 1);
    SpinEdit1->blockSignals(false);
    Renumber();
    m_filling = false;
    return true;
}

void TTLQLBuZhiFm::SpinEdit1Change()
{
    if (m_filling)
        return;
    m_filling = true;
    AdvStringGrid1->setRowCount(SpinEdit1->value() + 1);
    Renumber();
    m_filling = false;
}

TOLines TTLQLBuZhiFm::RecordsFromGrid(bool full) const
{
    TOLines records{TLine()};
    TLine base = Olines.size() > 1 ? Olines[1] : TLine();
    if (base.Points[0].X == base.Points[1].X && base.Points[0].Y == base.Points[1].Y)
        base = GetLineFromTwoPoint({0, 0}, {1, 0});
    base.lsDeleted = true;
    int tag = base.tag1;
    const auto num = [&](int r, int c) { return CellNumber(Cell(AdvStringGrid1, r, c)); };
    for (int r = 1; r <= SpinEdit1->value() && r < AdvStringGrid1->rowCount();) {
        TLine rec = base;
        rec.lineStr.clear();
        rec.pageName.clear();
        const QString type = Cell(AdvStringGrid1, r, 2);
        if (TTLQLBuZhi::TypeOfText(type) != 0)
            tag = TTLQLBuZhi::TypeOfText(type);
        rec.tag1 = tag;
        QString& s = rec.lineStr;
        const bool abut = type == kAbutment;
        if (abut) {
            Parse(s, K("DK1="), Cell(AdvStringGrid1, r + 1, 3));
            if (full) {
                PutF(s, "ZE1=", num(r + 1, 4));
                PutF(s, "LineEX1=", num(r + 1, 7));
                PutF(s, "E1=", num(r + 1, 8));
                PutF(s, "YE1=", num(r + 1, 9));
            }
        }
        Parse(s, K("DTName="), Cell(AdvStringGrid1, r, 1));
        Parse(s, K("DTLX="), type);
        Parse(s, K("DK="), Cell(AdvStringGrid1, r, 3));
        if (full) {
            PutF(s, "ZE=", num(r, 4));
            PutF(s, "LeftLF=", num(r, 5));
            PutF(s, "RightLF=", num(r, 6));
            PutF(s, "LineEX=", num(r, 7));
            PutF(s, "E=", num(r, 8));
            PutF(s, "YE=", num(r, 9));
        }
        records.append(rec);
        r += abut ? 2 : 1;
    }
    return records;
}

TOLines TTLQLBuZhiFm::SaveForm()
{
    TOLines records = RecordsFromGrid(true);
    for (qsizetype k = 1; k < records.size(); ++k) {
        QString& s = records[k].lineStr;
        const int r = int(k);
        const auto text = [&](int c) {
            return r < AdvStringGrid2->rowCount() ? Cell(AdvStringGrid2, r, c) : QString();
        };
        Parse(s, K("JCMBName="), text(1));
        PutF(s, "ZhuangJiH=", CellNumber(text(2)));
        Parse(s, K("DSMBName="), text(3));
        PutF(s, "DSH=", CellNumber(text(4)));
        Parse(s, K("DMMBName="), text(5));
        Parse(s, K("LTMBName="), text(6));
    }
    TOLines o = OrgOlines;
    if (o.size() < 2)
        o.append(GetLineFromTwoPoint({0, 0}, {1, 0}));
    o.append(records.mid(1));
    Parse(o[1].lineStr, K("QLName="), Edit1->text());
    Parse(o[1].lineStr, K("RowCount="), QString::number(SpinEdit1->value()));
    PutF(o[1].lineStr, "H3=", FieldValue(Edit2));
    return o;
}

void TTLQLBuZhiFm::RefreshTemplateGrid()
{
    // Old rows by support name, so that inserted or removed supports do not
    // hand their templates to their neighbours.
    QHash<QString, QStringList> byName;
    QList<QStringList> byRow;
    for (int r = 1; r < AdvStringGrid2->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << Cell(AdvStringGrid2, r, c);
        byRow << cells;
        if (!cells[0].isEmpty())
            byName.insert(cells[0], cells);
    }
    QStringList names;
    for (int r = 1; r <= SpinEdit1->value() && r < AdvStringGrid1->rowCount();) {
        names << Cell(AdvStringGrid1, r, 1);
        r += Cell(AdvStringGrid1, r, 2) == kAbutment ? 2 : 1;
    }
    AdvStringGrid2->setRowCount(int(names.size()) + 1);
    for (int k = 0; k < names.size(); ++k) {
        QStringList cells = byName.value(names[k]);
        if (cells.isEmpty() && k < byRow.size() && !names.contains(byRow[k][0]))
            cells = byRow[k];
        if (cells.isEmpty())
            cells = QStringList(7, QString());
        cells[0] = names[k];
        for (int c = 0; c < 7; ++c)
            SetCell(AdvStringGrid2, k + 1, c, cells[c]);
    }
}

bool TTLQLBuZhiFm::PageControl1Changing(int toIndex)
{
    if (toIndex != 1) {
        CheckGrid();
        RefreshTemplateGrid();
        return true;
    }
    RefreshTemplateGrid();
    if (FJCPMMB.isEmpty()) {
        ShowMessageBox(QStringLiteral("系统中没有铁路桥梁基础平面模板！"), MB_OK | MB_ICONWARNING, kCaption);
        return false;
    }
    return true;
}

bool TTLQLBuZhiFm::OKClick()
{
    if (!CheckGrid())
        return false;
    return RunFormCommand([&] {
        RefreshTemplateGrid();
        const TOLines o = SaveForm();
        ReplaceMylinesOlinesOfLine(m_oldFirst, o);
        m_oldFirst = o[1];
        Olines = o;
        RedrawMainWindow();
        accept();
    });
}

bool TTLQLBuZhiFm::DrawClick()
{
    if (!CheckGrid())
        return false;
    return RunFormCommand([&] {
        const TOLines records = RecordsFromGrid(true);
        int page = 0;
        TOLines stakes, work;
        TOLines axes = TTLQLBuZhi::CaculateQLZongZhouOlines(records, page, stakes, work, 12, true);
        for (qsizetype i = 1; i < axes.size(); ++i)
            axes[i].LineColor = 0xFF0000;
        for (qsizetype i = 1; i < work.size(); ++i)
            work[i].LineColor = 0x8000;
        for (const TOLines* o : std::initializer_list<const TOLines*>{&axes, &work, &stakes})
            if (o->size() > 1)
                ProjectManager().AppendOlinesToPageOlinesSetAtGivenPage(*o, page);
        RedrawMainWindow();
    });
}

bool TTLQLBuZhiFm::TrialClick()
{
    if (!CheckGrid())
        return false;
    return RunFormCommand([&] {
        const TOLines chords = TTLQLBuZhi::CaculateE(RecordsFromGrid(false), 1);
        m_filling = true;
        for (qsizetype k = 1; k + 1 < chords.size(); ++k)
            if (k + 1 < AdvStringGrid1->rowCount())
                SetCell(AdvStringGrid1, int(k + 1), 8,
                        QString::asprintf("%.3f", GetDouble(chords[k].lineStr, K("CaculateE="), 0)));
        m_filling = false;
    });
}

bool TTLQLBuZhiFm::AppendClick()
{
    return RunFormCommand([&] {
        const int last = AdvStringGrid1->rowCount() - 1;
        // The last chainage as the chainage reader reads it ("K10+650" too).
        double a = 0;
        if (last >= 1) {
            const QString k = Cell(AdvStringGrid1, last, 3).trimmed();
            try {
                TBrokenLink::SplitKString(k, a);
            } catch (const TarvolaError&) {
                throw TarvolaError(
                    QStringLiteral("%1：“%2”不是可用桩号，请修改！").arg(TableCellCaption(AdvStringGrid1, last, 3), k));
            }
        }
        const double step = FieldValue(Edit3);
        SpinEdit1->setValue(SpinEdit1->value() + SpinEdit3->value());
        m_filling = true;
        for (int r = last + 1; r < AdvStringGrid1->rowCount(); ++r) {
            SetCell(AdvStringGrid1, r, 1, QString::number(r) + QStringLiteral("#"));
            SetCell(AdvStringGrid1, r, 2, kTypes[0]);
            m_types[r] = kTypes[0];
            SetCell(AdvStringGrid1, r, 3, FloatToStr(a + (r - last) * step));
            SetCell(AdvStringGrid1, r, 4, QStringLiteral("0"));
            SetCell(AdvStringGrid1, r, 5, QStringLiteral("0.05"));
            SetCell(AdvStringGrid1, r, 6, QStringLiteral("0.05"));
            for (int c : {7, 8, 9})
                SetCell(AdvStringGrid1, r, c, QStringLiteral("0"));
        }
        m_filling = false;
    });
}

bool TTLQLBuZhiFm::CalculateClick()
{
    if (!CheckGrid())
        return false;
    return RunFormCommand([&] {
        RefreshTemplateGrid();
        const TOlinesSetSet templates{TOLinesSet(), JCMBOLinesSet, DSMBOLinesSet, DMMBOLinesSet, LTMBOLinesSet};
        const TOLines layout = SaveForm();
        const double h3 = FieldValue(Edit2);
        int page = 0;
        TOLinesSet result = TTLQLBuZhi::CaculateQL(TTLQLBuZhi::SupportRecords(layout), templates, h3, page);
        if (result.size() < 2)
            throw TarvolaError(QStringLiteral("桥梁综合计算没有得到结果，请检查数据"));
        for (TOLines& o : result)
            for (qsizetype i = 1; i < o.size(); ++i) {
                Parse(o[i].lineStr, K("LineLsDeleted="), o[i].lsDeleted ? QStringLiteral("-1") : QStringLiteral("0"));
                o[i].lsDeleted = true;
            }
        TOLinesSet drawing;
        LoadOlinesSetFromDataXls(QStringLiteral("铁路桥梁计算成果.xls"), drawing);
        if (drawing.size() < 2 || drawing[1].size() < 2)
            throw TarvolaError(QStringLiteral("数据文件“铁路桥梁计算成果.xls”中没有计算成果图，计算成果未能保存！"));
        TOLines obj = drawing[1];
        SetOlinesUseTypeExceptTextAndArrow(kRailwayBridgeResultKind, obj);
        const TUserDefRect box = TOlinesHelper::GetLimit(obj),
                           own = TOlinesHelper::GetLimit(OrgOlines.size() > 1 ? OrgOlines : layout);
        obj = MoveOlines(obj, {(box.Left + box.Right) / 2, box.Top},
                         {(own.Left + own.Right) / 2, own.Bottom - ViewerLengthToUser(50)});
        const QByteArray packed = PackOlinesSet(result);
        for (qsizetype i = 2; i < obj.size(); ++i)
            obj[i].LineGroupTag = 0;
        obj[1].LineGroupTag = kPackedResultTag;
        obj[1].tagD = 0;
        AppendLineStream(obj[1], &packed, false);
        Parse(obj[1].lineStr, K("QLName="), Edit1->text());
        AppendOlinesToMylines(obj);
        ReplaceMylinesOlinesOfLine(m_oldFirst, layout);
        m_oldFirst = layout[1];
        Olines = layout;
        RedrawMainWindow();
        accept();
    });
}

void TTLQLBuZhiFm::SpinEdit2Change() { AdvStringGrid1->viewport()->update(); }

void TTLQLBuZhiFm::SetTableGrid(QTableWidget* g, const TStringGridData& grid)
{
    const bool was = m_filling;
    m_filling = true;
    const int rows = std::max(1, grid.RowCount());
    const int cols = g == AdvStringGrid1 ? kLayoutCols : 7;
    g->clearSpans();
    g->setRowCount(rows);
    g->setColumnCount(cols);
    for (int r = 1; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            SetCell(g, r, c, grid.Cells(c, r));
    if (g == AdvStringGrid1) {
        m_types = QStringList(rows, QString());
        for (int r = 1; r < rows;) {
            const QString t = Cell(g, r, 2);
            m_types[r] = t;
            if (t != kAbutment || r + 1 >= rows) {
                ++r;
                continue;
            }
            for (int c : {1, 2, 5, 6})
                g->setSpan(r, c, 2, 1);
            m_types[r + 1] = t;
            r += 2;
        }
        {
            const QSignalBlocker block(SpinEdit1);
            SpinEdit1->setValue(rows - 1);
        }
        Renumber();
    } else {
        RefreshTemplateGrid();
    }
    m_filling = was;
}

void TTLQLBuZhiFm::RecordStep(QTableWidget* g, const TStringGridData& before, const TStringGridData& after)
{
    if (SameCells(after, before))
        return;
    m_undo[TableIndex(g)].append(before);
    m_redo[TableIndex(g)].clear();
    SetTableGrid(g, after);
}

bool TTLQLBuZhiFm::StepOver(QTableWidget* g, QList<TStringGridData>& from, QList<TStringGridData>& to)
{
    if (from.isEmpty())
        return false;
    to.append(BridgeTableGrid(*g));
    SetTableGrid(g, from.takeLast());
    return true;
}

bool TTLQLBuZhiFm::MenuEditInExcel(QTableWidget* g)
{
    return RunFormCommand([&] {
        const TStringGridData before = BridgeTableGrid(*g);
        TStringGridData grid = before;
        if (EditGridInFileEditFrm(grid, 0, 0, g->columnCount(), this))
            RecordStep(g, before, grid);
    });
}

bool TTLQLBuZhiFm::MenuExportExcel(QTableWidget* g) { return ExportBridgeTable(*g, QStringLiteral("铁路桥梁布置表")); }

bool TTLQLBuZhiFm::MenuImportExcel(QTableWidget* g)
{
    return RunFormCommand([&] {
        const QString f = TJwAdvGrid::OpenFileDialog()(
            this, QStringLiteral("由Excel导入"), QStringLiteral("Excel文件 (*.xls *.xlsx);;Excel97-2003文件 (*.xls)"));
        if (f.isEmpty())
            return;
        // The sheet's header row lands on the table's header row, which
        // keeps its labels.
        const TStringGridData before = BridgeTableGrid(*g);
        TStringGridData grid = before;
        ImportGridFromXls(grid, f, 0, 0, g->columnCount());
        RecordStep(g, before, grid);
    });
}

void TTLQLBuZhiFm::MenuCopy(QTableWidget* g) { TJwAdvGrid::CopySelection(*g); }

bool TTLQLBuZhiFm::MenuPaste(QTableWidget* g)
{
    const TStringGridData before = BridgeTableGrid(*g);
    return RunFormCommand([&] {
        int row = g->currentRow(), col = g->currentColumn();
        const QList<QTableWidgetSelectionRange> sel = g->selectedRanges();
        if (!sel.isEmpty()) {
            row = sel.first().topRow();
            col = sel.first().leftColumn();
        }
        m_filling = true;
        try {
            TJwAdvGrid::PasteInto(*g, std::max(row, 1), std::max(col, 0), QApplication::clipboard()->text(), true);
        } catch (...) {
            m_filling = false;
            throw;
        }
        // A pasted type that is none of the three is refused: the cell keeps
        // what it held.
        if (g == AdvStringGrid1)
            for (int r = 1; r < g->rowCount(); ++r) {
                const QString t = Cell(g, r, 2);
                if (!t.isEmpty() && !kTypes.contains(t))
                    SetCell(g, r, 2, before.Cells(2, r));
            }
        m_filling = false;
        RecordStep(g, before, BridgeTableGrid(*g));
    });
}

void TTLQLBuZhiFm::MenuClear(QTableWidget* g)
{
    const TStringGridData before = BridgeTableGrid(*g);
    m_filling = true;
    TJwAdvGrid::ClearSelection(*g);
    m_filling = false;
    RecordStep(g, before, BridgeTableGrid(*g));
}

bool TTLQLBuZhiFm::MenuUndo(QTableWidget* g) { return StepOver(g, m_undo[TableIndex(g)], m_redo[TableIndex(g)]); }

bool TTLQLBuZhiFm::MenuRedo(QTableWidget* g) { return StepOver(g, m_redo[TableIndex(g)], m_undo[TableIndex(g)]); }

void InstallTLQLBuZhiEditor()
{
    // The form writes the layout and the result object itself.
    RegisterModalFormEditor<TTLQLBuZhiFm>(QStringLiteral("TTLQLBuZhiFm"));
}

void UninstallTLQLBuZhiEditor() { UnregisterObjectEditor(QStringLiteral("TTLQLBuZhiFm")); }
