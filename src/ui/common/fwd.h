// Forward declarations of the common presentation layer's types, for headers that only name them.
#pragma once

#include <cstdint>

namespace wendle {

class GameObjectPool;
class GameObjectPoolMgr;
class GameobjectIconManager;
class LanguageTable;
enum class LanguageType : int32_t;
class Localization;
class ResObject;
class ResourceManager;
class Sprite;
class TextAsset;
class Texture;

namespace Assets::Plugins::Common::Resource {
class GameObjectPool;
}  // namespace Assets::Plugins::Common::Resource

}  // namespace wendle
