// The reinforcement dialog: own units moved one at a time into rows while the member's request has room, and sent.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"
#include "ui/shared/UIAllianceReinforceData.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIAllianceReinforceItem;
class UnitItem;
class UnitItemData;
class UILink;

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

    UIAllianceReinforceData _targetData;
    std::vector<std::shared_ptr<UnitItemData>> _showUnitData;
    std::vector<UnitItem*> _listUnitItem;
    std::vector<UIAllianceReinforceItem*> _listReinforceItem;
    std::vector<UIAllianceReinforceItem*> _listReinforceItemPool;
    int32_t _curPower = 0;
    int32_t _minPower = 0;
    int32_t _maxPower = 0;

    eng::Ref<UILink> _uiLink;
    eng::Ref<eng::Text> _txtLv;
    eng::Ref<eng::Text> _txtVipLv;
    eng::Ref<eng::Text> _txtUserName;
    eng::Ref<eng::Text> _txtPower;
    eng::Ref<eng::Image> _sliderPower;
    eng::Ref<eng::SceneObject> _goReinforceContent;
    eng::Ref<eng::SceneObject> _goReinforceItem;
    eng::Ref<eng::SceneObject> _goUnitItemContent;
    eng::Ref<eng::SceneObject> _goUnitItem;

protected:
    void Awake() override;

private:
    void InitReinforceInfo();
    [[nodiscard]] UIAllianceReinforceItem* RowOf(const std::shared_ptr<UnitItemData>& record) const;
};

}  // namespace wendle
