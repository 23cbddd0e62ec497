// The hero skill upgrade dialog.
#include "heroes/ui/skillup/UIHeroSkillUp.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "config/tables/JCSkill.gen.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/eat/UIHeroEatItem.h"
#include "heroes/ui/eat/UIHeroEatItemData.h"
#include "heroes/ui/eat/UIHeroEatSelectCom.h"
#include "heroes/ui/effects/EffectReplay.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Raises a hero's skill by feeding it other heroes, fragments and materials. ShowContent loads the
// hero and fills _dataList with what may be eaten, leaving the bar _selectCom to hold the choice.
// A tap runs through OnClickEatItem and SetEatInfo to ApplyEat, which moves counts between list
// and bar and redraws the level preview. OnClickOneKey picks cards for one level and sends them
// down the same path. OnClickEat collects the bar's content, asks about valuable cards and sends
// the request through ReqUp; the HeroSkillUp event then rebuilds everything.
constexpr const char* kSelect = "goSelectList";  ///< the selection
constexpr const char* kEatItem = "goEatItem";    ///< the eaten hero's row template

using widget_show::SetShown;
using widget_show::SetText;

// From this quality upwards OnClickOneKey leaves heroes and fragments out, unless they are
// materials.
constexpr int32_t kPurple = 3;

// The bars are filled by stretching: x is the filled share, from 0 for empty to 1 for full.
void ScaleX(eng::Image* bar, float x) {
    if (bar) {
        bar->transform().SetLocalScale(eng::Vector3{x, 1, 1});
    }
}

/// The hero's name in its quality's colour.
std::string ColouredName(HeroData& hero) {
    const eng::Color c = Util::GetColorByQuality(hero.Quality());
    // Clamped before scaling so that a channel never needs more than two hex digits: 0.5 becomes
    // 128 and prints as 80. Six digits and the terminator then fit into the buffer.
    const auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return "<color=#" + std::string(hex) + ">" + hero.Name() + "</color>";
}

/// The hero an entry stands for: itself, or for a fragment the hero type it belongs to.
std::shared_ptr<HeroData> HeroOf(const UIHeroSkillUp::Entry& e) {
    // Null for an empty entry or one without a bag item, so callers test the result before using
    // it.
    return e && e->bagItem ? e->bagItem->GetHeroData() : nullptr;
}

/// Sorts `list` stably by keys worked out once per entry.
template <class Key, class KeyOf>
void SortBy(std::vector<UIHeroSkillUp::Entry>& list, KeyOf keyOf) {
    std::vector<std::pair<Key, UIHeroSkillUp::Entry>> keyed;
    keyed.reserve(list.size());
    for (UIHeroSkillUp::Entry& e : list) {
        // The move only hands over a reference, so the key is computed from the entry before the
        // pair takes it, whatever the order of the arguments.
        keyed.emplace_back(keyOf(e), std::move(e));
    }
    // Compares keys alone; entries with equal keys keep the order in which the bag delivered them.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    list.clear();
    for (auto& [key, e] : keyed) {
        list.push_back(std::move(e));
    }
}

}  // namespace

// The skill upgrade's widgets, each named once: the skill's icon, name, level, experience and the experience added,
// the level tip, the two bars, this and the next level's attributes, the two upgrade buttons, the light, the cards'
// list, the selection bar, the three ways out (each destroys the dialog), the hidden card template and the bar's
// slots.
const BindTable<UIHeroSkillUp>& UIHeroSkillUp::Bindings() {
    static const BindTable<UIHeroSkillUp> table = [] {
        using U = UIHeroSkillUp;
        using K = eng::WidgetKind;
        const std::string select = kSelect;
        // The mask is bound as a button with no member to store it in, since it is needed only for
        // its click.
        BindTable<U> t{
            Bind::Image("imgSkill", &U::_imgSkillIcon),
            Bind::Text("txtSkillName", &U::_txtSkillName),
            Bind::Text("txtSkillLevel", &U::_txtSkillLevel),
            Bind::Text("txtExp", &U::_txtSkillExp),
            Bind::Text("txtSkillAddExp", &U::_txtSkillAddExp),
            Bind::Text("txtSkillUpTip", &U::_txtTargetLv),
            Bind::Image("sliderExp", &U::_sliderSkillExp),
            Bind::Image("sliderExpAdd", &U::_sliderSkillExpAdd),
            Bind::Text("txtCur", &U::_txtCurAttr),
            Bind::Text("txtNext", &U::_txtNextAttr),
            Bind::Button("btnEat", &U::_btnEat, &U::OnClickEat),
            Bind::Button("btnOneKey", &U::_btnOneKey, &U::OnClickOneKey),
            Bind::Object("effectLight", &U::_effectUpLight),
            Bind::Part("svfScrollView", &U::_svfScrollView),
            Bind::Part(select, &U::_selectCom),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::OnClick("btnReturn", &U::Dispose),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::Dispose),
            Bind::Widget(eng::WidgetRow{kEatItem, K::Registered, "UIHeroEatItem"}, &U::_itemTemplate),
        };
        return t;
    }();
    return table;
}

