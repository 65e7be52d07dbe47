// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar's four panels: the pointer's position, the angle texts, and the
// credit, as wide as the desktop player's at least.
"use strict";

quarnex.statusBar = (() => {
  const panels = [];
  let credit = "";

  function create(bar, shell) {
    shell.statusBar.widths.forEach((width, i) => {
      const panel = document.createElement("span");
      panel.id = `status-panel-${i}`;
      panel.style.minWidth = `${width}px`;
      bar.append(panel);
      panels.push(panel);
    });
  }

  // The credit in the page's language, where the last panel shows it.
  function setCredit(text) {
    if (panels[3].textContent === credit) panels[3].textContent = text;
    credit = text;
  }

  function show(panel, text) {
    panels[panel].textContent = text;
  }

  return { create, show, setCredit };
})();
