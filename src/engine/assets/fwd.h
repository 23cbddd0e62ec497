// Forward declarations of the asset module's classes and the shared asset pointer, for headers
// that only hold or pass them.
#pragma once

#include <memory>

namespace eng {

class Asset;
class AssetHandle;
class AssetSystem;
class Package;

/// An immutable loaded asset, shared by everyone who holds it.
using AssetPtr = std::shared_ptr<const Asset>;

}  // namespace eng
