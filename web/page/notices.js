// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes beside the work area (above it when the window has no room beside):
// the about notice and the core's messages. They never cover the
// work area, and each closes with its own button. Their texts are the page's
// language's (quarnexPlayerShell.texts), and follow it when it changes.
"use strict";

quarnex.notices = (() => {
  let column = null;
  let about = null;
  let texts = null;

  // The text at `path` ("about.caption") of the page's language.
  function textAt(path) {
    return path.split(".").reduce((part, key) => part[key], texts);
  }

  // Gives every element of `root` (itself too) that names its text the text in the
  // page's language: data-text its content, data-hint its title.
  function translate(root) {
    for (const element of [root, ...root.querySelectorAll("[data-text], [data-hint]")]) {
      if (element.dataset.text) element.textContent = textAt(element.dataset.text);
      if (element.dataset.hint) element.title = textAt(element.dataset.hint);
    }
  }

  function newElement(tag, className, text) {
    const element = document.createElement(tag);
    if (className) element.className = className;
    if (text) element.dataset.text = text;
    return element;
  }

  function newBox(kind, caption, closable) {
    const box = newElement("section", `notice ${kind}`);
    const header = document.createElement("header");
    header.append(newElement("span", "", caption));
    if (closable) {
      const close = newElement("button", "close");
      close.type = "button";
      close.dataset.hint = "page.close";
      close.textContent = "×";
      close.addEventListener("click", () => box.remove());
      header.append(close);
    }
    box.append(header);
    return box;
  }

  // `list` holds [name, text, action] for each button.
  function newButtons(box, list) {
    const row = newElement("div", "buttons");
    for (const [name, text, action] of list) {
      const button = newElement("button", "", text);
      button.type = "button";
      button.name = name;
      button.addEventListener("click", action);
      row.append(button);
    }
    box.append(row);
  }

  function newBody(box, text) {
    const body = newElement("div", "body", text);
    box.append(body);
    return body;
  }

  // The gap between the work area and the column, in CSS pixels.
  const kGap = 12;
  // The most of the stage's height the column takes below the work area.
  const kMostBelow = 0.45;

  // Puts the column beside the work area or below it, whichever leaves the work
  // area larger (`sizeFor(width, height)` gives its size in such a room), so that
  // the column never covers the work area nor pushes it down, and scrolls within
  // itself when it is taller than its place. Answers the room of the work area.
  function place(stage, sizeFor) {
    const width = stage.clientWidth;
    const height = stage.clientHeight;
    stage.classList.remove("notices-below");
    column.style.maxHeight = "";
    if (!column.firstChild) return { width, height };
    const columnWidth = Math.min(column.offsetWidth, width);
    const besideRoom = { width: Math.max(0, width - columnWidth - kGap), height };
    stage.classList.add("notices-below");
    const columnHeight = Math.min(column.scrollHeight, height * kMostBelow);
    const belowRoom = { width, height: Math.max(0, height - columnHeight - kGap) };
    const below =
      sizeFor(belowRoom.width, belowRoom.height).width > sizeFor(besideRoom.width, besideRoom.height).width;
    stage.classList.toggle("notices-below", below);
    const room = below ? belowRoom : besideRoom;
    const workArea = sizeFor(room.width, room.height);
    column.style.maxHeight = `${below ? height - workArea.height - kGap : height}px`;
    return room;
  }

  function create(element, languageTexts, openLink) {
    column = element;
    texts = languageTexts;
    about = newBox("about", "about.caption", true);
    newBody(about, "about.text");
    newButtons(about, [
      ["okButton", "about.buttons.okButton", () => about.remove()],
      ["downloadButton", "about.buttons.downloadButton", () => openLink("downloadButton")],
    ]);
  }

  // Every box, the about notice too when it is closed, in the language of
  // `languageTexts` from now on.
  function setTexts(languageTexts) {
    texts = languageTexts;
    translate(about);
    translate(column);
  }

  function showAbout() {
    if (about.isConnected) return;
    translate(about);
    column.prepend(about);
  }

  // The most messages shown at once: a new one takes the oldest's place.
  const kMostMessages = 3;

  // A message of the core, and what it says more (where a file is wrong), in the
  // language the core gave them in; its caption and buttons stay in that language
  // too. The newest comes first, below the about notice.
  function showMessage(text, detail) {
    const box = newBox("message", "about.caption", true);
    const body = newBody(box, "");
    body.textContent = text;
    if (detail) {
      const more = newElement("div", "detail");
      more.textContent = detail;
      body.append(more);
    }
    newButtons(box, [["ok", "page.ok", () => box.remove()]]);
    translate(box);
    for (const element of box.querySelectorAll("[data-text], [data-hint]")) {
      delete element.dataset.text;
      delete element.dataset.hint;
    }
    if (about.isConnected) about.after(box);
    else column.prepend(box);
    const messages = column.querySelectorAll(".notice.message");
    for (let i = kMostMessages; i < messages.length; ++i) messages[i].remove();
    box.scrollIntoView({ block: "nearest" });
  }

  return { create, setTexts, place, showAbout, showMessage };
})();
