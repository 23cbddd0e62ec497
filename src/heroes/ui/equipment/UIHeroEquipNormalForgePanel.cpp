// The normal forge panel.
#include "heroes/ui/equipment/UIHeroEquipNormalForgePanel.h"

#include <algorithm>
#include <utility>

#include "activities/LotteryMgr.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "base/BagMgr.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/PanelRows.h"
#include "net/CSTcpMsg.h"
#include "net/messages/ActivityMessages.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Runs the common-pool draws: `Show` loads the saved settings, the pool rows, the samples and the
// draws left. A click goes through `Draw`, which checks room, allowance and cost before it sends
// the request, and `OnLotteryCallback` keeps the rewards and opens the reward popup. The popup's
// callback then leads to `RunAutoResolve`, which asks to dismantle the low-quality pieces. Costs,
// allowance and draws all read `_lotteryDatas`, so `InitForgeLotteryGroup` has to run before
// `SetEndTimes`.
constexpr int32_t kPreviewCells = 4;

void RegisterFields(eng::UiTypeTable& table) {
    table.Register<UIHeroEquipNormalForgePanel>("UIHeroEquipNormalForgePanel", {});
}

// The player id leads the key, so accounts on one device keep separate settings: id 42 with
// "_normal_forge" gives "42_normal_forge".
std::string PlayerKey(const char* suffix) {
    return std::to_string(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId()) + suffix;
}

std::string CellName(int32_t n) { return "goPreviewEquip" + std::to_string(n); }

}  // namespace

void UIHeroEquipNormalForgePanel::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

std::string UIHeroEquipNormalForgePanel::AutoKey() { return PlayerKey("_normal_forge"); }

std::string UIHeroEquipNormalForgePanel::QualityKey() { return PlayerKey("_normal_forge_quality"); }

// The forge's widgets at `path`, each named once: the auto-dismantle switch, the quality choice, the two costs, the
// draws left, the samples' row (its four cells found below it), the samples' map button, the two draw buttons and the
// four sample cells, each wired to its equipment cell.
BindTable<UIHeroEquipNormalForgePanel> UIHeroEquipNormalForgePanel::Table(const std::string& path) {
    using P = UIHeroEquipNormalForgePanel;
    using K = eng::WidgetKind;
    const std::string previewName = "goEquipPreview";
    const std::string preview = RowPath(path, previewName);
    BindTable<P> t{
        Bind::Widget(eng::WidgetRow{RowPath(path, "btnAutoResolve"), K::Btn, {}, {"TabButton"}}, &P::_toggleResolve,
                     &P::OnClickAuto),
        Bind::Part(RowPath(path, "goDropDown"), &P::_dropdown),
        Bind::Part(RowPath(path, "goACost"), &P::_ontRes),
        Bind::Part(RowPath(path, "goBCost"), &P::_tebRes),
        Bind::Text(RowPath(path, "txtEndTimes"), &P::_txtEndTimes),
        // The four sample cells are rows of the table, each laid out with its equipment cell inside it; a layout
        // group on the row would move the cells away from their equipment cells.
        {eng::WidgetRow{preview, K::Go, {}},
         [previewName](P& p, UILink& link) {
             // The cells are appended below, so a second bind would double the list without this.
             p._propItems.clear();
             if (eng::SceneObject* o = link.Get(previewName)) {
                 for (int32_t n = 0; n < kPreviewCells; ++n) {
                     eng::SceneObject* cell = o->FindChild(CellName(n));
                     // A missing cell still takes its place as a null reference, so cell n keeps
                     // matching piece n in `ShowSamples`, which skips the nulls.
                     p._propItems.emplace_back(cell ? cell->GetComponent<UIPropItem>() : nullptr);
                 }
             }
         }},
        Bind::OnClick(RowPath(path, "btnEquipMap"), &P::OnClickPreview),
        Bind::OnClick(RowPath(path, "btnOne"), &P::OnClickOne),
        Bind::OnClick(RowPath(path, "btnTen"), &P::OnClickTen),
    };
    for (int32_t n = 0; n < kPreviewCells; ++n) {
        const std::string cell = preview + "/" + CellName(n);
        const std::string equip = cell + "/HeroEquipItem";
        eng::WidgetRow item{cell, K::Registered, "UIPropItem"};
        // The value is the path of the equipment cell registered just below, so both have to come
        // from the same `equip` string. Cell 0 ends in "goPreviewEquip0" and its equipment cell in
        // "goPreviewEquip0/HeroEquipItem".
        item.values = {{"_heroEquip", eng::LayoutValue::String(equip)}};
        t.emplace_back(std::move(item));
        t.emplace_back(eng::WidgetRow{equip, K::Registered, "HeroEquipItem"});
    }
    return t;
}

