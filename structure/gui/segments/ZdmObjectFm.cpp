#include "ZdmObjectFm.h"
#include "StructureHelp.h"
#include "forms/DialogSupport.h"

#include "bars/AppfForm.h"

#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

const int TZdmObjectFm::kEditOfParameter[17] = {6, 7, 1, 15, 11, 13, 14, 10, 2, 3, 5, 4, 9, 8, 17, 18, 16};

namespace {

// The profile and diaphragm messages have no caption.
bool Checked(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const EConvertError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, QString());
    }
    return false;
}

void ReplaceOnPage(const TOLines& o)
{
    TLines result;
    ReplaceOlinesInMylines(Mylines(), o, result);
    Mylines() = result;
}

} // namespace

QImage ZdmObjectPicture()
{
    const TOLines o = BuildZdmProfile(TZdmParameters(), false);
    QImage img(520, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const TUserDefRect box = TOlinesHelper::GetLimit(o);
    const double sx = 480 / (box.Right - box.Left), sy = 120 / (box.Top - box.Bottom);
    const auto map = [&](const TUserDefPoint& q) {
        return QPointF(20 + (q.X - box.Left) * sx, 30 + (box.Top - q.Y) * sy);
    };
    p.setPen(QPen(QColor(0, 0, 255), 1));
    for (qsizetype i = 1; i < o.size(); ++i)
        p.drawLine(map(GetLineStartPoint(o[i])), map(GetLineEndPoint(o[i])));
    p.setPen(Qt::black);
    p.drawText(QRectF(20, 4, 480, 20), Qt::AlignCenter, QStringLiteral("梁长 beamL"));
    p.drawText(QPointF(24, 30 + 3 * sy / 2), QStringLiteral("leftH"));
    p.drawText(QPointF(450, 30 + 6 * sy / 2), QStringLiteral("rightH"));
    p.drawText(QRectF(20, 175, 480, 20), Qt::AlignCenter, QStringLiteral("底缘曲线 y = h1 + (h2 - h1)(x/L)^m"));
    return img;
}

TZdmObjectFm::TZdmObjectFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("ZdmObjectFm"));
    setWindowTitle(QStringLiteral("纵断面图形对象"));
    auto* main = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap::fromImage(ZdmObjectPicture()));
    main->addWidget(Image1);
    auto* tabs = new QTabWidget(this);
    main->addWidget(tabs);

    auto* girder = new QWidget;
    auto* g = new QGridLayout(girder);
    const TZdmParameters defaults;
    const char16_t* labels[17] = {u"左端梁高:",   u"右端梁高:",     u"梁长:",       u"顶板厚度:",   u"底板厚度1:",
                                  u"底板厚度2:",  u"顶板梗肋高:",   u"底板梗肋高:", u"左端区长度:", u"左端过渡长度:",
                                  u"右端区长度:", u"右端过渡长度:", u"左端距顶:",   u"左端距底:",   u"右端距顶:",
                                  u"右端距底:",   u"底缘曲线密次："};
    TZdmParameters d = defaults;
    for (int i = 0; i < 17; ++i) {
        const int n = kEditOfParameter[i];
        m_edits[n] =
            NewEdit(girder, QStringLiteral("Edit%1").arg(n).toLatin1().constData(), FloatToStr(ZdmParameter(d, i)));
        g->addWidget(new QLabel(QString::fromUtf16(labels[i]), girder), i / 2, (i % 2) * 2);
        g->addWidget(m_edits[n], i / 2, (i % 2) * 2 + 1);
    }
    UpDown1Up = new QToolButton(girder);
    UpDown1Up->setObjectName(QStringLiteral("UpDown1Up"));
    UpDown1Up->setArrowType(Qt::UpArrow);
    UpDown1Down = new QToolButton(girder);
    UpDown1Down->setObjectName(QStringLiteral("UpDown1Down"));
    UpDown1Down->setArrowType(Qt::DownArrow);
    g->addWidget(UpDown1Up, 8, 2);
    g->addWidget(UpDown1Down, 8, 3);
    Button1 = NewButton(girder, "Button1", QStringLiteral("正向纵断面(&Z)"));
    Button4 = NewButton(girder, "Button4", QStringLiteral("逆向纵断面(&N)"));
    Button4->setProperty("tag", 1);
    Button6 = NewButton(girder, "Button6", QStringLiteral("单元节段线(&N)"));
    g->addWidget(Button1, 9, 0);
    g->addWidget(Button4, 9, 1);
    g->addWidget(Button6, 9, 2);
    tabs->addTab(girder, QStringLiteral("变截面梁段"));

    auto* diaphragm = new QWidget;
    auto* dl = new QVBoxLayout(diaphragm);
    auto* box = new QGroupBox(QStringLiteral("横隔板设置"), diaphragm);
    auto* bl = new QGridLayout(box);
    const std::pair<int, const char16_t*> dEdits[3] = {{12, u"到梁端距离:"}, {19, u"隔板宽度:"}, {20, u"梗肋宽度:"}};
    const char* dTexts[3] = {"12", "0.6", "0.5"};
    for (int i = 0; i < 3; ++i) {
        const int n = dEdits[i].first;
        m_edits[n] =
            NewEdit(box, QStringLiteral("Edit%1").arg(n).toLatin1().constData(), QString::fromLatin1(dTexts[i]));
        bl->addWidget(new QLabel(QString::fromUtf16(dEdits[i].second), box), i, 0);
        bl->addWidget(m_edits[n], i, 1);
    }
    Button7 = NewButton(box, "Button7", QStringLiteral("创建(&J)"));
    bl->addWidget(Button7, 3, 1);
    dl->addWidget(box);
    Button5 = NewButton(diaphragm, "Button5", QStringLiteral("创建截面组(&J)"));
    dl->addWidget(Button5);
    tabs->addTab(diaphragm, QStringLiteral("横隔板设置"));
    tabs->addTab(new QWidget, QStringLiteral("钢筋布置2"));

    Button3 = NewButton(this, "Button3", QStringLiteral("关闭(&C)"));
    Button2 = NewButton(this, "Button2", QStringLiteral("帮助(&H)"));
    QObject::connect(Button2, &QPushButton::clicked, this, [] { ShowFormHelp(kStructureHelp); });
    main->addLayout(ButtonRow({Button3, Button2}));

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(false); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button1Click(true); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button6Click(); }); });
    connect(UpDown1Up, &QToolButton::clicked, this, [this] { RunGuarded([this] { UpDown1Click(true); }); });
    connect(UpDown1Down, &QToolButton::clicked, this, [this] { RunGuarded([this] { UpDown1Click(false); }); });
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
}

