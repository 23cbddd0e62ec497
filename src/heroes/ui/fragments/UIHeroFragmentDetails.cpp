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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

using widget_show::SetShown;
using widget_show::SetText;

namespace {

// Supplies the compact card's own widgets and the hero it shows, while the base class drives the
// drawing and the purchase. The binding table wraps this card's rows in the shared ones, and
// registration passes it on with the layout hints. At each drawing the base calls `BuildHero()`
// first and `FillCard()` only if that returned a hero.
constexpr const char* kFragment = "goFragment";  ///< the fragment count's frame

}  // namespace

// The fragment card's widgets, each named once: the shared head, the fragment count, the tip, the skill's icon, name,
// description, experience and level, then the compose button and the shared ways out.
const BindTable<UIHeroFragmentDetails>& UIHeroFragmentDetails::Bindings() {
    // Built on the first call and kept, so later calls return the same table.
    static const BindTable<UIHeroFragmentDetails> table = [] {
        using U = UIHeroFragmentDetails;
        BindTable<U> t;
        // The shared rows are typed for the base class, so each is converted to a row of this
        // class as it is added.
        for (BoundWidget<HeroFragmentCard>& row : HeadBindings()) {
            t.emplace_back(std::move(row));
        }
        // The count text is found by its path under the frame, so `kFragment` must name the same
        // object here and in the layout hints.
        Append(t, {
                      Bind::Text(std::string(kFragment) + "/txtFragmentNum", &U::_txtFragmentNum),
                      Bind::Text("txtTip", &U::_txtTip),
                      Bind::Image("imgSkill", &U::_imgSkill),
                      Bind::Text("txtSkillName", &U::_txtSkillName),
                      Bind::Text("txtSkillDesc", &U::_txtSkillDesc),
                      Bind::Text("txtExp", &U::_txtExp),
                      Bind::Text("txtSkillLevel", &U::_txtSkillLevel),
                  });
        t.emplace_back(ComposeButton());
        for (BoundWidget<HeroFragmentCard>& row : CloseBindings()) {
            t.emplace_back(std::move(row));
        }
        return t;
    }();
    return table;
}

// How the widgets are laid out: the fragment count's frame after the shared head, and the compose button's grey-out.
const LayoutHintTable& UIHeroFragmentDetails::LayoutHints() {
    static const LayoutHintTable hints = {HintFor(HeadBindings().back().name),
                                          eng::WidgetRow{kFragment, eng::WidgetKind::Go, {}}, ComposeHint()};
    return hints;
}

void UIHeroFragmentDetails::RegisterClass() {
    RegisterBoundWithHints<UIHeroFragmentDetails, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

std::shared_ptr<HeroData> UIHeroFragmentDetails::BuildHero(int32_t heroType) const {
    std::shared_ptr<JCHeroData> config = HeroMgr::Instance()->GetHeroConfig(heroType);
    // A hero type without a config gives null, which makes `ShowContent()` stop before it fills
    // anything.
    return config ? std::make_shared<HeroData>(0, std::move(config), nullptr) : nullptr;
}

void UIHeroFragmentDetails::FillCard(int32_t owned, int32_t needed) {
    // A hero that takes a single fragment has no progress to show: the frame, the tip and the
    // compose button are hidden. With 3 owned and 10 needed they show, and the count reads "3/10".
    const bool several = needed != 1;
    SetText(_txtFragmentNum.get(), text::Format("{0}/{1}", owned, needed));
    if (eng::Text* count = _txtFragmentNum.get()) {
        // The text's parent is the frame; hiding the text alone would leave an empty frame on the
        // card.
        SetShown(count->GameObject().parent(), several);
    }
    SetShown(_txtTip.get(), several);
    SetShown(_btnComposed.get(), several);
    const JCSkillData* skill = _heroData->GetHeroSkill();
    // `skill` may be null: the picture is then left as it was, while the name and description are
    // emptied.
    if (skill && _imgSkill) {
        _imgSkill->SetEnabled(true);
        ImageRefHelperExt::SetSpriteDynamic(_imgSkill.get(), skill->Icon(), JCSkillData::IconRoot());
    }
    SetText(_txtSkillName.get(), skill ? skill->name() : std::string());
    SetText(_txtSkillDesc.get(), skill ? skill->des() : std::string());
    // The experience part is a fixed 0, since this hero is built without a server record.
    SetText(_txtExp.get(), text::Format("0/{0}", _heroData->SkillUpExp()));
    SetText(_txtSkillLevel.get(), text::Format("{0}/{1}", _heroData->SkillLevel(), _heroData->SkillMaxLevel()));
}

}  // namespace wendle
