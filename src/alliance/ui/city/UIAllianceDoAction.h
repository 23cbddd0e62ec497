// The alliance member list of a city service (warship, practice battle, supply), one row per member.
#pragma once

#include <vector>

#include "config/legacy/BaseUiEnums.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "foundation/design/AnyRef.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
template <class Owner>
struct BoundWidget;

/// Opened by the city's function bar with the boxed `EBuildingFunType` of the service; any other payload leaves the
/// list as it was.
class UIAllianceDoAction final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Alliance/City/UIAllianceDoAction";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The list of the members' rows; null without one.
    [[nodiscard]] ScrollViewFiller* List() const { return _objList.get(); }
    /// The service shown.
    [[nodiscard]] EBuildingFunType DoType() const { return _doType; }
    /// The boxed member ids shown, highest rank first.
    [[nodiscard]] const std::vector<AnyRef>& Members() const { return _members; }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceDoAction>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { Dispose(); }

    eng::Ref<ScrollViewFiller> _objList;
    eng::Ref<eng::SceneObject> _objListItem;  ///< the row template
    EBuildingFunType _doType = EBuildingFunType::Alliance_Warship;
    std::vector<AnyRef> _members;  ///< see Members
};

}  // namespace wendle
