#include "TunelSecFrm.h"

#include "FormEditorWiring.h"
#include "MainUnit.h"
#include "commands/RibbonDev.h"
#include "commands/SurveyCommands.h"

#include "tunnel/ImpTunelSec.h"

#include "kinds/ObjectDispatcher.h"
#include "forms/JwDraw.h"
#include "forms/JwGridP.h"
#include "pagestore/PageLineStore.h"
#include "records/DrawContext.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/JwExportFuncP.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLineEdit* NewEdit(const QString& name, const QString& text)
{
    auto* e = new QLineEdit(text);
    e->setObjectName(name);
    return e;
}

QPushButton* NewButton(const QString& caption, QWidget* owner)
{
    auto* b = new QPushButton(caption, owner);
    b->setObjectName(caption);
    return b;
}

TJwAdvGrid* NewArgumentGrid(const QString& name)
{
    auto* g = new TJwAdvGrid;
    g->setObjectName(name);
    g->setColumnCount(5);
    g->setRowCount(4);
    g->FixedColCount = true;
    const QStringList heads = {QString(), QStringLiteral("d(m)"), QStringLiteral("h(m)"), QStringLiteral("R(m)"),
                               QStringLiteral("a")};
    for (int c = 0; c < heads.size(); ++c)
        g->SetCell(c, 0, heads[c]);
    return g;
}

const QString kArgumentHelp = QStringLiteral(
    "每一行为一个区段，自拱顶开始，依次与上一区段相接：\n"
    "d、h为区段起点到终点的水平和竖向距离（向左d为负，向右为正；向下h为负）；\n"
    "d、h为数值而R为空：直线；d、h、R均为数值：圆弧（弦长确定）；\n"
    "d或h为空而R为数值：与上一区段相切的圆弧，a为圆心角（度或“度:分:秒”）。");

} // namespace

