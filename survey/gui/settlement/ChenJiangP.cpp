#include "settlement/ChenJiangP.h"
#include "SurveyHelp.h"

#include "forms/DialogSupport.h"
#include "forms/MeasuePtFm.h"

#include "levelling/ShuiZhunU1.h"
#include "settlement/ChenJiangPredictFrm.h"

#include "TableCells.h"
#include "desktop/ExportFiles.h"
#include "docx/WordDocument.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"
#include "formhost/WindowHost.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

namespace {

TShiJianFm*& OpenForm()
{
    static TShiJianFm* form = nullptr;
    return form;
}

const QString kTimeFormat = QStringLiteral("hh:mm:ss");

QTableWidget* NewGrid(const QStringList& headings, int rows)
{
    auto* g = new QTableWidget(rows, int(headings.size()));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    for (int c = 0; c < headings.size(); ++c) {
        SetCell(g, 0, c, headings[c]);
        g->item(0, c)->setFlags(g->item(0, c)->flags() & ~Qt::ItemIsEditable);
    }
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
    g->setRowCount(std::max(1, d.RowCount()));
    for (int r = 1; r < d.RowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            SetCell(g, r, c, d.Cells(c, r));
}

QString Fixed(double v, int decimals) { return FormatFixed(v, decimals); }

} // namespace

TShiJianFm* ShiJianFm() { return OpenForm(); }

std::function<QString(QWidget*, const QString&, const QString&)>& TShiJianFm::OpenFileName()
{
    static std::function<QString(QWidget*, const QString&, const QString&)> f = [](QWidget* owner, const QString& title,
                                                                                   const QString& filter) {
        return QFileDialog::getOpenFileName(owner, title, QString(), filter);
    };
    return f;
}

std::function<QString(QWidget*, const QString&, const QString&)>& TShiJianFm::SaveFileName()
{
    static std::function<QString(QWidget*, const QString&, const QString&)> f = [](QWidget* owner, const QString& title,
                                                                                   const QString& filter) {
        return QFileDialog::getSaveFileName(owner, title, QString(), filter);
    };
    return f;
}

TShiJianFm::TShiJianFm(QWidget* parent) : QDialog(parent)
{
    OpenForm() = this;
    setObjectName(QStringLiteral("TShiJianFm"));
    setWindowTitle(QStringLiteral("沉降观测对象"));
    resize(900, 600);
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    root->addWidget(PageControl1, 1);

    TabSheet1 = new QWidget;
    {
        auto* l = new QVBoxLayout(TabSheet1);
        auto* row = new QHBoxLayout;
        SpinEdit1 = new QSpinBox;
        SpinEdit1->setRange(1, 1500);
        DateTimePicker1 = new QDateEdit(QDate::currentDate());
        DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        DateTimePicker2 = new QTimeEdit(QTime::currentTime());
        DateTimePicker2->setDisplayFormat(kTimeFormat);
        row->addWidget(new QLabel(QStringLiteral("沉降观测点数:")));
        row->addWidget(SpinEdit1);
        row->addWidget(new QLabel(QStringLiteral("观测日期:")));
        row->addWidget(DateTimePicker1);
        row->addWidget(new QLabel(QStringLiteral("观测时间:")));
        row->addWidget(DateTimePicker2);
        row->addStretch();
        l->addLayout(row);
        StringGrid1 = NewGrid(ChenJiangHeadings(), 2);
        l->addWidget(StringGrid1, 1);
        auto* buttons = new QHBoxLayout;
        Button15 = new QPushButton(QStringLiteral("提取沉降观测数据(&T)"));
        Button12 = new QPushButton(QStringLiteral("修改并保存(&S)"));
        buttons->addStretch();
        buttons->addWidget(Button15);
        buttons->addWidget(Button12);
        l->addLayout(buttons);
    }
    PageControl1->addTab(TabSheet1, QStringLiteral("沉降观测数据"));

    TabSheet2 = new QWidget;
    {
        auto* l = new QGridLayout(TabSheet2);
        auto* top = new QHBoxLayout;
        ComboBox1 = new QComboBox;
        Button14 = new QPushButton(QStringLiteral("提取(&T)"));
        Button10 = new QPushButton(QStringLiteral("打开"));
        top->addWidget(new QLabel(QStringLiteral("点名：")));
        top->addWidget(ComboBox1, 1);
        top->addWidget(Button14);
        top->addWidget(Button10);
        l->addLayout(top, 0, 0);
        StringGrid2 = NewGrid(AnalysisHeadings(), 2);
        l->addWidget(StringGrid2, 1, 0, 3, 1);
        auto* eval = new QGroupBox(QStringLiteral("评估结果"));
        auto* el = new QGridLayout(eval);
        ComboBox2 = new QComboBox;
        ComboBox2->addItems(PredictionMethodNames());
        Button4 = new QPushButton(QStringLiteral("评估(&P)"));
        Edit1 = new QLineEdit;
        Edit2 = new QLineEdit;
        Edit3 = new QLineEdit;
        Edit4 = new QLineEdit;
        el->addWidget(new QLabel(QStringLiteral("评估方法：")), 0, 0);
        el->addWidget(ComboBox2, 0, 1);
        const char* const labels[4] = {"最终沉降 (mm)：", "工后沉降(mm)：", "完成比率(%)：", "相关系数："};
        QLineEdit* edits[4] = {Edit1, Edit2, Edit3, Edit4};
        for (int i = 0; i < 4; ++i) {
            edits[i]->setReadOnly(true);
            el->addWidget(new QLabel(QString::fromUtf8(labels[i])), i + 1, 0);
            el->addWidget(edits[i], i + 1, 1);
        }
        el->addWidget(Button4, 5, 0, 1, 2);
        l->addWidget(eval, 1, 1);
        auto* curves = new QGroupBox(QStringLiteral("评估曲线"));
        auto* cl = new QVBoxLayout(curves);
        for (int i = 0; i < 5; ++i) {
            CheckBoxes[i] = new QCheckBox(PredictionMethodNames().value(i));
            cl->addWidget(CheckBoxes[i]);
        }
        l->addWidget(curves, 2, 1);
        Button1 = new QPushButton(QStringLiteral("输出报表"));
        l->addWidget(Button1, 3, 1);
    }
    PageControl1->addTab(TabSheet2, QStringLiteral("沉降分析"));

    TabSheet3 = new QWidget;
    {
        auto* l = new QVBoxLayout(TabSheet3);
        Chart1 = new QChart;
        ChartView = new QChartView(Chart1);
        ChartView->setRenderHint(QPainter::Antialiasing);
        ChartView->setRubberBand(QChartView::RectangleRubberBand);
        l->addWidget(ChartView, 1);
        auto* buttons = new QHBoxLayout;
        Button6 = new QPushButton(QStringLiteral("标记"));
        Button7 = new QPushButton(QStringLiteral("输出图片"));
        Button8 = new QPushButton(QStringLiteral("复制"));
        buttons->addStretch();
        for (QPushButton* b : {Button6, Button7, Button8})
            buttons->addWidget(b);
        l->addLayout(buttons);
        GroupBox7 = new QGroupBox(ChartView);
        GroupBox7->setAutoFillBackground(true);
        auto* gl = new QVBoxLayout(GroupBox7);
        ResultBoxText = new QLabel;
        gl->addWidget(ResultBoxText);
        GroupBox7->hide();
    }
    PageControl1->addTab(TabSheet3, QStringLiteral("图表"));

    auto* close = new QPushButton(QStringLiteral("关闭(&C)"));
    // The help button has no help to show.
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"));
    QObject::connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kSurveyHelp); });
    root->addLayout(ButtonRow({close, help}));

    connect(close, &QPushButton::clicked, this, [this] { reject(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, [this] { DateTimePicker1Change(); });
    connect(DateTimePicker2, &QTimeEdit::timeChanged, this, [this] { DateTimePicker2Change(); });
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
    connect(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    for (int i = 0; i < 5; ++i)
        connect(CheckBoxes[i], &QCheckBox::clicked, this, [this, i] { CheckBoxClick(i); });

    // Creation: the point list of the page's campaigns.
    PageControl1->setCurrentIndex(0);
    ComboBox1->addItems(ExtractCeDianData(GetMylinesOlinesSetOfUseType(kSettlementProcessKind)));
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
}

TShiJianFm::~TShiJianFm()
{
    if (OpenForm() == this)
        OpenForm() = nullptr;
}

TStringGridData TShiJianFm::ObservationTable() const { return DataOf(StringGrid1); }

void TShiJianFm::FormInitialize()
{
    const TSettlementCampaign c = LoadSettlementCampaign(Olines);
    const QDate d = ParseSettlementDate(c.Date);
    const QTime t = QTime::fromString(c.Time, kTimeFormat);
    const QSignalBlocker b1(DateTimePicker1), b2(DateTimePicker2), b3(SpinEdit1);
    DateTimePicker1->setDate(d.isValid() ? d : QDate::currentDate());
    DateTimePicker2->setTime(t.isValid() ? t : QTime::currentTime());
    SpinEdit1->setValue(std::max(1, c.Count));
    StringGrid1->setRowCount(1);
    ShowData(c.Table, StringGrid1);
    SpinEdit1Change();
}

void TShiJianFm::SpinEdit1Change()
{
    const int n = SpinEdit1->value();
    StringGrid1->setRowCount(n + 1);
    for (int r = 1; r <= n; ++r)
        SetCell(StringGrid1, r, 0, ChenJiangRowLabel(r));
}

void TShiJianFm::DateTimePicker1Change()
{
    for (int r = 1; r < StringGrid1->rowCount(); ++r)
        SetCell(StringGrid1, r, 2, SettlementDateText(DateTimePicker1->date()));
}

void TShiJianFm::DateTimePicker2Change()
{
    for (int r = 1; r < StringGrid1->rowCount(); ++r)
        SetCell(StringGrid1, r, 3, DateTimePicker2->time().toString(kTimeFormat));
}

bool TShiJianFm::Button12Click()
{
    if (Olines.size() < 2)
        return false;
    TSettlementCampaign c;
    c.Table = ObservationTable();
    c.Date = SettlementDateText(DateTimePicker1->date());
    c.Time = DateTimePicker2->time().toString(kTimeFormat);
    c.Count = SpinEdit1->value();
    // The symbol is rebuilt where it stands (the origin of its first line):
    // the corner of its extent lies outside by the arrowheads and would move
    // the campaign at every save.
    TOLines object;
    if (!RunFormCommand([&] {
            object = BuildSettlementObject(c, Olines[1], Olines[1].ExtractPoint(0));
            ReplaceMylinesOlinesOfLine(Olines[1], object);
        }))
        return false;
    Olines = object;
    if (IWindowHost* host = ActiveWindowHost())
        host->RedrawActivePage();
    accept();
    return true;
}

void TShiJianFm::Button15Click()
{
    Tshuizhunfm1 fm(this);
    fm.MyTag = 0;
    fm.FormInitialize();
    // This dialog stays in its modal loop: the hand-over fills its table,
    // which 修改并保存 then saves.
    ShowFormModalInPlaceOf(*this, fm);
}

void TShiJianFm::ClearResults()
{
    for (int i = 0; i < 5; ++i) {
        const QSignalBlocker b(CheckBoxes[i]);
        CheckBoxes[i]->setChecked(false);
        Curves[i] = nullptr;
        Results[i] = PingGuResult();
    }
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4})
        e->clear();
    GroupBox7->hide();
}

