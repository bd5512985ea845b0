#include "piers/CreateQiaoHanJieGouWuFrm.h"
#include "RailwayHelp.h"

#include "forms/GridWidgetAdapter.h"
#include "forms/DialogSupport.h"
#include "commands/RibbonDev.h"
#include "formhost/FormRunner.h"
#include "piers/QHJGWClass.h"
#include "piers/QHJGWSketch.h"
#include "piers/TieLuMoBan.h"
#include "services/JwExportFuncP.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/CalcWarnings.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

struct TRow
{
    const char16_t* label;
    const char* key;
    char kind; // r real, i integer, t text (an angle as typed)
    const char* value;
};

struct TChoice
{
    const char* key;
    const char16_t* title;
    QList<const char16_t*> items;
};

struct TPage
{
    const char16_t* caption;
    int createType;
    bool columns; // one row of columns (pages 0 and 1) instead of one column of rows
    QList<TRow> rows;
    QList<TChoice> choices;
};

const TChoice kPileLayout{"Mode=", u"桩基布置", {u"均匀布置", u"梅花布置"}};

const QList<TPage>& Pages()
{
    static const QList<TPage> pages = {
        {u"双幅桥墩平面布置",
         4,
         true,
         {{u"W", "W=", 'r', "12.344"},
          {u"H", "H=", 'r', "1.4"},
          {u"a", "A=", 'r', "0.479"},
          {u"b", "B=", 'r', "6.917"},
          {u"r", "R=", 'r', "0.6"},
          {u"β", "Beta=", 't', "110:00:00"},
          {u"一侧桩数", "Count=", 'i', "2"}},
         {}},
        {u"双幅桥台平面布置",
         5,
         true,
         {{u"W", "W=", 'r', "12.344"},
          {u"H", "H=", 'r', "1.4"},
          {u"H1", "H1=", 'r', "2.819"},
          {u"H2", "H2=", 'r', "0.35"},
          {u"a", "A=", 'r', "4.576"},
          {u"b", "B=", 'r', "0.319"},
          {u"c", "C=", 'r', "0.0106"},
          {u"r", "R=", 'r', "0.6"},
          {u"β", "Beta=", 't', "110:00:00"},
          {u"一侧桩数", "Count=", 'i', "3"}},
         {{"Mode=", u"布置方向", {u"大里程桥台", u"小里程桥台"}}}},
        {u"管涵锥坡",
         8,
         false,
         {{u"横轴偏角α", "Beta=", 't', "60:30:25"},
          {u"左侧宽度ljW1", "LW=", 'r', "12.44"},
          {u"右侧宽度ljW2", "RW=", 'r', "12.44"},
          {u"横向坡率N1", "HP=", 'r', "1.02"},
          {u"纵向坡率N2", "VP=", 'r', "1.52"},
          {u"锥坡高度H", "ZH=", 'r', "1.75"},
          {u"管涵宽度ghW", "GW=", 'r', "2.84"},
          {u"基础长度H2", "GJL=", 'r', "6.6"},
          {u"基础宽度W", "GJW=", 'r', "2.7"},
          {u"锥坡点间距", "CL=", 'r', "1"}},
         {}},
        {u"桥梁锥坡",
         9,
         false,
         {{u"横轴偏角α", "Beta=", 't', "65:34:45.6"},
          {u"左侧宽度W1", "LW=", 'r', "10"},
          {u"右侧宽度W2", "RW=", 'r', "9"},
          {u"横向坡率N1", "HP=", 'r', "1.5"},
          {u"纵向坡率N2", "VP=", 'r', "1.75"},
          {u"锥坡高度", "ZH=", 'r', "5"},
          {u"示坡线长度", "SL=", 'r', "2"},
          {u"锥坡点间距", "CL=", 'r', "1"}},
         {{"Mode=", u"锥坡方向", {u"小里程锥坡", u"大里程锥坡"}}}},
        {u"铁路承台",
         1,
         false,
         {{u"W", "W=", 'r', "14"},
          {u"H", "H=", 'r', "9.1"},
          {u"a", "A=", 'r', "4"},
          {u"b", "B=", 'r', "3.3"},
          {u"r", "R=", 'r', "0.75"},
          {u"桩行数", "hCount=", 'i', "3"},
          {u"桩列数", "lCount=", 'i', "3"}},
         {kPileLayout}},
        {u"铁路桥墩",
         2,
         false,
         {{u"W", "W=", 'r', "5.8"}, {u"H", "H=", 'r', "3.7"}},
         {{"Mode=", u"墩身类型", {u"圆端形", u"矩形"}}}},
        {u"铁路承台和桥墩",
         3,
         false,
         {{u"W", "W=", 'r', "14"},
          {u"H", "H=", 'r', "9.1"},
          {u"W1", "W1=", 'r', "5.8"},
          {u"H1", "H1=", 'r', "3.7"},
          {u"a", "A=", 'r', "4"},
          {u"b", "B=", 'r', "3.3"},
          {u"r", "R=", 'r', "0.75"},
          {u"桩行数", "hCount=", 'i', "3"},
          {u"桩列数", "lCount=", 'i', "3"}},
         {kPileLayout, {"DunMode=", u"墩身类型", {u"圆端形", u"矩形"}}}},
        {u"铁路顶帽垫石", 6, false, {}, {}},
        {u"铁路简支梁", 0, false, {}, {}},
    };
    return pages;
}

