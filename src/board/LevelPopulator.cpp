/*
 * Builds the scene objects of a level's board from its blueprint. PopulateFromBlueprint checks the
 * blueprint, clears the old board and then fills a grid of cell pointers, which the later steps
 * index with the records' coordinates; the cells must therefore exist before walls, characters and
 * eggs. Each of those objects is placed under its container in the scene and also registered with
 * its cell. The grid lives only for the duration of the build and goes to the selector hook at the
 * end.
 */
#include "board/LevelPopulator.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "board/Character.h"
#include "board/Egg.h"
#include "board/LevelReader.h"
#include "board/SharedAssets.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Services.h"

namespace Game::Levels {

namespace {

constexpr const char* IDLE_STATE = "idle";

glm::quat AboutVertical(float degrees) {
    return Engine::Transform::EulerToQuaternion(glm::vec3(0.0f, degrees, 0.0f));
}

}  // namespace

LevelPopulation LevelPopulator::PopulateFromBlueprint(const LevelBlueprint& levelBlueprint,
                                                      const Assets::Theme& newTheme,
                                                      DestroyStrategy destroyStrategy) {
    // Records outside the board would index outside the board array; refuse them while the
    // previous board still stands.
    LevelReader::Validate(levelBlueprint, "level blueprint");

    Clear(destroyStrategy);
    // Has to be set before the creation steps, which take the cell and wall templates from this
    // member and not from the parameter.
    theme = newTheme;
    Slots::SlotGrid slots = CreateEmptySlots(levelBlueprint);
    LevelPopulation population;
    for (Slots::Slot* slot : CreateSlots(slots, levelBlueprint)) {
        population.slots.emplace_back(slot);
    }
    for (Engine::GameObject* wall : CreateWalls(slots, levelBlueprint)) {
        population.walls.emplace_back(wall);
    }
    CreateCharacters(slots, levelBlueprint);
    CreateEggs(slots, levelBlueprint);
    if (slotSelectorHandOver) {
        slotSelectorHandOver(slots);
    }
    return population;
}

// Works in two passes: first the children of the four containers, then whatever else hangs
// directly under the level root. A container or root that is not set is skipped, so clearing also
// works on a level that is only partly wired.
void LevelPopulator::Clear(DestroyStrategy destroyStrategy) {
    const std::vector<Engine::Ref<Engine::GameObject>> containers{slotsParent, wallsParent,
                                                                  charactersParent, eggsParent};
    for (const Engine::Ref<Engine::GameObject>& container : containers) {
        if (Engine::GameObject* parent = container.Get()) {
            // From the last: each removal at once then leaves the front of the list in place.
            const std::vector<Engine::GameObject*> children = parent->Children();
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                Destroy(*child, destroyStrategy);
            }
        }
    }
    if (Engine::GameObject* root = level.Get()) {
        // Collected first and destroyed afterwards, because a removal that takes effect at once
        // would change the root's list of children during the loop over it.
        std::vector<Engine::GameObject*> others;
        for (Engine::GameObject* child : root->Children()) {
            const Engine::Ref<Engine::GameObject> ref(child);
            if (std::find(containers.begin(), containers.end(), ref) == containers.end()) {
                others.push_back(child);
            }
        }
        for (Engine::GameObject* other : others) {
            Destroy(other, destroyStrategy);
        }
    }
}

Slots::SlotGrid LevelPopulator::CreateEmptySlots(const LevelBlueprint& levelBlueprint) const {
    // The largest platform coordinate plus 2 covers index 0, the platforms and the empty ring
    // beyond them: with a largest x of 5 there are 7 columns, 0 to 6.
    const auto columns = static_cast<std::size_t>(levelBlueprint.GetPlatformMaxX() + 2);
    const auto rows = static_cast<std::size_t>(levelBlueprint.GetPlatformMaxZ() + 2);
    return Slots::SlotGrid(columns, std::vector<Slots::Slot*>(rows, nullptr));
}

