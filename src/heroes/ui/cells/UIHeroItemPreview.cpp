// The training dialog's hero preview card.
#include "heroes/ui/cells/UIHeroItemPreview.h"

#include <utility>

#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/UIHeroBagItemData.h"

namespace wendle {
namespace {

// Shows a hero record with the shared card's own fields and hands clicks to the caller's action.
// SetShowData draws through the inherited ShowHero and SetQuality without testing the record's
// kind, so callers have to pass hero records.
void RegisterFields(eng::UiTypeTable& table) {
    table.Register<UIHeroItemPreview>("UIHeroItemPreview", HeroCardView::CardFields());
}

}  // namespace

void UIHeroItemPreview::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroItemPreview::Awake() {
    HeroCardView::Awake();
    if (btnBg) {
        btnBg->onClick.RemoveAllListeners();
        btnBg->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroItemPreview::OnClick));
    }
}

void UIHeroItemPreview::SetShowData(std::shared_ptr<UIHeroBagItemData> data) {
    // The comparison is by pointer, so a record changed in place is not redrawn. After a null the
    // old record stays, and clicks go on reporting its id.
    if (!data || data == _data) {
        return;
    }
    _data = std::move(data);
    ShowHero(*_data);
    SetQuality(_data->Quality());
}

void UIHeroItemPreview::SetGreenLv(bool isGreen) {
    if (txtHeroLv) {
        txtHeroLv->SetColor(isGreen ? eng::Color{0xB2 / 255.0f, 1, 0x4F / 255.0f, 1} : eng::Color{1, 1, 1, 1});
    }
}

void UIHeroItemPreview::SetCallback(std::function<void(int64_t)> callback) { _callback = std::move(callback); }

void UIHeroItemPreview::OnClick() {
    if (_callback && _data) {
        // The copy lets the action call SetCallback without destroying the function that is
        // running.
        const std::function<void(int64_t)> action = _callback;
        action(_data->id);
    }
}

}  // namespace wendle