constexpr int kPadPage = 7, kPadRowsMax = 11, kPadVariants = 6;
// The most piles of one row or column a template is drawn with.
constexpr int kMaxCount = 100;

// Page of each structure type (-1: none).
int PageOfType(int type)
{
    switch (type) {
    case 1: return 4;
    case 2: return 5;
    case 3: return 6;
    case 4: return 0;
    case 5: return 1;
    case 6: return 7;
    case 8: return 2;
    case 9: return 3;
    default: return -1;
    }
}

QString U(const char16_t* s) { return QString::fromUtf16(s); }
QString L(const char* s) { return QString::fromLatin1(s); }

QString Shortest(const QString& stored)
{
    double v = 0;
    return TryStrToFloat(stored, v) ? FloatToStr(v) : QStringLiteral("0");
}

QTableWidgetItem* Item(const QString& text, bool editable)
{
    auto* it = new QTableWidgetItem(text);
    if (!editable)
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    return it;
}

void SetPixmap(QLabel* label, const QImage& image) { label->setPixmap(QPixmap::fromImage(image)); }

} // namespace

TCreateQiaoHanJieGouWuFrm::TCreateQiaoHanJieGouWuFrm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("参数化桥涵结构物创建"));
    auto* layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    layout->addWidget(PageControl);
    BuildPages();
    Button3 = new QPushButton(QStringLiteral("确定(&O)"), this);
    Button1 = new QPushButton(QStringLiteral("关闭(&C)"), this);
    Button2 = new QPushButton(QStringLiteral("帮助(&H)"), this);
    QObject::connect(Button2, &QPushButton::clicked, this, [] { ShowFormHelp(kRailwayHelp); });
    Button3->setDefault(true);
    layout->addLayout(ButtonRow({Button3, Button1, Button2}));
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // FormCreate: the pad variant's picture and rows, all pages, both flags.
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
    ShowTabId = -1;
    IsForceQHJGW = true;
    IsNeedReDraw = true;
}

