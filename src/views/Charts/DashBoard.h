// The report board: the menu of reports beside the report chosen last.
#pragma once

#include "Navigator.h"

#include <QTimer>

class DashBoard : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReportBoardScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(Navigator *menu READ menu CONSTANT)
    Q_PROPERTY(Navigator *report READ report CONSTANT)
public:
    DashBoard();

    Navigator *menu() { return &leftNav; }
    Navigator *report() { return &rightNav; }

    Q_INVOKABLE void leave();
    /// After a frame of the board: the reports' sums are made while the salesman reads it, not when he taps.
    Q_INVOKABLE void drawn();

protected:
    void initialize() override;
    void deactivate() override { m_idle.stop(); }

private:
    Navigator leftNav{this};
    Navigator rightNav{this};
    QTimer m_idle;
};
