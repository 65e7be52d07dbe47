// SPDX-License-Identifier: GPL-3.0-or-later
// The editor in the page: the desktop editor's menus, tool bar and tool box, its
// commands and keys, the work area's menu, the property dialogs, the save question
// (on New, Open and leaving the page) and the files it writes. Every change of the
// experiment is the core's (the same rules as the desktop's); this script only
// carries the commands to it and shows what comes back.
"use strict";

quarnex.editor = (() => {
  const shell = quarnexEditorShell;
  const { nudge: kNudge } = quarnexPlayerShell.core;
  const kAnglesKey = "quarnex.showAngles";
  const kGridKey = "quarnex.grid";
  const kSnapKey = "quarnex.snap";
  const kExtension = ".qvr";

  let bridge = null;
  let page = null; // what main.js lends: the run buttons' actions, the language, links
  let texts = null;
  let on = false;
  let fileName = ""; // the name Save writes under; empty for an untitled experiment
  let showAngles = false;
  let showGrid = false;
  let smooth = true;
  let boldLines = false;
  let snapToGrid = false;
  let toolBarShown = true;
  let toolBoxShown = true;
  let lastPointer = { x: 0, y: 0 };

  function storage() {
    try {
      return window.localStorage;
    } catch {
      return null;
    }
  }

  const state = () => bridge.editorState();

  // The experiment's name without its folder; "未命名" for none.
  const shownName = () => fileName || texts.untitled;

  function showTitle() {
    if (!on) return;
    document.title = texts.title.replace("{name}", shownName()).replace("[*]", bridge.modified() ? "*" : "");
  }

  // The buttons and the tool box follow the core: undo and redo while there is a
  // step, the armed tool's button down.
  function editorChanged() {
    if (!on) return;
    const s = state();
    quarnex.toolBar.setEnabled("undoButton", s.canUndo);
    quarnex.toolBar.setEnabled("redoButton", s.canRedo);
    quarnex.toolBox.show(s.armedTool, s.keptTool !== 0 && s.keptTool === s.armedTool);
    showTitle();
  }

  // The save question, where the experiment differs from the one last saved,
  // opened or started: true when the command may go on.
  async function saveQuestionAllows() {
    if (!bridge.modified()) return true;
    switch (await quarnex.messageBoxes.askYesNoCancel(texts.questions.save)) {
      case "yes":
        return save();
      case "no":
        return true;
      default:
        return false;
    }
  }

  function keepAsSaved() {
    bridge.keepAsSaved();
    showTitle();
  }

  // The name of the file Save writes when there is none yet.
  const suggestedName = () => fileName || `${texts.untitled}${kExtension}`;

  async function write(saver) {
    const name = await saver(bridge.fileBytes(), suggestedName());
    if (name === null) return false;
    fileName = name;
    keepAsSaved();
    return true;
  }

  const save = () => write(quarnex.fileSaving.save);
  const saveAs = () => write(quarnex.fileSaving.saveAs);

  async function newExperiment() {
    if (!(await saveQuestionAllows())) return;
    bridge.post("new");
    fileName = "";
    quarnex.fileSaving.useHandle(null);
    keepAsSaved();
    quarnex.toolBar.setDown("liveModeButton", false);
    page.postModes();
  }

  // Open: the save question, then the browser's file picker (which keeps the file
  // for Save) or the page's file input.
  async function openExperiment() {
    if (!(await saveQuestionAllows())) return;
    const handle = await quarnex.fileSaving.pickFile();
    if (handle === undefined) return;
    if (handle === null) {
      page.chooseFile();
      return;
    }
    const file = await handle.getFile();
    quarnex.fileLoading.read(file, (name, bytes, refusal) => {
      if (page.openFile(name, bytes, refusal)) quarnex.fileSaving.useHandle(handle);
    });
  }

  // A file dropped on the page: Open without its dialog.
  async function openAfterSaveQuestion(name, bytes, refusal) {
    if (await saveQuestionAllows()) page.openFile(name, bytes, refusal);
  }

  // A file opened by the page (chosen, dropped or by Open): the saved text and the
  // name follow an accepted one.
  function opened(name, accepted) {
    if (!accepted) return;
    fileName = name;
    quarnex.fileSaving.useHandle(null);
    keepAsSaved();
  }

  // "白色背景" of the export, kept while the page is open.
  let exportOnPaper = false;

  // The work area as a PNG (its pixels) or an SVG file (its vectors, as the
  // editor's export draws them), on white paper when chosen.
  async function exportPicture() {
    const q = texts.questions;
    const chosen = await quarnex.messageBoxes.choosePicture(
      q.exportPicture,
      q.pictureFormats,
      q.whiteBackground,
      exportOnPaper,
    );
    if (!chosen) return;
    exportOnPaper = chosen.onPaper;
    const name = `${shownName().replace(/\.qvr$/i, "")}${chosen.extension}`;
    if (chosen.extension === ".svg") {
      quarnex.fileSaving.download(bridge.svgPicture(showAngles, chosen.onPaper), name, "image/svg+xml");
      return;
    }
    const picture = document.createElement("canvas");
    const { width, height } = quarnexPlayerShell.core.workArea;
    picture.width = width;
    picture.height = height;
    const image = new ImageData(width, height);
    image.data.set(chosen.onPaper ? bridge.paperPicture() : bridge.picture());
    picture.getContext("2d").putImageData(image, 0, 0);
    picture.toBlob((blob) => quarnex.fileSaving.download(blob, name, "image/png"), "image/png");
  }

  // "生成网页": the pupils' page of the experiment, as qvrtool page writes it.
  function generatePage() {
    const template = quarnex.pageTemplate.bytes();
    const bytes = template && bridge.pupilsPage(template);
    if (!bytes) return;
    quarnex.fileSaving.download(bytes, `${shownName().replace(/\.qvr$/i, "")}.html`, "text/html");
  }

  // The properties of the selection, or of the experiment; `newNote` for the text
  // of the note just placed.
  async function properties(newNote = false) {
    if (quarnex.propertyDialogs.isOpen()) return;
    const shown = bridge.beginProperties(newNote);
    if (shown.dialog === quarnexPlayerShell.core.dialogs.none) {
      bridge.endProperties(false);
      return;
    }
    await quarnex.propertyDialogs.edit(shown, bridge);
    editorChanged();
  }

  function setAngles(shown) {
    showAngles = shown;
    bridge.post("angles", shown ? 1 : 0);
    const kept = storage();
    if (kept) kept.setItem(kAnglesKey, shown ? "1" : "0");
  }

  // Full screen: the work area alone, filling the screen (see work_area.js); the
  // browser's Esc leaves it.
  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen();
  }

  // The grid under the scene and snapping to it, kept in the browser's storage.
  function setGrid(shown, snap) {
    showGrid = shown;
    snapToGrid = snap;
    bridge.post("grid", shown ? 1 : 0, snap ? 1 : 0);
    const kept = storage();
    if (kept) {
      kept.setItem(kGridKey, shown ? "1" : "0");
      kept.setItem(kSnapKey, snap ? "1" : "0");
    }
  }

  function help() {
    const url = URL.createObjectURL(new Blob([shell.help[page.language()]], { type: "text/html" }));
    window.open(url, "_blank", "noopener");
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // Choosing a creation tool puts live mode off, as on the desktop: a run would
  // disarm it.
  function chooseTool(kind, keep) {
    bridge.post("tool", kind, keep ? 1 : 0);
    if (kind !== 0) {
      quarnex.toolBar.setDown("liveModeButton", false);
      page.postModes();
    }
    editorChanged();
  }

  const commands = {
    newItem: newExperiment,
    openItem: openExperiment,
    saveItem: save,
    saveAsItem: saveAs,
    exportPictureItem: exportPicture,
    printItem: () => window.print(),
    generatePageItem: generatePage,
    undoItem: () => bridge.post("undo"),
    redoItem: () => bridge.post("redo"),
    copyItem: () => bridge.post("copy"),
    pasteItem: () => bridge.post("paste"),
    deleteItem: () => bridge.post("delete"),
    // The Edit menu's properties item does nothing, as on the desktop.
    propertiesItem: () => {},
    toolBarItem: () => {
      toolBarShown = !toolBarShown;
      document.getElementById("tool-bar").hidden = !toolBarShown;
    },
    toolBoxItem: () => {
      toolBoxShown = !toolBoxShown;
      quarnex.toolBox.setShown(toolBoxShown);
    },
    showAnglesItem: () => setAngles(!showAngles),
    gridAction: () => setGrid(!showGrid, snapToGrid),
    fullScreenAction: toggleFullScreen,
    fitAction: () => quarnex.workArea.zoomToFit(),
    actualSizeAction: () => quarnex.workArea.zoomToActualSize(),
    zoomInAction: () => quarnex.workArea.zoomBy(1),
    zoomOutAction: () => quarnex.workArea.zoomBy(-1),
    smoothAction: () => {
      smooth = !smooth;
      quarnex.workArea.setSmooth(smooth, boldLines);
    },
    boldAction: () => {
      boldLines = !boldLines;
      quarnex.workArea.setSmooth(smooth, boldLines);
    },
    snapAction: () => setGrid(showGrid, !snapToGrid),
    liveModeItem: () => page.toggle("liveModeButton"),
    runItem: () => page.actions.runButton(),
    stopItem: () => page.actions.stopButton(),
    pauseItem: () => page.toggle("pauseButton"),
    slowRunItem: () => page.toggle("slowRunButton"),
    aboutItem: () => page.showAbout(),
    helpItem: help,
    homePageItem: () => page.actions.homePageButton(),
    mailItem: () => page.actions.mailButton(),
  };

  const workAreaCommands = {
    copyEntry: commands.copyItem,
    pasteEntry: commands.pasteItem,
    deleteEntry: commands.deleteItem,
    propertiesEntry: () => properties(),
  };

  // An item's state as its menu opens: the Edit menu's as the desktop's.
  function itemState(name) {
    const s = state();
    const withSelection = s.selectedKind >= 1;
    switch (name) {
      case "undoItem":
        return { enabled: s.canUndo };
      case "redoItem":
        return { enabled: s.canRedo };
      case "copyItem":
      case "deleteItem":
      case "copyEntry":
      case "deleteEntry":
        return { enabled: withSelection };
      case "pasteItem":
      case "pasteEntry":
        return { enabled: s.clipboardKind > 0 };
      case "toolBarItem":
        return { checked: toolBarShown };
      case "toolBoxItem":
        return { checked: toolBoxShown };
      case "showAnglesItem":
        return { checked: showAngles };
      case "gridAction":
        return { checked: showGrid };
      case "smoothAction":
        return { checked: smooth };
      case "boldAction":
        return { checked: boldLines };
      case "snapAction":
        return { checked: snapToGrid };
      case "liveModeItem":
        return { checked: quarnex.toolBar.isDown("liveModeButton") };
      case "slowRunItem":
        return { checked: quarnex.toolBar.isDown("slowRunButton") };
      default:
        return {};
    }
  }

  // The work area's menu at the pointer: a right press (or a long touch) on it.
  function openMenu() {
    quarnex.menus.openWorkAreaMenu(shell, lastPointer.x, lastPointer.y, workAreaCommands, itemState);
  }

  // The tool bar's own buttons.
  const buttonActions = () => ({
    ...page.actions,
    liveModeButton: () => page.postModes(),
    newButton: commands.newItem,
    openButton: commands.openItem,
    saveButton: commands.saveItem,
    copyButton: commands.copyItem,
    pasteButton: commands.pasteItem,
    deleteButton: commands.deleteItem,
    propertiesButton: () => properties(),
    undoButton: commands.undoItem,
    redoButton: commands.redoItem,
    helpButton: help,
  });

  // The keys as the desktop editor has them.
  function keyCommand(event) {
    const ctrl = event.ctrlKey || event.metaKey;
    const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
    if (ctrl && event.shiftKey && key === "s") return commands.saveAsItem;
    if (ctrl && event.shiftKey && key === "z") return commands.redoItem;
    if (ctrl && !event.shiftKey) {
      const byKey = {
        n: commands.newItem,
        o: commands.openItem,
        s: commands.saveItem,
        z: commands.undoItem,
        y: commands.redoItem,
        c: commands.copyItem,
        0: commands.actualSizeAction,
        "=": commands.zoomInAction,
        "+": commands.zoomInAction,
        "-": commands.zoomOutAction,
        v: commands.pasteItem,
        Delete: commands.deleteItem,
      };
      return byKey[key];
    }
    if (event.altKey) return undefined;
    const arrows = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    if (key in arrows) {
      const step = event.shiftKey ? kNudge.shiftStep : kNudge.step;
      const [dx, dy] = arrows[key];
      return () => bridge.post("nudge", dx * step, dy * step);
    }
    const plain = {
      Delete: commands.deleteItem,
      F1: commands.helpItem,
      F11: commands.fullScreenAction,
      F5: commands.runItem,
      Escape: () => bridge.post("escape"),
    };
    return plain[key];
  }

  // A printed page shows the description below the work area.
  function bindPrinting() {
    window.addEventListener("beforeprint", () => {
      document.getElementById("print-description").textContent = bridge.description();
    });
  }

  function bindKeys() {
    document.addEventListener("keydown", (event) => {
      if (!on || quarnex.propertyDialogs.isOpen() || quarnex.menus.isOpen()) return;
      if (document.querySelector("dialog[open]")) return;
      const target = event.target;
      if (
        target instanceof HTMLInputElement ||
        target instanceof HTMLTextAreaElement ||
        target instanceof HTMLSelectElement
      )
        return;
      const command = keyCommand(event);
      if (!command) return;
      event.preventDefault();
      command();
      editorChanged();
    });
    // The browser asks before the page is left with unsaved work.
    window.addEventListener("beforeunload", (event) => {
      if (!on || !bridge.modified()) return;
      event.preventDefault();
      event.returnValue = "";
    });
  }

  // Right presses and long touches open the work area's menu where they were.
  function rememberPointer(event) {
    lastPointer = { x: event.clientX, y: event.clientY };
  }

  // The core's hooks of the editor.
  const hooks = {
    openMenu,
    editNewNote: () => properties(true),
    openProperties: () => properties(),
    editorChanged,
  };

  // Everything of the editor in the language `code`.
  function showIn(code) {
    texts = shell.texts[code];
    quarnex.menus.setCaptions(texts.menus);
    quarnex.toolBox.setHints(texts.toolHints);
    quarnex.messageBoxes.setTexts(texts.questions);
    quarnex.propertyDialogs.setTexts(texts, () => quarnexPlayerShell.texts[code].page);
    if (on) quarnex.toolBar.setHints(texts.hints);
    showTitle();
  }

  // Prepares the editor; `lent` is what the page lends it (see main.js).
  function create(coreBridge, lent) {
    bridge = coreBridge;
    page = lent;
    bindKeys();
    bindPrinting();
    document.getElementById("work-area").addEventListener("pointerdown", rememberPointer, true);
    document.getElementById("work-area").addEventListener("dblclick", () => {
      if (on) bridge.post("doubleClick");
    });
  }

  // Turns the editor on: menus, the editor's tool bar, the tool box.
  function turnOn() {
    if (on) return;
    texts = shell.texts[page.language()];
    on = true;
    document.body.dataset.mode = "editor";
    const menuBar = document.getElementById("menu-bar");
    menuBar.hidden = false;
    quarnex.menus.createBar(menuBar, shell, commands, itemState);
    const box = document.getElementById("tool-box");
    box.hidden = false;
    quarnex.toolBox.create(box, shell, chooseTool);
    quarnex.toolBar.replace(shell.toolBar, buttonActions());
    const kept = storage();
    if (kept && kept.getItem(kAnglesKey) === "1") setAngles(true);
    if (kept && (kept.getItem(kGridKey) === "1" || kept.getItem(kSnapKey) === "1"))
      setGrid(kept.getItem(kGridKey) === "1", kept.getItem(kSnapKey) === "1");
    page.postModes();
    showIn(page.language());
    editorChanged();
  }

  const isOn = () => on;

  return { create, turnOn, isOn, hooks, showIn, opened, openAfterSaveQuestion, keepAsSaved };
})();
