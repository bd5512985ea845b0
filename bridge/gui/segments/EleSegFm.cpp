#include "EleSegFm.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/SurveyReport.h"

#include "frames/OlinesFrames.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/PsbOlinesDraw.h"
#include "builders/GirderSegments.h"
#include "segments/SegmentEndSections.h"
#include "segments/SegmentTypes.h"
#include "segments/SegmentWeights.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace {

const QStringList kGrades = {QStringLiteral("C40"), QStringLiteral("C45"), QStringLiteral("C50"), QStringLiteral("C55"),
                             QStringLiteral("C60")};
const QStringList kTypes = {QStringLiteral("悬浇段"), QStringLiteral("0#块"), QStringLiteral("合拢段"),
                            QStringLiteral("边直段")};

QString Num(double v) { return FloatToStr(v); }

int Index(double v, int count)
{
    const int i = int(RoundHalfEven(v));
    return i >= 0 && i < count ? i : 0;
}

QComboBox* Combo(QWidget* parent, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->addItems(items);
    return c;
}

QSpinBox* Spin(QWidget* parent)
{
    auto* s = new QSpinBox(parent);
    s->setRange(0, 100000);
    return s;
}

// Runs a calculation; its error is shown in the error's own box style and the
// command stops (false).
bool Run(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
    return false;
}

void Redraw()
{
    if (ObjectDispatchHost().RedrawMainWindow)
        ObjectDispatchHost().RedrawMainWindow();
}

} // namespace

