// The hero-card description: title, icon, quality background and ability lines.
#include "base/dialogs/backpack/UICardDescPopCom.h"

#include "base/dialogs/backpack/UIBackpackItemInfoCom.h"
#include "config/items/ItemLookups.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroItemLookups.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Fills the card panel from a HeroCardModel. Show and ShowCard both end in Fill: the first has
// only a model and passes quality 0, the second turns an owned card into a model and passes the
// card's own name and quality. Fill keeps the ability lines in _listDescItem, copied from
// _attrTemp as needed and reused for later cards. RegisterType, which ties the layout fields to
// their names, is handed to the type table during static initialization.
void RegisterType(eng::UiTypeTable& table) {
    using T = UICardDescPopCom;
    table.Register<T>(
        "UICardDescPopCom",
        {eng::fields::MemberComponentRef<eng::Image, &T::_imgQuality>("_imgQuality", "Image"),
         eng::fields::MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
         eng::fields::MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
         eng::fields::MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
         eng::fields::MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"),
         eng::fields::MemberComponentRef<eng::Text, &T::_attrTemp>("_attrTemp", "Text"),
         eng::fields::MemberObjectRef<&T::_baseAttrContent>("_baseAttrContent"),
         eng::fields::MemberComponentRef<HeroCardItem, &T::_heroCardItem>("_heroCardItem", "HeroCardItem"),
         eng::fields::MemberObjectRef<&T::_goInfoContent>("_goInfoContent")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// Does nothing for a null object or one whose transform is no RectTransform, so callers pass
// layout fields unchecked.
void Rebuild(eng::SceneObject* o) {
    if (auto* rt = o ? dynamic_cast<eng::RectTransform*>(&o->transform()) : nullptr) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
}

}  // namespace

void UICardDescPopCom::Show(const std::shared_ptr<HeroCardModel>& card) {
    Fill(card, card ? card->NameLv() : std::string(), 0);
}

void UICardDescPopCom::ShowCard(const std::shared_ptr<HeroCardData>& card) {
    Fill(HeroItemLookups::CardModel(card), card ? card->Name() : std::string(), card ? card->Quality() : 0);
}

void UICardDescPopCom::Fill(const std::shared_ptr<HeroCardModel>& model, const std::string& name, int32_t quality) {
    _cardData = model;
    // With no model only _cardData changes; the widgets keep their previous contents.
    if (!model) {
        return;
    }
    SetText(_txtName.get(), name);
    SetText(_txtDesc.get(), model->TargetDesc());
    SetText(_txtLevel.get(), std::to_string(model->Level()));
    SetText(_txtCount.get(), text::Format("{0:N0}", model->Count()));
    if (HeroCardItem* icon = _heroCardItem.get()) {
        icon->Show(model, false);
        icon->SetClickEmpty();
    }
    ImageRefHelperExt::SetSpriteDynamic(_imgQuality.get(), UIBackpackItemInfoCom::GetQualityBg(quality),
                                        UIBackpackItemInfoCom::QualityBgRoot);
    for (eng::Text* line : _listDescItem) {
        SetShown(line, false);
    }
    const std::vector<std::string> lines = model->Desc();
    if (_attrTemp && _baseAttrContent) {
        SetShown(_attrTemp.get(), false);
        for (size_t i = 0; i < lines.size(); ++i) {
            // The list grows by at most one per step, so index i exists afterwards. A failed copy
            // is stored as null, which keeps list index and line number equal; that line is then
            // skipped.
            if (i >= _listDescItem.size()) {
                eng::SceneObject* copy = eng::Instantiate(_attrTemp->GameObject(), &_baseAttrContent->transform());
                _listDescItem.push_back(copy ? copy->GetComponent<eng::Text>() : nullptr);
            }
            if (eng::Text* line = _listDescItem[i]) {
                SetShown(line, true);
                line->SetText(lines[i]);
            }
        }
        Rebuild(_baseAttrContent.get());
    }
    // Runs after the inner rebuild, so that the whole content is laid out around the finished
    // ability lines.
    Rebuild(_goInfoContent.get());
}

}  // namespace wendle