// How the widgets are laid out: the eaten hero's row template saved hidden, and the selection's slots.
const LayoutHintTable& UIHeroSkillUp::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow row = HiddenHint(kEatItem);
        LayoutHintTable t{std::move(row)};
        // Slot names count from 1, so the first path is goSelectList/goSelect1.
        for (int i = 1; i <= static_cast<int>(UIHeroEatSelectCom::kSlots); ++i) {
            t.push_back(eng::WidgetRow{std::string(kSelect) + "/goSelect" + std::to_string(i),
                                       eng::WidgetKind::Registered, "UIHeroEatItem"});
        }
        return t;
    }();
    return hints;
}

void UIHeroSkillUp::RegisterClass() {
    // The row and the bar are registered along with the dialog because its layout refers to them,
    // the row by its registered name.
    UIHeroEatItem::RegisterClass();
    UIHeroEatSelectCom::RegisterClass();
    RegisterBoundWithHints<UIHeroSkillUp, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroSkillUp::Awake() {
    CGameUI::Awake();
    // One handler serves the rows of both the list and the bar, and isInSelect tells them apart.
    // It holds a plain pointer to this dialog, so it must not stay set after the dialog is gone;
    // Dispose clears it.
    UIHeroEatItem::ClickAction() = [this](const Entry& data, bool isInSelect, bool userDataCount) {
        OnClickEatItem(data, isInSelect, userDataCount);
    };
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        svf->SetTemplate(_itemTemplate.get());
    }
    if (UIHeroEatSelectCom* bar = _selectCom.get()) {
        // The bar is handed the label for the added experience; the methods here do not write to
        // it themselves.
        bar->InitCom(_txtSkillAddExp.get());
    }
    SetShown(_effectUpLight.get(), true);
}

void UIHeroSkillUp::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroSkillUp>([this](const EventSender&, const CEvent::HeroSkillUp&) {
        // After an upgrade the eaten cards are gone and the level may have changed, so the whole
        // content is built anew, not just redrawn.
        effect_replay::Replay(_effectUpLight.get());
        ShowContent();
    });
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        // The pointer form of any_cast gives null for a context of another type instead of
        // throwing, and _openParam then stays as it was.
        if (const auto* entry = std::any_cast<std::shared_ptr<UIHeroBagItemData>>(&ctx->customContex)) {
            _openParam = *entry;
            ShowContent();
        }
    }
    // Rebuilt on every showing so that heroes withdrawn since then no longer count. It is read
    // only when a card is tapped, so it can be filled after the content.
    _deployHero.clear();
    const PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    if (player.PlayerData) {
        if (const auto deployed = player.PlayerData->GetAllDeployHero()) {
            for (const auto& [hero, slot] : *deployed) {
                _deployHero[hero] = slot;
            }
        }
    }
}

void UIHeroSkillUp::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroSkillUp::Dispose(bool /*disposing*/) { UIHeroEatItem::ClickAction() = nullptr; }

