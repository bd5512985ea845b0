#include "ShuiZhunU1.h"
#include "SurveyHelp.h"

#include "forms/DialogSupport.h"
#include "ShuiZhunU2.h"
#include "settlement/ChenJiangP.h"

#include "TableCells.h"
#include "levelling/CosaIn1File.h"
#include "levelling/ShuiZhunWorkbooks.h"

#include "excel/ExcelOutput.h"
#include "formhost/WindowPlacement.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"
#include "formhost/TextReport.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

Tshuizhunfm1*& OpenForm()
{
    static Tshuizhunfm1* form = nullptr;
    return form;
}

// A cell of a fixed row or column: shown, not edited.
void SetFixedCell(QTableWidget* g, int r, int c, const QString& text)
{
    SetCell(g, r, c, text);
    QTableWidgetItem* it = g->item(r, c);
    it->setFlags(it->flags() & ~Qt::ItemIsEditable);
}

// A grid whose row 0 holds the headings.
QTableWidget* NewGrid(const QStringList& headings, int rows = 2)
{
    auto* g = new QTableWidget(rows, int(headings.size()));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    for (int c = 0; c < headings.size(); ++c)
        SetFixedCell(g, 0, c, headings[c]);
    return g;
}

TStringGridData DataOf(const QTableWidget* g)
{
    TStringGridData d(g->columnCount(), g->rowCount());
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            d.SetCells(c, r, Cell(g, r, c));
    return d;
}

void ShowData(const TStringGridData& d, QTableWidget* g)
{
    g->setColumnCount(std::max(g->columnCount(), d.ColCount()));
    g->setRowCount(std::max(1, d.RowCount()));
    for (int r = 0; r < d.RowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            r == 0 ? SetFixedCell(g, r, c, d.Cells(c, r)) : SetCell(g, r, c, d.Cells(c, r));
}

QStringList Items(std::initializer_list<const char*> texts)
{
    QStringList l;
    for (const char* t : texts)
        l << QString::fromUtf8(t);
    return l;
}

QComboBox* ExampleBox(const QStringList& items)
{
    auto* b = new QComboBox;
    b->addItems(items);
    b->setCurrentIndex(-1);
    return b;
}

// Cells pasted from a spreadsheet: one list of fields per line that holds
// something. Fields stay as typed (point names such as "K1" are names).
QList<QStringList> PastedRows(const QString& text, int cols)
{
    QList<QStringList> rows;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        const QStringList f = line.split(QLatin1Char('\t'));
        if (!f.join(QString()).trimmed().isEmpty())
            rows << f;
    }
    CheckGridImportSize(rows.size() + 1, cols);
    return rows;
}

void ExportGrid(const QTableWidget* g)
{
    // Named after the form whose table it holds.
    RunFormCommand([&] { ShowStringGridInExcelFromCol1(DataOf(g), g->window()->windowTitle()); });
}

const char* const kExampleNames[3] = {"算例一", "算例二", "算例三"};

} // namespace

Tshuizhunfm1* shuizhunfm1() { return OpenForm(); }

std::function<QStringList(QWidget*, const QString&, const QString&)>& Tshuizhunfm1::OpenFileNames()
{
    static std::function<QStringList(QWidget*, const QString&, const QString&)> f =
        [](QWidget* owner, const QString& title, const QString& filter) {
            return QFileDialog::getOpenFileNames(owner, title, QString(), filter);
        };
    return f;
}

std::function<QString(QWidget*, const QString&, const QString&)>& Tshuizhunfm1::OpenFileName()
{
    static std::function<QString(QWidget*, const QString&, const QString&)> f = [](QWidget* owner, const QString& title,
                                                                                   const QString& filter) {
        return QFileDialog::getOpenFileName(owner, title, QString(), filter);
    };
    return f;
}

std::function<QString(QWidget*, const QString&, const QString&, const QString&)>& Tshuizhunfm1::SaveFileName()
{
    static std::function<QString(QWidget*, const QString&, const QString&, const QString&)> f =
        [](QWidget* owner, const QString& title, const QString& proposed, const QString& filter) {
            return QFileDialog::getSaveFileName(owner, title, proposed, filter);
        };
    return f;
}

QString Tshuizhunfm1::ExampleFolder() { return GetExePath() + QStringLiteral("算例文件/"); }