void TCreateQiaoHanJieGouWuFrm::BuildPages()
{
    const QList<TPage>& pages = Pages();
    for (int p = 0; p < kQHJGWPageCount; ++p) {
        const TPage& page = pages[p];
        auto* sheet = new QWidget(PageControl);
        auto* box = new QHBoxLayout(sheet);
        Sketch[p] = new QLabel(sheet);
        Sketch[p]->setMinimumSize(360, 260);
        box->addWidget(Sketch[p], 1);
        auto* side = new QVBoxLayout;
        box->addLayout(side);
        PageControl->addTab(sheet, U(page.caption));
        if (p == 8)
            continue;
        auto* grid = new QTableWidget(sheet);
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        Grid[p] = grid;
        if (p == kPadPage) {
            ComboBox1 = new QComboBox(sheet);
            for (int v = 1; v <= kPadVariants; ++v)
                ComboBox1->addItem(QStringLiteral("墩帽垫石%1").arg(v));
            side->addWidget(ComboBox1);
            grid->setColumnCount(kPadVariants + 1);
            grid->setRowCount(kPadRowsMax);
            grid->setItem(0, 0, Item(QStringLiteral("项目"), false));
            for (int c = 1; c <= kPadVariants; ++c) {
                grid->setItem(0, c, Item(QStringLiteral("数值"), false));
                const QList<TPadVariantRow>& rows = PadVariantRows(c - 1);
                for (int r = 1; r < kPadRowsMax; ++r)
                    grid->setItem(r, c, Item(r <= rows.size() ? L(rows[r - 1].value) : QString(), true));
            }
            for (int r = 1; r < kPadRowsMax; ++r)
                grid->setItem(r, 0, Item(QString(), false));
            connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int) { ComboBox1Change(); });
        } else if (page.columns) {
            grid->setColumnCount(int(page.rows.size()) + 1);
            grid->setRowCount(2);
            grid->setItem(0, 0, Item(QStringLiteral("项目"), false));
            grid->setItem(1, 0, Item(QStringLiteral("数值"), false));
            for (int i = 0; i < page.rows.size(); ++i) {
                grid->setItem(0, i + 1, Item(U(page.rows[i].label), false));
                grid->setItem(1, i + 1, Item(L(page.rows[i].value), true));
            }
        } else {
            grid->setColumnCount(2);
            grid->setRowCount(int(page.rows.size()) + 1);
            grid->setItem(0, 0, Item(QStringLiteral("项目"), false));
            grid->setItem(0, 1, Item(QStringLiteral("数值"), false));
            for (int i = 0; i < page.rows.size(); ++i) {
                grid->setItem(i + 1, 0, Item(U(page.rows[i].label), false));
                grid->setItem(i + 1, 1, Item(L(page.rows[i].value), true));
            }
        }
        side->addWidget(grid, 1);
        KeepColumnsInView(*grid);
        for (int c = 0; c < page.choices.size(); ++c) {
            const TChoice& choice = page.choices[c];
            auto* group = new QGroupBox(U(choice.title), sheet);
            auto* gl = new QVBoxLayout(group);
            auto* buttons = new QButtonGroup(group);
            for (int i = 0; i < choice.items.size(); ++i) {
                auto* rb = new QRadioButton(U(choice.items[i]), group);
                buttons->addButton(rb, i);
                gl->addWidget(rb);
            }
            buttons->button(0)->setChecked(true);
            side->addWidget(group);
            if (c == 0)
                Choice[p] = buttons;
            else
                DunShenType6 = buttons;
        }
        if (p == 5)
            connect(Choice[5], &QButtonGroup::idClicked, this, [this](int) { DunShenTypeChange(5); });
        if (p == 6)
            connect(DunShenType6, &QButtonGroup::idClicked, this, [this](int) { DunShenTypeChange(6); });
        if (p != kPadPage)
            UpdateSketch(p);
    }
}

QString TCreateQiaoHanJieGouWuFrm::Cell(int page, int col, int row) const
{
    const QTableWidget* g = page >= 0 && page < kQHJGWPageCount ? Grid[page] : nullptr;
    const QTableWidgetItem* it = g ? g->item(row, col) : nullptr;
    return it ? it->text() : QString();
}

void TCreateQiaoHanJieGouWuFrm::SetCell(int page, int col, int row, const QString& text)
{
    if (QTableWidget* g = Grid[page]) {
        if (QTableWidgetItem* it = g->item(row, col))
            it->setText(text);
        else
            g->setItem(row, col, Item(text, true));
    }
}

int TCreateQiaoHanJieGouWuFrm::VisibleRows(int page) const
{
    int n = 0;
    if (const QTableWidget* g = Grid[page])
        for (int r = 0; r < g->rowCount(); ++r)
            n += !g->isRowHidden(r);
    return n;
}

bool TCreateQiaoHanJieGouWuFrm::IsColumnShown(int page, int col) const
{
    return Grid[page] && !Grid[page]->isColumnHidden(col);
}

int TCreateQiaoHanJieGouWuFrm::ChoiceIndex(int page) const
{
    const QButtonGroup* g = page == -6 ? DunShenType6 : Choice[page];
    return g ? g->checkedId() : -1;
}