// Leaves out the hero being upgraded, heroes that are drilling and those in the top positions.
// Entries already in the list are reused and refilled; missing ones are created. Called with an
// empty list, as OnClickOneKey does, it therefore yields objects independent of _dataList.
void UIHeroSkillUp::GetAllCanEatItem(int64_t heroId, std::vector<Entry>& list) {
    HeroMgr& heroes = *HeroMgr::Instance();
    std::vector<HeroMgr::BagItemPtr> items = heroes.GetHeroAndMaterial(true, true);
    const std::shared_ptr<CJsonVar> top = heroes.GetHeroTop();
    const auto inTop = [&top](int64_t id) {
        if (!top || !top->I64MapValues) {
            return false;
        }
        for (const auto& [position, hero] : *top->I64MapValues) {
            if (hero == id) {
                return true;
            }
        }
        return false;
    };
    // Runs backwards so that erasing does not shift entries still to be checked: removing index 1
    // of three moves only the former index 2, which has been seen.
    for (size_t i = items.size(); i-- > 0;) {
        const HeroMgr::BagItemPtr& item = items[i];
        if (!item || item->id == heroId || heroes.HeroDrilling(item->id) || inTop(item->id)) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    list.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        if (!list[i]) {
            list[i] = std::make_shared<UIHeroEatItemData>();
        }
        list[i]->SetData(items[i]);
    }
}

void UIHeroSkillUp::ShowContent() {
    // Must come first, since it sets _curHeroData, on which the rest depends.
    SetSkillInfo();
    if (!_curHeroData) {
        return;
    }
    if (UIHeroEatSelectCom* bar = _selectCom.get()) {
        bar->InitList();
    }
    GetAllCanEatItem(_openParam ? _openParam->id : 0, _dataList);
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        svf->SetItemsParams(ScrollItemList(_dataList));
        svf->RefreshItems(true);
    }
    // The tip and the level come last because both read the experience currently selected in the
    // bar.
    ShowCanUpTip();
    RefreshLvInfo();
}

// For changed counts only: the list keeps its entries and is redrawn, whereas ShowContent gathers
// them again.
void UIHeroSkillUp::RedrawList() {
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        svf->ForceShowItems();
    }
    ShowCanUpTip();
    RefreshLvInfo();
}

void UIHeroSkillUp::SetSkillInfo() {
    _curHeroData = _openParam ? _openParam->GetHeroData() : nullptr;
    if (!_curHeroData) {
        return;
    }
    const JCSkillData* skill = _curHeroData->GetHeroSkill();
    // Without a skill the name is emptied, but the icon stays as it was.
    if (skill) {
        ImageRefHelperExt::SetSpriteDynamic(_imgSkillIcon.get(), skill->Icon(), JCSkillData::IconRoot());
    }
    SetText(_txtSkillName.get(), skill ? skill->name() : std::string());
}

void UIHeroSkillUp::RefreshLvInfo() {
    if (!_curHeroData) {
        return;
    }
    HeroData& hero = *_curHeroData;
    const int64_t eat = _selectCom ? _selectCom->GetEatExp() : 0;
    const int64_t total = hero.AllCurSkillExp();
    const int32_t level = hero.SkillLevel();
    const int32_t maxLevel = hero.SkillMaxLevel();
    SetText(_txtSkillLevel.get(), text::Format("Lv.{0}/{1}", level, maxLevel));
    // Previews the level reached with the selected cards. Say the hero is at level 3 with 40 of
    // 100 and 30 is selected: lv stays 3 and inLv is 70, so the text reads 70/100. The plain bar
    // shows 40 and the added bar 70 percent.
    const int32_t lv = hero.GetSkillLvByExp(total + eat);
    int64_t inLv = hero.GetSkillExpByExp(total + eat, lv);
    const int64_t step = hero.GetSkillUpNeedExp(lv);
    if (lv == maxLevel) {
        inLv = step;  // a full bar at the top
    }
    SetText(_txtSkillExp.get(), text::Format("{0}/{1}", inLv, step));
    ScaleX(_sliderSkillExp.get(), 0);
    // Once the selection reaches a higher level, the plain bar stays at 0, because none of the
    // hero's present experience lies within that level. The test for zero also keeps the division
    // valid.
    if (step != 0 && lv == level) {
        ScaleX(_sliderSkillExp.get(), static_cast<float>(inLv - eat) / static_cast<float>(step));
    }
    ScaleX(_sliderSkillExpAdd.get(), 0);
    if (eat >= 1 && step >= 1) {
        ScaleX(_sliderSkillExpAdd.get(), static_cast<float>(std::min(inLv, step)) / static_cast<float>(step));
    }
    const JCSkillData* cur = hero.GetHeroSkill();
    SetText(_txtCurAttr.get(), cur ? cur->des() : std::string());
    SetShown(_txtNextAttr.get(), level < maxLevel);
    if (level < maxLevel) {
        // With no level gained this shows the level after the current one, otherwise the level
        // reached: at level 3, a preview of 3 shows 4 and a preview of 5 shows 5.
        const JCSkillData* next = hero.GetHeroSkillByLv(lv == level ? lv + 1 : lv);
        SetText(_txtNextAttr.get(), next ? next->des() : std::string());
    }
}

