// Load-and-clone operations for scene-object templates.
#include "ui/common/resources/ResourceManagerExt.h"

#include "engine/scene/Transform.h"

namespace wendle {

// Every path here asks `ResourceManager::Load` for the template and hands back a clone, so pose
// and scale changes land on the copy and not on the loaded object. A null template falls through
// as a null result. The overloads that take a scale all end in the one with a rotation, while the
// key-only and parent-only ones clone directly and leave the template's own scale alone.
eng::SceneObject* ResourceManagerExt::LoadAndInstantiate(std::string_view resKey) {
    eng::SceneObject* tmpl = ResourceManager::Load(resKey);
    return tmpl ? eng::Instantiate(*tmpl) : nullptr;
}

eng::SceneObject* ResourceManagerExt::LoadAndInstantiate(std::string_view resKey, eng::Vector3 pos,
                                                         eng::Vector3 scale) {
    return LoadAndInstantiate(resKey, pos, scale, eng::Quaternion::Identity());
}

eng::SceneObject* ResourceManagerExt::LoadAndInstantiate(std::string_view resKey, eng::Vector3 pos, eng::Vector3 scale,
                                                         eng::Quaternion rot) {
    eng::SceneObject* tmpl = ResourceManager::Load(resKey);
    eng::SceneObject* copy = tmpl ? eng::Instantiate(*tmpl, pos, rot) : nullptr;
    if (copy) {
        // Instantiate is given a position and a rotation but no scale, hence this separate step
        // once a copy exists.
        copy->transform().SetLocalScale(scale);
    }
    return copy;
}

eng::SceneObject* ResourceManagerExt::LoadAndInstantiate(std::string_view resKey, eng::Transform* parent,
                                                         eng::Vector3 pos, eng::Vector3 scale, eng::Quaternion rot) {
    // Under an unrotated, unscaled parent at x = 10, a `pos` of x = 2 ends at world x = 12.
    eng::SceneObject* copy = LoadAndInstantiate(resKey, pos, scale, rot);
    if (copy) {
        copy->transform().SetParent(parent, false);  // the local values stay: pos and rot now count from the parent
    }
    return copy;
}

eng::SceneObject* ResourceManagerExt::LoadAndInstantiate(std::string_view resKey, eng::Transform* parent) {
    eng::SceneObject* tmpl = ResourceManager::Load(resKey);
    return tmpl ? eng::Instantiate(*tmpl, parent) : nullptr;
}

}  // namespace wendle