void TCreateQiaoHanJieGouWuFrm::SetChoiceIndex(int page, int index)
{
    QButtonGroup* g = page == -6 ? DunShenType6 : Choice[page];
    if (!g)
        return;
    if (QAbstractButton* b = g->button(index))
        b->setChecked(true);
    else
        g->button(0)->setChecked(true);
}

// The sketch of a page drawn from its builder at the page's defaults (page
// 5 and 6 with their pier type); page 7 loads the pad variant's file.
void TCreateQiaoHanJieGouWuFrm::UpdateSketch(int page)
{
    const TPage& p = Pages()[page];
    if (p.createType == 0) {
        Sketch[page]->clear();
        return;
    }
    TLine arg = GetLineFromTwoPoint({0, 0}, {10, 0});
    Parse(arg.lineStr, QStringLiteral("IsForce="), QStringLiteral("0"));
    for (const TRow& r : p.rows)
        Parse(arg.lineStr, L(r.key), L(r.value));
    if (Choice[page])
        Parse(arg.lineStr, L(p.choices[0].key), QString::number(std::max(0, ChoiceIndex(page))));
    if (page == 6)
        Parse(arg.lineStr, QStringLiteral("DunMode="), QString::number(std::max(0, ChoiceIndex(-6))));
    TOLines o;
    try {
        o = TQHJGWClass::GetQHJGWOlines({0, 0}, arg, p.createType);
    } catch (const TarvolaError&) {
        o.clear();
    }
    SetPixmap(Sketch[page], DrawQHJGWSketch(o, 360, 260, U(p.caption)));
}

void TCreateQiaoHanJieGouWuFrm::DunShenTypeChange(int page) { UpdateSketch(page == 6 ? 6 : 5); }

void TCreateQiaoHanJieGouWuFrm::ComboBox1Change()
{
    const int variant = ComboBox1->currentIndex();
    const QString suffix = variant >= 0 && variant < kPadVariants ? QString::number(variant + 1) : QStringLiteral("I");
    const QString file = QDir(GetExePath()).filePath(QStringLiteral("bmp/墩帽垫石") + suffix + QStringLiteral(".bmp"));
    QImage image;
    if (QFileInfo::exists(file) && image.load(file)) {
        PadSketchFile = file;
        SetPixmap(Sketch[kPadPage], image);
    } else {
        PadSketchFile.clear();
        Sketch[kPadPage]->setText(QStringLiteral("缺少示意图文件：") + QDir::toNativeSeparators(file));
    }
    if (variant < 0 || variant >= kPadVariants)
        return;
    QTableWidget* g = Grid[kPadPage];
    const QList<TPadVariantRow>& rows = PadVariantRows(variant);
    for (int r = 1; r < kPadRowsMax; ++r) {
        const bool used = r <= rows.size();
        g->setRowHidden(r, !used);
        g->item(r, 0)->setText(used ? U(rows[r - 1].label) : QString());
    }
    for (int c = 1; c <= kPadVariants; ++c)
        g->setColumnHidden(c, c != variant + 1);
}

void TCreateQiaoHanJieGouWuFrm::FormInitialize()
{
    if (ShowTabId != -1) {
        for (int p = 0; p < kQHJGWPageCount; ++p)
            PageControl->setTabVisible(p, p == ShowTabId);
        PageControl->setCurrentIndex(ShowTabId);
    } else {
        for (int p = 0; p < kQHJGWPageCount; ++p)
            PageControl->setTabVisible(p, p != 8);
        PageControl->setCurrentIndex(4);
    }
    if (Olines.size() < 2) {
        IsNeedReDraw = false;
        ArgumentsLine.lineStr.clear();
        return;
    }
    LoadObject();
}

