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

  function post(kind, a = 0, b = 0, c = 0, d = 0) {
    core._qx_post(kEvents[kind], a, b, c, d);
    core._qx_handle_events();
  }

  // Calls `call` with a copy of `text` (UTF-8) in the core's memory.
  function withText(text, call) {
    const length = core.lengthBytesUTF8(text) + 1;
    const pointer = core._malloc(length);
    core.stringToUTF8(text, pointer, length);
    try {
      return call(pointer);
    } finally {
      core._free(pointer);
    }
  }

  // What the editor's tool box, buttons and menus show.
  function editorState() {
    return {
      armedTool: core._qx_armed_tool(),
      keptTool: core._qx_kept_tool(),
      selectedKind: core._qx_selected_kind(),
      clipboardKind: core._qx_clipboard_kind(),
      canUndo: core._qx_can_undo() !== 0,
      canRedo: core._qx_can_redo() !== 0,
      running: core._qx_run_in_progress() !== 0,
    };
  }

  function handedBytes(pointer) {
    return core.HEAPU8.slice(pointer, pointer + core._qx_handed_length());
  }

  // The experiment's file as the desktop's Save writes it.
  function fileBytes() {
    return handedBytes(core._qx_file_bytes());
  }

  const keepAsSaved = () => core._qx_keep_as_saved();
  // The experiment's description, lines separated by "\n".
  const description = () => core.UTF8ToString(core._qx_description());
  const modified = () => core._qx_modified() !== 0;

  // The work area as the editor's SVG export writes it (see the core's
  // qx_svg_picture).
  function svgPicture(angles, onPaper) {
    return handedBytes(core._qx_svg_picture(angles ? 1 : 0, onPaper ? 1 : 0));
  }

  // The picture as RGBA bytes on white paper.
  function paperPicture() {
    const pointer = core._qx_paper_picture();
    return core.HEAPU8.subarray(pointer, pointer + kWorkArea.width * kWorkArea.height * 4);
  }

  // The pupils' page of the experiment from the page's template (a Uint8Array).
  function pupilsPage(template) {
    const pointer = core._malloc(Math.max(template.length, 1));
    core.HEAPU8.set(template, pointer);
    try {
      const page = core._qx_pupils_page(pointer, template.length);
      return page ? handedBytes(page) : null;
    } finally {
      core._free(pointer);
    }
  }

  // The properties command: the dialog's code (see the core's dialogs) and its
  // fields as shown. `newNote` asks for the text of the note just placed.
  function beginProperties(newNote) {
    const dialog = core._qx_properties_begin(newNote ? 1 : 0);
    const texts = [];
    for (let n = 0; n < 8; n += 1) texts.push(core.UTF8ToString(core._qx_field_text(n)));
    return {
      dialog,
      kind: core._qx_field_kind(),
      texts,
      color: core._qx_field_color(),
      fontName: core.UTF8ToString(core._qx_field_font_name()),
      fontSize: core._qx_field_font_size(),
      pace: core._qx_field_pace(),
      memo: core.UTF8ToString(core._qx_field_memo()),
    };
  }

  // The dialog's OK check on `fields` (as beginProperties gives them): null when
  // they pass, else the box refused, the message and what the box accepts.
  function checkProperties(fields) {
    fields.texts.forEach((text, n) => withText(text, (pointer) => core._qx_edit_text(n, pointer)));
    core._qx_edit_color(fields.color);
    withText(fields.fontName, (pointer) => core._qx_edit_font(pointer, fields.fontSize));
    core._qx_edit_pace(fields.pace);
    withText(fields.memo, (pointer) => core._qx_edit_memo(pointer));
    const box = core._qx_properties_check();
    if (box === 0) return null;
    return {
      box,
      message: core.UTF8ToString(core._qx_refusal_message()),
      accepts: core.UTF8ToString(core._qx_refusal_accepts()),
    };
  }

  // The dialog closes: confirmed (after a passed check) or cancelled.
  const endProperties = (confirmed) => core._qx_properties_end(confirmed ? 1 : 0) !== 0;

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

  // The picture `width` by `height` screen pixels, each the picture pixel under it.
  function scaledPicture(width, height) {
    const pointer = core._qx_scaled_picture(width, height);
    return core.HEAPU8.subarray(pointer, pointer + width * height * 4);
  }

  // The page shows the work area smoothed from now on, or its pixels.
  const setSmooth = (on) => core._qx_set_smooth(on ? 1 : 0);

  // The smooth picture, `width` by `height` device pixels of RGBA (see the core's
  // qx_smooth_picture), over the core's memory: good until the core is next called.
  function smoothPicture(width, height, scale, bold, left, top) {
    const pointer = core._qx_smooth_picture(width, height, scale, bold ? 1 : 0, left, top);
    return new Uint8ClampedArray(core.HEAPU8.buffer, pointer, width * height * 4);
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
  // showPicture; the editor's openMenu, editNewNote, openProperties, editorChanged)
  // and draws its text (text).
  async function start(hooks) {
    core = await QuarnexPageCore({ quarnexPage: { ...hooks, startPaceTimer, stopPaceTimer } });
    handTexts();
    core._qx_start();
    core._qx_handle_events();
  }

  return {
    start,
    useTexts,
    post,
    open,
    picture,
    scaledPicture,
    setSmooth,
    smoothPicture,
    editorState,
    fileBytes,
    keepAsSaved,
    modified,
    description,
    pupilsPage,
    svgPicture,
    paperPicture,
    beginProperties,
    checkProperties,
    endProperties,
  };
})();
