#include "templates/BeamZDMFram.h"

#include "templates/BaseForm.h"
#include "templates/BeamZDMFramP.h"
#include "templates/TLLTZDMSJFrm.h"
#include "templates/TieLuLiangTiMoBanP.h"
#include "tempsupport/BeamZDM.h"

#include "excel/GridExchange.h"
#include "formhost/FormEditorWiring.h"
#include "forms/DialogSupport.h"
#include "forms/JwGridP.h"
#include "forms/ShellDialogsForm.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "records/ObjectKinds.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kFixedCols = 8;
constexpr int kFullValue = Qt::UserRole + 1;
const char* const kEditFullValue = "FullValue";

const QStringList& FixedHeaders()
{
    static const QStringList h{QStringLiteral("序号"),     QStringLiteral("节段长"),   QStringLiteral("左截面高"),
                               QStringLiteral("左顶板厚"), QStringLiteral("左底板厚"), QStringLiteral("右截面高"),
                               QStringLiteral("右顶板厚"), QStringLiteral("右底板厚")};
    return h;
}

QString Shown(double v) { return FloatToStr(RoundByFormat(v, 3)); }

TBeamZDMFram::TDesignRunner& DesignRunner()
{
    static TBeamZDMFram::TDesignRunner r;
    return r;
}

// An edit showing text for a value it keeps in full.
void SetEditValue(QLineEdit* e, double v, const QString& text)
{
    e->setText(text);
    e->setProperty(kEditFullValue, v);
}

double EditValue(const QLineEdit* e)
{
    const QVariant full = e->property(kEditFullValue);
    const QString text = e->text().trimmed();
    if (full.isValid()) {
        const double v = full.toDouble();
        if (text == FormatFixed(v, 3) || text == Shown(v))
            return v;
    }
    return EditNumber(e);
}

} // namespace

TBeamZDMFram::TDesignRunner TBeamZDMFram::SetDesignRunner(TDesignRunner runner)
{
    TDesignRunner old = DesignRunner();
    DesignRunner() = std::move(runner);
    return old;
}

TBeamZDMFram::TBeamZDMFram(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BeamZDMFram1"));
    SetupUi();
    SpinEdit1Change();
    SetWebColumns(0, false);
    ComboBox1Change();
    RadioGroup2Click();
}

