// The data folder on which the demo runs.
#pragma once

class QString;

/// Points the folder's database at the address. A new one also gets a device row and the offers, which no
/// download brings; one that exists keeps its data. Throws DatabaseError.
void prepareDemoDevice(const QString &dataDir, const QString &address);
