// The salesman's items with the stock that the server reports for each.
#pragma once

#include "RowModel.h"
#include "Service.h"
#include "View.h"

#include <unordered_map>

class Stock : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(StockScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(RowModel *items READ items CONSTANT)
    Q_PROPERTY(bool isBusy MEMBER m_busy NOTIFY isBusyChanged)
public:
    Stock();

    RowModel *items() { return &m_items; }

    /// Narrows the list to the codes and names that begin with the text, without asking the server again.
    Q_INVOKABLE void search(const QString &text);

signals:
    void isBusyChanged();

protected:
    void initialize() override;

private:
    void getIAlltemQTY();
    void GetAllQTY(const QString &reply);
    void Parse();
    QString stockText(const Row &item) const;
    void stopWaiting();

    Service m_service;
    RowModel m_items;
    /// The server's texts by item code, once it has answered.
    std::optional<std::unordered_map<double, QString>> m_stock;
    QString m_searchText;
    bool m_busy = true;
};
