#!/usr/bin/node
// Plays the roads (*.road beside this file) in the browser edition, in one engine:
//
//   node play_browser.mjs chromium|firefox|webkit [ROAD …]     the roads named, or all of them
//   node play_browser.mjs chromium|firefox|webkit --first-visit
//   node play_browser.mjs firefox --loaded-behind
//   node play_browser.mjs firefox --left-loading
//
// The served folder (PONDREL_SITE, by default build-web/ of the checkout) is served on a free
// loopback port by this script, which also counts the requests it answers: --first-visit opens
// the page in a fresh profile, at the folder's address and at one with a figure, lets the
// service worker fill its cache, and fails when any file was asked for more than once, under
// whatever address. --loaded-behind loads the page in a window behind another
// and clicks into a box of it: the note must hide as the window comes forward. --left-loading
// leaves the page while it is loading, on a first visit and under the service worker, and fails
// when the page says anything on its console.
//
// Each road runs in a fresh browser with a fresh profile, at the window's design size (758 × 514
// CSS pixels, one device pixel each). Keys, clicks and taps are the driver's input actions: W3C
// WebDriver for Chromium (Debian's chromedriver) and WebKitGTK (WebKitWebDriver with its
// MiniBrowser, which needs a display: see with-x), WebDriver BiDi for Firefox (puppeteer-core).
// What the window shows is read from the page's elements, by their accessible names.
import {spawn} from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import {fileURLToPath} from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.env.PONDREL_SITE || path.join(here, "../../build-web"));
const VIEWPORT = {width: 758, height: 514};
// How long a line's checks may take to hold: a bound on a failure alone, generous for a machine
// busy with other tests, where a browser may take seconds to hand a key over.
const CHECK_SECONDS = 30;
// The module compiles in this time even on a busy machine: WebKitGTK took more than 30 s for
// pondrel.html, whose module and faces stand inline, while the whole suite ran beside it.
const READY_SECONDS = 90;
const ROAD_SECONDS = 180;

// ---- The roads, as tests/roads/README.md writes them.

class RoadError extends Error {}

const MODIFIERS = {Shift: "\uE008", Ctrl: "\uE009", Alt: "\uE00A"};
const KEYS = {Tab: "\uE004", Enter: "\uE007", Space: "\uE00D", Backspace: "\uE003", End: "\uE010", F2: "\uE032", F4: "\uE034",
              F8: "\uE038", F9: "\uE039", F5: "\uE035", Escape: "\uE00C", PageUp: "\uE00E", PageDown: "\uE00F", Home: "\uE011", Left: "\uE012", Up: "\uE013",
              Right: "\uE014", Down: "\uE015"};
// A drag moves the pointer in this many steps between its press and its release; so do a pinch's
// two fingers.
const DRAG_STEPS = 5;
// How soon and how near a tap after a tap is the second half of a double tap, as the program
// decides it (program/Design.h): taps in two lines of a road are apart.
const DESIGN = fs.readFileSync(path.join(here, "../../program/Design.h"), "utf8");
function designValue(name) {
  const found = new RegExp(`\\b${name} = (\\d+)`).exec(DESIGN);
  if (!found) throw new Error(`program/Design.h defines no ${name}`);
  return Number(found[1]);
}
const DOUBLE_TAP = {milliseconds: designValue("kDoubleTapMilliseconds"), distance: designValue("kDoubleTapDistance")};
// The engines whose driver touches with a finger; WebKitWebDriver presses with a mouse.
const TOUCHES = {chromium: true, firefox: true, webkit: false};

// A key name of the roads (Tab, Shift+Tab, Ctrl+A, Alt+G …) as the keys pressed, in order.
function chord(name) {
  const parts = name.split("+");
  const key = parts.pop();
  const held = parts.map(m => {
    if (!(m in MODIFIERS)) throw new RoadError(`unknown modifier ${m} in ${name}`);
    return MODIFIERS[m];
  });
  const pressed = KEYS[key] ?? (/^[A-Z]$/.test(key) && held.length ? key.toLowerCase() : null);
  if (!pressed) throw new RoadError(`unknown key ${name}`);
  return [...held, pressed];
}

function keyActions(chords) {
  const actions = [];
  for (const keys of chords) {
    for (const k of keys) actions.push({type: "keyDown", value: k});
    for (const k of [...keys].reverse()) actions.push({type: "keyUp", value: k});
  }
  return [{type: "key", id: "keyboard", actions}];
}

// type TEXT: its characters one by one, {Key} a key.
function typed(text) {
  const chords = [];
  for (let i = 0; i < text.length; ++i) {
    if (text[i] === "{") {
      const end = text.indexOf("}", i);
      if (end < 0) throw new RoadError(`unclosed { in ${text}`);
      chords.push(chord(text.slice(i + 1, end)));
      i = end;
    } else chords.push([text[i]]);
  }
  return chords;
}

function point(text) {
  const m = /^(-?\d+(?:\.\d+)?),(-?\d+(?:\.\d+)?)$/.exec(text);
  if (!m) throw new RoadError(`not a point X,Y: ${text}`);
  return [Number(m[1]), Number(m[2])];
}

function parseStep(text, first) {
  const [word, ...rest] = text.split(" ");
  const argument = rest.join(" ").trim();
  if (word === "open") {
    if (!first) throw new RoadError("open is for the first line only");
    return {kind: "open", query: argument};
  }
  if (word === "reload" && !argument) return {kind: "reload"};
  if (word === "drop") return {kind: "drop", text: argument.replaceAll("\\n", "\n")};
  if (word === "type") return {kind: "keys", chords: typed(argument)};
  if (word === "double") {
    const tap = /^tap\s+plane\s+(\S+)$/.exec(argument);
    if (!tap) throw new RoadError(`double tap wants plane X,Y: ${text}`);
    return {kind: "tap", plane: point(tap[1]), taps: 2};
  }
  if (word === "pinch") {
    const pinch = /^plane\s+(\S+)\s+(\S+)\s+to\s+(\S+)\s+(\S+)$/.exec(argument);
    if (!pinch) throw new RoadError(`pinch wants plane X,Y X,Y to X,Y X,Y: ${text}`);
    return {kind: "pinch", from: [point(pinch[1]), point(pinch[2])], to: [point(pinch[3]), point(pinch[4])]};
  }
  if (word === "press" || word === "release" || word === "hold") return {kind: "key", how: word, name: argument, keys: chord(argument)};
  if (word === "drag") {
    const drag = /^plane\s+(\S+)\s+to\s+(\S+)$/.exec(argument);
    if (!drag) throw new RoadError(`drag wants plane X,Y to X,Y: ${text}`);
    return {kind: "drag", from: point(drag[1]), to: point(drag[2])};
  }
  // menu NAME, menu NAME > ITEM: a click on the menu bar's menu, then on its item; tap menu: a finger's.
  if (word === "menu" || (word === "tap" && argument.startsWith("menu "))) {
    const path = (word === "menu" ? argument : argument.slice(5)).split(">").map(part => part.trim());
    if (!path[0] || path.length > 2 || path.some(part => !part)) throw new RoadError(`menu wants NAME or NAME > ITEM: ${text}`);
    return {kind: "menu", path, finger: word === "tap"};
  }
  if (word === "click" || word === "tap") {
    const plane = /^plane\s+(\S+)$/.exec(argument);
    if (plane) return {kind: word, plane: point(plane[1]), taps: 1};
    if (word === "tap") throw new RoadError(`tap wants the plane: ${text}`);
    if (!argument) throw new RoadError("click wants a control's name");
    return {kind: "click", name: argument};
  }
  if (rest.length === 0) return {kind: "keys", chords: [chord(word)], name: word};
  throw new RoadError(`unknown step: ${text}`);
}