const BindTable<UIHeroEquipNormalForgePanel>& UIHeroEquipNormalForgePanel::Bindings() {
    // Built on the first call and then shared by all instances, which works because the table
    // names members by pointer and not by object. `Widgets` builds its own table, as its rows
    // depend on the host's path.
    static const BindTable<UIHeroEquipNormalForgePanel> table = Table("");
    return table;
}

std::vector<eng::WidgetRow> UIHeroEquipNormalForgePanel::Widgets(const std::string& path) {
    return PanelRows(path, Table(path), "UIHeroEquipNormalForgePanel");
}

void UIHeroEquipNormalForgePanel::OnBound() {
    _uiLink = GameObject().GetComponent<UILink>();
    if (eng::Dropdown* d = _dropdown.get()) {
        // Clearing first leaves this panel's handler as the one listener, so a change is saved
        // once.
        d->onValueChanged.RemoveAllListeners();
        d->onValueChanged.AddListener([this](int value) { OnDropDownChange(value); });
    }
    for (ResItem* cost : {_ontRes.get(), _tebRes.get()}) {
        if (cost) {
            cost->SetBGEnable(false);
        }
    }
}

// A bag change reloads the pools and costs, and a variable change recounts the draws left. Both
// calls are virtual, so a derived forge refreshes through its own overrides. `OnDisable` drops
// both handlers by owner, which keeps them from piling up when the panel is shown again.
void UIHeroEquipNormalForgePanel::OnEnable() {
    CEventManager::RegEventHandler<CEvent::PropDataChangeList>(
        this, [this](const EventSender&, const auto&) { InitForgeLotteryGroup(); });
    CEventManager::RegEventHandler<CEvent::VarDataUpdate>(this,
                                                          [this](const EventSender&, const auto&) { SetEndTimes(); });
}

void UIHeroEquipNormalForgePanel::OnDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroEquipNormalForgePanel::Show() {
    _isAuto = Util::GetLocalPrefsNumber<int32_t>(AutoKey()) == 1;
    if (TabButton* toggle = _toggleResolve.get()) {
        toggle->SetActive(_isAuto);
    }
    InitDropDownInfo();
    InitForgeLotteryGroup();
    SetFakeEquip();
    SetEndTimes();
}

void UIHeroEquipNormalForgePanel::InitDropDownInfo() {
    _optionDatas = {Localization::GetText("hero_equip_text_89"), Localization::GetText("hero_equip_text_90"),
                    Localization::GetText("hero_equip_text_91")};
    // The saved number is both the dropdown's index and the highest quality to dismantle, so the
    // order of the options matters: index 1 takes qualities 0 and 1.
    _autoResolveQuality = Util::GetLocalPrefsNumber<int32_t>(QualityKey());
    if (eng::Dropdown* d = _dropdown.get()) {
        // `Show` comes here on each opening, so the old options have to go before the new ones are
        // added.
        d->ClearOptions();
        d->AddOptions(_optionDatas);
        // Set without notifying, since a normal set could call `OnDropDownChange` and write back
        // the value just read.
        d->SetValueWithoutNotify(_autoResolveQuality);
        d->RefreshShownValue();
    }
}

void UIHeroEquipNormalForgePanel::OnDropDownChange(int32_t value) {
    // The stored value serves the next opening, while the field is what `RunAutoResolve` reads, so
    // both have to change together.
    Util::SetLocalPrefsData(QualityKey(), std::to_string(value));
    _autoResolveQuality = value;
}

void UIHeroEquipNormalForgePanel::OnClickAuto() {
    _isAuto = !_isAuto;
    Util::SetLocalPrefsData(AutoKey(), _isAuto ? "1" : "0");
    if (TabButton* toggle = _toggleResolve.get()) {
        toggle->SetActive(_isAuto);
    }
}

void UIHeroEquipNormalForgePanel::OnClickPreview() {
    DialogsPort::Current()->OpenUI("UIHeroEquipPreview", nullptr, false);
}

