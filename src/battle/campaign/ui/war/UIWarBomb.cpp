// The war-bomb lottery dialog.
#include "battle/campaign/ui/war/UIWarBomb.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "activities/LotteryMgr.h"
#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/info/UICampaignStageInfo.h"
#include "config/tables/CampaignTables.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/messages/CampaignMessages.gen.h"
#include "net/records/CampaignRecords.gen.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

constexpr const char* kMapRoot = "Assets/ArtResources/Textures/FullTextures/Campaign/";
constexpr const char* kTickRoot = "Assets/ArtResources/Textures/Atlas/Map/";
/// Button groups and descriptions of the synthesised layout, and its one bomb layout with four bombs.
constexpr int kRows = 3;
constexpr int kBombs = 4;

// A null group, a missing child and a child without a Text component all end in null.
eng::Text* TextAt(eng::SceneObject* group, const char* path) {
    eng::SceneObject* o = group ? group->FindChild(path) : nullptr;
    return o ? o->GetComponent<eng::Text>() : nullptr;
}

// Keeps child order, because PlayAnimation sends bomb k to entry k. A null set gives an empty
// list.
std::vector<eng::Vector3> PlacesOf(eng::SceneObject* set) {
    std::vector<eng::Vector3> out;
    if (set) {
        for (size_t i = 0; i < set->ChildCount(); ++i) {
            out.push_back(set->GetChild(i)->transform().LocalPosition());
        }
    }
    return out;
}

// The widgets of a bomb's button group and of its description, found by name below each group.
constexpr const char* kBombButton = "btnBomb";
// InitButton writes the draw item's name here, not an amount.
constexpr const char* kBombPrice = "txtBomb";  ///< on the bomb's button
constexpr const char* kBombProp = "PropItem";
// UpdateUI writes the stock and the amount needed here.
constexpr const char* kBombStock = "txtBombNumber";
constexpr const char* kBombBar = "imgBg";
constexpr const char* kBombTitle = "txtBombT";
constexpr const char* kBombDesc = "txtBombD";

std::string Below(const std::string& at, const std::string& name) { return at + "/" + name; }

/// The bomb's fill, on its bar's background.
std::string BombFill() { return Below(kBombBar, "imgProgress"); }

// The paths are relative to one button group. InitButton and UpdateUI look up the same constants
// with FindChild, so a widget has to be renamed in the constants for the layout and the lookups to
// stay in step.
std::vector<std::string> GroupNames() {
    // The bomb's count sits on its button and the progress on its background: their links name those paths.
    return {kBombButton, Below(kBombButton, kBombPrice), kBombProp, kBombStock, kBombBar, BombFill()};
}

constexpr const char* kShadow = "imgShadow";  ///< the sliding shadow
constexpr const char* kMap = "imgMap";        ///< the map

/// The bombs' button groups, the descriptions and the hide button on the shadow.
std::string ButtonsPath() { return Below(kShadow, "goButtonLayout"); }
std::string DescsPath() { return Below(kShadow, "goDescLayout"); }
std::string HidePath() { return Below(kShadow, "btnHide"); }

}  // namespace

// The dialog's widgets: the title, the ten-draw text and tick, the sliding shadow with its arrow, the bombs' button
// and description groups and the hide button, the stage banner, the map, the close, pay and rules buttons; then each
// bomb's button group and description, and the map's bomb layout with its three sets of target places.
const BindTable<UIWarBomb>& UIWarBomb::Bindings() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const BindTable<UIWarBomb> table = [] {
        using U = UIWarBomb;
        const std::string shadow = kShadow;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtTen", &U::_txtTen),
            Bind::Button("btnTick", &U::_btnTick, &U::OnClickTick),
            Bind::Image(shadow, &U::_imgShadow),
            Bind::Image(Below(shadow, "imgArrow"), &U::_imgArrow),
            Bind::Object(ButtonsPath(), &U::_goButtonLayout),
            Bind::Object(DescsPath(), &U::_goDescLayout),
            Bind::Part("UICampaignStageInfo", &U::_topBanner),
            Bind::Image(kMap, &U::_imgMap),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnPay", &U::OnClickPay),
            Bind::OnClick("btnInfo", &U::OnClickInfo),
            Bind::OnClick(HidePath(), &U::OnClickHide),
        };
    }();
    return table;
}

