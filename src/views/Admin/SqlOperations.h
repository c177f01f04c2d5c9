// Database maintenance, for whoever looks after the device. Every control acts at once.
#pragma once

#include "View.h"

class SqlOperations : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(MaintenanceScreen)
    QML_UNCREATABLE("Made by the navigator")
    /// The statement to run, and also where every control reports.
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
public:
    Q_INVOKABLE void run();
    Q_INVOKABLE void createAndRebuild();
    Q_INVOKABLE void rebuild();
    Q_INVOKABLE void dropTables();
    Q_INVOKABLE void clearDocuments();
    Q_INVOKABLE void fillDeleteLocalCustomers();
    Q_INVOKABLE void fillWholeAssortment();
    Q_INVOKABLE void openItems();
    Q_INVOKABLE void openCustomers();
    Q_INVOKABLE void openCategories();

signals:
    void textChanged();

private:
    /// Says so in the text box while an answer is awaited.
    bool refusedWhileAwaited();
    void show(const QString &text);
    void report(const QString &success, const QString &beforeFailure, const std::function<void()> &work);

    QString m_text;
};