const ROWS = {P: "マウスの位置", A: "頂点A", B: "頂点B", C: "頂点C", D: "頂点D", G: "重心G"};

function parseCheck(text) {
  if (text === "ended") return {what: "ended"};
  const sign = text.indexOf("=");
  if (sign < 0) throw new RoadError(`unknown check: ${text}`);
  const what = text.slice(0, sign).trim(), value = text.slice(sign + 1).trim();
  if (what === "stage") {
    if (!/^\d+$/.test(value)) throw new RoadError(`stage wants a number: ${text}`);
    return {what, value};
  }
  if (what in ROWS) {
    if (what === "G" && value === "hidden") return {what, hidden: true};
    const pair = value.split(",");
    if (pair.length !== 2) throw new RoadError(`${what} wants X,Y: ${text}`);
    return {what, pair};
  }
  const allowed = {go: ["on", "off"], prev: ["on", "off"], next: ["on", "off"], mark: ["shown", "none"], note: ["shown", "hidden"],
                   average: ["on", "off"], exact: ["on", "off"], presenting: ["on", "off"], grid: ["on", "off"], snap: ["1", "0.5", "off"], qr: ["shown", "none"]};
  if (what in allowed && !allowed[what].includes(value)) throw new RoadError(`${what} is ${allowed[what].join(" or ")}: ${text}`);
  if (!["focus", "selected", "mark", "go", "prev", "next", "note", "error", "average", "exact", "menu", "item", "checked",
         "disabled", "presenting", "grid", "snap", "hang", "address", "qr"].includes(what))
    throw new RoadError(`unknown check: ${text}`);
  return {what, value};
}

function parseRoad(file) {
  const lines = [];
  fs.readFileSync(file, "utf8").split("\n").forEach((raw, index) => {
    const line = raw.trim();
    if (!line || line.startsWith("#")) return;
    const bar = line.indexOf("|");
    if (bar < 0) throw new RoadError(`line ${index + 1}: no | between the step and its checks`);
    const step = parseStep(line.slice(0, bar).trim(), lines.length === 0);
    const checks = line.slice(bar + 1).split(";").map(c => c.trim()).filter(Boolean)
                       .map(text => ({...parseCheck(text), text}));
    lines.push({number: index + 1, text: line, step, checks});
  });
  return lines;
}

// ---- What the window shows, read from the page.

// Runs in the page. An accessible name is the aria-label, else a button's text.
const READ_STATE = `() => {
  const named = name => [...document.querySelectorAll("[aria-label]")].filter(e => e.getAttribute("aria-label") === name);
  const rendered = e => !!e && !e.closest("[hidden]") && e.getClientRects().length > 0;
  const nameOf = e => e.getAttribute("aria-label")
    || (e.tagName === "BUTTON" ? e.textContent.replace(/\\s+/g, " ").trim() : "");
  const active = document.activeElement;
  let focus = "none";
  if (active && active !== document.body && active !== document.documentElement && active.id !== "FormMain")
    focus = nameOf(active) || "<" + active.tagName.toLowerCase() + (active.id ? "#" + active.id : "") + "> "
                              + active.textContent.replace(/\\s+/g, " ").trim().slice(0, 40);
  const rows = {};
  for (const [row, name] of Object.entries(${JSON.stringify(ROWS)})) {
    const x = named(name + " x座標")[0], y = named(name + " y座標")[0];
    rows[row] = x && y ? {x: x.value, y: y.value, shown: rendered(x) && rendered(y)} : null;
  }
  // The text selected in the focused box, as typing would replace it.
  const selected = active && active.tagName === "INPUT" && active.selectionEnd > active.selectionStart
    ? active.value.slice(active.selectionStart, active.selectionEnd) : null;
  // The focused control's focus mark, a dotted outline.
  const mark = !!active && active !== document.body && getComputedStyle(active).outlineStyle === "dotted";
  const go = [...document.querySelectorAll("button")].find(b => b.textContent.trim().startsWith("実行"));
  const enabled = name => { const b = named(name)[0]; return b ? !b.disabled : null; };
  const note = named("説明文")[0];
  // A switch is on when its caption starts with the mark for it.
  const on = name => { const s = named(name)[0]; return s ? s.textContent.trim().startsWith("●") : null; };
  const dialog = document.querySelector("dialog[open]");
  const ended = document.getElementById("Ended");
  // The stage the plane's caption names ("6. …"), as a screen reader hears it in the plane's
  // description; 0 for none.
  const described = named("座標平面")[0]?.getAttribute("aria-describedby");
  const caption = described ? document.getElementById(described)?.textContent ?? "" : "";
  const stage = caption ? caption.split(".")[0] : "0";
  // The menu bar: the menu open, the item the keyboard or the pointer is on, the items shown checked
  // and those shown off, each by the name screen readers announce (aria-labelledby).
  const labelOf = e => document.getElementById(e.getAttribute("aria-labelledby") ?? "")?.textContent ?? "";
  const list = [...document.querySelectorAll("[role=menubar] [role=menu]")].find(m => !m.hidden);
  const items = list ? [...list.querySelectorAll("[role^=menuitem]")] : [];
  const menus = {menu: list ? labelOf(list) : null, item: items.includes(active) ? labelOf(active) : null,
                 checked: items.filter(i => i.getAttribute("aria-checked") === "true").map(labelOf),
                 disabled: items.filter(i => i.getAttribute("aria-disabled") === "true").map(labelOf)};
  return {focus, selected, mark, rows, stage, ...menus, go: go ? !go.disabled : null, prev: enabled("前の段階"), next: enabled("次の段階"),
          note: note ? !note.closest("[hidden]") : null,
          error: dialog ? (dialog.querySelector("#ErrorText")?.textContent ?? "") : null,
          ended: !!ended && !ended.hidden, average: on("頂点の平均を表示"), exact: on("重心を分数で表示"),
          presenting: document.body.classList.contains("presenting"),
          query: new URL(document.getElementById("FigureLink")?.href ?? location.href).search,
          address: location.search.slice(1), qr: !!document.getElementById("LinkCode")?.open};
}`;

const unpadded = text => text.replace(/^ +/, "");

