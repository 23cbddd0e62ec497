// The creep tile pop-up.
#include "worldmap/ui/tiles/UISlgCreep.h"

#include <algorithm>
#include <any>
#include <limits>
#include <utility>

#include "config/items/JCItemData.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/text/AsciiText.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/io/UtilityFile.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/ui/hud/UISlgMapSearch.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Shows the pop-up of a tapped creep: its rewards, stamina cost and the buttons that fit its type
// and the player's progress. SetInfo takes the shared creep record from the context, then builds
// the reward cells, the buttons and a march request, in that order. Battle and rally pass the
// request to the next dialog and close the pop-up, while the search button waits for an event with
// the positions found. A repeating timer runs the countdown of an event creep and closes the
// pop-up when it expires.
constexpr const char* kNoQueueKey = "slg_map_text_67";
constexpr const char* kNoAllianceKey = "error_tips_4026";
// The two values of `targetType`: an ActivityEnemy is sent as 5, every other type as 4.
// SetReqMarchData picks the path type by the same test, so the two must stay in step.
constexpr int32_t kMonsterTarget = 4;
constexpr int32_t kOwnMonsterTarget = 5;

// Limits instead of cutting off bits: 3000000000 becomes 2147483647, whereas a plain cast would
// typically give -1294967296, which OnTimer would take for an expired creep.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Null if the creep, its table row or the row's extra data is missing, so callers need a single
// test. The pointer is borrowed from the row and must not be kept longer than the creep record.
const JCSlgMapEnemyDataEx* ExtraOf(const SlgEnemyInfo* info) {
    return info && info->jCSlgMapEnemyData ? info->jCSlgMapEnemyData->extraData.get() : nullptr;
}

}  // namespace

// The pop-up's widgets, each named once: the mask and the back button close it; the position, the description and
// information buttons, the countdown, the picture, the notes, the reward cell template, the power and level texts,
// and the three march buttons with their stamina costs.
const BindTable<UISlgCreep>& UISlgCreep::Bindings() {
    static const BindTable<UISlgCreep> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgCreep;
        return BindTable<U>{
            widget_put::Click<U>(eng::WidgetRow{"imgMask", K::Btn, {}}, &U::OnClose),
            Bind::Object("goMainNode", &U::_goMainNode),
            Bind::Text("txtPos", &U::_txtPos),
            Bind::Button("btnDes", &U::_btnDes, &U::OnBtnDes),
            Bind::Button("btnInfo", &U::_btnInfo, &U::OnBtnInfo),
            Bind::Text("txtBattleTime", &U::_txtBattleTime),
            Bind::Image("imgIcon", &U::_imgIcon),
            Bind::Text("txtInfoShow", &U::_txtInfoShow),
            Bind::Part("goPropItem", &U::_goPropItem),
            Bind::Text("txtZhanLi", &U::_txtZhanLi),
            Bind::Text("txtLimitLV", &U::_txtLimitLV),
            Bind::Button("btnGO", &U::_btnGO, &U::OnBtnGO),
            Bind::Button("btnBattle", &U::_btnBattle, &U::OnBtnBattle),
            Bind::Text("txtConstNum", &U::_txtConstNum),
            Bind::Button("btnJiJie", &U::_btnJiJie, &U::OnBtnJiJie),
            Bind::Text("txtConstNumJiJie", &U::_txtConstNumJiJie),
            Bind::Button("btnBack", &U::_btnBack, &U::OnClose),
        };
    }();
    return table;
}

// How the widgets are laid out: the reward cell's mark, shown on an event creep whose rewards are multiplied.
const LayoutHintTable& UISlgCreep::LayoutHints() {
    static const LayoutHintTable hints{HintFor("goPropItem"),
                                       eng::WidgetRow{"goPropItem/imgMult", eng::WidgetKind::Img, {}}};
    return hints;
}

void UISlgCreep::RegisterClass() {
    RegisterBoundWithHints<UISlgCreep, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgCreep::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Using an item may have raised the stamina, so both cost labels are redrawn, whichever of
    // them is showing.
    RegEventHandler<CEvent::UsePropSuccess>([this](const EventSender&, const CEvent::UsePropSuccess&) {
        SetStamina(_txtConstNum.get());
        SetStamina(_txtConstNumJiJie.get());
    });
    RegEventHandler<CEvent::SlgMapSearch>([this](const EventSender&, const CEvent::SlgMapSearch& e) {
        // A missing list is passed on as an empty one, which OnMapSearch reports as nothing found.
        OnMapSearch(e.unitsPos ? *e.unitsPos : std::vector<int32_t>{});
    });
    SetInfo();
    if (_info) {
        SlgMapTileMgr::Instance()->SetNodePos(_info->Pos, _goMainNode.get());
    }
    // Cancelled first so that showing the pop-up again cannot leave two timers running. The zero
    // delay makes the first tick come without waiting a full interval, so the countdown is filled
    // in early.
    CancelInvoke(&UISlgCreep::OnTimer);
    InvokeRepeating(&UISlgCreep::OnTimer, 0, 1);
}

