// One log row: the table of log kinds, the rewritten arguments, the sentence and the time.
#include "alliance/ui/dialogs/UIAllianceStateItem.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "config/items/CItemData.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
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

using T = UIAllianceStateItem;
using Kind = UIAllianceStateItem::StateLogType;

// Channels run from 0 to 1, so 235 and 4 are divided by 255, giving about 0.92 and 0.016.
constexpr eng::Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
constexpr eng::Color kRed{1, 0, 0, 1};
constexpr eng::Color kGreen{0, 1, 0, 1};

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // The type name must match kRowType in UIAllianceState.cpp, which looks it up to decide
    // whether the row template carries this component.
    table.Register<T>("UIAllianceStateItem", {
                                                 MemberComponentRef<eng::Text, &T::_txtMessage>("_txtMessage", "Text"),
                                                 MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text"),
                                             });
}

// The constant exists for its initialiser, which hands RegisterFields to the type table during
// static initialisation; its value is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// `text` read whole as a decimal integer; none for anything else.
std::optional<int32_t> Decimal(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    // The end check refuses trailing characters: "12a" stops at the "a". A leading space or plus
    // sign fails outright, and "3000000000" fails because it does not fit 32 bits.
    if (text.empty() || ec != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

// Only writes the warning; the caller leaves the argument unchanged. The position counts from 0,
// so "argument 1" is the second one.
void Dropped(const std::string& key, size_t position, const char* why) {
    eng::Logger::Write(eng::LogType::Warning, "alliance log '" + key + "': argument " + std::to_string(position) +
                                                  " kept as it is (" + why + ")");
}

/// The name of the first reward of the store goods `text`; none when there is none.
std::optional<std::string> GoodsName(const std::string& text) {
    const std::optional<int32_t> id = Decimal(text);
    if (!id) {
        return std::nullopt;
    }
    const std::shared_ptr<JCShopData> goods = StoreMgr::Instance()->GetLocalShopDataById(*id);
    if (!goods || goods->rewards.empty()) {
        return std::nullopt;
    }
    const std::shared_ptr<CItemData> item = CItemData::Create(goods->rewards.front());
    return item ? std::optional<std::string>(item->Name()) : std::nullopt;
}

}  // namespace

UIAllianceStateItem::UIAllianceStateItem() {
    const auto add = [this](const char* key, Kind kind, eng::Color color) {
        // The key serves twice: as the map key it is matched against a record's content, and as
        // the stored language key it picks the sentence to format.
        _contentMap[key] = AllianceLogData{kind, key, color};
    };
    add("union_log_1", Kind::Join, kYellow);
    add("union_log_2", Kind::Leave, kRed);
    add("union_log_3", Kind::RankUp, kGreen);
    add("union_log_4", Kind::RankDown, kGreen);
    add("union_log_5", Kind::Kick, kRed);
    add("union_log_6", Kind::Distribute, kGreen);
    add("union_log_7", Kind::BuildingUp, kGreen);
    add("union_log_8", Kind::BuildingCancel, kGreen);
    add("union_log_9", Kind::BuildingSpeed, kGreen);
    add("union_log_10", Kind::Contribute, kGreen);
    add("union_log_11", Kind::BecomeMaster, kYellow);
    add("union_store_log", Kind::ShopExchange, kGreen);
}

std::string UIAllianceStateItem::AllianceLogData::BuildingName(const std::string& text) {
    const std::optional<int32_t> type = Decimal(text);
    const std::shared_ptr<const JCBuildingData> row =
        type ? AllianceMgr::Instance()->GetBuildingConfig(*type) : nullptr;
    // The configured name is itself a text key. Without a matching row the raw argument, such as
    // "7", is looked up instead.
    return Localization::GetText(row ? row->Name() : text);
}

// Rewrites at most one argument, chosen by the log kind, and then formats the sentence with all of
// them. For BuildingUp with "a", "b", "7" the position is 2, so "7" becomes the name of building
// type 7 while the others stay. The vector is taken by value, so the rewriting touches only this
// copy. An argument that cannot be rewritten is logged and the sentence is still made.
std::string UIAllianceStateItem::AllianceLogData::GetLogContent(std::vector<std::string> arguments) const {
    size_t position = 0;
    bool building = false;
    switch (logType) {
        case Kind::BuildingUp:
        case Kind::BuildingCancel:
            position = 2;
            building = true;
            break;
        case Kind::BuildingSpeed:
            position = 1;
            building = true;
            break;
        case Kind::ShopExchange:
            position = 1;
            break;
        default:
            position = SIZE_MAX;  // nothing to rewrite
            break;
    }
    // Kinds with nothing to rewrite must skip the whole block, or the range check would log a
    // missing argument for each of them.
    if (position != SIZE_MAX) {
        if (position >= arguments.size()) {
            Dropped(lanKey, position, "missing");
        } else if (!Decimal(arguments[position])) {
            Dropped(lanKey, position, "not a decimal number");
        } else if (building) {
            arguments[position] = BuildingName(arguments[position]);
        } else if (std::optional<std::string> name = GoodsName(arguments[position])) {
            arguments[position] = std::move(*name);
        } else {
            Dropped(lanKey, position, "unknown goods");
        }
    }
    std::vector<text::FormatArg> args(arguments.begin(), arguments.end());
    return Localization::GetText(lanKey, std::span<const text::FormatArg>(args));
}

void UIAllianceStateItem::SetFillParam(const AnyRef& param, int32_t) {
    std::shared_ptr<AllianceStateMsg> record = param ? param.Shared<AllianceStateMsg>() : nullptr;
    // A row given the record it already shows keeps its texts, the elapsed time included. An empty
    // parameter or one of another type also leaves the row as it was.
    if (!record || (_showMessage && _showMessage->id == record->id)) {
        return;
    }
    // Stored before GetContentInfo runs, because that method reads the record from this field.
    _showMessage = std::move(record);
    GetContentInfo();
    if (_txtTime) {
        _txtTime->SetText(Localization::GetText("battle_ago", Util::GetDOrMShow(_showMessage->sendTime)));
    }
}

void UIAllianceStateItem::GetContentInfo() {
    if (!_showMessage || !_txtMessage) {
        return;
    }
    const auto it = _contentMap.find(_showMessage->content);
    // Content outside the map is used as the language key itself, in green, and its arguments pass
    // through unchanged because the Default kind rewrites none.
    const AllianceLogData kind =
        it != _contentMap.end() ? it->second : AllianceLogData{Kind::Default, _showMessage->content, kGreen};
    _txtMessage->SetColor(kind.color);
    _txtMessage->SetText(kind.GetLogContent(_showMessage->GetArgParam()));
}

}  // namespace wendle
