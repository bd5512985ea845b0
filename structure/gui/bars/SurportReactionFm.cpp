#include "SurportReactionFm.h"
#include "StructureHelp.h"

#include "AppfForm.h"

#include "bars/SupportReaction.h"
#include "forms/DialogSupport.h"
#include "kernel/CanvasDraw.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageShell.h"
#include "pagestore/PageStoreUpdates.h"
#include "loads/LoadObjects.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString Num(double v) { return FloatToStr(v); }

} // namespace

TSurportReactionFm::TSurportReactionFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("SurportReactionFm"));
    setWindowTitle(QStringLiteral("约束"));
    auto* main = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    main->addWidget(PageControl1);

    auto* info = new QWidget;
    auto* infoLay = new QVBoxLayout(info);
    const QString titles[3] = {QStringLiteral("X向"), QStringLiteral("Y向"), QStringLiteral("转向角度")};
    for (int i = 0; i < 3; ++i) {
        Groups[i] = new QGroupBox(titles[i], info);
        auto* g = new QGridLayout(Groups[i]);
        g->addWidget(new QLabel(QStringLiteral("弹性系数:"), Groups[i]), 0, 0);
        SpringEdits[i] = NewEdit(Groups[i], QStringLiteral("SpringEdit%1").arg(i + 1).toLatin1().constData());
        g->addWidget(SpringEdits[i], 0, 1);
        g->addWidget(new QLabel(QStringLiteral("强迫位移:"), Groups[i]), 1, 0);
        ForcedEdits[i] = NewEdit(Groups[i], QStringLiteral("ForcedEdit%1").arg(i + 1).toLatin1().constData());
        g->addWidget(ForcedEdits[i], 1, 1);
        StateLabels[i] = new QLabel(Groups[i]);
        g->addWidget(StateLabels[i], 2, 0, 1, 2);
        TypeBoxes[i] = new QComboBox(Groups[i]);
        TypeBoxes[i]->addItems({QStringLiteral("双向约束"), QStringLiteral("正向约束"), QStringLiteral("负向约束"),
                                QStringLiteral("无约束")});
        TypeBoxes[i]->setVisible(false);
        infoLay->addWidget(Groups[i]);
    }
    Button4 = NewButton(info, "Button4", QStringLiteral("约束调整(&O)"));
    infoLay->addWidget(Button4);
    PageControl1->addTab(info, QStringLiteral("约束信息"));

    auto* reaction = new QWidget;
    auto* rLay = new QVBoxLayout(reaction);
    auto* typeBox = new QGroupBox(QStringLiteral("约束类型与长度修改"), reaction);
    auto* tLay = new QGridLayout(typeBox);
    tLay->addWidget(new QLabel(QStringLiteral("约束长度："), typeBox), 0, 0);
    Edit1 = NewEdit(typeBox, "Edit1");
    tLay->addWidget(Edit1, 0, 1);
    Button5 = NewButton(typeBox, "Button5", QStringLiteral("固定铰支座(&J)"));
    Button8 = NewButton(typeBox, "Button8", QStringLiteral("固定支座(&G)"));
    Button9 = NewButton(typeBox, "Button9", QStringLiteral("活动铰支座(&H)"));
    Button11 = NewButton(typeBox, "Button11", QStringLiteral("所有约束长度修改(&G)"));
    tLay->addWidget(Button5, 1, 0);
    tLay->addWidget(Button8, 1, 1);
    tLay->addWidget(Button9, 2, 0);
    tLay->addWidget(Button11, 2, 1);
    rLay->addWidget(typeBox);
    Button12 = NewButton(reaction, "Button12", QStringLiteral("转换成支座边界线(&B)"));
    Button3 = NewButton(reaction, "Button3", QStringLiteral("约束反力计算(&J)"));
    CheckBox1 = new QCheckBox(QStringLiteral("结构所有约束"), reaction);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    rLay->addWidget(Button12);
    rLay->addWidget(Button3);
    rLay->addWidget(CheckBox1);
    PageControl1->addTab(reaction, QStringLiteral("约束反力计算"));

    Button1 = NewButton(this, "Button1", QStringLiteral("关闭(&C)"));
    Button2 = NewButton(this, "Button2", QStringLiteral("帮助(&H)"));
    main->addLayout(ButtonRow({Button2, Button1}));
    PageControl1->setCurrentIndex(0);

    connect(Button4, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button4Click(); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { RunGuarded([this] { ChangeType(2); }); });
    connect(Button8, &QPushButton::clicked, this, [this] { RunGuarded([this] { ChangeType(3); }); });
    connect(Button9, &QPushButton::clicked, this, [this] { RunGuarded([this] { ChangeType(1); }); });
    connect(Button11, &QPushButton::clicked, this, [this] { RunGuarded([this] { ChangeSupportLength(); }); });
    connect(Button12, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button12Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { RunGuarded([this] { CreateReactionOlines(); }); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TSurportReactionFm::formInitialize()
{
    if (Olines.size() < 2)
        return;
    surportLine = Olines[1];
    Oldlen = FrameGeo::Length(surportLine);
    Edit1->setText(Num(RoundToDigits(Oldlen, 4)));
    const TOLinesSet page = GetOlinesSetFromMylines();
    supData = GetSupportData(surportLine, &page);
    const double springs[3] = {supData.e1, supData.e2, supData.e3};
    const double forced[3] = {supData.d1, supData.d2, supData.d3};
    const int types[3] = {supData.fx1, supData.fx2, supData.fx3};
    const double held[3] = {supData.r1, supData.r2, supData.r3};
    for (int i = 0; i < 3; ++i) {
        SpringEdits[i]->setText(Num(springs[i]));
        ForcedEdits[i]->setText(Num(forced[i]));
        TypeBoxes[i]->setCurrentIndex(std::clamp(types[i], 0, 3));
        const bool on = held[i] == 1;
        StateLabels[i]->setText(on ? QStringLiteral("约束状态：有") : QStringLiteral("约束状态：无"));
        StateLabels[i]->setStyleSheet(on ? QStringLiteral("color: red") : QString());
        Groups[i]->setEnabled(on);
    }
    surportType = supData.supportType;
}

TUserDefPoint TSurportReactionFm::GetSupportJoint() const { return GetSupportJointPoint(surportLine); }

void TSurportReactionFm::Button4Click()
{
    TSupportData d = supData;
    d.d1 = FieldValue(ForcedEdits[0]);
    d.d2 = FieldValue(ForcedEdits[1]);
    d.d3 = FieldValue(ForcedEdits[2]);
    d.e1 = FieldValue(SpringEdits[0]);
    d.e2 = FieldValue(SpringEdits[1]);
    d.e3 = FieldValue(SpringEdits[2]);
    d.fx1 = TypeBoxes[0]->currentIndex();
    d.fx2 = TypeBoxes[1]->currentIndex();
    d.fx3 = TypeBoxes[2]->currentIndex();
    TLine l = surportLine;
    SetSupportData(l, d);
    TOLines o = Olines;
    o[1] = l;
    ReplaceMylinesOlinesOfLine(Olines[1], o);
    Olines = o;
    accept();
    RedrawEditedPage();
}

void TSurportReactionFm::ChangeType(int type)
{
    const TPageStoreRollback keepPage;
    const double V = FieldValue(Edit1, TFieldKind::Length);
    const TLine l = ChangeSupportType(surportLine, type, V);
    DeleteMylinesOlinesOfLine(Olines[1]);
    AppendLineAsOlinesToMylines(l);
    RedrawEditedPage();
    accept();
}

void TSurportReactionFm::ChangeSupportLength()
{
    const TPageStoreRollback keepPage;
    const double V = FieldValue(Edit1, TFieldKind::Length);
    const TOLinesSet supports = GetMylinesOlinesSetOfUseType(kSupportKind);
    for (qsizetype i = 1; i < supports.size(); ++i) {
        const TLine& s = supports[i][1];
        const TLine changed = ChangeSupportLineLength(s, V);
        if (changed.Points[0].X == s.Points[0].X && changed.Points[0].Y == s.Points[0].Y &&
            changed.Points[1].X == s.Points[1].X && changed.Points[1].Y == s.Points[1].Y)
            continue;
        DeleteMylinesOlinesOfLine(s);
        AppendLineAsOlinesToMylines(changed);
    }
    RedrawEditedPage();
    accept();
}

void TSurportReactionFm::Button12Click()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet supports = GetMylinesOlinesSetOfUseType(kSupportKind);
    TOLinesSet markers{TOLines()};
    for (qsizetype i = 1; i < supports.size(); ++i)
        markers.append({TLine(), SupportBoundaryMarker(supports[i][1])});
    DeleteOlinesSetFromMylines(supports);
    AppendOlinesSetToMylines(markers);
    RedrawEditedPage();
    accept();
}

void TSurportReactionFm::CreateReactionOlines()
{
    const TOLinesSet page = GetOlinesSetFromMylines();
    TOLines supports{TLine(), surportLine};
    if (CheckBox1->isChecked()) {
        const TUserDefPoint J = GetSupportJoint();
        for (qsizetype i = 1; i < page.size(); ++i)
            if (page[i].size() > 1 && page[i][1].LineGroupUseType == kEleObjectKind &&
                !FrameGeo::LinesAtPoint(J, page[i]).mid(1).isEmpty()) {
                supports = GetStructureSupportLines(page, page[i]);
                break;
            }
    }
    const TOLinesSet arrows = ::CreateReactionOlines(page, supports, ViewerLengthToUser(60), ActiveArrowSize());
    if (arrows.size() < 2) {
        // Nothing to draw: say why instead of closing without a trace.
        bool solved = false;
        const TUserDefPoint J = GetSupportJoint();
        for (qsizetype i = 1; i < page.size() && !solved; ++i)
            if (page[i].size() > 1 && page[i][1].LineGroupUseType == kEleObjectKind &&
                !FrameGeo::LinesAtPoint(J, page[i]).mid(1).isEmpty())
                solved = GetLineValue(page[i][1], QStringLiteral("uL=")) != 0;
        ShowMessageBox(solved ? QStringLiteral("约束反力均小于0.1，没有可绘制的反力。")
                              : QStringLiteral("结构尚未计算，没有约束反力：请先进行结构计算，再计算约束反力。"),
                       MB_OK | MB_ICONWARNING);
        return;
    }
    AppendOlinesSetToMylines(arrows);
    if (const auto& reset = ObjectDispatchHost().ResetDrawingModes)
        reset();
    RedrawEditedPage();
    accept();
}

void TSurportReactionFm::Button2Click() { ShowFormHelp(kStructureHelp); }
