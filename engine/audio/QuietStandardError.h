#pragma once
// Keeps a library's own error lines off the console while it is held: opening a sound
// device that is missing makes ALSA print a dozen lines of its configuration search, where
// the game has one line of its own to say. Where the platform cannot redirect standard
// error, it does nothing.
namespace engine {

class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1; // the console's standard error while it is held
};

} // namespace engine