function holds(check, state) {
  if (state.closed) return check.what === "ended";
  switch (check.what) {
    case "ended": return state.ended;
    case "focus": return state.focus === check.value;
    case "selected": return check.value === "none" ? state.selected === null
                                                   : state.selected !== null && unpadded(state.selected) === check.value;
    case "go": case "prev": case "next": return state[check.what] === (check.value === "on");
    case "mark": return state.mark === (check.value === "shown");
    case "stage": return state.stage === check.value;
    case "note": return state.note === (check.value === "shown");
    case "average": case "exact": case "presenting": return state[check.what] === (check.value === "on");
    case "grid": return new URLSearchParams(state.query).has("grid") === (check.value === "on");
    case "snap": return (new URLSearchParams(state.query).get("snap") ?? "off") === check.value;
    case "hang": return (new URLSearchParams(state.query).get("hang") ?? "none") === check.value;
    case "error": return check.value === "none" ? state.error === null : state.error === check.value;
    case "menu": case "item": return (state[check.what] ?? "none") === check.value;
    case "checked": case "disabled": return (state[check.what].join(",") || "none") === check.value;
    case "address": return state.address === check.value;
    case "qr": return state.qr === (check.value === "shown");
    default: {
      const row = state.rows[check.what];
      if (!row) return false;
      if (check.what === "G" && !row.shown) return !!check.hidden;
      if (check.hidden) return false;
      return unpadded(row.x) === check.pair[0] && unpadded(row.y) === check.pair[1];
    }
  }
}

// The state in the roads' own words, for a failure's message.
function describe(state) {
  if (state.closed) return "the page's tab has closed";
  const parts = [`focus=${state.focus}`, `selected=${state.selected === null ? "none" : unpadded(state.selected)}`,
                 `mark=${state.mark ? "shown" : "none"}`];
  for (const row of Object.keys(ROWS)) {
    const r = state.rows[row];
    if (!r) parts.push(`${row}=(no boxes)`);
    else if (row === "G" && !r.shown) parts.push("G=hidden");
    else parts.push(`${row}=${unpadded(r.x)},${unpadded(r.y)}`);
  }
  for (const what of ["go", "prev", "next"]) parts.push(`${what}=${state[what] === null ? "(no button)" : state[what] ? "on" : "off"}`);
  parts.push(`note=${state.note === null ? "(no note)" : state.note ? "shown" : "hidden"}`);
  parts.push(`error=${state.error === null ? "none" : state.error}`);
  for (const what of ["average", "exact"]) parts.push(`${what}=${state[what] === null ? "(no switch)" : state[what] ? "on" : "off"}`);
  parts.push(`stage=${state.stage}`);
  parts.push(`menu=${state.menu ?? "none"}`, `item=${state.item ?? "none"}`);
  for (const what of ["checked", "disabled"]) parts.push(`${what}=${state[what].join(",") || "none"}`);
  parts.push(`presenting=${state.presenting ? "on" : "off"}`);
  parts.push(`address=${state.address}`, `qr=${state.qr ? "shown" : "none"}`);
  if (state.ended) parts.push("ended");
  return parts.join("; ");
}

// Finds a control by its accessible name and gives the viewport's pixel at its centre.
const CONTROL_CENTRE = `(name) => {
  const nameOf = e => e.getAttribute("aria-label")
    || (e.tagName === "BUTTON" ? e.textContent.replace(/\\s+/g, " ").trim() : "");
  const found = [...document.querySelectorAll("[aria-label], button")].filter(e => nameOf(e) === name);
  if (found.length !== 1) return found.length + " controls are named " + name;
  const r = found[0].getBoundingClientRect();
  if (found[0].closest("[hidden]") || r.width === 0 || r.height === 0) return name + " is not shown";
  return [Math.floor(r.left + r.width / 2), Math.floor(r.top + r.height / 2)];
}`;

// The plane's pixel for the model's point: the origin at the middle, 50 pixels a unit, y up.
const PLANE_POINT = `(x, y) => {
  const plane = [...document.querySelectorAll("canvas[aria-label]")].find(e => e.getAttribute("aria-label") === "座標平面");
  if (!plane) return "no control is named 座標平面";
  const r = plane.getBoundingClientRect();
  return [Math.round(r.left) + Math.floor(r.width / 2) + 50 * x, Math.round(r.top) + Math.floor(r.height / 2) - 50 * y];
}`;

// The viewport's pixel at the centre of the menu bar's menu of that name, or of its item of that
// name once the menu shows.
const MENU_CENTRE = `(name, item) => {
  const labelOf = e => document.getElementById(e.getAttribute("aria-labelledby") ?? "")?.textContent ?? "";
  const bar = document.querySelector("[role=menubar]");
  if (!bar) return "the page has no menu bar";
  const title = [...bar.querySelectorAll("[aria-haspopup=menu]")].find(t => labelOf(t) === name);
  if (!title) return "the menu bar has no menu " + name;
  let target = title;
  if (item) {
    const list = document.getElementById(title.getAttribute("aria-controls") ?? "") ?? title.nextElementSibling;
    if (!list || list.hidden) return "the menu " + name + " is not open";
    target = [...list.querySelectorAll("[role^=menuitem]")].find(i => labelOf(i) === item);
    if (!target) return "the menu " + name + " has no item " + item;
  }
  const r = target.getBoundingClientRect();
  return [Math.floor(r.left + r.width / 2), Math.floor(r.top + r.height / 2)];
}`;

// ---- The served folder, with each file's requests counted.

const TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
               ".woff2": "font/woff2", ".ttf": "font/ttf", ".png": "image/png", ".svg": "image/svg+xml",
               ".webmanifest": "application/manifest+json", ".css": "text/css; charset=utf-8"};

// As a plain static host answers (Python's http.server, which scripts/web --serve runs): the
// file with its type, length and modification time, 304 to a matching If-Modified-Since. The
// files are dated as copied to the host when the server starts, as a teacher's just-made copy
// is: a browser's HTTP cache then holds them as fresh for no more than a moment. The files in
// `held` are answered only at release(), as over a slow line: a page asking for them is still
// loading until then.
function serve(folder) {
  const requests = [];
  const held = new Set(), waiting = [];
  const copied = new Date(Math.floor(Date.now() / 1000) * 1000);
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://localhost");
    const asked = {method: request.method, path: url.pathname, headers: request.headers, status: 0};
    requests.push(asked);
    response.on("finish", () => { asked.status = response.statusCode; });
    let file = path.join(folder, decodeURIComponent(url.pathname));
    if (file !== folder && !file.startsWith(folder + path.sep)) { response.writeHead(403).end(); return; }
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, "index.html");
    if (!fs.existsSync(file)) { response.writeHead(404).end(); return; }
    // The file answered: the folder's address and index.html are one file.
    asked.file = path.relative(folder, file);
    if (held.has(asked.file)) waiting.push(() => answer(request, response, file));
    else answer(request, response, file);
  });
  function answer(request, response, file) {
    if (response.destroyed) return;
    const modified = copied;
    const since = Date.parse(request.headers["if-modified-since"] || "");
    if (!Number.isNaN(since) && modified.getTime() <= since) {
      response.writeHead(304, {"Last-Modified": modified.toUTCString()}).end();
      return;
    }
    const body = fs.readFileSync(file);
    response.writeHead(200, {"Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
                             "Content-Length": body.length, "Last-Modified": modified.toUTCString()});
    response.end(request.method === "HEAD" ? undefined : body);
  }
  const release = () => { held.clear(); for (const go of waiting.splice(0)) go(); };
  return new Promise(resolve => server.listen(0, "127.0.0.1", () =>
    resolve({url: `http://127.0.0.1:${server.address().port}/`, requests, held, release,
             close: () => { release(); server.close(); }})));
}

