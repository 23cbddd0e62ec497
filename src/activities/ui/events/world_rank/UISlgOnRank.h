// The world-map ranking event dialog: the ranking, score-task and gift-shop tabs with their badges.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class TabButtonGroup;
class UISlgOnRankRank;
class UISlgOnRankShop;
class UISlgOnRankTask;
template <class Owner>
struct BoundWidget;

/// Opened by the hall's world-map ranking button with no context. Each showing asks for the activity configs again
/// and returns to the ranking tab at their arrival; the dialog disposes itself when the event is found closed.
class UISlgOnRank final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/SlgOnRank/UISlgOnRank";  ///< layout
    static constexpr int64_t kRankConfig = 4011;  ///< `EActivityType.SlgOnRank`
    static constexpr int64_t kGiftConfig = 4012;  ///< `EActivityType.SlgOnRankGift`

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Subscribes, then asks for the activity configs; nothing else until they arrive.
    void OnUIEnable() override;
    /// Removes the subscriptions, then tells the hall to look at its button and badge again.
    void OnUIDisable() override;

    /// The configs arrived: dispose when the event is closed, else take both configs and show the ranking tab.
    void OnActivityDataGet(bool openDialog);
    /// `_OnTabClick`: selects tab `index` and shows its page before refreshing it.
    void OnTabClick(int32_t index);
    /// The task and shop pages changed: the badges again.
    void OnSlgOnRankDataChange() { UpdateRedDot(); }
    /// `_UpdateRedDot`: the task badge while a score task waits to be claimed, the shop badge while a free row can
    /// still be taken.
    void UpdateRedDot();

    [[nodiscard]] UISlgOnRankRank* Rank() const { return _rank.get(); }
    [[nodiscard]] UISlgOnRankTask* Task() const { return _task.get(); }
    [[nodiscard]] UISlgOnRankShop* Shop() const { return _shop.get(); }
    [[nodiscard]] TabButtonGroup* Tabs() const { return _tabButtonGroup.get(); }
    [[nodiscard]] const std::optional<JCActivityData>& RankData() const { return _onRankData; }
    [[nodiscard]] const std::optional<JCActivityData>& GiftData() const { return _onRankGiftData; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgOnRank>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// `_OnClickClose`
    void OnClickClose();
    /// Without the page's config the page stays empty; that is logged once per showing.
    bool HasConfig(const std::optional<JCActivityData>& config, int64_t id);

    eng::Ref<TabButtonGroup> _tabButtonGroup;
    eng::Ref<UISlgOnRankRank> _rank;
    eng::Ref<UISlgOnRankTask> _task;
    eng::Ref<UISlgOnRankShop> _shop;
    eng::Ref<eng::SceneObject> _taskDot;
    eng::Ref<eng::SceneObject> _shopDot;
    std::optional<JCActivityData> _onRankData;      ///< null while the server sent none
    std::optional<JCActivityData> _onRankGiftData;  ///< null while the server sent none
    bool missingLogged_ = false;                    ///< a missing config was reported this showing
};

}  // namespace wendle
