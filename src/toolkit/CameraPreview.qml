// What the camera sees. A file of its own, so that Qt Multimedia is loaded only when a picture is taken.
import QtQuick
import QtMultimedia

VideoOutput {}