bool TShiJianFm::BuildSeriesFromGrid()
{
    TSettlementSeries s;
    if (!RunFormCommand([&] { s = BuildSettlementSeries(DataOf(StringGrid2)); }))
        return false;
    Series = s;
    Chart1->removeAllSeries();
    for (QAbstractAxis* a : Chart1->axes())
        Chart1->removeAxis(a);
    ClearResults();
    Chart1->setBackgroundBrush(palette().button());
    Chart1->setTitle(QStringLiteral("时间-沉降曲线"));
    QFont f = Chart1->titleFont();
    f.setPointSize(20);
    Chart1->setTitleFont(f);
    Chart1->setAnimationOptions(QChart::NoAnimation);
    auto* line = new QLineSeries;
    line->setName(QStringLiteral("沉降曲线"));
    QPen pen(Qt::blue);
    pen.setWidth(2);
    line->setPen(pen);
    line->setPointsVisible(true);
    line->setPointLabelsFormat(QStringLiteral("@yPoint"));
    for (int r = 1; r <= s.Count(); ++r)
        line->append(double(s.Dates[r].startOfDay().toMSecsSinceEpoch()), s.ChenJiangArray[r]);
    Chart1->addSeries(line);
    auto* x = new QDateTimeAxis;
    x->setFormat(QStringLiteral("yyyy/MM/dd"));
    x->setTitleText(QStringLiteral("日期"));
    auto* y = new QValueAxis;
    y->setTitleText(QStringLiteral("累计沉降量(mm)"));
    Chart1->addAxis(x, Qt::AlignBottom);
    Chart1->addAxis(y, Qt::AlignLeft);
    line->attachAxis(x);
    line->attachAxis(y);
    double lo = 0, hi = 0;
    for (int r = 1; r <= s.Count(); ++r) {
        lo = std::min(lo, s.ChenJiangArray[r]);
        hi = std::max(hi, s.ChenJiangArray[r]);
    }
    y->setRange(lo - 1, hi + 1);
    const QDateTime d0 = s.Dates[1].startOfDay(), dn = s.Dates[s.Count()].startOfDay();
    x->setRange(d0, dn > d0 ? dn : d0.addDays(1));
    connect(line, &QLineSeries::clicked, this, [] {});
    return true;
}

