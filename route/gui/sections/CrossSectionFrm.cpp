#include "CrossSectionFrm.h"
#include "RouteHelp.h"

#include "forms/DialogSupport.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"
#include "formhost/FormRunner.h"
#include "services/JwExportFuncP.h"

#include "alignment/BrokenLinkP.h"
#include "alignment/CenterLineCalculate.h"
#include "alignment/VerticalSectionP.h"
#include "sections/CrossSectionArrayP.h"

#include "edit/OlinesEdit.h"
#include "excel/ExcelOutput.h"
#include "forms/GridFrameP.h"
#include "kernel/ArrayHelpers.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QString Fixed(double v) { return FormatFixed(v, 15); }

QString Message(const std::exception& e)
{
    if (const auto* t = dynamic_cast<const TarvolaError*>(&e))
        return t->message();
    return QString::fromUtf8(e.what());
}

void ShowError(const std::exception& e) { ShowMessageBox(Message(e), MB_OK | MB_ICONERROR); }

QSpinBox* Spin(QWidget* parent, int value)
{
    auto* s = new QSpinBox(parent);
    s->setRange(1, 10000);
    s->setValue(value);
    return s;
}

QString CellText(const QTableWidget& g, int row, int col)
{
    const QTableWidgetItem* it = g.item(row, col);
    return it ? it->text() : QString();
}

void SetCellText(QTableWidget& g, int row, int col, const QString& text)
{
    QTableWidgetItem* it = g.item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        g.setItem(row, col, it);
    }
    it->setText(text);
    it->setTextAlignment(Qt::AlignCenter);
    // Header row 1 and the header cells of columns 0 and 1 are not edited.
    if (row == 1 || (row == 0 && col < 2))
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
}

} // namespace

