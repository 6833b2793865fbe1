#pragma once
// What road tiles and obstacle sets have in common: each is a piece of a chain that grows ahead
// of the runner and shrinks behind it. The runner reaching a piece's create trigger places a
// fresh successor right behind the piece's end, once; reaching its self-destruct trigger takes
// the piece away. A road tile and an obstacle set differ only in what their scene data calls
// these fields and in what "the piece" is (a tile is its parent object with every child, an
// obstacle set is the object itself).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider2D;
class EdgeCollider2D;
class ObjectTemplate;
class SceneObject;
} // namespace engine

namespace game {

class ChainedRoadPiece : public engine::Component {
public:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider2D& other) override;

    // Places the successor as a new root object at the place worked out on the first frame. A
    // piece without a successor template is the last of a fixed course: nothing is placed.
    void CreateNextTile();
    // Removes the piece with everything under it (at the end of the frame).
    void SelfDestruct();

protected:
    // The piece's own scene-set fields, under whatever names its scene data gives them: a view
    // made for one call and never kept, so its pointers cannot outlive what they point at.
    struct Links {
        float selfLength;                   // the successor starts this far to the right
        const engine::ObjectTemplate* next; // may be the piece's own template
        engine::EdgeCollider2D* createArea; // may be missing
        engine::BoxCollider2D* destroyArea; // may be missing
        engine::Vec3* successorPosition;    // where the placement is kept
        float* successorRotation;           // degrees; successors are always upright
    };
    virtual Links Chain() = 0;
    // What SelfDestruct removes.
    virtual engine::SceneObject& Piece() = 0;

private:
    void ComputeSuccessorPlacement();
    bool placed_ = false;
};

} // namespace game
