#pragma once
// A small client of a local named pipe (a local-domain socket here), as the
// Revit hand-over uses it: posting bytes, optionally reading replies
// synchronously ("waiting mode") or as they arrive (the reading mode, whose
// deliveries run on the client's thread through its event loop).
//
// Connecting waits at most ConnectTimeOut ms and a write at most
// WriteTimeOut ms, so a busy or absent peer never hangs the window; a failure
// stores an errno-style code in LastError and throws TarvolaError with a
// Chinese message and the system's text for the code.
#include <QByteArray>
#include <QMetaObject>
#include <QString>

#include <atomic>
#include <functional>

class QLocalSocket;
class TQNamedPipe;

// Called with the pipe, the bytes and their number.
using TQNamedPipeIOEvent = std::function<void(TQNamedPipe* sender, const char* data, int size)>;

class TQNamedPipe
{
public:
    // name: the pipe's own name, or a full name "\\.\pipe\<name>".
    explicit TQNamedPipe(const QString& name);
    virtual ~TQNamedPipe() = default;
    TQNamedPipe(const TQNamedPipe&) = delete;
    TQNamedPipe& operator=(const TQNamedPipe&) = delete;

    // "\\.\pipe\" followed by the pipe's own name.
    QString Name() const { return FName; }
    // The pipe's own name (the local server's name).
    QString ServerName() const;
    qint64 SentBytes() const { return FSentBytes.load(); }
    qint64 RecvBytes() const { return FRecvBytes.load(); }
    quint32 LastError() const { return FLastError; }
    bool Active() const { return FActive; }
    // A different value opens or closes the pipe.
    void SetActive(bool value);

    virtual void Open() = 0;
    virtual void Close() = 0;

    TQNamedPipeIOEvent AfterRecvData;
    TQNamedPipeIOEvent AfterSentData;

protected:
    bool FActive = false;
    QString FName;
    std::atomic<qint64> FSentBytes{0};
    std::atomic<qint64> FRecvBytes{0};
    quint32 FLastError = 0;
};

class TQNamedPipeClient : public TQNamedPipe
{
public:
    explicit TQNamedPipeClient(const QString& name);
    ~TQNamedPipeClient() override;

    // Connects; unless in waiting mode, starts reading as data arrive.
    void Open() override;
    // Stops reading and closes the connection.
    void Close() override;

    // Connect, then write the bytes; a write failure is reported through
    // LastError and OnError, a completed write through SentBytes and
    // AfterSentData. A text goes as its UTF-16 code units (two bytes each,
    // little-endian, no terminator).
    void Post(const char* data, int size);
    void Post(const QString& text);
    void Post(const QByteArray& bytes);
    // Post, read one reply and return its bytes (empty when none came in
    // time: TimeOut ms in waiting mode).
    QByteArray Send(const char* data, int size);
    QByteArray Send(const QString& text);
    QByteArray Send(const QByteArray& bytes);

    bool InWaiting() const { return FInWaiting; }
    void SetInWaiting(bool value);
    // Whether replies are delivered as they arrive (the reading mode runs).
    bool ReadThreadRunning() const { return bool(FReadConnection); }
    // The connection's descriptor, 0 when not connected.
    qintptr Handle() const;
    const QByteArray& LastRecvBytes() const { return FLastRecvBytes; }

    QString ClientComputerName();
    quint32 ClientProcessId();
    quint32 ClientSessionId();
    quint32 ServerProcessId();
    quint32 ServerSessionId();

    std::function<void(TQNamedPipeClient*)> OnError;

    quint32 BufferSize = 65536;
    quint32 TimeOut = 10;
    int ConnectTimeOut = 2000;
    int WriteTimeOut = 5000;

private:
    void Connect();
    void StartReadThread();
    void StopReadThread();
    QByteArray ReadReply();
    void Deliver(const QByteArray& bytes);
    void ReadAvailable();
    void Fail(quint32 code);
    quint32 PeerProcessId();

    QLocalSocket* FSocket = nullptr;
    bool FInWaiting = false;
    bool FReading = false;
    QByteArray FLastRecvBytes;
    QMetaObject::Connection FReadConnection;
    QMetaObject::Connection FErrorConnection;
};
