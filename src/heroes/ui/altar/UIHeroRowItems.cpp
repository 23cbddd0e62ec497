// The roster's card row.
#include "heroes/ui/altar/UIHeroRowItems.h"

#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/ui/altar/HeroAltarRowData.h"
#include "heroes/ui/cells/UIHeroBagItem2.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) {
    using T = UIHeroRowItems;
    table.Register<T>("UIHeroRowItems", {eng::fields::MemberObjectRef<&T::goContainer>("goContainer")});
}

/// Stretches `o` over its parent's rect.
void Fill(eng::SceneObject* o) {
    if (auto* rt = widget_show::Rect(o)) {
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
    }
}

/// A row without a layout group of its own (a synthesised layout) gets its cards side by side across its width,
/// so each stays where a press finds it. The card's background button is the whole card: it is stretched over the
/// card's share, or the template's width would reach over the cards beside it and take their presses.
void PlaceSideBySide(eng::SceneObject& card, size_t index, eng::SceneObject& parent) {
    if (parent.GetComponent<eng::LayoutGroup>()) {
        return;
    }
    if (auto* rt = widget_show::Rect(&card)) {
        const float share = 1.0f / static_cast<float>(HeroAltarRowData::kRowSize);
        rt->SetAnchorMin({share * static_cast<float>(index), 0});
        rt->SetAnchorMax({share * static_cast<float>(index + 1), 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
    }
    if (const auto* view = card.GetComponent<UIHeroBagItem2>(); view && view->btnBg) {
        Fill(&view->btnBg->GameObject());
    }
}

}  // namespace

void UIHeroRowItems::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroRowItems::SetShowData(const std::shared_ptr<HeroAltarRowData>& line, UIHeroBagItem2* bagItem) {
    _bagItem = bagItem;
    if (line == _rowData) {
        return;
    }
    _rowData = line;
    if (!line || !line->Datas || line->Datas->empty()) {
        return;
    }
    const HeroMgr::BagItems& datas = *line->Datas;
    eng::SceneObject* parent = goContainer ? goContainer.get() : &GameObject();
    for (size_t i = 0; i < datas.size(); ++i) {
        if (_bagItems.size() < i + 1) {
            if (!_bagItem) {
                break;
            }
            eng::SceneObject* copy = eng::Instantiate(_bagItem->GameObject(), &parent->transform());
            if (!copy) {
                break;
            }
            copy->SetName("card" + std::to_string(i));  // a name of its own, to be found by
            PlaceSideBySide(*copy, i, *parent);
            _bagItems.emplace_back(copy->GetComponent<UIHeroBagItem2>());
        }
        if (UIHeroBagItem2* card = _bagItems[i].get()) {
            widget_show::SetShown(&card->GameObject(), true);
            card->SetShowData(datas[i]);
        }
    }
    for (size_t i = datas.size(); i < _bagItems.size(); ++i) {
        widget_show::SetShown(_bagItems[i].get(), false);
    }
}

}  // namespace wendle
