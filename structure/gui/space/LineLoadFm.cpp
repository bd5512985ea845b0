#include "LineLoadFm.h"
#include "StructureHelp.h"

#include "bars/AppfForm.h"
#include "forms/DialogSupport.h"
#include "forms/GridFormWiring.h"

#include "forms/GridWidgetAdapter.h"
#include "loads/LoadObjects.h"
#include "frames/OlinesFrames.h"
#include "kernel/CanvasDraw.h"
#include "kinds/ObjectDispatcher.h"
#include "space/LineLoadObject.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "table/GridAndExcelP.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

TStringGridData HeaderGrid(int rows)
{
    TStringGridData g(3, rows + 1);
    g.SetCells(0, 0, QStringLiteral("序号"));
    g.SetCells(1, 0, QStringLiteral("坐标X"));
    g.SetCells(2, 0, QStringLiteral("荷载q(kN/m)"));
    for (int r = 1; r <= rows; ++r)
        g.SetCells(0, r, QString::number(r));
    return g;
}

} // namespace

TLineLoadFm::TLineLoadFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("LineLoadFm"));
    setWindowTitle(QStringLiteral("线性荷载对象 "));
    auto* main = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    main->addWidget(tabs);
    auto* page = new QWidget;
    auto* lay = new QGridLayout(page);
    tabs->addTab(page, QStringLiteral("荷载列表"));

    StringGrid1 = new QTableWidget(page);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    GridToTableWidget(HeaderGrid(1), *StringGrid1);
    lay->addWidget(StringGrid1, 0, 0, 1, 4);

    lay->addWidget(new QLabel(QStringLiteral("区间总数:"), page), 1, 0);
    SpinEdit1 = new QSpinBox(page);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 1000);
    lay->addWidget(SpinEdit1, 1, 1);

    lay->addWidget(new QLabel(QStringLiteral("分布荷载最大高度(m):"), page), 2, 0);
    Edit2 = NewEdit(page, "Edit2", QStringLiteral("0.6"));
    lay->addWidget(Edit2, 2, 1);
    Button3 = NewButton(page, "Button3", QStringLiteral("线荷载高度修改(&S)"));
    lay->addWidget(Button3, 2, 2);

    lay->addWidget(new QLabel(QStringLiteral("比例系数："), page), 3, 0);
    Edit3 = NewEdit(page, "Edit3", QStringLiteral("1"));
    lay->addWidget(Edit3, 3, 1);
    Button6 = NewButton(page, "Button6", QStringLiteral("线荷载按比例修改(&X)"));
    lay->addWidget(Button6, 3, 2);

    Button5 = NewButton(page, "Button5", QStringLiteral("总荷载计算(&L)"));
    lay->addWidget(Button5, 4, 2);

    lay->addWidget(new QLabel(QStringLiteral(" 单元上荷载最大高度(m):"), page), 5, 0);
    Edit1 = NewEdit(page, "Edit1", QStringLiteral("0.5"));
    lay->addWidget(Edit1, 5, 1);
    Button4 = NewButton(page, "Button4", QStringLiteral("框选有限元加载(&J)"));
    lay->addWidget(Button4, 5, 2);

    Button1 = NewButton(this, "Button1", QStringLiteral("关闭(&C)"));
    Button2 = NewButton(this, "Button2", QStringLiteral("帮助(&H)"));
    QObject::connect(Button2, &QPushButton::clicked, this, [] { ShowFormHelp(kStructureHelp); });
    main->addLayout(ButtonRow({Button1, Button2}));

    PopupMenu1 = AddGridPopupMenu(this, StringGrid1,
                                  {{QStringLiteral(" 导入EXCELL表数据(&I)"), [this] { EXCELLI1Click(); }},
                                   {QStringLiteral("插入EXCELL表中的一列(&L)"), [this] { EXCELLL1Click(); }},
                                   {QStringLiteral("导出EXCELL表(&X)"), [this] { EXCELLX1Click(); }}});
    ConnectRowCountSpin(SpinEdit1, StringGrid1);
    ConnectGuarded(Button3, [this] { Button3Click(); });
    ConnectGuarded(Button6, [this] { Button6Click(); });
    ConnectGuarded(Button5, [this] { Button5Click(); });
    ConnectGuarded(Button4, [this] { Button4Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

void TLineLoadFm::FormInitialize()
{
    const QList<LineLoad::TOrdinate> ords = LineLoad::Ordinates(Olines);
    Edit2->setText(FloatToStr(RoundToDigits(LineLoad::DiagramHeight(Olines), 2)));
    const int n = int(ords.size());
    TStringGridData g = HeaderGrid(n);
    for (int r = 1; r <= n; ++r) {
        g.SetCells(1, r, FloatToStr(RoundToDigits(ords[r - 1].X, 3)));
        g.SetCells(2, r, FloatToStr(ords[r - 1].P));
    }
    {
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(std::max(n, 1));
    }
    GridToTableWidget(g, *StringGrid1);
}

TOLines TLineLoadFm::GetTopOlinesOfLineOlines() const { return LineLoad::TopOutline(Olines); }

void TLineLoadFm::Button3Click()
{
    const TPageStoreRollback keepPage;
    const TOLines redrawn = LineLoad::WithHeight(Olines, FieldValue(Edit2));
    DeleteMylinesOlinesOfLine(Olines[1]);
    AppendOlinesToMylines(redrawn);
    accept();
    RedrawEditedPage();
}

void TLineLoadFm::Button6Click()
{
    const TPageStoreRollback keepPage;
    const TOLines scaled = LineLoad::WithScaledValues(Olines, FieldValue(Edit3));
    DeleteMylinesOlinesOfLine(Olines[1]);
    AppendOlinesToMylines(scaled);
    RedrawEditedPage();
    accept();
}

void TLineLoadFm::Button5Click()
{
    TOLinesSet refs{TOLines()};
    for (int kind : {kPolyLineKind, kCompoundLineKind, kArrowLineKind}) {
        const TOLinesSet s = GetOlinesSetOfUseTypeInFrame(Olines, kind);
        for (qsizetype i = 1; i < s.size(); ++i)
            refs.append(s[i]);
    }
    const double arrow = ViewerLengthToUser(5);
    const TOLines total = LineLoad::TotalLoad(Olines, refs, arrow);
    if (total.size() > 1) {
        SetActiveArrowSize(arrow);
        for (qsizetype i = 1; i < total.size(); ++i)
            AppendOlinesToMylines(CreateOlinesFromLine(total[i]));
    }
    accept();
    RedrawEditedPage();
}

void TLineLoadFm::Button4Click()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet models = GetOlinesSetOfUseTypeInFrame(Olines, kEleObjectKind);
    if (models.size() != 2) {
        ShowMessageBox(QStringLiteral("在矩形框中只能有一个杆件有限元对象，操作失败！"), MB_OK | MB_ICONWARNING,
                       QStringLiteral("Tarvola 2017"));
        return;
    }
    // Every input is read before the model on the page is replaced.
    const double hMax = FieldValue(Edit1);
    const LineLoad::TBarLoading loading =
        LineLoad::LoadBarModel(Olines, models[1], hMax, ViewerLengthToUser(8), ViewerLengthToUser(10));
    DeleteMylinesOlinesOfLine(models[1][1]);
    AppendOlinesToMylines(loading.model);
    for (qsizetype i = 1; i < loading.loads.size(); ++i)
        AppendOlinesToMylines(loading.loads[i]);
    accept();
    RedrawEditedPage();
}

void TLineLoadFm::EXCELLI1Click() { PasteExcelTextToStringGrid(*StringGrid1, SpinEdit1); }

void TLineLoadFm::EXCELLL1Click()
{
    TStringGridData g = GridFromTableWidget(*StringGrid1);
    InsertExcelColumnToGrid(g, std::max(StringGrid1->currentColumn(), 0) + 1);
    GridToTableWidget(g, *StringGrid1);
}

void TLineLoadFm::EXCELLX1Click() { ExportGridToExcel(GridFromTableWidget(*StringGrid1)); }

void InstallLineLoadEditor()
{
    RegisterObjectEditor(QStringLiteral("TLineLoadFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        return RunObjectEditorForm<TLineLoadFm>([&](TLineLoadFm& fm) {
            fm.Olines = olines;
            fm.FormInitialize();
        });
    });
}
