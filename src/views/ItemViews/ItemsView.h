// The entry screens as the panes of one host, which shows the way of entry that was chosen last.
#pragma once

#include "Connection.h"
#include "Screen.h"
#include "TabbedNavigator.h"

class ItemsView : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemsScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(TabbedNavigator *panes READ panes CONSTANT)
public:
    TabbedNavigator *panes() { return &TbI; }

protected:
    void activate() override { TbI.setSelectedIndex(Connection::ActiveIndex); }

private:
    /// By Connection::EntryMode.
    TabbedNavigator TbI{
        this, {Screen::ItemView, Screen::ListViewTab, Screen::gridView, Screen::gridView, Screen::Counting}};
};
