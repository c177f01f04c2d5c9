#include "ListViewTab.h"

#include "ListView.h"

void ListViewTab::initialize()
{
    m_content.reset(ScreenId::of<ListView>());
}

void ListViewTab::activate()
{
    if (data().ShowMainTab == 1 && host())
        host()->setActionBarVisible(false);
}
