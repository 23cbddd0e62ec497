// The bunker garrison dialog: eighteen slots showing the units inside a bunker, its open and locked places.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}

namespace wendle {

template <class Owner>
struct BoundWidget;

class BuildingData;
class UIUnitFTItem;

/// Opened with the bunker's building in its context by the bunker's view action. It always has eighteen slots,
/// whatever the capacity: units fill them from the first, the open places follow, and the slots from the capacity
/// on are locked. It keeps itself current through the bunker update that follows a unit's leaving.
class UIGunFortress final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Fortress/UIGunFortress";  ///< layout
    static constexpr size_t kSlots = 18;  ///< the slots of every bunker dialog

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;
    /// Writes the title and fills the slots from the bunker shown (none: an empty title and open slots).
    void RefreshContent();  ///< `_RefreshContent`
    /// Refreshes when the update names the bunker shown; other buildings are ignored.
    void OnGunFortressUpdate(int64_t buildingId);  ///< `_OnGunFortressUpdate`
    /// The close button.
    void OnClickClose() { Close(); }  ///< `_OnClickClose`

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    UIUnitFTItem* _item = nullptr;                ///< the first slot and the others' template
    eng::Text* _txtTitle = nullptr;               ///< the building's name with its level
    std::vector<UIUnitFTItem*> _items;            ///< the eighteen slots in display order
    std::shared_ptr<BuildingData> _buildingData;  ///< the bunker shown, or null

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIGunFortress>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
};

}  // namespace wendle