TCrossSection_Frm::TCrossSection_Frm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TCrossSection_Frm"));
    setWindowTitle(QStringLiteral("参数化路基横断面设计"));
    auto* main = new QHBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    main->addWidget(PageControl1, 1);

    auto sidePage = [&](bool left) {
        auto* page = new QWidget(PageControl1);
        auto* v = new QVBoxLayout(page);
        auto* top = new QHBoxLayout;
        QSpinBox* rows = Spin(page, 1);
        QSpinBox* count = Spin(page, 2);
        top->addWidget(new QLabel(QStringLiteral("桩号数："), page));
        top->addWidget(rows);
        top->addWidget(new QLabel(QStringLiteral("板块数："), page));
        top->addWidget(count);
        top->addWidget(new QPushButton(QStringLiteral("道路板块设置"), page));
        if (!left) {
            SymmetricButton = new QPushButton(QStringLiteral("与左设计线对称(&D)"), page);
            top->addWidget(SymmetricButton);
        }
        top->addStretch();
        v->addLayout(top);
        auto* frame = new TGridFrame(page);
        frame->Grid()->FixedColCount = false;
        v->addWidget(frame, 1);
        (left ? LeftRowSpin : RightRowSpin) = rows;
        (left ? LeftCountSpin : RightCountSpin) = count;
        (left ? LeftFrame : RightFrame) = frame;
        PageControl1->addTab(page, left ? QStringLiteral("左设计线") : QStringLiteral("右设计线"));
        connect(rows, &QSpinBox::valueChanged, this, [this, left](int n) { SetRowCount(left, n + 2); });
        connect(count, &QSpinBox::valueChanged, this, [this, left](int) { SetGridHeader(left); });
        frame->OnGridSizeChanged = [this](QObject* sender, int c, int r) { GridFrameSizeChanged(sender, c, r); };
    };
    sidePage(true);
    sidePage(false);
    HelpView = new QTextBrowser(PageControl1);
    PageControl1->addTab(HelpView, QStringLiteral("计算说明"));

    auto* side = new QGridLayout;
    main->addLayout(side);
    int row = 0;
    auto addRow = [&](const QString& caption, QWidget* w) {
        auto* l = new QLabel(caption, this);
        side->addWidget(l, row, 0);
        side->addWidget(w, row++, 1);
        return l;
    };
    LModeBox = new QComboBox(this);
    LModeBox->addItems({QStringLiteral("相对前一点"), QStringLiteral("相对中桩点")});
    addRow(QStringLiteral("平距："), LModeBox);
    PoDuCheck = new QCheckBox(QStringLiteral("按坡度坡率输入"), this);
    PoDuCheck->setChecked(true);
    side->addWidget(PoDuCheck, row++, 0, 1, 2);
    HModeBox = new QComboBox(this);
    HModeBox->addItems({QStringLiteral("相对前一点"), QStringLiteral("相对中桩点")});
    HModeLabel = addRow(QStringLiteral("高差："), HModeBox);
    MidHEdit = new QLineEdit(QStringLiteral("0"), this);
    addRow(QStringLiteral("距纵断面高差："), MidHEdit);
    ByTableCheck = new QCheckBox(QStringLiteral("按表格内桩号计算"), this);
    side->addWidget(ByTableCheck, row++, 0, 1, 2);
    StartKEdit = new QLineEdit(QStringLiteral("0"), this);
    QLabel* startLabel = addRow(QStringLiteral("起始桩号："), StartKEdit);
    EndKEdit = new QLineEdit(QStringLiteral("0"), this);
    QLabel* endLabel = addRow(QStringLiteral("终止桩号："), EndKEdit);
    KDisEdit = new QLineEdit(QStringLiteral("20"), this);
    QLabel* disLabel = addRow(QStringLiteral("桩间距："), KDisEdit);
    CreateButton = new QPushButton(QStringLiteral("横断面创建(&L)"), this);
    DiagramButton = new QPushButton(QStringLiteral("标高数据图(&B)"), this);
    CoordButton = new QPushButton(QStringLiteral("三维坐标计算(&S)"), this);
    OkButton = new QPushButton(QStringLiteral("确定(&O)"), this);
    CloseButton = new QPushButton(QStringLiteral("关闭(&C)"), this);
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"), this);
    QObject::connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kRouteHelp); });
    for (QPushButton* b : {CreateButton, DiagramButton, CoordButton, OkButton, CloseButton, help})
        side->addWidget(b, row++, 0, 1, 2);
    side->setRowStretch(row, 1);
    OkButton->setDefault(true);
    CreateButton->setProperty("tag", 100);
    CoordButton->setProperty("tag", 101);
    DiagramButton->setProperty("tag", 102);

    connect(SymmetricButton, &QPushButton::clicked, this, [this] { SymmetricClick(); });
    connect(PoDuCheck, &QCheckBox::clicked, this, [this] { PoDuCheckClick(); });
    connect(LModeBox, &QComboBox::activated, this, [this] { LModeChange(); });
    connect(ByTableCheck, &QCheckBox::toggled, this, [=, this](bool on) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{startLabel, endLabel, disLabel, StartKEdit, EndKEdit, KDisEdit})
            w->setEnabled(!on);
    });
    for (QPushButton* b : {CreateButton, CoordButton, DiagramButton})
        connect(b, &QPushButton::clicked, this, [this, b] { ProductClick(b->property("tag").toInt()); });
    connect(OkButton, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(1000, 600);
}

TJwAdvGrid* TCrossSection_Frm::LeftGrid() const { return LeftFrame->Grid(); }
TJwAdvGrid* TCrossSection_Frm::RightGrid() const { return RightFrame->Grid(); }

void TCrossSection_Frm::SetRowCount(bool left, int rows)
{
    TJwAdvGrid* g = left ? LeftGrid() : RightGrid();
    g->setRowCount(std::max(rows, 3));
    for (int r = 2; r < g->rowCount(); ++r)
        SetCellText(*g, r, 0, QString::number(r - 1));
}