// Fills the grid in place and returns the same cells as a flat list, column by column. Every
// element of the grid is non-null afterwards, which CreateWalls, CreateCharacters and CreateEggs
// rely on when they dereference it.
std::vector<Slots::Slot*> LevelPopulator::CreateSlots(Slots::SlotGrid& slots,
                                                      const LevelBlueprint& levelBlueprint) {
    Engine::GameObject& parent = Container(slotsParent, "slotsParent");
    std::vector<Slots::Slot*> list;
    for (std::size_t x = 0; x < slots.size(); ++x) {
        for (std::size_t z = 0; z < slots[x].size(); ++z) {
            Slots::Slot* slot =
                CreateSlot(levelBlueprint, static_cast<int>(x), static_cast<int>(z), parent);
            slots[x][z] = slot;
            list.push_back(slot);
        }
    }
    // Only once every cell exists can each find its neighbours.
    for (Slots::Slot* slot : list) {
        slot->SetNeighbors(slots);
    }
    return list;
}

Slots::Slot* LevelPopulator::CreateSlot(const LevelBlueprint& levelBlueprint, int x, int z,
                                        Engine::GameObject& parent) {
    Engine::GameObject* object = Instantiate(theme.slotTemplate, &parent);
    object->SetName(NAME_SLOT_PREFIX + std::to_string(x) + "-" + std::to_string(z));
    object->transform().SetPosition(glm::vec3(static_cast<float>(x), 0.0f, static_cast<float>(z)));
    Slots::Slot* slot = object->GetComponent<Slots::Slot>();
    // A template without the component is a mistake in the assets and not in the level data, hence
    // logic_error and not LevelFormatError.
    if (!slot) {
        throw std::logic_error("Cell template has no Slot component: " + theme.slotTemplate.Name());
    }
    // Drawn for every cell, with or without a platform, so the number of random draws here depends
    // on the board's size alone.
    slot->GetThePlatform()->transform().SetLocalRotation(CreateRandomRotation());

    const PlatformBlueprint* record = nullptr;
    // A linear search that stops at the first match. Validate refuses two platforms on one cell,
    // so in a checked blueprint the first match is the only one.
    for (const PlatformBlueprint& platform : levelBlueprint.platforms) {
        if (platform.x == x && platform.z == z) {
            record = &platform;
            break;
        }
    }
    slot->x = x;
    slot->z = z;
    // A position without a record, in the ring or in a gap between platforms, still gets a full
    // cell, but with its platform switched off and never as a goal.
    slot->SetPlatform(record != nullptr);
    slot->SetGoalStatusAndVisuals(record != nullptr && record->goal);
    return slot;
}

glm::quat LevelPopulator::CreateRandomRotation() const {
    // The quarter has to stay within 0 to 3, so the upper bound of 4 is exclusive; 3 gives 270
    // degrees.
    const int quarter = Engine::Services::Current().random->Range(0, 4);
    return AboutVertical(static_cast<float>(quarter * 90));
}

// Makes one object per record and registers it with both cells it separates. Relies on Validate
// having checked that both ends are on the board and exactly one step apart.
std::vector<Engine::GameObject*> LevelPopulator::CreateWalls(const Slots::SlotGrid& slots,
                                                             const LevelBlueprint& levelBlueprint) {
    Engine::GameObject& parent = Container(wallsParent, "wallsParent");
    std::vector<Engine::GameObject*> result;
    for (const WallBlueprint& record : levelBlueprint.walls) {
        Engine::GameObject* wall = Instantiate(theme.wallTemplate, &parent);
        // The wall stands halfway between its two cells: from (2, 3) to (3, 3) it is placed at x
        // 2.5, z 3. The sum is converted to float before the division, as an integer division
        // would lose the half.
        wall->transform().SetPosition(glm::vec3(static_cast<float>(record.x1 + record.x2) / 2.0f,
                                                0.0f,
                                                static_cast<float>(record.z1 + record.z2) / 2.0f));
        // Between a north and a south cell the wall runs along x; otherwise along z.
        wall->transform().SetRotation(AboutVertical(record.x1 == record.x2 ? 0.0f : 90.0f));
        // The difference of the two ends is the side as seen from the first cell: (2, 3) to (3, 3)
        // gives (1, 0). The second cell sees the same wall on the inverse side, so both must be
        // set for the wall to be known from either cell.
        const Tolvik::Data::Spatial::Direction& side =
            Tolvik::Data::Spatial::Direction::Of(record.x2 - record.x1, record.z2 - record.z1);
        const Engine::Ref<Engine::GameObject> ref(wall);
        slots[static_cast<std::size_t>(record.x1)][static_cast<std::size_t>(record.z1)]->SetWall(
            side, ref);
        slots[static_cast<std::size_t>(record.x2)][static_cast<std::size_t>(record.z2)]->SetWall(
            side.Inverse(), ref);
        result.push_back(wall);
    }
    return result;
}

