#include "engine/render/TextureCache.h"

#include "engine/core/Assets.h"
#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/render/DrawCommands.h"
#include "engine/render/PictureSize.h"
#include "engine/render/TextureMemory.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace engine {

namespace {

constexpr int kMaxRasterSize = 4096;
// The box an SVG is first rasterised in to learn its proportions.
constexpr int kProbeBox = 256;
// A picture asked for at more pixel sizes than this is growing or shrinking on screen.
constexpr int kMostSizesPerFile = 6;
// A picture of at least this many pixels drawn one pixel wider or taller than a size it has
// (a sprite whose edges fall on whole pixels at a fractional position) is drawn from that
// size, stretched by the pixel: a full-screen backdrop is 8 MB a size.
constexpr long kSharedSizeArea = 256 * 256;
// The columns a picture kept as its ends and a strip holds of its alike middle.
constexpr int kStripColumns = 4;

struct Key {
    SDL_Renderer* renderer;
    std::string file;
    int width;       // raster width for SVGs, 0 for images loaded at their own size
    int height = 0;  // with the width, an exact size; 0 for the textures above
    int columns = 0; // for a picture kept as its ends and a strip: its alike columns, else 0
    bool operator<(const Key& o) const {
        return std::tie(renderer, file, width, height, columns) <
               std::tie(o.renderer, o.file, o.width, o.height, o.columns);
    }
};

struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint64_t scene = 0; // the scene that last asked for it (SceneTextures' count)
};

struct CacheState {
    std::map<Key, Entry> textures;
    std::uint64_t scene = 0;
    std::map<std::string, float> svgAspect; // width / height
    std::set<std::string> failed;           // logged once, never retried
    // Exact sizes made per renderer and file, until that renderer's textures are cleared.
    std::map<std::pair<SDL_Renderer*, std::string>, int> sizesMade;
};

CacheState& State() {
    return EngineState<CacheState>();
}

SDL_Texture* Use(Entry& entry) {
    entry.scene = State().scene;
    return entry.texture;
}

bool IsSvg(const std::string& file) {
    if (file.size() < 4) return false;
    std::string ext = file.substr(file.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

void Fail(const std::string& file, const std::string& why) {
    if (State().failed.insert(file).second) Log::Debug("Sprite \"" + file + "\" not drawn: " + why);
}

// The rasteriser rounds its size up, and a float just above a whole number gives one column
// (or row) more than asked for, filled with whatever the drawing has beyond its frame. Drawn
// squeezed back into place, that stray column shows as a seam between road tiles.
SDL_Surface* CropTo(SDL_Surface* surface, int width, int height) {
    if (!surface || (surface->w <= width && surface->h <= height)) return surface;
    SDL_Rect keep{0, 0, std::min(surface->w, width), std::min(surface->h, height)};
    SDL_Surface* cropped =
        SDL_CreateRGBSurfaceWithFormat(0, keep.w, keep.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!cropped) return surface;
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface, &keep, cropped, nullptr);
    SDL_FreeSurface(surface);
    return cropped;
}

// Why a picture that is not an SVG is not decoded, from its header alone; empty when it may
// be. Only PNGs are: their size can be read before decoding, where SDL_image's other formats
// would each need a reader of their own, and the game draws none of them.
std::string RasterRefusal(const std::string& bytes) {
    long long width = 0, height = 0;
    if (!PngStatedSize(bytes, &width, &height)) return "not a PNG or SVG picture";
    std::string tooLarge = PictureSizeRefusal(width, height);
    return tooLarge.empty() ? tooLarge : "too large: " + tooLarge;
}

// Decodes with SDL_image from bytes already read through the asset root. An SVG is
// rasterised in a box no taller than the limits allow at that width, whatever proportions it
// states or its drawing has; within them the box's height changes nothing.
SDL_Surface* Decode(const std::string& bytes, bool svg, int svgWidth, float svgAspect) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = svg ? IMG_LoadSizedSVG_RW(rw, svgWidth, SvgRasterHeightLimit(svgWidth))
                               : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (svg && surface) {
        int height = std::max(1, static_cast<int>(std::lround(svgWidth / svgAspect)));
        surface = CropTo(surface, svgWidth, height);
    }
    return surface;
}

// Whether no pixel lets what is behind show through.
bool Opaque(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    if (SDL_HasColorKey(surface)) return false;
    if (format->Amask == 0) return true;
    if (format->BytesPerPixel != 4) return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & format->Amask) != format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