void UISlgCreep::OnUIDisable() {
    CancelInvoke(&UISlgCreep::OnTimer);
    CEventManager::UnregEventHandler(this);
}

void UISlgCreep::SetInfo() {
    // The payload must be a shared pointer to the creep; any_cast gives null for any other type.
    // An absent or empty context is passed over silently, while a wrong type or a null creep is
    // logged.
    const auto* payload = uicontext ? std::any_cast<std::shared_ptr<SlgEnemyInfo>>(&uicontext->customContex) : nullptr;
    if (!payload || !*payload) {
        if (uicontext && uicontext->customContex.has_value()) {
            eng::Logger::Write(eng::LogType::Error, "UISlgCreep: the context is not a creep; nothing shown");
        }
        return;
    }
    _info = *payload;
    SetText(_txtPos.get(), text::Format("({0},{1})", _info->Pos.x, _info->Pos.y));
    // The countdown is shown for event creeps only, the one type OnTimer writes it for.
    SetShown(_txtBattleTime.get(), _info->slgEnemyType == SlgEnemyType::ActivityEnemy);
    if (const JCSlgMapEnemyDataEx* extra = ExtraOf(_info.get()); extra && _imgIcon) {
        // The picture name comes from the tables: it must stay inside the creep folder.
        if (Utility::SafeJoin(kIconFolder, extra->icon)) {
            ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), extra->icon, kIconFolder, true);
        } else {
            eng::Logger::Write(eng::LogType::Error, "UISlgCreep: the creep picture \"" + extra->icon +
                                                        "\" leaves its folder; no picture shown");
        }
    }
    SetText(_txtInfoShow.get(), _info->NameLevel());
    GrateAwardItem();
    SetBtnInfo();
    SetReqMarchData();
}

// Merges the main and other rewards, sorts them by falling quality and then rising id, and puts
// the special rewards in front. With main 5 (quality 2) and 3 (quality 4), other 5 and 7 (quality
// 4), and special 9, the second 5 is dropped and the result is 9, 3, 7, 5.
std::vector<JCItemData> UISlgCreep::ProcessRewardItems(const JCSlgMapEnemyData& row) {
    std::vector<JCItemData> list = row.main_reward;
    for (const JCItemData& other : row.other_reward) {
        // Compared with the main rewards only, not with the list being built: an id that occurs
        // twice among the other rewards is kept twice.
        const bool inMain = std::any_of(row.main_reward.begin(), row.main_reward.end(),
                                        [&](const JCItemData& m) { return m.id == other.id; });
        if (!inMain) {
            list.push_back(other);
        }
    }
    std::stable_sort(list.begin(), list.end(), [](const JCItemData& a, const JCItemData& b) {
        return a.quality != b.quality ? a.quality > b.quality : a.id < b.id;
    });
    // Inserted after the sort, so the special rewards lead whatever their quality and keep their
    // table order.
    list.insert(list.begin(), row.main_special_reward.begin(), row.main_special_reward.end());
    return list;
}

void UISlgCreep::GrateAwardItem() {
    // The cells of an earlier call are destroyed first; otherwise a second call would add its
    // cells to the old ones.
    for (const auto& item : _uiPropItems) {
        if (item) {
            eng::Destroy(&item->GameObject());
        }
    }
    _uiPropItems.clear();
    UIPropItem* tmpl = _goPropItem.get();
    if (!tmpl || !_info || !_info->jCSlgMapEnemyData) {
        SetShown(tmpl, false);
        return;
    }
    // Set only for an event creep with a multiplier above 1; a multiplier of 1 changes nothing and
    // gets no mark.
    const bool mark = _info->slgEnemyType == SlgEnemyType::ActivityEnemy && _info->mult > 1;
    // The copies go under the template's own parent, so they appear where the layout placed the
    // template.
    eng::SceneObject* above = tmpl->GameObject().parent();
    eng::Transform* parent = above ? &above->transform() : nullptr;
    for (JCItemData& reward : ProcessRewardItems(*_info->jCSlgMapEnemyData)) {
        auto* copy = eng::Instantiate(*tmpl, parent);
        if (!copy) {
            continue;
        }
        // The template is hidden at the end of this method, so on a later call its copies would
        // start out hidden too.
        copy->GameObject().SetActive(true);
        copy->Show(reward);
        copy->SetDescEnable(true);
        _uiPropItems.emplace_back(copy);
        if (eng::SceneObject* mult = copy->GameObject().FindChild("imgMult")) {
            mult->SetActive(mark);
        }
    }
    SetShown(tmpl, false);
}

