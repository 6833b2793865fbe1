#!/usr/bin/env bash
# Builds the game for the browser and serves it on a local port, for a phone or a browser to
# open. Everything comes from Debian's packages and works offline once they are installed:
# Debian's emscripten, and the libraries built from Debian's source packages (once; cached
# outside the clone, see scripts/web-libs.sh).
#
# It installs (scripts/setup.sh --web, with sudo when not run as root) the desktop build's
# packages, emscripten, Tcl, Chromium, node and npm, deb-src lines beside the machine's deb
# lines, and the browser test's driver from npm; then the libraries' sources with apt-get source.
#
#   scripts/web.sh                 # build, then serve on http://<this machine>:8080/
#   scripts/web.sh --no-serve      # only build (build/web/app/sprintway.html and its files)
#   scripts/web.sh --port 9000     # another port
set -euo pipefail
cd "$(dirname "$0")/.."
serve=1
port=8080
while (($#)); do
    case "$1" in
    --no-serve) serve=0 ;;
    --port) port=$2; shift ;;
    *) echo "usage: scripts/web.sh [--no-serve] [--port N]" >&2; exit 2 ;;
    esac
    shift
done

scripts/setup.sh --web
export NODE_PATH=/usr/share/nodejs
prefix=$(scripts/web-libs.sh | tail -1)
# The fonts cut down to the letters of the game's five languages (Latin with its Turkish,
# German and Spanish letters, Russian's Cyrillic) and the punctuation, currency, arrow and
# shape blocks (the drop-downs' triangles), with their hinting and layout kept, so text looks
# as on the desktop. Every letter of the game's words and scenes is among them.
fonts=build/web/fonts
mkdir -p "$fonts"
for font in assets/fonts/*.ttf; do
    out="$fonts/$(basename "$font")"
    [[ ! -f "$out" || "$font" -nt "$out" || "$0" -nt "$out" ]] || continue
    pyftsubset "$font" --output-file="$out.part" --layout-features='*' --notdef-outline \
        --name-IDs='*' --name-languages='*' \
        --unicodes='U+0020-007E,U+00A0-017F,U+0400-045F,U+2000-206F,U+20A0-20CF,U+2190-21FF,U+25A0-26FF,U+FFFD' \
        2> >(grep -v 'FFTM NOT subset' >&2)
    mv "$out.part" "$out"
done
# The music in one channel at 22.05 kHz, made by the sound tool from its source (built for this
# machine) and checked as the desktop's is: under half the bytes of the desktop's stereo copy.
music=build/web/music
sound_sources=(tools/synth_audio.cpp tools/audio_levels.cpp tools/audio/*.h tools/audio/*.cpp)
stale=0
for tool in synth_audio audio_levels; do
    [[ -x build/web/$tool ]] || stale=1
    for f in "${sound_sources[@]}"; do [[ ! "$f" -nt build/web/$tool ]] || stale=1; done
done
if ((stale)) || [[ ! -f $music/.made ]]; then
    mkdir -p build/web "$music.part"
    for tool in synth_audio audio_levels; do
        g++ -std=c++20 -O2 -Wall -Wextra -Werror -I. "tools/$tool.cpp" tools/audio/*.cpp \
            -o "build/web/$tool" $(pkg-config --cflags --libs vorbisenc vorbisfile vorbis ogg)
    done
    build/web/synth_audio --browser "$music.part"
    build/web/audio_levels "$music.part"/*.ogg
    touch "$music.part/.made"
    rm -rf "$music"
    mv "$music.part" "$music"
fi
emcmake cmake -G Ninja -S . -B build/web -DCMAKE_BUILD_TYPE=Release \
    -DSPRINTWAY_TESTS=OFF -DSPRINTWAY_BENCH=OFF -DSPRINTWAY_WEB_PREFIX="$prefix" \
    -DSPRINTWAY_WEB_FONTS="$PWD/$fonts" -DSPRINTWAY_WEB_MUSIC="$PWD/$music" >/dev/null
# SPRINTWAY_JOBS: how many compilers at once (all cores by default).
cmake --build build/web -j "${SPRINTWAY_JOBS:-$(nproc)}"
page=build/web/app
# The page's own name is index.html, so the address alone opens it.
cp "$page/sprintway.html" "$page/index.html"
# What makes the page an installable game: its manifest, icons drawn from the game's logo the
# way the game draws its sprites (tools/render_svg.cpp, built for this machine), and a service
# worker named after this build's files, so that a new build replaces the old one whole.
if [[ ! -x build/web/render_svg || tools/render_svg.cpp -nt build/web/render_svg ]]; then
    g++ -std=c++20 -O2 -Wall -Wextra -Werror tools/render_svg.cpp -o build/web/render_svg \
        $(pkg-config --cflags --libs sdl2 SDL2_image)
fi
# The icons' PNGs are then packed tighter by zopflipng, losslessly: the same pixels.
for size in 192 512; do
    build/web/render_svg assets/sprites/ui/logo.svg "$page/icon-$size.png" $size $size --bg none >/dev/null
    if command -v zopflipng >/dev/null; then
        zopflipng -y -m "$page/icon-$size.png" "$page/icon-$size.png" >/dev/null
    fi
done
cp web/manifest.webmanifest "$page/"
version=$(cat "$page"/index.html "$page"/sprintway.{js,wasm,data} web/manifest.webmanifest "$page"/icon-*.png |
    sha256sum | cut -c1-16)
# The page learns its build's version (its files' addresses carry it, so a browser may keep
# them for good) and the sizes of what it downloads (for its loading bar).
sizes=$(for f in sprintway.js sprintway.wasm sprintway.data; do
    printf '"%s":%s,' "$f" "$(stat -c %s "$page/$f")"
done)
sed -i -e "s/@SPRINTWAY_BUILD@/$version/" -e "s/@SPRINTWAY_SIZES@/{${sizes%,}}/" "$page/index.html"
sed "s/@BUILD@/$version/g" web/sw.js >"$page/sw.js"
# Compressed copies beside the files, which the page's server (web/serve.py) sends to a browser
# that accepts them; images are compressed already. Zopfli writes gzip that any browser reads,
# some 5 % smaller than gzip's best, in a few seconds more (gzip -9 where it is missing).
for f in index.html sw.js manifest.webmanifest sprintway.js sprintway.wasm sprintway.data; do
    if command -v zopfli >/dev/null; then
        zopfli --i5 -c "$page/$f" >"$page/$f.gz.part"
        mv "$page/$f.gz.part" "$page/$f.gz"
    else
        gzip -9 -n -k -f "$page/$f"
    fi
done
echo "built: $page/index.html, version $version"
for f in index.html sprintway.js sprintway.wasm sprintway.data sw.js manifest.webmanifest icon-192.png icon-512.png; do
    raw=$(stat -c %s "$page/$f")
    gz=$raw
    [ ! -f "$page/$f.gz" ] || gz=$(stat -c %s "$page/$f.gz")
    printf '  %-22s %9s bytes, %9s sent\n' "$f" "$raw" "$gz"
    total_raw=$((${total_raw:-0} + raw))
    total_gz=$((${total_gz:-0} + gz))
done
printf '  %-22s %9s bytes, %9s sent\n' "in all" "$total_raw" "$total_gz"

((serve)) || exit 0
addresses=$(hostname -I 2>/dev/null || true)
echo "serving on port $port: open http://localhost:$port/ here, or one of these on a phone in the"
echo "same network: $(for a in $addresses; do printf 'http://%s:%s/ ' "$a" "$port"; done)"
exec python3 web/serve.py "$page" --port "$port"