// The picture stretched once to exactly the size it is drawn at.
SDL_Surface* StretchTo(SDL_Surface* surface, int width, int height) {
    if (!surface || (surface->w == width && surface->h == height)) return surface;
    if (surface->format->BytesPerPixel != 4) {
        SDL_Surface* wide = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!wide) return nullptr;
        surface = wide;
    }
    SDL_Surface* sized =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, surface->format->format);
    if (sized && SDL_SoftStretchLinear(surface, nullptr, sized, nullptr) != 0) {
        SDL_FreeSurface(sized);
        sized = nullptr;
    }
    SDL_FreeSurface(surface);
    return sized;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    CountTexture(texture);
    bool opaque = texture && Opaque(surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    MarkOpaqueTexture(texture, opaque);
    return texture;
}

// Width over height of an SVG, learnt once: from the size its root element states when it
// can be read there, else from a small rasterisation.
bool SvgAspect(const std::string& file, const std::string& bytes, float* aspect) {
    auto& known = State().svgAspect;
    if (auto it = known.find(file); it != known.end()) {
        *aspect = it->second;
        return true;
    }
    if (int w = 0, h = 0; SvgProbeSize(bytes, &w, &h)) {
        *aspect = known[file] = static_cast<float>(w) / static_cast<float>(h);
        return true;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* probe = rw ? IMG_LoadSizedSVG_RW(rw, kProbeBox, kProbeBox) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!probe) return false;
    bool ok = probe->w > 0 && probe->h > 0;
    if (ok) *aspect = known[file] = static_cast<float>(probe->w) / static_cast<float>(probe->h);
    SDL_FreeSurface(probe);
    return ok;
}

// A whole number of pixels, as an SVG's width or height attribute may state it ("100",
// "100px"); anything else (units, percentages, decimals) is left to the rasteriser.
bool StatedPixels(const std::string& tag, const char* name, float* out) {
    const std::string key = std::string(name) + "=";
    for (std::size_t at = tag.find(key); at != std::string::npos; at = tag.find(key, at + 1)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        std::size_t pos = at + key.size();
        if (pos >= tag.size() || (tag[pos] != '"' && tag[pos] != '\'')) return false;
        const char quote = tag[pos++];
        const std::size_t end = tag.find(quote, pos);
        if (end == std::string::npos) return false;
        std::string value = tag.substr(pos, end - pos);
        if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0)
            value.resize(value.size() - 2);
        if (value.empty() || value.size() > 5 ||
            !std::all_of(value.begin(), value.end(),
                         [](unsigned char c) { return std::isdigit(c); }))
            return false;
        *out = static_cast<float>(std::stoi(value));
        return *out > 0;
    }
    return false;
}

} // namespace

bool SvgProbeSize(const std::string& bytes, int* width, int* height) {
    const std::size_t open = bytes.find("<svg");
    if (open == std::string::npos || open + 4 >= bytes.size() ||
        !std::isspace(static_cast<unsigned char>(bytes[open + 4])))
        return false;
    // Only a root element before any other: a comment or a nested picture could state sizes
    // the rasteriser does not use.
    if (bytes.find("<!--") < open || bytes.find("<svg", open + 4) != std::string::npos)
        return false;
    const std::size_t close = bytes.find('>', open);
    if (close == std::string::npos) return false;
    const std::string tag = bytes.substr(open, close - open);
    float w = 0, h = 0;
    if (!StatedPixels(tag, "width", &w) || !StatedPixels(tag, "height", &h)) return false;
    // The rasteriser fits the picture in the box and rounds its sides up, in floats.
    const float scale =
        std::min(static_cast<float>(kProbeBox) / w, static_cast<float>(kProbeBox) / h);
    *width = static_cast<int>(std::ceil(w * scale));
    *height = static_cast<int>(std::ceil(h * scale));
    return *width > 0 && *height > 0;
}

int SvgRasterWidth(int wantedWidth) {
    if (wantedWidth <= 1) return 1;
    if (wantedWidth >= kMaxRasterSize) return kMaxRasterSize;
    // Steps of a quarter octave: 2^(k/4) rounded up, the first one that is wide enough.
    auto step = static_cast<int>(std::floor(std::log2(static_cast<double>(wantedWidth)) * 4.0));
    auto width = [](int k) { return static_cast<int>(std::ceil(std::pow(2.0, k / 4.0) - 1e-9)); };
    while (width(step) < wantedWidth)
        ++step;
    return std::min(width(step), kMaxRasterSize);
}