// ---- The engines. Each gives a session: go to an address, run a function in the page, perform
// W3C input actions, close.

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.on("error", reject);
    s.listen(0, "127.0.0.1", () => { const port = s.address().port; s.close(() => resolve(port)); });
  });
}

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// A W3C WebDriver session over HTTP, with the driver process this script started.
class WebDriverSession {
  static async start(command, args, capabilities, env) {
    const port = await freePort();
    const log = [];
    const driver = spawn(command, [...args, `--port=${port}`], {env, stdio: ["ignore", "pipe", "pipe"]});
    driver.stdout.on("data", d => log.push(String(d)));
    driver.stderr.on("data", d => log.push(String(d)));
    let exited = null;
    driver.on("error", error => { exited = error.message; });
    driver.on("exit", code => { exited ??= `exited with ${code}`; });
    const base = `http://127.0.0.1:${port}`;
    for (let i = 0; ; ++i) {
      if (exited) throw new Error(`${command} ${exited}: ${log.join("").slice(-2000)}`);
      try { if ((await fetch(base + "/status")).ok) break; } catch { /* not listening yet */ }
      if (i > 200) { driver.kill(); throw new Error(`${command} did not answer on port ${port}`); }
      await sleep(50);
    }
    const session = new WebDriverSession(base, driver, log);
    try {
      const answer = await session.send("POST", "/session", {capabilities: {alwaysMatch: capabilities}});
      session.id = answer.sessionId;
    } catch (error) {
      driver.kill();
      throw new Error(`${command} started no browser: ${error.message}`);
    }
    return session;
  }

  constructor(base, driver, log) { this.base = base; this.driver = driver; this.log = log; }

  async send(method, route, body) {
    const where = route === "/session" ? route : `/session/${this.id}${route}`;
    const response = await fetch(this.base + where, {
      method, headers: {"Content-Type": "application/json"}, body: body === undefined ? undefined : JSON.stringify(body)});
    const answer = await response.json().catch(() => ({}));
    if (!response.ok)
      throw new Error(`${method} ${route}: ${answer.value?.error ?? response.status}: ${answer.value?.message ?? ""}`);
    return answer.value;
  }

  goto(url) { return this.send("POST", "/url", {url}); }
  run(fn, ...args) { return this.send("POST", "/execute/sync", {script: `return (${fn})(...arguments);`, args}); }
  perform(actions) { return this.send("POST", "/actions", {actions}); }
  async screenshot(file) {
    fs.writeFileSync(file, Buffer.from(await this.send("GET", "/screenshot"), "base64"));
  }

  async close() {
    if (this.id) await this.send("DELETE", "").catch(() => {});
    if (this.driver.exitCode === null && this.driver.signalCode === null) {
      const gone = new Promise(resolve => this.driver.once("exit", resolve));
      this.driver.kill();
      await Promise.race([gone, sleep(5000)]);
    }
  }
}

async function chromium(profile) {
  const session = await WebDriverSession.start("/usr/bin/chromedriver", [], {
    browserName: "chrome",
    "goog:chromeOptions": {
      binary: "/usr/bin/chromium",
      args: ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", `--user-data-dir=${profile}`,
             `--window-size=${VIEWPORT.width},${VIEWPORT.height}`, "--lang=ja", "--no-first-run", "--disable-extensions"],
    },
  }, process.env);
  await session.send("POST", "/goog/cdp/execute", {cmd: "Emulation.setDeviceMetricsOverride",
    params: {...VIEWPORT, deviceScaleFactor: 1, mobile: false}});
  return session;
}

// WebKitGTK's MiniBrowser; its profile (kept where XDG says) is the fresh folder's.
async function webkit(profile) {
  const env = {...process.env, HOME: profile, XDG_DATA_HOME: path.join(profile, "data"),
               XDG_CACHE_HOME: path.join(profile, "cache"), XDG_CONFIG_HOME: path.join(profile, "config")};
  if (!env.DISPLAY) throw new Error("WebKitGTK needs a display: run this under tests/roads/with-x");
  const session = await WebDriverSession.start("/usr/bin/WebKitWebDriver", ["--host=127.0.0.1"], {
    browserName: "MiniBrowser",
    "webkitgtk:browserOptions": {binary: "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser", args: ["--automation"]},
  }, env);
  await sizeWebKitViewport(session, VIEWPORT.width, VIEWPORT.height);
  return session;
}

// The window's size is the viewport's plus the browser's own bars: set, measured, set again. The
// page takes a new size of the window some time after the driver has answered, so each try
// waits until the viewport has followed, or the window kept its size (it goes no smaller).
async function sizeWebKitViewport(session, width, height) {
  const viewport = () => session.run("() => [innerWidth, innerHeight]");
  for (let i = 0; i < 4; ++i) {
    const [w, h] = await viewport();
    if (w === width && h === height) return;
    const rect = await session.send("GET", "/window/rect");
    const set = await session.send("POST", "/window/rect", {width: rect.width + width - w, height: rect.height + height - h});
    if (set?.width === rect.width && set?.height === rect.height) return;
    const end = Date.now() + CHECK_SECONDS * 1000;
    for (let [nw, nh] = await viewport(); nw === w && nh === h && Date.now() < end; [nw, nh] = await viewport())
      await sleep(50);
  }
}

// Firefox over WebDriver BiDi; puppeteer-core gives it a fresh temporary profile.
async function firefox() {
  const {default: puppeteer} = await import("puppeteer-core");
  const browser = await puppeteer.launch({
    browser: "firefox", protocol: "webDriverBiDi", executablePath: "/usr/bin/firefox-esr", headless: true,
    defaultViewport: {...VIEWPORT, deviceScaleFactor: 1}, args: [`--window-size=${VIEWPORT.width},${VIEWPORT.height}`],
    extraPrefsFirefox: {"intl.accept_languages": "ja"},
  });
  // The tab Firefox opens with sits in a window that never becomes active under the driver, so
  // the page there would see no focus events at all; a pupil's page is in the active window.
  const opening = await browser.pages();
  const page = await browser.newPage();
  for (const tab of opening) await tab.close();
  await page.setViewport({...VIEWPORT, deviceScaleFactor: 1});
  return {
    browser, page,
    goto: url => page.goto(url, {waitUntil: "load"}),
    run: (fn, ...args) => page.evaluate(`(${fn})(...${JSON.stringify(args)})`),
    perform: actions => page.mainFrame().browsingContext.performActions(actions),
    screenshot: file => page.screenshot({path: file}),
    close: () => browser.close(),
  };
}

