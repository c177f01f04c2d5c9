// The assortment's items with what has been achieved of each, narrowed by manufacturer or by kind of target.
#pragma once

#include "Achievement.h"
#include "RowsView.h"

class TargetReport : public RowsView {
    Q_OBJECT
    QML_NAMED_ELEMENT(TargetScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(RowModel *manufacturers READ manufacturers CONSTANT)
    Q_PROPERTY(RowModel *kinds READ kinds CONSTANT)
public:
    RowModel *manufacturers() { return &m_manufacturers; }
    RowModel *kinds() { return &m_kinds; }

    // The two filters do not combine: the last choice alone counts, and only it is marked.
    Q_INVOKABLE void chooseManufacturer(int row);
    Q_INVOKABLE void chooseKind(int row);

protected:
    enum class Filter { None, Manufacturer, Kind };

    TargetReport();

    virtual Achieved achieved(Filter filter) const = 0;

    void activate() override;
    Rows read() const override;

private:
    RowModel m_manufacturers{{"TXT", [](const Row &row) { return row.text("Name"); }}};
    RowModel m_kinds{"TXT"};
};
