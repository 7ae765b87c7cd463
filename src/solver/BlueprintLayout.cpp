/*
 * Copies platforms, walls, characters and eggs between a level blueprint and the solver's layout,
 * list by list and in the same order, so an index into one side's list names the same item on the
 * other.
 */
#include "solver/BlueprintLayout.h"

namespace Game::Solver {

LevelLayout LayoutOf(const Levels::LevelBlueprint& blueprint) {
    LevelLayout layout;
    for (const auto& p : blueprint.platforms) {
        layout.platforms.push_back({p.x, p.z, p.goal});
    }
    for (const auto& w : blueprint.walls) {
        layout.walls.push_back({w.x1, w.z1, w.x2, w.z2});
    }
    for (const auto& c : blueprint.characters) {
        // The kind crosses as the enum's plain number, which BlueprintOf casts back.
        layout.characters.push_back({c.x, c.z, static_cast<int>(c.type)});
    }
    for (const auto& e : blueprint.eggs) {
        layout.eggs.push_back({e.x, e.z, static_cast<int>(e.characterType)});
    }
    return layout;
}

Levels::LevelBlueprint BlueprintOf(const LevelLayout& layout) {
    Levels::LevelBlueprint blueprint;
    for (const auto& p : layout.platforms) {
        blueprint.platforms.emplace_back(p.x, p.z, p.goal);
    }
    for (const auto& w : layout.walls) {
        blueprint.walls.emplace_back(w.x1, w.z1, w.x2, w.z2);
    }
    for (const auto& c : layout.characters) {
        // `type` must hold a CharacterType number, as LayoutOf writes it; the cast does not check.
        blueprint.characters.emplace_back(c.x, c.z, static_cast<Levels::CharacterType>(c.type));
    }
    for (const auto& e : layout.eggs) {
        blueprint.eggs.emplace_back(e.x, e.z, static_cast<Levels::CharacterType>(e.type));
    }
    return blueprint;
}

}  // namespace Game::Solver