void TCrossSection_Frm::SetGridHeader(bool left)
{
    TJwAdvGrid* g = left ? LeftGrid() : RightGrid();
    const int segments = (left ? LeftCountSpin : RightCountSpin)->value();
    g->setColumnCount(segments * 2 + 2);
    if (g->rowCount() < 3)
        SetRowCount(left, 3);
    g->clearSpans();
    g->setSpan(0, 0, 2, 1);
    g->setSpan(0, 1, 2, 1);
    SetCellText(*g, 0, 0, QStringLiteral("序号"));
    SetCellText(*g, 0, 1, QStringLiteral("桩号"));
    for (int c = 0; c < g->columnCount(); ++c)
        g->setColumnWidth(c, c == 1 ? 64 : 44);
    for (int j = 1; j <= segments; ++j) {
        g->setSpan(0, 2 * j, 1, 2);
        if (CellText(*g, 0, 2 * j).trimmed().isEmpty())
            SetCellText(*g, 0, 2 * j, QStringLiteral("板块") + QString::number(j));
        SetCellText(*g, 1, 2 * j, QStringLiteral("平距"));
        SetCellText(*g, 1, 2 * j + 1, PoDuCheck->isChecked() ? QStringLiteral("坡度") : QStringLiteral("高差"));
    }
}

void TCrossSection_Frm::FormInitialize()
{
    QFile help(QStringLiteral(":/help/参数化路基横断面设计.html"));
    if (help.open(QIODevice::ReadOnly))
        HelpView->setHtml(QString::fromUtf8(help.readAll()));
    HelpView->setReadOnly(true);
    PageControl1->setCurrentIndex(0);
    if (Olines.size() > 1) {
        try {
            FArgument.SetDataOLines(Olines);
        } catch (const std::exception& e) {
            // A definition that cannot be read fully is not stored back over
            // the one on the page: OK and the products stay disabled.
            ShowError(e);
            FLoadFailed = true;
            for (QPushButton* b : {OkButton, CreateButton, CoordButton, DiagramButton})
                b->setEnabled(false);
        }
        LeftCountSpin->setValue(std::max(1, FArgument.GetLeftCount()));
        RightCountSpin->setValue(std::max(1, FArgument.GetRightCount()));
        LModeBox->setCurrentIndex(std::clamp(FArgument.GetLMode(), 0, 1));
        HModeBox->setCurrentIndex(std::clamp(FArgument.GetHMode(), 0, 1));
        PoDuCheck->setChecked(FArgument.GetIsPoDu());
        MidHEdit->setText(FloatToStr(FArgument.GetMidH()));
        StartKEdit->setText(FArgument.GetStartK());
        KDisEdit->setText(FloatToStr(FArgument.GetKDis()));
        EndKEdit->setText(FArgument.GetEndK());
        for (bool left : {true, false}) {
            TStringGridData data;
            // Table cell (1, 1) is the grid's corner: the two header rows and
            // the numbering column go both ways, as the definition reads them.
            (left ? FArgument.FLeftGrid : FArgument.FRightGrid).ExportToAdvstringGrid(data, 0, 0, true);
            TJwAdvGrid* g = left ? LeftGrid() : RightGrid();
            g->SetData(data);
            QSignalBlocker block(left ? LeftRowSpin : RightRowSpin);
            (left ? LeftRowSpin : RightRowSpin)->setValue(std::max(1, g->rowCount() - 2));
            SetRowCount(left, g->rowCount());
            SetGridHeader(left);
        }
        PoDuCheckClick();
        LModeChange();
        return;
    }
    PoDuCheckClick();
    SetRowCount(true, 3);
    SetGridHeader(true);
    SetCellText(*LeftGrid(), 2, 1, QStringLiteral("0"));
    const QString values[] = {QStringLiteral("8"), QStringLiteral("-2%"), QStringLiteral("10"), QStringLiteral("-1.5")};
    for (int c = 0; c < 4; ++c)
        SetCellText(*LeftGrid(), 2, 2 + c, values[c]);
    SymmetricClick();
}

void TCrossSection_Frm::SymmetricClick()
{
    {
        QSignalBlocker a(RightRowSpin), b(RightCountSpin);
        RightRowSpin->setValue(LeftRowSpin->value());
        RightCountSpin->setValue(LeftCountSpin->value());
    }
    RightGrid()->clearSpans();
    RightGrid()->SetData(LeftGrid()->Data());
    SetGridHeader(false);
}

void TCrossSection_Frm::PoDuCheckClick()
{
    HModeBox->setEnabled(!PoDuCheck->isChecked());
    HModeLabel->setEnabled(!PoDuCheck->isChecked());
    SetGridHeader(true);
    SetGridHeader(false);
}

