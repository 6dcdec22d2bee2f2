#!/usr/bin/node
// The browser edition on screens of every size, in one engine:
//
//   node sizes.mjs chromium|firefox|webkit [SCREENSHOT-FOLDER]
//
// One browser session visits a phone upright and on its side, an iPad turned and turned back,
// two laptop screens at browser zoom 100 to 400 % (a smaller CSS viewport with as many device
// pixels a CSS pixel as the zoom; WebKitGTK's driver sets no device pixels, so there only the
// viewport shrinks) and a 320 × 256 window. At each it opens the worked example from its address
// and checks that every control, found by its accessible name, can be scrolled into view and is
// itself what lies at its centre; that nothing lies over the plane; that the note lies inside
// the part of the plane in view at start and after Help (pressed with the driver's click); that
// every part of the figure can be brought into view, all of it at once where the view is large
// enough; and that the captions of a stage and of G's fractions lie inside the part of the plane
// in view as the page opens. The figures are then saved to the folder, when one is given.
import fs from "node:fs";
import path from "node:path";

import {launch, serve, sizeWebKitViewport, sleep, waitReady} from "../roads/play_browser.mjs";

const FIGURE = "?vertices=0,0+4,0+4,2+0,4&go";
// The last stage is Go's picture with its caption; with G's fractions, their caption too.
const CAPTIONED = "?vertices=0,0+4,0+4,2+0,4&stage=13&exact";
// The worked example spans four units right and four up from the origin, 50 pixels a unit; its
// letters and lines reach a little beyond the vertices.
const FIGURE_BOX = {left: -16, top: -216, right: 216, bottom: 16};
const SETTLE_SECONDS = 5;

const zoomed = (name, width, height, zoom) =>
  ({name: `${name}-${zoom * 100}`, width: Math.floor(width / zoom), height: Math.floor(height / zoom), scale: zoom});
const SIZES = [
  {name: "phone-portrait", width: 390, height: 844, scale: 3, mobile: true},
  {name: "phone-landscape", width: 844, height: 390, scale: 3, mobile: true},
  {name: "ipad-portrait", width: 820, height: 1180, scale: 2, mobile: true},
  {name: "ipad-turned", width: 1180, height: 820, scale: 2, mobile: true, turned: true},
  {name: "ipad-turned-back", width: 820, height: 1180, scale: 2, mobile: true, turned: true},
  ...[1, 1.5, 2, 3, 4].map(zoom => zoomed("laptop", 1366, 768, zoom)),
  ...[1, 1.5, 2, 3, 4].map(zoom => zoomed("desktop", 1920, 1080, zoom)),
  {name: "small", width: 320, height: 256, scale: 1},
];

const CONTROLS = [
  ...["マウスの位置", "頂点A", "頂点B", "頂点C", "頂点D", "重心G"].flatMap(row => [`${row} x座標`, `${row} y座標`]),
  "実行 G", "説明 H", "終了 X", "頂点の平均を表示", "重心を分数で表示",
];

// ---- Run in the page.

// The named control (aria-label, else a button's text).
const FIND = `const nameOf = e => e.getAttribute("aria-label")
    || (e.tagName === "BUTTON" ? e.textContent.replace(/\\s+/g, " ").trim() : "");
  const find = name => { const f = [...document.querySelectorAll("[aria-label], button")].filter(e => nameOf(e) === name);
                         return f.length === 1 ? f[0] : null; };
  const plane = find("座標平面"), note = find("説明文"), surface = plane?.parentElement;
  const page = document.documentElement;
  // The part of the plane in view, in the viewport.
  const visible = () => {
    const p = plane.getBoundingClientRect(), s = surface.getBoundingClientRect();
    const left = Math.max(p.left, s.left + surface.clientLeft, 0), top = Math.max(p.top, s.top + surface.clientTop, 0);
    const right = Math.min(p.right, s.left + surface.clientLeft + surface.clientWidth, page.clientWidth);
    const bottom = Math.min(p.bottom, s.top + surface.clientTop + surface.clientHeight, page.clientHeight);
    return {left, top, right, bottom};
  };
  const inside = (r, v) => r.left >= v.left - 0.5 && r.top >= v.top - 0.5 && r.right <= v.right + 0.5 && r.bottom <= v.bottom + 0.5;
  const text = r => \`(\${Math.round(r.left)}, \${Math.round(r.top)})–(\${Math.round(r.right)}, \${Math.round(r.bottom)})\`;`;