void TCreateQiaoHanJieGouWuFrm::LoadObject()
{
    ArgumentsLine = Olines[1];
    ArgumentsLine.lineStr = Olines[1].pageName;
    const QString& text = ArgumentsLine.lineStr;
    CreateType = int(std::trunc(GetDouble(text, QStringLiteral("CreateType="), 1)));
    const TUserDefPoint centre = TOlinesHelper::GetCenterPoint(Olines);
    BasePt = centre;
    if (CreateType == 4 || (CreateType == 5 && std::trunc(GetDouble(text, QStringLiteral("Mode="), 0)) == 0))
        BasePt = GetLineStartPoint(Olines[1]);
    // A structure built again from its own text must lie where it lies: the
    // builders take BasePt as their own reference point (the axis point of
    // the abutments and cone slopes), which the box centre is not.
    const TUserDefPoint was = TQHJGWClass::GetBasePtOfQHJGWOLines(Olines);
    if (CreateType >= 1 && CreateType <= 9 && IsForceArgument(text) && (was.X != 0 || was.Y != 0)) {
        try {
            const TOLines probe = TQHJGWClass::GetQHJGWOlines(BasePt, ArgumentsLine, CreateType);
            if (probe.size() > 1) {
                const TUserDefPoint now = TQHJGWClass::GetBasePtOfQHJGWOLines(probe);
                BasePt = {BasePt.X + was.X - now.X, BasePt.Y + was.Y - now.Y};
            }
        } catch (const TarvolaError&) {
            // A stored text the builder refuses is shown and refused again on OK.
        }
    }
    const int page = PageOfType(CreateType);
    if (page < 0)
        return;
    if (ShowTabId == -1)
        PageControl->setCurrentIndex(page);
    const TPage& p = Pages()[page];
    if (page == kPadPage) {
        const int variant = int(std::trunc(GetDouble(text, QStringLiteral("Mode="), 0)));
        ComboBox1->setCurrentIndex(variant >= 0 && variant < kPadVariants ? variant : 0);
        ComboBox1Change();
        const QList<TPadVariantRow>& rows = PadVariantRows(ComboBox1->currentIndex());
        for (int i = 0; i < rows.size(); ++i)
            SetCell(kPadPage, ComboBox1->currentIndex() + 1, i + 1,
                    Shortest(GetString(text, L(rows[i].key), QStringLiteral("0"))));
        return;
    }
    for (int i = 0; i < p.rows.size(); ++i) {
        const TRow& r = p.rows[i];
        QString v;
        if (r.kind == 'r')
            v = Shortest(GetString(text, L(r.key), QStringLiteral("0")));
        else if (r.kind == 'i')
            v = QString::number(qint64(std::trunc(GetDouble(text, L(r.key), 0))));
        else
            v = GetString(text, L(r.key), QStringLiteral("90"));
        if (p.columns)
            SetCell(page, i + 1, 1, v);
        else
            SetCell(page, 1, i + 1, v);
    }
    if (Choice[page])
        SetChoiceIndex(page, int(std::trunc(GetDouble(text, L(p.choices[0].key), 0))));
    if (page == 6) {
        SetChoiceIndex(-6, int(std::trunc(GetDouble(text, QStringLiteral("DunMode="), 0))));
        DunShenTypeChange(6);
    }
    if (page == 5)
        DunShenTypeChange(5);
}

namespace {

// The piles of a railway cap (pile rows spaced b, columns spaced a, radius r,
// centred on the cap) must stand inside its W × H: a radius or a spacing
// that puts them outside is refused naming the fields. Arguments without a
// pile grid pass.
void CheckPilesInsideCap(const QString& text)
{
    if (GetString(text, QStringLiteral("hCount="), QString()).isEmpty())
        return;
    const auto v = [&](const char* key) { return GetDouble(text, QString::fromLatin1(key), 0); };
    const double w = v("W="), h = v("H="), a = v("A="), b = v("B="), r = v("R=");
    const double across = (v("lCount=") - 1) * a + 2 * r, along = (v("hCount=") - 1) * b + 2 * r;
    const double tol = 1e-9;
    if (2 * r > std::min(w, h) + tol)
        throw TarvolaError(QStringLiteral("“r”的值“%1”必须不大于W、H中较小者的一半（%2），请重新输入！")
                               .arg(FloatToStr(r), FloatToStr(std::min(w, h) / 2)));
    if (across > w + tol)
        throw TarvolaError(
            QStringLiteral("桩超出承台：(桩列数−1)×a+2r = %1 大于“W”的值“%2”，请重新输入“a”、“r”或“桩列数”！")
                .arg(FloatToStr(across), FloatToStr(w)));
    if (along > h + tol)
        throw TarvolaError(
            QStringLiteral("桩超出承台：(桩行数−1)×b+2r = %1 大于“H”的值“%2”，请重新输入“b”、“r”或“桩行数”！")
                .arg(FloatToStr(along), FloatToStr(h)));
}

// The number typed for a field; a text that is no number is refused with
// the field's name.
double FieldNumber(const QString& label, const QString& cell)
{
    double v = 0;
    if (!TryStrToFloat(cell.trimmed(), v))
        throw TarvolaError(QStringLiteral("“%1”的值“%2”不是有效的数值，请重新输入！").arg(label, cell.trimmed()));
    // A size of 1e308 draws a structure no view can show.
    if (std::fabs(v) > kNumberLimit)
        throw TarvolaError(
            QStringLiteral("“%1”的值“%2”超出范围（-1E15至1E15），请重新输入！").arg(label, cell.trimmed()));
    return v;
}

} // namespace

