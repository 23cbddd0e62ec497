// Local key-value settings of the player (options, flags, cached values), persisted atomically.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Engine.h"

namespace eng {

/// String, integer and float values by key, kept in "settings.json" in the persistent data
/// folder. Loaded on first use; `Save` writes the file atomically (the engine also saves on
/// quit). A getter of the wrong type gives the default.
class LocalSettings final : public Service {
public:
    explicit LocalSettings(Engine& engine);
    ~LocalSettings() override;

    /// The current engine's settings.
    [[nodiscard]] static LocalSettings& Get();

    [[nodiscard]] std::string GetString(std::string_view key, std::string_view def = {}) const;
    [[nodiscard]] int GetInt(std::string_view key, int def = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float def = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Writes the settings file; false when it could not be written (logged).
    bool Save();

    [[nodiscard]] const std::string& FilePath() const { return path_; }

private:
    using Value = std::variant<std::string, int, float>;
    void Load();

    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace eng
