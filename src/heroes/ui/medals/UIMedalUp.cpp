// The medal upgrade dialog.
#include "heroes/ui/medals/UIMedalUp.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "base/BagMgr.h"
#include "base/buildings/BuildingMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/TalentData.h"
#include "engine/math/Vector2.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroMgr.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/effects/EffectReplay.h"
#include "heroes/ui/medals/MedalLineFiller.h"
#include "heroes/ui/medals/UIMedalItem.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/UICommonStar.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Shows one medal with its attributes and the costs of its next level and star, and sends the
// request to raise either. OnUIEnable takes the medal from the dialog's context into _activeData,
// and ShowContent draws from it; without a medal the two upgrade buttons do nothing. A click
// checks its conditions and sends the request but changes nothing on screen: the redraw comes with
// the MedalChange event. Attribute lines and cost lines sit in two lists, _listDescItem and
// _listItem, each shared by a level block and a star block that fill it one after the other.
constexpr eng::Vector2 kHeroAttrSize{460, 40};
constexpr const char* kStars = "goStars";          ///< the star row
constexpr const char* kTypeFrame = "goTypeFrame";  ///< the type's frame
constexpr const char* kLine = "goAttrItem";        ///< the attribute line template
constexpr eng::Vector2 kOtherAttrSize{460, 170};

// Lays the lines out at once instead of at the next layout pass. A null parent or one without a
// RectTransform is ignored.
void Rebuild(eng::SceneObject* parent) {
    if (auto* rt = parent ? parent->GetComponent<eng::RectTransform>() : nullptr) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
}

}  // namespace

// The medal upgrade's widgets, each named once: the medal, its name, level and description, the stars, the type frame
// with its picture and name, the attribute block with its level and star parents, the hidden attribute line, the
// titles, the skill text, the level and star blocks with their cost parents and buttons, the hidden cost cell, the
// two top-level texts, the light and the two ways out (each destroys the dialog).
const BindTable<UIMedalUp>& UIMedalUp::Bindings() {
    static const BindTable<UIMedalUp> table = [] {
        using U = UIMedalUp;
        using K = eng::WidgetKind;
        const std::string type = kTypeFrame;
        // Lives only while the table is built, so the binding function below captures it by value;
        // a reference would dangle when a dialog is bound later.
        const std::string attr = "goMedalAttr";
        const std::string level = "goLevelUp";
        const std::string rank = "goRankUp";
        BindTable<U> t{
            Bind::Part("UIMedalItem", &U::_medalItem),
            Bind::Text("txtName", &U::_txtName),
            Bind::Text("txtLevel", &U::_txtLevel),
            Bind::Text("txtDesc", &U::_txtDesc),
            Bind::Part(kStars, &U::_comStar),
            Bind::Image(type + "/imgType", &U::_imgType),
            Bind::Text(type + "/txtTypeName", &U::_txtTypeName),
            {eng::WidgetRow{attr, K::Go, {}},
             [attr](U& u, UILink& link) {
                 // Bound by a function because the member is the object's RectTransform, which
                 // ShowContent resizes, and not the object itself. If the object is not found, the
                 // member stays unset and the resizing is skipped.
                 if (eng::SceneObject* o = link.Get(attr)) {
                     u._goMedalAttr = o->GetComponent<eng::RectTransform>();
                 }
             }},
            Bind::Object(attr + "/goLevelContent", &U::_goLevelContent),
            Bind::Object(attr + "/goStarContent", &U::_goStarContent),
        };
        Append(t, {
                      Bind::Widget(eng::WidgetRow{kLine, K::Registered, "UILink"}, &U::_attrItem),
                      Bind::Text("txtTitleSkill", &U::_goTitleSkill),
                      Bind::Text("txtTitleStar", &U::_goTitleStar),
                      Bind::Widget(eng::WidgetRow{"goSkillDesc", K::Txt, {}}, &U::_goSkillDesc),
                      Bind::Object(level, &U::_goLevelUp),
                      Bind::Object(level + "/goLevelCostContent", &U::_goLevelCostContent),
                      Bind::OnClick(level + "/btnLevelUp", &U::OnClickLevelUp),
                      Bind::Object(rank, &U::_goRankUp),
                      Bind::Object(rank + "/goRankCostContent", &U::_goStarCostContent),
                      Bind::OnClick(rank + "/btnStarUp", &U::OnClickStarUp),
                      Bind::Widget(eng::WidgetRow{"goResCost", K::Registered, "ResItem"}, &U::_costItem),
                      Bind::Text("txtMaxLevel", &U::_goMaxLevel),
                      Bind::Text("txtMaxUp", &U::_goMaxRank),
                      Bind::Object("effectLight", &U::_effectLight),
                      Bind::OnClick("btnClose", &U::Dispose),
                      Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                                   &U::Dispose),
                  });
        return t;
    }();
    return table;
}