// How the widgets are laid out: each bomb's button group and description with the links their widgets are found
// through, and bomb layout 1: four bombs (saved hidden) and the three sets of target places.
const LayoutHintTable& UIWarBomb::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string buttons = ButtonsPath();
        const std::string descs = DescsPath();
        const std::string map = kMap;
        LayoutHintTable w{HintFor(HidePath())};
        // Each round lists a group before its children and the button before its text. For i = 1
        // the price text ends up at "imgShadow/goButtonLayout/goGroup1/btnBomb/txtBomb".
        for (int i = 0; i < kRows; ++i) {
            const std::string group = Below(buttons, "goGroup" + std::to_string(i));
            const std::string button = Below(group, kBombButton);
            w.push_back(UILink::NestedRow(group, GroupNames()));
            w.push_back({button, K::Btn, {}});
            w.push_back({Below(button, kBombPrice), K::Txt, {}});
            // Declared by its registered type name because InitButton asks this node for a
            // UIPropItem component.
            w.push_back({Below(group, kBombProp), K::Registered, "UIPropItem"});
            w.push_back({Below(group, kBombStock), K::Txt, {}});
            w.push_back({Below(group, kBombBar), K::Img, {}});
            w.push_back({Below(group, BombFill()), K::Img, {}});
            const std::string desc = Below(descs, "goDesc" + std::to_string(i));
            w.push_back(UILink::NestedRow(desc, {kBombTitle, kBombDesc}));
            w.push_back({Below(desc, kBombTitle), K::Txt, {}});
            w.push_back({Below(desc, kBombDesc), K::Txt, {}});
        }
        const std::string bombsPath = Below(map, "goBomb_1");
        eng::WidgetRow bombs{bombsPath, K::Go, {}};
        // InitArr turns on the one set that the stage's BombIndex names, so the set starts out
        // hidden.
        bombs.inactive = true;
        w.push_back(std::move(bombs));
        for (int i = 0; i < kBombs; ++i) {
            w.push_back({Below(bombsPath, "imgBomb" + std::to_string(i)), K::Img, {}});
        }
        // Each set gets goPos0 to goPos3, one place per bomb. With fewer places, PlayAnimation
        // would leave the last bombs unused.
        for (const char* set : {"goPosA_1", "goPosB_1", "goPosC_1"}) {
            w.push_back({Below(map, set), K::Go, {}});
            for (int i = 0; i < kBombs; ++i) {
                w.push_back({Below(Below(map, set), "goPos" + std::to_string(i)), K::Go, {}});
            }
        }
        return w;
    }();
    return hints;
}

void UIWarBomb::RegisterClass() {
    RegisterBoundWithHints<UIWarBomb, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIWarBomb::Awake() {
    CGameUI::Awake();
    if (eng::Image* shadow = _imgShadow.get()) {
        // Taken before OnClickHide can move the panel. Both ends of the slide are computed from
        // this position, so it must not be read again while the panel is out.
        _shadowBase = shadow->transform().LocalPosition();
    }
    SetShown(_txtTitle.get(), true);
    SetText(_txtTitle.get(), Localization::GetText("campaign_text_104"));
}

void UIWarBomb::OnUIEnable() {
    // Drops handlers left from an earlier showing, so that enabling the dialog again does not make
    // each event arrive twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::CampaignUpdate>([this](const EventSender&, const CEvent::CampaignUpdate&) { UpdateUI(); });
    // A new stage closes the dialog rather than refreshing it: rows, banner, map and bomb set are
    // read only while the dialog is being enabled, and UpdateUI renews just the amounts, the bars
    // and the tick.
    RegEventHandler<CEvent::CampaignUpdateStage>(
        [this](const EventSender&, const CEvent::CampaignUpdateStage&) { CloseAbsolute(); });
    // The order matters: InitArr dereferences the `_config` that InitConfig sets, and the short
    // circuit keeps it from running without one. On false, Close has already been called and the
    // widgets are left alone.
    if (!InitConfig() || !InitArr()) {
        return;
    }
    InitUI();
    InitButton();
    UpdateUI();
}

// The handlers go first, so no campaign event reaches a dialog that is no longer showing; then the
// running flights are ended.
void UIWarBomb::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    StopBombs();
}

