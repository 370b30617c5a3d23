// The desktop around the game: the browser, the clipboard, and the way out.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Services.h"

/// An http or https address: the only kind of link the game opens.
bool IsWebLink(std::string_view url);

/// A window of the desktop's own with the text and an "OK", for what must be said where the game has no window of
/// its own to say it in; it returns once the player has closed it. False where no window can open at all.
bool ShowErrorBox(const std::string& title, const std::string& text);

/// A desktop that the loop can ask whether the game wants to end.
class AppDesktop : public Desktop {
  public:
    void Quit() override { quitting_ = true; }
    bool IsQuitting() const { return quitting_; }

  private:
    bool quitting_ = false;
};

class SdlDesktop final : public AppDesktop {
  public:
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    /// The launcher starts a program; the tests give one that only records what it was asked.
    explicit SdlDesktop(Launcher launch);
    SdlDesktop();

    /// Hands the address to the desktop's opener, never to a shell.
    void OpenLink(const std::string& url) override;
    std::string Clipboard() override;

  private:
    Launcher launch_;
};

/// Opens nothing: remembers what it was asked, for the driver and the tests.
class HeadlessDesktop final : public AppDesktop {
  public:
    void OpenLink(const std::string& url) override;
    std::string Clipboard() override { return clipboard; }

    std::vector<std::string> opened;
    std::string clipboard;
};
