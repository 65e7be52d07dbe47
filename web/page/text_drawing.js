// SPDX-License-Identifier: GPL-3.0-or-later
// The work area's text, drawn by the browser's canvas for the core's raster canvas
// (web/core/browser_text_drawer.cpp): the font of the experiment with a list behind
// it that finds a Chinese face on Windows, macOS, ChromeOS and Linux, glyphs as
// whole pixels.
"use strict";

quarnex.textDrawing = (() => {
  const kFallbackFaces = '"宋体", SimSun, "Songti SC", "Noto Serif CJK SC", "WenQuanYi Micro Hei", serif';
  // The size of a font without one, as the desktop's default font.
  const kDefaultPixels = 12;
  // Beyond this the browser draws no larger; nothing of such a glyph fits the work
  // area anyway.
  const kMostPixels = 8192;
  // A glyph's pixel is ink where the browser's smoothed glyph covers at least half.
  const kInkLevel = 128;

  const scratch = document.createElement("canvas");
  const context = scratch.getContext("2d", { willReadFrequently: true });
  let font = "";

  function quoted(name) {
    return '"' + name.replace(/["\\]/g, "\\$&") + '"';
  }

  // A positive size is in points on a screen of 96 dots an inch, a negative one in
  // pixels.
  function setFont(name, pointSize) {
    let pixels = pointSize > 0 ? (pointSize * 96) / 72 : pointSize < 0 ? -pointSize : kDefaultPixels;
    pixels = Math.min(pixels, kMostPixels);
    font = `${pixels}px ${name ? quoted(name) + ", " : ""}${kFallbackFaces}`;
  }

  // The font set last, as a CSS font in picture pixels, and the baseline's
  // distance from a text's top in it.
  const current = () => font;
  const ascent = (text) => ascentOf(metricsOf(text));

  function metricsOf(text) {
    context.font = font;
    return context.measureText(text);
  }

  // The baseline's distance from the text's top.
  function ascentOf(metrics) {
    return Math.round(metrics.fontBoundingBoxAscent);
  }

  function measure(text) {
    const m = metricsOf(text);
    return {
      width: Math.round(m.width),
      height: Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent),
    };
  }

  function ink(text) {
    const m = metricsOf(text);
    const ascent = ascentOf(m);
    return {
      left: -Math.ceil(m.actualBoundingBoxLeft),
      top: ascent - Math.ceil(m.actualBoundingBoxAscent),
      right: Math.ceil(m.actualBoundingBoxRight),
      bottom: ascent + Math.ceil(m.actualBoundingBoxDescent),
    };
  }

  // Sets heap[first + y * width + x] to white where the glyphs put ink, the text's
  // top-left corner at (-left, -top).
  function draw(text, left, top, width, height, heap, first) {
    scratch.width = width;
    scratch.height = height;
    const ascent = ascentOf(metricsOf(text));
    context.fillStyle = "#000";
    context.fillRect(0, 0, width, height);
    context.fillStyle = "#fff";
    context.textBaseline = "alphabetic";
    context.fillText(text, -left, -top + ascent);
    const pixels = context.getImageData(0, 0, width, height).data;
    for (let i = 0; i < width * height; ++i) {
      if (pixels[4 * i] >= kInkLevel) heap[first + i] = 0xffffffff;
    }
  }

  setFont("", 0);
  return { setFont, measure, ink, draw, current, ascent };
})();
