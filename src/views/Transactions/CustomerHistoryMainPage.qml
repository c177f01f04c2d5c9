// The history pane's frame.
import QtQuick
import Vendaro.Toolkit
import Vendaro.Common

NavigatorPane {
    required property DocumentHost view

    navigator: view.tabs
}
