// One collapsible section block of the march bonus breakdown.
#include "worldmap/ui/march/UIAdditionItem.h"

#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Shows one titled section whose rows fold in and out on a tap. SetData fills the rows, hidden at
// first, and keeps the section, since the tap handler works out the block's height from its row
// count. Row objects are made on demand and kept for later sections, so a shorter section only
// switches the extra ones off. A tap flips the open flag, then updates the button images, the rows
// container and the height from it, and finally has the parent laid out again.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIAdditionItem;
    table.Register<T>("UIAdditionItem",
                      {MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnDetail>("_btnDetail", "Button"),
                       MemberObjectRef<&T::_goLayout>("_goLayout"), MemberObjectRef<&T::_goBar1>("_goBar1"),
                       MemberObjectRef<&T::_goBar2>("_goBar2")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// A missing child or text component is passed over, so a row template may lack either text.
void SetChildText(eng::SceneObject& obj, const char* child, const std::string& text) {
    eng::SceneObject* o = obj.FindChild(child);
    if (auto* t = o ? o->GetComponent<eng::Text>() : nullptr) {
        t->SetText(text);
    }
}

}  // namespace

void UIAdditionItem::Awake() {
    if (_btnDetail) {
        _btnDetail->onClick.AddListener(eng::Delegate<void()>(this, &UIAdditionItem::OnDetailClick));
    }
}

void UIAdditionItem::SetData(TeamAdditionData data) {
    _data = std::move(data);
    if (_txtTitle) {
        _txtTitle->SetText(_data.titleName);
    }
    if (_goLayout) {
        _goLayout->SetActive(false);
    }
    size_t shown = 0;
    for (const auto& [label, value] : _data.dictionary) {
        if (shown >= _listItem.size()) {
            // A row's template follows from its index, and rows keep their index when reused, so
            // the alternation holds: growing from 3 rows to 5 clones _goBar2 for row 3 and _goBar1
            // for row 4.
            eng::SceneObject* tmpl = (shown % 2 == 0 ? _goBar1 : _goBar2).get();
            eng::SceneObject* made =
                tmpl ? eng::Instantiate(*tmpl, _goLayout ? &_goLayout->transform() : nullptr) : nullptr;
            if (!made) {
                break;  // a layout without row templates shows the title only
            }
            _listItem.emplace_back(made);
        }
        eng::SceneObject* row = _listItem[shown].get();
        // Counted before the null check, so an empty reference still uses up its index and the
        // rows after it keep their places.
        ++shown;
        if (!row) {
            continue;
        }
        InitItem(*row, label, value);
        // A reused row may have been switched off by the loop below for an earlier, shorter
        // section.
        row->SetActive(true);
    }
    // After 5 rows, a section of 2 leaves rows 2 to 4 switched off and ready for reuse.
    for (size_t i = shown; i < _listItem.size(); ++i) {
        if (eng::SceneObject* row = _listItem[i].get()) {
            row->SetActive(false);
        }
    }
}

void UIAdditionItem::InitItem(eng::SceneObject& obj, const std::string& name, const std::string& value) {
    SetChildText(obj, "txtName", name);
    SetChildText(obj, "txtCnt", value);
}

void UIAdditionItem::OnDetailClick() {
    _open = !_open;
    SetBtnDetailState(_open);
    if (_goLayout) {
        _goLayout->SetActive(_open);
    }
    if (auto* rt = GameObject().GetComponent<eng::RectTransform>()) {
        // Three rows give 141 units, added to the height on opening and taken off on closing; the
        // width stays as it is.
        const float change = kRowHeight * static_cast<float>(_data.dictionary.size());
        const eng::Vector2 size = rt->sizeDelta();
        rt->SetSizeDelta({size.x, size.y + (_open ? change : -change)});
    }
    // This comes after the size change, so that the parent's layout works with the new height.
    eng::SceneObject* parent = GameObject().parent();
    if (auto* parentRect = parent ? parent->GetComponent<eng::RectTransform>() : nullptr) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(parentRect);
    }
}

void UIAdditionItem::SetBtnDetailState(bool open) {
    if (!_btnDetail) {
        return;
    }
    eng::SceneObject& button = _btnDetail->GameObject();
    if (eng::SceneObject* v = button.FindChild("imgVertical")) {
        v->SetActive(open);
    }
    if (eng::SceneObject* h = button.FindChild("imgHorizontal")) {
        h->SetActive(!open);
    }
}

}  // namespace wendle
