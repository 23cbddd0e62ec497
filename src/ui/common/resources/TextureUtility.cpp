// TextureUtility: TGA by its own decoder, everything else through the engine's picture codec.
#include "ui/common/resources/TextureUtility.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "ui/common/resources/TGALoader.h"

namespace wendle {

// Chooses a decoder by the extension alone, without looking at the bytes, and logs a warning when
// decoding fails. Callers must tell the two failures apart: a bad TGA gives null, any other bad
// picture still gives a texture.
eng::TexturePtr TextureUtility::LoadTexture(std::span<const uint8_t> datas, std::string_view ext) {
    std::string lower(ext);
    for (char& c : lower) {
        // `tolower` is undefined for negative values, which a plain `char` can hold, hence the
        // unsigned cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lower == "tga" || lower == ".tga") {
        auto tex = TGALoader::LoadFromData(datas);
        if (!tex) {
            eng::Logger::Write(eng::LogType::Warning, "TGA picture not decoded: " + tex.error());
            return nullptr;
        }
        return std::move(tex).value();
    }
    auto tex = eng::Texture::Create(1, 1);
    if (auto loaded = tex->LoadImage(datas); !loaded) {
        eng::Logger::Write(eng::LogType::Warning, "picture not decoded: " + loaded.error());
    }
    return tex;
}

}  // namespace wendle