TTunelSecFrm::TTunelSecFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TTunelSecFrm"));
    setWindowTitle(QStringLiteral("隧道断面分析"));
    auto* root = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    root->addWidget(PageControl);
    auto page = [&](QWidget*& w, const QString& caption) {
        w = new QWidget;
        w->setObjectName(caption);
        m_pages.append({w, caption});
    };
    page(RangePage, QStringLiteral("设计轮廓线"));
    page(SinglePage, QStringLiteral("设计轮廓线"));
    page(PointPage, QStringLiteral("三维坐标计算"));
    page(MeasurePage, QStringLiteral("实测轮廓线及超欠挖分析"));
    page(SheetPage, QStringLiteral("断面图排列及输出"));
    page(OtherPage, QStringLiteral("其他"));
    page(OffsetPage, QStringLiteral("隧道结构基准点偏移表"));
    page(ArgumentPage, QStringLiteral("参数法隧道断面"));

    // ---- 参数法隧道断面 ----
    auto* al = new QGridLayout(ArgumentPage);
    TemplateBox = new QComboBox;
    TemplateBox->setObjectName(QStringLiteral("断面样板"));
    for (const TTunelSecTemplate& t : TunelSecTemplates())
        TemplateBox->addItem(t.Name);
    LeftCount = new QSpinBox;
    LeftCount->setObjectName(QStringLiteral("左侧区段数"));
    RightCount = new QSpinBox;
    RightCount->setObjectName(QStringLiteral("右侧区段数"));
    for (QSpinBox* s : {LeftCount, RightCount}) {
        s->setRange(1, 100);
        s->setValue(3);
    }
    JwAdvGridLeft = NewArgumentGrid(QStringLiteral("JwAdvGridLeft"));
    JwAdvGridRight = NewArgumentGrid(QStringLiteral("JwAdvGridRight"));
    for (TJwAdvGrid* g : {JwAdvGridLeft, JwAdvGridRight}) {
        auto* menu = new TJwGridPopuMenu(g);
        menu->SetActionSet({raPaste, raCopy, raDel, raExportExcel});
        menu->SetGrid(g);
    }
    LeftToRightButton = NewButton(QStringLiteral("左=>右"), ArgumentPage);
    RightToLeftButton = NewButton(QStringLiteral("右=>左"), ArgumentPage);
    ArgumentHelp = new QPlainTextEdit(kArgumentHelp);
    ArgumentHelp->setReadOnly(true);
    LocationGroup = new QGroupBox(QStringLiteral("定位"));
    auto* ll = new QGridLayout(LocationGroup);
    LocationBox = new QComboBox;
    LocationBox->addItems({QStringLiteral("拱顶"), QStringLiteral("中心")});
    LocationXEdit = NewEdit(QStringLiteral("水平偏移"), QStringLiteral("0"));
    LocationYEdit = NewEdit(QStringLiteral("竖直偏移"), QStringLiteral("0"));
    ll->addWidget(new QLabel(QStringLiteral("定位")), 0, 0);
    ll->addWidget(LocationBox, 0, 1);
    ll->addWidget(new QLabel(QStringLiteral("水平偏移")), 1, 0);
    ll->addWidget(LocationXEdit, 1, 1);
    ll->addWidget(new QLabel(QStringLiteral("竖直偏移")), 2, 0);
    ll->addWidget(LocationYEdit, 2, 1);
    al->addWidget(new QLabel(QStringLiteral("断面样板")), 0, 0);
    al->addWidget(TemplateBox, 0, 1);
    al->addWidget(new QLabel(QStringLiteral("左侧区段数")), 1, 0);
    al->addWidget(LeftCount, 1, 1);
    al->addWidget(new QLabel(QStringLiteral("右侧区段数")), 1, 2);
    al->addWidget(RightCount, 1, 3);
    al->addWidget(JwAdvGridLeft, 2, 0, 1, 2);
    al->addWidget(JwAdvGridRight, 2, 2, 1, 2);
    al->addWidget(LeftToRightButton, 3, 0);
    al->addWidget(RightToLeftButton, 3, 2);
    al->addWidget(ArgumentHelp, 4, 0, 1, 3);
    al->addWidget(LocationGroup, 4, 3);

    // ---- 设计轮廓线 (range): the contour preview ----
    auto* rl = new QVBoxLayout(RangePage);
    ProfileDraw = new TJwDraw(RangePage);
    ProfileDraw->SetBackgroundColor(clWhite);
    ProfileDraw->setMinimumSize(240, 200);
    rl->addWidget(ProfileDraw);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    OkButton = new QPushButton(QStringLiteral("确定(&O)"));
    OkButton->setDefault(true);
    CloseButton = new QPushButton(QStringLiteral("关闭(&C)"));
    HelpButton = new QPushButton(QStringLiteral("帮助(&H)"));
    bottom->addWidget(OkButton);
    bottom->addWidget(CloseButton);
    bottom->addWidget(HelpButton);
    root->addLayout(bottom);

    connect(TemplateBox, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_loading && i >= 0)
            LoadTemplate(TemplateBox->itemText(i));
    });
    connect(LeftCount, &QSpinBox::valueChanged, this, [this](int n) { SetRowCount(JwAdvGridLeft, n); });
    connect(RightCount, &QSpinBox::valueChanged, this, [this](int n) { SetRowCount(JwAdvGridRight, n); });
    JwAdvGridLeft->OnGridSizeChanged = [this](QObject*, int, int rows) { LeftCount->setValue(std::max(1, rows - 1)); };
    JwAdvGridRight->OnGridSizeChanged = [this](QObject*, int, int rows) {
        RightCount->setValue(std::max(1, rows - 1));
    };
    connect(LeftToRightButton, &QPushButton::clicked, this, [this] { CopySide(true); });
    connect(RightToLeftButton, &QPushButton::clicked, this, [this] { CopySide(false); });
    connect(OkButton, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

TTunelSecFrm::~TTunelSecFrm() = default;

bool TTunelSecFrm::Run(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    } catch (const std::exception& e) {
        ShowMessageBox(QString::fromUtf8(e.what()));
    }
    return false;
}

void TTunelSecFrm::ShowPages(const QList<QWidget*>& pages)
{
    PageControl->clear();
    for (const auto& [w, caption] : m_pages)
        if (pages.contains(w))
            PageControl->addTab(w, caption);
    PageControl->setCurrentIndex(0);
}

void TTunelSecFrm::FormInitialize()
{
    if (Tag == 201) {
        setWindowTitle(QStringLiteral("参数法隧道断面"));
        ShowPages({ArgumentPage});
        LocationGroup->setVisible(false);
        m_loading = true;
        TemplateBox->setCurrentIndex(0);
        m_loading = false;
        TTunelArgumentRows left, right;
        if (Olines.size() > 1 && ParseArgumentJsonText(Olines[1].pageName, left, right)) {
            BasePt = ParametricContourCrown(Olines);
            SetArgumentRows(JwAdvGridLeft, left);
            SetArgumentRows(JwAdvGridRight, right);
        } else {
            LoadTemplate(TemplateBox->currentText());
        }
        return;
    }
}

void TTunelSecFrm::SetRowCount(TJwAdvGrid* grid, int rows)
{
    grid->setRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r)
        grid->SetCell(0, r, QString::number(r));
    QSpinBox* spin = grid == JwAdvGridLeft ? LeftCount : RightCount;
    if (spin->value() != rows) {
        const QSignalBlocker block(spin);
        spin->setValue(rows);
    }
}

