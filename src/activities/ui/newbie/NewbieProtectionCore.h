// What the newbie protection dialog and page share: the activity's config and the time left it shows.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"

namespace eng {
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class UILink;
template <class Owner>
struct BoundWidget;

/// The time is computed once per showing; it does not count down while the screen stays open.
class NewbieProtectionCore {
public:
    static constexpr int32_t kActivityType = 1006;  ///< `EActivityType.NewbieProtection`

    /// The widgets the core binds, for its forms' tables.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets();
    /// Binds the time left of the form's layout.
    void Bind(UILink* link);
    /// `InitConfig`: the first config of the activity type, copied (none when the manager has none).
    void InitConfig();
    /// `OnCheckUI`: shows the time left to the activity's end (its display tail not counted).
    void OnCheckUI();
    /// The seconds shown: the end minus the server time, in an `int`; 0 without a config or past the end.
    [[nodiscard]] int32_t SecondsLeft() const;

    eng::Ref<eng::Text> _txtTimer;          ///< the time left
    std::optional<JCActivityData> _config;  ///< the activity's config at this showing

private:
    /// The core's widget and what it binds to it.
    static const std::vector<BoundWidget<NewbieProtectionCore>>& Bindings();
};

}  // namespace wendle
