// The registry of config tables: the enciphered asset format, the load at login, and table access.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "config/ConfigCipherSettings.h"
#include "config/ConfigTableTypes.h"
#include "config/JCBase.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Package.h"
#include "engine/core/TypeName.h"
#include "engine/routine/Routine.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// A failure of the config asset cipher or of its compressed stream ("密文不得为空", a bad
/// padding, a broken gzip stream).
class ConfigCryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A config file could not be read or replaced by the tool operations.
class ConfigFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
        if (const ConfigTableType* type = ConfigTableTypes::Find(typeid(T))) {
            (void)AddConfig(textAsset, *type);
        } else {
            LogNoClass(eng::SimpleTypeName<T>());
        }
    }

    /// The table of class T: the cached one, else its raw asset parsed now; null (logged "Get
    /// Config null : ") when there is neither.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetConfig() {
        const ConfigTableType* type = ConfigTableTypes::Find(typeid(T));
        return std::dynamic_pointer_cast<T>(GetConfig(type, eng::SimpleTypeName<T>()));
    }
    /// Untyped form: `type` may be null (a class never entered); `name` is then logged.
    [[nodiscard]] std::shared_ptr<JCBase> GetConfig(const ConfigTableType* type, std::string_view name);

    /// The login load: clears the previous tables, requests every asset of the config bundle
    /// from `package`, sorts them (core tables parsed, "version" read, others kept raw) with
    /// a pause after every eighth core table, and sets `LoadCompleted`.
    eng::Routine LoadAllConfig(eng::Package* package);
    /// Forgets every parsed table and raw asset and releases the asset request.
    void ClearAllConfig();

    /// Header check, decipher, decompress: the UTF-8 JSON bytes, or nothing (logged) for empty
    /// input or a wrong header. A broken cipher or gzip stream raises ConfigCryptoError.
    [[nodiscard]] static std::optional<std::string> BytesDecrypt(std::string_view bytes);
    /// As BytesDecrypt, decoding into `out` followed by `padding` zero bytes (for a parser
    /// that reads ahead); the JSON's length, or nothing (logged) as BytesDecrypt.
    [[nodiscard]] static std::optional<size_t> BytesDecryptPadded(std::string_view bytes, size_t padding,
                                                                  std::string& out);
    /// AES-256-CBC decipher with the key derived from `decryptKey`; raises ConfigCryptoError
    /// ("密文不得为空", "密钥不得为空", or the cipher's own error).
    [[nodiscard]] static std::string AESDecrypt(std::string_view decryptByte, std::string_view decryptKey);
    /// AES-256-CBC encipher with PKCS#7 padding; raises ConfigCryptoError ("明文不得为空", "密钥不得为空").
    [[nodiscard]] static std::string AESEncrypt(std::string_view encryptByte, std::string_view encryptKey);
    /// The asset form of plain bytes: scrambled header, then the enciphered gzip stream.
    [[nodiscard]] static std::string EncodeAsset(std::string_view plain);
    /// True when `bytes` starts with the scrambled header word.
    [[nodiscard]] static bool HasAssetHeader(std::string_view bytes);
    /// Tool: turns a plain file into an asset in place; an asset or a missing file is left
    /// alone. The new contents replace the file atomically. Errors are logged and raised.
    static void FileEncrypt(const std::string& filePath);
    /// Tool: turns an asset back into its plain bytes in place; other files are left alone.
    static void FileDecrypt(const std::string& filePath);

    /// The format constants (header word, password, salt, IV, header step).
    [[nodiscard]] static const ConfigCipherSettings& CipherSettings();
    /// Replaces them; the cached key is derived again on next use.
    static void SetCipherSettings(ConfigCipherSettings settings);

    /// Number of parsed tables held.
    [[nodiscard]] size_t ParsedCount() const { return _configs.size(); }
    /// Number of raw assets held (tables not parsed yet, and other files of the bundle).
    [[nodiscard]] size_t RawCount() const { return _configAssets.size(); }
    /// The raw asset kept under `key`, or null.
    [[nodiscard]] eng::AssetPtr RawAsset(std::string_view key) const;
    /// Core tables of the last load that no registered class could take.
    [[nodiscard]] size_t SkippedCoreCount() const { return skippedCore_; }

    std::string ConfigVersion;   ///< version text of the last load's "version" asset; empty before
    bool LoadCompleted = false;  ///< false while a load runs, true after its last step

private:
    void LogNoClass(std::string_view name);

    std::unordered_map<std::string, eng::AssetPtr> _configAssets;          // key -> raw asset
    std::unordered_map<std::string, ConfigTableType> _configTypes;         // key -> table class
    std::unordered_map<std::string, std::string> _configTypeNames;         // full class name -> key
    std::unordered_map<std::string, std::shared_ptr<JCBase>> _configs{32};  // full class name -> table
    eng::AssetHandle _originCfgAssets;  // the last load's request; keeps its assets valid
    size_t skippedCore_ = 0;            // core tables without a class in the last load
};

}  // namespace wendle