void TCreateQiaoHanJieGouWuFrm::WriteArguments(int page)
{
    QString& text = ArgumentsLine.lineStr;
    text.clear();
    Parse(text, QStringLiteral("IsForce="), IsForceQHJGW ? QStringLiteral("-1") : QStringLiteral("0"));
    const TPage& p = Pages()[page];
    if (page == kPadPage) {
        const int variant = ComboBox1->currentIndex();
        Parse(text, QStringLiteral("Mode="), QString::number(variant));
        if (variant < 0 || variant >= kPadVariants)
            return;
        const QList<TPadVariantRow>& rows = PadVariantRows(variant);
        for (int i = 0; i < rows.size(); ++i)
            Parse(text, L(rows[i].key),
                  FormatFixed(FieldNumber(U(rows[i].label), Cell(kPadPage, variant + 1, i + 1)), 15));
        return;
    }
    for (int i = 0; i < p.rows.size(); ++i) {
        const TRow& r = p.rows[i];
        const QString cell = p.columns ? Cell(page, i + 1, 1) : Cell(page, 1, i + 1);
        if (cell.trimmed().isEmpty())
            throw TarvolaError(QStringLiteral("请输入“%1”的值！").arg(U(r.label)));
        if (r.kind == 'r') {
            const double v = FieldNumber(U(r.label), cell);
            if (L(r.key) == QStringLiteral("CL=") && !(v > 0))
                throw TarvolaError(QStringLiteral("锥坡点间距必须大于0，请重新输入！"));
            // Sizes, slopes and spacings are lengths: above 0; the offsets
            // a, b and c may be 0.
            const bool offset = L(r.key) == QStringLiteral("A=") || L(r.key) == QStringLiteral("B=") ||
                                L(r.key) == QStringLiteral("C=");
            if (offset ? v < 0 : !(v > 0))
                throw TarvolaError(
                    QStringLiteral("“%1”的值“%2”必须%3，请重新输入！")
                        .arg(U(r.label), cell.trimmed(), offset ? QStringLiteral("不小于0") : QStringLiteral("大于0")));
            Parse(text, L(r.key), FormatFixed(v, 15));
        } else if (r.kind == 'i') {
            int64_t n = 0;
            if (!TryStrToInt(cell.trimmed(), n) || n < 1 || n > kMaxCount)
                throw TarvolaError(QStringLiteral("“%1”的值“%2”必须是1～%3的整数，请重新输入！")
                                       .arg(U(r.label), cell.trimmed())
                                       .arg(kMaxCount));
            Parse(text, L(r.key), QString::number(n));
        } else {
            Parse(text, L(r.key), cell);
        }
    }
    CheckPilesInsideCap(text);
    if (Choice[page])
        Parse(text, L(p.choices[0].key), QString::number(ChoiceIndex(page)));
    if (page == 5 && ShowTabId != -1)
        Parse(text, QStringLiteral("IsCreatePt="), QStringLiteral("-1"));
    if (page == 6)
        Parse(text, QStringLiteral("DunMode="), QString::number(ChoiceIndex(-6)));
}

