// The stage overview dialog.
#include "battle/campaign/ui/stage/UICampaignStage.h"

#include <string>
#include <utility>

#include "app/ports/RankMgrPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/info/UICampaignStageInfo.h"
#include "battle/campaign/ui/map/UICampaignStageItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Presents one campaign's current stage: its texts, a stage banner, a strip of stages and the
// names of the three best players. The campaign id arrives as the dialog's payload, and
// ShowContent looks the campaign up again at each refresh, whether on enabling or on a stage
// event. The player names take a second path: ShowContent blanks them and sends a ranking request,
// and OnRankStage fills _showPlayer when the answer comes. ShowRankInfo then copies that map to
// the labels, so it runs once before the answer and once after an accepted one.
constexpr const char* kStage = "goStage";  ///< the stage row template

// Number of places shown; it bounds both the ranks kept from a reply and the labels written.
constexpr int32_t kPlaces = 3;

// Gives null when the port holds nothing or an object that is not a RankMgr, so callers must test
// the result.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

}  // namespace

// The dialog's widgets: the mask (a press closes the dialog), the title, description, the step banner, the stages'
// content, the hidden stage template (whose bar sits in a holder of its own, which the item hides on the last stage)
// and the three player names (a missing one kept as a null name, so each keeps its place).
const BindTable<UICampaignStage>& UICampaignStage::Bindings() {
    static const BindTable<UICampaignStage> table = [] {
        using U = UICampaignStage;
        using K = eng::WidgetKind;
        BindTable<U> t{
            Bind::OnClick<CGameUI>(eng::WidgetRow{"imgMask", K::Img, {}}, &CGameUI::Dispose),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtDesc", &U::_txtDesc),
            Bind::Part("goStepInfo", &U::_goStageInfo),
            Bind::Object("goStageInfo", &U::_goStegeContent),
            Bind::Widget(eng::WidgetRow{kStage, K::Registered, "UICampaignStageItem"}, &U::_goStegeTemp),
        };
        // The order of these names matters: each binding appends its label to _listPlayer, and
        // ShowRankInfo takes index 0 as place 1, index 1 as place 2 and index 2 as place 3.
        for (const char* name : {"txtName1", "txtName2", "txtName3"}) {
            t.emplace_back(eng::WidgetRow{name, K::Txt, {}}, [name = std::string(name)](U& u, UILink& link) {
                u._listPlayer.emplace_back(link.Get<eng::Text>(name));
            });
        }
        return t;
    }();
    return table;
}

// How the widgets are laid out: the stage row template saved hidden, wired to its bar, point, name and tip below it.
const LayoutHintTable& UICampaignStage::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        // Child rows are named by path below the template, so the bar's image becomes
        // "goStage/goBar/imgBar".
        eng::WidgetRow stage = HiddenHint(kStage);
        const std::string bar = stage.name + "/goBar";
        const std::string barImage = bar + "/imgBar";
        const std::string point = stage.name + "/tglPoint";
        const std::string name = stage.name + "/txtName";
        const std::string tip = stage.name + "/txtTip";
        stage.values = {{"_imgProcess", eng::LayoutValue::String(barImage)},
                        {"_togglePoint", eng::LayoutValue::String(point)},
                        {"_txtName", eng::LayoutValue::String(name)},
                        {"_txtTip", eng::LayoutValue::String(tip)}};
        // The template row is moved only here, after each path has been built from its name.
        return LayoutHintTable{
            std::move(stage),       eng::WidgetRow{bar, K::Go, {}},   eng::WidgetRow{barImage, K::Img, {}},
            {point, K::Toggle, {}}, eng::WidgetRow{name, K::Txt, {}}, eng::WidgetRow{tip, K::Txt, {}},
        };
    }();
    return hints;
}

