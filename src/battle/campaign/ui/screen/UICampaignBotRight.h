// The campaign screen's bottom-right panel: one button per play of the main screen, and the claim-all button of
// the finished stages' rewards.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/campaign/ui/screen/UICampaignComBase.h"
#include "engine/core/Life.h"
#include "events/CEventOwner.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

struct CampaignTaskRewardData;
class ICampaignMainBtn;
class UILink;
template <class Owner>
struct BoundWidget;

/// Node "goBotRight"; its references are set in the layout. A function with a node "goTemp{id}" in `_uiLink`
/// gets a button made from that node, any other one from `_funcTemp`. Buttons are reused by position: a button
/// keeps its template when a later refresh puts another function at its index.
class UICampaignBotRight : public UICampaignComBase, public CEventOwner {
public:
    /// Keeps the panel's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    UICampaignBotRight();
    ~UICampaignBotRight() override;

    void OnUIEnable() override;
    void OnUIDisable() override;
    void ShowContent() override;
    void InitFuncView();
    /// Shows the claim-all button only while a finished stage's reward waits.
    void SetUnCompleteTask();
    void OnClickReceive();

    /// The button at `index`, or null.
    [[nodiscard]] ICampaignMainBtn* Button(size_t index) const;
    [[nodiscard]] size_t ButtonCount() const { return _listItem.size(); }

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _funcContent;
    eng::Ref<eng::SceneObject> _funcTemp;
    eng::Ref<UILink> _uiLink;
    eng::Ref<eng::SceneObject> _btnReceive;

protected:
    /// Binds `Bindings()` over `_uiLink`, the link the layout names (not necessarily one on the panel's own object).
    void Awake() override;

private:
    /// The claim-all button, the one widget the panel binds by name.
    static const std::vector<BoundWidget<UICampaignBotRight>>& Bindings();

    std::vector<CampaignTaskRewardData> _unCompleteTask;
    std::vector<int32_t> _showFunc;
    std::vector<eng::Ref<eng::Component>> _listItem;  ///< each holds the button's `ICampaignMainBtn`
};

}  // namespace wendle
