// SPDX-License-Identifier: GPL-3.0-or-later
// The work area: the core's picture (800 by 600) on a canvas, never smoothed, at
// the largest scale that fits the room it is given: where it fits at one CSS pixel
// per picture pixel, the largest whole number of screen pixels per picture pixel
// (crisp); where the room is smaller (tablets, phones), the largest scale that
// fits, drawn by the core in screen pixels so that each shows the picture pixel
// under it. The pointer, by mouse, pen or touch, goes to the core in picture pixels,
// Ctrl held with a press (a turn in the editor); a touch reaches at least 8 CSS
// pixels round it. A touch held still is a right press: the editor's menu.
"use strict";

quarnex.workArea = (() => {
  const { workArea, buttons } = quarnexPlayerShell.core;
  const kWidth = workArea.width;
  const kHeight = workArea.height;
  // The browser's buttons (0 left, 1 middle, 2 right) as the core's.
  const kButtons = { 0: buttons.left, 2: buttons.right, 1: buttons.middle };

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
    const whole = fit >= 1 ? Math.floor(fit * ratio) : fit * ratio;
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

  // How long a touch is held, and how far it may wander in CSS pixels, to be a
  // right press.
  const kLongTouchMs = 600;
  const kLongTouchSlack = 8;

  function bindPointer(bridge) {
    let longTouch = null; // the waiting timer and where the touch began
    let tookOver = false; // the touch became a right press: its release is done
    const cancelLongTouch = () => {
      if (longTouch) clearTimeout(longTouch.timer);
      longTouch = null;
    };
    // The left press lets go where it began, and a right press follows there.
    const rightPress = (start) => {
      longTouch = null;
      tookOver = true;
      const [x, y] = pixelOf(start);
      bridge.post("release", kButtons[0], x, y);
      bridge.post("press", kButtons[2], x, y, 0);
      bridge.post("release", kButtons[2], x, y);
    };
    canvas.addEventListener("pointerdown", (event) => {
      if (!(event.button in kButtons)) return;
      canvas.setPointerCapture(event.pointerId);
      cancelLongTouch();
      tookOver = false;
      if (event.pointerType === "touch") {
        bridge.post("touchPress", kButtons[event.button], ...pixelOf(event), touchReach());
      } else {
        bridge.post("press", kButtons[event.button], ...pixelOf(event), event.ctrlKey ? 1 : 0);
      }
      event.preventDefault();
      if (event.pointerType !== "touch" || event.button !== 0) return;
      const start = { clientX: event.clientX, clientY: event.clientY };
      longTouch = { start, timer: setTimeout(() => rightPress(start), kLongTouchMs) };
    });
    canvas.addEventListener("pointermove", (event) => {
      if (tookOver) return;
      if (longTouch) {
        const { clientX, clientY } = longTouch.start;
        if (Math.hypot(event.clientX - clientX, event.clientY - clientY) > kLongTouchSlack) cancelLongTouch();
      }
      bridge.post("move", ...pixelOf(event));
    });
    // A pointer the browser takes away (a touch that became a gesture) lets go.
    const release = (event) => {
      cancelLongTouch();
      if (tookOver) {
        tookOver = false;
        return;
      }
      const button = event.type === "pointercancel" ? 0 : event.button;
      if (!(button in kButtons)) return;
      bridge.post("release", kButtons[button], ...pixelOf(event));
    };
    canvas.addEventListener("pointerup", release);
    canvas.addEventListener("pointercancel", release);
    // The work area's menu is the editor's own (see editor.js).
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  }

  let bridgeShown = null;

  function create(bridge) {
    canvas = document.getElementById("work-area");
    context = canvas.getContext("2d");
    bindPointer(bridge);
  }

  // Puts the core's picture on the canvas, at most once a frame.
  function show(bridge) {
    bridgeShown = bridge;
    if (shown || !layout) return;
    shown = true;
    requestAnimationFrame(() => {
      shown = false;
      image.data.set(layout.own ? bridge.scaledPicture(...layout.pixels) : bridge.picture());
      context.putImageData(image, 0, 0);
      // For the benchmark of the time to the first picture.
      if (!performance.getEntriesByName(kFirstPicture).length) performance.mark(kFirstPicture);
    });
  }

  // The work area's size on the screen, in CSS pixels, were it given that room.
  const sizeFor = (width, height) => layoutFor(width, height);

  function width() {
    return canvas.getBoundingClientRect().width;
  }

  return { create, fit, sizeFor, show, width };
})();