void TCrossSection_Frm::LModeChange()
{
    if (LModeBox->currentIndex() == 1) {
        PoDuCheck->setChecked(false);
        PoDuCheckClick();
        PoDuCheck->setEnabled(false);
    } else {
        PoDuCheck->setEnabled(true);
    }
}

void TCrossSection_Frm::GridFrameSizeChanged(QObject* sender, int colCount, int rowCount)
{
    const bool left = sender == LeftGrid() || sender == LeftFrame;
    {
        QSignalBlocker a(left ? LeftRowSpin : RightRowSpin), b(left ? LeftCountSpin : RightCountSpin);
        (left ? LeftRowSpin : RightRowSpin)->setValue(std::max(1, rowCount - 2));
        (left ? LeftCountSpin : RightCountSpin)->setValue(std::max(1, (colCount - 2) / 2));
    }
    SetRowCount(left, rowCount);
    SetGridHeader(left);
}

namespace {

// A chainage ("K1+200" or metres) of the project's range, read as a route
// without chain breaks reads it.
bool UsableChainage(const QString& text)
{
    try {
        return std::fabs(TBrokenLink().GetNotBrokenLinkK(text, 0)) <= kNumberLimit;
    } catch (const TarvolaError&) {
        return false;
    }
}

} // namespace

void TCrossSection_Frm::SaveFormData()
{
    const bool poDu = PoDuCheck->isChecked();
    for (TJwAdvGrid* g : {LeftGrid(), RightGrid()}) {
        for (int r = 2; r < g->rowCount(); ++r)
            for (int c = 1; c < g->columnCount(); ++c)
                if (CellText(*g, r, c).trimmed().isEmpty())
                    SetCellText(*g, r, c, QStringLiteral("0"));
        const QString side = g == LeftGrid() ? QStringLiteral("左设计线") : QStringLiteral("右设计线");
        // The 桩号 cells place each row along the route: the definition
        // sorts and interpolates its rows by them in either way of making
        // the sections, and makes the sections at them when 按表格内桩号计算
        // is ticked. They are read as the definition reads them, by the
        // page's route against its chain breaks (by the chainage reader
        // alone while the page holds no route), and what cannot be placed is
        // refused by cell.
        TCenterLineCalculate route;
        bool routed = true;
        try {
            route.GetFromActiveCs1605Olines();
        } catch (const TarvolaError&) {
            routed = false;
        }
        for (int r = 2; r < g->rowCount(); ++r) {
            const QString k = CellText(*g, r, 1).trimmed();
            bool placed = false;
            try {
                placed =
                    routed ? std::fabs(route.RoutePosOf(TChainage(k)).Metres()) <= kNumberLimit : UsableChainage(k);
            } catch (const TarvolaError&) {
                placed = false;
            }
            if (!placed)
                throw TarvolaError(QStringLiteral("%1%2的值“%3”不是可用桩号，请修改")
                                       .arg(side, CellCaption(r - 1, 2, CellText(*g, 0, 1).trimmed()), k));
        }
        for (int r = 2; r < g->rowCount(); ++r)
            for (int c = 2; c < g->columnCount(); ++c) {
                const QString t = CellText(*g, r, c).trimmed();
                double v = 0;
                const bool isNumber = TryStrToFloat(t, v);
                const bool number = isNumber && std::fabs(v) <= kNumberLimit;
                bool ok = number;
                // A slope cell may hold a slope text ("-2%"), read as the
                // sections read it over the plate's width; a percentage also
                // where the cells hold heights.
                if (c % 2 == 1 && !isNumber && (poDu || TArgumentCrossSections::IsPercentGrade(t))) {
                    double w = 0;
                    ok = TryStrToFloat(CellText(*g, r, c - 1).trimmed(), w) && w != 0;
                    try {
                        ok = ok && std::fabs(TArgumentCrossSections::GetHeightOfPoDu(t, w)) <= kNumberLimit;
                    } catch (const TarvolaError&) {
                        ok = false;
                    }
                }
                // The cell as the user sees it: the side's tab, the data row
                // under the two heading rows, the plate and what it holds.
                if (!ok)
                    throw TarvolaError(QStringLiteral("%1%2的值“%3”不是有效数值，请修改")
                                           .arg(side,
                                                CellCaption(r - 1, c + 1,
                                                            CellText(*g, 0, c - c % 2).trimmed() + QLatin1Char(' ') +
                                                                CellText(*g, 1, c).trimmed()),
                                                t));
            }
    }
    double midH = 0, kDis = 0;
    midH = ReadNumberField(MidHEdit->text(), QStringLiteral("距纵断面高差"));
    kDis = ReadNumberField(KDisEdit->text(), QStringLiteral("桩间距"), TFieldKind::Length);
    FArgument.SetLeftCount(LeftCountSpin->value());
    FArgument.SetRightCount(RightCountSpin->value());
    FArgument.SetLMode(LModeBox->currentIndex());
    FArgument.SetHMode(HModeBox->currentIndex());
    FArgument.SetIsPoDu(poDu);
    FArgument.SetMidH(midH);
    FArgument.SetKDis(kDis);
    // The chainages are named by their fields before the sections read them.
    for (const auto& [edit, caption] :
         {std::pair{StartKEdit, QStringLiteral("起始桩号")}, std::pair{EndKEdit, QStringLiteral("终止桩号")}}) {
        if (!UsableChainage(edit->text().trimmed()))
            throw TarvolaError(QStringLiteral("“%1”的值“%2”不是可用桩号，请修改").arg(caption, edit->text().trimmed()));
    }
    FArgument.SetStartK(StartKEdit->text().trimmed());
    FArgument.SetEndK(EndKEdit->text().trimmed());
    FArgument.FLeftGrid.ImportFromAdvstringGrid(LeftGrid()->Data(), 0, 0);
    FArgument.FRightGrid.ImportFromAdvstringGrid(RightGrid()->Data(), 0, 0);
    try {
        const TOLines o = FArgument.GetDataOlines();
        if (o.size() < 2)
            throw TarvolaError(QStringLiteral("横断面定义为空"));
        Olines = o;
    } catch (const std::exception& e) {
        throw TarvolaError(Message(e) +
                           QStringLiteral("\r数据录入错误，请修改\r提示：当距前一点平距为0时，请输入数值，代表高差"));
    }
}

