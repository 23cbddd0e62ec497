// The timed commander dialog: five store tabs over the event's store group, the card conversion and dismantling tabs,
// the resource bar and the event's countdown.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "player/ui/commander/TimedCommanderBtn.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct JCActivityData;
class TimedCommandBreakNodeInfo;
class TimedCommandExchangeNodeInfo;
class TimedCommandStoreNodeInfo;
class UIResItem;
template <class Owner>
struct BoundWidget;

/// Opened by type with no context, by the activity handler of the event's activity type. It stays cached when
/// closed; each showing looks for the running event again, restarts the countdown and asks for the store's
/// configuration, whose reply chooses the first tab.
class UITimedCommanderStoreDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/TimedCommanderStore/UITimedCommanderStoreDialog";  ///< layout
    static constexpr int32_t kActivityId = 3325;       ///< the event's activity id (the row's extra-data type)
    static constexpr int32_t kStoreGroup = 20303;      ///< the event's activity type, which is its store group too
    static constexpr int32_t kExchangeItem1 = 32201;   ///< the exchange tab's first counter
    static constexpr int32_t kExchangeItem2 = 32202;   ///< the exchange tab's second counter
    static constexpr const char* kTabName = "btnTab";  ///< the tab buttons' names, with their child index
    static constexpr int32_t kTabCount = 7;

    UITimedCommanderStoreDialog();
    ~UITimedCommanderStoreDialog() override;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void OnCloseClick();
    /// The event's notice.
    void OnDesClick();
    /// Switches to the tab of `type`: every tab's selected look off, the panels hidden, then the tab's bar and panel.
    void UpdateBtnList(TimedCommanderBtnType type);
    /// The resource bar: 1 tickets and total credits, 2 the exchange items, 3 hidden.
    void SetResItemInfo(int32_t type);
    /// The bar of the tab shown last.
    void UpDateRes();
    void SetStoreNodeInfo(int32_t type);
    void SetExchangeNodeInfo();
    void SetBreakNodeInfo();
    void HideAllNode();
    /// The countdown tick: closes the dialog for good below one second left.
    void OnTimer();

    [[nodiscard]] const std::vector<eng::Ref<TimedCommanderBtn>>& BtnList() const { return _btnList; }
    [[nodiscard]] TimedCommanderBtnType BtnType() const { return _btnType; }
    [[nodiscard]] const std::shared_ptr<JCActivityData>& Config() const { return _config; }
    [[nodiscard]] TimedCommandStoreNodeInfo* StoreNode() const;
    [[nodiscard]] TimedCommandExchangeNodeInfo* ExchangeNode() const;
    [[nodiscard]] TimedCommandBreakNodeInfo* BreakNode() const;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UITimedCommanderStoreDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// The running event's row, or null.
    static std::shared_ptr<JCActivityData> FindEvent();
    /// The event's store group: the activity type of its row.
    [[nodiscard]] int32_t StoreGroup() const;

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::SceneObject> _goTab;  ///< parent of the tab buttons
    eng::Ref<UIResItem> _goGoldRes;
    eng::Ref<UIResItem> _goMoneyRes;
    eng::Ref<eng::SceneObject> _goStoreNode;
    eng::Ref<eng::SceneObject> _goExchangeNode;
    eng::Ref<eng::SceneObject> _goBreakNode;
    std::vector<eng::Ref<TimedCommanderBtn>> _btnList;  ///< the tabs in child order
    std::shared_ptr<JCActivityData> _config;            ///< a copy: a config reload replaces the manager's rows
    TimedCommanderBtnType _btnType = TimedCommanderBtnType::None;
};

}  // namespace wendle