void UIHeroEquipNormalForgePanel::InitForgeLotteryGroup() {
    _lotteryDatas = HeroEquipForgeMgr::Instance()->GetNormalLotteryCfg();
    ShowCosts();
}

void UIHeroEquipNormalForgePanel::ShowCosts() {
    const auto show = [this](ResItem* cell, int32_t key) {
        const JCLotteryData* row = _lotteryDatas.Find(key);
        // A pool without a row leaves its cost cell as it was.
        if (!cell || !row) {
            return;
        }
        JCItemData cost = row->cost;
        if (cost.BigType() == EType::TYPE_ITEM) {
            cell->SetPropData(cost, true);
        } else {
            cell->SetData(cost, true);
        }
    };
    show(_ontRes.get(), kSingle);
    show(_tebRes.get(), kTen);
}

void UIHeroEquipNormalForgePanel::SetEndTimes() {
    const JCLotteryData* row = _lotteryDatas.Find(kSingle);
    // The allowance is the second entry of the single draw's quota rule, and the ten-draw is
    // measured against it too. A missing row or a shorter rule counts as 0, which makes `Draw`
    // refuse both.
    const int32_t allowance = row && row->groupQuotaRule.size() > 1 ? row->groupQuotaRule[1] : 0;
    const int32_t used =
        row ? SelfPlayerInfo::Instance()->GetPlayerInfo().GetVarValue("lotg_quota_" + std::to_string(row->group), 0)
            : 0;
    // With an allowance of 50 and 47 used, 3 are left: the single draw passes and the ten-draw is
    // refused. Use beyond the allowance gives 0, not a negative number.
    _times = std::max(0, allowance - used);
    widget_show::SetText(_txtEndTimes.get(), Localization::GetText("hero_equip_text_5", _times));
}

void UIHeroEquipNormalForgePanel::ShowSamples(const std::vector<std::shared_ptr<HeroEquipData>>& pieces, bool generic) {
    for (size_t n = 0; n < _propItems.size(); ++n) {
        UIPropItem* cell = _propItems[n].get();
        if (!cell) {
            continue;
        }
        // Cells beyond the list and cells with a null piece are hidden, so two pieces leave the
        // last two of four cells empty.
        const bool shown = n < pieces.size() && pieces[n];
        widget_show::SetShown(cell, shown);
        if (!shown) {
            continue;
        }
        auto* view =
            dynamic_cast<HeroEquipItem*>(cell->ShowHeroEquip(HeroItemLookups::EquipModel(*pieces[n]), nullptr));
        if (!view) {
            continue;
        }
        // Samples are previews the manager does not hold: the cell draws them from the piece itself.
        view->Show(pieces[n]);
        // Star and level are set after `Show`, which draws the cell from the piece and could bring
        // them back.
        view->SetEnableStar(false);
        view->SetLevel(0);
        if (generic) {
            view->SetSuitIcon(0);
            const auto icon = _equipIcon.find(pieces[n]->Part());
            // A part outside the map keeps the icon of the piece itself.
            if (icon != _equipIcon.end()) {
                view->SetIcon(icon->second, kPartIconRoot);
            }
        }
    }
}

void UIHeroEquipNormalForgePanel::SetFakeEquip() {
    ShowSamples(HeroEquipMgr::Instance()->GetFakeData(kMixedSuit, 1, kSampleQuality), true);
}

void UIHeroEquipNormalForgePanel::OnClickOne() { Draw(kSingle, 1); }

// `kTen` is passed both as the pool key and as the number of draws that must be left, so 9 left is
// refused.
void UIHeroEquipNormalForgePanel::OnClickTen() { Draw(kTen, kTen); }