void TBeamZDMFram::SetupUi()
{
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    const auto label = [&](QHBoxLayout* row, const QString& text) {
        auto* l = new QLabel(text, this);
        row->addWidget(l);
        return l;
    };
    label(top, QStringLiteral("主梁节段总数:"));
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 1000);
    SpinEdit1->setValue(2);
    top->addWidget(SpinEdit1);
    label(top, QStringLiteral("腹板数:"));
    SpinEdit2 = new QSpinBox(this);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(0, 10);
    SpinEdit2->setValue(0);
    top->addWidget(SpinEdit2);
    label(top, QStringLiteral("截面高与顶板厚基准："));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(
        {QStringLiteral("截面左端"), QStringLiteral("截面中心"), QStringLiteral("截面右端"), QStringLiteral("自定义")});
    top->addWidget(ComboBox1);
    Label1 = label(top, QStringLiteral("距截面左端："));
    Edit1 = new QLineEdit(QStringLiteral("0"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    top->addWidget(Edit1);
    top->addStretch(1);
    v->addLayout(top);

    auto* second = new QHBoxLayout;
    RadioGroup2 = new QGroupBox(QStringLiteral("腹板宽位置"), this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2Items = new QButtonGroup(RadioGroup2);
    auto* rg = new QHBoxLayout(RadioGroup2);
    int id = 0;
    for (const QString& t : {QStringLiteral("内箱室上梗肋下部"), QStringLiteral("到截面中心顶距离")}) {
        auto* b = new QRadioButton(t, RadioGroup2);
        RadioGroup2Items->addButton(b, id++);
        rg->addWidget(b);
    }
    RadioGroup2Items->button(0)->setChecked(true);
    second->addWidget(RadioGroup2);
    Label2 = label(second, QStringLiteral("到截面中心顶距离："));
    Edit2 = new QLineEdit(QStringLiteral("0"), this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    second->addWidget(Edit2);
    CheckBox1 = new QCheckBox(QStringLiteral("等截面"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    second->addWidget(CheckBox1);
    second->addStretch(1);
    v->addLayout(second);

    StringGrid1 = new TJwAdvGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setRowCount(3);
    StringGrid1->setColumnCount(kFixedCols);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    v->addWidget(StringGrid1, 1);
    PopupMenu1 = new QMenu(this);
    N1 = PopupMenu1->addAction(QStringLiteral("插入节段"));
    N2 = PopupMenu1->addAction(QStringLiteral("删除节段"));
    Excle1 = PopupMenu1->addAction(QStringLiteral("在Excle中编辑"));
    Excel1 = PopupMenu1->addAction(QStringLiteral("导出Excel"));
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(p)); });
    connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    connect(N2, &QAction::triggered, this, [this] { N2Click(); });
    connect(Excle1, &QAction::triggered, this, [this] { RunFormCommand([this] { Excle1Click(); }); });
    connect(Excel1, &QAction::triggered, this, [this] { RunFormCommand([this] { Excel1Click(); }); });

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const QString& caption) {
        return AddFormButton(this, buttons, name, caption);
    };
    Button1 = button("Button1", QStringLiteral("<<连续梁纵断面设计(&L)"));
    Button4 = button("Button4", QStringLiteral("<<简支梁纵断面设计(&J)"));
    Button2 = button("Button2", QStringLiteral("创建主梁平面图(&P)"));
    Button5 = button("Button5", QStringLiteral("<<主梁腹板宽度提取(&T)"));
    Button8 = button("Button8", QStringLiteral("创建箭头指定截面对象(&A)"));
    Button1->setProperty("tag", 1);
    Button4->setProperty("tag", 2);
    buttons->addStretch(1);
    v->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, [this] { Button4Click(1); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(2); });
    const auto hosted = [this](QPushButton* b, std::function<void()> TBeamZDMFram::*hook, void (TBeamZDMFram::*own)()) {
        connect(b, &QPushButton::clicked, this, [this, hook, own] {
            if (this->*hook)
                (this->*hook)();
            else
                RunFormCommand([this, own] { (this->*own)(); });
        });
    };
    hosted(Button2, &TBeamZDMFram::OnButton2, &TBeamZDMFram::Button2Click);
    hosted(Button5, &TBeamZDMFram::OnButton5, &TBeamZDMFram::Button5Click);
    hosted(Button8, &TBeamZDMFram::OnButton8, &TBeamZDMFram::Button8Click);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] {
        if (!m_filling)
            SpinEdit1Change();
    });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] {
        if (!m_filling)
            SpinEdit2Change();
    });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(RadioGroup2Items, &QButtonGroup::idClicked, this, [this] { RadioGroup2Click(); });
}

int TBeamZDMFram::RadioGroup2Index() const { return std::max(0, RadioGroup2Items->checkedId()); }

void TBeamZDMFram::SetRadioGroup2Index(int index)
{
    if (QAbstractButton* b = RadioGroup2Items->button(std::clamp(index, 0, 1)))
        b->setChecked(true);
    RadioGroup2Click();
}

// ---- cells --------------------------------------------------------------------------------------

QString TBeamZDMFram::Cell(int col, int row) const
{
    const QTableWidgetItem* it = StringGrid1->item(row, col);
    return it ? it->text() : QString();
}

void TBeamZDMFram::SetCell(int col, int row, const QString& text)
{
    if (row < 0 || col < 0 || row >= StringGrid1->rowCount() || col >= StringGrid1->columnCount())
        return;
    QTableWidgetItem* it = StringGrid1->item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        StringGrid1->setItem(row, col, it);
    }
    it->setText(text);
    it->setData(kFullValue, QVariant());
    if (row == 0 || col == 0)
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
}

void TBeamZDMFram::SetCellValue(int col, int row, double value)
{
    SetCell(col, row, Shown(value));
    if (QTableWidgetItem* it = StringGrid1->item(row, col))
        it->setData(kFullValue, value);
}

