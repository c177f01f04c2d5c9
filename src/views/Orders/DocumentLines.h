// The lines of the open document as the rows of a grid.
#pragma once

#include "RowModel.h"

class DocumentLines : public RowModel {
public:
    DocumentLines();

    /// Sorts the document's lines by Serial, and shows them.
    void load();
    /// The line at that position was changed.
    void refresh(int row);
};
