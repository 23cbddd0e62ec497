// A card of the super-weapon factory's research grids: one super weapon's or super trap's research, or the empty
// card that closes a grid.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class AcademyData;
class GrayGraphics;

/// Filled by the super-weapon research dialog; it subscribes to nothing. A tap opens the super item dialog on its
/// research view, the info button on its information view; a tap on the empty card (a research of unit id 0)
/// answers with an error message. Clicks do something only when the card was filled with `invokeClick`.
class UISuperResearchItem : public eng::Component {
public:
    static constexpr int kStarCount = 10;  ///< star images the layout holds
    static constexpr int kGrayParts = 3;   ///< grey-out parts the layout holds

    // ---- layout fields ----
    eng::Ref<eng::Button> btnSelf;                                    ///< the card itself
    eng::Ref<eng::Button> btnInfo;                                    ///< the information view
    eng::Ref<eng::SceneObject> goContent;                             ///< the normal look
    eng::Ref<eng::SceneObject> goContentNull;                         ///< the empty card's look
    eng::Ref<eng::Image> imgIcon;                                     ///< the research's picture
    eng::Ref<eng::Image> imgLevelUp;                                  ///< an upgrade is possible
    eng::Ref<eng::Image> imgRedDot;                                   ///< an unlock is possible
    eng::Ref<eng::Image> imgLock;                                     ///< not unlocked
    std::array<eng::Ref<eng::Image>, kStarCount> imgStars;            ///< the level stars ("imgStars0"...)
    std::array<eng::SpritePtr, 2> sprStars;                           ///< empty, reached ("sprStars0", "sprStars1")
    eng::Ref<eng::Text> txtName;                                      ///< the name (kept hidden)
    eng::Ref<eng::Text> txtCondition;                                 ///< the building a locked research needs
    eng::Ref<eng::Text> txtUpgradeState;                              ///< the running state (kept hidden)
    std::array<eng::Ref<GrayGraphics>, kGrayParts> partGrayGraphics;  ///< grey while locked ("partGrayGraphics0"...)
    eng::Ref<eng::SceneObject> goStarRoot;                            ///< the stars' parent

    /// `InitSuperResearchItem`: keeps both and redraws.
    void InitSuperResearchItem(std::shared_ptr<AcademyData> data, bool invokeClick);
    [[nodiscard]] const std::shared_ptr<AcademyData>& Data() const { return data_; }

    /// `MatchLevelUpCondition`: no condition building, or the player's level of its kind (1 when not owned) reaches
    /// the level the next step needs.
    [[nodiscard]] static bool MatchLevelUpCondition(AcademyData& data);

protected:
    void Awake() override;

private:
    void RefreshContent();  ///< `_RefreshContent`
    void OnClickSelf();
    void OnClickInfo();

    std::shared_ptr<AcademyData> data_;  ///< `data`
    bool invokeClick_ = false;           ///< `invokeClick`
};

}  // namespace wendle
