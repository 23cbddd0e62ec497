// The campaign ranking dialog.
#include "battle/campaign/ui/rank/UICampaignRank.h"

#include <any>
#include <string>
#include <utility>

#include "app/ports/RankMgrPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/rank/CampaignRankTabs.h"
#include "battle/campaign/ui/rank/UICampaignRankItem.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Shows the player ranking of one campaign in tabs, together with the player's own row. Opening
// copies the payload; ShowContent finds the campaign, empties the kept tab data, rebuilds the key
// list and selects a tab through OnTabClick. A tab without players is requested from the rank
// manager; OnRankGet files the answer under the tab it names, and ShowRank then paints whichever
// tab is selected by that time. A tab's position and its key are different things: _showInfoKey
// turns the position into the key of _showInfo, so it must be rebuilt before the tabs are filled
// or clicked.
constexpr const char* kTabTemp = "goTabTemp";  ///< the tab template
constexpr const char* kRow = "goRankItem";     ///< the rank row template

// Null when the current port is empty or is not a RankMgr; OnTabClick then shows what is stored
// instead of asking.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

std::string FuncName(int32_t funcID) {
    const JCCampaignFunctionData* row = CampaignFuncMgr::Instance()->GetFunctionCfg(funcID);
    return row ? row->name() : std::string();
}

/// The campaign id of a payload (null when it has none).
const int* CampaignIdOf(const CampaignUIData& payload) {
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // the id has to be stored as exactly int.
    return payload.args.empty() ? nullptr : std::any_cast<int>(&payload.args[0]);
}

}  // namespace

// The dialog's widgets, each named once: the title and the no-rank note, the hidden tab template with its name, the
// tabs, the hidden rank row template, the player's own row, the player list, and the close button and mask.
const BindTable<UICampaignRank>& UICampaignRank::Bindings() {
    static const BindTable<UICampaignRank> table = [] {
        using U = UICampaignRank;
        using K = eng::WidgetKind;
        const std::string rowName = kRow;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtNoRank", &U::_txtNoRank),
            Bind::Widget(eng::WidgetRow{kTabTemp, K::Btn, ""}, &U::_goTabTemp),
            Bind::Part("goTabs", &U::_tabButtonGroup),
            BoundWidget<U>(eng::WidgetRow{rowName, K::Registered, "UICampaignRankItem"},
                           [rowName](U& u, UILink& link) {
                               // The link hands out a scene object while the list needs its
                               // RectTransform, hence a binder of its own. It holds the name by
                               // copy because the local is gone once the table is built.
                               if (eng::SceneObject* temp = link.Get(rowName)) {
                                   u._goPlayerTemp = temp->GetComponent<eng::RectTransform>();
                               }
                           }),
            Bind::Part("goSelfRank", &U::_selfRankItem),
            Bind::Part("goPlayerList", &U::_scrollView),
            Bind::OnClick("btnClose", &U::Close),
            Bind::OnClick(eng::WidgetRow{"imgMask", K::Img, {}}, &U::Close),
        };
    }();
    return table;
}

// How the widgets are laid out: the tab template and the rank row saved hidden, the tab with its label.
const LayoutHintTable& UICampaignRank::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow tab = HintWithParts(kTabTemp, {"TabButton"});
        tab.inactive = true;
        eng::WidgetRow row = HiddenHint(kRow);
        return LayoutHintTable{std::move(tab),
                               eng::WidgetRow{std::string(kTabTemp) + "/txtName", eng::WidgetKind::Txt, {}},
                               std::move(row)};
    }();
    return hints;
}

