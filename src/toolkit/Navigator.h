// A stack of screens of which the top one is shown: the application's own, or one nested in a pane or a
// pop-up.
#pragma once

#include "View.h"

#include <QHash>
#include <QList>

class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
    Q_PROPERTY(View *current READ current NOTIFY currentChanged)
public:
    /// A nested navigator's views are active only while its host is.
    explicit Navigator(View *host = nullptr);

    View *host() const { return qobject_cast<View *>(parent()); }
    View *current() const { return m_stack.isEmpty() ? nullptr : m_stack.last(); }
    qsizetype depth() const { return m_stack.size(); }

    void push(ScreenId screen, const ScreenData &data = {});
    /// The first screen is never popped.
    void pop();
    void popToFirst();
    /// Empties the stack and starts it again with this screen; with no screen it stays empty.
    void reset(ScreenId first = {}, const ScreenData &data = {});

    /// The device's back action, offered to the top screen first. Says whether anything came of it.
    bool back();

    /// Screens whose view is made ahead of their push, with its layout, while the window is idle: their push
    /// only activates it. A view made ahead has never been active, so no earlier push leaves anything in it.
    void setMadeAhead(const QList<ScreenId> &screens) { m_madeAhead = screens; }
    /// Makes the view of the next screen made ahead that has none waiting; null when each has one.
    View *makeSpare();
    bool lacksSpare() const { return m_spares.size() < m_madeAhead.size(); }

signals:
    void currentChanged();

protected:
    const QList<View *> &currentStack() const { return m_stack; }
    /// Shows another stack; the views of the one that was shown live on.
    void showStack(const QList<View *> &stack);
    View *create(ScreenId screen, const ScreenData &data);

private:
    friend class View;
    void truncate(qsizetype depth);
    qsizetype keptByPop() const;
    void settle();

    QList<View *> m_stack;
    QList<View *> m_popped;
    QList<ScreenId> m_madeAhead;
    /// By class name; each waits for its push.
    QHash<QByteArray, View *> m_spares;
    View *m_activeView = nullptr;
    View *m_announced = nullptr;
    bool m_settling = false;
};
