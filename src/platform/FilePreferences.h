// The player's options and the game's small records, in one file that only the player can read. Every change
// replaces the whole file at once, so a crash leaves either the old file or the new one, never half of each.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/Services.h"

class FilePreferences final : public PreferenceStore {
  public:
    /// Reads the file if there is one. A damaged file is moved aside, under a name of its own, and the store starts
    /// with every entry that still reads; where it cannot be moved, the store is kept in memory only, so the file is
    /// never overwritten.
    explicit FilePreferences(std::filesystem::path file);

    std::string Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override;

    /// Where a damaged file went, or empty.
    const std::filesystem::path& SetAside() const { return setAside_; }

    /// The file's text for these entries, and back. Parse answers false for a text that is not whole, and then fills
    /// `entries` with what still reads of it: nothing of a later kind of file.
    static std::string Format(const std::map<std::string, std::string>& entries);
    static bool Parse(const std::string& text, std::map<std::string, std::string>& entries);

  private:
    void Load();
    bool Write() const;

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    std::map<std::string, std::string> entries_;
    bool writable_ = true;
};

/// Keeps everything in memory: for the driver and the tests.
class MemoryPreferences final : public PreferenceStore {
  public:
    std::string Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override { entries[key] = value; }

    std::map<std::string, std::string> entries;
};
