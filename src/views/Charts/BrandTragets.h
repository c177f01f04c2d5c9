// The value that the stored documents hold of each manufacturer's items.
#pragma once

#include "RowsView.h"

class BrandTragets : public RowsView {
    Q_OBJECT
    QML_ANONYMOUS
public:
    BrandTragets();

protected:
    Rows read() const override;
};
