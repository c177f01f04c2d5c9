// The value that the stored documents hold of each item.
#pragma once

#include "Achievement.h"
#include "TargetReport.h"

class TargetsAmount : public TargetReport {
    Q_OBJECT
    QML_ANONYMOUS
protected:
    Achieved achieved(Filter filter) const override
    {
        return filter == Filter::None ? Achieved::Value : Achieved::ValueOfAll;
    }
};