Tshuizhunfm1::Tshuizhunfm1(QWidget* parent) : QDialog(parent)
{
    OpenForm() = this;
    setObjectName(QStringLiteral("Tshuizhunfm1"));
    setWindowTitle(QStringLiteral("水准测量数据处理"));
    resize(1000, 640);
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    root->addWidget(PageControl1, 1);

    // Electronic records.
    tsDaoRu = new QWidget;
    {
        auto* l = new QVBoxLayout(tsDaoRu);
        StringGrid1 = NewGrid(ElectronicRecordHeadings());
        l->addWidget(StringGrid1, 1);
        auto* row = new QHBoxLayout;
        Edit1 = new QLineEdit;
        Edit1->setReadOnly(true);
        ComboBox7 = new QComboBox;
        ComboBox7->addItems(Items({"清空导入", "追加导入"}));
        cbbDaoRuSuanLi = ExampleBox(Items({"算例一", "算例二", "算例三"}));
        btnDaoRuShuJu = new QPushButton(QStringLiteral("导入数据(&R)"));
        btnToEXCEL = new QPushButton(QStringLiteral("输出记录手簿"));
        Button5 = new QPushButton(QStringLiteral("提取科傻平差格式数据(&T)"));
        row->addWidget(new QLabel(QStringLiteral("文件目录:")));
        row->addWidget(Edit1, 1);
        row->addWidget(ComboBox7);
        row->addWidget(new QLabel(QStringLiteral("算例文件：")));
        row->addWidget(cbbDaoRuSuanLi);
        row->addWidget(btnDaoRuShuJu);
        row->addWidget(btnToEXCEL);
        row->addWidget(Button5);
        l->addLayout(row);
        StringGrid2 = NewGrid(StationTableHeadings(), 1);
        StringGrid2->hide();
        l->addWidget(StringGrid2);
        StringGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* in = new QAction(QStringLiteral("导入EXCELL数据(&I)"), StringGrid1);
        auto* out = new QAction(QStringLiteral("导出数据到EXCELL表(&X)"), StringGrid1);
        StringGrid1->addAction(in);
        StringGrid1->addAction(out);
        connect(in, &QAction::triggered, this, [this] { EXCELLI1Click(QGuiApplication::clipboard()->text()); });
        connect(out, &QAction::triggered, this, [this] { EXCELLX1Click(); });
        QAbstractItemModel* m = StringGrid1->model();
        connect(m, &QAbstractItemModel::dataChanged, this, [this] { RecordsEdited(); });
        connect(m, &QAbstractItemModel::rowsInserted, this, [this] { RecordsEdited(); });
        connect(m, &QAbstractItemModel::rowsRemoved, this, [this] { RecordsEdited(); });
    }
    PageControl1->addTab(tsDaoRu, QStringLiteral("电子水准测量数据"));

    // Manual records.
    tsRenGong = new QWidget;
    {
        auto* l = new QVBoxLayout(tsRenGong);
        strngrdYiErDengLuRu = NewGrid(YiErDengHeadings());
        StringGrid5 = NewGrid(SanSiDengHeadings());
        l->addWidget(strngrdYiErDengLuRu, 1);
        l->addWidget(StringGrid5, 1);
        auto* row = new QHBoxLayout;
        RadioButton3 = new QRadioButton(QStringLiteral("一二等水准"));
        RadioButton4 = new QRadioButton(QStringLiteral("三四等水准"));
        RadioButton3->setChecked(true);
        SpinEdit1 = new QSpinBox;
        SpinEdit1->setRange(0, 100000);
        Label3 = new QLabel(QStringLiteral("基辅差:"));
        Edit4 = new QLineEdit(QStringLiteral("3.0155"));
        Label5 = new QLabel(QStringLiteral("5号尺"));
        Edit2 = new QLineEdit(QStringLiteral("4787"));
        Label6 = new QLabel(QStringLiteral("6号尺"));
        Edit3 = new QLineEdit(QStringLiteral("4687"));
        for (QLineEdit* e : {Edit4, Edit2, Edit3})
            e->setMaximumWidth(90);
        cbbRenGongSuanLi = new QComboBox;
        cbbRenGongSuanLi->addItems(Items({"算例一", "算例二", "算例三"}));
        Button4 = new QPushButton(QStringLiteral("输出记录手簿(&X)"));
        btnTiQuShuJu = new QPushButton(QStringLiteral("提取科傻平差格式数据(&T)"));
        btnOpenLuRu = new QPushButton(QStringLiteral("打开记录文件(&O)"));
        btnSaveLuRu = new QPushButton(QStringLiteral("保存记录文件(&S)"));
        for (QWidget* w : std::initializer_list<QWidget*>{
                 RadioButton3, RadioButton4, new QLabel(QStringLiteral("测站数：")), SpinEdit1, Label3, Edit4, Label5,
                 Edit2, Label6, Edit3, new QLabel(QStringLiteral("算例文件：")), cbbRenGongSuanLi})
            row->addWidget(w);
        row->insertStretch(row->count() - 2);
        l->addLayout(row);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        for (QPushButton* b : {btnOpenLuRu, btnSaveLuRu, Button4, btnTiQuShuJu})
            buttons->addWidget(b);
        l->addLayout(buttons);
        auto* in = new QAction(QStringLiteral("导入EXCELL数据(&I)"), StringGrid5);
        auto* out = new QAction(QStringLiteral("将表格数据导出到EXCEL(&X)"), StringGrid5);
        StringGrid5->addAction(in);
        StringGrid5->addAction(out);
        connect(in, &QAction::triggered, this, [this] { EXCELLI2Click(QGuiApplication::clipboard()->text()); });
        connect(out, &QAction::triggered, this, [this] { EXCELX1Click(); });
        for (int k = 0; k < 2; ++k) {
            QTableWidget* g = k == 0 ? strngrdYiErDengLuRu : StringGrid5;
            connect(g->model(), &QAbstractItemModel::dataChanged, this, [this, k] {
                if (!m_loading)
                    m_typed[k] = true;
            });
        }
    }
    PageControl1->addTab(tsRenGong, QStringLiteral("人工录入数据模式"));

    // COSA text.
    tsShuJuFenXi = new QWidget;
    {
        auto* l = new QGridLayout(tsShuJuFenXi);
        RichEdit1 = new QPlainTextEdit;
        RichEdit1->setFont(QFont(QStringLiteral("宋体"), 10));
        RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
        l->addWidget(new QLabel(QStringLiteral("按科傻数据格式生成或输入平差数据：")), 0, 0);
        l->addWidget(RichEdit1, 1, 0, 3, 1);
        connect(RichEdit1, &QPlainTextEdit::textChanged, this, [this] { CosaEdited(); });
        auto* side = new QVBoxLayout;
        cbbPingChaSuanLi = ExampleBox(Items({"算例一", "算例二", "算例三"}));
        side->addWidget(new QLabel(QStringLiteral("算例文件：")));
        side->addWidget(cbbPingChaSuanLi);
        auto* group = new QGroupBox(QStringLiteral("平差"));
        auto* gl = new QVBoxLayout(group);
        btnPingChaJiSuan = new QPushButton(QStringLiteral("平差计算结果文档(&J)"));
        btnOpenPingChaFile = new QPushButton(QStringLiteral("打开水准科傻数据文件(&O)"));
        btnSavePongChaFile = new QPushButton(QStringLiteral("保存科傻文本文件(&S)"));
        btnClear = new QPushButton(QStringLiteral("清空数据(&L)"));
        btnOutToEXCEL = new QPushButton(QStringLiteral("平差原始数据EXCEL(&E)"));
        Button6 = new QPushButton(QStringLiteral("平差结果EXCELL(&R)"));
        for (QPushButton* b :
             {btnPingChaJiSuan, btnOpenPingChaFile, btnSavePongChaFile, btnClear, btnOutToEXCEL, Button6})
            gl->addWidget(b);
        side->addWidget(group);
        GroupBox1 = new QGroupBox(QStringLiteral("输出沉降观测数据"));
        auto* sl = new QVBoxLayout(GroupBox1);
        DateTimePicker1 = new QDateEdit(QDate::currentDate());
        DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        DateTimePicker2 = new QTimeEdit(QTime::currentTime());
        DateTimePicker2->setDisplayFormat(QStringLiteral("hh:mm:ss"));
        Button1 = new QPushButton(QStringLiteral("导入沉降观测对象(&S)"));
        sl->addWidget(DateTimePicker1);
        sl->addWidget(DateTimePicker2);
        sl->addWidget(Button1);
        side->addWidget(GroupBox1);
        side->addStretch();
        l->addLayout(side, 1, 1);
    }
    PageControl1->addTab(tsShuJuFenXi, QStringLiteral("水准平差计算"));

    // Forward and backward runs.
    TabSheet1 = new QWidget;
    {
        auto* l = new QGridLayout(TabSheet1);
        StringGrid7 = NewGrid(WangFanHeadings(), 1);
        StringGrid8 = NewGrid(WangFanHeadings(), 1);
        btnOpenWangCe = new QPushButton(QStringLiteral("打开往测数据(&W)"));
        btnOpenFanCe = new QPushButton(QStringLiteral("打开返测数据(&F)"));
        auto* wang = new QGroupBox(QStringLiteral("往测数据"));
        auto* wl = new QVBoxLayout(wang);
        wl->addWidget(StringGrid7);
        wl->addWidget(btnOpenWangCe);
        auto* fan = new QGroupBox(QStringLiteral("返测数据"));
        auto* fl = new QVBoxLayout(fan);
        fl->addWidget(StringGrid8);
        fl->addWidget(btnOpenFanCe);
        l->addWidget(wang, 0, 0);
        l->addWidget(fan, 0, 1);
        auto* side = new QVBoxLayout;
        cbbShuJuFenXiSuanLi = ExampleBox(Items({"算例一", "算例二"}));
        side->addWidget(new QLabel(QStringLiteral("算例文件：")));
        side->addWidget(cbbShuJuFenXiSuanLi);
        auto* group = new QGroupBox(QStringLiteral("数据分析"));
        auto* gl = new QGridLayout(group);
        cbbDengJi = new QComboBox;
        cbbDengJi->addItems(Items({"一等", "二等", "三等", "四等"}));
        cbbDengJi->setCurrentIndex(1);
        Edit6 = new QLineEdit(QStringLiteral("4"));
        btnShuJuFenXi = new QPushButton(QStringLiteral("往返数据比较(&B)"));
        gl->addWidget(new QLabel(QStringLiteral("水准等级")), 0, 0);
        gl->addWidget(cbbDengJi, 0, 1);
        gl->addWidget(Edit6, 1, 0);
        gl->addWidget(new QLabel(QStringLiteral("*SQRT(L)")), 1, 1);
        gl->addWidget(btnShuJuFenXi, 2, 0, 1, 2);
        side->addWidget(group);
        side->addStretch();
        l->addLayout(side, 0, 2);
    }
    PageControl1->addTab(TabSheet1, QStringLiteral("往、返测数据分析"));

    // General information.
    TabSheet2 = new QWidget;
    {
        auto* l = new QGridLayout(TabSheet2);
        auto box = [](const QStringList& items) {
            auto* b = new QComboBox;
            b->setEditable(true);
            b->addItems(items);
            return b;
        };
        ComboBox1 = box(Items({"aBFFB", "aFBBF"}));
        ComboBox2 = box(Items({"晴", "多云", "小雨", "阴"}));
        ComboBox3 = box(Items({"清晰", "模糊", "非常模糊"}));
        ComboBox5 = box(Items({"莱卡DNA03", "天宝DINI03"}));
        ComboBox4 = box(Items({"坚硬", "松软"}));
        DateTimePicker3 = new QDateEdit(QDate::currentDate());
        DateTimePicker3->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        const QStringList labels = Items({"观测顺序：", "天气：", "成像：", "仪器：", "土质：", "日期："});
        QWidget* fields[6] = {ComboBox1, ComboBox2, ComboBox3, ComboBox5, ComboBox4, DateTimePicker3};
        for (int i = 0; i < 6; ++i) {
            l->addWidget(new QLabel(labels[i]), i, 0);
            l->addWidget(fields[i], i, 1);
        }
        RichEdit3 = new QTextEdit;
        l->addWidget(new QLabel(QStringLiteral("备忘录")), 0, 2);
        l->addWidget(RichEdit3, 1, 2, 5, 1);
        StringGrid3 = new QTableWidget(1, 4);
        StringGrid4 = new QTableWidget(1, 2);
        StringGrid3->hide();
        StringGrid4->hide();
        l->addWidget(StringGrid3, 6, 0);
        l->addWidget(StringGrid4, 6, 1);
    }
    PageControl1->addTab(TabSheet2, QStringLiteral("总控信息"));

    ComboBox6 = new QComboBox;
    ComboBox6->addItems(Items({"电子水准数据", "人工录入数据"}));
    Button2 = new QPushButton(QStringLiteral("关闭(&C)"));
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"));
    auto* bottom = ButtonRow({ComboBox6}, {Button2, help});
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kSurveyHelp); });
    root->addLayout(bottom);

    connect(ComboBox6, &QComboBox::currentIndexChanged, this, [this] { ComboBox6Change(); });
    connect(Button2, &QPushButton::clicked, this, [this] { close(); });
    connect(btnDaoRuShuJu, &QPushButton::clicked, this, [this] { btnDaoRuShuJuClick(); });
    connect(cbbDaoRuSuanLi, &QComboBox::activated, this, [this](int i) { cbbDaoRuSuanLiChange(i); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
    connect(RadioButton4, &QRadioButton::clicked, this, [this] { RadioButton4Click(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(cbbRenGongSuanLi, &QComboBox::activated, this, [this] { cbbRenGongSuanLiChange(); });
    connect(btnTiQuShuJu, &QPushButton::clicked, this, [this] { btnTiQuShuJuClick(); });
    connect(btnOpenLuRu, &QPushButton::clicked, this, [this] { btnOpenLuRuClick(); });
    connect(btnSaveLuRu, &QPushButton::clicked, this, [this] { btnSaveLuRuClick(); });
    connect(btnOpenPingChaFile, &QPushButton::clicked, this, [this] { btnOpenPingChaFileClick(); });
    connect(btnSavePongChaFile, &QPushButton::clicked, this, [this] { btnSavePongChaFileClick(); });
    connect(btnPingChaJiSuan, &QPushButton::clicked, this, [this] { btnPingChaJiSuanClick(true); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(btnToEXCEL, &QPushButton::clicked, this, [this] { btnToEXCELClick(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(btnOutToEXCEL, &QPushButton::clicked, this, [this] { btnOutToEXCELClick(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
    connect(cbbPingChaSuanLi, &QComboBox::activated, this, [this](int i) { cbbPingChaSuanLiChange(i); });
    connect(btnOpenWangCe, &QPushButton::clicked, this, [this] { btnOpenWangCeClick(); });
    connect(btnOpenFanCe, &QPushButton::clicked, this, [this] { btnOpenFanCeClick(); });
    connect(cbbShuJuFenXiSuanLi, &QComboBox::activated, this, [this](int i) { cbbShuJuFenXiSuanLiChange(i); });
    connect(cbbDengJi, &QComboBox::activated, this, [this](int i) { cbbDengJiChange(i); });
    connect(btnShuJuFenXi, &QPushButton::clicked, this, [this] { btnShuJuFenXiClick(); });

    // Creation: counters, the first family, the first electronic example and
    // the record mode.
    SpinEdit1->setValue(4);
    RadioButton3Click();
    cbbDaoRuSuanLi->setCurrentIndex(0);
    cbbDaoRuSuanLiChange(0);
    ComboBox6Change();
}

Tshuizhunfm1::~Tshuizhunfm1()
{
    if (OpenForm() == this)
        OpenForm() = nullptr;
}

void Tshuizhunfm1::FormInitialize() { GroupBox1->setEnabled(MyTag != 100); }

void Tshuizhunfm1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (const QScreen* s = screen()) {
        const QRect g = s->geometry();
        move((g.width() - width()) / 2, (g.height() - height()) / 2);
    }
}

void Tshuizhunfm1::ComboBox6Change()
{
    const bool electronic = ComboBox6->currentIndex() != 1;
    PageControl1->setTabVisible(PageControl1->indexOf(tsDaoRu), electronic);
    PageControl1->setTabVisible(PageControl1->indexOf(tsRenGong), !electronic);
    PageControl1->setCurrentWidget(electronic ? tsDaoRu : tsRenGong);
}

// Electronic records -------------------------------------------------------

bool Tshuizhunfm1::ImportFiles(const QStringList& paths)
{
    const bool clear = ComboBox7->currentIndex() != 1;
    TLevelRecords records = m_records;
    const size_t rowsBefore = clear ? 0 : records.Rows.size();
    TLevelImportCounters c = Counters;
    int known = 0;
    if (!RunFormCommand([&] { known = ImportLevelFiles(paths, clear, c, records); }))
        return false;
    QStringList names;
    for (const QString& p : paths)
        names << QDir::toNativeSeparators(p);
    if (known == 0) {
        ShowMessageBox(NotLevelRecordFilesMessage(names), MB_OK | MB_ICONWARNING);
        return false;
    }
    // A file of the right kind that holds no station: the grid keeps what it
    // showed, and the user is told which file gave nothing.
    if (records.Rows.size() <= rowsBefore) {
        ShowMessageBox(NoLevelStationsMessage(names), MB_OK | MB_ICONWARNING);
        return false;
    }
    Filename = paths.last();
    Edit1->setText(paths.last());
    SetRecords(records);
    Counters = c;
    return true;
}

void Tshuizhunfm1::SetRecords(const TLevelRecords& records)
{
    m_records = records;
    const QScopedValueRollback<bool> showing(m_showing, true);
    StringGrid1->setRowCount(0);
    ShowData(LevelRecordsGrid(m_records), StringGrid1);
}

void Tshuizhunfm1::RecordsEdited()
{
    // The grid holds what the user typed or pasted; its rows become the
    // records as they stand, a bad cell included (the station table refuses
    // it by name later).
    if (!m_showing)
        m_records = LevelRecordsOfGrid(DataOf(StringGrid1));
}

bool Tshuizhunfm1::btnDaoRuShuJuClick()
{
    const QStringList paths = OpenFileNames()(this, QStringLiteral("导入数据"),
                                              QStringLiteral("DNA03数据文件 (*.GSI *.gsi);;DINI03数据文件 (*.DAT "
                                                             "*.dat);;所有文件 (*)"));
    if (paths.isEmpty())
        return false;
    return ImportFiles(paths);
}

void Tshuizhunfm1::cbbDaoRuSuanLiChange(int index)
{
    static const char* const files[3] = {"DBM5042-DBM5045返测.GSI", "DBM5042-DBM5045往测.GSI",
                                         "SX5054至DBM1203往测.DAT"};
    if (index < 0 || index > 2)
        return;
    const QString path = ExampleFolder() + QString::fromUtf8(files[index]);
    Edit1->setText(path);
    Filename = path;
    // An example is imported afresh; the counters of a later append are
    // those of the last import made with "导入数据(&R)".
    TLevelImportCounters c;
    TLevelRecords records;
    if (!RunFormCommand([&] { DaoRu(c, path, records); }))
        return;
    SetRecords(records);
}

void Tshuizhunfm1::EXCELLI1Click(const QString& clipboardText)
{
    QList<QStringList> rows;
    const int columns = int(ElectronicRecordHeadings().size());
    if (!RunFormCommand([&] { rows = PastedRows(clipboardText, columns); }) || rows.isEmpty())
        return;
    // The pasted rows replace the table's rows; a blank pasted cell keeps
    // what its row showed.
    TStringGridData g = LevelRecordsGrid(m_records);
    g.SetRowCount(int(rows.size()) + 1);
    for (int r = 1; r <= rows.size(); ++r) {
        g.SetCells(0, r, QString::number(r));
        const QStringList& f = rows[r - 1];
        for (int k = 0; k < f.size() && k + 1 < columns; ++k)
            if (!f[k].isEmpty())
                g.SetCells(k + 1, r, f[k].trimmed());
    }
    SetRecords(LevelRecordsOfGrid(g));
}

void Tshuizhunfm1::EXCELLX1Click() { ExportGrid(StringGrid1); }

// Manual records -----------------------------------------------------------

bool Tshuizhunfm1::FirstFamily() const { return RadioButton3->isChecked(); }

QTableWidget* Tshuizhunfm1::ManualGrid() const { return FirstFamily() ? strngrdYiErDengLuRu : StringGrid5; }

void Tshuizhunfm1::SelectFamily(bool first, bool loadExample)
{
    m_loading = true;
    (first ? RadioButton3 : RadioButton4)->setChecked(true);
    Label3->setText(first ? QStringLiteral("基辅差:") : QStringLiteral("黑红面零点差"));
    Edit4->setVisible(first);
    if (first)
        Edit4->setText(QStringLiteral("3.0155"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, Edit2, Label6, Edit3})
        w->setVisible(!first);
    if (!first) {
        Edit2->setText(QStringLiteral("4787"));
        Edit3->setText(QStringLiteral("4687"));
    }
    StringGrid5->setVisible(!first);
    strngrdYiErDengLuRu->setVisible(first);
    StringGrid5->setContextMenuPolicy(first ? Qt::DefaultContextMenu : Qt::ActionsContextMenu);
    const int rows = ManualGrid()->rowCount() - 1;
    if (SpinEdit1->value() != rows)
        SpinEdit1->setValue(rows);
    else
        SpinEdit1Change();
    m_loading = false;
    if (!loadExample)
        return;
    // Rows typed into the family's grid are replaced only when the user
    // agrees.
    if (m_typed[first ? 0 : 1] && ShowMessageBox(QStringLiteral("表格中有录入的数据，是否用所选算例的数据替换？"),
                                                 MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    cbbRenGongSuanLiChange();
}

void Tshuizhunfm1::RadioButton3Click() { SelectFamily(true, true); }

void Tshuizhunfm1::RadioButton4Click() { SelectFamily(false, true); }

void Tshuizhunfm1::SpinEdit1Change()
{
    const bool was = m_loading;
    m_loading = true;
    QTableWidget* g = ManualGrid();
    const int n = SpinEdit1->value();
    g->setRowCount(n + 1);
    for (int r = 1; r <= n; ++r)
        SetFixedCell(g, r, 0, QString::number(r));
    m_loading = was;
}

void Tshuizhunfm1::cbbRenGongSuanLiChange()
{
    const int i = std::clamp(cbbRenGongSuanLi->currentIndex(), 0, 2);
    OpenLuRuFile(ExampleFolder() + QString::fromUtf8(kExampleNames[i]) +
                 (FirstFamily() ? QStringLiteral(".dat1") : QStringLiteral(".dat2")));
}

bool Tshuizhunfm1::OpenLuRuFile(const QString& fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext != QLatin1String("dat1") && ext != QLatin1String("dat2"))
        return false;
    const bool first = ext == QLatin1String("dat1");
    if (first != FirstFamily())
        SelectFamily(first, false);
    QList<QStringList> rows;
    if (!RunFormCommand([&] { rows = ReadLuRuFile(fileName); }))
        return false;
    if (rows.isEmpty())
        return true;
    m_loading = true;
    QTableWidget* g = ManualGrid();
    const int n = int(rows.size());
    g->setRowCount(n + 1);
    for (int r = 1; r <= n; ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            SetCell(g, r, c, rows[r - 1].value(c));
    SpinEdit1->setValue(n);
    SpinEdit1Change();
    // The last row keeps the station number of the file.
    SetFixedCell(g, n, 0, rows.last().value(0));
    m_typed[first ? 0 : 1] = false;
    m_loading = false;
    return true;
}

bool Tshuizhunfm1::btnOpenLuRuClick()
{
    const QString path = OpenFileName()(this, QStringLiteral("打开记录文件"),
                                        QStringLiteral("人工记录文件 (*.dat1 *.dat2);;所有文件 (*)"));
    return !path.isEmpty() && OpenLuRuFile(path);
}

bool Tshuizhunfm1::btnSaveLuRuClick()
{
    const bool first = FirstFamily();
    const QString ext = first ? QStringLiteral("dat1") : QStringLiteral("dat2");
    QString path = SaveFileName()(this, QStringLiteral("保存记录文件"), QString(),
                                  QStringLiteral("%1记录文件 (*.%2)")
                                      .arg(first ? QStringLiteral("一二等水准") : QStringLiteral("三四等水准"), ext));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().toLower() != ext)
        path += QLatin1Char('.') + ext;
    QList<QStringList> rows;
    const QTableWidget* g = ManualGrid();
    for (int r = 1; r <= SpinEdit1->value() && r < g->rowCount(); ++r) {
        QStringList f;
        for (int c = 0; c < g->columnCount(); ++c)
            f << Cell(g, r, c);
        rows << f;
    }
    if (!RunFormCommand([&] { WriteLuRuFile(path, rows); }))
        return false;
    m_typed[first ? 0 : 1] = false;
    return true;
}

void Tshuizhunfm1::EXCELLI2Click(const QString& clipboardText)
{
    QList<QStringList> rows;
    if (!RunFormCommand([&] { rows = PastedRows(clipboardText, StringGrid5->columnCount()); }) || rows.isEmpty())
        return;
    SpinEdit1->setValue(int(rows.size()));
    SpinEdit1Change();
    for (int r = 1; r <= rows.size(); ++r) {
        const QStringList& f = rows[r - 1];
        for (int k = 1; k < f.size() && k < StringGrid5->columnCount(); ++k)
            if (!f[k].isEmpty())
                SetCell(StringGrid5, r, k, f[k].trimmed());
    }
}

void Tshuizhunfm1::EXCELX1Click() { ExportGrid(StringGrid5); }

// Station table and extraction ---------------------------------------------

void Tshuizhunfm1::ShowStations()
{
    StringGrid2->setRowCount(0);
    ShowData(LevelStationsGrid(m_stations), StringGrid2);
}

bool Tshuizhunfm1::CBCL()
{
    const bool ok = ::CBCL(m_records, m_stations);
    ShowStations();
    return ok;
}

bool Tshuizhunfm1::LuRuWanBi()
{
    const bool ok = ::LuRuWanBi(DataOf(ManualGrid()), FirstFamily(), SpinEdit1->value(), Edit4->text(), Edit2->text(),
                                Edit3->text(), m_stations);
    ShowStations();
    return ok;
}

void Tshuizhunfm1::ShowExtraction(Tshuizhunfm2* dialog)
{
    dialog->ListBox2->addItems(StationPointList(m_stations));
    // Centred on the form, and kept whole on the form's screen (placed once
    // shown, when the dialog has the size of its contents).
    dialog->show();
    QRect r = dialog->frameGeometry();
    r.moveCenter(frameGeometry().center());
    dialog->move(r.topLeft());
    KeepOnScreen(*dialog);
}

Tshuizhunfm2* Tshuizhunfm1::Button5Click()
{
    if (!CBCL()) {
        ShowMessageBox(QStringLiteral("数据有误！"), MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    auto* d = new Tshuizhunfm2(this, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    ShowExtraction(d);
    return d;
}

Tshuizhunfm2* Tshuizhunfm1::btnTiQuShuJuClick()
{
    if (!LuRuWanBi()) {
        ShowMessageBox(QStringLiteral("数据录入有误或不完整！"), MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    auto* d = new Tshuizhunfm2(this, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    ShowExtraction(d);
    return d;
}

// COSA text ----------------------------------------------------------------

void Tshuizhunfm1::SetCosaLines(const QStringList& lines)
{
    m_cosa = lines;
    const QScopedValueRollback<bool> showing(m_showing, true);
    RichEdit1->setPlainText(m_cosa.join(QLatin1Char('\n')));
}

void Tshuizhunfm1::CosaEdited()
{
    if (m_showing)
        return;
    const QString t = RichEdit1->toPlainText();
    m_cosa = t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

void Tshuizhunfm1::AppendCosaLines(const QStringList& lines, bool clearFirst)
{
    QStringList all = clearFirst ? QStringList() : CosaLines();
    all << lines;
    SetCosaLines(all);
}

void Tshuizhunfm1::InsertCosaLineAtTop(const QString& line)
{
    QStringList all = CosaLines();
    all.prepend(line);
    SetCosaLines(all);
}

TLevelNetwork Tshuizhunfm1::LevelNetwork() const { return ReadLevelNetwork(CosaLines()); }

void Tshuizhunfm1::AddLevelSections(const TIn1Extraction& sections, bool replace)
{
    AppendCosaLines(sections.lines, replace);
    PageControl1->setCurrentWidget(tsShuJuFenXi);
}

void Tshuizhunfm1::AddKnownPoint(const TLevelKnownPoint& point) { InsertCosaLineAtTop(KnownPointLine(point)); }

bool Tshuizhunfm1::OpenPingChaFileToRichEdit(const QString& path)
{
    QStringList lines;
    if (!RunFormCommand([&] { lines = ReadIn1File(path); }))
        return false;
    SetCosaLines(lines);
    return true;
}

void Tshuizhunfm1::RichEditToStringGrid()
{
    TStringGridData known, obs;
    LevelNetworkGrids(LevelNetwork(), known, obs);
    StringGrid4->setRowCount(0);
    StringGrid3->setRowCount(0);
    ShowData(known, StringGrid4);
    ShowData(obs, StringGrid3);
}

bool Tshuizhunfm1::btnOpenPingChaFileClick()
{
    const QString path =
        OpenFileName()(this, QStringLiteral("打开平差文件"), QStringLiteral("科傻平差文件 (*.in1);;所有文件 (*)"));
    if (path.isEmpty())
        return false;
    Filename = path;
    return OpenPingChaFileToRichEdit(path);
}

bool Tshuizhunfm1::btnSavePongChaFileClick()
{
    QString proposed;
    if (!Edit1->text().isEmpty()) {
        const QFileInfo read(Edit1->text());
        const QString name = read.fileName();
        proposed = QDir(read.absolutePath()).filePath(name.left(name.indexOf(QLatin1Char('.'))));
    }
    QString path = SaveFileName()(this, QStringLiteral("保存平差文件"), proposed,
                                  QStringLiteral("科傻平差文件 (*.in1);;所有文件 (*)"));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".in1");
    const QStringList lines = CosaLines();
    return RunFormCommand([&] { WriteIn1File(path, lines); });
}

void Tshuizhunfm1::btnClearClick() { SetCosaLines({}); }

void Tshuizhunfm1::cbbPingChaSuanLiChange(int index)
{
    static const char* const files[3] = {"DBM5042-DBM5045往测.in1", "DBM5042-DBM5047往测.in1",
                                         "DBM5042-DBM5047往返.in1"};
    if (index >= 0 && index <= 2)
        OpenPingChaFileToRichEdit(ExampleFolder() + QString::fromUtf8(files[index]));
}

bool Tshuizhunfm1::OpenToStringGrid(const QString& path, QTableWidget* grid)
{
    QStringList lines;
    if (!RunFormCommand([&] { lines = ReadIn1File(path); }))
        return false;
    const TStringGridData g = ::OpenToStringGrid(lines, WangFanHeadings());
    if (g.RowCount() < 2)
        return true;
    grid->setRowCount(0);
    ShowData(g, grid);
    return true;
}

bool Tshuizhunfm1::btnOpenWangCeClick()
{
    const QString path =
        OpenFileName()(this, QStringLiteral("打开往测数据"), QStringLiteral("科傻平差文件 (*.in1);;所有文件 (*)"));
    if (path.isEmpty())
        return false;
    Filename = path;
    return OpenToStringGrid(path, StringGrid7);
}

bool Tshuizhunfm1::btnOpenFanCeClick()
{
    const QString path =
        OpenFileName()(this, QStringLiteral("打开返测数据"), QStringLiteral("科傻平差文件 (*.in1);;所有文件 (*)"));
    if (path.isEmpty())
        return false;
    Filename = path;
    return OpenToStringGrid(path, StringGrid8);
}

void Tshuizhunfm1::cbbShuJuFenXiSuanLiChange(int index)
{
    static const char* const lines[2] = {"DBM5042-DBM5045", "DBM5042-DBM5047"};
    if (index < 0 || index > 1)
        return;
    const QString base = ExampleFolder() + QString::fromUtf8(lines[index]);
    OpenToStringGrid(base + QStringLiteral("往测.in1"), StringGrid7);
    OpenToStringGrid(base + QStringLiteral("返测.in1"), StringGrid8);
}

void Tshuizhunfm1::cbbDengJiChange(int index)
{
    const QString factor = WangFanGradeFactor(index);
    if (!factor.isEmpty())
        Edit6->setText(factor);
}

bool Tshuizhunfm1::btnShuJuFenXiClick()
{
    return RunFormCommand([&] {
        TWorkbook book;
        book.Sheets.append(
            WangFanCompareSheet(DataOf(StringGrid7), DataOf(StringGrid8), Edit6->text(), QDate::currentDate()));
        ShowWorkbook(book, QStringLiteral("往返测较差分析表"));
    });
}

bool Tshuizhunfm1::btnPingChaJiSuanClick(bool showReport)
{
    RichEditToStringGrid();
    TLevelHeights h;
    if (!RunFormCommand([&] { h = AdjustLevelText(CosaLines()); }))
        return false;
    Adjustment = h.Adjustment;
    Pname = Adjustment.Pname;
    H = Adjustment.H;
    mH = Adjustment.mH;
    LastReport = h.Report;
    if (showReport)
        ShowTextReport(LastReport, this);
    return true;
}

bool Tshuizhunfm1::Button1Click()
{
    TShiJianFm* target = ShiJianFm();
    // Only a successful adjustment is handed over.
    if (!target || !btnPingChaJiSuanClick(false))
        return false;
    const int t = int(Pname.size());
    if (t > target->SpinEdit1->maximum()) {
        ShowMessageBox(QStringLiteral("平差点数超过%1，无法导入沉降观测对象！").arg(target->SpinEdit1->maximum()),
                       MB_OK | MB_ICONWARNING);
        return false;
    }
    const QString date = SettlementDateText(DateTimePicker1->date());
    const QString time = DateTimePicker2->time().toString(QStringLiteral("hh:mm:ss"));
    target->SpinEdit1->setValue(t);
    target->SpinEdit1Change();
    for (int i = 1; i <= t; ++i) {
        SetCell(target->StringGrid1, i, 0, QString::number(i));
        SetCell(target->StringGrid1, i, 1, Pname[i - 1]);
        SetCell(target->StringGrid1, i, 2, date);
        SetCell(target->StringGrid1, i, 3, time);
        SetCell(target->StringGrid1, i, 4, FormatFixed(H[size_t(i)], 4));
    }
    {
        const QSignalBlocker b1(target->DateTimePicker1), b2(target->DateTimePicker2);
        target->DateTimePicker1->setDate(DateTimePicker1->date());
        target->DateTimePicker2->setTime(DateTimePicker2->time());
    }
    close();
    return true;
}

TRecordBookHead Tshuizhunfm1::RecordBookHead() const
{
    TRecordBookHead h;
    h.Order = ComboBox1->currentText();
    h.Weather = ComboBox2->currentText();
    h.Imaging = ComboBox3->currentText();
    h.Soil = ComboBox4->currentText();
    h.Instrument = ComboBox5->currentText();
    // The observation date of "总控信息", not the hand-over date of the
    // settlement group.
    h.Date = DateTimePicker3->date();
    h.Today = QDate::currentDate();
    return h;
}

bool Tshuizhunfm1::Button4Click()
{
    const bool first = FirstFamily();
    const TStringGridData rows = DataOf(ManualGrid());
    return RunFormCommand([&] {
        TWorkbook book;
        book.Sheets.append(
            first ? YiErDengRecordBook(rows, SpinEdit1->value(), RecordBookHead(), Edit4->text())
                  : SanSiDengRecordBook(rows, SpinEdit1->value(), RecordBookHead(), Edit2->text(), Edit3->text()));
        ShowWorkbook(book, first ? QStringLiteral("一二等水准记录手簿") : QStringLiteral("三四等水准记录手簿"));
    });
}

bool Tshuizhunfm1::btnToEXCELClick()
{
    const TStringGridData rows = LevelRecordsGrid(m_records);
    return RunFormCommand([&] {
        TWorkbook book;
        book.Sheets.append(ElectronicRecordBook(rows, RecordBookHead()));
        ShowWorkbook(book, QStringLiteral("电子水准记录手簿"));
    });
}

namespace {

// The adjustment workbooks report every failure of the writer the same way.
bool ShowAdjustmentBook(const TWorkSheet& sheet)
{
    try {
        TWorkbook book;
        book.Sheets.append(sheet);
        ShowWorkbook(book, sheet.Name);
        return true;
    } catch (const std::exception&) {
        ShowMessageBox(QStringLiteral("输出EXCEL错误！"), MB_OK | MB_ICONWARNING);
    }
    return false;
}

} // namespace

bool Tshuizhunfm1::btnOutToEXCELClick()
{
    RichEditToStringGrid();
    TStringGridData known, obs;
    LevelNetworkGrids(LevelNetwork(), known, obs);
    return ShowAdjustmentBook(AdjustmentDataSheet(known, obs));
}

bool Tshuizhunfm1::Button6Click()
{
    return btnPingChaJiSuanClick(false) && ShowAdjustmentBook(AdjustmentResultSheet(Adjustment));
}

void RunShuiZhunTool(QWidget* owner)
{
    Tshuizhunfm1 form(owner);
    form.MyTag = 100;
    form.FormInitialize();
    ShowFormModal(form);
}
