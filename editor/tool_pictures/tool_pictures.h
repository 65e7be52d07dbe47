// SPDX-License-Identifier: GPL-3.0-or-later
// Each kind's picture on its tool-box button, drawn at 22 by 22 pixels, in the file
// of editor/tool_pictures/ named after it; ToolBoxPicture picks them by kind.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace quarnex::tool_pictures {

// The colours several pictures share.
inline const QColor kGlassFill(200, 215, 255), kGlassEdge(70, 90, 160);
inline const QColor kLensColor(0, 150, 190), kMirrorColor(150, 120, 0), kHatch(120, 120, 120);
inline const QColor kRayColor(220, 0, 0);

void DrawBlock(QPainter& p);
void DrawPrism(QPainter& p);
void DrawIdealLens(QPainter& p, bool converging);
void DrawThickLens(QPainter& p, bool convex);
void DrawSphericalMirror(QPainter& p, bool convex);
void DrawPlaneMirror(QPainter& p);
void DrawRay(QPainter& p);
void DrawPlainLine(QPainter& p);
void DrawPointSource(QPainter& p);
void DrawParallelBeam(QPainter& p);
void DrawSemicircle(QPainter& p);
void DrawRoundGlass(QPainter& p);
void DrawScreen(QPainter& p);

}  // namespace quarnex::tool_pictures
