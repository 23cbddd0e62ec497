// The full hero fragment card.
#include "heroes/ui/fragments/UIHeroFragmentDetails2.h"

#include "activities/LotteryMgr.h"
#include "app/ports/DialogsPort.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "guide/FunctionMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/attributes/UIHeroAttrCom2.h"
#include "heroes/ui/panels/UIHeroPieceMedal.h"
#include "heroes/ui/panels/UIHeroPieceSkill.h"
#include "heroes/ui/panels/UIHeroPieceTalent.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

using widget_show::SetShown;
using widget_show::SetText;

// The wide fragment card's widgets, each named once: the shared head, the fragment count, the attributes, the hero's
// type, the skill, medal and talent panels, then the compose button, the fragments' source and the shared ways out.
const BindTable<UIHeroFragmentDetails2>& UIHeroFragmentDetails2::Bindings() {
    // The table is built once, on the first call, and shared from then on. Its rows come from
    // three places: the base class's head, this card's own widgets and the base class's closing
    // rows.
    static const BindTable<UIHeroFragmentDetails2> table = [] {
        using U = UIHeroFragmentDetails2;
        BindTable<U> t;
        // Each shared row is typed for `HeroFragmentCard` and becomes a row of this class as it is
        // added.
        for (BoundWidget<HeroFragmentCard>& row : HeadBindings()) {
            t.emplace_back(std::move(row));
        }
        Append(t, {
                      Bind::Text("txtPieceCnt", &U::_txtPieceCnt),
                      Bind::Part("goAttribute", &U::_goAttribute),
                      Bind::Text("txtHeroType", &U::_txtHeroType),
                      Bind::Part("goPanelSkill", &U::_goPanelSkill),
                      Bind::Part("goPanelMedal", &U::_goPanelMedal),
                      Bind::Part("goPanelTalent", &U::_goPanelTalent),
                  });
        t.emplace_back(ComposeButton());
        // This handler belongs to this class, so the row already has the table's type and needs no
        // conversion.
        t.push_back(Bind::OnClick("btnAddPiece", &U::OnClickAddPiece));
        for (BoundWidget<HeroFragmentCard>& row : CloseBindings()) {
            t.emplace_back(std::move(row));
        }
        return t;
    }();
    return table;
}

// How the widgets are laid out: the compose button can be greyed.
const LayoutHintTable& UIHeroFragmentDetails2::LayoutHints() {
    static const LayoutHintTable hints{ComposeHint()};
    return hints;
}

void UIHeroFragmentDetails2::RegisterClass() {
    RegisterBoundWithHints<UIHeroFragmentDetails2, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

std::shared_ptr<HeroData> UIHeroFragmentDetails2::BuildHero(int32_t heroType) const {
    std::shared_ptr<JCHeroData> config = HeroMgr::Instance()->GetHeroConfig(heroType);
    // With no config there is nothing to build from; the null result makes `ShowContent()` return
    // before `FillCard()`.
    if (!config) {
        return nullptr;
    }
    // The default record is made from the hero type alone, so the card can show a hero the player
    // does not own.
    const auto shown = std::make_shared<HeroData>(0, std::move(config), CJsonHero::CreateDefaultData(heroType));
    // The base keeps this raised hero as `_heroData`, so the name, the quality colour and the
    // `ComposedID()` that the purchase sends are all read from it.
    return shown->GetMaxHeroData();
}

void UIHeroFragmentDetails2::FillCard(int32_t owned, int32_t needed) {
    SetText(_txtPieceCnt.get(), text::Format("{0}/{1}", owned, needed));
    // `TypeString()` is a text key, so it goes through the localization before it is shown.
    SetText(_txtHeroType.get(), Localization::GetText(_heroData->TypeString()));
    if (_goAttribute) {
        _goAttribute->ShowAttr(_heroData);
    }
    if (_goPanelSkill) {
        _goPanelSkill->SetShowData(_heroData);
    }
    // The medal panel needs both a hero with a medal and the unlocked feature; the feature is not
    // asked about when `GetMedal()` is below 1.
    const bool medal = _heroData->GetMedal() >= 1 && FunctionMgr::Instance()->IsFuncUnlock(kMedalFunction, false);
    // Set on every drawing, hidden as well as shown, because a composition can redraw the same
    // card. The panel gets its data only when it is visible.
    SetShown(_goPanelMedal.get(), medal);
    if (medal && _goPanelMedal) {
        _goPanelMedal->SetShowData(_heroData);
    }
    if (_goPanelTalent) {
        _goPanelTalent->SetShowData(_heroData);
    }
}

void UIHeroFragmentDetails2::OnClickAddPiece() {
    // The type is set before the dialog opens, so that it is already in place while the dialog
    // starts up.
    LotteryMgr::Instance()->SetClickingType(LotteryMgr::ELotteryClicking::NORMAL);
    DialogsPort::Current()->OpenUI(kRecruitDialog, nullptr, false);
    // The card goes last, after the recruitment dialog has been asked for; nothing here touches a
    // member afterwards.
    Dispose();
}

}  // namespace wendle
