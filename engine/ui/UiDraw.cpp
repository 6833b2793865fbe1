/*
 * Paints the interface by walking each canvas's object tree from the root, working out each
 * rectangle from its parent's in reference pixels and scaling it to the screen. One Painter serves
 * one canvas: it draws components as it meets them and collects open drop-down lists, which
 * DrawCanvases draws once the tree is done. A second walk asks for pictures ahead of time without
 * drawing. Both walks must arrive at the same rectangles, so a change to the layout steps of one
 * belongs in the other too.
 */
#include "engine/ui/UiDraw.h"

#include "engine/core/Scene.h"
#include "engine/render/DrawCommands.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ShapeDraw.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextRaster.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTraversal.h"

#include <SDL.h>
#include <cmath>
#include <vector>

namespace engine {

namespace {

struct Painter {
    SDL_Renderer* renderer;
    float scale;
    std::vector<Dropdown*> openLists;

    // At scale 0.5 a 100 by 40 rectangle at (20, 10) becomes 50 by 20 at (10, 5).
    Rect ToScreen(const Rect& r) const {
        return {r.x * scale, r.y * scale, r.w * scale, r.h * scale};
    }

    // Rectangles are worked out on the way down (the same as WidgetRect gives), so a frame
    // costs one layout step per object rather than one per ancestor. A button without a picture
    // of its own is a see-through hit area grown around a smaller picture: that picture, its
    // first pictured descendant, shows the button's pressed and greyed states as its own would.
    void DrawObject(SceneObject& object, const Canvas& canvas, const Rect& parentRect,
                    const Button* hitArea = nullptr) {
        // Returning here drops the whole subtree, which is why checking the object's own flag is
        // enough.
        if (!object.ActiveSelf() || object.PendingRemoval()) return;
        auto* own = object.GetComponent<Canvas>();
        // A nested canvas has its own turn in DrawCanvases; going into it here would paint it
        // twice and at this canvas's scale.
        if (own && own != &canvas) return;
        Rect local = parentRect;
        // The canvas's own object keeps the full canvas rectangle even if it has a RectTransform.
        // An object without one takes its parent's rectangle unchanged.
        if (auto* rt = object.GetComponent<RectTransform>(); rt && !own)
            local = rt->RectIn(parentRect);
        Rect rect = ToScreen(local);
        const Button* button = object.GetComponent<Button>();
        // The object's own button replaces one handed down even when it is disabled; the picture
        // then keeps its plain colour.
        if (!button) button = hitArea;
        bool pictured = false;
        for (const auto& component : object.Components()) {
            if (!component->Enabled()) continue;
            if (auto* image = dynamic_cast<UiImage*>(component.get())) {
                pictured = true;
                Color tint =
                    button && button->Enabled() ? button->Tint(image->color) : image->color;
                image->Draw(renderer, rect, scale, tint);
            } else if (auto* label = dynamic_cast<TextLabel*>(component.get())) {
                label->Draw(renderer, rect, scale);
            } else if (auto* dropdown = dynamic_cast<Dropdown*>(component.get())) {
                dropdown->DrawBox(renderer, rect, scale);
                if (dropdown->IsOpen()) openLists.push_back(dropdown);
            }
        }
        // Once an enabled image has been drawn here, the children get no button. Otherwise each
        // child branch receives it, so pictures in two sibling branches would both show its state.
        const Button* passed = pictured ? nullptr : button;
        auto* view = object.GetComponent<ScrollView>();
        if (view && view->Enabled()) {
            DrawClipped(object, canvas, local, rect, passed);
        } else {
            for (SceneObject* child : object.Children())
                DrawObject(*child, canvas, local, passed);
        }
    }

    // Scrolled content shows only inside its view.
    void DrawClipped(SceneObject& object, const Canvas& canvas, const Rect& local, const Rect& rect,
                     const Button* hitArea) {
        SDL_Rect previous{};
        bool hadClip = DrawGetClip(renderer, &previous);
        SDL_Rect clip{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                      static_cast<int>(std::ceil(rect.w)), static_cast<int>(std::ceil(rect.h))};
        // A view inside another view shows only where the two overlap: with an outer clip spanning
        // x 0 to 100 and a view from 80 to 150, the children get 80 to 100.
        if (hadClip && !SDL_IntersectRect(&previous, &clip, &clip)) clip = {0, 0, 0, 0};
        // With nothing visible the children are not walked at all, so an open drop-down among them
        // does not reach openLists either.
        if (clip.w > 0 && clip.h > 0) {
            DrawSetClip(renderer, &clip);
            for (SceneObject* child : object.Children())
                DrawObject(*child, canvas, local, hitArea);
        }
        // Siblings drawn after this view need the clip that was in force before it.
        DrawSetClip(renderer, hadClip ? &previous : nullptr);
    }
};

} // namespace

void DrawCanvases(SDL_Renderer* renderer, Scene& scene, Vec2 screenSize) {
    Canvas::SetScreenSize(screenSize);
    if (!renderer) return;
    FreeRetiredShapes();
    for (Canvas* canvas : CanvasesInDrawOrder(scene)) {
        Painter painter{renderer, canvas->ScaleFor(screenSize), {}};
        Vec2 size = canvas->SizeFor(screenSize);
        painter.DrawObject(canvas->Object(), *canvas, {0, 0, size.x, size.y});
        float height = size.y;
        // Lists wait until the whole tree is drawn and its clips are restored, so they cover later
        // siblings and are not cut off by a scroll view. A canvas later in the order still paints
        // over them.
        for (Dropdown* dropdown : painter.openLists)
            dropdown->DrawList(renderer, painter.scale, height);
    }
}

namespace {
// The same layout walk as drawing, through hidden objects too, asking only for pictures.
void PrepareObject(SDL_Renderer* renderer, SceneObject& object, const Canvas& canvas,
                   const Rect& parentRect, float scale) {
    // Inactive objects are walked on purpose; only objects about to be removed and nested canvases
    // are left out.
    if (object.PendingRemoval()) return;
    auto* own = object.GetComponent<Canvas>();
    if (own && own != &canvas) return;
    Rect local = parentRect;
    if (auto* rt = object.GetComponent<RectTransform>(); rt && !own) local = rt->RectIn(parentRect);
    for (const auto& component : object.Components()) {
        const Rect rect{local.x * scale, local.y * scale, local.w * scale, local.h * scale};
        // The last argument tells the image whether it would be visible now: active with all its
        // ancestors, enabled and not fully transparent. Prepare uses it to put off flat shapes
        // nobody sees yet.
        if (auto* image = dynamic_cast<UiImage*>(component.get()))
            image->Prepare(renderer, rect, scale,
                           object.ActiveInHierarchy() && image->Enabled() && image->color.a > 0);
        else if (auto* label = dynamic_cast<TextLabel*>(component.get()))
            label->Prepare(renderer, rect, scale);
    }
    for (SceneObject* child : object.Children())
        PrepareObject(renderer, *child, canvas, local, scale);
}
} // namespace

void PrepareCanvases(SDL_Renderer* renderer, Scene& scene, Vec2 screenSize) {
    if (!renderer) return;
    for (Canvas* canvas : scene.FindComponents<Canvas>(true)) {
        Vec2 size = canvas->SizeFor(screenSize);
        PrepareObject(renderer, canvas->Object(), *canvas, {0, 0, size.x, size.y},
                      canvas->ScaleFor(screenSize));
    }
}

void ReleaseUiTextures() {
    ReleaseAllTextRasters();
    ReleaseShapeTextures();
}

} // namespace engine
