#pragma once
// Pieces the world tests build their scenes from, as scene data: a stand-in runner (a
// weightless body tagged "Player" that the test drives by velocity, without the runner's own
// logic), plain boxes, and counting helpers.
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"

#include <nlohmann/json.hpp>
#include <string>

namespace world_test {

using Json = nlohmann::json;

// A weightless body with one box collider (and a circle when twoColliders).
Json RunnerObject(engine::Vec2 position, bool twoColliders = false,
                  const std::string& tag = "Player", const std::string& name = "Runner");

// A static box, solid or a trigger area.
Json BoxObject(const std::string& name, const std::string& tag, engine::Vec2 position,
               engine::Vec2 size, bool trigger);

Json SceneOf(const Json& objects);

// A run as the game builds it: the game state, the real runner (at x = 0, running right by
// itself), the HUD, the music, the game-over screen, both cameras and a flat road from x = -5
// that is `length` long, plus the given objects.
Json RunSceneOf(Json objects, float length = 60);

// Sets the velocity of the body on the named root object.
void Push(engine::Scene& scene, const std::string& object, engine::Vec2 velocity);

// How many live objects (not pending removal) carry this name.
int CountNamed(const engine::Scene& scene, const std::string& name);

} // namespace world_test
