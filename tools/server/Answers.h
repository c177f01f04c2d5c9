// What the stand-in answers to each operation.
#pragma once

#include "Company.h"

#include <QSet>

#include <functional>

/// A DataSetReply text of the named row sets.
QString dataSet(std::initializer_list<std::pair<const char *, Records>> sets);

class Answers {
    Q_DISABLE_COPY_MOVE(Answers)
public:
    /// Makes the result from the arguments. What it throws becomes a fault.
    using Handler = std::function<QString(const QStringList &arguments)>;

    explicit Answers(Company &company);

    /// An operation that no screen calls answers with an empty data set.
    QString answer(const QString &operation, const QStringList &arguments) const;
    void replace(const QString &operation, Handler handler)
    {
        m_handlers.insert(operation, std::move(handler));
    }

private:
    void answerDownload();
    void answerUploads();
    QString salesmanSettings(int salesman) const;

    Company &m_company;
    QHash<QString, Handler> m_handlers;
    /// The publish mark at which each salesman acknowledged each item.
    QHash<int, QHash<qint64, int>> m_received;
};
