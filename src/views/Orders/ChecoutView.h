// The checkout: the one place where orders, returns, counts and invoices are stored.
#pragma once

#include "DocumentExit.h"
#include "DocumentLines.h"
#include "Geolocation.h"
#include "Order.h"
#include "Signature.h"

struct Header;

class ChecoutView : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChecoutViewScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(RowModel *lines READ lines CONSTANT)
    Q_PROPERTY(RowModel *warehouses READ warehouses CONSTANT)
    Q_PROPERTY(RowModel *phrases READ phrases CONSTANT)
    Q_PROPERTY(Signature *signature READ signature CONSTANT)
    Q_PROPERTY(Callout *phrasePopup READ phrasePopup CONSTANT)
    Q_PROPERTY(Callout *freeTextPopup READ freeTextPopup CONSTANT)
    Q_PROPERTY(DocumentExit *documentExit READ documentExit CONSTANT)
    Q_PROPERTY(QString customer READ customer NOTIFY changed)
    /// Order, return, count or invoice: the count's second save would store an order.
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QString total MEMBER m_shownTotal NOTIFY changed)
    Q_PROPERTY(bool hasDiscount READ hasDiscount NOTIFY changed)
    Q_PROPERTY(QString discount READ discount NOTIFY changed)
    Q_PROPERTY(bool cashDiscount MEMBER m_cashDiscount WRITE setCashDiscount NOTIFY changed)
    Q_PROPERTY(bool vatView MEMBER m_vatView WRITE setVatView NOTIFY changed)
    Q_PROPERTY(QString totalBeforeVat MEMBER m_totalBeforeVat NOTIFY changed)
    Q_PROPERTY(QString warehouse READ warehouse NOTIFY changed)
    Q_PROPERTY(QString remarks READ remarks WRITE setRemarks NOTIFY remarksChanged)
    /// Why the document cannot be stored, or what became of its signature; empty when there is nothing to
    /// say.
    Q_PROPERTY(QString notice MEMBER m_notice NOTIFY changed)
    Q_PROPERTY(bool hasLines READ hasLines NOTIFY changed)
    /// A stored document that has lost all its lines here can only be deleted.
    Q_PROPERTY(bool canDeleteStored READ canDeleteStored NOTIFY changed)
    Q_PROPERTY(Callout *confirmDelete READ confirmDelete CONSTANT)
public:
    ChecoutView();
    ~ChecoutView() override;

    RowModel *lines() { return &m_lines; }
    RowModel *warehouses() { return &m_warehouses; }
    RowModel *phrases() { return &m_phrases; }
    Signature *signature() { return &m_signature; }
    Callout *phrasePopup() { return &m_phrasePopup; }
    Callout *freeTextPopup() { return &m_freeTextPopup; }
    DocumentExit *documentExit() { return &m_documentExit; }
    Callout *confirmDelete() { return &m_confirmDelete; }
    QString customer() const;
    bool hasLines() const;
    bool canDeleteStored() const { return Order::Ord.edit && !hasLines(); }
    QString kind() const { return documentKind(Order::Ord.Hdr.Type); }
    bool hasDiscount() const { return m_discount != 0; }
    QString discount() const;
    /// The name of the warehouse that will serve the document.
    QString warehouse() const;
    QString remarks() const;

    /// Changes only what is shown: the percent is stored either way.
    void setCashDiscount(bool applied);
    void setVatView(bool shown);
    void setRemarks(const QString &remarks);

    Q_INVOKABLE void openPhrases();
    Q_INVOKABLE void addPhrase(int row);
    Q_INVOKABLE void replaceRemarks(const QString &remarks);
    Q_INVOKABLE void chooseWarehouse(int row);
    Q_INVOKABLE void openEntry();
    Q_INVOKABLE void openCart();
    Q_INVOKABLE void save();
    /// Deletes the stored document whose lines have all been taken away.
    Q_INVOKABLE void deleteStored();

signals:
    void changed();
    void remarksChanged();

protected:
    void activate() override;
    void deactivate() override;

private:
    void readWarehouse();
    void markWarehouse();
    void showTotals();
    void continueAfter(const Header &stored, int nextOrderCode, const QList<double> &orderPrices);
    /// The prices that an order of the count's customer proposes for its lines, in their order.
    static QList<double> pricesOfOrder(const Header &count);
    void readNotice(bool signatureCleared);

    DocumentLines m_lines;
    RowModel m_warehouses{"Name"};
    RowModel m_phrases{"Name"};
    Signature m_signature{this};
    Callout m_phrasePopup{this};
    Callout m_freeTextPopup{this};
    DocumentExit m_documentExit{this};
    Callout m_confirmDelete{this};
    Position m_position;
    /// The document that the signature was given for, and its lines then.
    QString m_document;
    QString m_signedLines;
    QString m_notice;
    double m_discount = 0;
    double m_vatPercent = 0;
    bool m_cashDiscount = false;
    bool m_vatView = false;
    QString m_shownTotal;
    QString m_totalBeforeVat;
};
