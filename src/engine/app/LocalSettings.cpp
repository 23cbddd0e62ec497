// Local key-value settings, persisted atomically.
#include "engine/app/LocalSettings.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <simdjson.h>

#include <cmath>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/Log.h"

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

LocalSettings& LocalSettings::Get() {
    return Engine::CurrentService<LocalSettings>("LocalSettings::Get");
}

void LocalSettings::Load() {
    auto text = Files::ReadAll(path_);
    if (!text) {
        return;  // first run
    }
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(*text).get(root) != simdjson::SUCCESS || !root.is_object()) {
        // Keep the damaged file aside instead of overwriting it on the next save.
        std::error_code ec;
        std::filesystem::rename(path_, path_ + ".damaged", ec);
        Logger::Write(LogType::Error, "local settings file is damaged; kept as " + path_ + ".damaged");
        return;
    }
    // Each value is an object {"s": text} / {"i": int} / {"f": float}, so types survive a reload.
    for (auto [key, value] : root.get_object()) {
        simdjson::dom::object obj;
        if (value.get(obj) != simdjson::SUCCESS) {
            continue;
        }
        for (auto [tag, v] : obj) {
            if (tag == "s" && v.is_string()) {
                values_[std::string(key)] = std::string(v.get_string().value());
            } else if (tag == "i" && v.is_int64()) {
                values_[std::string(key)] = static_cast<int>(v.get_int64().value());
            } else if (tag == "f" && v.is_number()) {
                values_[std::string(key)] = static_cast<float>(v.get_double().value());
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
    std::string error;
    if (!Files::WriteAtomic(path_, std::string_view(buf.GetString(), buf.GetSize()), &error)) {
        Logger::Write(LogType::Error, "cannot save local settings: " + error);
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

bool LocalSettings::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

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
