#pragma once
// The runner's turbo: turbo speed while the button is held (or, as an assist, switched on) and
// the gauge lasts; the gauge empties over turboSpendRate seconds of turbo and refills a unit
// for each turboCollectDistance run without it. The HUD's indicator shows its level.
namespace game {

class Player;

class TurboGauge {
public:
    explicit TurboGauge(Player& runner) : runner(runner) {}

    void ButtonDown();
    void ButtonUp();
    // One physics step of turbo: the body at turbo speed while the gauge lasts.
    void Step(float step);
    // Distance run without turbo refills the gauge.
    void Collect();
    void Show();

    bool isTurboOn = false;
    float turbo = 1;

private:
    Player& runner;
    bool isTurboInUse = false;
    float turboSpendRate = 10;
    bool isTurboCollectStarted = false;
    float turboCollectStartPos = 0;
};

} // namespace game