const ENGINES = {chromium, firefox, webkit};

async function launch(engine) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `pondrel-${engine}-`));
  let session;
  try {
    session = await ENGINES[engine](profile);
  } catch (error) {
    fs.rmSync(profile, {recursive: true, force: true});
    throw new Error(`${engine} could not start: ${error.message}`);
  }
  const close = session.close.bind(session);
  session.close = async () => {
    await close().catch(() => {});
    // A browser's helper may still be writing its caches as it goes.
    try { fs.rmSync(profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 200}); } catch { /* left in the temporary folder */ }
  };
  // The design size, checked rather than trusted.
  const [w, h, ratio] = await session.run("() => [innerWidth, innerHeight, devicePixelRatio]");
  if (w !== VIEWPORT.width || h !== VIEWPORT.height || ratio !== 1) {
    await session.close();
    throw new Error(`${engine}'s viewport is ${w} × ${h} at ${ratio} device pixels a pixel, not ${VIEWPORT.width} × ${VIEWPORT.height} at 1`);
  }
  return session;
}

async function waitReady(session, url) {
  const end = Date.now() + READY_SECONDS * 1000;
  while (Date.now() < end) {
    // A reading the driver fails now and then (WebKitWebDriver's "Could not parse script result"
    // on a loaded machine, as the checks meet it) is read again until the time is up.
    const ready = await session.run("() => document.body?.dataset.ready === 'true'").catch(error => {
      if (Date.now() > end) throw error;
      return false;
    });
    if (ready) return;
    await sleep(50);
  }
  throw new RoadError(`${url} was not ready after ${READY_SECONDS} s`);
}

// ---- Playing a road.

// A page that closes itself as the program ends takes its browsing context with it.
const CLOSED = /no such window|no such frame|discarded|detached|target window already closed/i;

async function perform(session, actions, what) {
  try {
    await session.perform(actions);
  } catch (error) {
    if (CLOSED.test(error.message) && (await readState(session)).closed) return;
    throw new RoadError(`the driver could not ${what}: ${error.message.split("\n")[0]}`);
  }
}

async function at(session, fn, ...args) {
  const found = await session.run(fn, ...args);
  if (typeof found === "string") throw new RoadError(found);
  return found;
}

// A key held down until the system repeats it, then released. Firefox's driver sends a key
// pressed again while it is down as the repeat, as WebDriver has it. Chromedriver sends it as a
// fresh press: Chromium gets the repeat through its DevTools input, the way chromedriver gives it
// every key. WebKitWebDriver drops it: WebKitGTK's window gets the key from the X server, which
// repeats a key held down, through xdotool, and the page says when a repeat has come.
const DEVTOOLS_KEYS = {Tab: ["Tab", "Tab", 9], Enter: ["Enter", "Enter", 13, "\r"], Space: [" ", "Space", 32, " "],
                       Backspace: ["Backspace", "Backspace", 8], End: ["End", "End", 35], F2: ["F2", "F2", 113],
                       F8: ["F8", "F8", 119], F9: ["F9", "F9", 120], Left: ["ArrowLeft", "ArrowLeft", 37],
                       Up: ["ArrowUp", "ArrowUp", 38], Right: ["ArrowRight", "ArrowRight", 39], Down: ["ArrowDown", "ArrowDown", 40]};
const X_KEYS = {Tab: "Tab", Enter: "Return", Space: "space", Backspace: "BackSpace", End: "End", F2: "F2", F8: "F8", F9: "F9",
                Left: "Left", Up: "Up", Right: "Right", Down: "Down"};
async function hold(session, step, down, up) {
  const engine = process.argv[2];
  const modifiers = step.name.split("+").slice(0, -1), key = step.name.split("+").pop();
  if (engine === "firefox") {
    const [pressed, released] = [down[0].actions, up[0].actions];
    return perform(session, [{...down[0], actions: [...pressed, pressed.at(-1), ...released]}], "hold the key");
  }
  if (engine === "chromium") {
    const [name, code, keyCode, text] = DEVTOOLS_KEYS[key] ?? [key.toLowerCase(), `Key${key}`, key.charCodeAt(0), key.toLowerCase()];
    const flags = {Alt: 1, Ctrl: 2, Shift: 8};
    await perform(session, down, "press the key");
    await session.send("POST", "/goog/cdp/execute", {cmd: "Input.dispatchKeyEvent", params: {
      type: text ? "keyDown" : "rawKeyDown", key: name, code, windowsVirtualKeyCode: keyCode, text, autoRepeat: true,
      modifiers: modifiers.reduce((m, k) => m | flags[k], 0)}});
    return perform(session, up, "release the key");
  }
  const x = [...modifiers.map(m => m.toLowerCase()), X_KEYS[key] ?? key.toLowerCase()].join("+");
  await session.run(`() => { window.roadsRepeats = 0;
    addEventListener("keydown", e => { if (e.repeat) ++window.roadsRepeats; }, {capture: true}); }`);
  const xdotool = (...args) => new Promise((resolve, reject) => spawn("xdotool", args, {stdio: "ignore"})
    .on("error", reject).on("exit", code => code === 0 ? resolve() : reject(new RoadError(`xdotool ${args.join(" ")} failed`))));
  await xdotool("keydown", x);
  const end = Date.now() + CHECK_SECONDS * 1000;
  try {
    while (!(await session.run("() => window.roadsRepeats"))) {
      if (Date.now() > end) throw new RoadError(`${step.name} held down was not repeated within ${CHECK_SECONDS} s`);
      await sleep(50);
    }
  } finally {
    await xdotool("keyup", x);
  }
}

// WebKitGTK leaves a box's own undo and redo to the browser around it: GTK's browsers bind their
// edit menu's Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z to the engine's editing commands, and its
// MiniBrowser binds none. There a key the page leaves to a box does what such a browser's does.
const EDITING_KEYS = {"Ctrl+Z": "undo", "Ctrl+Y": "redo", "Ctrl+Shift+Z": "redo"};
async function editingKey(session, step) {
  await session.run(`() => { window.roadsLeftToBox = false;
    if (!window.roadsHearsEditingKeys) addEventListener("keydown", e => { if (e.ctrlKey && /^Key[YZ]$/.test(e.code))
      window.roadsLeftToBox = !e.defaultPrevented && !!e.target.closest?.("input"); });
    window.roadsHearsEditingKeys = true; }`);
  await perform(session, keyActions(step.chords), "press the keys");
  if (await session.run("() => window.roadsLeftToBox"))
    await session.run(`() => document.execCommand("${EDITING_KEYS[step.name]}")`);
}

