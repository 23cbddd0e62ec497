// The pop-up of the free VIP reward at the end of the new-player tutorial.
#pragma once

#include "engine/routine/Routine.h"
#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The pop-up of the tutorial phase `FreeVip`: collecting it moves the tutorial on to `FreeTrigger`. The hall runs
/// `ShowFreeVip` among its start-up pop-ups and waits until `Instance` is empty again before the next one.
class UIPopupFreeVIP : public SingleInstanceUI<UIPopupFreeVIP> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Guide/UIPopupFreeVIP";  ///< layout
    static constexpr const char* kSucceedKey = "jihuoma_succeed";  ///< the message after collecting

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// Opens the pop-up; ends one frame after it exists (not when it closes).
    [[nodiscard]] static eng::Routine ShowFreeVip();

    void _OnClickGet();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace wendle
