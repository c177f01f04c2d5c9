// The report board: the menu of reports beside the report chosen last.
#pragma once

#include "Navigator.h"

class DashBoard : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReportBoardScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(Navigator *menu READ menu CONSTANT)
    Q_PROPERTY(Navigator *report READ report CONSTANT)
public:
    Navigator *menu() { return &leftNav; }
    Navigator *report() { return &rightNav; }

    Q_INVOKABLE void leave();

protected:
    void initialize() override;

private:
    Navigator leftNav{this};
    Navigator rightNav{this};
};
