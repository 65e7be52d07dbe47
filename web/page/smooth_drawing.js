// SPDX-License-Identifier: GPL-3.0-or-later
// The work area drawn again from its drawing calls (the core's drawing list) on the
// browser's canvas at the screen's resolution, antialiased: every stroke as wide as
// a picture pixel, in its colour and dash pattern, boxes, ellipses and arcs where
// the exact picture puts them, text in the picture's font with its background.
"use strict";

quarnex.smoothDrawing = (() => {
  const kWords = 17;
  const kKind = { line: 0, rectangle: 1, ellipse: 2, arc: 3, text: 4 };
  const kPenStyle = { solid: 0, dot: 1, dashDot: 2 };
  const kBrushSolid = 0;
  const kDashes = { [kPenStyle.solid]: [], [kPenStyle.dot]: [3, 3], [kPenStyle.dashDot]: [9, 6, 3, 6] };
  // A line's pattern as the raster steps it, one pixel a step along the line's longer
  // axis: the runs of steps drawn in a period, [from, to).
  const kStepRuns = {
    [kPenStyle.dot]: { period: 6, runs: [[0, 3]] },
    [kPenStyle.dashDot]: {
      period: 24,
      runs: [
        [0, 9],
        [15, 18],
      ],
    },
  };

  // The line from (x1, y1) to (x2, y2) as the raster covers it, `width` picture
  // pixels wide, added to the path being filled: its steps along the longer axis
  // (the first pixel and not the last) that lie on the picture, each run of them its
  // pattern draws (all, solid) a box from half a step before the run's first centre
  // to half a step before the centre after its last. Boxes filled together cost the
  // browser far less than as many strokes.
  function addLine(context, x1, y1, x2, y2, style, width) {
    const dx = x2 - x1;
    const dy = y2 - y1;
    const major = Math.max(Math.abs(dx), Math.abs(dy));
    if (major === 0) return;
    const sx = dx / major;
    const sy = dy / major;
    let low = 0;
    let high = major;
    const keepWithin = (origin, delta, lowest, highest) => {
      if (delta === 0) {
        if (origin < lowest || origin > highest) high = -1;
        return;
      }
      const a = (lowest - origin) / delta;
      const b = (highest - origin) / delta;
      low = Math.max(low, Math.min(a, b));
      high = Math.min(high, Math.max(a, b));
    };
    keepWithin(x1, sx, -0.5, 799.5);
    keepWithin(y1, sy, -0.5, 599.5);
    if (high < low) return;
    const first = Math.max(0, Math.floor(low));
    const end = Math.min(major, Math.ceil(high) + 1);
    // Half the width across the line.
    const length = Math.hypot(sx, sy);
    const nx = (-sy / length) * (width / 2);
    const ny = (sx / length) * (width / 2);
    const box = (a, b) => {
      const ax = x1 + sx * (a - 0.5);
      const ay = y1 + sy * (a - 0.5);
      const bx = x1 + sx * (b - 0.5);
      const by = y1 + sy * (b - 0.5);
      context.moveTo(ax + nx, ay + ny);
      context.lineTo(bx + nx, by + ny);
      context.lineTo(bx - nx, by - ny);
      context.lineTo(ax - nx, ay - ny);
      context.closePath();
    };
    const pattern = kStepRuns[style];
    if (!pattern) {
      if (first < end) box(first, end);
      return;
    }
    const { period, runs } = pattern;
    for (let base = first - (first % period); base < end; base += period) {
      for (const [from, to] of runs) {
        const a = Math.max(base + from, first);
        const b = Math.min(base + to, end);
        if (a < b) box(a, b);
      }
    }
  }

  // How far outside the picture a box's edge is kept: farther cannot show.
  const kMargin = 16;

  const css = (color) => `rgb(${color & 0xff},${(color >> 8) & 0xff},${(color >> 16) & 0xff})`;
  const clamp = (v, low, high) => Math.max(low, Math.min(high, v));

  // The box of a call's four numbers, corners in either order.
  function boxOf(w, at) {
    const left = Math.min(w[at + 1], w[at + 3]);
    const right = Math.max(w[at + 1], w[at + 3]);
    const top = Math.min(w[at + 2], w[at + 4]);
    const bottom = Math.max(w[at + 2], w[at + 4]);
    return { left, top, right, bottom };
  }

  // Counter-clockwise (y up) from the radial through (x1, y1) to the one through
  // (x2, y2), on the ellipse of the box: the point on a radial of angle a has the
  // parametric angle t with tan t = tan a * rx / ry.
  function arcPath(context, box, x1, y1, x2, y2) {
    const rx = (box.right - box.left - 1) / 2;
    const ry = (box.bottom - box.top - 1) / 2;
    const cx = box.left + rx;
    const cy = box.top + ry;
    const radial = (x, y) => Math.atan2(cy - y, x - cx);
    const start = radial(x1, y1);
    let span = radial(x2, y2) - start;
    if (span <= 0) span += 2 * Math.PI;
    const parametric = (a) => Math.atan2(Math.sin(a) * rx, Math.cos(a) * ry);
    const from = parametric(start);
    let to = parametric(start + span);
    if (span >= 2 * Math.PI) to = from - 2 * Math.PI;
    // The canvas's angles run clockwise on the screen: ours turned round.
    context.ellipse(cx, cy, Math.max(rx, 0), Math.max(ry, 0), 0, -from, -to, true);
  }

  // Draws the calls of `drawing` ({ count, words, texts }) on `context`, whose
  // canvas is `scale` screen pixels per picture pixel with the picture point
  // (x, y) at its top-left corner; strokes `extra` picture pixels wider than one
  // (bold lines).
  function draw(context, drawing, scale, extra = 0, x = 0, y = 0) {
    const { count, words: w, texts } = drawing;
    context.setTransform(scale, 0, 0, scale, -x * scale, -y * scale);
    context.translate(0.5, 0.5);
    context.lineWidth = 1 + extra;
    context.lineCap = "butt";
    context.lineJoin = "miter";
    let lines = null; // the colour of the lines being gathered into one path
    const endLines = () => {
      if (lines === null) return;
      context.fill();
      lines = null;
    };
    const usePen = (at) => {
      context.strokeStyle = css(w[at + 9]);
      context.setLineDash(kDashes[w[at + 10]] || []);
    };
    for (let i = 0; i < count; ++i) {
      const at = i * kWords;
      const kind = w[at];
      if (kind === kKind.line) {
        const color = w[at + 9];
        if (color !== lines) {
          endLines();
          context.fillStyle = css(color);
          context.beginPath();
          lines = color;
        }
        addLine(context, w[at + 1], w[at + 2], w[at + 3], w[at + 4], w[at + 10], 1 + extra);
        continue;
      }
      endLines();
      const solid = w[at + 11] === kBrushSolid;
      if (kind === kKind.rectangle || kind === kKind.ellipse || kind === kKind.arc) {
        const box = boxOf(w, at);
        if (box.right === box.left || box.bottom === box.top) continue;
        if (box.right < 0 || box.left > 801 || box.bottom < 0 || box.top > 601) continue;
        usePen(at);
        context.fillStyle = css(w[at + 12]);
        context.beginPath();
        if (kind === kKind.rectangle) {
          const left = clamp(box.left, -kMargin, 800 + kMargin);
          const top = clamp(box.top, -kMargin, 600 + kMargin);
          const right = clamp(box.right, -kMargin, 800 + kMargin);
          const bottom = clamp(box.bottom, -kMargin, 600 + kMargin);
          if (solid) context.fillRect(left - 0.5, top - 0.5, right - left, bottom - top);
          // The border's edges that lie on the picture: one outside it (the
          // background box's) stays off it whatever the line's width.
          const [x0, y0, x1, y1] = [left, top, right - 1, bottom - 1];
          const edges = [
            [x0, y0, x1, y0, y0 >= 0 && y0 < 600],
            [x1, y0, x1, y1, x1 >= 0 && x1 < 800],
            [x1, y1, x0, y1, y1 >= 0 && y1 < 600],
            [x0, y1, x0, y0, x0 >= 0 && x0 < 800],
          ];
          for (const [ax, ay, bx, by, shows] of edges) {
            if (!shows) continue;
            context.moveTo(ax, ay);
            context.lineTo(bx, by);
          }
        } else if (kind === kKind.ellipse) {
          const rx = (box.right - box.left - 1) / 2;
          const ry = (box.bottom - box.top - 1) / 2;
          context.ellipse(box.left + rx, box.top + ry, Math.max(rx, 0), Math.max(ry, 0), 0, 0, 2 * Math.PI);
          if (solid) context.fill();
        } else {
          arcPath(context, box, w[at + 5], w[at + 6], w[at + 7], w[at + 8]);
        }
        context.stroke();
        continue;
      }
      // Text at its top-left corner, on its brush's box where the brush is solid.
      const text = texts[w[at + 15]];
      quarnex.textDrawing.setFont(texts[w[at + 16]], w[at + 13]);
      const size = quarnex.textDrawing.measure(text);
      if (solid) {
        context.fillStyle = css(w[at + 12]);
        context.fillRect(w[at + 1] - 0.5, w[at + 2] - 0.5, size.width, size.height);
      }
      context.font = quarnex.textDrawing.current();
      context.fillStyle = css(w[at + 14]);
      context.textBaseline = "alphabetic";
      context.fillText(text, w[at + 1] - 0.5, w[at + 2] - 0.5 + quarnex.textDrawing.ascent(text));
    }
    endLines();
  }

  return { draw };
})();
