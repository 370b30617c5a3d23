// The desktop around the game: the browser, the clipboard, and the way out.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Services.h"

/// An http or https address: the only kind of link the game opens.
bool IsWebLink(std::string_view url);

class SdlDesktop final : public Desktop {
  public:
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    /// The launcher starts a program; the tests give one that only records what it was asked.
    explicit SdlDesktop(Launcher launch);
    SdlDesktop();

    /// Hands the address to the desktop's opener, never to a shell.
    void OpenLink(const std::string& url) override;
    std::string Clipboard() override;
    void Quit() override { quitting_ = true; }

    bool IsQuitting() const { return quitting_; }

  private:
    Launcher launch_;
    bool quitting_ = false;
};

/// Opens nothing: remembers what it was asked, for the driver and the tests.
class HeadlessDesktop final : public Desktop {
  public:
    void OpenLink(const std::string& url) override;
    std::string Clipboard() override { return clipboard; }
    void Quit() override { quitting = true; }

    std::vector<std::string> opened;
    std::string clipboard;
    bool quitting = false;
};
