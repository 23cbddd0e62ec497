// One row of the cross-server PvP ranking: its layout fields and its texts.
#include "activities/ui/pvp/UISSPVPItem.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"

namespace wendle {
namespace {

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISSPVPItem;
    table.Register<T>("UISSPVPItem", {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                      MemberComponentRef<eng::Text, &T::_txtNumber>("_txtNumber", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

constexpr const char* kZeroWidthSpace = "\xE2\x80\x8B";

}  // namespace

std::string UISSPVPItem::EscapeMarkup(const std::string& name) {
    // A zero-width space after each '<' leaves the name as it looks but no longer a tag the text reads.
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        out += c;
        if (c == '<') {
            out += kZeroWidthSpace;
        }
    }
    return out;
}

void UISSPVPItem::SetFillParam(const AnyRef& p, int32_t idx) {
    if (!p.Erased()) {
        return;
    }
    _index = idx;
    std::shared_ptr<CJsonPlayerBase> next = p.Shared<CJsonPlayerBase>();
    if (next != _player) {
        _player = std::move(next);
        RefreshContent();
    }
}

void UISSPVPItem::RefreshContent() {
    if (!_player) {
        return;
    }
    if (eng::Text* name = _txtName.get()) {
        name->SetText("<color=#61EB90>[S" + std::to_string(_player->serverId) + "]</color>" +
                      EscapeMarkup(_player->name));
    }
    if (eng::Text* number = _txtNumber.get()) {
        number->SetText(std::to_string(_player->score));
    }
}

}  // namespace wendle
