#include "DenGaoXianFm.h"
#include "RouteHelp.h"

#include "forms/DialogSupport.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "records/ObjectKinds.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

TOLines BuildContourOlines(const QList<QStringList>& rows, const TLine& line0)
{
    TOLines o{line0};
    auto num = [](const QStringList& row, int c) { return StrToFloat(c < row.size() ? row[c].trimmed() : QString()); };
    for (qsizetype r = 0; r + 1 < rows.size(); ++r) {
        const TUserDefPoint a{num(rows[r], 1), num(rows[r], 0)}, b{num(rows[r + 1], 1), num(rows[r + 1], 0)};
        const double z1 = num(rows[r], 2), z2 = num(rows[r + 1], 2);
        TLine seg = GetLineFromTwoPoint(a, b);
        if (GetLineLength(seg) <= 1e-4)
            continue;
        seg.LineGroupUseType = kPolyLineKind;
        SetLineValue(seg, QStringLiteral("Z1="), z1);
        SetLineValue(seg, QStringLiteral("Z2="), z2);
        o.append(seg);
    }
    if (o.size() < 2)
        return {};
    SetLineValue(o[1], QStringLiteral("LineCount="), double(o.size() - 1));
    SetLineValue(o[1], QStringLiteral("DengGaoXian="), 1);
    SetOlinesUseTypeExceptTextAndArrow(kPolyLineKind, o);
    return o;
}

TdenGaoXianFm::TdenGaoXianFm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("等高线"));
    setObjectName(QStringLiteral("TdenGaoXianFm"));
    resize(586, 296);
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);
    auto* page1 = new QWidget;
    PageControl1->addTab(page1, QStringLiteral("表格参数"));
    auto* p1 = new QHBoxLayout(page1);
    StringGrid1 = new QTableWidget(1, 4, page1);
    StringGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("节点序号"), QStringLiteral("   N"), QStringLiteral("   E"), QStringLiteral("   Z")});
    StringGrid1->verticalHeader()->setVisible(false);
    p1->addWidget(StringGrid1, 3);
    auto* side = new QVBoxLayout;
    Button4 = new QPushButton(QStringLiteral("创建(&J)"), page1);
    side->addWidget(Button4);
    auto* h = new QGroupBox(QStringLiteral("高程"), page1);
    auto* hl = new QVBoxLayout(h);
    Edit1 = new QLineEdit(QStringLiteral("0"), h);
    Button1 = new QPushButton(QStringLiteral("高程修改(&G)"), h);
    hl->addWidget(Edit1);
    hl->addWidget(Button1);
    side->addWidget(h);
    side->addStretch();
    p1->addLayout(side, 1);
    RichEdit2 = new QTextEdit(this);
    RichEdit2->setReadOnly(true);
    PageControl1->addTab(RichEdit2, QStringLiteral("文本参数"));
    Button2 = new QPushButton(QStringLiteral("关闭(&C)"), this);
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"), this);
    root->addLayout(ButtonRow({Button2, help}));
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kRouteHelp); });

    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            ShowVertexText();
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
}

void TdenGaoXianFm::FormInitialize()
{
    if (Olines.isEmpty())
        return;
    line0 = Olines[0];
    const int n = int(Olines.size()) - 1;
    StringGrid1->setRowCount(n > 0 ? n + 1 : 0);
    auto set = [&](int row, const TUserDefPoint& p, double z) {
        const QString texts[] = {QStringLiteral(" 点号：") + QString::number(row), FloatToStr(p.Y), FloatToStr(p.X),
                                 FloatToStr(z)};
        for (int c = 0; c < 4; ++c)
            StringGrid1->setItem(row - 1, c, new QTableWidgetItem(texts[c]));
    };
    for (int i = 1; i <= n; ++i) {
        set(i, GetLineStartPoint(Olines[i]), GetLineValue(Olines[i], QStringLiteral("Z1=")));
        if (i == n)
            set(i + 1, GetLineEndPoint(Olines[i]), GetLineValue(Olines[i], QStringLiteral("Z2=")));
    }
}

void TdenGaoXianFm::ShowVertexText()
{
    QStringList lines;
    const int n = int(Olines.size()) - 1;
    auto add = [&](int i, const TUserDefPoint& p, double z) {
        lines << QStringLiteral("节点") + QString::number(i) + QStringLiteral(":   ") + FloatToStr(p.Y) +
                     QLatin1Char(',') + FloatToStr(p.X) + QLatin1Char(',') + FloatToStr(z);
    };
    for (int i = 1; i <= n; ++i) {
        add(i, GetLineStartPoint(Olines[i]), GetLineValue(Olines[i], QStringLiteral("Z1=")));
        if (i == n)
            add(i + 1, GetLineEndPoint(Olines[i]), GetLineValue(Olines[i], QStringLiteral("Z2=")));
    }
    RichEdit2->setPlainText(lines.join(QLatin1Char('\n')));
}

void TdenGaoXianFm::Button1Click()
{
    double z = 0;
    if (const QString why = NumberRefusalText(Edit1->text(), NumberEditCaption(Edit1));
        !why.isEmpty() || !TryStrToFloat(Edit1->text().trimmed(), z)) {
        ShowMessageBox(why);
        return;
    }
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        StringGrid1->setItem(r, 3, new QTableWidgetItem(FloatToStr(z)));
}

bool TdenGaoXianFm::Button4Click()
{
    QList<QStringList> rows;
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        QStringList row;
        for (int c = 1; c <= 3; ++c)
            row << (StringGrid1->item(r, c) ? StringGrid1->item(r, c)->text() : QString());
        rows << row;
    }
    try {
        const TOLines rebuilt = BuildContourOlines(rows, line0);
        if (rebuilt.size() < 2)
            return false;
        // Vertices beyond what the page holds would lose the contour line.
        if (Olines.size() > 1)
            ReplaceMylinesObjectChecked(Olines[1], rebuilt);
        else
            AppendOlinesToMylines(rebuilt);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
        return false;
    }
    RedrawMainWindow();
    accept();
    return true;
}
