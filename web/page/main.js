// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start. A page without an experiment (the template) opens as the
// editor; a pupils' page opens as the player with its experiment, and its button
// "编辑" turns on the editor for that copy. Tool bar, work area, status bar and
// notices are in the page's language, which the language switch changes at once.
"use strict";

(() => {
  const shell = quarnexPlayerShell;
  const bridge = quarnex.coreBridge;
  const toolBar = quarnex.toolBar;
  const notices = quarnex.notices;
  const editor = quarnex.editor;
  const stage = document.getElementById("stage");
  let language = quarnex.language.chosen(Object.keys(shell.texts));

  function openLink(name) {
    window.open(shell.links[name], "_blank", "noopener");
  }

  function postModes() {
    bridge.post("modes", toolBar.isDown("slowRunButton") ? 1 : 0, toolBar.isDown("liveModeButton") ? 1 : 0);
  }

  // The notices beside or below the work area, and the work area in the room left.
  function placeNotices() {
    const room = notices.place(stage, quarnex.workArea.sizeFor);
    quarnex.workArea.fit(room.width, room.height);
  }

  const actions = {
    liveModeButton() {
      // The player's about notice comes with live mode; the editor has none.
      if (toolBar.isDown("liveModeButton")) {
        if (!editor.isOn()) notices.showAbout();
        toolBar.setDown("slowRunButton", false);
      }
      postModes();
      placeNotices();
    },
    runButton: () => bridge.post("run"),
    stopButton: () => bridge.post("stop"),
    pauseButton: () => bridge.post("pause", toolBar.isDown("pauseButton") ? 1 : 0),
    slowRunButton() {
      if (toolBar.isDown("slowRunButton")) toolBar.setDown("liveModeButton", false);
      postModes();
    },
    homePageButton: () => openLink("homePageButton"),
    mailButton: () => {
      window.location.href = shell.links.mailButton;
    },
    // A page can only close itself when a script opened it; otherwise it leaves.
    hiddenButton: () => {
      window.close();
      window.location.href = "about:blank";
    },
  };

  // A toggle of the tool bar clicked from a menu.
  function toggle(name) {
    toolBar.setDown(name, !toolBar.isDown(name));
    actions[name]();
  }

  // The file being opened, and whether the core took it.
  let opening = { name: "", accepted: false };

  const hooks = {
    text: quarnex.textDrawing,
    showPanel: (panel, text) => quarnex.statusBar.show(panel, text),
    showMessage: (text, detail) => {
      notices.showMessage(text, detail);
      placeNotices();
    },
    showPicture: () => quarnex.workArea.show(bridge),
    opened: (accepted) => {
      opening.accepted = accepted;
      document.body.dataset.opened = String(Number(document.body.dataset.opened || 0) + 1);
      if (accepted) document.body.dataset.experiment = "open";
    },
    // A run that ends leaves no pause behind for the next one.
    runEnded: () => {
      toolBar.setDown("pauseButton", false);
      editor.hooks.editorChanged();
    },
    ...editor.hooks,
  };

  // Opens the file `name` with its bytes (refusal: see coreBridge.open); true when
  // the core took it. `savedName` is the name Save writes under afterwards.
  function openFile(name, bytes, refusal, savedName = name) {
    opening = { name, accepted: false };
    bridge.open(name, bytes, refusal);
    editor.opened(savedName, opening.accepted);
    return opening.accepted;
  }

  // The editor's Open without the browser's file picker: the page's file input.
  const fileInput = document.createElement("input");
  fileInput.type = "file";
  fileInput.id = "experiment-file";
  fileInput.accept = ".qvr";
  fileInput.hidden = true;
  fileInput.addEventListener("change", () => {
    if (fileInput.files.length) quarnex.fileLoading.read(fileInput.files[0], openFile);
    fileInput.value = "";
  });
  document.body.append(fileInput);

  // Everything round the work area in the language `code`, and the core's texts
  // from now on.
  function showIn(code) {
    language = code;
    const texts = shell.texts[code];
    document.documentElement.lang = shell.languageSwitch.choices.find((c) => c.code === code).tag;
    document.title = texts.title;
    toolBar.setHints(texts.hints);
    quarnex.statusBar.setCredit(texts.credit);
    notices.setTexts(texts);
    const editButton = document.getElementById("editButton");
    if (editButton) editButton.textContent = texts.page.edit;
    bridge.useTexts(shell.coreTexts[code]);
    editor.showIn(code);
    placeNotices();
  }

  // What the editor borrows from the page.
  const lent = {
    actions,
    toggle,
    postModes,
    openFile,
    chooseFile: () => fileInput.click(),
    showAbout: () => {
      notices.showAbout();
      placeNotices();
    },
    language: () => language,
  };

  // The pupils' page's "编辑": the editor's tools for this copy of the experiment.
  function addEditButton(bar) {
    const button = document.createElement("button");
    button.type = "button";
    button.id = "editButton";
    button.className = "edit-button";
    button.addEventListener("click", () => {
      button.remove();
      editor.turnOn();
      placeNotices();
    });
    bar.querySelector(".language").before(button);
  }

  // In full screen the bars at the top show over the work area while the pointer is
  // at the screen's top edge or over them, the status bar while it is at the bottom.
  function revealBars(event) {
    const body = document.body;
    if (!document.fullscreenElement) {
      body.classList.remove("reveal-top", "reveal-bottom");
      return;
    }
    const tops = ["menu-bar", "tool-bar", "tool-box"]
      .map((id) => document.getElementById(id))
      .filter((bar) => !bar.hidden);
    const status = document.getElementById("status-bar");
    const topEdge = body.classList.contains("reveal-top")
      ? Math.max(0, ...tops.map((bar) => bar.getBoundingClientRect().bottom))
      : 0;
    const bottomEdge = body.classList.contains("reveal-bottom")
      ? status.getBoundingClientRect().top
      : window.innerHeight;
    const showTop = event.clientY <= Math.max(2, topEdge);
    if (showTop && !body.classList.contains("reveal-top")) {
      body.classList.add("reveal-top");
      let y = 0;
      for (const bar of tops) {
        bar.style.top = `${y}px`;
        y += bar.getBoundingClientRect().height;
      }
    } else if (!showTop) {
      body.classList.remove("reveal-top");
    }
    body.classList.toggle("reveal-bottom", event.clientY >= Math.min(window.innerHeight - 3, bottomEdge));
  }

  async function start() {
    const bar = document.getElementById("tool-bar");
    toolBar.create(bar, shell, actions);
    quarnex.statusBar.create(document.getElementById("status-bar"), shell);
    notices.create(document.getElementById("notices"), shell.texts[language], openLink);
    quarnex.workArea.create(bridge);
    quarnex.language.createSwitch(bar, shell.languageSwitch, language, showIn);
    editor.create(bridge, lent);
    new ResizeObserver(placeNotices).observe(stage);
    document.addEventListener("pointermove", revealBars);
    document.addEventListener("fullscreenchange", () => {
      document.body.classList.remove("reveal-top", "reveal-bottom");
      placeNotices();
      quarnex.workArea.show(bridge);
    });
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener("change", placeNotices);
    // A file dropped on the editor opens as Open opens it, after the save question.
    quarnex.fileLoading.acceptDrops(document.body, (name, bytes, refusal) => {
      if (editor.isOn()) editor.openAfterSaveQuestion(name, bytes, refusal);
      else openFile(name, bytes, refusal);
    });

    // As the player starts: the experiment is shown (and run, in live mode), then
    // the about notice; a refused one shows the reader's message instead. Without
    // one the page is the editor, with an empty experiment.
    await bridge.start(hooks);
    const bytes = quarnex.fileLoading.embedded();
    if (bytes) {
      addEditButton(bar);
      showIn(language);
      openFile("qvrtemp.qvr", bytes, "none", "");
      if (document.body.dataset.experiment === "open") notices.showAbout();
    } else {
      editor.turnOn();
      editor.keepAsSaved();
      showIn(language);
    }
    placeNotices();
    document.body.dataset.ready = "true";
  }

  start();
})();
