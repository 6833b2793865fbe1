// The word table holds every cell exactly as the game shows it. The cells checked here are the
// ones a retyping would most likely get wrong: dotted capitals, a space before "!", words that
// share a text, and cells in another language's wording.
#include "game/i18n/WordTable.h"
#include "game/i18n/LocalizedText.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

using L = game::LocalizedText;

TEST(WordTable, EveryCellOfTheFiveRowsIsFilled) {
    ASSERT_EQ(game::i18n::wordTable.size(), 5u * 44u);
    for (std::size_t i = 0; i < game::i18n::wordTable.size(); ++i)
        EXPECT_FALSE(game::i18n::wordTable[i].empty()) << "cell " << i;
    EXPECT_EQ(L::BigWarn2, 43);
    EXPECT_EQ(L::РУССКИЙ, 4);
}

TEST(WordTable, CellsWhereASlipIsLikely) {
    struct Case {
        L::language lang;
        L::word w;
        const char* text;
    };
    const Case cases[] = {
        // U+0130, the dotted capital I, not a plain I.
        {L::TÜRKÇE, L::NewGame, "YEN\u0130 OYUN"},
        {L::TÜRKÇE, L::Music, "M\u00dcZ\u0130K"},
        {L::TÜRKÇE, L::Exit, "\u00c7IK"},
        {L::TÜRKÇE, L::Quit, "\u00c7IK?"},
        {L::TÜRKÇE, L::Adver, "Reklam \u0130zleyerek \u00d6d\u00fcl Kazan !"},
        {L::TÜRKÇE, L::Watch, "\u0130zle"},
        {L::ENGLISH, L::Coins, "COINS"},
        {L::ENGLISH, L::Coin, "COINS"},
        {L::ENGLISH, L::BeforeForget, "BEFORE FORGET!"},
        {L::DEUTCH, L::Quit, "QUIT?"},
        {L::DEUTCH, L::Error, "ERROR!"},
        {L::DEUTCH, L::BuyCoins, "KOOP MUNTEN!"},
        {L::DEUTCH, L::Distance, "AFSTAND"},
        {L::DEUTCH, L::Sounds, "T\u00d6NE"},
        {L::DEUTCH, L::NinjaWarning, "BER\u00dcHREN S\u0130E NICHT DEN NINJA!"},
        {L::DEUTCH, L::Advise,
         "S\u0130E K\u00d6NNEN E\u0130NFACHER PASS\u0130EREN, \u0130NDEM S\u0130E H\u0130ERHER "
         "SPR\u0130NGEN"},
        {L::ESPAÑOL, L::Exit, "Salida"},
        {L::ESPAÑOL, L::Quit, "\u00bfDEJAR?"},
        {L::ESPAÑOL, L::BuyHeart, "COMPRAR CORAZ\u00d3N!"},
        {L::ESPAÑOL, L::Full, "Completo"},
        {L::РУССКИЙ, L::Score, "счет"},
        {L::РУССКИЙ, L::UseHeart, "ИСПОЛЬЗОВАТЬ СЕРДЦЕ!"},
        {L::РУССКИЙ, L::JumpInfo, "НАЖМИТЕ ЭТУ КНОПКУ ДЛЯ Прыжка"},
        {L::РУССКИЙ, L::BuyCoins, "КУПИТЬ МОНЕТЫ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::i18n::WordText(c.lang, c.w), c.text)
            << "language " << c.lang << ", word " << c.w;
}

TEST(WordTable, CellsAreStoredRowByRow) {
    EXPECT_EQ(L::names[0], "YEN\u0130 OYUN");
    EXPECT_EQ(L::names[1 * 44 + 14], "COINS");
    EXPECT_EQ(L::names[2 * 44 + 18], "QUIT?");
    EXPECT_TRUE(L::names[4 * 44 + 43].starts_with("Мы хотим, чтобы вы кое-что знали."));
}

TEST(SetCurrentLanguage, KeepsTheFiveLanguagesAndFallsBackToRowZeroForAnythingElse) {
    struct Case {
        int val;
        L::language shown;
    };
    const Case cases[] = {{0, L::TÜRKÇE},  {1, L::ENGLISH},      {2, L::DEUTCH},
                          {3, L::ESPAÑOL}, {4, L::РУССКИЙ},      {5, L::TÜRKÇE},
                          {-1, L::TÜRKÇE}, {INT_MIN, L::TÜRKÇE}, {INT_MAX, L::TÜRKÇE}};
    for (const Case& c : cases) {
        L::SetCurrentLanguage(3);
        L::SetCurrentLanguage(c.val);
        EXPECT_EQ(L::setLanguage, c.shown) << c.val;
    }
    L::SetCurrentLanguage(0);
}

} // namespace
