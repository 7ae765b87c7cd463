#pragma once

#include "platform/Color.h"
#include "platform/Template.h"

namespace App::Templates {

// A one-time burst of particles that removes its object when done.
struct Burst {
    Engine::Color color;
    int count;
    float speed;  // negative throws backwards
    float size;
    float lifetime;
    float coneAngle;  // about the object's forward axis; 180 throws all around
    float gravity;
    float duration = 0.3f;
};

Engine::Template BurstTemplate(const char* name, Burst burst);

}  // namespace App::Templates
