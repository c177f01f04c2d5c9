// The about page.
#pragma once

#include "View.h"

// The version is declared constant, so QML bindings expect no change signal.
class About : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(AboutScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString version READ version CONSTANT)
public:
    QString version() const;
};
