// The local named-pipe client against a listener of the test's own.
#include "pipe/JwNamedPipe.h"

#include "records/TarvolaError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>
#include <QUuid>
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

namespace {

QString UniqueName() { return QStringLiteral("tarvola-pipe-") + QUuid::createUuid().toString(QUuid::WithoutBraces); }

class PipeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        name = UniqueName();
        ASSERT_TRUE(server.listen(name));
    }
    // The server's side of the client's connection.
    QLocalSocket* Accept()
    {
        if (!peer) {
            EXPECT_TRUE(server.waitForNewConnection(2000));
            peer = server.nextPendingConnection();
        }
        return peer;
    }
    // Everything the client wrote until it closed.
    QByteArray ReadAll()
    {
        QLocalSocket* s = Accept();
        if (!s)
            return {};
        QByteArray got;
        while (s->waitForReadyRead(500) || s->bytesAvailable() > 0)
            got += s->readAll();
        return got;
    }
    QString name;
    QLocalServer server;
    QLocalSocket* peer = nullptr;
};

TEST_F(PipeTest, PostsBytesUnchangedAndTextsAsUtf16)
{
    QByteArray sent;
    {
        TQNamedPipeClient c(name);
        EXPECT_EQ(c.Name(), QStringLiteral("\\\\.\\pipe\\") + name);
        c.AfterSentData = [&](TQNamedPipe* p, const char* d, int n) {
            EXPECT_EQ(p, &c);
            sent += QByteArray(d, n);
        };
        c.Post(QByteArray("ab\0c", 4));
        c.Post(QStringLiteral("A梁"));
        EXPECT_EQ(c.SentBytes(), 8);
        EXPECT_NE(c.Handle(), 0);
    }
    const QByteArray expected("ab\0cA\0\x81\x68", 8); // 梁 is U+6881
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(ReadAll(), expected);
}

TEST_F(PipeTest, WaitingModeAndReadingMode)
{
    TQNamedPipeClient c(name);
    int deliveries = 0;
    c.AfterRecvData = [&](TQNamedPipe*, const char*, int) { ++deliveries; };
    c.SetInWaiting(true);
    c.Open();
    EXPECT_TRUE(c.Active());
    EXPECT_FALSE(c.ReadThreadRunning());
    // No reply within the wait: an empty answer, soon.
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(c.Send(QByteArray("ping")).isEmpty());
    EXPECT_LT(t.elapsed(), 1000);
    // A reply waiting already is the answer.
    QLocalSocket* s = Accept();
    ASSERT_NE(s, nullptr);
    s->write("pong");
    s->waitForBytesWritten(1000);
    c.TimeOut = 1000;
    EXPECT_EQ(c.Send(QByteArray("again")), QByteArray("pong"));
    EXPECT_EQ(c.RecvBytes(), 4);
    EXPECT_EQ(deliveries, 1);
    // The same value changes nothing; leaving waiting mode starts reading.
    c.SetInWaiting(true);
    EXPECT_FALSE(c.ReadThreadRunning());
    c.SetInWaiting(false);
    EXPECT_TRUE(c.ReadThreadRunning());
    s->write("news");
    s->waitForBytesWritten(1000);
    QElapsedTimer w;
    w.start();
    while (deliveries < 2 && w.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(deliveries, 2);
    EXPECT_EQ(c.LastRecvBytes(), QByteArray("news"));
    EXPECT_EQ(c.ClientProcessId(), quint32(QCoreApplication::applicationPid()));
    EXPECT_EQ(c.ServerProcessId(), quint32(QCoreApplication::applicationPid()));
    // The peer going away closes the reading client and reports it.
    bool reported = false;
    c.OnError = [&](TQNamedPipeClient*) { reported = true; };
    s->disconnectFromServer();
    w.restart();
    while (!reported && w.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(reported);
    EXPECT_FALSE(c.Active());
    c.SetActive(false);
}

TEST(PipeRefusal, NoListenerGivesAMessageAtOnceAndTheCode)
{
    TQNamedPipeClient c(UniqueName());
    QElapsedTimer t;
    t.start();
    try {
        c.Open();
        FAIL() << "opened a pipe nobody listens to";
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("无法连接管道"))) << e.what();
    }
    EXPECT_EQ(c.LastError(), quint32(ENOENT));
    EXPECT_FALSE(c.Active());
    EXPECT_EQ(c.Handle(), 0);
    EXPECT_LT(t.elapsed(), 2500);
}

} // namespace