void UIHeroEquipNormalForgePanel::Draw(int32_t key, int32_t minTimes) {
    const auto normal = JCNormal::Instance();
    // Without the config the maximum is 0, so the room is never positive and the draw stops here.
    // With a maximum of 200 and 199 pieces owned, the room is 1 and either draw goes on.
    const int32_t room = (normal ? normal->normal.equipBackpackMaximum : 0) - HeroEquipMgr::Instance()->EquipCount();
    // Room for one piece is asked of either draw.
    if (room < 1) {
        UIPopupTips::Show(Localization::GetText("error_tips_1090"));
        return;
    }
    // `_times` is the count from the last `SetEndTimes`, not a fresh reading.
    if (_times < minTimes) {
        UIPopupTips::Show(Localization::GetText("hero_equip_text_21"));
        return;
    }
    const JCLotteryData* row = _lotteryDatas.Find(key);
    if (!row) {
        return;
    }
    // The check takes a pointer, so it gets a local copy and not the table's row.
    JCItemData cost = row->cost;
    if (!BagMgr::Instance()->CheckResEnough(&cost, BagMgr::ShowPopAction{})) {
        UIPopupTips::Show(Localization::GetText("error_tips_1037"));
        FunctionMgrPort::Current()->JumpFunc(kTicketShopFunc, {});
        return;
    }
    // Both draws send 1 as the last argument; the row's id alone tells the single draw from the
    // ten-draw.
    LotteryMgr::Instance()->ReqLottery(
        row->id,
        [self = eng::Ref<UIHeroEquipNormalForgePanel>(this)](const std::shared_ptr<CSTcpMsg>& reply) {
            // The reply comes later, when the panel may already be destroyed, so the reference is
            // tested before use.
            if (self) {
                self->OnLotteryCallback(reply);
            }
        },
        1);
}

void UIHeroEquipNormalForgePanel::OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& reply) {
    if (!reply || !reply->Rsp) {
        return;
    }
    // On an error the tip is all that happens: today's count and the rewards of the previous draw
    // stay as they are.
    if (reply->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(reply->Rsp->code);
        return;
    }
    const auto rsp = reply->RspAs<MsgRspLottery>();
    if (!rsp || !rsp->data) {
        return;
    }
    LotteryMgr::Instance()->AddTodayCountFromType(rsp->data->id);
    // Kept in a member because the dismantling waits for the popup's callback, which runs after
    // this reply is done with.
    _rewards = rsp->data->rewards;
    // Builds one "draw again" button. Its callback goes through the same click handler as the
    // panel's own button, so a repeat passes all the checks of `Draw` again.
    const auto button = [this](const char* title, int32_t key, void (UIHeroEquipNormalForgePanel::*draw)()) {
        auto btn = std::make_shared<UIPopupRewardBtnData>();
        btn->title = Localization::GetText(title);
        // Without a pool row the button keeps its default cost, and pressing it ends in `Draw`
        // without a request.
        if (const JCLotteryData* row = _lotteryDatas.Find(key)) {
            btn->cost = row->cost;
        }
        btn->callback = [self = eng::Ref<UIHeroEquipNormalForgePanel>(this), draw] {
            if (self) {
                (self.get()->*draw)();
            }
        };
        return btn;
    };
    auto shown = std::make_shared<UIPopupRewardData>();
    shown->rewards = _rewards;
    shown->showName = true;
    shown->btnInfo = {button("hero_equip_text_8", kSingle, &UIHeroEquipNormalForgePanel::OnClickOne),
                      button("hero_equip_text_9", kTen, &UIHeroEquipNormalForgePanel::OnClickTen)};
    UIPopupReward::Show(shown, 0, [self = eng::Ref<UIHeroEquipNormalForgePanel>(this)] {
        if (self) {
            self->OnRewardHide();
        }
    });
}

void UIHeroEquipNormalForgePanel::OnRewardHide() {
    if (!_rewards.empty()) {
        RunAutoResolve(_rewards);
    }
}

void UIHeroEquipNormalForgePanel::RunAutoResolve(const std::vector<JCItemData>& rewards) {
    // The switch is read when the popup's callback runs, not when the draw was made.
    if (!_isAuto) {
        return;
    }
    std::vector<int64_t> ids;
    for (const JCItemData& item : rewards) {
        // Rewards without piece ids, such as plain items, have nothing to dismantle.
        if (item.ids) {
            ids.insert(ids.end(), item.ids->begin(), item.ids->end());
        }
    }
    // Runs from the back, because erasing an entry shifts those behind it, and these have been
    // visited already.
    for (size_t i = ids.size(); i-- > 0;) {
        const auto piece = HeroEquipMgr::Instance()->GetHeroEquipData(ids[i]);
        // Drops ids the manager does not know and pieces above the chosen quality. With a choice
        // of 1, pieces of quality 0, 1 and 3 leave the first two to dismantle.
        if (!piece || piece->Quality() > _autoResolveQuality) {
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // When nothing passes the filter, no request is sent.
    if (!ids.empty()) {
        HeroEquipForgeMgr::Instance()->ReqResolve(ids);
    }
}

}  // namespace wendle
