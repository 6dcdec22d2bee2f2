#!/usr/bin/python3
"""The browser edition's pictures for the README: the served page in headless Chromium at the
desktop window's design size, after the worked example typed and Go pressed, as a pupil would;
and then, where a second file is named, with its menu 授業 open (Alt+L).

usage: screenshot.py OUT.png [MENU.png]"""
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from browser import PageTest

OUT = sys.argv.pop(1)
MENU = sys.argv.pop(1) if len(sys.argv) > 1 else None


class Shot(PageTest):
    def test_worked_example(self):
        self.open()
        for (vertex, axis), text in zip([(v, a) for v in "ABCD" for a in "xy"], "0 0 4 0 4 2 0 4".split()):
            box = self.control(f"頂点{vertex} {axis}座標")
            ActionChains(self.driver).click(box).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL) \
                .send_keys(text).perform()
        ActionChains(self.driver).send_keys(Keys.TAB).send_keys(Keys.SPACE).perform()
        self.wait_until("document.querySelector('[aria-label=\"重心G x座標\"]').value === ' 1.78'", "Go drew no G")
        self.driver.save_screenshot(OUT)
        print("saved", OUT)
        if MENU:
            ActionChains(self.driver).key_down(Keys.ALT).send_keys("l").key_up(Keys.ALT).perform()
            self.wait_until("[...document.querySelectorAll('[role=menu]')].some(m => !m.hidden)", "no menu opened")
            self.driver.save_screenshot(MENU)
            print("saved", MENU)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]])
