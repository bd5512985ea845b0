// The tendon tables and drawings of the tendon dialog: the lead-line and
// curve element tables, the tendon data, dimensions, the coordinate
// diagram and the spread.
#include "LeaderLineYylFm.h"
#include "forms/EditorDialog.h"
#include "LeaderLineYylFmHelpers.h"

#include "BridgeFormSteps.h"
#include "kernel/LineMeasure.h"
#include "analysis/ResultPrinters.h"
#include "formhost/TextReport.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DrawingModes.h"
#include "pagestore/PageStoreHelpers.h"
#include "formhost/WindowHost.h"
#include "frames/OlinesFrames.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "tendons/TendonObject.h"
#include "tendons/TendonDrawings.h"
#include "project/ProjectManagerEx.h"
#include "kernel/CanvasDraw.h"
#include "records/DrawContext.h"
#include "sections/GjDots.h"
#include "builders/GirderSegments.h"
#include "objects/GeoObjects.h"
#include "kernel/LineConstruct.h"
#include "plot/PlotLine.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"

#include <QPlainTextEdit>
#include <QMenu>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace LeaderLineYyl;

void TLeaderLineYylFm::BuildTablesAndDrawings()
{
    // 功能 1: the tendon tables.
    {
        QWidget* page = m_pages[QStringLiteral("功能 1")];
        auto* l = new QVBoxLayout(page);
        Button24 = new QPushButton(QStringLiteral("桥博导线法数据（&D）"), page);
        Button5 = new QPushButton(QStringLiteral("曲线要素(&Q）"), page);
        Button24->setObjectName(QStringLiteral("Button24"));
        Button5->setObjectName(QStringLiteral("Button5"));
        Button48 = new QPushButton(QStringLiteral("钢束属性(&S)"), page);
        Button48->setObjectName(QStringLiteral("Button48"));
        l->addWidget(Button24);
        l->addWidget(Button5);
        l->addWidget(Button48);
        CheckBox2 = new QCheckBox(QStringLiteral("仅对当前钢束"), page);
        Button7 = new QPushButton(QStringLiteral("钢束尺寸标注1(&I)"), page);
        Button13 = new QPushButton(QStringLiteral("钢束尺寸标注2(&Z)"), page);
        Button25 = new QPushButton(QStringLiteral("删除尺寸(&E)"), page);
        for (QWidget* w : std::initializer_list<QWidget*>{CheckBox2, Button7, Button13, Button25})
            l->addWidget(w);
        auto* place = new QGroupBox(QStringLiteral("钢束批量处理3"), page);
        auto* pl = new QVBoxLayout(place);
        btn4 = new QPushButton(QStringLiteral("框选钢束批量定位(&P)"), place);
        btn5 = new QPushButton(QStringLiteral("框选钢束批量居中(&J)"), place);
        btn6 = new QPushButton(QStringLiteral("框选钢束左对齐(&Z)"), place);
        btn7 = new QPushButton(QStringLiteral("框选钢束 右对齐(&Y)"), place);
        btn8 = new QPushButton(QStringLiteral("框选钢束镜象于定位铅垂直线(&M)"), place);
        btn4->setProperty("tag", 100);
        const QList<std::pair<QPushButton*, int>> aligns = {{btn5, 0}, {btn6, 100}, {btn7, 200}, {btn8, 300}};
        pl->addWidget(btn4);
        for (const auto& [b, tag] : aligns) {
            b->setProperty("tag", tag);
            pl->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this, t = tag] { btn5Click(t); });
        }
        connect(btn4, &QPushButton::clicked, this, [this] { Buttont222Click(); });
        l->addWidget(place);
        auto* cut = new QGroupBox(QStringLiteral("钢束批量处理2"), page);
        auto* cl = new QGridLayout(cut);
        btn9 = new QPushButton(QStringLiteral("左切(&Q)"), cut);
        Edit25 = new QLineEdit(QStringLiteral("0"), cut);
        btn10 = new QPushButton(QStringLiteral("右切(&Y)"), cut);
        Edit26 = new QLineEdit(QStringLiteral("0"), cut);
        CheckBox4 = new QCheckBox(QStringLiteral("仅对当前钢束"), cut);
        cl->addWidget(btn9, 0, 0);
        cl->addWidget(Edit25, 0, 1);
        cl->addWidget(btn10, 1, 0);
        cl->addWidget(Edit26, 1, 1);
        cl->addWidget(CheckBox4, 2, 0, 1, 2);
        connect(btn9, &QPushButton::clicked, this, [this] { btn9Click(); });
        connect(btn10, &QPushButton::clicked, this, [this] { btn10Click(); });
        l->addWidget(cut);
        l->addStretch();
        connect(Button24, &QPushButton::clicked, this, [this] { Button24Click(); });
        connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
        connect(Button48, &QPushButton::clicked, this, [this] { Button48Click(); });
        connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
        connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
        connect(Button25, &QPushButton::clicked, this, [this] { Button25Click(); });
    }
    // 功能2: the coordinate diagram and the spread drawing above the grid.
    {
        QWidget* page = m_pages[QStringLiteral("功能2")];
        auto* box = new QWidget(page);
        box->setObjectName(QStringLiteral("TendonDrawings"));
        auto* g = new QGridLayout(box);
        g->addWidget(new QLabel(QStringLiteral("间距:"), box), 0, 0);
        Edit10 = new QLineEdit(QStringLiteral("2"), box);
        g->addWidget(Edit10, 0, 1);
        Button18 = new QPushButton(QStringLiteral("钢束等坐标图(&T)"), box);
        g->addWidget(Button18, 0, 2);
        auto radios = [box](const QString& title, const QStringList& items, QButtonGroup*& group) {
            auto* gb = new QGroupBox(title, box);
            auto* gl = new QHBoxLayout(gb);
            group = new QButtonGroup(gb);
            for (int i = 0; i < items.size(); ++i) {
                auto* rb = new QRadioButton(items[i], gb);
                group->addButton(rb, i);
                gl->addWidget(rb);
            }
            group->button(0)->setChecked(true);
            return gb;
        };
        g->addWidget(
            radios(QStringLiteral("展开方式"), {QStringLiteral("向上展开"), QStringLiteral("向下展开")}, RadioGroup11),
            1, 0, 1, 2);
        g->addWidget(radios(QStringLiteral("基线位置"),
                            {QStringLiteral("居中"), QStringLiteral("左对奇"), QStringLiteral("右对奇")}, RadioGroup4),
                     1, 2, 1, 2);
        CheckBox7 = new QCheckBox(QStringLiteral("原钢束保留"), box);
        CheckBox7->setChecked(true);
        g->addWidget(CheckBox7, 2, 0, 1, 2);
        Button19 = new QPushButton(QStringLiteral("钢束均匀展开(&Z)"), box);
        g->addWidget(Button19, 2, 2);
        connect(Button18, &QPushButton::clicked, this, [this] { Button18Click(); });
        connect(Button19, &QPushButton::clicked, this, [this] { Button19Click(); });
    }
}