// Strictly less: with a cost of 10, owning 10 is enough and 9 is short. Without a creep nothing
// counts as short.
bool UISlgCreep::StaminaShort() const { return _info && SlgEnemyInfo::GetOwnTiLiCount() < _info->GetVitCost(); }

void UISlgCreep::SetStamina(eng::Text* txt) const {
    if (!txt || !_info) {
        return;
    }
    // Owned before cost: 8 owned at a cost of 10 reads "8/10" in the shortage colour.
    txt->SetText(text::Format("{0}/{1}", SlgEnemyInfo::GetOwnTiLiCount(), _info->GetVitCost()));
    txt->SetColor(StaminaShort() ? kShortColor : kEnoughColor);
}

// Hides every state-dependent text and button, then shows those that apply. A ManyEnemy creep gets
// the rally button and returns early; any other gets the battle button if CheckCanAttack allows
// it, or else the level hint with the search button.
void UISlgCreep::SetBtnInfo() {
    for (eng::Component* c :
         {static_cast<eng::Component*>(_txtZhanLi.get()), static_cast<eng::Component*>(_txtLimitLV.get())}) {
        SetShown(c, false);
    }
    for (eng::SceneObject* o : {_btnGO.get(), _btnBattle.get(), _btnJiJie.get(), _btnBack.get()}) {
        SetShown(o, false);
    }
    if (!_info) {
        return;
    }
    const JCSlgMapEnemyDataEx* extra = ExtraOf(_info.get());
    const std::string power = Localization::GetText("slg_monster_01") + (extra ? extra->recommend : std::string());
    if (_info->slgEnemyType == SlgEnemyType::ManyEnemy) {
        SetShown(_txtZhanLi.get(), true);
        SetText(_txtZhanLi.get(), power);
        SetShown(_btnJiJie.get(), true);
        SetStamina(_txtConstNumJiJie.get());
        return;
    }
    if (_info->CheckCanAttack()) {
        SetShown(_txtZhanLi.get(), true);
        SetText(_txtZhanLi.get(), power);
        SetShown(_btnBattle.get(), true);
        SetStamina(_txtConstNum.get());
    } else {
        const int32_t passed = SlgCityInfoManager::Instance()->GetSelfCityInfo().passedMonsterLevel;
        SetShown(_txtLimitLV.get(), true);
        // Names the level after the highest one passed: with 7 passed the text gets 8, the same
        // level OnBtnGO searches for.
        SetText(_txtLimitLV.get(), Localization::GetText("slg_monster_02", passed + 1));
        SetShown(_btnGO.get(), true);
    }
    // Comes after the branch above because it overrides its texts: for an event creep that belongs
    // to someone else, the limit label gets a different message and the power text is hidden
    // again.
    if (_info->slgEnemyType == SlgEnemyType::ActivityEnemy && _info->cJzoneUnitData && !_info->CheckOwner()) {
        SetShown(_txtLimitLV.get(), true);
        SetText(_txtLimitLV.get(), Localization::GetText("slg_hunting_22"));
        SetShown(_txtZhanLi.get(), false);
        SetShown(_btnBack.get(), true);
    }
}

void UISlgCreep::SetReqMarchData() {
    // A new request object each time, not a cleared one, so a dialog still holding the previous
    // request does not see it change.
    _reqMarchData = std::make_shared<SlgReqMarchData>();
    if (!_info) {
        return;
    }
    SlgReqMarchData& req = *_reqMarchData;
    const bool own = _info->slgEnemyType == SlgEnemyType::ActivityEnemy;
    req.player_id = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    req.point = std::make_shared<Pos>();
    req.point->x = _info->Pos.x;
    req.point->y = _info->Pos.y;
    req.target_id = _info->ID;
    req.targetType = own ? kOwnMonsterTarget : kMonsterTarget;
    req.hero_ids.clear();
    req.soldier.clear();
    req.marchType = static_cast<int32_t>(own ? PathType::MyMonster : PathType::Monster);
    req.targetSubType = _info->jCSlgMapEnemyData ? _info->jCSlgMapEnemyData->id : 0;
}

// The table stores the recommended power as text. "1200" gives 1200; an empty or missing text
// quietly gives 0, and one that is not a number gives 0 with a log entry.
int32_t UISlgCreep::Recommend() const {
    const JCSlgMapEnemyDataEx* extra = ExtraOf(_info.get());
    if (!extra || extra->recommend.empty()) {
        return 0;
    }
    if (const auto v = ParseAsciiInt<int32_t>(extra->recommend)) {
        return *v;
    }
    eng::Logger::Write(eng::LogType::Error, "UISlgCreep: the recommended power \"" + extra->recommend +
                                                "\" is not a number; the march gets none");
    return 0;
}

