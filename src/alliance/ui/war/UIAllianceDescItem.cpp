// One reward line of the alliance war description.
#include "alliance/ui/war/UIAllianceDescItem.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/UIPropItem.h"

namespace wendle {
namespace {

using T = UIAllianceDescItem;

// Shows one reward line: a title and a row of item cells copied from a template. The layout sets
// the three registered fields by name, through the type table that this function fills. Show can
// be called repeatedly: it hides the old cells, then reuses them by position and makes new ones
// only where none exists.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceDescItem", {
                                                MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                                                MemberComponentRef<eng::RectTransform, &T::_goPreviewContent>(
                                                    "_goPreviewContent", "RectTransform"),
                                                MemberObjectRef<&T::_goProp>("_goProp"),
                                            });
}

// The value is never read; the variable exists so that its initialiser hands RegisterFields to the
// type table during static initialisation.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The component `C` of the child `name` of `cell`, or null.
template <class C>
C* Child(const eng::SceneObject& cell, const char* name) {
    eng::SceneObject* o = cell.FindChild(name);
    return o ? o->GetComponent<C>() : nullptr;
}

}  // namespace

void UIAllianceDescItem::Show(const WarDescData& data) {
    // The line keeps its own copy, and the item references taken below point into it and not into
    // the caller's data.
    _showData = data;
    if (_txtTitle) {
        _txtTitle->SetText(_showData.lang);
    }
    // Hiding everything first takes care of a shorter list: with five cells made and three
    // rewards, the last two stay hidden.
    for (const auto& cell : _listItem) {
        if (cell) {
            cell->GameObject().SetActive(false);
        }
    }
    for (size_t i = 0; i < _showData.reward.size(); ++i) {
        UILink* cell = i < _listItem.size() ? _listItem[i].get() : nullptr;
        if (!cell) {
            if (!_goProp || !_goPreviewContent) {
                // Without template or parent no further cell can be made, so the remaining rewards
                // are left out; cells filled before this point stay visible.
                break;
            }
            eng::SceneObject* copy = eng::Instantiate(*_goProp, _goPreviewContent.get());
            cell = copy ? copy->GetComponent<UILink>() : nullptr;
            if (!cell) {
                break;
            }
            // An empty slot is refilled in place, so that cell i keeps belonging to reward i; only
            // a position past the end is appended.
            if (i < _listItem.size()) {
                _listItem[i] = eng::Ref<UILink>(cell);
            } else {
                _listItem.emplace_back(cell);
            }
        }
        cell->GameObject().SetActive(true);
        JCItemData& item = _showData.reward[i];
        // A cell is a copy of the template, which carries no component of its own: its children are found by the
        // names its host's table gives them.
        if (auto* prop = Child<UIPropItem>(cell->GameObject(), "goProp")) {
            prop->Show(item);
            // The item's own count is switched off because the amount is written to the cell's
            // "txtCount" instead.
            prop->SetCountEnable(false);
            prop->SetDescEnable(true);
        }
        if (auto* count = Child<eng::Text>(cell->GameObject(), "txtCount")) {
            count->SetText("x" + Util::NumberShort(item.number) + " ");
        }
    }
    if (_goPreviewContent) {
        // Done last, once the cells are switched on and their texts set, so that the layout is
        // worked out from the final content.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(_goPreviewContent.get());
    }
}

}  // namespace wendle
