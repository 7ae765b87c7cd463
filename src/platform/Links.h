// Links that leave the game (web pages, the software centre) and the question whether another
// app is installed: the platform's services for the outside links, with in-memory forms for
// tools and tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Opens a link outside the game. Answers whether the link was handed on; a link that is not
// https:, http:, file: or appstream: is refused and answers false.
class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    virtual bool Open(const std::string& url) = 0;
};

// Whether an app with the given id is installed; any doubt answers false.
class InstalledApps {
  public:
    virtual ~InstalledApps() = default;
    virtual bool IsInstalled(const std::string& appId) const = 0;
};

// The schemes a link may have (case does not matter): https, http, file and appstream.
bool IsAllowedLink(std::string_view url);

// Keeps the links it is asked to open, in order, and opens nothing: tools and tests.
class MemoryLinkOpener : public LinkOpener {
  public:
    bool Open(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return opened; }

  private:
    std::vector<std::string> opened;
};

// The desktop's answer: no phone apps are installed, so pages open in the browser.
class NoInstalledApps : public InstalledApps {
  public:
    bool IsInstalled(const std::string&) const override { return false; }
};

}  // namespace Engine
