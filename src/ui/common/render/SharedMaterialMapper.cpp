// Keyed material copies.
#include "ui/common/render/SharedMaterialMapper.h"

#include "engine/core/GlobalState.h"
#include "util/game/UtilityScene.h"

namespace wendle {

namespace {
// Hands out one material copy per pair of source material and text key, so users of the same pair
// get the same object. The methods work on one process-wide state: a map for look-ups, and a list
// of the copies made here, which decides what a clear destroys. Materials added from outside enter
// only the map.
struct State {
    SharedMaterialMapper::MatDict matDict;
    std::vector<eng::MaterialPtr> createMaterials;  // made here, in order of creation
};
}  // namespace

bool SharedMaterialMapper::GetOrCreateMat(const eng::MaterialPtr& orgMat, std::string_view key, eng::MaterialPtr& mat) {
    mat = nullptr;
    if (!eng::Alive(orgMat) || key.empty()) {
        return false;
    }
    State& s = eng::Global<State>();
    KeyMap& keys = s.matDict[orgMat->GetInstanceID()];
    // An entry whose material was destroyed still counts as found: the caller gets none and false,
    // and no new copy takes its place.
    if (auto it = keys.find(std::string(key)); it != keys.end()) {
        mat = eng::Alive(it->second) ? it->second : nullptr;
        return false;
    }
    eng::MaterialPtr copy = eng::Material::Copy(*orgMat);
    copy->SetNeverSaved(true);
    keys.emplace(std::string(key), copy);
    s.createMaterials.push_back(copy);
    mat = std::move(copy);
    return true;
}

eng::MaterialPtr SharedMaterialMapper::GetMat(const eng::MaterialPtr& orgMat, std::string_view key) {
    if (!eng::Alive(orgMat) || key.empty()) {
        return nullptr;
    }
    // Searched with find rather than an index, so a query leaves no empty entry behind.
    const MatDict& dict = eng::Global<State>().matDict;
    auto it = dict.find(orgMat->GetInstanceID());
    if (it == dict.end()) {
        return nullptr;
    }
    auto k = it->second.find(std::string(key));
    return k != it->second.end() && eng::Alive(k->second) ? k->second : nullptr;
}

void SharedMaterialMapper::AddMat(const eng::MaterialPtr& orgMat, std::string_view key, eng::MaterialPtr newMat) {
    if (!eng::Alive(orgMat) || key.empty()) {
        return;
    }
    eng::Global<State>().matDict[orgMat->GetInstanceID()][std::string(key)] = std::move(newMat);
}

void SharedMaterialMapper::Clear() {
    State& s = eng::Global<State>();
    // A copy that AddMat has since replaced in the map is still in this list, so it is destroyed
    // here too.
    for (const eng::MaterialPtr& m : s.createMaterials) {
        Utility::DestroyImmediate(m.get());
    }
    s.createMaterials.clear();
    s.matDict.clear();
}

const SharedMaterialMapper::MatDict& SharedMaterialMapper::_matDict() { return eng::Global<State>().matDict; }

const std::vector<eng::MaterialPtr>& SharedMaterialMapper::_createMaterials() {
    return eng::Global<State>().createMaterials;
}

}  // namespace wendle
