#include "GaoSiHuanDaFm.h"
#include "forms/EditorDialog.h"
#include "SurveyHelp.h"

#include "forms/DialogSupport.h"
#include "TableCells.h"
#include "projection/GaoSiHuanDaP.h"

#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "formhost/FormEditorWiring.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "workbook/WorkbookWriter.h"

#include <QComboBox>
#include <array>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

QTableWidget* NewGrid(const QStringList& headings, bool editable)
{
    auto* g = new QTableWidget(5, 3);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    for (int c = 0; c < 3; ++c)
        SetCell(g, 0, c, headings.value(c));
    if (!editable)
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

QString Fixed(const char* format, double v) { return FormatText(QString::fromLatin1(format), {v}); }

} // namespace

std::function<QString(QWidget*, const QString&, const QString&)>& TGaoSiHuanDaiFm::OpenFileName()
{
    static std::function<QString(QWidget*, const QString&, const QString&)> f = [](QWidget* owner, const QString& title,
                                                                                   const QString& filter) {
        return QFileDialog::getOpenFileName(owner, title, QString(), filter);
    };
    return f;
}

TGaoSiHuanDaiFm::TGaoSiHuanDaiFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TGaoSiHuanDaiFm"));
    setWindowTitle(QStringLiteral("高斯投影正反算"));
    auto* root = new QVBoxLayout(this);
    auto* params = new QGroupBox(QStringLiteral("参数设置"));
    auto* pl = new QGridLayout(params);
    ComboBox1 = new QComboBox;
    ComboBox1->addItems({QStringLiteral("自定义"), QStringLiteral("克拉索夫斯基椭球"), QStringLiteral("75国际椭球"),
                         QStringLiteral("WGS-84椭球")});
    Edit1 = new QLineEdit;
    Edit2 = new QLineEdit;
    Edit3 = new QLineEdit(QStringLiteral("111"));
    Edit4 = new QLineEdit(QStringLiteral("0"));
    Edit5 = new QLineEdit(QStringLiteral("500000"));
    // A meridian is a longitude (packed degrees, minutes, seconds).
    GuardNumberEdit(Edit3, QStringLiteral("中央子午线经度"), TNumberRange{-180, 180, true});
    pl->addWidget(ComboBox1, 0, 0, 1, 2);
    pl->addWidget(new QLabel(QStringLiteral("长半轴a：")), 1, 0);
    pl->addWidget(Edit1, 1, 1);
    pl->addWidget(new QLabel(QStringLiteral("扁率f：1/")), 2, 0);
    pl->addWidget(Edit2, 2, 1);
    pl->addWidget(new QLabel(QStringLiteral("中央子午线经度：")), 3, 0);
    pl->addWidget(Edit3, 3, 1);
    pl->addWidget(new QLabel(QStringLiteral("X加常数")), 4, 0);
    pl->addWidget(Edit4, 4, 1);
    pl->addWidget(new QLabel(QStringLiteral("Y加常数")), 5, 0);
    pl->addWidget(Edit5, 5, 1);
    Button1 = new QPushButton(QStringLiteral("导入"));
    Button2 = new QPushButton(QStringLiteral("计算"));
    Button3 = new QPushButton(QStringLiteral("EXCEL表"));
    pl->addWidget(Button1, 6, 0);
    pl->addWidget(Button2, 6, 1);
    pl->addWidget(Button3, 7, 1);
    // The parameters stand above the grids, so that the grids have the
    // window's whole width for their columns.
    auto* body = new QVBoxLayout;
    body->addWidget(params);

    PageControl1 = new QTabWidget;
    const QString geo[3] = {QStringLiteral("点名"), QStringLiteral("经度L°"), QStringLiteral("纬度B°")};
    const QString plane[3] = {QStringLiteral("点名"), QStringLiteral("X(m)"), QStringLiteral("Y(m)")};
    const QStringList geoH(std::begin(geo), std::end(geo));
    const QStringList planeH(std::begin(plane), std::end(plane));
    const char* tabs[3] = {"正算", "反算", "换带计算"};
    const QString titles[3][2] = {{QStringLiteral("大地坐标"), QStringLiteral("高斯平面坐标")},
                                  {QStringLiteral("高斯平面坐标"), QStringLiteral("大地坐标")},
                                  {QStringLiteral("原投影带"), QStringLiteral("目标投影带")}};
    const int maxima[3] = {10000, 1000000, 1000000};
    for (int t = 1; t <= 3; ++t) {
        auto* page = new QWidget;
        auto* gl = new QGridLayout(page);
        StringGrid[2 * t - 1] = NewGrid(t == 1 ? geoH : planeH, true);
        StringGrid[2 * t] = NewGrid(t == 2 ? geoH : planeH, false);
        gl->addWidget(new QLabel(titles[t - 1][0]), 0, 0);
        gl->addWidget(new QLabel(titles[t - 1][1]), 0, 1);
        gl->addWidget(StringGrid[2 * t - 1], 1, 0);
        gl->addWidget(StringGrid[2 * t], 1, 1);
        SpinEdit[t] = new QSpinBox;
        SpinEdit[t]->setRange(1, maxima[t - 1]);
        SpinEdit[t]->setValue(4);
        gl->addWidget(new QLabel(QStringLiteral("点数：")), 2, 0);
        gl->addWidget(SpinEdit[t], 2, 1);
        ExampleBox[t] = new QComboBox;
        ExampleBox[t]->addItems({QStringLiteral("算例一"), QStringLiteral("算例二"), QStringLiteral("算例三")});
        gl->addWidget(ExampleBox[t], 2, 2);
        connect(ExampleBox[t], &QComboBox::activated, this, [this, t](int i) { ExampleChange(t, i); });
        if (t == 3) {
            Edit6 = new QLineEdit(QStringLiteral("114"));
            GuardNumberEdit(Edit6, QStringLiteral("中央子午线经度"), TNumberRange{-180, 180, true});
            gl->addWidget(new QLabel(QStringLiteral("中央子午线经度")), 3, 0);
            gl->addWidget(Edit6, 3, 1);
        }
        PageControl1->addTab(page, QString::fromUtf8(tabs[t - 1]));
        connect(SpinEdit[t], &QSpinBox::valueChanged, this, [this, t](int n) { SpinEditChange(t, n); });
    }
    body->addWidget(PageControl1, 1);
    root->addLayout(body);
    Button4 = new QPushButton(QStringLiteral("关闭(&C)"));
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"));
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kSurveyHelp); });
    root->addLayout(ButtonRow({help, Button4}));

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) { ComboBox1Change(i); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { reject(); });
    ComboBox1->setCurrentIndex(1);
    for (int t = 1; t <= 3; ++t)
        ExampleChange(t, 0);
}

