#include "rail/Veldmar_U_Tools.h"

#include "rail/Veldmar.h"
#include "rail/VeldmarOutput.h"
#include "rail/VeldmarSet.h"
#include "rail/Veldmar_U_Main.h"

#include "forms/DialogSupport.h"
#include "forms/JwGridP.h"
#include "kernel/AngleText.h"
#include "persist/AnsiTextFile.h"
#include "project/LineDataBase.h"
#include "records/MessageBox.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <vector>

namespace {

const QString kCaption = QStringLiteral("轨道精调");

void SizeColumns(TJwAdvGrid* g)
{
    g->resizeColumnsToContents();
    for (int c = 0; c < g->columnCount(); ++c)
        g->setColumnWidth(c, g->columnWidth(c) + 4);
}

TJwAdvGrid* ReadOnlyGrid(QWidget* parent, int cols, int rows)
{
    auto* g = new TJwAdvGrid(parent);
    g->setColumnCount(cols);
    g->setRowCount(rows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return g;
}

QString Percent(double v) { return QString::asprintf("%.2f%%", v); }

double Round2(double v) { return std::round(v * 100) / 100; }

// The number of a field of the range of what it holds; raises the
// conversion error naming the field.
double FieldNumber(const QString& text, const QString& label, const TNumberRange& range)
{
    return ReadNumberField(text, label, range);
}
double FieldNumber(const QString& text, const QString& label, TFieldKind kind)
{
    return ReadNumberField(text, label, kind);
}
// Any finite number: its caller checks the range with a message of its own.
double FieldNumber(const QString& text, const QString& label)
{
    constexpr double kAny = std::numeric_limits<double>::max();
    return FieldNumber(text, label, TNumberRange{-kAny, kAny, true});
}

// A chainage of the numbering lists, within the record's range.
double Chainage(const QString& text, const QString& label)
{
    // The K form the program shows ("K1+234.5", "-K2+500") or metres.
    double v = 0;
    if (!ReadKForm(text.trimmed(), v))
        v = FieldNumber(text, label);
    if (!VeldmarChainageInRange(v))
        throw EConvertError(QStringLiteral("“%1”的值“%2”超出里程的范围（绝对值须小于1E15米）").arg(label, text));
    return v;
}

// The sleeper matching tolerance: a length above 0.
double Tolerance(const QString& text)
{
    const double v = FieldNumber(text, QStringLiteral("逐枕匹配限差"));
    if (!(std::isfinite(v) && v > 0 && v < kMaxVeldmarChainage))
        throw EConvertError(QStringLiteral("“逐枕匹配限差”的值“%1”须为大于0的数值").arg(text.trimmed()));
    return v;
}

int FieldInt(const QString& text, const QString& label)
{
    int64_t v = 0;
    if (!TryStrToInt(text.trimmed(), v))
        throw EConvertError(QStringLiteral("“%1”的值“%2”不是有效的整数").arg(label, text));
    return int(v);
}

} // namespace

// ---- statistics ------------------------------------------------------------

TVeldmar_frmStatistics::TVeldmar_frmStatistics(const TVeldmar& record, const TVeldmarSet& set, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("统计分析"));
    PageControl = new QTabWidget(this);
    TMyOLines adjust, params;
    record.StatisticAdjust(adjust);
    record.StatisticParameter(params, set);
    const int n = adjust.Count(), m = params.Count();
    AdvStringGrid1 = ReadOnlyGrid(this, 10, n + 2);
    AdvStringGrid2 = ReadOnlyGrid(this, 10, m + 1);
    PageControl->addTab(AdvStringGrid1, QStringLiteral("调整量统计表"));
    PageControl->addTab(AdvStringGrid2, QStringLiteral("轨道几何参数统计表"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(PageControl);

    const QStringList h1 = QStringList{QStringLiteral("序号")} + VeldmarAdjustHeaders();
    for (int c = 0; c < 10; ++c)
        AdvStringGrid1->SetCell(c, 0, h1[c]);
    const int parts = 2 * record.Count();
    double sumH = 0, sumP = 0;
    for (int i = 1; i <= n; ++i) {
        const TMyLine* line = adjust.GetLine(i);
        const int l17 = line->GetLineInteger(TVeldmar::Key(17)), l18 = line->GetLineInteger(TVeldmar::Key(18));
        const int l19 = line->GetLineInteger(TVeldmar::Key(19)), l20 = line->GetLineInteger(TVeldmar::Key(20));
        const double ph = parts > 0 ? Round2(100.0 * (l17 + l18) / parts) : 0;
        const double pp = parts > 0 ? Round2(100.0 * (l19 + l20) / parts) : 0;
        sumH += ph;
        sumP += pp;
        const QStringList row{QString::number(i),     FloatToStr(line->GetLineDouble(QStringLiteral("SAT="))),
                              QString::number(parts), QString::number(l17),
                              QString::number(l18),   Percent(ph),
                              QString::number(parts), QString::number(l19),
                              QString::number(l20),   Percent(pp)};
        for (int c = 0; c < 10; ++c)
            AdvStringGrid1->SetCell(c, i, row[c]);
    }
    AdvStringGrid1->SetCell(0, n + 1, QString::number(n + 1));
    AdvStringGrid1->SetCell(4, n + 1, QStringLiteral("总百分比"));
    AdvStringGrid1->SetCell(8, n + 1, QStringLiteral("总百分比"));
    AdvStringGrid1->SetCell(5, n + 1, Percent(sumH));
    AdvStringGrid1->SetCell(9, n + 1, Percent(sumP));

    const QStringList h2 = VeldmarLimitHeaders();
    for (int c = 0; c < 10; ++c)
        AdvStringGrid2->SetCell(c, 0, h2[c]);
    for (int j = 1; j <= m; ++j) {
        const TMyLine* line = params.GetLine(j);
        const int count = line->GetLineInteger(TVeldmar::Key(1));
        AdvStringGrid2->SetCell(0, j, line->GetLineString(QStringLiteral("Name=")));
        AdvStringGrid2->SetCell(1, j, QString::number(count));
        for (int k = 2; k <= 5; ++k) {
            const int c = line->GetLineInteger(TVeldmar::Key(k));
            AdvStringGrid2->SetCell(2 * k - 2, j, QString::number(c));
            AdvStringGrid2->SetCell(2 * k - 1, j, count != 0 ? Percent(100.0 * c / count) : QString());
        }
    }
    SizeColumns(AdvStringGrid1);
    SizeColumns(AdvStringGrid2);
    resize(900, 420);
}

// ---- chainage correction ------------------------------------------------------

TVeldmar_FrmK::TVeldmar_FrmK(TVeldmar_frmMain* owner) : QDialog(owner), m_owner(owner)
{
    setWindowTitle(QStringLiteral("里程修正"));
    edtK = new QLineEdit(QStringLiteral("0"), this);
    btnOK = new QPushButton(QStringLiteral("修正"), this);
    btnOK->setDefault(true);
    auto* l = new QFormLayout(this);
    l->addRow(QStringLiteral("里程差："), edtK);
    l->addRow(btnOK);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (Correct())
            accept();
    });
}

