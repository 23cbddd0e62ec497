// The resources built into the application.
#include "ui/common/resources/BuiltinResources.h"

#include <map>

namespace wendle {

namespace {
std::map<std::string, BuiltinResources::Maker, std::less<>>& Registry() {
    static std::map<std::string, BuiltinResources::Maker, std::less<>> registry;
    return registry;
}
}  // namespace

void BuiltinResources::Register(std::string path, Maker maker) {
    if (!maker) {
        Unregister(path);
        return;
    }
    Registry()[std::move(path)] = std::move(maker);
}

void BuiltinResources::RegisterBytes(std::string path, std::string bytes) {
    auto asset = std::make_shared<const eng::Asset>(path, std::move(bytes));
    Register(std::move(path), [asset] { return MakeResObject(asset); });
}

void BuiltinResources::Unregister(std::string_view path) {
    auto& reg = Registry();
    if (auto it = reg.find(path); it != reg.end()) {
        reg.erase(it);
    }
}

BuiltinResources::Maker BuiltinResources::Find(std::string_view path) {
    auto& reg = Registry();
    auto it = reg.find(path);
    return it == reg.end() ? Maker() : it->second;
}

std::shared_ptr<ResObject> BuiltinResources::Load(std::string_view path) {
    Maker maker = Find(path);
    return maker ? maker() : nullptr;
}

}  // namespace wendle
