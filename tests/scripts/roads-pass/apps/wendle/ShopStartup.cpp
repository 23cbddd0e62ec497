// The shop's scene, built by the program's start-up before any road runs.
#include "ShopStartup.h"
void BuildShop(eng::SceneObject& holder) { holder.AddComponent<ShopMap>(); }
