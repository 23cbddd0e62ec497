// The registry of config tables: the load at login and table access (the asset format is ConfigAssetCodec's).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "config/ConfigAssetCodec.h"
#include "config/ConfigLoadSettings.h"
#include "config/fwd.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/fwd.h"
#include "engine/core/TypeName.h"
#include "engine/routine/fwd.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// One row of the table registry: the asset name, the class name, and whether the login
/// load parses it at once.
struct ConfigRegistryRow {
    std::string_view key;        ///< asset name ("slg_hero")
    std::string_view className;  ///< full class name ("Halvane.JCSlgHero")
    bool core;                   ///< parsed during the load at login
};

/// Owns every config table for the process. The login load (`LoadAllConfig`) reads the
/// config bundle in one request, parses the 17 core tables at once and keeps the others as
/// raw assets; `GetConfig<T>` parses a kept table on its first request. One bad asset loses
/// only its own table.
class JCManager : public Singleton<JCManager>, public AutoCreateSingletonAttribute {
public:
    /// The asset holding the config version.
    static constexpr std::string_view kVersionAsset = "version";
    /// Core tables parsed after this many get a one-frame pause.
    static constexpr int kCoreBatch = 8;

    JCManager();
    ~JCManager() override;

    /// The 113 registry rows in registry order (`_cfgTypes`).
    [[nodiscard]] static std::span<const ConfigRegistryRow> CfgTypes();
    /// True for the 17 table names the login load parses at once.
    [[nodiscard]] static bool IsCoreTable(std::string_view name);

    /// Builds the registry maps from `CfgTypes` through `ConfigTableTypes`.
    void Initialize() override;
    /// Enters one registry row; a row without a class is logged and left out (first row wins).
    void _AddConfigTypes(std::string_view cfgName, const ConfigTableType* type);

    /// Parses a raw asset into a new table of class `type`, runs `UpdateData`, caches it.
    /// Null (logged) when the asset is empty or does not decode and map.
    std::shared_ptr<JCBase> AddConfig(const eng::AssetPtr& ta, const ConfigTableType& type);
    /// The same for table class T (which must be entered in `ConfigTableTypes`).
    template <class T>
    void AddConfig(const eng::AssetPtr& textAsset) {
        if (const ConfigTableType* type = FindTableType(typeid(T))) {
            (void)AddConfig(textAsset, *type);
        } else {
            LogNoClass(eng::SimpleTypeName<T>());
        }
    }

