// Forward declarations of the config layer's classes, for headers that only pass them by pointer or reference.
#pragma once

namespace wendle {

class ConfigAssetCodec;
struct ConfigCipherSettings;
struct ConfigTableType;
class ConfigTableTypes;
class JCBase;
class JCManager;
struct JCName;

}  // namespace wendle
