/*
 * Brings up the app: it registers the assets, colours the main camera's background and has the
 * current scene assembled from a handful of named objects that carry the start-up components.
 */
#include "app/StartGame.hpp"

#include <string>
#include <utility>

#include "app/AppAssets.hpp"
#include "app/data/analytics/GameTimeManager.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/startup/Main.hpp"
#include "core/device/OnStartSceneInitializer.hpp"
#include "core/network/PelmarNetwork.hpp"
#include "core/social/DeepLinkManager.hpp"
#include "engine/interface/diagnostics/FrameRateMonitor.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/scene/Scene.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Vorlin {
namespace {

// The fold adds the components from left to right, so "Main" gets Main before GameTimeManager.
// With an empty list the object is created bare.
template <class... Components>
Engine::SceneObject& AddStartObject(std::string name) {
    Engine::SceneObject& object = Engine::SceneObject::Create(std::move(name));
    (object.AddComponent<Components>(), ...);
    return object;
}

/// Takes the previews and the shared pictures; the game screen aims it.
void AddViewportCamera() {
    // No components in the list, because the camera's setting needs the reference that
    // AddComponent returns.
    Engine::SceneObject& object = AddStartObject<>("ViewportCamera");
    object.SetTag("ViewportCamera");
    object.AddComponent<Engine::Camera>().SetIgnoresSpriteMasks(true);
}

void BuildStartScene() {
    AddStartObject<Utility::OnStartSceneInitializer>("SceneInitializer");
    AddStartObject<Main, GameTimeManager>("Main");
    AddStartObject<Social::DeepLinkManager>("DeepLinkManager");
    AddStartObject<Network::PelmarNetwork>("PelmarNetwork");
    AddStartObject<VorlinDB>("VorlinDB");
    AddViewportCamera();
    Engine::FrameRateMonitor::Build();
}

}  // namespace

void StartGame() {
    // Comes first, so that the templates are registered by the time the start scene's components
    // are made.
    RegisterAssets();
    Engine::Camera::Main().SetBackgroundColor(UI::Theme::kPaper);
    Engine::Scene::Current().Assemble(BuildStartScene);
}

}  // namespace Pelmar::Vorlin
