// What the revenge war and PvE defence screens share: their common widgets, the ranking list and the quick clear's
// checks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

class ScrollViewFiller;
class UICommonRewardIcon;
class UIRevengeWarItem;
struct CJsonPlayerBase;

/// The parts the two PvE ladder screens have alike.
class PveLadderWidgets {
public:
    using PlayerList = std::shared_ptr<std::vector<std::shared_ptr<CJsonPlayerBase>>>;

    /// The parents of the rows of reward and unit icons, filling the members both screens name alike.
    static constexpr const char* kRewards = "goSortReward";
    static constexpr const char* kUnits = "goUnitContent";
    /// Appends the widgets both screens hold after their own: the ranking list with its row template and the two
    /// icon templates, filling the members both screens name alike.
    template <class U>
    static void Declare(BindTable<U>& table) {
        using K = eng::WidgetKind;
        Append(table,
               {
                   Bind::Widget(eng::WidgetRow{kList, K::Registered, "ScrollViewFiller"}, &U::_svfScrollView),
                   Bind::Widget(eng::WidgetRow{kRow, K::Registered, "UIRevengeWarItem"}, &U::_warItem),
                   Bind::Widget(eng::WidgetRow{"UICommonRewardIcon", K::Registered, "UICommonRewardIcon"},
                                &U::_rewardIcon),
                   Bind::Widget(eng::WidgetRow{"UIRevengeWarUnit", K::Registered, "UICommonRewardIcon"}, &U::_unitIcon),
               });
    }
    /// How a synthesised layout lays the shared widgets out: the icons in a row under each parent, the ranking list's
    /// small cells and its row template saved hidden.
    static std::vector<eng::WidgetRow> LayoutHints();
    /// Lists the cached ranking of `rankType` (a copy, so a later reply does not change a list on show) in `list`
    /// with `row` as its template; `shown` takes the copy.
    static void ShowRanking(ScrollViewFiller* list, UIRevengeWarItem* row, int32_t rankType, PlayerList& shown);
    /// The quick clear's checks for `level` of ladder `mode`, under the cool-down key `key`: false after the
    /// month-card offer or the message when a check fails, false without a word within the cool-down.
    static bool QuickCleanAllowed(const char* key, int32_t mode, int32_t level);

private:
    static constexpr const char* kList = "svfScrollView";    ///< the ranking list
    static constexpr const char* kRow = "UIRevengeWarItem";  ///< its row template
};

}  // namespace wendle
