// Build-time check of ui/common/fwd.h: every name it declares is a type of the same kind defined
// by the common presentation layer (a stale or mismatched declaration fails the build here).
#pragma GCC diagnostic error "-Wmismatched-tags"

#include "ui/common/fwd.h"
#include "ui/common/GameobjectIconManager.h"
#include "ui/common/GameObjectPool.h"
#include "ui/common/localization/LanguageTable.h"
#include "ui/common/localization/LanguageType.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/resources/GameObjectPool.h"
#include "ui/common/resources/GameObjectPoolMgr.h"
#include "ui/common/resources/ResObject.h"
#include "ui/common/resources/ResourceManager.h"

namespace {

template <class... T>
constexpr bool kAllDefined = ((sizeof(T) > 0) && ...);

static_assert(kAllDefined<wendle::GameObjectPool, wendle::GameObjectPoolMgr, wendle::GameobjectIconManager,
                          wendle::Assets::Plugins::Common::Resource::GameObjectPool, wendle::LanguageTable,
                          wendle::LanguageType, wendle::Localization, wendle::ResObject, wendle::ResourceManager,
                          wendle::Sprite, wendle::TextAsset, wendle::Texture>);

}  // namespace
