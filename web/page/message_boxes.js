// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's modal message boxes: a refusal with its detail line, and a question
// with its buttons (the save question's Yes, No and Cancel). Each is a <dialog>
// over the page; Esc answers as Cancel does (or OK where there is no Cancel).
"use strict";

quarnex.messageBoxes = (() => {
  let texts = null;

  // The texts of the buttons (quarnexEditorShell.texts[language].questions).
  function setTexts(questions) {
    texts = questions;
  }

  // Shows `text` (with `detail` under it) and the buttons `answers` (names of
  // texts: "yes", "no", "cancel", "ok"); resolves with the one chosen. Esc gives
  // `escape`.
  function show(text, detail, answers, escape) {
    return new Promise((resolve) => {
      const box = document.createElement("dialog");
      box.className = "message-box";
      // The box leaves the page as it is answered, before anything else happens.
      let answered = false;
      const answer = (chosen) => {
        if (answered) return;
        answered = true;
        box.close();
        box.remove();
        resolve(chosen);
      };
      const body = document.createElement("p");
      body.textContent = text;
      box.append(body);
      if (detail) {
        const more = document.createElement("p");
        more.className = "detail";
        more.textContent = detail;
        box.append(more);
      }
      const row = document.createElement("div");
      row.className = "buttons";
      for (const name of answers) {
        const button = document.createElement("button");
        button.type = "button";
        button.name = name;
        button.textContent = texts[name];
        button.addEventListener("click", () => answer(name));
        row.append(button);
      }
      box.append(row);
      box.addEventListener("cancel", (event) => {
        event.preventDefault();
        answer(escape);
      });
      document.body.append(box);
      box.showModal();
      row.firstChild.focus();
    });
  }

  // A message with its OK.
  const tell = (text, detail = "") => show(text, detail, ["ok"], "ok");
  // Yes, No or Cancel.
  const askYesNoCancel = (text) => show(text, "", ["yes", "no", "cancel"], "cancel");

  return { setTexts, tell, askYesNoCancel };
})();
