// The route's customers with their telephones and balances.
#pragma once

#include "RowsView.h"

// Each activation fills the list with an empty search, so text from an earlier visit does not
// narrow it. m_search carries the text from Fill() to read().
class addressBook : public RowsView {
    Q_OBJECT
    QML_NAMED_ELEMENT(AddressBookScreen)
    QML_UNCREATABLE("Made by the navigator")
public:
    addressBook();

    Q_INVOKABLE void Fill(const QString &search);
    Q_INVOKABLE void leave();

protected:
    void activate() override { Fill({}); }
    Rows read() const override;

private:
    QString m_search;
};