TeleSegFm::TeleSegFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TeleSegFm"));
    setWindowTitle(QStringLiteral("主梁节段"));
    setMouseTracking(true);
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    // 功能1: the current segment, the batch values and the segment types.
    auto* p1 = new QWidget;
    auto* l1 = new QVBoxLayout(p1);
    auto* cur = new QGroupBox(QStringLiteral("当前节段"), p1);
    auto* cf = new QFormLayout(cur);
    ComboBox1 = Combo(cur, kGrades);
    SpinEdit1 = Spin(cur);
    Edit1 = new QLineEdit(cur);
    Edit2 = new QLineEdit(cur);
    Edit3 = new QLineEdit(cur);
    Edit4 = new QLineEdit(cur);
    ComboBox3 = Combo(cur, kTypes);
    cf->addRow(QStringLiteral("混凝土标号"), ComboBox1);
    cf->addRow(QStringLiteral("浇筑序号"), SpinEdit1);
    cf->addRow(QStringLiteral("混凝土龄期"), Edit1);
    cf->addRow(QStringLiteral("单元号"), Edit2);
    cf->addRow(QStringLiteral("左节点号"), Edit3);
    cf->addRow(QStringLiteral("右节点号"), Edit4);
    cf->addRow(QStringLiteral("节段类型"), ComboBox3);
    l1->addWidget(cur);
    auto* batch = new QGroupBox(QStringLiteral("框选节段信息批量设置"), p1);
    auto* bf = new QFormLayout(batch);
    ComboBox2 = Combo(batch, kGrades);
    SpinEdit2 = Spin(batch);
    Edit5 = new QLineEdit(batch);
    bf->addRow(QStringLiteral("混凝土标号"), ComboBox2);
    bf->addRow(QStringLiteral("浇筑序号"), SpinEdit2);
    bf->addRow(QStringLiteral("混凝土龄期"), Edit5);
    l1->addWidget(batch);
    Button47 = new QPushButton(QStringLiteral("1、单元节段类型定义自动化(&A)"), p1);
    l1->addWidget(Button47);
    l1->addStretch();
    PageControl1->addTab(p1, QStringLiteral("功能1"));

    // 功能2: end sections, weights and the bar model; girder-wide values.
    auto* p2 = new QWidget;
    auto* l2 = new QVBoxLayout(p2);
    Button6 = new QPushButton(QStringLiteral("创建节段左截面(&L)"), p2);
    Button7 = new QPushButton(QStringLiteral("创建节段右截面(&R)"), p2);
    Button10 = new QPushButton(QStringLiteral("框选节段重量(&W)"), p2);
    Button8 = new QPushButton(QStringLiteral("创建结构有限元模型(&M)"), p2);
    for (QPushButton* b : {Button6, Button7, Button10, Button8})
        l2->addWidget(b);
    auto* values = new QGroupBox(QStringLiteral("主梁参数"), p2);
    auto* vf = new QFormLayout(values);
    for (auto [edit, label] : {std::pair{&Edit57, u"挂篮重量(kN)"}, std::pair{&Edit58, u"挂篮弯矩(kN.m)"},
                               std::pair{&Edit97, u"二期恒载(kN/m)"}, std::pair{&Edit98, u"起始桩号(m)"},
                               std::pair{&Edit99, u"距中线距离(m)"}}) {
        *edit = new QLineEdit(values);
        vf->addRow(QString::fromUtf16(label), *edit);
    }
    l2->addWidget(values);
    l2->addStretch();
    PageControl1->addTab(p2, QStringLiteral("功能2"));

    auto* p3 = new QWidget;
    auto* f3 = new QFormLayout(p3);
    for (auto [edit, label] : {std::pair{&Edit64, u"L1(m)"}, std::pair{&Edit27, u"L2(m)"}, std::pair{&Edit66, u"L3(m)"},
                               std::pair{&Edit62, u"L4(m)"}}) {
        *edit = new QLineEdit(p3);
        f3->addRow(QString::fromUtf16(label), *edit);
    }
    PageControl1->addTab(p3, QStringLiteral("其它钢束1"));

    auto* p4 = new QWidget;
    auto* l4 = new QVBoxLayout(p4);
    auto* stages = new QGroupBox(QStringLiteral("施工步批量设置"), p4);
    auto* sf = new QFormLayout(stages);
    Edit90 = new QLineEdit(stages);
    sf->addRow(QStringLiteral("施工步"), Edit90);
    l4->addWidget(stages);
    l4->addStretch();
    PageControl1->addTab(p4, QStringLiteral("功能3"));
    auto editsPage = [this](const QString& caption, QLineEdit** edits, const QStringList& labels) {
        auto* page = new QWidget;
        auto* f = new QFormLayout(page);
        for (int i = 0; i < labels.size(); ++i) {
            edits[i] = new QLineEdit(page);
            f->addRow(labels[i], edits[i]);
        }
        PageControl1->addTab(page, caption);
    };
    editsPage(QStringLiteral("边跨底板钢束布置"), SideSpanEdits,
              {QStringLiteral("LH1"), QStringLiteral("LH2"), QStringLiteral("LD1"), QStringLiteral("LD2"),
               QStringLiteral("RH1"), QStringLiteral("RH2"), QStringLiteral("RD1"), QStringLiteral("RD2"),
               QStringLiteral("DH")});
    editsPage(QStringLiteral("中跨底板钢束布置"), MidSpanEdits,
              {QStringLiteral("LH1"), QStringLiteral("LH2"), QStringLiteral("D1"), QStringLiteral("D2"),
               QStringLiteral("DH")});
    editsPage(QStringLiteral("负弯矩钢束"), NegativeEdits,
              {QStringLiteral("H1"), QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("R"),
               QStringLiteral("DH"), QStringLiteral("TD")});

    auto* show = new QGroupBox(QStringLiteral("显示控制"), this);
    auto* sl = new QHBoxLayout(show);
    RadioGroup1 = new QButtonGroup(this);
    int id = 0;
    for (const char16_t* item :
         {u"不显示", u"单元号", u"节点号", u"浇筑序号", u"施工步", u"混凝土标号", u"混凝土龄期"}) {
        auto* r = new QRadioButton(QString::fromUtf16(item), show);
        RadioGroup1->addButton(r, id++);
        sl->addWidget(r);
    }
    root->addWidget(show);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = new QPushButton(QStringLiteral("关闭(&C)"), this);
    buttons->addWidget(Button1);
    root->addLayout(buttons);

    // FormCreate: the first page and the display choice of the program.
    PageControl1->setCurrentIndex(0);
    const int sh = Index(GetLineValue(DisplayControlLine(), QStringLiteral("SH=")), 7);
    RadioGroup1->button(sh)->setChecked(true);

    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int i) { RadioGroup1Click(i); });
    connect(Button1, &QPushButton::clicked, this, [this] { reject(); });
    connect(Button47, &QPushButton::clicked, this, [this] { Button47Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
}

void TeleSegFm::mouseMoveEvent(QMouseEvent* e)
{
    if (ObjectDispatchHost().ClearMouseOnPaintBox)
        ObjectDispatchHost().ClearMouseOnPaintBox();
    QDialog::mouseMoveEvent(e);
}

void TeleSegFm::FormInitialize()
{
    isInitialProcess = 0;
    if (Olines.size() > 1) {
        const TLine& l = Olines[1];
        auto v = [&](const char* key) { return GetLineValue(l, QString::fromLatin1(key)); };
        ComboBox1->setCurrentIndex(Index(v("CB="), kGrades.size()));
        SpinEdit1->setValue(int(RoundHalfEven(v("sgb="))));
        Edit1->setText(Num(v("lq=")));
        Edit2->setText(Num(v("dyh=")));
        Edit3->setText(Num(v("jdh1=")));
        Edit4->setText(Num(v("jdh2=")));
        ComboBox3->setCurrentIndex(Index(v("HLD="), kTypes.size()));
        ComboBox2->setCurrentIndex(ComboBox1->currentIndex());
        SpinEdit2->setValue(SpinEdit1->value());
        Edit5->setText(Edit1->text());

        const TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
        if (framed.size() > 1) {
            TOLines all{TLine()};
            for (qsizetype i = 1; i < framed.size(); ++i)
                all.append(framed[i].mid(1));
            const TOlinesLimit b = GetOlinesLimit(all);
            const double len = b.MaxX - b.MinX;
            const double e = (len - 2) / 3;
            const double third = double(RoundHalfEven(len / 3));
            Edit64->setText(Num((len - 2) - 2 * e));
            Edit27->setText(Num(double(RoundHalfEven(e))));
            Edit66->setText(Num(third));
            Edit62->setText(Num(len - 2 * third));
        }
    }
    isNeedChange = 1;
    TLine line30;
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        line30 = w->Line30;
    const struct
    {
        QLineEdit* edit;
        const char* key;
        const char* zeroAs;
    } fields[] = {{Edit57, "GuaLan1=", "600"},
                  {Edit58, "GuaLan2=", "1200"},
                  {Edit97, "HenZP=", "160"},
                  {Edit98, "StakD=", nullptr},
                  {Edit99, "CenD=", nullptr}};
    for (const auto& f : fields) {
        f.edit->setText(Num(GetLineValue(line30, QString::fromLatin1(f.key))));
        if (f.zeroAs && f.edit->text() == QStringLiteral("0"))
            f.edit->setText(QString::fromLatin1(f.zeroAs));
    }
}

void TeleSegFm::PageControl1Change()
{
    const TWindowData* w = ProjectManager().GetActiveWindowData();
    if (!w)
        return;
    const QString page = PageControl1->tabText(PageControl1->currentIndex());
    // The remembered values of a page, when its marker key is set.
    auto restore = [](const TLine& line, const char* marker, QLineEdit* const* edits,
                      std::initializer_list<const char*> keys) {
        if (GetLineValue(line, QString::fromLatin1(marker)) == 0)
            return;
        int i = 0;
        for (const char* key : keys)
            edits[i++]->setText(Num(GetLineValue(line, QString::fromLatin1(key))));
    };
    if (page == QStringLiteral("边跨底板钢束布置"))
        restore(w->Line26, "LH1=", SideSpanEdits,
                {"LH1=", "LH2=", "LD1=", "LD2=", "RH1=", "RH2=", "RD1=", "RD2=", "DH="});
    else if (page == QStringLiteral("功能2") && Olines.size() > 1)
        Edit90->setText(Num(GetLineValue(Olines[1], QStringLiteral("SGB="))));
    else if (page == QStringLiteral("中跨底板钢束布置"))
        restore(w->Line27, "LH1=", MidSpanEdits, {"LH1=", "LH2=", "D1=", "D2=", "DH="});
    else if (page == QStringLiteral("负弯矩钢束"))
        restore(w->Line28, "TD=", NegativeEdits, {"H1=", "D1=", "D2=", "R=", "DH=", "TD="});
}

void TeleSegFm::RadioGroup1Click(int index)
{
    SetLineValue(DisplayControlLine(), QStringLiteral("SH="), index);
    Redraw();
}

void TeleSegFm::Button47Click()
{
    const TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
    if (framed.size() < 2)
        return;
    TOLinesSet typed;
    // Everything is decided before the page changes: segments that cannot be
    // ordered leave the page as it is.
    if (!Run([&] { typed = ClassifyGirderSegmentTypes(framed); }))
        return;
    for (qsizetype i = 1; i < framed.size(); ++i)
        DeleteMylinesOlinesOfLine(framed[i][1]);
    AppendOlinesSetToMylines(typed);
    Redraw();
    accept();
}

void TeleSegFm::AppendEndSection(bool left)
{
    TOLines section;
    if (!Run([&] { section = left ? ExtractLeftSecOlines(Olines) : ExtractRightSecOlines(Olines); }))
        return;
    if (section.size() < 2) {
        ShowMessageBox(QStringLiteral("节段没有可读取的端截面数据"), MB_OK | MB_ICONWARNING);
        return;
    }
    AppendOlinesToMylines(section);
    Redraw();
    accept();
}

void TeleSegFm::Button6Click() { AppendEndSection(true); }

void TeleSegFm::Button7Click() { AppendEndSection(false); }

void TeleSegFm::Button10Click()
{
    TOLinesSet girder = GetArrangedEleOlinesSet(GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind));
    if (girder.size() < 2)
        girder = {TOLines(), Olines};
    const TOLinesSet piers = GetOlinesSetOfUseTypeInFrame(Olines, kPierSegmentKind);
    QStringList lines;
    if (!Run([&] { lines = GetSegmentWeightReportLines(girder, piers); }))
        return;
    ShowTextReport(lines, this);
}

void TeleSegFm::Button8Click()
{
    TOLinesSet all;
    ExtractOlinesSetByUseTypeFromActivePage(kGirderSegmentKind, QString(), all);
    const TOLinesSet ordered = GetArrangedEleOlinesSet(all);
    if (ordered.size() < 2)
        return;
    TOLines model;
    if (!Run([&] { model = CreateGirderPlaneBarModel(ordered); }))
        return;
    AppendOlinesToMylines(model);
    accept();
    Redraw();
}

void InstallEleSegEditor() { RegisterModalFormEditor<TeleSegFm>(QStringLiteral("TeleSegFm")); }
