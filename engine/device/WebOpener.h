#pragma once
// Opening the game's social pages in the player's browser. Only plain http and https addresses
// go out, and they go to the desktop's opener directly, never through a shell.
#include <functional>
#include <string>

namespace engine {

// True for an http:// or https:// address with a host and only the characters an address may
// hold (no spaces, no control characters, no quotes or angle brackets).
bool IsOpenableWebAddress(const std::string& url);

// Opens the address outside the game. Refuses (false, and a log line) anything
// IsOpenableWebAddress rejects; otherwise returns whether the opener took it.
bool OpenWebAddress(const std::string& url);

// Tests see the addresses that would have been opened instead of launching a browser. An empty
// function puts the desktop's opener back.
void SetWebOpenerForTests(std::function<bool(const std::string&)> opener);

} // namespace engine
