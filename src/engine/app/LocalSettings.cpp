// Local key-value settings, persisted atomically.
#include "engine/app/LocalSettings.h"

#include <fcntl.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/Log.h"
#include "engine/json/FlatObject.h"
#include "engine/json/NumberNarrowing.h"

namespace eng {
namespace {

// How many damaged copies are kept beside the file ("settings.json.damaged", "...damaged-2", ...).
constexpr int kDamagedCopies = 100;

// The typed value of one entry's JSON, or none for a form the getters do not give.
std::optional<LocalSettings::Value> TypedValue(const json::FlatValue& entry) {
    // Each setting is an object with a one-letter type tag, such as {"i":7}. Anything else has no
    // typed value, but ParseFile still keeps its raw text.
    if (entry.type != json::ValueType::Object) {
        return std::nullopt;
    }
    auto typed = json::FlatObject::Parse(entry.raw);
    if (!typed) {
        return std::nullopt;
    }
    std::optional<LocalSettings::Value> out;
    // Members with other names or mismatched types are skipped. If several match, the last one
    // decides, even when it is an integer out of range: {"i":3000000000} ends with no value.
    for (const json::FlatValue& v : typed->Members()) {
        if (v.name == "s" && v.type == json::ValueType::Text) {
            out = v.text;
        } else if (v.name == "i" && v.type == json::ValueType::Integer) {
            // An integer beyond `int` is no value a getter could give; the entry keeps it as read.
            out = std::in_range<int>(v.integer) ? std::optional<LocalSettings::Value>(static_cast<int>(v.integer))
                                                : std::nullopt;
        } else if (v.name == "f" && (v.type == json::ValueType::Integer || v.type == json::ValueType::Number)) {
            // A hand-edited file may hold any number: narrowing past float's range is undefined.
            out = json::detail::NarrowFloat(v.number);
        }
    }
    return out;
}

// Moves the damaged file aside under the first free name; the name, or why it could not.
Result<std::string> MoveAside(const std::string& path) {
    // The first name has no number, the second ends in "-2". Only a taken name moves on to the
    // next; any other error ends the search, since it concerns the move and not the name.
    for (int n = 1; n <= kDamagedCopies; ++n) {
        const std::string aside = path + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
        // Never over an earlier copy: the rename fails when the name is taken.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            return aside;
        }
        if (errno != EEXIST) {
            return Fail(std::string(std::strerror(errno)));
        }
    }
    return Fail("every name up to " + path + ".damaged-" + std::to_string(kDamagedCopies) + " is taken");
}

}  // namespace

LocalSettings::LocalSettings(Engine& engine) {
    // Asking for Application first matters: its constructor sets the persistent path and tries to
    // create that folder.
    path_ = (std::filesystem::path(engine.Get<Application>().PersistentDataPath()) / "settings.json").string();
    Load();
    // Registered after Load, and the callback holds `this`, so the object must still exist when
    // the engine quits. This save runs whether or not anything changed.
    engine.OnQuit([this] { Save(); });
}

LocalSettings::~LocalSettings() {
    // Catches changes made after the last successful save. A failed save leaves `dirty_` set, so
    // it is tried once more here.
    if (dirty_) {
        Save();
    }
}

LocalSettings& LocalSettings::Get() { return Engine::CurrentService<LocalSettings>("LocalSettings::Get"); }

Result<LocalSettings::Entries> LocalSettings::ParseFile(std::string_view text) {
    auto root = json::FlatObject::Parse(text);
    if (!root) {
        return Fail(root.error());
    }
    Entries entries;
    for (const json::FlatValue& member : root->Members()) {
        // The raw text is kept beside the typed value, so an entry no getter understands survives
        // a load and a save. Should a name occur twice, the later member wins.
        entries.insert_or_assign(member.name, Entry{TypedValue(member), member.raw});
    }
    return entries;
}

std::string LocalSettings::FormatFile(const Entries& entries) {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    w.StartObject();
    for (const auto& [key, entry] : entries) {
        w.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        // Entries read from the file and not set since are written back exactly as they were read.
        // Set clears `raw`, which sends a changed entry to the typed branch below:
        // SetInt("volume", 7) becomes "volume":{"i":7}.
        if (!entry.raw.empty() || !entry.value) {
            w.RawValue(entry.raw.data(), entry.raw.size(), rapidjson::kObjectType);
            continue;
        }
        w.StartObject();
        if (auto* s = std::get_if<std::string>(&*entry.value)) {
            w.Key("s");
            w.String(s->data(), static_cast<rapidjson::SizeType>(s->size()));
        } else if (auto* i = std::get_if<int>(&*entry.value)) {
            w.Key("i");
            w.Int(*i);
        } else {
            const float f = std::get<float>(*entry.value);
            w.Key("f");
            // JSON has no NaN or infinity and the writer refuses them by default, which would
            // leave the key without a value; 0 is stored instead.
            w.Double(std::isfinite(f) ? static_cast<double>(f) : 0.0);
        }
        w.EndObject();
    }
    w.EndObject();
    return std::string(buf.GetString(), buf.GetSize());
}

