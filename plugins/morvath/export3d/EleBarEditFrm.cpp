#include "EleBarEditFrm.h"

#include "records/PropertyText.h"
#include "records/GEOUnit.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"
#include "services/QPluginsEx.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Pixels kept free around the drawing when zooming to all.
constexpr int kMargin = 20;
} // namespace

// ---- member object type -----------------------------------------------------------------------------

void TEleObjectType::Draw(const TJwDrawObject& item, TJwCanvas* theCan, bool select, bool& handle)
{
    handle = true;
    if (!FJwDrawTool)
        return;
    FJwDrawTool->DrawGeneralOlines(theCan, item, false);
    if (!select)
        return;
    TJwDrawObject blue = item;
    for (qsizetype i = 1; i < blue.Data.size(); ++i)
        blue.Data[i].LineColor = TColor(0xFF0000);
    FJwDrawTool->DrawGeneralOlines(theCan, blue, true);
}

// ---- member form ------------------------------------------------------------------------------------

TfrmEleBarEdit::TfrmEleBarEdit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("特征建模杆件编辑"));
    resize(900, 560);
    auto* top = new QHBoxLayout(this);
    MemberDraw = new TJwDraw(this);
    MemberDraw->setMinimumSize(400, 400);
    top->addWidget(MemberDraw, 2);

    auto* right = new QVBoxLayout;
    auto* tabs = new QTabWidget(this);
    auto* secPage = new QWidget;
    auto* sl = new QVBoxLayout(secPage);
    SectionDraw = new TJwDraw(secPage);
    SectionDraw->setMinimumSize(240, 240);
    sl->addWidget(SectionDraw);
    // Editing a member's section is not offered: these controls stay off.
    auto* edits = new QHBoxLayout;
    for (const char* caption : {"截面角度：", "截面偏移："}) {
        edits->addWidget(new QLabel(QString::fromUtf8(caption), secPage));
        auto* e = new QLineEdit(secPage);
        e->setEnabled(false);
        edits->addWidget(e);
    }
    sl->addLayout(edits);
    tabs->addTab(secPage, QStringLiteral("杆件截面"));
    auto* library = new QWidget;
    library->setEnabled(false);
    tabs->addTab(library, QStringLiteral("截面库"));
    right->addWidget(tabs);

    auto* buttons = new QHBoxLayout;
    btnClear = new QPushButton(QStringLiteral("清空选择"), this);
    btnMulti = new QPushButton(QStringLiteral("多选"), this);
    btnMulti->setCheckable(true);
    buttons->addWidget(btnClear);
    buttons->addWidget(btnMulti);
    for (const char* caption : {"杆件合并", "截面旋转", "截面偏移", "设置截面"}) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setEnabled(false);
        buttons->addWidget(b);
    }
    right->addLayout(buttons);
    auto* close = new QPushButton(QStringLiteral("关闭(&C)"), this);
    right->addWidget(close, 0, Qt::AlignRight);
    top->addLayout(right, 1);
    connect(btnClear, &QPushButton::clicked, this, [this] { ClearSelection(); });
    connect(btnMulti, &QPushButton::toggled, this, [this](bool on) { SetMultiSelect(on); });
    connect(close, &QPushButton::clicked, this, [this] { reject(); });
}

TfrmEleBarEdit::~TfrmEleBarEdit() = default;

void TfrmEleBarEdit::InitOlines(const TOLines& olines)
{
    FLineFmt = GetServiceByPathAndIID<ILineFormat>(PATH_LineFormatJson);
    if (!FLineFmt)
        throw TarvolaError(QStringLiteral("未找到服务%1").arg(PATH_LineFormatJson));
    FOLines = m_given = olines;
    FSelectHandle.clear();
    FIsSingleLine = false;

    if (!FActMulitSelect) {
        FActMulitSelect = std::make_shared<TActionPickSelect>();
        FActMulitSelect->OnSelectNotify = [this] { SelectionChanged(); };
        MemberDraw->RegisterJwAction(QStringLiteral("Select"), FActMulitSelect);
        MemberDraw->SetDefaultActionName(QStringLiteral("Select"));
        MemberDraw->ObjectsManger()->RegisterObjectType(std::make_shared<TEleObjectType>(), kFeatureMemberKind);
    }
    FActMulitSelect->SetMulitSelect(btnMulti->isChecked());
    const IJwObjectsMangerPtr om = MemberDraw->ObjectsManger();
    om->Clear();
    for (qsizetype i = 1; i < FOLines.size(); ++i)
        FOLines[i].tag1 = int32_t(om->AppendObject(TOLines{TLine(), FOLines[i]}));
    MemberDraw->ZoomAll(kMargin);
    SectionDraw->ObjectsManger()->Clear();
    SectionDraw->ReDraw();
}

void TfrmEleBarEdit::SelectionChanged()
{
    const IJwObjectsMangerPtr om = MemberDraw->ObjectsManger();
    FSelectHandle = om->GetSelection()->GetItemsHandleList();
    FIsSingleLine = FSelectHandle.size() == 1;
    const IJwObjectsMangerPtr sec = SectionDraw->ObjectsManger();
    sec->Clear();
    if (FIsSingleLine) {
        const TJwDrawObject item = om->GetDrawObject(FSelectHandle.first());
        if (item.Data.size() > 1) {
            FActiveLine = item.Data[1];
            TOLines section;
            FLineFmt->LoadFromStr(section, GetString(FActiveLine.lineStr, QStringLiteral("LeftSec=")));
            if (section.size() > 1)
                sec->AppendObject(section);
        }
        SectionDraw->ZoomAll(kMargin);
    }
    SectionDraw->ReDraw();
}

void TfrmEleBarEdit::ClearSelection()
{
    MemberDraw->ObjectsManger()->ClearSelected();
    SelectionChanged();
}

void TfrmEleBarEdit::SetMultiSelect(bool on)
{
    if (FActMulitSelect)
        FActMulitSelect->SetMulitSelect(on);
    if (btnMulti->isChecked() != on)
        btnMulti->setChecked(on);
}

void TfrmEleBarEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        ClearSelection();
        return;
    }
    QDialog::keyPressEvent(event);
}
