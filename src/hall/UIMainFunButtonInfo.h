// The hall's bottom action bar: the title, description and function buttons of the selected building or units.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/legacy/BaseUiEnums.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;
class UIMainFunButtonItem;

/// Asks the selected building (or the first selected unit) for its functions, lays out one button per function
/// from the template (buttons are made as needed and never destroyed) and performs a pressed function: a dialog by
/// name, a manager's request, an event, or a confirmation first. While a building is shown its description is
/// rewritten once a second.
class UIMainFunButtonInfo : public eng::Component {
public:
    // ---- layout fields, in declaration order ----
    eng::Ref<UIMainFunButtonItem> btnItem;        ///< the template button, cloned for every button needed
    eng::Ref<eng::RectTransform> goBtnContainer;  ///< the clones' parent
    eng::Ref<eng::RectTransform> goContainer;     ///< layout only
    eng::Ref<eng::Text> txtTitle;                 ///< the title line
    eng::Ref<eng::Text> txtContent;               ///< the description line; hidden while empty

    ~UIMainFunButtonInfo() override;

    // ---- the own virtual operations, in slot order
    virtual void OnCancelCallback(bool confirm);      ///< `_OnCancelCallback`: cancels the building's job
    virtual void OnAccelerateCallback(bool confirm);  ///< `_OnAccelerateCallback`: finishes it with credits
    virtual void OnCollectResource();                 ///< collects a storing building's resource

    /// Building mode: looks `buildingId` up when it is not the one shown and rebuilds the bar (stage one) when found.
    void SetBuildingData(int64_t buildingId);
    /// Unit mode: rebuilds the bar for the first unit of `ids` (none: nothing but the mode).
    void SetUnitData(const std::shared_ptr<std::vector<int64_t>>& ids);
    /// The tutorial's bar: one inert button of `bft`, with the given title and description.
    void ShowGuideContent(EBuildingFunType bft, const std::string& title, const std::string& content);
    /// After a wall-row upgrade: logs, looks the building up again when the id changed and rewrites the title.
    void OnUpgradeWallListEnd(int64_t buildingId);
    /// The description: the building's description and its map buff text; hidden while empty.
    void UpdateTxtContent();
    /// `_OnClickItem`: performs function `ftype` for the shown building or the selected units.
    void OnClickItem(EBuildingFunType ftype);
    /// The speed-up of a repair, a construction or an upgrade, or the turret dialog while replacing one.
    void OnAccelerate();
    /// The free finish of a repair or an upgrade, or the turret dialog while replacing one.
    void OnFreeAccelerate();
    /// The repair dialog for the shown building.
    void OnRepairsAll();
    /// `_DoBuildOrUpgradeAcc`: finishes the running job with `hCnt` hour and `mCnt` 10-minute cards and/or credits.
    void DoBuildOrUpgradeAcc(int32_t hCnt, int32_t mCnt, bool bUseCredit);
    /// `_OnCancelBuilding`: any answer but none cancels the job.
    void OnCancelBuilding(int32_t btp);

    // ---- state, for the host and tests ----
    [[nodiscard]] const std::shared_ptr<BuildingData>& Data() const { return _data; }
    [[nodiscard]] const std::vector<UIMainFunButtonItem*>& FunItems() const { return _funItems; }
    [[nodiscard]] bool InteractBuilding() const { return _interactBuilding; }
    /// Whether the once-a-second description rewrite is scheduled.
    [[nodiscard]] bool DescriptionRefreshing() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void RefreshContent(bool isStageTwo);                ///< `_RefreshContent` for the building
    void RefreshUnits(const std::vector<int64_t>& ids);  ///< `_RefreshContent` for units
    /// The buttons for `funs`: made as needed, shown, given their function; the rest hidden.
    void LayOut(const std::vector<EBuildingFunType>& funs, bool rename);
    void Place(UIMainFunButtonItem& item, size_t slot) const;  ///< the button's place in the row
    void OpenWithBuilding(const char* name) const;             ///< the dialog with the building as its payload, waiting
    void StopDescription();                                    ///< removes the description rewrite
    [[nodiscard]] int64_t BuildingIdOf() const;                ///< the shown building's id; 0 without one

    std::shared_ptr<BuildingData> _data;          ///< the building shown; kept in unit mode
    std::vector<UIMainFunButtonItem*> _funItems;  ///< every button made, in slot order; never shrinks
    bool _interactBuilding = false;               ///< building mode
};

}  // namespace wendle
