// The hero choice: the heroes one offer allows as cards, the current pick marked; choosing stores the pick,
// closes and tells the screens that show the featured hero.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}

namespace wendle {

class UIHeroChoiceItem;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroChoiceDialog") with the mode as the context's payload: 0 (also without a
/// context, or with a payload that is not a 32-bit integer) chooses the recruitment's featured hero among the
/// choice pool, 1 the hero packs' hero. Every close, chosen or not, fires the hero preview and main hero icon
/// updates.
class UIHeroChoiceDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroChoiceDialog";  ///< layout

    /// Registers the class and its card with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Fills one card per id in order, reusing the cards made so far and hiding the rest.
    void InitChoiceView(const std::vector<int32_t>& heroIds);
    /// Stores `heroId` as the mode's pick, then closes.
    void OnClickTab(int32_t heroId);
    /// Closes and fires both updates.
    void OnClickClose();

    [[nodiscard]] int32_t paramNumber() const { return _paramNumber; }
    [[nodiscard]] const std::vector<eng::Ref<UIHeroChoiceItem>>& Items() const { return _listItem; }

protected:
    void Awake() override;

private:
    /// The choice's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroChoiceDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::SceneObject> _goLayout;               ///< the cards' parent
    eng::Ref<UIHeroChoiceItem> _goTemp;                 ///< the card template
    int32_t _paramNumber = 0;                           ///< the mode
    std::vector<eng::Ref<UIHeroChoiceItem>> _listItem;  ///< the cards made so far
};

}  // namespace wendle