async function take(session, step, server) {
  switch (step.kind) {
    case "open": {
      const url = server.url + "index.html" + step.query;
      await session.goto(url);
      await waitReady(session, url);
      return;
    }
    case "reload": {
      // The address the page shows, loaded again as a reload or a bookmark loads it.
      const url = await session.run("() => location.href");
      await session.goto(url);
      await waitReady(session, url);
      return;
    }
    case "drop":
      // A file dragged from the file manager onto the plane, as the browser hands it to the page.
      return session.run(`(text) => {
        const data = new DataTransfer();
        data.items.add(new File([text], "figure.pondrel", {type: "application/x-pondrel"}));
        for (const type of ["dragenter", "dragover", "drop"])
          document.getElementById("MivoImage").dispatchEvent(new DragEvent(type, {dataTransfer: data, bubbles: true, cancelable: true}));
      }`, step.text);
    case "keys":
      if (process.argv[2] === "webkit" && step.name in EDITING_KEYS) return editingKey(session, step);
      return perform(session, keyActions(step.chords), "press the keys");
    case "key": {
      const down = step.keys.map(k => ({type: "keyDown", value: k}));
      const up = [...step.keys].reverse().map(k => ({type: "keyUp", value: k}));
      const keyboard = actions => [{type: "key", id: "keyboard", actions}];
      if (step.how === "press") return perform(session, keyboard(down), "press the key");
      if (step.how === "release") return perform(session, keyboard(up), "release the key");
      return hold(session, step, keyboard(down), keyboard(up));
    }
    case "click": {
      const [x, y] = step.plane ? await at(session, PLANE_POINT, ...step.plane) : await at(session, CONTROL_CENTRE, step.name);
      return perform(session, [{type: "pointer", id: "mouse", parameters: {pointerType: "mouse"}, actions: [
        {type: "pointerMove", x, y, origin: "viewport", duration: 0},
        {type: "pointerDown", button: 0}, {type: "pointerUp", button: 0}]}], "click");
    }
    case "menu": {
      // A press and a release at the menu, then, once it is open, at its item: a mouse's or a finger's.
      const press = async ([x, y]) => {
        const actions = [{type: "pointerMove", x, y, origin: "viewport", duration: 0},
                         {type: "pointerDown", button: 0}, {type: "pointerUp", button: 0}];
        if (step.finger) return touch(session, 1, [{type: "pointer", id: "finger", parameters: {pointerType: "touch"}, actions}],
                                      "tap (a touch pointer)");
        return perform(session, [{type: "pointer", id: "mouse", parameters: {pointerType: "mouse"}, actions}], "click");
      };
      const [name, item] = step.path;
      await press(await at(session, MENU_CENTRE, name, null));
      if (!item) return;
      const end = Date.now() + CHECK_SECONDS * 1000;
      while ((await readState(session)).menu !== name) {
        if (Date.now() > end) throw new RoadError(`the menu ${name} did not open within ${CHECK_SECONDS} s`);
        await sleep(50);
      }
      return press(await at(session, MENU_CENTRE, name, item));
    }
    case "drag": {
      const [x, y] = await at(session, PLANE_POINT, ...step.from);
      const [tx, ty] = await at(session, PLANE_POINT, ...step.to);
      const moves = [];
      for (let i = 1; i <= DRAG_STEPS; ++i)
        moves.push({type: "pointerMove", x: x + Math.trunc((tx - x) * i / DRAG_STEPS),
                    y: y + Math.trunc((ty - y) * i / DRAG_STEPS), origin: "viewport", duration: 20});
      return perform(session, [{type: "pointer", id: "mouse", parameters: {pointerType: "mouse"}, actions: [
        {type: "pointerMove", x, y, origin: "viewport", duration: 0},
        {type: "pointerDown", button: 0}, ...moves, {type: "pointerUp", button: 0}]}], "drag");
    }
    case "tap": {
      const [x, y] = await at(session, PLANE_POINT, ...step.plane);
      // A tap near the last one waits until it can be no double tap with it.
      const last = session.lastTap;
      const apart = last && Math.abs(last[0] - x) <= DOUBLE_TAP.distance && Math.abs(last[1] - y) <= DOUBLE_TAP.distance
        ? [{type: "pause", duration: DOUBLE_TAP.milliseconds + 100}] : [];
      session.lastTap = [x, y];
      const taps = [];
      for (let i = 0; i < step.taps; ++i) taps.push({type: "pointerDown", button: 0}, {type: "pointerUp", button: 0});
      return touch(session, step.taps, [{type: "pointer", id: "finger", parameters: {pointerType: "touch"}, actions: [
        ...apart, {type: "pointerMove", x, y, origin: "viewport", duration: 0}, ...taps]}], "tap (a touch pointer)");
    }
    case "pinch": {
      const [from, to] = [[], []];
      for (let i = 0; i < 2; ++i) {
        from.push(await at(session, PLANE_POINT, ...step.from[i]));
        to.push(await at(session, PLANE_POINT, ...step.to[i]));
      }
      const finger = i => {
        const [x, y] = from[i], [tx, ty] = to[i];
        const moves = [];
        for (let k = 1; k <= DRAG_STEPS; ++k)
          moves.push({type: "pointerMove", x: x + Math.trunc((tx - x) * k / DRAG_STEPS),
                      y: y + Math.trunc((ty - y) * k / DRAG_STEPS), origin: "viewport", duration: 20});
        return {type: "pointer", id: `finger${i + 1}`, parameters: {pointerType: "touch"}, actions: [
          {type: "pointerMove", x, y, origin: "viewport", duration: 0}, {type: "pointerDown", button: 0}, ...moves,
          {type: "pointerUp", button: 0}]};
      };
      return touch(session, 2, [finger(0), finger(1)], "pinch (two touch pointers)");
    }
  }
}

// Performs a finger's actions, which press the page `presses` times. A driver may take a touch
// pointer's actions and press a mouse instead (WebKitGTK's does): the kind of pointer of each
// press is noted, and anything but a finger fails, but for WebKit's one tap, which is played as
// its press, and said so.
async function touch(session, presses, actions, what) {
  await session.run(`() => { window.roadsPointers = [];
    if (!window.roadsHearing) addEventListener("pointerdown", e => { window.roadsPointers.push(e.pointerType); }, {capture: true});
    window.roadsHearing = true; }`);
  await perform(session, actions, what);
  const pressed = await session.run("() => window.roadsPointers");
  if (pressed.length === presses && pressed.every(kind => kind === "touch")) return;
  const engine = process.argv[2];
  if (!TOUCHES[engine] && presses === 1 && pressed.join() === "mouse") {
    console.log(`note: ${engine}'s driver taps as a mouse press`);
    return;
  }
  throw new RoadError(`the driver cannot ${what}: it pressed the page ${pressed.length} times, as ${pressed.join(", ") || "nothing"}`);
}

// A page the driver opened may close itself as the program ends (window.close()).
async function readState(session) {
  try {
    return await session.run(READ_STATE);
  } catch (error) {
    if (CLOSED.test(error.message)) return {closed: true};
    throw error;
  }
}

