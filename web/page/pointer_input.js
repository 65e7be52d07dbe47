// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer on the work area, as the core's presses, moves and releases in
// picture pixels: the mouse and the pen with Ctrl for a turn and Shift to keep off
// the grid; a touch as a press
// that takes hold of what lies within its reach; a touch held still as a right
// press (the editor's menu); a second finger put down while the first holds an
// element as a turn of it, which follows the second finger, and two fingers on
// empty space as a pinch that zooms and pans the view; the middle button, and the
// left one with Space held, pan the view.
"use strict";

quarnex.pointerInput = (() => {
  const { buttons } = quarnexPlayerShell.core;
  // The browser's buttons (0 left, 1 middle, 2 right) as the core's.
  const kButtons = { 0: buttons.left, 2: buttons.right, 1: buttons.middle };
  // How long a touch is held, and how far it may wander in CSS pixels, to be a
  // right press; a first finger that has wandered no farther can start a turn.
  const kLongTouchMs = 600;
  const kSlack = 8;

  function bind(canvas, bridge, pixelOf, touchReach, view) {
    const touches = new Map(); // pointerId -> { start, last } in client pixels
    let longTouch = null;
    // What the fingers do now: "press" (one finger), "turn" or "pinch" (two), or
    // "done" (the gesture ended while fingers are still down: nothing more until all
    // are up).
    let gesture = null;
    let turn = null; // the turn's press point and the second finger's start

    const cancelLongTouch = () => {
      if (longTouch) clearTimeout(longTouch);
      longTouch = null;
    };
    const wandered = (touch) =>
      Math.hypot(touch.last.clientX - touch.start.clientX, touch.last.clientY - touch.start.clientY) > kSlack;

    // The left press lets go where it began, and a right press follows there.
    function rightPress(start) {
      longTouch = null;
      gesture = "done";
      const [x, y] = pixelOf(start);
      bridge.post("release", kButtons[0], x, y);
      bridge.post("press", kButtons[2], x, y, 0);
      bridge.post("release", kButtons[2], x, y);
    }

    // The first finger's press lets go where it began, and a turn of what it holds
    // starts there.
    function startTurn(first, second) {
      cancelLongTouch();
      const [x, y] = pixelOf(first.start);
      bridge.post("release", kButtons[0], x, y);
      bridge.post("touchTurn", x, y, touchReach());
      turn = { x, y, from: pixelOf(second.start) };
      gesture = "turn";
    }

    // The two fingers' middle and distance, in client pixels.
    function spread(first, second) {
      const a = first.last;
      const b = second.last;
      return [
        [(a.clientX + b.clientX) / 2, (a.clientY + b.clientY) / 2],
        Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY),
      ];
    }

    // The first finger's press, on empty space, lets go where it began, and the two
    // fingers zoom and pan the view.
    function startPinch(first, second) {
      cancelLongTouch();
      const [x, y] = pixelOf(first.start);
      bridge.post("release", kButtons[0], x, y);
      view.begin(...spread(first, second));
      gesture = "pinch";
    }

    function touchDown(event) {
      const start = { clientX: event.clientX, clientY: event.clientY };
      touches.set(event.pointerId, { start, last: start });
      if (touches.size === 1) {
        gesture = "press";
        bridge.post("touchPress", kButtons[0], ...pixelOf(event), touchReach());
        longTouch = setTimeout(() => rightPress(start), kLongTouchMs);
        return;
      }
      const [first, second] = touches.values();
      if (touches.size !== 2 || gesture !== "press") return;
      // The first finger holds an element: the second turns it; else they pinch.
      if (bridge.editorState().selectedKind > 0 && !wandered(first)) startTurn(first, second);
      else startPinch(first, second);
    }

    function touchMove(event) {
      const touch = touches.get(event.pointerId);
      if (!touch) return;
      touch.last = { clientX: event.clientX, clientY: event.clientY };
      if (gesture === "press") {
        if (wandered(touch)) cancelLongTouch();
        bridge.post("move", ...pixelOf(event));
      } else if (gesture === "pinch") {
        const [first, second] = touches.values();
        view.follow(...spread(first, second));
      } else if (gesture === "turn" && touch !== touches.values().next().value) {
        const [x, y] = pixelOf(event);
        bridge.post("move", turn.x + x - turn.from[0], turn.y + y - turn.from[1]);
      }
    }

    function touchUp(event) {
      if (!touches.has(event.pointerId)) return;
      cancelLongTouch();
      if (gesture === "press") bridge.post("release", kButtons[0], ...pixelOf(event));
      if (gesture === "turn") {
        const [second] = [...touches.values()].slice(1);
        const [x, y] = pixelOf(second.last);
        bridge.post("release", kButtons[0], turn.x + x - turn.from[0], turn.y + y - turn.from[1]);
      }
      if (gesture === "pinch") view.end();
      gesture = "done";
      touches.delete(event.pointerId);
      if (!touches.size) gesture = null;
    }

    // Space held down: the left button pans instead of pressing.
    let spaceDown = false;
    document.addEventListener("keydown", (event) => {
      if (event.key === " " && event.target === document.body) {
        spaceDown = true;
        event.preventDefault();
      }
    });
    document.addEventListener("keyup", (event) => {
      if (event.key === " ") spaceDown = false;
    });
    let panning = null; // the last client point of a pan under way
    const panButton = (event) => event.button === 1 || (event.button === 0 && spaceDown);

    canvas.addEventListener("pointerdown", (event) => {
      if (!(event.button in kButtons)) return;
      canvas.setPointerCapture(event.pointerId);
      event.preventDefault();
      if (event.pointerType === "touch") {
        touchDown(event);
        return;
      }
      if (panButton(event)) {
        panning = { button: event.button, x: event.clientX, y: event.clientY };
        return;
      }
      bridge.post(
        "press",
        kButtons[event.button],
        ...pixelOf(event),
        (event.ctrlKey ? 1 : 0) | (event.shiftKey ? 2 : 0),
      );
    });
    canvas.addEventListener("pointermove", (event) => {
      if (event.pointerType === "touch") touchMove(event);
      else if (panning) {
        view.panBy(event.clientX - panning.x, event.clientY - panning.y);
        panning.x = event.clientX;
        panning.y = event.clientY;
      } else bridge.post("move", ...pixelOf(event));
    });
    // A pointer the browser takes away (a touch that became a gesture) lets go.
    const release = (event) => {
      if (event.pointerType === "touch") {
        touchUp(event);
        return;
      }
      const button = event.type === "pointercancel" ? 0 : event.button;
      if (panning) {
        if (event.type === "pointercancel" || button === panning.button) panning = null;
        return;
      }
      if (!(button in kButtons)) return;
      bridge.post("release", kButtons[button], ...pixelOf(event));
    };
    canvas.addEventListener("pointerup", release);
    canvas.addEventListener("pointercancel", release);
    // The work area's menu is the editor's own (see editor.js).
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  }

  return { bind };
})();
