// The information and upgrade dialog of an alliance-city building.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class AllianceBuildingData;
class BuildingAttrData;
class UIBuildingAttrItem;
template <class Owner>
struct BoundWidget;

/// Opened by the city's function bar with the building (`AllianceBuildingData`) as its payload. The building's last
/// pressed function picks the view: `Common_Info` the information view, any other the upgrade view, whose upgrade is
/// paid with the alliance's contribution points and waits for the alliance's one building queue.
class UIAllianceBuildInfo : public SingleInstanceUI<UIAllianceBuildInfo> {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/Alliance/City/UIBuildInfoDialog";  ///< layout
    static constexpr size_t kAttrRows = 3;                                 ///< attribute rows of the layout

    UIAllianceBuildInfo();
    ~UIAllianceBuildInfo() override;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The picture, the level-table button and the state.
    void RefreshContent();
    /// Title, attribute rows, description and, in the upgrade view, time, cost and the first unmet requirement.
    void RefreshState();
    /// The upgrade: a busy queue offers to finish the upgrading building first; then the cost and the check.
    void OnClickUpgrade();
    void OnClickClose();
    void OnClickDesc();

    [[nodiscard]] const std::shared_ptr<AllianceBuildingData>& Building() const { return _data; }

protected:
    void Awake() override;

private:
    void OnUpgrade(int32_t type);

    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceBuildInfo>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::Button> _btnInstant;                               ///< the instant upgrade, hidden here
    eng::Ref<eng::Button> _btnDesc;                                  ///< the building's buff description
    eng::Ref<eng::Text> _txtTitle;                                   ///< the building's name
    eng::Ref<eng::Image> _imgBuildIcon;                              ///< its picture
    eng::Ref<eng::Image> _imgResIcon;                                ///< the cost row's icon
    std::array<eng::Ref<UIBuildingAttrItem>, kAttrRows> _attrItems;  ///< the attribute rows
    eng::Ref<eng::Text> _txtDes;                                     ///< its description
    eng::Ref<eng::SceneObject> _goUpgrade;                           ///< the upgrade block
    eng::Ref<eng::Text> _txtQuickFeeCnt;                             ///< the instant fee, hidden here
    eng::Ref<eng::Text> _txtUpgradeTime;                             ///< the upgrade time
    eng::Ref<eng::Text> _txtUpgradeR1;                               ///< the contribution cost
    eng::Ref<eng::Text> _txtUpgradeR2;                               ///< a resource cost, hidden here
    eng::Ref<eng::Text> _txtUpgradeR5;                               ///< a resource cost, hidden here
    eng::Ref<eng::Text> _txtTips;                                    ///< the unmet requirement
    std::shared_ptr<AllianceBuildingData> _data;                     ///< the building shown
    /// The rows the attribute widgets show, held here while they show them.
    std::vector<BuildingAttrData> _attrDatas;
};

}  // namespace wendle
