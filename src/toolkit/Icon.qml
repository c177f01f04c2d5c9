// An icon by its name or path in the icon table.
import QtQuick
import Vendaro.Toolkit

Text {
    property string source
    property int size: 24

    width: size
    height: size
    text: Icons.glyph(source)
    textFormat: Text.PlainText
    color: Theme[Icons.tone(source)]
    font.family: "Material Design Icons"
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
