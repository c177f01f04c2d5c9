#include "ListViewTab.h"

#include "ListView.h"

void ListViewTab::initialize()
{
    // Made ahead, it has its content already.
    if (!m_content.current())
        m_content.reset(ScreenId::of<ListView>());
}

void ListViewTab::activate()
{
    emit m_exits.documentChanged();
    if (data().ShowMainTab == 1 && host())
        host()->setActionBarVisible(false);
}
