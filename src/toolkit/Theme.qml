// Every colour and measure of the application.
pragma Singleton
import QtQuick

QtObject {
    readonly property color ground: "#F1F5F5"
    readonly property color card: "#FFFFFF"
    readonly property color stripe: "#F7FAFA"
    readonly property color line: "#D7E1E1"
    readonly property color outline: "#7F9495"
    readonly property color scrim: "#800B2526"

    readonly property color ink: "#142728"
    readonly property color muted: "#516567"
    readonly property color inverse: "#FFFFFF"

    readonly property color accent: "#0B6465"
    readonly property color accentDark: "#07494A"
    readonly property color accentSoft: "#DFF0EF"
    readonly property color accentPressed: "#BFE0DE"

    // For warnings only.
    readonly property color warning: "#935400"
    readonly property color warningSoft: "#FFF1D6"
    readonly property color danger: "#B3261E"
    readonly property color dangerSoft: "#FCE9E7"

    // The weekdays of the route, once one has been tapped.
    readonly property color routeDay: "#6AEC54"
    readonly property color routeChosenDay: "#F41E08"

    readonly property int small: 14
    readonly property int body: 17
    readonly property int large: 24

    readonly property int gap: 8
    readonly property int margin: 16
    readonly property int radius: 12
    // The least height and width of anything that is touched.
    readonly property int touch: 48
    readonly property int rowHeight: 56
    readonly property int barHeight: 64
    readonly property real disabledOpacity: 0.4

    // The longest figures that the company's data carries, for which their boxes keep room.
    readonly property string longestAmount: "-1209876.5322"
    readonly property string longestCode: "123456789"
}
