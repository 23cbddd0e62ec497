// The hero details' talent panel.
#include "heroes/ui/panels/UIHeroDetailTalentCom.h"

#include <any>
#include <vector>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/TalentData.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/panels/UIHeroTalentCom.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopupUnlockTip.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

constexpr int32_t kFirstSetIndex = -1;  ///< the server's talent index of the first set
constexpr int32_t kSpareSetIndex = 0;   ///< the server's talent index of the first spare set

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroDetailTalentCom;
    table.Register<T>("UIHeroDetailTalentCom",
                      {MemberComponentRef<eng::Text, &T::_txtTalentDesc>("_txtTalentDesc", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtTalentUnlockDesc>("_txtTalentUnlockDesc", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnTalentRefresh>("_btnTalentRefresh", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnTalentUnlock>("_btnTalentUnlock", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnTalentBook>("_btnTalentBook", "Button"),
                       MemberComponentRef<UIHeroTalentCom, &T::_talentA>("_talentA", "UIHeroTalentCom"),
                       MemberComponentRef<UIHeroTalentCom, &T::_talentB>("_talentB", "UIHeroTalentCom"),
                       MemberObjectRef<&T::_talentUnlock>("_talentUnlock")});
}

// Accepts a null button, so a layout may omit any of the three. Old listeners are dropped first,
// which leaves exactly one handler per button.
void Bind(eng::Button* button, UIHeroDetailTalentCom* panel, void (UIHeroDetailTalentCom::*handler)()) {
    if (button) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(panel, handler));
    }
}

// A missing talent yields an empty string, so the label is cleared and does not keep an earlier
// hero's text.
std::string DescOf(const std::shared_ptr<TalentData>& talent) { return talent ? talent->Desc() : std::string(); }

}  // namespace

void UIHeroDetailTalentCom::RegisterClass() {
    // Two of this panel's fields refer to the slot type, so registering the panel registers that
    // type as well.
    UIHeroTalentCom::RegisterClass();
    eng::UiTypeTable::Ship(&RegisterFields);
}

void UIHeroDetailTalentCom::Awake() {
    Bind(_btnTalentRefresh.get(), this, &UIHeroDetailTalentCom::OnClickTalent);
    Bind(_btnTalentUnlock.get(), this, &UIHeroDetailTalentCom::UnlockTalent);
    Bind(_btnTalentBook.get(), this, &UIHeroDetailTalentCom::onClickTalentBook_);
    // Both slots share this callback. It captures the bare panel pointer, so the slots must not
    // call it once the panel is gone.
    const auto change = [this](int32_t index) { ChangeTalent(index); };
    if (_talentA) {
        // The slots are numbered 1 and 2, the same numbering that Show compares with
        // TalentUsingIndex and that ChangeTalent takes.
        _talentA->talentIndex = 1;
        _talentA->clickAction = change;
    }
    if (_talentB) {
        _talentB->talentIndex = 2;
        _talentB->clickAction = change;
    }
}

// Stores the entry first, because the hero overload reads _openParam to tell the interactive view
// from the read-only one.
void UIHeroDetailTalentCom::Show(const std::shared_ptr<UIHeroBagItemData>& openParam) {
    _openParam = openParam;
    Show(openParam ? openParam->GetHeroData() : nullptr);
}

// A null hero leaves the widgets as they are, but the cleared _heroData turns every click handler
// into a no-op. The kept roster entry is not touched here.
void UIHeroDetailTalentCom::Show(const std::shared_ptr<HeroData>& hero) {
    _heroData = hero;
    if (!hero) {
        return;
    }
    using widget_show::SetShown;
    using widget_show::SetText;
    const bool open = _openParam != nullptr;
    SetShown(_btnTalentBook.get(), open);
    SetShown(_btnTalentRefresh.get(), open);
    if (_talentA) {
        // Hides the parent of the first slot, so everything else under that parent disappears with
        // it for a material hero.
        SetShown(_talentA->GameObject().parent(), !hero->IsMaterial());
    }
    _talentData = hero->GetHeroTalentSkill();
    _talentSecondData = hero->GetHeroSecondTalentSkill();
    // Cached for the highlight, the description and the repeat check in ChangeTalent. A switch
    // request does not alter it, so the highlight moves only when Show runs again.
    _curTalentIndex = hero->TalentUsingIndex();
    if (_talentA) {
        _talentA->Show(_talentData, _curTalentIndex == 1);
    }
    if (_talentB) {
        _talentB->Show(_talentSecondData, _curTalentIndex == 2);
        SetShown(&_talentB->GameObject(), _talentSecondData != nullptr);
    }
    // The absence of a second talent is what counts as locked here. The unlock group also needs a
    // roster entry, so a read-only view shows neither the second slot nor the offer.
    const bool locked = _talentSecondData == nullptr;
    SetShown(_talentUnlock.get(), open && locked);
    if (locked) {
        // The bonus is a fraction printed as a whole percentage: 0.05 becomes "+ 5%" after the
        // health label. In a read-only view the text is emptied. Once unlocked it is left alone,
        // as its group is hidden.
        SetText(_txtTalentUnlockDesc.get(), open ? text::Format("{0} + {1:F0}%", Localization::GetText("health_label"),
                                                                hero->GetTalentUnlockHealth() * 100)
                                                 : std::string());
    }
    // Only index 2 selects the second talent; any other value falls back to the first.
    SetText(_txtTalentDesc.get(), DescOf(_curTalentIndex == 2 ? _talentSecondData : _talentData));
}

