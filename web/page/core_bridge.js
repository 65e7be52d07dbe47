// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the WebAssembly core (web/core/page_core.cpp). Events go into
// the core's queue and the core is asked to handle them at once. A slow run waits
// between its pieces on a timer of this script, which lets the browser handle the
// page's events meanwhile and then asks the core to go on. What the core shows comes
// back through the hooks of Module.quarnexPage.
"use strict";

quarnex.coreBridge = (() => {
  // The core's event codes and its work area's size, as the build read them off the
  // core's headers (web/core_constants.h).
  const { events: kEvents, openRefusals: kOpenRefusals, workArea: kWorkArea } = quarnexPlayerShell.core;

  let core = null;
  let texts = []; // the core's, see useTexts
  let paceTimer = null;
  // A wait of 0 ends as soon as the browser has had its turn: a message to itself
  // comes after the events already waiting, and without a timer's least delay.
  const turnChannel = new MessageChannel();
  let turnPending = false;
  turnChannel.port1.onmessage = () => {
    if (!turnPending) return;
    turnPending = false;
    core._qx_continue_run();
  };

  function stopPaceTimer() {
    if (paceTimer !== null) clearTimeout(paceTimer);
    paceTimer = null;
    turnPending = false;
  }

  // The core's slow run goes on after `ms` milliseconds.
  function startPaceTimer(ms) {
    stopPaceTimer();
    if (ms === 0) {
      turnPending = true;
      turnChannel.port2.postMessage(null);
      return;
    }
    paceTimer = setTimeout(() => {
      paceTimer = null;
      core._qx_continue_run();
    }, ms);
  }

  function post(kind, a = 0, b = 0, c = 0) {
    core._qx_post(kEvents[kind], a, b, c);
    core._qx_handle_events();
  }

  // Opens the file `name` with its bytes (a Uint8Array), or says why it was not
  // read: `refusal` is "none", "tooLarge" or "notAFile".
  function open(name, bytes, refusal) {
    const nameLength = core.lengthBytesUTF8(name) + 1;
    const namePointer = core._malloc(nameLength);
    core.stringToUTF8(name, namePointer, nameLength);
    const bytesPointer = core._malloc(Math.max(bytes.length, 1));
    core.HEAPU8.set(bytes, bytesPointer);
    core._qx_post_open(namePointer, bytesPointer, bytes.length, kOpenRefusals[refusal]);
    core._free(bytesPointer);
    core._free(namePointer);
    core._qx_handle_events();
  }

  // The picture as RGBA bytes, valid until the core runs again.
  function picture() {
    const pointer = core._qx_picture();
    return core.HEAPU8.subarray(pointer, pointer + kWorkArea.width * kWorkArea.height * 4);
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
    core = await QuarnexPageCore({ quarnexPage: { ...hooks, startPaceTimer, stopPaceTimer } });
    handTexts();
    core._qx_start();
    core._qx_handle_events();
  }

  return { start, useTexts, post, open, picture };
})();
