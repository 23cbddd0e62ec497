// Build-time check of config/fwd.h: every name it declares is a class of the same kind defined
// by the config layer (a stale or mismatched declaration fails the build here).
#pragma GCC diagnostic error "-Wmismatched-tags"

#include "config/ConfigAssetCodec.h"
#include "config/ConfigCipherSettings.h"
#include "config/ConfigTableTypes.h"
#include "config/fwd.h"
#include "config/JCBase.h"
#include "config/JCManager.h"

namespace {

template <class... T>
constexpr bool kAllDefined = ((sizeof(T) > 0) && ...);

static_assert(kAllDefined<wendle::ConfigAssetCodec, wendle::ConfigCipherSettings, wendle::ConfigTableType,
                          wendle::ConfigTableTypes, wendle::JCBase, wendle::JCManager>);

}  // namespace
