// The page around the program: it starts the WebAssembly module, gives it the window's
// elements (Module.page, called from web/PageWindow.cpp), and feeds it the page's events.
"use strict";

(() => {
  // A browser without what the program needs says so instead (check.js).
  if (window.pondrelUnsupported) return;
  const assets = window.pondrelAssets;
  const byId = id => document.getElementById(id);
  const form = byId("FormMain"), errorBox = byId("ErrorBox");
  // The plane's canvas and the part of the window that shows it (which scrolls it where the
  // plane is larger), and the note: made with the window, from the program's table.
  let plane = null, surface = null, note = null;
  let module = null, ended = false;
  // The menu bar, which the program fills at start (Module.page.menu, menuItem; menubar.js).
  const menuBar = window.pondrelMenuBar(byId("MenuBar"), {
    state(command) {
      const state = module._pondrel_command_state(command);
      return {enabled: (state & 1) !== 0, checked: (state & 2) !== 0};
    },
    run: command => handle("command", command),
    menuOfKey: event => module._pondrel_menu_key(...keyArguments(event, 0)),
    caption: (element, text) => showCaption(element, text),
    // A box the focus was lent from is left once it goes on from the menu bar to another control;
    // the note is left as the focus arrives there (below).
    leave(element) { if (element?.tagName === "INPUT" && form.contains(element)) handle("control_exit", controlNumber(element)); },
    home: byId("FormMain"),
  });
  // A pupil may leave while the page is still loading: the loads it gives up then fail, which is
  // nothing to report. The browser stops them after this event and before the page hides.
  let leaving = false;
  addEventListener("beforeunload", () => { leaving = true; });
  addEventListener("pageshow", () => { leaving = false; });
  const report = (...what) => { if (!leaving) console.error(...what); };
  // The faces load now, while the module compiles, rather than at the first layout that uses
  // them, in the middle of the start. A face that fails leaves its text in the fallback face;
  // the program starts all the same.
  const facesIn = Promise.all([...document.fonts].map(face => face.load().catch(() => null)));
  // The picture's faces, read while the module compiles: FreeType draws with each file's bytes,
  // and the page's text takes the letters they hold from the same bytes, so that the file is
  // fetched once for both.
  const pictureFaces = Promise.all(assets.faces.filter(f => f.ttf).map(async face => {
    const bytes = await fileBytes(face.ttf);
    const letters = new FontFace(face.family, bytes, {unicodeRange: face.ttfRange});
    document.fonts.add(letters);
    await letters.load().catch(() => null);
    return [face, bytes];
  }));
  pictureFaces.catch(() => {});  // heard by the start, which waits for the module first

  // A file inlined in the page that stands alone: gzip in base64.
  async function inlined(base64) {
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  async function fileBytes(path) {
    if (assets.fonts[path]) return inlined(assets.fonts[path]);
    const response = await fetch(path);
    if (!response.ok) throw new Error(`${path}: ${response.status}`);
    return new Uint8Array(await response.arrayBuffer());
  }

  // ---- The window's elements, by the program's control numbers.
  const controls = [];
  let design = null;
  let pointer = null;             // the picture's pixel under the pointer
  let dirty = false;              // the picture has changed where the canvas does not show it yet
  // Boxes the program wrote, to be shown from the start of their text once the handler is
  // through. A box without the focus shows its new text from the start by itself; the one with
  // the focus keeps its caret at the end of the new text, and is moved, once, to the start.
  const unscrolled = new Set();
  function showFromStart() {
    const focused = document.activeElement;
    if (unscrolled.has(focused)) {
      focused.setSelectionRange?.(0, 0);
      focused.scrollLeft = 0;
      focused.scrollTop = 0;
    }
    unscrolled.clear();
  }
  const errors = [];              // messages waiting for the error box

  // A text of many lines (the note), exactly as the program wrote it: the runs of lines it names
  // as pictures in text (the formula, the close box) are blocks of their own, which are never
  // wrapped; the lines between them wrap at the note's width.
  const pictures = new Map();     // element → [[first line, count], …]
  function showLines(element, text) {
    const lines = text.split("\n");
    element.textContent = "";
    let prose = "";
    for (let i = 0; i < lines.length;) {
      const run = pictures.get(element).find(([first]) => first === i);
      const count = run ? run[1] : 1;
      const part = lines.slice(i, i + count).join("\n") + (i + count < lines.length ? "\n" : "");
      i += count;
      if (!run) { prose += part; continue; }
      if (prose) element.append(prose);
      prose = "";
      const picture = document.createElement("div");
      picture.className = "whole";
      picture.textContent = part;
      element.append(picture);
    }
    if (prose) element.append(prose);
  }

  // A caption with "&" before the letter that is drawn underlined.
  function showCaption(element, text) {
    element.dataset.caption = text;
    const label = element.tagName === "BUTTON" ? element : element.querySelector(".caption");
    label.textContent = "";
    for (let i = 0; i < text.length; ++i) {
      if (text[i] === "&" && i + 1 < text.length) {
        ++i;
        if (text[i] !== "&") { const u = document.createElement("u"); u.textContent = text[i]; label.append(u); continue; }
      }
      label.append(text[i]);
    }
  }

  // The element the program places: for the plane, the part of the window it lies in.
  const placed = element => element === plane ? surface : element;
  // How far inside its outer corner a control's children are measured from in the page's style:
  // a bevelled panel's border; the program measures from the corner itself.
  const insetOf = parent => parent.classList.contains("panel") && !parent.classList.contains("flat") ? design.bevel : 0;

  // A control of the kind, in its parent's element: a panel with its caption, a box, a button
  // that runs its command, the note, the plane in its part; whether a click on it does something.
  function make(name, kind, parent, command, bevel, clicks) {
    let element;
    if (kind === "panel") {
      element = document.createElement("div");
      const caption = document.createElement("span");
      caption.className = "caption";
      caption.setAttribute("aria-hidden", "true");
      element.append(caption);
      if (!bevel) element.classList.add("flat");
    } else if (kind === "box") {
      element = document.createElement("input");
      element.type = "text";
      // A decimal keypad, with its minus sign, on Android and on an iPad (whose keyboard opens
      // at its numbers); an iPhone's decimal pad has no minus sign, so there the keyboard opens
      // as for text, from which every sign and letter the boxes accept can be typed.
      element.inputMode = /iPhone|iPod/.test(navigator.userAgent) ? "text" : "decimal";
      element.autocomplete = "off";
      element.setAttribute("autocapitalize", "off");
      element.spellcheck = false;
    } else if (kind === "button") {
      element = document.createElement("button");
      element.type = "button";
      if (command) element.dataset.command = command;
    } else if (kind === "note") {
      element = note = document.createElement("div");
      element.tabIndex = 0;
      element.setAttribute("role", "textbox");
      element.setAttribute("aria-multiline", "true");
      element.setAttribute("aria-readonly", "true");
      listenToNote();
    } else if (kind === "plane") {
      element = plane = document.createElement("canvas");
      element.setAttribute("role", "img");
      // The program gives it the focus (a press while no control has it), never the browser.
      element.tabIndex = -1;
      surface = document.createElement("div");
      surface.className = "part";
      surface.append(plane);
      listenToPlane();
    }
    element.id = name;
    element.classList.add(kind);
    if (clicks) element.dataset.clicks = "true";
    (parent === plane ? surface : parent).append(placed(element));
    return element;
  }

  const page = {
    // The window itself is the form, which the page holds; every control is made anew.
    control(id, name, kind, parent, command, bevel, clicks) {
      controls[id] = id === parent ? byId(name) : make(name, kind, controls[parent], command, bevel, clicks);
    },
    design(minimumWidth, minimumHeight, bevel, title) {
      design = {bevel};
      Object.assign(form.style, {minWidth: minimumWidth + "px", minHeight: minimumHeight + "px"});
      form.style.setProperty("--bevel", bevel + "px");
      byId("ErrorTitle").textContent = title;
    },
    place(id, left, top, width, height) {
      const element = controls[id], box = placed(element), inset = insetOf(box.parentElement);
      Object.assign(box.style, {left: left - inset + "px", top: top - inset + "px", width: width + "px", height: height + "px"});
      // A panel's caption is centred in it, between its borders.
      if (element.classList.contains("panel")) element.style.lineHeight = height - 2 * insetOf(element) + "px";
      // The note as first placed is its designed size; made smaller for a small view, its text
      // scrolls inside it.
      if (element === note) {
        element.dataset.designed ??= [width, height].join();
        const [w, h] = element.dataset.designed.split(",").map(Number);
        element.classList.toggle("scrolls", width < w || height < h);
      }
    },
    look(id, colour, background, family, pixels, bold) {
      const face = assets.faces.find(f => f.desktop === family);
      Object.assign(controls[id].style, {
        color: colour, fontFamily: `"${face ? face.family : family}"`, fontSize: pixels + "px",
        fontWeight: bold ? "bold" : "normal"});
      if (background) controls[id].style.backgroundColor = background;
    },
    tipBelow(id) { controls[id].dataset.tipBelow = "true"; },
    name(id, name) { controls[id].setAttribute("aria-label", name); },
    tab(id, index) { controls[id].tabIndex = index; },
    text(id) {
      const element = controls[id];
      if (pictures.has(element)) return element.textContent;
      return "value" in element && element.tagName !== "BUTTON" ? element.value : element.dataset.caption || "";
    },
    setText(id, text) {
      const element = controls[id];
      if (pictures.has(element)) showLines(element, text);
      else if ("value" in element && element.tagName !== "BUTTON") {
        element.value = text;
        unscrolled.add(element);
      } else showCaption(element, text);
    },
    keepWhole(id, first, count) {
      if (!pictures.has(controls[id])) pictures.set(controls[id], []);
      pictures.get(controls[id]).push([first, count]);
    },
    readOnly(id) { controls[id].readOnly = true; },
    enabled: id => !controls[id].disabled,
    setEnabled(id, on) { if ("disabled" in controls[id]) controls[id].disabled = !on; },
    // Shown with its row: a box in the hidden G row is hidden too.
    visible: id => !controls[id].closest("[hidden]"),
    setVisible(id, on) {
      const element = controls[id];
      if (!on && element.contains(document.activeElement)) form.focus();
      element.hidden = !on;
    },
    focused: id => controls[id] === form ? !controls.some((c, i) => i && c === document.activeElement)
                                         : document.activeElement === controls[id],
    // Focused anew where it has the focus already: Chromium leaves a box that a closing dialog gave
    // the focus back to deaf to the keys, though it is the active element, until it is focused
    // again.
    setFocus(id) {
      const element = controls[id];
      if (element === document.activeElement) element.blur();
      element.focus({preventScroll: true});
    },
    selectAll(id) {
      const box = controls[id];
      unscrolled.delete(box);
      box.select();
      box.scrollLeft = 0;
    },
    // The focus mark: where it sits, and from when on the focused control shows it (page.css).
    focusMark(inset, noteInset) {
      const style = form.style;
      style.setProperty("--mark-inset", inset + "px");
      style.setProperty("--note-mark-inset", noteInset + "px");
    },
    showFocusMark() { form.classList.add("marks"); },
    setToolTip(id, text) {
      if (text) controls[id].title = text; else controls[id].removeAttribute("title");
      // Where nothing hovers (a touch screen), the line below the window shows why Go is off.
      if (controls[id].dataset.tipBelow) byId("GoWhy").textContent = text;
    },
    // Held in an element of its own, out of sight, that the control names as its description, which
    // every engine's screen readers hear (the aria-description attribute is newer than some of
    // them); a live region too, so that a change is said as it comes (a vertex moved by an arrow
    // key, a stage stepped to), where a hidden element would be silent.
    setDescription(id, text) {
      const element = controls[id], said = element.id + "Description";
      let description = byId(said);
      if (!description) {
        description = document.createElement("span");
        Object.assign(description, {id: said, className: "said"});
        description.setAttribute("aria-live", "polite");
        element.after(description);
      }
      description.textContent = text;
      if (text) element.setAttribute("aria-describedby", said); else element.removeAttribute("aria-describedby");
    },
    // A control is where the program placed it, read without laying the page out in the middle of
    // a handler (and, like the desktop's geometry, also while it is hidden).
    bounds(id) {
      const box = placed(controls[id]), inset = insetOf(box.parentElement), style = box.style;
      const [left, top, width, height] = [style.left, style.top, style.width, style.height].map(v => Math.round(parseFloat(v) || 0));
      return [left + inset, top + inset, width, height];
    },
    move(id, left, top) {
      const box = placed(controls[id]), inset = insetOf(box.parentElement);
      Object.assign(box.style, {left: left - inset + "px", top: top - inset + "px"});
    },
    // The room inside the plane's part as the page lays it out, less its scroll bars.
    planeRoom: () => [surface.clientWidth, surface.clientHeight],
    changed() { dirty = true; },
    pointer: () => pointer,
    showError(text) { errors.push(text); },
    copyPicture() { copyPicture(); },
    savePicture() { savePicture(); },
    copyLink(query) { copyLink(query); },
    menu: (...table) => menuBar.menu(...table),
    menuItem: (...table) => menuBar.menuItem(...table),
    // The presentation view: the window over the whole view at once, and the whole screen where
    // the browser grants it (WebKitGTK's MiniBrowser refuses it: the view is what it fills).
    fullScreen(on) {
      document.body.classList.toggle("presenting", on);
      if (on && !document.fullscreenElement) form.requestFullscreen?.().catch(error => console.info(error.message));
      if (!on && document.fullscreenElement) document.exitFullscreen().catch(error => console.info(error.message));
    },
    chooseFigureFile() { figureInput.click(); },
    showLinkCode(query) { showLinkCode(query); },
    // The animation's next frame at the display's refresh, once however often it is asked for.
    requestFrame() {
      if (framePending) return;
      framePending = true;
      requestAnimationFrame(time => { framePending = false; handle("animation_frame", time); });
    },
    saveFigureFile(text, name, type) { download(new Blob([text], {type}), name); },
    close() {
      ended = true;
      window.close();
      // A tab the page did not open stays: the program ends visibly and offers a new start.
      setTimeout(() => { form.hidden = true; byId("Ended").hidden = false; byId("Restart").focus(); }, 50);
    },
  };

  // ---- The picture: the module's pixels, put on the canvas where they changed.
  let view = null;
  // The plane's size is the picture's, that of the canvas element. Its bitmap is kept a little
  // larger and shown from its top-left corner at one pixel a pixel (object-fit: none), because a
  // browser takes a tenth of a second and more to give a 4K canvas a bitmap of a new size: the
  // bitmap is made again only when the plane outgrows it, or shrinks by more than a step of slack.
  const planeSize = () => view ? [view.width, view.height] : [0, 0];
  const SLACK = 128;
  const roomFor = (size, room) => size > room || size + 2 * SLACK <= room ? Math.ceil(size / SLACK) * SLACK : room;
  function fitCanvas(width, height) {
    Object.assign(plane.style, {width: width + "px", height: height + "px"});
    const roomWidth = roomFor(width, plane.width), roomHeight = roomFor(height, plane.height);
    if (roomWidth !== plane.width || roomHeight !== plane.height) Object.assign(plane, {width: roomWidth, height: roomHeight});
  }
  // Each changed part apart, as the program reports them: a caption along an edge and the figure
  // in the middle cost what they cover, not the room between them.
  function flush() {
    if (!dirty || !module) return;
    dirty = false;
    module._pondrel_paint();
    const answer = module._pondrel_picture();
    const [address, width, height, count] = new Int32Array(module.HEAPU8.buffer, answer, 4);
    if (width === 0) return;
    const resized = !view || view.width !== width || view.height !== height;
    if (resized) fitCanvas(width, height);
    if (resized || view.data.buffer !== module.HEAPU8.buffer || view.address !== address) {
      view = new ImageData(new Uint8ClampedArray(module.HEAPU8.buffer, address, width * height * 4), width, height);
      view.address = address;
    }
    const parts = new Int32Array(module.HEAPU8.buffer, answer + 16, 4 * count);
    const context = plane.getContext("2d");
    for (let i = 0; i < parts.length; i += 4) {
      const left = Math.max(0, parts[i]), top = Math.max(0, parts[i + 1]);
      const right = Math.min(width, parts[i + 2]), bottom = Math.min(height, parts[i + 3]);
      if (right > left && bottom > top) context.putImageData(view, 0, 0, left, top, right - left, bottom - top);
    }
  }

  // Runs one handler, then shows what it drew and the error it raised, if any. A handler that
  // moves the focus makes the browser report it at once, in the middle of the handler: the
  // program answers that report itself, and the page shows the outcome once, at the end.
  let depth = 0, framePending = false;
  function handle(name, ...args) {
    if (!module || ended || (errorBox.open && !depth)) return undefined;
    ++depth;
    let answer;
    try { answer = module["_pondrel_" + name](...args); } finally { --depth; }
    if (depth) return answer;
    showFromStart();
    flush();
    updateLink();
    if (name !== "plane_view" && note && !note.hidden) keepInView();
    if (errors.length) showError();
    return answer;
  }

  function showError() {
    byId("ErrorText").textContent = errors.shift();
    errorBox.showModal();
    byId("ErrorOk").focus();
  }
  // The program puts the focus where the pupil goes on (the box to mend); a change of size while
  // the box was open was put off, and the plane follows the page now. OK (a click, Enter or
  // Space) closes the box and hands over at once, before the next key: the box's close event
  // comes a task later.
  function errorClosed() {
    handle("error_closed");
    if (errorBox.open) return;
    if (errors.length) showError(); else followSize();
  }
  errorBox.querySelector("form").addEventListener("submit", event => {
    event.preventDefault();
    errorBox.close();
    errorClosed();
  });
  errorBox.addEventListener("close", () => { if (!errorBox.open) errorClosed(); });
  errorBox.addEventListener("cancel", event => event.preventDefault());  // Esc closes it too, as OK

  // ---- Events.
  function pixel(event) {
    const r = plane.getBoundingClientRect();
    return [Math.floor(event.clientX - r.left), Math.floor(event.clientY - r.top)];
  }
  // A mouse's press places the vertex; while its button stays down the vertex follows the
  // pointer, which the plane keeps captured, until it comes up. Fingers are the program's to read
  // (program/Touch.h): each is handed over as it comes down, moves, lifts, or is taken by the
  // browser for a pan of a plane larger than its view.
  let press = null;               // the mouse's pointer pressed on the plane
  const isFinger = event => event.pointerType === "touch";
  function listenToPlane() {
    plane.addEventListener("pointermove", event => {
      pointer = pixel(event);
      if (isFinger(event)) handle("touch_move", event.pointerId, ...pointer);
      else if (press === event.pointerId) handle("mouse_drag", ...pointer);
      else handle("mouse_move", ...pointer);
    });
    plane.addEventListener("pointerleave", () => { pointer = null; });
    // A press on the plane leaves the focus where it is, as the desktop's surface does: the
    // mouse's is kept from the browser. A finger's is not, for Firefox then hides every other
    // finger from the page: the mouse's press the browser makes of a tap is kept from it instead.
    plane.addEventListener("mousedown", event => event.preventDefault());
    plane.addEventListener("pointerdown", event => {
      if (!isFinger(event)) event.preventDefault();
      try { plane.setPointerCapture(event.pointerId); } catch { /* a pointer already gone */ }
      pointer = pixel(event);
      if (isFinger(event)) {
        handle("touch_down", event.pointerId, ...pointer);
        return;
      }
      if (press !== null) return;
      press = event.pointerId;
      handle("mouse_move", ...pointer);
      handle("mouse_down", ...pointer);
    });
    plane.addEventListener("pointerup", event => {
      if (isFinger(event)) {
        pointer = pixel(event);
        handle("touch_up", event.pointerId, ...pointer, event.timeStamp);
      } else if (press === event.pointerId) {
        press = null;
        handle("mouse_up");
      }
    });
    plane.addEventListener("pointercancel", event => {
      if (isFinger(event)) handle("touch_cancel", event.pointerId);
      else if (press === event.pointerId) {
        press = null;
        handle("mouse_up");
      }
    });
    plane.addEventListener("contextmenu", event => event.preventDefault());
    // The wheel the program takes (with Ctrl: the plane's zoom about the pointer) is kept from
    // the browser's zoom and scrolling; a notch is 100 pixels or 3 lines, as browsers turn it.
    plane.addEventListener("wheel", event => {
      if (!module || !module._pondrel_takes_wheel(event.ctrlKey)) return;
      event.preventDefault();
      const notches = -event.deltaY / (event.deltaMode === 0 ? 100 : event.deltaMode === 1 ? 3 : 1);
      handle("wheel", ...pixel(event), notches);
    }, {passive: false});
    // The press above does the work; a click listener marks the plane as answering taps, so that
    // the browser's touch adjustment never moves a tap on the plane to the note or a box nearby.
    plane.addEventListener("click", event => event.preventDefault());
    surface.addEventListener("scroll", keepInView, {passive: true});
    new ResizeObserver(followSize).observe(surface);
  }

  const controlNumber = element => controls.indexOf(element);
  // A finger may be scrolling a note made smaller than its text: its tap (the click) is its
  // click.
  let noteTouched = false;
  function listenToNote() {
    note.addEventListener("pointerdown", event => {
      noteTouched = event.pointerType === "touch";
      if (noteTouched) return;
      event.preventDefault();
      handle("control_click", controlNumber(note));
    });
    note.addEventListener("click", () => { if (noteTouched) handle("control_click", controlNumber(note)); });
    // As for the boxes below: the page losing the focus (another tab or program) is no exit.
    note.addEventListener("blur", event => {
      if (document.hasFocus() && !menuBar.owns(event.relatedTarget)) handle("control_exit", controlNumber(note));
    });
  }
  // While its window is behind another, Firefox moves the focus without a blur: when the page
  // finished loading there, the click into a box that brings the window forward brings only the
  // focus arriving at the box. Focus arriving at another control while the note shows is the
  // note's exit all the same; moves the program makes itself (depth) it sees to itself. The focus
  // coming back from the error box comes from no control of the window (the note shown by Help
  // from a box that could not be read never had it). The menu bar is no control of the window: the
  // note lent the focus to it is left once the focus goes on from there to a control.
  document.addEventListener("focusin", event => {
    if (!depth && note && !note.hidden && event.target !== note && event.target !== form && document.hasFocus()
        && !errorBox.contains(event.relatedTarget) && !menuBar.owns(event.target))
      handle("control_exit", controlNumber(note));
  });

  // A press on a panel that a click does something on (a row's) is its click; the boxes in it
  // take their own presses.
  form.addEventListener("pointerdown", event => {
    const panel = event.target.closest(".panel[data-clicks]");
    if (!panel || event.target.tagName === "INPUT") return;
    event.preventDefault();
    handle("control_click", controlNumber(panel));
  });

  // A coordinate box that loses the focus to another control of the window re-reads the
  // figure; the page losing the focus (another tab, another window) is no such change, nor is the
  // menu bar taking it for a while (menuBar.leave).
  form.addEventListener("focusout", event => {
    if (event.target.tagName === "INPUT" && document.hasFocus() && !menuBar.owns(event.relatedTarget))
      handle("control_exit", controlNumber(event.target));
  });

  // A press on a button gives it the focus, as on the desktop, so that the box left is read
  // before the button acts (a Mac's browsers leave the focus where it was); a press on a
  // disabled one leaves the focus where it is. The browser's own focusing is kept out: after
  // an error box opened by the box's exit it would take the focus from the box's OK.
  document.addEventListener("pointerdown", event => {
    const button = event.target.closest?.("#FormMain button");
    if (!button) return;
    event.preventDefault();
    if (!button.disabled) button.focus({preventScroll: true});
  }, true);
  // A button's click runs its command; the buttons are made with the window, their clicks heard
  // on the form.
  form.addEventListener("click", event => {
    const button = event.target.closest("button");
    if (button?.dataset.command) handle("command", Number(button.dataset.command));
  });

  // Every key goes to the program first (Tab, the accelerators, Enter and Space on a button);
  // a key it takes is kept from the browser, so that it neither types nor clicks.
  // The kinds of keys by TKey's numbers (program/Keys.h): any other key that types a character is
  // 3, any other at all 4.
  const keyKinds = {Tab: 0, Enter: 1, " ": 2, Escape: 5, PageUp: 6, PageDown: 7,
                    ArrowLeft: 8, ArrowRight: 9, ArrowUp: 10, ArrowDown: 11};
  function keyArguments(event, released) {
    // WebKitGTK names Shift+Tab's key "Unidentified"; its place on the keyboard is still Tab's.
    const name = event.code === "Tab" ? "Tab" : event.key;
    const kind = name in keyKinds ? keyKinds[name] : [...name].length === 1 ? 3 : 4;
    const letter = /^Key[A-Z]$/.test(event.code) ? event.code.charCodeAt(3) : 0;
    // A function key by its place, F9 as 9.
    const functionKey = /^F([1-9]|1[0-2])$/.test(event.code) ? Number(event.code.slice(1)) : 0;
    // A sign or digit by the character it types, the keypad's too.
    const sign = /^[-+=0-9]$/.test(event.key) ? event.key.charCodeAt(0) : 0;
    const flags = event.altKey | event.ctrlKey << 1 | event.shiftKey << 2 | event.metaKey << 3 | released << 4
                  | event.repeat << 5 | functionKey << 8 | sign << 16;
    return [kind, letter, flags];
  }
  for (const [type, released] of [["keydown", 0], ["keyup", 1]]) {
    document.addEventListener(type, event => {
      if (!module || ended || errorBox.open || linkCode.open || event.isComposing) return;
      // The page's own links beside the menu bar keep the browser's keys; the menu bar takes its own.
      if (event.target.closest?.("footer") || menuBar.owns(event.target)) return;
      const key = keyArguments(event, released);
      if (!module._pondrel_takes_key(...key)) {
        // Alt with a menu's letter, which the program leaves to the menu bar, is kept from the
        // browser's own menus.
        const menu = released ? -1 : module._pondrel_menu_key(...key);
        if (menu >= 0) {
          event.preventDefault();
          menuBar.open(menu);
        }
        return;
      }
      event.preventDefault();
      handle("key", ...key);
    });
  }
  // ---- For the classroom: the picture copied and saved, and a link to the figure.
  // The plane's part of the canvas's bitmap: the picture the window shows.
  function pictureBlob() {
    const picture = document.createElement("canvas");
    [picture.width, picture.height] = planeSize();
    picture.getContext("2d").drawImage(plane, 0, 0);
    return new Promise(resolve => picture.toBlob(resolve, "image/png"));
  }
  async function copyPicture() {
    try {
      await navigator.clipboard.write([new ClipboardItem({"image/png": pictureBlob()})]);
    } catch (error) {
      console.warn("The picture was not copied:", error.message);
    }
  }
  function download(blob, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }
  async function savePicture() { download(await pictureBlob(), "pondrel.png"); }
  // The figure's address: this page's own, with the program's query for the figure shown. Once the
  // figure the address asked for is open, the address follows the figure, so that a reload, a
  // bookmark or the address shared opens it again, without an entry in the history for each edit
  // (Back still leaves the page). A page opened from a disk may be refused the change.
  const figureAddress = query => location.href.split(/[?#]/)[0] + "?" + query;
  let addressFollows = false;
  function updateLink() {
    if (!module) return;
    const address = figureAddress(module.UTF8ToString(module._pondrel_figure_query()));
    byId("FigureLink").href = address;
    if (!addressFollows || address === location.href) return;
    try { history.replaceState(history.state, "", address); } catch (error) { addressFollows = false; }
  }
  async function copyLink(query) {
    try { await navigator.clipboard.writeText(figureAddress(query)); } catch (error) { console.warn(error.message); }
  }

  // The figure in the address, as on the desktop's command line: ?vertices=0,0+4,0+4,2+0,4&go,
  // &stage=N, &average and &exact, each item as the browser decodes it, handed over whole
  // (program/GivenFigure.h). What the program refuses shows in the error box.
  // Bytes in the module's memory, with their length, for the program; freed by the caller.
  const inMemory = bytes => {
    const address = module._malloc(bytes.length + 1);
    module.HEAPU8.set(bytes, address);
    module.HEAPU8[address + bytes.length] = 0;
    return [address, bytes.length];
  };
  const utf8 = text => inMemory(new TextEncoder().encode(text));
  function figureFromAddress() {
    for (const [name, value] of new URLSearchParams(location.search)) {
      const [n, v] = [utf8(name), utf8(value)];
      module._pondrel_address_item(...n, ...v);
      module._free(n[0]);
      module._free(v[0]);
    }
    addressFollows = true;
    handle("open_address");
  }

  // ---- The figure's address as a QR code, large over the plane, so that a tablet at the back of
  // the room opens the figure: Nayuki's encoder in the module (web/LinkCode.cpp), each module a
  // square of whole pixels inside the code's quiet zone. Esc or a click closes it.
  const QUIET = 4;
  const linkCode = Object.assign(document.createElement("dialog"), {id: "LinkCode"});
  linkCode.setAttribute("aria-label", "この図へのリンクのQRコード");
  const codeCanvas = document.createElement("canvas");
  linkCode.append(codeCanvas);
  document.body.append(linkCode);
  linkCode.addEventListener("click", () => linkCode.close());
  function showLinkCode(query) {
    const address = figureAddress(query), text = utf8(address);
    const answer = module._pondrel_link_code(...text);
    module._free(text[0]);
    const size = module.HEAP32[answer >> 2];
    if (!size) return console.warn("The address is too long for a QR code:", address.length, "bytes");
    const modules = new Int32Array(module.HEAPU8.buffer, answer + 4, size * size);
    // As large as the plane in view allows, in whole pixels a module.
    const view = surface.getBoundingClientRect();
    const room = Math.min(Math.min(view.width, innerWidth), Math.min(view.height, innerHeight)) * 0.9;
    const scale = Math.max(2, Math.floor(room / (size + 2 * QUIET)));
    codeCanvas.width = codeCanvas.height = (size + 2 * QUIET) * scale;
    const context = codeCanvas.getContext("2d");
    context.fillStyle = "#fff";
    context.fillRect(0, 0, codeCanvas.width, codeCanvas.height);
    context.fillStyle = "#000";
    for (let y = 0; y < size; ++y)
      for (let x = 0; x < size; ++x)
        if (modules[y * size + x]) context.fillRect((x + QUIET) * scale, (y + QUIET) * scale, scale, scale);
    linkCode.dataset.address = address;
    linkCode.showModal();
  }

  // ---- Figure files (program/FigureFile.h): 開く picks one, 保存 downloads it, and one dropped on
  // the page opens. Only as many bytes as a figure file can have are read, and one more: a film
  // chosen by mistake is refused as too large without being read whole.
  const figureInput = Object.assign(document.createElement("input"), {type: "file", hidden: true,
                                                                     accept: ".pondrel,application/x-pondrel"});
  document.body.append(figureInput);
  async function openFigureFile(file) {
    let bytes = null;
    try {
      bytes = new Uint8Array(await file.slice(0, module._pondrel_figure_file_largest() + 1).arrayBuffer());
    } catch (error) {
      console.warn("The file was not read:", error.message);
    }
    const name = utf8(file.name), read = inMemory(bytes || new Uint8Array());
    handle("figure_file", name[0], read[0], read[1], bytes ? 1 : 0);
    module._free(name[0]);
    module._free(read[0]);
  }
  figureInput.addEventListener("change", () => {
    const file = figureInput.files[0];
    figureInput.value = "";
    if (file && module) openFigureFile(file);
  });
  const carriesFiles = event => event.dataTransfer?.types.includes("Files");
  document.addEventListener("dragover", event => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = "copy";
  });
  document.addEventListener("drop", event => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    if (event.dataTransfer.files.length && module && !ended && !errorBox.open) openFigureFile(event.dataTransfer.files[0]);
  });

  // ---- The window follows the page's size, as the desktop's follows its window: the program
  // lays it out for the form's size (program/Layout.h), and the plane fills the room in its part
  // of the window, never smaller than the program's smallest plane: a smaller part shows some of
  // it and scrolls (and pans under a finger), the origin in the middle of the view at first.
  // The form's size in whole pixels, within its edges.
  const clientSize = () => {
    const r = form.getBoundingClientRect();
    return [Math.floor(r.width), Math.floor(r.height)];
  };
  let centredFor = "";
  function followSize() {
    // Until the program has made the window, there is nothing to lay out.
    if (!module || ended || !surface) return;
    handle("resize", ...clientSize());
    const [width, height] = planeSize();
    if (centredFor !== `${width}×${height}`) {
      centredFor = `${width}×${height}`;
      surface.scrollLeft = (width - surface.clientWidth) / 2;
      surface.scrollTop = (height - surface.clientHeight) / 2;
    }
    pannable();
    keepInView();
  }
  // A finger pans the plane, or the page, only where there is more of it than the screen shows;
  // otherwise its moves over the plane are the pointer's, as a mouse's are.
  function pannable() {
    const page = document.documentElement;
    surface.classList.toggle("pans", surface.scrollWidth > surface.clientWidth || surface.scrollHeight > surface.clientHeight
                                     || page.scrollWidth > page.clientWidth || page.scrollHeight > page.clientHeight);
  }

  // The part of the plane in view: the surface's inside, less what the page has scrolled away,
  // in the plane's pixels.
  function planeView() {
    const page = document.documentElement, box = surface.getBoundingClientRect(), at = plane.getBoundingClientRect();
    const left = Math.max(box.left + surface.clientLeft, 0), top = Math.max(box.top + surface.clientTop, 0);
    const right = Math.min(box.left + surface.clientLeft + surface.clientWidth, page.clientWidth);
    const bottom = Math.min(box.top + surface.clientTop + surface.clientHeight, page.clientHeight);
    const l = Math.ceil(left - at.left), t = Math.ceil(top - at.top);
    return [l, t, Math.max(0, Math.floor(right - at.left) - l), Math.max(0, Math.floor(bottom - at.top) - t)];
  }
  // The program keeps the note within it whenever it shows, and the captions on the plane
  // always: it hears of each new part in view, and of the part in view whenever the note shows.
  let viewTold = "";
  function keepInView() {
    // Under the error box the program hears nothing; the box's closing follows the page's size.
    if (!module || ended || errorBox.open || !surface) return;
    const view = planeView();
    if (note.hidden && view.join() === viewTold) return;
    viewTold = view.join();
    handle("plane_view", ...view);
  }
  addEventListener("scroll", keepInView, {passive: true});
  // The browser's Esc leaves its full screen without a key for the page: the presentation ends.
  document.addEventListener("fullscreenchange", () => {
    if (!document.fullscreenElement && document.body.classList.contains("presenting")) handle("full_screen_left");
  });
  new ResizeObserver(followSize).observe(form);
  new ResizeObserver(followSize).observe(document.documentElement);

  byId("Restart").addEventListener("click", () => location.reload());

  async function start() {
    const quiet = {printErr: text => { if (!leaving) console.warn(text); }};
    module = await createPondrel(assets.wasm ? {...quiet, wasmBinary: await inlined(assets.wasm)} : quiet);
    for (const [face, bytes] of await pictureFaces) {
      const family = module._malloc(face.desktop.length * 3 + 1), buffer = module._malloc(bytes.length);
      module.stringToUTF8(face.desktop, family, face.desktop.length * 3 + 1);
      module.HEAPU8.set(bytes, buffer);
      module._pondrel_add_face(family, buffer, bytes.length);
      module._free(family);
      module._free(buffer);
    }
    await facesIn;
    module.page = page;
    handle("start", ...clientSize());
    module._pondrel_menu_bar();
    followSize();
    // The first of the tab order (the note) holds the focus when the window first shows.
    controls.find(control => control?.tabIndex === 1).focus({preventScroll: true});
    figureFromAddress();
    document.body.dataset.ready = "true";
    // The first picture is on the canvas and the boxes take input: what the benchmark times.
    performance.mark("pondrel-ready");
  }

  if ("serviceWorker" in navigator && location.protocol.startsWith("http"))
    navigator.serviceWorker.register("sw.js").catch(error => report("The service worker was not registered:", error));
  start().catch(report);
})();
