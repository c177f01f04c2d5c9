// The report board's menu.
#pragma once

#include "RowModel.h"
#include "View.h"

class DailyReport : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReportMenuScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(RowModel *entries READ entries CONSTANT)
public:
    RowModel *entries() { return &m_entries; }

    /// Shows a fresh instance of the report, also of the one that is up: that is how it is brought up to
    /// date.
    Q_INVOKABLE void choose(int row);

protected:
    void initialize() override;

private:
    RowModel m_entries{"IMG", "TXT"};
};
