// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the player's tool bar, work area, status bar and notices, and
// the core with the embedded experiment, or the file chooser when there is none;
// all in the page's language, which the language switch changes at once.
"use strict";

(() => {
  const shell = quarnexPlayerShell;
  const bridge = quarnex.coreBridge;
  const toolBar = quarnex.toolBar;
  const notices = quarnex.notices;
  const stage = document.getElementById("stage");
  const startLanguage = quarnex.language.chosen(Object.keys(shell.texts));

  function openLink(name) {
    window.open(shell.links[name], "_blank", "noopener");
  }

  function postModes() {
    bridge.post("modes", toolBar.isDown("slowRunButton") ? 1 : 0, toolBar.isDown("liveModeButton") ? 1 : 0);
  }

  const actions = {
    liveModeButton() {
      if (toolBar.isDown("liveModeButton")) {
        notices.showAbout();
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

  function placeNotices() {
    notices.place(stage, quarnex.workArea.width());
  }

  const hooks = {
    text: quarnex.textDrawing,
    showPanel: (panel, text) => quarnex.statusBar.show(panel, text),
    showMessage: (text, detail) => {
      notices.showMessage(text, detail);
      placeNotices();
    },
    showPicture: () => quarnex.workArea.show(bridge),
    opened: (accepted) => {
      document.body.dataset.opened = String(Number(document.body.dataset.opened || 0) + 1);
      if (accepted) document.body.dataset.experiment = "open";
    },
  };

  function openFile(name, bytes, refusal) {
    bridge.open(name, bytes, refusal);
  }

  // Everything round the work area in the language `code`, and the core's texts
  // from now on.
  function showIn(code) {
    const texts = shell.texts[code];
    document.documentElement.lang = shell.languageSwitch.choices.find((c) => c.code === code).tag;
    document.title = texts.title;
    toolBar.setHints(texts.hints);
    quarnex.statusBar.setCredit(texts.credit);
    notices.setTexts(texts);
    bridge.useTexts(shell.coreTexts[code]);
    placeNotices();
  }

  async function start() {
    const bar = document.getElementById("tool-bar");
    toolBar.create(bar, shell, actions);
    quarnex.statusBar.create(document.getElementById("status-bar"), shell);
    notices.create(document.getElementById("notices"), shell.texts[startLanguage], openLink);
    quarnex.workArea.create(stage, bridge);
    showIn(startLanguage);
    quarnex.language.createSwitch(bar, shell.languageSwitch, startLanguage, showIn);
    new ResizeObserver(placeNotices).observe(stage);
    quarnex.fileLoading.acceptDrops(document.body, openFile);

    // As the player starts: the experiment is shown (and run, in live mode), then
    // the about notice; a refused one shows the reader's message instead.
    await bridge.start(hooks);
    const bytes = quarnex.fileLoading.embedded();
    if (bytes) {
      openFile("qvrtemp.qvr", bytes, "none");
    } else {
      notices.showChooser((file) => quarnex.fileLoading.read(file, openFile));
    }
    if (!bytes || document.body.dataset.experiment === "open") notices.showAbout();
    placeNotices();
    document.body.dataset.ready = "true";
  }

  start();
})();
