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

    /// The parent of a row of reward or unit icons, laid out horizontally, filling `member`.
    template <class U>
    static BoundWidget<U> IconRow(std::string name, eng::Ref<eng::SceneObject> U::*member) {
        return Bind::Widget(eng::WidgetRow{std::move(name), eng::WidgetKind::Go, {}, {"HorizontalLayoutGroup"}},
                            member);
    }
    /// Appends the widgets both screens hold after their own: the ranking list with its hidden row template and the
    /// two icon templates, filling the members both screens name alike.
    template <class U>
    static void Declare(BindTable<U>& table) {
        using K = eng::WidgetKind;
        eng::WidgetRow list{"svfScrollView", K::Registered, "ScrollViewFiller"};
        list.values = {{"CellSize", eng::LayoutValue::Number(10)}};
        eng::WidgetRow row{"UIRevengeWarItem", K::Registered, "UIRevengeWarItem"};
        row.inactive = true;
        Append(table,
               {
                   Bind::Widget(std::move(list), &U::_svfScrollView),
                   Bind::Widget(std::move(row), &U::_warItem),
                   Bind::Widget(eng::WidgetRow{"UICommonRewardIcon", K::Registered, "UICommonRewardIcon"},
                                &U::_rewardIcon),
                   Bind::Widget(eng::WidgetRow{"UIRevengeWarUnit", K::Registered, "UICommonRewardIcon"}, &U::_unitIcon),
               });
    }
    /// Lists the cached ranking of `rankType` (a copy, so a later reply does not change a list on show) in `list`
    /// with `row` as its template; `shown` takes the copy.
    static void ShowRanking(ScrollViewFiller* list, UIRevengeWarItem* row, int32_t rankType, PlayerList& shown);
    /// The quick clear's checks for `level` of ladder `mode`, under the cool-down key `key`: false after the
    /// month-card offer or the message when a check fails, false without a word within the cool-down.
    static bool QuickCleanAllowed(const char* key, int32_t mode, int32_t level);
};

}  // namespace wendle
