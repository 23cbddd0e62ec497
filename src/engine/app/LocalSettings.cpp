// Local key-value settings, persisted atomically.
#include "engine/app/LocalSettings.h"

#include <cmath>
#include <filesystem>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/Log.h"
#include "engine/json/FlatObject.h"
#include "engine/json/NumberNarrowing.h"

namespace eng {

LocalSettings::LocalSettings(Engine& engine) {
    path_ = (std::filesystem::path(engine.Get<Application>().persistentDataPath()) / "settings.json").string();
    Load();
    engine.OnQuit([this] { Save(); });
}

LocalSettings::~LocalSettings() {
    if (dirty_) {
        Save();
    }
}

LocalSettings& LocalSettings::Get() { return Engine::CurrentService<LocalSettings>("LocalSettings::Get"); }

void LocalSettings::Load() {
    auto text = Files::ReadAll(path_);
    if (!text) {
        return;  // first run
    }
    auto root = json::FlatObject::Parse(*text);
    if (!root) {
        // Keep the damaged file aside instead of overwriting it on the next save.
        std::error_code ec;
        std::filesystem::rename(path_, path_ + ".damaged", ec);
        Logger::Write(LogType::Error, "local settings file is damaged; kept as " + path_ + ".damaged");
        return;
    }
    // Each value is an object {"s": text} / {"i": int} / {"f": float}, so types survive a reload.
    for (const json::FlatValue& entry : root->Members()) {
        if (entry.type != json::ValueType::Object) {
            continue;
        }
        auto typed = json::FlatObject::Parse(entry.raw);
        if (!typed) {
            continue;
        }
        for (const json::FlatValue& v : typed->Members()) {
            if (v.name == "s" && v.type == json::ValueType::Text) {
                values_[entry.name] = v.text;
            } else if (v.name == "i" && v.type == json::ValueType::Integer) {
                values_[entry.name] = static_cast<int>(v.integer);
            } else if (v.name == "f" && (v.type == json::ValueType::Integer || v.type == json::ValueType::Number)) {
                // A hand-edited file may hold any number: narrowing past float's range is undefined.
                values_[entry.name] = json::detail::NarrowFloat(v.number);
            }
        }
    }
}

bool LocalSettings::Save() {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    w.StartObject();
    for (const auto& [key, value] : values_) {
        w.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        w.StartObject();
        if (auto* s = std::get_if<std::string>(&value)) {
            w.Key("s");
            w.String(s->data(), static_cast<rapidjson::SizeType>(s->size()));
        } else if (auto* i = std::get_if<int>(&value)) {
            w.Key("i");
            w.Int(*i);
        } else {
            float f = std::get<float>(value);
            w.Key("f");
            w.Double(std::isfinite(f) ? static_cast<double>(f) : 0.0);
        }
        w.EndObject();
    }
    w.EndObject();
    if (Status written = Files::WriteAtomic(path_, std::string_view(buf.GetString(), buf.GetSize())); !written) {
        Logger::Write(LogType::Error, "cannot save local settings: " + written.error());
        return false;
    }
    dirty_ = false;
    return true;
}

std::string LocalSettings::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (auto* s = std::get_if<std::string>(&it->second)) {
            return *s;
        }
    }
    return std::string(def);
}

int LocalSettings::GetInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (auto* i = std::get_if<int>(&it->second)) {
            return *i;
        }
    }
    return def;
}

float LocalSettings::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (auto* f = std::get_if<float>(&it->second)) {
            return *f;
        }
    }
    return def;
}

void LocalSettings::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
    dirty_ = true;
}

void LocalSettings::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), Value(value));
    dirty_ = true;
}

void LocalSettings::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), Value(value));
    dirty_ = true;
}

bool LocalSettings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void LocalSettings::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void LocalSettings::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

}  // namespace eng