bool TShiJianFm::Button14Click()
{
    const QString name = ComboBox1->currentText();
    const TStringGridData g =
        ExtractPointSeries(GetArranged1616OlinesSet(GetMylinesOlinesSetOfUseType(kSettlementProcessKind)), name);
    StringGrid2->setRowCount(1);
    ShowData(g, StringGrid2);
    return BuildSeriesFromGrid();
}

bool TShiJianFm::OpenDatFile(const QString& path)
{
    TStringGridData g;
    if (!RunFormCommand([&] { g = ReadSettlementFile(path); }))
        return false;
    if (StringGrid2->columnCount() < g.ColCount())
        StringGrid2->setColumnCount(g.ColCount());
    StringGrid2->setColumnHidden(5, true);
    StringGrid2->setRowCount(1);
    ShowData(g, StringGrid2);
    ComboBox1->clear();
    if (g.RowCount() > 1)
        ComboBox1->addItem(g.Cells(1, 1));
    return BuildSeriesFromGrid();
}

bool TShiJianFm::Button10Click()
{
    const QString path = OpenFileName()(this, QStringLiteral("打开沉降观测数据"),
                                        QStringLiteral("文本文件 (*.txt *.dat);;所有文件 (*)"));
    return !path.isEmpty() && OpenDatFile(path);
}

