// The talent reroll: one paid reroll when it opens, further rerolls at the chosen cost, the rolled talent beside
// the one in use, a short lock after a high roll, and the adoption.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/ui/talent/TalentWidgets.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

namespace CEvent {
struct HeroTalentChange;
}  // namespace CEvent
class GrayGraphics;
class HeroData;
class TalentData;
class UIHeroBagItemData;

/// Opened by its class name ("UIHeroTalent") with the hero's `UIHeroBagItemData` as the payload, by the cost
/// choice only; every exit disposes it, so each visit is a new instance with a new paid reroll.
class UIHeroTalent final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroTalent";  ///< layout
    static constexpr int32_t kLockLevel = 4;                     ///< a roll this high locks the reroll
    static constexpr int32_t kLockSeconds = 3;

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The cost of each reroll, chosen in the cost choice; kept for the process.
    static JCItemData& TalentCost();

    void OnClickRefresh();
    void OnClickConfirm();
    void OnClickAbandon();
    void OnTalentChange(const CEvent::HeroTalentChange& e);
    /// One step of the reroll lock: locked with the seconds left while any are, else free and the repetition ends.
    void ShowCoolTime();
    void ShowCost();

    [[nodiscard]] bool IsFirstIn() const { return isFirstIn; }
    [[nodiscard]] int32_t CoolTime() const { return _coolTime; }

    // ---- bound widgets ----
    eng::Ref<eng::Text> _txtCurTalentTitle;
    TalentWidgets _curTalent;
    TalentWidgets _newTalent;
    eng::Ref<eng::Button> _btnRefresh;
    eng::Ref<GrayGraphics> _refreshGray;
    eng::Ref<eng::Text> _txtRefresh;
    eng::Ref<eng::Text> _txtCost;
    eng::Ref<eng::Image> _imgCost;

protected:
    void Awake() override;

private:
    /// The reroll's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroTalent>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void ShowCurTalent();

    std::shared_ptr<UIHeroBagItemData> _openParam;
    std::shared_ptr<HeroData> _heroData;
    std::shared_ptr<TalentData> _talentData;
    int32_t _coolTime = 0;
    std::string _defaultText;
    bool isFirstIn = true;
};

}  // namespace wendle
