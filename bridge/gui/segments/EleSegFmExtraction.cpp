// The model extraction of the girder segment dialog: the buttons that write
// the girder's raw data lines into the result window and hand them to the
// Midas or ANSYS stream writer.
#include "EleSegFm.h"

#include "BridgeFormSteps.h"
#include "bars/StreamText.h"
#include "forms/EditorDialog.h"
#include "forms/remain.h"

#include "alignment/RouteProject.h"
#include "builders/GirderSegments.h"
#include "frames/OlinesFrames.h"
#include "pagestore/PageStoreHelpers.h"
#include "project/ProjectManagerEx.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "segments/SegmentExtraction.h"
#include "segments/SegmentStakes.h"
#include "segments/TendonCollectors.h"
#include "select/OlinesSelect.h"
#include "setout/StakeBatch.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

QWidget* Tab(QTabWidget* tabs, const QString& caption)
{
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption)
            return tabs->widget(i);
    return nullptr;
}

// Adds a group before the stretch at the foot of a tab's column.
void AddGroup(QWidget* tab, QGroupBox* group)
{
    auto* l = static_cast<QVBoxLayout*>(tab->layout());
    l->insertWidget(std::max(0, l->count() - 1), group);
}

void WriteToResultWindow(const QStringList& lines)
{
    TwordForm* w = GetWordForm();
    for (const QString& l : lines)
        w->AddLine(l);
}

// Runs a stream step, which hands its stream to the text sink; the sink
// shows the result window. When the step showed nothing (it failed, or no
// sink is installed) the window is shown with the lines it holds, so that a
// press of a stream button shows the window once.
void RunStreamStep(const std::function<void()>& step)
{
    struct TRestore
    {
        TStreamTextSink outer;
        ~TRestore() { SetStreamTextSink(std::move(outer)); }
    } restore{SetStreamTextSink({})};
    bool shown = false;
    SetStreamTextSink([&](const QStringList& lines, bool copy) {
        if (!restore.outer)
            return;
        shown = true;
        restore.outer(lines, copy);
    });
    step();
    if (!shown)
        RunEditorForm(*GetWordForm());
}

} // namespace

void TeleSegFm::AddExtractionControls()
{
    QWidget* p2 = Tab(PageControl1, QStringLiteral("功能2"));
    auto* mct = new QGroupBox(QStringLiteral("MCT命令流自动生成"), p2);
    auto* ml = new QVBoxLayout(mct);
    ComboBox7 = new QComboBox(mct);
    ComboBox7->setObjectName(QStringLiteral("ComboBox7"));
    ComboBox7->addItems({QStringLiteral("按施工阶段规划对象提取"), QStringLiteral("按生成的施工阶段结构图提取")});
    ComboBox7->setCurrentIndex(1);
    Button24 = new QPushButton(QStringLiteral("MCT命令流提取(&T)"), mct);
    Button24->setObjectName(QStringLiteral("Button24"));
    Button13 = new QPushButton(QStringLiteral("原始数据"), mct);
    Button13->setObjectName(QStringLiteral("Button13"));
    Button13->setVisible(false);
    ml->addWidget(ComboBox7);
    ml->addWidget(Button24);
    ml->addWidget(Button13);
    AddGroup(p2, mct);

    QWidget* p3 = Tab(PageControl1, QStringLiteral("功能3"));
    auto* ansys = new QGroupBox(QStringLiteral("ANSYS命令流提取"), p3);
    auto* al = new QVBoxLayout(ansys);
    btn2 = new QPushButton(QStringLiteral("提取(&T)"), ansys);
    btn2->setObjectName(QStringLiteral("btn2"));
    al->addWidget(btn2);
    AddGroup(p3, ansys);

    for (auto [button, tag] : {std::pair{Button24, 0}, std::pair{btn2, 100}, std::pair{Button13, 100}}) {
        button->setProperty("tag", tag);
        connect(button, &QPushButton::clicked, this, [this, tag = tag] { Button24Click(tag); });
    }
}

