#include "templates/TLLTZDMSJFrm.h"

#include "templates/BeamZDMFramP.h"
#include "templates/TieLuLiangTiMoBanP.h"

#include "formhost/FormEditorWiring.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const char16_t* const kSheets[5] = {u"总控设计参数", u"0#块设计模式I", u"0#设计模式II", u"边直线段设计模式",
                                    u"简支梁参数"};

// The segments that the builder makes from the defaults of a sheet, drawn
// as their contours (heights exaggerated to fill the picture).
QImage Sketch(int sheet)
{
    QImage img(420, 160, QImage::Format_RGB32);
    img.fill(Qt::white);
    TOLines segs;
    try {
        const TLine a = TTieLuLiangTi::GetDefaultArgumentLine(sheet == 4 ? 2 : 1);
        if (sheet == 3)
            segs = TTieLuLiangTi::GetSideSegJieDuanOlines(a);
        else if (sheet == 1 || sheet == 2) {
            TLine b = a;
            Parse(b.lineStr, QStringLiteral("0#Mode="), sheet == 1 ? QStringLiteral("0") : QStringLiteral("1"));
            const TOLines cantilever = TTieLuLiangTi::GetXuanBiJieDuanOlines(b);
            if (cantilever.size() > 1)
                segs = TTieLuLiangTi::GetZeroBlockJieDuanOlines(b, cantilever.last());
        } else
            segs = TTieLuLiangTi::GetJieDuanOlines(a);
    } catch (const TarvolaError&) {
        return img;
    }
    const TOLinesSet contours = TTieLuLiangTi::GetJieDuanZongDuanMianOLinesSet(segs);
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (qsizetype k = 1; k < contours.size(); ++k)
        for (qsizetype i = 1; i < contours[k].size(); ++i)
            for (const auto& p : contours[k][i].Points) {
                x0 = std::min(x0, p.X);
                x1 = std::max(x1, p.X);
                y0 = std::min(y0, p.Y);
                y1 = std::max(y1, p.Y);
            }
    if (!(x1 > x0) || !(y1 > y0))
        return img;
    const double sx = (img.width() - 20) / (x1 - x0), sy = (img.height() - 40) / (y1 - y0);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(255, 0, 255), 1));
    const auto at = [&](const TUserDefPoint3D& p) { return QPointF(10 + (p.X - x0) * sx, 10 + (y1 - p.Y) * sy); };
    for (qsizetype k = 1; k < contours.size(); ++k)
        for (qsizetype i = 1; i < contours[k].size(); ++i)
            g.drawLine(at(contours[k][i].Points[0]), at(contours[k][i].Points[1]));
    g.setPen(Qt::black);
    g.drawText(QRectF(0, img.height() - 24, img.width(), 20), Qt::AlignCenter,
               QString::fromUtf16(kSheets[sheet]) +
                   QStringLiteral("（d1～d%1 见右表）").arg(BeamDesignDefaults(sheet + 1).size()));
    return img;
}

} // namespace