void UIWarBomb::StopBombs() {
    // Completing runs each bomb's remaining steps, so every bomb ends hidden and the count back at 0.
    eng::DOKill(this, true);
    // OnClickBomb and PlayAnimation both refuse to run while the count is 1 or more, so a count
    // left over here would block draws at the next showing.
    _burst.Reset();
}

// Takes the campaign id from the first payload argument, then loads the lottery rows of the
// stage's first play group. Without a payload, an argument, campaign data or a play group it
// closes the dialog and returns false.
bool UIWarBomb::InitConfig() {
    const auto* payload = Payload<CampaignUIData>();
    // The pointer form of any_cast yields null for an argument of another type instead of
    // throwing, so a wrong payload ends in the `!_config` branch below.
    const int* id = payload && !payload->args.empty() ? std::any_cast<int>(&payload->args[0]) : nullptr;
    _config = id ? CampaignMgr::Instance()->GetCampaignData(*id) : nullptr;
    // Cleared ahead of the early returns, so a failed opening does not keep the rows of the
    // previous showing.
    _burst.Reset();
    _lotteryArr.clear();
    if (!_config) {
        Close();
        return false;
    }
    const std::vector<int32_t> groups = _config->StagePlayGroup();
    if (groups.empty()) {
        eng::Logger::Write(eng::LogType::Error, "war bomb: the current stage has no play group");
        Close();
        return false;
    }
    _lotteryArr = CampaignMgr::Instance()->GetLotteryFromGroup(groups[0]);
    // Has to come before the sort, whose comparison dereferences both entries.
    std::erase(_lotteryArr, nullptr);
    // The position in this list ties everything together: entry i belongs to button group i and
    // description i, and it selects the flight in PlayAnimation. Rows arriving with ids 12, 10, 11
    // give group 0 the row 10, group 1 the row 11 and group 2 the row 12.
    std::sort(_lotteryArr.begin(), _lotteryArr.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    return true;
}

// Selects the map's bomb set and target places by the stage's BombIndex; an index of "1" leads to
// goBomb_1, goPosA_1, goPosB_1 and goPosC_1. Needs `_config`. Only a missing bomb set is an error
// that closes the dialog; a missing place set just leaves its list empty, and no bomb flies for
// the row that uses it.
bool UIWarBomb::InitArr() {
    const std::string b = _config->BombIndex();
    // Hides the set of the previous showing while `_goBomb` still refers to it; the stage may name
    // another one now, and both would be visible together.
    SetShown(_goBomb.get(), false);
    eng::SceneObject* map = _imgMap ? &_imgMap->GameObject() : nullptr;
    _goBomb = map ? map->FindChild("goBomb_" + b) : nullptr;
    if (!_goBomb) {
        eng::Logger::Write(eng::LogType::Error, "war bomb: the map has no bomb set " + b);
        Close();
        return false;
    }
    SetShown(_goBomb.get(), true);
    _goPosA = map->FindChild("goPosA_" + b);
    _goPosB = map->FindChild("goPosB_" + b);
    _goPosC = map->FindChild("goPosC_" + b);
    const std::string background = _config->BombBackground();
    // Without a background name the map keeps the picture it already has.
    if (!background.empty()) {
        ImageRefHelperExt::SetSpriteDynamic(_imgMap.get(), background, kMapRoot);
    }
    // The resting places are those of the first showing: a later showing may find the bombs wherever an animation
    // left them.
    const bool firstShowing = _basePosArr.empty();
    _bombArr.clear();
    for (size_t i = 0; i < _goBomb->ChildCount(); ++i) {
        eng::SceneObject* bomb = _goBomb->GetChild(i);
        _bombArr.emplace_back(bomb);
        bomb->SetActive(false);
        if (firstShowing) {
            _basePosArr.push_back(bomb->transform().LocalPosition());
        }
    }
    _posArrA = PlacesOf(_goPosA.get());
    _posArrB = PlacesOf(_goPosB.get());
    _posArrC = PlacesOf(_goPosC.get());
    return true;
}

// Also null when LotteryMgr has no instance. Callers skip the row or stop the draw in that case.
const JCLotteryData* UIWarBomb::LotteryOf(const JCCampaignLotteryData& row) {
    LotteryMgr* lotteries = LotteryMgr::Instance();
    return lotteries ? lotteries->GetConfigFromType(row.lotteryid) : nullptr;
}

// The layout may hold more groups than the stage has rows. With three groups and two rows, i = 2
// gives null and the callers pass over that group.
const JCCampaignLotteryData* UIWarBomb::RowAt(size_t i) const {
    return i < _lotteryArr.size() ? _lotteryArr[i] : nullptr;
}

void UIWarBomb::InitUI() {
    if (UICampaignStageInfo* banner = _topBanner.get()) {
        banner->Show(_config->ID);
    }
    SetText(_txtTen.get(), Localization::GetText("campaign_text_109", 10));
    if (!_goDescLayout) {
        return;
    }
    for (size_t i = 0; i < _goDescLayout->ChildCount(); ++i) {
        eng::SceneObject* desc = _goDescLayout->GetChild(i);
        const JCCampaignLotteryData* r = RowAt(i);
        // A description without a row is neither cleared nor hidden; it keeps the text it has.
        if (!r) {
            continue;
        }
        // `extraData` can be null, so it is tested before its name is read.
        const std::string name = r->extraData ? r->extraData->name : std::string();
        SetText(TextAt(desc, kBombTitle), Localization::GetText(name));
        SetText(TextAt(desc, kBombDesc), Localization::GetText("campaign_text_204", r->points, r->personal_points));
    }
}

// Does the part of a button group that stays the same during a showing: the click handler, the
// item's name and its icon cell. The changing amounts are left to UpdateUI.
void UIWarBomb::InitButton() {
    if (!_goButtonLayout) {
        return;
    }
    for (size_t i = 0; i < _goButtonLayout->ChildCount(); ++i) {
        eng::SceneObject* group = _goButtonLayout->GetChild(i);
        const JCCampaignLotteryData* r = RowAt(i);
        const JCLotteryData* l = r ? LotteryOf(*r) : nullptr;
        if (!l) {
            continue;
        }
        JCItemData cost = l->cost;
        if (eng::SceneObject* bomb = group->FindChild(kBombButton)) {
            if (auto* button = bomb->GetComponent<eng::Button>()) {
                // The dialog stays cached and this runs at each showing. Without the removal, the
                // third opening would leave three listeners, and one click would call OnClickBomb
                // three times.
                button->onClick.RemoveAllListeners();
                // Captured by value, so each button keeps its own row index after the loop has
                // moved on.
                const auto idx = static_cast<int32_t>(i);
                button->onClick.AddListener([this, idx] { OnClickBomb(idx); });
            }
            SetText(TextAt(bomb, kBombPrice), cost.Name());
        }
        eng::SceneObject* prop = group->FindChild(kBombProp);
        if (UIPropItem* item = prop ? prop->GetComponent<UIPropItem>() : nullptr) {
            item->Show(cost);
            item->SetDescEnable(true);
            // The cell's own count is off because UpdateUI shows stock and need in the text beside
            // it.
            item->SetCountEnable(false);
        }
    }
}

// Find returns a pointer to a stored shared_ptr, so both the entry and the object it holds are
// tested before `times` is read.
int32_t UIWarBomb::GetLimitCount(int32_t id) const {
    const auto stage = _config ? _config->CurStageData() : nullptr;
    const std::shared_ptr<CJsonCampaignLotterLimit>* limit = stage ? stage->lotteryLimit.Find(id) : nullptr;
    return limit && *limit ? (*limit)->times : 0;
}

void UIWarBomb::UpdateUI() {
    // The event handlers are registered before InitConfig runs, so an update can arrive when no
    // campaign was found.
    if (!_config) {
        return;
    }
    const size_t groups = _goButtonLayout ? _goButtonLayout->ChildCount() : 0;
    for (size_t i = 0; i < groups; ++i) {
        eng::SceneObject* group = _goButtonLayout->GetChild(i);
        const JCCampaignLotteryData* r = RowAt(i);
        const JCLotteryData* l = r ? LotteryOf(*r) : nullptr;
        if (!l) {
            continue;
        }
        const int64_t stock = PropMgr::Instance()->GetPropsCountById(l->cost.id);
        // The amount follows the switch: with a cost of 2 per draw and a row count of 10, a single
        // draw needs 2 and a multiple draw 20. The cast comes before the multiplication, so the
        // product is formed in 64 bits.
        const int64_t need = _single ? l->cost.number : static_cast<int64_t>(r->count) * l->cost.number;
        SetText(TextAt(group, kBombStock), Localization::GetText("deployed_label", stock, need));
        eng::SceneObject* progress = group->FindChild(BombFill());
        if (auto* fill = progress ? progress->GetComponent<eng::Image>() : nullptr) {
            // A row without a cap has nothing left to fill.
            const float left = r->count_max > 0 ? static_cast<float>(r->count_max - GetLimitCount(r->id)) /
                                                      static_cast<float>(r->count_max)
                                                : 0.0f;
            // The bar shows the draws left, not those made: a cap of 50 with 20 draws counted
            // gives 30 / 50 = 0.6, and it shrinks towards 0 with further draws.
            fill->SetFillAmount(left);
        }
    }
    if (eng::Button* tick = _btnTick.get()) {
        if (auto* picture = tick->GetComponent<eng::Image>()) {
            // The tick stands for the multiple draw, so it shows the "ok" picture when `_single`
            // is false.
            ImageRefHelperExt::SetSpriteDynamic(picture, _single ? "build_nok_000" : "build_ok_000", kTickRoot);
        }
    }
}

void UIWarBomb::OnClickTick() {
    _single = !_single;
    // The needed amounts depend on `_single` as well as the tick picture does, so flipping it
    // calls for a full refresh.
    UpdateUI();
}

void UIWarBomb::OnClickBomb(int32_t idx) {
    // No new draw starts while bombs of the last volley are still counted.
    if (_burst.Count() >= 1) {
        return;
    }
    StartLottery(idx);
}

// Checks stock and cap locally before asking the server, and shows a tip for the first check that
// fails. The result is handled in OnLotteryCallback.
void UIWarBomb::StartLottery(int32_t idx) {
    // Remembered because the callback is handed only the message; it and PlayAnimation read the
    // row from this field.
    _clickingIndex = idx;
    const JCCampaignLotteryData* r = idx >= 0 ? RowAt(static_cast<size_t>(idx)) : nullptr;
    const JCLotteryData* l = r ? LotteryOf(*r) : nullptr;
    if (!l) {
        return;
    }
    const int32_t n = _single ? 1 : r->count;
    JCItemData cost = l->cost;
    // The stock must cover the whole batch; it is not reduced to what the player can afford.
    if (PropMgr::Instance()->GetPropsCountById(cost.id) < cost.number * n) {
        UIPopupTips::Show(Localization::GetText("herotalent_text_7", cost.Name()));
        return;
    }
    // Reaching the cap exactly is allowed. With a cap of 50 and 45 draws counted, a batch of 10 is
    // refused since 50 < 55, while a single draw passes with 46; at 40 counted the batch still
    // fits.
    if (r->count_max < n + GetLimitCount(r->id)) {
        UIPopupTips::ShowLocalized("campaign_text_199");
        return;
    }
    // The reply may come after the dialog is gone, so the callback holds a Ref and tests it
    // instead of capturing `this`.
    eng::Ref<UIWarBomb> self(this);
    CampaignMgr::Instance()->ReqLottery(r->id, _single, [self](const std::shared_ptr<CSTcpMsg>& msg) {
        if (UIWarBomb* dlg = self.get()) {
            dlg->OnLotteryCallback(msg);
        }
    });
}

// Reads the message twice: first as the general response for its error code, then as the lottery
// reply for the rewards.
void UIWarBomb::OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    const std::shared_ptr<CSTcpMsgRsp> rsp = msg ? msg->RspAs<CSTcpMsgRsp>() : nullptr;
    if (!rsp) {
        return;
    }
    if (rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(rsp->code);
        return;
    }
    // Placed before the reward check, so the amounts and bars are renewed after a successful draw
    // even if the reply lists no rewards.
    UpdateUI();
    const std::shared_ptr<MsgRspLotteryCampaign> lottery = msg->RspAs<MsgRspLotteryCampaign>();
    if (!lottery || !lottery->data || lottery->data->rewards.empty()) {
        return;
    }
    // If a volley is still under way this does nothing, but the reward tip below appears all the
    // same.
    PlayAnimation();
    const JCCampaignLotteryData* r = _clickingIndex >= 0 ? RowAt(static_cast<size_t>(_clickingIndex)) : nullptr;
    const std::string text =
        r ? Localization::GetText("campaign_text_198", r->points, r->personal_points) : std::string();
    UIPopupTips::ShowRewardText(&lottery->data->rewards, 0, text);
}

