// The codes that stand in the database's columns and in the uploads.
#pragma once

#include <QString>

#include <cmath>

namespace DocumentType {
inline const QString Visit = QStringLiteral("V");
inline const QString Order = QStringLiteral("O");
inline const QString Invoice = QStringLiteral("S");
inline const QString Return = QStringLiteral("X");
inline const QString Count = QStringLiteral("C");
inline const QString Receipt = QStringLiteral("P");
} // namespace DocumentType

namespace DocumentStatus {
inline constexpr int Unsent = 0;
/// For a receipt also: deposited.
inline constexpr int Sent = 1;
/// Open in memory; never stored.
inline constexpr int Open = 500;
} // namespace DocumentStatus

namespace PaymentLineType {
inline constexpr int Cash = 0;
inline constexpr int Cheque = 1;
} // namespace PaymentLineType

namespace CustomerOrigin {
inline constexpr int Server = 0;
inline constexpr int Device = 1;
} // namespace CustomerOrigin

namespace CustomerSyncFlag {
inline constexpr int Uploaded = 0;
inline constexpr int Waiting = 1;
} // namespace CustomerSyncFlag

inline constexpr int MainWarehouse = 1;
inline constexpr int ItemDeletedMark = -1;
inline constexpr int NoParentMark = -1;
inline constexpr int CreditDebitSign = -1;
inline const QString VisitSignMarker = QStringLiteral("XC");
inline const QString CustomerPicturePlaceholder = QStringLiteral("XQza");

/// What a line of this document type does to the local stock.
inline int StockDirection(const QString &type)
{
    if (type == DocumentType::Invoice)
        return -1;
    return type == DocumentType::Return ? 1 : 0;
}

/// Whether a typed number can be a new code of a customer: whole, from 1 up, and small enough that a real
/// still holds the next code. Code 0 marks the notes that are nobody's.
inline bool isCustomerCode(double code)
{
    constexpr double largestCode = 1e15;
    return code == std::trunc(code) && code >= 1 && code <= largestCode;
}