void UICampaignRank::RegisterClass() {
    RegisterBoundWithHints<UICampaignRank, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UICampaignRank::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    // The listeners hold a plain this, unlike the rank request, so they rely on the widgets not
    // calling them after the dialog is gone.
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->TabClickEvent.AddListener([this](int32_t index) { OnTabClick(index); });
    }
    if (UICampaignRankItem* self = _selfRankItem.get()) {
        self->InitBase();
    }
    if (ScrollViewEx* list = _scrollView.get()) {
        list->SetUpdateFunc([this](int32_t index, eng::RectTransform* element) { UpdateList(index, element); });
        list->UseItemTemplate(_goPlayerTemp);
    }
}

void UICampaignRank::OnUIEnable() {
    const CampaignUIData* payload = Payload<CampaignUIData>();
    if (!payload) {
        return;
    }
    // A copy of its own keeps the arguments readable whatever becomes of the payload. Without a
    // payload the earlier content stays as it was.
    _openParam = std::make_shared<CampaignUIData>(*payload);
    ShowContent();
}

CampaignRankData* UICampaignRank::TabData(int32_t key) {
    auto it = _showInfo.find(key);
    return it == _showInfo.end() ? nullptr : &it->second;
}

// An absent id or unknown campaign ends this before the title, tabs or list are touched.
// _campaignData is null from then on, which also stops OnTabClick from sending requests.
void UICampaignRank::ShowContent() {
    const int* id = _openParam ? CampaignIdOf(*_openParam) : nullptr;
    _campaignData = id ? CampaignMgr::Instance()->GetCampaignData(*id) : nullptr;
    if (!_campaignData) {
        return;
    }
    widget_show::SetText(_txtTitle.get(), FuncName(kFuncID));
    // An empty player list is what makes OnTabClick ask the service, so clearing here forces fresh
    // data at each opening.
    for (auto& [key, data] : _showInfo) {
        data.Clear();
    }
    std::vector<int32_t> keys = {CampaignRankData::kAllTab};
    for (int32_t stage = 0; stage < _campaignData->MaxStage(); ++stage) {
        keys.push_back(stage);
    }
    for (const int32_t key : keys) {
        if (!_showInfo.contains(key)) {
            _showInfo[key].tabType = key;
        }
    }
    // Tab data of stages beyond this campaign's stage count stay in the table without a tab.
    _showInfoKey.clear();
    // The map runs in ascending key order, so the tabs do too. If a campaign of 5 stages is
    // followed by one of 3, keys 3 and 4 are still in the map but are skipped here.
    for (const auto& [key, data] : _showInfo) {
        if (key == CampaignRankData::kAllTab || key < _campaignData->MaxStage()) {
            _showInfoKey.push_back(key);
        }
    }
    // Until ShowRank picks a tab again, UpdateList finds no data and leaves the rows alone.
    _rankData = nullptr;
    InitTab();
    const int* tab = _openParam->args.size() >= 2 ? std::any_cast<int>(&_openParam->args[1]) : nullptr;
    OnTabClick(tab ? *tab : _campaignData->CurSvrStage());
}

void UICampaignRank::InitTab() {
    std::vector<std::string> names;
    for (const int32_t key : _showInfoKey) {
        names.push_back(_showInfo[key].Name());
    }
    CampaignRankTabs::Fill(_listTabItem, _goTabTemp.get(), _tabButtonGroup.get(), names);
}

int32_t UICampaignRank::CurrentKey() const {
    // The tab group holds the selection; -1 stands for no group, no selection or a position past
    // the key list.
    const int32_t index = _tabButtonGroup ? _tabButtonGroup->CurIndex() : -1;
    return index >= 0 && static_cast<size_t>(index) < _showInfoKey.size() ? _showInfoKey[static_cast<size_t>(index)]
                                                                          : -1;
}