void TeleSegFm::Button24Click(int tag)
{
    TwordForm* word = GetWordForm();
    word->StartReport();
    rawDataLines.clear();
    if (Olines.size() < 2)
        return;
    if (GetLineValue(Olines[1], QStringLiteral("PX=")) != 0) {
        ShowMessageBox(QStringLiteral("当前节段不是主单元节段，操作失败!"), MB_OK | MB_ICONWARNING);
        return;
    }
    if (!RunFormStep([&] { StoreGirderValues(); }))
        return;
    // The ANSYS stream reads no stages, so its button gives the ANSYS stream
    // from either source; the planning object only feeds the Midas stream.
    if (ComboBox7->currentIndex() == 0 && tag != 100) {
        CreateMctDataByPlanObject(tag);
        accept();
        return;
    }

    TOLinesSet pageSegments{TOLines()};
    ExtractOlinesSetByUseTypeFromActivePage(kGirderSegmentKind, QString(), pageSegments);
    const TOLinesSet boxed = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
    const TOLinesSet piers = GetOlinesSetOfUseTypeInFrame(Olines, kPierSegmentKind);
    AllBeamOlinesSet = GetAllPagesOlinesSetOfUseType(kGirderSegmentKind);
    AllPierOlinesSet = GetAllPagesOlinesSetOfUseType(kPierSegmentKind);
    allPageSupOlinesSet = GetAllPagesOlinesSetOfUseType(kSpaceNodeKind);
    if (boxed.size() < 2) {
        ShowMessageBox(QStringLiteral("请用矩形对象框选计算模型，操作失败!"), MB_OK | MB_ICONWARNING);
        return;
    }
    const TOLinesSet ordered = GetArrangedEleOlinesSet(boxed);

    if (tag == 100) {
        // The ANSYS stream: blocks at the stake lines, piers, tendon nodes,
        // supports and loads.
        TOLines stakes =
            GetNeededStakeOlinesOfCs1605Olines(ordered, RouteProject::GetUniqueOlinesOfUseType(kRouteCentreLineKind));
        if (stakes.size() < 2) {
            ShowMessageBox(QStringLiteral("没有捕捉到桩线对象"), MB_OK | MB_ICONWARNING);
            return;
        }
        stakes = SortStakeLinesByLenDis(stakes);
        QStringList lines;
        if (!RunShowingMessages([&] { lines = CreateAnsysBlockLines(ordered, stakes, piers); }))
            return;
        WriteToResultWindow(lines);
        BridgePsbOlinesSetProcessing(stakes, ordered);
        LoadAndRestrainProcessing();
        rawDataLines = word->Lines();
        RunStreamStep([this] { BridgeAnsysProcess(); });
        return;
    }

    TModelExtractionInput in;
    in.boxedSegments = boxed;
    in.boxedPiers = piers;
    in.pageSegments = pageSegments;
    in.sets.AllBeamOlinesSet = AllBeamOlinesSet;
    in.sets.AllPierOlinesSet = AllPierOlinesSet;
    in.sets.allPageSupOlinesSet = allPageSupOlinesSet;
    TOLinesSet outside, inside;
    in.tendons = GetNeededPsbOlinesSetForConstructionCalculation(outside, inside);
    in.allTendons = GetAllPagesOlinesSetOfUseType(kTendonKind);
    in.secondStageLoad = Edit97->text().trimmed();
    in.frame = GetEnclosingFrameOlines(Olines);
    in.activePage = ProjectManager().PageIndex();
    TModelExtraction r;
    if (!RunShowingMessages([&] { r = ExtractStageDiagramModel(in); }))
        return;
    bridgeJointCount = r.sets.bridgeJointCount;
    savedAllSupOlinesSet = r.sets.savedAllSupOlinesSet;
    SecOlines = r.SecOlines;
    rawDataLines = r.lines;
    WriteToResultWindow(r.lines);
    if (r.nodeCountMismatch) {
        ShowMessageBox(QStringLiteral("主梁节点实际总数与编码总数不相等,请编码后再处理!"), MB_OKCANCEL | MB_ICONWARNING,
                       QString());
        return;
    }
    maxTimeCount = r.maxTimeCount;
    isOldVersion = r.isOldVersion;
    RunStreamStep([this] { CreateMidasMCT(); });
    accept();
}
