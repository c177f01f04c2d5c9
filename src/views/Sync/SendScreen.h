// What every tab of the upload hub shares: a list of what waits, one send at a time, and its outcome.
#pragma once

#include "RowsView.h"
#include "Service.h"
#include "Uploader.h"

class SendScreen : public RowsView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY stateChanged)
    Q_PROPERTY(bool canSend MEMBER m_canSend NOTIFY stateChanged)
    Q_PROPERTY(QString error MEMBER m_error NOTIFY stateChanged)
    Q_PROPERTY(QString warning MEMBER m_warning NOTIFY stateChanged)
    Q_PROPERTY(bool needsWarehouse READ needsWarehouse CONSTANT)
    Q_PROPERTY(RowModel *warehouses READ warehouses CONSTANT)
public:
    bool isBusy() const { return Uploader::instance().isBusy(m_kind); }
    virtual bool needsWarehouse() const { return false; }
    RowModel *warehouses() { return &m_warehouses; }

    Q_INVOKABLE virtual void send();

signals:
    void stateChanged();

protected:
    /// Screens of one `kind` share their busy state, so a hub that is opened again cannot send twice.
    SendScreen(QString kind, std::initializer_list<RowModel::Role> roles);

    virtual Upload build() const = 0;
    virtual Service &service();
    /// What to do when the server has answered, before the answer is applied. It may outlive the screen.
    virtual std::function<void()> whenAnswered() { return {}; }
    /// An answer has been applied.
    virtual void showRemaining() { reload(); }

    void activate() override;
    void showError(const QString &error);
    QString kind() const { return m_kind; }
    QString warehouse() const { return m_warehouses.current().text("Code"); }

    bool m_canSend = true;
    QString m_warning;
    std::optional<Service> m_service;

private:
    void showWarehouses(const QString &reply);

    QString m_kind;
    QString m_error;
    RowModel m_warehouses{"Code", "Name"};
};
