// The application's one window: the top screen, the short message, and at first the splash.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Vendaro.Toolkit

ApplicationWindow {
    id: window

    required property Navigator navigator
    required property Messages messages
    required property FileChooser files
    required property int splashTime

    width: Math.min(1280, Math.max(minimumWidth, Screen.desktopAvailableWidth))
    height: Math.min(800, Math.max(minimumHeight, Screen.desktopAvailableHeight))
    minimumWidth: 1024
    minimumHeight: 600
    visible: true
    title: "Vendaro"
    color: Theme.ground
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    NavigatorPane {
        anchors.fill: parent
        navigator: window.navigator
    }
    MessageToast {
        parent: T.Overlay.overlay
        anchors.horizontalCenter: parent.horizontalCenter
        // Over the middle of the action bar, where it hides the least.
        y: 4
        z: 10
        messages: window.messages
    }
    FileChooserPopup {
        chooser: window.files
    }
    Pane {
        id: splash
        objectName: "Splash"
        anchors.fill: parent
        visible: window.splashTime > 0
        background: Rectangle {
            color: Theme.accent
        }

        Brand {
            anchors.centerIn: parent
        }
        Timer {
            interval: window.splashTime
            running: splash.visible
            onTriggered: splash.visible = false
        }
    }
}
