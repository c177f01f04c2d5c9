/*
 * Remembers which document was chosen and turns to the last tab to show it; with three tabs that
 * is index 2. Code and type are set before the tab changes, so the detail finds the new choice
 * when it opens.
 */
#include "DocumentHost.h"

#include "Numbers.h"

DocumentHost::DocumentHost(const QList<ScreenId> &tabs)
    : TabV(this, tabs), m_detailTab(static_cast<int>(tabs.size()) - 1)
{
}

void DocumentHost::showDocument(int code, const QString &type)
{
    m_code = code;
    m_type = type;
    TabV.setSelectedIndex(m_detailTab);
}

QVariant documentTotalText(const Row &document)
{
    return document.isNull("Total") ? QString() : computedText(document.number("Total"));
}
