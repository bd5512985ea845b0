#include "pipe/JwNamedPipe.h"

#include "records/TarvolaError.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString kPipePrefix = QStringLiteral("\\\\.\\pipe\\");

// The errno-style code of a socket error.
quint32 ErrorCode(QLocalSocket::LocalSocketError e)
{
    switch (e) {
    case QLocalSocket::ConnectionRefusedError: return ECONNREFUSED;
    case QLocalSocket::PeerClosedError: return EPIPE;
    case QLocalSocket::ServerNotFoundError: return ENOENT;
    case QLocalSocket::SocketAccessError: return EACCES;
    case QLocalSocket::SocketResourceError: return EAGAIN;
    case QLocalSocket::SocketTimeoutError: return ETIMEDOUT;
    case QLocalSocket::DatagramTooLargeError: return EMSGSIZE;
    case QLocalSocket::ConnectionError: return ECONNRESET;
    case QLocalSocket::UnsupportedSocketOperationError: return EOPNOTSUPP;
    case QLocalSocket::OperationError: return EINVAL;
    default: return EIO;
    }
}

QString SystemText(quint32 code) { return QString::fromLocal8Bit(std::strerror(int(code))); }

} // namespace

TQNamedPipe::TQNamedPipe(const QString& name)
    : FName(name.startsWith(kPipePrefix, Qt::CaseInsensitive) ? name : kPipePrefix + name)
{}

QString TQNamedPipe::ServerName() const { return FName.mid(kPipePrefix.size()); }

void TQNamedPipe::SetActive(bool value)
{
    if (value == FActive)
        return;
    if (value)
        Open();
    else
        Close();
}

TQNamedPipeClient::TQNamedPipeClient(const QString& name) : TQNamedPipe(name), FSocket(new QLocalSocket) {}

TQNamedPipeClient::~TQNamedPipeClient()
{
    TQNamedPipeClient::Close();
    delete FSocket;
}

qintptr TQNamedPipeClient::Handle() const
{
    return FSocket->state() == QLocalSocket::ConnectedState ? FSocket->socketDescriptor() : 0;
}

void TQNamedPipeClient::Fail(quint32 code)
{
    FLastError = code;
    if (code != 0 && OnError)
        OnError(this);
}

void TQNamedPipeClient::Connect()
{
    if (FSocket->state() == QLocalSocket::ConnectedState)
        return;
    FSocket->abort();
    FSocket->connectToServer(ServerName(), QIODevice::ReadWrite);
    if (FSocket->waitForConnected(ConnectTimeOut))
        return;
    FLastError = ErrorCode(FSocket->error());
    FSocket->abort();
    throw TarvolaError(QStringLiteral("无法连接管道“%1”：%2").arg(ServerName(), SystemText(FLastError)));
}

void TQNamedPipeClient::Open()
{
    Connect();
    if (!FInWaiting)
        StartReadThread();
    FActive = true;
}

void TQNamedPipeClient::Close()
{
    StopReadThread();
    if (FSocket->state() != QLocalSocket::UnconnectedState) {
        // Bytes already posted are handed to the peer before the connection goes.
        if (FSocket->state() == QLocalSocket::ConnectedState && FSocket->bytesToWrite() > 0)
            FSocket->waitForBytesWritten(WriteTimeOut);
        FSocket->disconnectFromServer();
        if (FSocket->state() != QLocalSocket::UnconnectedState)
            FSocket->abort();
    }
    FActive = false;
}

void TQNamedPipeClient::Post(const char* data, int size)
{
    Connect();
    const QByteArray buf(data, size);
    qint64 written = FSocket->write(buf);
    // The write completes before the bytes are released, within a bounded wait.
    while (written == size && FSocket->bytesToWrite() > 0)
        if (!FSocket->waitForBytesWritten(WriteTimeOut)) {
            written = -1;
            break;
        }
    if (written != size) {
        Fail(ErrorCode(FSocket->error()));
        return;
    }
    FSentBytes.fetch_add(written);
    if (AfterSentData)
        AfterSentData(this, buf.constData(), int(written));
}

