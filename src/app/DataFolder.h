// The folder that holds one player's game, and the lock that keeps a second copy of the game out of it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

class DataFolder {
  public:
    /// Makes the folder if need be, only for its owner, and locks it. Null, with one line in `error`, when it cannot
    /// be written or another copy of the game holds it.
    static std::unique_ptr<DataFolder> Open(const std::filesystem::path& path, std::string& error);
    /// Lets the next copy of the game in.
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    DataFolder(std::filesystem::path path, int lock) : path_(std::move(path)), lock_(lock) {}

    std::filesystem::path path_;
    int lock_;
};
