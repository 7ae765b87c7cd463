#pragma once

#include <vector>

#include "board/CharacterType.h"
#include "board/Theme.h"
#include "platform/Template.h"

// The templates of the board: cells, walls, eggs and the nine creature kinds. Placeholder
// looks from the generated mesh catalogue, one shape and colour per kind.
namespace App::Templates {

// A cell: a Slot on the root; the first child is the platform tile, a flat box. The Slot builds
// the goal face (GoalFaceTemplate) on the tile's underside when the cell becomes a goal, so
// that a half turn about x shows it; other cells have none.
Engine::Template CellTemplate();
// The goal face with its burrow and rim, a child of the platform tile, lying on its underside.
Engine::Template GoalFaceTemplate();
// A wall along the x axis, with a Wall component whose main object is the visible body.
Engine::Template WallTemplate();
Engine::Template EggTemplate();

Engine::Template SnailTemplate();
Engine::Template SpiderTemplate();
Engine::Template GrasshopperTemplate();
Engine::Template LadybugTemplate();
Engine::Template ButterflyTemplate();
Engine::Template BumblebeeTemplate();
Engine::Template CaterpillarTemplate();
Engine::Template BeetleTemplate();
Engine::Template CockroachTemplate();

// The guidance pointers: a gloved hand whose fingertip glides over the move to make, with a
// fading trail. The hint pointer is golden and sparkles, so a hint reads apart from the tutorial.
Engine::Template TutorialPointerTemplate();
Engine::Template HintPointerTemplate();

// One creature template per kind, indexed by the kind's value (SNAIL first).
std::vector<Engine::Template> CreatureTemplatesPerType();

// The theme of every level until themes are configured.
Game::Assets::Theme DefaultTheme();

}  // namespace App::Templates
