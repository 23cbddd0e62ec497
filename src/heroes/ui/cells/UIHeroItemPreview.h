// The hero-only wide card of the hero training dialog: the roster card's hero content with a caller's click
// action and a green-level switch.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "heroes/ui/cells/HeroCardView.h"

namespace wendle {

/// Registered as "UIHeroItemPreview". It never shows fragments, materials or the expansion place.
class UIHeroItemPreview : public HeroCardView {
public:
    /// Registers the layout type (once).
    static void RegisterClass();

    /// Shows a record; redraws only when the record changes and is not null.
    void SetShowData(std::shared_ptr<UIHeroBagItemData> data);
    /// The level text in #B2FF4F when true, white otherwise.
    void SetGreenLv(bool isGreen);
    /// The click action, given the shown record's id.
    void SetCallback(std::function<void(int64_t)> callback);
    /// The click of `btnBg`: the action with the shown record's id, when both are there.
    void OnClick();

    [[nodiscard]] const std::shared_ptr<UIHeroBagItemData>& Data() const { return _data; }

protected:
    void Awake() override;

private:
    std::shared_ptr<UIHeroBagItemData> _data;  ///< the record shown
    std::function<void(int64_t)> _callback;    ///< the click action
};

}  // namespace wendle
