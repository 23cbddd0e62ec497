// The badge widget: its layout fields, its binding and its recount on the store's notices.
#include "ui/shared/RedDotCom.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/BadgeKeys.h"
#include "player/RedDotMgr.h"

namespace wendle {
namespace {

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = RedDotCom;
    table.Register<T>(
        "RedDotCom",
        {Flag<T>(
             "isShowNum", [](const T& t) { return t.isShowNum; }, [](T& t, bool v) { t.isShowNum = v; }),
         Int32<T>(
             "ID", [](const T& t) { return t.ID; }, [](T& t, int32_t v) { t.ID = v; }),
         Int32<T>(
             "redNum", [](const T& t) { return t.redNum; }, [](T& t, int32_t v) { t.redNum = v; }),
         String<T>(
             "RedDotKey", [](const T& t) { return t.RedDotKey; }, [](T& t, const std::string& v) { t.RedDotKey = v; }),
         ComponentRef<T, eng::Image>(
             "_imgRed", "Image", [](const T& t) { return t._imgRed.get(); },
             [](T& t, eng::Image* x) { t._imgRed = x; }),
         ComponentRef<T, eng::Text>(
             "_textNum", "Text", [](const T& t) { return t._textNum.get(); },
             [](T& t, eng::Text* x) { t._textNum = x; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

std::vector<std::string> RedDotCom::AllRedDotKey() const {
    std::vector<std::string> keys;
    std::string::size_type from = 0;
    for (;;) {
        const std::string::size_type comma = RedDotKey.find(',', from);
        keys.push_back(RedDotKey.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) {
            return keys;
        }
        from = comma + 1;
    }
}

void RedDotCom::SetInfo(int32_t funcID, const std::string& redDotKey) {
    ID = funcID;
    RedDotKey = redDotKey;
    RefreshRed();
}

// The recounts show through these, inlined: a recount is the badge's work on most of its notices.
[[gnu::always_inline]] inline void RedDotCom::Show(int32_t num) {
    redNum = num;
    // The number is set once, to what it ends as: an unchanged badge then leaves its text, and the layout, alone.
    if (eng::Text* text = _textNum.get()) {
        char digits[16];
        size_t length = 0;
        if (num >= 1 && isShowNum) {
            length = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, num).ptr - digits);
        }
        const std::string_view shown(digits, length);
        if (!badge_keys::Same(text->text(), shown)) {  // the usual recount shows what it showed: no text made
            text->SetText(std::string(shown));
        }
    }
    if (eng::Image* marker = _imgRed.get()) {
        const bool lit = num >= 1;
        if (marker->enabled() != lit) {  // the usual recount leaves it as it was
            marker->SetEnabled(lit);
        }
    }
}

void RedDotCom::SetRedDotInfo(int32_t num) { Show(num); }

[[gnu::always_inline]] inline void RedDotCom::ShowTotal(int64_t total) {
    Show(static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX)));
}

namespace {

/// Calls `each` with every part of `keys` split at the commas, empty parts kept; stops at the first that returns true.
template <class Each>
bool AnyKey(std::string_view keys, Each each) {
    for (;;) {
        const std::string_view::size_type comma = keys.find(',');
        if (each(keys.substr(0, comma))) {
            return true;
        }
        if (comma == std::string_view::npos) {
            return false;
        }
        keys.remove_prefix(comma + 1);
    }
}

/// Whether `keys` is the one key `key` (no comma in it).
[[gnu::always_inline]] inline bool SameKey(std::string_view keys, std::string_view key) {
    return badge_keys::Same(keys, key) && !badge_keys::HasComma(keys);
}

}  // namespace

void RedDotCom::RefreshRed() {
    // Bound anew while shown (`ID` set directly, or by `SetInfo`): listen to the new function's notices.
    if (heardID_ != ID && heard_.Id() != 0) {  // the binding first: the usual recount reads nothing more
        Listen();
    }
    if (ID == 0) {
        if (redNum == 0) {
            if (eng::Image* marker = _imgRed.get()) {
                marker->SetEnabled(false);
            }
        }
        return;
    }
    redNum = 0;
    // A function the config does not know still shows its counts; a known one only once unlocked.
    ShowTotal(RedDotMgr::Instance()->BadgeTotal(ID, RedDotKey));
}

void RedDotCom::RedDotRefresh(const EventSender& sender, const CEvent::RedDotRefresh& e) {
    (void)sender;
    if (e.funcID != ID) {
        return;
    }
    redNum = 0;
    // A badge of the notice's one key is told at once; the parts are split only when that fails.
    if (SameKey(RedDotKey, e.redDotKey)) {
        // The usual notice: bound and listening as it is, the badge recounts that key alone.
        if (heardID_ == ID && ID != 0 && !RedDotKey.empty()) {
            ShowTotal(RedDotMgr::Instance()->BadgeKeyTotal(ID, RedDotKey));
        } else {
            RefreshRed();
        }
        return;
    }
    if (RedDotKey.empty() || AnyKey(RedDotKey, [&](std::string_view part) { return part == e.redDotKey; })) {
        RefreshRed();
    }
}

void RedDotCom::Listen() {
    heardID_ = ID;
    heard_ = RedDotMgr::Instance()->ListenFunc(
        ID, [this](const EventSender& sender, const CEvent::RedDotRefresh& e) { RedDotRefresh(sender, e); });
}

void RedDotCom::OnEnable() {
    Listen();
    RefreshRed();
}

void RedDotCom::OnDisable() { heard_.Reset(); }

void RedDotCom::OnDestroy() { heard_.Reset(); }

}  // namespace wendle
