#include "form/QuilnetForm.h"
#include "forms/EditorDialog.h"

#include "PluginRegister.h"
#include "canvas/Canvas.h"
#include "forms/DialogSupport.h"
#include "forms/JwGridP.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/JwSystemInf.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

using namespace JwChart;

namespace {

const QString kDrawFuncPath = QStringLiteral("/Services/DrawFuncService");

QString Fixed3(double v) { return QString::number(v, 'f', 3); }

// Selects the colour in a colour list; a colour without a name gets an item
// of its own, so no colour is lost by opening and confirming.
void SetBoxColor(QComboBox* box, int color)
{
    int i = box->findData(QVariant::fromValue(quint32(color)));
    if (i < 0) {
        QPixmap swatch(16, 12);
        swatch.fill(QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
        box->addItem(QIcon(swatch), QStringLiteral("$%1").arg(quint32(color), 6, 16, QLatin1Char('0')).toUpper(),
                     QVariant::fromValue(quint32(color)));
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}

int BoxColor(const QComboBox* box) { return int(box->currentData().toUInt()); }

QComboBox* ColorBox(const char* name)
{
    auto* b = new QComboBox;
    b->setObjectName(QLatin1String(name));
    FillColorBox(b);
    return b;
}

QComboBox* List(const char* name, const QStringList& items)
{
    auto* b = new QComboBox;
    b->setObjectName(QLatin1String(name));
    b->addItems(items);
    return b;
}

// A field wide enough for a size or a value with its three decimals.
QLineEdit* Edit(const char* name)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(name));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-00000.000")) + 12);
    return e;
}

QCheckBox* Check(const char* name, const QString& caption)
{
    auto* c = new QCheckBox(caption);
    c->setObjectName(QLatin1String(name));
    return c;
}

QPushButton* Button(const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    return b;
}

QSpinBox* Spin(const char* name)
{
    auto* s = new QSpinBox;
    s->setObjectName(QLatin1String(name));
    s->setRange(1, 100000);
    s->setValue(1);
    return s;
}

// The index of a list as an enumeration value; a list without selection
// keeps the value it had.
template <class E>
E ListValue(const QComboBox* box, E old)
{
    return box->currentIndex() < 0 ? old : E(box->currentIndex());
}

} // namespace

void DrawOlinesByLineType(QPainter* painter, const TOLines& olines)
{
    const auto draw = GetServiceByPathAndIID<IDrawFuncService>(kDrawFuncPath);
    if (!draw || !painter)
        return;
    TCanvas canvas(painter);
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& l = olines[i];
        if (l.lsDeleted)
            continue;
        switch (TruncToInt(GetDouble(l.lineStr, QStringLiteral("LineType="), 0))) {
        case 1: draw->DrawTextOnLine(canvas, l); break;
        case 2: draw->DrawArrowLine(canvas, l); break;
        case 3: draw->DrawFillCircle(canvas, l); break;
        case 4: draw->DrawFillRect(canvas, l); break;
        default: draw->DrawPlotLine(canvas, l);
        }
    }
}

TfrmQuilnet::TDialogs& TfrmQuilnet::Dialogs()
{
    static TDialogs dialogs;
    return dialogs;
}

