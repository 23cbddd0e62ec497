// The first-purchase offer: buys the pack of the first-purchase group, then claims the quest it completes.
#pragma once

#include <cstdint>
#include <vector>

#include "activities/ui/offers/OneTimeOffer.h"
#include "engine/core/Life.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// The one-time first-purchase offer. Its first button orders the pack, or claims the reward once the server
/// completed quest group 10005; the dialog removes itself when the reward was taken. The hall's arrival pop-ups
/// and the triggered guides wait while `Instance` is set, so only its destruction ends them.
class UIFirstPayDialog final : public SingleInstanceUI<UIFirstPayDialog> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIFirstPayDialog";  ///< layout
    static constexpr int32_t kHeroId = 6007;  ///< the hero the description button previews
    /// Quest group 10005 and pay group `FirstPay`.
    static constexpr OneTimeOffer kOffer{10005, EPayGroup::FirstPay};

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Subscribes the quest updates, then refreshes.
    void OnUIEnable() override;
    /// Ends the subscriptions.
    void OnUIDisable() override;

    /// Refreshes the open dialog (a hidden one stays hidden); else opens it without the waiting screen.
    static void ShowFirstPay();

    /// The first buy button: claims a waiting reward, else orders the pack, else leaves for the charge dialog.
    void OnPurchase1();
    /// The second buy button: leaves for the general charge dialog.
    void OnPurchase2();
    /// The preview button: the preview of hero 6007 at its maximum level.
    void OnDesc();
    /// The close button: destroys the dialog.
    void OnClickClose() { Dispose(); }
    /// Not bound by name: hides the dialog and brings back the one below.
    void OnClickReturn() { Back(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// Puts `ShowFirstPay` behind the first-purchase port, which the payment manager and the free-VIP pop-up call.
    static void InstallPort();

protected:
    /// Sets `Instance` and reports "openFirst".
    void Awake() override;
    /// Clears `Instance` and the payment manager's paying flag.
    void OnDestroy() override;

private:
    /// The offer's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIFirstPayDialog>>& Bindings();
    /// `_RefreshContent`: the claim label without the second button, or the price label with it.
    void RefreshContent();
    /// `_OnTaskUpdate`: refreshes, and destroys the dialog once the reward was taken.
    void OnTaskUpdate();
    /// Fires `StopHallFace`, opens the charge dialog on its first tab and destroys this one.
    void LeaveForCharge();

    eng::Ref<eng::Text> _txtPrice;  ///< the first button's label
    eng::Ref<eng::SceneObject> _btnPurchase2;
};

}  // namespace wendle
