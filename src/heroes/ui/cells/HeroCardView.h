// The hero content of the wide hero cards: quality frame, portrait, unit-type badge, name, level, star row,
// building mark and break badge, shared by the roster card and the training preview card.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UICommonBreakLv;
class UIHeroBagItemData;

/// The references both wide cards take from their layout, and the drawing of a hero on them.
class HeroCardView : public eng::Component {
public:
    /// The folder of the quality frames "yxjt_{0}".
    static constexpr const char* kQualityRoot = "Assets/ArtResources/Textures/Atlas/Common/";
    /// The stars a card's row holds: a hero's normal stars, at most ten as the star icons show them.
    static constexpr int32_t kStarRow = 10;

    // ---- layout fields ----
    eng::Ref<eng::Button> btnBg;           ///< the whole card; its image is the quality frame; may be absent
    eng::Ref<eng::SceneObject> goHero;     ///< the hero content group
    eng::Ref<eng::Image> imgHeroIcon;      ///< the portrait
    eng::Ref<eng::Image> imgHeroType;      ///< the unit-type badge
    eng::Ref<eng::SceneObject> goUpgrade;  ///< the upgrade mark; always hidden
    eng::Ref<eng::Text> txtHeroName;       ///< the plain name
    eng::Ref<eng::Text> txtHeroLv;         ///< the level
    eng::Ref<eng::SceneObject> goStar;     ///< the first star; the others are copies of it
    eng::Ref<eng::SceneObject> goFight;    ///< shown while the hero stands in a building
    eng::Ref<UICommonBreakLv> imgBreak;    ///< the break-through badge (optional)

    /// The star objects, `goStar` first; grows on demand, never shrinks.
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& Stars() const { return _stars; }
    /// The fields above, for the layout type of a card class.
    [[nodiscard]] static std::vector<eng::UiField> CardFields();

protected:
    /// Takes `goStar` as the first star.
    void Awake() override;
    /// Draws the record's hero: portrait, hidden upgrade mark, type badge, name, level, stars, building mark and
    /// break badge.
    void ShowHero(UIHeroBagItemData& record);
    /// Shows the first `count` stars (at most `kStarRow`), copying `goStar` beside it as needed, and hides the rest.
    void SetStars(int32_t count);
    /// The quality frame on the image of `btnBg`, when both exist.
    void SetQuality(int32_t quality);

    std::vector<eng::Ref<eng::SceneObject>> _stars;  ///< the star objects made so far
};

}  // namespace wendle