TfrmQuilnet::TfrmQuilnet(QWidget* parent) : QDialog(parent)
{
    FChart = NewChart();
    setWindowTitle(QStringLiteral("图表"));
    setWindowFlag(Qt::Tool);
    setSizeGripEnabled(true);
    resize(626, 396);

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // Page "设置".
    auto* options = new QWidget;
    auto* grid = new QGridLayout(options);

    auto* titleBox = new QGroupBox(QStringLiteral("图表标题"));
    auto* tf = new QFormLayout(titleBox);
    edtTitle = Edit("edtTitle");
    clrbxTitle = ColorBox("clrbxTitle");
    cbbTitlePosition = List("cbbTitlePosition", {QStringLiteral("上"), QStringLiteral("下")});
    edtTitleSize = Edit("edtTitleSize");
    tf->addRow(QStringLiteral("名称："), edtTitle);
    tf->addRow(QString(), clrbxTitle);
    tf->addRow(QStringLiteral("位置："), cbbTitlePosition);
    tf->addRow(QStringLiteral("大小："), edtTitleSize);

    auto* axisBox = new QGroupBox(QStringLiteral("坐标轴"));
    auto* af = new QFormLayout(axisBox);
    cbbAxisList = List("cbbAxisList", {});
    clrbxAxis = ColorBox("clrbxAxis");
    edtAxisName = Edit("edtAxisName");
    cbbUnit = List("cbbUnit", {QStringLiteral("数值")});
    edtAxisScale = Edit("edtAxisScale");
    edtDevision = Edit("edtDevision");
    edtAxisTextSize = Edit("edtAxisTextSize");
    clrbxAxisText = ColorBox("clrbxAxisText");
    edtPositonValue = Edit("edtPositonValue");
    chkAutoPostionValue = Check("chkAutoPostionValue", QStringLiteral("自动"));
    edtArrowSize = Edit("edtArrowSize");
    chkAxisIsShow = Check("chkAxisIsShow", QStringLiteral("显示该坐标轴"));
    auto* position = new QHBoxLayout;
    position->addWidget(edtPositonValue);
    position->addWidget(chkAutoPostionValue);
    af->addRow(QStringLiteral("坐标轴："), cbbAxisList);
    af->addRow(QString(), clrbxAxis);
    af->addRow(QStringLiteral("名称："), edtAxisName);
    af->addRow(QStringLiteral("类型："), cbbUnit);
    af->addRow(QStringLiteral("比例："), edtAxisScale);
    af->addRow(QStringLiteral("刻度："), edtDevision);
    af->addRow(QStringLiteral("文字大小："), edtAxisTextSize);
    af->addRow(QStringLiteral("颜色："), clrbxAxisText);
    af->addRow(QStringLiteral("垂直轴位置："), position);
    af->addRow(QStringLiteral("箭头大小："), edtArrowSize);
    af->addRow(QString(), chkAxisIsShow);

    auto* gridBox = new QGroupBox(QStringLiteral("网格线"));
    auto* gf = new QFormLayout(gridBox);
    clrbxShowGridLine = ColorBox("clrbxShowGridLine");
    chkShowGridLine = Check("chkShowGridLine", QStringLiteral("显示网格线"));
    gf->addRow(QStringLiteral("颜色："), clrbxShowGridLine);
    gf->addRow(QString(), chkShowGridLine);

    auto* seriesBox = new QGroupBox(QStringLiteral("系列组"));
    auto* sf = new QFormLayout(seriesBox);
    cbbSeriesList = List("cbbSeriesList", {});
    clrbxSeries = ColorBox("clrbxSeries");
    edtSeriesName = Edit("edtSeriesName");
    cbbSeriesStyle =
        List("cbbSeriesStyle", {QStringLiteral("折线图"), QStringLiteral("散点图"), QStringLiteral("柱形图")});
    cbbSeriesPointStyle =
        List("cbbSeriesPointStyle", {QStringLiteral("无"), QStringLiteral("空心圆"), QStringLiteral("实心圆"),
                                     QStringLiteral("空心三角"), QStringLiteral("实心三角")});
    clrbxSeriesPoint = ColorBox("clrbxSeriesPoint");
    edtSeriesPointSize = Edit("edtSeriesPointSize");
    chkSeriesMark = Check("chkSeriesMark", QStringLiteral("标注"));
    edtSeriesMarkSize = Edit("edtSeriesMarkSize");
    clrbxSeriesMark = ColorBox("clrbxSeriesMark");
    lblSeriesPointStyle = new QLabel(QStringLiteral("点类型："));
    auto* pointRow = new QHBoxLayout;
    pointRow->addWidget(cbbSeriesPointStyle);
    pointRow->addWidget(clrbxSeriesPoint);
    auto* markRow = new QHBoxLayout;
    markRow->addWidget(chkSeriesMark);
    markRow->addWidget(new QLabel(QStringLiteral("大小：")));
    markRow->addWidget(edtSeriesMarkSize);
    markRow->addWidget(clrbxSeriesMark);
    sf->addRow(QStringLiteral("系列："), cbbSeriesList);
    sf->addRow(QString(), clrbxSeries);
    sf->addRow(QStringLiteral("名称："), edtSeriesName);
    sf->addRow(QStringLiteral("类型："), cbbSeriesStyle);
    sf->addRow(lblSeriesPointStyle, pointRow);
    sf->addRow(QStringLiteral("大小："), edtSeriesPointSize);
    sf->addRow(markRow);

    grid->addWidget(titleBox, 0, 0);
    grid->addWidget(gridBox, 1, 0);
    grid->addWidget(axisBox, 0, 1, 2, 1);
    grid->addWidget(seriesBox, 0, 2, 2, 1);
    PageControl1->addTab(options, QStringLiteral("设置"));

    // Page "数据".
    auto* data = new QWidget;
    auto* dl = new QVBoxLayout(data);
    auto* counts = new QHBoxLayout;
    seRowCount = Spin("seRowCount");
    seColCount = Spin("seColCount");
    counts->addWidget(new QLabel(QStringLiteral("行数：")));
    counts->addWidget(seRowCount);
    counts->addWidget(new QLabel(QStringLiteral("列数：")));
    counts->addWidget(seColCount);
    counts->addStretch();
    JwAdvGrid1 = new TJwAdvGrid;
    JwAdvGrid1->setObjectName(QStringLiteral("JwAdvGrid1"));
    JwAdvGrid1->horizontalHeader()->hide();
    JwAdvGrid1->verticalHeader()->hide();
    JwAdvGrid1->setColumnCount(3);
    JwAdvGrid1->setRowCount(2);
    JwGridPopuMenu1 = new TJwGridPopuMenu(this);
    JwGridPopuMenu1->SetActionSet({raDel, raCopy, raPaste, raExportExcel, raImportExcel});
    JwGridPopuMenu1->SetGrid(JwAdvGrid1);
    dl->addLayout(counts);
    dl->addWidget(JwAdvGrid1);
    PageControl1->addTab(data, QStringLiteral("数据"));

    // Page "图表".
    auto* chartPage = new QWidget;
    auto* cl = new QVBoxLayout(chartPage);
    Chart1 = new QChartView;
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->chart()->legend()->hide();
    btnOption = Button("btnOption", QStringLiteral("设置"));
    btnPrint = Button("btnPrint", QStringLiteral("打印(&P)"));
    btnCopyBmp = Button("btnCopyBmp", QStringLiteral("位图拷贝(&B)"));
    btnSavePic = Button("btnSavePic", QStringLiteral("位图保存(&S)"));
    cl->addWidget(Chart1);
    cl->addLayout(ButtonRow({btnOption, btnPrint, btnCopyBmp, btnSavePic}));
    PageControl1->addTab(chartPage, QStringLiteral("图表"));

    btnOk = Button("btnOk", QStringLiteral("确定(&O)"));
    btnClose = Button("btnClose", QStringLiteral("关闭(&C)"));
    btnHelp = Button("btnHelp", QStringLiteral("帮助(&H)"));
    connect(btnHelp, &QPushButton::clicked, this, [] { ShowFormHelp(kPluginsHelp); });
    auto* main = new QVBoxLayout(this);
    main->addWidget(PageControl1);
    main->addLayout(ButtonRow({btnOk, btnClose, btnHelp}));

    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { PageControl1Change(i); });
    connect(cbbAxisList, &QComboBox::currentIndexChanged, this, [this] { cbbAxisListChange(); });
    connect(cbbSeriesList, &QComboBox::currentIndexChanged, this, [this] { cbbSeriesListChange(); });
    connect(cbbSeriesStyle, &QComboBox::currentIndexChanged, this, [this] { cbbSeriesStyleChange(); });
    connect(chkAutoPostionValue, &QCheckBox::toggled, this, [this] { chkAutoPostionValueClick(); });
    connect(seRowCount, &QSpinBox::valueChanged, this, [this] { seRowCountChange(); });
    connect(seColCount, &QSpinBox::valueChanged, this, [this] { seColCountChange(); });
    JwAdvGrid1->OnGridSizeChanged = [this](QObject*, int, int) { JwAdvGrid1GridSizeChanged(); };
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { reject(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { done(9); });
    connect(btnOption, &QPushButton::clicked, this, [this] { btnOptionClick(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    connect(btnCopyBmp, &QPushButton::clicked, this, [this] { btnCopyBmpClick(); });
    connect(btnSavePic, &QPushButton::clicked, this, [this] { btnSavePicClick(); });
}

TfrmQuilnet::~TfrmQuilnet() = default;

std::shared_ptr<IJwChart> TfrmQuilnet::NewChart() const
{
    auto chart = GetServiceByPathAndIID<IJwChart>(PATH_JwChart);
    if (!chart)
        throw TarvolaError(QStringLiteral("未找到JwChart插件"));
    return chart;
}

void TfrmQuilnet::InitOlines(const TOLines& olines)
{
    // The form service keeps its form between edits: every edit starts from
    // a chart of its own.
    if (m_initialized)
        FChart = NewChart();
    m_initialized = true;
    m_confirmed.clear();
    Olines = olines;
    {
        const QSignalBlocker block(PageControl1);
        PageControl1->setCurrentIndex(0);
    }
    OldActivePage = 0;
    IsNewCreate = false;
    if (!olines.isEmpty()) {
        FChart->LoadFromOlines(Olines);
        BasePt = TOlinesHelper::GetCenterPoint(Olines);
    } else {
        BasePt = TUserDefPoint();
        FChart->SetIsShowGridLine(true);
        FChart->GetAxisList()->GetItems(0)->SetDivision(QStringLiteral("2"));
        FChart->GetAxisList()->GetItems(1)->SetDivision(QStringLiteral("2"));
        auto list = FChart->GetSeriesList();
        list->AddNewSeries();
        auto series = list->GetItem(list->GetCount() - 1);
        series->SetIsMark(true);
        static const char* const sample[][2] = {{"2", "15"},  {"4", "18"},  {"6", "16"}, {"8", "15"},
                                                {"10", "20"}, {"12", "11"}, {"14", "10"}};
        for (const auto& p : sample)
            series->AddPointXY(QLatin1String(p[0]), QLatin1String(p[1]));
        IsNewCreate = true;
    }
    const auto title = FChart->GetTitle();
    edtTitle->setText(title->GetCaption());
    SetBoxColor(clrbxTitle, title->GetColor());
    cbbTitlePosition->setCurrentIndex(int(title->GetPosition()));
    edtTitleSize->setText(Fixed3(title->GetSize()));
    chkShowGridLine->setChecked(FChart->GetIsShowGridLine());
    SetBoxColor(clrbxShowGridLine, FChart->GetShowGridLineColor());
    FillAxisList();
    LoadDataPage();
    FillSeriesList();
}

TOLines TfrmQuilnet::GetSaveOlines()
{
    if (IsNewCreate)
        return {};
    if (m_confirmed.isEmpty())
        m_confirmed = GenerateChartOlines();
    return m_confirmed;
}

void TfrmQuilnet::GetAddDraw(TOLines& olines, TUserDefPoint& orgPt)
{
    olines.clear();
    if (!IsNewCreate)
        return;
    if (m_confirmed.isEmpty())
        m_confirmed = GenerateChartOlines();
    olines = m_confirmed;
    orgPt = TOlinesHelper::GetCenterPoint(olines);
}

void TfrmQuilnet::FillAxisList()
{
    {
        const QSignalBlocker block(cbbAxisList);
        cbbAxisList->clear();
        cbbAxisList->addItems({QStringLiteral("水平轴"), QStringLiteral("竖直轴")});
        cbbAxisList->setCurrentIndex(0);
    }
    cbbAxisListChange();
}

void TfrmQuilnet::cbbAxisListChange()
{
    SaveAxisOption();
    FChart->GetAxisList()->SetItemIndex(cbbAxisList->currentIndex());
    LoadAxisOption();
}

void TfrmQuilnet::LoadAxisOption()
{
    const auto axis = FChart->GetAxisList()->AcitveAxis();
    if (!axis)
        return;
    edtAxisName->setText(axis->GetCaption());
    SetBoxColor(clrbxAxis, axis->GetColor());
    edtAxisScale->setText(Fixed3(axis->GetScale()));
    cbbUnit->setCurrentIndex(int(axis->GetDataType()));
    edtDevision->setText(axis->GetDivision());
    edtAxisTextSize->setText(Fixed3(axis->GetDivisionTextSize()));
    SetBoxColor(clrbxAxisText, axis->GetDivisionTextColor());
    edtArrowSize->setText(Fixed3(axis->GetArrowSize()));
    chkAxisIsShow->setChecked(axis->GetIsShow());
    chkAutoPostionValue->setChecked(axis->GetAutoPositionValue());
    edtPositonValue->setText(axis->GetPositionValue());
    chkAutoPostionValueClick();
}

void TfrmQuilnet::SaveAxisOption()
{
    const auto axis = FChart->GetAxisList()->AcitveAxis();
    if (!axis)
        return;
    // The numbers first, so a bad one changes nothing of the axis.
    const double scale = FieldValue(edtAxisScale, TFieldKind::Length);
    const double textSize = FieldValue(edtAxisTextSize, TFieldKind::Size);
    const double arrowSize = FieldValue(edtArrowSize, TFieldKind::Size);
    // A number axis counts its ticks in numbers: the division is refused by
    // its field before the chart reads it.
    if (ListValue(cbbUnit, axis->GetDataType()) == adFloat)
        FieldValue(edtDevision, TFieldKind::Length);
    axis->SetCaption(edtAxisName->text());
    axis->SetColor(BoxColor(clrbxAxis));
    axis->SetScale(scale);
    axis->SetDataType(ListValue(cbbUnit, axis->GetDataType()));
    axis->SetDivision(edtDevision->text());
    axis->SetDivisionTextSize(textSize);
    axis->SetDivisionTextColor(BoxColor(clrbxAxisText));
    axis->SetArrowSize(arrowSize);
    axis->SetIsShow(chkAxisIsShow->isChecked());
    axis->SetAutoPositionValue(chkAutoPostionValue->isChecked());
    axis->SetPositionValue(edtPositonValue->text());
}

void TfrmQuilnet::chkAutoPostionValueClick() { edtPositonValue->setEnabled(!chkAutoPostionValue->isChecked()); }

void TfrmQuilnet::FillSeriesList()
{
    const auto list = FChart->GetSeriesList();
    if (list->GetItemIndex() >= list->GetCount())
        list->SetItemIndex(-1);
    {
        const QSignalBlocker block(cbbSeriesList);
        cbbSeriesList->clear();
        for (int i = 0; i < list->GetCount(); ++i)
            cbbSeriesList->addItem(QStringLiteral("%1:%2").arg(i + 1).arg(list->GetItem(i)->GetCaption()));
        if (list->GetCount() > 0)
            cbbSeriesList->setCurrentIndex(0);
    }
    if (list->GetCount() > 0)
        cbbSeriesListChange();
}

void TfrmQuilnet::cbbSeriesListChange()
{
    SaveSeriesOption();
    FChart->GetSeriesList()->SetItemIndex(cbbSeriesList->currentIndex());
    LoadSeriesOption();
}

void TfrmQuilnet::LoadSeriesOption()
{
    const auto series = FChart->GetSeriesList()->AcitveSeries();
    if (!series)
        return;
    edtSeriesName->setText(series->GetCaption());
    SetBoxColor(clrbxSeries, series->GetColor());
    cbbSeriesStyle->setCurrentIndex(int(series->GetSeriesType()));
    cbbSeriesPointStyle->setCurrentIndex(int(series->GetPointType()));
    SetBoxColor(clrbxSeriesPoint, series->GetPointColor());
    edtSeriesPointSize->setText(Fixed3(series->GetPointSize()));
    chkSeriesMark->setChecked(series->GetIsMark());
    SetBoxColor(clrbxSeriesMark, series->GetMarkColor());
    edtSeriesMarkSize->setText(Fixed3(series->GetMarkSize()));
    cbbSeriesStyleChange();
}

void TfrmQuilnet::SaveSeriesOption()
{
    const auto list = FChart->GetSeriesList();
    const auto series = list->AcitveSeries();
    if (!series)
        return;
    const double pointSize = FieldValue(edtSeriesPointSize, TFieldKind::Size);
    const double markSize = FieldValue(edtSeriesMarkSize, TFieldKind::Size);
    const bool renamed = series->GetCaption() != edtSeriesName->text();
    series->SetCaption(edtSeriesName->text());
    series->SetColor(BoxColor(clrbxSeries));
    series->SetSeriesType(ListValue(cbbSeriesStyle, series->GetSeriesType()));
    series->SetPointType(ListValue(cbbSeriesPointStyle, series->GetPointType()));
    series->SetPointColor(BoxColor(clrbxSeriesPoint));
    series->SetPointSize(pointSize);
    series->SetIsMark(chkSeriesMark->isChecked());
    series->SetMarkColor(BoxColor(clrbxSeriesMark));
    series->SetMarkSize(markSize);
    const int i = list->GetItemIndex();
    if (renamed && i < cbbSeriesList->count()) {
        const QSignalBlocker block(cbbSeriesList);
        cbbSeriesList->setItemText(i, QStringLiteral("%1:%2").arg(i + 1).arg(series->GetCaption()));
    }
}

void TfrmQuilnet::cbbSeriesStyleChange()
{
    const bool points = cbbSeriesStyle->currentIndex() != int(stCylinder);
    lblSeriesPointStyle->setVisible(points);
    cbbSeriesPointStyle->setVisible(points);
    clrbxSeriesPoint->setVisible(points);
}

void TfrmQuilnet::SaveOptionPage()
{
    const double size = FieldValue(edtTitleSize, TFieldKind::Size);
    const auto title = FChart->GetTitle();
    title->SetCaption(edtTitle->text());
    title->SetColor(BoxColor(clrbxTitle));
    title->SetSize(size);
    title->SetPosition(ListValue(cbbTitlePosition, title->GetPosition()));
    SaveAxisOption();
    SaveSeriesOption();
    FChart->SetIsShowGridLine(chkShowGridLine->isChecked());
    FChart->SetShowGridLineColor(BoxColor(clrbxShowGridLine));
}

void TfrmQuilnet::NumberRows()
{
    JwAdvGrid1->SetCell(0, 0, QStringLiteral("序号"));
    for (int r = 1; r < JwAdvGrid1->rowCount(); ++r)
        JwAdvGrid1->SetCell(0, r, QString::number(r));
}

void TfrmQuilnet::seColCountChange()
{
    const int n = seColCount->value();
    JwAdvGrid1->setColumnCount(2 * n + 1);
    for (int i = 0; i < n; ++i) {
        JwAdvGrid1->SetCell(2 * i + 1, 0, QStringLiteral("X"));
        JwAdvGrid1->SetCell(2 * i + 2, 0, QStringLiteral("Y"));
    }
    NumberRows();
}

void TfrmQuilnet::seRowCountChange()
{
    JwAdvGrid1->setRowCount(seRowCount->value() + 1);
    NumberRows();
}

void TfrmQuilnet::JwAdvGrid1GridSizeChanged()
{
    {
        const QSignalBlocker block(seRowCount);
        seRowCount->setValue(std::max(1, JwAdvGrid1->rowCount() - 1));
    }
    JwAdvGrid1->setRowCount(seRowCount->value() + 1);
    NumberRows();
}

void TfrmQuilnet::LoadDataPage()
{
    const auto list = FChart->GetSeriesList();
    JwAdvGrid1->clearContents();
    {
        const QSignalBlocker a(seColCount), b(seRowCount);
        seColCount->setValue(std::max(1, list->GetCount()));
        seRowCount->setValue(std::max(1, list->GetMaxPointCount()));
    }
    seColCountChange();
    seRowCountChange();
    for (int i = 0; i < list->GetCount(); ++i) {
        const auto series = list->GetItem(i);
        for (int j = 0; j < series->GetPointCount(); ++j) {
            const TJwChartPoint p = series->GetItems(j);
            JwAdvGrid1->SetCell(2 * i + 1, j + 1, p.X);
            JwAdvGrid1->SetCell(2 * i + 2, j + 1, p.Y);
        }
    }
}

void TfrmQuilnet::SaveDataPage()
{
    const auto list = FChart->GetSeriesList();
    const int n = seColCount->value();
    if (list->GetCount() > n)
        list->DeleteSeriesRange(n, list->GetCount() - n);
    for (int i = 0; i < n; ++i) {
        if (i >= list->GetCount()) {
            list->AddNewSeries();
            list->GetItem(i)->SetCaption(QStringLiteral("系列%1").arg(i + 1));
        }
        const auto series = list->GetItem(i);
        series->Clear();
        // A blank row is skipped, not the end of the pair: rows typed or
        // pasted after it are kept.
        for (int row = 1; row < JwAdvGrid1->rowCount(); ++row) {
            const QString x = JwAdvGrid1->Cell(2 * i + 1, row), y = JwAdvGrid1->Cell(2 * i + 2, row);
            if (x.trimmed().isEmpty() && y.trimmed().isEmpty())
                continue;
            try {
                series->AddPointXY(x, y);
            } catch (const TarvolaError& e) {
                throw TarvolaError(QStringLiteral("图表数据第%1行%2：").arg(row).arg(series->GetCaption()) +
                                   e.message());
            }
        }
    }
}

void TfrmQuilnet::PageControl1Change(int index)
{
    try {
        if (OldActivePage == 1)
            SaveDataPage();
        else if (OldActivePage == 0)
            SaveOptionPage();
    } catch (const TarvolaError& e) {
        // The page with the bad entry stays in front, its edits as typed.
        {
            const QSignalBlocker block(PageControl1);
            PageControl1->setCurrentIndex(OldActivePage);
        }
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, GetHostAppTitle());
        return;
    }
    if (index == 0)
        FillSeriesList();
    else if (index == 2)
        DrawPreviewChart();
    OldActivePage = index;
}

void TfrmQuilnet::DrawPreviewChart()
{
    QChart* chart = Chart1->chart();
    chart->setTitle(FChart->GetTitle()->GetCaption());
    const auto list = FChart->GetSeriesList();
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    bool any = false;
    QList<QAbstractSeries*> shown = chart->series();
    for (qsizetype i = shown.size() - 1; i >= list->GetCount(); --i) {
        chart->removeSeries(shown[i]);
        delete shown[i];
    }
    for (int i = 0; i < list->GetCount(); ++i) {
        const auto series = list->GetItem(i);
        QLineSeries* line = nullptr;
        if (i < chart->series().size()) {
            line = static_cast<QLineSeries*>(chart->series()[i]);
            line->clear();
        } else {
            line = new QLineSeries;
            chart->addSeries(line);
        }
        line->setName(series->GetCaption());
        for (int j = 0; j < series->GetPointCount(); ++j) {
            const TJwChartPoint p = series->GetItems(j);
            const QPointF q(StrToFloat(p.X), StrToFloat(p.Y));
            line->append(q);
            xMin = any ? std::min(xMin, q.x()) : q.x();
            xMax = any ? std::max(xMax, q.x()) : q.x();
            yMin = any ? std::min(yMin, q.y()) : q.y();
            yMax = any ? std::max(yMax, q.y()) : q.y();
            any = true;
        }
    }
    // Axes fitted to the data as it is now (a unit square without data).
    const auto range = [](double lo, double hi) {
        const double pad = hi > lo ? (hi - lo) * 0.05 : 0.5;
        return std::pair{lo - pad, hi + pad};
    };
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    const auto [x0, x1] = range(xMin, xMax);
    const auto [y0, y1] = range(yMin, yMax);
    x->setRange(x0, x1);
    y->setRange(y0, y1);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* shownSeries : chart->series()) {
        shownSeries->attachAxis(x);
        shownSeries->attachAxis(y);
    }
}

TOLines TfrmQuilnet::GenerateChartOlines()
{
    SaveOptionPage();
    SaveDataPage();
    return FChart->SaveToOlines(BasePt);
}

void TfrmQuilnet::btnOkClick()
{
    // The object is built before the editor closes: a bad number or a chart
    // without data is reported and the editor stays open with its edits.
    try {
        m_confirmed = GenerateChartOlines();
    } catch (const TarvolaError& e) {
        m_confirmed.clear();
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, GetHostAppTitle());
        return;
    }
    done(1);
}

