// Which components make their object a hazard is declared where the type registers, and a
// derived type inherits its base's declaration unless it makes its own.
#include "engine/data/ComponentRegistry.h"

#include <gtest/gtest.h>

namespace {

// The probes have no code of their own: what separates them is their base class and what their
// registration declares, so each stands for one row of the table below.
class SpikeProbe : public engine::Component {};
class LongSpikeProbe : public SpikeProbe {};
class ChaserProbe : public engine::Component {};
class CalmChaserProbe : public ChaserProbe {};
class PlainProbe : public engine::Component {};
class UnregisteredProbe : public engine::Component {};

// Hazard without an argument declares the Deadly kind, as the first row expects.
SPRINTWAY_COMPONENT(SpikeProbe) {
    type.Hazard();
}
SPRINTWAY_COMPONENT(LongSpikeProbe) {
    type.Base<SpikeProbe>();
}
SPRINTWAY_COMPONENT(ChaserProbe) {
    type.Hazard(engine::HazardKind::Chaser);
}
// The base brings in Chaser and the type's own call replaces it, so the result is Deadly.
SPRINTWAY_COMPONENT(CalmChaserProbe) {
    type.Base<ChaserProbe>().Hazard(engine::HazardKind::Deadly);
}
// Registered with nothing declared, which must give None just as a type with no registration does.
SPRINTWAY_COMPONENT(PlainProbe) {}

TEST(HazardFlag, DeclaredInheritedOverriddenOrNone) {
    const auto& registry = engine::ComponentRegistry::Instance();
    struct Case {
        // Held by reference because a copy would be cut down to a plain Component, and the
        // registry could no longer tell which probe it was given.
        const engine::Component& component;
        engine::HazardKind expected;
        const char* what;
    };
    const SpikeProbe spike;
    const LongSpikeProbe longSpike;
    const ChaserProbe chaser;
    const CalmChaserProbe calmChaser;
    const PlainProbe plain;
    const UnregisteredProbe unregistered;
    for (const Case& c : {Case{spike, engine::HazardKind::Deadly, "declared"},
                          Case{longSpike, engine::HazardKind::Deadly, "inherited"},
                          Case{chaser, engine::HazardKind::Chaser, "declared chaser"},
                          Case{calmChaser, engine::HazardKind::Deadly, "own over the base's"},
                          Case{plain, engine::HazardKind::None, "not declared"},
                          Case{unregistered, engine::HazardKind::None, "not registered"}})
        EXPECT_EQ(registry.HazardOf(c.component), c.expected) << c.what;
}

} // namespace
