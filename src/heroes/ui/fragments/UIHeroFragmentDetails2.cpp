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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

using widget_show::SetShown;
using widget_show::SetText;

void UIHeroFragmentDetails2::RegisterClass() {
    using K = eng::WidgetKind;
    DialogRegistry::Register<UIHeroFragmentDetails2, CGameUI>(kResKey, true,
                                                              {{"goIcon", K::Registered, "UIPropItem"},
                                                               {"imgIcon", K::Img, {}},
                                                               {"txtHeroName", K::Txt, {}},
                                                               {"txtPieceCnt", K::Txt, {}},
                                                               {"goAttribute", K::Registered, "UIHeroAttrCom2"},
                                                               {"txtHeroType", K::Txt, {}},
                                                               {"goPanelSkill", K::Registered, "UIHeroPieceSkill"},
                                                               {"goPanelMedal", K::Registered, "UIHeroPieceMedal"},
                                                               {"goPanelTalent", K::Registered, "UIHeroPieceTalent"},
                                                               {"btnComposed", K::Btn, {}, {"GrayGraphics"}},
                                                               {"btnAddPiece", K::Btn, {}},
                                                               {"btnClose", K::Btn, {}},
                                                               {"imgMask", K::Btn, {}},
                                                               {"btnReturn", K::Btn, {}}});
}

void UIHeroFragmentDetails2::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    BindCommon(*link);
    _txtPieceCnt = link->Get<eng::Text>("txtPieceCnt");
    _txtHeroType = link->Get<eng::Text>("txtHeroType");
    _goAttribute = link->Get<UIHeroAttrCom2>("goAttribute");
    _goPanelSkill = link->Get<UIHeroPieceSkill>("goPanelSkill");
    _goPanelMedal = link->Get<UIHeroPieceMedal>("goPanelMedal");
    _goPanelTalent = link->Get<UIHeroPieceTalent>("goPanelTalent");
    link->AddClickEvent("btnAddPiece", [this] { OnClickAddPiece(); });
}

std::shared_ptr<HeroData> UIHeroFragmentDetails2::BuildHero(int32_t heroType) const {
    std::shared_ptr<JCHeroData> config = HeroMgr::Instance()->GetHeroConfig(heroType);
    if (!config) {
        return nullptr;
    }
    const auto shown = std::make_shared<HeroData>(0, std::move(config), CJsonHero::CreateDefaultData(heroType));
    return shown->GetMaxHeroData();
}

void UIHeroFragmentDetails2::FillCard(int32_t owned, int32_t needed) {
    SetText(_txtPieceCnt.get(), text::Format("{0}/{1}", owned, needed));
    SetText(_txtHeroType.get(), Localization::GetText(_heroData->TypeString()));
    if (_goAttribute) {
        _goAttribute->ShowAttr(_heroData);
    }
    if (_goPanelSkill) {
        _goPanelSkill->SetShowData(_heroData);
    }
    const bool medal = _heroData->GetMedal() >= 1 && FunctionMgr::Instance()->IsFuncUnlock(kMedalFunction, false);
    SetShown(_goPanelMedal.get(), medal);
    if (medal && _goPanelMedal) {
        _goPanelMedal->SetShowData(_heroData);
    }
    if (_goPanelTalent) {
        _goPanelTalent->SetShowData(_heroData);
    }
}

void UIHeroFragmentDetails2::OnClickAddPiece() {
    LotteryMgr::Instance()->SetClickingType(LotteryMgr::ELotteryClicking::NORMAL);
    DialogsPort::Current()->OpenUI(kRecruitDialog, nullptr, false);
    Dispose();
}

}  // namespace wendle
