// Every menu, panel, pop-up and dialog of the game, as shipped, on every phone shape from a 4:3
// tablet to a 21:9 phone and in each of the five languages: nothing lies outside the screen,
// nothing is cut (a text fits its box, a level button is wholly in its view or wholly scrolled
// away), no control lies over another, no pop-up lets a part of the panel under it show, and
// no button caption is set smaller than 36 px on a screen 1080 pixels high (about 2.5 mm on a
// 6.5-inch phone). With SPRINTWAY_LAYOUT_SHOTS set to a folder, each case is also drawn there
// as <shape>/<panel>-<language>.png, to be looked at.
#include "engine/core/SceneManager.h"
#include "engine/data/OperationCall.h"
#include "engine/device/Clock.h"
#include "engine/device/PrefStore.h"
#include "engine/input/InputState.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/Found.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::SceneObject;
using engine::Vec2;

struct Shape {
    const char* name;
    Vec2 size;
};

// All shapes are 1080 pixels high and differ only in width, so sizes in the checks can be read as
// pixels at scale 1.
constexpr Shape kShapes[] = {
    {"4x3", {1440, 1080}},  {"16x9", {1920, 1080}}, {"19.5x9", {2340, 1080}},
    {"20x9", {2400, 1080}}, {"21x9", {2520, 1080}},
};

// The order is that of the numbers SetLanguage takes, "tr" being 0 and "ru" 4; the names here only
// label traces and picture files.
constexpr const char* kLanguages[] = {"tr", "en", "de", "es", "ru"};

// The smallest caption: 36 px type on a screen 1080 pixels high.
constexpr float kSmallestCaption = 36;

// An operation the game calls to fill a panel (a price, a refused purchase).
struct Call {
    const char* path;
    const char* component;
    const char* operation;
    // Holds the value for an operation that takes one, such as the price 75000; empty braces stand
    // for a call without a value.
    engine::OperationArg arg;
};

// One screen as a player meets it: the objects shown (in order) and hidden to open it, the
// parts whose widgets are checked, and, for a pop-up over another panel, that panel and the
// box that must hide it; then the calls that fill it, with the coins the player holds.
struct Panel {
    // The scene is loaded again when this differs from the panel before, so panels of one scene
    // are best kept together in the list.
    const char* scene;
    const char* name;
    // Open switches these on from first to last and Close switches them off from last to first, so
    // a parent is listed before its children.
    std::vector<const char*> show;
    // Close switches these on again, so only objects that are normally shown belong here.
    std::vector<const char*> hide;
    std::vector<const char*> checked;
    // Goes together with cover: once under is set, cover is looked up and used without a null
    // test.
    const char* under = nullptr;
    const char* cover = nullptr;
    int carousel = 0; // the main menu's page: 0 the roads, 1 the levels
    // Path of an object with a Dropdown, whose list is opened for the checks and closed again
    // afterwards.
    const char* openList = nullptr;
    std::vector<Call> calls = {};
    int coins = -1; // -1: as stored
};

const char* kTop = "MenuCanvas/TopBar";
const char* kReward = "Ads";

