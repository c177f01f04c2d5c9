// Where the description of the company's web service is.
#pragma once

#include <QString>

inline const QString defaultServiceAddress = QStringLiteral("http://localhost/HalvernWS/Service.asmx?WSDL");

/// The address in the device settings, exactly as stored; the default when it is empty or cannot be read.
QString serviceAddress();
