// A device's data file, as the server publishes it.
#pragma once

#include "Company.h"

class QIODevice;

void writeDataFile(const Company &company, int device, QIODevice &file);
