// SPDX-License-Identifier: GPL-3.0-or-later
// The work area: the core's picture (800 by 600) on a canvas, at the largest scale
// that fits the room it is given: where it fits at one CSS pixel per picture pixel,
// the largest whole number of screen pixels per picture pixel (crisp); where the
// room is smaller (tablets, phones) and in full screen, the largest scale that fits,
// drawn by the core in screen pixels so that each shows the picture pixel under it.
// Zoomed or panned (Ctrl + wheel, pinch, the View menu, the middle button, Space +
// drag, two fingers on empty space) the canvas fills the room and shows the picture
// at any scale from 25 % to 800 % of one CSS pixel per picture pixel. The pointer
// goes to the core in picture pixels (pointer_input.js); a touch reaches at least 8
// CSS pixels round it.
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
  // The zoom's bounds in CSS pixels per picture pixel, and one step of it.
  const kMinZoom = 0.25;
  const kMaxZoom = 8;
  const kZoomStep = 1.25;

  let layout = null;
  let room = null; // the room the work area was last given, in CSS pixels
  // The view while zoomed or panned: `scale` CSS pixels per picture pixel and the
  // picture point (x, y) at the canvas's top-left; null while the work area fits.
  let view = null;
  // The picture at its own size, for an exact view at any scale.
  let picture = null;
  let pictureImage = null;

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

  // The canvas filling the room, for a zoomed or panned view.
  function roomLayout() {
    const ratio = window.devicePixelRatio || 1;
    const pixels = [
      Math.max(1, Math.floor(room.width * ratio)),
      Math.max(1, Math.floor(room.height * ratio)),
    ];
    return { width: pixels[0] / ratio, height: pixels[1] / ratio, pixels, own: true };
  }

  function apply(next) {
    if (layout && next.pixels.join() === layout.pixels.join() && next.width === layout.width) return;
    layout = next;
    canvas.width = layout.pixels[0];
    canvas.height = layout.pixels[1];
    canvas.style.width = `${layout.width}px`;
    canvas.style.height = `${layout.height}px`;
    canvas.dataset.own = String(layout.own);
    image = context.createImageData(layout.pixels[0], layout.pixels[1]);
  }

  // The work area in the room of `width` by `height` CSS pixels.
  function fit(width, height) {
    room = { width, height };
    if (view) {
      // The picture stays where it is on the screen when the canvas moves.
      const before = canvas.getBoundingClientRect();
      apply(roomLayout());
      const after = canvas.getBoundingClientRect();
      view = {
        scale: view.scale,
        x: view.x + (after.left - before.left) / view.scale,
        y: view.y + (after.top - before.top) / view.scale,
      };
    } else {
      apply(layoutFor(width, height));
    }
    if (bridgeShown) show(bridgeShown);
  }

  // CSS pixels per picture pixel, as shown now.
  const cssScale = () => (view ? view.scale : canvas.getBoundingClientRect().width / kWidth);

  // Picture pixels a touch reaches.
  function touchReach() {
    return Math.ceil(kTouchReach / cssScale());
  }

  // The picture point under the client point (x, y), unrounded.
  function pictureAt(clientX, clientY) {
    const box = canvas.getBoundingClientRect();
    if (view) return [view.x + (clientX - box.left) / view.scale, view.y + (clientY - box.top) / view.scale];
    return [((clientX - box.left) * kWidth) / box.width, ((clientY - box.top) * kHeight) / box.height];
  }

  function pixelOf(event) {
    const [x, y] = pictureAt(event.clientX, event.clientY);
    return [Math.floor(x), Math.floor(y)];
  }

  // The view of now, the fitted work area taken as one when there is none: the
  // canvas then grows to the room, and the picture stays where it was on the screen.
  function currentView() {
    if (view) return view;
    const box = canvas.getBoundingClientRect();
    const scale = box.width / kWidth;
    apply(roomLayout());
    const frame = canvas.getBoundingClientRect();
    return { scale, x: (frame.left - box.left) / scale, y: (frame.top - box.top) / scale };
  }

  // Zooms to `scale` CSS pixels per picture pixel (25 % to 800 %), the picture point
  // under the client point (x, y) staying under it.
  function zoomAbout(clientX, clientY, scale) {
    const before = currentView();
    const box = canvas.getBoundingClientRect();
    const [px, py] = [
      before.x + (clientX - box.left) / before.scale,
      before.y + (clientY - box.top) / before.scale,
    ];
    const next = Math.max(kMinZoom, Math.min(kMaxZoom, scale));
    view = { scale: next, x: px - (clientX - box.left) / next, y: py - (clientY - box.top) / next };
    if (bridgeShown) show(bridgeShown);
  }

  // The room's middle in client pixels.
  function middle() {
    const box = canvas.getBoundingClientRect();
    return [box.left + box.width / 2, box.top + box.height / 2];
  }

  const zoomBy = (steps) => zoomAbout(...middle(), cssScale() * kZoomStep ** steps);

  // Moves the picture by (dx, dy) CSS pixels.
  function panBy(dx, dy) {
    const before = currentView();
    view = { scale: before.scale, x: before.x - dx / before.scale, y: before.y - dy / before.scale };
    if (bridgeShown) show(bridgeShown);
  }

  // Back to the work area fitted to its room (适合窗口).
  function zoomToFit() {
    view = null;
    layout = null;
    if (room) fit(room.width, room.height);
  }

  const zoomToActualSize = () => zoomAbout(...middle(), 1);

  let bridgeShown = null;

  // A pinch of two fingers: the picture point under their first middle follows
  // their middle, scaled as their distance.
  let pinch = null;
  const viewGestures = {
    begin(mid, distance) {
      const start = currentView();
      const box = canvas.getBoundingClientRect();
      pinch = {
        start,
        distance,
        at: [start.x + (mid[0] - box.left) / start.scale, start.y + (mid[1] - box.top) / start.scale],
      };
    },
    follow(mid, distance) {
      if (!pinch) return;
      const box = canvas.getBoundingClientRect();
      const scale = Math.max(kMinZoom, Math.min(kMaxZoom, (pinch.start.scale * distance) / pinch.distance));
      view = {
        scale,
        x: pinch.at[0] - (mid[0] - box.left) / scale,
        y: pinch.at[1] - (mid[1] - box.top) / scale,
      };
      if (bridgeShown) show(bridgeShown);
    },
    end() {
      pinch = null;
    },
    panBy,
  };

  function create(bridge) {
    canvas = document.getElementById("work-area");
    context = canvas.getContext("2d");
    picture = document.createElement("canvas");
    picture.width = kWidth;
    picture.height = kHeight;
    pictureImage = new ImageData(kWidth, kHeight);
    quarnex.pointerInput.bind(canvas, bridge, pixelOf, touchReach, viewGestures);
    // Ctrl + wheel zooms about the pointer, a notch a step.
    canvas.addEventListener(
      "wheel",
      (event) => {
        if (!event.ctrlKey) return;
        event.preventDefault();
        const steps = -Math.sign(event.deltaY);
        zoomAbout(event.clientX, event.clientY, cssScale() * kZoomStep ** steps);
      },
      { passive: false },
    );
  }

  // Puts the core's picture on the canvas, at most once a frame.
  // Smoothing: chosen (View > 平滑显示, on at first) and with bold lines; used in
  // full screen, where the work area is shown at any scale, and in a zoomed view
  // whose screen pixels are not the picture's.
  let smoothChoice = true;
  let bold = false;
  const screenScale = () => (view ? view.scale * (window.devicePixelRatio || 1) : layout.pixels[0] / kWidth);
  const smoothNow = () =>
    smoothChoice &&
    Boolean(layout) &&
    ((Boolean(document.fullscreenElement) && layout.own) || (view !== null && screenScale() !== 1));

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
      const scale = screenScale();
      context.setTransform(1, 0, 0, 1, 0, 0);
      if (view) context.clearRect(0, 0, canvas.width, canvas.height);
      if (smoothNow()) {
        // The core draws the calls again at the screen's resolution.
        const at = view || { x: 0, y: 0 };
        const { width, height } = canvas;
        const pixels = bridge.smoothPicture(width, height, scale, bold, at.x * scale, at.y * scale);
        context.putImageData(new ImageData(pixels, width, height), 0, 0);
      } else if (view) {
        // Every screen pixel shows the picture pixel under it.
        pictureImage.data.set(bridge.picture());
        picture.getContext("2d").putImageData(pictureImage, 0, 0);
        context.imageSmoothingEnabled = false;
        context.setTransform(scale, 0, 0, scale, -view.x * scale, -view.y * scale);
        context.drawImage(picture, 0, 0);
      } else {
        image.data.set(layout.own ? bridge.scaledPicture(...layout.pixels) : bridge.picture());
        context.putImageData(image, 0, 0);
      }
      canvas.dataset.zoom = String(cssScale());
      // For the benchmark of the time to the first picture.
      if (!performance.getEntriesByName(kFirstPicture).length) performance.mark(kFirstPicture);
    });
  }

  // The work area's size on the screen, in CSS pixels, were it given that room.
  return {
    create,
    fit,
    sizeFor: layoutFor,
    show,
    setSmooth,
    zoomBy,
    zoomToFit,
    zoomToActualSize,
    panBy,
    pictureAt,
  };
})();
