// The menu bar above the window, as the WAI-ARIA menubar pattern has it, made from the program's
// table of menus and commands (web/MenuBar.cpp hands it over, menu by menu and item by item): a
// role="menubar" of menus, each a role="menu" of items, a switch's a menuitemcheckbox. As a menu
// opens, each item shows whether its command can run now (aria-disabled) and whether a switch is
// on (aria-checked), as the program says. The keys, as on the desktop: Alt with a menu's letter
// (which the program leaves to the menu bar) opens that menu, the arrows move over the items that
// can run and to the menus beside it, Home and End go to the first and last, Enter and Space run
// the active item and an item's letter that item, Escape closes the menu; a click or a tap opens
// a menu and runs an item. Closing gives the focus back where it was before the menu opened, and
// an item runs after that, as a desktop's menu runs it.
"use strict";

// `program` answers for the page: state(command) → {enabled, checked}; run(command); menuOfKey(event)
// → the menu an Alt key opens or -1; caption(element, text) shows a caption with its letter
// underlined; leave(element), for a control the focus was lent from when it goes on from the menu
// bar to another control; home, the element that holds the focus when no control does.
window.pondrelMenuBar = (bar, program) => {
  const menus = [];               // each: {title, list, items: [{element, command, letter}]}
  let open = -1;
  let returnTo = null;            // where the focus was before the menu bar took it

  const element = (tag, attributes, ...children) => {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
    made.append(...children);
    return made;
  };
  // An element's accessible name, held in a hidden element it names by aria-labelledby: the page's
  // controls alone carry aria-label, by which the pupils' roads and the page's tests find them.
  const named = (made, id, name) => {
    const label = element("span", {id: id + "-name", hidden: ""}, name);
    made.setAttribute("aria-labelledby", label.id);
    made.append(label);
  };
  const captioned = (made, text) => {
    const caption = element("span", {class: "caption", "aria-hidden": "true"});
    made.append(caption);
    program.caption(made, text);
  };

  function menu(index, id, caption, name) {
    const title = element("div", {role: "menuitem", id: "menu-" + id, class: "menu-title", tabindex: "-1",
                                  "aria-haspopup": "menu", "aria-expanded": "false"});
    named(title, title.id, name);
    captioned(title, caption);
    const list = element("div", {role: "menu", id: title.id + "-items", tabindex: "-1", hidden: "",
                                 "aria-labelledby": title.id + "-name"});
    title.setAttribute("aria-controls", list.id);
    bar.append(element("div", {role: "none", class: "menu-place"}, title, list));
    menus[index] = {title, list, items: []};
    title.addEventListener("pointerdown", event => {
      event.preventDefault();
      if (open === index) close(true); else show(index, false);
    });
    // A desktop's open menu follows the pointer along the bar.
    title.addEventListener("pointerenter", event => {
      if (event.pointerType === "mouse" && open >= 0 && open !== index) show(index, false);
    });
    list.addEventListener("pointerdown", event => event.preventDefault());
  }

  function menuItem(index, command, id, caption, name, key, separator, checkable, letter) {
    const {list, items} = menus[index];
    if (separator) list.append(element("div", {role: "separator"}));
    const item = element("div", {role: checkable ? "menuitemcheckbox" : "menuitem", id: "item-" + id, class: "menu-item",
                                 tabindex: "-1"});
    named(item, item.id, name);
    item.append(element("span", {class: "check", "aria-hidden": "true"}));
    captioned(item, caption);
    item.append(element("span", {class: "key", "aria-hidden": "true"}, key));
    if (key) item.setAttribute("aria-keyshortcuts", key.replace("Ctrl+", "Control+"));
    if (checkable) item.setAttribute("aria-checked", "false");
    list.append(item);
    const entry = {element: item, command, letter};
    items.push(entry);
    item.addEventListener("pointermove", event => {
      if (event.pointerType === "mouse" && canRun(entry)) item.focus({preventScroll: true});
    });
    item.addEventListener("click", () => run(entry));
  }

  const canRun = entry => entry.element.getAttribute("aria-disabled") !== "true";
  const active = () => menus[open]?.items.find(entry => entry.element === document.activeElement);

  // The menu opened, each item as the program says now; the first item that can run is active
  // when it was opened by a key.
  function show(index, first) {
    if (!bar.contains(document.activeElement)) returnTo = document.activeElement;
    if (open >= 0 && open !== index) hide();
    open = index;
    const {title, list, items} = menus[index];
    for (const entry of items) {
      const {enabled, checked} = program.state(entry.command);
      entry.element.setAttribute("aria-disabled", String(!enabled));
      if (entry.element.getAttribute("role") === "menuitemcheckbox") entry.element.setAttribute("aria-checked", String(checked));
    }
    title.setAttribute("aria-expanded", "true");
    list.hidden = false;
    fit(list);
    const target = first ? items.find(canRun)?.element : null;
    (target ?? list).focus({preventScroll: true});
  }

  // Within the screen, to its left edge at most, and scrolling where it is taller than the room
  // below the bar (a phone on its side).
  function fit(list) {
    list.style.left = "";
    list.style.maxHeight = "";
    const r = list.getBoundingClientRect(), page = document.documentElement;
    const over = r.right - page.clientWidth;
    if (over > 0) list.style.left = -Math.min(over, r.left) + "px";
    list.style.maxHeight = Math.max(page.clientHeight - r.top, 48) + "px";
  }

  function hide() {
    const {title, list} = menus[open];
    title.setAttribute("aria-expanded", "false");
    list.hidden = true;
    open = -1;
  }

  // Closed; with the focus given back where it was.
  function close(giveBack) {
    if (open < 0) return;
    const to = returnTo && document.contains(returnTo) && returnTo !== document.body ? returnTo : program.home;
    hide();
    if (giveBack) to.focus({preventScroll: true});
    returnTo = null;
  }

  function run(entry) {
    if (!entry || !canRun(entry)) return;
    close(true);
    program.run(entry.command);
  }

  // The next item that can run from the active one, round the ends: Home and End from outside them.
  function step(by, from) {
    const items = menus[open].items;
    let at = from ?? items.indexOf(active());
    if (at < 0 && by < 0) at = items.length;
    for (let i = 0; i < items.length; ++i) {
      at = ((at + by) % items.length + items.length) % items.length;
      if (canRun(items[at])) return items[at].element.focus({preventScroll: true});
    }
  }

  bar.addEventListener("keydown", event => {
    if (open < 0 || event.isComposing) return;
    event.preventDefault();
    const plain = !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;
    const items = menus[open].items;
    switch (plain || event.key === "Tab" ? event.key : "") {
      case "ArrowDown": return step(1);
      case "ArrowUp": return step(-1);
      case "Home": return step(1, -1);
      case "End": return step(-1, items.length);
      case "ArrowRight": return show((open + 1) % menus.length, true);
      case "ArrowLeft": return show((open + menus.length - 1) % menus.length, true);
      case "Enter": case " ": return run(active());
      case "Escape": case "Tab": return close(true);
    }
    const letter = /^Key[A-Z]$/.test(event.code) ? event.code[3] : "";
    const other = program.menuOfKey(event);
    if (other >= 0) show(other, true);
    else if (plain && letter) run(items.find(entry => entry.letter === letter));
  });
  // Alt let go after the key that opened the menu opens no browser's menu.
  bar.addEventListener("keyup", event => { if (event.key === "Alt") event.preventDefault(); });

  // Leaving the menu bar for another control, by a press elsewhere: the menu closes first and the
  // focus goes back, so that the control the press reaches takes it from there as from any other.
  addEventListener("pointerdown", event => { if (open >= 0 && !bar.contains(event.target)) close(true); }, true);
  // Any other way out to a control: the control the focus was lent from is left now. (The focus
  // going nowhere is a menu hidden under it, or the page losing it.)
  bar.addEventListener("focusout", event => {
    const to = event.relatedTarget;
    if (!to || !document.hasFocus() || bar.contains(to)) return;
    const from = returnTo;
    if (open >= 0) hide();
    returnTo = null;
    if (to !== from) program.leave(from);
  });

  return {
    menu, menuItem,
    // Opened by its key, its first item active.
    open: index => show(index, true),
    owns: target => !!target && bar.contains(target),
  };
};