// ---- tendon tables -----------------------------------------------------------------------------

void TLeaderLineYylFm::Button24Click()
{
    TOLinesSet segs;
    ExtractOlinesSetByUseTypeFromActivePage(kGirderSegmentKind, QString(), segs);
    if (segs.size() < 2) {
        ShowMessageBox(QStringLiteral("无单元节段对象，操作失败!"), MB_OK | MB_ICONWARNING);
        return;
    }
    const TOLinesSet ordered = GetArrangedEleOlinesSet(segs);
    ShowTextReport(GetLeadLineTableOfTendon(copyPsbOlines, GetLineStartPoint(ordered[1][1])), this);
}

void TLeaderLineYylFm::Button5Click()
{
    QStringList lines;
    psbQuxianYaosuShow(lines, copyPsbOlines);
    ShowTextReport(lines, this);
}

void TLeaderLineYylFm::Button48Click()
{
    QStringList lines;
    PsbPropertyShow(lines, copyPsbOlines, 0, 0);
    ShowTextReport(lines, this);
}

// ---- tendon drawings ---------------------------------------------------------------------------

namespace LeaderLineYyl {

// The tendons a drawing command acts on: those of the frame around the
// edited object, or only the edited one.
TOLinesSet DrawnTendons(const TOLines& edited, bool currentOnly)
{
    if (currentOnly)
        return edited.size() > 1 ? TOLinesSet{TOLines(), edited} : TOLinesSet{TOLines()};
    TOLinesSet s = GetOlinesSetOfUseTypeInFrame(edited, kTendonKind);
    if (s.isEmpty())
        s.append(TOLines());
    return s;
}

// The single-line objects of kinds 30 and 31 in the frame around the edited object.
TOLinesSet FramedPlainLines(const TOLines& edited)
{
    TOLinesSet s = GetOlinesSetOfUseTypeInFrame(edited, kCompoundLineKind);
    if (s.isEmpty())
        s.append(TOLines());
    const TOLinesSet polys = GetOlinesSetOfUseTypeInFrame(edited, kPolyLineKind);
    s.append(polys.mid(1));
    return s;
}

// The page's tendons `from` replaced by `to`.
void ReplaceTendons(const TOLinesSet& from, const TOLinesSet& to)
{
    const TPageStoreRollback keepPage;
    for (qsizetype i = 1; i < from.size(); ++i)
        if (from[i].size() > 1)
            DeleteMylinesOlinesOfLine(from[i][1]);
    AddOlinesSetToMylines(to);
}

} // namespace LeaderLineYyl