void LocalSettings::Load() {
    auto text = Files::ReadRegular(path_, kMaxFileBytes);
    if (!text) {
        // Missing and TooLarge leave saving allowed, the second only once the file has been moved
        // aside. The other two kinds set `blocked_`, because a save would replace something whose
        // contents were never seen.
        switch (text.error().kind) {
            case Files::ReadError::Missing:
                return;  // first run
            case Files::ReadError::TooLarge:
                break;  // no settings file is that large: damaged
            case Files::ReadError::NotRegular:
            case Files::ReadError::Unreadable:
                blocked_ = text.error().text;
                Logger::Write(LogType::Error,
                              "local settings are not read and will not be saved: " + text.error().text);
                return;
        }
    }
    // A file that was too large has no text to parse, so its read error is carried on as a parse
    // failure and both take the same path below.
    auto entries = text ? ParseFile(*text) : Result<Entries>(Fail(text.error().text));
    if (entries) {
        values_ = std::move(entries).value();
        return;
    }
    // Keep the damaged file aside instead of overwriting it on the next save.
    auto aside = MoveAside(path_);
    if (aside) {
        Logger::Write(LogType::Error, "local settings file is damaged; kept as " + *aside);
        // The settings stay empty and `blocked_` stays unset, so the next save starts a new file
        // at the old path.
        return;
    }
    blocked_ = path_ + " is damaged and could not be moved aside (" + aside.error() + ")";
    Logger::Write(LogType::Error, "local settings file is damaged and could not be moved aside (" + aside.error() +
                                      "); it is left as it is and will not be saved over");
}

bool LocalSettings::Save() {
    // `blocked_` is set only by Load and never cleared, so every save of this object fails once it
    // is set. Values can still be read and changed in memory.
    if (!blocked_.empty()) {
        Logger::Write(LogType::Error, "local settings are not saved: " + blocked_);
        return false;
    }
    if (Status written = Files::WriteAtomic(path_, FormatFile(values_)); !written) {
        Logger::Write(LogType::Error, "cannot save local settings: " + written.error());
        return false;
    }
    // Cleared only after the file is in place; both failure returns above keep the changes marked
    // as unsaved.
    dirty_ = false;
    return true;
}

std::string LocalSettings::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it != values_.end() && it->second.value) {
        // The stored type must match exactly; nothing is converted. A key set with SetInt gives
        // `def` here, as does one whose entry has no typed value.
        if (auto* s = std::get_if<std::string>(&*it->second.value)) {
            return *s;
        }
    }
    return std::string(def);
}

int LocalSettings::GetInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it != values_.end() && it->second.value) {
        if (auto* i = std::get_if<int>(&*it->second.value)) {
            return *i;
        }
    }
    return def;
}

float LocalSettings::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it != values_.end() && it->second.value) {
        // An int is not widened: after SetInt("x", 3), GetFloat("x", 1.5f) returns 1.5.
        if (auto* f = std::get_if<float>(&*it->second.value)) {
            return *f;
        }
    }
    return def;
}

void LocalSettings::Set(std::string_view key, Value value) {
    // Replaces the whole entry, so a key may change type. The empty `raw` is essential: with the
    // old text left in, FormatFile would write the old value again.
    values_.insert_or_assign(std::string(key), Entry{std::move(value), {}});
    dirty_ = true;
}

void LocalSettings::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void LocalSettings::SetInt(std::string_view key, int value) { Set(key, value); }

void LocalSettings::SetFloat(std::string_view key, float value) { Set(key, value); }

bool LocalSettings::HasKey(std::string_view key) const {
    auto it = values_.find(key);
    // An entry kept only as raw text counts as absent, in line with the getters, although it is
    // still written on save.
    return it != values_.end() && it->second.value.has_value();
}

void LocalSettings::DeleteKey(std::string_view key) {
    // Also removes entries that HasKey reports as absent. Deleting an unknown key does not mark
    // the settings as changed.
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void LocalSettings::DeleteAll() {
    // Drops the entries kept only as raw text too, so the next save writes an empty object.
    values_.clear();
    dirty_ = true;
}

}  // namespace eng
