// Where the dashboard's customer is: his position above the map and his picture.
#pragma once

#include "TabbedNavigator.h"

class LocationView : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(LocationScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString latitude MEMBER m_latitude NOTIFY positionChanged)
    Q_PROPERTY(QString longitude MEMBER m_longitude NOTIFY positionChanged)
    Q_PROPERTY(TabbedNavigator *tabs READ tabs CONSTANT)
public:
    LocationView();

    TabbedNavigator *tabs() { return &m_tabs; }

signals:
    void positionChanged();

protected:
    void activate() override;

private:
    QString m_latitude;
    QString m_longitude;
    TabbedNavigator m_tabs;
};
