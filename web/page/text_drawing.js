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
  // pixels; drawn `scale` times as large.
  function fontOf(name, pointSize, scale = 1) {
    let pixels = pointSize > 0 ? (pointSize * 96) / 72 : pointSize < 0 ? -pointSize : kDefaultPixels;
    pixels = Math.min(pixels * scale, kMostPixels);
    return `${pixels}px ${name ? quoted(name) + ", " : ""}${kFallbackFaces}`;
  }

  function setFont(name, pointSize) {
    font = fontOf(name, pointSize);
  }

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

  // The smooth view's text, in fonts of its own (the font set last stays as it is).
  // Its measures in the picture, as measure() gives them.
  function measureIn(name, pointSize, text) {
    const kept = font;
    font = fontOf(name, pointSize);
    const size = measure(text);
    font = kept;
    return size;
  }

  // Draws the text `scale` times as large, smoothed, white on black, its baseline
  // where the picture's ascent puts it scaled; where its glyphs lie from the text's
  // top-left corner (a pixel of slack round them) and their size. copyLarge hands
  // the drawing out, a byte a pixel.
  let large = null;
  function drawLarge(name, pointSize, text, scale) {
    context.font = fontOf(name, pointSize);
    const baseline = ascentOf(context.measureText(text)) * scale;
    const big = fontOf(name, pointSize, scale);
    context.font = big;
    const m = context.measureText(text);
    const left = Math.floor(-m.actualBoundingBoxLeft) - 1;
    const top = Math.floor(baseline - m.actualBoundingBoxAscent) - 1;
    const width = Math.max(1, Math.ceil(m.actualBoundingBoxRight) + 1 - left);
    const height = Math.max(1, Math.ceil(baseline + m.actualBoundingBoxDescent) + 1 - top);
    scratch.width = width;
    scratch.height = height;
    context.fillStyle = "#000";
    context.fillRect(0, 0, width, height);
    context.font = big;
    context.fillStyle = "#fff";
    context.textBaseline = "alphabetic";
    context.fillText(text, -left, baseline - top);
    large = context.getImageData(0, 0, width, height).data;
    return { left, top, width, height };
  }

  function copyLarge(heap, first) {
    for (let i = 0; i < large.length / 4; ++i) heap[first + i] = large[4 * i];
  }

  setFont("", 0);
  return { setFont, measure, ink, draw, measureIn, drawLarge, copyLarge };
})();
