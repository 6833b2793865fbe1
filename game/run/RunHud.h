#pragma once
// The run HUD and its counters: the distance from the start in whole metres (raising the road's
// best as it is passed), the coin balance and this run's coins, the hearts.
#include <string>

namespace game {

class Player;

class RunHud {
public:
    explicit RunHud(Player& runner) : runner(runner) {}

    // First frame: the coins the run started with.
    void Start();
    void UpdateHUDDistance();
    void UpdateHUDCoins();
    void UpdateHUDHeart();
    std::string CoinCounter();

    int distanceCounter = 0;
    int coinCounter = 0;

private:
    Player& runner;
    int startCoin = 0;
};

} // namespace game
