// The reinforcement dialog: own units moved one at a time into rows while the member's request has room, and sent.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"
#include "ui/shared/UIAllianceReinforceData.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIAllianceReinforceItem;
class UnitItem;
class UnitItemData;
template <class Owner>
struct BoundWidget;

/// Opened with the member's `UIAllianceReinforceData`. The request's room is read from the alliance variables
/// "union_m_r_{id}" (what it holds at most) and "union_c_f_r_{id}" (what it still takes).
class UIAllianceReinforce final : public CGameUI {
public:
    static constexpr const char* kResKey = "Alliance/UIAllianceReinforce";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void SetMineUnit();
    void SetReinforce();
    [[nodiscard]] bool CheckPower(const std::shared_ptr<UnitItemData>& record) const;
    void OnClickUnitItem(const std::shared_ptr<UnitItemData>& record);
    void OnClickDelete(const std::shared_ptr<UnitItemData>& record);
    void OnClickSend();

    [[nodiscard]] eng::Text* TxtLv() const { return _txtLv.get(); }
    [[nodiscard]] eng::SceneObject* GoVip() const { return _goVip.get(); }
    [[nodiscard]] eng::Text* TxtVipLv() const { return _txtVipLv.get(); }
    [[nodiscard]] eng::Text* TxtUserName() const { return _txtUserName.get(); }
    [[nodiscard]] eng::Text* TxtPower() const { return _txtPower.get(); }
    [[nodiscard]] eng::Image* SliderPower() const { return _sliderPower.get(); }
    [[nodiscard]] eng::Button* BtnSend() const { return _btnSend.get(); }
    /// The own units that can go, one record per kind.
    [[nodiscard]] const std::vector<std::shared_ptr<UnitItemData>>& ShownUnits() const { return _showUnitData; }
    /// The cells of the own units.
    [[nodiscard]] const std::vector<UnitItem*>& UnitCells() const { return _listUnitItem; }
    /// The rows of the units chosen to go, and the given-back rows kept for reuse.
    [[nodiscard]] const std::vector<UIAllianceReinforceItem*>& ReinforceRows() const { return _listReinforceItem; }
    [[nodiscard]] const std::vector<UIAllianceReinforceItem*>& RowPool() const { return _listReinforceItemPool; }
    [[nodiscard]] int32_t CurPower() const { return _curPower; }
    [[nodiscard]] int32_t MaxPower() const { return _maxPower; }

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceReinforce>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose();
    void InitReinforceInfo();
    [[nodiscard]] UIAllianceReinforceItem* RowOf(const std::shared_ptr<UnitItemData>& record) const;

    UIAllianceReinforceData _targetData;
    std::vector<std::shared_ptr<UnitItemData>> _showUnitData;
    std::vector<UnitItem*> _listUnitItem;
    ServerListBound units_{"UIAllianceReinforce", "unit kinds",
                           ServerListBound::kScrolledRows};  ///< the unit cells made
    std::vector<UIAllianceReinforceItem*> _listReinforceItem;
    std::vector<UIAllianceReinforceItem*> _listReinforceItemPool;
    int32_t _curPower = 0;
    int32_t _minPower = 0;
    int32_t _maxPower = 0;

    eng::Ref<eng::Text> _txtLv;
    eng::Ref<eng::SceneObject> _goVip;  ///< the VIP badge, shown for a member with VIP
    eng::Ref<eng::Text> _txtVipLv;
    eng::Ref<eng::Text> _txtUserName;
    eng::Ref<eng::Text> _txtPower;
    eng::Ref<eng::Image> _sliderPower;
    eng::Ref<eng::Button> _btnSend;
    eng::Ref<eng::SceneObject> _goReinforceContent;
    eng::Ref<eng::SceneObject> _goReinforceItem;  ///< the chosen units' row template
    eng::Ref<eng::SceneObject> _goUnitItemContent;
    eng::Ref<eng::SceneObject> _goUnitItem;  ///< the own units' cell template
};

}  // namespace wendle
