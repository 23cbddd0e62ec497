// A marker of the overview map.
#include "worldmap/ui/tiles/UISlgThumbnailCell.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISlgThumbnailCell;
    // The own and alliance markers have no alliance text: that reference may stay unset.
    eng::UiField alliance = MemberComponentRef<eng::Text, &T::_txtUninName>("_txtUninName", "Text");
    alliance.optional = true;
    table.Register<T>("UISlgThumbnailCell",
                      {MemberComponentRef<eng::Text, &T::txtOwnName>("txtOwnName", "Text"),
                       MemberComponentRef<eng::Image, &T::imgICon>("imgICon", "Image"),
                       MemberComponentRef<eng::Button, &T::btnICon>("btnICon", "Button"), std::move(alliance)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UISlgThumbnailCell::Awake() {
    if (btnICon) {
        btnICon->onClick.AddListener(eng::Delegate<void()>(this, &UISlgThumbnailCell::OnClickIcon));
    }
}

void UISlgThumbnailCell::SetInfo(eng::Vector2Int pos, const std::string& icon, Callback callback) {
    _pos = pos;
    _callback = std::move(callback);
    // Only a marker with something to do on a click is a button a player presses (the jump marker); the others are
    // pictures, which on the overview of close cities lie over each other.
    if (btnICon) {
        btnICon->SetInteractable(static_cast<bool>(_callback));
    }
    if (!icon.empty() && imgICon) {
        ImageRefHelperExt::SetSpriteDynamic(imgICon.get(), icon, IconPath, true);
    }
}

void UISlgThumbnailCell::SetOwnName(const std::string& name, const std::string& unin) {
    if (eng::Text* own = txtOwnName.get()) {
        own->GameObject().SetActive(true);
        own->SetText(name);
    }
    if (eng::Text* alliance = _txtUninName.get()) {
        alliance->SetText(unin);
    }
}

void UISlgThumbnailCell::ShowOrCloseName(float size) {
    if (!_txtUninName || !txtOwnName) {
        return;
    }
    if (eng::SceneObject* names = txtOwnName->GameObject().parent()) {
        names->SetActive(size >= kNameZoom);
    }
}

void UISlgThumbnailCell::OnClickIcon() {
    if (_callback) {
        _callback(_pos);
    }
}

}  // namespace wendle
