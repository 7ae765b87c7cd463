/*
 * Plays a list of moves on the real game scene and reports, as text or JSON, what became of each
 * move and of the board. The arguments give a level and optionally moves; without moves, the
 * level's own solution string supplies them. A swipe goes in as input, one frame lets the level
 * take it, and further frames run until it has settled. A listener on the level's movement writes
 * captured, started and counts while that frame runs, and the replay reads them right after it.
 * The scene is built once per ReplayGame and used again, so a later replay has to reset progress,
 * menu and level before its first frame.
 */
#include "app/ReplayCommand.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameScene.h"
#include "board/Direction.h"
#include "board/LevelFormatError.h"
#include "board/LevelReader.h"
#include "board/LevelWriter.h"
#include "board/Slot.h"
#include "guidance/SolutionFactory.h"
#include "moves/Character.h"
#include "moves/CharacterSequence.h"
#include "moves/Egg.h"
#include "moves/EggPushSequence.h"
#include "moves/HatchSequence.h"
#include "moves/LegTypes.h"
#include "moves/LevelMovement.h"
#include "moves/UndoManager.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "play/CurrentLevel.h"
#include "play/InputManager.h"
#include "play/LevelStarter.h"
#include "progress/Progress.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"
#include "ui/SkipLevelMenu.h"

namespace App {

namespace {

// Takes the text as a number when from_chars consumes all of it: "12" passes, while "12a" stops at
// the 'a' and fails, as do a leading '+' or blank and a value beyond 32 bits. After a failure,
// value must not be relied on, since "12a" has already stored 12 in it.
bool ParseInt32(std::string_view text, std::int32_t& value) {
    if (text.empty()) {
        return false;
    }
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(begin, end, value);
    return error == std::errc() && ptr == end;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

ReplaySwipe ParseSwipe(std::string_view piece) {
    // Always throws; the return type exists so that the caller can write "return fail()" in a
    // function that returns a swipe.
    auto fail = [&]() -> ReplaySwipe {
        throw UsageError("malformed move \"" + std::string(piece) +
                         "\" in --moves: expected x,z,D with D one of N, W, E, S, U for undo or R "
                         "for restart");
    };
    if (piece == "U") {
        ReplaySwipe undo;
        undo.undo = true;
        return undo;
    }
    if (piece == "R") {
        ReplaySwipe restart;
        restart.restart = true;
        return restart;
    }
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Splits at the commas and keeps empty pieces, so that a missing part is noticed rather than
    // skipped: "2,1,E" gives "2", "1" and "E", while "2,1," gives an empty third part, which the
    // length test below refuses.
    while (true) {
        std::size_t comma = piece.find(',', start);
        parts.push_back(
            piece.substr(start, comma == std::string_view::npos ? piece.npos : comma - start));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    ReplaySwipe swipe;
    // The count is tested first because the later conditions index parts[0] to parts[2]. Numbers
    // may be negative or off the board here; whether the cell exists is asked when the swipe is
    // played.
    if (parts.size() != 3 || !ParseInt32(parts[0], swipe.x) || !ParseInt32(parts[1], swipe.z) ||
        parts[2].size() != 1 || std::string_view("NWES").find(parts[2][0]) == piece.npos) {
        return fail();
    }
    swipe.direction = parts[2][0];
    return swipe;
}

}  // namespace

// Undo is looked at before restart, and the coordinates count when neither is set. The result is a
// piece that ParseSwipe reads back to the same step.
std::string ReplaySwipe::Text() const {
    if (undo) {
        return "U";
    }
    if (restart) {
        return "R";
    }
    return std::to_string(x) + "," + std::to_string(z) + "," + std::string(1, direction);
}

std::vector<ReplaySwipe> ParseReplayMoves(const std::string& moves) {
    std::vector<ReplaySwipe> swipes;
    std::size_t i = 0;
    while (i < moves.size()) {
        if (IsBlank(moves[i])) {
            ++i;
            continue;
        }
        // Runs to the next blank or the end of the string. In "2,1,E U" the first piece spans 0 to
        // 5, the blank at 5 is skipped and "U" spans 6 to 7. As i stands on a character that is
        // not blank, a piece has at least one character and the outer loop always advances.
        std::size_t end = i;
        while (end < moves.size() && !IsBlank(moves[end])) {
            ++end;
        }
        swipes.push_back(ParseSwipe(std::string_view(moves).substr(i, end - i)));
        i = end;
    }
    return swipes;
}

// Turns the arguments into options without touching a level file, so mistakes in the command line
// show before any loading. Options and the level may come in any order, but exactly one level is
// required.
ReplayOptions ParseReplayOptions(const std::vector<std::string>& args) {
    ReplayOptions options;
    bool haveLevel = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--moves") {
            options.moves = TakeValue(args, i);
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--check") {
            options.check = true;
        } else if (arg == "--seed") {
            options.seed = ParseSeed(TakeValue(args, i));
        } else if (arg.rfind("--", 0) == 0 && arg.size() > 2) {
            // The rfind from position 0 tests for a prefix only. A bare "--" is too short to count
            // as an option and goes on to the branches for the level.
            throw UsageError("replay: unknown option " + arg);
        } else if (haveLevel) {
            throw UsageError("replay takes one level, got a second one: " + arg);
        } else {
            haveLevel = true;
            // An argument that does not parse as a level id is taken for a path. Whether a file is
            // there is found out in LoadLevel, not here.
            options.levelId = ParseLevelId(arg);
            if (!options.levelId) {
                options.levelPath = arg;
            }
        }
    }
    if (!haveLevel) {
        throw UsageError("replay needs a level: P-L (such as 1-3) or the path of a level file");
    }
    if (options.moves) {
        ParseReplayMoves(*options.moves);  // fails early, before anything is loaded
    }
    return options;
}

namespace {

using Game::Levels::LevelMovement;
using Game::Levels::LevelPhaseName;
using Game::Levels::SwipeRefusal;
using Game::Slots::Slot;
using Json = nlohmann::ordered_json;
using Tolvik::Data::Spatial::Direction;
using Tolvik::Levels::Core::LevelId;

constexpr float FRAME_SECONDS = 1.0f / 60.0f;
// No move of a real level plays for minutes; a move that does not settle is a fault.
constexpr int MAX_FRAMES_PER_MOVE = 60 * 60 * 5;

// The shipped resources, with the level given by path laid over them as Levels/0/1.
class OverlayResourceFolder : public Engine::ResourceFolder {
  public:
    // Texts added here hide those of the base folder under the same path; every other path is read
    // from the base. This is how a level given by path reaches the game, which reads it like a
    // shipped one.
    explicit OverlayResourceFolder(std::shared_ptr<Engine::ResourceFolder> base)
        : base(std::move(base)) {}
    // A second text for the same path replaces the first, so successive replays of levels given by
    // path can share one resource path.
    void Add(const std::string& path, std::string text) { texts[path] = std::move(text); }
    std::optional<std::string> ReadText(const std::string& path) const override {
        auto found = texts.find(path);
        if (found != texts.end()) {
            return found->second;
        }
        return base->ReadText(path);
    }
    // Names the base folder alone; the added texts do not show in the description.
    std::string Describe() const override { return base->Describe(); }

