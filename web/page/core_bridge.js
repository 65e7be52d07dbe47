// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the WebAssembly core (web/core/page_core.cpp). Events go into
// the core's queue and the core is asked to handle them; while a slow run waits
// inside the core, a new event wakes it instead, and the core handles the event
// there, as the desktop's event loop does. What the core shows comes back through
// the hooks of Module.quarnexPage.
"use strict";

quarnex.coreBridge = (() => {
  // The core's event kinds (web/core/browser_host.h).
  const kEvents = { press: 1, move: 2, release: 3, run: 4, stop: 5, pause: 6, modes: 7 };

  let core = null;
  let texts = [];  // the core's, see useTexts
  let handling = false;  // the core is handling events, or waits inside a run
  let handleAgain = false;
  let wakeCore = null;  // ends the core's wait, while it waits
  let idleWaiters = [];
  const turnChannel = new MessageChannel();
  let turnDone = null;
  turnChannel.port1.onmessage = () => turnDone && turnDone();

  function wakeIdleWaiters() {
    const waiters = idleWaiters;
    idleWaiters = [];
    waiters.forEach((resolve) => resolve());
  }

  // Resolves at the deadline (never when negative) or as soon as an event comes;
  // with 0, once the browser has had its turn. The core waits only when it has
  // handled every event.
  function takeTurn(maxWaitMs) {
    const turn = new Promise((resolve) => {
      let timer = null;
      const done = () => {
        if (timer !== null) clearTimeout(timer);
        wakeCore = turnDone = null;
        resolve();
      };
      wakeCore = done;
      if (maxWaitMs === 0) {
        turnDone = done;
        turnChannel.port2.postMessage(null);
      } else if (maxWaitMs > 0) {
        timer = setTimeout(done, maxWaitMs);
      }
    });
    wakeIdleWaiters();
    return turn;
  }

  async function handleEvents() {
    if (handling) {
      handleAgain = true;
      if (wakeCore) wakeCore();
      return;
    }
    handling = true;
    do {
      handleAgain = false;
      await core.ccall("qx_handle_events", null, [], [], { async: true });
    } while (handleAgain);
    handling = false;
    wakeIdleWaiters();
  }

  function post(kind, a = 0, b = 0, c = 0) {
    core._qx_post(kEvents[kind], a, b, c);
    handleEvents();
  }

  // Opens the file `name` with its bytes (a Uint8Array), or says it is too large.
  function open(name, bytes, tooLarge) {
    const nameLength = core.lengthBytesUTF8(name) + 1;
    const namePointer = core._malloc(nameLength);
    core.stringToUTF8(name, namePointer, nameLength);
    const bytesPointer = core._malloc(Math.max(bytes.length, 1));
    core.HEAPU8.set(bytes, bytesPointer);
    core._qx_post_open(namePointer, bytesPointer, bytes.length, tooLarge ? 1 : 0);
    core._free(bytesPointer);
    core._free(namePointer);
    handleEvents();
  }

  // The picture as RGBA bytes, valid until the core runs again.
  function picture() {
    const pointer = core._qx_picture();
    return core.HEAPU8.subarray(pointer, pointer + 800 * 600 * 4);
  }

  function handTexts() {
    core._qx_clear_texts();
    for (const [context, source, translation] of texts) {
      core.ccall("qx_add_text", null, ["string", "string", "string"], [context, source, translation]);
    }
  }

  // The core's texts from now on (from its start, when it has not started yet):
  // `table` holds [context, source, translation] for each text the page's language
  // has; an empty one leaves them as written.
  function useTexts(table) {
    texts = table;
    if (core) handTexts();
  }

  // Loads the core; `hooks` receives what it shows (showPanel, showMessage, opened,
  // showPicture) and draws its text (text).
  async function start(hooks) {
    core = await QuarnexPageCore({ quarnexPage: { ...hooks, takeTurn } });
    handTexts();
    core._qx_start();
    await handleEvents();
  }

  // Resolves once the core has handled every event posted so far: it is done, or
  // it waits in a slow run.
  function idle() {
    if (!handling || wakeCore) return Promise.resolve();
    return new Promise((resolve) => idleWaiters.push(resolve));
  }

  return { start, useTexts, post, open, picture, idle };
})();
