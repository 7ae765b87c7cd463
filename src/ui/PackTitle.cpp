// Following the main menu's selected pack with its name.
#include "ui/PackTitle.h"

#include <algorithm>

#include "localization/LanguageCache.h"
#include "ui/AssetText.h"
#include "ui/MainMenu.h"

namespace Game::UI::Main {

void PackTitle::Awake() {
    RequireWired(mainMenu.IsAlive(), "PackTitle", "the MainMenu");
    RequireWired(!names.empty(), "PackTitle", "the packs' names");
}

void PackTitle::Update(float) {
    const int pack = mainMenu->GetSelectedPackNo();
    auto* text = GetComponent<Tolvik::Assets::Texts::Components::AssetText>();
    // The text is touched only when the pack changes. Without an AssetText shownPack stays as it
    // was, so the next frame tries again.
    if (pack == shownPack || pack < 1 || text == nullptr) {
        return;
    }
    shownPack = pack;
    // With 3 names, pack 5 is cut to 3 and reads index 2. Awake's demand for names keeps the index
    // from going below 0.
    text->asset =
        names[static_cast<std::size_t>(std::min<int>(pack, static_cast<int>(names.size())) - 1)];
    text->SetText(Tolvik::Assets::Texts::Core::LanguageCache::GetLanguage());
}

}  // namespace Game::UI::Main