void UIWarBomb::PlayAnimation() {
    if (_burst.Count() >= 1) {
        return;
    }
    // Index 0, and any index other than 1 or 2, uses set C; index 1 uses B and index 2 uses A. The
    // letters run opposite to the rows, so the pairing has to be kept when sets or rows are
    // changed.
    const std::vector<eng::Vector3>* places = &_posArrC;
    BombBurst::Flight run{1.25f, 100, 0};
    if (_clickingIndex == 1) {
        places = &_posArrB;
        run = {1.0f, 100, 0.05f};
    } else if (_clickingIndex == 2) {
        places = &_posArrA;
        run = {0.55f, 15, 0.05f};
    }
    size_t count = places->size();
    // The loop below indexes the places, the bombs and the resting places with the same k, so
    // count must not exceed any of the three sizes. Five places for four bombs with four resting
    // places are cut to 4.
    if (count > _bombArr.size() || count > _basePosArr.size()) {
        eng::Logger::Write(eng::LogType::Error, "war bomb: " + std::to_string(places->size()) + " target places for " +
                                                    std::to_string(_bombArr.size()) +
                                                    " bombs; only as many as there are bombs fly");
        count = std::min(_bombArr.size(), _basePosArr.size());
    }
    for (size_t k = 0; k < count; ++k) {
        if (eng::SceneObject* bomb = _bombArr[k].get()) {
            // Put back before the throw, because an earlier flight may have left the bomb
            // elsewhere and each volley should start from the resting places.
            bomb->transform().SetLocalPosition(_basePosArr[k]);
            // `this` is passed along because StopBombs ends the flights with DOKill on the same
            // pointer.
            _burst.Throw(*bomb, (*places)[k], run, k, this, Life());
        }
    }
}