namespace {

// A picture's bytes with what can be told before decoding them: an SVG's proportions, a
// raster picture's header accepted.
struct Picture {
    std::string bytes;
    bool svg = false;
    float aspect = 1; // width / height, for SVGs
};

// Both ways to a texture go through these two, so a picture that fails is logged once, under
// the stage it failed at, and never tried again. Null when the file is missing or unreadable,
// an SVG cannot be rasterised, or a raster picture is refused by its header.
std::optional<Picture> OpenPicture(const std::string& file) {
    auto bytes = ReadAsset(file);
    if (!bytes) {
        Fail(file, "missing or unreadable");
        return std::nullopt;
    }
    Picture picture{std::move(*bytes), IsSvg(file)};
    if (picture.svg) {
        if (!SvgAspect(file, picture.bytes, &picture.aspect)) {
            Fail(file, std::string("cannot rasterise: ") + IMG_GetError());
            return std::nullopt;
        }
    } else if (std::string why = RasterRefusal(picture.bytes); !why.empty()) {
        Fail(file, why);
        return std::nullopt;
    }
    return picture;
}

// The decoded (and shaped) surface as a texture kept under `key`; null when decoding or
// making the texture failed.
SDL_Texture* KeepTexture(const Key& key, SDL_Surface* decoded) {
    if (!decoded) {
        Fail(key.file, std::string("cannot decode: ") + IMG_GetError());
        return nullptr;
    }
    SDL_Texture* texture = MakeTexture(key.renderer, decoded);
    if (!texture) {
        Fail(key.file, std::string("no texture: ") + SDL_GetError());
        return nullptr;
    }
    State().textures[key] = {texture, State().scene};
    return texture;
}

// The quarter-octave raster width of an SVG drawn at that size: wide enough that the height
// covers the drawn height too, even when stretched.
int SvgRasterWidthFor(int pixelWidth, int pixelHeight, float aspect) {
    float wanted = std::max(static_cast<float>(std::max(pixelWidth, 1)),
                            static_cast<float>(std::max(pixelHeight, 1)) * aspect);
    return SvgRasterWidth(static_cast<int>(std::ceil(wanted)));
}

SDL_Texture* Cached(const Key& key) {
    auto& textures = State().textures;
    auto it = textures.find(key);
    return it == textures.end() ? nullptr : Use(it->second);
}

} // namespace

SDL_Texture* GetTexture(SDL_Renderer* renderer, const std::string& file, int pixelWidth,
                        int pixelHeight) {
    auto& state = State();
    if (!renderer || file.empty() || state.failed.count(file)) return nullptr;
    const bool svg = IsSvg(file);
    // A texture already made is found without reading the file again: an image at its own
    // size, or an SVG whose proportions are known at its raster width.
    if (!svg) {
        if (SDL_Texture* texture = Cached({renderer, file, 0})) return texture;
    } else if (auto known = state.svgAspect.find(file); known != state.svgAspect.end()) {
        const int width = SvgRasterWidthFor(pixelWidth, pixelHeight, known->second);
        if (SDL_Texture* texture = Cached({renderer, file, width})) return texture;
    }
    auto picture = OpenPicture(file);
    if (!picture) return nullptr;
    const int rasterWidth = svg ? SvgRasterWidthFor(pixelWidth, pixelHeight, picture->aspect) : 0;
    if (SDL_Texture* texture = Cached({renderer, file, rasterWidth})) return texture;
    return KeepTexture({renderer, file, rasterWidth},
                       Decode(picture->bytes, svg, rasterWidth, picture->aspect));
}

