// Adding top-level categories on the device, and renaming any.
#pragma once

#include "RecordEditor.h"

class Categories : public RecordEditor {
    Q_OBJECT
    QML_ANONYMOUS
protected:
    Rows read() const override;
    void insert() const override;
    void update() const override;
    /// The entry screens' category lists are cached.
    void stored() override;
};
