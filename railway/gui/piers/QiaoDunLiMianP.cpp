#include "piers/QiaoDunLiMianP.h"
#include "RailwayHelp.h"

#include "piers/QiaoDunLiMian.h"
#include "piers/qiaoDunLiMianShjuKuP.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"
#include "forms/DialogSupport.h"
#include "forms/GridWidgetAdapter.h"

#include "commands/ConversionCommands.h"
#include "edit/OlinesEdit.h"
#include "excel/ExcelOutput.h"
#include "frames/OlinesFrames.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "tables/OlinesTables.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

void AddPierElevationTableMenu(QDialog* owner, QTableWidget* grid, QSpinBox* spin)
{
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* paste = new QAction(QStringLiteral("从EXCELL表中导入数据(&I)"), grid);
    QObject::connect(paste, &QAction::triggered, owner,
                     [grid, spin] { PasteExcelTextToStringGrid(*grid, spin, QGuiApplication::clipboard()->text()); });
    auto* out = new QAction(QStringLiteral("将表格中数据导出到EXCELL表(&X)"), grid);
    QObject::connect(out, &QAction::triggered, owner,
                     [grid] { RunFormCommand([grid] { ShowStringGridInExcelFromCol1(GridFromTableWidget(*grid)); }); });
    grid->addAction(paste);
    grid->addAction(out);
    QObject::connect(spin, &QSpinBox::valueChanged, owner, [grid](int v) {
        grid->setRowCount(v);
        QStringList labels;
        for (int r = 1; r <= v; ++r)
            labels << QLatin1Char(' ') + QString::number(r);
        grid->setVerticalHeaderLabels(labels);
    });
}

void ShowPierElevationTable(const TOLines& o, TStringGridData grid, QTableWidget& widget, QSpinBox& spin)
{
    LoadStringGridFromOlines(o, grid, 1);
    GridToTableWidget(grid, widget);
    const QSignalBlocker block(&spin);
    spin.setValue(std::max(widget.rowCount(), 1));
}

void PutPierElevationObject(TLine& first, const TOLines& o, QDialog& dialog)
{
    const TPageStoreRollback keepPage;
    DeleteMylinesOlinesOfLine(first);
    AppendOlinesToMylines(o);
    first = o[1];
    if (IWindowHost* host = ActiveWindowHost())
        host->RedrawActivePage();
    dialog.accept();
}

TQiaoDunLiMianFm::TQiaoDunLiMianFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TQiaoDunLiMianFm"));
    setWindowTitle(QStringLiteral("桥墩高程数据库对象"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    root->addWidget(PageControl1);

    auto* piers = new QWidget;
    auto* l1 = new QVBoxLayout(piers);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("桥墩数:")));
    SpinEdit1 = new QSpinBox;
    SpinEdit1->setRange(1, 1000);
    top->addWidget(SpinEdit1);
    CheckBox1 = new QCheckBox(QStringLiteral("显示桥墩中心线"));
    top->addWidget(CheckBox1);
    top->addStretch();
    l1->addLayout(top);
    StringGrid1 = new QTableWidget(1, 4);
    GridToTableWidget(PierElevationPierGrid(1), *StringGrid1);
    l1->addWidget(StringGrid1);
    Button4 = new QPushButton(QStringLiteral("桥墩高程对象放样(&L)"));
    Button3 = new QPushButton(QStringLiteral("数据保存(&S)"));
    l1->addLayout(ButtonRow({Button4, Button3}));
    PageControl1->addTab(piers, QStringLiteral("桥墩梁缝桩号、纵向偏心"));

    auto* points = new QWidget;
    auto* l2 = new QVBoxLayout(points);
    StringGrid2 = new QTableWidget(1, 2);
    GridToTableWidget(PierElevationPointGrid({}), *StringGrid2);
    l2->addWidget(StringGrid2);
    Button5 = new QPushButton(QStringLiteral("框选高程计算点定义(&D)"));
    auto* table = new QPushButton(QStringLiteral("计算点高程EXCELL表(&X)"));
    auto* save2 = new QPushButton(QStringLiteral("数据保存(&S)"));
    l2->addLayout(ButtonRow({Button5, table, save2}));
    PageControl1->addTab(points, QStringLiteral("高程计算点"));

    auto* help = new QPushButton(QStringLiteral("帮助(&H)"));
    auto* close = new QPushButton(QStringLiteral("关闭(&C)"));
    root->addLayout(ButtonRow({help, close}));
    PageControl1->setCurrentIndex(0);

    AddPierElevationTableMenu(this, StringGrid1, SpinEdit1);
    // Both tables' menus import into the pier table.
    StringGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    StringGrid2->addActions(StringGrid1->actions());
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(save2, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kRailwayHelp); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TQiaoDunLiMianFm::FormInitialize()
{
    ShowPierElevationTable(Olines, PierElevationPierGrid(1), *StringGrid1, *SpinEdit1);
    DeleteOlinesHiddenLines(Olines);
    // The point table follows the object's circles.
    GridToTableWidget(PierElevationPointGrid(Olines), *StringGrid2);
    if (Olines.size() > 1)
        m_first = Olines[1];
}

