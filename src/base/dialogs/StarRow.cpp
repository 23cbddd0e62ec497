// A row of star images grown from its first star.
#include "base/dialogs/StarRow.h"

#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace wendle::star_row {

// Star rows grow here by cloning and have single stars switched on or off. Ensure never removes a
// star, so a caller that needs fewer hides the rest with Show.
void Ensure(std::vector<eng::Ref<eng::Image>>& stars, eng::Image* first, size_t n) {
    if (!first) {
        return;
    }
    if (stars.empty()) {
        stars.emplace_back(first);
    }
    while (stars.size() < n) {
        eng::SceneObject* clone = eng::Instantiate(first->GameObject(), first->transform().parent());
        eng::Image* img = clone ? clone->GetComponent<eng::Image>() : nullptr;
        // Stops here because the row did not grow and the loop would not end; Show ignores indices
        // past the shorter row.
        if (!img) {
            return;
        }
        clone->SetName(first->GameObject().name() + std::to_string(stars.size()));
        stars.emplace_back(img);
    }
}

void Show(const std::vector<eng::Ref<eng::Image>>& stars, size_t i, bool on) {
    if (i < stars.size()) {
        if (eng::Image* img = stars[i].get()) {
            img->GameObject().SetActive(on);
        }
    }
}

}  // namespace wendle::star_row
