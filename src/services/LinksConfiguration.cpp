// Reading the links record, and the shipped pages behind the website and privacy links.
#include "services/LinksConfiguration.h"

#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/BoundedJson.h"
#include "platform/Links.h"
#include "platform/Services.h"

namespace Tolvik::Externals {

namespace {

using Json = nlohmann::json;

// Keeps only a reference to the source name, so a Reader must not outlive that string; in FromJson
// the caller's argument outlasts it.
struct Reader {
    const std::string& source;

    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::runtime_error(source + ": " + problem);
    }

    // The key must be present even when there is nothing to give: an empty string is accepted, a
    // missing key is not. `where` only lengthens the message, so "socialMedia.facebook." and
    // "pageId" are reported as "socialMedia.facebook.pageId".
    std::string Text(const Json& object, const std::string& key, const std::string& where,
                     bool isLink) const {
        const auto found = object.find(key);
        if (found == object.end()) {
            Fail("missing key \"" + where + key + "\"");
        }
        if (!found->is_string()) {
            Fail("\"" + where + key + "\" is not a string");
        }
        std::string value = Trimmed(found->get<std::string>());
        // Tested after trimming, so a link of blanks alone counts as empty and passes. The message
        // dumps the value as it stood in the record, before trimming.
        if (isLink && !value.empty() && !Engine::IsAllowedLink(value)) {
            Fail("\"" + where + key +
                 "\" is not a link the game may open (https, http, file or appstream): " +
                 found->dump());
        }
        return value;
    }
};

}  // namespace

std::array<SocialMediaData, External::SOCIAL_MEDIA_COUNT> LinksConfiguration::Networks() {
    std::array<SocialMediaData, External::SOCIAL_MEDIA_COUNT> networks;
    networks[External::FACEBOOK] = {"Facebook", "com.facebook.katana", "", "", ""};
    networks[External::INSTAGRAM] = {"Instagram", "com.instagram.android", "", "", ""};
    networks[External::TWITTER] = {"Twitter", "com.twitter.android", "", "", ""};
    return networks;
}

LinksConfiguration LinksConfiguration::FromJson(std::string_view text, const std::string& source) {
    const Reader reader{source};
    Json json;
    // Whatever the parser throws is turned into the reader's own error, so the message also
    // carries the source name.
    try {
        json = Engine::ParseBoundedJson(text, Engine::DuplicateKeys::REFUSED);
    } catch (const std::exception& error) {
        reader.Fail(std::string("not JSON: ") + error.what());
    }
    if (!json.is_object()) {
        reader.Fail("not a JSON object");
    }
    LinksConfiguration links;
    links.websiteUrl = reader.Text(json, "websiteUrl", "", true);
    links.privacyPolicyUrl = reader.Text(json, "privacyPolicyUrl", "", true);
    links.storeId = reader.Text(json, "storeId", "", false);
    const auto pages = json.find("socialMedia");
    if (pages == json.end() || !pages->is_object()) {
        reader.Fail("missing object \"socialMedia\"");
    }
    // The order must match External's network constants: `i` picks the key here, the entry in
    // links.socialMedia and the branch that builds the app links.
    constexpr std::array<const char*, External::SOCIAL_MEDIA_COUNT> KEYS = {"facebook", "instagram",
                                                                            "twitter"};
    for (std::size_t i = 0; i < KEYS.size(); ++i) {
        const auto page = pages->find(KEYS[i]);
        const std::string where = std::string("socialMedia.") + KEYS[i] + ".";
        if (page == pages->end() || !page->is_object()) {
            reader.Fail("missing object \"socialMedia." + std::string(KEYS[i]) + "\"");
        }
        // Both fields are required for each network, even where one goes unused: Facebook's link
        // takes the page id, yet its handle must still be present.
        const std::string pageId = reader.Text(*page, "pageId", where, false);
        const std::string handle = reader.Text(*page, "handle", where, false);
        // The name and app id are already there from Networks(), so only the addresses are filled
        // in.
        SocialMediaData& media = links.socialMedia[i];
        media.browserUri = reader.Text(*page, "webAddress", where, true);
        // The links into the networks' own apps, in the shapes those apps read.
        if (i == External::FACEBOOK && !pageId.empty()) {
            media.androidAppUri = "fb://page/" + pageId;
            media.iosAppUri = "fb://profile/" + pageId;
        } else if (i == External::INSTAGRAM && !handle.empty()) {
            media.androidAppUri = "instagram://user?username=" + handle;
            media.iosAppUri = media.androidAppUri;
        } else if (i == External::TWITTER && !pageId.empty()) {
            media.androidAppUri = "twitter://user?user_id=" + pageId;
            media.iosAppUri = media.androidAppUri;
        }
    }
    return links;
}

LinksConfiguration LinksConfiguration::Load(const Engine::ResourceFolder& resources) {
    const auto text = resources.ReadText(RESOURCE_PATH);
    // Only an absent record falls back to the defaults; one that is present but malformed throws
    // out of FromJson.
    return text ? FromJson(*text, RESOURCE_PATH) : LinksConfiguration{};
}

// Belongs after loading and before ApplyTo, which hands over the addresses as they stand at that
// moment.
void LinksConfiguration::UseShippedPages(const std::filesystem::path& resourceRoot) {
    const std::filesystem::path root = std::filesystem::absolute(resourceRoot);
    if (websiteUrl.empty()) {
        websiteUrl = FileUrl(root / WEBSITE_PAGE);
    }
    if (privacyPolicyUrl.empty()) {
        privacyPolicyUrl = FileUrl(root / PRIVACY_PAGE);
    }
}

void LinksConfiguration::ApplyTo(External& external) const {
    external.androidId = storeId;
    external.websiteUrl = websiteUrl;
    external.privacyPolicyUrl = privacyPolicyUrl;
    external.socialMediaData = socialMedia;
}

std::string FileUrl(const std::filesystem::path& path) {
    std::string url = "file://";
    // Normalising works on the text alone, turning "/a/./b" into "/a/b" without touching the disk.
    for (const char c : path.lexically_normal().string()) {
        // Where char is signed, a byte such as 0xC3 would be negative and print as FFFFFFC3; the
        // cast keeps it at two digits.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                           byte == '_' || byte == '~' || byte == '/';
        if (plain) {
            url += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            url += escaped;
        }
    }
    return url;
}

}  // namespace Tolvik::Externals