// Built on the first call and kept, so each shape walks the same list. Trailing fields left out
// take their defaults; a field further on needs the ones before it spelled out, hence the runs of
// nullptr and 0.
const std::vector<Panel>& Panels() {
    static const std::vector<Panel> panels = {
        {"RoadSelect", "roads", {}, {}, {kTop, "MenuCanvas/Carousel/Pages/RoadPage", kReward}},
        {"RoadSelect",
         "levels",
         {},
         {},
         {kTop, "MenuCanvas/Carousel/Pages/LevelPage", kReward},
         nullptr,
         nullptr,
         1},
        {"RoadSelect",
         "unlock",
         {"PopUpCanvas/PopUps/Unlock/Dialog", "PopUpCanvas/PopUps/Unlock/Dialog/Box/OkButton"},
         {},
         {"PopUpCanvas/PopUps/Unlock/Dialog"},
         nullptr,
         nullptr,
         0,
         nullptr,
         {{"PopUpCanvas/PopUps/Unlock", "UnlockMenuBehaviour", "SetThePrice", 75000}}},
        {"RoadSelect",
         "unlock-short",
         {"PopUpCanvas/PopUps/Unlock/Dialog", "PopUpCanvas/PopUps/Unlock/Dialog/Box/BuyCoins"},
         {},
         {"PopUpCanvas/PopUps/Unlock/Dialog"},
         nullptr,
         nullptr,
         0,
         nullptr,
         {{"PopUpCanvas/PopUps/Unlock", "UnlockMenuBehaviour", "SetThePrice", 75000}},
         1234},
        {"RoadSelect", "shop", {"PopUpCanvas/PopUps/Shop"}, {}, {"PopUpCanvas/PopUps/Shop"}},
        {"RoadSelect",
         "shop-confirm",
         {"PopUpCanvas/PopUps/Shop", "PopUpCanvas/PopUps/Shop/Confirm"},
         {},
         {"PopUpCanvas/PopUps/Shop/Confirm"},
         "PopUpCanvas/PopUps/Shop/Box",
         "PopUpCanvas/PopUps/Shop/Confirm/Box"},
        {"RoadSelect",
         "shop-info",
         {"PopUpCanvas/PopUps/Shop", "PopUpCanvas/PopUps/Shop/Info"},
         {},
         {"PopUpCanvas/PopUps/Shop/Info"},
         "PopUpCanvas/PopUps/Shop/Box",
         "PopUpCanvas/PopUps/Shop/Info/Box",
         0,
         nullptr,
         {{"PopUpCanvas/PopUps/Shop", "Market", "Heart5ProductSelect", {}},
          {"PopUpCanvas/PopUps/Shop", "Market", "BuyButtonOnClick", {}}},
         1234},
        {"RoadSelect",
         "shop-done",
         {"PopUpCanvas/PopUps/Shop", "PopUpCanvas/PopUps/Shop/Done"},
         {},
         {"PopUpCanvas/PopUps/Shop/Done"},
         "PopUpCanvas/PopUps/Shop/Box",
         "PopUpCanvas/PopUps/Shop/Done/Box"},
        {"RoadSelect",
         "time-to-full",
         {"PopUpCanvas/PopUps/TimeToFull"},
         {},
         {"PopUpCanvas/PopUps/TimeToFull"}},
        {"RoadSelect", "not-yet", {"PopUpCanvas/PopUps/NotYet"}, {}, {"PopUpCanvas/PopUps/NotYet"}},
        {"RoadSelect",
         "heartless",
         {"PopUpCanvas/PopUps/Heartless"},
         {},
         {"PopUpCanvas/PopUps/Heartless"}},
        {"RoadSelect",
         "close-the-game",
         {"PopUpCanvas/PopUps/CloseApp"},
         {},
         {"PopUpCanvas/PopUps/CloseApp"}},
        {"RoadSelect",
         "menu-settings",
         {"SettingsCanvas/Settings"},
         {},
         {"SettingsCanvas/Settings"}},
        {"RoadSelect",
         "menu-settings-languages",
         {"SettingsCanvas/Settings"},
         {},
         {"SettingsCanvas/Settings"},
         nullptr,
         nullptr,
         0,
         "SettingsCanvas/Settings/Box/Language"},
        {"RoadSelect",
         "menu-assists",
         {"SettingsCanvas/Settings", "SettingsCanvas/Settings/Assists"},
         {"SettingsCanvas/Settings/Box"},
         {"SettingsCanvas/Settings"}},
        {"RoadSelect",
         "menu-assists-speeds",
         {"SettingsCanvas/Settings", "SettingsCanvas/Settings/Assists"},
         {"SettingsCanvas/Settings/Box"},
         {"SettingsCanvas/Settings"},
         nullptr,
         nullptr,
         0,
         "SettingsCanvas/Settings/Assists/GameSpeed"},
        {"RoadSelect",
         "menu-controls",
         {"SettingsCanvas/Settings", "SettingsCanvas/Settings/Controls"},
         {"SettingsCanvas/Settings/Box"},
         {"SettingsCanvas/Settings"}},
        {"RoadSelect", "welcome", {"PopUps/BigExp"}, {}, {"PopUps/BigExp"}},
        {"RoadSelect", "graduation-line", {"PopUps/LineAnim"}, {}, {"PopUps/LineAnim"}},
        {"RoadSelect", "graduation-hearts", {"PopUps/HeartAnim"}, {}, {"PopUps/HeartAnim"}},
        {"RoadSelect", "graduation", {"PopUps/Graduate"}, {}, {"PopUps/Graduate"}},
        {"RoadSelect", "advert-offer", {"PopUps/Adver"}, {}, {"PopUps/Adver"}},
        {"RoadSelect", "advert-reward", {"PopUps/Reward"}, {}, {"PopUps/Reward"}},
        {"RoadSelect", "advert-timer", {"PopUps/RewTimer"}, {}, {"PopUps/RewTimer"}},
        {"Level1",
         "game-over",
         {"GameOver/Menu", "GameOver/Menu/Panel/Content"},
         {"GameOver/Menu/Confirm"},
         {"GameOver/Menu"}},
        {"Level1",
         "continue",
         {"GameOver/Menu", "GameOver/Menu/Confirm", "GameOver/Menu/Confirm/Use"},
         {"GameOver/Menu/Confirm/Buy"},
         {"GameOver/Menu/Confirm"},
         "GameOver/Menu/Panel",
         "GameOver/Menu/Confirm/Box"},
        {"Level1", "pause", {"Pause/Panel"}, {}, {"Pause/Panel"}},
        {"Level1", "settings", {"Pause/Settings"}, {}, {"Pause/Settings"}},
        {"Level1",
         "settings-languages",
         {"Pause/Settings"},
         {},
         {"Pause/Settings"},
         nullptr,
         nullptr,
         0,
         "Pause/Settings/Box/Language"},
        {"Level1",
         "assists",
         {"Pause/Settings", "Pause/Settings/Assists"},
         {"Pause/Settings/Box"},
         {"Pause/Settings"}},
        {"Level1",
         "assists-button-sizes",
         {"Pause/Settings", "Pause/Settings/Assists"},
         {"Pause/Settings/Box"},
         {"Pause/Settings"},
         nullptr,
         nullptr,
         0,
         "Pause/Settings/Assists/ButtonSize"},
        {"Level1",
         "controls",
         {"Pause/Settings", "Pause/Settings/Controls"},
         {"Pause/Settings/Box"},
         {"Pause/Settings"}},
        {"Level1", "finish", {"Finish/Panel", "Finish/Panel/Box/Passage"}, {}, {"Finish/Panel"}},
        {"Level1", "tutorial-jump", {"Tutorial/Panel"}, {}, {"Tutorial/Panel"}},
        {"Level1",
         "tutorial-turbo",
         {"Tutorial/Panel", "Tutorial/Panel/Turbo", "Tutorial/Panel/TurboInfo",
          "Tutorial/Panel/TurboPointer"},
         {"Tutorial/Panel/Jump", "Tutorial/Panel/JumpInfo", "Tutorial/Panel/JumpPointer"},
         {"Tutorial/Panel"}},
        {"Level1",
         "tutorial-ninja",
         {"Tutorial/Panel", "Tutorial/Panel/Ninja"},
         {"Tutorial/Panel/Jump", "Tutorial/Panel/JumpInfo", "Tutorial/Panel/JumpPointer"},
         {"Tutorial/Panel"}},
    };
    return panels;
}

