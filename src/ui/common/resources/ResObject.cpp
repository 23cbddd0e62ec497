// The loadable engine objects.
#include "ui/common/resources/ResObject.h"

namespace wendle {

bool Texture::DetectEncoding(std::string_view bytes, Encoding& encoding) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1A\n", 8);
    if (bytes.substr(0, kPng.size()) == kPng) {
        encoding = Encoding::Png;
        return true;
    }
    if (bytes.size() >= 3 && static_cast<uint8_t>(bytes[0]) == 0xFF && static_cast<uint8_t>(bytes[1]) == 0xD8 &&
        static_cast<uint8_t>(bytes[2]) == 0xFF) {
        encoding = Encoding::Jpeg;
        return true;
    }
    return false;
}

std::shared_ptr<ResObject> MakeResObject(const eng::AssetPtr& asset) {
    if (!asset) {
        return nullptr;
    }
    Texture::Encoding enc;
    if (Texture::DetectEncoding(asset->Bytes(), enc)) {
        return std::make_shared<Texture>(asset, enc);
    }
    return std::make_shared<TextAsset>(asset);
}

}  // namespace wendle
