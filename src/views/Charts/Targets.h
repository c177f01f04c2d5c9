// Each item's quantity target beside the quantity that the stored documents hold.
#pragma once

#include "Achievement.h"
#include "TargetReport.h"

class Targets : public TargetReport {
    Q_OBJECT
    QML_ANONYMOUS
protected:
    Achieved achieved(Filter filter) const override
    {
        return filter == Filter::Manufacturer ? Achieved::Quantity : Achieved::QuantityWithBonus;
    }
};
