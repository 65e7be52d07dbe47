// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialogs as the desktop editor lays them out in the page's language
// (quarnexEditorShell.texts[language].dialogs): every caption, box, colour bar,
// swatch and button in its place, Tab in the desktop's focus order, Enter for OK and
// Esc for Cancel. What a dialog shows, checks and stores is the core's (the same
// rules as the desktop's); a refused OK shows the core's message with the box's name
// and what it accepts, and puts the focus on that box.
"use strict";

quarnex.propertyDialogs = (() => {
  const { dialogs: kDialogs } = quarnexPlayerShell.core;
  // Dialogs are drawn this much larger on a touch screen, so that every box (19
  // pixels high on the desktop) is a finger's size, 44 CSS pixels; where that does
  // not fit the screen, the controls stand one under the other instead.
  const kTouchZoom = 44 / 19;

  let texts = null;
  let pageTexts = null;
  let open = null;

  // The editor's texts of the page's language, and a function giving the page's.
  function setTexts(languageTexts, pageTextsOf) {
    texts = languageTexts;
    pageTexts = pageTextsOf;
  }

  const redOf = (color) => color & 0xff;
  const greenOf = (color) => (color >> 8) & 0xff;
  const blueOf = (color) => (color >> 16) & 0xff;
  const packed = (r, g, b) => r | (g << 8) | (b << 16);
  const css = (color) =>
    `#${[redOf(color), greenOf(color), blueOf(color)].map((v) => v.toString(16).padStart(2, "0")).join("")}`;
  const fromCss = (text) =>
    packed(parseInt(text.slice(1, 3), 16), parseInt(text.slice(3, 5), 16), parseInt(text.slice(5, 7), 16));

  // How much larger than on the desktop the dialog is drawn; null when its
  // controls are to stand one under the other.
  function zoomFor(layout) {
    const coarse = matchMedia("(pointer: coarse)").matches;
    const fit = Math.min(
      (window.innerWidth * 0.96) / layout.width,
      (window.innerHeight * 0.9) / layout.height,
    );
    if (coarse && fit < kTouchZoom) return null;
    return Math.min(coarse ? kTouchZoom : 1, fit);
  }

  // A caption names the control nearest to its right on its row: a label, or a
  // clickable caption ending in a colon (the colour's).
  const isCaption = (m) =>
    m.control.type === "label" || (m.control.type === "click" && /[:：]$/.test(m.control.text));

  function captionsOf(made) {
    const captions = new Map(); // control -> its caption
    for (const caption of made.filter(isCaption)) {
      const c = caption.control;
      const middle = c.y + c.height / 2;
      let named = null;
      for (const m of made) {
        const d = m.control;
        if (m === caption || isCaption(m) || d.type === "button" || d.x < c.x + c.width - 2) continue;
        if (Math.abs(d.y + d.height / 2 - middle) > Math.max(c.height, d.height) / 2 + 2) continue;
        if (!named || d.x < named.control.x) named = m;
      }
      if (named && !captions.has(named)) captions.set(named, caption);
    }
    return captions;
  }

  // The controls one under the other, each beside its caption: first those Tab
  // walks, in its order, then the others as they read; the buttons last.
  function stack(made, client, order) {
    client.classList.add("stacked");
    const captions = captionsOf(made);
    const taken = new Set(captions.values());
    const byElement = new Map(made.map((m) => [m.element, m]));
    const first = order.map((element) => byElement.get(element)).filter((m) => m.control.type !== "button");
    const rest = made
      .filter((m) => m.control.type !== "button" && !taken.has(m) && !first.includes(m))
      .sort((a, b) => a.control.y - b.control.y || a.control.x - b.control.x);
    for (const m of [...first, ...rest]) {
      const row = document.createElement("div");
      row.className = "row";
      const caption = captions.get(m);
      if (caption) row.append(caption.element);
      else if (!isCaption(m)) row.append(document.createElement("span"));
      row.append(m.element);
      client.append(row);
    }
    const buttons = document.createElement("div");
    buttons.className = "buttons";
    for (const m of made) if (m.control.type === "button") buttons.append(m.element);
    client.append(buttons);
  }

  function place(element, control) {
    element.style.left = `${control.x}px`;
    element.style.top = `${control.y}px`;
    element.style.width = `${control.width}px`;
    element.style.height = `${control.height}px`;
  }

  // The colour chooser of a swatch or of the note's sample: the browser's own.
  function chooseColor(color, take) {
    const input = document.createElement("input");
    input.type = "color";
    input.value = css(color);
    input.addEventListener("change", () => take(fromCss(input.value)));
    input.click();
  }

  // The note's font chooser: its size in points and its colour; `show` shows them
  // on the sample once chosen.
  function chooseFont(fields, show) {
    const words = texts.fontChooser;
    const chooser = document.createElement("dialog");
    chooser.className = "font-chooser";
    const title = document.createElement("header");
    title.textContent = words.caption;
    const size = document.createElement("input");
    size.type = "number";
    size.name = "fontSize";
    size.min = "1";
    size.max = "999";
    size.value = String(fields.fontSize);
    const color = document.createElement("input");
    color.type = "color";
    color.name = "fontColour";
    color.value = css(fields.color);
    const row = (caption, input) => {
      const label = document.createElement("label");
      label.append(caption, input);
      return label;
    };
    const buttons = document.createElement("div");
    buttons.className = "buttons";
    const button = (name, caption) => {
      const b = document.createElement("button");
      b.type = "button";
      b.name = name;
      b.textContent = caption;
      b.addEventListener("click", () => chooser.close(name));
      buttons.append(b);
    };
    button("ok", words.ok);
    button("cancel", words.cancel);
    chooser.append(title, row(pageTexts().fontSize, size), row(words.colour, color), buttons);
    chooser.addEventListener("close", () => {
      chooser.remove();
      if (chooser.returnValue !== "ok") return;
      const points = Number.parseInt(size.value, 10);
      if (Number.isInteger(points) && points > 0 && points < 1000) fields.fontSize = points;
      fields.color = fromCss(color.value);
      show();
    });
    document.body.append(chooser);
    chooser.showModal();
    size.focus();
  }

  // Builds the dialog of `shown` (from the core's beginProperties) and resolves
  // with whether the experiment changed. `bridge` checks and stores.
  function edit(shown, bridge) {
    return new Promise((resolve) => {
      const layout = texts.dialogs[String(shown.dialog)];
      const fields = structuredClone(shown);
      const dialog = document.createElement("dialog");
      dialog.className = "property-dialog";
      dialog.dataset.dialog = String(shown.dialog);
      const title = document.createElement("header");
      const named = shown.dialog === kDialogs.lens || shown.dialog === kDialogs.sphericalMirror;
      title.textContent = named ? texts.kindNames[String(shown.kind)] : layout.caption;
      const client = document.createElement("div");
      client.className = "client";
      dialog.append(title, client);
      const made = [];
      const byName = new Map();
      const boxes = new Map();
      const bars = {};
      let swatch = null;
      let sample = null;
      let memo = null;
      let pace = null;

      const showColor = () => {
        if (swatch) swatch.style.background = css(fields.color);
        if (sample) {
          sample.style.color = css(fields.color);
          sample.style.fontSize = `${fields.fontSize}pt`;
          sample.style.fontFamily = `"${fields.fontName}", sans-serif`;
        }
      };
      const fromBars = () => {
        fields.color = packed(+bars.redBar.value, +bars.greenBar.value, +bars.blueBar.value);
        showColor();
      };
      const toBars = () => {
        bars.redBar.value = String(redOf(fields.color));
        bars.greenBar.value = String(greenOf(fields.color));
        bars.blueBar.value = String(blueOf(fields.color));
      };

      for (const control of layout.controls) {
        let element;
        switch (control.type) {
          case "label":
            element = document.createElement("span");
            element.textContent = control.text;
            break;
          case "box":
            element = document.createElement("input");
            element.type = "text";
            element.value = shown.texts[control.box];
            element.readOnly = control.readOnly;
            element.dataset.box = String(control.box);
            element.spellcheck = false;
            element.autocomplete = "off";
            boxes.set(control.box, { element, control });
            break;
          case "bar":
            element = document.createElement("input");
            element.type = "range";
            element.min = String(control.minimum);
            element.max = String(control.maximum);
            if (control.name === "paceBar") {
              pace = element;
              element.value = String(shown.pace);
            } else {
              bars[control.name] = element;
              element.addEventListener("input", fromBars);
            }
            break;
          case "memo":
            element = document.createElement("textarea");
            element.value = shown.memo;
            element.spellcheck = false;
            memo = element;
            break;
          case "click":
            element = document.createElement("button");
            element.type = "button";
            element.className = "click-label";
            element.textContent = control.text;
            if (control.name === "colourSwatch") swatch = element;
            if (control.name === "fontSample") sample = element;
            element.addEventListener("click", () => {
              if (control.name === "fontSample") {
                chooseFont(fields, showColor);
              } else {
                chooseColor(fields.color, (color) => {
                  fields.color = color;
                  toBars();
                  showColor();
                });
              }
            });
            break;
          case "button":
            element = document.createElement("button");
            element.type = "button";
            element.textContent = control.text;
            break;
          default:
            continue;
        }
        element.dataset.control = control.type;
        if (control.name) {
          element.name = control.name;
          byName.set(control.name, element);
        }
        element.classList.add("control");
        made.push({ control, element });
      }
      if (bars.redBar) toBars();
      showColor();

      // Tab walks the controls as on the desktop, from the first box on.
      const focusable = layout.focus.map((name) => byName.get(name)).filter(Boolean);
      const firstBox = focusable.findIndex((element) => element.dataset.control === "box");
      const order =
        firstBox > 0 ? [...focusable.slice(firstBox), ...focusable.slice(0, firstBox)] : focusable;
      order.forEach((element, i) => {
        element.tabIndex = i + 1;
      });
      const zoom = zoomFor(layout);
      if (zoom === null) {
        stack(made, client, order);
      } else {
        client.style.width = `${layout.width * zoom}px`;
        client.style.height = `${layout.height * zoom}px`;
        const inner = document.createElement("div");
        inner.className = "inner";
        inner.style.width = `${layout.width}px`;
        inner.style.height = `${layout.height}px`;
        inner.style.transform = `scale(${zoom})`;
        for (const { control, element } of made) {
          place(element, control);
          inner.append(element);
        }
        client.append(inner);
      }

      let answered = false;
      const finish = (confirmed) => {
        if (answered) return;
        answered = true;
        open = null;
        dialog.close();
        dialog.remove();
        resolve(bridge.endProperties(confirmed));
      };
      const collect = () => {
        for (const [n, { element }] of boxes) fields.texts[n] = element.value;
        if (memo) fields.memo = memo.value;
        if (pace) fields.pace = Number(pace.value);
        return fields;
      };
      const ok = async () => {
        const refusal = bridge.checkProperties(collect());
        if (!refusal) {
          finish(true);
          return;
        }
        const { element, control } = boxes.get(refusal.box);
        await quarnex.messageBoxes.tell(refusal.message, `${control.fieldName}: ${refusal.accepts}`);
        element.focus();
        element.select();
      };
      byName.get("okButton").addEventListener("click", ok);
      byName.get("cancelButton").addEventListener("click", () => finish(false));
      dialog.addEventListener("cancel", (event) => {
        event.preventDefault();
        finish(false);
      });
      dialog.addEventListener("keydown", (event) => {
        if (event.key !== "Enter" || event.target.tagName === "TEXTAREA" || event.target.tagName === "BUTTON")
          return;
        event.preventDefault();
        ok();
      });
      document.body.append(dialog);
      open = dialog;
      dialog.showModal();
      (order[0] || byName.get("okButton")).focus();
    });
  }

  const isOpen = () => open !== null;

  return { setTexts, edit, isOpen };
})();
