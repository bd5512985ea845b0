#include "templates/qhBasicFm.h"
#include "forms/EditorDialog.h"
#include "RailwayHelp.h"

#include "forms/DialogSupport.h"
#include "templates/qhBasicP.h"

#include "formhost/FormEditorWiring.h"
#include "forms/MeasuePtFm.h"

#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLineEdit* Field(QFormLayout* f, const QString& label, const QString& value)
{
    auto* e = new QLineEdit(value);
    f->addRow(label, e);
    return e;
}

QSpinBox* Count(QFormLayout* f, const QString& label, int value)
{
    auto* s = new QSpinBox;
    s->setRange(1, 10);
    s->setValue(value);
    f->addRow(label, s);
    return s;
}

double Num(const QLineEdit* e) { return FieldValue(e); }

void Show(QLineEdit* e, double v) { e->setText(FloatToStr(v)); }

} // namespace

TqhBasicFm::TqhBasicFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TqhBasicFm"));
    setWindowTitle(QStringLiteral("典型桥涵布置"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);
    auto page = [this](const QString& caption, QFormLayout*& form) {
        auto* w = new QWidget;
        form = new QFormLayout(w);
        PageControl1->addTab(w, caption);
        return w;
    };
    auto button = [this](QFormLayout* f, const QString& caption, const std::function<void()>& fn) {
        auto* b = new QPushButton(caption);
        connect(b, &QPushButton::clicked, this, fn);
        f->addRow(b);
    };
    QFormLayout* f = nullptr;
    page(QStringLiteral("圆端型桥台平面布置"), f);
    EditW1 = Field(f, QStringLiteral("W:"), QStringLiteral("12"));
    EditH1 = Field(f, QStringLiteral("H:"), QStringLiteral("3"));
    button(f, QStringLiteral("创建(&J)"), [this] { Button3Click(); });

    page(QStringLiteral("双幅桥墩平面布置"), f);
    const char* l2[9] = {"", "W:", "D:", "H:", "E:", "中心桩号：", "+", "", "半径R："};
    const char* d2[9] = {"", "12.344", "6.917", "1.4", "0.479", "0", "300", "", "0.6"};
    for (int i = 1; i <= 8; ++i) {
        if (i == 7) {
            Spin2 = Count(f, QStringLiteral("一侧桩个数："), 2);
            continue;
        }
        Edit2[i] = Field(f, QString::fromUtf8(l2[i]), QString::fromLatin1(d2[i]));
    }
    Angle2 = Field(f, QStringLiteral("α:"), QStringLiteral("110:00:00"));
    button(f, QStringLiteral("创建(&J)"), [this] { Button4Click(false); });
    button(f, QStringLiteral("桥涵结构物平面(&Z)"), [this] { Button4Click(true); });

    page(QStringLiteral("双幅桥台平面布置"), f);
    const char* l3[12] = {"", "W:", "a:", "H:", "c:", "背墙线桩号K：", "+", "", "桩直径：", "H1:", "H2:", "b:"};
    const char* d3[12] = {"", "12.344", "4.576", "1.4", "0.0106", "0", "300", "", "1.2", "2.819", "0.35", "0.319"};
    for (int i = 1; i <= 11; ++i) {
        if (i == 7) {
            Spin3 = Count(f, QStringLiteral("一侧桩个数："), 3);
            continue;
        }
        Edit3[i] = Field(f, QString::fromUtf8(l3[i]), QString::fromLatin1(d3[i]));
    }
    Direction3 = new QComboBox;
    // As the structures label them: the layout as drawn is the large-chainage
    // abutment, the one turned by 180° the small-chainage abutment.
    Direction3->addItems({QStringLiteral("大里程桥台"), QStringLiteral("小里程桥台")});
    f->addRow(QStringLiteral("布置方向"), Direction3);
    Angle3 = Field(f, QStringLiteral("α:"), QStringLiteral("110"));
    button(f, QStringLiteral("创建(&J)"), [this] { Button7Click(false); });
    button(f, QStringLiteral("桥涵结构物平面(&Z)"), [this] { Button7Click(true); });

    page(QStringLiteral("铁路桥墩1"), f);
    const char* l4[7] = {"W:", "H:", "W1:", "H1:", "W3:", "H2:", "桩半径R："};
    const char* d4[7] = {"10.5", "9.1", "5.8", "3.7", "4", "3.3", "0.75"};
    for (int i = 0; i < 7; ++i)
        Edit4[i] = Field(f, QString::fromUtf8(l4[i]), QString::fromLatin1(d4[i]));
    Columns4 = Count(f, QStringLiteral("桩列数："), 3);
    Rows4 = Count(f, QStringLiteral("桩行数："), 3);
    Layout4 = new QComboBox;
    Layout4->addItems({QStringLiteral("等桩数布置"), QStringLiteral("梅花桩布置")});
    f->addRow(QStringLiteral("壮类型"), Layout4);
    button(f, QStringLiteral("创建(&C)"), [this] { Button9Click(false); });
    button(f, QStringLiteral("桥涵结构物平面(&Z)"), [this] { Button9Click(true); });

    auto* close = new QPushButton(QStringLiteral("关闭(&C)"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"));
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kRailwayHelp); });
    root->addLayout(ButtonRow({close, help}));
}

