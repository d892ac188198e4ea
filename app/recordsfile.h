// Game > "Save hand records...": the hand records of a match written to a file the player chose.
#pragma once

#include "game/handrecords.h"

#include <QString>

namespace orvane {

// Writes `records` to `path` atomically; false with `error` set when it could not.
bool saveHandRecords(const QString& path, const HandRecords& records, QString* error = nullptr);

} // namespace orvane
