// Fuzz target: a config asset to a table. The mode byte says what the rest is: the asset itself,
// the gzip stream inside one (enciphered here), or the JSON inside one (packed here, which must
// decode back to it). What decodes is mapped onto a table class; a table that maps is written out
// and maps to the same table again.
#include <cstdint>
#include <optional>
#include <string>

#include "config/ConfigAssetCodec.h"
#include "config/JCBase.h"
#include "config/JCManager.h"
#include "engine/json/RecordMapper.h"
#include "FuzzRecords.gen.h"
#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

std::optional<std::string> Decode(std::string_view asset) {
    try {
        return JCManager::BytesDecrypt(asset);
    } catch (const ConfigCryptoError&) {
        return std::nullopt;  // a broken cipher or gzip stream: the documented refusal
    }
}

// The table of `json`, written out; nothing when it does not map.
std::optional<std::string> TableText(std::string_view json, const ConfigTableType& type) {
    std::string padded(json);
    padded.append(eng::json::kReadPadding, '\0');
    auto mapped = JCBase::ToObjectPadded(std::string_view(padded.data(), json.size()), type);
    if (!mapped) {
        return std::nullopt;
    }
    fuzz::Check(mapped->table != nullptr, "a mapped table is never null");
    return JCBase::ToJson(*mapped->table);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [mode, rest] = fuzz::SplitMode(data, size);
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    std::optional<std::string> json;
    switch (mode % 3) {
        case 0:
            json = Decode(text);
            break;
        case 1: {
            if (text.empty()) {
                return 0;
            }
            const ConfigCipherSettings& settings = JCManager::CipherSettings();
            std::string head = settings.fileHead;
            std::string asset = JCManager::EncodeAsset("x").substr(0, head.size());  // the scrambled header
            asset += JCManager::AESEncrypt(text, settings.password);
            json = Decode(asset);
            break;
        }
        case 2: {
            json = Decode(JCManager::EncodeAsset(text));
            fuzz::Check(json == text, "a packed asset decodes to its JSON");
            break;
        }
    }
    if (!json) {
        return 0;
    }
    static const ConfigTableType type = ConfigTableType::Of<fuzz::FuzzTable>("Fuzz.FuzzTable");
    std::optional<std::string> first = TableText(*json, type);
    if (!first || first->empty()) {
        return 0;
    }
    std::optional<std::string> again = TableText(*first, type);
    fuzz::Check(again.has_value(), "a written table maps again");
    fuzz::Check(*again == *first, "a written table maps to the same table");
    return 0;
}
