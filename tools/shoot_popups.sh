#!/bin/sh
# Photographs the game's one-time guidance and its adverts, in every language and on a 16:9
# screen and a long phone's, so each can be looked at: the welcome explanation, the graduation
# (line animation, hearts being given, its pop-up), the tutorial's three pages, the banner at
# the bottom of the menu, the rewarded advert playing, and the offer, reward and cool-down
# timer pop-ups.
#
#   tools/shoot_popups.sh PROGRAM OUT_DIR [LANGUAGES] [SIZES]
#   e.g. tools/shoot_popups.sh build/debug/app/sprintway /tmp/shots "0 1 2 3 4" "1920x1080 2340x1080"
#
# Each screen is reached the way a player reaches it, through the autopilots' taps; the frames
# below follow their fixed pauses at the headless 1/60 s step.
set -eu
program=$1
out=$2
languages=${3:-"0 1 2 3 4"}
sizes=${4:-"1920x1080 2340x1080"}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
mkdir -p "$out"
clock=2026-03-05T14:00:00

# shoot NAME SCENE FRAMES [ARGS...]: SCREEN@FRAME pairs come from $shots.
shoot() {
    name=$1
    scene=$2
    frames=$3
    shift 3
    prefs="$out/$name.db"
    rm -f "$prefs" "$prefs-wal" "$prefs-shm"
    set -- --headless --scene "$scene" --frames "$frames" --prefs "$prefs" --clock "$clock" \
        --size "$size" --set-pref "language=$lang" "$@"
    for shot in $shots; do
        set -- "$@" --screenshot "$out/${shot%@*}-$size-lang$lang.png@${shot#*@}"
    done
    "$program" "$@" >/dev/null 2>"$out/$name.err" || {
        echo "$name failed:" >&2
        cat "$out/$name.err" >&2
        exit 1
    }
    rm -f "$prefs" "$prefs-wal" "$prefs-shm" "$out/$name.err"
}

for size in $sizes; do
    for lang in $languages; do
        shots="welcome@90" shoot welcome RoadSelect 91 --set-pref fTime=1
        shots="banner@90" shoot banner RoadSelect 91 --set-pref notGraduated=1
        shots="graduation-line@150 graduation-hearts@470 graduation-popup@650" \
            shoot graduation RoadSelect 651 --set-pref numberOfCoins=30000 \
            --autoplay-menu unlock:asphalt
        shots="offer@70 advert-playing@200 reward@400" \
            shoot adverts RoadSelect 401 --set-pref notGraduated=1 --autoplay-menu ads:1
        shots="cool-down@70" shoot cool-down RoadSelect 71 --set-pref notGraduated=1 \
            --set-pref rewTaken=6 --set-pref "nextTime=03/06/26 08:00:00" \
            --set-pref "lastTime=03/05/26 14:00:00" --autoplay-menu ads:1
        shots="tutorial-1@150 tutorial-2@195 tutorial-3@240" shoot tutorial Level1 241 --autoplay
    done
done
echo "screenshots in $out"