void UIWarBomb::OnClickPay() { DialogsPort::Current()->OpenUI("UIWarBombStore", nullptr, false); }

void UIWarBomb::OnClickInfo() {
    DialogContext context;
    context.customContex =
        NoticeDialogData(Localization::GetText("campaign_text_206"), Localization::GetText("campaign_text_207"));
    DialogsPort::Current()->OpenUI("UINoticeDialog", &context, false);
}

void UIWarBomb::OnClickHide() {
    _shadowHide = !_shadowHide;
    if (eng::Image* arrow = _imgArrow.get()) {
        const eng::Vector3 scale = arrow->transform().localScale();
        // Mirrors the arrow through the sign of its x scale: -1 while the panel is out, 1
        // otherwise. The y and z scales are kept.
        arrow->transform().SetLocalScale({_shadowHide ? -1.0f : 1.0f, scale.y, scale.z});
    }
    if (eng::Image* shadow = _imgShadow.get()) {
        // The target is absolute, not relative to the current position, so quick clicks in
        // mid-slide cannot add up. From a base x of 10 the panel goes to 262 and back to 10.
        eng::DOLocalMoveX(shadow->transform(), _shadowHide ? _shadowBase.x + kShadowSlide : _shadowBase.x,
                          kShadowSeconds)
            .SetEase(eng::Ease::OutQuad);
    }
}

void UIWarBomb::OnClickClose() { Close(); }

}  // namespace wendle
