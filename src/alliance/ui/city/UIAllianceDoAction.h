// The alliance member list of a city service (warship, practice battle, supply), one row per member.
#pragma once

#include <vector>

#include "config/legacy/BaseUiEnums.gen.h"
#include "engine/core/Life.h"
#include "foundation/design/AnyRef.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class UILink;

/// Opened by the city's function bar with the boxed `EBuildingFunType` of the service; any other payload leaves the
/// list as it was.
class UIAllianceDoAction final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Alliance/City/UIAllianceDoAction";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Ref<UILink> _uiLink;
    eng::Ref<ScrollViewFiller> _objList;      ///< "goList"
    eng::Ref<eng::SceneObject> _objListItem;  ///< "goActionItem", the row template
    EBuildingFunType _doType = EBuildingFunType::Alliance_Warship;
    std::vector<AnyRef> _members;  ///< the boxed member ids shown, highest rank first

protected:
    void Awake() override;
};

}  // namespace wendle
