// The autopilot on the grass road's own obstacle sets: placed once, they chain themselves one
// after another as they do in play, so two minutes cover every set twice.
#include "app/Autopilot.h"
#include "engine/physics/Collider2D.h"
#include "tests/game/run/RunWorld.h"

#include <sstream>

using nlohmann::json;

namespace {

class AutopilotCourseTest : public runtest::RunWorldTest {
protected:
    // What lies around the runner, for a failure message the level's author can act on.
    std::string Surroundings() {
        std::ostringstream out;
        out << "runner at (" << RunnerX() << ", " << RunnerY() << "); nearby:";
        for (auto* c : ActiveScene().FindComponents<engine::Collider2D>()) {
            const engine::Bounds b = c->GetBounds();
            if (b.max.x < RunnerX() - 4 || b.min.x > RunnerX() + 4) continue;
            std::string path = c->Object().Name();
            for (auto* p = c->Object().Parent(); p; p = p->Parent())
                path = p->Name() + "/" + path;
            out << "\n  " << path << " tag " << c->Object().Tag()
                << (c->isTrigger ? " trigger" : "") << " [" << b.min.x << ", " << b.min.y << "]-["
                << b.max.x << ", " << b.max.y << "]";
        }
        return out.str();
    }
};

TEST_F(AutopilotCourseTest, SurvivesTwoMinutesOfGrassObstacleSets) {
    json scene = runtest::StandardRun();
    for (auto& object : scene["objects"])
        if (object["name"] == "Ground") object = runtest::GroundObject(-20, 5000);
    scene["objects"].push_back(
        {{"template", "templates/world/grass/sets/intro.json"}, {"position", {10, 0, 0}}});
    Build(scene);
    Autopilot pilot;
    const int frames = 2 * 60 * 60;
    for (int frame = 0; frame < frames; ++frame) {
        pilot.BeforeFrame(ActiveScene());
        Frames(1);
        const bool lost = Runner().inDieMode || !Runner().Object().ActiveSelf() || RunnerY() < -1;
        ASSERT_FALSE(lost) << "lost at frame " << frame << ", " << Surroundings();
    }
    EXPECT_GT(RunnerX(), 2 * 60 * 6 * 0.95f);
    EXPECT_GT(pilot.JumpsStarted(), 30);
}

} // namespace
