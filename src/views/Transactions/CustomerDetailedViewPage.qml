// The customer history's view of one stored document.
import QtQuick

StoredDocumentLayout {}