bool TCrossSection_Frm::OkClick()
{
    try {
        SaveFormData();
    } catch (const std::exception& e) {
        ShowError(e);
        return false;
    }
    accept();
    return true;
}

TOLinesSet TCrossSection_Frm::MakeSections()
{
    if (!ByTableCheck->isChecked()) {
        // Each end is placed on the route and the vertical section first: an
        // end outside them is refused by its field and the value typed.
        TCenterLineCalculate route;
        route.GetFromActiveCs1605Olines();
        TZDMCalculate profile;
        profile.GetDataFromActiveZdmOlines();
        for (const auto& [edit, caption] :
             {std::pair{StartKEdit, QStringLiteral("起始桩号")}, std::pair{EndKEdit, QStringLiteral("终止桩号")}}) {
            const QString k = edit->text().trimmed();
            try {
                SectionDesignHeightOfK(profile, route.ChainageOf(route.RoutePosOf(TChainage(k))).Text());
            } catch (const TarvolaError&) {
                throw TarvolaError(QStringLiteral("“%1”的值“%2”不在纵断面的桩号范围内，请修改").arg(caption, k));
            }
        }
        return FArgument.CreateCrossSectionArray(StartKEdit->text().trimmed(), EndKEdit->text().trimmed(),
                                                 KDisEdit->text().trimmed().toDouble());
    }
    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    FArgument.GetFormatData(centerLine);
    const double midH = FArgument.GetMidH();
    QList<TLine> params;
    for (bool left : {true, false}) {
        TJwAdvGrid* g = left ? LeftGrid() : RightGrid();
        for (int r = 2; r < g->rowCount(); ++r) {
            const QString k = CellText(*g, r, 1).trimmed();
            const double x = centerLine.RoutePosOf(TChainage(k)).Metres();
            if (!left)
                params.removeIf([&](const TLine& p) {
                    return std::fabs(GetDouble(p.lineStr, QStringLiteral("LenDis="), 0) - x) <= 1e-8;
                });
            TLine p = GetLineFromTwoPoint({0, 0}, {10, 0});
            QString& s = p.lineStr;
            Parse(s, QStringLiteral("LenDis="), Fixed(x));
            for (const char* key : {"K=", "StartK=", "EndK="})
                Parse(s, QString::fromLatin1(key), k);
            Parse(s, QStringLiteral("MidH="), Fixed(midH));
            // Outside the vertical section the computation stops with its message.
            Parse(s, QStringLiteral("DesignH="), Fixed(midH + SectionDesignHeightOfK(zdm, k)));
            Parse(s, QStringLiteral("TextH="), QStringLiteral("1"));
            Parse(s, QStringLiteral("IsTrimedDiMianXian="), QStringLiteral("-1"));
            Parse(s, QStringLiteral("IsAlwaysTrimedOrg="), QStringLiteral("-1"));
            params.append(p);
        }
    }
    TOLinesSet out{TOLines{}};
    for (const TLine& p : params)
        AppendOlinesToSet(FArgument.CreateCrossSectionOfK(p, {0, 0}), out);
    return out;
}