void TGaoSiHuanDaiFm::ExampleChange(int tab, int index)
{
    if (index != 0 || tab < 1 || tab > 3)
        return;
    const QString file = QCoreApplication::applicationDirPath() +
                         (tab == 1 ? QStringLiteral("/算例文件/算例一.BL") : QStringLiteral("/算例文件/算例一.XY"));
    RunFormCommand([&] { openfile(file, 3, StringGrid[2 * tab - 1], SpinEdit[tab]); });
}

void TGaoSiHuanDaiFm::ComboBox1Change(int index)
{
    static const char* const a[] = {"", "6378245", "6378140", "6378137"};
    static const char* const f[] = {"", "298.3", "298.257", "298.257223563"};
    if (index < 0 || index > 3)
        return;
    Edit1->setText(QString::fromLatin1(a[index]));
    Edit2->setText(QString::fromLatin1(f[index]));
}

void TGaoSiHuanDaiFm::SpinEditChange(int tab, int count)
{
    if (tab < 1 || tab > 3)
        return;
    StringGrid[2 * tab - 1]->setRowCount(count + 1);
    StringGrid[2 * tab]->setRowCount(count + 1);
}

QStringList TGaoSiHuanDaiFm::stringFenJie(const QString& str1, const QString& str2, int count)
{
    QStringList fields = str2.split(str1);
    while (fields.size() > count)
        fields.removeLast();
    while (fields.size() < count)
        fields << QString();
    return fields;
}

void TGaoSiHuanDaiFm::openfile(const QString& fileName, int n, QTableWidget* grid, QSpinBox* spin)
{
    if (fileName.isEmpty())
        return;
    // Read whole before the grid changes: a file that cannot be read leaves
    // it as it was and says why.
    const QList<QStringList> rows = ReadGaussPointFile(fileName, n);
    int count = 0;
    for (const QStringList& fields : rows) {
        ++count;
        spin->setValue(count);
        for (int t = 1; t <= 3; ++t)
            if (SpinEdit[t] == spin)
                SpinEditChange(t, count);
        for (int c = 0; c < n; ++c)
            SetCell(grid, count, c, fields[c]);
    }
}

