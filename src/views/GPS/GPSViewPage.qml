// The map.
import QtQuick
import Vendaro.Toolkit
import Vendaro.GPS

Rectangle {
    id: page

    required property MapScreen view

    color: Theme.ground

    Icon {
        anchors.centerIn: parent
        source: "map"
        size: Theme.barHeight
        color: Theme.outline
    }
    TileMap {
        objectName: "Map"
        anchors.fill: parent
        latitude: page.view.latitude
        longitude: page.view.longitude
        markerColor: Theme.accent
    }
}
