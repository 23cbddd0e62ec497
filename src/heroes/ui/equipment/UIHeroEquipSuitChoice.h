// The forge suit choice: one row per forge suit with its name and skill; a pick (or closing) stores the choice in
// the local settings and reports it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class TabButtonGroup;
class UILink;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroEquipSuitChoice") with a `Callback` as the payload (none: no answer but the
/// stored setting). The stored value is an index into the forge suit list, which the best forge panel reads too.
class UIHeroEquipSuitChoice final : public CGameUI {
public:
    static constexpr const char* kResKey = "HeroEquip/UIHeroEquipSuitChoice";  ///< layout
    using Callback = std::function<void(int32_t)>;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The stored index: "{player id}_suit_forge".
    [[nodiscard]] static std::string _prefsSuitKey();
    /// The stored index as the forge panels read it: 0 when absent, not a decimal number, negative, or not below
    /// `suitCount`.
    [[nodiscard]] static int32_t StoredIndex(size_t suitCount);

    void ShowPanel();
    void InitSuitView();
    void OnTabClick(int32_t index);
    void OnClose();

    [[nodiscard]] const std::vector<eng::Ref<UILink>>& Rows() const { return _listItem; }
    [[nodiscard]] int32_t ChoiceSuit() const { return _choiceSuit; }

    eng::Ref<TabButtonGroup> _tabButtonGroup;
    eng::Ref<eng::SceneObject> _suitContent;
    eng::Ref<eng::SceneObject> _suitTemp;

protected:
    void Awake() override;

private:
    /// The choice's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroEquipSuitChoice>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    Callback _choiceCallback;
    std::vector<int32_t> _allSuit;
    int32_t _selectSuit = 0;
    int32_t _choiceSuit = 0;
    std::vector<eng::Ref<UILink>> _listItem;
};

}  // namespace wendle
