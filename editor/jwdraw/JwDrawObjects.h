#pragma once
// The object manager of one drawing control: objects under handles with
// cached extents, drawing of what is in view, point and rectangle picks, the
// selection, and the object types users register for their kinds.
#include "jwdraw/JwDrawTool.h"

#include <QHash>

class TJwDrawObjects;

// Selected handles in the order they were selected, each once.
class TSelectList
{
public:
    int AddOrSet(uint32_t value);
    int IndexOf(uint32_t value) const { return int(m_items.indexOf(value)); }
    int Count() const { return int(m_items.size()); }
    uint32_t Get(int index) const;
    void Clear() { m_items.clear(); }
    const TJwHandleList& Items() const { return m_items; }

private:
    TJwHandleList m_items;
};

class TJwDrawSelect : public TJwObject, public IJwDrawSelect
{
public:
    explicit TJwDrawSelect(TJwDrawObjects* parent) : m_parent(parent) {}

    uint32_t GetItemsHandle(int index) const override { return m_list.Get(index); }
    int GetCount() const override { return m_list.Count(); }
    TJwDrawObject GetItems(int aIndex) const override;
    TJwHandleList GetItemsHandleList() const override { return m_list.Items(); }

    int IndexOf(uint32_t entity) const { return m_list.IndexOf(entity); }
    // False when the selection was empty already.
    bool RemoveAll(bool aRaiseEvent);
    uint32_t PickByPoint(const TUserDefPoint& aPoint, bool aForce);
    TJwHandleList PickByRect(const TUserDefRect& aRect, bool aCrossingMode, bool aForce);

    bool MulitSelect = false;
    TJwDrawObjectsEvent OnAddEntities;
    TJwDrawObjectsEvent OnRemoveEntities;
    TJwNotifyEvent OnRemoveAll;

private:
    TSelectList m_list;
    TJwDrawObjects* m_parent;
};

// Base of the object types users register: does nothing itself.
class TJwBaseObjectType : public TJwObject, public IJwObjectType
{
public:
    void SetAxis(const IJwAxisPtr& value) override { FJwAxis = value; }
    void SetDrawTool(const IJwDrawToolPtr& value) override { FJwDrawTool = value; }
    void Draw(const TJwDrawObject&, TJwCanvas*, bool, bool& handle) override { handle = false; }
    bool Pick(const TJwDrawObject&, const TUserDefPoint&, bool&) override { return true; }
    bool Reserved(const TJwDrawObject&, const TUserDefPoint&, bool&) override { return true; }
    TUserDefRect CalculateLimit(const TOLines&, bool& handle) override
    {
        handle = false;
        return {};
    }
    bool NeedCalculateLimit() override { return false; }

protected:
    IJwAxisPtr FJwAxis;
    IJwDrawToolPtr FJwDrawTool;
};

class TJwDrawObjects : public TJwObject, public IJwObjectsManger
{
public:
    // `parent` (not owned) redraws after a cleared selection and gives the canvas.
    explicit TJwDrawObjects(IJwDraw* parent);
    ~TJwDrawObjects() override;

    uint32_t AppendObject(const TOLines& olines) override;
    TJwHandleList AppendObjectList(const TOLinesSet& olinesSet) override;
    uint32_t InsertdObject(int aIndex, const TOLines& olines) override;
    bool RemoveObjectAt(int) override { return false; }
    bool RemoveObject(uint32_t) override { return false; }
    bool RemoveObjectList(const TJwHandleList&) override { return false; }
    int IndexOfObject(uint32_t aHandle) const override;
    // Empties the list and the selection: handles start again at 1, so no
    // handle of a removed object may stay selected.
    void Clear() override;
    void ClearObjectTypes() override { m_types.clear(); }
    void RegisterObjectType(const IJwObjectTypePtr& iDraw, int funType) override;
    void SetJwDrawToolClass(const TDrawToolClass& aClass) override;
    IJwAxisPtr GetAxis() const override { return m_axis; }
    TJwCanvas* GetCanvas() const override { return m_canvas; }
    void SetObjectOlines(int index, const TOLines& olines) override;
    bool GetMulitSelect() const override { return m_select->MulitSelect; }
    void SetMulitSelect(bool value) override { m_select->MulitSelect = value; }
    uint32_t PickEntity(const TUserDefPoint& aPoint, bool aForce) override;
    TJwHandleList PickEntity(const TUserDefRect& aRect, bool aCrossingMode, bool aForce) override;
    bool RemoveAll(bool aRaiseEvent) override { return m_select->RemoveAll(aRaiseEvent); }
    bool ClearSelected() override;
    TJwDrawObject GetDrawObject(uint32_t aHandle) const override;
    int GetSelectedCount() const override { return m_select->GetCount(); }
    TJwDrawObject GetSelectedItem(int index) const override { return m_select->GetItems(index); }
    TJwDrawObject* GetSelectedItemRef(int index) override;
    void SetSelectedItem(int index, const TJwDrawObject& value) override;
    IJwDrawSelectPtr GetSelection() const override { return m_select; }

    // Draws the objects in view, in list order, on the canvas.
    void Draw();
    // Union of the limits of all objects; false (rect untouched) for none.
    bool ExtractLimite(TUserDefRect& rect) const;
    void SetCanvas(TJwCanvas* canvas);
    int SelectExp() const { return m_selectExp; }
    void SetSelectExp(int v) { m_selectExp = v; }
    const QList<TJwDrawObject>& ObjectList() const { return m_list; }
    const IJwDrawToolPtr& DrawTool() const { return m_tool; }
    IJwDraw* Parent() const { return m_parent; }
    void SetParent(IJwDraw* p) { m_parent = p; }

    TJwObjectNotifyEvent OnObjectListChange;

    // The hit at a point (topmost first) and the objects caught by a
    // rectangle, in list order; the selection is not changed.
    uint32_t HitByPoint(const TUserDefPoint& aPoint);
    TJwHandleList HitByRect(const TUserDefRect& aRect, bool aCrossingMode);

protected:
    virtual void DoObjectListChange(const TJwDrawObject& item, TJwObjectNotification action);

private:
    TJwDrawObject MakeDrawObject(const TOLines& olines);
    IJwObjectTypePtr TypeOf(int funType) const { return m_types.value(funType); }
    uint32_t NewHandle() { return ++m_canUseHandle; }

    IJwDraw* m_parent;
    uint32_t m_canUseHandle = 0;
    int m_selectExp = 10;
    QList<TJwDrawObject> m_list;
    QHash<int, IJwObjectTypePtr> m_types;
    std::shared_ptr<TJwDrawSelect> m_select;
    IJwDrawToolPtr m_tool;
    IJwAxisPtr m_axis;
    TJwCanvas* m_canvas = nullptr;
    TDrawToolClass m_toolClass;
};
