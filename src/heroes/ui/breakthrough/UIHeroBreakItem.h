// The selectable hero cell of the rank-up break dialog: portrait, level text, star count and the selection mark.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UIHeroBagItemData;

/// Registered as "UIHeroBreakItem". Its references are set in the layout; a click on its object reports its id.
class UIHeroBreakItem : public eng::Component {
public:
    static constexpr int32_t kStarShownMax = 10;  ///< the star count shown at most

    // ---- layout fields ----
    eng::Ref<eng::Image> imgHeroTop;
    eng::Ref<eng::Text> txtLevel;
    eng::Ref<eng::Text> txtStarTop;
    eng::Ref<eng::Image> imgSelect;

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Holds the entry and refreshes.
    void SetConfig(const std::shared_ptr<UIHeroBagItemData>& data);
    void SetCallback(std::function<void(int64_t)> callback);
    /// Flips the selection and its mark.
    void SetSelect();
    void OnClick();

    [[nodiscard]] bool Select() const { return select; }
    /// The held entry's id; 0 without one.
    [[nodiscard]] int64_t ID() const;

protected:
    void Awake() override;

private:
    void Refresh();

    std::shared_ptr<UIHeroBagItemData> bagItemData;
    bool select = false;
    std::function<void(int64_t)> callback;
};

}  // namespace wendle
