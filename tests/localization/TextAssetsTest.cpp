// The text records: every shipped record loads and keeps its placeholders, each script keeps
// its punctuation, and a broken record is refused with its file and text named.
#include "localization/TextAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "localization/CompositeFormat.h"
#include "localization/Language.h"
#include "platform/DirectoryResourceFolder.h"

namespace {

using Tolvik::Assets::Texts::Core::CompositeFormat;
using Tolvik::Assets::Texts::Core::FormatArgument;
using Tolvik::Assets::Texts::Core::TextAssets;
using Tolvik::Assets::Texts::Core::TextFormatError;
using Tolvik::Utilities::Core::Language;

// Loads the records on the first call and shares them between the tests of this program. If
// loading throws, the static stays uninitialised, so each later test that calls this tries again
// and fails with the same error.
const TextAssets& Shipped() {
    static const TextAssets texts =
        TextAssets::Load(Engine::DirectoryResourceFolder(BURROW_SOURCE_ASSETS));
    return texts;
}

// Code points of a UTF-8 string.
std::u32string Decode(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        // Plain char may be signed; without the cast, bytes from 0x80 up would be negative and
        // pass for ASCII.
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence. The text is taken to be well-formed
        // UTF-8: a stray continuation byte would count as the start of a two-byte sequence.
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Keeps only the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for
        // three and 0x07 for four. For "é", bytes C3 A9, this gives 3, and the loop makes (3 << 6)
        // | 0x29 = 0xE9.
        char32_t point = length == 1 ? c : c & (0x3F >> (length - 1));
        // The second condition keeps a sequence cut off at the end from reading past the text.
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// English is the reference: each other language must use the same set of indexes, though in any
// order, since word order differs between languages.
TEST(TextAssets, EveryShippedRecordHasThirteenStringsWithTheSamePlaceholders) {
    const TextAssets& texts = Shipped();
    // Without a record the loop below would check nothing and pass.
    ASSERT_FALSE(texts.Keys().empty());
    for (const std::string& key : texts.Keys()) {
        const auto asset = texts.Get(key);
        EXPECT_EQ(asset->name, key);
        const std::set<int> english = CompositeFormat::Placeholders(asset->english);
        std::vector<FormatArgument> args;
        // The set is sorted, so rbegin is the highest index. With {0,1} in English the values are
        // 10 and 11; without placeholders the bound is -1 and no value is made. Going up to the
        // highest index also covers gaps: {0,2} still gets three values.
        for (int i = 0; i <= (english.empty() ? -1 : *english.rbegin()); ++i) {
            args.emplace_back(10 + i);
        }
        for (const Language* language : Language::ALL()) {
            const std::string text = asset->Get(*language);
            const std::string where = key + " [" + language->isoCode + "]";
            EXPECT_FALSE(text.empty()) << where;
            EXPECT_EQ(CompositeFormat::Placeholders(text), english) << where;
            // Filling the template goes further than listing its indexes, as it also applies the
            // alignment and number format of each placeholder.
            EXPECT_NO_THROW(asset->Populated(*language, args)) << where;
            EXPECT_EQ(text.find("  "), std::string::npos) << where << " has a double space";
            EXPECT_NE(text.front(), ' ') << where;
            EXPECT_NE(text.back(), ' ') << where;
        }
    }
}

// Compares both ways. Load refuses a listed file that doesn't exist, so what this mainly adds is
// the reverse: a record on disk that was left out of the index and would never be loaded.
TEST(TextAssets, EveryRecordFileIsListedInTheIndex) {
    const std::filesystem::path folder =
        std::filesystem::path(BURROW_SOURCE_ASSETS) / TextAssets::DIRECTORY;
    std::set<std::string> onDisk;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The index is itself a .json file in this folder but holds no texts. Files with other
        // extensions are ignored.
        if (entry.path().extension() == ".json" && entry.path().stem() != "index") {
            onDisk.insert(entry.path().stem().string());
        }
    }
    // Directory order is unspecified, so both sides are compared as sets.
    const std::set<std::string> listed(Shipped().Files().begin(), Shipped().Files().end());
    EXPECT_EQ(onDisk, listed);
}

// The texts that the screens read; a screen that needs another adds it to its file and here.
TEST(TextAssets, TheScreensFindTheirTexts) {
    const char* const required[] = {
        "common.back",
        "common.close",
        "common.ok",
        "common.yes",
        "common.no",
        "common.play",
        "common.next",
        "common.retry",
        "common.menu",
        "common.coinAmount",
        "common.notEnoughCoins",
        "game.levelTitle",
        "game.movesLeft",
        "game.undo",
        "game.restart",
        "game.hint",
        "hints.freeHint",
        "hints.freeHintsLeft",
        "hints.freeHintCountdown",
        "hints.coinHint",
        "death.title",
        "outOfMoves.title",
        "outOfMoves.extraMove",
        "levelCompleted.title",
        "levelCompleted.earned",
        "levelCompleted.nextLevel",
        "packUnlocked.title",
        "packCompleted.title",
        "skipLevel.title",
        "skipLevel.skip",
        "main.resume",
        "main.settings",
        "main.rate",
        "main.social",
        "packs.packTitle",
        "packs.newBadge",
        "levels.locked",
        "levels.open",
        "levels.completed",
        "levels.unlockEarly",
        "welcome.greeting",
        "settings.sound",
        "settings.music",
        "settings.language",
        "settings.website",
        "settings.privacyPolicy",
        "language.title",
        "rate.title",
        "rate.rate",
        "rate.decline",
        "social.reward",
        "notices.unreadableSaves",
        "notices.saveFailed",
        "daily.button",
        "daily.streak",
        "daily.completedToday",
        "daily.reward",
    };
    for (const char* key : required) {
        EXPECT_TRUE(Shipped().Has(key)) << key;
    }
    // These keys are built from a number, packs.pack1 to packs.pack8, so they are checked in a
    // loop instead of the list above.
    for (int pack = 1; pack <= 8; ++pack) {
        EXPECT_TRUE(Shipped().Has("packs.pack" + std::to_string(pack))) << pack;
    }
    // A minimum, not an exact count: more compliments can be added without touching this test.
    EXPECT_GE(Shipped().WithPrefix("levelCompleted.compliment").size(), 8u);
    // Spot check on a real record: both values land between the Chinese characters.
    EXPECT_EQ(Shipped().Get("game.levelTitle")->Populated(Language::ZH(), {2, 7}), "第2-7关");
    // An unknown key throws instead of yielding a blank text or the key itself.
    EXPECT_THROW(Shipped().Get("game.noSuchText"), std::out_of_range);
}

// The thirteen strings of such a record are all the same. Someone who can't read the current
// language can still recognise their own in the list.
TEST(TextAssets, EachLanguageIsNamedInItsOwnLanguageAndScript) {
    const std::pair<const Language*, const char*> names[] = {
        {&Language::EN(), "English"},  {&Language::SV(), "Svenska"},
        {&Language::DE(), "Deutsch"},  {&Language::FR(), "Français"},
        {&Language::ES(), "Español"},  {&Language::PT(), "Português"},
        {&Language::IT(), "Italiano"}, {&Language::RU(), "Русский"},
        {&Language::TH(), "ไทย"},      {&Language::ID(), "Bahasa Indonesia"},
        {&Language::ZH(), "简体中文"}, {&Language::JA(), "日本語"},
        {&Language::KO(), "한국어"},
    };
    for (const auto& [named, name] : names) {
        // The key comes from the ISO code, such as "language.sv", so a new language needs a record
        // under its code.
        const auto asset = Shipped().Get("language." + named->isoCode);
        for (const Language* shownIn : Language::ALL()) {
            EXPECT_EQ(asset->Get(*shownIn), name) << named->isoCode << " in " << shownIn->isoCode;
        }
    }
}

// The compliments of each language are its own: no two languages share one, and none repeats.
TEST(TextAssets, TheComplimentsAreWrittenForEachLanguage) {
    const auto compliments = Shipped().WithPrefix("levelCompleted.compliment");
    for (const Language* language : Language::ALL()) {
        // Starts empty for each language, so a compliment is compared with the others of the same
        // language.
        std::set<std::string> seen;
        for (const auto& compliment : compliments) {
            // insert reports false in second when the text is already in the set, which marks the
            // repeat.
            EXPECT_TRUE(seen.insert(compliment->Get(*language)).second)
                << compliment->name << " repeats in " << language->isoCode;
        }
    }
}

// The checks work on code points, because the marks concerned take several bytes in UTF-8. They
// read the raw templates, placeholders included: a format such as {0:D2} would trip the colon
// check in French, Chinese and Japanese.
TEST(TextAssets, EachScriptKeepsItsOwnPunctuation) {
    const auto has = [](const std::u32string& text, char32_t c) {
        return text.find(c) != std::u32string::npos;
    };
    for (const std::string& key : Shipped().Keys()) {
        const auto asset = Shipped().Get(key);
        // French: a no-break space (or a narrow one) before ! ? : ;
        const std::u32string french = Decode(asset->french);
        for (std::size_t i = 0; i < french.size(); ++i) {
            if (std::u32string(U"!?:;").find(french[i]) != std::u32string::npos) {
                // Testing i > 0 first makes a mark at the very start fail instead of reading
                // before the string. Each mark needs its own space, so "?!" fails on the second
                // one, and so does a time written as 12:30.
                EXPECT_TRUE(i > 0 && (french[i - 1] == U'\u00a0' || french[i - 1] == U'\u202f'))
                    << key << " [fr]: " << asset->french;
            }
        }
        // Spanish: every exclamation and question opens with its inverted mark.
        const std::u32string spanish = Decode(asset->spanish);
        // Only the counts are compared, not the order or position of the marks.
        EXPECT_EQ(std::count(spanish.begin(), spanish.end(), U'!'),
                  std::count(spanish.begin(), spanish.end(), U'¡'))
            << key << " [es]: " << asset->spanish;
        EXPECT_EQ(std::count(spanish.begin(), spanish.end(), U'?'),
                  std::count(spanish.begin(), spanish.end(), U'¿'))
            << key << " [es]: " << asset->spanish;
        // Chinese and Japanese: full-width marks, never the Latin ones.
        for (const std::string* text : {&asset->chinese, &asset->japanese}) {
            const std::u32string decoded = Decode(*text);
            // The full stop is in the list too, so three Latin dots or a decimal point fail as
            // well.
            for (const char32_t latin : {U'!', U'?', U',', U':', U';', U'(', U')', U'.'}) {
                EXPECT_FALSE(has(decoded, latin)) << key << ": " << *text;
            }
        }
        // Korean: its marks are the Latin ones.
        const std::u32string korean = Decode(asset->korean);
        for (const char32_t wide : {U'！', U'？', U'。', U'、', U'，'}) {
            EXPECT_FALSE(has(korean, wide)) << key << " [ko]: " << asset->korean;
        }
    }
}

// A record of the thirteen languages, each given by `text(code)`.
std::string Record(const std::function<std::string(const std::string&)>& text) {
    std::string json = "{";
    for (const Language* language : Language::ALL()) {
        // At the first language the string holds only "{", size 1, so no comma is written before
        // it.
        json += json.size() > 1 ? "," : "";
        json += '"';
        // The value is inserted as it is, so the callback must return complete JSON, quotes
        // included. That also lets a case put a bare 3 where a string belongs.
        json += language->isoCode + "\":" + text(language->isoCode);
    }
    return json + "}";
}

// Each row starts from a good record and breaks one thing, so the message can only come from that.
// The expected fragments cover the file, the text name, the language and the problem.
TEST(TextAssets, ABrokenRecordNamesTheFileTheTextAndTheProblem) {
    const std::string good = Record([](const std::string& code) { return "\"" + code + " {0}\""; });
    // A good record in which one language's value is replaced by the given JSON.
    const auto with = [&](const std::string& code, const std::string& value) {
        return Record(
            [&](const std::string& c) { return c == code ? value : "\"" + c + " {0}\""; });
    };
    std::string swapped = good;
    // Renames the key and leaves the order alone, hence "at place 2". The search includes the
    // closing quote, so it finds the key and not the value "sv {0}".
    swapped.replace(swapped.find("\"sv\""), 4, "\"xx\"");
    std::string missing = good;
    // Korean comes last, so erasing from its comma to the end also removes the closing brace,
    // which the next statement puts back.
    missing.erase(missing.find(",\"ko\""));
    missing += "}";
    const struct {
        std::string json;
        const char* mentions;
    } cases[] = {
        {"[]", "t.json: not a JSON object"},
        {"{", "t.json: not valid JSON"},
        {"{}", "t.json: holds no texts"},
        {"{\"a\":" + good + ",\"a\":" + good + "}", "\"a\" is given twice"},
        {"{\"Bad\":" + good + "}", "\"Bad\": a text is named in camelCase"},
        {"{\"a.b\":" + good + "}", "camelCase"},
        {"{\"a\":\"text\"}", "\"a\": not an object of the thirteen languages"},
        {"{\"a\":" + swapped + "}", "found \"xx\" at place 2"},
        {"{\"a\":" + missing + "}", "\"ko\" is missing"},
        {"{\"a\":" + with("ja", "\"\"") + "}", "\"a\" [ja]: empty"},
        {"{\"a\":" + with("th", "3") + "}", "\"a\" [th]: not a string"},
        {"{\"a\":" + with("ru", "\"{1}\"") + "}",
         "\"a\" [ru]: placeholders {1} differ from the English {0}"},
        {"{\"a\":" + with("de", "\"kein Platzhalter\"") + "}", "placeholders none differ"},
        {"{\"a\":" + with("fr", "\"{0\"") + "}", "\"a\" [fr]: Invalid template: unclosed '{'"},
        {"{\"a\":" + with("ko", "\"{0}}\"") + "}", "unmatched '}'"},
    };
    for (const auto& c : cases) {
        TextAssets texts;
        try {
            // The second argument becomes the prefix of the keys, as in "screen.a"; the third is
            // the name that error messages use.
            texts.AddFile(c.json, "screen", "t.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const TextFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos)
                << error.what();
        }
        // A refused file leaves nothing behind. In the row with "a" given twice the first "a" is
        // valid, yet it must not be kept either.
        EXPECT_TRUE(texts.Keys().empty());
    }

    TextAssets texts;
    texts.AddFile("{\"b\":" + good + ",\"a\":" + good + "}", "screen", "t.json");
    // Keys keep the order of the file, b before a, and are not sorted.
    EXPECT_EQ(texts.Keys(), (std::vector<std::string>{"screen.b", "screen.a"}));
    EXPECT_EQ(texts.Get("screen.a")->Populated(Language::KO(), {5}), "ko 5");
    EXPECT_EQ(texts.WithPrefix("screen.").size(), 2u);
    // The key screen.a is already taken, so a second file can't replace it, even with a good
    // record.
    EXPECT_THROW(texts.AddFile("{\"a\":" + good + "}", "screen", "u.json"), TextFormatError);
    // The text name is new and the record is good, so only the prefix "../up" can be the reason
    // for the refusal.
    EXPECT_THROW(texts.AddFile("{\"c\":" + good + "}", "../up", "u.json"), TextFormatError);
}

// Load reads the index first and then each file it names. The rows follow that path: no index, an
// index of the wrong shape, a bad file name, a listed file that is absent, and a name listed
// twice.
TEST(TextAssets, TheIndexListsFilesThatExist) {
    // Used by the duplicate row, where a.json exists and is valid, so that the repeated name is
    // the only thing wrong.
    const std::string good =
        "{\"a\":" + Record([](const std::string& code) { return "\"" + code + "\""; }) + "}";
    const struct {
        // Path and content of each file in the folder. The paths are relative; messages show them
        // with "(memory)/" in front.
        std::vector<std::pair<std::string, std::string>> files;
        const char* mentions;
    } cases[] = {
        {{}, "(memory)/texts/index.json: not found"},
        {{{"texts/index.json", "{\"files\":[]}"}}, "needs exactly one member"},
        {{{"texts/index.json", "{\"files\":[\"x\"],\"more\":1}"}}, "needs exactly one member"},
        {{{"texts/index.json", "{\"files\":[1]}"}}, "a file name is not a string: 1"},
        {{{"texts/index.json", "{\"files\":[\"../secret\"]}"}}, "camelCase, not \"../secret\""},
        {{{"texts/index.json", "{\"files\":[\"gone\"]}"}},
         "(memory)/texts/gone.json: not found (listed in (memory)/texts/index.json)"},
        {{{"texts/index.json", "{\"files\":[\"a\",\"a\"]}"}, {"texts/a.json", good}},
         "\"a\" is listed twice"},
    };
    for (const auto& c : cases) {
        // A new folder for each row, so files from an earlier row can't satisfy a later one.
        Engine::MemoryResourceFolder resources;
        for (const auto& [path, text] : c.files) {
            resources.Add(path, text);
        }
        try {
            TextAssets::Load(resources);
            ADD_FAILURE() << "accepted: " << c.mentions;
        } catch (const TextFormatError& error) {
            // For a listed file that is absent, the message must name both that file and the index
            // that lists it.
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
