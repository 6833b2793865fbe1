#!/bin/sh
# Photographs the main menu's screens in every language at a phone's two common widths, for
# a person to look at: the road page (first start, every road open), the level page (levels
# 1-5 open, levels tried with the practice switch on, a lock opening), the unlock dialog
# (affordable and not), the shop and its three panels, the time-to-full pop-up, the
# close-the-game panel and the two level pop-ups.
#
#   tools/menu_screenshots.sh OUTDIR [PROGRAM]
#
# PROGRAM defaults to build/debug/app/sprintway. Each picture is one fresh headless run from an
# empty store given its state with --set-pref; panels are opened through their buttons'
# bindings (--press) or the back key (--back). Files: OUTDIR/WxH/LANG/VIEW.png.
set -eu
out=${1:?usage: $0 OUTDIR [PROGRAM]}
root=$(cd "$(dirname "$0")/.." && pwd)
program=${2:-$root/build/debug/app/sprintway}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

menu=MenuCanvas/Menu
levels=MenuCanvas/Carousel/Pages/LevelPage/LevelFrame
shop=PopUpCanvas/PopUps/Shop
# Flag groups, split into words where they are used.
graduated="--set-pref notGraduated=1"
onLevelPage="--set-pref ProbQuit=1 --set-pref RoadType=1"

# shoot VIEW FRAME ARGS...: one picture at FRAME of a fresh menu visit.
shoot() {
    view=$1 frame=$2
    shift 2
    rm -f "$scratch/prefs.db"
    "$program" --headless --scene RoadSelect --frames $((frame + 1)) --size "$size" \
        --prefs "$scratch/prefs.db" --clock 2026-03-05T10:00:00 --set-pref language="$lang" \
        --screenshot "$dir/$view.png@$frame" --log "$scratch/log" "$@" >/dev/null 2>&1 ||
        { echo "$view ($size, language $lang) failed:" >&2; cat "$scratch/log" >&2; exit 1; }
}

for size in 1920x1080 2340x1080; do
    for lang in 0 1 2 3 4; do
        dir=$out/$size/$lang
        mkdir -p "$dir"
        shoot road_first_start 60
        shoot road_all_open 60 $graduated --set-pref desertRoadState=1 \
            --set-pref icedRoadState=1 --set-pref asphaltRoadState=1 \
            --set-pref grassRoadRecord=1234 --set-pref desertRoadRecord=98765 \
            --set-pref icedRoadRecord=56 --set-pref asphaltRoadRecord=7 \
            --set-pref numberOfCoins=1234567 --set-pref numberOfHealths=12
        shoot levels_1_to_5 60 $graduated $onLevelPage --set-pref asphaltRoadState=1 \
            --set-pref levelAT=5
        shoot levels_tried_practice_on 60 $graduated $onLevelPage --set-pref asphaltRoadState=1 \
            --set-pref levelAT=5 --set-pref levelTries1=3 --set-pref levelBest1=100 \
            --set-pref levelTries2=5 --set-pref levelBest2=64 --set-pref practiceOn=1
        shoot level_lock_opening 20 $graduated $onLevelPage --set-pref asphaltRoadState=1 \
            --set-pref levelAT=5 --set-pref isPassed=1
        shoot unlock_affordable 40 --set-pref numberOfCoins=30000 \
            --press 30:$menu.RoadSelecMenuBehaviour.AsphaltRoadOnSelect
        shoot unlock_short 40 --set-pref numberOfCoins=100 \
            --press 30:$menu.RoadSelecMenuBehaviour.DesertRoadOnSelect
        shoot shop 40 $graduated --set-pref numberOfCoins=80000 --press 30:$shop.Market.viewMarket
        shoot shop_confirm 40 $graduated --set-pref numberOfCoins=80000 \
            --press 30:$shop.Market.viewMarket --press 31:$shop.Market.Heart5ProductSelect
        shoot shop_info 40 $graduated --set-pref numberOfCoins=100 \
            --press 30:$shop.Market.viewMarket --press 31:$shop.Market.Heart3ProductSelect
        shoot shop_done 40 $graduated --set-pref numberOfCoins=80000 \
            --press 30:$shop.Market.viewMarket --press 31:$shop.Market.Heart1ProductSelect \
            --press 32:$shop.Market.BuyButtonOnClick
        shoot time_to_full 40 $graduated --set-pref numberOfHealths=3 \
            --press 30:$menu.LifeManager.PopUpTimeToFull
        shoot close_the_game 40 --back 30
        shoot level_not_yet 40 $onLevelPage --press 30:$levels.LevelManager.LevelGo=1
        shoot level_heartless 40 $graduated $onLevelPage --set-pref asphaltRoadState=1 \
            --set-pref numberOfHealths=0 --set-pref "nextEnergyTime=03/05/26 10:20:00" \
            --press 30:$levels.LevelManager.LevelGo=1
    done
done
echo "menu screenshots in $out"
