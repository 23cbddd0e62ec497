// The hero packs page of the activity center: the chosen hero's three packs, their bundle, the task and the reset.
#pragma once

#include "ui/framework/UIAttach.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/HeroPacksStore.h"

namespace wendle {

extern template class HeroPacksStore<UIAttach>;

/// Attached inside the activity center. Without a sale price its bundle is neither shown nor sold; the purchase's
/// success tip floats up straight.
class UIActHeroPacksStore final : public HeroPacksStore<UIAttach> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActNew/UIActHeroPacksStore";

    UIActHeroPacksStore();

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The store's bound rows (see `HeroPacksStore::BoundRows`).
    static const BindTable<UIActHeroPacksStore>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const LayoutHintTable& LayoutHints();
};

}  // namespace wendle