async function play(engine, lines, server) {
  const session = await launch(engine);
  try {
    if (lines[0]?.step.kind !== "open") {
      await session.goto(server.url + "index.html");
      await waitReady(session, server.url + "index.html");
    }
    for (const line of lines) {
      try {
        await take(session, line.step, server);
      } catch (error) {
        throw new RoadError(`line ${line.number} \`${line.text}\`: ${error.message}`);
      }
      const end = Date.now() + CHECK_SECONDS * 1000;
      let state;
      for (;;) {
        // A driver may fail one reading now and then (WebKitWebDriver's "Could not parse script
        // result" on a loaded machine): read again until the time is up.
        try {
          state = await readState(session);
        } catch (error) {
          if (Date.now() > end) throw error;
          await sleep(50);
          continue;
        }
        if (line.checks.every(check => holds(check, state))) {
          if (process.env.PONDREL_ROADS_VERBOSE) console.log(`  ${line.number}: ${line.text}\n    ${describe(state)}`);
          break;
        }
        if (Date.now() > end) {
          const wrong = line.checks.filter(check => !holds(check, state)).map(c => c.text);
          throw new RoadError(`line ${line.number} \`${line.text}\`: ${wrong.join("; ")} did not hold within `
                              + `${CHECK_SECONDS} s;\n    the window shows: ${describe(state)}`);
        }
        await sleep(50);
      }
    }
  } finally {
    await session.close();
  }
}

function timeLimit(promise, seconds, what) {
  let timer;
  return Promise.race([promise, new Promise((_, reject) => {
    timer = setTimeout(() => reject(new RoadError(`${what} took longer than ${seconds} s`)), seconds * 1000);
  })]).finally(() => clearTimeout(timer));
}

// ---- The first visit: every file once.

// WebKitGTK's browser runs a private session under its driver, which keeps nothing between
// requests (no HTTP cache at all); a pupil's first visit is in a profile that does. MiniBrowser
// is started on its own with a fresh one, and the visit is over once the service worker has
// asked for every file it keeps and a few seconds have passed without a request.
async function firstVisitWebKit(server, address) {
  if (!process.env.DISPLAY) throw new Error("WebKitGTK needs a display: run this under tests/roads/with-x");
  const list = /const FILES = (\{[\s\S]*?\});/.exec(fs.readFileSync(path.join(site, "sw.js"), "utf8"));
  if (!list) throw new RoadError("sw.js names no files it keeps (const FILES = {…})");
  const kept = JSON.parse(list[1]);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "pondrel-webkit-"));
  const env = {...process.env, HOME: profile, XDG_DATA_HOME: path.join(profile, "data"),
               XDG_CACHE_HOME: path.join(profile, "cache"), XDG_CONFIG_HOME: path.join(profile, "config")};
  const browser = spawn("/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser", [server.url + address],
                        {env, stdio: "ignore"});
  try {
    const end = Date.now() + 60000;
    let seen = -1, quietSince = Date.now();
    for (;;) {
      if (browser.exitCode !== null) throw new RoadError(`MiniBrowser exited with ${browser.exitCode}`);
      const asked = new Set(server.requests.map(r => r.file));
      if (server.requests.length !== seen) { seen = server.requests.length; quietSince = Date.now(); }
      if (Object.keys(kept).every(f => asked.has(f)) && Date.now() - quietSince > 4000) break;
      if (Date.now() > end) {
        const missing = Object.keys(kept).filter(f => !asked.has(f));
        throw new RoadError(`the service worker never asked for ${missing.join(", ") || "nothing more"} within 60 s`);
      }
      await sleep(100);
    }
  } finally {
    browser.kill();
    await sleep(500);
    try { fs.rmSync(profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 200}); } catch { /* left */ }
  }
}

// The addresses a first visit comes by: the folder's, and a teacher's link with a figure.
const FIRST_VISITS = ["", "index.html?vertices=0,0+4,0+4,2+0,4&go"];

// Opens the page and waits until its service worker has filled its cache, which it has once it
// controls the page (it claims it on activation, after its install).
async function openUnderWorker(session, url) {
  await session.goto(url);
  await waitReady(session, url);
  const end = Date.now() + READY_SECONDS * 1000;
  while (!(await session.run("() => !!navigator.serviceWorker?.controller"))) {
    if (Date.now() > end) throw new RoadError(`the service worker took no control within ${READY_SECONDS} s`);
    await sleep(100);
  }
}

async function firstVisit(engine, server, address) {
  if (engine === "webkit") return counted(server, await firstVisitWebKit(server, address));
  const session = await launch(engine);
  try {
    await openUnderWorker(session, server.url + address);
    // Then a while for what a browser fetches late.
    await sleep(4000);
  } finally {
    await session.close();
  }
  return counted(server);
}

// How often each file was asked for, by any address, and the bytes it sent each time, brotli
// compressed as a web host sends them.
function counted(server) {
  const counts = new Map();
  let bytes = 0;
  for (const r of server.requests) {
    if (r.method !== "GET") continue;
    const file = r.file ?? r.path;
    counts.set(file, (counts.get(file) ?? 0) + 1);
    if (r.status === 200 && r.file) bytes += zlib.brotliCompressSync(fs.readFileSync(path.join(site, r.file))).length;
  }
  return {counts, bytes};
}

// ---- A page that finished loading behind another window: a click into a box, which brings its
// window forward, hides the note and leaves the focus in the box. Only Firefox's driver acts in
// a window behind another one.

async function loadedBehind(engine, server) {
  if (engine !== "firefox") throw new RoadError(`${engine}'s driver cannot click in a window behind another`);
  const session = await launch(engine);
  try {
    const front = await session.browser.newPage({type: "window"});
    await front.goto("about:blank");
    const url = server.url + "index.html";
    await session.goto(url);
    await waitReady(session, url);
    if (await session.run("() => document.hasFocus()"))
      throw new RoadError("the page had the focus though another window was in front");
    const [x, y] = await at(session, CONTROL_CENTRE, "頂点B x座標");
    await perform(session, [{type: "pointer", id: "mouse", parameters: {pointerType: "mouse"}, actions: [
      {type: "pointerMove", x, y, origin: "viewport", duration: 0},
      {type: "pointerDown", button: 0}, {type: "pointerUp", button: 0}]}], "click");
    await session.page.bringToFront();
    const end = Date.now() + CHECK_SECONDS * 1000;
    for (;;) {
      const state = await readState(session);
      if (state.focus === "頂点B x座標" && state.note === false) return;
      if (Date.now() > end)
        throw new RoadError(`after the click into 頂点B x座標 and the window brought forward, note=hidden; focus=頂点B x座標 `
                            + `did not hold within ${CHECK_SECONDS} s;\n    the window shows: ${describe(state)}`);
      await sleep(50);
    }
  } finally {
    await session.close();
  }
}

