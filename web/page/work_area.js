// SPDX-License-Identifier: GPL-3.0-or-later
// The work area: the core's picture (800 by 600) on a canvas, never smoothed, at
// the largest scale that fits the room it is given: where it fits at one CSS pixel
// per picture pixel, the largest whole number of screen pixels per picture pixel
// (crisp); where the room is smaller (tablets, phones) and in full screen, the
// largest scale that fits, drawn by the core in screen pixels so that each shows
// the picture pixel under it. The pointer goes to the core in picture pixels (pointer_input.js); a
// touch reaches at least 8 CSS pixels round it.
"use strict";

quarnex.workArea = (() => {
  const { workArea } = quarnexPlayerShell.core;
  const kWidth = workArea.width;
  const kHeight = workArea.height;

  let canvas = null;
  let context = null;
  let image = null;
  let shown = false;

  const kFirstPicture = "quarnex-first-picture";
  // How far a touch reaches, in CSS pixels, whatever the scale.
  const kTouchReach = 8;

  let layout = null;

  // How the work area is shown in `width` by `height` CSS pixels: its size on the
  // screen in CSS pixels, its canvas's pixels, and whether the core draws them at
  // that size (own) or the browser scales the picture by a whole number.
  function layoutFor(width, height) {
    const ratio = window.devicePixelRatio || 1;
    const fit = Math.max(0.05, Math.min(width / kWidth, height / kHeight));
    // In full screen the work area fills the screen at any scale.
    const fills = Boolean(document.fullscreenElement);
    const whole = fit >= 1 && !fills ? Math.floor(fit * ratio) : fit * ratio;
    if (Number.isInteger(whole) && whole >= 1) {
      return {
        width: (kWidth * whole) / ratio,
        height: (kHeight * whole) / ratio,
        pixels: [kWidth, kHeight],
        own: false,
      };
    }
    const pixels = [Math.max(1, Math.floor(kWidth * whole)), Math.max(1, Math.floor(kHeight * whole))];
    return { width: pixels[0] / ratio, height: pixels[1] / ratio, pixels, own: true };
  }

  // The work area in the room of `width` by `height` CSS pixels.
  function fit(width, height) {
    const next = layoutFor(width, height);
    if (layout && next.pixels.join() === layout.pixels.join() && next.width === layout.width) return;
    layout = next;
    canvas.width = layout.pixels[0];
    canvas.height = layout.pixels[1];
    canvas.style.width = `${layout.width}px`;
    canvas.style.height = `${layout.height}px`;
    canvas.dataset.own = String(layout.own);
    image = context.createImageData(layout.pixels[0], layout.pixels[1]);
    if (bridgeShown) show(bridgeShown);
  }

  // Picture pixels a touch reaches.
  function touchReach() {
    return Math.ceil((kTouchReach * kWidth) / canvas.getBoundingClientRect().width);
  }

  function pixelOf(event) {
    const box = canvas.getBoundingClientRect();
    return [
      Math.floor(((event.clientX - box.left) * kWidth) / box.width),
      Math.floor(((event.clientY - box.top) * kHeight) / box.height),
    ];
  }

  let bridgeShown = null;

  function create(bridge) {
    canvas = document.getElementById("work-area");
    context = canvas.getContext("2d");
    quarnex.pointerInput.bind(canvas, bridge, pixelOf, touchReach);
  }

  // Puts the core's picture on the canvas, at most once a frame.
  // Smoothing: chosen (View > 平滑显示, on at first) and with bold lines; used in
  // full screen, where the work area is shown at any scale.
  let smoothChoice = true;
  let bold = false;
  const smoothNow = () => smoothChoice && Boolean(document.fullscreenElement) && layout && layout.own;

  function setSmooth(choice, boldLines) {
    smoothChoice = choice;
    bold = boldLines;
    if (bridgeShown) show(bridgeShown);
  }

  function show(bridge) {
    bridgeShown = bridge;
    if (!layout) return;
    // The core keeps the drawing calls while they are shown smoothed.
    bridge.setSmooth(smoothNow());
    if (shown) return;
    shown = true;
    requestAnimationFrame(() => {
      shown = false;
      if (smoothNow()) {
        const scale = layout.pixels[0] / kWidth;
        context.setTransform(1, 0, 0, 1, 0, 0);
        quarnex.smoothDrawing.draw(context, bridge.drawing(), scale, bold ? 2 / scale : 0);
      } else {
        context.setTransform(1, 0, 0, 1, 0, 0);
        image.data.set(layout.own ? bridge.scaledPicture(...layout.pixels) : bridge.picture());
        context.putImageData(image, 0, 0);
      }
      // For the benchmark of the time to the first picture.
      if (!performance.getEntriesByName(kFirstPicture).length) performance.mark(kFirstPicture);
    });
  }

  // The work area's size on the screen, in CSS pixels, were it given that room.
  return { create, fit, sizeFor: layoutFor, show, setSmooth };
})();
