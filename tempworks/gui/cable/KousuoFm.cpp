#include "cable/KousuoFm.h"
#include "TempworksHelp.h"

#include "formhost/FormEditorWiring.h"
#include "forms/DialogSupport.h"
#include "kernel/LineConstruct.h"
#include "kernel/TextHelpers.h"
#include "project/Datap.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Captions of Edit1..Edit19; Edit6 and Edit7 carry two captions each.
const char16_t* const kLabels[20] = {nullptr,
                                     u"弹模：",
                                     u"面积：",
                                     u"直径：",
                                     u"距离节段位置：",
                                     u"距离拱脚弧长：",
                                     u"塔架扣点对相 拱脚高度:",
                                     u"塔架扣点距离 拱脚水平距离：",
                                     u"塔架扣点平移：",
                                     u"塔架扣点竖移：",
                                     u"上一阶段温度：",
                                     u"温度变化：",
                                     u"总索力：",
                                     u"索力变化：",
                                     u"总索长：",
                                     u"索长变化：",
                                     u"水平夹角：",
                                     u"夹角变化：",
                                     u"管上扣点水平移动：",
                                     u"管上扣点竖向移动："};

QGroupBox* Group(const QString& title, QLineEdit* const* edits, int first, int last)
{
    auto* box = new QGroupBox(title);
    auto* lay = new QGridLayout(box);
    for (int i = first; i <= last; ++i) {
        lay->addWidget(new QLabel(QString::fromUtf16(kLabels[i])), i - first, 0);
        lay->addWidget(edits[i], i - first, 1);
    }
    return box;
}

} // namespace

QString KousuoValueText(double value)
{
    if (!std::isfinite(value))
        return FloatToStr(value);
    const double r = RoundToSignificant(value, 5);
    if (r == 0)
        return QStringLiteral("0");
    const int exponent = int(std::floor(std::log10(std::fabs(r))));
    // Fixed notation while the integral digits fit the precision.
    if (exponent < 5 && std::fabs(r) >= 1e-5)
        return QString::number(r, 'f', std::max(0, 4 - exponent)).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    QString mantissa = QString::number(r / std::pow(10.0, exponent), 'f', 4);
    mantissa.remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    return mantissa + QStringLiteral("E") + QString::number(exponent);
}

TkousuoFm::TkousuoFm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("扣索设计"));
    for (int i = 1; i <= 19; ++i) {
        Edit[i] = new QLineEdit(this);
        Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i));
        Edit[i]->setProperty("tag", i);
    }
    CheckBox1 = new QCheckBox(QStringLiteral("自定义"));
    ComboBox1 = new QComboBox;
    ComboBox2 = new QComboBox;

    auto* page1 = new QWidget;
    auto* l1 = new QVBoxLayout(page1);
    QGroupBox* material = Group(QStringLiteral("扣索材料"), Edit, 1, 3);
    auto* ml = static_cast<QGridLayout*>(material->layout());
    ml->addWidget(CheckBox1, 3, 0);
    ml->addWidget(ComboBox1, 3, 1);
    l1->addWidget(material);
    l1->addWidget(Group(QStringLiteral("位置"), Edit, 4, 7));
    l1->addWidget(Group(QStringLiteral("其它"), Edit, 8, 11));

    auto* page2 = new QWidget;
    auto* l2 = new QHBoxLayout(page2);
    l2->addWidget(Group(QStringLiteral("索力"), Edit, 12, 19));
    auto* stage = new QGroupBox(QStringLiteral("阶段选择"));
    (new QVBoxLayout(stage))->addWidget(ComboBox2);
    l2->addWidget(stage);

    PageControl1 = new QTabWidget;
    PageControl1->addTab(page1, QStringLiteral("扣索参数"));
    PageControl1->addTab(page2, QStringLiteral("扣索索力与长度"));
    PageControl1->addTab(new QWidget, QString());

    Button1 = new QPushButton(QStringLiteral("确定(&O)"));
    Button2 = new QPushButton(QStringLiteral("取消(&C)"));
    Button3 = new QPushButton(QStringLiteral("帮助(&H)"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(PageControl1);
    top->addLayout(ButtonRow({Button1, Button2, Button3}));

    for (int i = 1; i <= 11; ++i)
        Edit[i]->installEventFilter(this);
    connect(Edit[1], &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TkousuoFm::FormInitialize()
{
    const TLine l = Olines.size() > 1 ? Olines[1] : TLine{};
    auto num = [&l](const char* key) { return GetLineValue(l, QString::fromLatin1(key)); };
    auto show = [this](int i, double v) { Edit[i]->setText(KousuoValueText(v)); };
    const double a = num("a=");
    m_em = num("em=");
    m_suoLen0 = num("suoLen0=");
    const TUserDefPoint start = l.ExtractPoint(0);
    show(1, m_em);
    show(2, a);
    show(3, std::sqrt(std::max(0.0, 4 * a / M_PI)));
    show(4, num("leftDis="));
    show(5, num("posDis="));
    show(6, start.X);
    show(7, start.Y);
    show(8, num("suoDisX1="));
    show(9, num("suoDisY1="));
    show(10, num("beforeWendu="));
    show(11, num("wenDu="));
    show(12, num("suoT="));
    show(13, num("suoAddedT="));
    show(14, num("suoLen="));
    show(15, num("SuoAddedLen="));
    show(16, 180 - GetLineAngle(l) * 180 / M_PI);
    show(17, num("AddedAngleX="));
    show(18, num("suoDisY2="));
    show(19, 0);
    // Typing into the modulus before any click restores the shown value.
    m_oldValue = m_em;
}

void TkousuoFm::Edit1MouseDown(QLineEdit* edit)
{
    double v = 0;
    if (TryStrToFloat(edit->text(), v))
        m_oldValue = v;
}

void TkousuoFm::Edit1Change()
{
    const QString t = Edit[1]->text();
    if (t.isEmpty() || t == QStringLiteral("+"))
        return;
    double v = 0;
    if (!TryStrToFloat(t, v) || !IsStrValueInRange(t, 0, 1e15)) {
        Edit[1]->setText(KousuoValueText(m_oldValue));
        return;
    }
    m_em = v;
}

// The modulus typed is what the cable stores; the other fields show what
// its position and forces give.
void TkousuoFm::Button1Click()
{
    if (Olines.size() > 1 && m_em != GetLineValue(Olines[1], QStringLiteral("em=")))
        SetLineValue(Olines[1], QStringLiteral("em="), m_em);
    accept();
}

void TkousuoFm::Button3Click() { ShowFormHelp(kTempworksHelp); }

bool TkousuoFm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn)
        if (auto* e = qobject_cast<QLineEdit*>(watched))
            Edit1MouseDown(e);
    return QDialog::eventFilter(watched, event);
}

void InstallKousuoForm() { RegisterModalFormEditor<TkousuoFm>(QStringLiteral("TkousuoFm")); }

void UninstallKousuoForm() { UnregisterObjectEditor(QStringLiteral("TkousuoFm")); }
