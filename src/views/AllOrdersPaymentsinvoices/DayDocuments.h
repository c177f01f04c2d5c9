// The stored documents of one type on a chosen day.
#pragma once

#include "Codes.h"
#include "DayPicker.h"
#include "RowsView.h"

class DayDocuments : public RowsView {
    Q_OBJECT
    QML_NAMED_ELEMENT(DayScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(DayPicker *day READ day CONSTANT)
public:
    DayPicker *day() { return &m_day; }

    Q_INVOKABLE void step(int days);
    Q_INVOKABLE void choose(int row);

protected:
    /// The customer's name as the document holds it, or as he is called now.
    enum Names { StoredNames, CurrentNames };

    DayDocuments(QString type, Names names);
    Rows read() const override;

private:
    QString m_type;
    DayPicker m_day;
};
