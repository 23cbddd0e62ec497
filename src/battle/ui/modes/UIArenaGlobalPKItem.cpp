// The cross-server arena's cell: its layout fields, its labels and its rank badge.
#include "battle/ui/modes/UIArenaGlobalPKItem.h"

#include <string>
#include <utility>

#include "battle/ui/modes/UIArenaCellFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Describes the cross-server arena cell to the layout system and fills it from one arena entry.
// RegisterType joins the fields common to the arena cells with this cell's own three, so that the
// references Fill reads can be bound by name. Fill then writes the labels, picks the badge and
// leaves the flag to FillFlag.
constexpr const char* kBadgeRoot = "Assets/ArtResources/Textures/Atlas/Activity/";

void RegisterType(eng::UiTypeTable& table) {
    using T = UIArenaGlobalPKItem;
    std::vector<eng::UiField> fields = arena_cell::CommonFields<T>();
    fields.push_back(arena_cell::Ref<T, eng::Text>("_txtLeague", "Text", &T::_txtLeague));
    fields.push_back(arena_cell::Ref<T, eng::Text>("_txtServer", "Text", &T::_txtServer));
    fields.push_back(arena_cell::Ref<T, eng::Image>("_imgPK", "Image", &T::_imgPK));
    table.Register<T>("UIArenaGlobalPKItem", std::move(fields));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIArenaGlobalPKItem::Fill(const ArenaCellEntry& entry) {
    // The entry's rank counts from zero and the label from one: 0 is shown as 1.
    const int32_t rank = entry.rank + 1;
    widget_show::SetText(_txtLeague.get(), entry.unionName);
    widget_show::SetText(_txtName.get(), entry.name);
    widget_show::SetText(_txtRank.get(), std::to_string(rank));
    // The first three places have a badge of their own and the rest share one: entry rank 2
    // becomes 3 and takes icon_pk_3, entry rank 3 becomes 4 and takes icon_pk_4. The lower bound
    // sends a negative entry rank to the shared badge too.
    const std::string badge = rank >= 1 && rank <= 3 ? "icon_pk_" + std::to_string(rank) : std::string("icon_pk_4");
    ImageRefHelperExt::SetSpriteDynamic(_imgPK.get(), badge, kBadgeRoot, true);
    widget_show::SetText(_txtServer.get(), "s" + std::to_string(entry.serverId));
    FillFlag(entry.unionIcon);
}

}  // namespace wendle
