// Full screen on a desktop: the flag opens in it, and otherwise the player's last switch
// stands across starts.
#include "app/FullScreenChoice.h"
#include "engine/device/PrefStore.h"

#include <gtest/gtest.h>

TEST(FullScreenChoice, TheFlagOrThePlayersLastChoiceOpensFullScreen) {
    auto prefs = engine::PrefStore::Open("");
    EXPECT_FALSE(OpensFullScreen(false, *prefs)) << "a first start opens a window";
    EXPECT_TRUE(OpensFullScreen(true, *prefs));
    RememberFullScreen(*prefs, true);
    EXPECT_TRUE(OpensFullScreen(false, *prefs)) << "switched on with F11 last time";
    RememberFullScreen(*prefs, false);
    EXPECT_FALSE(OpensFullScreen(false, *prefs));
    EXPECT_TRUE(OpensFullScreen(true, *prefs)) << "the flag wins over a window kept";
}

TEST(FullScreenChoice, ADamagedValueOpensAWindow) {
    auto prefs = engine::PrefStore::Open("");
    prefs->SetString("fullScreen", "yes");
    EXPECT_FALSE(OpensFullScreen(false, *prefs));
    prefs->SetInt("fullScreen", 7);
    EXPECT_FALSE(OpensFullScreen(false, *prefs));
}