double TBeamZDMFram::CellValue(int col, int row) const
{
    const QTableWidgetItem* it = StringGrid1->item(row, col);
    const QString text = it ? it->text().trimmed() : QString();
    if (it) {
        const QVariant full = it->data(kFullValue);
        if (full.isValid() && text == Shown(full.toDouble()))
            return full.toDouble();
    }
    return TableCellNumber(StringGrid1, row, col, TFieldKind::Length);
}

void TBeamZDMFram::Renumber()
{
    SetCell(0, 0, FixedHeaders()[0]);
    for (int r = 1; r < StringGrid1->rowCount(); ++r)
        SetCell(0, r, QString::number(r));
}

void TBeamZDMFram::SetWebColumns(int m, bool keepWebs)
{
    const int rows = StringGrid1->rowCount();
    const int m0 = std::max(0, (StringGrid1->columnCount() - kFixedCols) / 2);
    QList<QList<QTableWidgetItem*>> left(rows), right(rows);
    if (keepWebs)
        for (int r = 1; r < rows; ++r)
            for (int j = 0; j < m0; ++j) {
                left[r].append(StringGrid1->takeItem(r, kFixedCols + j));
                right[r].append(StringGrid1->takeItem(r, kFixedCols + m0 + j));
            }
    StringGrid1->setColumnCount(kFixedCols + 2 * m);
    if (keepWebs) {
        for (int r = 1; r < rows; ++r)
            for (int c = kFixedCols; c < kFixedCols + 2 * m; ++c)
                delete StringGrid1->takeItem(r, c);
        for (int r = 1; r < rows; ++r)
            for (int j = 0; j < m0; ++j) {
                if (j < m) {
                    StringGrid1->setItem(r, kFixedCols + j, left[r][j]);
                    StringGrid1->setItem(r, kFixedCols + m + j, right[r][j]);
                } else {
                    delete left[r][j];
                    delete right[r][j];
                }
            }
    }
    for (int c = 0; c < kFixedCols; ++c)
        SetCell(c, 0, FixedHeaders()[c]);
    for (int i = 1; i <= m; ++i) {
        SetCell(kFixedCols - 1 + i, 0, QStringLiteral("左腹板") + QString::number(i));
        SetCell(kFixedCols - 1 + m + i, 0, QStringLiteral("右腹板") + QString::number(i));
    }
}

void TBeamZDMFram::FillEmptyWebCells()
{
    for (int r = 1; r < StringGrid1->rowCount(); ++r)
        for (int c = kFixedCols; c < StringGrid1->columnCount(); ++c)
            if (Cell(c, r).trimmed().isEmpty())
                SetCellValue(c, r, 0.5);
}

TStringGridData TBeamZDMFram::FullData() const
{
    TStringGridData d(StringGrid1->columnCount(), StringGrid1->rowCount());
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < StringGrid1->columnCount(); ++c) {
            const QTableWidgetItem* it = StringGrid1->item(r, c);
            QString text = it ? it->text() : QString();
            if (it && it->data(kFullValue).isValid() && text.trimmed() == Shown(it->data(kFullValue).toDouble()))
                text = FloatToStr(it->data(kFullValue).toDouble());
            d.SetCells(c, r, text);
        }
    return d;
}

void TBeamZDMFram::SetFromFullData(const TStringGridData& data)
{
    StringGrid1->clearContents();
    StringGrid1->setRowCount(std::max(2, data.RowCount()));
    StringGrid1->setColumnCount(std::max(kFixedCols, data.ColCount()));
    for (int r = 0; r < data.RowCount(); ++r)
        for (int c = 0; c < data.ColCount(); ++c) {
            const QString text = data.Cells(c, r);
            double v = 0;
            if (r > 0 && c > 0 && TryStrToFloat(text.trimmed(), v))
                SetCellValue(c, r, v);
            else
                SetCell(c, r, text);
        }
}

// ---- filling and saving ---------------------------------------------------------------------------

