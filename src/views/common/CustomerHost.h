// What the customer dashboard offers its panes. A pane finds it with hostAs<CustomerHost>().
#pragma once

#include "ScreenId.h"

class CustomerHost {
public:
    /// The indices of the dashboard's TbDash.
    enum Pane {
        CardPane = 0,
        HistoryPane = 1,
        MapPane = 2,
        StatementPane = 3,
        ChequesPane = 4,
        BlankPane = 5,
        CalculatorPane = 6,
        EditPane = 7,
        NotesPane = 8,
        AgingPane = 9,
        ReturnRepliesPane = 10,
        PhotographsPane = 11,
    };

    /// LblCustomerCode, as a number.
    virtual double customerCode() const = 0;
    /// The customer was edited, perhaps to another code: the dashboard reads him again under this one.
    virtual void customerEdited(double code) = 0;
    /// TxtX and TxtY: the customer's stored latitude and longitude.
    virtual double latitude() const = 0;
    virtual double longitude() const = 0;
    /// LblType: the document type that the history pane lists.
    virtual QString historyType() const = 0;

    virtual void showPane(Pane pane) = 0;
    /// Pops to the home screen.
    virtual void Fire() = 0;
    /// Pushes the list entry screen over the dashboard.
    virtual void CallMain(const ScreenData &data) = 0;

protected:
    ~CustomerHost() = default;
};
