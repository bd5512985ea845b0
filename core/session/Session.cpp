#include "session/Session.h"

#include <atomic>

namespace {

std::atomic<quint64> nextSerial{1};

// The sessions made and not yet destroyed, the current one on top.
std::mutex& StackLock()
{
    static std::mutex lock;
    return lock;
}
std::atomic<TSession*> current{nullptr};

} // namespace

TSession::TSession() : m_serial(nextSerial++), m_stacked(true)
{
    const std::lock_guard guard(StackLock());
    m_previous = current.load();
    current.store(this);
}

TSession::TSession(TDefaultTag) : m_serial(nextSerial++), m_stacked(false) {}

TSession::~TSession()
{
    if (m_stacked) {
        const std::lock_guard guard(StackLock());
        if (current.load() == this) {
            current.store(m_previous);
        } else {
            // Destroyed out of order: the session made on top of this one
            // falls back to the one below.
            for (TSession* s = current.load(); s; s = s->m_previous)
                if (s->m_previous == this) {
                    s->m_previous = m_previous;
                    break;
                }
        }
    }
    const std::lock_guard guard(m_lock);
    while (!m_order.empty())
        m_order.pop_back();
    m_slots.clear();
}

TSession& TSession::Current()
{
    if (TSession* s = current.load())
        return *s;
    static TSession process{TDefaultTag()};
    return process;
}

TSession::IHolder* TSession::FindOrAdd(const std::type_index& type, TMake make)
{
    const std::lock_guard guard(m_lock);
    const auto it = m_slots.find(type);
    if (it != m_slots.end())
        return it->second;
    std::unique_ptr<IHolder> made = make();
    IHolder* slot = made.get();
    m_order.push_back(std::move(made));
    m_slots.emplace(type, slot);
    return slot;
}