bool TShiJianFm::Button4Click()
{
    const int method = int(PredictionMethodNames().indexOf(ComboBox2->currentText()));
    PingGuResult r;
    if (!RunFormCommand([&] {
            if (Series.Count() < 1)
                throw TarvolaError(QStringLiteral("没有沉降观测数据，请先提取或打开数据！"));
            r = PredictSettlement(method, Series.ChenJiangArray, Series.DateArray);
        }))
        return false;
    Edit1->setText(Fixed(r.SEnd, 2));
    Edit2->setText(Fixed(r.GongHou, 2));
    Edit3->setText(Fixed(r.WanCheng, 2));
    Edit4->setText(Fixed(r.XiangGuan, 4));
    return true;
}

bool TShiJianFm::CheckBoxClick(int method)
{
    if (!CheckBoxes[method]->isChecked()) {
        if (Curves[method]) {
            Chart1->removeSeries(Curves[method]);
            delete Curves[method];
            Curves[method] = nullptr;
        }
        return true;
    }
    QList<QPointF> curve;
    PingGuResult r;
    if (!RunFormCommand([&] {
            if (Series.Count() < 1)
                throw TarvolaError(QStringLiteral("没有沉降观测数据，请先提取或打开数据！"));
            r = PredictSettlement(method, Series.ChenJiangArray, Series.DateArray, &curve);
        })) {
        const QSignalBlocker b(CheckBoxes[method]);
        CheckBoxes[method]->setChecked(false);
        return false;
    }
    Results[method] = r;
    QLineSeries* s = AddPredictionSeries(Chart1, method, curve, Series.Dates[1]);
    for (QAbstractAxis* a : Chart1->axes())
        s->attachAxis(a);
    if (auto* y = qobject_cast<QValueAxis*>(Chart1->axes(Qt::Vertical).value(0)))
        for (const QPointF& p : curve)
            if (std::isfinite(p.y()))
                y->setRange(std::min(y->min(), p.y() - 1), std::max(y->max(), p.y() + 1));
    connect(s, &QLineSeries::clicked, this, [this, method, s](const QPointF& p) {
        ShowResultBox(method, ChartView->mapFromScene(Chart1->mapToScene(Chart1->mapToPosition(p, s))));
    });
    Curves[method] = s;
    return true;
}

