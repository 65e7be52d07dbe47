// SPDX-License-Identifier: GPL-3.0-or-later
// The work area: the core's picture (800 by 600) on a canvas, shown at the largest
// whole number of screen pixels per picture pixel that fits the window (one when
// the window is smaller than twice the work area), never smoothed; the pointer, by
// mouse, pen or touch, goes to the core in picture pixels, Ctrl held with a press
// (a turn in the editor). A touch held still is a right press: the editor's menu.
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

  // Screen pixels per picture pixel, in device pixels, so that every picture pixel
  // is a square of whole screen pixels.
  function scaleFor(width, height) {
    const ratio = window.devicePixelRatio || 1;
    return Math.max(1, Math.floor(Math.min((width * ratio) / kWidth, (height * ratio) / kHeight)));
  }

  function fit(stage) {
    const ratio = window.devicePixelRatio || 1;
    const scale = scaleFor(stage.clientWidth, stage.clientHeight);
    canvas.style.width = `${(kWidth * scale) / ratio}px`;
    canvas.style.height = `${(kHeight * scale) / ratio}px`;
    canvas.dataset.scale = String(scale);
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
      bridge.post("press", kButtons[event.button], ...pixelOf(event), event.ctrlKey ? 1 : 0);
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

  function create(stage, bridge) {
    canvas = document.getElementById("work-area");
    context = canvas.getContext("2d");
    image = context.createImageData(kWidth, kHeight);
    fit(stage);
    new ResizeObserver(() => fit(stage)).observe(stage);
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener("change", () =>
      fit(stage),
    );
    bindPointer(bridge);
  }

  // Puts the core's picture on the canvas, at most once a frame.
  function show(bridge) {
    if (shown) return;
    shown = true;
    requestAnimationFrame(() => {
      shown = false;
      image.data.set(bridge.picture());
      context.putImageData(image, 0, 0);
    });
  }

  function width() {
    return canvas.getBoundingClientRect().width;
  }

  return { create, show, width };
})();
