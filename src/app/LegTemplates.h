#pragma once

#include "platform/Template.h"

// Templates of the one-time effects that legs show. Each plays once and removes itself.
namespace App::Templates {

// Shell pieces where an egg breaks open.
Engine::Template HatchingEggTemplate();
// Sparks where a creature is bounced on.
Engine::Template BounceParticlesTemplate();
// A puff behind a caterpillar that flinches before it retreats, thrown along its facing.
Engine::Template RetreatParticlesTemplate();
// A rising swirl over a goal that is reached.
Engine::Template GoalReachedParticlesTemplate();

}  // namespace App::Templates
