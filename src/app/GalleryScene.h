// The gallery: a development screen with every widget, every icon, scroll views and a line
// in each of the game's languages (burrow --screen gallery).
#pragma once

#include <memory>

namespace Engine {
class ResourceFolder;
class Scene;
}  // namespace Engine

namespace App {

struct UiStyle;

inline constexpr const char* GALLERY_SCENE_NAME = "Gallery";

// Builds the gallery into the scene (as a scene load: Awake once everything exists), with the
// style and sample texts read through the resource folder.
void LoadGalleryScene(Engine::Scene& scene, const Engine::ResourceFolder& resources);

}  // namespace App
