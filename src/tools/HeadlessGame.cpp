// The headless game: the game scene on given services, played by pointer events and presses.
#include "tools/HeadlessGame.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "board/BoardPicture.h"
#include "board/Character.h"
#include "board/Egg.h"
#include "board/LegTypes.h"
#include "board/LevelReader.h"
#include "board/LevelWriter.h"
#include "board/Slot.h"
#include "moves/CharacterSequence.h"
#include "moves/EggPushSequence.h"
#include "moves/HatchSequence.h"
#include "platform/GameObject.h"
#include "play/LevelMovement.h"
#include "play/LevelStarter.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"

namespace App {

namespace {

using Game::Slots::Slot;
using Json = nlohmann::ordered_json;

// Works on its own copy of the services and returns it, so the constructor can swap the resource
// folder inside its initializer list.
Engine::Services WithResources(Engine::Services services,
                               std::shared_ptr<Engine::ResourceFolder> resources) {
    services.resources = std::move(resources);
    return services;
}

// Copies what a live sequence holds into plain strings and numbers, so the record can be kept
// after the move and its objects are gone. The class is found by dynamic_cast, and a new class of
// sequence needs a branch here or it ends in the logic_error. A type of -1 means that there was no
// creature or egg to ask.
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
        // The egg is asked first and the hatched creature only when there is no egg, so the type
        // is found whichever of the two the sequence holds.
        record.type = egg != nullptr       ? static_cast<int>(egg->GetCharacterType())
                      : hatched != nullptr ? static_cast<int>(hatched->GetType())
                                           : -1;
    } else {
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

}  // namespace

// A text added to the overlay hides the one at the same path in the base folder. Without a base, a
// path that was not added gives nullopt.
std::optional<std::string> OverlayResourceFolder::ReadText(const std::string& path) const {
    auto found = texts.find(path);
    if (found != texts.end()) {
        return found->second;
    }
    return base ? base->ReadText(path) : std::nullopt;
}

std::string OverlayResourceFolder::Describe() const {
    return base ? base->Describe() : "no resource folder";
}

// The members are initialized in the order of the header, and each step needs the one before: the
// overlay copies the pointer to the given folder before `given` is moved from, and the services
// are complete before they are installed. The scene is declared after `scoped`, so it is built
// later and destroyed earlier, with the services in place throughout.
HeadlessGame::HeadlessGame(Engine::Services given)
    : resources(std::make_shared<OverlayResourceFolder>(given.resources)),
      services(WithResources(std::move(given), resources)),
      scoped(services) {}

HeadlessGame::~HeadlessGame() {
    // Null when Start was never called, as no scene was built. The destructor's body runs before
    // the members are destroyed, so the progress object still exists here.
    if (auto* progress = parts.progress.Get()) {
        progress->Quit();
    }
}

// `loose` stays false and `text` empty, so Start plays the level by its id from the resource
// folder.
HeadlessLevel HeadlessGame::LoadShipped(const LevelId& id) {
    HeadlessLevel level;
    level.id = id;
    level.source = Game::Levels::LevelReader::SourceName(id);
    level.blueprint = Game::Levels::LevelReader::ReadFromResources(id).blueprint;
    return level;
}

HeadlessLevel HeadlessGame::LoadFile(const std::string& path) {
    HeadlessLevel level;
    level.id = LooseLevel();
    level.source = path;
    level.blueprint = Game::Levels::LevelReader::ReadFromFileSystem(path);
    level.loose = true;
    // The text is written anew from the blueprint that was read, so the game plays the writer's
    // form of the level and not the bytes of the file.
    level.text = Game::Levels::LevelWriter::Write(level.blueprint);
    return level;
}

void HeadlessGame::AddLevelText(const LevelId& id, std::string text) {
    resources->Add(Game::Levels::LevelReader::ResourcePath(id), std::move(text));
}

// The text goes into the overlay and the pack into `setup`. Both must be there before the scene is
// built, since Start reads the setup only that first time. A second loose level replaces the text
// of the first, as both have the same id.
void HeadlessGame::AddLooseLevel(GameSceneSetup& setup, std::string text) {
    AddLevelText(LooseLevel(), std::move(text));
    Game::Assets::LevelPack pack;
    pack.number = LooseLevel().packNo;
    pack.levelCount = 1;
    setup.progressConfiguration.levelPacks.push_back(pack);
}

void HeadlessGame::Start(const GameSceneSetup& setup, const LevelId& level) {
    const bool fresh = !built;
    if (fresh) {
        parts = LoadGameScene(scene, setup);
        // Called by the driver when a move starts, and so in the middle of a frame. This is how
        // PlaySwipe learns that its swipe was taken. The sequences are described at once, before
        // they play out. The listener holds `this`, which is one reason why the game cannot be
        // copied.
        parts.levelMovement->SetMoveStartedListener([this](const Game::Moves::Core::Move& move) {
            started = true;
            counts = move.CountsAsMove();
            captured.clear();
            for (const auto& sequence : move.GetSequences()) {
                captured.push_back(Describe(*sequence));
            }
        });
        built = true;
    }
    // Set before the frame below, which is the one that starts the level.
    parts.currentLevel->ChangeTo(level);
    if (!fresh) {
        // As at the first frame of a new game: a fresh record, the in-game menu, the level.
        Game::Persistence::Progress& progress = *parts.progress;
        progress.File() = progress.DefaultFile();
        parts.menus->Transition(*parts.gameMenu);
        parts.levelStarter->Start();
    }
    Frame();  // the level starts at the first frame
}

void HeadlessGame::FlushSaves() {
    parts.progress->GetIo().Flush();
}

// `setup` is taken by value, so the pack of a loose level is added to this copy and the caller's
// setup stays as it was.
void HeadlessGame::Start(GameSceneSetup setup, const HeadlessLevel& level) {
    if (level.loose) {
        AddLooseLevel(setup, level.text);
    }
    Start(setup, level.id);
}

MoveRecord HeadlessGame::Play(const ReplaySwipe& swipe) {
    // If both flags are set, the press counts as a restart.
    if (swipe.undo || swipe.restart) {
        return PlayPress(swipe.restart);
    }
    return PlaySwipe(swipe);
}

MoveRecord HeadlessGame::PlaySwipe(const ReplaySwipe& swipe) {
    Game::Levels::LevelMovement& driver = *parts.levelMovement;
    // Asked before the swipe is sent, while the board is still as the player sees it. An empty
    // text means that the swipe is allowed.
    const std::string refusal = CheckSwipe(parts, swipe);

    // Reset so that what stands here after the frame can only come from this swipe.
    captured.clear();
    started = false;
    // The default input only queues pointer events. The frame that follows dispatches them, and
    // the listener has run by its end if a move started.
    input(scene, parts, swipe);
    Frame();

    // The checks and the driver must agree. A move started despite a refusal throws, and so does
    // an allowed swipe that started nothing, so a difference between the two rule sets cannot pass
    // into a record.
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
    // At most 60 * 60 * 5 = 18000 frames are run, five minutes of play at 1/60 s each. The limit
    // counts frames, so a longer `settleSeconds` allows more game time.
    int frames = 0;
    while (driver.GetCurrentMove() != nullptr) {
        if (++frames > MAX_FRAMES_PER_MOVE) {
            throw std::logic_error("replay: the move " + swipe.Text() + " did not settle");
        }
        scene.Frame(settleSeconds);
    }
    // The phase and the counter are read only now, after the move has settled. The sequences and
    // `counts` were reported when it started.
    record.counts = counts;
    record.sequences = captured;
    record.phase = Phase();
    record.movesLeft = MovesLeft();
    return record;
}

MoveRecord HeadlessGame::PlayPress(bool restart) {
    MoveRecord record;
    record.move = restart ? "R" : "U";
    record.undo = !restart;
    record.restart = restart;
    // The press answers with the reason for a refusal, and an empty one means accepted. A refused
    // press leaves the phase empty and the counter at 0 in the record.
    record.reason = restart ? PressRestart(scene, parts) : PressUndo(scene, parts);
    record.accepted = record.reason.empty();
    if (record.accepted) {
        record.phase = Phase();
        record.movesLeft = MovesLeft();
    }
    return record;
}

void HeadlessGame::QueuePointer(Engine::PointerPhase phase, const glm::vec3& at, bool onSurface) {
    // Off the surface the hit has no object, but the position is still passed on.
    scene.GetInput().QueuePointerHit(phase, onSurface ? parts.inputPlaneObject.Get() : nullptr, at);
}

void HeadlessGame::Frame() {
    scene.Frame(FRAME_SECONDS);
}

// Unlike PlaySwipe it stops quietly at the limit, so a result equal to `maxFrames` can mean that
// the move is still going on. It steps by FRAME_SECONDS whatever `settleSeconds` says, and gives 0
// when no move is under way.
int HeadlessGame::Settle(int maxFrames) {
    int frames = 0;
    while (parts.levelMovement->GetCurrentMove() != nullptr && frames < maxFrames) {
        Frame();
        ++frames;
    }
    return frames;
}

std::vector<Slot*> HeadlessGame::Cells() const {
    std::vector<Slot*> cells;
    // Children without a Slot component are passed over. The pointers belong to the scene and are
    // not to be deleted or kept beyond it.
    for (Engine::GameObject* child : parts.slotsParent->Children()) {
        if (auto* slot = child->GetComponent<Slot>()) {
            cells.push_back(slot);
        }
    }
    // Sorted so that the output does not depend on the order of the children: (1,0), (0,2), (0,1)
    // becomes (0,1), (0,2), (1,0).
    std::stable_sort(cells.begin(), cells.end(), [](const Slot* a, const Slot* b) {
        return a->x != b->x ? a->x < b->x : a->z < b->z;
    });
    return cells;
}

// Each list takes its order from Cells. One cell can appear in several of them, for example with a
// goal and a creature on it.
BoardRecord HeadlessGame::Board() const {
    BoardRecord board;
    for (const Slot* slot : Cells()) {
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

std::string HeadlessGame::Picture() const {
    const std::vector<Slot*> cells = Cells();
    using Game::Levels::BoardPicture;
    // A vector of Slot* does not convert to one of const Slot*, so the pointers are copied into a
    // new vector.
    return BoardPicture::Print(
        BoardPicture::CellsOf(std::vector<const Slot*>(cells.begin(), cells.end())), "  ");
}

std::string HeadlessGame::Phase() const {
    return std::string(Game::Levels::LevelPhaseName(parts.levelMovement->GetLastJudgedPhase()));
}

int HeadlessGame::MovesLeft() const {
    return parts.gameMenu->GetMovesLeft();
}

// The keys come out in the order they are added, because Json is the ordered kind. A refused
// record ends after its reason, and a press has no "counts" or "sequences", so a reader must look
// at "accepted" first.
Json HeadlessGame::ToJson(const MoveRecord& record) {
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

Json HeadlessGame::ToJson(const BoardRecord& board) {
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
        // The kind is under "characterType" for an egg but under "type" for a creature, so the two
        // lists cannot be read by the same keys.
        item["characterType"] = entity.type;
        eggs.push_back(std::move(item));
    }
    json["eggs"] = std::move(eggs);
    return json;
}

// The final phase and counter are passed in and not taken from the last record, which may be a
// refused one without them, or be missing when no move was made.
Json HeadlessGame::ToJson(const std::vector<MoveRecord>& moves, const std::string& phase,
                          int movesLeft, const BoardRecord& board) {
    Json json = Json::object();
    Json records = Json::array();
    for (const MoveRecord& record : moves) {
        records.push_back(ToJson(record));
    }
    json["moves"] = std::move(records);
    json["phase"] = phase;
    json["movesLeft"] = movesLeft;
    json["board"] = ToJson(board);
    return json;
}

std::string HeadlessGame::DescribeForText(const MoveRecord& record) {
    std::ostringstream out;
    out << record.move << ": ";
    if (!record.accepted) {
        out << "refused (" << record.reason << ")";
        return out.str();
    }
    // A press has no sequences to list, so an undo reads, for example, "U: undone; ONGOING, 4
    // moves left".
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

}  // namespace App
