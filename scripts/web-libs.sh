#!/usr/bin/env bash
# Builds the game's libraries for the browser with Debian's emscripten, from Debian's own
# source packages, into a cache folder outside the clone. The folder is named after the
# emscripten and library versions, so a build is done once per set of versions and a new
# version gets a folder of its own. Prints the folder (the install prefix) on its last line.
#
#   scripts/web-libs.sh            # build what is missing, print the prefix
#   SPRINTWAY_WEB_CACHE=DIR ...    # keep the cache somewhere else (default ~/.cache/sprintway-web)
set -euo pipefail

# Debian's source packages, at the version the archive has now (a security update brings a new
# version, and the old one leaves the archive); the cache key follows the versions.
packages=(libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer box2d sqlite3)
sources=()
for p in "${packages[@]}"; do
    v=$(apt-cache showsrc "$p" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1)
    [ -n "$v" ] || {
        echo "no source package $p known to apt (are deb-src lines set? scripts/setup.sh --web)" >&2
        exit 1
    }
    sources+=("$p=$v")
done

export NODE_PATH=/usr/share/nodejs
emver=$(emcc --version | sed -n '1s/.*) \([0-9.]*\).*/\1/p')
[ -n "$emver" ] || emver=$(emcc -dumpversion)
key=$(printf '%s\n' "emscripten-$emver" "${sources[@]}" "recipe-1" | sha256sum | cut -c1-12)
cache=${SPRINTWAY_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sprintway-web}
prefix="$cache/libs-$emver-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$prefix"
log="$work/build.log"
echo "building the browser libraries into $prefix (log: $log)" >&2
# A failed step shows the end of its log here, where CI shows it.
trap 'echo "failed; the end of $log:" >&2; tail -40 "$log" >&2' ERR

# apt-get source needs the deb-src lines next to the deb lines.
cd "$work/src"
for s in "${sources[@]}"; do
    apt-get source -q "$s" >>"$log" 2>&1 || {
        echo "cannot fetch the source package $s (are deb-src lines set? scripts/setup.sh --web)" >&2
        exit 1
    }
done
# The folder apt-get source made for a package: NAME-UPSTREAMVERSION.
dir_of() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

jobs=$(nproc)
cmake_lib() { # name source-dir extra-cmake-args...
    local name=$1 src=$2
    shift 2
    echo "  $name" >&2
    emcmake cmake -G Ninja -S "$src" -B "$work/build-$name" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" >>"$log" 2>&1
    cmake --build "$work/build-$name" -j "$jobs" >>"$log" 2>&1
    cmake --install "$work/build-$name" >>"$log" 2>&1
}

cmake_lib sdl2 "$(dir_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
cmake_lib freetype "$(dir_of freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON
cmake_lib sdl2-ttf "$(dir_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF
# Images the game loads: SVG (built into SDL_image) and PNG through stb.
cmake_lib sdl2-image "$(dir_of libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
# Sounds the game plays are WAV; the rest is left out.
cmake_lib sdl2-mixer "$(dir_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_CMD=OFF
cmake_lib box2d "$(dir_of box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF

# SQLite: the amalgamation is made natively, then compiled for the browser without threads.
echo "  sqlite3" >&2
sq=$(dir_of sqlite3)
mkdir -p "$work/build-sqlite3"
(cd "$work/build-sqlite3" && "$sq/configure" >>"$log" 2>&1 && make sqlite3.c >>"$log" 2>&1)
emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$work/build-sqlite3/sqlite3.c" \
    -o "$work/build-sqlite3/sqlite3.o" >>"$log" 2>&1
emar rcs "$prefix/lib/libsqlite3.a" "$work/build-sqlite3/sqlite3.o"
cp "$work/build-sqlite3/sqlite3.h" "$prefix/include/"

# nlohmann-json is headers only: Debian's copy serves every target.
mkdir -p "$prefix/include"
cp -r /usr/include/nlohmann "$prefix/include/"

touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