void TBeamZDMFram::FormInitialize()
{
    if (!BeamZDM)
        return;
    const TOLines& profile = BeamZDM->BeamZdmOlines();
    const TBeamZDMHeader h = ReadBeamZDMHeader(profile);
    ComboBox1->setCurrentIndex(std::clamp(h.TopBaseId, 0, ComboBox1->count() - 1));
    const bool hasDis = profile.size() > 1 && profile[1].lineStr.contains(QStringLiteral("TopBaseDis="));
    SetEditValue(Edit1, h.TopBaseDis, hasDis ? FormatFixed(h.TopBaseDis, 3) : QStringLiteral("0"));
    ComboBox1Change();
    SetRadioGroup2Index(h.PM);
    SetEditValue(Edit2, h.PMH, Shown(h.PMH));
    RadioGroup2Click();
    CheckBox1->setChecked(h.IsEqualSec);
    SegOlines = BeamZDM->SegOlines();
    LoadSegOlinesToGrid();
}

void TBeamZDMFram::LoadSegOlinesToGrid()
{
    m_filling = true;
    const int segments = std::max(1, int(SegOlines.size()) - 1);
    StringGrid1->clearContents();
    StringGrid1->setRowCount(segments + 1);
    SpinEdit1->setValue(segments);
    int m = SpinEdit2->value();
    if (SegOlines.size() > 1) {
        const TBeamZDMSegRow first = BeamZDMSegRowOfLine(SegOlines[1]);
        if (!first.Left.isEmpty())
            m = std::min(int(first.Left.size()), SpinEdit2->maximum());
    }
    SpinEdit2->setValue(m);
    SetWebColumns(m, false);
    Renumber();
    for (int i = 1; i < SegOlines.size(); ++i) {
        const TBeamZDMSegRow row = BeamZDMSegRowOfLine(SegOlines[i]);
        for (int c = 0; c < 7; ++c)
            SetCellValue(c + 1, i, row.Values[c]);
        for (int j = 0; j < m; ++j) {
            if (j < row.Left.size())
                SetCellValue(kFixedCols + j, i, row.Left[j]);
            if (j < row.Right.size())
                SetCellValue(kFixedCols + m + j, i, row.Right[j]);
        }
    }
    FillEmptyWebCells();
    m_filling = false;
}

TOLines TBeamZDMFram::GridSegOlines() const
{
    const int m = std::max(0, (StringGrid1->columnCount() - kFixedCols) / 2);
    TOLines segs{TLine()};
    for (int r = 1; r < StringGrid1->rowCount(); ++r) {
        TBeamZDMSegRow row;
        for (int c = 0; c < 7; ++c)
            row.Values[c] = CellValue(c + 1, r);
        for (int j = 0; j < m; ++j) {
            row.Left.append(CellValue(kFixedCols + j, r));
            row.Right.append(CellValue(kFixedCols + m + j, r));
        }
        segs.append(BeamZDMSegLineOfRow(row));
    }
    return segs;
}

TOLines TBeamZDMFram::SaveForm() const
{
    QList<TBeamZDMSegRow> rows;
    const TOLines segs = GridSegOlines();
    for (qsizetype i = 1; i < segs.size(); ++i)
        rows.append(BeamZDMSegRowOfLine(segs[i]));
    TBeamZDMHeader h;
    h.TopBaseId = ComboBox1->currentIndex();
    h.TopBaseDis = EditValue(Edit1);
    h.PM = RadioGroup2Index();
    h.PMH = EditValue(Edit2);
    h.IsEqualSec = CheckBox1->isChecked();
    return BuildBeamZDMOlines(rows, h, BeamZDM ? BeamZDM->BeamZdmOlines() : TOLines());
}

void TBeamZDMFram::LoadIntoCalculator() const
{
    if (!BeamZDM)
        throw TarvolaError(QStringLiteral("缺少截面对象"));
    BeamZDM->SetBeamZdmOlines(SaveForm());
}

// ---- buttons ------------------------------------------------------------------------------------

void TBeamZDMFram::Button2Click()
{
    LoadIntoCalculator();
    AppendOlinesToMylines(BeamPlanAboveProfile(*BeamZDM));
}

bool TBeamZDMFram::Button4Click(int tag)
{
    TTLLTZDMSJFrm dlg(OwnerFrom ? OwnerFrom : this);
    dlg.Mode = tag;
    dlg.FormInitialize();
    if (DesignRunner())
        DesignRunner()(dlg);
    else
        dlg.exec();
    if (!dlg.Result1)
        return false;
    TOLines segs;
    if (!RunFormCommand([&] { segs = TTieLuLiangTi::GetJieDuanOlines(dlg.ArgumentLine); }) || segs.size() < 2)
        return false;
    SegOlines = segs;
    LoadSegOlinesToGrid();
    return true;
}

