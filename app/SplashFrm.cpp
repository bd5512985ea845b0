#include "SplashFrm.h"

#include "services/QPluginsEx.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

QString ProgramVersionText()
{
    return QStringLiteral(" %1.%2.%3.%4 ")
        .arg(TARVOLA_VERSION_MAJOR)
        .arg(TARVOLA_VERSION_MINOR)
        .arg(TARVOLA_VERSION_PATCH)
        .arg(TARVOLA_VERSION_TWEAK);
}

namespace {
QPixmap SplashPicture()
{
    QPixmap pm(480, 220);
    pm.fill(QColor(0x1f, 0x4e, 0x79));
    QPainter p(&pm);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPointSize(30);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pm.rect().adjusted(0, 0, 0, -60), Qt::AlignCenter, QStringLiteral("TARVOLA"));
    f.setPointSize(12);
    f.setBold(false);
    p.setFont(f);
    p.drawText(pm.rect().adjusted(0, 90, 0, 0), Qt::AlignCenter, QStringLiteral("道路 · 铁路 · 桥梁设计计算"));
    return pm;
}
} // namespace

TSplashForm::TSplashForm(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 4);
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(SplashPicture());
    v->addWidget(Image1);
    auto* row = new QHBoxLayout;
    lblStatus = new QLabel(QStringLiteral("正在初始化...."));
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    Label1 = new QLabel(QStringLiteral("2017"));
    Label1->setObjectName(QStringLiteral("Label1"));
    lblVer = new QLabel(ProgramVersionText());
    lblVer->setObjectName(QStringLiteral("lblVer"));
    row->addWidget(lblStatus, 1);
    row->addWidget(Label1);
    row->addWidget(lblVer);
    v->addLayout(row);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    v->addWidget(ProgressBar1);

    TQNotifyManager& n = GetPluginsManagerServices().Notifies();
    FNotifyId = n.IdByName(QStringLiteral("Loading"));
    for (int id : {FNotifyId, int(TQNotifyManager::NID_LOADED), int(TQNotifyManager::NID_LOADING)})
        m_subscriptions.append(n.Subscribe(id, [this](int nid, const QVariantMap& params) { OnNotify(nid, params); }));
}

TSplashForm::~TSplashForm()
{
    TQNotifyManager& n = GetPluginsManagerServices().Notifies();
    for (int handle : std::as_const(m_subscriptions))
        n.Unsubscribe(handle);
}

void TSplashForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centred horizontally, its centre at two fifths of the desktop height.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect d = screen->availableGeometry();
        move(d.left() + d.width() / 2 - width() / 2, d.top() + d.height() / 5 * 2 - height() / 2);
    }
}

void TSplashForm::OnNotify(int id, const QVariantMap& params)
{
    if (id == TQNotifyManager::NID_LOADING) {
        lblStatus->setText(params.contains(QStringLiteral("File"))
                               ? QStringLiteral("加载%1").arg(params.value(QStringLiteral("File")).toString())
                               : QStringLiteral("开始加载插件"));
        ProgressBar1->setValue(qMin(ProgressBar1->value() + 1, ProgressBar1->maximum()));
        repaint();
    } else if (id == FNotifyId) {
        lblStatus->setText(params.value(QStringLiteral("Message")).toString());
        ProgressBar1->setValue(params.value(QStringLiteral("Position")).toInt());
        repaint();
        if (params.value(QStringLiteral("Status")).toInt() == 100) {
            ProgressBar1->setValue(100);
            repaint();
            close();
        }
    }
}
