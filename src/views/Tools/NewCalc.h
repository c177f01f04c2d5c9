// The calculator as a screen of its own.
#pragma once

#include "Screen.h"
#include "View8.h"

class NewCalc : public View8 {
    Q_OBJECT
    QML_NAMED_ELEMENT(CalculatorScreen)
    QML_UNCREATABLE("Made by the navigator")
public:
    Q_INVOKABLE void leave() { push(Screen::VendaroHomeView); }
};
