// One hero cell of the hero-arena screens: the hero's icon, stars and level, its pre-selection and its grey-out.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class HeroData;
class UICommonBreakLv;

/// The states of a hero cell.
enum class EHeroButtonType : int32_t {
    PreSelect = 1,  ///< armed for placement (green frame)
    UnSelect = 2,   ///< free
    Selected = 3,   ///< standing on the arena (greyed)
};

/// A hero cell. On the deploy screen a press pre-selects its hero for placement, within the arena's hero limit;
/// the screen greys it while the hero stands on the arena. The result screens use the same cell for its looks.
class HeroUnitItem : public eng::Component, public CEventOwner {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> imgSelect;       ///< the frame
    eng::Ref<eng::Image> imgUnitIcon;     ///< the icon; carries the button and, optionally, the grey-out
    eng::Ref<eng::Text> txtUnitStar;      ///< the star text
    eng::Ref<eng::Text> txtUnitLv;        ///< the level text
    eng::Ref<eng::SceneObject> Light;     ///< the rank-up hint
    eng::Ref<UICommonBreakLv> _imgBreak;  ///< the break-through badge (optional)

    /// Shows `hero`: stars, level, icon, rank-up hint and badge; the frame white.
    void Init(std::shared_ptr<HeroData> hero);
    /// The frame green while pre-selected, else white.
    void SetFrameColor();
    /// Selected (true, frame white) or free (false, the frame keeps its colour); the grey-out follows.
    void SetGray(bool selected);
    /// The press of the icon (`OnSelectHero`).
    void OnSelectHero();

    /// The hero shown (`SelfHeroData`), or null before `Init`.
    [[nodiscard]] const std::shared_ptr<HeroData>& SelfHeroData() const { return _heroData; }
    [[nodiscard]] EHeroButtonType ButtonType() const { return _buttonType; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ToUnSelect();  ///< back to free with a white frame

    eng::Ref<eng::Button> _btn;                               ///< `_btn`, the icon's button
    eng::Ref<GrayGraphics> _gray;                             ///< `_gray`, the icon's grey-out
    EHeroButtonType _buttonType = EHeroButtonType::UnSelect;  ///< `_buttonType`
    std::shared_ptr<HeroData> _heroData;                      ///< `_heroData`
};

}  // namespace wendle
