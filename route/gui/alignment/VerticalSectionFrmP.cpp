#include "VerticalSectionFrmP.h"
#include "kernel/KFormNumber.h"
#include "forms/GridWidgetAdapter.h"
#include "forms/EditorDialog.h"
#include "RouteHelp.h"

#include "forms/DialogSupport.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"
#include "formhost/FormRunner.h"

#include "alignment/BrokenLinkP.h"
#include "alignment/CenterLineCalculate.h"
#include "alignment/RouteProject.h"
#include "alignment/TextTable.h"
#include "forms/GridFrameP.h"
#include "frames/BoundFrames.h"
#include "kernel/ArrayHelpers.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "profile/VerticalSectionTables.h"
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "records/MessageBox.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "select/OlinesSelect.h"
#include "workbook/WorkbookWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace {

const QString kFmt3 = QStringLiteral("%.3f");

QString F3(double v) { return FormatText(kFmt3, {v}); }

TGridFrame* MakeGrid(QWidget* parent, const QStringList& headers)
{
    auto* frame = new TGridFrame(parent);
    TJwAdvGrid* g = frame->Grid();
    g->setColumnCount(int(headers.size()));
    g->setRowCount(1);
    for (int c = 0; c < headers.size(); ++c)
        g->SetCell(c, 0, headers[c]);
    KeepColumnsInView(*g);
    return frame;
}

QLineEdit* AddEdit(QFormLayout* form, const QString& caption, const QString& text, const QString& name)
{
    auto* e = new QLineEdit(text);
    e->setObjectName(name);
    form->addRow(caption, e);
    return e;
}

QString Cell(TGridFrame* f, int col, int row) { return f->Grid()->Cell(col, row); }

} // namespace