void TqhBasicFm::FormInitialLize()
{
    IsNeedDo = false;
    if (OLines.size() < 2)
        return;
    const TLine& first = OLines[1];
    auto v = [&](const char* key) { return GetLineValue(first, QString::fromLatin1(key)); };
    const double type = v("TY=");
    if (type == 1) {
        Show(EditW1, v("W="));
        Show(EditH1, v("H="));
        IsNeedDo = true;
        PageControl1->setCurrentIndex(0);
    } else if (type == 2) {
        for (int i = 1; i <= 8; ++i)
            if (i != 7)
                Show(Edit2[i], v(QStringLiteral("V%1=").arg(i).toLatin1().constData()));
        Spin2->setValue(int(std::lround(v("V7="))));
        Angle2->setText(GetLineAngleBracketText(first));
        PageControl1->setCurrentIndex(1);
    } else if (type == 3) {
        for (int i = 1; i <= 11; ++i)
            if (i != 7)
                Show(Edit3[i], v(QStringLiteral("V%1=").arg(i).toLatin1().constData()));
        Show(Edit3[8], 2 * v("V8=")); // the diameter box
        Spin3->setValue(int(std::lround(v("V7="))));
        Direction3->setCurrentIndex(std::lround(v("V12=")) == 1 ? 1 : 0);
        Angle3->setText(GetLineAngleBracketText(first));
        PageControl1->setCurrentIndex(2);
    } else if (type == 4) {
        const char* keys[7] = {"W=", "H=", "W1=", "H1=", "W2=", "H2=", "R="};
        for (int i = 0; i < 7; ++i)
            Show(Edit4[i], v(keys[i]));
        Columns4->setValue(int(std::lround(v("V1="))));
        Rows4->setValue(int(std::lround(v("V2="))));
        Layout4->setCurrentIndex(std::lround(v("V3=")) == 1 ? 1 : 0);
        PageControl1->setCurrentIndex(3);
    }
}

bool TqhBasicFm::Replace(const TOLines& built)
{
    const TPageStoreRollback keepPage;
    // The old object (or the indicator) leaves the page only now that its
    // replacement is built.
    if (!IsDrawableObject(built)) {
        ShowMessageBox(kMsgReplacementNotDrawable);
        return false;
    }
    if (OLines.size() > 1)
        DeleteMylinesOlinesOfLine(OLines[1]);
    AppendOlinesToMylines(built);
    OLines = built;
    RedrawMainWindow();
    accept();
    return true;
}

