/*
 * Turns command lines into window game options and checks both the values and the errors. Each
 * test passes a list of arguments without a program name to the parser and reads the returned
 * options; the state checked is the result of that one call. The good cases cover defaults, single
 * options and the things one option implies about another, such as a date that turns the daily on.
 * The bad cases run through one table, where the parser must throw a usage error that mentions the
 * trouble.
 */
#include "app/WindowGameOptions.h"

#include <gtest/gtest.h>

#include "app/Cli.h"

namespace {

using App::ParseWindowGameOptions;
using App::UsageError;

// These are the values a player gets with nothing typed. Options that weren't given stay empty
// rather than taking a made-up value, so later code can tell a chosen level from none.
TEST(WindowGameOptions, NoArgumentsPlayInAPortraitWindow) {
    const auto options = ParseWindowGameOptions({});
    EXPECT_FALSE(options.fullscreen);
    EXPECT_EQ(options.width, 540);
    EXPECT_EQ(options.height, 960);
    EXPECT_FALSE(options.IsCounted());
    EXPECT_FALSE(options.level.has_value());
}

// One long command line with options in mixed order. The level text splits into pack and level,
// 2-15 giving pack 2 and level 15, and the size splits at the x into width and height.
TEST(WindowGameOptions, AScreenshotRun) {
    const auto options =
        ParseWindowGameOptions({"--screenshot", "shot.png", "--frames", "30", "--level", "2-15",
                                "--moves", "1,1,E 2,1,N", "--size", "720x1280", "--seed", "7"});
    EXPECT_TRUE(options.IsCounted());
    EXPECT_EQ(options.frames, 30);
    EXPECT_EQ(options.screenshotPath, "shot.png");
    EXPECT_EQ(options.level, Tolvik::Levels::Core::LevelId(2, 15));
    // The moves stay one string, spaces included, and reach the options just as they were typed.
    EXPECT_EQ(options.moves, "1,1,E 2,1,N");
    EXPECT_EQ(options.width, 720);
    EXPECT_EQ(options.height, 1280);
    EXPECT_EQ(options.seed, 7u);
    // 0 means that no interval was asked for. It can't be typed: the table of bad command lines
    // below has it refused.
    EXPECT_EQ(options.screenshotEvery, 0);
    EXPECT_EQ(ParseWindowGameOptions(
                  {"--screenshot", "s.png", "--frames", "60", "--screenshot-every", "2"})
                  .screenshotEvery,
              2);
    EXPECT_TRUE(ParseWindowGameOptions({"--fullscreen"}).fullscreen);
    // A null language means that none was chosen on the command line.
    EXPECT_EQ(ParseWindowGameOptions({}).language, nullptr);
    EXPECT_FALSE(ParseWindowGameOptions({"--windowed"}).fullscreen);
}

TEST(WindowGameOptions, LangChoosesTheLanguageOfTheRun) {
    // Languages are compared by address, so the parser has to hand back the shared object from the
    // list and not an equal copy. Going through the whole list covers a language added later as
    // well.
    for (const auto* language : Tolvik::Utilities::Core::Language::ALL()) {
        EXPECT_EQ(ParseWindowGameOptions({"--lang", language->isoCode}).language, language);
    }
    const auto options = ParseWindowGameOptions({"--lang", "th", "--frames", "3"});
    EXPECT_EQ(options.language, &Tolvik::Utilities::Core::Language::TH());
    EXPECT_EQ(options.frames, 3);
}

TEST(WindowGameOptions, AScreenOtherThanTheGame) {
    EXPECT_EQ(ParseWindowGameOptions({}).screen, "game");
    const auto options =
        ParseWindowGameOptions({"--screenshot", "g.png", "--frames", "3", "--screen", "gallery"});
    EXPECT_EQ(options.screen, "gallery");
    // The run is counted because of its number of frames. The main menu further down has a screen
    // but no frames, and isn't counted.
    EXPECT_TRUE(options.IsCounted());
    // A menu of play over a real game: the level and the moves that lead to it.
    const auto death = ParseWindowGameOptions(
        {"--frames", "60", "--screen", "death", "--level", "1-6", "--moves", "1,1,W"});
    EXPECT_EQ(death.screen, "death");
    EXPECT_TRUE(death.PlaysALevel());
    // A screen around play, in a window that saves or counted, over a level of choice.
    const auto main = ParseWindowGameOptions({"--screen", "main-menu", "--level", "2-3"});
    EXPECT_EQ(main.screen, "main-menu");
    EXPECT_FALSE(main.IsCounted());
    // The level is read through the optional on the next line, so it must be there.
    ASSERT_TRUE(main.level.has_value());
    EXPECT_EQ(*main.level, Tolvik::Levels::Core::LevelId(2, 3));
}

TEST(WindowGameOptions, ThemePackDressesTheLevelInAnotherPacksTheme) {
    EXPECT_FALSE(ParseWindowGameOptions({}).themePack.has_value());
    // The theme's pack is independent of the level's pack: level 1-4 is played, dressed as pack 6.
    // An empty optional would not equal 6, so this also proves that the option was taken.
    EXPECT_EQ(ParseWindowGameOptions({"--level", "1-4", "--theme-pack", "6"}).themePack, 6);
}

TEST(WindowGameOptions, DailyStartsInThePuzzleOfTodayOrOfTheGivenDate) {
    EXPECT_FALSE(ParseWindowGameOptions({}).daily);
    // Without a date the daily is on and the date is left empty; the parser doesn't fill in
    // today's.
    const auto today = ParseWindowGameOptions({"--daily"});
    EXPECT_TRUE(today.daily);
    EXPECT_FALSE(today.dailyDate.has_value());
    // Giving a date turns the daily on by itself. 2028 is a leap year, so 29 February is a real
    // day and must be accepted; the table below has 30 February refused.
    const auto dated = ParseWindowGameOptions({"--daily-date", "2028-02-29", "--frames", "3"});
    EXPECT_TRUE(dated.daily);
    EXPECT_EQ(dated.dailyDate, Tolvik::Dates::CalendarDate(2028, 2, 29));
    // Its screens are the daily too.
    for (const char* screen : {"daily", "daily-completed"}) {
        // Naming the screen is enough: neither --daily nor a date is given, yet the options must
        // say that the daily is on and that a level is played.
        const auto shown = ParseWindowGameOptions({"--screen", screen, "--frames", "3"});
        EXPECT_TRUE(shown.daily) << screen;
        EXPECT_TRUE(shown.PlaysALevel()) << screen;
    }
}

// The table mixes values that can't be read, options that need another one beside them and options
// that can't go together. For a missing partner the expected text names the partner: --moves alone
// must lead to a message about --frames.
TEST(WindowGameOptions, BadCommandLinesNameTheProblem) {
    const struct {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--size", "540"}, "--size"},
        {{"--size", "540x-960"}, "--size"},
        {{"--size", "10x10"}, "--size"},
        {{"--size", "100000x960"}, "--size"},
        {{"--size"}, "needs a value"},
        {{"--level", "3"}, "--level"},
        {{"--level", "0-1"}, "--level"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--screenshot", "a.png"}, "--frames"},
        {{"--screenshot", "", "--frames", "1"}, "--screenshot"},
        // The FILE left out: the option after it is named, not taken for the file.
        {{"--screenshot", "--frames", "1"},
         "--screenshot needs the name of the PNG file to write, before the option --frames"},
        {{"--frames", "5", "--moves", "1,1,Q"}, "1,1,Q"},
        {{"--moves", "1,1,E"}, "--frames"},
        {{"--windowed", "--fullscreen"}, "exclude"},
        {{"--seed", "-1"}, "--seed"},
        {{"--sizes", "1x1"}, "unknown option: --sizes"},
        {{"--screenshot", "a.png", "--frames", "9", "--screenshot-every", "0"},
         "--screenshot-every"},
        {{"--frames", "9", "--screenshot-every", "2"}, "--screenshot FILE"},
        {{"--lang"}, "needs a value"},
        {{"--lang", "xx"},
         "--lang needs one of en, sv, de, fr, es, pt, it, ru, th, id, zh, ja, ko"},
        {{"--lang", "JA"}, "not \"JA\""},
        {{"--lang", ""}, "--lang"},
        {{"--screen", "menu"}, "game, gallery"},
        {{"--screen"}, "needs a value"},
        {{"--screen", "gallery", "--level", "1-1"}, "--screen gallery"},
        {{"--daily-date", "2026-02-30"}, "not \"2026-02-30\""},
        {{"--daily-date", "26-3-2"}, "YYYY-MM-DD"},
        {{"--daily-date"}, "needs a value"},
        {{"--daily", "--level", "1-1"}, "exclude"},
        {{"--screen", "gallery", "--daily"}, "--screen gallery"},
        {{"--theme-pack", "0"}, "--theme-pack needs a pack number"},
        {{"--theme-pack", "five"}, "--theme-pack"},
        {{"--screen", "gallery", "--theme-pack", "2"}, "--screen gallery"},
        {{"--screen", "loading", "--level", "1-1"}, "--screen loading"},
        {{"--screen", "settings", "--frames", "9", "--moves", "1,1,E"}, "--screen settings"},
        // It sets up the progress it shows, so it never saves.
        {{"--screen", "level-completed"}, "--screen level-completed sets up the progress"},
        // Solved in a saving run it would pay the day.
        {{"--screen", "daily-completed"}, "needs --frames N"},
        {{"--screen", "daily", "--frames", "3", "--level", "1-1"}, "exclude"},
    };
    // The expected text may stand anywhere in the message, so wording around it can change freely.
    // A command line that is accepted fails with its arguments printed, since several cases expect
    // the same text.
    for (const auto& c : cases) {
        try {
            ParseWindowGameOptions(c.args);
            ADD_FAILURE() << "accepted: " << testing::PrintToString(c.args);
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
