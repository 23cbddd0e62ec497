// What the revenge war and PvE defence screens share: their common widgets, the ranking list and the quick clear's
// checks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"

namespace wendle {

class ScrollViewFiller;
class UIRevengeWarItem;
struct CJsonPlayerBase;

/// The parts the two PvE ladder screens have alike.
class PveLadderWidgets {
public:
    using PlayerList = std::shared_ptr<std::vector<std::shared_ptr<CJsonPlayerBase>>>;

    /// Adds the widgets both screens hold to a table of their own names: the reward and unit rows laid out
    /// horizontally, the ranking list with its row template and the two icon templates.
    static void Declare(std::vector<eng::WidgetRow>& widgets);
    /// Lists the cached ranking of `rankType` (a copy, so a later reply does not change a list on show) in `list`
    /// with `row` as its template; `shown` takes the copy.
    static void ShowRanking(ScrollViewFiller* list, UIRevengeWarItem* row, int32_t rankType, PlayerList& shown);
    /// The quick clear's checks for `level` of ladder `mode`, under the cool-down key `key`: false after the
    /// month-card offer or the message when a check fails, false without a word within the cool-down.
    static bool QuickCleanAllowed(const char* key, int32_t mode, int32_t level);
};

}  // namespace wendle
