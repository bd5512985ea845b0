#pragma once
// The one registry of the libraries' hand-written register/unregister pairs
// (renderers and editors by name, line symbols by kind, project upgrades):
// values under unique keys, kept in registration order. The registries live
// in the session (SessionSlot), so each run starts empty.
#include <QHash>
#include <QList>

#include <utility>

template <class Key, class Value>
class TRegistry
{
public:
    // Registers the value under the key; one registered before under it is
    // replaced and keeps its place in the order.
    void Register(const Key& key, Value value)
    {
        const auto it = m_values.find(key);
        if (it != m_values.end()) {
            *it = std::move(value);
            return;
        }
        m_values.insert(key, std::move(value));
        m_order.append(key);
    }
    // Removes the key; false when nothing was registered under it.
    bool Unregister(const Key& key)
    {
        if (!m_values.remove(key))
            return false;
        m_order.removeOne(key);
        return true;
    }
    // The value under the key, null when none. The pointer holds until the
    // registry next changes.
    const Value* Find(const Key& key) const
    {
        const auto it = m_values.constFind(key);
        return it == m_values.constEnd() ? nullptr : &*it;
    }
    bool Contains(const Key& key) const { return m_values.contains(key); }
    qsizetype Size() const { return m_order.size(); }
    bool IsEmpty() const { return m_order.isEmpty(); }
    void Clear()
    {
        m_values.clear();
        m_order.clear();
    }
    // The keys in registration order.
    const QList<Key>& Keys() const { return m_order; }
    // Calls f(key, value) for every entry in registration order.
    template <class F>
    void ForEach(F&& f) const
    {
        for (const Key& key : m_order)
            f(key, *m_values.constFind(key));
    }

private:
    QHash<Key, Value> m_values;
    QList<Key> m_order;
};