TfrmVerticalSection::TfrmVerticalSection(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("线路纵断面"));
    setObjectName(QStringLiteral("TfrmVerticalSection"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    // Design line page.
    TabDesign = new QWidget;
    PageControl1->addTab(TabDesign, QStringLiteral("设计线数据"));
    // The grade points on the left, stretching; their settings beside them,
    // so that the page's height is the grid's and its rows show at the
    // dialog's opening size.
    auto* designRow = new QHBoxLayout(TabDesign);
    auto* design = new QVBoxLayout;
    designRow->addLayout(design, 1);
    auto* settings = new QVBoxLayout;
    designRow->addLayout(settings);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("变坡点数：")));
    SpinEdit1 = new QSpinBox;
    SpinEdit1->setRange(2, 1000);
    countRow->addWidget(SpinEdit1);
    countRow->addStretch();
    design->addLayout(countRow);
    GridFrame1 = MakeGrid(
        TabDesign, {QStringLiteral("序号"), QStringLiteral("里程"), QStringLiteral("高程"), QStringLiteral("半径")});
    design->addWidget(GridFrame1, 1);
    auto* shift = new QGroupBox(QStringLiteral("设计高程修改"));
    auto* shiftRow = new QHBoxLayout(shift);
    shiftRow->addWidget(new QLabel(QStringLiteral("高程增量：")));
    Edit1 = new QLineEdit(QStringLiteral("0"));
    shiftRow->addWidget(Edit1);
    Button5 = new QPushButton(QStringLiteral("修改"));
    shiftRow->addWidget(Button5);
    settings->addWidget(shift);
    auto* chain = new QGroupBox(QStringLiteral("断链"));
    auto* chainRow = new QHBoxLayout(chain);
    ComboBox1 = new QComboBox;
    chainRow->addWidget(ComboBox1);
    settings->addWidget(chain);
    auto* show = new QGroupBox(QStringLiteral("显示控制"));
    auto* showForm = new QFormLayout(show);
    Edit2 = AddEdit(showForm, QStringLiteral("网格横向间距："), QStringLiteral("25"), QStringLiteral("Edit2"));
    Edit3 = AddEdit(showForm, QStringLiteral("网格纵向间距："), QStringLiteral("25"), QStringLiteral("Edit3"));
    Edit4 = AddEdit(showForm, QStringLiteral("纵横显示比例："), QStringLiteral("0.5"), QStringLiteral("Edit4"));
    Edit5 = AddEdit(showForm, QStringLiteral("显示字体大小："), QStringLiteral("2"), QStringLiteral("Edit5"));
    Button6 = new QPushButton(QStringLiteral("自适应"));
    showForm->addRow(Button6);
    settings->addWidget(show);
    Button7 = new QPushButton(QStringLiteral("纵断面曲线要素表(&G)"));
    settings->addWidget(Button7);
    settings->addStretch();

    // Ground line page (shown while "地面线" is checked).
    TabGround = new QWidget;
    auto* ground = new QVBoxLayout(TabGround);
    auto* groundRow = new QHBoxLayout;
    groundRow->addWidget(new QLabel(QStringLiteral("地面点数：")));
    SpinEdit2 = new QSpinBox;
    SpinEdit2->setRange(0, 10000);
    groundRow->addWidget(SpinEdit2);
    groundRow->addStretch();
    ground->addLayout(groundRow);
    GridFrame2 = MakeGrid(TabGround, {QStringLiteral("序号"), QStringLiteral("里程"), QStringLiteral("高程")});
    ground->addWidget(GridFrame2);
    CheckBox2 = new QCheckBox(QStringLiteral("由三维坐标反算"));
    ground->addWidget(CheckBox2);
    GroupBox3D = new QGroupBox(QStringLiteral("三维坐标"));
    auto* g3 = new QVBoxLayout(GroupBox3D);
    g3->addWidget(new QLabel(QStringLiteral("格式：序号,X,Y,H")));
    Memo1 = new QPlainTextEdit;
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    g3->addWidget(Memo1);
    Button8 = new QPushButton(QStringLiteral("<<"));
    g3->addWidget(Button8);
    GroupBox3D->setVisible(false);
    ground->addWidget(GroupBox3D);

    // Stake elevation page.
    TabStakes = new QWidget;
    PageControl1->addTab(TabStakes, QStringLiteral("中桩高程计算"));
    auto* stakes = new QVBoxLayout(TabStakes);
    // The page's options, extra stakes and button in one group: only the
    // button reads them.
    auto* opts = new QGroupBox(QStringLiteral("表创建桩号选项"));
    auto* optsPage = new QVBoxLayout(opts);
    auto* extraRow = new QHBoxLayout;
    extraRow->addWidget(new QLabel(QStringLiteral("加桩数：")));
    SpinEdit3 = new QSpinBox;
    SpinEdit3->setRange(0, 10000);
    extraRow->addWidget(SpinEdit3);
    extraRow->addStretch();
    optsPage->addLayout(extraRow);
    GridFrame3 = MakeGrid(opts, {QStringLiteral("序号"), QStringLiteral("里程")});
    optsPage->addWidget(GridFrame3);
    auto* optForm = new QFormLayout;
    optsPage->addLayout(optForm);
    Edit6 = AddEdit(optForm, QStringLiteral("桩间距："), QStringLiteral("25"), QStringLiteral("Edit6"));
    GuardNumberEdit(Edit6, QStringLiteral("桩间距"), kPositiveNumber);
    Edit7 = AddEdit(optForm, QStringLiteral("起始桩号:"), QStringLiteral("0"), QStringLiteral("Edit7"));
    Edit8 = AddEdit(optForm, QStringLiteral("终点桩号:"), QStringLiteral("0"), QStringLiteral("Edit8"));
    CheckBox3 = new QCheckBox(QStringLiteral("逐桩点"));
    CheckBox3->setChecked(true);
    CheckBox4 = new QCheckBox(QStringLiteral("竖曲线主点"));
    optForm->addRow(CheckBox3);
    optForm->addRow(CheckBox4);
    Button9 = new QPushButton(QStringLiteral("中桩高程计算(&Z)"));
    optsPage->addWidget(Button9);
    stakes->addWidget(opts);

    CheckBox1 = new QCheckBox(QStringLiteral("地面线"));
    Button1 = new QPushButton(QStringLiteral("确定(&O)"));
    Button2 = new QPushButton(QStringLiteral("关闭(&C)"));
    Button3 = new QPushButton(QStringLiteral("帮助(&H)"));
    QObject::connect(Button3, &QPushButton::clicked, this, [] { ShowFormHelp(kRouteHelp); });
    Button4 = new QPushButton(QStringLiteral("关联设置(&S)"));
    root->addLayout(ButtonRow({CheckBox1}, {Button1, Button2, Button3, Button4}));

    SetGridRows(GridFrame1, 2);
    const QSignalBlocker block(SpinEdit1);
    SpinEdit1->setValue(2);

    auto follow = [this](QSpinBox* spin, TGridFrame* frame) {
        connect(spin, &QSpinBox::valueChanged, this, [this, frame](int n) { SetGridRows(frame, n); });
        frame->OnGridSizeChanged = [this, spin, frame](QObject*, int, int rows) {
            const QSignalBlocker b(spin);
            spin->setValue(std::max(rows - 1, spin->minimum()));
            SetGridRows(frame, spin->value());
        };
    };
    follow(SpinEdit1, GridFrame1);
    follow(SpinEdit2, GridFrame2);
    follow(SpinEdit3, GridFrame3);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Guarded([this] { Button4Click(); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { Guarded([this] { Button5Click(); }); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Guarded([this] { Button7Click(); }); });
    connect(Button8, &QPushButton::clicked, this, [this] { Guarded([this] { Button8Click(); }); });
    connect(Button9, &QPushButton::clicked, this, [this] { Guarded([this] { Button9Click(); }); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { GroupBox3D->setVisible(on); });

    VerticalSec = std::make_unique<TVerticalSection>();
    LoadBrokenLinkList();
}

TfrmVerticalSection::~TfrmVerticalSection() = default;

void TfrmVerticalSection::Guarded(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    }
}