bool TQiaoDunLiMianFm::Button3Click()
{
    if (Olines.size() < 2)
        return false;
    TOLines o = Olines;
    const TStringGridData points = GridFromTableWidget(*StringGrid2);
    ApplyPierElevationPointCodes(o, points);
    const TLine templ = o[1];
    o.append(SaveStringGridToOlines(templ, *StringGrid1, 1).mid(1));
    o.append(SaveStringGridToOlinesAsIs(templ, points, 2).mid(1));
    PutPierElevationObject(m_first, o, *this);
    return true;
}

bool TQiaoDunLiMianFm::Button4Click()
{
    TOLinesSet copies;
    if (!RunFormCommand([&] {
            copies = PlacePierElevationCopies(Olines, GridFromTableWidget(*StringGrid1), CheckBox1->isChecked());
        }))
        return false;
    AppendOlinesSetAsNewPage(copies);
    accept();
    return true;
}

bool TQiaoDunLiMianFm::Button5Click()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet labels = GetOlinesSetOfUseTypeInFrame(Olines, kPointAnnotationKind);
    if (labels.size() < 2) {
        ShowMessageBox(QStringLiteral("需要绘制矩形对象框选指示线及桥墩高程数据库对象，操作失败"),
                       MB_OK | MB_ICONWARNING, QStringLiteral(" "));
        return false;
    }
    Olines = ReplacePierElevationPoints(Olines, labels);
    for (qsizetype i = 1; i < labels.size(); ++i)
        if (labels[i].size() > 1)
            DeleteMylinesOlinesOfLine(labels[i][1]);
    return Button3Click();
}

void TQiaoDunLiMianFm::EXCELLI1Click(const QString& text) { PasteExcelTextToStringGrid(*StringGrid1, SpinEdit1, text); }

void InstallQiaoDunLiMianEditors()
{
    // Both dialogs store their own results; the dispatcher writes nothing back.
    RegisterModalFormEditor<TQiaoDunLiMianFm>(QStringLiteral("TQiaoDunLiMianFm"));
    RegisterModalOLinesFormEditor<TQiaoDunLimianShujKuFm>(QStringLiteral("TQiaoDunLimianShujKuFm"));
    // A pier elevation is drawn by its lines of "LineType=" 1, which it keeps
    // when it becomes an explorer object.
    AddExplorerDrawingKind(kRailwayPierElevationKind);
}

void UninstallQiaoDunLiMianEditors()
{
    RemoveExplorerDrawingKind(kRailwayPierElevationKind);
    UnregisterObjectEditor(QStringLiteral("TQiaoDunLimianShujKuFm"));
    UnregisterObjectEditor(QStringLiteral("TQiaoDunLiMianFm"));
}
