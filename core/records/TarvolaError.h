#pragma once
#include <QString>
#include <exception>

// The one exception type of the system: it carries the (Chinese) message
// that forms and commands show to the user.
class TarvolaError : public std::exception
{
public:
    explicit TarvolaError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Text that does not read as a number or Boolean where one is required.
class EConvertError : public TarvolaError
{
public:
    using TarvolaError::TarvolaError;
};

// A failed internal consistency check.
class EAssertionFailed : public TarvolaError
{
public:
    using TarvolaError::TarvolaError;
};

// An index range that does not fit an array.
class EArgumentOutOfRange : public TarvolaError
{
public:
    using TarvolaError::TarvolaError;
};
