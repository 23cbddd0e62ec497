// The alliance stores: the member store (paid with loyalty) and the arms store (paid from contribution points).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "player/StoreMgr.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIAllianceGoodsItem;
struct JCShopData;
template <class Owner>
struct BoundWidget;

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

    [[nodiscard]] eng::Text* TxtLoyal() const { return _txtLoyal.get(); }
    [[nodiscard]] eng::Text* TxtArmTip() const { return _txtArmTip.get(); }
    [[nodiscard]] eng::Text* TxtTitle() const { return _txtTitle.get(); }
    [[nodiscard]] eng::SceneObject* BtnDaily() const { return _btnDaily.get(); }
    /// The goods cards made so far, shown or not.
    [[nodiscard]] const std::vector<eng::Ref<UIAllianceGoodsItem>>& Cards() const { return _listItem; }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceStore>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose();
    /// Opens the member store's purchase log.
    void OnClickDaily();

    eng::Ref<eng::SceneObject> _goodsItem;     ///< the card template
    eng::Ref<eng::SceneObject> _goodsContent;  ///< where the cards go
    eng::Ref<eng::Image> _imgCost;             ///< the currency icon
    eng::Ref<eng::Text> _txtLoyal;             ///< the currency amount
    eng::Ref<eng::Text> _txtArmTip;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::SceneObject> _btnDaily;  ///< the member store's purchase log
    int64_t _amount = 0;
    std::vector<std::shared_ptr<JCShopData>> _goodsList;
    std::vector<eng::Ref<UIAllianceGoodsItem>> _listItem;
    ServerListBound goods_{"UIAllianceStore", "goods", ServerListBound::kScrolledRows};  ///< the goods cards made
    EStoreGroupType _targetType = static_cast<EStoreGroupType>(0);
};

}  // namespace wendle
