#include "ZuoBiaoZhengFanSuanFm.h"
#include "SurveyHelp.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"

#include "alignment/BrokenLinkP.h"

#include "forms/DialogSupport.h"
#include "kernel/AngleText.h"
#include "kernel/ArrayHelpers.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "plot/PlotLine.h"
#include "records/DrawContext.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/JwExportFuncP.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A key's number; a missing key or one that is not a number gives def.
double Value(const TLine& l, const char* key, double def)
{
    double v = 0;
    return TryStrToFloat(GetString(l.lineStr, QString::fromLatin1(key), QString()), v) ? v : def;
}

QString Fixed4(const TLine& l, const char* key) { return FormatText(QStringLiteral("%.4f"), {Value(l, key, 0)}); }

// A point the route reaches: it has a position along it.
bool IsPlaced(const TLine& p) { return !GetString(p.lineStr, QStringLiteral("LenDis="), QString()).isEmpty(); }

// One line per point that the route does not reach, naming its memo row
// (the points come in the order of their rows) and what it was given by.
QStringList UnplacedRows(const TCoordinateData& data, const QStringList& memo)
{
    const TOLines& points = data.Data();
    QStringList unplaced;
    qsizetype row = 0;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QString& text = points[i].lineStr;
        const QString name = GetString(text, QStringLiteral("P="), QString());
        while (row < memo.size() && memo[row].section(QLatin1Char(','), 0, 0).trimmed() != name.trimmed())
            ++row;
        if (!IsPlaced(points[i])) {
            if (data.DataFormat() == 1)
                unplaced << QStringLiteral("坐标数据第%1行“%2”的坐标“%3,%4”超出路线中线的范围，未计算其桩号。")
                                .arg(row + 1)
                                .arg(name, GetString(text, QStringLiteral("X="), QString()),
                                     GetString(text, QStringLiteral("Y="), QString()));
            else
                unplaced << QStringLiteral("坐标数据第%1行“%2”的桩号“%3”超出路线中线的范围，未计算其坐标。")
                                .arg(row + 1)
                                .arg(name, GetString(text, QStringLiteral("K="), QString()));
        }
        ++row;
    }
    return unplaced;
}

} // namespace

