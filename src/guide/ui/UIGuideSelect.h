// The dialog that asks a new player whether to skip the tutorial or go on with it.
#pragma once

#include <vector>

#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

/// The tutorial's choice dialog on the free layer: skip fires the skip option 1, go on fires 2, and either closes
/// it. Its choice is heard while the new-player-guide game state is active, so it is opened during that state.
class UIGuideSelect : public SingleInstanceUI<UIGuideSelect> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Guide/UIGuideSelect";  ///< layout
    static constexpr int kOptSkip = 1;                                                            ///< skip
    static constexpr int kOptGoOn = 2;                                                            ///< go on

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The bound widget table: every widget name written once.
    static const std::vector<BoundWidget<UIGuideSelect>>& Bindings();

    void OnUIEnable() override;
    void _OnClickSkip();
    void _OnClickGoOn();

private:
    void Choose(int opt);

    eng::Ref<eng::SceneObject> _goGuideOpt;  ///< the options' panel, bound only
};

}  // namespace wendle
