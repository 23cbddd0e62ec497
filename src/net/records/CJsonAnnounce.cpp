// The notice's readers of its extra settings, each kept in its client-side cache once found.
#include "foundation/text/AsciiText.h"
#include "net/records/AccountRecords.gen.h"

namespace wendle {
namespace {

// The setting as a 32-bit integer: -1 when absent (so the caller's "still below 0" applies),
// 0 when it is no number.
int32_t Setting(const std::shared_ptr<eng::OrderedMap<std::string, std::string>>& extra, const std::string& key) {
    if (!extra) {
        return -1;
    }
    const std::string* text = extra->Find(key);
    if (!text) {
        return -1;
    }
    return ParseAsciiInt<int32_t>(*text).value_or(0);
}

}  // namespace

bool CJsonAnnounce::IsTop() {
    if (_topValue != -1) {
        return _topValue == 1;
    }
    _topValue = Setting(extraData, "isTop");
    if (_topValue < 0) {
        _topValue = 0;
    }
    return _topValue == 1;
}

int32_t CJsonAnnounce::OrderValue() {
    if (_orderValue != -1) {
        return _orderValue;
    }
    int32_t order = Setting(extraData, "order");
    if (order < 0) {
        order = 0;
    }
    if (IsTop()) {
        // The design adds in 32 bits; unsigned arithmetic gives the same wrap without overflow.
        order = static_cast<int32_t>(static_cast<uint32_t>(order) + 1000000u);
    }
    _orderValue = order;
    return _orderValue;
}

int32_t CJsonAnnounce::Classify() {
    if (_ClassifyValue != -1) {
        return _ClassifyValue;
    }
    _ClassifyValue = Setting(extraData, "classify");
    if (_ClassifyValue < 0) {
        _ClassifyValue = 1;
    }
    return _ClassifyValue;
}

std::string CJsonAnnounce::TopImageUrl() {
    if (_topImageUrl.empty() && extraData) {
        const std::string* img = extraData->Find("img");
        _topImageUrl = img ? *img : std::string();
    }
    return _topImageUrl;
}

}  // namespace wendle
