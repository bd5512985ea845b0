// Computing points of the tunnel section dialog taken from point annotations
// and from the measured contour, and the commands of the point grid.
#include "TunelSecFrm.h"

#include "forms/JwGridP.h"
#include "kernel/LineConstruct.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/CrossSectionP.h"

#include <QAction>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace {

bool HasPoint(const TOLines& points, const TUserDefPoint& p)
{
    for (qsizetype i = 1; i < points.size(); ++i)
        if (points[i].po.EqualsTo(p, 1e-4))
            return true;
    return false;
}

} // namespace

TOLines TTunelSecFrm::GetIndicatorLinePoints(const TOLines& section, const TOLines& current)
{
    TOLines out;
    const TOLinesSet found = ExtractCanUseOlinesSetInRange(kPointAnnotationKind, section);
    if (found.size() < 2) {
        ShowMessageBox(QStringLiteral("没有发现与该对象相交的指示线，定义失败！"));
        return out;
    }
    TOLines seen = current;
    for (qsizetype i = 1; i < found.size(); ++i) {
        if (found[i].size() < 2)
            continue;
        m_takenIndicators.append(found[i][1]);
        const TUserDefPoint p = found[i][1].ExtractPoint(0);
        if (HasPoint(seen, p))
            continue;
        const TLine circle = CreateCircleLine(p, 0.04);
        TOlinesHelper::AddLine(seen, circle);
        TOlinesHelper::AddLine(out, circle);
    }
    return out;
}

void TTunelSecFrm::AppendPoints(const TOLines& fresh, const QString& prefix)
{
    TOLines points = SavePtOlines();
    for (qsizetype i = 1; i < fresh.size(); ++i) {
        TLine l = fresh[i];
        const qsizetype index = std::max<qsizetype>(points.size(), 1);
        if (GetString(l.lineStr, QStringLiteral("PtName=")).isEmpty())
            Parse(l.lineStr, QStringLiteral("PtName="), prefix + QString::number(index));
        TOlinesHelper::AddLine(points, l);
    }
    Model().SetPtOlines(points);
    LoadPointGrid(points);
    RedrawMainWindow();
}

bool TTunelSecFrm::CollectPoints(int tag)
{
    if (tag == 100 || tag == 101) {
        if (tag == 100)
            ClearPoints();
        const TOLines fresh = GetIndicatorLinePoints(Olines, SavePtOlines());
        if (fresh.size() < 2)
            return false;
        AppendPoints(fresh, QStringLiteral("P"));
        return true;
    }
    if (tag == 102) {
        AppendContourPoints();
        return true;
    }
    if (IsMode)
        return false;
    // The vertices of the measured contour.
    const TOLines& c = TunelSecSingle.ActualMeasurement();
    TOLines current = SavePtOlines();
    TOLines fresh;
    for (qsizetype i = 1; i < c.size(); ++i)
        for (int e = 0; e < 2; ++e) {
            const TUserDefPoint v = c[i].ExtractPoint(e);
            if (HasPoint(current, v))
                continue;
            TLine circle = CreateCircleLine(v, 0.04);
            circle.tag1 = 100;
            TOlinesHelper::AddLine(current, circle);
            TOlinesHelper::AddLine(fresh, circle);
        }
    AppendPoints(fresh, QStringLiteral("D"));
    return fresh.size() > 1;
}

void TTunelSecFrm::SortPointRows(int col)
{
    QList<QStringList> rows;
    for (int r = 1; r < PointGrid->rowCount(); ++r)
        rows.append({PointGrid->Cell(0, r), PointGrid->Cell(1, r)});
    std::stable_sort(rows.begin(), rows.end(), [col](const QStringList& a, const QStringList& b) {
        // The index column sorts by number, so that 10 follows 9.
        if (col == 0)
            return a[0].toInt() < b[0].toInt();
        return a[1] < b[1];
    });
    for (int r = 1; r <= rows.size(); ++r) {
        PointGrid->SetCell(0, r, rows[r - 1][0]);
        PointGrid->SetCell(1, r, rows[r - 1][1]);
    }
}

void TTunelSecFrm::DefaultPointNames()
{
    for (int r = 1; r < PointGrid->rowCount(); ++r)
        PointGrid->SetCell(1, r, QStringLiteral("P") + PointGrid->Cell(0, r));
}

void TTunelSecFrm::DeletePointRow()
{
    const int r = PointGrid->currentRow();
    if (r >= 1 && r < PointGrid->rowCount())
        PointGrid->removeRow(r);
}

void TTunelSecFrm::BuildPointCommands()
{
    auto* pl = qobject_cast<QGridLayout*>(PointPage->layout());
    int r = pl->rowCount();
    const struct
    {
        const char16_t* caption;
        int tag;
    } collect[] = {{u"指示线点定义", 100}, {u"指示线点追加", 101}, {u"实测轮廓线点追加", 103}};
    for (const auto& b : collect) {
        auto* button = new QPushButton(QString::fromUtf16(b.caption), PointPage);
        button->setObjectName(button->text());
        const int tag = b.tag;
        connect(button, &QPushButton::clicked, this, [this, tag] { CollectPoints(tag); });
        pl->addWidget(button, r++, 0, 1, 2);
        if (tag == 103)
            MeasuredPointsButton = button;
    }
    auto* sortButton = new QPushButton(QStringLiteral("按点名排序"), PointPage);
    sortButton->setObjectName(sortButton->text());
    connect(sortButton, &QPushButton::clicked, this, [this] { SortPointRows(1); });
    pl->addWidget(sortButton, r++, 0, 1, 2);

    // The grid's menu.
    auto* menu = new QMenu(PointGrid);
    const struct
    {
        const char16_t* caption;
        QKeySequence key;
        std::function<void()> run;
    } items[] = {{u"按点名排序", {}, [this] { SortPointRows(1); }},
                 {u"恢复原顺序", {}, [this] { SortPointRows(0); }},
                 {u"默认点名", {}, [this] { DefaultPointNames(); }},
                 {u"删除点", {}, [this] { DeletePointRow(); }},
                 {u"复制", QKeySequence(QStringLiteral("Ctrl+C")), [this] { PointGrid->JwCopy(); }},
                 {u"粘贴", QKeySequence(QStringLiteral("Ctrl+V")), [this] { PointGrid->JwPaste(); }},
                 {u"计算点清空", {}, [this] { ClearPoints(); }}};
    for (const auto& it : items) {
        QAction* a = menu->addAction(QString::fromUtf16(it.caption));
        a->setObjectName(a->text());
        a->setShortcut(it.key);
        a->setShortcutContext(Qt::WidgetShortcut);
        PointGrid->addAction(a);
        connect(a, &QAction::triggered, this, it.run);
    }
    PointGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PointGrid, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(PointGrid->viewport()->mapToGlobal(p)); });
    // Annotations used leave the page only with the section that holds their points.
    connect(this, &QDialog::accepted, this, [this] {
        for (const TLine& l : m_takenIndicators)
            DeleteMylinesOlinesOfLine(l);
        if (!m_takenIndicators.isEmpty())
            RedrawMainWindow();
        m_takenIndicators.clear();
    });
}