void UICampaignStage::RegisterClass() {
    RegisterBoundWithHints<UICampaignStage, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UICampaignStage::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Clears this dialog's handlers first, so enabling it again does not make one stage event
    // refresh it twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::CampaignUpdateStage>(
        [this](const EventSender&, const CEvent::CampaignUpdateStage&) { ShowContent(); });
    // Without an int32_t payload the id stays as it was and nothing is drawn here.
    if (const int32_t* id = Payload<int32_t>()) {
        _campaignID = *id;
        ShowContent();
    }
}

void UICampaignStage::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UICampaignStage::ShowContent() {
    // Looked up by id each time rather than kept, so a stage event shows the manager's present
    // data.
    _campaignData = CampaignMgr::Instance()->GetCampaignData(_campaignID);
    if (!_campaignData) {
        Dispose();
        return;
    }
    widget_show::SetText(_txtTitle.get(), _campaignData->Name() + "-" + _campaignData->StageName());
    widget_show::SetText(_txtDesc.get(), _campaignData->StageInfo());
    // A new stage's best players replace the last stage's: the names stay only while the stage does.
    _showPlayer.clear();
    // The map is empty at this point, so this call blanks the labels until the ranking arrives.
    ShowRankInfo();
    if (RankMgr* ranks = Ranks()) {
        // The answer may come after the dialog is gone.
        eng::Ref<UICampaignStage> self(this);
        // Asks for the stage current now; OnRankStage checks the reply against the stage current
        // when it arrives.
        ranks->_ReqRankData(ERankType::RANK_TYPE_CAMPAIGN, _campaignData->CurSvrStage(),
                            [self](const std::shared_ptr<CSTcpMsg>& reply) {
                                if (UICampaignStage* dlg = self.get()) {
                                    dlg->OnRankStage(reply);
                                }
                            });
    }
    _maxStage = _campaignData->MaxStage();
    if (UICampaignStageInfo* info = _goStageInfo.get()) {
        info->Show(_campaignID);
    }
    // Must follow the assignment of _maxStage, which the strip is given.
    InitStageProcess();
}

void UICampaignStage::InitStageProcess() {
    UICampaignStageItem::ShowStrip(_listItem, _goStegeTemp.get(), _goStegeContent.get(), _maxStage, _campaignData);
}

void UICampaignStage::OnRankStage(const std::shared_ptr<CSTcpMsg>& reply) {
    const std::shared_ptr<MsgRspRank> rsp = reply ? reply->RspAs<MsgRspRank>() : nullptr;
    // A failed, empty or unreadable reply leaves the labels as ShowContent set them.
    if (!rsp || rsp->code != 0 || !rsp->data || !_campaignData) {
        return;
    }
    const MsgRspRank_Data& data = *rsp->data;
    // Drops an answer that the campaign has outrun: if stage 5 was asked for and the campaign is
    // now at 6, a reply with arg 5 is ignored.
    if (data.type != static_cast<int32_t>(ERankType::RANK_TYPE_CAMPAIGN) || data.arg != _campaignData->CurSvrStage()) {
        return;
    }
    for (const std::shared_ptr<CJsonPlayerBase>& member : data.members) {
        // Ranks in the reply count from 0 and places from 1: rank 0 is stored as place 1, rank 2
        // as place 3, and rank 3 is left out.
        if (member && member->rank >= 0 && member->rank < kPlaces) {
            // The first player stored for a place stays; a later one with the same rank does not
            // replace it until ShowContent clears the map.
            _showPlayer.try_emplace(member->rank + 1, member);
        }
    }
    ShowRankInfo();
}

void UICampaignStage::ShowRankInfo() {
    for (int32_t place = 1; place <= kPlaces; ++place) {
        const auto at = static_cast<size_t>(place - 1);
        // Stops early if fewer labels than places have been bound.
        if (at >= _listPlayer.size()) {
            break;
        }
        const auto found = _showPlayer.find(place);
        // A place without a player gets an empty string, which removes a name left from the
        // previous stage.
        widget_show::SetText(_listPlayer[at].get(),
                             found != _showPlayer.end() && found->second ? found->second->name : std::string());
    }
}

}  // namespace wendle
