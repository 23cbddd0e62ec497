// The compact hero fragment card.
#include "heroes/ui/fragments/UIHeroFragmentDetails.h"

#include <utility>

#include "config/tables/JCSkill.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

using widget_show::SetShown;
using widget_show::SetText;

void UIHeroFragmentDetails::RegisterClass() {
    using K = eng::WidgetKind;
    DialogRegistry::Register<UIHeroFragmentDetails, CGameUI>(kResKey, true,
                                                             {{"goIcon", K::Registered, "UIPropItem"},
                                                              {"imgIcon", K::Img, {}},
                                                              {"txtHeroName", K::Txt, {}},
                                                              {"goFragment", K::Go, {}},
                                                              {"goFragment/txtFragmentNum", K::Txt, {}},
                                                              {"txtTip", K::Txt, {}},
                                                              {"imgSkill", K::Img, {}},
                                                              {"txtSkillName", K::Txt, {}},
                                                              {"txtSkillDesc", K::Txt, {}},
                                                              {"txtExp", K::Txt, {}},
                                                              {"txtSkillLevel", K::Txt, {}},
                                                              {"btnComposed", K::Btn, {}, {"GrayGraphics"}},
                                                              {"btnClose", K::Btn, {}},
                                                              {"imgMask", K::Btn, {}},
                                                              {"btnReturn", K::Btn, {}}});
}

void UIHeroFragmentDetails::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    BindCommon(*link);
    _txtFragmentNum = link->Get<eng::Text>("txtFragmentNum");
    _txtTip = link->Get<eng::Text>("txtTip");
    _imgSkill = link->Get<eng::Image>("imgSkill");
    _txtSkillName = link->Get<eng::Text>("txtSkillName");
    _txtSkillDesc = link->Get<eng::Text>("txtSkillDesc");
    _txtExp = link->Get<eng::Text>("txtExp");
    _txtSkillLevel = link->Get<eng::Text>("txtSkillLevel");
}

std::shared_ptr<HeroData> UIHeroFragmentDetails::BuildHero(int32_t heroType) const {
    std::shared_ptr<JCHeroData> config = HeroMgr::Instance()->GetHeroConfig(heroType);
    return config ? std::make_shared<HeroData>(0, std::move(config), nullptr) : nullptr;
}

void UIHeroFragmentDetails::FillCard(int32_t owned, int32_t needed) {
    const bool several = needed != 1;
    SetText(_txtFragmentNum.get(), text::Format("{0}/{1}", owned, needed));
    if (eng::Text* count = _txtFragmentNum.get()) {
        SetShown(count->GameObject().parent(), several);
    }
    SetShown(_txtTip.get(), several);
    SetShown(_btnComposed.get(), several);
    const JCSkillData* skill = _heroData->GetHeroSkill();
    if (skill && _imgSkill) {
        _imgSkill->SetEnabled(true);
        ImageRefHelperExt::SetSpriteDynamic(_imgSkill.get(), skill->Icon(), JCSkillData::IconRoot());
    }
    SetText(_txtSkillName.get(), skill ? skill->name() : std::string());
    SetText(_txtSkillDesc.get(), skill ? skill->des() : std::string());
    SetText(_txtExp.get(), text::Format("0/{0}", _heroData->SkillUpExp()));
    SetText(_txtSkillLevel.get(), text::Format("{0}/{1}", _heroData->SkillLevel(), _heroData->SkillMaxLevel()));
}

}  // namespace wendle
