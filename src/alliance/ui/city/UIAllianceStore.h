// The alliance stores: the member store (paid with loyalty) and the arms store (paid from contribution points).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "player/StoreMgr.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIAllianceGoodsItem;
class UILink;
struct JCShopData;

/// Opened with the boxed store group; the goods arrive with the server's answer and fill one card each, the
/// cards being destroyed whenever the dialog is hidden.
class UIAllianceStore final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Alliance/City/UIAllianceStore";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Reads the store's currency amount, then draws.
    void UpdateData();
    void ShowContent();
    [[nodiscard]] bool IsArms() const { return _targetType == EStoreGroupType::AllianceArm; }

    eng::Ref<UILink> _uiLink;
    eng::Ref<eng::SceneObject> _goodsItem;     ///< "goGoodsItem", the card template
    eng::Ref<eng::SceneObject> _goodsContent;  ///< "goGoodsContent"
    eng::Ref<eng::Image> _imgCost;             ///< "imgIcon"
    eng::Ref<eng::Text> _txtLoyal;             ///< "txtLoyalNum"
    eng::Ref<eng::Text> _txtArmTip;
    eng::Ref<eng::Text> _txtTitle;
    int64_t _amount = 0;
    std::vector<std::shared_ptr<JCShopData>> _goodsList;
    std::vector<eng::Ref<UIAllianceGoodsItem>> _listItem;
    EStoreGroupType _targetType = static_cast<EStoreGroupType>(0);

protected:
    void Awake() override;
};

}  // namespace wendle