void TfrmVerticalSection::SetGridRows(TGridFrame* frame, int count)
{
    TJwAdvGrid* g = frame->Grid();
    g->setRowCount(count + 1);
    for (int r = 1; r <= count; ++r)
        g->SetCell(0, r, QString::number(r));
}

void TfrmVerticalSection::LoadBrokenLinkList()
{
    BrLinkOLinesSet = RouteProject::GetAllPagesOlinesSetOfUseType(7670);
    ComboBox1->clear();
    ComboBox1->addItem(QStringLiteral("无断链"));
    for (qsizetype i = 1; i < BrLinkOLinesSet.size(); ++i)
        ComboBox1->addItem(BrLinkOLinesSet[i].size() > 1
                               ? GetString(BrLinkOLinesSet[i][1].lineStr, QStringLiteral("Name="))
                               : QString());
}

void TfrmVerticalSection::SetBrokenLinkOfOlines(const TOLines& olines)
{
    BrLinkOlines.clear();
    BrLinkName.clear();
    ComboBox1->setCurrentIndex(0);
    QString name;
    if (olines.size() > 1) {
        Version = int(std::lround(GetDouble(olines[1].pageName, QStringLiteral("Version="), 1)));
        if (Version == 1)
            name = GetString(olines[1].pageName, QStringLiteral("BrokenLinkName="));
    }
    if (!name.isEmpty()) {
        const int at = ComboBox1->findText(name);
        if (at >= 1) {
            ComboBox1->setCurrentIndex(at);
            BrLinkOlines = BrLinkOLinesSet[at];
        } else {
            // The project's only table; the list shows the table that is used.
            const TOLines only = RouteProject::GetUniqueOlinesOfUseType(7670);
            if (only.size() > 1) {
                const int k = ComboBox1->findText(GetString(only[1].lineStr, QStringLiteral("Name=")));
                if (k >= 1) {
                    ComboBox1->setCurrentIndex(k);
                    BrLinkOlines = only;
                }
            }
        }
    }
    VerticalSec->BrokenLink().SetData(TOLines());
    if (BrLinkOlines.size() > 1)
        VerticalSec->BrokenLink().GetDataFromDuanLianObject(BrLinkOlines);
}

