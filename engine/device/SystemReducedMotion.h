#pragma once
// Whether the player has asked the device for less motion: the browser's
// prefers-reduced-motion on the web, GNOME's "enable-animations" (through gsettings, when it
// is installed) on a Linux desktop. Nothing when the device has no such setting or it
// cannot be read.
#include <optional>
#include <string>

namespace engine {

std::optional<bool> SystemPrefersReducedMotion();

// Tests decide the answer; nothing (std::nullopt) goes back to the device's.
void SetSystemReducedMotionForTests(std::optional<std::optional<bool>> answer);

// gsettings' answer for enable-animations ("true", "false", with its newline): animations
// turned off ask for reduced motion; anything else says nothing.
std::optional<bool> ReducedMotionFromGsettings(const std::string& output);

} // namespace engine
