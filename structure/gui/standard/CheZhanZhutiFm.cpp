#include "CheZhanZhutiFm.h"
#include "StructureHelp.h"

#include "forms/DialogSupport.h"
#include "formhost/FormEditorWiring.h"

#include "standard/CheZhanZhuti.h"
#include "standard/StationModel.h"

#include "forms/GridWidgetAdapter.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "plot/PlotLine.h"
#include "project/Datap.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kCaption = QStringLiteral("Tarvola 2017");

QTableWidget* NewGrid(const QStringList& headers)
{
    auto* g = new QTableWidget;
    g->setColumnCount(int(headers.size()));
    g->setHorizontalHeaderLabels(headers);
    return g;
}

QSpinBox* NewSpin(int value)
{
    auto* s = new QSpinBox;
    s->setRange(2, 1000);
    s->setValue(value);
    return s;
}

void SetText(QTableWidget* g, int row, int col, const QString& t) { g->setItem(row, col, new QTableWidgetItem(t)); }

// Row count follows the spin edit; rows labelled " 1", " 2", ...
void ResizeRows(QTableWidget* g, int rows)
{
    g->setRowCount(rows);
    QStringList labels;
    for (int r = 1; r <= rows; ++r)
        labels << QStringLiteral(" %1").arg(r);
    g->setVerticalHeaderLabels(labels);
}

void FillColumn(QTableWidget* g, int col, const QStringList& values)
{
    for (int r = 0; r < values.size(); ++r)
        SetText(g, r, col, values[r]);
}

} // namespace

