// One row of the world-map ranking: its layout fields, its fill and its tap hook.
#include "activities/ui/events/world_rank/UISlgOnRankItem.h"

#include <string>
#include <utility>

#include "activities/ui/pvp/UISSPVPItem.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UISlgOnRankItem;

// Registers a ranking row's layout fields and fills the row. A static initialiser ships
// `RegisterFields` to the type table. The list then gives a row its entry and position through
// `SetFillParam`, and `Refresh` paints medal, place, name and score from them. A tap goes from the
// button to `OnClick` and on to one hook that all rows share.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    eng::UiField click = MemberComponentRef<eng::Button, &T::btnClick>("btnClick", "Button");
    // A layout may leave the button out; `OnEnable` then finds none and the row can't be tapped.
    click.optional = true;
    table.Register<T>("UISlgOnRankItem",
                      {MemberObjectRef<&T::imgRank1>("imgRank1"), MemberObjectRef<&T::imgRank2>("imgRank2"),
                       MemberObjectRef<&T::imgRank3>("imgRank3"), MemberColourList<&T::colorsTxt>("colorsTxt"),
                       MemberComponentRef<eng::Text, &T::txtRank>("txtRank", "Text"),
                       MemberComponentRef<eng::Text, &T::txtUserName>("txtUserName", "Text"),
                       MemberComponentRef<eng::Text, &T::txtScore>("txtScore", "Text"), std::move(click)});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The process's one row-tap hook.
struct ClickHook {
    T::Callback callback;
};

void Paint(eng::Text* t, const std::string& s, const eng::Color& colour) {
    if (t) {
        t->SetText(s);
        t->SetColor(colour);
    }
}

}  // namespace

bool T::Shipped() { return kShipped; }

// Out of line, so the class's layout fields come with every program that uses it.
T::~UISlgOnRankItem() = default;

// Returns a reference, so the hook is set by assigning to the result.
T::Callback& T::ClickCallback() { return eng::Global<ClickHook>().callback; }

void T::OnEnable() {
    if (eng::Button* b = btnClick.get()) {
        // `OnEnable` runs at each activation. Without clearing first, a row enabled three times
        // would call the hook three times for one tap.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnClick(); });
    }
}

void T::OnClick() {
    if (const Callback& hook = ClickCallback()) {
        hook(_player, *this);
    }
}

void T::SetFillParam(const AnyRef& param, int32_t index) {
    std::shared_ptr<CJsonPlayerBase> player = param.Shared<CJsonPlayerBase>();
    // Without an entry the row keeps what it showed before.
    if (!player) {
        return;
    }
    _idx = index;
    if (player != _player) {
        _player = std::move(player);
        Refresh();
    }
}

void T::Refresh() {
    if (!_player) {
        return;
    }
    const int32_t place = _idx + 1;
    eng::Color colour{1, 1, 1, 1};  // a layout without colours keeps the text white
    if (!colorsTxt.empty()) {
        // Element 0 is the normal colour, so a place is its own index: place 2 takes element 2,
        // place 4 falls back to element 0.
        colour =
            colorsTxt.size() == 4 && place >= 1 && place <= 3 ? colorsTxt[static_cast<size_t>(place)] : colorsTxt[0];
    }
    widget_show::SetShown(imgRank1.get(), place == 1);
    widget_show::SetShown(imgRank2.get(), place == 2);
    widget_show::SetShown(imgRank3.get(), place == 3);
    Paint(txtRank.get(), std::to_string(place), colour);
    // Player names are the players' own text: shown as written, never as markup.
    Paint(txtUserName.get(), UISSPVPItem::EscapeMarkup(_player->name), colour);
    // A score below 1 is left blank. The filler rows for empty reserved places have score 0, so
    // they show just their place.
    Paint(txtScore.get(), _player->score >= 1 ? std::to_string(_player->score) : std::string(), colour);
}

eng::Vector3 T::GetPopMenuPosition() const {
    if (const eng::Text* name = txtUserName.get()) {
        return name->GameObject().transform().position();
    }
    return GameObject().transform().position();
}

}  // namespace wendle
