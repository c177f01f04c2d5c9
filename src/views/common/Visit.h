// Opening and closing a visit, and starting a document during one.
#pragma once

#include "Header.h"
#include "RowModel.h"
#include "View.h"

#include <optional>

/// The header of a document that is started now.
Header startedHeader(const QString &type, int code, double customer, const QString &name);

/// Stores the visit's row under the next visit code, and returns its header.
Header OpenVisit(double customer, const QString &name);

/// Puts a closing row, of code 0, in the place of the row that opened the customer's visit in this process,
/// and returns its header. Nothing is deleted or written when no visit of his was opened since the start,
/// such as before the application was stopped: another day's row is not this visit's.
std::optional<Header> CloseVisit(double customer, const QString &name);
/// Notes the row that OpenVisit stored, once it is in the file.
void visitOpened(const Header &visit);
/// At the end of the process, no visit is open any longer.
void forgetOpenVisits();

/// A screen that lists customers, where a tap on one opens a visit.
class VisitList : public View {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(RowModel *customers READ customers CONSTANT)
public:
    RowModel *customers() { return &m_customers; }

    Q_INVOKABLE void visit(int row);

protected:
    void activate() override;
    void deactivate() override { m_customers.clear(); }

private:
    RowModel m_customers{"Code", "Name", "WName", "Balance"};
};
