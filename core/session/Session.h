#pragma once
// The program's session: the one owner of the hook slots and registries that
// the libraries fill when they are installed (the drawing window's hooks, the
// route's stake hooks, the renderers and editors of the kinds, ...). Each slot
// is an object of its own type, made when it is first asked for and destroyed
// with the session, so that one run of the program, or one test process,
// starts with empty slots and leaves nothing behind.
//
// The program makes its session at start-up and destroys it at the end; the
// test programs make one per process. A session made while another is
// current stands in for it until it goes. Without any session (a library's
// static initialisation) the slots live in a default session of the process,
// so an accessor always works.
#include <QtGlobal>

#include <memory>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class TSession
{
public:
    // Becomes the current session.
    TSession();
    // The session current before this one becomes current again; then the
    // slots are destroyed, last made first.
    ~TSession();
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    // The session whose slots the accessors use: the one made last and still
    // alive, else the default session of the process.
    static TSession& Current();

    // The slot of type T, value-initialised when first asked for. Its address
    // stays the same for the session's life.
    template <class T>
    T& Slot()
    {
        return static_cast<THolder<T>*>(FindOrAdd(typeid(T), [] { return MakeHolder<T>(); }))->Value;
    }

    // A number of its own for every session the process makes.
    quint64 Serial() const { return m_serial; }

private:
    struct IHolder
    {
        virtual ~IHolder() = default;
    };
    template <class T>
    struct THolder : IHolder
    {
        T Value{};
    };
    template <class T>
    static std::unique_ptr<IHolder> MakeHolder()
    {
        return std::make_unique<THolder<T>>();
    }
    using TMake = std::unique_ptr<IHolder> (*)();

    struct TDefaultTag
    {};
    explicit TSession(TDefaultTag);
    IHolder* FindOrAdd(const std::type_index& type, TMake make);

    // Slots may ask for other slots while they are made.
    std::recursive_mutex m_lock;
    std::unordered_map<std::type_index, IHolder*> m_slots;
    std::vector<std::unique_ptr<IHolder>> m_order;
    TSession* m_previous = nullptr;
    quint64 m_serial;
    bool m_stacked;
};

// The slot of type T of the current session. Each thread remembers the slot
// it found last, so a hot accessor costs a comparison while the session stays.
template <class T>
T& SessionSlot()
{
    TSession& session = TSession::Current();
    struct TCache
    {
        quint64 Serial = 0;
        T* Slot = nullptr;
    };
    thread_local TCache cache;
    if (cache.Serial != session.Serial()) {
        cache.Slot = &session.Slot<T>();
        cache.Serial = session.Serial();
    }
    return *cache.Slot;
}
