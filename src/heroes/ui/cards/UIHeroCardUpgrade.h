// The card upgrade dialog: one worn card's current and next level with their ability lines, the copies and
// resources the upgrade takes, and the upgrade request.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroCardData;
class HeroCardItem;
class HeroMgr;
class ResItem;
class UIHeroCardUpCostItem;
struct CardUpgradeData;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroCardUpgrade") with the card's id (`int64_t`) as the context's payload, as a
/// card cell's upgrade button sends it. The close buttons destroy it.
class UIHeroCardUpgrade final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroCardUpgrade";  ///< layout

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class and its cost cell with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    void OnClickUpgrade();
    /// Sends the upgrade when `isConfirm`.
    void SendMsg(bool isConfirm);

    [[nodiscard]] int64_t CardID() const { return _cardID; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Text>>& DescLabels() const { return _listDescItem; }
    [[nodiscard]] const std::vector<eng::Ref<UIHeroCardUpCostItem>>& CostCells() const { return _listItem; }

    // ---- bound widgets ----
    eng::Ref<HeroCardItem> _curCard;
    eng::Ref<eng::Text> _curCardLevel;
    eng::Ref<eng::Text> _curCardDesc;
    eng::Ref<HeroCardItem> _nextCard;
    eng::Ref<eng::Text> _nextCardLevel;
    eng::Ref<eng::Text> _nextCardDesc;
    eng::Ref<ResItem> _resOil;
    eng::Ref<ResItem> _resU;
    eng::Ref<eng::SceneObject> _itemContent;
    eng::Ref<UIHeroCardUpCostItem> _itemTemplate;
    eng::Ref<eng::SceneObject> _goCurDescContent;
    eng::Ref<eng::SceneObject> _goNextDescContent;

protected:
    void Awake() override;

private:
    /// The card upgrade's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroCardUpgrade>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void ShowDescLines(const std::vector<std::string>& cur, const std::vector<std::string>& next);
    void ShowCostCells();

    int64_t _cardID = 0;
    std::shared_ptr<HeroCardData> _upCard;
    HeroMgr* _heroMgr = nullptr;
    std::shared_ptr<CardUpgradeData> _upNeedData;
    std::vector<eng::Ref<UIHeroCardUpCostItem>> _listItem;
    std::vector<eng::Ref<eng::Text>> _listDescItem;
};

}  // namespace wendle
