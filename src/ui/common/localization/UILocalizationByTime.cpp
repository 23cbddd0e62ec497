// A text widget that counts seconds up or down through a key.
#include "ui/common/localization/UILocalizationByTime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/localization/UILocalization.h"

namespace wendle {

namespace {

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UILocalizationByTime;
    table.Register<T>("UILocalizationByTime",
                      {String<T>(
                           "_key", [](const T& l) { return l._key; }, [](T& l, const std::string& v) { l._key = v; }),
                       String<T>(
                           "_replaceKey", [](const T& l) { return l._replaceKey; },
                           [](T& l, const std::string& v) { l._replaceKey = v; }),
                       Flag<T>(
                           "_NonBreakingSpace", [](const T& l) { return l._NonBreakingSpace; },
                           [](T& l, bool v) { l._NonBreakingSpace = v; }),
                       Flag<T>(
                           "_BTagAdd", [](const T& l) { return l._BTagAdd; }, [](T& l, bool v) { l._BTagAdd = v; }),
                       Number<T>(
                           "_ShowTime", [](const T& l) { return l._ShowTime; },
                           [](T& l, double v) { l._ShowTime = static_cast<float>(std::clamp(v, 0.0, 1000.0)); })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

double UILocalizationByTime::RealNow() {
    eng::Engine* e = eng::Engine::Current();
    return e ? e->GetClock().RealtimeSinceStartup() : 0;
}

long long UILocalizationByTime::Count(double elapsed, float showTime, bool countUp) {
    const double n = countUp ? std::floor(elapsed + showTime) : std::ceil(std::max(showTime - elapsed, 0.0));
    if (!std::isfinite(n)) {
        return 0;  // a value set by code outside the field's range: nothing to count
    }
    // Whole seconds of a bounded field: clamped so a wild value never overflows the cast.
    return static_cast<long long>(std::clamp(n, -1e15, 1e15));
}

void UILocalizationByTime::Start() {
    _text = GetComponent<eng::Text>();
    _startTime = RealNow();
    nextRefresh_ = _startTime + kRefreshInterval;
    Refresh();
    if (Localization* loc = Localization::Instance()) {
        dataChanged_ = loc->DataChgDlg.Add([this] { Refresh(); });
    }
    // A frame hook, not an update: the count goes on while the object is hidden.
    if (eng::Engine* e = eng::Engine::Current()) {
        timer_ = e->Loop().Add(eng::Phase::Update, [this] { Tick(); });
    }
}

void UILocalizationByTime::Tick() {
    const double now = RealNow();
    if (now + 1e-9 < nextRefresh_) {
        return;
    }
    // One refresh however many intervals a long frame spans; the next stays on the grid.
    while (nextRefresh_ <= now + 1e-9) {
        nextRefresh_ += kRefreshInterval;
    }
    Refresh();
}

void UILocalizationByTime::OnDestroy() {
    dataChanged_.Reset();
    timer_.Reset();
}

void UILocalizationByTime::SetKey(std::string key) {
    if (key == _key) {
        return;
    }
    _key = std::move(key);
    Refresh();
}

void UILocalizationByTime::Refresh() {
    const long long n = Count(RealNow() - _startTime, _ShowTime, _BTagAdd);
    const std::string number = std::to_string(n);
    std::string text;
    if (!_key.empty()) {
        text = Localization::GetText(_key, number);
    }
    if (n == 0 && !_replaceKey.empty()) {
        text = Localization::GetText(_replaceKey);
    }
    UILocalization::ShowText(_text.get(), std::move(text), _NonBreakingSpace);
}

}  // namespace wendle