// How the widgets are laid out: the type's frame, and the attribute line template with its own widgets.
const LayoutHintTable& UIMedalUp::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable out{HintFor(kStars), eng::WidgetRow{kTypeFrame, eng::WidgetKind::Go, {}}};
        Append(out, MedalLineFiller::AttrLineRows(kLine));
        return out;
    }();
    return hints;
}

void UIMedalUp::RegisterClass() {
    RegisterBoundWithHints<UIMedalUp, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIMedalUp::Awake() {
    CGameUI::Awake();
    widget_show::SetShown(_effectLight.get(), true);
    // This line and the cost cell are handed to MedalLineFiller as patterns. Left visible, each
    // would stand in the dialog as an extra line without data.
    widget_show::SetShown(_attrItem.get(), false);
    widget_show::SetShown(_costItem.get(), false);
}

void UIMedalUp::OnUIEnable() {
    // Keeps one handler when the dialog is enabled again; a second one would replay the light and
    // redraw twice for each change.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::MedalChange>([this](const EventSender&, const CEvent::MedalChange&) { OnMedalChange(); });
    // Emptied first, so that opening without a usable context does not leave the former medal
    // active, with its buttons still spending on it.
    _activeData = nullptr;
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        // The pointer form gives null instead of throwing when the context holds something else.
        // The type must match exactly: a caller has to store a std::shared_ptr<MedalData>, not a
        // raw pointer or a pointer to const.
        if (const auto* medal = std::any_cast<std::shared_ptr<MedalData>>(&ctx->customContex)) {
            _activeData = *medal;
        }
    }
    ShowContent();
}

void UIMedalUp::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIMedalUp::ShowContent() {
    const std::shared_ptr<MedalData>& medal = _activeData;
    if (!medal) {
        return;
    }
    using widget_show::SetShown;
    using widget_show::SetText;
    if (UIMedalItem* header = _medalItem.get()) {
        header->Show(medal);
        // The dialog has its own widgets for name, level, stars and type, so the cell is stripped
        // of them. This has to follow each Show, which fills name and level in again.
        header->SetUpEnable(false);
        header->SetEnableStar(false);
        header->SetTypeEnable(false);
        header->SetName(std::string());
        header->SetLevel(std::string());
    }
    SetText(_txtDesc.get(), medal->Des());
    SetText(_txtName.get(), medal->Name());
    // Unlike the cell, which leaves the text empty below level 1, a medal of level 0 reads "Lv.0"
    // here.
    SetText(_txtLevel.get(), "Lv." + std::to_string(medal->Level()));
    if (_comStar) {
        _comStar->SetMaxStar(medal->MaxStar());
        _comStar->SetStar(medal->Star());
    }

    const bool heroMedal = medal->IsHeroMedal();
    // Narrower than heroMedal: a hero medal with hero id 9999 or above has no badge but still gets
    // the hero size, title and skill text below.
    const bool badge = heroMedal && medal->HeroID() < UIMedalItem::kNoBadgeHeroId;
    SetShown(_imgType.get(), badge);
    if (_txtTypeName) {
        // The text sits directly in the type frame, so hiding its parent takes the frame and
        // everything in it away.
        SetShown(_txtTypeName->GameObject().parent(), badge);
    }
    if (badge) {
        const std::shared_ptr<JCHeroData> hero = HeroMgr::Instance()->GetHeroConfig(medal->HeroID());
        SetText(_txtTypeName.get(), hero ? hero->Name() : std::string());
        if (_imgType) {
            ImageRefHelperExt::SetSpriteDynamic(_imgType.get(), medal->TypeIcon(), MedalData::TypeIconRoot, false,
                                                0.5f);
        }
    }

    // Lines are reused between redraws. Without this, going from five attributes to three would
    // leave two old lines standing.
    MedalLineFiller::HideAll(_listDescItem);
    if (_goMedalAttr) {
        // A hero medal's block is 40 high, another medal's 170, at the same width of 460.
        _goMedalAttr->SetSizeDelta(heroMedal ? kHeroAttrSize : kOtherAttrSize);
    }
    // The result is the index at which the star lines go on. With three level attributes, the star
    // attributes start at index 3 of the shared list and do not overwrite the first three.
    const size_t levelRows = MedalLineFiller::FillAttr(_listDescItem, 0, medal->LevelAttr(medal->Level(), true),
                                                       _attrItem.get(), _goLevelContent.get());
    MedalLineFiller::FillAttr(_listDescItem, levelRows, medal->StarAttr(medal->Star(), true), _attrItem.get(),
                              _goStarContent.get());
    Rebuild(_goLevelContent.get());
    Rebuild(_goStarContent.get());
    // Emptied for every medal, because only a hero medal fills it below; another medal shown
    // afterwards would keep the old skill text.
    SetText(_goSkillDesc.get(), std::string());
    SetShown(_goTitleSkill.get(), heroMedal);
    SetShown(_goTitleStar.get(), !heroMedal);
    if (heroMedal) {
        // The talent may be null: name and description are then empty and just the coloured colon
        // remains.
        const std::shared_ptr<TalentData> talent = medal->GetTalentSkill();
        SetText(_goSkillDesc.get(), "<color=#00A8D7>" + (talent ? talent->Name() : std::string()) + "：</color>" +
                                        (talent ? talent->Desc() : std::string()));
    }

    MedalLineFiller::HideAll(_listItem);
    // A null cost becomes an empty list, so the two fills below need no special case.
    std::vector<JCItemData> levelCost;
    if (const auto cost = medal->GetLevelUpCost()) {
        levelCost = *cost;
    }
    std::vector<JCItemData> starCost;
    if (const auto cost = medal->GetRankUpCost()) {
        starCost = *cost;
    }
    // Chained like the attributes: two level costs put the first star cost at index 2 of
    // _listItem. The lines must have been hidden before this.
    const size_t levelLines =
        MedalLineFiller::FillCost(_listItem, 0, levelCost, _costItem.get(), _goLevelCostContent.get(), true, false);
    MedalLineFiller::FillCost(_listItem, levelLines, starCost, _costItem.get(), _goStarCostContent.get(), true, false);
    Rebuild(_goLevelCostContent.get());
    Rebuild(_goStarCostContent.get());

    // In each pair exactly one is visible. The block holds the button and the cost parent, so at
    // the maximum they disappear with it and the text takes their place.
    SetShown(_goLevelUp.get(), !medal->IsMaxLevel());
    SetShown(_goMaxLevel.get(), medal->IsMaxLevel());
    SetShown(_goRankUp.get(), !medal->IsMaxStar());
    SetShown(_goMaxRank.get(), medal->IsMaxStar());
}