void TZdmObjectFm::formInitialize()
{
    if (zdmOLines.size() < 2)
        return;
    TZdmParameters p = ReadZdmParameters(zdmOLines[1]);
    for (int i = 0; i < 17; ++i)
        m_edits[kEditOfParameter[i]]->setText(FloatToStr(ZdmParameter(p, i)));
}

void TZdmObjectFm::Button1Click(bool reversed)
{
    Checked([&] {
        TZdmParameters p;
        // The depths, the length and the exponent above 0; thicknesses,
        // zones and set-backs 0 or above.
        for (int i = 0; i < 17; ++i) {
            const bool positive = i <= 2 || i == 16;
            ZdmParameter(p, i) =
                FieldValue(m_edits[kEditOfParameter[i]], positive ? TFieldKind::Length : TFieldKind::Size);
        }
        TOLines o = BuildZdmProfile(p, reversed);
        if (zdmOLines.size() > 1) {
            // The new drawing on the old one: start on start while both deck
            // tops run the same way, else left end on left end, so that
            // turning the drawing round keeps it in place. Its diaphragms
            // are cut again.
            const TLine& old = zdmOLines[1];
            const bool oldReversed = GetLineEndPoint(old).X < GetLineStartPoint(old).X;
            const TUserDefPoint from = oldReversed == reversed ? GetLineStartPoint(o[1]) : ZdmDeckLeftEnd(o);
            const TUserDefPoint to = oldReversed == reversed ? GetLineStartPoint(old) : ZdmDeckLeftEnd(zdmOLines);
            o = MoveOlines(RecutZdmDiaphragms(o, old), from, to);
            o[0] = zdmOLines[0];
            ReplaceOnPage(o);
        } else {
            AppendOlinesToMylines(MoveOlines(o, {0, 0}, GetLineStartPoint(dirLine)));
        }
        accept();
        RedrawEditedPage();
    });
}

void TZdmObjectFm::Button7Click()
{
    Checked([&] {
        const double d = FieldValue(m_edits[12]), w = FieldValue(m_edits[19]), g = FieldValue(m_edits[20]);
        const TOLines o = CutZdmDiaphragm(zdmOLines, d, w, g);
        ReplaceOnPage(o);
        zdmOLines = o;
        RedrawEditedPage();
        accept();
    });
}

void TZdmObjectFm::Button6Click()
{
    TOLines verticals{TLine()};
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() == 2 && std::abs(GetLineStartPoint(o[1]).X - GetLineEndPoint(o[1]).X) <= 1e-6)
            verticals.append(o[1]);
    if (verticals.size() < 2) {
        ShowMessageBox(QStringLiteral("没有绘制竖向线段，操作失败！"), MB_OK | MB_ICONWARNING,
                       QStringLiteral("Tarvola 2017"));
        return;
    }
    const TOLines lines = ZdmSegmentLines(zdmOLines, verticals);
    if (lines.size() > 1)
        AppendOlinesToMylines(lines);
    RedrawEditedPage();
}

void TZdmObjectFm::UpDown1Click(bool up)
{
    QLineEdit* e = m_edits[16];
    e->setText(FloatToStr(FieldValue(e) + (up ? 0.1 : -0.1)));
}

void RunZdmObjectFmOnGuideLine(const TLine& guideLine)
{
    TZdmObjectFm fm(EditorParentWindow());
    fm.dirLine = guideLine;
    RunEditorForm(fm);
}

void InstallZdmObjectEditor()
{
    RegisterObjectEditor(QStringLiteral("TZdmObjectFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        return RunObjectEditorForm<TZdmObjectFm>([&](TZdmObjectFm& fm) {
            fm.zdmOLines = olines;
            fm.formInitialize();
        });
    });
}
