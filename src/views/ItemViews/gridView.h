// Entry on a grid of tiles, each of which can list its item's bonus policies.
#pragma once

#include "ItemEntryScreen.h"

class gridView : public ItemEntryScreen {
    Q_OBJECT
    QML_NAMED_ELEMENT(GridScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(RowModel *policies READ policies CONSTANT)
    Q_PROPERTY(Callout *policyList READ policyList CONSTANT)
public:
    RowModel *policies() { return &m_policies; }
    Callout *policyList() { return &m_policyList; }

    Q_INVOKABLE void showPolicies(int row);

private:
    RowModel m_policies{"Amount", "Bonose"};
    Callout m_policyList{this};
};