  private:
    std::shared_ptr<Engine::ResourceFolder> base;
    std::map<std::string, std::string> texts;
};

// Plain copies of what a sequence looked like when its move started, so that the record holds no
// pointers into a move that ends while the frames run. A type of -1 means that neither creature
// nor egg was there to ask.
struct SequenceRecord {
    std::string kind;
    int type = 0;
    int originX = 0, originZ = 0, destinationX = 0, destinationZ = 0;
    std::vector<std::string> legs;
};

// What is filled in depends on the outcome: a refused step has its reason, an accepted press has
// phase and movesLeft, and an accepted swipe has counts, sequences, phase and movesLeft. Both
// renderings test accepted first and must not read further for a refused step.
struct MoveRecord {
    std::string move;
    // A press of undo or restart: it has a phase and a counter, no sequences.
    bool undo = false;
    bool restart = false;
    bool accepted = false;
    std::string reason;
    bool counts = false;
    std::vector<SequenceRecord> sequences;
    std::string phase;
    int movesLeft = 0;
};

// The entries follow the order of Cells, by x and then by z, so equal boards give equal lists
// whatever the order of the scene's children.
struct BoardRecord {
    std::vector<std::pair<int, int>> openGoals;
    struct Entity {
        int x, z, type;
    };
    std::vector<Entity> characters;
    std::vector<Entity> eggs;
};

// Has to run while the move is starting, as it reads the live sequence, its creature and its
// cells. The concrete class decides the kind and where the type comes from.
SequenceRecord Describe(const Game::Moves::Sequences::Sequence& sequence) {
    SequenceRecord record;
    if (const auto* own =
            dynamic_cast<const Game::Moves::Sequences::CharacterSequence*>(&sequence)) {
        record.kind = "character";
        const auto* character = own->GetCharacter();
        record.type = character != nullptr ? static_cast<int>(character->GetType()) : -1;
    } else if (const auto* push =
                   dynamic_cast<const Game::Moves::Sequences::EggPushSequence*>(&sequence)) {
        record.kind = "eggPush";
        const auto* egg = push->GetEgg();
        record.type = egg != nullptr ? static_cast<int>(egg->GetCharacterType()) : -1;
    } else if (const auto* hatch =
                   dynamic_cast<const Game::Moves::Sequences::HatchSequence*>(&sequence)) {
        record.kind = "hatch";
        const auto* egg = hatch->GetEgg();
        const auto* hatched = hatch->GetCharacter();
        // Either side of a hatching may be absent, so the egg is asked first, then the creature,
        // and -1 stands for neither.
        record.type = egg != nullptr       ? static_cast<int>(egg->GetCharacterType())
                      : hatched != nullptr ? static_cast<int>(hatched->GetType())
                                           : -1;
    } else {
        // A new kind of sequence has to get a branch above; until then a replay that meets it
        // stops here instead of reporting an incomplete move.
        throw std::logic_error("replay does not know this kind of sequence");
    }
    const Slot* origin = sequence.GetOriginSlot();
    const Slot* destination = sequence.GetDestinationSlot();
    if (origin == nullptr || destination == nullptr) {
        throw std::logic_error("replay: a sequence lost its cells");
    }
    record.originX = origin->x;
    record.originZ = origin->z;
    record.destinationX = destination->x;
    record.destinationZ = destination->z;
    for (const auto& leg : sequence.GetLegs().GetAllLegs()) {
        const auto type = leg->Type();
        // Turns and waits depend on random facings and timing.
        if (type != Game::Moves::Core::LegType::ROTATION &&
            type != Game::Moves::Core::LegType::NOOP) {
            record.legs.emplace_back(Game::Moves::Core::LegTypes::Name(type));
        }
    }
    return record;
}

// Collects the children that carry a Slot and sorts them by x, then z. Picture finds a cell by its
// position in this order, so the sort is part of the contract and not just for looks. Without a
// container the list is empty.
std::vector<Slot*> Cells(const App::GameScene& parts) {
    std::vector<Slot*> cells;
    if (Engine::GameObject* container = parts.slotsParent.Get()) {
        for (Engine::GameObject* child : container->Children()) {
            if (auto* slot = child->GetComponent<Slot>()) {
                cells.push_back(slot);
            }
        }
    }
    std::stable_sort(cells.begin(), cells.end(), [](const Slot* a, const Slot* b) {
        return a->x != b->x ? a->x < b->x : a->z < b->z;
    });
    return cells;
}

// Goal, character and egg are tested independently, so one cell can appear in more than one list.
// An open goal under a creature is therefore listed here, although Picture shows the creature in
// its place.
BoardRecord RecordBoard(const App::GameScene& parts) {
    BoardRecord board;
    for (const Slot* slot : Cells(parts)) {
        if (slot->HasGoal()) {
            board.openGoals.emplace_back(slot->x, slot->z);
        }
        if (const auto* character = slot->GetCharacter()) {
            board.characters.push_back({slot->x, slot->z, static_cast<int>(character->GetType())});
        }
        if (const auto* egg = slot->GetEgg()) {
            board.eggs.push_back({slot->x, slot->z, static_cast<int>(egg->GetCharacterType())});
        }
    }
    return board;
}

// The enum's value is the index, so the letters have to stay in the order of CharacterType, and a
// new kind needs a letter at its own position. The values covered are 0 to 8.
char CreatureLetter(Game::Levels::CharacterType type) {
    static constexpr const char* LETTERS = "sphlbmcer";
    return LETTERS[static_cast<int>(type)];
}

// The board in the picture notation of the test boards: top row first, '.' platform, 'G'
// open goal, '_' no platform, a letter per creature kind, a digit per egg, walls as '|' and
// '-'. The empty ring around the board is left out unless something stands on it.
std::string Picture(const App::GameScene& parts) {
    const std::vector<Slot*> cells = Cells(parts);
    int maxX = 0;
    int maxZ = 0;
    for (const Slot* slot : cells) {
        maxX = std::max(maxX, slot->x);
        maxZ = std::max(maxZ, slot->z);
    }
    // Starts with the outer ring cut off: with maxX 6 and maxZ 5, columns 1 to 5 and rows 1 to 4
    // are drawn. A creature at x = 0 then moves left to 0 and brings that whole column into view.
    // With no cells at all the range is empty and so is the picture.
    int left = 1, right = maxX - 1, bottom = 1, top = maxZ - 1;
    for (const Slot* slot : cells) {
        if (slot->HasCreature()) {
            left = std::min(left, slot->x);
            right = std::max(right, slot->x);
            bottom = std::min(bottom, slot->z);
            top = std::max(top, slot->z);
        }
    }
    auto at = [&](int x, int z) -> const Slot* {
        // Relies on a full rectangle of cells from (0, 0), sorted as Cells returns them. With maxZ
        // 4 a column holds 5 cells, so (2, 3) is found at 2 * 5 + 3 = 13. A gap in the rectangle
        // would shift all the cells after it.
        const auto index = static_cast<std::size_t>(x * (maxZ + 1) + z);
        return index < cells.size() ? cells[index] : nullptr;
    };
    auto glyph = [](const Slot* slot) {
        // The first match wins: a creature or an egg hides the goal beneath it, and a goal hides
        // the platform sign.
        if (slot == nullptr) {
            return ' ';
        }
        if (const auto* character = slot->GetCharacter()) {
            return CreatureLetter(character->GetType());
        }
        if (const auto* egg = slot->GetEgg()) {
            return static_cast<char>('0' + static_cast<int>(egg->GetCharacterType()));
        }
        if (slot->HasGoal()) {
            return 'G';
        }
        return slot->HasPlatform() ? '.' : '_';
    };
    std::ostringstream out;
    for (int z = top; z >= bottom; --z) {
        std::string row = "  ";
        for (int x = left; x <= right; ++x) {
            const Slot* slot = at(x, z);
            // A cell takes two characters, its glyph and the edge to its eastern neighbour, so
            // that columns line up with the wall line below. The last column has no edge
            // character, and a wall on its east side is not drawn.
            row += glyph(slot);
            if (x < right) {
                row += slot != nullptr && slot->HasWallInDirection(Direction::EAST()) ? '|' : ' ';
            }
        }
        out << row << '\n';
        if (z > bottom) {
            // Walls between this row and the one beneath, with the '-' under the glyph of its
            // cell. The line is left out when it would be blank. When it is printed it holds at
            // least one '-', so the search for the last character that is not blank always finds
            // one.
            std::string walls = "  ";
            bool any = false;
            for (int x = left; x <= right; ++x) {
                const Slot* slot = at(x, z);
                const bool wall = slot != nullptr && slot->HasWallInDirection(Direction::SOUTH());
                any = any || wall;
                walls += wall ? '-' : ' ';
                if (x < right) {
                    walls += ' ';
                }
            }
            if (any) {
                out << walls.substr(0, walls.find_last_not_of(' ') + 1) << '\n';
            }
        }
    }
    return out.str();
}

// The JSON type keeps its keys in order of insertion, so the order of the statements is the order
// in the output. Refused steps end after the reason and presses after movesLeft; a reader has to
// look at accepted before expecting other keys.
Json ToJson(const MoveRecord& record) {
    Json json = Json::object();
    json["move"] = record.move;
    json["accepted"] = record.accepted;
    if (!record.accepted) {
        json["reason"] = record.reason;
        return json;
    }
    if (record.undo || record.restart) {
        json["phase"] = record.phase;
        json["movesLeft"] = record.movesLeft;
        return json;
    }
    json["counts"] = record.counts;
    Json sequences = Json::array();
    for (const SequenceRecord& sequence : record.sequences) {
        Json item = Json::object();
        item["kind"] = sequence.kind;
        item["type"] = sequence.type;
        item["origin"] = Json::array({sequence.originX, sequence.originZ});
        item["destination"] = Json::array({sequence.destinationX, sequence.destinationZ});
        item["legs"] = sequence.legs;
        sequences.push_back(std::move(item));
    }
    json["sequences"] = std::move(sequences);
    json["phase"] = record.phase;
    json["movesLeft"] = record.movesLeft;
    return json;
}

Json ToJson(const BoardRecord& board) {
    // The lists start as explicit arrays, so a board without goals, characters or eggs is written
    // with [] and not with null.
    Json json = Json::object();
    Json goals = Json::array();
    for (const auto& [x, z] : board.openGoals) {
        goals.push_back(Json::array({x, z}));
    }
    json["openGoals"] = std::move(goals);
    Json characters = Json::array();
    for (const auto& entity : board.characters) {
        Json item = Json::object();
        item["x"] = entity.x;
        item["z"] = entity.z;
        item["type"] = entity.type;
        characters.push_back(std::move(item));
    }
    json["characters"] = std::move(characters);
    Json eggs = Json::array();
    for (const auto& entity : board.eggs) {
        Json item = Json::object();
        item["x"] = entity.x;
        item["z"] = entity.z;
        item["characterType"] = entity.type;
        eggs.push_back(std::move(item));
    }
    json["eggs"] = std::move(eggs);
    return json;
}

// One line per step, following the same three cases as the JSON: a refused swipe reads like
// "2,1,E: refused (no creature there)", while a press gives its phase and the moves left. No
// newline is added; the caller does that.
std::string DescribeForText(const MoveRecord& record) {
    std::ostringstream out;
    out << record.move << ": ";
    if (!record.accepted) {
        out << "refused (" << record.reason << ")";
        return out.str();
    }
    if (record.undo || record.restart) {
        out << (record.undo ? "undone; " : "restarted; ") << record.phase << ", "
            << record.movesLeft << " moves left";
        return out.str();
    }
    out << (record.counts ? "played" : "played, does not count");
    for (const SequenceRecord& sequence : record.sequences) {
        out << "; " << sequence.kind << ' '
            << Game::Levels::CharacterTypeName(
                   static_cast<Game::Levels::CharacterType>(sequence.type))
            << " " << sequence.originX << "," << sequence.originZ << " -> " << sequence.destinationX
            << "," << sequence.destinationZ;
        for (const std::string& leg : sequence.legs) {
            out << ' ' << leg;
        }
    }
    out << "; " << record.phase << ", " << record.movesLeft << " moves left";
    return out.str();
}

const Direction& DirectionForLetter(char letter) {
    // Views the parameter itself with a length of one, so no terminator is needed; the view is
    // good for the duration of the call.
    return Direction::ForName(std::string_view(&letter, 1));
}

// Plays one swipe as the window's pointer would, then frames of `settleSeconds` until the move
// settles.
MoveRecord PlaySwipe(Engine::Scene& scene, const App::GameScene& parts, const ReplaySwipe& swipe,
                     const App::SwipeInput& input, std::vector<SequenceRecord>& captured,
                     bool& started, float settleSeconds) {
    LevelMovement& driver = *parts.levelMovement;
    // Asked before the input goes in, while the board is still as the swipe will find it. Asked
    // after the frame, the creature might already be on its way and the answer would be about
    // another state.
    const std::string refusal = CheckSwipe(parts, swipe);

    // Both have to be cleared before the frame, since the listener sets them during it. Otherwise
    // the previous move would make a refused swipe look as if it had started.
    captured.clear();
    started = false;
    input(scene, parts, swipe);
    scene.Frame(FRAME_SECONDS);

    // The two answers have to agree in both directions: a start needs an empty refusal, and a
    // refusal needs no start. A mismatch means that the check and the level's input handling have
    // drifted apart, so the replay stops rather than report either of them.
    if (started != refusal.empty()) {
        throw std::logic_error("replay: the driver " + std::string(started ? "took" : "refused") +
                               " the swipe " + swipe.Text() + " against its own checks");
    }
    MoveRecord record;
    record.move = swipe.Text();
    record.accepted = started;
    if (!started) {
        record.reason = refusal;
        return record;
    }
    int frames = 0;
    // The move has settled once the driver has no current move. The limit counts frames, not time:
    // 18000 frames are five minutes at 1/60 second, and longer with a larger settleSeconds.
    while (driver.GetCurrentMove() != nullptr) {
        if (++frames > MAX_FRAMES_PER_MOVE) {
            throw std::logic_error("replay: the move " + swipe.Text() + " did not settle");
        }
        scene.Frame(settleSeconds);
    }
    // Copied, not moved out, as the buffer belongs to the game's state and is filled again by the
    // next move. Phase and moves left are read here, after settling, so they describe the board
    // this move left behind.
    record.sequences = captured;
    record.phase = std::string(LevelPhaseName(driver.GetLastJudgedPhase()));
    record.movesLeft = parts.gameMenu->GetMovesLeft();
    return record;
}

// A press of undo or of restart, with the phase and the moves left it leaves.
MoveRecord PlayPress(Engine::Scene& scene, const App::GameScene& parts, bool restart) {
    MoveRecord record;
    record.move = restart ? "R" : "U";
    record.undo = !restart;
    record.restart = restart;
    // The press runs its own frames and waits for the menus, so the phase and counter below can be
    // read at once. An empty reason means that it was carried out.
    record.reason = restart ? PressRestart(scene, parts) : PressUndo(scene, parts);
    record.accepted = record.reason.empty();
    if (record.accepted) {
        record.phase = std::string(LevelPhaseName(parts.levelMovement->GetLastJudgedPhase()));
        record.movesLeft = parts.gameMenu->GetMovesLeft();
    }
    return record;
}

struct LoadedLevel {
    LevelId id;
    Game::Levels::LevelBlueprint blueprint;
    std::string source;
    std::string text;  // for a level given by path
};

// A shipped level is read from the resources by its id, and one given by path from the file
// system. Format errors of both become a UsageError, so that a bad level is reported like a bad
// argument.
LoadedLevel LoadLevel(const ReplayOptions& options) {
    LoadedLevel loaded;
    try {
        if (options.levelId) {
            loaded.id = *options.levelId;
            loaded.source = Game::Levels::LevelReader::SourceName(loaded.id);
            loaded.blueprint = Game::Levels::LevelReader::ReadFromResources(loaded.id).blueprint;
        } else {
            // Played as level 1 of a pack of its own that exists only in this run.
            loaded.id = LevelId(0, 1);
            loaded.source = options.levelPath;
            loaded.blueprint = Game::Levels::LevelReader::ReadFromFileSystem(options.levelPath);
            // The game will read this text and not the file itself: the blueprint is written out
            // again so that it can be laid over the resources under the id 0-1.
            loaded.text = Game::Levels::LevelWriter::Write(loaded.blueprint);
        }
    } catch (const Game::Levels::LevelFormatError& error) {
        throw UsageError(error.what());
    }
    return loaded;
}

// Converts the level's own solution to swipes. A solution that comes back null gives an empty
// list, so such a level is started and reported without a move.
std::vector<ReplaySwipe> SolutionSwipes(const LoadedLevel& level) {
    std::shared_ptr<const Game::Solutions::Solution> solution;
    try {
        solution =
            Game::Solutions::SolutionFactory::Create(level.blueprint.metadata.solutionString);
    } catch (const std::exception& error) {
        throw UsageError(level.source + ": bad solutionString: " + error.what());
    }
    std::vector<ReplaySwipe> swipes;
    if (solution) {
        for (const auto& move : solution->GetMoves()) {
            // The first letter of the direction's name is the notation's letter, which
            // DirectionForLetter later turns back into a direction. Undo and restart keep their
            // default of false.
            swipes.push_back({move.GetX(), move.GetZ(), move.GetDirection().name[0]});
        }
    }
    return swipes;
}

}  // namespace

// Looks for the cell with the swipe's coordinates and lets the level's own check judge the pair. A
// cell that is not found is passed on as null for both ends, so the wording of that refusal comes
// from the level too. Nothing on the board is changed.
std::string CheckSwipe(const GameScene& parts, const ReplaySwipe& swipe) {
    Slot* from = nullptr;
    if (Engine::GameObject* container = parts.slotsParent.Get()) {
        for (Engine::GameObject* child : container->Children()) {
            auto* slot = child->GetComponent<Slot>();
            if (slot != nullptr && slot->x == swipe.x && slot->z == swipe.z) {
                from = slot;
                break;
            }
        }
    }
    Slot* to = from != nullptr ? from->GetNeighborInDirection(DirectionForLetter(swipe.direction))
                               : nullptr;
    const SwipeRefusal refusal = parts.levelMovement->CheckSwipe(from, to);
    return refusal == SwipeRefusal::NONE ? ""
                                         : std::string(Game::Levels::SwipeRefusalReason(refusal));
}

void QueueSwipe(Engine::Scene& scene, const GameScene& parts, const ReplaySwipe& swipe) {
    // Cell coordinates serve directly as world positions on the plane y = 0, and a direction is
    // one cell long: "2,1,E" presses at (2, 0, 1) and releases at (3, 0, 1).
    const glm::vec3 press(static_cast<float>(swipe.x), 0.0f, static_cast<float>(swipe.z));
    const glm::vec3 target = press + DirectionForLetter(swipe.direction).ToVector3();
    Engine::Input& input = scene.GetInput();
    Engine::GameObject* plane = parts.inputPlaneObject.Get();
    // The order is the gesture: press, drag, release. All three wait in the queue for the next
    // frame, so the caller has to run one before looking for a result.
    input.QueuePointerHit(Engine::PointerPhase::DOWN, plane, press);
    input.QueuePointerHit(Engine::PointerPhase::DRAG, plane, target);
    input.QueuePointerHit(Engine::PointerPhase::UP, plane, target);
}

namespace {

// After a button press: the frame that carries out what it asked for, then, as a player would,
// the frames until a menu transition it started has ended and the board takes swipes again.
void FinishPress(Engine::Scene& scene, const GameScene& parts) {
    scene.Frame(FRAME_SECONDS);
    for (int frames = 0; parts.menus && parts.menus->IsTransitionRunning(); ++frames) {
        if (frames > MAX_FRAMES_PER_MOVE) {
            throw std::logic_error("a menu transition did not end");
        }
        scene.Frame(FRAME_SECONDS);
    }
}

}  // namespace

std::string PressUndo(Engine::Scene& scene, const GameScene& parts) {
    LevelMovement& driver = *parts.levelMovement;
    // A completed level offers no undo.
    if (driver.IsLevelOver() &&
        driver.GetLastJudgedPhase() == Game::Levels::LevelPhase::LEVEL_COMPLETED) {
        return std::string(Game::Levels::SwipeRefusalReason(SwipeRefusal::LEVEL_OVER));
    }
    // Comes after the test for a completed level, so that such a level answers "level over" even
    // while there are moves to take back.
    if (parts.undoManager->Count() == 0) {
        return "nothing to undo";
    }
    Game::UI::Game::GameMenu& gameMenu = *parts.gameMenu;
    Tolvik::UI::Core::Menus& menus = *parts.menus;
    if (menus.GetCurrentMenu() == &gameMenu) {
        gameMenu.UndoClicked();
    } else {
        // With another menu open, the in-game button is not the one to press: the move is taken
        // back directly and the in-game menu brought in afterwards. FinishPress then waits for
        // that transition.
        parts.undoManager->Undo();
        menus.Transition(gameMenu);
    }
    // Removals asked for by the undo happen at the end of the frame.
    FinishPress(scene, parts);
    return "";
}

std::string PressRestart(Engine::Scene& scene, const GameScene& parts) {
    LevelMovement& driver = *parts.levelMovement;
    // The completion menus lead on; none offers a restart.
    if (driver.IsLevelOver() &&
        driver.GetLastJudgedPhase() == Game::Levels::LevelPhase::LEVEL_COMPLETED) {
        return std::string(Game::Levels::SwipeRefusalReason(SwipeRefusal::LEVEL_OVER));
    }
    Game::UI::Game::GameMenu& gameMenu = *parts.gameMenu;
    Tolvik::UI::Core::Menus& menus = *parts.menus;
    if (menus.GetCurrentMenu() == &gameMenu) {
        // Disabled until a counted move has been made, and again once all are undone.
        if (!gameMenu.IsRestartEnabled()) {
            // Returns before any frame has run, so a refused press leaves the scene as it was.
            return "nothing to restart";
        }
        gameMenu.RestartClicked();
    } else {
        parts.levelStarter->Restart();
    }
    // Every so many restarts the skip offer comes first; the replay takes its restart.
    if (auto* skip = parts.skipLevelMenu.Get(); skip != nullptr && menus.GetCurrentMenu() == skip) {
        // The null test matters for more than this call: without it, a missing skip menu would
        // compare equal to a missing current menu.
        skip->RestartClicked();
    }
    // Removals asked for by the start happen at the end of the frame.
    FinishPress(scene, parts);
    return "";
}

int RunReplay(const std::vector<std::string>& args, const GlobalOptions& options) {
    return RunReplay(args, options, std::cout);
}

int RunReplay(const std::vector<std::string>& args, const GlobalOptions& options,
              std::ostream& out) {
    return RunReplay(args, options, out, &QueueSwipe);
}

int RunReplay(const std::vector<std::string>& args, const GlobalOptions& options, std::ostream& out,
              const SwipeInput& input) {
    // A game for this one replay, settling at the normal frame length. Its destructor runs on
    // return and also when Replay throws.
    ReplayGame game(options, ReplayGame::FRAME_SECONDS, input);
    return game.Replay(args, out);
}

// The order of the members matters. The resources wrap shipped, the services are made from the
// resources and scoped from the services, so they are declared in that order. Destruction goes the
// other way: parts and scene are gone before the services they ran with. The listener keeps a
// reference to this object, so it has to stay at one address for as long as the scene lives.
struct ReplayGame::State {
    explicit State(const GlobalOptions& globalOptions)
        : shipped(std::make_shared<Engine::DirectoryResourceFolder>(ResourceRoot(globalOptions))),
          resources(std::make_shared<OverlayResourceFolder>(shipped)),
          services(ToolServices(resources, 1)),
          scoped(services) {}

