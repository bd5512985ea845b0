#include "forms/SnapFm.h"
#include "forms/EditorDialog.h"

#include "project/Datap.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "snap/CharateristicPoints.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString kHint = QStringLiteral("交点选项选中后，可能会影响系统运行速度，处理后请及时关闭。");
} // namespace

TsnapFm::TsnapFm(QWidget* parent, TWindowData* windowData)
    : TEditorDialog(parent), m_window(windowData ? windowData : ProjectManager().GetActiveWindowData())
{
    setObjectName(QStringLiteral("snapFm"));
    setWindowTitle(QStringLiteral("特征点捕捉"));
    PageControl1 = new QTabWidget(this);

    auto* snapPage = new QWidget;
    auto* group = new QGroupBox;
    group->setToolTip(QStringLiteral("提示：") + kHint);
    auto* g = new QGridLayout(group);
    const auto box = [group](const char16_t* caption) { return new QCheckBox(QString::fromUtf16(caption), group); };
    EndPoint = box(u"端点");
    MidPoint = box(u"中点");
    PerpendicularPoint = box(u"垂足点");
    CenterPoint = box(u"圆心");
    IntersectionPoint = box(u"交点");
    IntersectionPoint->setToolTip(kHint);
    VirtualIntersectionPoint = box(u"虚交点");
    TangentPoint = box(u"切线点");
    ParallelLine = box(u"平行线");
    TransitionCurvePoint = box(u"缓和曲线特征点");
    TransitionCurvePoint->setVisible(false);
    int i = 0;
    for (QCheckBox* b : {EndPoint, MidPoint, PerpendicularPoint, CenterPoint, IntersectionPoint,
                         VirtualIntersectionPoint, TangentPoint, ParallelLine}) {
        g->addWidget(b, i / 2, i % 2);
        ++i;
    }
    auto* skew = new QGroupBox(QStringLiteral("斜交点"));
    auto* sl = new QHBoxLayout(skew);
    const auto angleEdit = [sl](const char16_t* label) {
        auto* e = new QLineEdit;
        GuardNumberEdit(e, -1e30, 1e30);
        sl->addWidget(new QLabel(QString::fromUtf16(label)));
        sl->addWidget(e);
        return e;
    };
    Du = angleEdit(u"度：");
    Fen = angleEdit(u"分：");
    Miao = angleEdit(u"秒：");
    SkewIntersectionPoint = new QCheckBox(QStringLiteral("斜交点"));
    sl->addWidget(SkewIntersectionPoint);
    auto* all = new QPushButton(QStringLiteral("全选(&L)"));
    auto* none = new QPushButton(QStringLiteral("全清&C)"));
    connect(all, &QPushButton::clicked, this, [this] { SelectAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { SelectAll(false); });
    auto* sv = new QVBoxLayout(snapPage);
    sv->addWidget(group);
    sv->addWidget(skew);
    auto* selectRow = new QHBoxLayout;
    selectRow->addWidget(all);
    selectRow->addWidget(none);
    sv->addLayout(selectRow);
    PageControl1->addTab(snapPage, QStringLiteral("对象捕捉"));

    auto* gridPage = new QWidget;
    auto* gv = new QVBoxLayout(gridPage);
    gv->addWidget(GridPoint = new QCheckBox(QStringLiteral("网格点捕作")));
    gv->addWidget(DotAtLineEnd = new QCheckBox(QStringLiteral("线段端点标记")));
    PageControl1->addTab(gridPage, QStringLiteral("网格"));
    auto* otherPage = new QWidget;
    auto* ov = new QHBoxLayout(otherPage);
    ov->addWidget(new QLabel(QStringLiteral("正交间隔:")));
    ov->addWidget(OrthoStep = new QLineEdit);
    ov->addWidget(CompletionNotice = new QCheckBox);
    PageControl1->addTab(otherPage, QStringLiteral("其它"));
    PageControl1->setTabVisible(1, false);
    PageControl1->setTabVisible(2, false);

    auto* ok = new QPushButton(QStringLiteral("确定(&O)"));
    ok->setObjectName(QStringLiteral("Button1"));
    auto* cancel = new QPushButton(QStringLiteral("取消(&C)"));
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"));
    connect(ok, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kDrawingHelp); });
    auto* main = new QVBoxLayout(this);
    main->addWidget(PageControl1);
    main->addLayout(ButtonRow({ok, cancel, help}));

    // Checking the intersection snap, by the user or from the settings, warns.
    connect(IntersectionPoint, &QCheckBox::toggled, this, [](bool on) {
        if (on)
            ShowMessageBox(QStringLiteral("警告：交点选项选中后可能影响系统显示速度，请操作完成后及时关掉!"),
                           MB_OK | MB_ICONWARNING, QStringLiteral("Tarvola 2017"));
    });
    if (TWindowData* w = m_window) {
        EndPoint->setChecked(w->isEndPointSnaped);
        MidPoint->setChecked(w->isMidPointSnaped);
        PerpendicularPoint->setChecked(w->isPerticularPointSnaped);
        CenterPoint->setChecked(w->isCenterPointSnaped);
        IntersectionPoint->setChecked(w->isIntersectionPointSnaped);
        VirtualIntersectionPoint->setChecked(w->isVirtulIntersectionPointSnaped);
        TangentPoint->setChecked(w->isTangentPointSnaped);
        ParallelLine->setChecked(w->isParallelLineSnaped);
        TransitionCurvePoint->setChecked(w->isHuanHeArclineChraterriticPointSnaped);
        SkewIntersectionPoint->setChecked(w->isSkewIntersectionPointSnaped);
        GridPoint->setChecked(w->isGridPointSnapOn);
        DotAtLineEnd->setChecked(w->isShowDotAtLineEnd);
        Du->setText(FloatToStr(w->du));
        Fen->setText(FloatToStr(w->fen));
        Miao->setText(FloatToStr(w->miao));
        OrthoStep->setText(FloatToStr(w->orthSnapedSpace));
    }
    GuardNumberEdit(OrthoStep, 0, 1e30);
    CompletionNotice->setChecked(IsCompletionNotice());
}