// Fractions are cut off, so a rectangle reported as failing by less than a pixel can print the
// same numbers as its limit.
std::string Describe(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " +
           std::to_string(static_cast<int>(r.y)) + ") " + std::to_string(static_cast<int>(r.w)) +
           " x " + std::to_string(static_cast<int>(r.h));
}

// Climbs to the root and puts each parent's name in front, giving the same slash form that At
// takes, so a failing path can be pasted into a lookup.
std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* o = object.Parent(); o; o = o->Parent())
        path = o->Name() + "/" + path;
    return path;
}

// A pixel of slack for rectangles worked out in floating point.
constexpr float kSlack = 0.5f;

// Each edge may stick out by up to the slack: a right edge at 1080.4 passes against 1080, one at
// 1080.6 does not.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack &&
           inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// Rectangles that touch, or share half a pixel or less, do not count: with one ending at 100 and
// the next starting at 99.7, neither lies over the other.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w - kSlack && b.x < a.x + a.w - kSlack && a.y < b.y + b.h - kSlack &&
           b.y < a.y + a.h - kSlack;
}

// Starts at the parent, so an object is not its own ancestor.
bool IsAncestor(const SceneObject& ancestor, const SceneObject& object) {
    for (const SceneObject* o = object.Parent(); o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

// Tells whether an object has something to see or to press. Plain containers are left out, since
// their boxes may run off the screen without anything being cut.
bool Shows(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        // A picture counts by its sprite, whatever its alpha; without a sprite it counts only when
        // its colour is not fully clear.
        if (auto* image = dynamic_cast<const engine::UiImage*>(component.get()))
            if (!image->sprite.empty() || image->color.a > 0) return true;
        if (auto* label = dynamic_cast<const engine::TextLabel*>(component.get()))
            if (!label->text.empty()) return true;
        // A control counts even with no picture of its own, because it still takes touches over
        // its whole box.
        if (dynamic_cast<const engine::Button*>(component.get()) ||
            dynamic_cast<const engine::Toggle*>(component.get()) ||
            dynamic_cast<const engine::Dropdown*>(component.get()))
            return true;
    }
    return false;
}

bool IsControl(const SceneObject& object) {
    return object.GetComponent<engine::Button>() || object.GetComponent<engine::Toggle>() ||
           object.GetComponent<engine::Dropdown>();
}

// Starts at the object itself, so both a label on the button and a label in a child of it count as
// captions.
bool InButton(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (o->GetComponent<engine::Button>()) return true;
    return false;
}

// The scroll view whose content holds the object, if any.
const engine::ScrollView* ViewAround(const SceneObject& object) {
    // Starts at the parent, so a scroll view is not taken as its own content and is measured
    // against the screen instead. The nearest enabled view wins.
    for (const SceneObject* o = object.Parent(); o; o = o->Parent())
        if (auto* view = o->GetComponent<engine::ScrollView>(); view && view->Enabled())
            return view;
    return nullptr;
}

// Gathers the object and all below it, parents before children. A hidden object ends the walk for
// its whole branch, so closed parts of a panel are not checked.
void Collect(SceneObject& object, std::vector<SceneObject*>& out) {
    if (!object.ActiveInHierarchy()) return;
    out.push_back(&object);
    for (SceneObject* child : object.Children())
        Collect(*child, out);
}

// The tests start an engine for a shape, load a scene over the seeded store, and open, check and
// close panels in it. The scene is kept between panels, so Close has to undo what Open did.
class MenuLayoutTest : public runtest::RunWorldTest {
protected:
    // An engine whose screen has this shape, as a phone of it gives one.
    void StartEngine(Vec2 size) {
        // The old engine is destroyed before the new one is made; with a plain assignment the two
        // would exist side by side for a moment.
        engine_.reset();
        engine::EngineConfig config;
        config.headless = true;
        // A fixed step makes a count of frames the same stretch of game time on any machine.
        config.fixedStep = 1.0f / 60.0f;
        config.width = static_cast<int>(size.x);
        config.height = static_cast<int>(size.y);
        engine_ = std::make_unique<engine::Engine>(config);
        std::string error;
        ASSERT_TRUE(engine_->LoadBuildList(&error)) << error;
        engine_->SetClock(std::make_unique<engine::ManualClock>());
    }

    void SeedStore() {
        auto& prefs = engine_->Prefs();
        // A player part-way in: the grass and desert roads open with long bests, the other two
        // locked, the heart timer showing, and a long coin count.
        prefs.SetInt("initialisedId", 2001);
        prefs.SetInt("numberOfCoins", 123456);
        prefs.SetInt("numberOfHealths", 4);
        prefs.SetInt("grassRoadState", 1);
        prefs.SetInt("desertRoadState", 1);
        prefs.SetInt("grassRoadRecord", 12345);
        prefs.SetInt("desertRoadRecord", 987);
        prefs.SetInt("notGraduated", 1);
        prefs.SetInt("fTime", 2);
        prefs.SetInt("levelAT", 9);
        prefs.SetInt("UserManual", 1);
    }

    // The store is filled before the scene loads, so its components start on these values. The
    // load itself takes effect in the frames that follow.
    void Load(const std::string& scene) {
        SeedStore();
        engine::SceneManager::LoadScene(scene);
        Frames(3);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), scene)
            << engine::SceneManager::LastError();
    }

    // Gives null when the path is not found, so callers either test the result or rely on the path
    // being there.
    SceneObject* At(const char* path) { return ActiveScene().Find(path); }

    // The order matters: objects are shown first, then the page and the coins are set, then the
    // calls fill the panel, and the list opens last. The result is false when a listed object did
    // not stay visible, and the panel is then not checked.
    bool Open(const Panel& panel) {
        for (const char* path : panel.show)
            if (auto* o = At(path)) o->SetActive(true);
        for (const char* path : panel.hide)
            if (auto* o = At(path)) o->SetActive(false);
        // The page arrows' own operation, as a finger on them calls it.
        if (auto* pages = At("MenuCanvas/Carousel/Pages"))
            engine::OperationCall{
                pages, "SwipeMenu", panel.carousel > 0 ? "ButtonRight" : "ButtonLeft", {}}
                .Invoke();
        // Takes away the difference and not a fixed sum: from 123456 coins down to 1234 is 122222.
        // The former count is kept for Close.
        if (panel.coins >= 0) {
            coinsBefore_ = Controller().GetNumberOfCoins();
            Controller().PlayerDecreaseCoins(coinsBefore_ - panel.coins);
        }
        // These run with the coins already lowered, which is what makes the purchase in
        // "shop-info" a refused one. They also keep their order: the product is chosen before the
        // buy button is pressed.
        for (const Call& call : panel.calls)
            engine::OperationCall{At(call.path), call.component, call.operation, call.arg}.Invoke();
        if (panel.openList)
            testing_support::Found(At(panel.openList)->GetComponent<engine::Dropdown>(), "Dropdown")
                .Show();
        // Gives the layout and the panel's components time to act on the opening before anything
        // is measured.
        Frames(8);
        // The panel's own components may not undo the opening (a panel that shuts itself).
        bool opened = true;
        for (const char* path : panel.show) {
            SceneObject* o = At(path);
            EXPECT_TRUE(o && o->ActiveInHierarchy()) << path << " stays shown";
            opened = opened && o && o->ActiveInHierarchy();
        }
        return opened;
    }

    // Hands the coins back, as in 1234 + 122222 = 123456, and shuts an open list before its panel
    // is hidden, so the next panel of the scene meets the state this one found.
    void Close(const Panel& panel) {
        if (panel.coins >= 0) Controller().PlayerAddCoins(coinsBefore_ - panel.coins);
        if (panel.openList)
            testing_support::Found(At(panel.openList)->GetComponent<engine::Dropdown>(), "Dropdown")
                .Hide();
        for (auto it = panel.show.rbegin(); it != panel.show.rend(); ++it)
            if (auto* o = At(*it)) o->SetActive(false);
        for (const char* path : panel.hide)
            if (auto* o = At(path)) o->SetActive(true);
    }

    // Measures the widgets in sight, in one language. The first pass tests each widget alone and
    // collects the controls; after it the controls are compared in pairs, then come the panel
    // below and the open list.
    void Check(const Panel& panel, Vec2 screenSize) {
        const Rect screen{0, 0, screenSize.x, screenSize.y}; // a 1080-high screen: scale 1
        std::vector<SceneObject*> widgets;
        for (const char* path : panel.checked) {
            SceneObject* root = At(path);
            ASSERT_TRUE(root) << path;
            Collect(*root, widgets);
        }
        std::vector<std::pair<SceneObject*, Rect>> controls;
        for (SceneObject* object : widgets) {
            if (!Shows(*object)) continue;
            const Rect rect = engine::WidgetRect(*object);
            const std::string what = PathOf(*object) + " at " + Describe(rect);
            const engine::ScrollView* view = ViewAround(*object);
            if (view) {
                // In a scroll view: wholly in sight or wholly scrolled away, never cut by it.
                const Rect window = engine::WidgetRect(view->Object());
                // A widget scrolled wholly out of the view is not seen, so it skips the screen,
                // text and overlap checks too. One that shows in part goes on and fails the next
                // check.
                if (!Overlap(rect, window)) continue;
                EXPECT_TRUE(Inside(rect, window))
                    << what << " is cut by its view " << Describe(window);
            }
            EXPECT_TRUE(Inside(rect, screen)) << what << " runs off the screen";
            if (auto* label = object->GetComponent<engine::TextLabel>();
                label && label->Enabled() && !label->text.empty()) {
                // Asks the label how it would be set in its own box at scale 1. The answer carries
                // the type size after any shrinking, so a text may fit and still be too small.
                const engine::TextFit fit = label->FitIn(rect, 1);
                EXPECT_TRUE(fit.fits) << what << ": \"" << label->text << "\" is cut";
                // The smallest size is asked of button captions only; other texts just have to
                // fit.
                if (InButton(*object)) {
                    EXPECT_GE(fit.pixelSize, kSmallestCaption)
                        << what << ": the caption \"" << label->text << "\" shrinks to "
                        << fit.pixelSize << " px";
                }
            }
            // A control as large as the screen lies behind everything in its panel and would
            // overlap each of the others, so it stays out of the comparison.
            const bool fullScreen = rect.w >= screen.w - 1 && rect.h >= screen.h - 1;
            if (IsControl(*object) && !fullScreen) controls.push_back({object, rect});
        }
        // Starting j after i compares each pair once and no control with itself.
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const auto& [a, ra] = controls[i];
                const auto& [b, rb] = controls[j];
                // A control inside another lies on it by design, so only controls on separate
                // branches may not overlap.
                if (IsAncestor(*a, *b) || IsAncestor(*b, *a)) continue;
                EXPECT_FALSE(Overlap(ra, rb)) << PathOf(*a) << " at " << Describe(ra) << " lies on "
                                              << PathOf(*b) << " at " << Describe(rb);
            }
        // Each visible part of the lower panel has to lie within the pop-up's box; whatever
        // reaches beyond it would be seen around the edge.
        if (panel.under) {
            const Rect cover = engine::WidgetRect(*At(panel.cover));
            std::vector<SceneObject*> below;
            Collect(*At(panel.under), below);
            for (SceneObject* object : below) {
                if (!Shows(*object)) continue;
                const Rect rect = engine::WidgetRect(*object);
                EXPECT_TRUE(Inside(rect, cover))
                    << PathOf(*object) << " at " << Describe(rect) << " shows beside "
                    << panel.cover << " " << Describe(cover);
            }
        }
        if (panel.openList) {
            auto* list = At(panel.openList)->GetComponent<engine::Dropdown>();
            // The open list is larger than its closed box and is placed by the screen height, so
            // it is measured apart from the widgets. It must show at least one whole row to be
            // usable.
            const Rect open = list->ListRect(screen.h);
            EXPECT_TRUE(Inside(open, screen)) << "the open list " << Describe(open);
            EXPECT_GE(open.h, list->optionHeight) << "a whole option in sight";
        }
    }

    // Set by Open and read by Close, and only for panels with a coin count of their own.
    int coinsBefore_ = 0;

    // Draws the screen into the shots folder, when one is asked for.
    void Shoot(engine::SdlRenderer* renderer, const std::string& file) {
        // Without a renderer there is nothing to draw, so a plain run needs no folder.
        if (!renderer) return;
        // A few frames drawn, as on a phone, so rows of buttons settle on their shared size.
        for (int frame = 0; frame < 3; ++frame) {
            // Drawing and stepping take turns because the sizes settle through the drawing itself.
            // The fourth drawing, after the loop, is the one saved.
            renderer->DrawFrame(ActiveScene());
            Frames(1);
        }
        renderer->DrawFrame(ActiveScene());
        std::string error;
        // The folder of the shape may not exist yet, so it is made before the picture is saved.
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        EXPECT_TRUE(renderer->SaveScreenshot(file, &error)) << error;
    }
};

