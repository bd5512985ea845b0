// The contour editor of a continuous tunnel section: the profile list with its
// preview, taking a drawn outline as the active profile, giving a profile back
// to the page, offsetting it, and the parametric page placed against it.
#include "TunelSecFrm.h"
#include "forms/EditorDialog.h"

#include "tunnel/ImpTunelSec.h"

#include "forms/JwDraw.h"
#include "jwdraw/JwDrawObjects.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

bool OneCombinedLine(const TOLinesSet& found)
{
    if (found.size() < 2) {
        ShowMessageBox(QStringLiteral("未找到关联的组合线，转换失败！"));
        return false;
    }
    if (found.size() > 2) {
        ShowMessageBox(QStringLiteral("组合线条数多于1条，转换失败！"));
        return false;
    }
    return true;
}

void AppendPlainOlines(TOLines o)
{
    if (o.size() < 2)
        return;
    TOlinesHelper::SetOlinesFunctionAndColor(o, 0, 0);
    AppendOlinesToMylines(o);
}

void TTunelSecFrm::BuildContourEditor()
{
    auto* rl = qobject_cast<QVBoxLayout*>(RangePage->layout());
    auto* top = new QHBoxLayout;
    ProfileBox = new QComboBox;
    ProfileBox->setObjectName(QStringLiteral("当前轮廓"));
    ProfileBox->addItems({QStringLiteral("开挖"), QStringLiteral("初支"), QStringLiteral("二衬")});
    AreaLabel = new QLabel;
    top->addWidget(new QLabel(QStringLiteral("当前轮廓")));
    top->addWidget(ProfileBox);
    top->addWidget(AreaLabel);
    top->addStretch();
    rl->insertLayout(0, top);

    auto* g = new QGroupBox(QStringLiteral("轮廓线编辑"));
    auto* gl = new QGridLayout(g);
    OffsetDisEdit = new QLineEdit(QStringLiteral("0"));
    OffsetDisEdit->setObjectName(QStringLiteral("距离"));
    const struct
    {
        const char16_t* caption;
        std::function<void()> run;
    } buttons[] = {{u"轮廓定义", [this] { DefineProfileClick(); }},
                   {u"轮廓线释放", [this] { ReleaseProfileClick(); }},
                   {u"偏移轮廓线", [this] { OffsetProfileClick(); }},
                   {u"参数法创建轮廓", [this] { ShowArgumentPage(); }}};
    int c = 0;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf16(b.caption), g);
        button->setObjectName(button->text());
        connect(button, &QPushButton::clicked, this, b.run);
        gl->addWidget(button, 0, c++);
    }
    gl->addWidget(new QLabel(QStringLiteral("距离")), 1, 2);
    gl->addWidget(OffsetDisEdit, 1, 3);
    rl->addWidget(g);

    connect(ProfileBox, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_loading && i >= 0)
            ShowActiveProfile(i, true);
    });
}

void TTunelSecFrm::ShowActiveProfile(int index, bool storeReserve)
{
    TTunelSecRange& r = TunelSecRange;
    if (storeReserve)
        if (TTunelSectionProfile* shown = r.ActiveProfile()) {
            double v = 0;
            if (TryStrToFloat(LeaveStockEdit->text().trimmed(), v))
                shown->SetLeaveStock(v);
        }
    if (!r.IsValidProfileIndex(index))
        return;
    r.SetProfileIndex(index);
    const TTunelSectionProfile* p = r.ActiveProfile();
    TJwDrawObjects& objects = ProfileDraw->Objects();
    objects.Clear();
    if (p->Enbaled())
        objects.AppendObject(p->ProfileLine());
    ProfileDraw->ZoomAll(8);
    ProfileDraw->ReDraw();
    LeaveStockEdit->setText(FloatToStr(RoundByFormat(p->LeaveStock(), 4)));
    AreaLabel->setText(FormatText(QStringLiteral("面积：%s㎡"), {FloatToStr(RoundByFormat(p->Area(), 4))}));
}

