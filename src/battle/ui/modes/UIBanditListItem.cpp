// A participant row of the bandit join dialog.
#include "battle/ui/modes/UIBanditListItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Shows one participant of the bandit dialog as a name and a row of hit marks. The fields
// registered here let the layout fill the text and the three images; BuildHats then gathers the
// images into _hatList, on waking or on the first SetData, whichever comes first. SetData keeps a
// copy of the record, and UpdateUI draws from that copy.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIBanditListItem;
    table.Register<T>("UIBanditListItem", {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                           MemberComponentRef<eng::Image, &T::_imgHat1>("_imgHat1", "Image"),
                                           MemberComponentRef<eng::Image, &T::_imgHat2>("_imgHat2", "Image"),
                                           MemberComponentRef<eng::Image, &T::_imgHat3>("_imgHat3", "Image")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIBanditListItem::Awake() { BuildHats(); }

void UIBanditListItem::BuildHats() { _hatList = {_imgHat1, _imgHat2, _imgHat3}; }

void UIBanditListItem::SetData(const CJsonBanditData& data) {
    _banditData = data;
    if (_hatList.empty()) {
        BuildHats();  // a row filled before it first woke
    }
    UpdateUI();
}

void UIBanditListItem::UpdateUI() {
    if (_txtName) {
        _txtName->SetText(_banditData.name);
    }
    for (size_t i = 0; i < _hatList.size(); ++i) {
        eng::Image* hat = _hatList[i].get();
        if (!hat) {
            continue;
        }
        // Marks fill from the left: hp 2 shows marks 0 and 1 and hides mark 2. Zero or a negative
        // hp hides all three, and an hp above 3 still shows three.
        const bool shown = _banditData.hp != 0 && static_cast<int32_t>(i) < _banditData.hp;
        hat->GameObject().SetActive(shown);
        if (eng::SceneObject* x = hat->GameObject().FindChild("imgX"); x && shown) {
            x->SetActive(true);
        }
    }
}

}  // namespace wendle
