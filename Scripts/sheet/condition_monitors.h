#pragma once
// The sheet's three condition monitors, one row each: the layout group of its boxes, the handler
// its boxes' relay sends +1 or -1 to, the heading label of its wound penalty, the word the top
// bar names it by, and its section of the play-state file. The physical and stun monitors are
// sized by base Body and Willpower, the matrix monitor by the condition panel's device rating.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "storage/play_state_file.h"

namespace sheet {

struct MonitorRow {
    std::string_view boxes;        // the group of box buttons, in child order
    std::string_view marksField;   // the name its counter of marks goes by
    std::string_view handler;      // where its boxes' relay sends +1 or -1
    std::string_view penaltyLabel; // the heading label that shows its wound penalty
    std::string_view caption;
    storage::MonitorId saved;
    // The attribute row whose base value sizes it; none for the matrix monitor.
    std::optional<std::size_t> sizingRow;
};

inline constexpr std::size_t kMonitorCount = 3;

inline constexpr std::array<MonitorRow, kMonitorCount> kMonitors{{
    {"condicionFisica", "penalizadorFisico", "modificarPenalizadorFisico", "penaltyPhysical",
     "Physical", storage::MonitorId::Physical, 0},
    {"condicionStun", "penalizadorStun", "modificarPenalizadorStun", "penaltyStun", "Stun",
     storage::MonitorId::Stun, 4},
    {"condicionMatrix", "penalizadorMatrix", "modificarPenalizadorMatrix", "penaltyMatrix",
     "Matrix", storage::MonitorId::Matrix, std::nullopt},
}};

// The monitors by the positions a quick roll's penalty source and the play state use.
inline constexpr std::size_t kPhysical = 0;
inline constexpr std::size_t kStun = 1;
inline constexpr std::size_t kMatrix = 2;

} // namespace sheet
