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

  // The export's choices: a file type of `formats` ({ caption, extension }) and
  // white paper; resolves with { extension, onPaper }, or null when cancelled.
  function choosePicture(caption, formats, paperCaption, onPaper) {
    return new Promise((resolve) => {
      const box = document.createElement("dialog");
      box.className = "message-box picture-export";
      const title = document.createElement("header");
      title.textContent = caption;
      const choices = document.createElement("div");
      choices.className = "choices";
      formats.forEach(({ caption: name, extension }, i) => {
        const label = document.createElement("label");
        const radio = document.createElement("input");
        radio.type = "radio";
        radio.name = "format";
        radio.value = extension;
        radio.checked = i === 0;
        label.append(radio, ` ${name}`);
        choices.append(label);
      });
      const paper = document.createElement("label");
      const check = document.createElement("input");
      check.type = "checkbox";
      check.name = "onPaper";
      check.checked = onPaper;
      paper.append(check, ` ${paperCaption}`);
      choices.append(paper);
      const row = document.createElement("div");
      row.className = "buttons";
      let answered = false;
      const answer = (chosen) => {
        if (answered) return;
        answered = true;
        box.close();
        box.remove();
        resolve(chosen);
      };
      for (const name of ["ok", "cancel"]) {
        const button = document.createElement("button");
        button.type = "button";
        button.name = name;
        button.textContent = texts[name];
        button.addEventListener("click", () =>
          answer(
            name === "ok"
              ? { extension: box.querySelector("input[name=format]:checked").value, onPaper: check.checked }
              : null,
          ),
        );
        row.append(button);
      }
      box.addEventListener("cancel", (event) => {
        event.preventDefault();
        answer(null);
      });
      box.append(title, choices, row);
      document.body.append(box);
      box.showModal();
      row.firstChild.focus();
    });
  }

  // A message with its OK.
  const tell = (text, detail = "") => show(text, detail, ["ok"], "ok");
  // Yes, No or Cancel.
  const askYesNoCancel = (text) => show(text, "", ["yes", "no", "cancel"], "cancel");

  return { setTexts, tell, askYesNoCancel, choosePicture };
})();
