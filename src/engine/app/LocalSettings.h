// Local key-value settings of the player (options, flags, cached values), persisted atomically.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/fwd.h"
#include "engine/core/Result.h"
#include "engine/core/Service.h"

namespace eng {

/// String, integer and float values by key, kept in "settings.json" in the persistent data
/// folder. Loaded on first use; `Save` writes the file atomically (the engine also saves on
/// quit). A getter of the wrong type gives the default. What the file holds that this client
/// does not read (another form of entry, an integer beyond `int`, a number beyond `float`) is
/// written back as it was read until code sets that key. A damaged file is moved aside under a
/// name of its own and never written over; a file that is not a regular file is never read.
class LocalSettings final : public Service {
public:
    /// A value as the getters give it.
    using Value = std::variant<std::string, int, float>;

    /// One entry of the file.
    struct Entry {
        std::optional<Value> value;  ///< the typed value; none for an entry of a form the getters do not give
        std::string raw;             ///< the entry's JSON as read; empty once code has set it
        bool operator==(const Entry&) const = default;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    /// Largest settings file read.
    static constexpr size_t kMaxFileBytes = size_t{16} << 20;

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
    /// True when the key holds a value a getter gives.
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Writes the settings file; false when it could not be written, or must not be (a file
    /// left in place because it could not be moved aside, or one that is not a regular file).
    /// Every refusal is logged.
    bool Save();

    [[nodiscard]] const std::string& FilePath() const { return path_; }

    /// The entries of a settings file's text: each value is an object {"s": text}, {"i": int}
    /// or {"f": number} (the last of these members wins); every entry keeps its JSON as read.
    /// Fails when the text is not a JSON object. Pure (fuzzable entry point).
    [[nodiscard]] static Result<Entries> ParseFile(std::string_view text);
    /// The text of a settings file holding `entries`: an entry read and not set since is
    /// written as it was read. `ParseFile` reads it back to the same entries.
    [[nodiscard]] static std::string FormatFile(const Entries& entries);

private:
    void Load();
    void Set(std::string_view key, Value value);

    std::string path_;
    Entries values_;
    bool dirty_ = false;
    std::string blocked_;  ///< why the file must not be written over; empty when it may be
};

}  // namespace eng
