// The screens that are pushed or hosted from outside their own view group.
#pragma once

#include "ScreenId.h"

namespace Screen {

// Home and administration
inline constexpr ScreenId VendaroHomeView{"VendaroHomeView"};
// The text of an id is its identifier letter for letter, odd spellings and case included, so
// whoever renames one has to decide about the other as well. Being inline, a constant is one
// object for the whole program, however many sources include this header.
inline constexpr ScreenId About{"About"};
inline constexpr ScreenId Password{"Password"};
inline constexpr ScreenId SqlOperations{"SqlOperations"};
inline constexpr ScreenId Items{"Items"};
inline constexpr ScreenId Customers{"Customers"};
inline constexpr ScreenId Categories{"Categories"};

// Download and upload
inline constexpr ScreenId SyncTab{"SyncTab"};
inline constexpr ScreenId SyncLog{"SyncLog"};
inline constexpr ScreenId SendAll{"SendAll"};

// A visit
inline constexpr ScreenId CustomerView{"CustomerView"};
inline constexpr ScreenId MyRoute{"MyRoute"};
inline constexpr ScreenId NewCompany{"NewCompany"};
// VisitList::visit pushes this id together with the customer's record, after the visit's header is
// stored and Order::Ord has been set from it. DashBoard, further down, is a separate id.
inline constexpr ScreenId CustomerDashBoardView{"CustomerDashBoardView"};
inline constexpr ScreenId CartView{"CartView"};
inline constexpr ScreenId ChecoutView{"ChecoutView"};
inline constexpr ScreenId PaymentsView{"PaymentsView"};

// The panes of the customer dashboard
inline constexpr ScreenId CustomerHistoryMain{"CustomerHistoryMain"};
inline constexpr ScreenId StatementOfAccount{"StatementOfAccount"};
inline constexpr ScreenId ChequeTrans{"ChequeTrans"};
inline constexpr ScreenId View8{"View8"};
inline constexpr ScreenId EditCustomersView{"EditCustomersView"};
inline constexpr ScreenId CustomerNotesView{"CustomerNotesView"};
inline constexpr ScreenId Agein{"Agein"};
inline constexpr ScreenId Attachment{"Attachment"};
inline constexpr ScreenId LocationView{"LocationView"};

// Item entry
inline constexpr ScreenId gridView{"gridView"};
inline constexpr ScreenId Counting{"Counting"};
inline constexpr ScreenId ItemView{"ItemView"};
inline constexpr ScreenId ListViewTab{"ListViewTab"};
// A different id from ListViewTab, of which it is a prefix, so ids have to be compared whole.
// Users write Screen::ListView, which keeps the short name out of the global namespace.
inline constexpr ScreenId ListView{"ListView"};
inline constexpr ScreenId Cataloge{"Cataloge"};
inline constexpr ScreenId Offerview{"Offerview"};
inline constexpr ScreenId Stock{"Stock"};

// Accounts, reports and tools
inline constexpr ScreenId AllOrders{"AllOrders"};
inline constexpr ScreenId OrdersView{"OrdersView"};
inline constexpr ScreenId InvoicesView{"InvoicesView"};
inline constexpr ScreenId AllPaymentsView{"AllPaymentsView"};
inline constexpr ScreenId AllReturnsView{"AllReturnsView"};
inline constexpr ScreenId AllAging{"AllAging"};
inline constexpr ScreenId Deposit{"Deposit"};
inline constexpr ScreenId MyNotes{"MyNotes"};
// Begins with a small letter in both the identifier and the text, as gridView does.
inline constexpr ScreenId addressBook{"addressBook"};
inline constexpr ScreenId DashBoard{"DashBoard"};
inline constexpr ScreenId BonosePolicies{"BonosePolicies"};
inline constexpr ScreenId NewCalc{"NewCalc"};

} // namespace Screen
