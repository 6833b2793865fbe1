/*
 * Scene data is built from the inside out: the object functions return single entries, the caller
 * gathers them in an array, and SceneOf or RunSceneOf wraps that array for the loader. Push and
 * CountNamed then work on the built scene by object name, so the names put in the JSON are the
 * handles a test uses later.
 */
#include "tests/game/world/WorldTestHelpers.h"

#include <gtest/gtest.h>

namespace world_test {

Json RunnerObject(engine::Vec2 position, bool twoColliders, const std::string& tag,
                  const std::string& name) {
    Json components = Json::array({
        {{"type", "Rigidbody2D"}, {"gravityScale", 0}, {"freezeRotation", true}},
        {{"type", "BoxCollider2D"}, {"size", {0.8, 1.2}}},
    });
    if (twoColliders) components.push_back({{"type", "CircleCollider2D"}, {"radius", 0.4}});
    return {{"name", name},
            {"tag", tag},
            {"layer", "Player"},
            {"position", {position.x, position.y, 0}},
            {"components", components}};
}

Json BoxObject(const std::string& name, const std::string& tag, engine::Vec2 position,
               engine::Vec2 size, bool trigger) {
    return {{"name", name},
            {"tag", tag},
            {"position", {position.x, position.y, 0}},
            {"components", Json::array({{{"type", "BoxCollider2D"},
                                         {"size", {size.x, size.y}},
                                         {"isTrigger", trigger}}})}};
}

Json SceneOf(const Json& objects) {
    return {{"objects", objects}};
}

// The array is taken by value, so the caller's copy stays as it was. The given objects come first,
// then the templates, then the road.
Json RunSceneOf(Json objects, float length) {
    for (const char* t :
         {"templates/run/game.json", "templates/run/runner.json", "templates/run/hud.json",
          "templates/run/main_camera.json", "templates/run/party_camera.json",
          "templates/ui/music.json", "templates/ui/gameover.json"})
        objects.push_back({{"template", t}});
    // With length 60 the centre is at x = 25, so the road spans -5 to 55; half its height below
    // zero puts its top at y = 0.
    Json road = BoxObject("Road", "Untagged", {length / 2 - 5, -0.5f}, {length, 1}, false);
    road["layer"] = "Ground";
    objects.push_back(road);
    return SceneOf(objects);
}

void Push(engine::Scene& scene, const std::string& object, engine::Vec2 velocity) {
    engine::SceneObject* o = scene.Find(object);
    // A failed ASSERT leaves only this function: the test is marked failed but runs on with the
    // body unpushed.
    ASSERT_NE(o, nullptr) << object;
    auto* body = o->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr) << object;
    body->SetVelocity(velocity);
}

int CountNamed(const engine::Scene& scene, const std::string& name) {
    int count = 0;
    scene.ForEachObject([&](engine::SceneObject& o) {
        if (o.Name() == name && !o.PendingRemoval()) ++count;
    });
    return count;
}

} // namespace world_test
