#include "piers/qiaoDunLiMianShjuKuP.h"
#include "RailwayHelp.h"

#include "piers/QiaoDunLiMian.h"
#include "piers/QiaoDunLiMianP.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"
#include "forms/DialogSupport.h"
#include "forms/GridWidgetAdapter.h"

#include "edit/OlinesEdit.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "tables/OlinesTables.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

TQiaoDunLimianShujKuFm::TQiaoDunLimianShujKuFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TQiaoDunLimianShujKuFm"));
    setWindowTitle(QStringLiteral("桥墩立面数据库"));
    resize(900, 480);
    auto* root = new QVBoxLayout(this);
    auto* tabs = new QTabWidget;
    root->addWidget(tabs);
    auto* data = new QWidget;
    auto* l1 = new QVBoxLayout(data);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("桥墩数:")));
    SpinEdit1 = new QSpinBox;
    SpinEdit1->setRange(1, 1000);
    top->addWidget(SpinEdit1);
    top->addStretch();
    l1->addLayout(top);
    StringGrid1 = new QTableWidget(1, 25);
    GridToTableWidget(PierElevationBaseGrid(1), *StringGrid1);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(65);
    l1->addWidget(StringGrid1);
    Button3 = new QPushButton(QStringLiteral("数据保存(&S)"));
    l1->addLayout(ButtonRow({Button3}));
    tabs->addTab(data, QStringLiteral("桥墩立面数据"));
    auto* functions = new QWidget;
    auto* l2 = new QVBoxLayout(functions);
    Button4 = new QPushButton(QStringLiteral("桥墩立面对象放样(&J)"));
    l2->addWidget(Button4);
    l2->addStretch();
    tabs->addTab(functions, QStringLiteral("功能"));
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"));
    auto* close = new QPushButton(QStringLiteral("关闭(&C)"));
    root->addLayout(ButtonRow({help, close}));

    AddPierElevationTableMenu(this, StringGrid1, SpinEdit1);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kRailwayHelp); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TQiaoDunLimianShujKuFm::FormInitialize()
{
    ShowPierElevationTable(OLines, PierElevationBaseGrid(1), *StringGrid1, *SpinEdit1);
    DeleteOlinesHiddenLines(OLines);
    if (OLines.size() > 1)
        m_first = OLines[1];
}

bool TQiaoDunLimianShujKuFm::Button3Click()
{
    if (OLines.size() < 2)
        return false;
    TOLines o = OLines;
    // Empty cells are saved as "0", so a saved table has none.
    TStringGridData g = GridFromTableWidget(*StringGrid1);
    for (int r = 1; r < g.RowCount(); ++r)
        for (int c = 1; c < g.ColCount(); ++c)
            if (g.Cells(c, r).trimmed().isEmpty())
                g.SetCells(c, r, QStringLiteral("0"));
    o.append(SaveStringGridToOlines(o[1], g, 1).mid(1));
    PutPierElevationObject(m_first, o, *this);
    return true;
}

bool TQiaoDunLimianShujKuFm::Button4Click()
{
    TOLinesSet placed;
    if (!RunFormCommand([&] { placed = PlacePierElevations(GridFromTableWidget(*StringGrid1)); }))
        return false;
    AppendOlinesSetAsNewPage(placed);
    return Button3Click();
}
