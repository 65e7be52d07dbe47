// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's menus, read off the desktop editor (quarnexEditorShell.menus): the
// menu bar with its items, check marks and shortcuts, and the work area's menu at
// the pointer (a right press or a long touch). An item the page cannot do (a
// program file, recent files, leaving) is not shown. Esc or a click elsewhere closes
// an open menu.
"use strict";

quarnex.menus = (() => {
  let captions = {};
  let open = null; // the open menu's element
  let bar = null;
  const openers = new Map(); // menu name -> its button in the bar

  function close() {
    if (!open) return;
    open.remove();
    open = null;
    for (const button of openers.values()) button.setAttribute("aria-expanded", "false");
  }

  // A menu's element with the items the page has an action for; `state(name)`
  // gives an item's { enabled, checked } as the menu opens.
  function newMenu(menu, actions, state) {
    const element = document.createElement("div");
    element.className = "menu";
    element.setAttribute("role", "menu");
    element.dataset.menu = menu.name;
    let pendingSeparator = false;
    for (const item of menu.items) {
      if (item.separator) {
        pendingSeparator = element.childElementCount > 0;
        continue;
      }
      if (item.submenu || !item.visible || !(item.name in actions)) continue;
      if (pendingSeparator) {
        const line = document.createElement("hr");
        element.append(line);
        pendingSeparator = false;
      }
      const { enabled = true, checked = false } = state(item.name);
      const entry = document.createElement("button");
      entry.type = "button";
      entry.name = item.name;
      entry.setAttribute("role", item.checkable ? "menuitemcheckbox" : "menuitem");
      if (item.checkable) entry.setAttribute("aria-checked", checked ? "true" : "false");
      entry.disabled = !enabled;
      const mark = document.createElement("span");
      mark.className = "mark";
      mark.textContent = item.checkable && checked ? "✓" : "";
      const caption = document.createElement("span");
      caption.className = "caption";
      caption.textContent = captions[item.name] || item.name;
      const keys = document.createElement("span");
      keys.className = "keys";
      keys.textContent = item.keys.join(", ");
      entry.append(mark, caption, keys);
      entry.addEventListener("click", () => {
        close();
        actions[item.name]();
      });
      element.append(entry);
    }
    return element;
  }

  function showAt(element, x, y) {
    close();
    document.body.append(element);
    open = element;
    const box = element.getBoundingClientRect();
    element.style.left = `${Math.max(0, Math.min(x, window.innerWidth - box.width))}px`;
    element.style.top = `${Math.max(0, Math.min(y, window.innerHeight - box.height))}px`;
    const first = element.querySelector("button:not(:disabled)");
    if (first) first.focus({ preventScroll: true });
  }

  // Arrow keys walk the open menu's items.
  function walk(step) {
    const entries = [...open.querySelectorAll("button:not(:disabled)")];
    if (!entries.length) return;
    const at = entries.indexOf(document.activeElement);
    entries[(at + step + entries.length) % entries.length].focus();
  }

  function bindClosing() {
    document.addEventListener(
      "pointerdown",
      (event) => {
        if (open && !open.contains(event.target) && ![...openers.values()].includes(event.target)) close();
      },
      true,
    );
    document.addEventListener(
      "keydown",
      (event) => {
        if (!open) return;
        if (event.key === "Escape") close();
        else if (event.key === "ArrowDown") walk(1);
        else if (event.key === "ArrowUp") walk(-1);
        else return;
        event.preventDefault();
        event.stopPropagation();
      },
      true,
    );
    window.addEventListener("resize", close);
  }

  // The menu bar in `element`: `actions` maps an item's name to what it does,
  // `state(name)` its state as the menu opens.
  function createBar(element, shell, actions, state) {
    bar = element;
    for (const menu of shell.menus) {
      const opener = document.createElement("button");
      opener.type = "button";
      opener.className = "menu-opener";
      opener.dataset.menu = menu.name;
      opener.setAttribute("aria-haspopup", "menu");
      opener.setAttribute("aria-expanded", "false");
      opener.addEventListener("click", () => {
        if (open && open.dataset.menu === menu.name) {
          close();
          return;
        }
        const box = opener.getBoundingClientRect();
        showAt(newMenu(menu, actions, state), box.left, box.bottom);
        opener.setAttribute("aria-expanded", "true");
      });
      openers.set(menu.name, opener);
      bar.append(opener);
    }
    bindClosing();
  }

  // The work area's menu at (x, y) in the window.
  function openWorkAreaMenu(shell, x, y, actions, state) {
    showAt(newMenu(shell.workAreaMenu, actions, state), x, y);
  }

  function setCaptions(texts) {
    captions = texts;
    for (const [name, opener] of openers) opener.textContent = captions[name];
    close();
  }

  const isOpen = () => open !== null;

  return { createBar, openWorkAreaMenu, setCaptions, close, isOpen };
})();
