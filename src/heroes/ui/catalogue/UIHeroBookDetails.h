// The hero book details: one hero type as it is at its highest normal star and level, whether the player owns it,
// the fragment that composes it and the jump to the player's strongest copy.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroData;
class UIHeroAttrCom2;
class UIHeroBookTalent;
class UIHeroPieceMedal;
class UIHeroPieceSkill;
class UIPropItem;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroBookDetails") with a `HeroData` of the hero type as `customContex`. Its close
/// button and mask dispose it; its return button only hides it.
class UIHeroBookDetails final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroBookDetails";  ///< layout
    static constexpr const char* kHeroDetails = "UIHeroDetails";      ///< the owned hero's details
    static constexpr int32_t kMedalFunction = 10046;                  ///< the medals feature

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Builds the preview of the held hero type and fills every part from it; ownership comes from the opener.
    void ShowContent();

    [[nodiscard]] const std::shared_ptr<HeroData>& HeroDataOri() const { return heroDataOri_; }

    // ---- bound widgets ----
    UIHeroAttrCom2* goAttribute = nullptr;
    eng::Image* imgIcon = nullptr;
    eng::Text* txtHeroName = nullptr;
    eng::Text* txtHeroType = nullptr;
    eng::SceneObject* goOwn = nullptr;
    eng::SceneObject* goNot = nullptr;
    UIPropItem* goIcon = nullptr;
    UIHeroPieceSkill* goPanelSkill = nullptr;
    UIHeroPieceMedal* goPanelMedal = nullptr;
    UIHeroBookTalent* goPanelTalent = nullptr;

protected:
    void Awake() override;

private:
    /// The catalogue details' widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroBookDetails>>& Bindings();

    void OnCloseClick();
    void OnReturnClick();
    void OnClickSkipToHero();  ///< `_OnClickSkipToHero`

    std::shared_ptr<HeroData> heroDataOri_;  ///< `heroDataOri`, the hero the dialog was opened with
};

}  // namespace wendle
