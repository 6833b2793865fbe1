#!/usr/bin/env bash
# Builds the game's libraries for the browser with Debian's emscripten, from Debian's own
# source packages, into a cache folder outside the clone. The folder is named after the
# emscripten and library versions, so a build is done once per set of versions and a new
# version gets a folder of its own. Prints the folder (the install prefix) on its last line.
#
#   scripts/web-libs.sh            # build what is missing, print the prefix
#   scripts/web-libs.sh --prepare  # only the first steps, to check a machine can build them:
#                                  # fetch every source package, configure FreeType and Box2D,
#                                  # generate SQLite's sources; installs nothing
#   SPRINTWAY_WEB_CACHE=DIR ...    # keep the cache somewhere else (default ~/.cache/sprintway-web)
#
# Safe to run twice at once: the second waits for the first and uses what it built.
set -Eeuo pipefail
prepare=0
case "${1:-}" in
"") ;;
--prepare) prepare=1 ;;
*) echo "usage: scripts/web-libs.sh [--prepare]" >&2; exit 2 ;;
esac

# Debian's source packages, at the version the archive has now (a security update brings a new
# version, and the old one leaves the archive); the cache key follows the versions.
packages=(libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer box2d sqlite3)
sources=()
for p in "${packages[@]}"; do
    v=$(apt-cache showsrc "$p" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1 || true)
    [ -n "$v" ] || {
        echo "no source package $p known to apt (are deb-src lines set? scripts/setup.sh --web)" >&2
        exit 1
    }
    sources+=("$p=$v")
done

export NODE_PATH=/usr/share/nodejs
emver=$(emcc --version | sed -n '1s/.*) \([0-9.]*\).*/\1/p')
[ -n "$emver" ] || emver=$(emcc -dumpversion)
key=$(printf '%s\n' "emscripten-$emver" "${sources[@]}" "recipe-3" | sha256sum | cut -c1-12)
cache=${SPRINTWAY_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sprintway-web}
final="$cache/libs-$emver-$key"
if ((!prepare)) && [ -f "$final/.complete" ]; then
    echo "$final"
    exit 0
fi
mkdir -p "$cache"
# Two runs at once (two clones, CI beside a developer) must not build into each other's
# folders: one builds while the other waits for it and then finds the finished libraries.
# Each run works in a folder of its own and installs into a prefix inside it, which is moved
# into place whole at the end, so a run stopped half-way leaves no half-built libraries.
if ((!prepare)); then
    exec 9>"$cache/.lock-$key"
    if ! flock -n 9; then
        echo "waiting for another build of the browser libraries ($cache/.lock-$key)" >&2
        flock 9
    fi
    if [ -f "$final/.complete" ]; then
        echo "$final"
        exit 0
    fi
fi
work=$(mktemp -d "$cache/work-$key.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
mkdir -p "$work/src" "$prefix"
log="$work/build.log"
if ((prepare)); then
    echo "preparing the browser libraries in $work (log: $log)" >&2
else
    echo "building the browser libraries into $final (log: $log)" >&2
fi
# A failed step shows the end of its log here, where CI shows it; the whole log is kept beside
# the cache, since the work folder goes with the run.
trap 'echo "failed; the end of $log (kept as $cache/failed-$key.log):" >&2; tail -40 "$log" >&2
    cp "$log" "$cache/failed-$key.log"' ERR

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

# SPRINTWAY_JOBS: how many compilers at once (all cores by default).
jobs=${SPRINTWAY_JOBS:-$(nproc)}
cmake_lib() { # name source-dir extra-cmake-args...
    local name=$1 src=$2
    shift 2
    echo "  $name" >&2
    emcmake cmake -G Ninja -S "$src" -B "$work/build-$name" \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" >>"$log" 2>&1
    ((prepare)) && return
    cmake --build "$work/build-$name" -j "$jobs" >>"$log" 2>&1
    cmake --install "$work/build-$name" >>"$log" 2>&1
}

# The libraries are built for size (MinSizeRel, -Os): they are most of the page's download.
# Box2D, where a frame spends its time, stays built for speed.
# FreeType: only what reads and draws TrueType (its hinting and the auto-hinter, the
# anti-aliased renderer); the other font formats and renderers are left out of its module list.
ft=$(dir_of freetype)
cat >"$ft/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
cmake_lib freetype "$ft" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON
cmake_lib box2d "$(dir_of box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF -DCMAKE_BUILD_TYPE=Release
# SQLite: the amalgamation is made natively (its sources are generated by Tcl scripts), then
# compiled for the browser without threads.
echo "  sqlite3" >&2
sq=$(dir_of sqlite3)
mkdir -p "$work/build-sqlite3"
(cd "$work/build-sqlite3" && "$sq/configure" >>"$log" 2>&1 && make sqlite3.c >>"$log" 2>&1)

# A --prepare run stops here, with every source fetched. The SDL libraries are configured and
# built with the same programs as the two above: SDL2's configuration alone is two and a half
# minutes of compiler checks, and the others look for the SDL2 that it installs.
if ((prepare)); then
    echo "prepared: every source fetched, FreeType and Box2D configured, SQLite's sources generated" >&2
    exit 0
fi
# SDL: the browser draws through WebGL, so the software renderer and YUV and run-length
# surfaces go, and so do the offscreen video and file audio drivers. The blitters of palette
# surfaces stay: a grey PNG decodes to one.
cmake_lib sdl2 "$(dir_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_OFFSCREEN=OFF -DSDL_DISKAUDIO=OFF \
    "-DCMAKE_C_FLAGS=-DSDL_VIDEO_RENDER_SW=0 -DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0"
cmake_lib sdl2-ttf "$(dir_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF
# Images the game loads: SVG (built into SDL_image) and PNG through stb; no other format.
cmake_lib sdl2-image "$(dir_of libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
# Sounds the game plays are Ogg Vorbis (through the stb decoder inside SDL_mixer); the rest is
# left out.
cmake_lib sdl2-mixer "$(dir_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_VORBIS_STB=ON \
    -DSDL2MIXER_VORBIS_VORBISFILE=OFF -DSDL2MIXER_VORBIS_TREMOR=OFF -DSDL2MIXER_CMD=OFF

# SQLite with SQLite's own recommended options for a smaller, faster library, and without what
# the store never uses (JSON, UTF-16, tracing, shared cache, deprecated calls).
emcc -Os -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_PROGRESS_CALLBACK \
    -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_JSON -DSQLITE_LIKE_DOESNT_MATCH_BLOBS \
    -DSQLITE_MAX_EXPR_DEPTH=0 -DSQLITE_OMIT_UTF16 -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_GET_TABLE \
    -DSQLITE_OMIT_TRACE -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_TCL_VARIABLE -c "$work/build-sqlite3/sqlite3.c" \
    -o "$work/build-sqlite3/sqlite3.o" >>"$log" 2>&1
emar rcs "$prefix/lib/libsqlite3.a" "$work/build-sqlite3/sqlite3.o"
cp "$work/build-sqlite3/sqlite3.h" "$prefix/include/"

# nlohmann-json is headers only: Debian's copy serves every target.
mkdir -p "$prefix/include"
cp -r /usr/include/nlohmann "$prefix/include/"

touch "$prefix/.complete"
# Whatever an older, stopped run left at the final place goes first; the lock keeps any other
# run away meanwhile.
rm -rf "$final"
mv "$prefix" "$final"
echo "$final"