TTunelArgumentRows TTunelSecFrm::ArgumentRows(const TJwAdvGrid* grid) const
{
    TTunelArgumentRows rows;
    for (int r = 1; r < grid->rowCount(); ++r)
        rows.append({grid->Cell(1, r).trimmed(), grid->Cell(2, r).trimmed(), grid->Cell(3, r).trimmed(),
                     grid->Cell(4, r).trimmed()});
    return rows;
}

void TTunelSecFrm::SetArgumentRows(TJwAdvGrid* grid, const TTunelArgumentRows& rows)
{
    SetRowCount(grid, std::max<int>(1, int(rows.size())));
    for (int r = 1; r < grid->rowCount(); ++r) {
        const TTunelArgumentRow row = r - 1 < rows.size() ? rows[r - 1] : TTunelArgumentRow{};
        grid->SetCell(1, r, row.d);
        grid->SetCell(2, r, row.h);
        grid->SetCell(3, r, row.r);
        grid->SetCell(4, r, row.a);
    }
}

void TTunelSecFrm::LoadTemplate(const QString& name)
{
    SetArgumentRows(JwAdvGridLeft, TunelSecTemplateRows(name, false));
    SetArgumentRows(JwAdvGridRight, TunelSecTemplateRows(name, true));
}

bool TTunelSecFrm::CopySide(bool leftToRight)
{
    TJwAdvGrid* from = leftToRight ? JwAdvGridLeft : JwAdvGridRight;
    TJwAdvGrid* to = leftToRight ? JwAdvGridRight : JwAdvGridLeft;
    return Run([&] { SetArgumentRows(to, MirrorArgumentRows(ArgumentRows(from))); });
}

TOLines TTunelSecFrm::ReadArgumentGrid(const TJwAdvGrid* grid, bool* failed) const
{
    const TTunelArgumentReadResult r = ReadArgumentRows(ArgumentRows(grid));
    if (!r.Error.isEmpty())
        ShowMessageBox(r.Error, MB_OK | MB_ICONQUESTION);
    if (failed)
        *failed = !r.Error.isEmpty();
    return r.Lines;
}

bool TTunelSecFrm::ArgumentOk()
{
    // A side with an unreadable angle builds no contour: the rows after it
    // would be missing from the outline. The dialog stays open.
    bool leftFailed = false, rightFailed = false;
    TOLines left = ReadArgumentGrid(JwAdvGridLeft, &leftFailed);
    const TOLines right = ReadArgumentGrid(JwAdvGridRight, &rightFailed);
    if (leftFailed || rightFailed)
        return false;
    if (!Run([&] {
            SetArgumentLocation(left, LocationBox->currentIndex(), StrToFloat(LocationXEdit->text()),
                                StrToFloat(LocationYEdit->text()));
        }))
        return false;
    if (Tag == 201) {
        Olines = CreateParametricContourOlines(BasePt, left, right);
        accept();
        return true;
    }
    return false;
}

bool TTunelSecFrm::btnOKClick()
{
    if (Tag == 200 || Tag == 201)
        return ArgumentOk();
    return false;
}

void TTunelSecFrm::btnCloseClick() { reject(); }

void InstallTunelSecEditor(TMainForm& form)
{
    QPointer<TMainForm> owner(&form);
    RegisterObjectEditor(QStringLiteral("TTunelSecFrm"), [owner](const TObjectEditorRequest& q, const TOLines& olines) {
        TTunelSecFrm fm(owner ? owner->window() : nullptr);
        fm.Olines = olines;
        fm.Tag = q.Tag;
        fm.FormInitialize();
        TObjectEditorResult r;
        r.ModalResult = ShowSurveyFormModal(fm);
        r.Olines = fm.Olines;
        r.IsAddGrid = fm.IsAddGrid;
        r.TempDrawOlines = fm.TempDrawOlines;
        r.TemOrgPt = fm.TemOrgPt;
        return r;
    });
}

void RunTunelSecCommand(bool isMode)
{
    Q_UNUSED(isMode);
    if (ExtractSelectedOlinesSetFromMylines().size() > 1)
        return;
    RunNewParametricTunelContour(RibbonWindow());
}

void RunNewParametricTunelContour(QWidget* owner)
{
    TTunelSecFrm fm(owner);
    fm.Olines.clear();
    fm.Tag = 201;
    fm.BasePt = {DrawContext().X0, DrawContext().Y0};
    fm.FormInitialize();
    if (ShowSurveyFormModal(fm) != QDialog::Accepted || fm.Olines.size() < 2)
        return;
    TPageDataManagerService pages;
    pages.AppendOlinesToActivePageOfDraw(fm.Olines, fm.BasePt);
}