TCheZhanZhutiFm::TCheZhanZhutiFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TCheZhanZhutiFm"));
    setWindowTitle(QStringLiteral("车站主体结构计算对象"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    SizePage = new QWidget;
    auto* sl = new QGridLayout(SizePage);
    SpinEdit2 = NewSpin(2);
    StringGrid3 = NewGrid({QStringLiteral("数值")});
    SpinEdit3 = NewSpin(3);
    StringGrid4 = NewGrid({QStringLiteral("数值")});
    sl->addWidget(new QLabel(QStringLiteral("层数:")), 0, 0);
    sl->addWidget(SpinEdit2, 0, 1);
    sl->addWidget(StringGrid3, 1, 0, 1, 2);
    sl->addWidget(new QLabel(QStringLiteral("排数:")), 0, 2);
    sl->addWidget(SpinEdit3, 0, 3);
    sl->addWidget(StringGrid4, 1, 2, 1, 2);
    ComboBox1 = new QComboBox;
    ComboBox1->addItems({QStringLiteral("承载能力极限状态（基本组合）"), QStringLiteral("正常使用极限状态（标准组合）"),
                         QStringLiteral("正常使用极限状态(准永久组合)")});
    sl->addWidget(new QLabel(QStringLiteral("计算类型：")), 2, 0);
    sl->addWidget(ComboBox1, 2, 1, 1, 3);
    Edit1 = new QLineEdit(QStringLiteral("2"));
    sl->addWidget(new QLabel(QStringLiteral(" 单元最大长度:")), 3, 0);
    sl->addWidget(Edit1, 3, 1);
    Button5 = new QPushButton(QStringLiteral(" 图式创建或修改(&S)"));
    Button3 = new QPushButton(QStringLiteral("有限元模型创建（&M）"));
    sl->addWidget(Button5, 4, 0, 1, 2);
    sl->addWidget(Button3, 4, 2, 1, 2);
    PageControl1->addTab(SizePage, QStringLiteral("结构尺寸与模型创建"));

    LoadPage = new QWidget;
    auto* ll = new QVBoxLayout(LoadPage);
    ll->addWidget(new QLabel(QStringLiteral("荷载基本信息")));
    StringGrid2 = NewGrid({QStringLiteral("       项    目"), QStringLiteral("   数  值")});
    ll->addWidget(StringGrid2);
    auto* el = new QHBoxLayout;
    SpinEdit1 = NewSpin(2);
    el->addWidget(new QLabel(QStringLiteral("土压力荷载变化点数:")));
    el->addWidget(SpinEdit1);
    ll->addLayout(el);
    StringGrid1 = NewGrid({QStringLiteral("区段高度"), QStringLiteral("土压力p1"), QStringLiteral("土压力p2")});
    ll->addWidget(StringGrid1);
    Button4 = new QPushButton(QStringLiteral(" 图式创建或修改(&S)"));
    ll->addWidget(Button4);
    PageControl1->addTab(LoadPage, QStringLiteral("土压力与其它荷载"));

    Button1 = new QPushButton(QStringLiteral("关闭(&C)"));
    Button2 = new QPushButton(QStringLiteral(" 帮助(&H)"));
    root->addLayout(ButtonRow({Button1, Button2}));

    FormCreate();

    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinEdit2Change(); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this] { SpinEdit3Change(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { accept(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TCheZhanZhutiFm::FormCreate()
{
    PageControl1->setCurrentWidget(SizePage);
    ResizeRows(StringGrid3, 2);
    FillColumn(StringGrid3, 0, {QStringLiteral("6.5"), QStringLiteral("7.5")});
    ResizeRows(StringGrid4, 3);
    FillColumn(StringGrid4, 0, {QStringLiteral("7"), QStringLiteral("6.3"), QStringLiteral("7")});
    ResizeRows(StringGrid1, 2);
    FillColumn(StringGrid1, 0, {QStringLiteral("6"), QStringLiteral("8")});
    FillColumn(StringGrid1, 1, {QStringLiteral("12"), QStringLiteral("50")});
    FillColumn(StringGrid1, 2, {QStringLiteral("45"), QStringLiteral("70")});
    ResizeRows(StringGrid2, 12);
    FillColumn(StringGrid2, 0,
               {QStringLiteral("覆土荷载(kPa)"), QStringLiteral("地面超载(kPa)"), QStringLiteral("顶板处侧水压力(kPa)"),
                QStringLiteral("底板处侧水压力(kPa)"), QStringLiteral("底板水浮力(kPa)"),
                QStringLiteral("装修荷载(kPa)"), QStringLiteral("设备荷载(kPa)"), QStringLiteral("人群荷载(kPa)"),
                QStringLiteral("底板回填荷载(kPa)"), QStringLiteral("弹性支座刚度(kPa)"),
                QStringLiteral("弹性支座间距(m)"), QStringLiteral("地震荷载(kPa)")});
    FillColumn(StringGrid2, 1,
               {QStringLiteral("50.0"), QStringLiteral("20.0"), QStringLiteral("15.0"), QStringLiteral("150.0"),
                QStringLiteral("150.0"), QStringLiteral("3.3"), QStringLiteral("8.0"), QStringLiteral("4.0"),
                QStringLiteral("22.0"), QStringLiteral("80"), QStringLiteral("1"), QStringLiteral("20")});
}

void TCheZhanZhutiFm::FormInitialize()
{
    if (Olines.size() < 2 || GetLineValue(Olines[1], QStringLiteral("CHU=")) == 100)
        return;
    const TLine& first = Olines[1];
    const auto count = [&](const char* key) { return TruncToInt(GetLineValue(first, QString::fromLatin1(key))); };
    SpinEdit1->setValue(count("D1="));
    SpinEdit2->setValue(count("D2="));
    SpinEdit3->setValue(count("D3="));
    const double d4 = GetLineValue(first, QStringLiteral("D4="));
    Edit1->setText(d4 == 0 ? QStringLiteral("2") : FloatToStr(d4));
    QTableWidget* grids[4] = {StringGrid1, StringGrid2, StringGrid3, StringGrid4};
    for (int t = 0; t < 4; ++t) {
        TStringGridData g = GridFromTableWidget(*grids[t]);
        LoadStringGridFromOlines(Olines, g, t + 1);
        GridToTableWidget(g, *grids[t]);
    }
    RemoveOlinesHiddenLines(Olines);
}

TStationInput TCheZhanZhutiFm::ReadInput() const
{
    return ReadStationInput(GridFromTableWidget(*StringGrid1), GridFromTableWidget(*StringGrid2),
                            GridFromTableWidget(*StringGrid3), GridFromTableWidget(*StringGrid4), Edit1->text(),
                            ComboBox1->currentIndex());
}

bool TCheZhanZhutiFm::RunAndClose(const std::function<void()>& command)
{
    try {
        command();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, kCaption);
        return false;
    }
    RedrawMainWindow();
    accept();
    return true;
}

bool TCheZhanZhutiFm::Button5Click()
{
    return RunAndClose([this] {
        const TStationInput in = ReadInput();
        RebuildStationOnPage(Olines, in, GridFromTableWidget(*StringGrid1), GridFromTableWidget(*StringGrid2),
                             GridFromTableWidget(*StringGrid3), GridFromTableWidget(*StringGrid4), SpinEdit1->value(),
                             SpinEdit2->value(), SpinEdit3->value());
    });
}

bool TCheZhanZhutiFm::Button3Click()
{
    return RunAndClose([this] {
        const TStationInput in = ReadInput();
        CopyBasePt = GetOlinesTopLeftPoint(Olines);
        const TOLines frame = BuildStationFrame(CopyBasePt, in);
        CopyLeftLine = GetOlinesLeftLine(frame);
        CopyRightLine = GetOlinesRightLine(frame);
        AppendStationModelToPage(BuildStationModel(CopyBasePt, in), CopyBasePt.X);
    });
}

void TCheZhanZhutiFm::SpinEdit1Change() { ResizeRows(StringGrid1, SpinEdit1->value()); }
void TCheZhanZhutiFm::SpinEdit2Change() { ResizeRows(StringGrid3, SpinEdit2->value()); }
void TCheZhanZhutiFm::SpinEdit3Change() { ResizeRows(StringGrid4, SpinEdit3->value()); }

void TCheZhanZhutiFm::Get1617Olines(TOLines& result)
{
    CopyBasePt = GetOlinesTopLeftPoint(Olines);
    result = BuildStationFrame(CopyBasePt, ReadInput());
}

void TCheZhanZhutiFm::CreateLoadOlinesSet(const TOLines& cheZhanOlines)
{
    const double link = GetOlinesTopLeftPoint(cheZhanOlines).X;
    const TOLinesSet diagram = CreateStationLoadDiagram(cheZhanOlines, ReadInput(), link);
    ClearStationLinkedObjects(link);
    AppendOlinesSetToMylines(diagram);
}

void TCheZhanZhutiFm::ClearLinkedOlinesSet(double objFlag) { ClearStationLinkedObjects(objFlag); }

void TCheZhanZhutiFm::ExtractHorizontalOlines(const TOLines& cheZhanOlines, int rowXh, TOLines& result)
{
    result = ExtractStationRowLines(cheZhanOlines, rowXh);
}

void TCheZhanZhutiFm::Button2Click() { ShowFormHelp(kStructureHelp); }

void InstallCheZhanZhutiEditor() { RegisterModalFormEditor<TCheZhanZhutiFm>(QStringLiteral("TCheZhanZhutiFm")); }