// Goes through shapes, then panels, then languages: the engine is made once per shape and a panel
// is opened once for all five languages.
TEST_F(MenuLayoutTest, EveryPanelFitsEveryShapeInEveryLanguage) {
    const char* shots = std::getenv("SPRINTWAY_LAYOUT_SHOTS");
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        StartEngine(shape.size);
        std::unique_ptr<engine::SdlRenderer> renderer;
        // An empty variable counts as unset. The renderer gets the same size as the engine, so a
        // picture shows the layout that was measured.
        if (shots && *shots) {
            engine::EngineConfig config;
            config.headless = true;
            config.width = static_cast<int>(shape.size.x);
            config.height = static_cast<int>(shape.size.y);
            std::string error;
            renderer = engine::SdlRenderer::Create(config, &error);
            ASSERT_TRUE(renderer) << error;
        }
        // Starts empty for each shape, since a new engine has no scene loaded and the first panel
        // must load its own.
        std::string loaded;
        for (const Panel& panel : Panels()) {
            SCOPED_TRACE(panel.name);
            if (loaded != panel.scene) {
                Load(panel.scene);
                loaded = panel.scene;
            }
            if (!Open(panel)) continue;
            for (int language = 0; language < 5; ++language) {
                SCOPED_TRACE(kLanguages[language]);
                // The language changes while the panel is open, so texts already on the screen
                // have to follow; the frames after it let them be set anew.
                Controller().SetLanguage(language);
                Frames(2);
                Check(panel, shape.size);
                // The shape is the folder and the panel and language make the name, as in
                // 16x9/shop-de.png.
                if (renderer)
                    Shoot(renderer.get(), std::string(shots) + "/" + shape.name + "/" + panel.name +
                                              "-" + kLanguages[language] + ".png");
            }
            Close(panel);
        }
    }
}

