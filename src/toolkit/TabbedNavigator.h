// Panes chosen by index. Each tab has a stack of its own, and keeps it while another tab is shown.
#pragma once

#include "Navigator.h"

#include <QHash>

class TabbedNavigator : public Navigator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
public:
    /// Starts on index 0. A tab's first screen is made when the tab is first selected; `{}` is an empty tab.
    TabbedNavigator(View *host, QList<ScreenId> tabs);

    int selectedIndex() const { return m_selected; }
    /// Selecting the tab that is shown does nothing.
    void setSelectedIndex(int index);

signals:
    void selectedIndexChanged();

private:
    QList<ScreenId> m_tabs;
    QHash<int, QList<View *>> m_hiddenStacks;
    int m_selected = -1;
};
