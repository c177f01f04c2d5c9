// The frame around the list entry screen, with the customer's name and the ways out.
#pragma once

#include "EntryExits.h"

class ListViewTab : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(ListViewTabScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(EntryExits *exits READ exits CONSTANT)
    Q_PROPERTY(Navigator *content READ content CONSTANT)
public:
    EntryExits *exits() { return &m_exits; }
    Navigator *content() { return &m_content; }

protected:
    void prepare() override { initialize(); }
    void initialize() override;
    void activate() override;

private:
    EntryExits m_exits{this};
    Navigator m_content{this};
};
