// What a WSDL 1.1 description says about one port: document/literal wrapped, SOAP 1.1.
#pragma once

#include <QHash>
#include <QUrl>

struct XmlElement;

struct SoapParameter {
    QString name;
    /// Empty for an unqualified element.
    QString namespaceUri;
    /// The schema type without its prefix: "int", "double", "string".
    QString type;
};

struct SoapOperation {
    QString action;
    /// The element that wraps the arguments.
    QString element;
    QString namespaceUri;
    QList<SoapParameter> parameters;
    /// The server acknowledges the request without sending an envelope.
    bool isOneWay = false;
};

struct ServiceDescription {
    /// Throws FormatError when the document does not describe that port.
    static ServiceDescription read(const XmlElement &definitions, const QString &service,
                                   const QString &port);

    QUrl endpoint;
    QHash<QString, SoapOperation> operations;
};