QImage TfrmQuilnet::PreviewImage() const
{
    if (!Chart1->isVisible())
        Chart1->resize(600, 400);
    return Chart1->grab().toImage();
}

void TfrmQuilnet::btnCopyBmpClick() { QApplication::clipboard()->setImage(PreviewImage()); }

void TfrmQuilnet::btnSavePicClick()
{
    const QString filter = QStringLiteral("Bmp文件 (*.Bmp *.bmp);;所有文件 (*.*)");
    const QString preset = Chart1->chart()->title();
    QString name = Dialogs().SaveFileName
                       ? Dialogs().SaveFileName(this, QStringLiteral("保存位图"), preset, filter)
                       : QFileDialog::getSaveFileName(this, QStringLiteral("保存位图"), preset, filter);
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".bmp");
    if (!PreviewImage().save(name, "BMP"))
        ShowMessageBox(QStringLiteral("无法写入文件“%1”").arg(name), MB_OK | MB_ICONWARNING, GetHostAppTitle());
}

void TfrmQuilnet::btnPrintClick()
{
    if (Dialogs().PrintPreview) {
        Dialogs().PrintPreview(this, Chart1);
        return;
    }
    QPrintPreviewDialog preview(this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
        QPainter p(printer);
        Chart1->render(&p);
    });
    preview.exec();
}

