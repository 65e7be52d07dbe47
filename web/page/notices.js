// The boxes beside the work area (above it when the window has no room beside):
// the about notice, the core's messages and the file chooser. They never cover the
// work area, and each closes with its own button.
"use strict";

quarnex.notices = (() => {
  let column = null;
  let about = null;
  let chooser = null;

  function newBox(kind, caption, closable) {
    const box = document.createElement("section");
    box.className = `notice ${kind}`;
    const header = document.createElement("header");
    const title = document.createElement("span");
    title.textContent = caption;
    header.append(title);
    if (closable) {
      const close = document.createElement("button");
      close.type = "button";
      close.className = "close";
      close.title = "关闭";
      close.textContent = "×";
      close.addEventListener("click", () => box.remove());
      header.append(close);
    }
    box.append(header);
    return box;
  }

  function newButtons(box, list) {
    const row = document.createElement("div");
    row.className = "buttons";
    for (const [name, text, action] of list) {
      const button = document.createElement("button");
      button.type = "button";
      button.name = name;
      button.textContent = text;
      button.addEventListener("click", action);
      row.append(button);
    }
    box.append(row);
  }

  function newBody(box, text) {
    const body = document.createElement("div");
    body.className = "body";
    body.textContent = text;
    box.append(body);
    return body;
  }

  // Puts the column beside the work area when both fit side by side.
  function place(stage, workAreaWidth) {
    const beside = stage.clientWidth - workAreaWidth >= column.offsetWidth || !column.firstChild;
    stage.classList.toggle("notices-above", !beside);
  }

  function create(element, shell, openLink) {
    column = element;
    const texts = shell.about.buttons;
    about = newBox("about", shell.about.caption, true);
    newBody(about, shell.about.text);
    newButtons(about, [
      [texts[0].name, texts[0].text, () => about.remove()],
      [texts[1].name, texts[1].text, () => openLink(texts[1].name)],
    ]);
  }

  function showAbout() {
    if (!about.isConnected) column.prepend(about);
  }

  // A message of the core, and what it says more (where a file is wrong).
  function showMessage(caption, text, detail) {
    const box = newBox("message", caption, true);
    const body = newBody(box, text);
    if (detail) {
      const more = document.createElement("div");
      more.className = "detail";
      more.textContent = detail;
      body.append(more);
    }
    newButtons(box, [["ok", "确定", () => box.remove()]]);
    column.append(box);
  }

  // The file chooser for a page without an experiment; `choose` takes the file.
  function showChooser(caption, choose) {
    if (chooser) return;
    chooser = newBox("chooser", caption, false);
    const body = newBody(chooser, "选择一个实验文件 (.qvr) 打开, 或者把它拖到本页上。");
    const input = document.createElement("input");
    input.type = "file";
    input.accept = ".qvr";
    input.id = "experiment-file";
    input.addEventListener("change", () => {
      if (input.files.length) choose(input.files[0]);
      input.value = "";
    });
    const label = document.createElement("label");
    label.className = "choose";
    label.htmlFor = input.id;
    label.textContent = "打开实验…";
    const row = document.createElement("div");
    row.className = "buttons";
    row.append(label, input);
    body.after(row);
    column.append(chooser);
  }

  return { create, place, showAbout, showMessage, showChooser };
})();
