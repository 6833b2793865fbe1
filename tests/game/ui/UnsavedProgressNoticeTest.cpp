// The notice that the progress is not being saved: shown once, in the player's language, kept
// over a scene load, gone after its time, never shown twice in a run.
#include "game/ui/UnsavedProgressNotice.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/TextLabel.h"
#include "game/i18n/LocalizedText.h"
#include "game/i18n/OwnWords.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using game::UnsavedProgressNotice;
using game::UnsavedProgressWarning;
using testing_support::TestEngine;

std::string Shown(engine::Scene& scene) {
    auto* notice = scene.FindComponent<UnsavedProgressNotice>();
    return notice && notice->text ? notice->text->GetText() : std::string("(none)");
}

TEST(UnsavedProgressNotice, IsShownOnceInThePlayersLanguageAndStaysOverASceneLoad) {
    TestEngine test;
    game::LocalizedText::setLanguage = game::i18n::DEUTCH;
    UnsavedProgressWarning warning;
    const auto frame = [&](bool unwritten) {
        test.Frames(1);
        warning.AfterFrame(unwritten, TestEngine::kStep);
    };

    test.EmptyScene("Menu");
    frame(false);
    EXPECT_EQ(Shown(test.Scene()), "(none)");
    frame(true);
    test.Frames(1);
    EXPECT_EQ(Shown(test.Scene()),
              game::i18n::OwnWordText(game::i18n::DEUTCH, game::i18n::ProgressNotSaved));

    // A level loaded while it shows: shown there too, for the rest of its time.
    test.EmptyScene("Level", 1);
    frame(true);
    test.Frames(1);
    EXPECT_NE(Shown(test.Scene()), "(none)");
    for (int i = 0; i < 60 * static_cast<int>(UnsavedProgressWarning::shownSeconds); ++i)
        frame(true);
    test.Frames(1);
    EXPECT_EQ(Shown(test.Scene()), "(none)");
    EXPECT_TRUE(warning.Told());

    // Still failing, or failing again later: the player was told.
    for (int i = 0; i < 30; ++i)
        frame(true);
    EXPECT_EQ(Shown(test.Scene()), "(none)");
    game::LocalizedText::setLanguage = game::i18n::TÜRKÇE;
}

TEST(OwnWords, EveryLanguageHasItsTextAndAnUnknownOneFallsBackToTheFirst) {
    for (int lang = 0; lang < game::i18n::NumberOfLanguages; ++lang)
        EXPECT_FALSE(game::i18n::OwnWordText(lang, game::i18n::ProgressNotSaved).empty()) << lang;
    EXPECT_EQ(game::i18n::OwnWordText(7, game::i18n::ProgressNotSaved),
              game::i18n::OwnWordText(0, game::i18n::ProgressNotSaved));
}

} // namespace