void TGaoSiHuanDaiFm::Button1Click()
{
    const int tab = PageControl1->currentIndex() + 1;
    const QString bl = QStringLiteral("大地坐标文件(*.BL);;所有文件(*.*)");
    const QString xy = QStringLiteral("高斯坐标文件(*.XY);;所有文件(*.*)");
    const QString title = tab == 1   ? QStringLiteral("导入高斯正算数据")
                          : tab == 2 ? QStringLiteral("导入高斯反算数据")
                                     : QStringLiteral("导入高斯换带计算数据");
    const QString file = OpenFileName()(this, title, tab == 1 ? bl : xy);
    if (!file.isEmpty())
        RunFormCommand([&] { openfile(file, 3, StringGrid[2 * tab - 1], SpinEdit[tab]); });
}

void TGaoSiHuanDaiFm::CheckEllipsoid() const
{
    // An ellipsoid has a semi-major axis and a flattening between 0 and 1
    // (its denominator above 1): anything else computes NAN.
    const double a = FieldValue(Edit1);
    if (!(a > 0))
        throw TarvolaError(QStringLiteral("“长半轴a”的值“%1”必须大于0，请重新输入！").arg(Edit1->text().trimmed()));
    if (!(FieldValue(Edit2) > 1))
        throw TarvolaError(QStringLiteral("“扁率f：1/”的值“%1”必须大于1，请重新输入！").arg(Edit2->text().trimmed()));
}

void TGaoSiHuanDaiFm::Compute(int tab)
{
    CheckEllipsoid();
    const double a = FieldValue(Edit1);
    const double f = 1 / FieldValue(Edit2);
    const double L0 = PackedDmsToDegree(FieldValue(Edit3));
    const double dx = FieldValue(Edit4);
    const double dy = FieldValue(Edit5);
    const double L1 = tab == 3 ? PackedDmsToDegree(FieldValue(Edit6)) : L0;
    const TGaussEllipsoid ell = GaussInitEllipsoid(f, a);
    QTableWidget* in = StringGrid[2 * tab - 1];
    QTableWidget* out = StringGrid[2 * tab];
    const int count = SpinEdit[tab]->value();
    // Every row is computed before any is written: a row that reads no
    // number or computes no finite coordinate stops the calculation by name.
    QList<std::array<QString, 3>> rows;
    for (int r = 1; r <= count; ++r) {
        const double u = TableCellNumber(in, r, 1);
        const double v = TableCellNumber(in, r, 2);
        double x = 0, y = 0, B = 0, l = 0;
        QString first, second;
        bool finite = true;
        if (tab == 1) {
            GaussForward(ell, PackedDmsToRadian(v), (PackedDmsToDegree(u) - L0) * M_PI / 180, x, y);
            finite = std::isfinite(x + dx) && std::isfinite(y + dy);
            first = Fixed("%.4f", x + dx);
            second = Fixed("%.4f", y + dy);
        } else if (tab == 2) {
            GaussInverse(ell, u - dx, v - dy, B, l);
            finite = std::isfinite(L0 + l) && std::isfinite(B);
            first = Fixed("%.9f", DegreeToPackedDms(L0 + l, 5));
            second = Fixed("%.9f", DegreeToPackedDms(B, 5));
        } else {
            GaussInverse(ell, u - dx, v - dy, B, l);
            GaussForward(ell, B * M_PI / 180, (l + L0 - L1) * M_PI / 180, x, y);
            finite = std::isfinite(x + dx) && std::isfinite(y + dy);
            first = Fixed("%.4f", x + dx);
            second = Fixed("%.4f", y + dy);
        }
        if (!finite)
            throw TarvolaError(
                QStringLiteral("第%1行的点“%2”算不出有限的坐标，请检查输入！").arg(r).arg(Cell(in, r, 0)));
        rows.append({Cell(in, r, 0), first, second});
    }
    for (int r = 1; r <= count; ++r)
        for (int c = 0; c < 3; ++c)
            SetCell(out, r, c, rows[r - 1][c]);
    // Nine decimals of an angle do not fit the default width.
    out->resizeColumnsToContents();
    FitGridWidths();
}