TZuoBiaoZhengFanSuanFm::TZuoBiaoZhengFanSuanFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TZuoBiaoZhengFanSuanFm"));
    setWindowTitle(QStringLiteral("坐标正反算"));
    auto* root = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    root->addWidget(tabs);

    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(
        {TCoordinateData::FormatHeader(1), TCoordinateData::FormatHeader(2), TCoordinateData::FormatHeader(3)});
    DateTimePicker1 = new QDateEdit(QDate::currentDate());
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    Edit2 = new QLineEdit;
    Edit2->setObjectName(QStringLiteral("Edit2"));
    grid->addWidget(new QLabel(QStringLiteral("数据格式：")), 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("日期：")), 1, 0);
    grid->addWidget(DateTimePicker1, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("备注：")), 2, 0);
    grid->addWidget(Edit2, 2, 1);
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    grid->addWidget(Memo1, 3, 0, 1, 2);
    Button8 = new QPushButton(QStringLiteral("输出Excel"));
    grid->addWidget(Button8, 4, 1);
    tabs->addTab(page, QStringLiteral("坐标正反算"));

    PopupMenu1 = new QMenu(this);
    kaoBei = PopupMenu1->addAction(QStringLiteral("导入EXCELL数据(&I)"));
    C1 = PopupMenu1->addAction(QStringLiteral("清空(&C)"));
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Memo1->mapToGlobal(p)); });

    Button1 = new QPushButton(QStringLiteral("确定(&O)"));
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("帮助(&H)"));
    Button3 = new QPushButton(QStringLiteral("关闭(&C)"));
    root->addLayout(ButtonRow({Button1, Button2, Button3}));

    connect(kaoBei, &QAction::triggered, this, [this] { kaoBeiClick(); });
    connect(C1, &QAction::triggered, this, [this] { C1Click(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) { ComboBox1Change(i); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { reject(); });
}

QStringList TZuoBiaoZhengFanSuanFm::MemoLines() const
{
    const QString text = Memo1->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TZuoBiaoZhengFanSuanFm::SetMemoLines(const QStringList& lines)
{
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TZuoBiaoZhengFanSuanFm::FormInitialize()
{
    const QSignalBlocker block(ComboBox1);
    if (Olines.size() > 1) {
        ZFSData.SetData(Olines);
        m_format = std::clamp(ZFSData.DataFormat(), 1, 3);
        ComboBox1->setCurrentIndex(m_format - 1);
        QStringList lines;
        ZFSData.GetFormatData(m_format, lines);
        SetMemoLines(lines);
        DateTimePicker1->setDate(ZFSData.Date().isValid() ? ZFSData.Date() : QDate::currentDate());
        Edit2->setText(ZFSData.Mark());
    } else {
        Memo1->clear();
        m_format = 1;
        ZFSData.SetDataFormat(1);
        ComboBox1->setCurrentIndex(0);
        ZFSData.ShowGrid().LeftTopPoint = BasePt;
        ZFSData.BaseLine() = GetHorizontalLineOfPoint(BasePt, 0.4);
        DateTimePicker1->setDate(QDate::currentDate());
    }
}

void TZuoBiaoZhengFanSuanFm::FormSave()
{
    ZFSData.SetDataFormat(ComboBox1->currentIndex() + 1);
    ZFSData.SetDate(DateTimePicker1->date());
    ZFSData.SetMark(Edit2->text());
    const QStringList memo = MemoLines();
    ZFSData.SetDMXData(memo);
    // A point the route does not reach keeps what it was given and gets
    // nothing computed: its row is named.
    const QStringList unplaced = UnplacedRows(ZFSData, memo);
    if (!unplaced.isEmpty())
        ShowMessageBox(unplaced.join(QLatin1Char('\n')), MB_OK | MB_ICONWARNING);
}

void TZuoBiaoZhengFanSuanFm::kaoBeiClick()
{
    Memo1->clear();
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(12);
    Memo1->setFont(font);
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(palette);
    QString text = QApplication::clipboard()->text();
    text.replace(QLatin1Char('\t'), QLatin1Char(','));
    // Spreadsheets end every row with CR LF.
    text.remove(QLatin1Char('\r'));
    Memo1->setPlainText(text);
}

void TZuoBiaoZhengFanSuanFm::C1Click() { Memo1->clear(); }

bool TZuoBiaoZhengFanSuanFm::Run(const std::function<void()>& f) { return RunFormCommand(f); }

bool TZuoBiaoZhengFanSuanFm::ComboBox1Change(int index)
{
    const int next = index + 1;
    const bool done = Run([&] {
        // The memo is read in the format it was written in, then rewritten.
        ZFSData.SetDataFormat(m_format);
        ZFSData.SetDMXData(MemoLines());
        // A point without its other representation would be rewritten as
        // zeros, which the next reading takes for a place on the route.
        const QStringList unplaced = UnplacedRows(ZFSData, MemoLines());
        if (!unplaced.isEmpty())
            throw TarvolaError(unplaced.join(QLatin1Char('\n')) +
                               QStringLiteral("\n请改正或删除这些点后再切换数据格式。"));
        QStringList lines;
        ZFSData.GetFormatData(next, lines);
        SetMemoLines(lines);
    });
    if (!done) {
        // The list shows the format the memo is still written in.
        ZFSData.SetDataFormat(m_format);
        const QSignalBlocker block(ComboBox1);
        ComboBox1->setCurrentIndex(m_format - 1);
        return false;
    }
    m_format = next;
    return true;
}

bool TZuoBiaoZhengFanSuanFm::Button1Click()
{
    if (!Run([this] {
            FormSave();
            Olines = ZFSData.GetData();
        }))
        return false;
    accept();
    return true;
}

void TZuoBiaoZhengFanSuanFm::Button2Click() { ShowFormHelp(kSurveyHelp); }

TStrTable TZuoBiaoZhengFanSuanFm::ExcelTable() const
{
    TStrTable t{QStringList(9),
                {QString(), QStringLiteral("点名"), QStringLiteral("桩号"), QStringLiteral("平距"),
                 QStringLiteral("切线方位"), QStringLiteral("偏角"), QStringLiteral("坐标X"), QStringLiteral("坐标Y"),
                 QStringLiteral("备注")}};
    const TOLines& points = ZFSData.Data();
    for (qsizetype i = 1; i < points.size(); ++i) {
        const TLine& p = points[i];
        const QString name = GetString(p.lineStr, QStringLiteral("P="), QString());
        const QString k = TBrokenLink::GetKStringFromK(GetString(p.lineStr, QStringLiteral("K="), QStringLiteral("0")));
        // A point off the route has no computed values: its row shows what
        // it was given by and says so.
        if (!IsPlaced(p)) {
            const QString remark = QStringLiteral("超出路线中线范围，未计算");
            if (ZFSData.DataFormat() == 1)
                t.append({QString(), name, QString(), QString(), QString(), QString(), Fixed4(p, "X="), Fixed4(p, "Y="),
                          remark});
            else
                t.append({QString(), name, k, Fixed4(p, "L="), QString(), QString(), QString(), QString(), remark});
            continue;
        }
        t.append({QString(), name, k, Fixed4(p, "L="), RadianToDmsStr(Value(p, "A1=", 0)),
                  RadianToDmsStr(Value(p, "A=", M_PI / 2)), Fixed4(p, "X="), Fixed4(p, "Y="), QString()});
    }
    return t;
}

bool TZuoBiaoZhengFanSuanFm::Button8Click()
{
    return Run([this] {
        FormSave();
        const TStrTable t = ExcelTable();
        ShowStrArrayInExcel(t, int(t.size()), 9, QStringLiteral("坐标正反算"));
    });
}

void InstallZuoBiaoZhengFanSuanEditor()
{
    RegisterModalFormEditor<TZuoBiaoZhengFanSuanFm>(QStringLiteral("TZuoBiaoZhengFanSuanFm"));
}

void RunNewZuoBiaoZhengFanSuan(QWidget* owner)
{
    ResetDrawingModesAndSelection();
    TZuoBiaoZhengFanSuanFm fm(owner);
    fm.Olines.clear();
    fm.BasePt = {DrawContext().X0, DrawContext().Y0};
    fm.FormInitialize();
    if (ShowFormModal(fm) != QDialog::Accepted || fm.Olines.size() < 2)
        return;
    TPageDataManagerService pages;
    pages.AppendOlinesToActivePageOfDraw(fm.Olines, GetOlinesCenterPoint(fm.Olines));
}
