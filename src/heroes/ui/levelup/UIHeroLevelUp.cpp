// The hero level-up dialog.
#include "heroes/ui/levelup/UIHeroLevelUp.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>

#include "app/ports/DialogsPort.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/cells/UIHeroBagItem.h"
#include "heroes/ui/eat/UIHeroExpPropItem.h"
#include "heroes/ui/effects/EffectReplay.h"
#include "heroes/UIHeroBagItemData.h"
#include "player/items/PropData.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Spends experience items on one hero, one item per request. `Awake()` installs the press
// callbacks that the item rows share, and enabling the dialog takes the hero's bag entry from the
// payload, makes the rows and draws. A press goes through `CheckHeroExp()`, which lets the request
// go at once, refuses it, or asks first and sends it from the answer. The level-up event then
// lifts the block on taps and either redraws the dialog or closes it.
constexpr const char* kContent = "goContent";  ///< the experience items' parent

/// The experience item template in it.
std::string ExpItem() { return std::string(kContent) + "/goExpItem"; }

using widget_show::SetShown;
using widget_show::SetText;

}  // namespace

// The level-up's widgets, each named once: the hero's name, experience, level and bar, the light, the portrait, the
// item rows with their hidden template, and the two ways out (each destroys the dialog).
const BindTable<UIHeroLevelUp>& UIHeroLevelUp::Bindings() {
    static const BindTable<UIHeroLevelUp> table = [] {
        using U = UIHeroLevelUp;
        using K = eng::WidgetKind;
        const std::string content = kContent;
        return BindTable<U>{
            Bind::Text("txtHeroName", &U::_txtName),
            Bind::Text("txtExp", &U::_txtExp),
            Bind::Text("txtLevel", &U::_txtLevel),
            Bind::Image("sliderExp", &U::_sliderExp),
            Bind::Object("effectLight", &U::_effectUpLight),
            Bind::Part("goIcon", &U::_itemCom),
            Bind::Object(content, &U::_propContent),
            Bind::Part(ExpItem(), &U::_propListItem),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::Dispose),
        };
    }();
    return table;
}

// How the widgets are laid out: the experience item template saved hidden.
const LayoutHintTable& UIHeroLevelUp::LayoutHints() {
    static const LayoutHintTable hints = [] {
        // The path comes from `ExpItem()`, as in the bindings, so the hint and the bound template
        // cannot drift apart.
        eng::WidgetRow row = HiddenHint(ExpItem());
        return LayoutHintTable{std::move(row)};
    }();
    return hints;
}

void UIHeroLevelUp::RegisterClass() {
    // The row and cell types are registered first because this dialog binds both as parts.
    UIHeroExpPropItem::RegisterClass();
    UIHeroBagItem::RegisterClass();
    RegisterBoundWithHints<UIHeroLevelUp, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroLevelUp::Awake() {
    CGameUI::Awake();
    _bagPropItem = BagPropItemData(ShowType::Power, {}, {}, true);
    // The callbacks belong to the row type, not to a single row, so one assignment serves all the
    // rows. They capture a bare `this`, which is why `Dispose(bool)` has to clear them.
    UIHeroExpPropItem::ClickAction() = [this](const std::shared_ptr<PropData>& p) { OnClick(p); };
    UIHeroExpPropItem::LongPressAction() = [this](const std::shared_ptr<PropData>& p) { OnLongPress(p); };
    if (UIHeroBagItem* cell = _itemCom.get()) {
        // The cell serves as a portrait here, so its tap gets an empty action.
        cell->SetClickCallBack([] {});
    }
    SetShown(_effectUpLight.get(), true);
}

void UIHeroLevelUp::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroLevelUp>([this](const EventSender&, const CEvent::HeroLevelUp&) { OnHeroLevelUp(); });
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        if (const auto* entry = std::any_cast<std::shared_ptr<UIHeroBagItemData>>(&ctx->customContex)) {
            _openParam = *entry;
            // The rows come first: `ShowContent()` refreshes rows that exist but makes none.
            InitPropList();
            ShowContent();
        }
    }
}

void UIHeroLevelUp::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroLevelUp::Dispose(bool /*disposing*/) {
    // Left in place, these would call into a dialog that is gone the next time a row is pressed.
    UIHeroExpPropItem::ClickAction() = nullptr;
    UIHeroExpPropItem::LongPressAction() = nullptr;
}

UIHeroExpPropItem* UIHeroLevelUp::RowOf(int32_t id) const {
    // The map holds positions in `_listItem`, not rows. An unknown id or a position past the end
    // gives null, which callers take as "no row".
    const auto it = _listItemMap.find(id);
    return it != _listItemMap.end() && it->second < _listItem.size() ? _listItem[it->second].get() : nullptr;
}

void UIHeroLevelUp::InitPropList() {
    std::vector<int32_t> ids = _bagPropItem.propList();
    // Rows are made in this order, so the highest id comes first: 1, 3, 2 becomes 3, 2, 1. `ids`
    // is a copy, and the source list keeps its own order.
    std::sort(ids.begin(), ids.end(), std::greater<>());
    for (const int32_t id : ids) {
        UIHeroExpPropItem* row = RowOf(id);
        // A row left from an earlier enable is reused, so enabling again does not add a second row
        // for the same item.
        if (!row && _propListItem && _propContent) {
            row = eng::Instantiate(*_propListItem, &_propContent->transform());
            if (!row) {
                continue;
            }
            // The size before the append is the new row's position, so the third row is stored as
            // 2. Swapping these two lines would make each entry point one too far.
            _listItemMap[id] = _listItem.size();
            _listItem.emplace_back(row);
        }
        if (row) {
            // The template is saved hidden, so its copies have to be switched on.
            SetShown(row, true);
            row->Show(id);
        }
    }
}

