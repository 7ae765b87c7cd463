// Outside links: which schemes pass, and what the spawned opener receives.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Links.h"
#include "platform/XdgLinkOpener.h"
#include "support/TestServices.h"

namespace {

// Matching ignores case, since HTTP passes, but the text must begin with the scheme: a leading
// space is refused rather than trimmed. A scheme alone, as in "https:", is not enough either.
// Option-like text and bare paths carry none of the four schemes, so they fail too.
TEST(Links, OnlyTheFourSchemesPass) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.org/burrow", true},
        {"HTTP://example.org", true},
        {"file:///usr/share/burrow/assets/docs/privacy.html", true},
        {"appstream://io.github.burrowgame.Burrow", true},
        {"mailto:someone@example.org", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"--help", false},
        {"/etc/passwd", false},
        {"https:", false},
        {"", false},
        {" https://example.org", false},
    };
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(Engine::IsAllowedLink(url), allowed) << url;
    }
}

TEST(Links, TheMemoryOpenerKeepsWhatItOpensAndRefusesTheRest) {
    Engine::MemoryLinkOpener opener;
    EXPECT_TRUE(opener.Open("https://example.org"));
    EXPECT_FALSE(opener.Open("mailto:x@example.org"));
    // The refused mailto link must leave no trace in the list, so the whole vector is compared and
    // not just its first entry.
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.org"});
    EXPECT_FALSE(Engine::NoInstalledApps().IsInstalled("com.example.app"));
}

// A link full of what a shell would act on; as one argument it is only text.
const std::string HOSTILE =
    "https://example.org/a b?q=\"it's\";touch${IFS}/tmp/pwned;`id`&x=$(id)|cat";

TEST(XdgLinkOpener, TheLinkIsTheOneArgumentAfterTheProgram) {
    const Engine::XdgLinkOpener opener;
    // The expected vector has exactly two elements, so quotes, spaces and semicolons must not
    // split or alter the link. With no program given, the opener names xdg-open.
    EXPECT_EQ(opener.Arguments(HOSTILE), (std::vector<std::string>{"xdg-open", HOSTILE}));
}

TEST(XdgLinkOpener, TheSpawnedProgramReceivesTheLinkUntouched) {
    Burrow::Testing::TempDirectory folder("burrow-links");
    const std::filesystem::path script = folder.Path() / "fake-xdg-open";
    const std::filesystem::path out = folder.Path() / "arguments";
    const std::filesystem::path done = folder.Path() / "done";
    {
        // The script writes its argument count, then each argument on a line of its own, and
        // creates the done file last, so that file's existence means the output is complete. The
        // inner block closes the stream, which flushes the script before it is run.
        std::ofstream file(script);
        file << "#!/bin/sh\n"
             << "printf '%s\\n' \"$#\" \"$@\" > '" << out.string() << "'\n"
             << ": > '" << done.string() << "'\n";
    }
    ::chmod(script.c_str(), 0755);

    Engine::XdgLinkOpener opener(script.string());
    ASSERT_TRUE(opener.Open(HOSTILE));
    // The test does not count on Open waiting for the program, so it polls for up to 500 × 10 ms =
    // 5 s.
    for (int i = 0; i < 500 && !std::filesystem::exists(done); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(std::filesystem::exists(done)) << "the opener did not run";
    std::ifstream file(out);
    std::stringstream text;
    text << file.rdbuf();
    // The leading 1 is the count: a link split at its space would give a higher number.
    EXPECT_EQ(text.str(), "1\n" + HOSTILE + "\n");
    EXPECT_FALSE(std::filesystem::exists("/tmp/pwned"));
}

TEST(XdgLinkOpener, RefusedLinksStartNothingAndMissingProgramsFail) {
    Burrow::Testing::TempDirectory folder("burrow-links");
    const std::filesystem::path marker = folder.Path() / "ran";
    Engine::XdgLinkOpener touching("/bin/touch");
    EXPECT_FALSE(touching.Open("javascript:" + marker.string()));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(marker));

    const std::string program = (folder.Path() / "no-such-program").string();
    Engine::XdgLinkOpener missing(program);
    testing::internal::CaptureStderr();
    // A program that cannot be started must show in the return value, and stderr gets one line
    // with the link, the program and the system's reason.
    EXPECT_FALSE(missing.Open("https://example.org"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "burrow: could not open https://example.org: " + program +
                  ": No such file or directory\n");
}

}  // namespace
