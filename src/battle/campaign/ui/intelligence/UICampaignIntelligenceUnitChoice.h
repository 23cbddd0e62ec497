// The unit choice of an intelligence unit event: the dispatch lists, filled up to the capacity the event needs, and
// the event started with the chosen units.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/campaign/ui/gather/DispatchListsDialog.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

class CampaignData;
class CampaignIntelligenceEventData;

/// Opened by the unit event's dialog on top of itself, with the event as `customContex` and the campaign as
/// `args[0]`; closing destroys it. Units count by the capacity (`storage`) their type takes, not by heads; it has no
/// confirmation and no contribution. Without the event it logs and disposes itself.
class UICampaignIntelligenceUnitChoice final : public DispatchListsDialog {
public:
    static constexpr const char* kResKey = "UI/Campaign/Intelligence/UICampaignIntelligenceUnitChoice";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    /// Refused, with "campaign_text_355", once the chosen units fill the need.
    void DispatchOne(const Row& row) override;
    /// Units from the end of each hold row until the need is filled.
    void OnOneSelectClick() override;
    /// The send button: the event started with the chosen units, once energy and capacity suffice.
    void OnClickStart();
    void UpdateDisplayNumber() override;
    /// The capacity the dispatch rows take.
    [[nodiscard]] int32_t CalculatePeopleCnt() const override;

    [[nodiscard]] const std::shared_ptr<CampaignIntelligenceEventData>& Event() const { return _intelligenceData; }

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignIntelligenceUnitChoice>>& Bindings();
    /// The capacity one unit of `type` takes; 0 (said once) for a type without its config.
    [[nodiscard]] int32_t StorageOf(int32_t type) const;
    [[nodiscard]] int32_t NeedDispatch() const;

    std::shared_ptr<CampaignData> _campaignData;
    std::shared_ptr<CampaignIntelligenceEventData> _intelligenceData;
    mutable bool missingTypeLogged_ = false;  ///< a unit type without its config was reported
};

}  // namespace wendle