void TsnapFm::SelectAll(bool on)
{
    for (QCheckBox* b :
         {EndPoint, MidPoint, PerpendicularPoint, CenterPoint, IntersectionPoint, VirtualIntersectionPoint,
          TangentPoint, ParallelLine, TransitionCurvePoint, SkewIntersectionPoint})
        b->setChecked(on);
}

void TsnapFm::Button1Click()
{
    if (!CheckNumberEdits({{OrthoStep, QStringLiteral("正交间隔:")},
                           {Du, QStringLiteral("度：")},
                           {Fen, QStringLiteral("分：")},
                           {Miao, QStringLiteral("秒：")}}))
        return;
    if (TWindowData* w = m_window) {
        w->isEndPointSnaped = EndPoint->isChecked();
        w->isMidPointSnaped = MidPoint->isChecked();
        w->isPerticularPointSnaped = PerpendicularPoint->isChecked();
        w->isCenterPointSnaped = CenterPoint->isChecked();
        w->isIntersectionPointSnaped = IntersectionPoint->isChecked();
        w->isVirtulIntersectionPointSnaped = VirtualIntersectionPoint->isChecked();
        w->isTangentPointSnaped = TangentPoint->isChecked();
        w->isParallelLineSnaped = ParallelLine->isChecked();
        w->isHuanHeArclineChraterriticPointSnaped = TransitionCurvePoint->isChecked();
        w->isSkewIntersectionPointSnaped = SkewIntersectionPoint->isChecked();
        w->isGridPointSnapOn = GridPoint->isChecked();
        w->isShowDotAtLineEnd = DotAtLineEnd->isChecked();
        w->orthSnapedSpace = FieldValue(OrthoStep);
        w->du = FieldValue(Du);
        w->fen = FieldValue(Fen);
        w->miao = FieldValue(Miao);
    }
    IsCompletionNotice() = CompletionNotice->isChecked();
    RefreshCharateristicPoints();
    accept();
}
