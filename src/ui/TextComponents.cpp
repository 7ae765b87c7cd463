// The text components: each shows its text in the current language, catches up on the first
// frame after the language changes, and re-centres the groups around it.
#include <string>

#include "localization/CompositeFormat.h"
#include "localization/Language.h"
#include "localization/LanguageCache.h"
#include "localization/LocalizedTextAsset.h"
#include "localization/StringableAsset.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "ui/AssetText.h"
#include "ui/CenterChildren.h"
#include "ui/LanguageButton.h"
#include "ui/LocalizedTemplateText.h"
#include "ui/SeriesText.h"
#include "ui/SimpleText.h"
#include "ui/StaticTemplateText.h"

namespace Tolvik::Assets::Texts::Components {

using Tolvik::Assets::Texts::Core::LanguageCache;

namespace {

// The widget draws the glyphs of the language (Chinese, Japanese and Korean share characters).
void Show(Engine::Text& widget, std::string content, const Tolvik::Utilities::Core::Language& l) {
    widget.text = std::move(content);
    widget.language = l.isoCode;
}

}  // namespace

void SimpleText::Awake() {
    text = GetComponent<Engine::Text>();
    RequireWired(text.IsAlive(), "SimpleText", "a Text on its object");
    SetText(LanguageCache::GetLanguage());
}

void SimpleText::Update(float) {
    const Language& language = LanguageCache::GetLanguage();
    if (&language != currentLanguage) {
        SetText(language);
    }
}

void SimpleText::SetText(const Language& language) {
    currentLanguage = &language;
    SetSpecificText(*text, language);
    text->language = language.isoCode;
    Tolvik::UI::Positioning::CenterChildren::RefreshAncestors(*gameObject());
}

void AssetText::Awake() {
    RequireWired(asset != nullptr, "AssetText", "an asset");
    SimpleText::Awake();
}

void AssetText::SetSpecificText(Engine::Text& widget, const Language& language) {
    widget.text = asset->Get(language);
}

void StaticTemplateText::Awake() {
    for (const auto& value : values) {
        RequireWired(value != nullptr, "StaticTemplateText", "its values");
    }
    SimpleText::Awake();
}

void StaticTemplateText::SetSpecificText(Engine::Text& widget, const Language& language) {
    std::vector<Core::FormatArgument> args;
    args.reserve(values.size());
    for (const auto& value : values) {
        args.emplace_back(value->Get(language));
    }
    widget.text = Core::CompositeFormat::Format(templateText, args);
}

void LocalizedTemplateText::Awake() {
    text = GetComponent<Engine::Text>();
    RequireWired(text.IsAlive(), "LocalizedTemplateText", "a Text on its object");
    RequireWired(localizedTemplate != nullptr, "LocalizedTemplateText", "a template");
    // Values given while the scene was built show now.
    if (args) {
        SetText(LanguageCache::GetLanguage());
    }
}

void LocalizedTemplateText::Update(float) {
    if (!args) {
        return;
    }
    const Language& language = LanguageCache::GetLanguage();
    if (&language != currentLanguage) {
        SetText(language);
    }
}

void LocalizedTemplateText::Populate(std::vector<Argument> values) {
    args = std::move(values);
    if (text) {
        SetText(LanguageCache::GetLanguage());
    }
}

void LocalizedTemplateText::SetText(const Language& language) {
    currentLanguage = &language;
    if (!args) {
        return;  // nothing to show before the values come
    }
    Show(*text, localizedTemplate->Populated(language, *args), language);
    Tolvik::UI::Positioning::CenterChildren::RefreshAncestors(*gameObject());
}

void SeriesText::Awake() {
    text = GetComponent<Engine::Text>();
    RequireWired(text.IsAlive(), "SeriesText", "a Text on its object");
    RequireWired(!texts.empty(), "SeriesText", "at least one text");
    series = Data::Core::SeriesFactory::Create(seriesType);
    Next();
}

void SeriesText::Update(float) {
    const Language& language = LanguageCache::GetLanguage();
    if (&language != currentLanguage) {
        SetTextForLanguage(language);
    }
}

void SeriesText::Next() {
    const int index = series->Next(static_cast<int>(texts.size()));
    currentText = texts[static_cast<std::size_t>(index)];
    SetTextForLanguage(LanguageCache::GetLanguage());
}

void SeriesText::SetTextForLanguage(const Language& language) {
    currentLanguage = &language;
    Show(*text, currentText->Get(language), language);
    Tolvik::UI::Positioning::CenterChildren::RefreshAncestors(*gameObject());
}

}  // namespace Tolvik::Assets::Texts::Components

namespace Tolvik::Utilities::Core {

void LanguageButton::Refresh() {
    auto* button = GetComponent<Engine::Button>();
    if (button == nullptr) {
        return;
    }
    const bool current =
        Tolvik::Assets::Texts::Core::LanguageCache::GetLanguage().enumValue == language;
    const Engine::Color tint = current ? selectedColor : defaultColor;
    button->colors.normalColor = tint;
    button->colors.highlightedColor = tint;
    button->colors.disabledColor = tint;
}

}  // namespace Tolvik::Utilities::Core
