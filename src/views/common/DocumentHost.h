// A screen that shows lists of stored documents and, in another of its tabs, the one chosen from them.
#pragma once

#include "Row.h"
#include "TabbedNavigator.h"

class DocumentHost : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(TabbedNavigator *tabs READ tabs CONSTANT)
public:
    /// The last tab is the detail.
    explicit DocumentHost(const QList<ScreenId> &tabs);

    TabbedNavigator *tabs() { return &TabV; }
    int chosenCode() const { return m_code; }
    QString chosenType() const { return m_type; }

    void showDocument(int code, const QString &type);
    /// Goes back to the list that holds the chosen document.
    virtual void showList() { TabV.setSelectedIndex(0); }
    /// Opens the list entry screen on the document that the detail has just loaded for change.
    virtual void CallMain(const ScreenData &data) = 0;

protected:
    TabbedNavigator TabV;

private:
    int m_detailTab;
    int m_code = 0;
    QString m_type;
};

/// A document's Total as a list shows it: empty when it has no lines.
QVariant documentTotalText(const Row &document);
