#include "templates/TLLTZDMSJFrm.h"
#include "RailwayHelp.h"
#include "forms/DialogSupport.h"

#include "templates/BaseForm.h"
#include "templates/BeamZDMFramP.h"

#include "formhost/FormEditorWiring.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char16_t* const kSheets[5] = {u"总控设计参数", u"0#块设计模式I", u"0#设计模式II", u"边直线段设计模式",
                                    u"简支梁参数"};

// The sketch of a sheet beside the program (none when it is missing).
QPixmap Sketch(int sheet)
{
    QPixmap p;
    p.load(QDir(GetExePath()).filePath(BeamDesignSketchFile(sheet)));
    return p;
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
        Image[k]->setPixmap(Sketch(k));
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
    Button1 = AddFormButton(this, row, "Button1", QStringLiteral("确定"));
    Button2 = AddFormButton(this, row, "Button2", QStringLiteral("关闭"));
    Button3 = AddFormButton(this, row, "Button3", QStringLiteral("帮助"));
    QObject::connect(Button3, &QPushButton::clicked, this, [] { ShowFormHelp(kRailwayHelp); });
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