void TQNamedPipeClient::Post(const QByteArray& bytes) { Post(bytes.constData(), int(bytes.size())); }

void TQNamedPipeClient::Post(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    Post(bytes);
}

QByteArray TQNamedPipeClient::Send(const char* data, int size)
{
    FLastRecvBytes.clear();
    Post(data, size);
    return ReadReply();
}

QByteArray TQNamedPipeClient::Send(const QByteArray& bytes) { return Send(bytes.constData(), int(bytes.size())); }

QByteArray TQNamedPipeClient::Send(const QString& text)
{
    FLastRecvBytes.clear();
    Post(text);
    return ReadReply();
}

QByteArray TQNamedPipeClient::ReadReply()
{
    if (FSocket->state() != QLocalSocket::ConnectedState)
        return {};
    if (FSocket->bytesAvailable() > 0 || FSocket->waitForReadyRead(int(TimeOut))) {
        const QByteArray got = FSocket->read(BufferSize);
        if (!got.isEmpty())
            Deliver(got);
    } else if (FSocket->state() != QLocalSocket::ConnectedState) {
        // The peer went away: the client closes and reports it.
        const quint32 code = ErrorCode(FSocket->error());
        Close();
        Fail(code);
    }
    return FLastRecvBytes;
}

void TQNamedPipeClient::Deliver(const QByteArray& bytes)
{
    FRecvBytes.fetch_add(bytes.size());
    FLastRecvBytes = bytes;
    if (AfterRecvData)
        AfterRecvData(this, bytes.constData(), int(bytes.size()));
    FReading = false;
}

void TQNamedPipeClient::ReadAvailable()
{
    while (FSocket->bytesAvailable() > 0) {
        FReading = true;
        Deliver(FSocket->read(BufferSize));
    }
}

void TQNamedPipeClient::StartReadThread()
{
    if (FReadConnection)
        return;
    FReadConnection = QObject::connect(FSocket, &QLocalSocket::readyRead, [this] { ReadAvailable(); });
    FErrorConnection =
        QObject::connect(FSocket, &QLocalSocket::errorOccurred, [this](QLocalSocket::LocalSocketError e) {
            const quint32 code = ErrorCode(e);
            FLastError = code;
            Close();
            if (OnError)
                OnError(this);
        });
    ReadAvailable();
}

void TQNamedPipeClient::StopReadThread()
{
    QObject::disconnect(FReadConnection);
    QObject::disconnect(FErrorConnection);
    FReadConnection = {};
    FErrorConnection = {};
}

void TQNamedPipeClient::SetInWaiting(bool value)
{
    if (value == FInWaiting)
        return;
    FInWaiting = value;
    if (value)
        StopReadThread();
    else
        StartReadThread();
}

quint32 TQNamedPipeClient::PeerProcessId()
{
    Connect();
    ucred cred{};
    socklen_t len = sizeof cred;
    if (getsockopt(int(FSocket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return 0;
    return quint32(cred.pid);
}

QString TQNamedPipeClient::ClientComputerName()
{
    Connect();
    return QSysInfo::machineHostName();
}

quint32 TQNamedPipeClient::ClientProcessId()
{
    Connect();
    return quint32(QCoreApplication::applicationPid());
}

quint32 TQNamedPipeClient::ClientSessionId()
{
    Connect();
    const pid_t s = getsid(0);
    return s < 0 ? 0 : quint32(s);
}

quint32 TQNamedPipeClient::ServerProcessId() { return PeerProcessId(); }

quint32 TQNamedPipeClient::ServerSessionId()
{
    const quint32 pid = PeerProcessId();
    if (pid == 0)
        return 0;
    const pid_t s = getsid(pid_t(pid));
    return s < 0 ? 0 : quint32(s);
}
