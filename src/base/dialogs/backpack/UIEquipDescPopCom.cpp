// The equipment description: title, the base and extra attribute lines and the suit text.
#include "base/dialogs/backpack/UIEquipDescPopCom.h"

#include <string>

#include "base/dialogs/backpack/UIBackpackItemInfoCom.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/equipment/HeroEquipAttrData.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/equipment/HeroEquipSuitData.h"
#include "heroes/HeroItemLookups.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Fills the equipment panel from one HeroEquipData. Show writes the title texts and the quality
// background, then the base and extra attribute rows, then the suit part, and lays out the whole
// content last. Both attribute blocks draw their rows from one pool, _listAttrItem, which grows on
// demand and is reused by later calls, so a row may change its block from one piece to the next.
// Null layout parts are passed on to the SetText and SetShown helpers or tested first.
void RegisterType(eng::UiTypeTable& table) {
    using T = UIEquipDescPopCom;
    // The equipment widget belongs to the hero screens, which register it under this name.
    eng::UiField equip =
        eng::fields::MemberComponentRef<HeroEquipItemView, &T::_heroEquipItem>("_heroEquipItem", "HeroEquipItem");
    // Set before the field is moved into the list below. Show matches it by testing _heroEquipItem
    // before using the icon.
    equip.optional = true;
    table.Register<T>("UIEquipDescPopCom",
                      {eng::fields::MemberComponentRef<eng::Image, &T::_imgQuality>("_imgQuality", "Image"),
                       eng::fields::MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                       eng::fields::MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
                       eng::fields::MemberComponentRef<eng::Text, &T::_txtStar>("_txtStar", "Text"),
                       eng::fields::MemberComponentRef<eng::Text, &T::_txtType>("_txtType", "Text"),
                       eng::fields::MemberComponentRef<eng::Text, &T::_txtScore>("_txtScore", "Text"), std::move(equip),
                       eng::fields::MemberComponentRef<eng::Text, &T::_txtBaseTitle>("_txtBaseTitle", "Text"),
                       eng::fields::MemberComponentRef<eng::Text, &T::_txtUpTitle>("_txtUpTitle", "Text"),
                       eng::fields::MemberComponentRef<eng::Text, &T::_txtSuitInfo>("_txtSuitInfo", "Text"),
                       eng::fields::MemberComponentRef<eng::Text, &T::_txtSuitProcess>("_txtSuitProcess", "Text"),
                       eng::fields::MemberObjectRef<&T::_attrTemp>("_attrTemp"),
                       eng::fields::MemberObjectRef<&T::_goSuitTitle>("_goSuitTitle"),
                       eng::fields::MemberObjectRef<&T::_baseAttrContent>("_baseAttrContent"),
                       eng::fields::MemberObjectRef<&T::_upAttrContent>("_upAttrContent"),
                       eng::fields::MemberObjectRef<&T::_goInfoContent>("_goInfoContent")});
}

// Evaluated during static initialization for its side effect, handing RegisterType to the type
// table; the bool itself is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

void Rebuild(eng::SceneObject* o) {
    if (auto* rt = o ? dynamic_cast<eng::RectTransform*>(&o->transform()) : nullptr) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
}

// Finds the child by name on each call. A missing line, child or Text component ends as a null
// passed to SetText, so that text is simply not written.
void SetChildText(eng::SceneObject* line, const char* child, const std::string& s) {
    eng::SceneObject* o = line ? line->FindChild(child) : nullptr;
    SetText(o ? o->GetComponent<eng::Text>() : nullptr, s);
}

}  // namespace