bool TCreateQiaoHanJieGouWuFrm::Button3Click()
{
    const int page = ShowTabId != -1 ? ShowTabId : PageControl->currentIndex();
    TOLines built;
    const bool ok = RunShowingMessages([&] {
        if (page < 0 || page >= 8)
            return; // the beam page builds nothing
        WriteArguments(page);
        CreateType = Pages()[page].createType;
        built = TQHJGWClass::GetQHJGWOlines(BasePt, ArgumentsLine, CreateType);
    });
    if (!ok)
        return false;
    if (IsNeedReDraw) {
        if (Olines.size() > 1 && built.size() > 1) {
            ReplaceMylinesOlinesOfLine(Olines[1], built);
            RedrawMainWindow();
        }
    } else {
        Olines = built;
    }
    accept();
    return true;
}

void TCreateQiaoHanJieGouWuFrm::Button1Click()
{
    Olines.clear();
    reject();
}

// ---- ribbon commands ------------------------------------------------------------------------------

void RunNewQHJGWFromDialog()
{
    TCreateQiaoHanJieGouWuFrm fm(RibbonWindow());
    fm.Olines.clear();
    fm.BasePt = {DrawContext().X0, DrawContext().Y0};
    fm.FormInitialize();
    if (ShowFormModal(fm) != QDialog::Accepted || fm.Olines.size() < 2)
        return;
    TPageDataManagerService pages;
    pages.AppendOlinesToActivePageOfDraw(fm.Olines, fm.BasePt);
}

void InitTieLuMoBanDialog(TCreateQiaoHanJieGouWuFrm& fm, int mbType)
{
    static const struct
    {
        int page;
        const char16_t* title;
        const char16_t* caption;
    } kOpen[] = {{4, u"铁路基础模板参数化创建", u"铁路承台参数"},
                 {5, u"铁路墩身模板参数化创建", u"铁路墩颈参数"},
                 {7, u"铁路顶帽模板参数化创建", u"铁路顶帽参数"}};
    if (mbType < 1 || mbType > 3)
        return;
    const auto& open = kOpen[mbType - 1];
    fm.ShowTabId = open.page;
    fm.IsForceQHJGW = false;
    fm.FormInitialize();
    fm.IsNeedReDraw = false;
    fm.setWindowTitle(U(open.title));
    fm.PageControl->setTabText(open.page, U(open.caption));
}

TOLines TieLuMoBanOfDialogLines(const TOLines& built, int mbType)
{
    if (built.size() < 2)
        return {};
    const QString kept = built[1].pageName;
    TOLines lines;
    TOLinesSet points;
    for (qsizetype i = 1; i < built.size(); ++i) {
        TLine l = built[i];
        if (std::trunc(GetDouble(l.lineStr, QStringLiteral("IsPt="), 0)) == 1) {
            l.lineStr.clear();
            l.pageName.clear();
            l.LineGroupUseType = kPointAnnotationKind;
            if (points.isEmpty())
                points.append(TOLines());
            points.append(TOLines{TLine(), l});
        } else {
            lines.append(l);
        }
    }
    if (lines.isEmpty())
        return {};
    lines.prepend(TLine());
    InitializeOlinesProperty(lines);
    Parse(lines[1].pageName, QStringLiteral("IsForce="), QStringLiteral("0"));
    TOLines made;
    RunShowingMessages([&] { made = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(lines, points, mbType, 1); });
    if (made.size() < 2)
        return {};
    Parse(made[1].lineStr, QStringLiteral("IsForce="), QStringLiteral("0"));
    made[1].pageName = kept;
    return made;
}

void RunNewTieLuMoBanFromDialog(int mbType)
{
    if (mbType < 1 || mbType > 3)
        return;
    TCreateQiaoHanJieGouWuFrm fm(RibbonWindow());
    fm.Olines.clear();
    fm.BasePt = {DrawContext().X0, DrawContext().Y0};
    InitTieLuMoBanDialog(fm, mbType);
    ShowFormModal(fm);
    const TOLines made = TieLuMoBanOfDialogLines(fm.Olines, mbType);
    if (made.size() < 2)
        return;
    TPageDataManagerService pages;
    pages.AppendOlinesToActivePageOfDraw(made, fm.BasePt);
}