void TShiJianFm::ShowResultBox(int method, const QPoint& at)
{
    const PingGuResult& r = Results[method];
    GroupBox7->setTitle(PredictionMethodNames().value(method));
    ResultBoxText->setText(
        QStringLiteral("最终沉降：%1mm\n工后沉降：%2mm\n完成比率：%3%\n相关系数：%4")
            .arg(Fixed(r.SEnd, 2), Fixed(r.GongHou, 2), Fixed(r.WanCheng, 2), Fixed(r.XiangGuan, 4)));
    GroupBox7->adjustSize();
    GroupBox7->move(at.x(), at.y() - GroupBox7->height());
    GroupBox7->show();
    GroupBox7->raise();
}

void TShiJianFm::Button6Click()
{
    const QList<QAbstractSeries*> all = Chart1->series();
    if (auto* first = all.isEmpty() ? nullptr : qobject_cast<QLineSeries*>(all.first()))
        first->setPointLabelsVisible(!first->pointLabelsVisible());
}

QImage TShiJianFm::ChartImage() const
{
    if (ChartView->width() < 200 || ChartView->height() < 150)
        ChartView->resize(800, 500);
    return ChartView->grab().toImage();
}

bool TShiJianFm::Button7Click()
{
    QString path =
        SaveFileName()(this, QStringLiteral("输出图片"), QStringLiteral("位图文件 (*.bmp);;PNG 图片 (*.png)"));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".bmp");
    if (ChartImage().save(path))
        return true;
    ShowMessageBox(QStringLiteral("图片无法保存：") + path, MB_OK | MB_ICONWARNING);
    return false;
}

void TShiJianFm::Button8Click()
{
    QApplication::clipboard()->setImage(ChartImage());
    ShowMessageBox(QStringLiteral("图片已经复制至剪切版！"), MB_OK | MB_ICONINFORMATION);
}

