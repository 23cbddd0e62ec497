// One intelligence mission of the stage in the mission list.
#include "battle/campaign/ui/intelligence/UICampaignIntelligenceItem.h"

#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using T = UICampaignIntelligenceItem;

// Fills one mission row and sends the request to open the mission when its button is pressed. Show
// is the entry point: it copies the mission's config, fetches the campaign, then has ShowContent
// write the texts and SetReward fill the prize slots, and finally gives the button its cost and
// callback. The other instance methods read that stored config without a null check, so Show must
// have run with a mission before them. OnStart decides at click time whether the request goes out.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignIntelligenceItem",
                      {MemberComponentRef<eng::Image, &T::_imgBg>("_imgBg", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtScoe>("_txtScoe", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text"),
                       MemberObjectRef<&T::_rewardContent>("_rewardContent"),
                       MemberComponentRef<UICampaignBtnFightByEnergy, &T::_fightBtnItem>("_fightBtnItem",
                                                                                         "UICampaignBtnFightByEnergy"),
                       Flag<T>(
                           "_isGray", [](const T& t) { return t._isGray; }, [](T& t, bool v) { t._isGray = v; })});
}

// Initialised for its side effect, which makes the fields below known to the type table under the
// names the layout uses.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The title colours by quality.
constexpr std::pair<int32_t, const char*> kTitleColors[] = {{1, "3d8992"}, {2, "773d92"}, {3, "ad4640"}};

}  // namespace

void UICampaignIntelligenceItem::RegisterClass() {}

// Wraps the name in a rich-text colour tag taken from kTitleColors: quality 2 gives colour 773d92,
// while 0 or 4 matches no entry and returns the name unchanged.
std::string UICampaignIntelligenceItem::Title(const std::string& name, int32_t quality) {
    for (const auto& [q, color] : kTitleColors) {
        if (q == quality) {
            return std::string("<color=#") + color + ">" + name + "</color>";
        }
    }
    return name;
}

void UICampaignIntelligenceItem::Show(int32_t campaignID, const JCCampaignIntelligenceData* intelligence) {
    // A null mission leaves the row's previous contents in place.
    if (!intelligence) {
        return;
    }
    _campaignID = campaignID;
    // The row keeps its own copy of the config, so later clicks do not depend on how long the
    // caller's pointer stays valid.
    _intelligenceCfg = std::make_shared<const JCCampaignIntelligenceData>(*intelligence);
    // This can be null for an unknown campaign. The row is still drawn, since its texts come from
    // the config, and OnStart checks the pointer before using it.
    _campaignData = CampaignMgr::Instance()->GetCampaignData(campaignID);
    ShowContent();
    SetReward();
    if (UICampaignBtnFightByEnergy* start = _fightBtnItem.get()) {
        // Set again on every Show because a reused row may now stand for a mission with another
        // cost. The callback captures only this and reads the mission from _intelligenceCfg when
        // pressed.
        start->SetInfo(
            intelligence->cost_strength, [this] { OnStart(); }, Localization::GetText("campaign_text_345"));
    }
}

void UICampaignIntelligenceItem::ShowContent() {
    const JCCampaignIntelligenceData& cfg = *_intelligenceCfg;
    ImageRefHelperExt::SetSpriteDynamic(_imgBg.get(), cfg.background(), kAtlas);
    widget_show::SetText(_txtTitle.get(), Title(cfg.name(), cfg.quality()));
    widget_show::SetText(_txtScoe.get(), Localization::GetText("campaign_text_344") + Utility::ToDHM(cfg.time));
    // Despite its name, _txtTime takes the personal points; the duration went into _txtScoe just
    // above.
    widget_show::SetText(_txtTime.get(), Localization::GetText("campaign_text_89", cfg.personal_points));
    widget_show::SetText(_txtCount.get(), Localization::GetText("campaign_text_337", cfg.event_num));
}

void UICampaignIntelligenceItem::SetReward() {
    eng::SceneObject* content = _rewardContent.get();
    if (!content) {
        return;
    }
    // Every slot is visited, not just those with a reward, so a reused row loses its old prizes:
    // with two rewards, prop0 and prop1 are shown and prop2 is hidden. Rewards beyond kRewardSlots
    // are not displayed.
    for (int i = 0; i < kRewardSlots; ++i) {
        eng::SceneObject* slot = content->FindChild(text::Format("prop{0}", i));
        const auto at = static_cast<size_t>(i);
        const bool has = at < _intelligenceCfg->rewards.size();
        widget_show::SetShown(slot, has);
        // The slot, its goProp child and the component are each looked up with a null check, so an
        // incomplete layout skips that prize and the loop goes on.
        eng::SceneObject* prop = slot ? slot->FindChild("goProp") : nullptr;
        UIPropItem* item = prop ? prop->GetComponent<UIPropItem>() : nullptr;
        if (has && item) {
            // A local copy is handed over, which leaves the shared const config untouched.
            JCItemData reward = _intelligenceCfg->rewards[at];
            item->Show(reward);
            item->SetDescEnable(true);
        }
    }
    // Done after the loop so that the layout pass works on the final set of visible slots.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(widget_show::Rect(content));
}

void UICampaignIntelligenceItem::OnStart() {
    // Tested before the energy, so a greyed row gives its own tip whatever the player has left.
    if (_isGray) {
        UIPopupTips::Show(Localization::GetText("campaign_text_182"));
        return;
    }
    // Energy equal to the cost is enough: a cost of 20 passes with 20 and is refused with 19. A
    // missing campaign gets the same message as too little energy.
    if (!_campaignData || _campaignData->Energy() < _intelligenceCfg->cost_strength) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("campaign_text_183"),
                                            static_cast<int32_t>(EMessageTipsStyle::NORMAL));
        return;
    }
    // Only the request is sent here; neither the energy nor the row is changed by this method.
    CampaignMgr::Instance()->ReqOpenIntelligence(_intelligenceCfg->id);
}

}  // namespace wendle