bool TVeldmar_FrmK::Correct()
{
    double d = 0;
    if (!TryStrToFloat(edtK->text().trimmed(), d)) {
        ShowMessageBox(QStringLiteral("里程差“%1”不是有效的数值").arg(edtK->text()), MB_OK | MB_ICONWARNING, kCaption);
        return false;
    }
    TVeldmar& v = *m_owner->Veldmar;
    // Every corrected chainage is worked out first: one the record cannot
    // take leaves every point as it was.
    std::vector<std::pair<int, double>> moved;
    for (int i = 1; i <= v.Count(); ++i) {
        double k = 0;
        // A point without a numeric chainage keeps its text.
        if (!TryStrToFloat(v.Text(3, i), k))
            continue;
        if (!std::isfinite(d) || !VeldmarChainageInRange(k + d)) {
            ShowMessageBox(QStringLiteral("里程差“%1”使第%2行的里程超出里程的范围（绝对值须小于1E15米），未修正。")
                               .arg(edtK->text().trimmed())
                               .arg(i),
                           MB_OK | MB_ICONWARNING, kCaption);
            return false;
        }
        moved.emplace_back(i, k + d);
    }
    for (const auto& [i, k] : moved)
        v.SetValue(3, i, k);
    if (v.Count() > 0 && d != 0)
        m_owner->RecordChanged();
    return true;
}

// ---- sleeper numbering --------------------------------------------------------------

