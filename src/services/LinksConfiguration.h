// The link values of the outside links (assets/config/links.json): the website, the privacy
// policy, the store id and each social network's page.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "services/External.h"

namespace Engine {
class ResourceFolder;
}

namespace Tolvik::Externals {

struct LinksConfiguration {
    static constexpr const char* RESOURCE_PATH = "config/links.json";
    // The pages shipped with the game, below the resource folder.
    static constexpr const char* WEBSITE_PAGE = "docs/index.html";
    static constexpr const char* PRIVACY_PAGE = "docs/privacy.html";

    std::string websiteUrl;
    std::string privacyPolicyUrl;
    std::string storeId;
    // Facebook, Instagram, Twitter, with their names and app ids; empty addresses until the
    // record gives them.
    std::array<SocialMediaData, External::SOCIAL_MEDIA_COUNT> socialMedia = Networks();

    // The three networks without pages.
    static std::array<SocialMediaData, External::SOCIAL_MEDIA_COUNT> Networks();
    // Throws std::runtime_error naming `source`, the key and the problem; an address that is
    // given must be a link the game may open.
    static LinksConfiguration FromJson(std::string_view text, const std::string& source);
    // The shipped record; the empty values when the resource folder has none.
    static LinksConfiguration Load(const Engine::ResourceFolder& resources);
    // The website and the privacy policy open the shipped pages unless the record gives an
    // address; `resourceRoot` is the resource folder on disk.
    void UseShippedPages(const std::filesystem::path& resourceRoot);
    // The record's values on the component.
    void ApplyTo(External& external) const;
};

// A file: link for an absolute path, with every byte outside the unreserved set and "/"
// percent-encoded.
std::string FileUrl(const std::filesystem::path& path);

}  // namespace Tolvik::Externals
