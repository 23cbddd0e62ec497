// The gift-pay offer: the first-purchase offer's story for the gift pack and its own quest group, with a light
// that turns while it is shown.
#pragma once

#include <cstdint>
#include <vector>

#include "activities/ui/offers/OneTimeOffer.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Opened without a context by the activity relay's handler of activity type 10006. It sells the first pack of
/// `GiftPay`, shows the claim button once quest group 10006 is completed, and hides itself once the reward was
/// taken; without a pack its buy button does nothing.
class UISixPayDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UISixPayDialog";  ///< layout
    /// Quest group 10006 and pay group `GiftPay`.
    static constexpr OneTimeOffer kOffer{10006, EPayGroup::GiftPay};
    static constexpr float kLightDegreesPerSecond = -360.0F / 3;  ///< one clockwise turn every 3 s

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Subscribes the quest updates, starts the light and refreshes.
    void OnUIEnable() override;
    /// Stops the light and ends the subscriptions.
    void OnUIDisable() override;

    /// The buy button: orders the pack; nothing without one.
    void OnPurchase();
    /// The claim button: claims the waiting reward.
    void OnReward();
    /// The close button: hides the dialog, bringing back the one below.
    void OnClickClose() { Close(); }
    /// The return button: the virtual `Back`.
    void OnClickReturn() { Back(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    /// Shows the title.
    void Awake() override;
    /// Stops the light.
    void Dispose(bool disposing) override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISixPayDialog>>& Bindings();
    /// `_RefreshContent`: the claim button, or the buy button with the price label.
    void RefreshContent();
    /// `_OnTaskUpdate`: refreshes, and hides the dialog for good once the reward was taken.
    void OnTaskUpdate();
    /// Turns the light about its own z axis by the frame's share, every frame.
    eng::Routine RotateLight();

    eng::Ref<eng::SceneObject> _imgLight;  ///< turns while shown
    eng::Ref<eng::Text> _txtPrice;         ///< the buy button's price label
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::SceneObject> _btnPurchase;
    eng::Ref<eng::SceneObject> _btnReward;
    eng::RoutineHandle lightRoutine_;  ///< the running light rotation
};

}  // namespace wendle
