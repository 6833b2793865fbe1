#pragma once
// The fixed words of the screens. A localized label names one of these; its text in each
// language lives in the word table (WordTable.h).
#include "engine/data/FieldCodec.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace game::i18n {

enum word : int32_t {
    NewGame = 0,
    Score = 1,
    Options = 2,
    Exit = 3,
    Ok = 4,
    Record = 5,
    Music = 6,
    Sounds = 7,
    Language = 8,
    Unlock = 9,
    Pause = 10,
    Continue = 11,
    Soon = 12,
    BuyCoins = 13,
    Coins = 14,
    Distance = 15,
    BuyHeart = 16,
    UseHeart = 17,
    Quit = 18,
    Coin = 19,
    Buy = 20,
    Error = 21,
    JumpInfo = 22,
    TurboInfo = 23,
    Advise = 24,
    NinjaWarning = 25,
    Gra1 = 26,
    Gra2 = 27,
    Gra3 = 28,
    TimetoFull = 29,
    TimetoFull2 = 30,
    Heartless1 = 31,
    Heartless2 = 32,
    BuyRoad = 33,
    Full = 34,
    BeforeForget = 35,
    CoinGathered = 36,
    RewardedCoin = 37,
    Adver = 38,
    Watch = 39,
    YouWon = 40,
    Loading = 41,
    BigWarn1 = 42,
    BigWarn2 = 43,
};

inline constexpr int32_t NumberOfWords = 44;

} // namespace game::i18n

// Scene data names the word a label shows ("setWord": "NewGame").
template <> struct engine::EnumNames<game::i18n::word> {
    static constexpr std::array<std::string_view, game::i18n::NumberOfWords> names{
        "NewGame",      "Score",        "Options",    "Exit",     "Ok",       "Record",
        "Music",        "Sounds",       "Language",   "Unlock",   "Pause",    "Continue",
        "Soon",         "BuyCoins",     "Coins",      "Distance", "BuyHeart", "UseHeart",
        "Quit",         "Coin",         "Buy",        "Error",    "JumpInfo", "TurboInfo",
        "Advise",       "NinjaWarning", "Gra1",       "Gra2",     "Gra3",     "TimetoFull",
        "TimetoFull2",  "Heartless1",   "Heartless2", "BuyRoad",  "Full",     "BeforeForget",
        "CoinGathered", "RewardedCoin", "Adver",      "Watch",    "YouWon",   "Loading",
        "BigWarn1",     "BigWarn2"};
};
