// The stand-in's side of the wire: its operations, their description, and its envelopes.
#pragma once

#include <QList>
#include <QString>

namespace Contract {

inline const QString namespaceUri = QStringLiteral("urn:vendaro:stand-in");

struct Operation {
    QString name;
    /// A schema type; empty for no result.
    QString result;
    /// Schema type and name.
    QList<std::pair<QString, QString>> parameters;

    QString action() const { return namespaceUri + '/' + name; }
};

/// Null for a name that the service does not have.
const Operation *operation(const QString &name);

/// Escaped as a .NET server escapes a string: a control character becomes a character reference, which no XML
/// 1.0 reader accepts.
QString escaped(const QString &text);

QByteArray description(const QString &endpoint);
QByteArray response(const Operation &operation, const QString &result);
QByteArray fault(const QString &text);

} // namespace Contract
