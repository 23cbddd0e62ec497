// The resources built into the application.
#include "ui/common/resources/BuiltinResources.h"

#include <map>

#include "engine/core/GlobalState.h"

namespace wendle {

namespace {

using MakerMap = std::map<std::string, BuiltinResources::Maker, std::less<>>;

// What the application ships: declared at start of the process and kept for it.
MakerMap& Shipped() {
    static MakerMap* shipped = new MakerMap();  // never destroyed: the process may still load at exit
    return *shipped;
}

// The live table: the shipped makers, then whatever was registered since the last reset.
struct Table {
    MakerMap makers = Shipped();
};

MakerMap& Registry() { return eng::Global<Table>().makers; }

}  // namespace

void BuiltinResources::Ship(std::string path, Maker maker) {
    if (!maker) {
        return;
    }
    Shipped()[path] = maker;
    if (eng::HasGlobal<Table>()) {
        Registry()[std::move(path)] = std::move(maker);
    }
}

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
