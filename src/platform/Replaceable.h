// How the application reaches a facility of the device, and how a test puts its own in that place.
#pragma once

#include <QtGlobal>

#include <utility>

/// Base of a platform interface. The interface supplies `static Interface &native()`, the device's own.
template <typename Interface>
class Replaceable {
    Q_DISABLE_COPY_MOVE(Replaceable)
public:
    Replaceable() = default;
    virtual ~Replaceable() = default;

    static Interface &instance() { return s_replacement ? *s_replacement : Interface::native(); }

    /// Stands in for the device's own facility for as long as it lives.
    class Replacement {
        Q_DISABLE_COPY_MOVE(Replacement)
    public:
        explicit Replacement(Interface &with) : m_previous(std::exchange(s_replacement, &with)) {}
        ~Replacement() { s_replacement = m_previous; }

    private:
        Interface *m_previous;
    };

private:
    static inline Interface *s_replacement = nullptr;
};