void TGaoSiHuanDaiFm::FitGridWidths()
{
    // Each grid takes the room of all its columns, so that none is cut at its
    // edge behind the scroll bar; the pages and the window make room at once.
    for (int i = 1; i <= 6; ++i) {
        QTableWidget* g = StringGrid[i];
        g->setMinimumWidth(g->horizontalHeader()->length() + 2 * g->frameWidth() +
                           g->verticalScrollBar()->sizeHint().width());
    }
    for (int t = 0; t < PageControl1->count(); ++t)
        if (QLayout* l = PageControl1->widget(t)->layout())
            l->activate();
    layout()->activate();
}

void TGaoSiHuanDaiFm::showEvent(QShowEvent* e)
{
    // The grids are fitted to their texts as they are shown, before this.
    FitGridWidths();
    QDialog::showEvent(e);
}

bool TGaoSiHuanDaiFm::Button2Click()
{
    try {
        Compute(PageControl1->currentIndex() + 1);
        return true;
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONERROR);
        return false;
    }
}

QString TGaoSiHuanDaiFm::ResultWorkbookPath(int tab) const
{
    const char* names[] = {"高斯正算成果表", "高斯反算成果表", "高斯换带计算成果表"};
    return QString::fromUtf8(names[std::clamp(tab, 1, 3) - 1]);
}

bool TGaoSiHuanDaiFm::Button3Click()
{
    try {
        CheckEllipsoid();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONERROR);
        return false;
    }
    const int tab = PageControl1->currentIndex() + 1;
    const int count = SpinEdit[tab]->value();
    const QTableWidget* in = StringGrid[2 * tab - 1];
    const QTableWidget* out = StringGrid[2 * tab];
    TWorkSheet sheet(QStringLiteral("Sheet1"));
    // Cells as (row, column) from 1, as the result sheets are laid out.
    auto text = [&](int r, int c, const QString& t) { sheet.SetText(r - 1, c - 1, t); };
    auto value = [&](int r, int c, const QString& t, const QString& format) {
        double v = 0;
        if (TryStrToFloat(t.trimmed(), v))
            sheet.SetNumber(r - 1, c - 1, v, format, t);
        else
            sheet.SetText(r - 1, c - 1, t);
    };
    const QString angle = QStringLiteral("0.000000000");
    // The two heading rows: the table's title, then the column headings of
    // the two grids (the point count is no cell of the table).
    const char* titles[] = {"高斯正算成果表", "高斯反算成果表", "高斯换带计算成果表"};
    text(1, 1, QString::fromUtf8(titles[tab - 1]));
    text(2, 1, QStringLiteral("序号"));
    text(2, 2, Cell(in, 0, 0));
    text(2, 3, Cell(in, 0, 1));
    text(2, 4, Cell(in, 0, 2));
    text(2, 5, Cell(out, 0, 1));
    text(2, 6, Cell(out, 0, 2));
    for (int i = 1; i <= count; ++i) {
        sheet.SetNumber(i + 1, 0, i);
        text(i + 2, 2, Cell(in, i, 0));
        value(i + 2, 3, Cell(in, i, 1), tab == 1 ? angle : QString());
        value(i + 2, 4, Cell(in, i, 2), tab == 1 ? angle : QString());
        value(i + 2, 5, Cell(out, i, 1), tab == 2 ? angle : QString());
        value(i + 2, 6, Cell(out, i, 2), tab == 2 ? angle : QString());
    }
    const int c = count + 3;
    text(c, 1, QStringLiteral("椭球参数"));
    text(c, 2, QStringLiteral("长半轴："));
    text(c, 3, Edit1->text());
    text(c, 4, QStringLiteral("X 加常数："));
    text(c, 5, Edit4->text());
    text(c + 1, 2, QStringLiteral("扁率："));
    text(c + 1, 3, QStringLiteral("1/") + Edit2->text());
    text(c + 1, 4, QStringLiteral("Y 加常数："));
    text(c + 1, 5, Edit5->text());
    text(c + 2, 2, tab == 3 ? QStringLiteral("中央子午线1：") : QStringLiteral("中央子午线："));
    text(c + 2, 3, Edit3->text());
    if (tab == 3) {
        text(c + 2, 4, QStringLiteral("中央子午线2："));
        text(c + 2, 5, Edit6->text());
    }
    sheet.AutoFitColumns(0, 6);
    TWorkbook book;
    book.Sheets.append(sheet);
    try {
        ShowWorkbook(book, ResultWorkbookPath(tab));
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}
