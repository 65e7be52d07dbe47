// SPDX-License-Identifier: GPL-3.0-or-later
// Where the page's experiment comes from: the experiment element's base64 text
// (the saved bytes of a .qvr file, put there by the editor or qvrtool page), or a
// file the user chooses or drops on the page. Files are read only up to the
// desktop's limit.
"use strict";

quarnex.fileLoading = (() => {
  // As the desktop programs read files (platform/files.h).
  const kReadLimit = 64 * 1024 * 1024;

  // The embedded experiment's bytes, or null when the element is empty.
  function embedded() {
    const element = document.getElementById("quarnex-experiment");
    const text = element ? element.textContent.trim() : "";
    if (!text) return null;
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // Hands `open` the file's name and bytes, or only its name and why it was not
  // read: too large, or no file the browser can read (a folder).
  async function read(file, open) {
    if (file.size > kReadLimit) {
      open(file.name, new Uint8Array(0), "tooLarge");
      return;
    }
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
      open(file.name, new Uint8Array(0), "notAFile");
      return;
    }
    open(file.name, bytes, "none");
  }

  // A file dropped anywhere on the page is opened.
  function acceptDrops(target, open) {
    let depth = 0;
    const dragging = (on) => document.body.classList.toggle("dragging", on);
    target.addEventListener("dragenter", (event) => {
      event.preventDefault();
      if (++depth === 1) dragging(true);
    });
    target.addEventListener("dragleave", () => {
      if (--depth === 0) dragging(false);
    });
    target.addEventListener("dragover", (event) => event.preventDefault());
    target.addEventListener("drop", (event) => {
      event.preventDefault();
      depth = 0;
      dragging(false);
      const file = event.dataTransfer.files[0];
      if (file) read(file, open);
    });
  }

  return { embedded, read, acceptDrops };
})();
