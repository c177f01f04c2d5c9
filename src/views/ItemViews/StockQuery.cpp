/*
 * Runs one stock question at a time: the pop-up opens as waiting, reportStock() is handed the
 * function that asks the question, and the answer or a failure at either stage ends the waiting.
 */
#include "StockQuery.h"

#include "StockReport.h"

void StockQuery::getItemQTY(double code, const QString &name)
{
    if (!m_service)
        m_service.emplace();
    m_question = std::make_unique<QObject>();
    m_itemName = name.isEmpty() ? tr("الصنف %1").arg(numberText(code)) : name;
    show(Waiting);
    open();

    const auto ask = [this, code] {
        m_service->GetItemQTY(code).then(
            m_question.get(), [this](const QString &stock) { show(Answered, stock); },
            [this](const QString &) { show(Failed); });
    };
    reportStock(*m_service, m_question.get(), ask, [this] { show(Failed); });
}

void StockQuery::show(State state, const QString &answer)
{
    m_state = state;
    m_answer = answer;
    emit changed();
}