void TfrmVerticalSection::FormInitialize()
{
    if (Olines.size() < 2) {
        SetBrokenLinkOfOlines(TOLines());
        const QStringList grade[4] = {{"3215.46", "99.5", "0"},
                                      {"3330", "102.936", "1200"},
                                      {"3500", "94.946", "1000"},
                                      {"3661.54", "95.754", "0"}};
        const QStringList groundRows[4] = {
            {"3220", "104.4"}, {"3450", "93.567"}, {"3560", "97.434"}, {"3600", "91.45"}};
        SpinEdit1->setValue(4);
        SetGridRows(GridFrame1, 4);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                GridFrame1->Grid()->SetCell(c + 1, r + 1, grade[r][c]);
        SpinEdit2->setValue(4);
        SetGridRows(GridFrame2, 4);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 2; ++c)
                GridFrame2->Grid()->SetCell(c + 1, r + 1, groundRows[r][c]);
        CheckBox1->setChecked(true);
        PageControl1->setCurrentIndex(0);
        return;
    }
    VerticalSec->LoadFromOlines(Olines);
    SetBrokenLinkOfOlines(Olines);
    Edit5->setText(FloatToStr(RoundByFormat(VerticalSec->TextH(), 3)));
    Edit2->setText(FloatToStr(VerticalSec->GetByIndex(TVerticalSection::kGridDisX)));
    Edit3->setText(FloatToStr(VerticalSec->GetByIndex(TVerticalSection::kGridDisY)));
    Edit4->setText(FloatToStr(VerticalSec->HZRatio()));
    CheckBox1->setChecked(VerticalSec->GetIsHasDMLine());
    Edit7->setText(VerticalSec->StartK());
    Edit8->setText(VerticalSec->EndK());
    const TOLines pts = VerticalSec->GetTurningData();
    SpinEdit1->setValue(std::max(2, int(pts.size()) - 1));
    SetGridRows(GridFrame1, int(pts.size()) - 1);
    for (qsizetype i = 1; i < pts.size(); ++i) {
        const QString& d = pts[i].lineStr;
        GridFrame1->Grid()->SetCell(1, int(i), GetString(d, QStringLiteral("K=")));
        GridFrame1->Grid()->SetCell(2, int(i), F3(GetDouble(d, QStringLiteral("H="), 0)));
        GridFrame1->Grid()->SetCell(3, int(i), F3(GetDouble(d, QStringLiteral("R="), 0)));
    }
    const TOLines dm = VerticalSec->GetDMLineData();
    if (dm.size() > 1) {
        SpinEdit2->setValue(int(dm.size()) - 1);
        SetGridRows(GridFrame2, int(dm.size()) - 1);
        for (qsizetype i = 1; i < dm.size(); ++i) {
            GridFrame2->Grid()->SetCell(1, int(i), GetString(dm[i].lineStr, QStringLiteral("K=")));
            GridFrame2->Grid()->SetCell(2, int(i), F3(GetDouble(dm[i].lineStr, QStringLiteral("H="), 0)));
        }
    }
    PageControl1->setCurrentIndex(0);
}

