// Leaving out, before parsing, the characters that XML 1.0 cannot carry.
#pragma once

#include <QIODevice>
#include <QString>

// A .NET server writes a control character of a customer's address as "&#xB;", which no XML 1.0 reader
// accepts, and one such character would refuse the whole reply.

/// Without the forbidden characters, whether raw or written as character references.
QString withoutForbiddenCharacters(QStringView text);
/// The same on UTF-8 bytes.
QByteArray withoutForbiddenCharacters(QByteArrayView utf8);

/// Reads a UTF-8 device through withoutForbiddenCharacters(), for a document too large to hold.
class ForbiddenCharacterFilter : public QIODevice {
public:
    /// Reads `source` from where it stands.
    explicit ForbiddenCharacterFilter(QIODevice &source);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 room) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice &m_source;
    /// Read, but possibly the start of a reference or a sequence that the next read completes.
    QByteArray m_pending;
    QByteArray m_clean;
    qint64 m_cleanRead = 0;
};
