// Taking promotional offers into the open document. The entry panel works on an offer in place of an item.
#pragma once

#include "EntryPanel.h"
#include "RowModel.h"

class Offerview : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(OfferScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(RowModel *offers READ offers CONSTANT)
    Q_PROPERTY(RowModel *contents READ contents CONSTANT)
    Q_PROPERTY(Callout *contentList READ contentList CONSTANT)
    Q_PROPERTY(EntryPanel *panel READ panel CONSTANT)
    /// Without an open document, what is taken here will not be ordered.
    Q_PROPERTY(bool hasDocument MEMBER m_hasDocument NOTIFY hasDocumentChanged)
public:
    Offerview();

    RowModel *offers() { return &m_offers; }
    RowModel *contents() { return &m_contents; }
    Callout *contentList() { return &m_contentList; }
    EntryPanel *panel() { return &m_panel; }

    Q_INVOKABLE void chooseOffer(int row);
    Q_INVOKABLE void showContents(int row);
    /// From the fourth character on, lists the items that begin with the text. They cannot be taken.
    Q_INVOKABLE void Seacrh(const QString &text);

signals:
    void hasDocumentChanged();

protected:
    void activate() override;
    void deactivate() override;

private:
    /// Shows every offer. May throw a DatabaseError.
    void readOffers();
    void displayItem(double code);
    void enterOffer();

    bool m_hasDocument = false;
    RowModel m_offers;
    RowModel m_contents;
    Callout m_contentList{this};
    EntryPanel m_panel{this};
    /// The offer shown last; it stands in for a chosen code of 0.
    double LastIndex = 0;
};
