// The size and the seed of a round of faults. The defaults make the short round that CI runs.
#pragma once

#include <QRandomGenerator>

/// Qt Test would end a long round after five minutes.
inline const bool isTimeLimitLifted = qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");

inline int environmentNumber(const char *variable, int byDefault)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : byDefault;
}

class Dice {
public:
    int below(qsizetype limit) { return m_random.bounded(static_cast<int>(limit)); }
    bool oneIn(int cases) { return below(cases) == 0; }

    template <typename List>
    auto pick(const List &list)
    {
        return list[below(std::ssize(list))];
    }

private:
    QRandomGenerator m_random{static_cast<quint32>(environmentNumber("VENDARO_SEED", 1))};
};
