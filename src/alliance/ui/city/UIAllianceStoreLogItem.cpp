// The store log row: the entry's text with the goods' name, its age, and the refill with the same entry.
#include "alliance/ui/city/UIAllianceStoreLogItem.h"

#include <charconv>
#include <vector>

#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UIAllianceStoreLogItem;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceStoreLogItem", {MemberComponentRef<eng::Text, &T::_txtMessage>("_txtMessage", "Text"),
                                                 MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr eng::Color kWhite{1, 1, 1, 1};

/// The goods id of a decimal text; none for another text.
bool ParseId(const std::string& s, int32_t& id) {
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, id);
    return ec == std::errc() && ptr == end && !s.empty();
}

}  // namespace

std::string UIAllianceStoreLogItem::MessageText(AllianceStateMsg& msg) {
    if (msg.content.empty()) {
        return msg.content;
    }
    std::vector<std::string> args = msg.GetArgParam();
    // The second argument names the goods bought; one that is missing, not decimal or not in the shop table
    // stays as it is, and the row still shows.
    int32_t id = 0;
    std::shared_ptr<JCShopData> goods;
    if (args.size() >= 2 && ParseId(args[1], id)) {
        goods = StoreMgr::Instance()->GetLocalShopDataById(id);
    }
    if (goods && !goods->rewards.empty()) {
        const auto item = goods->rewards.front().GetItemData();
        args[1] = item ? item->Name() : args[1];
    } else {
        eng::Logger::Write(eng::LogType::Warning,
                           "UIAllianceStoreLogItem: entry " + std::to_string(msg.id) + " names no shop goods");
    }
    std::vector<text::FormatArg> list(args.begin(), args.end());
    return Localization::GetText(msg.content, std::span<const text::FormatArg>(list));
}

void UIAllianceStoreLogItem::SetFillParam(const AnyRef& param, int32_t) {
    auto msg = param.Shared<AllianceStateMsg>();
    if (!msg || (_showMessage && _showMessage->id == msg->id)) {
        return;
    }
    _showMessage = msg;
    if (_txtMessage) {
        _txtMessage->SetText(MessageText(*msg));
        _txtMessage->SetColor(kWhite);
    }
    if (_txtTime) {
        _txtTime->SetText(Localization::GetText("battle_ago", Util::GetDOrMShow(msg->sendTime)));
    }
}

}  // namespace wendle
