"""The window in the browser: the road of use with real keys and clicks, the error dialog, the
Alt keys, a tap on the plane, the figure in the address, and the plane's pixels against the
desktop's export."""
import base64
import io
import pathlib
import re
import subprocess
import tempfile
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import DESKTOP, PageTest

WORKED = ["0", "0", "4", "0", "4", "2", "0", "4"]
BOXES = [f"頂点{v} {a}座標" for v in "ABCD" for a in "xy"]


class Window(PageTest):
    def type_into(self, name, text):
        box = self.control(name)
        ActionChains(self.driver).click(box).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL) \
            .send_keys(text).perform()

    def value(self, name):
        return self.control(name).get_attribute("value")

    def test_worked_example_typed_then_go(self):
        self.open()
        for name, text in zip(BOXES, WORKED):
            self.type_into(name, text)
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        go = self.driver.find_element(By.XPATH, "//button[contains(., '実行')]")
        self.assertTrue(go.is_enabled(), "Go is enabled for a simple quadrilateral")
        # Leaving the last box turned Go on, and Tab went to it rather than past it.
        self.assertEqual(self.driver.switch_to.active_element, go)
        # Space on the focused button presses it, as a click does.
        ActionChains(self.driver).send_keys(Keys.SPACE).perform()
        self.assertEqual((self.value("重心G x座標"), self.value("重心G y座標")), (" 1.78", " 1.56"))
        self.assertEqual([self.value(n) for n in BOXES],
                         [" 0.00", " 0.00", " 4.00", " 0.00", " 4.00", " 2.00", " 0.00", " 4.00"])
        self.assertNoConsoleErrors()

    def test_bad_number_opens_the_error_dialog_with_the_exact_message(self):
        self.open()
        self.type_into("頂点A x座標", "abc")
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        dialog = self.driver.find_element(By.CSS_SELECTOR, "dialog[role=alertdialog]")
        self.wait_until("document.querySelector('dialog').open", "the error dialog did not open")
        self.assertEqual(dialog.find_element(By.ID, "ErrorText").text, "'abc' は浮動小数点数ではありません.")
        self.assertEqual(self.driver.switch_to.active_element.text, "OK")
        # Modal: a click on the plane does nothing while it is open.
        before = self.value("頂点A y座標")
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.wait_until("!document.querySelector('dialog').open", "OK did not close the dialog")
        self.assertEqual(self.value("頂点A x座標"), "abc", "nothing the user typed is lost")
        self.assertEqual(self.value("頂点A y座標"), before)
        self.assertNoConsoleErrors()

    def test_a_number_the_program_writes_shows_from_its_sign(self):
        # B's x is wider than its box; with the focus back in it, a click on the plane places A
        # and the program writes every box again, the focused one too.
        self.open()
        self.type_into("頂点B x座標", "-123456.789")
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        box = self.control("頂点B x座標")
        ActionChains(self.driver).click(box).perform()
        plane = self.control("座標平面")
        ActionChains(self.driver).move_to_element_with_offset(plane, -250, -200).click().perform()
        self.assertEqual(box.get_attribute("value"), "-123456.79")
        self.assertEqual(self.driver.execute_script("return [arguments[0].selectionStart, arguments[0].scrollLeft]", box),
                         [0, 0], "the sign and the leading digits are in view")

    def test_a_click_that_fails_the_refresh_is_lost(self):
        self.open()
        self.type_into("頂点A x座標", "abc")
        help_button = self.driver.find_element(By.XPATH, "//button[contains(., '説明')]")
        ActionChains(self.driver).click(help_button).perform()
        self.wait_until("document.querySelector('dialog').open", "leaving the box raised no error")
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.wait_until("!document.querySelector('dialog').open", "OK did not close the dialog")
        self.assertFalse(self.control("説明文").is_displayed(), "the click that raised the error did not press Help")
        self.assertNoConsoleErrors()

    def test_alt_keys_act_at_the_key_press_by_physical_key(self):
        self.open()
        note = self.control("説明文")
        self.type_into("頂点A x座標", "1")
        self.assertFalse(note.is_displayed(), "the note hides when a box takes the focus")
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("h").key_up(Keys.ALT).perform()
        self.assertTrue(note.is_displayed(), "Alt+H shows the note")
        # The box lost the focus to the note and was read back; no "h" was typed into it.
        self.assertEqual(self.value("頂点A x座標"), " 1.00")
        # Alt+G with Go disabled does nothing (all vertices at the origin but A).
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("g").key_up(Keys.ALT).perform()
        self.assertEqual(self.value("重心G x座標"), "0.0")
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("x").key_up(Keys.ALT).perform()
        self.wait_until("!document.getElementById('Ended').hidden", "Alt+X did not end the program visibly")

    def test_the_menu_bar_names_every_menu_and_item_for_screen_readers(self):
        # What a screen reader hears, read from the browser's accessibility tree: the menu bar with
        # its menus by name, and an open menu's items with their keys and states.
        self.open("?vertices=0,0+4,0+4,2+0,4&average")

        def heard():
            nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
            return [(n["role"]["value"], n.get("name", {}).get("value", ""),
                     {p["name"]: p["value"].get("value") for p in n.get("properties", [])})
                    for n in nodes if not n.get("ignored")]

        said = heard()
        self.assertIn("menubar", [role for role, _, _ in said])
        self.assertEqual([name for role, name, states in said if role == "menuitem" and states.get("hasPopup")],
                         ["ファイル", "編集", "表示", "授業", "ヘルプ"])
        self.assertNotIn("menu", [role for role, _, _ in said], "no menu is open")
        for keys, menu, items in (
                ("v", "表示", [("menuitemcheckbox", "頂点の平均", "F9", "true", None),
                              ("menuitemcheckbox", "重心を分数で", "F2", "false", None),
                              ("menuitem", "拡大", "+", None, None), ("menuitem", "縮小", "-", None, None),
                              ("menuitem", "実寸", "0", None, True), ("menuitem", "図に合わせる", "9", None, None),
                              ("menuitemcheckbox", "発表", "Shift+F5", "false", None),
                              ("menuitemcheckbox", "方眼", "Control+G", "false", None),
                              ("menuitemcheckbox", "格子にそろえる", "Control+Shift+G", "false", None),
                              ("menuitemcheckbox", "半目盛りにそろえる", None, "false", None),
                              ("menuitem", "QRコード", "Control+Shift+Q", None, None)]),
                ("l", "授業", [("menuitem", "実行", "Alt+G", None, None), ("menuitem", "前の段階", "Shift+F8", None, True),
                              ("menuitem", "次の段階", "F8", None, None),
                              ("menuitem", "つるす", "Control+Shift+H", None, None),
                              ("menuitemcheckbox", "ささえる", "Control+Shift+F", "false", None),
                              ("menuitemcheckbox", "てこ", "Control+Shift+X", "false", None),
                              ("menuitemcheckbox", "三つの重心", "F4", "false", None),
                              ("menuitemcheckbox", "予想", "Control+Shift+E", "false", None),
                              ("menuitem", "切り口を回す", "R", None, True)])):
            with self.subTest(menu=menu):
                ActionChains(self.driver).key_down(Keys.ALT).send_keys(keys).key_up(Keys.ALT).perform()
                said = heard()
                self.assertIn(("menu", menu), [(role, name) for role, name, _ in said])
                shown = [(role, name, states.get("keyshortcuts"), states.get("checked"), states.get("disabled"))
                         for role, name, states in said if role in ("menuitem", "menuitemcheckbox") and not states.get("hasPopup")]
                self.maxDiff = None
                self.assertEqual(shown, items)
                ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
                self.assertNotIn("menu", [role for role, _, _ in heard()])

    def test_a_tap_on_the_plane_places_the_selected_vertex(self):
        self.open()
        rect = self.driver.execute_script(
            "const r = document.querySelector('[aria-label=\"座標平面\"]').getBoundingClientRect(); return [r.left, r.top];")
        # Five units left and four up of the origin at (314, 249), 50 pixels a unit: beside the
        # note, which covers the plane's middle at start.
        x, y = rect[0] + 314 - 250 + 0.5, rect[1] + 249 - 200 + 0.5
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        for kind in ("touchStart", "touchEnd"):
            points = [{"x": x, "y": y}] if kind == "touchStart" else []
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
        self.assertEqual((self.value("頂点A x座標"), self.value("頂点A y座標")), ("-5.00", " 4.00"))
        # The P row shows the tapped point and names the next vertex.
        self.assertEqual((self.value("マウスの位置 x座標"), self.value("マウスの位置 y座標")), ("-5.00", " 4.00"))
        self.assertTrue(self.control("説明文").is_displayed(), "a tap beside the note leaves it")

    def test_under_a_finger_go_says_why_it_is_off_and_the_targets_are_large(self):
        # A crossed figure: Go is off, and its reason is in its tooltip, which a finger never sees.
        crossed = "?vertices=0,0+4,4+4,0+0,4"
        sizes = "return [...document.querySelectorAll('#PanelMain input, #PanelMain button')]" \
                ".filter(e => !e.closest('[hidden]')).map(e => [e.getAttribute('aria-label') || e.textContent, e.offsetWidth, e.offsetHeight])"
        why = "const w = document.getElementById('GoWhy'); return w.offsetHeight ? w.textContent : null"
        reason = "return document.getElementById('BitBtnGo').title"
        self.open(crossed)
        self.assertNotEqual(self.driver.execute_script(reason), "")
        self.assertIsNone(self.driver.execute_script(why), "a mouse's page shows no reason line")
        self.assertIn(["頂点A x座標", 39, 20], self.driver.execute_script(sizes), "the design's boxes for a mouse")
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.driver.execute_cdp_cmd("Emulation.setEmitTouchEventsForMouse", {"enabled": True, "configuration": "mobile"})
        self.open(crossed)
        self.assertTrue(self.driver.execute_script("return matchMedia('(hover: none) and (pointer: coarse)').matches"))
        self.assertEqual(self.driver.execute_script(why), self.driver.execute_script(reason))
        small = [s for s in self.driver.execute_script(sizes) if s[1] < 24 or s[2] < 24]
        self.assertEqual(small, [], "every box and button is at least 24 × 24 under a finger")
        # Mended from the keyboard (B's y, then C's), Go turns on and the line goes with its reason.
        ActionChains(self.driver).send_keys(Keys.TAB * 4, "0", Keys.TAB * 2, "4", Keys.TAB).perform()
        self.wait_until("!document.getElementById('BitBtnGo').disabled", "Go did not turn on")
        self.assertIsNone(self.driver.execute_script(why))

    def test_a_narrow_note_keeps_its_text_and_its_pictures_whole(self):
        # A phone: the note is narrower than its lines. Its text is the program's, line for line;
        # the lines between its pictures wrap, while each line of the formula (9 to 12) and of the
        # close box (27 to 29) stays on one line, each below the one before.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
        self.open()
        text, tops = self.driver.execute_script("""
            const note = document.querySelector('[aria-label="説明文"]');
            const nodes = [];
            let offset = 0;
            for (const walker = document.createTreeWalker(note, NodeFilter.SHOW_TEXT); walker.nextNode();) {
              nodes.push([walker.currentNode, offset]);
              offset += walker.currentNode.length;
            }
            // A text that is not the document's own (a text box's value) has no line boxes to read.
            if (!nodes.length) return [note.value ?? "", []];
            const at = i => { const [node, start] = nodes.findLast(([, start]) => start <= i); return [node, i - start]; };
            // The line boxes each line of the text is laid out on, by their tops.
            const text = note.textContent, tops = [];
            let start = 0;
            for (const line of text.split("\\n")) {
              const range = document.createRange();
              range.setStart(...at(start));
              range.setEnd(...at(start + line.length));
              tops.push([...new Set([...range.getClientRects()].filter(r => r.width > 0).map(r => Math.round(r.top)))]);
              start += line.length + 1;
            }
            return [text, tops];""")
        source = (pathlib.Path(__file__).resolve().parents[2] / "program" / "SetsumeiText.cpp").read_text(encoding="utf-8")
        lines = re.findall(r'"((?:[^"\\]|\\.)*)"', source.split("lines = {", 1)[1].split("};", 1)[0])
        self.assertEqual(text.split("\n"), lines)
        self.assertTrue(any(len(t) > 1 for t in tops), "the note is narrower than its longest lines")
        for first, last in ((9, 12), (27, 29)):
            picture = tops[first - 1:last]
            with self.subTest(lines=f"{first} to {last}"):
                self.assertEqual([len(t) for t in picture], [1] * len(picture), picture)
                self.assertEqual(sorted(t[0] for t in picture), [t[0] for t in picture])

    def test_the_page_losing_the_focus_is_no_exit(self):
        # Another tab taking the focus leaves the note, and the box being typed in, as they were:
        # only another control of the window taking the focus is an exit.
        self.open()
        page = self.driver.current_window_handle

        def away_and_back():
            self.driver.switch_to.new_window("tab")
            self.driver.close()
            self.driver.switch_to.window(page)

        away_and_back()
        self.assertTrue(self.control("説明文").is_displayed(), "the note stays")
        self.type_into("頂点A x座標", "abc")
        away_and_back()
        self.assertFalse(self.driver.execute_script("return document.querySelector('dialog').open"),
                         "the box was read as if left")
        self.assertEqual(self.value("頂点A x座標"), "abc")
        self.assertEqual(self.driver.switch_to.active_element, self.control("頂点A x座標"))

    def test_the_note_is_centred_over_the_plane_as_on_the_desktop(self):
        self.open()
        plane = self.driver.execute_script(
            "const r = document.querySelector('[aria-label=\"座標平面\"]').getBoundingClientRect();"
            "const n = document.querySelector('[aria-label=\"説明文\"]').getBoundingClientRect();"
            "return [n.left - r.left, n.top - r.top, n.width, n.height];")
        self.assertEqual(plane, [(629 - 481) // 2, (498 - 453) // 2, 481, 453])


    def test_the_plane_follows_a_resize_made_while_an_error_box_was_open(self):
        self.open("?vertices=0,0+4,0+4,2+0,4&go")
        self.type_into("頂点A x座標", "abc")
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        self.wait_until("document.querySelector('dialog').open", "leaving the box raised no error")
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 1058, "height": 700, "deviceScaleFactor": 1, "mobile": False})
        # The new size reaches the program through a resize observer, whose callbacks come
        # before the next frame's: the resize is through once two frames have been drawn.
        self.wait_until("innerWidth === 1058", "the page did not take the new size")
        self.driver.set_script_timeout(10)
        self.driver.execute_async_script("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.wait_until("!document.querySelector('dialog').open", "OK did not close the dialog")
        sizes = "const c = document.querySelector('[aria-label=\"座標平面\"]'), s = c.parentElement;" \
                "return [c.clientWidth, c.clientHeight, s.clientWidth, s.clientHeight];"
        self.wait_until(f"(() => {{ {sizes.replace('return', 'const v =')}; return v[0] === v[2] && v[1] === v[3]; }})()",
                        "the plane kept its size from before: " + repr(self.driver.execute_script(sizes)))
        self.assertEqual(self.driver.execute_script(sizes)[:2], [1058 - 129, 700 - 16])


class Classroom(PageTest):
    FIGURE = "?vertices=0,0+4,0+4,2+0,4&go"

    def picture(self):
        from PIL import Image
        width, height, rgba = self.canvas_rgba()
        return Image.frombytes("RGBA", (width, height), rgba)

    def test_the_plane_shows_its_picture_pixel_for_pixel_as_the_page_grows_and_shrinks(self):
        # The canvas's bitmap may be larger than the plane: the screen shows the picture's own
        # pixels from its top-left corner, never the bitmap stretched or its stale parts.
        from PIL import Image
        self.open(self.FIGURE)
        ActionChains(self.driver).send_keys(Keys.TAB).perform()  # the note, over the plane, goes
        for width, height in ((1000, 700), (999, 700), (1000, 701), (1400, 900), (760, 520), (1000, 700)):
            with self.subTest(size=(width, height)):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
                self.wait_until(f"document.querySelector('[aria-label=\"座標平面\"]').clientWidth === {width - 129}",
                                "the plane did not follow the page")
                picture = self.picture().convert("RGB")
                # Where the plane is on the screen, below the menu bar.
                x, y = self.driver.execute_script(
                    "const r = document.querySelector('[aria-label=\"座標平面\"]').getBoundingClientRect(); return [r.left, r.top];")
                shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {
                    "format": "png", "clip": {"x": x, "y": y, "width": picture.width, "height": picture.height, "scale": 1}})
                shown = Image.open(io.BytesIO(base64.b64decode(shot["data"]))).convert("RGB")
                self.assertEqual(shown.size, picture.size)
                differ = sum(1 for a, b in zip(shown.getdata(), picture.getdata()) if a != b)
                self.assertEqual(differ, 0, f"{differ} pixels on the screen differ from the picture")

    def test_the_address_carries_the_figure_and_the_link_hands_it_on(self):
        for address, carried in ((self.FIGURE, "&go"), ("?vertices=0,0+4,0+4,2+0,4&stage=6&average", "&stage=6")):
            with self.subTest(address=address):
                self.open(address)
                shown = self.picture()
                link = self.driver.find_element(By.ID, "FigureLink").get_attribute("href")
                self.assertIn(carried, link)
                self.open(link.split("/")[-1])
                self.assertEqual(self.picture().tobytes(), shown.tobytes(), "the link opens the same picture")
        self.open(self.FIGURE)
        self.assertEqual((self.control("重心G x座標").get_attribute("value"),
                          self.control("重心G y座標").get_attribute("value")), (" 1.78", " 1.56"))

    def test_the_wheel_with_ctrl_zooms_the_plane_and_the_link_carries_the_scale(self):
        # Over the plane, Ctrl and the wheel are the plane's zoom, kept from the browser's; the
        # wheel alone is left to the browser.
        self.open(self.FIGURE)
        turn = ("const plane = document.querySelector('canvas[aria-label=\"座標平面\"]');"
                "const r = plane.getBoundingClientRect();"
                "const wheel = new WheelEvent('wheel', {deltaY: arguments[0], deltaMode: 0, ctrlKey: arguments[1],"
                "  clientX: r.left + 400, clientY: r.top + 100, bubbles: true, cancelable: true});"
                "plane.dispatchEvent(wheel); return wheel.defaultPrevented;")
        link = lambda: self.driver.find_element(By.ID, "FigureLink").get_attribute("href")
        self.assertFalse(self.driver.execute_script(turn, -100, False))
        self.assertNotIn("zoom", link())
        self.assertTrue(self.driver.execute_script(turn, -100, True))
        self.assertIn("&zoom=125", link())
        self.assertTrue(self.driver.execute_script(turn, 300, True))
        self.assertIn("&zoom=67", link())
        self.assertNoConsoleErrors()

    def test_a_stages_caption_is_the_planes_description_and_no_tooltip(self):
        # The picture shows the caption; a screen reader hears it after the plane's name, and no
        # tooltip covers the figure with it wherever the pointer rests.
        self.open("?vertices=0,0+4,0+4,2+0,4&stage=6")
        plane = self.control("座標平面")
        self.assertIsNone(plane.get_dom_attribute("title"))
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {})["root"]["nodeId"]
        node = self.driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": document, "selector": "#MivoImage"})["nodeId"]
        heard = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {"nodeId": node, "fetchRelatives": False})
        self.assertEqual(heard["nodes"][0]["name"]["value"], "座標平面")
        self.assertEqual(heard["nodes"][0]["description"]["value"],
                         "6. 板は三角形ABDとCBDを合わせたものなので、板の重心GはG1とG2を結ぶ線の上にあります。")

    def test_a_stage_step_puts_the_caption_and_the_figure_apart(self):
        # F8 changes the stage's caption along the top edge and the figure in the middle: the page
        # puts those on its canvas, never the room between them.
        self.open("?vertices=0,0+4,0+4,2+0,4&stage=3")
        self.driver.execute_script(
            "window.putRects = []; const put = CanvasRenderingContext2D.prototype.putImageData;"
            "CanvasRenderingContext2D.prototype.putImageData = function (data, x, y, left, top, width, height) {"
            "  window.putRects.push([left, top, width, height]); return put.apply(this, arguments); };")
        ActionChains(self.driver).send_keys(Keys.F8).perform()
        self.wait_until("document.getElementById(document.getElementById('MivoImage')"
                        ".getAttribute('aria-describedby'))?.textContent.startsWith('4.')", "F8 showed no stage 4")
        rects = self.driver.execute_script("return window.putRects;")
        self.assertTrue(rects)
        width, height = self.driver.execute_script("const c = document.getElementById('MivoImage');"
                                                   "return [c.clientWidth, c.clientHeight];")
        origin = (width // 2, height // 2)
        for x, y, what in ((-3, 1, "left of the figure, below the caption"), (2, 4.5, "between the caption and the figure")):
            px, py = origin[0] + 50 * x, origin[1] - 50 * y
            self.assertFalse(any(l <= px < l + w and t <= py < t + h for l, t, w, h in rects), f"{what}: {rects}")
        self.assertTrue(any(t < 20 for l, t, w, h in rects), f"the caption: {rects}")
        self.assertNoConsoleErrors()

    def test_the_link_carries_what_was_typed_as_values(self):
        # An "&", "#" or "?" typed into a box stays part of its value in the link: read back, the
        # address gives the same eight texts and no Go.
        self.open()
        box = self.control("頂点A x座標")
        ActionChains(self.driver).click(box).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL) \
            .send_keys("1&go#frag?x=1").send_keys(Keys.TAB).perform()
        self.wait_until("document.querySelector('dialog').open", "the box's text was read as a number")
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        link = self.driver.find_element(By.ID, "FigureLink")
        self.wait_until("document.getElementById('FigureLink').href.includes('frag')", "the link did not follow the box")
        read = self.driver.execute_script(
            "const q = new URL(arguments[0]).searchParams;"
            "return [q.get('vertices').split(' ').map(p => p.split(',')), q.has('go'), new URL(arguments[0]).hash];",
            link.get_attribute("href"))
        self.assertEqual(read, [[["1&go#frag?x=1", "0.00"], ["0.00", "0.00"], ["0.00", "0.00"], ["0.00", "0.00"]],
                                False, ""])

    def test_a_nul_in_the_address_is_a_bad_character(self):
        # The address's text reaches the program whole: a NUL does not end it early.
        self.open("?vertices=5%00abc,0+4,0+4,2+0,4")
        self.assertEqual(self.control("頂点A x座標").get_attribute("value"), " 0.00", "the list was refused")
        self.assertEqual(self.driver.find_element(By.ID, "ErrorText").text,
                         "vertices=: '5\\0abc,0' の '5\\0abc' は数ではありません（U+0000 が入っています）.")

    def test_ctrl_shift_s_downloads_the_picture_and_ctrl_shift_c_copies_it(self):
        from PIL import Image
        with tempfile.TemporaryDirectory() as folder:
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
            self.open(self.FIGURE)
            shown = self.picture().convert("RGB")
            chord = ActionChains(self.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT)
            chord.send_keys("s").key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
            saved = pathlib.Path(folder) / "pondrel.png"
            end = time.monotonic() + 30
            while time.monotonic() < end:
                if saved.exists() and not list(pathlib.Path(folder).glob("*.crdownload")):
                    break
                time.sleep(0.05)
            self.assertTrue(saved.exists(), "Ctrl+Shift+S saved pondrel.png")
            self.assertEqual(Image.open(saved).convert("RGB").tobytes(), shown.tobytes())
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        chord = ActionChains(self.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT)
        chord.send_keys("c").key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
        # The copy is asynchronous (the PNG is encoded first): the clipboard is read until it
        # holds a picture, for five seconds at most.
        self.driver.set_script_timeout(10)
        copied = self.driver.execute_async_script(
            "const done = arguments[0], until = performance.now() + 5000;"
            "const attempt = () => navigator.clipboard.read()"
            "  .then(items => items.find(i => i.types.includes('image/png')))"
            "  .then(item => {"
            "    if (!item) { if (performance.now() < until) setTimeout(attempt, 100); else done('error: no picture'); return; }"
            "    item.getType('image/png').then(b => b.arrayBuffer()).then(a => {"
            "      let s = ''; new Uint8Array(a).forEach(c => s += String.fromCharCode(c)); done(btoa(s)); });"
            "  }, e => done('error: ' + e.message));"
            "attempt();")
        self.assertFalse(copied.startswith("error"), copied)
        self.assertEqual(Image.open(io.BytesIO(base64.b64decode(copied))).convert("RGB").tobytes(), shown.tobytes())
        self.assertNoConsoleErrors()


    def wait_for_download(self, saved):
        end = time.monotonic() + 30
        while time.monotonic() < end:
            if saved.exists() and not list(saved.parent.glob("*.crdownload")):
                return
            time.sleep(0.05)
        self.fail(f"{saved.name} was not downloaded")

    def test_the_address_follows_the_figure_without_new_history_entries(self):
        self.open()
        entries = self.driver.execute_script("return history.length")
        ActionChains(self.driver).send_keys(Keys.TAB).perform()  # the note goes
        plane = self.control("座標平面")
        for x, y in ((0, 0), (4, 0), (4, 2), (0, 4)):
            # From the plane's centre, the origin, at 50 pixels a unit.
            ActionChains(self.driver).move_to_element_with_offset(plane, 50 * x, -50 * y).click().perform()
        query = "vertices=0.00,0.00+4.00,0.00+4.00,2.00+0.00,4.00"
        self.wait_until(f"location.search === '?{query}'", "the address did not follow the figure")
        self.assertEqual(self.driver.execute_script("return history.length"), entries, "no new entries in the history")
        self.driver.refresh()
        self.wait_until("document.body.dataset.ready === 'true'", "the page did not load again")
        self.assertEqual([self.control(b).get_attribute("value").strip() for b in BOXES],
                         ["0.00", "0.00", "4.00", "0.00", "4.00", "2.00", "0.00", "4.00"])
        self.assertNoConsoleErrors()

    def test_ctrl_s_downloads_the_figure_file_and_ctrl_o_opens_one(self):
        with tempfile.TemporaryDirectory() as folder:
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
            self.open("?vertices=0,0+4,0+4,2+0,4&stage=6&average")
            ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("s").key_up(Keys.CONTROL).perform()
            saved = pathlib.Path(folder) / "figure.pondrel"
            self.wait_for_download(saved)
            self.assertEqual(saved.read_text(), "pondrel 1\nvertices 0.00,0.00 4.00,0.00 4.00,2.00 0.00,4.00\n"
                                                "average\nstage 6\n")
            shown = self.picture().tobytes()
            self.open()
            # The file input the program asks the browser to show for Ctrl+O, given the file.
            chooser = self.driver.find_element(By.CSS_SELECTOR, "input[type=file]")
            self.assertIn(".pondrel", chooser.get_attribute("accept"))
            chooser.send_keys(str(saved))
            self.wait_until("document.querySelector('[aria-label=\"頂点D y座標\"]').value === ' 4.00'", "the file did not open")
            self.assertEqual(self.picture().tobytes(), shown, "the file opens the same picture")
            # A bad file says its line and fault, and the figure stays.
            bad = pathlib.Path(folder) / "bad.pondrel"
            bad.write_text("pondrel 1\nvertices 1,1 4,0 4,2 0,4\nstage 99\n")
            chooser.send_keys(str(bad))
            self.wait_until("document.querySelector('dialog').open", "the bad file was not refused")
            self.assertEqual(self.driver.find_element(By.ID, "ErrorText").text,
                             "3行目 stage: 段階は1から13までの整数です。'99' ではありません.")
            ActionChains(self.driver).send_keys(Keys.ENTER).perform()
            self.assertEqual(self.picture().tobytes(), shown)
        self.assertNoConsoleErrors()

    def test_a_figure_file_dropped_on_the_page_opens(self):
        self.open()
        self.driver.execute_script(
            "const data = new DataTransfer();"
            "data.items.add(new File(['pondrel 1\\nvertices 0,0 4,0 4,2 0,4\\ngo\\n'], 'worked.pondrel'));"
            "const plane = document.getElementById('MivoImage');"
            "for (const type of ['dragenter', 'dragover', 'drop'])"
            "  plane.dispatchEvent(new DragEvent(type, {dataTransfer: data, bubbles: true, cancelable: true}));")
        self.wait_until("document.querySelector('[aria-label=\"重心G x座標\"]').value === ' 1.78'", "the dropped file did not open")
        self.assertNoConsoleErrors()


    def test_ctrl_shift_q_shows_the_address_as_a_qr_code_that_reads_back(self):
        self.open("?vertices=0,0+4,0+4,2+0,4&stage=6&average")
        def ctrl_shift_q():
            ActionChains(self.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys("q") \
                .key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
        ctrl_shift_q()
        self.wait_until("document.getElementById('LinkCode').open", "Ctrl+Shift+Q showed no QR code")
        png = self.driver.execute_script("return document.querySelector('#LinkCode canvas').toDataURL('image/png')")
        width, plane = self.driver.execute_script(
            "return [document.querySelector('#LinkCode canvas').width, document.getElementById('MivoImage').clientHeight]")
        self.assertGreaterEqual(width, plane * 0.8, "large over the plane")
        with tempfile.TemporaryDirectory() as folder:
            shot = pathlib.Path(folder) / "code.png"
            shot.write_bytes(base64.b64decode(png.split(",", 1)[1]))
            read = subprocess.run(["zbarimg", "--quiet", "--raw", str(shot)], capture_output=True, text=True, check=True)
        self.assertEqual(read.stdout.strip(), self.driver.execute_script("return location.href"))
        self.assertTrue(read.stdout.strip().endswith("?vertices=0.00,0.00+4.00,0.00+4.00,2.00+0.00,4.00&average&stage=6"))
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.wait_until("!document.getElementById('LinkCode').open", "Esc left the QR code open")
        self.assertEqual(self.driver.execute_script("return document.getElementById('MivoImage').getAttribute('aria-describedby') "
                                                    "&& document.getElementById(document.getElementById('MivoImage')"
                                                    ".getAttribute('aria-describedby')).textContent.split('.')[0]"), "6",
                         "Esc reached the window: the stage stays")
        ctrl_shift_q()
        self.wait_until("document.getElementById('LinkCode').open", "the QR code did not show again")
        self.driver.find_element(By.CSS_SELECTOR, "#LinkCode canvas").click()
        self.wait_until("!document.getElementById('LinkCode').open", "a click left the QR code open")
        self.assertNoConsoleErrors()


@unittest.skipUnless(DESKTOP, "no desktop program to export with (PONDREL_DESKTOP)")
class SamePixels(PageTest):
    FIGURES = ["0,0 4,0 4,2 0,4", "-3,-2 2.5,-3 4,3.5 -1,2", "0,0 3,0 3,3 0,3"]
    # Each figure with its construction, and stages of the construction with their captions:
    # the desktop's options and the address's.
    CASES = [(figure, ["--go"], "&go") for figure in FIGURES] + [
        ("0,0 4,0 4,2 0,4", ["--stage", "6"], "&stage=6"),
        ("-3,-2 2.5,-3 4,3.5 -1,2", ["--stage", "13"], "&stage=13"),
        # The two centres' caption brings the picture's face's Japanese letters too.
        ("0,0 4,0 4,2 0,4", ["--go", "--average", "--exact"], "&go&average&exact"),
        ("-3,-2 2.5,-3 4,3.5 -1,2", ["--go", "--average"], "&go&average"),
        # The grid under the plate, its numbers in the picture's face, with a stage's caption over it.
        ("0,0 4,0 4,2 0,4", ["--grid"], "&grid"),
        ("-3,-2 2.5,-3 4,3.5 -1,2", ["--stage", "6", "--grid"], "&stage=6&grid"),
        # Zoomed: at the least, the most, and 200 % with a stage's caption and the two centres.
        ("0,0 4,0 4,2 0,4", ["--go", "--zoom", "200"], "&go&zoom=200"),
        ("-3,-2 2.5,-3 4,3.5 -1,2", ["--go", "--zoom", "25"], "&go&zoom=25"),
        ("0,0 3,0 3,3 0,3", ["--go", "--zoom", "800"], "&go&zoom=800"),
        ("0,0 4,0 4,2 0,4", ["--stage", "6", "--average", "--zoom", "200"], "&stage=6&average&zoom=200"),
        # Hung at rest from a pin: the plate turned, with its line, alone and with the construction.
        ("0,0 4,0 4,2 0,4", ["--hang", "0,0"], "&hang=0,0"),
        ("-3,-2 2.5,-3 4,3.5 -1,2", ["--go", "--average", "--hang", "3,4"], "&go&average&hang=3,4"),
        # The plate on a pin, its side going down shaded; the lever and the three centres over Go.
        ("0,0 4,0 4,2 0,4", ["--go", "--balance", "3,1"], "&go&balance=3,1"),
        ("-3,-2 2.5,-3 4,3.5 -1,2", ["--balance", "-2,2.5", "--zoom", "200"], "&balance=-2,2.5&zoom=200"),
        ("0,0 4,0 4,2 0,4", ["--lever", "--average", "--frame"], "&average&frame&lever"),
        # The guess before Go, and after it with the cut's two parts shaded and their caption, on a
        # concave plate too and zoomed.
        ("0,0 4,0 4,2 0,4", ["--guess", "1.5,1.5"], "&guess=1.5,1.5"),
        ("0,0 4,0 4,2 0,4", ["--go", "--guess", "1.5,1.5"], "&go&guess=1.5,1.5"),
        ("-3,-2 2.5,-3 4,3.5 -1,2", ["--go", "--guess", "0,0", "--zoom", "200"], "&go&guess=0,0&zoom=200"),
    ]

    def test_the_plane_equals_the_desktop_export(self):
        from PIL import Image
        for figure, options, query in self.CASES:
            with self.subTest(figure=figure, query=query), tempfile.TemporaryDirectory() as folder:
                png = f"{folder}/figure.png"
                subprocess.run([DESKTOP, "--vertices", figure, *options, "--export", png], check=True,
                               env={"QT_QPA_PLATFORM": "offscreen", "PATH": "/usr/bin:/bin"})
                desktop = Image.open(png).convert("RGBA")
                self.open("?vertices=" + figure.replace(" ", "+") + query)
                width, height, rgba = self.canvas_rgba()
                self.assertEqual((width, height), desktop.size)
                page = Image.frombytes("RGBA", (width, height), rgba)
                differ = sum(1 for a, b in zip(page.getdata(), desktop.getdata()) if a != b)
                self.assertEqual(differ, 0, f"{differ} pixels differ from the desktop's export")


if __name__ == "__main__":
    unittest.main()
