// SPDX-License-Identifier: GPL-3.0-or-later
// Writing files from the page. Where the browser has the File System Access API
// (Chromium, Edge), Save writes back to the file opened or saved last and Save As
// asks for a new one; elsewhere every Save downloads the file under its name.
"use strict";

quarnex.fileSaving = (() => {
  const kExperimentType = {
    description: "Quarnex Optics Lab",
    accept: { "application/x-quarnex-experiment": [".qvr"] },
  };

  // The handle Save writes to; null until a file was opened or saved through it.
  let handle = null;

  const canAsk = () => typeof window.showSaveFilePicker === "function";

  // `bytes` downloaded as `name`.
  function download(bytes, name, type = "application/octet-stream") {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  async function writeTo(fileHandle, bytes) {
    const writable = await fileHandle.createWritable();
    await writable.write(bytes);
    await writable.close();
  }

  // Save As: asks for a file where the browser can, else downloads. The name the
  // file got, or null when the user cancelled.
  async function saveAs(bytes, suggestedName) {
    if (!canAsk()) {
      download(bytes, suggestedName);
      return suggestedName;
    }
    let chosen;
    try {
      chosen = await window.showSaveFilePicker({ suggestedName, types: [kExperimentType] });
    } catch (error) {
      if (error.name === "AbortError") return null;
      throw error;
    }
    await writeTo(chosen, bytes);
    handle = chosen;
    return chosen.name;
  }

  // Save: back to the file of the last Open or Save As where there is one, else as
  // Save As.
  async function save(bytes, name) {
    if (handle) {
      await writeTo(handle, bytes);
      return handle.name;
    }
    return saveAs(bytes, name);
  }

  // Open from now on names `fileHandle` (a handle from the browser's file picker),
  // or no file (null): New, a chosen or dropped file, an embedded experiment.
  function useHandle(fileHandle) {
    handle = fileHandle;
  }

  // The handle of a file chosen in the browser's file picker where it has one;
  // null without the picker (the page's file input is used), undefined when the
  // user cancelled.
  async function pickFile() {
    if (typeof window.showOpenFilePicker !== "function") return null;
    try {
      const [chosen] = await window.showOpenFilePicker({ types: [kExperimentType] });
      return chosen;
    } catch (error) {
      if (error.name === "AbortError") return undefined;
      throw error;
    }
  }

  return { download, save, saveAs, useHandle, pickFile };
})();
