// The kinds of the packs, gathered from their level files.
#include "progress/DailyKinds.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "board/LevelReader.h"
#include "progress/Progress.h"

namespace Game::Persistence {

// Collects the kind of every creature and egg with repeats, level by level, and reduces them to a
// sorted set at the end. A pack with a levelCount of 0 adds nothing.
MetKinds KindsOfPacks(const std::vector<Game::Assets::LevelPack>& packs,
                      const std::vector<int>& packNumbers) {
    MetKinds met;
    auto add = [&met](Levels::CharacterType type) { met.kinds.push_back(static_cast<int>(type)); };
    for (int number : packNumbers) {
        const auto pack = std::find_if(packs.begin(), packs.end(),
                                       [number](const auto& p) { return p.number == number; });
        // Must come before pack is dereferenced below, since find_if answers end() for an unknown
        // number.
        if (pack == packs.end()) {
            throw std::invalid_argument("Unknown pack: " + std::to_string(number));
        }
        for (int level = 1; level <= pack->levelCount; ++level) {
            const Levels::LevelBlueprint blueprint =
                Levels::LevelReader::ReadFromResources({number, level}).blueprint;
            for (const auto& c : blueprint.characters) {
                add(c.type);
            }
            for (const auto& e : blueprint.eggs) {
                add(e.characterType);
                met.eggs = true;
            }
        }
    }
    // std::unique drops only neighbouring repeats, so the sort has to come first: 3, 1, 3 becomes
    // 1, 3, 3 and then 1, 3.
    std::sort(met.kinds.begin(), met.kinds.end());
    met.kinds.erase(std::unique(met.kinds.begin(), met.kinds.end()), met.kinds.end());
    return met;
}

MetKinds DailyKinds(const Progress& progress) {
    // The numbers are picked from the same pack list that is searched, so the "Unknown pack" error
    // cannot arise here.
    return KindsOfPacks(progress.LevelPacks(),
                        DailyPacks(progress.LevelPacks(), [&progress](int number) {
                            return progress.IsLevelPackCompleted(number);
                        }));
}

}  // namespace Game::Persistence
