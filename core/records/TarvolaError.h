#pragma once
#include <QString>
#include <exception>

// The one exception type of the system: it carries the (Chinese) message
// that forms and commands show to the user. A message that a calculation
// used to show in a box of its own style carries that style along: the
// buttons and icon (MB_* flags of records/MessageBox.h) and the caption,
// which ShowMessageBox(const TarvolaError&) uses; by default a warning box
// with OK and the product caption.
class TarvolaError : public std::exception
{
public:
    explicit TarvolaError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    TarvolaError(QString message, unsigned short boxFlags)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()), m_flags(boxFlags)
    {}
    TarvolaError(QString message, unsigned short boxFlags, QString boxCaption)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()), m_flags(boxFlags),
          m_caption(std::move(boxCaption)), m_hasCaption(true)
    {}
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }
    // MB_OK | MB_ICONWARNING unless the error was given its own.
    unsigned short boxFlags() const noexcept { return m_flags; }
    // Whether the error names its caption (which may be empty).
    bool hasBoxCaption() const noexcept { return m_hasCaption; }
    const QString& boxCaption() const noexcept { return m_caption; }

private:
    QString m_message;
    QByteArray m_utf8;
    unsigned short m_flags = 0x0030; // MB_OK | MB_ICONWARNING
    QString m_caption;
    bool m_hasCaption = false;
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