// Problems with the note: none when it is hidden or lies inside the plane's part in view.
const NOTE_IN_VIEW = `() => { ${FIND}
  if (!plane || !note) return ["no plane or no note by name"];
  if (note.closest("[hidden]")) return ["the note is hidden"];
  const n = note.getBoundingClientRect(), v = visible();
  return inside(n, v) ? [] : [\`the note at \${text(n)} is not inside the plane's part in view \${text(v)}\`];
}`;

// Each control scrolled into view (as the browser does for a control that takes the focus) and
// hit at its centre; nothing over the plane.
const CONTROLS_REACHABLE = `(names) => { ${FIND}
  const problems = [];
  for (const name of names) {
    const control = find(name);
    if (!control) { problems.push(\`not one control is named \${name}\`); continue; }
    // The G row shows only with a construction, which leaving a box clears.
    if (control.closest("[hidden]")) continue;
    control.scrollIntoView({block: "nearest", inline: "nearest"});
    const r = control.getBoundingClientRect();
    const x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    if (r.width === 0 || x < 0 || y < 0 || x >= page.clientWidth || y >= page.clientHeight) {
      problems.push(\`\${name} at \${text(r)} is not in the viewport \${page.clientWidth} × \${page.clientHeight}\`);
      continue;
    }
    const hit = document.elementFromPoint(x, y);
    if (!hit || !(hit === control || control.contains(hit)))
      problems.push(\`at the centre of \${name} \${text(r)} lies \${hit ? hit.id || hit.tagName : "nothing"}\`);
  }
  const s = surface.getBoundingClientRect();
  for (const other of [...document.querySelectorAll("#PanelMain, footer, [aria-label], button")]) {
    if (other === plane || other === note || other.closest("[hidden]") || other.closest("dialog")) continue;
    const o = other.getBoundingClientRect();
    if (o.width && o.height && o.left < s.right - 0.5 && o.right > s.left + 0.5 && o.top < s.bottom - 0.5 && o.bottom > s.top + 0.5)
      problems.push(\`\${nameOf(other) || other.id || other.tagName} \${text(o)} overlaps the plane \${text(s)}\`);
  }
  return problems;
}`;

// With the note hidden: the plane is what lies at every point of its part in view.
const PLANE_CLEAR = `() => { ${FIND}
  plane.scrollIntoView({block: "nearest", inline: "nearest"});
  const v = visible(), problems = [];
  if (v.right - v.left < 50 || v.bottom - v.top < 50) return [\`only \${text(v)} of the plane is in view\`];
  for (let i = 0; i < 5; ++i) for (let j = 0; j < 5; ++j) {
    // Clear of the edges, where a phone's or GTK's scroll bars float over the plane.
    const x = v.left + 24 + (v.right - v.left - 48) * i / 4, y = v.top + 24 + (v.bottom - v.top - 48) * j / 4;
    const hit = document.elementFromPoint(x, y);
    if (hit !== plane) problems.push(\`at (\${Math.round(x)}, \${Math.round(y)}) on the plane lies \${hit ? hit.id || hit.tagName : "nothing"}\`);
  }
  return problems;
}`;

// Scrolls the plane's point (x, y from the origin, in pixels) to the middle of the view, the
// plane's own scrolling first, then the page's; answers the point's place and the view.
const CENTRE_ON = `(x, y) => { ${FIND}
  const ox = Math.floor(plane.clientWidth / 2), oy = Math.floor(plane.clientHeight / 2);
  surface.scrollLeft = ox + x - surface.clientWidth / 2;
  surface.scrollTop = oy + y - surface.clientHeight / 2;
  const p = plane.getBoundingClientRect();
  scrollBy(p.left + ox + x - page.clientWidth / 2, p.top + oy + y - page.clientHeight / 2);
  const q = plane.getBoundingClientRect(), v = visible();
  return {origin: [q.left + ox, q.top + oy], view: v};
}`;

