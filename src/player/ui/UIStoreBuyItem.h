// One card of the base store's goods page: a shop goods bought with credits or a building to place, front and back.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "playerui/EStoreItemType.gen.h"
#include "ui/shared/CardFlip.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;
class GrayGraphics;
struct JCShopData;

/// A copy of the goods page's template; its references are set in the template. The card's own button buys or
/// builds; the tip button turns it over. It never subscribes to events.
class UIStoreBuyItem : public eng::Component {
public:
    static constexpr const char* kIconFolder = "Assets/ArtResources/Textures/Atlas/Store/";  ///< goods pictures

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtDescribe;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Image> _imgIconBg;
    eng::Ref<eng::Text> _txtCredit;
    eng::Ref<eng::SceneObject> _goCredits;
    eng::Ref<eng::SceneObject> _goMetalOil;
    eng::Ref<eng::Text> _txtMetal;
    eng::Ref<eng::Text> _txtOil;
    eng::Ref<eng::Button> _btnTip;
    eng::Ref<eng::SceneObject> _goBuildingTimeAndNum;
    eng::Ref<eng::Text> _buildingTime;
    eng::Ref<eng::Text> _buildingNum;
    eng::Ref<eng::Image> _buildingLock;
    eng::Ref<eng::Text> _txtTips;

    /// Makes this a goods card; the object already shown refreshes nothing, another one turns the card to its front.
    void Initialize(const std::shared_ptr<JCShopData>& data);
    /// Makes this a building card; the building already shown only refreshes its state.
    void Initialize(const std::shared_ptr<BuildingData>& bdata, EStoreItemType itype);
    /// Takes `data` and fills the card from it and its local row.
    void UpdateChildUI(const std::shared_ptr<JCShopData>& data);
    /// Turns the card over; refused while a turn runs.
    void PlayFlip();

    [[nodiscard]] bool IsFlipped() const { return _isFlipped; }
    [[nodiscard]] bool IsFlipping() const { return flip_.Busy(); }
    [[nodiscard]] bool CanBuy() const { return _canBuy; }
    [[nodiscard]] const std::shared_ptr<JCShopData>& ServerData() const { return _serverData; }
    [[nodiscard]] const std::shared_ptr<BuildingData>& Building() const { return _buildingData; }
    [[nodiscard]] EStoreItemType ItemType() const { return _itemType; }

    /// The card's button (`_OnClick`).
    void OnClick();
    /// The tip button (`_OnTipClick`).
    void OnTipClick() { PlayFlip(); }
    /// The resource purchase pop-up's answer (`_OnResBuyResult`): bought resources start the placing.
    void OnResBuyResult(bool success);

    /// The goods and building kinds as bit masks over the kind's value.
    static constexpr int32_t kGoodsMask = 0x2A;
    static constexpr int32_t kBuildingMask = 0x54;
    [[nodiscard]] static bool IsGoods(EStoreItemType t) { return ((1 << static_cast<int32_t>(t)) & kGoodsMask) != 0; }
    [[nodiscard]] static bool IsBuilding(EStoreItemType t) {
        return ((1 << static_cast<int32_t>(t)) & kBuildingMask) != 0;
    }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void UpdateChildUIData();              ///< `UpdateChildUIData`: the goods texts, icon, cooldown and price
    void UpdateChildUIVisible();           ///< `_UpdateChildUIVisible`
    void RefreshByBuilding();              ///< `_RefreshByBuilding`
    void RefreshBuildingState();           ///< `_RefreshBuildingState`
    void OnClickShop();                    ///< `_OnClickShop`
    void OnClickBuilding();                ///< `_OnClickBuilding`
    void FirePrebuild() const;             ///< `CEvent.Prebuild` of the card's building
    void SetGray(bool gray);               ///< the card's grey-out, when it has one
    [[nodiscard]] int32_t BuildSeconds();  ///< level-1 build time after buffs

    EStoreItemType _itemType = EStoreItemType::None;
    bool _isFlipped = false;
    bool _canBuy = false;
    std::shared_ptr<JCShopData> _serverData;      ///< the goods the page supplied
    std::shared_ptr<JCShopData> _localData;       ///< the local row of the same id (texts, icon, quota rule)
    std::shared_ptr<BuildingData> _buildingData;  ///< the building of a building card
    eng::Ref<GrayGraphics> _gray;                 ///< the card's grey-out, optional
    CardFlip flip_;                               ///< `_isFlipping` and the turn
};

}  // namespace wendle