void UIHeroLevelUp::ShowContent() {
    _heroData = _openParam ? _openParam->GetHeroData() : nullptr;
    if (!_heroData) {
        return;
    }
    if (UIHeroBagItem* cell = _itemCom.get()) {
        cell->Show(_openParam);
    }
    HeroData& hero = *_heroData;
    SetText(_txtName.get(), hero.Name());
    SetText(_txtExp.get(), text::Format("{0}/{1}", hero.Exp(), hero.UpExp()));
    SetText(_txtLevel.get(), Localization::GetText("level_single", hero.Level()));
    // Kept for `OnHeroLevelUp()`, which compares it with the new level.
    _showLevel = hero.Level();
    // A zero requirement would divide by zero, so the bar then keeps its last width. With 30 of
    // 120 the horizontal scale becomes 0.25.
    if (hero.UpExp() != 0 && _sliderExp) {
        const float fill = static_cast<float>(hero.Exp()) / static_cast<float>(hero.UpExp());
        _sliderExp->transform().SetLocalScale(eng::Vector3{fill, 1, 1});
    }
    for (const int32_t id : _bagPropItem.propList()) {
        if (UIHeroExpPropItem* row = RowOf(id)) {
            row->Show(id);
        }
    }
}

// True means that the caller sends the request now. False covers both a refusal and a question
// left open, whose answer sends the request itself.
bool UIHeroLevelUp::CheckHeroExp(const std::shared_ptr<PropData>& propData) {
    if (!_heroData || !propData) {
        return false;
    }
    HeroData& hero = *_heroData;
    if (hero.IsMaxStar() && hero.IsMaxLevel()) {
        return false;
    }
    // This comes before the count test, so a hero due for a rank-up gets the tip even when the
    // item has run out.
    if (hero.IsCanUpRank()) {
        DialogsPort::Current()->Open1(Localization::GetText("tip"), Localization::GetText("hero_exp10"),
                                      Localization::GetText("btn_ok"),
                                      [self = eng::Ref<UIHeroLevelUp>(this)](int32_t button) {
                                          if (button == DialogsPort::Button1 && self) {
                                              self->Dispose();
                                          }
                                      });
        return false;
    }
    if (propData->Count() < 1) {
        return false;
    }
    const int64_t need = hero.UpMaxNeedExp();
    const int64_t add = propData->ExpAdd();
    // Only a real surplus needs a question. If 100 is needed, an item worth 100 gives 0 and is
    // sent at once; one worth 130 gives 30, and the player is asked with 100 and 30.
    if (add - need < 1) {
        return true;
    }
    DialogsPort::Current()->Open2(Localization::GetText("tip"), Localization::GetText("hero_exp9", need, add - need),
                                  Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"),
                                  [self = eng::Ref<UIHeroLevelUp>(this), propData](int32_t button) {
                                      if (button == DialogsPort::Button2 && self) {
                                          // Sends directly, since going through the check again
                                          // would only raise the same question.
                                          self->SendLevelUpMsg(propData);
                                      }
                                  });
    return false;
}

void UIHeroLevelUp::SendLevelUpMsg(const std::shared_ptr<PropData>& propData) {
    if (!_heroData || !propData) {
        return;
    }
    // Set before the request, so that an answer handled during the call is not followed by a block
    // that nothing lifts.
    _isSendMsg = true;
    HeroMgr::Instance()->ReqHeroLevelUp(_heroData->ID(), propData->ID(), 1);
}

void UIHeroLevelUp::OnClick(const std::shared_ptr<PropData>& propData) {
    // The flag is tested first, so a tap made while an answer is due raises no box either.
    if (!_isSendMsg && CheckHeroExp(propData)) {
        SendLevelUpMsg(propData);
    }
}

// Unlike a tap, a long press does not look at `_isSendMsg`, but it passes the same experience
// checks.
void UIHeroLevelUp::OnLongPress(const std::shared_ptr<PropData>& propData) {
    // The connection layer drops a second request while one waits, so a held button spends one item an answer.
    if (CheckHeroExp(propData)) {
        SendLevelUpMsg(propData);
    }
}

void UIHeroLevelUp::OnHeroLevelUp() {
    // Cleared ahead of the early returns; otherwise a missing hero would leave taps blocked.
    _isSendMsg = false;
    _heroData = _openParam ? _openParam->GetHeroData() : nullptr;
    if (!_heroData) {
        return;
    }
    // Must run before `ShowContent()`, which overwrites `_showLevel`. Going from level 7 to 8
    // replays the light; experience gained within level 7 does not.
    if (_showLevel != _heroData->Level()) {
        effect_replay::Replay(_effectUpLight.get());
    }
    // Once the hero is due for a break, or at the top star and level, items can do no more here,
    // so the dialog closes without redrawing.
    if (_heroData->ShouldBreak() || (_heroData->IsMaxStar() && _heroData->IsMaxLevel())) {
        Dispose();
        return;
    }
    ShowContent();
}

}  // namespace wendle