namespace {

// Rows of a grid frame as point lines ("K=", "LenDis=", "H=" and with a
// radius column "R="); bad cells raise the row messages.
TOLines PointLines(TGridFrame* frame, int rows, bool withRadius, const TVerticalSection& sec)
{
    TJwAdvGrid* g = frame->Grid();
    const int cols = withRadius ? 3 : 2;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
            // A chainage typed in the K form is its number.
            const QString t = c == 1 ? KFormAsNumber(g->Cell(c, r)).trimmed() : g->Cell(c, r).trimmed();
            g->SetCell(c, r, t.isEmpty() ? QStringLiteral("0") : t);
        }
    TOLines out{TLine()};
    for (int r = 1; r <= rows; ++r) {
        const QString k = g->Cell(1, r), h = g->Cell(2, r);
        if (!IsFloatStr(k))
            throw TarvolaError(FormatText(QStringLiteral("第%d行:“%s”，不是一个可用桩号"), {r, k}));
        double hv = 0, rv = 0;
        // An elevation or a radius of no project's scale (1e308) is no value either.
        if (!TryStrToFloat(h, hv) || std::fabs(hv) > kNumberLimit)
            throw TarvolaError(FormatText(QStringLiteral("第%d行:“%s”，不是一个有效的高程值"), {r, h}));
        // A radius is 0 where the grade breaks without a curve, never below.
        if (withRadius && (!TryStrToFloat(g->Cell(3, r), rv) || rv < 0 || rv > kNumberLimit))
            throw TarvolaError(FormatText(QStringLiteral("第%d行:“%s”，不是一个有效的半径值"), {r, g->Cell(3, r)}));
        // A chainage the section places beyond the project's range is no stake either.
        const double x = sec.ProfilePosOf(TChainage(k)).Metres();
        if (!(std::fabs(x) <= kNumberLimit))
            throw TarvolaError(FormatText(QStringLiteral("第%d行:“%s”，不是一个可用桩号"), {r, k}));
        TLine l = GetLineFromTwoPoint({0, 0}, {10, 0});
        Parse(l.lineStr, QStringLiteral("K="), k);
        Parse(l.lineStr, QStringLiteral("LenDis="), FormatFixed(x, 15));
        Parse(l.lineStr, QStringLiteral("H="), FormatFixed(hv, 15));
        if (withRadius)
            Parse(l.lineStr, QStringLiteral("R="), FormatFixed(rv, 15));
        out.append(l);
    }
    return out;
}

} // namespace

