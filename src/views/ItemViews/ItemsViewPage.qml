// The tabbed entry host. Its panes bring their own bars.
import QtQuick
import Vendaro.Toolkit
import Vendaro.ItemViews

NavigatorPane {
    required property ItemsScreen view

    navigator: view.panes
}