void UIHeroSkillUp::ShowCanUpTip() {
    if (!_curHeroData) {
        return;
    }
    HeroData& hero = *_curHeroData;
    const int64_t eat = _selectCom ? _selectCom->GetEatExp() : 0;
    // Compares the selection with what is missing to the next level: with 40 of 100, the tip
    // appears from 60 selected.
    const bool reaches = eat >= hero.SkillUpExp() - hero.SkillExp();
    SetShown(_txtTargetLv.get(), reaches);
    if (reaches) {
        SetText(_txtTargetLv.get(),
                Localization::GetText("wc_t13", hero.SkillPreviewLevel(eat + hero.AllCurSkillExp())));
    }
}

// Returns the list's own entry, whose showCount is the one on display, or null if the id is not
// listed.
UIHeroSkillUp::Entry UIHeroSkillUp::Find(int64_t id) const {
    for (const Entry& e : _dataList) {
        if (e && e->ID() == id) {
            return e;
        }
    }
    return nullptr;
}

void UIHeroSkillUp::OnClickEatItem(const Entry& data, bool isInSelect, bool userDataCount) {
    if (!data || !data->bagItem) {
        return;
    }
    // isHero is tested too because _deployHero is keyed by hero ids, and fragments carry ids as
    // well.
    const bool deployed = data->bagItem->isHero && _deployHero.contains(data->ID());
    // Asks only when a deployed hero is about to be added. A tap in the bar, or on a hero already
    // selected, takes it back and needs no question.
    if (deployed && !isInSelect && !(_selectCom && _selectCom->IsInList(*data))) {
        const std::shared_ptr<HeroData> hero = data->bagItem->GetHeroData();
        const std::string who =
            hero ? text::Format("{0}Lv.{1}", ColouredName(*hero), hero->Level()) : std::to_string(data->ID());
        // The answer comes later, so the callback keeps the entry and a reference to the dialog,
        // and checks that reference before use.
        DialogsPort::Current()->Open2(
            Localization::GetText("tip"), Localization::GetText("hero_skill_deploy", who),
            Localization::GetText("btn_ok"), Localization::GetText("btn_cancel"),
            [self = eng::Ref<UIHeroSkillUp>(this), data, isInSelect, userDataCount](int32_t button) {
                if (button == DialogsPort::Button1 && self) {
                    self->SetEatInfo(data, isInSelect, userDataCount);
                }
            });
        return;
    }
    SetEatInfo(data, isInSelect, userDataCount);
}

void UIHeroSkillUp::SetEatInfo(const Entry& data, bool isInSelect, bool userDataCount) {
    ApplyEat(
        data, isInSelect, userDataCount,
        [this](int64_t eatExp) { return _curHeroData->AllCurSkillExp() + eatExp >= _curHeroData->MaxSkillNeedExp(); },
        false);
}