namespace {

// The picture's pixels at exactly that size; null when it cannot be read or decoded (logged
// once by OpenPicture, or by KeepTexture when handed the null).
SDL_Surface* DecodeSized(const Picture& picture, int pixelWidth, int pixelHeight) {
    // Drawn in its own proportions it is rasterised at exactly the width; stretched, wide
    // enough for the stretched side, then squeezed.
    int rasterWidth = 0;
    if (picture.svg) {
        rasterWidth =
            std::max(pixelWidth, static_cast<int>(std::ceil(pixelHeight * picture.aspect - 0.5f)));
        rasterWidth = std::min(rasterWidth, kMaxRasterSize);
    }
    return StretchTo(Decode(picture.bytes, picture.svg, rasterWidth, picture.aspect), pixelWidth,
                     pixelHeight);
}

// The picture at exactly that size, made now.
SDL_Texture* MakeSizedTexture(SDL_Renderer* renderer, const std::string& file, int pixelWidth,
                              int pixelHeight) {
    auto picture = OpenPicture(file);
    if (!picture) return nullptr;
    return KeepTexture({renderer, file, pixelWidth, pixelHeight},
                       DecodeSized(*picture, pixelWidth, pixelHeight));
}

// A large picture's texture at a size a pixel or less away on each side, if it has one.
Entry* NearSize(SDL_Renderer* renderer, const std::string& file, int pixelWidth, int pixelHeight) {
    if (static_cast<long>(pixelWidth) * pixelHeight < kSharedSizeArea) return nullptr;
    auto& textures = State().textures;
    for (int dw = -1; dw <= 1; ++dw)
        for (int dh = -1; dh <= 1; ++dh)
            if (auto it = textures.find({renderer, file, pixelWidth + dw, pixelHeight + dh});
                it != textures.end())
                return &it->second;
    return nullptr;
}

bool ExactSizeFits(SDL_Renderer* renderer, const std::string& file, int pixelWidth,
                   int pixelHeight) {
    return renderer && !file.empty() && pixelWidth > 0 && pixelHeight > 0 &&
           pixelWidth <= kMaxRasterSize && pixelHeight <= kMaxRasterSize;
}

} // namespace

SDL_Texture* GetSizedTexture(SDL_Renderer* renderer, const std::string& file, int pixelWidth,
                             int pixelHeight) {
    auto& state = State();
    if (!ExactSizeFits(renderer, file, pixelWidth, pixelHeight))
        return GetTexture(renderer, file, pixelWidth, pixelHeight);
    if (auto it = state.textures.find({renderer, file, pixelWidth, pixelHeight});
        it != state.textures.end())
        return Use(it->second);
    if (state.failed.count(file)) return nullptr;
    if (Entry* near = NearSize(renderer, file, pixelWidth, pixelHeight)) return Use(*near);
    int& made = state.sizesMade[{renderer, file}];
    if (made >= kMostSizesPerFile) return GetTexture(renderer, file, pixelWidth, pixelHeight);
    SDL_Texture* texture = MakeSizedTexture(renderer, file, pixelWidth, pixelHeight);
    if (texture) ++made;
    return texture;
}

void PrepareSizedTexture(SDL_Renderer* renderer, const std::string& file, int pixelWidth,
                         int pixelHeight) {
    auto& state = State();
    if (!ExactSizeFits(renderer, file, pixelWidth, pixelHeight) || state.failed.count(file)) return;
    Entry* made = nullptr;
    if (auto it = state.textures.find({renderer, file, pixelWidth, pixelHeight});
        it != state.textures.end())
        made = &it->second;
    else
        made = NearSize(renderer, file, pixelWidth, pixelHeight);
    if (made)
        Use(*made);
    else
        MakeSizedTexture(renderer, file, pixelWidth, pixelHeight);
}

SDL_Texture* GetWhiteTexture(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    // Picture files never have an empty name, so this key is free.
    auto& textures = State().textures;
    if (auto it = textures.find({renderer, "", 0}); it != textures.end()) return it->second.texture;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, 0xffffffffu);
    SDL_Texture* texture = MakeTexture(renderer, surface);
    if (texture) textures[{renderer, "", 0}] = {texture, State().scene};
    return texture;
}

void ClearTextureCache() {
    auto& state = State();
    for (auto& [key, entry] : state.textures) {
        NoteTextureDestroyed(entry.texture);
        SDL_DestroyTexture(entry.texture);
    }
    state.textures.clear();
    state.failed.clear();
    state.sizesMade.clear();
}

