// SPDX-License-Identifier: GPL-3.0-or-later
// The player's tool bar: its buttons in their order with their pictures and hints
// (in the page's language), read off the desktop player (quarnexPlayerShell). Slow
// run and live mode exclude each other; live mode going down brings up the about
// notice first.
"use strict";

quarnex.toolBar = (() => {
  const buttons = {};

  function isDown(name) {
    return buttons[name].getAttribute("aria-pressed") === "true";
  }

  function setDown(name, down) {
    buttons[name].setAttribute("aria-pressed", down ? "true" : "false");
  }

  function newButton(item) {
    const button = document.createElement("button");
    button.type = "button";
    button.id = item.name;
    if (item.toggle) button.setAttribute("aria-pressed", item.down ? "true" : "false");
    const picture = document.createElement("img");
    picture.src = item.picture;
    picture.alt = "";
    button.append(picture);
    return button;
  }

  // `actions` maps a button's name to what a click does; a button without one is
  // shown disabled. A toggle's click has already moved it when its action runs.
  function create(bar, shell, actions) {
    for (const item of shell.toolBar) {
      if (item.separator) {
        const separator = document.createElement("span");
        separator.className = "separator";
        bar.append(separator);
        continue;
      }
      const button = newButton(item);
      buttons[item.name] = button;
      const action = actions[item.name];
      if (!action) button.disabled = true;
      button.addEventListener("click", () => {
        if (item.toggle) setDown(item.name, !isDown(item.name));
        action();
      });
      bar.append(button);
    }
  }

  // Each button's hint, from `hints` by its name.
  function setHints(hints) {
    for (const [name, button] of Object.entries(buttons)) {
      button.title = hints[name];
      button.setAttribute("aria-label", hints[name]);
    }
  }

  return { create, isDown, setDown, setHints };
})();
