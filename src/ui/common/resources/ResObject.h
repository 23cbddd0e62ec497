// The engine objects that the resource layer loads and caches: text assets, textures and
// data assets, with the liveness test every holder uses.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Life.h"
#include "engine/scene/fwd.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace wendle {

/// Base of every loadable object. An object can be destroyed while others still hold it;
/// from then on it tests as absent (`IsAlive`) through every holder.
class ResObject : public std::enable_shared_from_this<ResObject> {
public:
    virtual ~ResObject() = default;
    ResObject(const ResObject&) = delete;
    ResObject& operator=(const ResObject&) = delete;

    /// The object's name (for loaded assets, the file name without folder and extension).
    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// False once destroyed.
    [[nodiscard]] bool IsAlive() const { return alive_; }
    /// Destroys the object for every holder; its memory goes with the last holder.
    void DestroyObject() { alive_ = false; }

protected:
    ResObject() = default;
    explicit ResObject(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;   // display and debug name
    bool alive_ = true;  // cleared by DestroyObject
};

/// True when `obj` is set and not destroyed.
[[nodiscard]] inline bool IsAlive(const ResObject* obj) { return obj && obj->IsAlive(); }

/// An asset read as bytes or text (UTF-8), as a table, a layout or any data file.
class TextAsset final : public ResObject {
public:
    explicit TextAsset(eng::AssetPtr asset) : ResObject(asset->Name()), asset_(std::move(asset)) {}
    /// A text asset made from bytes at `location`.
    TextAsset(std::string location, std::string bytes)
        : TextAsset(std::make_shared<const eng::Asset>(std::move(location), std::move(bytes))) {}

    [[nodiscard]] std::string_view bytes() const { return asset_->Bytes(); }
    [[nodiscard]] const std::string& text() const { return asset_->Text(); }
    [[nodiscard]] const eng::AssetPtr& asset() const { return asset_; }

private:
    eng::AssetPtr asset_;  // shared, immutable bytes
};

/// A picture as shipped: the encoded PNG or JPEG bytes.
class Texture final : public ResObject {
public:
    /// Encodings a texture can hold.
    enum class Encoding : uint8_t {
        Png,   ///< PNG signature
        Jpeg,  ///< JPEG start-of-image marker
    };

    Texture(eng::AssetPtr asset, Encoding encoding);

    /// The encoding of picture bytes, judged by their signature; false when they are none.
    [[nodiscard]] static bool DetectEncoding(std::string_view bytes, Encoding& encoding);
    /// Width and height from the picture's header (0 x 0 when the header is cut or odd).
    static void ReadSize(std::string_view bytes, Encoding encoding, int& width, int& height);

    [[nodiscard]] std::string_view bytes() const { return asset_->Bytes(); }
    [[nodiscard]] Encoding encoding() const { return encoding_; }
    /// The engine's record of this texture (name and size; the pixels stay encoded).
    [[nodiscard]] const eng::TexturePtr& record() const { return record_; }

private:
    eng::AssetPtr asset_;     // encoded picture
    Encoding encoding_;       // how the bytes are encoded
    eng::TexturePtr record_;  // what the UI sees of it
};

/// A sprite as the resource layer hands it out: the engine's sprite record (a rectangle of a
/// texture) under a resource name.
class Sprite final : public ResObject {
public:
    explicit Sprite(eng::SpritePtr record)
        : ResObject(record ? record->name : std::string()), record_(std::move(record)) {}
    /// What an image shows of it.
    [[nodiscard]] const eng::SpritePtr& record() const { return record_; }

private:
    eng::SpritePtr record_;  // never null for a sprite made from a record
};

/// A scene-object template loaded from a layout asset (a location ending in `kExtension`): an
/// object tree held outside the scene (`eng::Scene::CreateTemplate`) from which
/// `eng::Instantiate` makes copies. The tree is destroyed with the last holder.
class TemplateObject final : public ResObject {
public:
    /// The extension that tells a layout asset from other assets.
    static constexpr std::string_view kExtension = ".layout";

    /// Takes the template whose root is `root`.
    TemplateObject(eng::SceneObject* root, std::string name);
    ~TemplateObject() override;

    /// Parses and builds the layout asset as a template; null (logged) when it is not a layout
    /// or no engine runs.
    [[nodiscard]] static std::shared_ptr<TemplateObject> FromLayout(const eng::Asset& asset);
    /// True for a location of a layout asset.
    [[nodiscard]] static bool IsLayoutLocation(std::string_view location) { return location.ends_with(kExtension); }

    /// The template's root, or null once it is destroyed.
    [[nodiscard]] eng::SceneObject* root() const { return root_.get(); }

private:
    eng::Ref<eng::SceneObject> root_;  // the tree outside the scene
};

/// Base of data assets: objects stored as assets together with their field values.
class ScriptableObject : public ResObject {
protected:
    ScriptableObject() = default;
};

/// A material: what the renderer draws a surface with; here its main texture.
class Material final : public ResObject {
public:
    Material() = default;
    explicit Material(std::string name) : ResObject(std::move(name)) { record.name = this->name(); }

    std::shared_ptr<Texture> mainTexture;  ///< texture drawn on the surface, or none
    eng::Material record;                  ///< the engine's record; its main texture follows `SetMainTexture`

    /// Sets the main texture here and in the record.
    void SetMainTexture(std::shared_ptr<Texture> tex) {
        record.mainTexture = tex ? tex->record() : nullptr;
        mainTexture = std::move(tex);
    }
};

/// The object a package asset is loaded as: a template for a layout asset (null when it cannot
/// be built), a texture for picture bytes, else a text asset; null for a null asset.
[[nodiscard]] std::shared_ptr<ResObject> MakeResObject(const eng::AssetPtr& asset);

}  // namespace wendle
