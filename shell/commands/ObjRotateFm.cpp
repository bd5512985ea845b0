#include "ObjRotateFm.h"

#include "forms/DialogSupport.h"
#include "kernel/LineMeasure.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <numbers>

namespace {
// Keeps the text an edit had before a change that makes it neither empty,
// "+", nor a number (nor, for the angle, a number within -360 .. 360).
class TNumberEditGuard : public QObject
{
public:
    TNumberEditGuard(QLineEdit* edit, bool isAngle)
        : QObject(edit), m_edit(edit), m_isAngle(isAngle), m_last(edit->text())
    {
        edit->installEventFilter(this);
        QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { Check(t); });
    }

    void Remember() { m_last = m_edit->text(); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            m_last = m_edit->text();
        return false;
    }

private:
    void Check(const QString& t)
    {
        if (t.isEmpty() || t == QStringLiteral("+"))
            return;
        double v = 0;
        const bool ok = TryStrToFloat(t, v) && (!m_isAngle || (v >= -360 && v <= 360));
        if (ok) {
            return;
        }
        const QSignalBlocker block(m_edit);
        m_edit->setText(m_last);
    }
    QLineEdit* m_edit;
    bool m_isAngle;
    QString m_last;
};
} // namespace

TobjRotateFm::TobjRotateFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("objRotateFm"));
    setWindowTitle(QStringLiteral("对象旋转"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("基点X:")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("基点Y:")), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("角度:")), 2, 0);
    m_x = AddEdit(1, false);
    m_y = AddEdit(3, false);
    m_angle = AddEdit(2, true);
    grid->addWidget(m_x, 0, 1);
    grid->addWidget(m_y, 1, 1);
    grid->addWidget(m_angle, 2, 1);
    auto* ok = new QPushButton(QStringLiteral("确定(&O)"));
    auto* close = new QPushButton(QStringLiteral("关闭"));
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"));
    grid->addWidget(ok, 3, 0);
    grid->addWidget(close, 3, 1);
    grid->addWidget(help, 3, 2);
    connect(ok, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(close, &QPushButton::clicked, this, [this] { CloseClick(); });
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kDrawingHelp); });
}

QLineEdit* TobjRotateFm::AddEdit(int tag, bool isAngle)
{
    auto* e = new QLineEdit(this);
    e->setProperty("tag", tag);
    m_guards.append(new TNumberEditGuard(e, isAngle));
    return e;
}

void TobjRotateFm::FormInitialize(const TLine& line)
{
    const TUserDefPoint s = line.ExtractPoint(0), e = line.ExtractPoint(1);
    m_x->setText(FloatToStr(s.X));
    m_y->setText(FloatToStr(s.Y));
    const double angle = GetDistanceOfTwoPoint(s, e) < 1e-4 ? 0 : GetAngleOfTwoPoint(s, e) * 180 / std::numbers::pi;
    m_angle->setText(FloatToStr(angle));
    for (QObject* guard : m_guards)
        static_cast<TNumberEditGuard*>(guard)->Remember();
}

void TobjRotateFm::OkClick()
{
    double v = 0;
    RoatateAngle = TryStrToFloat(m_angle->text(), v) ? v : 0;
    basePoint.X = TryStrToFloat(m_x->text(), v) ? v : 0;
    basePoint.Y = TryStrToFloat(m_y->text(), v) ? v : 0;
    done(1);
}

void TobjRotateFm::CloseClick() { done(2); }

void TobjRotateFm::Run(const TLine& line, TUserDefPoint& base, double& angle, QWidget* parent)
{
    TobjRotateFm form(parent);
    form.FormInitialize(line);
    form.exec();
    base = form.basePoint;
    angle = form.RoatateAngle * std::numbers::pi / 180;
}
