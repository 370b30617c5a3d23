/*
 * Checks FilePreferences through real files: what it stores, how it replaces its file and what it
 * rescues from a damaged one. Each test starts with an empty folder, puts raw bytes there if it
 * needs them, opens a store on the path and then looks at the result through a second store or by
 * reading the file directly. Set saves at once, so a second store sees a change while the first is
 * still open.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/FilePreferences.h"

namespace fs = std::filesystem;

namespace {

class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number keeps runs side by side out of each other's folder. Clearing it first
        // removes whatever an interrupted run with the same number left there.
        folder_ = fs::temp_directory_path() / ("lastroost-preferences-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Only the path is set; each test decides whether a file, a directory or nothing stands
        // there.
        file_ = folder_ / "preferences";
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteFile(const fs::path& path, const std::string& text) const {
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before a store opens it.
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path folder_;
    fs::path file_;
};

TEST_F(PreferencesTest, KeepsAnyCharactersInKeysAndValues) {
    // Strings with zero bytes are given explicit lengths, as they would otherwise end at the first
    // one.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"VENDRIKAL_ID", "a1b2c3d4e5"},
        {"'3*58a1b2", "sender!2026-01-01 10:00:00!text, with / and %"},
        {"with space", "line one\nline two\r\n"},
        {std::string("nul\0inside", 10), std::string("\0\0", 2)},
        {"12 3\n", "4 5\n"},  // looks like the file's own length lines
        {"", "the empty key"},
        {"empty value", ""},
        {"k\xc3\xbc\xf0\x9f\x90\x94", "\xff\xfe not even UTF-8"},
        {"long", std::string(200000, 'x')},
    };
    {
        FilePreferences store(file_);
        for (const auto& [key, value] : entries) store.Set(key, value);
    }
    FilePreferences reread(file_);
    for (const auto& [key, value] : entries) EXPECT_EQ(reread.Get(key), value) << key;
    EXPECT_EQ(reread.Get("absent"), "");
}

TEST_F(PreferencesTest, FileIsTheOwnersAloneEvenWhenItWasNot) {
    WriteFile(file_, FilePreferences::Format({{"a", "1"}}));
    chmod(file_.c_str(), 0644);
    FilePreferences store(file_);
    // The mode is checked after a save, which has to narrow the 0644 set above to 0600.
    store.Set("a", "2");

    struct stat status{};
    ASSERT_EQ(stat(file_.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(PreferencesTest, ReplacesTheWholeFileAtOnce) {
    FilePreferences store(file_);
    store.Set("gems", "150");
    const std::string before = Read(file_);

    // Whoever has the old file open still reads all of it: the new one took its name, it was not written over.
    std::ifstream old(file_, std::ios::binary);
    store.Set("gems", "9000");
    std::ostringstream oldText;
    oldText << old.rdbuf();
    EXPECT_EQ(oldText.str(), before);

    EXPECT_EQ(FilePreferences(file_).Get("gems"), "9000");
    // Any helper file used for the replacement must be gone or renamed by now.
    for (const auto& entry : fs::directory_iterator(folder_)) {
        EXPECT_EQ(entry.path().filename(), "preferences") << "left behind: " << entry.path();
    }
}

TEST_F(PreferencesTest, DamagedFileIsKeptAsideAndWhatStillReadsGoesOn) {
    const std::string header = "Last Roost preferences 1\n";
    // An entry is a line with the byte lengths of key and value, then the two run together, then a
    // newline. Here the key has 12 bytes and the value 10.
    const std::string id = "12 10\nVENDRIKAL_IDnAVpkRl7rR\n";
    const std::string sound = "15 1\nVENDRIKAL_SOUNDf\n";
    using Entries = std::map<std::string, std::string>;
    const Entries both{{"VENDRIKAL_ID", "nAVpkRl7rR"}, {"VENDRIKAL_SOUND", "f"}};
    const Entries justId{{"VENDRIKAL_ID", "nAVpkRl7rR"}};
    // Each row pairs a file's bytes with the entries that must survive. The entry cut short
    // promises a key of 15 bytes but has only 5 left; in the one that does not fit, a second "f"
    // stands where the newline belongs.
    const struct {
        std::string text;
        Entries kept;
    } damaged[] = {
        {"", {}},
        {"not ours at all", {}},
        {header + id + sound + "a junk line\n", both},        // appended by hand
        {header + id + "a junk line\n" + sound, both},        // between two entries
        {header + id + sound.substr(0, 10), justId},          // cut short
        {"Last Roost preferenc\n" + id + sound, both},        // a damaged first line
        {header + id + "12 3\nVENDRIKAL_IDabc\n", justId},    // the same key twice: the first stands
        {header + id + "15 1\nVENDRIKAL_SOUNDff\n", justId},  // a length that does not fit
        {header + "x 1\nab\n" + sound, {{"VENDRIKAL_SOUND", "f"}}},
        {header + "99999999999999999999 1\n" + id, justId},  // a length past any file
        {"Last Roost preferences 2\n" + id, {}},             // a later kind of file is not read
    };
    for (const auto& [text, kept] : damaged) {
        SCOPED_TRACE(testing::PrintToString(text));
        // Starting afresh for each row keeps the numbering of damaged files from running on from
        // the row before.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        WriteFile(file_, text);
        // This name is already taken, so the new damaged file has to go to "-2" and leave the
        // earlier one as it was.
        WriteFile(folder_ / "preferences.damaged", "an earlier damaged file");

        FilePreferences store(file_);
        for (const auto& [key, value] : kept) EXPECT_EQ(store.Get(key), value) << key;
        EXPECT_EQ(store.Get("a"), "");
        EXPECT_EQ(store.SetAside(), folder_ / "preferences.damaged-2");
        EXPECT_EQ(Read(folder_ / "preferences.damaged-2"), text);
        EXPECT_EQ(Read(folder_ / "preferences.damaged"), "an earlier damaged file");

        // What still read is in the file again at once, whole, with no change made.
        Entries reread;
        // Where nothing was kept, the file need not parse and reread simply stays empty. Otherwise
        // Parse must accept the rewritten file as whole.
        EXPECT_TRUE(kept.empty() || FilePreferences::Parse(Read(file_), reread));
        EXPECT_EQ(reread, kept);

        store.Set("a", "fresh");
        FilePreferences again(file_);
        EXPECT_EQ(again.Get("a"), "fresh");
        // Opening the repaired file must not count as finding damage again.
        EXPECT_TRUE(again.SetAside().empty());
        for (const auto& [key, value] : kept) EXPECT_EQ(again.Get(key), value) << key;
    }
}

TEST_F(PreferencesTest, AMissingFileIsAnEmptyStore) {
    FilePreferences store(file_);
    EXPECT_EQ(store.Get("a"), "");
    // An absent file is not a damaged one, so nothing is set aside.
    EXPECT_TRUE(store.SetAside().empty());
    EXPECT_FALSE(fs::exists(file_)) << "nothing to write yet";
}

TEST_F(PreferencesTest, WhatIsNotAFileIsLeftAlone) {
    // A directory stands where the file should be. The folder inside it would show if the store
    // had cleared or replaced it.
    fs::create_directories(file_ / "inside");
    FilePreferences store(file_);
    store.Set("a", "1");
    // The value cannot be saved under that name, but the store still answers with it from memory.
    EXPECT_EQ(store.Get("a"), "1") << "kept for this run";
    EXPECT_TRUE(fs::is_directory(file_ / "inside"));
    EXPECT_TRUE(store.SetAside().empty());
}

}  // namespace
