#include "DimFm.h"

#include "pagestore/PageLineStore.h"
#include "records/ObjectKinds.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <cmath>

namespace {
struct TDimKind
{
    int tag;
    int kind;
    const char16_t* caption;
};
constexpr TDimKind kKinds[] = {
    {1, kDimensionKind, u"尺寸线"}, {2, 9, u"弧长标注线"}, {3, kArcAngleLineKind, u"弧线包角线"}};

// The button's picture: the measured segment (grey) and its dimension line
// with ticks (blue), horizontal, vertical or along the segment.
QPixmap KindPicture(int tag)
{
    QPixmap pix(40, 40);
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF a(8, 30), b(32, 12);
    p.setPen(QPen(Qt::gray, 1.5));
    p.drawLine(a, b);
    QPointF s, e;
    if (tag == 1)
        s = {8, 6}, e = {32, 6};
    else if (tag == 2)
        s = {36, 30}, e = {36, 12};
    else
        s = a + QPointF(-4, -5), e = b + QPointF(-4, -5);
    p.setPen(QPen(Qt::blue, 1.5));
    p.drawLine(s, e);
    const QPointF d = e - s;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len * 3, d.x() / len * 3);
    p.drawLine(s - n, s + n);
    p.drawLine(e - n, e + n);
    return pix;
}
} // namespace

TDimFm::TDimFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DimFm"));
    setWindowTitle(QStringLiteral("标注类型"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::Tool);
    auto* row = new QHBoxLayout(this);
    for (const TDimKind& k : kKinds) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Button%1").arg(k.tag));
        b->setIcon(QIcon(KindPicture(k.tag)));
        b->setIconSize(QSize(40, 40));
        b->setToolTip(QString::fromUtf16(k.caption));
        b->setProperty("tag", k.tag);
        connect(b, &QToolButton::clicked, this, [this, tag = k.tag] { ButtonClick(tag); });
        row->addWidget(b);
        m_buttons.append(b);
    }
}

QToolButton* TDimFm::Button(int tag) const
{
    return tag >= 1 && tag <= m_buttons.size() ? m_buttons[tag - 1] : nullptr;
}

void TDimFm::FormInitialize()
{
    const int n = GetMylinesLineCount();
    if (n < 1)
        return;
    TLine last = GetMylinesLine(n);
    last.lsDeleted = true;
    SetMylinesLine(last, n);
}

void TDimFm::ButtonClick(int tag)
{
    const int n = GetMylinesLineCount();
    for (const TDimKind& k : kKinds)
        if (k.tag == tag && n >= 1) {
            TLine last = GetMylinesLine(n);
            last.LineGroupUseType = k.kind;
            last.lsDeleted = false;
            SetMylinesLine(last, n);
        }
    done(QDialog::Accepted);
}

bool TDimFm::Run(QWidget* parent)
{
    TDimFm form(parent);
    form.FormInitialize();
    form.exec();
    const int n = GetMylinesLineCount();
    return n >= 1 && !GetMylinesLine(n).lsDeleted;
}
