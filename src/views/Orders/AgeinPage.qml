// The customer's debt by age.
import QtQuick
import Vendaro.Common

AgingPane {
    heading: qsTr("رصيد التعمير")
}
