// The shop's scene, built before any road runs.
void BuildShop(eng::SceneObject& holder);