namespace {
bool IsBasicObject(const TOLines& o) { return o.size() > 1 && o[1].LineGroupUseType == 1300; }

// A rebuilt layout stays where the old object was: centred on its box.
void KeepInPlace(const TOLines& old, TOLines& built)
{
    const TUserDefPoint a = GetOlinesCenterPoint(old), b = GetOlinesCenterPoint(built);
    MoveOlinesInPlace(built, a.X - b.X, a.Y - b.Y);
}
} // namespace

bool TqhBasicFm::Button3Click()
{
    TOLines built;
    if (!RunFormCommand([&] {
            const double W = Num(EditW1), H = Num(EditH1);
            built = BuildRoundEndedOutline(basePt, W, H);
            if (IsNeedDo || IsBasicObject(OLines))
                KeepInPlace(OLines, built);
        }))
        return false;
    return Replace(built);
}

bool TqhBasicFm::Button4Click(bool structure)
{
    TOLines built;
    if (!RunFormCommand([&] {
            TTwinDeckArgs a;
            for (int i = 1; i <= 8; ++i)
                a.V[i] = i == 7 ? Spin2->value() : Num(Edit2[i]);
            a.angle = Angle2->text().trimmed();
            const TUserDefPoint p0 = OLines.size() > 1 ? OLines[1].ExtractPoint(0) : basePt;
            built = BuildTwinDeckPier(p0, a, structure);
        }))
        return false;
    return Replace(built);
}

bool TqhBasicFm::Button7Click(bool structure)
{
    TOLines built;
    if (!RunFormCommand([&] {
            TTwinDeckArgs a;
            for (int i = 1; i <= 11; ++i)
                a.V[i] = i == 7 ? Spin3->value() : Num(Edit3[i]);
            a.V[8] /= 2; // the radius of the entered diameter
            a.V[12] = Direction3->currentIndex();
            a.angle = Angle3->text().trimmed();
            const TUserDefPoint p = OLines.size() > 1 ? OLines[1].ExtractPoint(0) : basePt;
            built = BuildTwinDeckAbutment(p, a, structure);
            if (IsBasicObject(OLines))
                KeepInPlace(OLines, built);
        }))
        return false;
    return Replace(built);
}

bool TqhBasicFm::Button9Click(bool structure)
{
    TOLines built;
    TRailwayPierArgs a;
    if (!RunFormCommand([&] {
            double* v[7] = {&a.W, &a.H, &a.W1, &a.H1, &a.W2, &a.H2, &a.R};
            for (int i = 0; i < 7; ++i)
                *v[i] = Num(Edit4[i]);
            a.columns = Columns4->value();
            a.rows = Rows4->value();
            a.layout = Layout4->currentIndex();
            const TUserDefPoint p = OLines.size() > 1 ? OLines[1].ExtractPoint(0) : basePt;
            built = BuildRailwayPier1(p, a, structure);
        }))
        return false;
    Rows4->setValue(a.rows);
    return Replace(built);
}

namespace {
// "典型桥涵(&X)": the form at the indicator's point, with its defaults.
void OpenAtIndicator(const TOLines& indicator)
{
    TqhBasicFm fm(HostDialogParent());
    fm.basePt = indicator.size() > 1 ? indicator[1].ExtractPoint(0) : TUserDefPoint();
    fm.OLines = indicator;
    ShowFormModal(fm);
}
} // namespace

void InstallqhBasicEditor()
{
    RegisterModalFormEditor<TqhBasicFm, &TqhBasicFm::FormInitialLize, &TqhBasicFm::OLines>(
        QStringLiteral("TqhBasicFm"));
    MeasuePtTypicalLayoutHook() = OpenAtIndicator;
}

void UninstallqhBasicEditor()
{
    MeasuePtTypicalLayoutHook() = nullptr;
    UnregisterObjectEditor(QStringLiteral("TqhBasicFm"));
}
