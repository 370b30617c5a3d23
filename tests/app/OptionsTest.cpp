/*
 * Tests how the game starts: its options, settings file, data folder, lock and search for its own
 * files. Some tests run the built program through the shell and judge its exit status and output;
 * others call DataFolder, ReadSettings, Paths and ParseSize directly. The tests on AppTest share
 * its scratch folder for whatever they write, including the program's captured output. The build
 * must define GAME_PROGRAM as a string literal, and the process calls need a POSIX system.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/DataFolder.h"
#include "app/Options.h"
#include "app/Paths.h"
#include "app/Settings.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty scratch folder and removes it afterwards. The process id in its name
// keeps test programs that run at the same time apart.
class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("lastroost-app-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The name may lead into a subfolder, but that must exist already, as a stream creates no
    // folders. The temporary stream closes at the end of its statement, so the text is on disk
    // before the path is returned.
    fs::path Write(const std::string& name, const std::string& text) const {
        const fs::path file = folder_ / name;
        std::ofstream(file) << text;
        return file;
    }
    // A file that cannot be opened reads as an empty string.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    struct Run {
        int status = 0;
        std::string out, err;
    };
    /// The real game, with the environment changes before it.
    Run Play(const std::string& environment, const std::string& arguments) const {
        // The shell splits both strings at spaces, which lets one string carry several options or
        // several -u switches for env. Input comes from /dev/null, so the program cannot wait for
        // typing.
        const std::string command = "env " + environment + " " GAME_PROGRAM " " + arguments + " >" +
                                    (folder_ / "out").string() + " 2>" + (folder_ / "err").string() + " </dev/null";
        const int status = std::system(command.c_str());
        // A status of -1 means that the command did not exit by itself, for instance because a
        // signal ended it.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(folder_ / "out"), Read(folder_ / "err")};
    }

    fs::path folder_;
};

// Each row gives the environment changes and arguments of one run, and in `says` a fragment that
// its message must contain, so that the player learns which option, setting or display is at
// fault.
TEST_F(AppTest, BadInputEndsTheGameWithOneClearLine) {
    const std::string data = "--data-dir " + (folder_ / "data").string();
    // No folder can be made below a plain file, not even by root, so the row that uses it fails
    // for every user.
    const fs::path notAFolder = Write("plain-file", "");
    const struct {
        std::string what, environment, arguments, says;
    } cases[] = {
        {"an unknown option", "", "--bogus", "--bogus"},
        {"a stray argument", "", "somewhere", "somewhere"},
        {"a size that is no size", "", "--size wide", "--size"},
        {"a size too small to play in", "", "--size 10x10", "--size"},
        {"an unknown scene", "", "--scene intro", "--scene"},
        {"a server that is not on the web", "", "--server ftp://example.org", "--server"},
        {"a settings file that is not there", "", "--config /nonexistent/settings.toml", "--config"},
        {"a settings file that is not TOML", "", "--config " + Write("broken.toml", "[server\n").string(),
         "broken.toml:1"},
        {"a setting that does not exist", "", "--config " + Write("typo.toml", "[server]\nadress = \"\"\n").string(),
         "server.adress"},
        {"a setting of the wrong kind", "", "--config " + Write("kind.toml", "[links]\ncontact = 3\n").string(),
         "links.contact"},
        // Without a display, as the desktop's message box would otherwise wait here for a click.
        {"a data folder that cannot be made", "-u DISPLAY -u WAYLAND_DISPLAY",
         "--data-dir " + (notAFolder / "data").string(), "data folder"},
        {"no display", "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER", data, "no display"},
        {"a display that does not answer", "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4242", data,
         "none answers at :4242"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const Run run = Play(test.environment, test.arguments);
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("lastroost: ")) << run.err;
        // Together with the prefix above, a single newline means one message and nothing else from
        // the libraries underneath.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(test.says), std::string::npos) << run.err;
    }
}

TEST_F(AppTest, HelpIsNoError) {
    const Run run = Play("", "--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("--data-dir"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

// `first` has to stay alive through the middle of the test, as the lock lasts as long as the
// object. The folder is tried again from this process and from a real second game, then once more
// after the release.
TEST_F(AppTest, ASecondCopyIsKeptOutOfTheDataFolder) {
    std::string error;
    std::unique_ptr<DataFolder> first = DataFolder::Open(folder_ / "data", error);
    ASSERT_TRUE(first) << error;
    // Only the owner may enter the folder, whatever the umask of the process that made it.
    EXPECT_EQ(fs::status(folder_ / "data").permissions() & fs::perms::all, fs::perms::owner_all);

    // This try comes from the process that already holds the lock, so the lock must work between
    // two opens in one process, which a POSIX record lock does not.
    EXPECT_FALSE(DataFolder::Open(folder_ / "data", error));
    EXPECT_NE(error.find("another copy"), std::string::npos) << error;
    const Run second = Play("-u DISPLAY -u WAYLAND_DISPLAY", "--data-dir " + (folder_ / "data").string());
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("another copy of the game is already using"), std::string::npos) << second.err;

    first.reset();
    EXPECT_TRUE(DataFolder::Open(folder_ / "data", error)) << "the lock goes with the game";
}

// Sets up a folder without write permission around a lock file that everyone may write. Opening
// the lock therefore succeeds, and the refusal has to come from trying the folder itself.
TEST_F(AppTest, AFolderThatTakesNoNewFilesIsRefusedThoughItsLockOpens) {
    const fs::path data = folder_ / "data";
    fs::create_directories(data);
    // The lock must be made before the folder loses its write permission below.
    Write("data/lock", "");
    fs::permissions(data / "lock",
                    fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
    // The other user must be able to pass through the scratch folder, or the try would fail on the
    // way to the data folder and prove nothing.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root writes anywhere, so the folder is tried by a player of no rank.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // setuid cannot be undone here, which is why a child does this and the test process keeps
        // its rights.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
        std::string error;
        const bool opened = DataFolder::Open(data, error) != nullptr;
        // _exit leaves at once, so the child neither goes on with the remaining tests nor runs
        // TearDown on the folder that its parent still uses.
        _exit(opened ? 1 : error.find("cannot write to the data folder") != std::string::npos ? 0 : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // TearDown needs write permission to delete the lock file. It is restored before the assertion
    // below, which may leave the test early.
    fs::permissions(data, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: it was let in; 2: another reason was given; 3: no player to try it";
}

// Reads one good file, then several bad ones into the same settings, which must come through each
// failure unchanged.
TEST_F(AppTest, SettingsReadWholeOrNotAtAll) {
    Settings settings;
    // Set beforehand and absent from the file, to show that reading changes only what the file
    // names.
    settings.storePage = "https://store.example/roost";
    std::string error;
    ASSERT_TRUE(ReadSettings(Write("good.toml", R"(
        [server]
        address = "http://127.0.0.1:8080/"
        [links]
        fan_page = "https://fans.example/roost"
    )"),
                             settings, error))
        << error;
    EXPECT_EQ(settings.server, "http://127.0.0.1:8080/");
    EXPECT_EQ(settings.fanPage, "https://fans.example/roost");
    EXPECT_EQ(settings.storePage, "https://store.example/roost") << "what a file leaves out stays";

    const Settings before = settings;
    // The first two rows put a good fan_page ahead of the bad entry, so a reader that stored
    // values as it went would be caught. The last two give a text where a table belongs and a list
    // where a text belongs.
    const char* bad[] = {
        "[links]\nfan_page = \"https://new.example\"\ncontact = \"javascript:alert(1)\"\n",
        "[links]\nfan_page = \"https://new.example\"\n[cipher]\nkey = \"x\"\n",
        "server = \"https://new.example\"\n",
        "[links]\nfan_page = [\"https://new.example\"]\n",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Cleared for each row, or the message of the row before would satisfy the check that
        // there is one.
        error.clear();
        EXPECT_FALSE(ReadSettings(Write("bad.toml", text), settings, error));
        EXPECT_EQ(settings.fanPage, before.fanPage) << "a bad file changes nothing";
        EXPECT_EQ(settings.server, before.server);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

// An absolute XDG_DATA_HOME is used as it is; a relative or empty one is ignored in favour of
// .local/share under HOME.
TEST_F(AppTest, TheDataFolderFollowsTheDesktopsRules) {
    const struct {
        const char* dataHome;
        fs::path expected;
    } cases[] = {
        {"/srv/players/ann", "/srv/players/ann/lastroost"},
        {"relative/path", fs::path("/home/ann") / ".local/share/lastroost"},
        {"", fs::path("/home/ann") / ".local/share/lastroost"},
    };
    setenv("HOME", "/home/ann", 1);
    for (const auto& test : cases) {
        setenv("XDG_DATA_HOME", test.dataHome, 1);
        EXPECT_EQ(Paths::DefaultDataFolder(), test.expected) << test.dataHome;
    }
}

// From a program in usr/bin the game's files are expected in usr/share/lastroost, and the price
// table there is what marks them as complete. Every other case falls back to the source folder,
// which is never created here, so it is returned without a check that it exists.
TEST_F(AppTest, AnInstalledGameReadsItsFilesBesideItsOwnFolder) {
    const fs::path source = folder_ / "source";
    const fs::path installed = folder_ / "usr" / "share" / "lastroost";
    fs::create_directories(installed / "data");
    fs::create_directories(folder_ / "usr" / "bin");
    fs::create_directories(folder_ / "build");
    fs::create_directories(folder_ / "half" / "share" / "lastroost" / "assets");
    // An empty table will do, as the search asks only whether it is there.
    Write("usr/share/lastroost/data/prices.toml", "");
    const struct {
        fs::path program;
        fs::path expected;
    } cases[] = {
        {folder_ / "usr" / "bin", installed},
        {folder_ / "build", source},
        {folder_ / "half" / "bin", source},  // pictures but no price table: not a whole game
        {"", source},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Paths::FindShareFolder(test.program, source), test.expected) << test.program;
    }
    // A program run from its build folder reads the tree it was built from.
    EXPECT_TRUE(fs::is_regular_file(Paths::PriceFile())) << Paths::PriceFile();
    EXPECT_TRUE(fs::is_directory(Paths::AssetFolder() / "families")) << Paths::AssetFolder();
}

TEST(SizeTest, ReadsWidthByHeight) {
    int width = 0, height = 0;
    EXPECT_TRUE(ParseSize("1920x1080", width, height));
    EXPECT_EQ(width, 1920);
    EXPECT_EQ(height, 1080);
    // Most of these break the form with a missing side, spaces, a sign or a third number;
    // 99999x600 has the right form and fails on its range.
    for (const char* bad : {"1920", "1920x", "x1080", "1920 x 1080", "-1024x600", "1024x600x2", "99999x600", ""}) {
        EXPECT_FALSE(ParseSize(bad, width, height)) << bad;
    }
    // Still the width from the first call, after every bad text was given the same variables.
    EXPECT_EQ(width, 1920) << "a bad size changes nothing";
}

}  // namespace