// A null piece is remembered but leaves the widgets with their previous contents.
void UIEquipDescPopCom::Show(const std::shared_ptr<HeroEquipData>& piece) {
    _showData = piece;
    if (!piece) {
        return;
    }
    HeroEquipData& q = *piece;
    if (HeroEquipItemView* icon = _heroEquipItem.get()) {
        icon->Show(HeroItemLookups::EquipModel(q));
        icon->SetCallback([] {});
    }
    SetText(_txtName.get(), q.NameWithOutColor());
    SetText(_txtLevel.get(), std::to_string(q.Level()));
    SetText(_txtStar.get(), std::to_string(q.Star()));
    SetText(_txtType.get(), q.SuitName());
    SetText(_txtScore.get(), text::Format("{0:N0}", q.ShowEquipScore()));
    ImageRefHelperExt::SetSpriteDynamic(_imgQuality.get(), UIBackpackItemInfoCom::GetQualityBg(q.Quality()),
                                        UIBackpackItemInfoCom::QualityBgRoot);
    SetText(_txtBaseTitle.get(), Localization::GetText("hero_equip_text_25"));
    SetText(_txtUpTitle.get(), Localization::GetText("hero_equip_text_26"));

    // Hides the whole pool first, so rows left over from a piece with more attributes do not stay
    // visible.
    for (eng::SceneObject* line : _listAttrItem) {
        SetShown(line, false);
    }
    // All three parts are needed: without the template or either content, no attribute row is
    // shown in either block.
    if (_attrTemp && _baseAttrContent && _upAttrContent) {
        SetShown(_attrTemp.get(), false);
        size_t at = 0;
        // Takes the next pooled row, or makes one, and puts it under the given content. The
        // counter runs on across both blocks: two base and three extra attributes use rows 0 to 1
        // and 2 to 4. If the next piece has three base and one extra, row 2 moves to the base
        // block, row 3 stays in the extra one and row 4 remains hidden.
        auto put = [&](const HeroEquipAttrData& row, eng::SceneObject* content) {
            if (at >= _listAttrItem.size()) {
                _listAttrItem.push_back(eng::Instantiate(*_attrTemp, &content->transform()));
            }
            // The counter advances even when the copy failed and the entry is null, so only that
            // one attribute is dropped and the next uses the following entry.
            eng::SceneObject* line = _listAttrItem[at++];
            if (!line) {
                return;
            }
            // A reused row may still stand under the other content, so the parent is set each
            // time, not just on creation.
            line->transform().SetParent(&content->transform(), false);
            line->transform().SetLocalPosition({0, 0, 0});
            SetShown(line, true);
            SetChildText(line, "txtTitle", row.name);
            SetChildText(line, "txtDesc", row.valueStr);
        };
        for (const HeroEquipAttrData& row : q.BaseAttrText()) {
            put(row, _baseAttrContent.get());
        }
        Rebuild(_baseAttrContent.get());
        for (const HeroEquipAttrData& row : q.UpAttrText()) {
            put(row, _upAttrContent.get());
        }
        Rebuild(_upAttrContent.get());
    }

    const bool hasSkill = q.IsHaveSuitSkill();
    // Without a title or a parent for it, suitPart is null and the choice below passes that null
    // on.
    eng::Transform* titleParent = _goSuitTitle ? _goSuitTitle->transform().parent() : nullptr;
    // The suit part is the title's parent; a layout that puts the title straight under the
    // description hides only the title, never the whole description.
    eng::SceneObject* suitPart = titleParent ? &titleParent->GameObject() : nullptr;
    SetShown(suitPart == &GameObject() ? _goSuitTitle.get() : suitPart, hasSkill);
    SetShown(_txtSuitInfo.get(), hasSkill);
    // Cleared up front, as a piece without a suit skill skips the block below and would keep the
    // previous piece's progress.
    SetText(_txtSuitProcess.get(), {});
    if (hasSkill) {
        const std::shared_ptr<HeroEquipSuitData> suit = q.SuitData();
        // The suit data can be null even when a skill is reported; the info text is then empty.
        SetText(_txtSuitInfo.get(), suit ? suit->SkillName() + ":" + suit->SkillDesc() : std::string());
        if (eng::Text* t = _txtSuitInfo.get()) {
            t->SetColor(q.SuitActive() ? eng::Color{0, 1, 0, 1} : eng::Color{0.5f, 0.5f, 0.5f, 1});
        }
        // Only a worn piece gets the count in front: with two parts worn the text starts with
        // "(2/", then PartCount, ")" and the state text. Otherwise the state text stands alone.
        SetText(_txtSuitProcess.get(), q.IsWear() ? text::Format("({0}/{1}){2}", q.SuitWearCount(),
                                                                 HeroEquipForgeMgr::PartCount, q.SuitStateInfo())
                                                  : q.SuitStateInfo());
    }
    // Comes last because the attribute rows and suit texts above change what the whole content has
    // to hold.
    Rebuild(_goInfoContent.get());
}

}  // namespace wendle
