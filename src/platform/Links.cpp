// The allowed schemes of outside links, and the in-memory opener.
#include "platform/Links.h"

#include <array>
#include <cctype>

namespace Engine {

bool IsAllowedLink(std::string_view url) {
    static constexpr std::array<std::string_view, 4> SCHEMES = {
        "https:", "http:", "file:", "appstream:"};
    for (const std::string_view scheme : SCHEMES) {
        // A bare scheme such as "https:" is refused because something must follow it, and this
        // length check also keeps url[i] below within bounds.
        if (url.size() <= scheme.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t i = 0; i < scheme.size() && same; ++i) {
            // Only the url's character is lowered, so the entries of SCHEMES must stay in lower
            // case to match.
            same = std::tolower(static_cast<unsigned char>(url[i])) == scheme[i];
        }
        if (same) {
            return true;
        }
    }
    return false;
}

bool MemoryLinkOpener::Open(const std::string& url) {
    if (!IsAllowedLink(url)) {
        return false;
    }
    opened.push_back(url);
    return true;
}

}  // namespace Engine