void ClearTextureCache(SDL_Renderer* renderer) {
    auto& sizes = State().sizesMade;
    for (auto it = sizes.begin(); it != sizes.end();)
        it = it->first.first == renderer ? sizes.erase(it) : std::next(it);
    auto& textures = State().textures;
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->first.renderer == renderer) {
            NoteTextureDestroyed(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

void BeginSceneTextures() {
    ++State().scene;
}

void ReleaseTexturesOfEarlierScenes(SDL_Renderer* renderer) {
    auto& state = State();
    for (auto it = state.textures.begin(); it != state.textures.end();) {
        // The one white pixel is every flat sprite's, in every scene.
        const bool keep = it->first.renderer != renderer || it->first.file.empty() ||
                          it->second.scene == state.scene;
        if (keep) {
            ++it;
            continue;
        }
        NoteTextureDestroyed(it->second.texture);
        SDL_DestroyTexture(it->second.texture);
        it = state.textures.erase(it);
    }
}

ColumnStrip ColumnStripOf(int pixelWidth, float from, float to) {
    ColumnStrip strip;
    if (!(from > 0 && to > from && to < 1) || pixelWidth <= 0) return strip;
    // A column more on each end than the alike part starts at, so the strip's stretching,
    // which blends in the columns beside it, only ever blends alike ones.
    // (A hair below a whole column counts as that column: 0.1 of 290 is 29, not 29.000002.)
    auto columns = [pixelWidth](float fraction) {
        return static_cast<int>(std::ceil(fraction * static_cast<float>(pixelWidth) - 1e-3f)) + 1;
    };
    const int left = columns(from);
    const int right = columns(1 - to);
    // Cut only where it at least halves the picture.
    if (2 * (left + kStripColumns + right) > pixelWidth) return strip;
    strip.left = left;
    strip.strip = kStripColumns;
    strip.right = right;
    return strip;
}

namespace {

int ColumnsKey(float from, float to) {
    return static_cast<int>(std::lround(from * 1000)) * 1001 +
           static_cast<int>(std::lround(to * 1000)) + 1;
}

// The picture at its drawn size, cut to its two ends and the strip between them.
SDL_Texture* MakeStripTexture(const Key& key, const ColumnStrip& strip) {
    auto picture = OpenPicture(key.file);
    if (!picture) return nullptr;
    SDL_Surface* whole = DecodeSized(*picture, key.width, key.height);
    if (!whole) return KeepTexture(key, nullptr);
    SDL_Surface* cut =
        SDL_CreateRGBSurfaceWithFormat(0, strip.Width(), key.height, 32, whole->format->format);
    if (cut) {
        SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
        // The strip is the middle of the alike part, the ends as they are.
        const int middle = strip.left + (key.width - strip.left - strip.right - strip.strip) / 2;
        SDL_Rect parts[3][2] = {{{0, 0, strip.left, key.height}, {0, 0, 0, 0}},
                                {{middle, 0, strip.strip, key.height}, {strip.left, 0, 0, 0}},
                                {{key.width - strip.right, 0, strip.right, key.height},
                                 {strip.left + strip.strip, 0, 0, 0}}};
        for (auto& [from, to] : parts)
            SDL_BlitSurface(whole, &from, cut, &to);
    }
    SDL_FreeSurface(whole);
    return KeepTexture(key, cut);
}

} // namespace

SDL_Texture* GetStripTexture(SDL_Renderer* renderer, const std::string& file, int pixelWidth,
                             int pixelHeight, float from, float to) {
    auto& state = State();
    const ColumnStrip strip = ColumnStripOf(pixelWidth, from, to);
    if (!strip.Cut() || !ExactSizeFits(renderer, file, pixelWidth, pixelHeight) ||
        state.failed.count(file))
        return nullptr;
    const Key key{renderer, file, pixelWidth, pixelHeight, ColumnsKey(from, to)};
    if (SDL_Texture* texture = Cached(key)) return texture;
    int& made = state.sizesMade[{renderer, file}];
    if (made >= kMostSizesPerFile) return nullptr;
    SDL_Texture* texture = MakeStripTexture(key, strip);
    if (texture) ++made;
    return texture;
}

void PrepareStripTexture(SDL_Renderer* renderer, const std::string& file, int pixelWidth,
                         int pixelHeight, float from, float to) {
    auto& state = State();
    const ColumnStrip strip = ColumnStripOf(pixelWidth, from, to);
    if (!strip.Cut() || !ExactSizeFits(renderer, file, pixelWidth, pixelHeight) ||
        state.failed.count(file))
        return;
    const Key key{renderer, file, pixelWidth, pixelHeight, ColumnsKey(from, to)};
    if (!Cached(key)) MakeStripTexture(key, strip);
}

} // namespace engine