void UIHeroSkillUp::ApplyEat(const Entry& data, bool isInSelect, bool userDataCount,
                             const std::function<bool(int64_t)>& passesTop, bool heroBackAdds) {
    // A change made by hand allows the one-key button to work again.
    _isClickOneKey = false;
    if (!data || !_curHeroData || !_selectCom) {
        return;
    }
    const int32_t count = userDataCount ? data->showCount : 1;
    // Positive moves cards from the list to the bar, negative moves them back. From a stack of 5,
    // a tap gives the bar 1 and leaves 4; a tap in the bar passes -1 and restores 5.
    const int32_t addNum = isInSelect ? -count : count;
    // The tapped entry may be a copy from the one-key selection, while the displayed count lives
    // in _dataList, so the matching entry is looked up by id.
    const Entry current = Find(data->ID());
    if (!current) {
        RedrawList();
        return;
    }
    // A tap on a list row with nothing left cannot add anything. For a hero it means taking the
    // card back; for other cards it only redraws.
    const bool fromListOfNone = current->showCount <= 0 && !isInSelect;
    if (!fromListOfNone) {
        if (!_selectCom->CheckHaveEmpty(*data)) {
            return;
        }
        // Only additions are held back at the top, so cards can still be returned.
        if (addNum > 0 && passesTop(_selectCom->GetEatExp())) {
            UIPopupTips::Show(Localization::GetText("hero_up_skill_level_tip"), 0);
            return;
        }
        _selectCom->SetData(data, addNum);
        current->showCount = std::max(0, current->showCount - addNum);
    } else if (current->bagItem && current->bagItem->isHero) {
        // A selected hero tapped again in the list goes back.
        _selectCom->SetData(current, -1);
        // A hero is a single card, so its count goes back to exactly 1 unless the caller asks for
        // counting up.
        current->showCount = heroBackAdds ? current->showCount + 1 : 1;
    }
    RedrawList();
}

int64_t UIHeroSkillUp::OneKeyNeedExp() {
    // The experience missing to the next level, not to the top: 100 needed with 40 owned gives 60.
    // Widened before subtracting.
    return _curHeroData ? int64_t{_curHeroData->SkillUpExp()} - _curHeroData->SkillExp() : 0;
}

bool UIHeroSkillUp::IsSkillMaxLevel() { return _curHeroData && _curHeroData->IsMaxSkill(); }

// Takes from source in order until need is covered, and lowers need for the caller so that the
// next group continues from there. With a need of 250, three cards of 50 are all taken, leaving
// 100. From ten cards of 30 it then takes 4, the quotient rounded up, which brings need to -20 and
// ends the loop.
void UIHeroSkillUp::InsertQuickEatList(const std::vector<Entry>& source, std::vector<Entry>& taken, int64_t& need) {
    for (const Entry& e : source) {
        if (need < 1) {
            return;
        }
        const int64_t unit = e ? e->EatExp() : 0;
        if (unit <= 0) {
            continue;  // worth nothing: it covers no need (and must not divide)
        }
        const int64_t n = e->showCount;
        if (need >= unit * n) {
            taken.push_back(e);
            need -= unit * n;
            continue;
        }
        // A partly used stack gets a new entry with the smaller count, so the source entry keeps
        // its full one.
        auto part = std::make_shared<UIHeroEatItemData>();
        part->bagItem = e->bagItem;
        part->showCount = static_cast<int32_t>(std::ceil(static_cast<float>(need) / static_cast<float>(unit)));
        need -= unit * part->showCount;
        taken.push_back(std::move(part));
    }
}

