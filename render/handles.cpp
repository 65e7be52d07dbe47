#include "render/handles.h"

#include "render/pixels.h"

namespace quarnex {
namespace {

HandleList Two(float x1, float y1, float x2, float y2) { return {2, {{{x1, y1}, {x2, y2}}}}; }

HandleList Corners(float x1, float y1, float x2, float y2) {
    return {4, {{{x1, y1}, {x1, y2}, {x2, y1}, {x2, y2}}}};
}

}  // namespace

HandleList HandlePoints(const TForm1State& s, int kindCode, int index) {
    if (index < 0 || index >= kTableCapacity) return {};
    switch (kindCode) {
        case kRay: {
            const gx& r = s.allgx.item[index];
            return Two(r.x1, r.y1, r.x2, r.y2);
        }
        case kRectGlass: {
            const fxbl& r = s.allfxbl.item[index];
            return Corners(r.x1, r.y1, r.x2, r.y2);
        }
        case kTriGlass: {
            const sjbl& r = s.allsjbl.item[index];
            return {3, {{{r.x1, r.y1}, {r.x2, r.y2}, {r.x3, r.y3}}}};
        }
        case kConvexLens:
        case kConcaveLens: {
            const lxt& r = (kindCode == kConvexLens ? s.alllxt : s.alllxa).item[index];
            return Two(r.x1, r.y1, r.x2, r.y2);
        }
        case kConvexMirror:
        case kConcaveMirror: {
            const tmj& r = (kindCode == kConvexMirror ? s.alltmj : s.allamj).item[index];
            return Two(r.xs, r.ys, r.xe, r.ye);
        }
        case kPlaneMirror:
        case kPlainLine: {
            const jz& r = (kindCode == kPlaneMirror ? s.alljz : s.allline).item[index];
            return Two(r.x1, r.y1, r.x2, r.y2);
        }
        case kAnnotation: {
            const text& r = s.alltext.item[index];
            return Corners(r.x1, r.y1, r.x2, r.y2);
        }
        default: return {};
    }
}

HandleList SelectionHandles(const TForm1State& s) {
    int index = 0;
    switch (s.selKind) {
        case kRay: index = s.allgx.sel; break;
        case kRectGlass: index = s.allfxbl.sel; break;
        case kTriGlass: index = s.allsjbl.sel; break;
        case kConvexLens: index = s.alllxt.sel; break;
        case kConcaveLens: index = s.alllxa.sel; break;
        case kConvexMirror: index = s.alltmj.sel; break;
        case kConcaveMirror: index = s.allamj.sel; break;
        case kPlaneMirror: index = s.alljz.sel; break;
        case kPlainLine: index = s.allline.sel; break;
        case kAnnotation: index = s.alltext.sel; break;
        default: return {};
    }
    return HandlePoints(s, s.selKind, index);
}

void DrawHandle(Canvas& canvas, float x, float y) {
    canvas.Rectangle(Pixel(x - 5.0f), Pixel(y - 5.0f), Pixel(x + 5.0f), Pixel(y + 5.0f));
}

}  // namespace quarnex