void UIHeroDetailTalentCom::ChangeTalent(int32_t index) {
    // Clicking the set already in use sends nothing to the server.
    if (!_openParam || !_heroData || index == _curTalentIndex) {
        return;
    }
    // Translates the panel's numbering into the server's: slot 1 is sent as -1 and slot 2 as 0.
    HeroMgr::Instance()->ReqSwitchTalent(_heroData->ID(), index == 1 ? kFirstSetIndex : kSpareSetIndex);
}

void UIHeroDetailTalentCom::UnlockTalent() {
    if (!_openParam || !_heroData || _heroData->IsUnlockSecondTalent()) {
        return;
    }
    const auto normal = JCNormal::Instance();
    if (!normal || normal->normal.herotalentunlocklv.empty() || normal->normal.herotalentunlockcost.empty()) {
        // Both lists are read at their first element; an empty one offers no unlock rather than a made-up rule.
        eng::Logger::Write(eng::LogType::Error,
                           "UIHeroDetailTalentCom: no talent unlock level or cost in the normal table; no unlock");
        return;
    }
    const int32_t level = normal->normal.herotalentunlocklv.front();
    // Reaching the level exactly is enough: with a requirement of 30, a hero at 29 gets the tip
    // naming level 30, and one at 30 goes on to the popup.
    if (_heroData->Level() < level) {
        UIPopupTips::Show(Localization::GetText("herocard_text_1", level));
        return;
    }
    const std::vector<JCItemData> cost = normal->normal.herotalentunlockcost;
    JCItemData need = cost.front();
    const auto item = need.GetItemData();
    // The question names the first cost entry only, with an empty name if its item is unknown; the
    // popup itself receives the whole list.
    const std::string content = Localization::GetText("herotalent_text_4", item ? item->Name() : std::string());
    const int64_t heroId = _heroData->ID();
    // The callback holds copies of the cost and the hero id and does not capture the panel, so it
    // stays valid if the panel closes or shows another hero meanwhile. Resources are checked when
    // it runs, so what the player gained or spent while the popup was open counts.
    UIPopupUnlockTip::Show(Localization::GetText("tip"), content, cost, [need, heroId] {
        if (BagMgr::Instance()->CheckResEnough(need.BigType(), need.number, need.id)) {
            HeroMgr::Instance()->ReqUnlockSpareTalent(heroId);
        } else {
            UIPopupTips::Show(Localization::GetText("not_enough_resource_tip"));
        }
    });
}

void UIHeroDetailTalentCom::OnClickTalent() {
    if (!_openParam || !_heroData) {
        return;
    }
    DialogContext ctx;
    ctx.customContex = _openParam;
    // A hero that holds an unused talent result goes to the reload dialog; otherwise the cost
    // choice opens. Both receive the roster entry.
    DialogsPort::Current()->OpenUI(_heroData->GetHeroUnUseTalentSkill() ? kTalentReload : kTalentCostChoice, &ctx,
                                   false);
}

void UIHeroDetailTalentCom::onClickTalentBook_() {
    if (!_openParam || !_heroData || !_heroData->LocalCfg()) {
        return;
    }
    int32_t id1 = 0;
    int32_t id2 = 0;
    _heroData->LocalCfg()->GetRecommendTalent(id1, id2);
    DialogContext ctx;
    // The payload is the pair of ids in config order, not the roster entry. Ids are passed on
    // unfiltered, so a missing recommendation can arrive as 0.
    ctx.customContex = std::vector<int32_t>{id1, id2};
    DialogsPort::Current()->OpenUI(kTalentBook, &ctx, true);
}

}  // namespace wendle
