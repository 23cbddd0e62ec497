// An image or raw image whose picture is chosen by the current language.
#include "ui/common/localization/UITexLocalization.h"

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiFields.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/resources/ResObject.h"

namespace wendle {

namespace {

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UITexLocalization;
    table.Register<T>("UITexLocalization",
                      {String<T>(
                           "_key", [](const T& l) { return l._key; }, [](T& l, const std::string& v) { l._key = v; }),
                       Flag<T>(
                           "KeepNativeSize", [](const T& l) { return l.KeepNativeSize; },
                           [](T& l, bool v) { l.KeepNativeSize = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

// Both widgets are looked up before the first refresh, because `Refresh` works only through these
// references. A `SetKey` that comes earlier just stores the key, and the refresh here then shows
// its picture.
void UITexLocalization::Awake() {
    _img = GetComponent<eng::Image>();
    _rawImg = GetComponent<eng::RawImage>();
    Refresh();
    if (Localization* loc = Localization::Instance()) {
        dataChanged_ = loc->DataChgDlg.Add([this] { Refresh(); });
    }
}

void UITexLocalization::OnDestroy() { dataChanged_.Reset(); }

void UITexLocalization::SetKey(std::string key) {
    if (key == _key) {
        return;
    }
    _key = std::move(key);
    Refresh();
}

// An image takes precedence: the raw image is used only when the object has no image, and with
// neither the call does nothing.
void UITexLocalization::Refresh() {
    if (eng::Image* img = _img.get()) {
        const std::shared_ptr<Sprite> sprite = Localization::GetSprite(_key);
        // A key without a sprite clears the image, so the previous language's picture does not
        // stay on screen. The local `shared_ptr` keeps the sprite alive while its record is handed
        // over.
        img->SetSprite(sprite ? sprite->record() : nullptr);
        // This has to follow `SetSprite`, since the size is taken from the picture just set.
        if (KeepNativeSize) {
            img->SetNativeSize();
        }
    } else if (eng::RawImage* raw = _rawImg.get()) {
        const std::shared_ptr<Texture> tex = Localization::GetTexture(_key);
        raw->SetTexture(tex ? tex->record() : nullptr);
        if (KeepNativeSize) {
            raw->SetNativeSize();
        }
    }
}

}  // namespace wendle