    std::shared_ptr<Engine::DirectoryResourceFolder> shipped;
    std::shared_ptr<OverlayResourceFolder> resources;
    Engine::Services services;
    Engine::ScopedServices scoped;
    // Built at the first replay that gets as far, and kept for the next ones.
    std::optional<GameSceneSetup> setup;
    std::unique_ptr<Engine::Scene> scene;
    GameScene parts;
    std::vector<SequenceRecord> captured;
    bool started = false;
    bool counts = false;
};

// settleSeconds is the frame length while a swipe settles; the frame that takes the swipe, and
// those after a press, stay at FRAME_SECONDS. A larger value needs fewer frames per move.
ReplayGame::ReplayGame(const GlobalOptions& globalOptions, float settleSeconds, SwipeInput input)
    : state(std::make_unique<State>(globalOptions)),
      settleSeconds(settleSeconds),
      input(std::move(input)) {}

ReplayGame::~ReplayGame() {
    // There is no scene if no replay got as far as building one. Quit is called here because the
    // state, with its scene and services, is still whole in the destructor's body.
    if (state->scene) {
        if (auto* progress = state->parts.progress.Get()) {
            progress->Quit();
        }
    }
}

int ReplayGame::Replay(const std::vector<std::string>& args, std::ostream& out) {
    const ReplayOptions options = ParseReplayOptions(args);
    State& s = *state;
    // Seeded for every replay and not just the first, since the services outlive a single replay
    // and the generator would otherwise go on from where the last one left it.
    s.services.random->Seed(options.seed);

    const LoadedLevel level = LoadLevel(options);
    // Moves given as an empty string still count as given: nothing is played then, and the level's
    // solution is not used instead.
    const std::vector<ReplaySwipe> swipes =
        options.moves ? ParseReplayMoves(*options.moves) : SolutionSwipes(level);
    try {
        // Called for its exception alone. Even when --moves replaces the solution, the level needs
        // a budget worked out from its solutionString, and a bad one is reported here before the
        // scene is touched.
        Game::Levels::LevelStarter::MoveBudget(level.blueprint);
    } catch (const std::exception& error) {
        throw UsageError(level.source + ": bad solutionString: " + error.what());
    }

    if (!s.setup) {
        s.setup = DefaultGameSceneSetup(*s.shipped);
        // Levels given by path are played as the one level of a pack of their own.
        Game::Assets::LevelPack pack;
        // Number 0 with one level matches the id 0-1 that LoadLevel gives to a level read by path.
        // The pack is added once, together with the setup, and stays for later replays.
        pack.number = 0;
        pack.levelCount = 1;
        s.setup->progressConfiguration.levelPacks.push_back(pack);
    }
    const auto& packs = s.setup->progressConfiguration.levelPacks;
    if (options.levelId &&
        (level.id.packNo == 0 || std::none_of(packs.begin(), packs.end(), [&](const auto& pack) {
             return pack.number == level.id.packNo;
         }))) {
        // Pack 0 is refused by itself because it is in the list by now and the search would find
        // it. It is kept for levels given by path, so the id 0-1 cannot be asked for by name.
        throw UsageError(level.source + ": no level pack " + std::to_string(level.id.packNo) +
                         " in " + s.shipped->Describe());
    }
    if (!options.levelId) {
        // Has to be in place before the level starts, as the game reads it from the resources
        // then. It takes the place of the text of an earlier replay.
        s.resources->Add(Game::Levels::LevelReader::ResourcePath(level.id), level.text);
    }

    const bool fresh = !s.scene;
    if (fresh) {
        s.scene = std::make_unique<Engine::Scene>();
        s.parts = LoadGameScene(*s.scene, *s.setup);
        // Set once, when the scene is built, and it stays for later replays. It fires inside
        // Scene::Frame, which is where PlaySwipe expects started and captured to change. The
        // sequences are turned into records on the spot, while the move is there to be read.
        s.parts.levelMovement->SetMoveStartedListener([&s](const Game::Moves::Core::Move& move) {
            s.started = true;
            s.counts = move.CountsAsMove();
            s.captured.clear();
            for (const auto& sequence : move.GetSequences()) {
                s.captured.push_back(Describe(*sequence));
            }
        });
    }
    Engine::Scene& scene = *s.scene;
    const GameScene& parts = s.parts;
    parts.currentLevel->ChangeTo(level.id);
    if (!fresh) {
        // As at the first frame of a new game: a fresh record, the in-game menu, the level.
        Game::Persistence::Progress& progress = *parts.progress;
        // A reused scene still has the progress, menu and level of the last replay. The record
        // goes back to its default first, then the in-game menu is opened, and then the level
        // chosen above is started, which a fresh scene does by itself at its first frame.
        progress.File() = progress.DefaultFile();
        parts.menus->Transition(*parts.gameMenu);
        parts.levelStarter->Start();
    }
    scene.Frame(FRAME_SECONDS);  // the level starts at the first frame

    std::vector<MoveRecord> records;
    // Text is written as the replay goes, so a failure halfway leaves the steps so far on the
    // stream. JSON is written in one go after the last step, so a failure leaves none of it.
    if (!options.json) {
        out << level.source << ", " << parts.gameMenu->GetMovesLeft() << " moves\n"
            << Picture(parts);
    }
    for (const ReplaySwipe& swipe : swipes) {
        if (swipe.undo || swipe.restart) {
            records.push_back(PlayPress(scene, parts, swipe.restart));
        } else {
            records.push_back(
                PlaySwipe(scene, parts, swipe, input, s.captured, s.started, settleSeconds));
            // Known to the listener and not to PlaySwipe, so it is added here. After a refused
            // swipe it is still the value of an earlier move, but neither rendering reads counts
            // for a refused step.
            records.back().counts = s.counts;
        }
        if (!options.json) {
            out << DescribeForText(records.back()) << '\n' << Picture(parts);
        }
    }
    // Read after the last step, or straight after the start when there are no steps, so that the
    // closing summary holds in both cases.
    const std::string phase(LevelPhaseName(parts.levelMovement->GetLastJudgedPhase()));
    const int movesLeft = parts.gameMenu->GetMovesLeft();
    const BoardRecord board = RecordBoard(parts);
    if (options.json) {
        Json json = Json::object();
        Json moves = Json::array();
        for (const MoveRecord& record : records) {
            moves.push_back(ToJson(record));
        }
        json["moves"] = std::move(moves);
        json["phase"] = phase;
        json["movesLeft"] = movesLeft;
        json["board"] = ToJson(board);
        // Without an indent the dump is a single line, so one replay gives one line of output.
        out << json.dump() << '\n';
    } else {
        out << phase << ", " << movesLeft << " moves left\n";
    }
    // A replay ends with its saves written, so that nothing of it is under way in the next.
    parts.progress->GetIo().Flush();
    // Comes last on purpose of order: the report is already written and the saves are flushed, so
    // a failed check still shows how the replay went. Both ways of giving moves are checked alike.
    if (options.check &&
        parts.levelMovement->GetLastJudgedPhase() != Game::Levels::LevelPhase::LEVEL_COMPLETED) {
        throw std::runtime_error(level.source + ": the replay ends in " + phase +
                                 ", not LEVEL_COMPLETED");
    }
    // Reached by a replay that ran through, even with refused moves in it; failures leave as
    // exceptions and not as another number.
    return 0;
}

}  // namespace App