// Either sends a request and returns, leaving the old content up until OnRankGet, or paints at
// once from what is stored.
void UICampaignRank::OnTabClick(int32_t index) {
    TabButtonGroup* tabs = _tabButtonGroup.get();
    if (tabs && tabs->CurIndex() != index) {
        tabs->SetCurIndex(index);
    }
    if (index >= 0 && static_cast<size_t>(index) < _showInfoKey.size() && _campaignData) {
        const int32_t key = _showInfoKey[static_cast<size_t>(index)];
        CampaignRankData& data = _showInfo[key];
        RankMgr* ranks = Ranks();
        // Players already received are reused until the next opening. A tab whose answer brought
        // no players stays empty and is asked for again at the next click.
        if (data.rankPlayer.empty() && ranks) {
            // The answer may come after this dialog is gone.
            eng::Ref<UICampaignRank> self(this);
            auto answer = [self](const std::shared_ptr<CSTcpMsg>& msg) {
                if (UICampaignRank* dlg = self.get()) {
                    dlg->OnRankGet(msg);
                }
            };
            if (key == CampaignRankData::kAllTab) {
                ranks->_ReqRankData(ERankType::RANK_TYPE_CAMPAIGN_ALL, std::move(answer), false);
                return;
            }
            // A stage the player has not come to yet is never asked for.
            if (key <= _campaignData->CurSvrStage()) {
                // The stage key travels as the request's argument and is matched against the
                // answer's arg in OnRankGet.
                ranks->_ReqRankData(ERankType::RANK_TYPE_CAMPAIGN, key, std::move(answer));
                return;
            }
        }
    }
    // Reached with stored players, a stage still ahead, no rank manager or an unusable index. With
    // current stage 2, the tab of key 3 gets an empty list and the no-rank note.
    ShowRank();
}

void UICampaignRank::ShowRank() {
    const int32_t key = CurrentKey();
    // Set before the list is updated, because UpdateList reads the rows through this pointer. It
    // stays valid while tabs are added, since std::map does not move its entries.
    _rankData = key == -1 ? nullptr : TabData(key);
    const size_t count = _rankData ? _rankData->rankPlayer.size() : 0;
    widget_show::SetShown(_txtNoRank.get(), count == 0);
    if (ScrollViewEx* list = _scrollView.get()) {
        list->UpdateData(static_cast<int32_t>(count), true);
        list->ScrollTo(0);
    }
    if (UICampaignRankItem* self = _selfRankItem.get()) {
        self->ShowSelf(_rankData ? _rankData->ownerRank() : nullptr, _rankData ? _rankData->selfScore : -1);
    }
}

void UICampaignRank::UpdateList(int32_t index, eng::RectTransform* element) {
    UICampaignRankItem* item = element ? element->GetComponent<UICampaignRankItem>() : nullptr;
    if (!item || !_rankData || index < 0 || static_cast<size_t>(index) >= _rankData->rankPlayer.size()) {
        return;
    }
    widget_show::SetShown(item, true);
    item->Show(_rankData->rankPlayer[static_cast<size_t>(index)]);
}

void UICampaignRank::OnRankGet(const std::shared_ptr<CSTcpMsg>& msg) {
    const std::shared_ptr<MsgRspRank> rsp = msg ? msg->RspAs<MsgRspRank>() : nullptr;
    if (rsp && rsp->code == 0 && rsp->data) {
        const MsgRspRank_Data& data = *rsp->data;
        if (data.type == static_cast<int32_t>(ERankType::RANK_TYPE_CAMPAIGN_ALL)) {
            _showInfo[CampaignRankData::kAllTab].rankPlayer = data.members;
        } else if (data.type == static_cast<int32_t>(ERankType::RANK_TYPE_CAMPAIGN) && !data.members.empty()) {
            // A lookup that does not insert: an answer for a stage without tab data is dropped
            // instead of creating an entry.
            if (CampaignRankData* tab = TabData(data.arg)) {
                tab->rankPlayer = data.members;
                tab->selfRank = data.rank;
                tab->selfScore = data.score;
            }
        }
    }
    // Runs for a failed answer too, as OnTabClick left the painting to this method. An answer for
    // a tab the player has since left is stored, and the selected tab is painted.
    ShowRank();
}

}  // namespace wendle
