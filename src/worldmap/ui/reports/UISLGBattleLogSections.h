// The battle and gathering report sections: title, gathering and plundered resources, overview, units, buffs,
// the kill statistics button and rewards.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogCellList.h"

namespace eng {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class ResItem;
class SlgBattleLogData;
class UICommonPos;
class UIPropItem;
class UISLGBattleLogUnitItem;

/// The report's title block: banner, time, score, banner line and position; its delete button asks first.
class UISLGBattleLogTitleCom : public UICommonBaseCom {
public:
    /// Asks to delete the report; the second button sends its id for deletion.
    void OnClickDelete();

    [[nodiscard]] const std::shared_ptr<SlgBattleLogData>& ShowData() const { return _showData; }

protected:
    void RegisterEvent() override {}
    void UnRegisterEvent() override {}
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    std::shared_ptr<SlgBattleLogData> _showData;
    eng::Ref<eng::Image> _imgBanner;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::Text> _txtContent;
    eng::Ref<UICommonPos> _comPos;
};

/// One gathering trip of a gathering report: its resources, time and tile.
class UISLGBattleLogResCom : public UICommonBaseCom {
public:
    /// One resource cell per item of `_showList`.
    void InitRes();

    [[nodiscard]] int32_t ShowResIndex() const { return _showResIndex; }
    [[nodiscard]] const std::vector<JCItemData>& ShowList() const { return _showList; }
    [[nodiscard]] const UISLGBattleLogCellList<ResItem>& Cells() const { return _listItem; }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}
    /// Hides the time line and the position widget (the sections with no trip of their own).
    void HideTimeAndPos();

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::SceneObject> _goItem;
    eng::Ref<eng::RectTransform> _goContent;
    eng::Ref<UICommonPos> _comPos;
    std::vector<JCItemData> _showList;

private:
    std::shared_ptr<SlgReportResData> _showData;
    int32_t _showResIndex = -1;
    UISLGBattleLogCellList<ResItem> _listItem;
    std::shared_ptr<ReportResItemData> _resData;
};

/// The resources a battle plundered (lost, for the defender).
class UISLGBattleLogPlunderResCom : public UISLGBattleLogResCom {
protected:
    void OnShow() override;

private:
    std::shared_ptr<SlgReportPlunderResData> _showData;
};

/// One side's card of the overview.
class UISLGBattleLogOverviewItem : public eng::Component {
public:
    void InitBase();
    void Show(const BattleLogOverviewData& viewData);

    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtUnionName;
    eng::Ref<eng::Text> _txtPower;
    eng::Ref<eng::Text> _txtAllUnit;
    eng::Ref<eng::Text> _txtUnitDead;
    eng::Ref<eng::Text> _txtUnitHospital;
    eng::Ref<eng::Text> _txtUnitDamage;
    eng::Ref<eng::Text> _txtUnitLive;
    eng::Ref<eng::Image> _imgUnion;
    eng::Ref<UICommonPos> _comPos;
};

/// Win or defeat and both sides' cards.
class UISLGBattleLogOverviewCom : public UICommonBaseCom {
public:
    [[nodiscard]] UISLGBattleLogOverviewItem* Self() const { return _comSelf.get(); }
    [[nodiscard]] UISLGBattleLogOverviewItem* Target() const { return _comTarget.get(); }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    std::shared_ptr<SlgReportOverviewData> _showData;
    eng::Ref<eng::SceneObject> _goWin;
    eng::Ref<eng::SceneObject> _goFail;
    eng::Ref<UISLGBattleLogOverviewItem> _comSelf;
    eng::Ref<UISLGBattleLogOverviewItem> _comTarget;
};

/// Each troop type's share of strength as two bars, and both sides' troops by type.
class UISLGBattleLogUnitCom : public UICommonBaseCom {
public:
    static constexpr int32_t kProcessSize = 400;  ///< `_processSize`: the two bars' width together

    /// The own bar floor(`_processSize` × `perInfo`) wide, the enemy's the rest; both 10 high.
    void SetUnitPerInfo(float perInfo, eng::RectTransform* selfPro, eng::RectTransform* targetPro);

    /// The own and enemy bars of soldiers (0), tanks (1) and aircraft (2).
    [[nodiscard]] eng::RectTransform* Bar(size_t kind, bool self) const;
    [[nodiscard]] UISLGBattleLogUnitItem* SelfUnits() const { return _selfUnitInfo.get(); }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    eng::Ref<eng::RectTransform> _imgSelfTankPer;
    eng::Ref<eng::RectTransform> _imgSelfSoldierPer;
    eng::Ref<eng::RectTransform> _imgSelfAirPlanePer;
    eng::Ref<eng::RectTransform> _imgTargetTankPer;
    eng::Ref<eng::RectTransform> _imgTargetSoldierPer;
    eng::Ref<eng::RectTransform> _imgTargetAirPlanePer;
    eng::Ref<UISLGBattleLogUnitItem> _selfUnitInfo;
    eng::Ref<UISLGBattleLogUnitItem> _targetUnitInfo;
    std::shared_ptr<SlgReportUnitData> _showData;
    int32_t _processSize = kProcessSize;
};

/// One bonus line: its name and both sides' values.
class UISLGBattleLogBuffItem : public eng::Component {
public:
    void Show(const ReportBuffItemData& data);

    eng::Ref<eng::Text> _txtBuffName;
    eng::Ref<eng::Text> _txtSelfValue;
    eng::Ref<eng::Text> _txtTargetValue;
};

/// The bonus lines of both sides.
class UISLGBattleLogBuffCom : public UICommonBaseCom {
public:
    void InitBuff();
    [[nodiscard]] const UISLGBattleLogCellList<UISLGBattleLogBuffItem>& Cells() const { return _listItem; }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    eng::Ref<eng::SceneObject> _goTemp;
    eng::Ref<eng::RectTransform> _goContent;
    UISLGBattleLogCellList<UISLGBattleLogBuffItem> _listItem;
    std::shared_ptr<SlgReportBuffData> _showData;
};

/// The button that opens the kill statistics of the report.
class UISLGBattleLogKillCom : public UICommonBaseCom {
public:
    void OnClickKill();

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    std::shared_ptr<SlgReportKillData> _showData;
};

/// The report's reward items and the claim button, greyed and hidden once claimed.
class UISLGBattleLogRewardCom : public UICommonBaseCom {
public:
    void InitProp();
    void SetBtnState();
    /// The reward event concerned the shown report: the button follows the claim.
    void Refresh() { SetBtnState(); }
    void OnClickGet();

    [[nodiscard]] const UISLGBattleLogCellList<UIPropItem>& Cells() const { return _listItem; }
    [[nodiscard]] GrayGraphics* Button() const { return _grayGraphics.get(); }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    eng::Ref<eng::SceneObject> _goItem;
    eng::Ref<eng::RectTransform> _goContent;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<GrayGraphics> _grayGraphics;
    std::shared_ptr<SlgReportRewardData> _rewardData;
    std::shared_ptr<SlgBattleLogData> _tabData;
    UISLGBattleLogCellList<UIPropItem> _listItem;
};

}  // namespace wendle
