// The medal activation dialog: a medal not yet active, what it gives at level and star 1, a hero medal's talent,
// and its activation item with owned and needed amounts.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class MedalData;
class ResItem;
class UILink;
class UIMedalItem;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIMedalActive") with the `std::shared_ptr<MedalData>` as the context's payload; it
/// disposes itself once its medal is active.
class UIMedalActive final : public CGameUI {
public:
    static constexpr const char* kResKey = "Medal/UIMedalActive";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    void OnClickActive();
    void OnMedalActive();

    eng::Ref<UIMedalItem> _medalItem;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::Text> _txtSkillDesc;
    eng::Ref<eng::SceneObject> _goLevelContent;
    eng::Ref<eng::SceneObject> _goStarContent;
    eng::Ref<eng::SceneObject> _goActiveResContent;
    eng::Ref<eng::SceneObject> _attrItem;
    eng::Ref<eng::SceneObject> _activeResItem;
    eng::Ref<eng::SceneObject> _goAttr;
    eng::Ref<eng::SceneObject> _txtNotOpen;
    eng::Ref<eng::SceneObject> _btnMedalActive;
    std::vector<eng::Ref<UILink>> _listDescItem;
    std::vector<eng::Ref<ResItem>> _listItem;

protected:
    void Awake() override;

private:
    /// The activation's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIMedalActive>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    std::shared_ptr<MedalData> _activeData;
};

}  // namespace wendle
