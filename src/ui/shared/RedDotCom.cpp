// The badge widget: its layout fields, its binding and its recount on the store's notices.
#include "ui/shared/RedDotCom.h"

#include <algorithm>
#include <memory>

#include "app/ports/FeatureGatePorts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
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

void RedDotCom::SetRedDotInfo(int32_t num) {
    redNum = num;
    eng::Text* text = _textNum.get();
    if (text) {
        text->SetText(std::string());
    }
    eng::Image* marker = _imgRed.get();
    if (num < 1) {
        if (marker) {
            marker->SetEnabled(false);
        }
        return;
    }
    if (marker) {
        marker->SetEnabled(true);
    }
    if (isShowNum && text) {
        text->SetText(std::to_string(num));
    }
}

void RedDotCom::RefreshRed() {
    if (ID == 0) {
        if (redNum == 0) {
            if (eng::Image* marker = _imgRed.get()) {
                marker->SetEnabled(false);
            }
        }
        return;
    }
    redNum = 0;
    FunctionMgrPort& functions = *FunctionMgrPort::Current();
    // A function the config does not know still shows its counts; a known one only once unlocked.
    int64_t count = 0;
    if (!functions.GetBaseFuncID(ID) || functions.CheckUnlock(ID, false)) {
        RedDotMgr& store = *RedDotMgr::Instance();
        for (const std::string& key : AllRedDotKey()) {
            count += store.GetCountFromType(ID, key);
        }
    }
    SetRedDotInfo(static_cast<int32_t>(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX)));
}

void RedDotCom::RedDotRefresh(const EventSender& sender, const CEvent::RedDotRefresh& e) {
    (void)sender;
    if (e.funcID != ID) {
        return;
    }
    redNum = 0;
    if (RedDotKey.empty()) {
        RefreshRed();
        return;
    }
    const std::vector<std::string> keys = AllRedDotKey();
    if (std::find(keys.begin(), keys.end(), e.redDotKey) != keys.end()) {
        RefreshRed();
    }
}

void RedDotCom::OnEnable() {
    CEventManager::RegEventHandler<CEvent::RedDotRefresh>(
        this, [this](const EventSender& sender, const CEvent::RedDotRefresh& e) { RedDotRefresh(sender, e); });
    RefreshRed();
}

void RedDotCom::OnDisable() { CEventManager::UnregEventHandler(this); }

void RedDotCom::OnDestroy() { CEventManager::UnregEventHandler(this); }

}  // namespace wendle
