#!/usr/bin/env bash
# The one-button player on every level: the autopilot presses jump for one frame per jump and
# never touches turbo, with the one-button assist on, at 60 Hz. Prints a table of what it got
# (see frame_rate_matrix.sh); exits 1 when a level was not finished.
#
#   tools/one_button_levels.sh [PROGRAM]
#
# LEVELS and JOBS as for frame_rate_matrix.sh.
set -uo pipefail
cd "$(dirname "$0")/.."
PACES=${PACES:-0.0166667} ROADS=${ROADS-} \
    PLAYER="--autoplay-style taps --set-pref assistOneButton=1" \
    exec tools/frame_rate_matrix.sh "$@"
