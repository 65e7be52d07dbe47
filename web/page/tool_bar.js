// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bar: its buttons in their order with their pictures and hints (in the
// page's language), read off the desktop player (quarnexPlayerShell) or, once the
// editor is on, off the desktop editor (quarnexEditorShell). Slow run and live mode
// exclude each other; in the player live mode going down brings up the about
// notice first.
"use strict";

quarnex.toolBar = (() => {
  let buttons = {};
  let bar = null;

  function isDown(name) {
    return Boolean(buttons[name]) && buttons[name].getAttribute("aria-pressed") === "true";
  }

  function setDown(name, down) {
    if (buttons[name]) buttons[name].setAttribute("aria-pressed", down ? "true" : "false");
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

  // The buttons of `items` with `actions`, before the language switch where there
  // is one.
  function addButtons(items, actions) {
    const language = bar.querySelector(".language");
    const add = (element) => (language ? language.before(element) : bar.append(element));
    for (const item of items) {
      if (item.separator) {
        const separator = document.createElement("span");
        separator.className = "separator";
        add(separator);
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
      add(button);
    }
  }

  // `actions` maps a button's name to what a click does; a button without one is
  // shown disabled. A toggle's click has already moved it when its action runs.
  function create(element, shell, actions) {
    bar = element;
    addButtons(shell.toolBar, actions);
  }

  // Another bar's buttons instead (the editor's), toggles staying as they were.
  function replace(items, actions) {
    const down = Object.fromEntries(Object.keys(buttons).map((name) => [name, isDown(name)]));
    for (const element of bar.querySelectorAll(":scope > button, :scope > .separator")) element.remove();
    buttons = {};
    addButtons(
      items.map((item) => (item.toggle && item.name in down ? { ...item, down: down[item.name] } : item)),
      actions,
    );
  }

  function setEnabled(name, enabled) {
    if (buttons[name]) buttons[name].disabled = !enabled;
  }

  // Each button's hint, from `hints` by its name.
  function setHints(hints) {
    for (const [name, button] of Object.entries(buttons)) {
      if (!(name in hints)) continue;
      button.title = hints[name];
      button.setAttribute("aria-label", hints[name]);
    }
  }

  return { create, replace, isDown, setDown, setEnabled, setHints };
})();
