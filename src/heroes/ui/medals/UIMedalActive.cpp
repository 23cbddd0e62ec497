// The medal activation dialog.
#include "heroes/ui/medals/UIMedalActive.h"

#include <any>
#include <string>
#include <utility>

#include "base/BagMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/TalentData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/medals/MedalLineFiller.h"
#include "heroes/ui/medals/UIMedalItem.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Showing the dialog takes the medal from the context's payload and fills the header, the
// attribute lines and the cost cells from it. The activate button checks the costs against the bag
// and sends a request, but does not close the dialog. That happens when the activation event
// arrives and the held medal reports itself active. The attribute lines and cost cells sit in two
// lists that are hidden and refilled on each showing that has a medal, so their templates must
// stay hidden.
constexpr const char* kLine = "goAttrItem";           ///< the attribute line template
constexpr const char* kCosts = "goActiveResContent";  ///< the cost cells' parent

}  // namespace

// The activation's widgets, each named once: the medal, its description, the attribute block with the skill text and
// the level and star parents, the hidden attribute line, the cost cells' parent with the hidden cost cell, the
// not-open text, the activate button and the two ways out (each destroys the dialog).
const BindTable<UIMedalActive>& UIMedalActive::Bindings() {
    static const BindTable<UIMedalActive> table = [] {
        using U = UIMedalActive;
        using K = eng::WidgetKind;
        const std::string attr = "goAttr";
        BindTable<U> t{
            Bind::Part("UIMedalItem", &U::_medalItem),
            Bind::Text("txtDesc", &U::_txtDesc),
            Bind::Object(attr, &U::_goAttr),
            Bind::Text(attr + "/txtHeroSkill", &U::_txtSkillDesc),
            Bind::Object(attr + "/goLevelContent", &U::_goLevelContent),
            Bind::Object(attr + "/goStarContent", &U::_goStarContent),
        };
        // The mask needs its click but no member, so its member pointer is null; the cast gives
        // that null the pointer-to-member type the binding needs.
        Append(t, {
                      Bind::Widget(eng::WidgetRow{kLine, K::Registered, "UILink"}, &U::_attrItem),
                      Bind::Widget(eng::WidgetRow{kCosts, K::Go, {}}, &U::_goActiveResContent),
                      Bind::Widget(eng::WidgetRow{"goActiveRes", K::Registered, "ResItem"}, &U::_activeResItem),
                      Bind::Text("txtNotOpen", &U::_txtNotOpen),
                      Bind::Button("btnMedalActive", &U::_btnMedalActive, &U::OnClickActive),
                      Bind::OnClick("btnClose", &U::Dispose),
                      Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                                   &U::Dispose),
                  });
        return t;
    }();
    return table;
}

// How the widgets are laid out: the attribute line template with its own widgets, and the cost lines copied into
// their parent standing side by side along it.
const LayoutHintTable& UIMedalActive::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable out = MedalLineFiller::AttrLineRows(kLine);
        out.push_back(HintWithParts(kCosts, {"HorizontalLayoutGroup"}));
        return out;
    }();
    return hints;
}

void UIMedalActive::RegisterClass() {
    RegisterBoundWithHints<UIMedalActive, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Both widgets serve just as templates for the lines and cells, so they are hidden before the
// first showing.
void UIMedalActive::Awake() {
    CGameUI::Awake();
    widget_show::SetShown(_attrItem.get(), false);
    widget_show::SetShown(_activeResItem.get(), false);
}

void UIMedalActive::OnUIEnable() {
    // Dropping earlier registrations first keeps a repeated enable from handling one event twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::MedalActive>([this](const EventSender&, const CEvent::MedalActive&) { OnMedalActive(); });
    // Cleared before the payload is read, so a showing without a usable payload holds no medal
    // rather than the previous one.
    _activeData = nullptr;
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        // The pointer form of any_cast gives null on another type instead of throwing. The payload
        // must be exactly a std::shared_ptr<MedalData>; a raw pointer or a pointer to const does
        // not match.
        if (const auto* medal = std::any_cast<std::shared_ptr<MedalData>>(&ctx->customContex)) {
            _activeData = *medal;
        }
    }
    ShowContent();
}

void UIMedalActive::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// Without a medal it returns before any widget is touched. Otherwise it sets every part anew,
// because the dialog object may have shown another medal before.
void UIMedalActive::ShowContent() {
    const std::shared_ptr<MedalData>& medal = _activeData;
    if (!medal) {
        return;
    }
    if (UIMedalItem* header = _medalItem.get()) {
        header->Show(medal);
        // These calls come after Show so that they have the last word on the header: it is drawn
        // in colour, without lock, red dot, level or type, although the medal is not active yet.
        header->SetGray(false);
        header->SetLockState(false);
        header->SetUnlockRedEnable(false);
        header->SetLevel(std::string());
        header->SetTypeEnable(false);
    }
    const bool open = !medal->IsNotOpen();
    const bool heroSkill = open && medal->IsHeroMedal();
    widget_show::SetText(_txtDesc.get(), medal->Des());
    // Emptied first, so a medal without a hero skill does not keep the text of the one before. A
    // hero medal without a talent gets the label with nothing after it.
    widget_show::SetText(_txtSkillDesc.get(), std::string());
    if (heroSkill) {
        const std::shared_ptr<TalentData> talent = medal->GetTalentSkill();
        widget_show::SetText(_txtSkillDesc.get(), "<color=#FFFF90>" + Localization::GetText("medal_text_40") +
                                                      "</color>：" + (talent ? talent->Desc() : std::string()));
    }

    MedalLineFiller::HideAll(_listDescItem);
    // Level and star lines share one list, and the value returned here is where the star lines
    // start. If the level part takes entries 0 to 2, it is 3 and the star part goes on from entry
    // 3 instead of overwriting them.
    const size_t levelRows =
        MedalLineFiller::FillAttr(_listDescItem, 0, medal->LevelAttr(1, false), _attrItem.get(), _goLevelContent.get());
    MedalLineFiller::FillAttr(_listDescItem, levelRows, medal->StarAttr(1, false), _attrItem.get(),
                              _goStarContent.get());

    MedalLineFiller::HideAll(_listItem);
    // A medal that is not open lists no cost; the cells hidden just above then stay hidden.
    if (open) {
        std::vector<JCItemData> costs = medal->GetUnlockCost();
        MedalLineFiller::FillCost(_listItem, 0, costs, _activeResItem.get(), _goActiveResContent.get(), false, true);
    }

    widget_show::SetShown(_btnMedalActive.get(), open);
    widget_show::SetShown(_goAttr.get(), open);
    widget_show::SetShown(_txtNotOpen.get(), !open);
    widget_show::SetShown(_txtSkillDesc.get(), heroSkill);
}

// The costs are asked for again at the click and checked against the bag as it is now, not as it
// was when the dialog was filled. A shortage ends in a tip and no request is sent.
void UIMedalActive::OnClickActive() {
    if (!_activeData) {
        return;
    }
    std::vector<JCItemData> costs = _activeData->GetUnlockCost();
    if (!BagMgr::Instance()->CheckResEnough(&costs, nullptr)) {
        UIPopupTips::Show(Localization::GetText("not_enough_resource_tip"));
        return;
    }
    MedalMgr::Instance()->ReqMedalActive(_activeData->TypeID());
}

// The event's content is not looked at, so the activation of another medal arrives here too.
// Testing the held medal keeps the dialog open in that case.
void UIMedalActive::OnMedalActive() {
    if (_activeData && _activeData->IsActive()) {
        Dispose();
    }
}

}  // namespace wendle