// The centre of a control by name, in the viewport, once scrolled into view.
const CENTRE_OF = `(name) => { ${FIND}
  const c = find(name);
  c.scrollIntoView({block: "nearest", inline: "nearest"});
  const r = c.getBoundingClientRect();
  return [Math.floor(r.left + r.width / 2), Math.floor(r.top + r.height / 2)];
}`;

// The canvas's pixels in the captions' colours (the stage's black, G's red), as "x,y" in the
// plane's pixels, and the part of the plane in view in the same pixels.
const CAPTION_INK = `() => { ${FIND}
  const c = plane.getContext("2d").getImageData(0, 0, plane.clientWidth, plane.clientHeight).data;
  const ink = [];
  for (let i = 0; i < c.length; i += 4)
    if ((c[i] === 0 || c[i] === 255) && c[i + 1] === 0 && c[i + 2] === 0) ink.push((i / 4) % plane.clientWidth + "," + Math.floor(i / 4 / plane.clientWidth));
  const p = plane.getBoundingClientRect(), v = visible();
  return {ink, view: {left: v.left - p.left, top: v.top - p.top, right: v.right - p.left, bottom: v.bottom - p.top}};
}`;

// ---- Setting the screen's size.

async function setSize(engine, session, size) {
  if (engine === "chromium") {
    await session.send("POST", "/goog/cdp/execute", {cmd: "Emulation.setDeviceMetricsOverride",
      params: {width: size.width, height: size.height, deviceScaleFactor: size.scale, mobile: !!size.mobile}});
  } else if (engine === "firefox") {
    await session.page.setViewport({width: size.width, height: size.height, deviceScaleFactor: size.scale});
  } else {
    await sizeWebKitViewport(session, size.width, size.height);
  }
}

// A phone's viewport is the page's own (its viewport tag), once it is there.
class NarrowerThanTheWindow extends Error {}

async function checkSize(engine, session, size) {
  const [w, h, ratio] = await session.run("() => [innerWidth, innerHeight, devicePixelRatio]");
  // MiniBrowser's window goes no narrower than its toolbar (447 CSS px): narrower screens are
  // measured in the other two engines, and said so here.
  if (engine === "webkit" && w > size.width && h === size.height)
    throw new NarrowerThanTheWindow(`MiniBrowser's window is no narrower than ${w} CSS px`);
  if (w !== size.width || h !== size.height) throw new Error(`the viewport is ${w} × ${h}, not ${size.width} × ${size.height}`);
  return ratio;
}

// Checks until they hold (a new size reaches the program through a resize observer).
async function until(session, fn, args = []) {
  const end = Date.now() + SETTLE_SECONDS * 1000;
  for (;;) {
    const problems = await session.run(fn, ...args);
    if (!problems.length || Date.now() > end) return problems;
    await sleep(100);
  }
}

async function click(session, name) {
  const [x, y] = await session.run(CENTRE_OF, name);
  await session.perform([{type: "pointer", id: "mouse", parameters: {pointerType: "mouse"}, actions: [
    {type: "pointerMove", x, y, origin: "viewport", duration: 0},
    {type: "pointerDown", button: 0}, {type: "pointerUp", button: 0}]}]);
}