// ---- A page left while it is still loading, on its first visit and under its service worker:
// the loads the page gives up say nothing on its console. The files the start waits for (the
// module and the picture's faces) are held at the server until the page has been left; under
// the worker, its copies of them are dropped first, so that it asks the server for them. Only
// Firefox's driver hears a page's console (WebDriver BiDi) in this player.

async function leftLoading(engine, server) {
  if (engine !== "firefox") throw new RoadError(`${engine}'s driver here reads no console`);
  const list = /const FILES = (\{[\s\S]*?\});/.exec(fs.readFileSync(path.join(site, "sw.js"), "utf8"));
  const awaited = Object.keys(JSON.parse(list[1])).filter(file => /\.(wasm|ttf)$/.test(file));
  const session = await launch(engine);
  const said = [];
  session.page.on("console", m => { if (["error", "warn"].includes(m.type())) said.push(`console.${m.type()}: ${m.text()}`); });
  // Firefox's own notice of a load through the worker it cancelled as the page went, which no
  // script of the page or the worker sees, is the browser's, not the page's.
  const cancelled = /A ServiceWorker intercepted the request and encountered an unexpected error/;
  session.page.on("pageerror", error => {
    if (!cancelled.test(error.message ?? "")) said.push(`uncaught: ${error.message ?? error}`);
  });
  const url = server.url + "index.html?vertices=0,0+4,0+4,2+0,4&go";
  const leave = async visit => {
    const from = server.requests.length;
    for (const file of awaited) server.held.add(file);
    await session.page.goto(url, {waitUntil: "domcontentloaded"});
    const end = Date.now() + READY_SECONDS * 1000;
    while (!awaited.every(file => server.requests.slice(from).some(r => r.file === file))) {
      if (Date.now() > end) throw new RoadError(`${visit}: the page never asked for ${awaited.join(" and ")}`);
      await sleep(50);
    }
    await session.goto(server.url + "licences.html");
    server.release();
    if (said.length) throw new RoadError(`${visit}, left while loading, the page said:\n    ${said.join("\n    ")}`);
  };
  try {
    await leave("the first visit");
    await openUnderWorker(session, url);
    await session.run(`async files => { for (const name of await caches.keys())
      for (const file of files) await (await caches.open(name)).delete(file); }`, awaited);
    await leave("a visit under the service worker");
  } finally {
    server.release();
    await session.close();
  }
}

// ---- The pages' security policy: each page starts with nothing refused, and a script slipped
// into it is refused and reported (web/page/check.js keeps what the policy refused).

async function policy(engine, server, page) {
  const session = await launch(engine);
  try {
    const url = server.url + page + "?vertices=0,0+4,0+4,2+0,4&go";
    await session.goto(url);
    await waitReady(session, url);
    const atStart = await session.run("() => window.pondrelRefused");
    if (!Array.isArray(atStart) || atStart.length)
      throw new RoadError(`${page}: the policy refused ${JSON.stringify(atStart)} of the page's own`);
    await session.run(`() => { window.ran = false; const s = document.createElement("script");
      s.textContent = "window.ran = true"; document.body.append(s); }`);
    const end = Date.now() + CHECK_SECONDS * 1000;
    for (;;) {
      const [ran, refused] = await session.run("() => [window.ran, window.pondrelRefused]");
      if (ran) throw new RoadError(`${page}: a script slipped into the page ran`);
      if (refused.length) return;
      if (Date.now() > end) throw new RoadError(`${page}: the policy reported nothing of a script slipped in`);
      await sleep(50);
    }
  } finally {
    await session.close();
  }
}

async function main() {
  const [engine, ...rest] = process.argv.slice(2);
  if (!(engine in ENGINES)) {
    console.error("usage: node play_browser.mjs chromium|firefox|webkit [ROAD …] | --first-visit | --loaded-behind | --left-loading | --policy");
    process.exit(2);
  }
  if (!fs.existsSync(path.join(site, "index.html"))) {
    console.log(`FAILED: ${site}/index.html is not built (scripts/web)`);
    console.log("0 passed, 1 failed");
    process.exit(1);
  }
  const server = await serve(site);
  let passed = 0, failed = 0;
  const report = (ok, name, why) => {
    if (ok) { ++passed; console.log(`ok ${name}`); } else { ++failed; console.log(`FAILED ${name}: ${why}`); }
  };
  // One check, within its time.
  const check = async (name, work, what) => {
    try {
      await timeLimit(work, ROAD_SECONDS, what);
      report(true, name);
    } catch (error) {
      report(false, name, error.message);
    }
  };
  try {
    if (rest[0] === "--left-loading") {
      await check("left-loading", leftLoading(engine, server), "the page left while loading");
    } else if (rest[0] === "--loaded-behind") {
      await check("loaded-behind", loadedBehind(engine, server), "the page loaded behind another window");
    } else if (rest[0] === "--policy") {
      for (const page of ["index.html", "pondrel.html"]) await check(`policy ${page}`, policy(engine, server, page), page);
    } else if (rest[0] === "--first-visit") {
      for (const address of FIRST_VISITS) {
        const name = `first-visit /${address}`;
        const visit = await serve(site);
        try {
          const {counts, bytes} = await timeLimit(firstVisit(engine, visit, address), ROAD_SECONDS, "the first visit");
          const again = [...counts].filter(([, n]) => n > 1).map(([p, n]) => `${p} ${n} times`);
          report(!again.length, name, `asked for more than once: ${again.join(", ")}`);
          console.log(`  requests: ${[...counts].map(([p, n]) => `${p} ${n}`).join(", ")}; ${(bytes / 1000).toFixed(1)} KB brotli`);
        } catch (error) {
          report(false, name, error.message);
        } finally {
          visit.close();
        }
      }
    } else {
      // Every platform's roads, and the page's own (page/: its address).
      const names = rest.length ? rest.map(r => r.replace(/\.road$/, ""))
                                : ["", "page/"].flatMap(folder => fs.readdirSync(path.join(here, folder))
                                    .filter(f => f.endsWith(".road")).map(f => folder + f.slice(0, -5))).sort();
      for (const name of names) {
        try {
          const lines = parseRoad(path.join(here, name + ".road"));
          // A finger's gestures need a driver that touches with one.
          if (!TOUCHES[engine] && lines.some(line => line.step.kind === "pinch" || line.step.taps > 1)) {
            console.log(`not in this engine: ${name}: ${engine}'s driver presses with a mouse for a finger`);
            continue;
          }
          await timeLimit(play(engine, lines, server), ROAD_SECONDS, name);
          report(true, name);
        } catch (error) {
          report(false, name, error instanceof RoadError ? error.message : String(error.message ?? error));
        }
      }
    }
  } finally {
    server.close();
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

export {launch, serve, keyActions, typed, chord, READ_STATE, describe, waitReady, sleep, sizeWebKitViewport};

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url))
  main().catch(error => { console.log(`FAILED: ${error.stack ?? error}`); console.log("0 passed, 1 failed"); process.exit(1); });
