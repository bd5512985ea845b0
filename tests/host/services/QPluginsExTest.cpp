#include "services/QPluginsEx.h"
#include "services/Serviceinitialize.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {
class ICounter
{
public:
    static inline const QUuid IID{"{0E5B7C2A-6D1F-4A3B-8C9E-1F2A3B4C5D6E}"};
    virtual ~ICounter() = default;
    virtual int Next() = 0;
};

class TCounter : public TJwService, public ICounter
{
public:
    void* QueryInterface(const QUuid& iid) override
    {
        if (void* p = QueryInterfaceOf<ICounter>(this, iid))
            return p;
        return TJwService::QueryInterface(iid);
    }
    int Next() override { return ++m_value; }

private:
    int m_value = 0;
};
} // namespace

TEST(ServiceTree, RegisterFindAndUnregisterByPath)
{
    auto counter = std::make_shared<TCounter>();
    EXPECT_EQ(counter->Name(), "JwService");
    RegisterServiceObjects("Services/TreeTest", {counter}); // without the leading "/"
    const QString path = "/Services/TreeTest/JwService";
    EXPECT_EQ(counter->Path(), path);

    EXPECT_EQ(GetServiceByPath(path), counter);
    EXPECT_EQ(GetServiceByPath("Services/TreeTest/JwService"), counter);
    std::shared_ptr<void> intf;
    EXPECT_TRUE(GetServiceByPathAndIID(path, ICounter::IID, intf));
    EXPECT_EQ(static_cast<ICounter*>(intf.get())->Next(), 1);
    EXPECT_FALSE(GetServiceByPathAndIID(path, QUuid::createUuid(), intf));
    EXPECT_FALSE(intf);
    EXPECT_EQ(GetPluginsManagerServices().ById(counter->Id()), counter);
    EXPECT_EQ(GetPluginsManagerServices().ById(ICounter::IID), counter);

    EXPECT_FALSE(GetServiceByPath("/Services/TreeTest/Nobody"));
    EXPECT_FALSE(GetServiceByPath("/Services/TreeTest/JwService/Deeper"));
    EXPECT_FALSE(GetServiceByPath(""));

    std::weak_ptr<TCounter> weak = counter;
    counter.reset();
    UnregisterServiceNames("/Services/TreeTest", {"JwService"});
    EXPECT_FALSE(GetServiceByPath(path));
    EXPECT_TRUE(weak.expired()) << "the tree owned the object until it was unregistered";
}

TEST(ServiceTree, ClassServiceGivesEachRequestItsOwnObject)
{
    RegisterServiceClass("/Services/ClassTest", "Counter", JwServiceClass<TCounter>());
    auto a = GetServiceByPathAndIID<ICounter>("/Services/ClassTest/Counter");
    auto b = GetServiceByPathAndIID<ICounter>("/Services/ClassTest/Counter");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->Next(), 1);
    EXPECT_EQ(a->Next(), 2);
    EXPECT_EQ(b->Next(), 1);

    std::weak_ptr<ICounter> weakA = a;
    a.reset();
    EXPECT_TRUE(weakA.expired()) << "freed with its last reference";
    EXPECT_FALSE(b->Next() == 0);

    // Without a class the service answers for itself.
    auto plain = std::make_shared<TJwRegisterService>(QUuid::createUuid(), TJwServiceClass(), "Plain");
    EXPECT_EQ(plain->GetInstance(), plain);
    UnregisterServiceNames("/Services/ClassTest", {"Counter"});
    EXPECT_FALSE(GetServiceByPathAndIID<ICounter>("/Services/ClassTest/Counter"));
}

TEST(ServiceTree, EveryInstanceGetsItsOwnId)
{
    TCounter a, b;
    EXPECT_FALSE(a.Id().isNull());
    EXPECT_NE(a.Id(), b.Id());
}

TEST(DateTimeText, FixedFormsWhateverTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(DateToStr(QDate(2024, 1, 2)), "2024/01/02");
    EXPECT_EQ(TimeToStr(QTime(13, 5, 9)), "13:05:09");
    EXPECT_EQ(TimeToStr(QTime(1, 2, 3)), "01:02:03");
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58))), "2024/12/31 23:59:58");
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2024, 12, 31), QTime(0, 0))), "2024/12/31");
    QLocale::setDefault(saved);
}

TEST(ServiceTree, LoadingNotificationCarriesItsParameters)
{
    TQNotifyManager& n = GetPluginsManagerServices().Notifies();
    const int id = n.IdByName("Loading");
    EXPECT_EQ(n.IdByName("Loading"), id);
    EXPECT_NE(n.IdByName("Other"), id);
    QVariantMap got;
    const int handle = n.Subscribe(id, [&](int, const QVariantMap& p) { got = p; });
    SendLoadingNotify(1, QStringLiteral("加载插件..."), 10);
    EXPECT_EQ(got.value("Status").toInt(), 1);
    EXPECT_EQ(got.value("Message").toString(), QStringLiteral("加载插件..."));
    EXPECT_EQ(got.value("Position").toInt(), 10);
    n.Unsubscribe(handle);
    SendLoadingNotify(100, "完成", 100);
    EXPECT_EQ(got.value("Status").toInt(), 1);
}
