// The hero preview pop-up.
#include "heroes/ui/preview/UIHeroPreview.h"

#include <deque>
#include <utility>

#include "config/tables/JCSkill.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/attributes/UIHeroAttrCom.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

/// What outlives every pop-up.
struct PreviewState {
    // Presents heroes one after another in a single pop-up. The Show overloads add to a queue that
    // lives outside the pop-up, and StartPresenting reuses the live instance or opens a new one.
    // ShowContent takes the front hero and draws it, and each click on the mask moves on to the
    // next until the queue is empty. The preview flag is shared by the whole queue, not kept per
    // hero.
    eng::Ref<UIHeroPreview> _instance;
    bool _isPreview = false;
    std::deque<std::shared_ptr<HeroData>> _showHero;
};

PreviewState& State() { return eng::Global<PreviewState>(); }

constexpr const char* kHeroType = "txtHeroType";  ///< the hero's type
constexpr const char* kSkill = "goSkill";         ///< the skill's name and description

}  // namespace

// The preview's widgets, each named once: the mask that closes it, the hero's picture, the skill's icon, the title,
// the hero's name and type, the skill's name and description, the attributes and the top-level tip.
const BindTable<UIHeroPreview>& UIHeroPreview::Bindings() {
    static const BindTable<UIHeroPreview> table = [] {
        using U = UIHeroPreview;
        using K = eng::WidgetKind;
        const std::string skill = kSkill;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::OnClickClose),
            Bind::Image("imgHeroIcon", &U::_imgHeroIcon),
            Bind::Image("imgSkill", &U::_imgSkill),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtHeroName", &U::_txtHeroName),
            Bind::Text(kHeroType, &U::_txtHeroType),
            Bind::Text(skill + "/txtSkillName", &U::_txtSkillName),
            Bind::Text(skill + "/txtSkillDesc", &U::_txtSkillDesc),
            Bind::Part("goAttribute", &U::_goAttribute),
            Bind::Text("txtMaxTip", &U::_txtMaxTip),
        };
    }();
    return table;
}

// How the widgets are laid out: the skill's frame stands after the hero's type.
const LayoutHintTable& UIHeroPreview::LayoutHints() {
    static const LayoutHintTable hints = {HintFor(kHeroType), eng::WidgetRow{kSkill, eng::WidgetKind::Go, {}}};
    return hints;
}

