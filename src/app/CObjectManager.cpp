// The registry of managed objects.
#include "app/CObjectManager.h"

#include <stdexcept>

namespace wendle {

CObjectGroup::CObjectGroup(const std::type_info* groupType, CObjectManager* manager)
    : type(groupType), obj_mgr(manager) {
    if (!groupType) {
        throw std::invalid_argument("CObjectGroup param error,type is null.");
    }
}

CObjectManager::~CObjectManager() {
    for (auto& [type, obj] : single_objs) {
        if (obj && obj->obj_mgr == this) {
            obj->obj_mgr = nullptr;
        }
    }
    for (auto& [type, group] : group_objs) {
        for (auto& [name, obj] : group->objs) {
            if (obj && obj->obj_mgr == this) {
                obj->obj_mgr = nullptr;
            }
        }
    }
}

std::shared_ptr<CObject> CObjectManager::CreateSingleT(CObject::Type type) {
    if (!type) {
        return nullptr;
    }
    if (std::shared_ptr<CObject> found = FindSingle(type->id)) {
        return found;
    }
    // The registry makes the class as itself and hands it out as a CObject, or nothing when it
    // cannot be made or is not one.
    std::shared_ptr<CObject> obj = eng::TypeRegistry::Global().Create<CObject>(*type);
    if (!obj) {
        return nullptr;
    }
    Adopt(*obj, {});
    single_objs[type->id] = obj;
    obj->Initialize();
    return obj;
}

std::shared_ptr<CObject> CObjectManager::GetSingleT(CObject::Type type) const {
    return type ? FindSingle(type->id) : nullptr;
}

void CObjectManager::RemoveObject(CObject* obj) {
    if (!obj) {
        return;
    }
    const std::type_index type(typeid(*obj));
    // Only the entries that hold this very object go: a named object of a class never takes
    // the class's single with it.
    if (auto it = single_objs.find(type); it != single_objs.end() && it->second.get() == obj) {
        std::shared_ptr<CObject> keep = std::move(it->second);  // freed after the map is consistent
        single_objs.erase(it);
    }
    if (auto git = group_objs.find(type); git != group_objs.end()) {
        auto& objs = git->second->objs;
        if (auto it = objs.find(obj->obj_name); it != objs.end() && it->second.get() == obj) {
            std::shared_ptr<CObject> keep = std::move(it->second);
            objs.erase(it);
        }
    }
}

std::shared_ptr<CObject> CObjectManager::FindSingle(std::type_index type) const {
    auto it = single_objs.find(type);
    return it == single_objs.end() ? nullptr : it->second;
}

const CObjectGroup* CObjectManager::FindObjGroup(std::type_index type) const {
    auto it = group_objs.find(type);
    return it == group_objs.end() ? nullptr : it->second.get();
}

CObjectGroup& CObjectManager::ObjGroupFor(const std::type_info& type) {
    std::unique_ptr<CObjectGroup>& group = group_objs[std::type_index(type)];
    if (!group) {
        group = std::make_unique<CObjectGroup>(&type, this);
    }
    return *group;
}

void CObjectManager::Adopt(CObject& obj, std::string_view name) {
    obj.obj_id = id_gen++;
    obj.obj_name = std::string(name);
    obj.obj_mgr = this;
}

}  // namespace wendle