QList<QStringList> TCrossSection_Frm::CoordinateTable(const TOLinesSet& sections)
{
    TCrossSectionArray a;
    a.SetDataOlinesSet(sections);
    a.SortByLenDis();
    QList<QStringList> t;
    t.append(QStringList(8));
    t.append(QStringList{QString(), QStringLiteral("桩号"), QStringLiteral("点序号"), QStringLiteral("点名"),
                         QStringLiteral("平距"), QStringLiteral("坐标X"), QStringLiteral("坐标Y"),
                         QStringLiteral("高程H")});
    for (int i = 1; i < a.Count(); ++i) {
        TCrossSection& s = *a.Section(i);
        TOLines marks = s.PtOLines();
        s.CalculateSectionCoordinateForActive1605And1602(marks);
        for (qsizetype m = 1; m < marks.size(); ++m) {
            const QString& ms = marks[m].lineStr;
            auto f = [&](const char* key) {
                return FormatText(QStringLiteral("%.4f"), {GetDouble(ms, QString::fromLatin1(key), 0)});
            };
            t.append(QStringList{QString(), m == 1 ? TBrokenLink::GetKStringFromK(s.GetK()) : QString(),
                                 QString::number(m), GetString(ms, QStringLiteral("PtName="), QString()), f("DisX="),
                                 f("PtY="), f("PtX="), f("PtH=")});
        }
    }
    return t;
}

bool TCrossSection_Frm::ProductClick(int tag)
{
    try {
        SaveFormData();
        FArgument.SetDataOLines(Olines);
        const TOLinesSet sections = MakeSections();
        TCrossSectionArray series;
        series.SetDataOlinesSet(sections);
        if (tag == 100) {
            AppendOlinesSetAsNewPage(series.GetArrangedByCol(4, 10, 10));
        } else if (tag == 101) {
            const QList<QStringList> table = CoordinateTable(sections);
            ShowStrArrayInExcel(table, RoundUpTo50(int(table.size())) - 1, 8, QStringLiteral("横断面三维坐标"));
        } else if (tag == 102) {
            const TOLines diagram = series.CreateDisAndHeightOlines();
            if (diagram.size() > 1)
                AppendOlinesSetAsNewPage({TOLines{}, diagram});
        }
    } catch (const std::exception& e) {
        ShowError(e);
        return false;
    }
    accept();
    return true;
}

void InstallCrossSectionEditor() { RegisterModalFormEditor<TCrossSection_Frm>(QStringLiteral("TCrossSection_Frm")); }

void RunNewCrossSectionDefinition(QWidget* owner)
{
    TCrossSection_Frm fm(owner);
    fm.Olines.clear();
    fm.FormInitialize();
    if (ShowFormModal(fm) != QDialog::Accepted || fm.Olines.size() < 2)
        return;
    TPageDataManagerService pages;
    pages.AppendOlinesToActivePageOfDraw(fm.Olines, GetOlinesCenterPoint(fm.Olines));
}