bool TShiJianFm::Button1Click()
{
    if (Series.Count() < 1) {
        ShowMessageBox(QStringLiteral("没有沉降观测数据，请先提取或打开数据！"), MB_OK | MB_ICONWARNING);
        return false;
    }
    // The report compares the code's hyperbola, the three-point method and
    // Asaoka's method; the other two curves leave the chart.
    for (int m : {2, 4})
        if (CheckBoxes[m]->isChecked()) {
            CheckBoxes[m]->setChecked(false);
            CheckBoxClick(m);
        }
    QString failed[5];
    for (int m : {0, 1, 3})
        if (!CheckBoxes[m]->isChecked()) {
            CheckBoxes[m]->setChecked(true);
            try {
                QList<QPointF> curve;
                PredictSettlement(m, Series.ChenJiangArray, Series.DateArray, &curve);
            } catch (const TarvolaError& e) {
                failed[m] = e.message();
                const QSignalBlocker b(CheckBoxes[m]);
                CheckBoxes[m]->setChecked(false);
                continue;
            }
            CheckBoxClick(m);
        }
    PageControl1->setCurrentWidget(TabSheet3);
    const QImage chart = ChartImage();
    PageControl1->setCurrentWidget(TabSheet1);

    const int n = Series.Count();
    TWordDocument doc;
    doc.AddHeading(QStringLiteral("沉降监测报表"), 1);
    doc.AddParagraph(QStringLiteral("点名：") + ComboBox1->currentText());
    const int t = doc.AddTable(n + 1, 5);
    const QStringList heads{QStringLiteral("序号"), QStringLiteral("观测日期"), QStringLiteral("高程(m)"),
                            QStringLiteral("累计沉降(mm)"), QStringLiteral("间隔天数")};
    for (int c = 0; c < 5; ++c)
        doc.SetCellText(t, 0, c, heads[c]);
    for (int r = 1; r <= n; ++r) {
        doc.SetCellText(t, r, 0, QString::number(r));
        doc.SetCellText(t, r, 1, SettlementDateText(Series.Dates[r]));
        doc.SetCellText(t, r, 2, Fixed(Series.Heights[r], 4));
        doc.SetCellText(t, r, 3, Fixed(Series.ChenJiangArray[r], 2));
        doc.SetCellText(t, r, 4, QString::number(Series.DateArray[r]));
    }
    doc.AddParagraph(QString());
    doc.AddPicture(chart, 420, 262.5);
    doc.AddParagraph(QStringLiteral("沉降评估结果"));
    const int e = doc.AddTable(4, 5);
    const QStringList eh{QStringLiteral("评估方法"), QStringLiteral("最终沉降(mm)"), QStringLiteral("工后沉降(mm)"),
                         QStringLiteral("完成比率(%)"), QStringLiteral("相关系数")};
    for (int c = 0; c < 5; ++c)
        doc.SetCellText(e, 0, c, eh[c]);
    int row = 1;
    for (int m : {0, 1, 3}) {
        doc.SetCellText(e, row, 0, PredictionMethodNames().value(m));
        if (!failed[m].isEmpty()) {
            doc.SetCellText(e, row, 1, failed[m]);
        } else {
            const PingGuResult& r = Results[m];
            doc.SetCellText(e, row, 1, Fixed(r.SEnd, 2));
            doc.SetCellText(e, row, 2, Fixed(r.GongHou, 2));
            doc.SetCellText(e, row, 3, Fixed(r.WanCheng, 2));
            doc.SetCellText(e, row, 4, Fixed(r.XiangGuan, 4));
        }
        ++row;
    }
    return RunFormCommand([&] {
        const QString path = NewExportFilePath(QStringLiteral("沉降监测报表"), QStringLiteral("docx"));
        doc.SaveToFile(path);
        ShowExportedFile(path);
    });
}

void InstallShiJianEditor()
{
    // The dialog replaces its object on the page itself; nothing is read back.
    RegisterObjectEditor(QStringLiteral("TShiJianFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        TShiJianFm fm(HostDialogParent());
        fm.Olines = olines;
        fm.FormInitialize();
        TObjectEditorResult r;
        r.ModalResult = ShowFormModal(fm);
        r.Olines = fm.Olines;
        return r;
    });
    // The indicator form's "沉降观测对象(&J)": a first campaign, observed now.
    MeasuePtSettlementHook() = [](const TUserDefPoint& p) {
        return CreateNewSettlementObject(p, QDate::currentDate(), QTime::currentTime().toString(kTimeFormat));
    };
}

void UninstallShiJianEditor()
{
    MeasuePtSettlementHook() = nullptr;
    UnregisterObjectEditor(QStringLiteral("TShiJianFm"));
}
