// The value that the stored documents hold of each item.
#pragma once

#include "Achievement.h"
#include "TargetReport.h"

class TargetsAmount : public TargetReport {
    Q_OBJECT
    QML_ANONYMOUS
protected:
    QString achieved(Filter filter) const override
    {
        return achievedPerItem("QTY * Price",
                               filter == Filter::None ? CountedLines::MainWarehouse : CountedLines::All);
    }
};
