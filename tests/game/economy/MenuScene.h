/*
 * Builds what a menu test starts from: a saved player record and the JSON text of a scene. Seed
 * writes a Stored into a PrefStore, while MenuScene only returns text, so the test itself must
 * load it. Label and Panel produce the leaf objects that MenuScene joins into one tree. Components
 * refer to objects by slash-separated paths from the root, so an object's name and nesting must
 * change together with each path that mentions it.
 */
#pragma once
// A small main menu for the economy and menu tests: the game state, the road menu's labels,
// the heart timer with its pop-up, the unlock dialog, the shop and the level gate, wired the
// way the shipped menu wires them, so each test drives the same bindings a finger would.
#include "engine/device/PrefStore.h"

#include <string>

namespace menu_test {

// The defaults describe a player with no coins, three hearts and the asphalt road closed, so a
// test names just the fields it cares about. Designated initialisers must follow the order of
// declaration.
struct Stored {
    int coins = 0;
    int hearts = 3;
    bool asphaltOpen = false;
};

// Overwrites seven keys and leaves others in the store as they were. Values go in unchecked, so a
// test can also store a negative or very large count.
inline void Seed(engine::PrefStore& prefs, const Stored& s) {
    prefs.SetInt("initialisedId", 2001);
    prefs.SetInt("numberOfCoins", s.coins);
    prefs.SetInt("numberOfHealths", s.hearts);
    // Grass is open in each seeded record. No state is written for the iced and desert roads, so a
    // test that depends on them has to set those keys itself.
    prefs.SetInt("grassRoadState", 1);
    prefs.SetInt("asphaltRoadState", s.asphaltOpen ? 1 : 0);
    prefs.SetInt("audioState", 1);
    prefs.SetInt("soundState", 1);
}

// The name is pasted into the JSON without escaping, so a quote or backslash in it would break the
// whole scene text.
inline std::string Label(const std::string& name, bool active = true) {
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"type": "RectTransform"}, {"type": "TextLabel"}]})";
}

// Panels start hidden, so a test can tell when code shows one. The children argument is a list of
// JSON objects joined by commas with no trailing comma; left empty, it gives a valid empty array.
inline std::string Panel(const std::string& name, const std::string& children = "") {
    return R"({"name": ")" + name +
           R"(", "active": false, "components": [{"type": "RectTransform"}],
        "children": [)" +
           children + "]}";
}

// The whole small menu; `extra` adds placed objects under the canvas.
inline std::string MenuScene(const std::string& extra = "") {
    // Read a path against the nesting: "Canvas/Shop/Confirm/Price" is the Price label in the
    // Confirm panel of Shop. Near the end, a comma is written before extra only when it isn't
    // empty, so extra must bring commas between its own objects but none at either end. Its
    // objects follow Shop as direct children of Canvas.
    return R"({"objects": [
      {"name": "Game", "components": [{"type": "GameController", "ldScreen": "Game/Loading"}],
       "children": [{"name": "Loading", "active": false}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Menu", "components": [{"type": "RectTransform"},
          {"type": "RoadSelecMenuBehaviour",
           "grassRoadLock": "Canvas/Menu/GrassLock", "asphaltRoadLock": "Canvas/Menu/AsphaltLock",
           "icedRoadLock": "Canvas/Menu/IcedLock", "desertRoadLock": "Canvas/Menu/DesertLock",
           "grassRoadInfo": "Canvas/Menu/GrassInfo", "asphaltRoadInfo": "Canvas/Menu/AsphaltInfo",
           "icedRoadInfo": "Canvas/Menu/IcedInfo", "desertRoadInfo": "Canvas/Menu/DesertInfo",
           "textGrassRoadBest": "Canvas/Menu/GrassBest", "textAsphaltRoadBest": "Canvas/Menu/AsphaltBest",
           "textIcedRoadBest": "Canvas/Menu/IcedBest", "textDesertRoadBest": "Canvas/Menu/DesertBest",
           "textNumberOfCoins": "Canvas/Menu/Coins", "textNumberOfHealths": "Canvas/Menu/Hearts",
           "closeAppMenu": "Canvas/CloseApp"},
          {"type": "LevelManager", "popUpHearthless": "Canvas/Heartless", "popUpNotyet": "Canvas/NotYet"}],
         "children": [)" +
           Panel("GrassLock") + "," + Panel("AsphaltLock") + "," + Panel("IcedLock") + "," +
           Panel("DesertLock") + "," + Panel("GrassInfo") + "," + Panel("AsphaltInfo") + "," +
           Panel("IcedInfo") + "," + Panel("DesertInfo") + "," + Label("GrassBest") + "," +
           Label("AsphaltBest") + "," + Label("IcedBest") + "," + Label("DesertBest") + "," +
           Label("Coins") + "," + Label("Hearts") + R"(]},
        {"name": "Timer", "components": [{"type": "RectTransform"}, {"type": "TextLabel"},
          {"type": "LocalizedText", "setWord": "Full"}]},
        {"name": "Life", "components": [{"type": "LifeManager", "timer": "Canvas/Timer",
          "textToFull": "Canvas/ToFull/Minutes", "popUpTimeToFull": "Canvas/ToFull"}]},
        )" +
           Panel("ToFull", Label("Minutes")) + "," + Panel("CloseApp") + "," + Panel("Heartless") +
           "," + Panel("NotYet") + R"(,
        {"name": "Unlock", "components": [{"type": "UnlockMenuBehaviour",
          "priceText": "Canvas/Unlock/Dialog/Price", "buyCoins": "Canvas/Unlock/Dialog/BuyCoins",
          "okButton": "Canvas/Unlock/Dialog/Ok", "unlockMenu": "Canvas/Unlock/Dialog"}],
         "children": [)" +
           Panel("Dialog", Label("Price") + "," + Panel("BuyCoins") + "," + Panel("Ok")) + R"(]},
        {"name": "Shop", "active": false, "components": [{"type": "Market",
          "okMenu": "Canvas/Shop/Done", "confirmMenu": "Canvas/Shop/Confirm",
          "amountText": "Canvas/Shop/Confirm/Amount", "iconHeart": "Canvas/Shop/Confirm/Heart",
          "priceText": "Canvas/Shop/Confirm/Price", "unitText": "Canvas/Shop/Confirm/Unit",
          "infoMenu": "Canvas/Shop/Info"}],
         "children": [)" +
           Panel("Done") + "," +
           Panel("Confirm", Label("Amount") + "," + Panel("Heart") + "," + Label("Price") + "," +
                                Label("Unit", false)) +
           "," + Panel("Info") + R"(]})" + (extra.empty() ? "" : ",") + extra + R"(
      ]}]})";
}

} // namespace menu_test
