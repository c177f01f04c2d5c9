/*
 * Lists the cash lines of unsent documents and marks the receipts of the ticked ones as sent. The
 * query filters on the unsent status, so the reload after a successful deposit shows only what
 * still waits.
 */
#include "Deposit.h"

#include "Codes.h"
#include "Database.h"
#include "Documents.h"
#include "Messages.h"
#include "Numbers.h"
#include "Screen.h"

Deposit::Deposit()
    : RowsView({{"Checked", isTicked}, "Code", "CustName", "Dat", {"Amount", computedText}, "Remarks"})
{
}

void Deposit::deposit()
{
    if (rows()->count() == 0)
        return Messages::showFailure(tr("لا نقد ينتظر الإيداع."));
    try {
        QList<int> codes;
        for (const Row &line : listed()) {
            if (isTicked(line))
                codes.append(line.integer("Code"));
        }
        if (codes.isEmpty())
            return Messages::showFailure(tr("علّم أولاً السندات التي تودع نقدها."));
        // If this throws, the lines after it are skipped: the list is not reloaded and the ticks
        // stay for another try.
        markSent(database(), DocumentType::Receipt, codes);
        m_done = true;
        m_error.clear();
        reload();
    } catch (const DatabaseError &error) {
        m_error = tr("تعذّر الإيداع ولم يتغيّر شيء: %1").arg(error.message());
    }
    emit outcomeChanged();
}

void Deposit::leave()
{
    push(Screen::VendaroHomeView);
}

Rows Deposit::read() const
{
    // Every read starts with all lines unticked. The join needs the type besides the code, because
    // codes are numbered per document type.
    return database().rows(R"(
        SELECT 0 AS Checked, H.Code, H.CustName, H.Dat, T.Amount, T.Remarks
        FROM TblTransactions T JOIN Header H ON H.Code = T.Code AND H.Type = T.Type
        WHERE T.PaymentType = ? AND H.Status = ?)",
                           {PaymentLineType::Cash, DocumentStatus::Unsent});
}
