#pragma once

#include "platform/Color.h"
#include "platform/MeshRenderer.h"
#include "platform/Template.h"

namespace Game::Assets {

// The look of a level.
struct Theme {
    // A board cell; its first child is the platform tile, goal face on the opposite side.
    Engine::Template slotTemplate;
    // A wall; carries a Wall component.
    Engine::Template wallTemplate;
    // The ambient effect created at each level start.
    Engine::Template environmentParticles;
    Engine::Color levelButtonColor{1.0f, 1.0f, 1.0f, 1.0f};
    // A sheet of pictures for the background.
    Engine::Material backgroundMaterial;
};

}  // namespace Game::Assets
