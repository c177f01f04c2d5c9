// Every note on the device, and adding the salesman's own.
#pragma once

#include "Notes.h"

class MyNotes : public Notes {
    Q_OBJECT
    QML_NAMED_ELEMENT(MyNotesScreen)
    QML_UNCREATABLE("Made by the navigator")
protected:
    std::optional<double> customer() const override { return {}; }
};