TVeldmar_frmSleeperNumber::TVeldmar_frmSleeperNumber(TVeldmar_frmMain* owner)
    : QDialog(owner), SleeperNumberOlines(std::make_unique<TMyOLines>()), m_owner(owner)
{
    setWindowTitle(QStringLiteral("轨枕编号"));
    auto makeGrid = [this](const QStringList& titles) {
        auto* g = new TJwAdvGrid(this);
        g->setColumnCount(3);
        g->setRowCount(1);
        for (int c = 0; c < 3; ++c)
            g->SetCell(c, 0, titles[c]);
        return g;
    };
    SleeperGrid = makeGrid({QStringLiteral("序号"), QStringLiteral("轨枕号"), QStringLiteral("里程")});
    ControlGrid = makeGrid({QStringLiteral("序号"), QStringLiteral("点号"), QStringLiteral("里程")});
    auto* g1 = new QGroupBox(QStringLiteral("逐枕编号"), this);
    (new QVBoxLayout(g1))->addWidget(SleeperGrid);
    auto* g2 = new QGroupBox(QStringLiteral("控制点"), this);
    (new QVBoxLayout(g2))->addWidget(ControlGrid);
    auto* mode = new QGroupBox(QStringLiteral("轨枕编号模式"), this);
    rbOwn = new QRadioButton(QStringLiteral("自有编号"), mode);
    rbControl = new QRadioButton(QStringLiteral("控制点编号"), mode);
    auto* ml = new QVBoxLayout(mode);
    ml->addWidget(rbOwn);
    ml->addWidget(rbControl);
    auto* settings = new QGroupBox(QStringLiteral("设置"), this);
    cbColumn = new QComboBox(settings);
    edtLimit = new QLineEdit(settings);
    auto* sl = new QFormLayout(settings);
    sl->addRow(QStringLiteral("轨枕号填入以下列中"), cbColumn);
    auto* lim = new QHBoxLayout;
    lim->addWidget(edtLimit);
    lim->addWidget(new QLabel(QStringLiteral("M"), settings));
    sl->addRow(QStringLiteral("逐枕匹配限差"), lim);
    btnImportSleepers = new QPushButton(QStringLiteral("导入轨枕编号"), this);
    btnImportControl = new QPushButton(QStringLiteral("导入控制点"), this);
    btnSave = new QPushButton(QStringLiteral(" 保存数据"), this);
    auto* side = new QVBoxLayout;
    side->addWidget(mode);
    side->addWidget(settings);
    side->addWidget(btnImportSleepers);
    side->addWidget(btnImportControl);
    side->addWidget(btnSave);
    side->addStretch();
    auto* l = new QHBoxLayout(this);
    l->addWidget(g1, 1);
    l->addWidget(g2, 1);
    l->addLayout(side);
    connect(btnImportSleepers, &QPushButton::clicked, this, [this] { ImportSleepers(); });
    connect(btnImportControl, &QPushButton::clicked, this, [this] { ImportControlPoints(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { SaveData(); });

    // 1..5: the column titles, the stored lists and settings.
    if (TVeldmarSet* set = owner->VeldmarSet)
        for (int c = 0; c < set->Count(); ++c)
            cbColumn->addItem(set->Column(c) ? set->Column(c)->GetLineString(QStringLiteral("Name=")) : QString());
    try {
        TLineFDBase db(owner->SetsFileName);
        if (db.PageExists(1) && db.ObjectExists(kVeldmarSleeperObject, 1, 1))
            db.GetObject(*SleeperNumberOlines, kVeldmarSleeperObject, 1, 1);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
    TMyLine* p = SleeperNumberOlines->PropertyLine();
    auto intOf = [p](const char* key, int def) {
        int64_t v = 0;
        return TryStrToInt(p->GetLineString(QString::fromLatin1(key), QString(), '<', '>'), v) ? int(v) : def;
    };
    SCount = std::clamp(intOf("SCount=", 0), 0, SleeperNumberOlines->Count());
    CCount = std::clamp(intOf("CCount=", 0), 0, SleeperNumberOlines->Count());
    SleeperGrid->setRowCount(SCount + 1);
    ControlGrid->setRowCount(CCount + 1);
    for (int i = 1; i <= std::max(SCount, CCount); ++i) {
        const TMyLine* line = SleeperNumberOlines->GetLine(i);
        if (i <= SCount) {
            SleeperGrid->SetCell(0, i, QString::number(i));
            SleeperGrid->SetCell(1, i, line->GetLineString(QStringLiteral("SleeperNumber="), QString(), '<', '>'));
            SleeperGrid->SetCell(2, i, line->GetLineString(QStringLiteral("SleeperNumberDK="), QString(), '<', '>'));
        }
        if (i <= CCount) {
            ControlGrid->SetCell(0, i, QString::number(i));
            ControlGrid->SetCell(1, i, line->GetLineString(QStringLiteral("ControlPoint="), QString(), '<', '>'));
            ControlGrid->SetCell(2, i, line->GetLineString(QStringLiteral("ControlPointDK="), QString(), '<', '>'));
        }
    }
    (intOf("Mode=", 0) == 1 ? rbControl : rbOwn)->setChecked(true);
    // Sleeper numbers go to the sleeper identifier unless a column was saved.
    const int col = intOf("Col=", kSleeperNumberDefaultColumn);
    cbColumn->setCurrentIndex(col >= 0 && col < cbColumn->count() ? col : kSleeperNumberDefaultColumn);
    double limit = 0.1;
    if (!TryStrToFloat(p->GetLineString(QStringLiteral("Limit="), QString(), '<', '>'), limit))
        limit = 0.1;
    edtLimit->setText(FloatToStr(limit));
    resize(760, 480);
}

TVeldmar_frmSleeperNumber::~TVeldmar_frmSleeperNumber() = default;

bool TVeldmar_frmSleeperNumber::importInto(TJwAdvGrid* grid, int& count, const QString& fileName)
{
    QString file = fileName;
    if (file.isEmpty()) {
        TVeldmarFileDialog d{QStringLiteral("导入数据"), QStringLiteral("文本文件|*.txt|所有文件|*.*"), QString(), 1,
                             false};
        file = TVeldmar_frmMain::FileDialog()(this, d);
        if (file.isEmpty())
            return false;
    }
    QStringList lines;
    try {
        lines = ReadTextFileLines(file);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
        return false;
    }
    for (int r = 1; r < grid->rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            grid->SetCell(c, r, QString());
    count = 0;
    QList<QStringList> rows;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        rows << line.split(QLatin1Char(','));
    }
    count = int(rows.size());
    grid->setRowCount(count + 1);
    for (int r = 1; r <= count; ++r)
        for (int c = 0; c < 3; ++c)
            grid->SetCell(c, r, c < rows[r - 1].size() ? rows[r - 1][c].trimmed() : QString());
    return true;
}

bool TVeldmar_frmSleeperNumber::ImportSleepers(const QString& fileName)
{
    return importInto(SleeperGrid, SCount, fileName);
}

bool TVeldmar_frmSleeperNumber::ImportControlPoints(const QString& fileName)
{
    return importInto(ControlGrid, CCount, fileName);
}

bool TVeldmar_frmSleeperNumber::SaveData()
{
    TMyOLines list(*SleeperNumberOlines);
    try {
        auto lineOf = [&list](int r) {
            while (list.Count() < r)
                list.Add(TMyLine());
            return list.GetLine(r);
        };
        for (int r = 1; r <= SCount; ++r) {
            TMyLine* l = lineOf(r);
            l->SetLineValue(QStringLiteral("SleeperNumber="), SleeperGrid->Cell(1, r));
            l->SetLineValue(QStringLiteral("SleeperNumberDK="),
                            Chainage(SleeperGrid->Cell(2, r), QStringLiteral("轨枕第%1行里程").arg(r)), 4);
        }
        for (int r = 1; r <= CCount; ++r) {
            TMyLine* l = lineOf(r);
            l->SetLineValue(QStringLiteral("ControlPoint="), ControlGrid->Cell(1, r));
            l->SetLineValue(QStringLiteral("ControlPointDK="),
                            Chainage(ControlGrid->Cell(2, r), QStringLiteral("控制点第%1行里程").arg(r)), 4);
        }
        TMyLine* p = list.PropertyLine();
        p->SetLineValue(QStringLiteral("SCount="), SCount);
        p->SetLineValue(QStringLiteral("CCount="), CCount);
        p->SetLineValue(QStringLiteral("Mode="), rbControl->isChecked() ? 1 : 0);
        p->SetLineValue(QStringLiteral("Col="), cbColumn->currentIndex());
        p->SetLineValue(QStringLiteral("Limit="), Tolerance(edtLimit->text()), 15);
        while (list.Count() > std::max(SCount, CCount))
            list.Delete(list.Count());
        TLineFDBase db(m_owner->SetsFileName);
        if (!db.PageExists(1))
            db.AddPage();
        db.PutObject(list, kVeldmarSleeperObject, 1, 1);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
        return false;
    }
    *SleeperNumberOlines = list;
    return true;
}

// ---- options -----------------------------------------------------------------------

namespace {
const QStringList kOptionHeaders{"列标题",     "小数点位数", "是否有限值", "限值I下限", "限值I上限",
                                 "限值II下限", "限值II上限", "是否显示",   "是否导出",  "列宽"};
const char* const kOptionKeys[10] = {"Name=",       "DecimalPlaces=", "Limited=",   "LimitIMin=", "LimitIMax=",
                                     "LimitIIMin=", "LimitIIMax=",    "Displayed=", "Export=",    "ColumnWidth="};
bool IsFlagColumn(int c) { return c == 2 || c == 7 || c == 8; }

QString F3(double v) { return QString::asprintf("%.3f", v); }

void CheckButton(QButtonGroup* group, int index)
{
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
    if (QAbstractButton* b = group->button(index))
        b->setChecked(true);
}
} // namespace

TVeldmar_frmOption::TVeldmar_frmOption(TVeldmar_frmMain* owner)
    : QDialog(owner), VeldmarSets(std::make_unique<TVeldmarSets>()), m_owner(owner)
{
    setWindowTitle(QStringLiteral("选项"));
    VeldmarSets->Assign(owner->VeldmarSets.get());
    auto* pages = new QTabWidget(this);
    AdvStringGrid1 = new TJwAdvGrid(this);
    AdvStringGrid1->setColumnCount(10);
    AdvStringGrid1->setRowCount(1);
    AdvStringGrid1->setColumnWidth(0, 110);
    pages->addTab(AdvStringGrid1, QStringLiteral("数据参数"));
    auto* drawPage = new QWidget(this);
    auto* dl = new QFormLayout(drawPage);
    edtPTitle = new QLineEdit(QStringLiteral("平面参数偏差"), drawPage);
    edtHTitle = new QLineEdit(QStringLiteral("高程参数偏差"), drawPage);
    edtS = new QLineEdit(QStringLiteral("0.5"), drawPage);
    dl->addRow(QStringLiteral("平面标题："), edtPTitle);
    dl->addRow(QStringLiteral("高程标题："), edtHTitle);
    dl->addRow(QStringLiteral("曲线张力："), edtS);
    auto group = [drawPage](const QString& title, const QStringList& rows, QLineEdit** ov, QLineEdit** bv) {
        auto* g = new QGroupBox(title, drawPage);
        auto* gl = new QFormLayout(g);
        for (int i = 0; i < 3; ++i) {
            ov[i] = new QLineEdit(QStringLiteral("0"), g);
            bv[i] = new QLineEdit(QStringLiteral("1"), g);
            auto* r = new QHBoxLayout;
            r->addWidget(ov[i]);
            r->addWidget(new QLabel(QStringLiteral("比例："), g));
            r->addWidget(bv[i]);
            gl->addRow(rows[i], r);
        }
        return g;
    };
    dl->addRow(group(QStringLiteral("平面偏差设置"),
                     {QStringLiteral("左轨中心："), QStringLiteral("轨距中心："), QStringLiteral("右轨中心：")}, edtPOv,
                     edtPBv));
    dl->addRow(group(QStringLiteral("高程偏差设置"),
                     {QStringLiteral("左轨中心："), QStringLiteral("超高中心："), QStringLiteral("右轨中心：")}, edtHOv,
                     edtHBv));
    pages->addTab(drawPage, QStringLiteral("图形参数"));

    auto* right = new QVBoxLayout;
    cbSets = new QComboBox(this);
    btnSaveSet = new QPushButton(QStringLiteral("保存"), this);
    btnDeleteSet = new QPushButton(QStringLiteral("删除"), this);
    auto* setRow = new QHBoxLayout;
    setRow->addWidget(cbSets, 1);
    setRow->addWidget(btnSaveSet);
    setRow->addWidget(btnDeleteSet);
    right->addLayout(setRow);
    auto radios = [this, right](const QString& title, const QStringList& items) {
        auto* g = new QGroupBox(title, this);
        auto* gl = new QVBoxLayout(g);
        auto* bg = new QButtonGroup(g);
        for (int i = 0; i < items.size(); ++i) {
            auto* b = new QRadioButton(items[i], g);
            bg->addButton(b, i + 1);
            gl->addWidget(b);
        }
        right->addWidget(g);
        return bg;
    };
    rgMode = radios(QStringLiteral("调整模式"), {QStringLiteral("平面调整"), QStringLiteral("高程调整")});
    rgDrawMode =
        radios(QStringLiteral("图形显示"), {QStringLiteral("平面"), QStringLiteral("高程"), QStringLiteral("全部")});
    auto* keys = new QGroupBox(QStringLiteral("快捷键设置"), this);
    auto* kl = new QFormLayout(keys);
    const QStringList keyLabels{QStringLiteral("左轨减少："), QStringLiteral("左轨增加："),
                                QStringLiteral("右轨减少："), QStringLiteral("右轨增加：")};
    for (int i = 0; i < 4; ++i) {
        HotKeys[i] = new QKeySequenceEdit(keys);
        kl->addRow(keyLabels[i], HotKeys[i]);
    }
    right->addWidget(keys);
    auto* misc = new QFormLayout;
    edtStep = new QLineEdit(QStringLiteral("0.5"), this);
    misc->addRow(QStringLiteral("调整步长："), edtStep);
    chkAutoSave = new QCheckBox(QStringLiteral("自动保存"), this);
    seAutoSaveTime = new QSpinBox(this);
    seAutoSaveTime->setRange(1, 1000);
    seAutoSaveTime->setValue(10);
    auto* as = new QHBoxLayout;
    as->addWidget(chkAutoSave);
    as->addWidget(seAutoSaveTime);
    as->addWidget(new QLabel(QStringLiteral("分钟"), this));
    misc->addRow(as);
    right->addLayout(misc);
    btnOK = new QPushButton(QStringLiteral("确定"), this);
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    auto* buttons = ButtonRow({btnOK, btnCancel});
    right->addStretch();
    right->addLayout(buttons);
    auto* l = new QHBoxLayout(this);
    l->addWidget(pages, 1);
    l->addLayout(right);

    connect(chkAutoSave, &QCheckBox::toggled, seAutoSaveTime, &QSpinBox::setEnabled);
    chkAutoSave->setChecked(true);
    connect(AdvStringGrid1, &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (row < 1 || !IsFlagColumn(col))
            return;
        if (QTableWidgetItem* it = AdvStringGrid1->item(row, col))
            it->setForeground(it->text() == QStringLiteral("是") ? Qt::black : Qt::red);
    });
    for (int c = 0; c < 10; ++c)
        AdvStringGrid1->SetCell(c, 0, kOptionHeaders[c]);
    for (int i = 0; i <= VeldmarSets->Count(); ++i)
        cbSets->addItem(VeldmarSets->Set(i)->SetName());
    const int id = std::clamp(VeldmarSets->Id(), 0, VeldmarSets->Count());
    cbSets->setCurrentIndex(id);
    GetSetFromOlinesSet(id);
    connect(cbSets, &QComboBox::activated, this, [this](int index) {
        GetSetFromOlinesSet(index);
        VeldmarSets->SetId(index);
    });
    connect(btnSaveSet, &QPushButton::clicked, this, [this] { SaveSetClick(); });
    connect(btnDeleteSet, &QPushButton::clicked, this, [this] { DeleteSetClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (OkClick())
            accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(1000, 620);
}

TVeldmar_frmOption::~TVeldmar_frmOption() = default;

void TVeldmar_frmOption::GetSetFromOlinesSet(int id)
{
    TVeldmarSet* set = VeldmarSets->Set(id);
    if (!set)
        return;
    const QSignalBlocker quiet(AdvStringGrid1);
    AdvStringGrid1->setRowCount(set->Count() + 1);
    for (int r = 1; r <= set->Count(); ++r) {
        const TMyLine* line = set->GetLine(r);
        for (int c = 0; c < 10; ++c) {
            const QString key = QString::fromLatin1(kOptionKeys[c]);
            QString text;
            if (IsFlagColumn(c))
                text = line->GetLineInteger(key) == 0 ? QStringLiteral("是") : QStringLiteral("否");
            else if (c == 1 || c == 9)
                text = QString::number(line->GetLineInteger(key));
            else if (c == 0)
                text = line->GetLineString(key);
            else
                text = FloatToStr(line->GetLineDouble(key));
            AdvStringGrid1->SetCell(c, r, text);
            QTableWidgetItem* it = AdvStringGrid1->item(r, c);
            if (c == 0)
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            else
                it->setTextAlignment(Qt::AlignCenter);
            if (IsFlagColumn(c))
                it->setForeground(text == QStringLiteral("是") ? Qt::black : Qt::red);
        }
    }
    SizeColumns(AdvStringGrid1);
    edtPTitle->setText(set->PTitle());
    edtHTitle->setText(set->HTitle());
    edtS->setText(F3(set->S()));
    for (int i = 0; i < 3; ++i) {
        edtPOv[i]->setText(F3(set->POv(i + 1)));
        edtPBv[i]->setText(F3(set->PBv(i + 1)));
        edtHOv[i]->setText(F3(set->HOv(i + 1)));
        edtHBv[i]->setText(F3(set->HBv(i + 1)));
    }
    CheckButton(rgMode, set->Mode());
    CheckButton(rgDrawMode, set->DrawMode());
    const int codes[4] = {set->HotKey_Left_Decrease(), set->HotKey_Left_Add(), set->HotKey_Right_Decrease(),
                          set->HotKey_Right_Add()};
    for (int i = 0; i < 4; ++i)
        HotKeys[i]->setKeySequence(ShortCutToKeySequence(codes[i]));
    edtStep->setText(FloatToStr(set->Step()));
    chkAutoSave->setChecked(set->AutoSave());
    seAutoSaveTime->setEnabled(set->AutoSave());
    seAutoSaveTime->setValue(std::clamp(set->AutoSaveTime(), 1, 1000));
}

void TVeldmar_frmOption::GetOlinesFormGrid(TVeldmarSet& RAST) const
{
    TVeldmarSet built;
    for (int r = 1; r < AdvStringGrid1->rowCount(); ++r) {
        TMyLine line;
        const QString row = QStringLiteral("第%1行").arg(r);
        line.SetLineValue(QStringLiteral("Name="), AdvStringGrid1->Cell(0, r));
        line.SetLineValue(QStringLiteral("DecimalPlaces="),
                          FieldInt(AdvStringGrid1->Cell(1, r), row + kOptionHeaders[1]));
        for (int c = 2; c <= 8; ++c) {
            const QString key = QString::fromLatin1(kOptionKeys[c]);
            if (IsFlagColumn(c))
                line.SetLineValue(key, AdvStringGrid1->Cell(c, r) == QStringLiteral("是") ? 0 : 1);
            else
                line.SetLineValue(key, FieldNumber(AdvStringGrid1->Cell(c, r), row + kOptionHeaders[c]), 15);
        }
        line.SetLineValue(QStringLiteral("ColumnWidth="),
                          FieldInt(AdvStringGrid1->Cell(9, r), row + kOptionHeaders[9]));
        built.Add(line);
    }
    built.SetHotKey_Left_Decrease(KeySequenceToShortCut(HotKeys[0]->keySequence()));
    built.SetHotKey_Left_Add(KeySequenceToShortCut(HotKeys[1]->keySequence()));
    built.SetHotKey_Right_Decrease(KeySequenceToShortCut(HotKeys[2]->keySequence()));
    built.SetHotKey_Right_Add(KeySequenceToShortCut(HotKeys[3]->keySequence()));
    built.SetStep(FieldNumber(edtStep->text(), QStringLiteral("调整步长"), TFieldKind::Length));
    built.SetPTitle(edtPTitle->text());
    built.SetHTitle(edtHTitle->text());
    built.SetS(FieldNumber(edtS->text(), QStringLiteral("曲线张力")));
    for (int i = 0; i < 3; ++i) {
        built.SetPOv(i + 1, FieldNumber(edtPOv[i]->text(), QStringLiteral("平面偏差中心")));
        built.SetPBv(i + 1, FieldNumber(edtPBv[i]->text(), QStringLiteral("平面偏差比例")));
        built.SetHOv(i + 1, FieldNumber(edtHOv[i]->text(), QStringLiteral("高程偏差中心")));
        built.SetHBv(i + 1, FieldNumber(edtHBv[i]->text(), QStringLiteral("高程偏差比例")));
    }
    built.SetAutoSave(chkAutoSave->isChecked());
    built.SetAutoSaveTime(seAutoSaveTime->value());
    built.SetMode(std::max(0, rgMode->checkedId()));
    built.SetDrawMode(std::max(0, rgDrawMode->checkedId()));
    // RAST changes only once the whole set was read.
    RAST.Assign(&built);
}

void TVeldmar_frmOption::SaveSetClick(const std::function<void(QDialog&)>& drive)
{
    TVeldmarSet set;
    try {
        GetOlinesFormGrid(set);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
        return;
    }
    TVeldmar_frmSaveSet dlg(this, set);
    if (drive)
        drive(dlg);
    else
        dlg.exec();
}

void TVeldmar_frmOption::DeleteSetClick()
{
    const int index = cbSets->currentIndex();
    if (index < 0)
        return;
    if (ShowMessageBox(QStringLiteral("是否删除\"%1配置").arg(cbSets->currentText()), MB_YESNO | MB_ICONQUESTION,
                       kCaption) != IDYES)
        return;
    if (VeldmarSets->Count() < 1) {
        ShowMessageBox(QStringLiteral("这是唯一的配置，不能删除！"), MB_OK | MB_ICONWARNING, kCaption);
        return;
    }
    VeldmarSets->Delete(index);
    cbSets->removeItem(index);
    const int next = index < cbSets->count() ? index : 0;
    cbSets->setCurrentIndex(next);
    VeldmarSets->SetId(next);
    GetSetFromOlinesSet(next);
}

bool TVeldmar_frmOption::OkClick()
{
    const int index = cbSets->currentIndex();
    TVeldmarSet set;
    try {
        GetOlinesFormGrid(set);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
        return false;
    }
    if (TVeldmarSet* old = VeldmarSets->Set(index))
        set.SetSetName(old->SetName());
    VeldmarSets->SetOlines(index, set);
    VeldmarSets->SetId(index);
    m_owner->VeldmarSets->Assign(VeldmarSets.get());
    m_owner->VeldmarSet = m_owner->VeldmarSets->GetCurrentVeldmarSet();
    m_owner->BuildSetLists();
    m_owner->ApplySet();
    return true;
}

TVeldmar_frmSaveSet::TVeldmar_frmSaveSet(TVeldmar_frmOption* owner, const TVeldmarSet& set)
    : QDialog(owner), RAST(std::make_unique<TVeldmarSet>()), m_owner(owner)
{
    setWindowTitle(QStringLiteral("保存配置"));
    RAST->Assign(&set);
    cbName = new QComboBox(this);
    cbName->setEditable(true);
    for (int i = 0; i < owner->cbSets->count(); ++i)
        cbName->addItem(owner->cbSets->itemText(i));
    cbName->setCurrentIndex(owner->cbSets->currentIndex());
    btnOK = new QPushButton(QStringLiteral("确定"), this);
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    auto* l = new QFormLayout(this);
    l->addRow(QStringLiteral("保存当前配置为："), cbName);
    l->addRow(ButtonRow({btnOK, btnCancel}));
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (OkClick())
            accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TVeldmar_frmSaveSet::~TVeldmar_frmSaveSet() = default;

bool TVeldmar_frmSaveSet::OkClick()
{
    const QString name = cbName->currentText();
    const int existing = cbName->findText(name, Qt::MatchExactly);
    TVeldmarSets& sets = *m_owner->VeldmarSets;
    if (existing < 0) {
        RAST->SetSetName(name);
        sets.Add(*RAST);
        m_owner->cbSets->addItem(name);
        m_owner->cbSets->setCurrentIndex(m_owner->cbSets->count() - 1);
        sets.SetId(m_owner->cbSets->currentIndex());
        return true;
    }
    if (ShowMessageBox(QStringLiteral("配置已存在，是否替换?"), MB_YESNO | MB_ICONQUESTION, kCaption) != IDYES)
        return false;
    RAST->SetSetName(sets.Set(existing)->SetName());
    sets.SetOlines(existing, *RAST);
    m_owner->cbSets->setCurrentIndex(existing);
    sets.SetId(existing);
    return true;
}
