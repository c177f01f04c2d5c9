// The receipt being taken.
#pragma once

#include "Header.h"

#include <QList>

#include <optional>

struct TblTrans {
    int Code = 0;
    QString Type;
    double Amount = unsetNumber;
    /// A PaymentLineType.
    int PaymentType = 0;
    int CheqNo = 0;
    QString DueDate;
    QString Bank;
    int Branch = 0;
    QString Remarks;
};

struct PaymentClass {
    Header Hdr;
    QList<TblTrans> Trans;
};

namespace Payment {
/// Empty from the moment a receipt is stored until the receipt screen is shown again.
inline std::optional<PaymentClass> Pay = PaymentClass{};
} // namespace Payment
