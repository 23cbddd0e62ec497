// The super-weapon factory's dialog: a header with the factory's name, its storage and carry usage and four
// resource counters with ways to the store, hosting the production page and the equipment page one at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;
class UISuperFactoryCreate;
class UISuperFactoryEquip;
template <class Owner>
struct BoundWidget;

/// Opened with the factory's `BuildingData` as context; the factory is kept until a context brings another one, and
/// the page last chosen is shown again when the dialog reopens. The header redraws on every change of the battle
/// selection and of the local wallet.
class UISuperFactory final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Factory/UISuperFactory";  ///< layout
    /// The usage line: the label in the header colour with a full-width colon, then used/capacity.
    static constexpr const char* kUsageFormat = "<color=#1887AD>{0}\xEF\xBC\x9A</color>{1}/{2}";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] const std::shared_ptr<BuildingData>& Building() const { return buildingData_; }
    [[nodiscard]] int32_t SelectTabIndex() const { return selectTabIndex_; }

    // ---- widgets, bound on creation ----
    eng::Text* txtTitle = nullptr;
    eng::Text* txtStoreCnt = nullptr;
    eng::Text* txtEquipCnt = nullptr;
    eng::Text* txtMetalCnt = nullptr;
    eng::Text* txtOilCnt = nullptr;
    eng::Text* txtUCnt = nullptr;
    eng::Text* txtR6Cnt = nullptr;
    eng::SceneObject* btnCreate = nullptr;
    eng::SceneObject* btnEquip = nullptr;
    UISuperFactoryCreate* goCreate = nullptr;
    UISuperFactoryEquip* goEquip = nullptr;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISuperFactory>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void RefreshContent();   ///< `_RefreshContent`
    void RefreshUICommon();  ///< `_RefreshUICommon`: the header
    void RefreshSelectUI();  ///< `_RefreshSelectUI`: the page shown
    /// `_RefreshTabUI`: a tab drawn selected or not.
    static void RefreshTabUI(eng::SceneObject* btn, bool select);
    void OnClickTab(int32_t index);  ///< the production (0) and the equipment (1) page
    void OnClickCreate();            ///< the production page's tab
    void OnClickEquip();             ///< the equipment page's tab
    void OnClickCharge();            ///< the store buttons

    std::shared_ptr<BuildingData> buildingData_;  ///< `_buildingData`
    int32_t selectTabIndex_ = 0;                  ///< `_selectTabIndex`
};

}  // namespace wendle
