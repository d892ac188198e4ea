// The tests' way into a table: they set it up in whatever state they need to show, which the
// window itself can only reach by playing.
#pragma once

#include "game/table.h"

namespace orvane {

struct TableTestAccess {
    static TableState& state(Table& table) { return table.m_s; }
};

} // namespace orvane
