#include "FuncCommon.h"

#include "DastrelP.h"
#include "DudOzaDates.h"
#include "explorer/DudOzaMsgPack.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"

#include <QDateTimeEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
int CompareCoord(double a, double b) { return std::fabs(a - b) <= 1e-6 ? 0 : (a < b ? -1 : 1); }

QByteArray StoredPlan(TDudOzalore* doz)
{
    TDudOzaGridData g;
    if (doz->GetMsgPack()->RestoreGrid(kProcessGridId, &g, nullptr) != 0)
        return {};
    return SaveGridToStream(g);
}
} // namespace

void SortByDirection(std::vector<TObjectRec>& list, int direction)
{
    std::sort(list.begin(), list.end(), [direction](const TObjectRec& a, const TObjectRec& b) {
        switch (direction) {
        case 0: return CompareCoord(a.CenPt.Y, b.CenPt.Y) < 0;
        case 1: return CompareCoord(a.CenPt.Y, b.CenPt.Y) > 0;
        case 3: return CompareCoord(a.CenPt.X, b.CenPt.X) > 0;
        default: return CompareCoord(a.CenPt.X, b.CenPt.X) < 0;
        }
    });
}

void SortByName(std::vector<TObjectRec>& list, bool ascending)
{
    std::stable_sort(list.begin(), list.end(), [ascending](const TObjectRec& a, const TObjectRec& b) {
        const int c = QString::compare(a.Name, b.Name, Qt::CaseSensitive);
        return ascending ? c < 0 : c > 0;
    });
}

void ShiftPlan(IDudOzaGrid* grid, double shift, double now)
{
    for (int r = 1; r < grid->RowCount(); ++r) {
        double s = now, e = now;
        TryTextToDateTime(grid->Cell(2, r), s);
        TryTextToDateTime(grid->Cell(4, r), e);
        s += shift;
        e += shift;
        grid->SetCell(2, r, DateNumberToText(s));
        grid->SetCell(4, r, DateNumberToText(e));
        grid->SetCell(3, r, QString::number(DaysBetween(std::floor(s), std::floor(e))));
    }
}

bool PlanObjects(const IDudOzaGrid& templ, double start, int interval, double now,
                 const std::function<void(int index, const IDudOzaGrid& plan)>& store, int count)
{
    if (templ.RowCount() < 2)
        return false;
    double t0 = 0, t1 = 0;
    PlanSpan(&templ, t0, t1);
    if (t0 >= kMaxDateTime || t1 <= kMinDateTime)
        return false;
    TDudOzaGridData plan;
    CopyGrid(templ, plan);
    double d = start, p = t0, e = t1;
    for (int i = 0; i < count; ++i) {
        const double shift = d - p;
        ShiftPlan(&plan, shift, now);
        store(i, plan);
        p = d;
        e += shift;
        d = e + interval;
    }
    return true;
}

// ---- the page base ------------------------------------------------------------

TFuncPageBase::TFuncPageBase(QWidget* parent) : QWidget(parent)
{
    ListBox1 = new QListWidget(this);
    AdvStringGrid1 = new TJwAdvGrid(this);
    m_grid = std::make_unique<TPageGrid>(AdvStringGrid1);
    m_grid->SetOnEditCellDone([this](int col, int row) { ProcessGridEditDone(m_grid.get(), col, row); });
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) { SelectRecord(row); });
}

TFuncPageBase::~TFuncPageBase() { m_grid.reset(); }

std::unique_ptr<TDudOzalore> TFuncPageBase::NewExplorer(const TOLines& lines) const
{
    TDudOzalore* bound = Bound();
    if (!bound)
        return nullptr;
    std::unique_ptr<TDudOzalore> doz = bound->CreateNew();
    doz->LoadFromOlines(lines, false);
    return doz;
}

void TFuncPageBase::ArrangePage(const QString& note, QLayout* side)
{
    auto* row = new QHBoxLayout;
    row->addLayout(side);
    row->addWidget(AdvStringGrid1, 1);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(note, this));
    l->addLayout(row, 1);
}

TOLinesSet TFuncPageBase::StartGroup(QDateTimeEdit* picker, int& id)
{
    picker->setDateTime(QDateTime::currentDateTime());
    id = -1;
    TDudOzalore* bound = Bound();
    return bound ? bound->ExtractOlinesSetByNearRectOfOlines(id, QStringLiteral("ObjectType="), 0)
                 : TOLinesSet{TOLines()};
}

void TFuncPageBase::AddRecord(const TOLines& o, bool isSelf)
{
    TObjectRec rec;
    rec.IsSelf = isSelf;
    rec.Data = o;
    const TUserDefRect r = TOlinesHelper::GetLimit(o);
    rec.CenPt = TUserDefPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    rec.DudOza = NewExplorer(o);
    if (!rec.DudOza)
        return;
    rec.Name = GetString(rec.DudOza->PropertyStr, QStringLiteral("Name="));
    ObjectList.push_back(std::move(rec));
}

void TFuncPageBase::StoreShownGrid()
{
    if (FDudOza)
        FDudOza->GetMsgPack()->SaveGrid(kProcessGridId, m_grid.get());
}

void TFuncPageBase::ShowGridOf(TDudOzalore* doz)
{
    FDudOza = doz;
    GridOption = doz ? doz->GetObjectType()->GetGridOption(kProcessGridId) : nullptr;
    if (doz)
        doz->GetMsgPack()->RestoreGrid(kProcessGridId, m_grid.get(), GridOption);
    m_grid->ApplyEditors(GridOption);
}

void TFuncPageBase::SelectRecord(int index)
{
    if (index < 0 || index >= int(ObjectList.size()))
        return;
    StoreShownGrid();
    ShowGridOf(ObjectList[size_t(index)].DudOza.get());
}

void TFuncPageBase::SaveAll()
{
    TDudOzalore* bound = Bound();
    if (ObjectList.empty() || !bound)
        return;
    StoreShownGrid();
    for (TObjectRec& rec : ObjectList) {
        if (!rec.DudOza || rec.Data.size() < 2)
            continue;
        if (rec.IsSelf) {
            // The window's own object: its new plan goes into the window's
            // explorer, which the window saves with the property page.
            const QByteArray plan = StoredPlan(rec.DudOza.get());
            if (plan != StoredPlan(bound)) {
                TDudOzaGridData g;
                rec.DudOza->GetMsgPack()->RestoreGrid(kProcessGridId, &g, nullptr);
                bound->SaveGrid(kProcessGridId, &g);
                if (auto* dastrel = dynamic_cast<TDastrel*>(ParentPlugin))
                    dastrel->KeepPagePlan();
            }
            continue;
        }
        // The object's summary follows its new plan, as if it had been
        // saved in its own window.
        WriteProgressSummary(rec.DudOza.get());
        bound->ReplaceOlinesByLineInMylins(rec.Data[1], rec.DudOza->SaveToOlines());
    }
    if (auto* dlg = qobject_cast<QDialog*>(window()))
        dlg->accept();
}
