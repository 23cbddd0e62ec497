// The hero card the training stop and the slot details share: the clicked slot's record, and the hero's picture,
// type, stars and level line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Life.h"

namespace eng {
class Image;
class SceneObject;
}  // namespace eng

namespace wendle {

class CGameUI;
class HeroData;
class UIHeroBagItemData;
struct CJsonHeroesShareLevel;

/// The card's steps; the dialogs keep the widgets and the star copies.
class HeroDrillCard {
public:
    /// The record of the slot the player clicked; null after the error line `error`, with `dialog` closed.
    static std::shared_ptr<CJsonHeroesShareLevel> SlotRecord(CGameUI& dialog, std::string_view error);
    /// Destroys the star copies shown.
    static void ClearStars(std::vector<eng::Ref<eng::SceneObject>>& stars);
    /// Shows `bag`'s picture and, with its hero `hero`, the type picture and one copy of `star` per star under
    /// `starParent` (kept in `stars`); the hero's level line: the break name past the last plain level, else the
    /// level text. Empty without the hero.
    static std::string ShowHero(UIHeroBagItemData& bag, HeroData* hero, eng::Image* icon, eng::Image* type,
                                const eng::Image* star, eng::SceneObject* starParent,
                                std::vector<eng::Ref<eng::SceneObject>>& stars);
};

}  // namespace wendle
