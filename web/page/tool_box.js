// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's tool box, read off the desktop editor (quarnexEditorShell.toolBox):
// one button per tool in its order, each arming the kind it creates (the pointer
// tool 0); a double click keeps the tool armed. One button is down at a time: the
// armed tool's, or the pointer tool's.
"use strict";

quarnex.toolBox = (() => {
  const buttons = new Map(); // kind -> button
  let box = null;

  // `choose(kind, keep)` arms the tool, `keep` on a double click.
  function create(element, shell, choose) {
    box = element;
    for (const item of shell.toolBox) {
      if (item.separator) {
        const separator = document.createElement("span");
        separator.className = "separator";
        box.append(separator);
        continue;
      }
      const button = document.createElement("button");
      button.type = "button";
      button.id = item.name;
      button.dataset.kind = String(item.kind);
      button.setAttribute("aria-pressed", "false");
      const picture = document.createElement("img");
      picture.src = item.picture;
      picture.alt = "";
      button.append(picture);
      button.addEventListener("click", () => choose(item.kind, false));
      button.addEventListener("dblclick", () => choose(item.kind, true));
      buttons.set(item.kind, button);
      box.append(button);
    }
  }

  // The button of `kind` down, the others up; kept marks a tool kept armed.
  function show(kind, kept) {
    const down = buttons.has(kind) ? kind : 0;
    for (const [k, button] of buttons) {
      button.setAttribute("aria-pressed", k === down ? "true" : "false");
      button.classList.toggle("kept", k === down && kept);
    }
  }

  function setHints(hints) {
    for (const button of buttons.values()) {
      button.title = hints[button.id];
      button.setAttribute("aria-label", hints[button.id]);
    }
  }

  function setShown(shown) {
    box.hidden = !shown;
  }

  return { create, show, setHints, setShown };
})();
