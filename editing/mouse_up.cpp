#include "editing/creation.h"
#include "editing/mouse.h"
#include "editing/placement.h"
#include "render/redraw.h"

namespace quarnex {

MouseOutcome MouseUp(TForm1State& s, Canvas& c, WorkAreaLatches& latches, int x, int y) {
    MouseOutcome out;
    c.SetPenMode(PenMode::kCopy);
    if (s.activeTool == -1) {
        s.originX = x;
        s.originY = y;
        s.scale = 1;
        ReDraw(s, c, latches.lineAngle);
        out.repainted = true;
    } else if (s.activeTool == 0 && (s.dragMode == 1 || s.dragMode == 2)) {
        if (s.dragMode == 1)
            PlaceSelection(s, MovedReference(x, s.grabDX), MovedReference(y, s.grabDY));
        else
            PlaceGrabbedHandle(s, x, y);
        s.dragMode = 0;
        ReDraw(s, c, latches.lineAngle);
        out.repainted = true;
    } else if (s.activeTool > 0) {
        FinishCreation(s, c, latches.lineAngle, x, y, out);
    }
    s.activeTool = 0;
    s.armedTool = 0;
    return out;
}

}  // namespace quarnex
