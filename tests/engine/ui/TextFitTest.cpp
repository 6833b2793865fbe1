// A label that shrinks its text to fit its box looks first where its last text fitted; the size
// it ends at must be the one a label seeing that text afresh finds, whichever way it moved.
#include "engine/ui/TextRaster.h"
#include "tests/support/TestEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(TextFit, AChangedTextFitsAtTheSizeAFreshLabelFinds) {
    testing_support::TestEngine test;
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();

    struct Box {
        int width, height;
        bool wrap;
    };
    // The run's distance counter, and a wrapped message.
    for (Box box : {Box{216, 86, false}, Box{300, 120, true}}) {
        engine::TextRaster reused;
        std::set<int> sizes;
        for (const char* text : {"7M", "88M", "999M", "1000M", "WWWWWWWWWWWW", "1M", "",
                                 "A line of words to wrap", "12345678M", "3M", "W"}) {
            engine::TextStyle style;
            style.text = text;
            style.pixelSize = 76;
            style.shrinkToFit = true;
            style.wrap = box.wrap;
            style.outline = {0, 0, 0, 1};
            style.boxWidth = box.width;
            style.boxHeight = box.height;
            engine::TextRaster fresh;
            reused.Update(renderer, style);
            fresh.Update(renderer, style);
            EXPECT_EQ(reused.FittedPixelSize(), fresh.FittedPixelSize())
                << '"' << text << "\" in " << box.width << "x" << box.height;
            sizes.insert(fresh.FittedPixelSize());
        }
        EXPECT_GE(sizes.size(), 3u) << "the texts move the fitted size up and down";
    }

    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}

} // namespace

namespace {

TEST(TextFit, ACaptionTooLongForOneLineBreaksBetweenWordsBeforeItTurnsSmall) {
    testing_support::TestEngine test;
    struct Case {
        const char* text;
        int wrapBelow;
        bool wrapped;
    };
    // A game-over button's caption box: 280 x 120 at 48 px.
    for (const Case& c : {Case{"NUEVO JUEGO", 36, true}, Case{"NUEVO JUEGO", 0, false},
                          Case{"NEW GAME", 36, false}, Case{"ПРОДОЛЖИТЬПРОДОЛЖИТЬ", 36, false}}) {
        engine::TextStyle style;
        style.text = c.text;
        style.pixelSize = 48;
        style.shrinkToFit = true;
        style.boxWidth = 280;
        style.boxHeight = 120;
        style.wrapBelow = c.wrapBelow;
        const engine::TextFit fit = engine::MeasureText(style);
        EXPECT_EQ(fit.wrapped, c.wrapped) << c.text << " below " << c.wrapBelow;
        EXPECT_TRUE(fit.fits) << c.text;
        if (c.wrapped) {
            EXPECT_EQ(fit.lines, 2) << c.text;
            EXPECT_EQ(fit.pixelSize, 48) << "two lines hold it at its own size";
        } else if (c.wrapBelow == 0 && std::string(c.text) == "NUEVO JUEGO") {
            EXPECT_LT(fit.pixelSize, 36) << "squeezed onto one line";
        }
    }
}

} // namespace