TTLLTZDMSJFrm::TTLLTZDMSJFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TLLTZDMSJFrm"));
    setWindowTitle(QStringLiteral("主梁纵断面设计"));
    auto* v = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (int k = 0; k < 5; ++k) {
        TabSheet[k] = new QWidget(PageControl1);
        TabSheet[k]->setObjectName(QStringLiteral("TabSheet%1").arg(k + 1));
        auto* h = new QHBoxLayout(TabSheet[k]);
        Image[k] = new QLabel(TabSheet[k]);
        Image[k]->setObjectName(QStringLiteral("Image%1").arg(k + 1));
        Image[k]->setPixmap(QPixmap::fromImage(Sketch(k)));
        h->addWidget(Image[k], 1);
        auto* g = new QTableWidget(TabSheet[k]);
        g->setObjectName(QStringLiteral("AdvStringGrid%1").arg(k + 1));
        g->setColumnCount(2);
        g->setHorizontalHeaderLabels({QStringLiteral("项目"), QStringLiteral("数值")});
        g->verticalHeader()->hide();
        AdvStringGrid[k] = g;
        h->addWidget(g);
        PageControl1->addTab(TabSheet[k], QString::fromUtf16(kSheets[k]));
    }
    v->addWidget(PageControl1, 1);
    auto* row = new QHBoxLayout;
    RadioButton1 = new QRadioButton(QStringLiteral("0#块设计模式I"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("0#块设计模式II"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton1->setChecked(true);
    row->addWidget(RadioButton1);
    row->addWidget(RadioButton2);
    row->addStretch(1);
    const auto button = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    Button1 = button("Button1", QStringLiteral("确定"));
    Button2 = button("Button2", QStringLiteral("关闭"));
    Button3 = button("Button3", QStringLiteral("帮助"));
    v->addLayout(row);
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    FormCreate();
}

void TTLLTZDMSJFrm::FormCreate()
{
    ArgumentLine.lineStr.clear();
    for (int k = 0; k < 5; ++k) {
        const QList<double> d = BeamDesignDefaults(k + 1);
        QTableWidget* g = AdvStringGrid[k];
        g->setRowCount(int(d.size()));
        for (int r = 0; r < d.size(); ++r) {
            auto* label = new QTableWidgetItem(QStringLiteral("d%1").arg(r + 1));
            label->setFlags(label->flags() & ~Qt::ItemIsEditable);
            g->setItem(r, 0, label);
            g->setItem(r, 1, new QTableWidgetItem(FloatToStr(d[r])));
        }
    }
}

void TTLLTZDMSJFrm::LoadGrid(int grid)
{
    QTableWidget* g = AdvStringGrid[grid - 1];
    for (int r = 0; r < g->rowCount(); ++r)
        g->item(r, 1)->setText(
            FloatToStr(GetDouble(ArgumentLine.lineStr, QStringLiteral("Grid%1_%2=").arg(grid).arg(r + 1), 0)));
}

void TTLLTZDMSJFrm::FormInitialize()
{
    const int ltMode = TruncToInt(GetDouble(ArgumentLine.lineStr, QStringLiteral("LTMode="), 0));
    if (Mode == 1) {
        PageControl1->setTabVisible(4, false);
        if (ltMode == 1) {
            LoadGrid(1);
            const bool modeII = GetDouble(ArgumentLine.lineStr, QStringLiteral("0#Mode="), 0) != 0;
            (modeII ? RadioButton2 : RadioButton1)->setChecked(true);
            LoadGrid(RadioButton1->isChecked() ? 2 : 3);
            LoadGrid(4);
        }
        RadioButton1Click();
        PageControl1->setCurrentIndex(0);
    } else {
        for (int k = 0; k < 4; ++k)
            PageControl1->setTabVisible(k, false);
        RadioButton1->hide();
        RadioButton2->hide();
        PageControl1->setTabVisible(4, true);
        PageControl1->setCurrentIndex(4);
        if (ltMode == 2)
            LoadGrid(5);
    }
}

void TTLLTZDMSJFrm::RadioButton1Click()
{
    const bool first = RadioButton1->isChecked();
    PageControl1->setTabVisible(first ? 1 : 2, true);
    PageControl1->setTabVisible(first ? 2 : 1, false);
    PageControl1->setCurrentIndex(first ? 1 : 2);
}

bool TTLLTZDMSJFrm::Button1Click()
{
    TLine a;
    if (!RunFormCommand([&] { a = GetArgumentLineFromGrids(); }))
        return false;
    ArgumentLine = a;
    Result1 = true;
    accept();
    return true;
}

void TTLLTZDMSJFrm::Button2Click()
{
    Result1 = false;
    reject();
}

TLine TTLLTZDMSJFrm::GetArgumentLineFromGrids() const
{
    // Only the tables the design uses are read.
    const bool modeI = RadioButton1->isChecked();
    const QList<int> used = Mode == 1 ? QList<int>{1, modeI ? 2 : 3, 4} : QList<int>{5};
    QList<QList<double>> grids(6);
    for (int k : used) {
        const QTableWidget* g = AdvStringGrid[k - 1];
        for (int r = 0; r < g->rowCount(); ++r)
            grids[k].append(StrToFloat(g->item(r, 1) ? g->item(r, 1)->text().trimmed() : QString()));
    }
    return BeamDesignArgumentLine(Mode, modeI, grids);
}

bool TTLLTZDMSJFrm::IsSheetVisible(int sheet) const { return PageControl1->isTabVisible(sheet); }