bool TfrmVerticalSection::SetDesignDataToSection()
{
    const int item = ComboBox1->currentIndex();
    VerticalSec->BrokenLink().SetData(TOLines());
    if (item < 1 || item >= BrLinkOLinesSet.size()) {
        BrLinkOlines.clear();
        BrLinkName.clear();
    } else {
        BrLinkOlines = BrLinkOLinesSet[item];
        BrLinkName = GetString(BrLinkOlines[1].lineStr, QStringLiteral("Name="));
        VerticalSec->BrokenLink().GetDataFromDuanLianObject(BrLinkOlines);
    }
    VerticalSec->SetBrokenLinkName(TVerticalSection::kBrokenLinkName, BrLinkName);
    VerticalSec->SetByIndex(TVerticalSection::kHZRatio, FieldValue(Edit4, TFieldKind::Size));
    VerticalSec->SetByIndex(TVerticalSection::kGridDisX, FieldValue(Edit2, TFieldKind::Size));
    VerticalSec->SetByIndex(TVerticalSection::kGridDisY, FieldValue(Edit3, TFieldKind::Size));
    VerticalSec->SetByIndex(TVerticalSection::kTextH, FieldValue(Edit5, TFieldKind::Size));
    const int rows = SpinEdit1->value();
    const TOLines points = PointLines(GridFrame1, rows, true, *VerticalSec);
    try {
        VerticalSec->SetTurningData(points);
    } catch (const VerSecException& e) {
        const QString msg = e.message();
        const bool first = GetBoolean(msg, QStringLiteral("IsFirst="), false);
        const QString q = first ? QStringLiteral("第一变坡点的左切点超出，是否延伸到切点位置？")
                                : QStringLiteral("最后一个变坡点的右切点超出，是否延伸到切点位置？");
        if (ShowMessageBox(q, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            // The elevation is written to mm, which can shift the tangent point
            // back inside; move again until the written row passes, so that
            // the next OK does not ask the same question.
            const int row = first ? 1 : rows;
            QString m = msg;
            for (int attempt = 0; attempt < 20; ++attempt) {
                GridFrame1->Grid()->SetCell(1, row, GetString(m, QStringLiteral("K=")));
                GridFrame1->Grid()->SetCell(2, row, F3(GetDouble(m, QStringLiteral("H="), 0)));
                try {
                    VerticalSec->SetTurningData(PointLines(GridFrame1, rows, true, *VerticalSec));
                    break;
                } catch (const VerSecException& again) {
                    if (GetBoolean(again.message(), QStringLiteral("IsFirst="), false) != first)
                        break;
                    m = again.message();
                }
            }
        }
        return false;
    }
    return true;
}

void TfrmVerticalSection::SetDMLineDataToSection()
{
    VerticalSec->SetDMLineData(PointLines(GridFrame2, SpinEdit2->value(), false, *VerticalSec));
}

TOLines TfrmVerticalSection::GetSectionOlines()
{
    if (!SetDesignDataToSection())
        return {};
    Edit7->setText(VerticalSec->StartK());
    Edit8->setText(VerticalSec->EndK());
    if (CheckBox1->isChecked())
        SetDMLineDataToSection();
    else
        VerticalSec->SetDMLineData(TOLines());
    return VerticalSec->SaveToOlines();
}

bool TfrmVerticalSection::Button1Click()
{
    TOLines o;
    try {
        o = GetSectionOlines();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
        return false;
    }
    if (o.size() < 2)
        return false;
    Olines = o;
    accept();
    return true;
}

void TfrmVerticalSection::Button4Click()
{
    // A build that fails leaves the dialog open: nothing is framed or stored.
    const TOLines o = GetSectionOlines();
    if (o.size() < 2)
        return;
    Olines = o;
    DeleteAllPagesOlinesOfUseTypeByValue(3, QStringLiteral("GLX1="), 6);
    const double m = 2 * VerticalSec->TextH();
    TOLines frame = GetOlinesMarginFrame(Olines, m, m, m, m);
    if (frame.size() > 1) {
        SetLineValue(frame[1], QStringLiteral("GLX1="), 6);
        SetOlinesUseTypeExceptTextAndArrow(3, frame);
        SetOlinesLineColor(0x808000, frame);
        AppendOlinesToMylines(frame);
    }
    accept();
}

void TfrmVerticalSection::Button5Click()
{
    const double dh = FieldValue(Edit1);
    // Every elevation is read first: a bad cell raises none of the rows.
    QList<double> h;
    for (int r = 1; r <= SpinEdit1->value(); ++r) {
        const QString t = Cell(GridFrame1, 2, r).trimmed();
        h.append(StrToFloat(t.isEmpty() ? QStringLiteral("0") : t));
    }
    for (int r = 1; r <= h.size(); ++r)
        GridFrame1->Grid()->SetCell(2, r, FloatToStr(h[r - 1] + dh));
}

void TfrmVerticalSection::Button6Click() { Edit5->setText(FloatToStr(RoundByFormat(ViewerLengthToUser(17), 3))); }

void TfrmVerticalSection::CheckBox1Click()
{
    const int at = PageControl1->indexOf(TabGround);
    if (CheckBox1->isChecked()) {
        if (at < 0)
            PageControl1->insertTab(1, TabGround, QStringLiteral("地面线数据"));
        PageControl1->setCurrentWidget(TabGround);
    } else {
        if (at >= 0)
            PageControl1->removeTab(at);
        PageControl1->setCurrentIndex(0);
    }
}

void TfrmVerticalSection::Button7Click()
{
    // The table describes the grid as it stands: a grid the section did not
    // take gives no table.
    if (!SetDesignDataToSection())
        return;
    TWorkbook book;
    book.Sheets.append(CreateVerticalSectionCurveSheet(*VerticalSec));
    try {
        ShowWorkbook(book, QStringLiteral("竖曲线要素表"));
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    }
}

void TfrmVerticalSection::Button8Click()
{
    TOLines pts;
    ParseTextTableToOlinesDefault(Memo1->toPlainText().split(QLatin1Char('\n')), QLatin1Char(','),
                                  {QStringLiteral("Pt.Y="), QStringLiteral("Pt.X="), QStringLiteral("H=")}, 1, -1,
                                  false, pts);
    if (pts.size() < 2)
        return;
    TCenterLineCalculate route;
    route.GetFromActiveCs1605Olines();
    QList<QStringList> rows;
    for (qsizetype i = 1; i < pts.size(); ++i) {
        double x = 0, y = 0;
        TryStrToFloat(GetString(pts[i].lineStr, QStringLiteral("Pt.X=")), x);
        TryStrToFloat(GetString(pts[i].lineStr, QStringLiteral("Pt.Y=")), y);
        const TLine stake = route.GetStakeLineOfPointEx({x, y});
        if (stake.lsDeleted)
            continue;
        rows.append({route.ChainageOf(TRoutePos(GetLineValue(stake, QStringLiteral("lenDis=")))).Text(),
                     F3(GetDouble(pts[i].lineStr, QStringLiteral("H="), 0))});
    }
    const QSignalBlocker block(SpinEdit2);
    SpinEdit2->setValue(int(rows.size()));
    SetGridRows(GridFrame2, int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        GridFrame2->Grid()->SetCell(1, r + 1, rows[r][0]);
        GridFrame2->Grid()->SetCell(2, r + 1, rows[r][1]);
    }
}

void TfrmVerticalSection::Button9Click()
{
    // The table is made from the grids as they stand, not from the section
    // last applied.
    if (!SetDesignDataToSection())
        return;
    if (CheckBox1->isChecked())
        SetDMLineDataToSection();
    // The range's chainages as the stakes read them ("#" marks the stretch
    // after a long chain break), refused by their captions.
    for (const auto& [edit, caption] :
         {std::pair{Edit7, QStringLiteral("起始桩号")}, std::pair{Edit8, QStringLiteral("终点桩号")}}) {
        double k = NAN;
        try {
            TBrokenLink::SplitKString(edit->text().trimmed(), k);
        } catch (const TarvolaError&) {
            k = NAN;
        }
        if (!(std::fabs(k) <= kNumberLimit))
            throw EConvertError(
                QStringLiteral("“%1”的值“%2”不是可用桩号，请修改！").arg(caption, edit->text().trimmed()));
    }
    TVerticalStakeOptions o;
    o.StartK = Edit7->text().trimmed();
    o.EndK = Edit8->text().trimmed();
    o.Interval = FieldValue(Edit6);
    o.Regular = CheckBox3->isChecked();
    o.MainPoints = CheckBox4->isChecked();
    for (int r = 1; r <= SpinEdit3->value(); ++r) {
        const QString k = Cell(GridFrame3, 1, r).trimmed();
        o.ExtraK.append(k.isEmpty() ? QStringLiteral("0") : k);
    }
    int rows = 0;
    const TStrTable t = CreateVerticalSectionElevationTable(*VerticalSec, o, rows);
    ShowStrArrayInExcel(t, RoundUpTo50(rows) - 1, 6, QStringLiteral("中桩高程表"));
}

void RunNewVerticalSection()
{
    TfrmVerticalSection fm(HostDialogParent());
    fm.FormInitialize();
    if (ShowFormModal(fm) != QDialog::Accepted || fm.Olines.size() < 2)
        return;
    AppendOlinesToMylines(fm.Olines);
    if (IWindowHost* host = ActiveWindowHost())
        host->ZoomAll();
    RedrawMainWindow();
}

void InstallVerticalSectionEditor()
{
    RegisterModalFormEditor<TfrmVerticalSection>(QStringLiteral("TfrmVerticalSection"));
}