void UIHeroSkillUp::OnClickOneKey() {
    // A second press does nothing until the selection is changed by hand or a request is sent.
    if (_isClickOneKey || !_curHeroData || !_selectCom) {
        return;
    }
    if (IsSkillMaxLevel()) {
        UIPopupTips::Show(Localization::GetText("fully_trained_label"), 0);
        return;
    }
    int64_t need = OneKeyNeedExp();
    std::vector<Entry> fresh;
    // Gathered afresh, so the counts are the full ones and not those already lowered by the
    // current selection.
    GetAllCanEatItem(_openParam ? _openParam->id : 0, fresh);
    std::vector<Entry> materials;
    std::vector<Entry> fragments;
    std::vector<Entry> heroes;
    for (const Entry& e : fresh) {
        const std::shared_ptr<HeroData> hero = HeroOf(e);
        const bool material = hero && hero->IsMaterial();
        if (hero && hero->Quality() >= kPurple && !material) {
            continue;  // too valuable to take without asking
        }
        if (material) {
            materials.push_back(e);
        } else if (e->bagItem->isHero) {
            heroes.push_back(e);
        } else {
            fragments.push_back(e);
        }
    }
    // Among materials, hero cards go before the others, and lower quality goes first within each
    // kind.
    SortBy<std::tuple<int32_t, int32_t>>(materials, [](const Entry& e) {
        const std::shared_ptr<HeroData> hero = HeroOf(e);
        return std::make_tuple(e->bagItem->isHero ? 0 : 1, hero ? hero->Quality() : 0);
    });
    // Lowest quality score first; the hero id keeps fragments of one hero together within a score.
    SortBy<std::tuple<int32_t, int32_t>>(fragments, [](const Entry& e) {
        const std::shared_ptr<HeroData> hero = HeroOf(e);
        return std::make_tuple(hero ? hero->QualityScore() : 0, hero ? hero->HeroID() : 0);
    });
    // Least developed first: level decides, then score, then id. A level 1 hero with a score of
    // 900 is taken before a level 5 hero with 300.
    SortBy<std::tuple<int64_t, int64_t, int32_t>>(heroes, [](const Entry& e) {
        const std::shared_ptr<HeroData> hero = HeroOf(e);
        return std::make_tuple(hero ? hero->Level() : 0, hero ? hero->Score() : 0, hero ? hero->HeroID() : 0);
    });
    std::vector<Entry> taken;
    // The order of the groups matters: heroes are used only for what materials and fragments leave
    // uncovered.
    for (const std::vector<Entry>* group : {&materials, &fragments, &heroes}) {
        if (need > 0 && !group->empty()) {
            InsertQuickEatList(*group, taken, need);
        }
    }
    // Returns before the bar is cleared, so an existing selection survives when there is nothing
    // to take.
    if (taken.empty()) {
        return;
    }
    _selectCom->ClearList();
    for (const Entry& e : taken) {
        // The bar has a limited number of slots, so the selection may end before the need is
        // covered.
        if (!_selectCom->CheckHaveEmpty(*e)) {
            break;
        }
        // Goes the way of a tap, so the deployment question and the limit at the top apply here
        // too. The last argument makes it add the entry's whole count at once.
        OnClickEatItem(e, false, true);
    }
    // Set after the loop because ApplyEat clears the flag on every call.
    _isClickOneKey = true;
}

void UIHeroSkillUp::OnClickEat() {
    if (!_curHeroData || !_selectCom) {
        return;
    }
    if (IsSkillMaxLevel()) {
        UIPopupTips::Show(Localization::GetText("fully_trained_label"), 0);
        return;
    }
    std::map<int64_t, int32_t> items;
    std::vector<int64_t> heroes;
    // Splits the selection in two: stackable cards as id and count, heroes as bare ids.
    _selectCom->GetEatList(items, heroes);
    if (items.empty() && heroes.empty()) {
        return;
    }
    // Judges by the entry in _dataList; an id that is not listed there raises no question.
    const auto valuable = [this](int64_t id) {
        const Entry e = Find(id);
        return e && e->bagItem && !e->bagItem->IsMaterial() && e->bagItem->Quality() == kPurple;
    };
    bool ask = std::any_of(heroes.begin(), heroes.end(), valuable);
    for (const auto& [id, count] : items) {
        ask = ask || valuable(id);
    }
    EatCards cards;
    for (const auto& [id, count] : items) {
        cards.InsertOrAssign(id, count);
    }
    if (!ask) {
        ReqUp(cards, heroes);
        return;
    }
    // Here the first button cancels and the second confirms, the reverse of the question in
    // OnClickEatItem, hence the test for Button2. Cards and heroes are copied into the callback,
    // so what is sent is the selection as it was when the question was asked.
    DialogsPort::Current()->Open2(Localization::GetText("tip"), Localization::GetText("hero_skill_up_valuable_tip"),
                                  Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"),
                                  [self = eng::Ref<UIHeroSkillUp>(this), cards, heroes](int32_t button) {
                                      if (button == DialogsPort::Button2 && self) {
                                          self->ReqUp(cards, heroes);
                                      }
                                  });
}

void UIHeroSkillUp::ReqUp(const EatCards& eatCards, const std::vector<int64_t>& heros) {
    // Frees the one-key button for the next round. The list is not changed here; that happens when
    // the HeroSkillUp event arrives.
    _isClickOneKey = false;
    if (_openParam) {
        HeroMgr::Instance()->ReqHeroSkillUp(_openParam->id, eatCards, heros);
    }
}

}  // namespace wendle
