/*
 * Swaps whole stacks of views: the chosen tab's is taken out of m_hiddenStacks and the shown one
 * is put in.
 */
#include "TabbedNavigator.h"

TabbedNavigator::TabbedNavigator(View *host, QList<ScreenId> tabs) : Navigator(host), m_tabs(std::move(tabs))
{
    setSelectedIndex(0);
}

void TabbedNavigator::setSelectedIndex(int index)
{
    if (index == m_selected || index < 0 || index >= m_tabs.size())
        return;

    QList<View *> stack = m_hiddenStacks.take(index);
    if (stack.isEmpty()) {
        if (View *first = create(m_tabs[index], {}))
            stack.append(first);
    }
    // At the first selection the key is -1, which is not taken out again, as negative indices are
    // refused.
    m_hiddenStacks.insert(std::exchange(m_selected, index), currentStack());
    showStack(stack);
    emit selectedIndexChanged();
}