void TLeaderLineYylFm::Button7Click()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet tendons =
        GetArrangedPsbOlinesSetFromDownToTop(DrawnTendons(copyPsbOlines, CheckBox2->isChecked()));
    if (tendons.size() < 2) {
        ShowMessageBox(kMsgNoTendon, MB_OK | MB_ICONWARNING);
        return;
    }
    const double px = ViewerLengthToUser(1);
    // Every tendon's shapes first: a radius that does not fit changes nothing.
    QList<TTendonShapes> shapes;
    if (!RunFormStep([&] {
            for (qsizetype i = 1; i < tendons.size(); ++i)
                shapes.append(GetTendonShapes(tendons[i]));
        }))
        return;
    for (qsizetype i = 1; i < tendons.size(); ++i) {
        copyPsbOlines = shapes[i - 1].chain;
        DeleteMylinesOlinesOfLine(tendons[i][1]);
        AppendOlinesToMylines(shapes[i - 1].lead);
        AppendOlinesToMylines(shapes[i - 1].chain);
        const TOLinesSet dims = GetTendonDimensionsAlong(shapes[i - 1], px);
        for (qsizetype k = 1; k < dims.size(); ++k)
            AppendOlinesToMylines(dims[k]);
    }
    ResetDrawingModesAndSelection();
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button13Click()
{
    TOLinesSet tendons = DrawnTendons(copyPsbOlines, CheckBox2->isChecked());
    if (tendons.size() < 2)
        tendons = DrawnTendons(copyPsbOlines, true);
    const double px = ViewerLengthToUser(1);
    TOLinesSet dims{TOLines()};
    if (!RunFormStep([&] {
            for (qsizetype i = 1; i < tendons.size(); ++i) {
                const TOLinesSet d = GetTendonProjectionDimensions(GetTendonShapes(tendons[i]).chain, px);
                dims.append(d.mid(1));
            }
        }))
        return;
    AddOlinesSetToMylines(dims);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button25Click()
{
    const TPageStoreRollback keepPage;
    TOLinesSet own{TOLines()};
    own.append(GetMylinesOlinesSetWhere([](const TLine&) { return true; }).mid(1));
    TOLinesSet made{TOLines()};
    for (qsizetype i = 1; i < own.size(); ++i)
        if (IsTendonDrawingObject(own[i]))
            made.append(own[i]);
    if (made.size() > 1)
        DeleteOlinesSetFromMylines(made);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button18Click()
{
    if (copyPsbOlines.size() < 2) {
        ShowMessageBox(kMsgNoTendon, MB_OK | MB_ICONWARNING);
        return;
    }
    TOLines diagram;
    if (!RunFormStep([&] {
            const double d = FieldValue(Edit10);
            const TOLines chain = GetTendonShapes(copyPsbOlines).chain;
            TOLinesSet axes;
            ExtractOlinesSetByUseTypeFromActivePage(kAxesKind, QString(), axes);
            TUserDefPoint origin;
            TOLines newAxes;
            if (axes.size() == 2 && axes[1].size() > 1) {
                origin = GetLineStartPoint(axes[1][1]);
            } else {
                origin = GetLineStartPoint(chain[1]);
                TOLinesSet sized;
                ExtractOlinesSetByUseTypeFromActivePage(1930, QString(), sized);
                const TLine left = GetOlinesLeftLine(sized.size() == 2 ? sized[1] : chain);
                newAxes = CreateLocalAxisOlines(origin, 3 * GetLineLength(left), ViewerLengthToUser(6));
            }
            diagram = CreateTendonCoordinateDiagram(chain, origin, d);
            if (newAxes.size() > 1)
                AppendOlinesToMylines(newAxes);
        }))
        return;
    if (diagram.size() > 1)
        AppendOlinesToMylines(diagram);
    // The diagram's coordinate labels are drawn 13 px high.
    DrawContext().FontShowMode.Size = ViewerLengthToUser(13);
    ResetDrawingModesAndSelection();
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button19Click()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet source = DrawnTendons(copyPsbOlines, false);
    const TTendonSpread spread = source.size() < 2
                                     ? TTendonSpread()
                                     : SpreadTendons(source, RadioGroup11->checkedId() != 1,
                                                     std::max(0, RadioGroup4->checkedId()), ViewerLengthToUser(1));
    if (spread.tendons.size() < 2) {
        ShowMessageBox(kMsgNoTendon, MB_OK | MB_ICONWARNING);
        return;
    }
    AppendOlinesToMylines(spread.frame);
    AppendOlinesToMylines(spread.baseLine);
    if (!CheckBox7->isChecked())
        DeleteOlinesSetFromMylines(source);
    AddOlinesSetToMylines(spread.tendons);
    RedrawBridgeMainWindow();
    accept();
}