bool TTunelSecFrm::DefineProfileClick()
{
    TTunelSectionProfile* p = IsMode ? TunelSecRange.ActiveProfile() : nullptr;
    if (!p)
        return false;
    if (p->Enbaled() && ShowMessageBox(FormatText(QStringLiteral("是否替换当前%s轮廓？"), {ProfileBox->currentText()}),
                                       MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    TOLinesSet found;
    for (int kind : {kPolyLineKind, kCircleKind, 0, kRectangleKind}) {
        found = ExtractCanUseOlinesSetInRange(kind, Olines);
        if (found.size() > 1)
            break;
    }
    if (!OneCombinedLine(found))
        return false;
    // Taking an outline clears the profile first: a refused outline or a
    // failed save gives the old one back.
    TTunelSectionProfile saved;
    saved.CopyFrom(p);
    try {
        p->ForceOlinesToProfile(found[1]);
    } catch (const TarvolaError& e) {
        p->CopyFrom(&saved);
        ShowMessageBox(e.message());
        return false;
    }
    if (SaveAndTake(found[1]))
        return true;
    p->CopyFrom(&saved);
    return false;
}

bool TTunelSecFrm::ReleaseProfileClick()
{
    TTunelSectionProfile* p = IsMode ? TunelSecRange.ActiveProfile() : nullptr;
    if (!p)
        return false;
    if (!p->Enbaled()) {
        ShowMessageBox(QStringLiteral("当前轮廓线没有定义，无法释放！"));
        return false;
    }
    if (TunelSecRange.ProfileIndex() == 0) {
        ShowMessageBox(QStringLiteral("开挖轮廓线不能释放！"));
        return false;
    }
    TTunelSectionProfile saved;
    saved.CopyFrom(p);
    const TOLines outline = p->ProfileLine();
    p->Clear();
    // The outline reaches the page only with the saved section, so a failed
    // save neither loses the profile nor leaves a copy behind.
    if (!btnOKClick()) {
        p->CopyFrom(&saved);
        return false;
    }
    AppendPlainOlines(outline);
    return true;
}

bool TTunelSecFrm::OffsetProfileClick()
{
    const TTunelSectionProfile* p = IsMode ? TunelSecRange.ActiveProfile() : nullptr;
    if (!p)
        return false;
    if (!p->Enbaled()) {
        ShowMessageBox(QStringLiteral("当前轮廓线没有定义，无法偏移轮廓！"));
        return false;
    }
    TOLines offset;
    if (!Run([&] { offset = p->OffsetProfile(FieldValue(OffsetDisEdit)); }))
        return false;
    if (!btnOKClick())
        return false;
    AppendPlainOlines(offset);
    return true;
}

void TTunelSecFrm::ShowArgumentPage()
{
    if (!IsMode)
        return;
    Tag = 200;
    ShowPages({ArgumentPage});
    LocationGroup->setVisible(true);
    m_loading = true;
    TemplateBox->setCurrentText(QStringLiteral("直墙拱"));
    m_loading = false;
    LoadTemplate(TemplateBox->currentText());
}

void TTunelSecFrm::LeaveArgumentPage()
{
    // Back to the plain section: a later OK saves the section only.
    Tag = 0;
    ShowPages({RangePage, PointPage, OtherPage});
}

bool TTunelSecFrm::PlaceArgumentContour(const TOLines& left, const TOLines& right)
{
    const TTunelSectionProfile* p = TunelSecRange.ActiveProfile();
    TOLines contour;
    if (p && !Run([&] { contour = p->CreateProfileFromArgument(left, right); }))
        return false;
    // Without an outline to place against, the crown goes to the section's
    // base point rather than the drawing's origin.
    if (p && !p->Enbaled() && contour.size() > 1) {
        const TUserDefPoint base = TunelSecRange.BasePt();
        TOlinesHelper::MoveBy(contour, base.X, base.Y);
    }
    MarkParametricContour(contour, left, right);
    const TOLines o = FormSave();
    if (o.size() < 2)
        return false;
    Olines = o;
    if (contour.size() > 1)
        AppendOlinesToMylines(contour);
    accept();
    return true;
}