void UIMedalUp::OnClickLevelUp() {
    if (!_activeData) {
        return;
    }
    // Tested before the cost, so a player held back by both reads about the building level, which
    // more resources would not change. The limit is converted by LogLv2ShowLv, so the tip shows
    // the display level.
    if (_activeData->IsLevelUpLimit()) {
        UIPopupTips::Show(Localization::GetText(
            "achievement_desc1",
            BuildingMgr::Instance()->LogLv2ShowLv(kBaseCentreType, _activeData->NextLimitLevel())));
        return;
    }
    // Held in a local so that the pointer passed to the check stays valid during the call.
    const auto cost = _activeData->GetLevelUpCost();
    if (!BagMgr::Instance()->CheckResEnough(cost.get(), nullptr)) {
        UIPopupTips::Show(Localization::GetText("not_enough_resource_tip"));
        return;
    }
    // Nothing is redrawn or deducted here; the dialog keeps showing the old level until
    // MedalChange arrives.
    MedalMgr::Instance()->ReqMedalUpgrade(_activeData->TypeID(), MedalUpgradeType::Level);
}

// Goes through the same steps as OnClickLevelUp, but without a building limit: the cost alone
// decides whether the request is sent.
void UIMedalUp::OnClickStarUp() {
    if (!_activeData) {
        return;
    }
    const auto cost = _activeData->GetRankUpCost();
    if (!BagMgr::Instance()->CheckResEnough(cost.get(), nullptr)) {
        UIPopupTips::Show(Localization::GetText("not_enough_resource_tip"));
        return;
    }
    MedalMgr::Instance()->ReqMedalUpgrade(_activeData->TypeID(), MedalUpgradeType::Rank);
}

// Runs for any MedalChange, since the event's content is not read. The medal is not looked up
// again either, so the redraw shows new values only if the change was made in the MedalData object
// that _activeData points to.
void UIMedalUp::OnMedalChange() {
    effect_replay::Replay(_effectLight.get());
    ShowContent();
}

}  // namespace wendle