void TfrmQuilnet::btnOptionClick()
{
    static const QList<QPair<QString, QChart::ChartTheme>> themes{
        {QStringLiteral("浅色"), QChart::ChartThemeLight},
        {QStringLiteral("蓝色"), QChart::ChartThemeBlueCerulean},
        {QStringLiteral("深色"), QChart::ChartThemeDark},
        {QStringLiteral("棕色"), QChart::ChartThemeBrownSand},
        {QStringLiteral("蓝绿"), QChart::ChartThemeBlueNcs},
        {QStringLiteral("高对比度"), QChart::ChartThemeHighContrast},
        {QStringLiteral("冰蓝"), QChart::ChartThemeBlueIcy},
        {QStringLiteral("青绿"), QChart::ChartThemeQt}};
    QStringList names;
    for (const auto& t : themes)
        names << t.first;
    bool ok = false;
    const QString choice =
        QInputDialog::getItem(this, QStringLiteral("图表主题"), QStringLiteral("主题："), names, 0, false, &ok);
    if (ok)
        Chart1->chart()->setTheme(themes[names.indexOf(choice)].second);
}

void RegisterQuilnet()
{
    RegisterPluginObjectType(kJwChartKind, QStringLiteral("图表对象"), DrawOlinesByLineType,
                             []() -> std::unique_ptr<QDialog> {
                                 try {
                                     return std::make_unique<TfrmQuilnet>();
                                 } catch (const TarvolaError& e) {
                                     // Without the chart service no editor opens.
                                     ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, GetHostAppTitle());
                                     return nullptr;
                                 }
                             });
}

void UnregisterQuilnet() { UnregisterObjectTypeForm(kJwChartKind); }
