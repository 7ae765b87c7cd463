#pragma once

#include "platform/Template.h"

// Templates of level play: the marker under a selected creature and the effects of a
// completed level and an undone move.
namespace App::Templates {

// A flat ring under the creature; its scale animation shrinks it away and removes it when the
// selection is dropped.
Engine::Template SelectionMarkerTemplate();
// A burst of confetti that removes itself.
Engine::Template LevelCompletedParticlesTemplate();
// A puff over the cell a creature was taken back from; removes itself.
Engine::Template UndoParticlesTemplate();
// One direction cue: a flat arrow pointing north (+z), white on a dark outline, drawn without
// light so that it reads the same over any tile; its opacity is set by the cues.
Engine::Template DirectionCueTemplate();

}  // namespace App::Templates
