// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer on the work area, as the core's presses, moves and releases in
// picture pixels: the mouse and the pen with Ctrl for a turn and Shift to keep off
// the grid; a touch as a press
// that takes hold of what lies within its reach; a touch held still as a right
// press (the editor's menu); and a second finger put down while the first holds an
// element as a turn of it, which follows the second finger.
"use strict";

quarnex.pointerInput = (() => {
  const { buttons } = quarnexPlayerShell.core;
  // The browser's buttons (0 left, 1 middle, 2 right) as the core's.
  const kButtons = { 0: buttons.left, 2: buttons.right, 1: buttons.middle };
  // How long a touch is held, and how far it may wander in CSS pixels, to be a
  // right press; a first finger that has wandered no farther can start a turn.
  const kLongTouchMs = 600;
  const kSlack = 8;

  function bind(canvas, bridge, pixelOf, touchReach) {
    const touches = new Map(); // pointerId -> { start, last } in client pixels
    let longTouch = null;
    // What the fingers do now: "press" (one finger), "turn" (two), or "done" (the
    // gesture ended while fingers are still down: nothing more until all are up).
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
      if (touches.size === 2 && gesture === "press" && !wandered(first)) startTurn(first, second);
    }

    function touchMove(event) {
      const touch = touches.get(event.pointerId);
      if (!touch) return;
      touch.last = { clientX: event.clientX, clientY: event.clientY };
      if (gesture === "press") {
        if (wandered(touch)) cancelLongTouch();
        bridge.post("move", ...pixelOf(event));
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
      gesture = "done";
      touches.delete(event.pointerId);
      if (!touches.size) gesture = null;
    }

    canvas.addEventListener("pointerdown", (event) => {
      if (!(event.button in kButtons)) return;
      canvas.setPointerCapture(event.pointerId);
      event.preventDefault();
      if (event.pointerType === "touch") {
        touchDown(event);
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
      else bridge.post("move", ...pixelOf(event));
    });
    // A pointer the browser takes away (a touch that became a gesture) lets go.
    const release = (event) => {
      if (event.pointerType === "touch") {
        touchUp(event);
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

  return { bind };
})();