// Shared gate of battle and rally, which tells the player why a march cannot start. On false the
// caller returns without closing, so after using a stamina item the player finds the pop-up still
// there, its costs redrawn by the UsePropSuccess handler.
bool UISlgCreep::MarchMayGo() {
    if (!SLGMainMgr::Instance()->CheckCanMarch()) {
        UIPopupTips::ShowLocalized(kNoQueueKey);
        return false;
    }
    if (StaminaShort()) {
        if (CUIManager* ui = CUIManager::Current()) {
            ui->OpenUI(kStaminaDialog, std::make_shared<UIContex>(), true);
        }
        return false;
    }
    return true;
}

void UISlgCreep::OnBtnBattle() {
    if (!_info || !_reqMarchData) {
        return;
    }
    if (!MarchMayGo()) {
        return;
    }
    CUIManager* ui = CUIManager::Current();
    if (_info->slgEnemyType == SlgEnemyType::ActivityEnemy && _info->cJzoneUnitData) {
        // SetReqMarchData leaves the multiplier out, so it is added here, and only if the event
        // creep has its unit data.
        _reqMarchData->mult = _info->cJzoneUnitData->mult;
    }
    _reqMarchData->recommendNum = Recommend();
    if (ui) {
        ui->OpenUI(kGoOutTo, std::make_shared<UIContex>(std::any(_reqMarchData)), true);
    }
    OnClose();
}

void UISlgCreep::OnBtnJiJie() {
    if (!_info || !_reqMarchData) {
        return;
    }
    // Tested before MarchMayGo, so a player without an alliance is not sent to the stamina dialog
    // for a rally that cannot be called.
    if (!SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion()) {
        UIPopupTips::ShowLocalized(kNoAllianceKey);
        return;
    }
    if (!MarchMayGo()) {
        return;
    }
    CUIManager* ui = CUIManager::Current();
    if (ui) {
        ui->OpenUI(kJiJieTime, std::make_shared<UIContex>(std::any(_reqMarchData)), true);
    }
    OnClose();
}

// Only sends the search and leaves the pop-up open; the SlgMapSearch event brings the answer to
// OnMapSearch.
void UISlgCreep::OnBtnGO() {
    if (!_info) {
        return;
    }
    using Type = UISlgMapSearch::ESearchType;
    // SoloEnemy searches for ordinary monsters, every other type for bosses.
    const Type type = _info->slgEnemyType == SlgEnemyType::SoloEnemy ? Type::Monster : Type::MonsterBoss;
    const int32_t passed = SlgCityInfoManager::Instance()->GetSelfCityInfo().passedMonsterLevel;
    SLGMainMgr::Instance()->ReqMapSearch(static_cast<int32_t>(type), passed + 1);
}

void UISlgCreep::OnMapSearch(const std::vector<int32_t>& unitsPos) {
    _searchPos = unitsPos;
    if (_searchPos.empty()) {
        UIPopupMessage::Show(Localization::GetText(UISlgMapSearch::kEmptyKey), EMessageTipsStyle::IDLE);
        return;
    }
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    // Jumps to the first position found; GetGridPos turns its single number into a grid cell. With
    // no result the pop-up stays open, here it closes.
    map->JumpPos(map->GetGridPos(_searchPos.front()));
    OnClose();
}

void UISlgCreep::OnBtnDes() {
    const JCSlgMapEnemyDataEx* extra = ExtraOf(_info.get());
    CUIManager* ui = CUIManager::Current();
    if (!extra || !ui) {
        return;
    }
    ui->OpenUI<UINoticeTopDialog>(std::make_shared<UIContex>(
        std::any(NoticeDialogTopData(Localization::GetText(extra->name), Localization::GetText(extra->story)))));
}

void UISlgCreep::OnBtnInfo() {
    if (CUIManager* ui = CUIManager::Current(); ui && _info) {
        // Hands on the shared creep record itself, not a copy, and leaves the pop-up open
        // underneath.
        ui->OpenUI(kAward, std::make_shared<UIContex>(std::any(_info)), true);
    }
}

void UISlgCreep::OnClose() {
    // Fired before Dispose, while the pop-up named as its sender is still in place.
    CEventManager::FireEvent(EventSender(this), CEvent::OnShowOrCloseUI(false));
    Dispose();
}

void UISlgCreep::OnTimer() {
    if (!_info || _info->slgEnemyType != SlgEnemyType::ActivityEnemy) {
        return;
    }
    // The difference of two 64-bit server times, held in the 32 bits the countdown text takes.
    const int32_t remaining = Clamp32(_info->expireTime - Utility::GetServerTime());
    // Zero already counts as expired. The timer is cancelled before closing so that no later tick
    // can close the pop-up a second time.
    if (remaining <= 0) {
        CancelInvoke(&UISlgCreep::OnTimer);
        OnClose();
        return;
    }
    SetText(_txtBattleTime.get(), Utility::ToDHM(remaining));
}

}  // namespace wendle
