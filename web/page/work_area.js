// SPDX-License-Identifier: GPL-3.0-or-later
// The work area: the core's picture (800 by 600) on a canvas, shown at the largest
// whole number of screen pixels per picture pixel that fits the window (one when
// the window is smaller than twice the work area), never smoothed; the pointer, by
// mouse, pen or touch, goes to the core in picture pixels.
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

  function bindPointer(bridge) {
    canvas.addEventListener("pointerdown", (event) => {
      if (!(event.button in kButtons)) return;
      canvas.setPointerCapture(event.pointerId);
      bridge.post("press", kButtons[event.button], ...pixelOf(event));
      event.preventDefault();
    });
    canvas.addEventListener("pointermove", (event) => bridge.post("move", ...pixelOf(event)));
    // A pointer the browser takes away (a touch that became a gesture) lets go.
    const release = (event) => {
      const button = event.type === "pointercancel" ? 0 : event.button;
      if (!(button in kButtons)) return;
      bridge.post("release", kButtons[button], ...pixelOf(event));
    };
    canvas.addEventListener("pointerup", release);
    canvas.addEventListener("pointercancel", release);
    // The player has no menu on the work area, and a double click does nothing.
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