void TBeamZDMFram::Button5Click()
{
    LoadIntoCalculator();
    SegOlines = BeamZDM->ExtractFuBanHFormBeamPM(BeamPmOlines);
    LoadSegOlinesToGrid();
}

bool TBeamZDMFram::SectionsAtArrows(TBaseForm& host, const TOLines& object)
{
    const TOLinesSet arrows = ExtractCanUseOlinesSetInRange(kArrowKind, object);
    if (arrows.size() < 2) {
        ShowMessageBox(QStringLiteral("框选范围内没有箭头线"), MB_OK | MB_ICONWARNING, QStringLiteral("Tarvola 2017"));
        return false;
    }
    TOLines lines{TLine()};
    for (qsizetype i = 1; i < arrows.size(); ++i)
        lines.append(arrows[i].mid(1));
    return host.RunThenSave([&] {
        VerOLines = lines;
        Button8Click();
    });
}

void TBeamZDMFram::Button8Click()
{
    LoadIntoCalculator();
    AppendOlinesSetToMylines(BeamSectionsAtLines(*BeamZDM, VerOLines));
}

// ---- table --------------------------------------------------------------------------------------

void TBeamZDMFram::SpinEdit1Change()
{
    StringGrid1->setRowCount(SpinEdit1->value() + 1);
    Renumber();
    FillEmptyWebCells();
}

void TBeamZDMFram::SpinEdit2Change()
{
    SetWebColumns(SpinEdit2->value(), true);
    FillEmptyWebCells();
}

void TBeamZDMFram::N1Click()
{
    const int at = std::clamp(StringGrid1->currentRow(), 1, StringGrid1->rowCount());
    StringGrid1->insertRow(at);
    m_filling = true;
    SpinEdit1->setValue(StringGrid1->rowCount() - 1);
    m_filling = false;
    Renumber();
    FillEmptyWebCells();
}

void TBeamZDMFram::N2Click()
{
    if (ShowMessageBox(QStringLiteral("删除节段后，无法恢复，是否删除？"), MB_YESNOCANCEL | MB_ICONWARNING) != IDYES)
        return;
    QSet<int> rows;
    for (const QTableWidgetSelectionRange& s : StringGrid1->selectedRanges())
        for (int r = s.topRow(); r <= s.bottomRow(); ++r)
            if (r >= 1)
                rows.insert(r);
    if (rows.isEmpty() && StringGrid1->currentRow() >= 1)
        rows.insert(StringGrid1->currentRow());
    QList<int> sorted(rows.begin(), rows.end());
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    // The table keeps one segment.
    for (int r : sorted)
        if (StringGrid1->rowCount() > 2)
            StringGrid1->removeRow(r);
    m_filling = true;
    SpinEdit1->setValue(StringGrid1->rowCount() - 1);
    m_filling = false;
    Renumber();
}

void TBeamZDMFram::Excle1Click()
{
    TStringGridData data = FullData();
    if (!EditGridInFileEditFrm(data, 0, 0, 0, this))
        return;
    m_filling = true;
    SetFromFullData(data);
    SpinEdit1->setValue(StringGrid1->rowCount() - 1);
    const int m = std::clamp((StringGrid1->columnCount() - kFixedCols) / 2, 0, SpinEdit2->maximum());
    SpinEdit2->setValue(m);
    m_filling = false;
    SetWebColumns(m, false);
    Renumber();
    FillEmptyWebCells();
}

QString TBeamZDMFram::Excel1Click()
{
    ShowGridInExcel(FullData(), 0, 0, window()->windowTitle());
    return GridExportWorkbookPath();
}

void TBeamZDMFram::ComboBox1Change()
{
    const bool custom = ComboBox1->currentText() == QStringLiteral("自定义");
    Label1->setEnabled(custom);
    Edit1->setEnabled(custom);
}

void TBeamZDMFram::RadioGroup2Click()
{
    const bool second = RadioGroup2Index() == 1;
    Label2->setEnabled(second);
    Edit2->setEnabled(second);
}