void LevelPopulator::CreateCharacters(const Slots::SlotGrid& slots, const LevelBlueprint& level) {
    // Returns before the container is looked up, so a level without characters can be built even
    // when charactersParent is not set. CreateEggs does the same for eggsParent.
    if (level.characters.empty()) {
        return;
    }
    Engine::GameObject& parent = Container(charactersParent, "charactersParent");
    for (const CharacterBlueprint& record : level.characters) {
        const Engine::Template& source = a->GetCharacterTemplate(record.type);
        Engine::GameObject* object = Instantiate(source, &parent);
        object->SetName(source.Name());
        Characters::Character* character = object->GetComponent<Characters::Character>();
        if (!character) {
            throw std::logic_error("Creature template has no Character component: " +
                                   source.Name());
        }
        Slots::Slot* slot =
            slots[static_cast<std::size_t>(record.x)][static_cast<std::size_t>(record.z)];
        // The position comes from the cell and not from the record, so the creature stands where
        // its cell was really placed.
        object->transform().SetLocalPosition(slot->CopyPosition());
        RandomizeAnimationOffset(*character);
        character->RandomizeDirection();
        slot->SetCharacter(character);
    }
}

void LevelPopulator::RandomizeAnimationOffset(Characters::Character& character) {
    // A creature with no Animator on itself or below it is left as it is.
    if (Engine::Animator* animator = character.GetComponentInChildren<Engine::Animator>(true)) {
        animator->Play(IDLE_STATE, -1, Engine::Services::Current().random->Value());
    }
}

void LevelPopulator::CreateEggs(const Slots::SlotGrid& slots, const LevelBlueprint& level) {
    if (level.eggs.empty()) {
        return;
    }
    Engine::GameObject& parent = Container(eggsParent, "eggsParent");
    for (const EggBlueprint& record : level.eggs) {
        Engine::GameObject* object = Instantiate(a->eggTemplate, &parent);
        object->SetName(a->eggTemplate.Name());
        Characters::Egg* egg = object->GetComponent<Characters::Egg>();
        if (!egg) {
            throw std::logic_error("Egg template has no Egg component: " + a->eggTemplate.Name());
        }
        // The egg is told its creature type and also the container of the characters, which
        // differs from the egg's own parent, eggsParent.
        egg->characterType = record.characterType;
        egg->charactersParent = charactersParent;
        egg->a = a;
        Slots::Slot* slot =
            slots[static_cast<std::size_t>(record.x)][static_cast<std::size_t>(record.z)];
        object->transform().SetLocalPosition(slot->CopyPosition());
        slot->SetEgg(egg);
    }
}

// Turns a container that is not set into an exception with its name, where the callers would
// otherwise dereference null. They ask for it before creating their first object.
Engine::GameObject& LevelPopulator::Container(const Engine::Ref<Engine::GameObject>& container,
                                              const char* name) const {
    Engine::GameObject* object = container.Get();
    if (!object) {
        throw std::logic_error(std::string("LevelPopulator has no container: ") + name);
    }
    return *object;
}

}  // namespace Game::Levels