    /// The table of class T: the cached one, else its raw asset parsed now; null (logged "Get
    /// Config null : ") when there is neither.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetConfig() {
        return std::dynamic_pointer_cast<T>(GetConfig(FindTableType(typeid(T)), eng::SimpleTypeName<T>()));
    }
    /// Untyped form: `type` may be null (a class never entered); `name` is then logged.
    [[nodiscard]] std::shared_ptr<JCBase> GetConfig(const ConfigTableType* type, std::string_view name);

    /// The login load: clears the previous tables, requests every asset of the config bundle
    /// from `package`, sorts them (core tables parsed, "version" read, others kept raw) with
    /// a pause after every eighth core table, and sets `LoadCompleted`. It also pauses whenever
    /// it has spent the frame budget of `LoadSettings()` in a frame, inside a table too: a
    /// table is decoded, parsed, mapped (in parts) and prepared in separate steps.
    eng::Routine LoadAllConfig(eng::Package* package);
    /// How the load spreads its work over frames.
    [[nodiscard]] const ConfigLoadSettings& LoadSettings() const { return loadSettings_; }
    /// Replaces them; a load that runs takes the new budget at its next frame.
    void SetLoadSettings(ConfigLoadSettings settings) { loadSettings_ = settings; }
    /// Forgets every parsed table and raw asset and releases the asset request.
    void ClearAllConfig();

    // ---- the asset format, as ConfigAssetCodec has it ----

    /// ConfigAssetCodec::BytesDecrypt.
    [[nodiscard]] static std::optional<std::string> BytesDecrypt(std::string_view bytes) {
        return ConfigAssetCodec::BytesDecrypt(bytes);
    }
    /// ConfigAssetCodec::BytesDecryptPadded.
    [[nodiscard]] static std::optional<size_t> BytesDecryptPadded(std::string_view bytes, size_t padding,
                                                                  std::string& out) {
        return ConfigAssetCodec::BytesDecryptPadded(bytes, padding, out);
    }
    /// ConfigAssetCodec::AESDecrypt.
    [[nodiscard]] static std::string AESDecrypt(std::string_view decryptByte, std::string_view decryptKey) {
        return ConfigAssetCodec::AESDecrypt(decryptByte, decryptKey);
    }
    /// ConfigAssetCodec::AESEncrypt.
    [[nodiscard]] static std::string AESEncrypt(std::string_view encryptByte, std::string_view encryptKey) {
        return ConfigAssetCodec::AESEncrypt(encryptByte, encryptKey);
    }
    /// ConfigAssetCodec::EncodeAsset.
    [[nodiscard]] static std::string EncodeAsset(std::string_view plain) {
        return ConfigAssetCodec::EncodeAsset(plain);
    }
    /// ConfigAssetCodec::HasAssetHeader.
    [[nodiscard]] static bool HasAssetHeader(std::string_view bytes) { return ConfigAssetCodec::HasAssetHeader(bytes); }
    /// ConfigAssetCodec::FileEncrypt.
    static void FileEncrypt(const std::string& filePath) { ConfigAssetCodec::FileEncrypt(filePath); }
    /// ConfigAssetCodec::FileDecrypt.
    static void FileDecrypt(const std::string& filePath) { ConfigAssetCodec::FileDecrypt(filePath); }
    /// ConfigAssetCodec::CipherSettings.
    [[nodiscard]] static const ConfigCipherSettings& CipherSettings() { return ConfigAssetCodec::CipherSettings(); }
    /// ConfigAssetCodec::SetCipherSettings.
    static void SetCipherSettings(ConfigCipherSettings settings) {
        ConfigAssetCodec::SetCipherSettings(std::move(settings));
    }

    // ---- random player names ----

    /// The name file of each device language group.
    static constexpr std::string_view kNameFileZhCN = "Assets/ArtResources/Configs/JsonConfig/name_zh_CN.json";
    static constexpr std::string_view kNameFileZhTW = "Assets/ArtResources/Configs/JsonConfig/name_zh_TW.json";
    static constexpr std::string_view kNameFileEnUS = "Assets/ArtResources/Configs/JsonConfig/name_en_US.json";

    /// Starts the asynchronous load of the name file of the device's system language (through
    /// `ItemLookups::GetSystemLanguage`) from the default asset package, unless the name table is
    /// loaded or a load is pending. A load that fails is not retried.
    void LoadNameCfg();
    /// A random player name; "" (starting `LoadNameCfg`) while the name table is not loaded.
    [[nodiscard]] std::string GetRandomName();

    /// Number of parsed tables held.
    [[nodiscard]] size_t ParsedCount() const;
    /// Number of raw assets held (tables not parsed yet, and other files of the bundle).
    [[nodiscard]] size_t RawCount() const;
    /// The raw asset kept under `key`, or null.
    [[nodiscard]] eng::AssetPtr RawAsset(std::string_view key) const;
    /// Core tables of the last load that no registered class could take.
    [[nodiscard]] size_t SkippedCoreCount() const { return skippedCore_; }

    std::shared_ptr<JCName> _nameCfg;             ///< the random-name table; null until loaded
    std::optional<eng::AssetHandle> _nameHandle;  ///< the pending name-file request; none when none is pending
    std::string ConfigVersion;                    ///< version text of the last load's "version" asset; empty before
    bool LoadCompleted = false;                   ///< false while a load runs, true after its last step

private:
    struct Tables;

    /// The class entered in `ConfigTableTypes` for a C++ type, or null.
    [[nodiscard]] static const ConfigTableType* FindTableType(const std::type_info& type);
    void LogNoClass(std::string_view name);
    /// Waits for the name-file request, then takes its table.
    eng::Routine WaitNameCfg();
    /// The completion step of the name-file request.
    void OnNameCfgLoaded();

    /// Decodes, parses and maps one asset into a new table of class `type` (null, logged, when
    /// it fails), pausing through `pause` between steps; see LoadAllConfig.
    class TableLoad;
    /// Runs `UpdateData` on a new table and caches it.
    void Enter(const std::shared_ptr<JCBase>& table, const std::string& name);

    std::unique_ptr<Tables> tables_;   // the registry maps, the tables, the raw assets and their request
    ConfigLoadSettings loadSettings_;  // the frame budget of the login load
    size_t skippedCore_ = 0;           // core tables without a class in the last load
    std::shared_ptr<eng::LifeToken> life_ = std::make_shared<eng::LifeToken>();  // stops the name wait with us
};

}  // namespace wendle