void UIHeroPreview::RegisterClass() {
    RegisterBoundWithHints<UIHeroPreview, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

UIHeroPreview* UIHeroPreview::Instance() {
    UIHeroPreview* p = State()._instance.get();
    // A disposed pop-up can still be referenced here; treating it as absent makes StartPresenting
    // open a new one.
    return p && !p->disposed() ? p : nullptr;
}

size_t UIHeroPreview::Waiting() { return State()._showHero.size(); }

void UIHeroPreview::Show(const std::shared_ptr<HeroData>& hero) {
    PreviewState& s = State();
    // Read before the push. A queue that already holds heroes is being worked through by the mask
    // clicks, so the new one just waits. The hero on screen has left the queue and does not count.
    const bool wasEmpty = s._showHero.empty();
    s._showHero.push_back(hero);
    if (wasEmpty) {
        StartPresenting();
    }
}

void UIHeroPreview::Show(const std::vector<std::shared_ptr<HeroData>>& listHero) {
    const bool wasEmpty = State()._showHero.empty();
    InsertQueue(listHero);
    if (wasEmpty) {
        StartPresenting();
    }
}

void UIHeroPreview::Show(const std::vector<int64_t>& listHeroID) {
    std::vector<std::shared_ptr<HeroData>> heroes;
    for (const int64_t id : listHeroID) {
        // Ids that HeroMgr does not know are dropped, so the queue gets no null entries from this
        // overload.
        if (std::shared_ptr<HeroData> hero = HeroMgr::Instance()->GetHeroData(id)) {
            heroes.push_back(std::move(hero));
        }
    }
    Show(heroes);
}

void UIHeroPreview::Show(int32_t heroCfgID, bool isMaxLevel) {
    // Builds a stand-alone hero with id 0 from the config and default data, so the player need not
    // own it.
    auto hero = std::make_shared<HeroData>(0, HeroMgr::Instance()->GetHeroConfig(heroCfgID),
                                           CJsonHero::CreateDefaultData(heroCfgID));
    if (isMaxLevel) {
        // If no top-level version is available, the default hero is shown instead.
        if (std::shared_ptr<HeroData> top = hero->GetMaxHeroData()) {
            hero = std::move(top);
        }
    }
    // Must be set before Show, which can reach ShowContent within the same call, where the flag
    // chooses between title and top-level tip.
    State()._isPreview = isMaxLevel;
    Show(std::vector<std::shared_ptr<HeroData>>{hero});
}

void UIHeroPreview::InsertQueue(const std::vector<std::shared_ptr<HeroData>>& listHero) {
    PreviewState& s = State();
    // Appends back to front: the list A, B, C joins an empty queue as C, B, A, and C is presented
    // first.
    for (auto it = listHero.rbegin(); it != listHero.rend(); ++it) {
        s._showHero.push_back(*it);
    }
}

bool UIHeroPreview::IsShowing() {
    // Waiting heroes count as showing even before the pop-up itself is up.
    if (!State()._showHero.empty()) {
        return true;
    }
    const UIHeroPreview* p = Instance();
    return p && p->IsShow();
}

void UIHeroPreview::StartPresenting() {
    if (UIHeroPreview* p = Instance()) {
        p->ShowContent();
    } else if (CUIManager* mgr = CUIManager::Current()) {
        // Registration comes right before opening, so callers need not have registered the class.
        RegisterClass();
        mgr->OpenUI<UIHeroPreview>(nullptr, false);
    }
}

void UIHeroPreview::Awake() {
    CGameUI::Awake();
    // Recorded before OnUIEnable draws, so later Show calls find this pop-up and reuse it.
    State()._instance = this;
}

void UIHeroPreview::OnUIEnable() { ShowContent(); }

void UIHeroPreview::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroPreview::ShowContent() {
    PreviewState& s = State();
    // Showing a hidden pop-up runs its showing handler, which lands here again: that inner step takes no hero.
    if (s._showHero.empty() || _inShowStep) {
        return;
    }
    _inShowStep = true;
    // _curHero shares ownership, so the hero stays alive for Draw after it leaves the queue.
    _curHero = s._showHero.front();
    s._showHero.pop_front();
    CGameUI::Show();
    // Lowered as soon as the nested call is over; left raised, it would make the next mask click
    // show nothing.
    _inShowStep = false;
    SetShown(_txtTitle.get(), !s._isPreview);
    SetShown(_txtMaxTip.get(), s._isPreview);
    Draw();
}

void UIHeroPreview::Draw() {
    if (!_curHero) {
        return;
    }
    HeroData& hero = *_curHero;
    ImageRefHelperExt::SetSpriteDynamic(_imgHeroIcon.get(), hero.Icon(), hero.BigIconPath());
    SetText(_txtTitle.get(), Localization::GetText("gacha_text_9"));
    SetText(_txtHeroName.get(), hero.Name());
    // TypeString() gives a localization key, not text for display.
    SetText(_txtHeroType.get(), Localization::GetText(hero.TypeString()));
    const JCSkillData* skill = hero.GetHeroSkill();
    if (skill) {
        ImageRefHelperExt::SetSpriteDynamic(_imgSkill.get(), skill->Icon(), JCSkillData::IconRoot());
    }
    // Both texts are written without a skill too, as the pop-up is reused and would otherwise keep
    // the previous hero's words.
    SetText(_txtSkillName.get(), skill ? skill->name() : std::string());
    SetText(_txtSkillDesc.get(), skill ? skill->des() : std::string());
    if (UIHeroAttrCom* attr = _goAttribute.get()) {
        attr->ShowAttr(_curHero);
    }
    // The description's parent is the skill block. Its layout is rebuilt last, because its size
    // can depend on the texts set above.
    if (eng::SceneObject* block = _txtSkillDesc ? _txtSkillDesc->GameObject().parent() : nullptr) {
        if (auto* rect = widget_show::Rect(block)) {
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        }
    }
}

void UIHeroPreview::OnClickClose() {
    PreviewState& s = State();
    // With three heroes queued at the start, opening shows the first, two clicks show the others
    // and the third click closes. HeroTriggerGift is fired only on that last one.
    if (!s._showHero.empty()) {
        ShowContent();
        return;
    }
    // Reset because the flag outlives the pop-up; otherwise the next ordinary presentation would
    // hide its title and show the top-level tip.
    s._isPreview = false;
    Close();
    FireEvent(CEvent::HeroTriggerGift{});
}

}  // namespace wendle
