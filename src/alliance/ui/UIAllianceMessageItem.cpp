// One board message: the author's name and colour, the badge or flag with the alliance name, the time and the text.
#include "alliance/ui/UIAllianceMessageItem.h"

#include <string>
#include <utility>

#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAllianceMessageItem;
using widget_show::SetShown;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // Ties the layout names of a row to its members; a name changed here must change in the
    // layouts that use it.
    table.Register<T>("UIAllianceMessageItem",
                      {
                          MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                          MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtAllianceName>("_txtAllianceName", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtMessageTime>("_txtMessageTime", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtMessage>("_txtMessage", "Text"),
                          MemberComponentRef<eng::Button, &T::btnClick>("btnClick", "Button"),
                      });
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The class-wide fields' home.
struct BoardSlot {
    // One slot serves all rows, so a row needs no pointer to its board. The board writes the
    // values through the references returned by the accessors below, and the rows read them when
    // filled or tapped.
    UIAllianceMessageItem::Click click;
    int64_t allianceId = 0;
    std::shared_ptr<CJsonAllianceInfo> info;
};

using widget_show::SetText;

}  // namespace

// Returns a reference, so an assignment through it sets the action for all rows at once; the next
// two accessors work the same way.
UIAllianceMessageItem::Click& UIAllianceMessageItem::ClickCallback() { return eng::Global<BoardSlot>().click; }
int64_t& UIAllianceMessageItem::CurAllianceID() { return eng::Global<BoardSlot>().allianceId; }
std::shared_ptr<CJsonAllianceInfo>& UIAllianceMessageItem::AllianceInfo() { return eng::Global<BoardSlot>().info; }

void UIAllianceMessageItem::Awake() {
    if (btnClick) {
        btnClick->onClick.AddListener([this] { OnClick(); });
    }
}

// Fills the row in two stages: first the parts that any message has, then the badge or flag for an
// author with an alliance. The index is not used.
void UIAllianceMessageItem::SetFillParam(const AnyRef& param, int32_t) {
    std::shared_ptr<AllianceMessageMsg> message = param ? param.Shared<AllianceMessageMsg>() : nullptr;
    // An empty parameter leaves the row as it was. The same `id` skips the redraw, so a repeated
    // refresh doesn't reload the sprite, but new content under an old `id` isn't drawn either.
    if (!message || (_showMessage && _showMessage->id == message->id)) {
        return;
    }
    _showMessage = std::move(message);
    // The raw pointer stays valid because `_showMessage` holds the message. Without an author the
    // alliance id counts as 0, which hides the icon.
    const CJsonPlayerBase* author = _showMessage->mem.get();
    const int64_t unionId = author ? author->unionId : 0;
    SetText(_txtMessage, _showMessage->content);
    SetText(_txtName, author ? author->name : std::string());
    // Rows are reused, and the badge branch below returns without writing this text. Without the
    // reset, the alliance name of an earlier message would remain.
    SetText(_txtAllianceName, "");
    SetShown(_imgIcon.get(), unionId > 0);
    if (_txtName) {
        // Green for an author in the viewed alliance, cyan for the others.
        _txtName->SetColor(unionId == CurAllianceID() ? eng::Color{0, 1, 0, 1} : eng::Color{0, 1, 1, 1});
    }
    SetText(_txtMessageTime, Util::GetDOrMShow(_showMessage->sendTime));
    if (unionId < 1 || !author) {
        return;
    }
    const std::shared_ptr<CJsonAllianceInfo>& info = AllianceInfo();
    if (unionId == CurAllianceID() && info) {
        // The badge needs a matching id, a record and a non-null entry for the author. If the
        // record or the entry is missing, even an author of the viewed alliance falls through to
        // the flag and name.
        if (const auto* member = info->member.Find(author->playerId); member && *member) {
            if (_imgIcon) {
                // The "0" is a fixed part of the name, not padding: rank 3 gives "union_rank_03".
                ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), "union_rank_0" + std::to_string((*member)->u_rank),
                                                    kBadgeRoot);
            }
            return;
        }
    }
    if (_imgIcon) {
        // An icon number of 7 gives "u_f7"; unlike the badge, it is requested without a folder.
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), "u_f" + std::to_string(author->unionIcon));
    }
    SetText(_txtAllianceName, author->unionName);
}

void UIAllianceMessageItem::OnClick() {
    // Copied first: the action may clear itself.
    if (Click click = ClickCallback()) {
        // An empty action is skipped. The row passes itself along so that the board can ask it for
        // the menu position.
        click(_showMessage, this);
    }
}

eng::Vector3 UIAllianceMessageItem::GetPopMenuPosition() const {
    return _txtName ? _txtName->transform().position() : transform().position();
}

}  // namespace wendle
