// One stored document with its lines, to be deleted or reopened for change. Its host says which.
#pragma once

#include "Callout.h"
#include "RowsView.h"
#include "StoredDocuments.h"

class DocumentHost;

class StoredDocument : public RowsView {
    Q_OBJECT
    QML_NAMED_ELEMENT(StoredDocumentScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString title MEMBER m_title NOTIFY loaded)
    Q_PROPERTY(QString customer MEMBER m_customer NOTIFY loaded)
    Q_PROPERTY(QString total MEMBER m_total NOTIFY loaded)
    Q_PROPERTY(bool canChange MEMBER m_canChange NOTIFY loaded)
    Q_PROPERTY(bool showsSecondUnit MEMBER m_showsSecondUnit NOTIFY loaded)
    Q_PROPERTY(Callout *confirmDelete READ confirmDelete CONSTANT)
public:
    Callout *confirmDelete() { return &AlertMe; }

    Q_INVOKABLE void showList();
    Q_INVOKABLE void remove();
    Q_INVOKABLE void edit();

signals:
    void loaded();

protected:
    StoredDocument();

    DocumentHost *documents() const;

    void activate() override;
    void refresh() override { activate(); }
    bool handleBack() override;
    Rows read() const override;

private:
    /// The server may already hold the document, and would never learn of the change.
    bool refuseDuringUpload() const;
    void loadHeader();

    QString m_title;
    QString m_customer;
    QString m_total;
    bool m_canChange = false;
    bool m_showsSecondUnit = false;
    Callout AlertMe{this};
};
