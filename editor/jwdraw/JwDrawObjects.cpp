#include "JwDrawObjects.h"

#include "jwdraw/JwDrawAxis.h"
#include "records/TarvolaError.h"

int TSelectList::AddOrSet(uint32_t value)
{
    const int i = IndexOf(value);
    if (i >= 0)
        return i;
    m_items.append(value);
    return Count() - 1;
}

uint32_t TSelectList::Get(int index) const
{
    if (index < 0 || index >= Count())
        throw EArgumentOutOfRange(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_items[index];
}

TJwDrawObject TJwDrawSelect::GetItems(int aIndex) const
{
    if (!m_parent || aIndex < 0 || aIndex >= GetCount())
        return {};
    return m_parent->GetDrawObject(m_list.Get(aIndex));
}

bool TJwDrawSelect::RemoveAll(bool aRaiseEvent)
{
    if (m_list.Count() == 0)
        return false;
    m_list.Clear();
    if (aRaiseEvent && OnRemoveAll)
        OnRemoveAll(this);
    return true;
}

uint32_t TJwDrawSelect::PickByPoint(const TUserDefPoint& aPoint, bool)
{
    if (!m_parent)
        return 0;
    const uint32_t h = m_parent->HitByPoint(aPoint);
    if (h != 0) {
        if (!MulitSelect)
            m_list.Clear();
        m_list.AddOrSet(h);
    }
    return h;
}

TJwHandleList TJwDrawSelect::PickByRect(const TUserDefRect& aRect, bool aCrossingMode, bool)
{
    if (!m_parent)
        return {};
    const TJwHandleList r = m_parent->HitByRect(aRect, aCrossingMode);
    if (!r.isEmpty()) {
        if (!MulitSelect)
            m_list.Clear();
        for (uint32_t h : r)
            m_list.AddOrSet(h);
    }
    return r;
}

TJwDrawObjects::TJwDrawObjects(IJwDraw* parent) : m_parent(parent)
{
    m_tool = TJwDrawToolManager::GetDefaultDrawToolClass()();
    auto axis = std::make_shared<TJwAxis>();
    m_axis = axis;
    m_tool->SetAxis(m_axis);
    m_canvas = parent ? parent->GetJwCanvas() : nullptr;
    m_tool->SetCanvas(m_canvas);
    m_select = std::make_shared<TJwDrawSelect>(this);
}

TJwDrawObjects::~TJwDrawObjects()
{
    m_list.clear();
    m_types.clear();
}

void TJwDrawObjects::SetCanvas(TJwCanvas* canvas)
{
    m_canvas = canvas;
    m_tool->SetCanvas(canvas);
}

void TJwDrawObjects::DoObjectListChange(const TJwDrawObject& item, TJwObjectNotification action)
{
    if (OnObjectListChange)
        OnObjectListChange(this, item, action);
}

TJwDrawObject TJwDrawObjects::MakeDrawObject(const TOLines& olines)
{
    TJwDrawObject rec;
    // Element 0 is the header: an object needs at least one line of its own.
    if (olines.size() < 2)
        return rec;
    rec.FunType = olines[1].LineGroupUseType;
    rec.Data = olines;
    bool handle = false;
    if (const IJwObjectTypePtr t = TypeOf(rec.FunType)) {
        handle = true;
        rec.Limit = t->CalculateLimit(olines, handle);
    }
    if (!handle)
        rec.Limit = m_tool->CalculateGeneralOLinesLimit(olines);
    return rec;
}

uint32_t TJwDrawObjects::AppendObject(const TOLines& olines)
{
    TJwDrawObject rec = MakeDrawObject(olines);
    if (rec.Data.isEmpty())
        return 0;
    rec.Handle = NewHandle();
    m_list.append(rec);
    DoObjectListChange(rec, rnAdd);
    return rec.Handle;
}

TJwHandleList TJwDrawObjects::AppendObjectList(const TOLinesSet& olinesSet)
{
    TJwHandleList handles;
    TJwDrawObject last;
    for (qsizetype k = 1; k < olinesSet.size(); ++k) {
        TJwDrawObject rec = MakeDrawObject(olinesSet[k]);
        if (rec.Data.isEmpty())
            continue;
        rec.Handle = NewHandle();
        m_list.append(rec);
        handles.append(rec.Handle);
        last = rec;
    }
    if (!handles.isEmpty())
        DoObjectListChange(last, rnAdd);
    return handles;
}

uint32_t TJwDrawObjects::InsertdObject(int aIndex, const TOLines& olines)
{
    TJwDrawObject rec = MakeDrawObject(olines);
    if (rec.Data.isEmpty())
        return 0;
    rec.Handle = NewHandle();
    const int count = int(m_list.size());
    const int pos = aIndex < 0 ? count + aIndex : aIndex;
    if (pos < 0 || pos > count)
        return 0;
    m_list.insert(pos, rec);
    DoObjectListChange(rec, rnAdd);
    return rec.Handle;
}

int TJwDrawObjects::IndexOfObject(uint32_t aHandle) const
{
    for (int i = 0; i < m_list.size(); ++i)
        if (m_list[i].Handle == aHandle)
            return i;
    return -1;
}

void TJwDrawObjects::Clear()
{
    m_list.clear();
    m_canUseHandle = 0;
    m_select->RemoveAll(false);
    DoObjectListChange(TJwDrawObject{}, rnRemovedAll);
}

void TJwDrawObjects::RegisterObjectType(const IJwObjectTypePtr& iDraw, int funType)
{
    if (m_types.contains(funType))
        throw TarvolaError(QStringLiteral("对象类型%1已经存在").arg(funType));
    m_types.insert(funType, iDraw);
    if (iDraw) {
        iDraw->SetAxis(m_axis);
        iDraw->SetDrawTool(m_tool);
    }
}

void TJwDrawObjects::SetJwDrawToolClass(const TDrawToolClass& aClass)
{
    if (!aClass)
        return;
    m_toolClass = aClass;
    m_tool = aClass();
    m_tool->SetAxis(m_axis);
    m_tool->SetCanvas(m_canvas);
}

void TJwDrawObjects::SetObjectOlines(int index, const TOLines& olines)
{
    if (index < 0 || index >= m_list.size())
        return;
    TJwDrawObject& rec = m_list[index];
    const TJwDrawObject fresh = MakeDrawObject(olines);
    // The edited object is drawn and picked by its new lines: extent and kind
    // follow them. An empty array is no object and leaves the record as it was.
    if (fresh.Data.isEmpty())
        return;
    rec.Data = fresh.Data;
    rec.Limit = fresh.Limit;
    rec.FunType = fresh.FunType;
    DoObjectListChange(rec, rnEdit);
}

uint32_t TJwDrawObjects::HitByPoint(const TUserDefPoint& aPoint)
{
    for (qsizetype i = m_list.size() - 1; i >= 0; --i) {
        const TJwDrawObject& item = m_list[i];
        bool handle = false;
        bool hit = false;
        if (const IJwObjectTypePtr t = TypeOf(item.FunType))
            hit = t->Pick(item, aPoint, handle);
        if (!handle)
            hit = m_tool->PickOlines(aPoint, m_selectExp, item);
        if (hit)
            return item.Handle;
    }
    return 0;
}

TJwHandleList TJwDrawObjects::HitByRect(const TUserDefRect& aRect, bool aCrossingMode)
{
    TJwHandleList out;
    for (const TJwDrawObject& item : m_list)
        if (m_tool->PickOlines(aRect, aCrossingMode, item))
            out.append(item.Handle);
    return out;
}

uint32_t TJwDrawObjects::PickEntity(const TUserDefPoint& aPoint, bool aForce)
{
    return m_select->PickByPoint(aPoint, aForce);
}

TJwHandleList TJwDrawObjects::PickEntity(const TUserDefRect& aRect, bool aCrossingMode, bool aForce)
{
    return m_select->PickByRect(aRect, aCrossingMode, aForce);
}

bool TJwDrawObjects::ClearSelected()
{
    const bool r = m_select->RemoveAll(true);
    if (m_parent)
        m_parent->ReDraw();
    return r;
}

TJwDrawObject TJwDrawObjects::GetDrawObject(uint32_t aHandle) const
{
    const int i = IndexOfObject(aHandle);
    return i < 0 ? TJwDrawObject{} : m_list[i];
}

TJwDrawObject* TJwDrawObjects::GetSelectedItemRef(int index)
{
    const int i = IndexOfObject(m_select->GetItemsHandle(index));
    return i < 0 ? nullptr : &m_list[i];
}

void TJwDrawObjects::SetSelectedItem(int index, const TJwDrawObject& value)
{
    const int i = IndexOfObject(m_select->GetItemsHandle(index));
    if (i >= 0)
        m_list[i] = value;
}

void TJwDrawObjects::Draw()
{
    if (!m_canvas)
        return;
    m_tool->SetCanvas(m_canvas);
    const TUserDefRect view = m_axis->GetLimRect();
    for (TJwDrawObject& item : m_list) {
        const IJwObjectTypePtr t = TypeOf(item.FunType);
        const bool selected = m_select->IndexOf(item.Handle) >= 0;
        TUserDefRect limit = item.Limit;
        if (t && t->NeedCalculateLimit()) {
            bool handle = true;
            limit = t->CalculateLimit(item.Data, handle);
            if (!handle)
                limit = m_tool->CalculateGeneralOLinesLimit(item.Data);
            item.Limit = limit;
        }
        if (!limit.IntersectsWith(view))
            continue;
        if (t) {
            bool handle = true;
            t->Draw(item, m_canvas, selected, handle);
            if (handle)
                continue;
        }
        m_tool->DrawGeneralOlines(m_canvas, item, selected);
    }
}

bool TJwDrawObjects::ExtractLimite(TUserDefRect& rect) const
{
    if (m_list.isEmpty())
        return false;
    rect = m_list.first().Limit;
    for (const TJwDrawObject& item : m_list)
        rect.Union(item.Limit, false);
    return true;
}
