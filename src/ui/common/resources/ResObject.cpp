// The loadable engine objects.
#include "ui/common/resources/ResObject.h"

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"

namespace wendle {

TemplateObject::TemplateObject(eng::SceneObject* root, std::string name) : ResObject(std::move(name)), root_(root) {}

TemplateObject::~TemplateObject() {
    // A live root means its scene still runs: the tree goes with the asset.
    if (eng::SceneObject* r = root_.get()) {
        eng::DestroyImmediate(r);
    }
}

std::shared_ptr<TemplateObject> TemplateObject::FromLayout(const eng::Asset& asset) {
    // A parse failure is logged with the asset's location; a null root from the builder is passed
    // on as null without a message here.
    auto tree = eng::ParseLayout(asset.Bytes());
    if (!tree) {
        eng::Logger::Write(eng::LogType::Error, "layout asset '" + asset.Location() + "' dropped: " + tree.error());
        return nullptr;
    }
    eng::SceneObject* root = eng::LayoutBuilder::BuildTemplate(*tree);
    if (!root) {
        return nullptr;
    }
    return std::make_shared<TemplateObject>(root, asset.Name());
}

// The base is initialized first, so the name is read from asset before the pointer is moved into
// asset_.
Texture::Texture(eng::AssetPtr asset, Encoding encoding)
    : ResObject(asset->Name()),
      asset_(std::move(asset)),
      encoding_(encoding),
      record_(std::make_shared<eng::Texture>()) {
    record_->name = name();
    ReadSize(asset_->Bytes(), encoding_, record_->width, record_->height);
}

void Texture::ReadSize(std::string_view b, Encoding encoding, int& width, int& height) {
    // Zeroed up front, so every early return below leaves 0 x 0.
    width = height = 0;
    // The step through uint8_t prevents sign extension: where char is signed, byte 0xFF would
    // otherwise become 0xFFFFFFFF.
    auto at = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(b[i])); };
    auto be16 = [&](size_t i) { return static_cast<int>((at(i) << 8) | at(i + 1)); };
    if (encoding == Encoding::Png) {
        // Signature, then the IHDR chunk: length, "IHDR", width and height as 32-bit big-endian.
        if (b.size() < 24 || b.substr(12, 4) != "IHDR") {
            return;
        }
        // Width fills bytes 16 to 19 and height bytes 20 to 23, hence the 24-byte minimum. Bytes
        // 00 00 02 80 give 640.
        const uint32_t w = (at(16) << 24) | (at(17) << 16) | (at(18) << 8) | at(19);
        const uint32_t h = (at(20) << 24) | (at(21) << 16) | (at(22) << 8) | at(23);
        if (w > 0 && h > 0 && w <= 65535 && h <= 65535) {  // beyond any texture a phone loads
            width = static_cast<int>(w);
            height = static_cast<int>(h);
        }
        return;
    }
    // JPEG: walk the marker segments to the first start-of-frame, which holds the size.
    size_t i = 2;
    // Four bytes are needed for each step: 0xFF, the marker and the two-byte segment length.
    while (i + 4 <= b.size()) {
        if (at(i) != 0xFF) {
            return;
        }
        const uint32_t marker = at(i + 1);
        if (marker == 0xFF) {
            ++i;  // fill byte
            continue;
        }
        if ((marker >= 0xD0 && marker <= 0xD9) || marker == 0x01) {
            i += 2;  // markers without a segment
            continue;
        }
        const int len = be16(i + 2);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (len < 2) {
            return;
        }
        // C4, C8 and CC lie in the same range but do not start a frame: they are Huffman tables, a
        // reserved marker and arithmetic coding conditioning.
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            // Height is at i + 5 and width at i + 7, after the length and the precision byte, so
            // bytes up to i + 8 must exist.
            if (i + 9 > b.size()) {
                return;
            }
            height = be16(i + 5);
            width = be16(i + 7);
            return;
        }
        // Moves past the marker and its segment: at i = 2 with length 16, the next marker is at
        // 20.
        i += 2 + static_cast<size_t>(len);
    }
}

bool Texture::DetectEncoding(std::string_view bytes, Encoding& encoding) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1A\n", 8);
    // On input shorter than eight bytes substr returns what there is, and the comparison simply
    // fails.
    if (bytes.substr(0, kPng.size()) == kPng) {
        encoding = Encoding::Png;
        return true;
    }
    if (bytes.size() >= 3 && static_cast<uint8_t>(bytes[0]) == 0xFF && static_cast<uint8_t>(bytes[1]) == 0xD8 &&
        static_cast<uint8_t>(bytes[2]) == 0xFF) {
        encoding = Encoding::Jpeg;
        return true;
    }
    // The output argument is left untouched here, so callers may read it only after a true result.
    return false;
}

std::shared_ptr<ResObject> MakeResObject(const eng::AssetPtr& asset) {
    if (!asset) {
        return nullptr;
    }
    // The location decides before the content does: a layout that cannot be built gives null and
    // does not fall back to a text asset.
    if (TemplateObject::IsLayoutLocation(asset->Location())) {
        return TemplateObject::FromLayout(*asset);
    }
    Texture::Encoding enc;
    if (Texture::DetectEncoding(asset->Bytes(), enc)) {
        return std::make_shared<Texture>(asset, enc);
    }
    return std::make_shared<TextAsset>(asset);
}

}  // namespace wendle