async function figureReachable(session) {
  const problems = [];
  const b = FIGURE_BOX;
  const corners = [[b.left, b.top], [b.right, b.top], [b.left, b.bottom], [b.right, b.bottom]];
  for (const [x, y] of corners) {
    const {origin, view} = await session.run(CENTRE_ON, x, y);
    const px = origin[0] + x, py = origin[1] + y;
    if (px < view.left || px > view.right || py < view.top || py > view.bottom)
      problems.push(`the figure's corner (${x}, ${y}) from the origin cannot be scrolled into view`);
  }
  const {origin, view} = await session.run(CENTRE_ON, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
  const box = {left: origin[0] + b.left, top: origin[1] + b.top, right: origin[0] + b.right, bottom: origin[1] + b.bottom};
  const fits = view.right - view.left >= b.right - b.left && view.bottom - view.top >= b.bottom - b.top;
  if (fits && !(box.left >= view.left && box.top >= view.top && box.right <= view.right && box.bottom <= view.bottom))
    problems.push(`the figure ${JSON.stringify(box)} is not wholly in the view ${JSON.stringify(view)}, which can hold it`);
  return problems;
}

// The captions' ink is what the captioned page draws beyond Go's picture, each page opened
// afresh at this size, scrolled as it opens.
async function captionsInView(session, server, shots, shot) {
  await session.goto(server.url + "index.html" + FIGURE);
  await waitReady(session, FIGURE);
  const plain = new Set((await session.run(CAPTION_INK)).ink);
  await session.goto(server.url + "index.html" + CAPTIONED);
  await waitReady(session, CAPTIONED);
  const {ink, view} = await session.run(CAPTION_INK);
  const captions = ink.filter(p => !plain.has(p)).map(p => p.split(",").map(Number));
  if (shots) await session.screenshot(path.join(shots, shot));
  if (!captions.length) return ["the captioned page shows no captions"];
  const out = captions.filter(([x, y]) => x < view.left || x >= view.right || y < view.top || y >= view.bottom);
  return out.length ? [`${out.length} of the captions' ${captions.length} pixels lie outside the plane's part in view`
                       + ` (${Math.round(view.left)}, ${Math.round(view.top)})–(${Math.round(view.right)}, ${Math.round(view.bottom)}),`
                       + ` the first at (${out[0]})`] : [];
}

async function visit(engine, session, server, size, shots) {
  await setSize(engine, session, size);
  if (!size.turned) {
    await session.goto(server.url + "index.html" + FIGURE);
    await waitReady(session, FIGURE);
  }
  await checkSize(engine, session, size);
  const problems = [];
  const note = await until(session, NOTE_IN_VIEW);
  problems.push(...note.map(p => (size.turned ? "turned: " : "at start: ") + p));
  if (shots) await session.screenshot(path.join(shots, `${engine}-${size.name}-start.png`));
  problems.push(...await until(session, CONTROLS_REACHABLE, [CONTROLS]));
  // A click into a box hides the note; Help shows it again.
  await click(session, "頂点A x座標");
  problems.push(...await until(session, PLANE_CLEAR));
  await click(session, "説明 H");
  problems.push(...(await until(session, NOTE_IN_VIEW)).map(p => "after Help: " + p));
  await click(session, "頂点A x座標");
  problems.push(...await figureReachable(session));
  if (shots) await session.screenshot(path.join(shots, `${engine}-${size.name}-figure.png`));
  // The next size turns this page, as a tablet is turned.
  if (SIZES[SIZES.indexOf(size) + 1]?.turned) await click(session, "説明 H");
  else problems.push(...await captionsInView(session, server, shots, `${engine}-${size.name}-captions.png`));
  return problems;
}

async function main() {
  const [engine, shots] = process.argv.slice(2);
  if (!["chromium", "firefox", "webkit"].includes(engine)) {
    console.error("usage: node sizes.mjs chromium|firefox|webkit [SCREENSHOT-FOLDER]");
    process.exit(2);
  }
  if (shots) fs.mkdirSync(shots, {recursive: true});
  const site = path.resolve(process.env.PONDREL_SITE || new URL("../../build-web", import.meta.url).pathname);
  const server = await serve(site);
  let failed = 0;
  try {
    const session = await launch(engine);
    try {
      for (const size of SIZES) {
        const label = `${size.name} ${size.width} × ${size.height} at ${size.scale}`;
        let problems;
        try {
          problems = await visit(engine, session, server, size, shots);
        } catch (error) {
          if (error instanceof NarrowerThanTheWindow) {
            console.log(`not in this engine: ${label}: ${error.message}`);
            continue;
          }
          problems = [String(error.message ?? error).split("\n")[0]];
        }
        if (problems.length) {
          ++failed;
          console.log(`FAILED ${label}:\n  ${problems.join("\n  ")}`);
        } else console.log(`ok ${label}`);
      }
    } finally {
      await session.close();
    }
  } catch (error) {
    ++failed;
    console.log(`FAILED: ${error.message ?? error}`);
  } finally {
    server.close();
  }
  console.log(failed ? `${failed} failed` : "all passed");
  process.exit(failed ? 1 : 0);
}

main();
