// The page's start: the player's tool bar, work area, status bar and notices, and
// the core with the embedded experiment, or the file chooser when there is none.
"use strict";

(() => {
  const shell = quarnexPlayerShell;
  const bridge = quarnex.coreBridge;
  const toolBar = quarnex.toolBar;
  const notices = quarnex.notices;
  const stage = document.getElementById("stage");
  const caption = shell.about.caption;

  function openLink(name) {
    window.open(shell.links[name], "_blank", "noopener");
  }

  function postModes() {
    bridge.post("modes", toolBar.isDown("SpeedButton16") ? 1 : 0, toolBar.isDown("SpeedButton30") ? 1 : 0);
  }

  const actions = {
    SpeedButton30() {
      if (toolBar.isDown("SpeedButton30")) {
        notices.showAbout();
        toolBar.setDown("SpeedButton16", false);
      }
      postModes();
      placeNotices();
    },
    SpeedButton8: () => bridge.post("run"),
    SpeedButton20: () => bridge.post("stop"),
    SpeedButton29: () => bridge.post("pause", toolBar.isDown("SpeedButton29") ? 1 : 0),
    SpeedButton16() {
      if (toolBar.isDown("SpeedButton16")) toolBar.setDown("SpeedButton30", false);
      postModes();
    },
    SpeedButton9: () => openLink("SpeedButton9"),
    SpeedButton27: () => {
      window.location.href = shell.links.SpeedButton27;
    },
    // A page can only close itself when a script opened it; otherwise it leaves.
    SpeedButton10: () => {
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
      notices.showMessage(caption, text, detail);
      placeNotices();
    },
    showPicture: () => quarnex.workArea.show(bridge),
    opened: (accepted) => {
      document.body.dataset.opened = String(Number(document.body.dataset.opened || 0) + 1);
      if (accepted) document.body.dataset.experiment = "open";
    },
  };

  function openFile(name, bytes, tooLarge) {
    bridge.open(name, bytes, tooLarge);
  }

  async function start() {
    document.title = shell.caption;
    toolBar.create(document.getElementById("tool-bar"), shell, actions);
    quarnex.statusBar.create(document.getElementById("status-bar"), shell);
    notices.create(document.getElementById("notices"), shell, openLink);
    quarnex.workArea.create(stage, bridge);
    new ResizeObserver(placeNotices).observe(stage);
    quarnex.fileLoading.acceptDrops(document.body, openFile);

    // As the player starts: the experiment is shown (and run, in live mode), then
    // the about notice; a refused one shows the reader's message instead.
    await bridge.start(hooks);
    const bytes = quarnex.fileLoading.embedded();
    if (bytes) {
      openFile("qvrtemp.qvr", bytes, false);
      await bridge.idle();
    } else {
      notices.showChooser("打开实验", (file) => quarnex.fileLoading.read(file, openFile));
    }
    if (!bytes || document.body.dataset.experiment === "open") notices.showAbout();
    placeNotices();
    document.body.dataset.ready = "true";
  }

  start();
})();