TEST_F(MenuLayoutTest, EveryLanguageCanBeChosenFromTheSettingsOnAWidePhone) {
    // At 2340 x 1080 the list of five languages has room neither below its box nor above it:
    // it scrolls, and a finger brings the last language into sight and chooses it.
    StartEngine({2340, 1080});
    Load("Level1");
    At("Pause/Settings")->SetActive(true);
    Frames(2);
    auto& input = engine_->Input();
    // The press and the release each get a frame of their own, so the widgets see both and take
    // them as a tap.
    auto tap = [&](Vec2 at) {
        input.PointerDown(1, at);
        Frames(1);
        input.PointerUp(1, at);
        Frames(1);
    };
    const Rect box = engine::WidgetRect(*At("Pause/Settings/Box/Language"));
    tap({box.x + box.w / 2, box.y + box.h / 2});
    auto* list = At("Pause/Settings/Box/Language")->GetComponent<engine::Dropdown>();
    ASSERT_TRUE(list->IsOpen());
    const Rect window = list->ListRect(1080);
    // Both conditions must hold for the drag below to prove anything: the list ends on the screen,
    // within half a pixel, and has rows left to scroll to.
    ASSERT_LE(window.y + window.h, 1080.5f);
    ASSERT_GT(list->ListScrollRange(1080), 0)
        << "five languages do not fit in " << Describe(window);
    // Drag the list up from its bottom row to its top.
    const float x = window.x + window.w / 2;
    input.PointerDown(1, {x, window.y + window.h - 10});
    Frames(1);
    // The finger moves up 20 pixels a frame, starting 20 above where it was set down, so the
    // engine sees a steady drag and not one jump.
    for (float y = window.y + window.h - 30; y > window.y; y -= 20) {
        input.PointerMove(1, {x, y});
        Frames(1);
    }
    input.PointerUp(1, {x, window.y + 1});
    Frames(1);
    // The drag has to reach the very end of the range, as the next tap counts on the last row
    // being at the bottom.
    EXPECT_FLOAT_EQ(list->ListScroll(), list->ListScrollRange(1080));
    // The last row now ends at the window's bottom.
    tap({x, window.y + window.h - list->optionHeight / 2});
    EXPECT_FALSE(list->IsOpen());
    // Index 4 is the last language, "ru". It has to reach both the running game and the store, so
    // that it is still there at the next start.
    EXPECT_EQ(Controller().GetLanguage(), 4);
    EXPECT_EQ(engine_->Prefs().GetInt("language"), 4);
}

} // namespace
